/*
 * Builds the window of display and other options and keeps it in step with f_, the state that the
 * option functions work on. A click reaches its handler, which changes f_ through one of those
 * functions, copies it back with syncControls and, for some options, has the other windows
 * redrawn. The backup path takes its own route: it is loaded from gOpt.SAVEPATH and committed when
 * its box loses the focus or Enter is pressed. Three procedures are published so that other
 * windows can report changes by name. The close button only hides the window, so its controls and
 * f_ stay as they are.
 */
#include "options/frmoptionv.h"

#include <QKeyEvent>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/options/savepath.h"
#include "common/refresh.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/forms.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

constexpr double kFormWidth = 5280;
constexpr double kFormHeight = 9000;
constexpr double kRow = 250;

// Where a check box goes: its frame, place, caption and hint.
struct CheckPlace {
  // An index into Frame. The box is a child of that frame, so left and top count from the frame's
  // corner: top 750 in frame 3, itself at 4480, is 5230 down the window.
  int frame;
  double left, top, width;
  const char* caption;
  const char* tip;
};

// In the order of OptVCtl.
const CheckPlace kPlaces[kOptVCheckCount] = {
    {0, 120, 230, 4800, "詳細表示の連動", "ダブルクリックなどで詳細表示を連動して開く機能が有効になります"},
    {0, 120, 490, 4800, "提案内容と関連情報のグラフィック表示", "提案内容をタイル表示と矢印でわかりやすく表示します"},
    {0, 360, 750, 900, "先生", nullptr},
    {0, 1320, 750, 1000, "クラス", nullptr},
    {0, 2400, 750, 900, "教室", nullptr},
    {0, 3360, 750, 900, "科目", nullptr},
    {0, 120, 1010, 4800, "提案の文字表示でカラーを使用する", "提案表示の文字表示部分に指定されたカラー表示をします"},
    {1, 120, 230, 4800, "記憶している変更を青枠で表示する", "表示する際に変更のあった駒を青枠で囲って表示します"},
    {1, 360, 490, 4560, "直前の一手の変更だけ青枠で表示する", "変更のあった駒のうち直前の一手だけを青枠で囲みます"},
    {1, 120, 750, 4800, "赤枠と黄枠を表示しない", "オプションを満足しない赤枠や、バランスの悪い黄枠の表示を指定します"},
    {2, 120, 230, 4860, "授業にカウントしない科目の時間を先生の合計に含めない",
     "合計時間の表示・印刷に、科目の詳細設定で授業としてカウントしない指定の科目の時間数を含めません"},
    {2, 120, 490, 4800, "複数配置・重複配置の状況を表示する",
     "複数の駒が配置されている時間に黒枠を右下に表示して重複配置を示し、配置数の数値を表示します"},
    {2, 120, 750, 4800, "選択授業の科目欄の表示内容を以下に変更",
     "選択合同展開ＴＴ授業の科目名の表示で下の指定されたを項目を使用します"},
    {3, 120, 230, 4800, "作成中に一覧表示をリアルタイム表示する", "時間割作成の自動処理中に途中経過をビジュアルに表示します"},
    {3, 120, 750, 4800, "オープン時にAI一覧表示を開く",
     "チェックがあると、新たに時間割ファイルを開いた際にＡＩ一覧表示ウインドウを開きます"},
    {4, 120, 150, 4860, "登録時に選択授業名に番号などを自動付加しない",
     "選択・合同・展開・ＴＴ授業の自動登録時に選択授業名に番号を自動付加しません"},
    {4, 120, 410, 4800, "ガイドメッセージを表示しない", "チェックがあると、ガイド用のメッセージを表示しません"},
    {4, 120, 670, 4800, "初心者用ガイドメッセージを表示する",
     "チェックがあると、ウインドウを最初に開いたときに初心者用ガイドメッセージを表示します"},
};

QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h) {
  auto* b = new QPushButton(qs(caption), parent);
  Twips::place(b, l, t, w, h);
  return b;
}

}  // namespace

frmOptionV::frmOptionV() : Form("frmOptionV", Kind::Child) {
  setCaption("オプション(表示他)");
  buildControls();
  publish("ItteViewSET", [this] { ItteViewSET(); });
  publish("filechk", [this] { filechk(); });
  // The print settings show カウントしない科目を先生の合計に含めない too.
  publish("LcntShow", [this] {
    // Only this entry of f_ is read again from gOpt, so the other options keep their state. Just
    // the value 1 counts as checked.
    f_.Checked[kVCheckLCNT] = gOpt.OPTLCNT == 1;
    syncControls();
  });
  // The load comes last because it fills controls that buildControls has to create first.
  Form_Load();
}

// Creates the controls from the tables. The frames have to come before the check boxes, radio
// buttons and path box, which take them as parents.
void frmOptionV::buildControls() {
  Command5 = button(this, "駒入れ･手直しｵﾌﾟｼｮﾝを開く", 60, 56, 2220, 330);
  Command3 = button(this, "ｷｬﾝﾊﾟｽｾｯﾄｵﾌﾟｼｮﾝを開く", 2320, 56, 1860, 330);
  Command1 = button(this, "閉じる", 4240, 56, 860, 330);
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  const std::pair<double, const char*> headings[3] = {
      {470, "表示オプション"}, {5600, "その他のオプション"}, {6880, "自動バックアップ先"}};
  for (int i = 0; i < 3; ++i) {
    Heading[i] = new QLabel(qs(headings[i].second), this);
    Twips::place(Heading[i], 120, headings[i].first, 4800, 240);
  }
  // Each frame caption is followed by one blank.
  const struct {
    double top, height;
    const char* caption;
  } frames[6] = {{720, 1300, "提案表示・詳細表示 "}, {2060, 1040, "駒枠による表示 "},
                 {3140, 1300, "文字などの表示 "},    {4480, 1040, "AI一覧の自動表示 "},
                 {5860, 960, nullptr},               {7140, 620, nullptr}};
  for (int i = 0; i < 6; ++i) {
    Frame[i] = new QGroupBox(this);
    if (frames[i].caption) Frame[i]->setTitle(qs(frames[i].caption));
    Twips::place(Frame[i], 60, frames[i].top, 5040, frames[i].height);
  }
  for (int c = 0; c < kOptVCheckCount; ++c) {
    const CheckPlace& p = kPlaces[c];
    auto* b = new QCheckBox(qs(p.caption), Frame[p.frame]);
    Twips::place(b, p.left, p.top, p.width, kRow);
    if (p.tip) b->setToolTip(qs(p.tip));
    // The loop index doubles as the OptVCtl value, so the order of kPlaces decides which option a
    // box switches.
    const auto ctl = static_cast<OptVCtl>(c);
    connect(b, &QCheckBox::clicked, this, [this, ctl] { Check_Click(ctl); });
    Check[c] = b;
  }
  // The choices count from 1 to match f_.Option3, so entry 0 is only a filler.
  const char* names[4] = {nullptr, "科目の名称", "科目の略称1", "科目の略称２"};
  for (int k = 1; k <= 3; ++k) {
    auto* o = new QRadioButton(qs(names[k]), Frame[2]);
    // The three buttons stand 1560 twips apart. The third starts at 3480 and ends at 4980, just
    // inside the frame's 5040.
    Twips::place(o, 360 + 1560.0 * (k - 1), 1010, 1500, kRow);
    connect(o, &QRadioButton::clicked, this, [this, k] { Option3_Click(k); });
    Option3[k] = o;
  }
  const char* grids[2] = {"先生一覧", "クラス一覧"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(qs(grids[i]), Frame[3]);
    Twips::place(o, 360 + 1560.0 * i, 490, 1500, kRow);
    connect(o, &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    Option2[i] = o;
  }
  TextSavePath = new QLineEdit(Frame[5]);
  Twips::place(TextSavePath, 120, 180, 3900, 300);
  TextSavePath->setToolTip(qs("自動バックアップが有効な場合このファイルにバックアップを作成します"));
  // The filter is what brings the box's loss of focus and its Enter key to TextSavePath_LostFocus.
  TextSavePath->installEventFilter(this);
  Command2 = button(Frame[5], "参照", 4140, 165, 780, 330);
  Command2->setToolTip(qs("バックアップ先のファイルを指定します。書き込み権限のあるフォルダを指定します"));
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmOptionV::Form_Load() {
  Move(Left(), Top(), kFormWidth, kFormHeight);
  sOptVLoad(f_);
  syncControls();
  // The path is not part of f_ and is set here rather than in syncControls, so a click on a check
  // box does not overwrite a path being typed.
  TextSavePath->setText(QString::fromStdString(gOpt.SAVEPATH));
  setEnabled(true);
  if (f_.GuideQueued) sInfoVisible();
}

// Copies f_ into the controls, both what is chosen and what can be used. It runs after each change
// of f_, because one option can enable or disable others.
void frmOptionV::syncControls() {
  for (int c = 0; c < kOptVCheckCount; ++c) {
    Check[c]->setChecked(f_.Checked[c]);
    Check[c]->setEnabled(f_.Enabled[c]);
  }
  for (int k = 1; k <= 3; ++k) {
    // At most one of the three compares equal; a value outside 1 to 3 matches none of them.
    setRadio(Option3[k], f_.Option3 == k);
    Option3[k]->setEnabled(f_.Option3Enabled);
  }
  for (int i = 0; i < 2; ++i) {
    setRadio(Option2[i], f_.Option2 == i);
    Option2[i]->setEnabled(f_.Option2Enabled);
  }
}

// Brings the two main menu entries into line with gUndo.ItteView. It reads the global value, not
// f_, so it has to run after the option function has made the change. A value equal to neither
// constant clears both marks, and without a main window there is nothing to do.
void frmOptionV::syncMenus() {
  mdi2018* m = mdi2018::instance();
  if (!m) return;
  m->menu("menuItteViewAll").setChecked(gUndo.ItteView == kItteViewAll);
  m->menu("menuItteView").setChecked(gUndo.ItteView == kItteViewLast);
}

void frmOptionV::ItteViewSET() {
  sOptVItteViewSET(f_);
  syncControls();
}

// The hm:: prefix is needed: a plain filechk() here would name this method and call itself without
// end.
void frmOptionV::filechk() { hm::filechk(); }

void frmOptionV::Check_Click(OptVCtl c) {
  const bool blue = c == kVCheckItteVA || c == kVCheckItteV;
  // The pointer is set here for the two blue frame options and set back on the last line, so a
  // return added in between would leave it changed.
  if (blue) sMousePtrSET(11);
  const bool redraw = fOptVCheckClick(f_, c, Check[c]->isChecked());
  // The controls are brought up to date before the other windows redraw, so this window already
  // shows the outcome while they do.
  syncControls();
  if (blue) syncMenus();
  if (redraw) sOtherFormReDisp("frmOptionV");
  // The print settings show the switch, and their preview the totals it sets.
  if (c == kVCheckLCNT) callForms("fmdcPrnSettei", "Form_Paint");
  if (blue) sMousePtrSET(0);
}

// The other windows are refreshed on every click here, even on the button that is already chosen,
// as no result is asked for.
void frmOptionV::Option3_Click(int k) {
  sOptVOption3Click(f_, k);
  syncControls();
  sOtherFormReDisp("frmOptionV");
}

// Unlike Option3_Click, this choice does not make the other windows redraw.
void frmOptionV::Option2_Click(int index) {
  sOptVOption2Click(f_, index);
  syncControls();
}

void frmOptionV::Command1_Click() { Hide(); }

void frmOptionV::Command2_Click() {
  // The browse starts from the text in the box, and whatever comes back replaces it.
  const std::string shown = sSavePathBrowse(TextSavePath->text().toStdString());
  TextSavePath->setText(QString::fromStdString(shown));
}

void frmOptionV::Command3_Click() { sFormOpen("frmOptionCS"); }

void frmOptionV::Command5_Click() { sFormOpen("frmOption"); }

void frmOptionV::TextSavePath_LostFocus() {
  // The warning takes the focus from the box: that is no second commit.
  if (committing_) return;
  committing_ = true;
  // The text is remembered because the box may change while the commit runs. The returned path is
  // shown only if the box still holds the old text; otherwise the newer text stays.
  const QString before = TextSavePath->text();
  const std::string shown = sSavePathCommit(before.toStdString());
  if (TextSavePath->text() == before) TextSavePath->setText(QString::fromStdString(shown));
  committing_ = false;
}

bool frmOptionV::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TextSavePath) {
    if (event->type() == QEvent::FocusOut) {
      // The event is not swallowed here but goes on to the base class, so the box still handles
      // its own loss of focus.
      TextSavePath_LostFocus();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
      // Returning true ends the key press here, and the focus stays in the box.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        TextSavePath_LostFocus();
        return true;
      }
    }
  }
  return Form::eventFilter(watched, event);
}

void frmOptionV::Form_Resize() {
  // The window keeps its size in the normal state.
  if (WindowState() != WindowStateNormal) return;
  // A difference of up to 15 twips is accepted, since sizes are rounded to whole pixels and an
  // exact test could call Move again and again. A width of 5290 is left alone, while 5300 is 20
  // off and goes back to 5280.
  if (std::abs(Width() - kFormWidth) > 15 || std::abs(Height() - kFormHeight) > 15)
    Move(Left(), Top(), kFormWidth, kFormHeight);
}

void frmOptionV::Form_Unload(int& cancel) {
  (void)cancel;
  // cancel keeps the value it came with, so this handler does not itself ask for the unload to
  // stop.
  Hide();
}

}  // namespace hm
