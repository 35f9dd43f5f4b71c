/*
 * Shows the placement options as check boxes, radio buttons and number boxes and keeps them in
 * step with the state f_. A click or an entry goes to a rule function such as fOptCheckClick or
 * fOptBoxCHK, which works on f_; where other controls may be affected, syncControls then copies f_
 * back to the widgets. Form_Load fills f_ and must run after the controls are built. The page Body
 * and the panels Picture2 and Picture5 share the same area, and showPanel and hidePanel switch
 * between them. Unloading merely hides the window.
 */
#include "options/frmoption.h"

#include <QKeyEvent>
#include <QPalette>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/options/optsetsel.h"
#include "common/refresh.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const char* s) { return QString::fromUtf8(s); }

constexpr double kFormWidth = 5280;
constexpr double kFormHeight = 10400;

// Where a check box goes: its frame (index into the frames 2..6), place and
// caption and tip.
struct CheckPlace {
  // Matches the digit in the frame's name: 2 is Frame2 and 6 is Frame6.
  int frame;
  double left, top, width;
  const char* caption;
  const char* tip;
};

// In the order of OptCtl. The blank in Check1Jikan's caption holds Text1JKN.
const CheckPlace kCheckPlaces[kOptCheckCount] = {
    {2, 120, 230, 4800, "同じ科目を一日に二度授業しない", "クラスからみて１日同じ科目の授業を一度だけに制限しますす"},
    {2, 360, 490, 4620, "同じ科目でも授業と選択授業の科目を別の科目とする",
     "クラスからみて授業と選択授業を同じ科目であっても同じ日に配置できるようにします"},
    {2, 360, 750, 4620, "同じ科目でも別の選択授業であれば別の科目とする",
     "クラスからみて別の選択授業は別の授業として同じ日に配置できるようにします"},
    {2, 120, 1045, 3120, "同じ日に授業できない科目がある",
     "指定のＡＢ２科目あるいはＡＢＣ３科目の授業がクラスからみて同じ日に配置されないようになります"},
    {2, 120, 1320, 4800, "同じ教科の科目を連続させない", "同じ教科の科目が２つ連続にならないように制限します"},
    {3, 120, 230, 2700, "一日の授業時間を制限する", "先生の１日あたりの授業時間数を制限します"},
    {3, 120, 490, 2700, "授業の連続を制限する", "先生の授業の連続を制限します"},
    {3, 360, 750, 4620, "連続のカウントは昼休みで区切る", "授業の連続カウントを昼休みで区切ります"},
    {3, 120, 1010, 4800, "どの先生も一日に最低　　　　　時間は空ける",
     "休憩不要の先生を除いて、どの日も指定時間の空き時間を確保します"},
    {3, 360, 1270, 4620, "先生禁制を空き時間とみなす", "先生禁制も空き時間として処理します"},
    {3, 360, 1530, 4620, "午前中に空き時間を確保する",
     "休憩不要の先生を除いて、午前中に１時間以上の空き時間を確保します"},
    {3, 120, 1790, 4800, "同じクラスの授業を連続させない", "同じクラスの授業が連続しないように制限します"},
    {3, 120, 2050, 4800, "なるべく同じ時限の横並びをさける", "なるべく同じ授業が同じ時限に横並びしないように配慮します"},
    {4, 120, 250, 3120, "提案マスクを使用する", "時限単位でマスクを指定します。マスクした時限は提案から除外されます"},
    {4, 120, 550, 3120, "先生マスクを使用する", "先生単位でマスクを指定します。マスクした先生は提案から除外されます"},
    {4, 120, 800, 4800, "マスクを作成時も使用する", "マスク（処理対象外にする）を自動作成でも有効にします"},
    {5, 120, 230, 3060, "帯(スライド)時間割を設定する", "時間割を中学校でのスライド（サイクル）方式の帯時間割にします"},
    {5, 360, 490, 4620, "同じ科目でも授業と選択授業の科目を別の科目とする",
     "クラスからみて授業と選択授業を同じ科目であっても間隔を空けずに配置できるようにします"},
    {6, 120, 150, 4800, "他の選択授業を押し出さない", "移動提案などで他の選択授業を押し出す提案を作成しません"},
    {6, 120, 410, 4800, "移動提案で使用教室の授業を押し出してもよい",
     "移動提案で使用する教室に配置済みの他の授業を押し出す提案も作成します"},
    {6, 120, 670, 4800, "複数提案の作成", "より多くの提案を作成して少しの違いの提案も作成するようにします"},
    {6, 120, 930, 4800, "提案作成の長考を許容する", "提案が見つかるまで時間をかけて提案作成を行います"},
    {6, 120, 1190, 2860, "提案作成の考慮時間を制限する", "提案作成を行う時間の上限を指定します"},
};

constexpr double kRowHeight = 250;
constexpr double kBoxHeight = 270;

QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h,
                    const char* tip = nullptr) {
  auto* b = new QPushButton(qs(caption), parent);
  Twips::place(b, l, t, w, h);
  if (tip) b->setToolTip(qs(tip));
  return b;
}

QLabel* label(QWidget* parent, const char* text, double l, double t, double w, double h) {
  auto* x = new QLabel(qs(text), parent);
  Twips::place(x, l, t, w, h);
  return x;
}

}  // namespace

// The build calls come before Form_Load, which synchronises, places and hides the controls they
// make.
frmOption::frmOption() : Form("frmOption", Kind::Child) {
  setCaption("オプション（駒入れ・手直し）");
  buildControls();
  buildAbcPanel();
  buildMaskPanel();
  publish("Form_Load", [this] { Form_Load(); });
  publish("LessonCHG", [this] { LessonCHG(); });
  publish("Picture2_Paint", [this] { Picture2_Paint(); });
  // isHidden reports the panel's own state. isVisible would also be false whenever the window
  // around the panel is not shown.
  publishValue("Picture2.Visible", [this] { return std::string(Picture2->isHidden() ? "False" : "True"); });
  Form_Load();
}

void frmOption::buildControls() {
  // The option controls live on one page, which a panel replaces while it is
  // shown: covered controls take no focus.
  Body = new QWidget(this);
  QWidget* const page = Body;
  Command5 = button(page, "表示＆その他ｵﾌﾟｼｮﾝを開く", 60, 56, 2220, 330);
  Command3 = button(page, "ｷｬﾝﾊﾟｽｾｯﾄｵﾌﾟｼｮﾝを開く", 2320, 56, 1860, 330);
  Command1 = button(page, "閉じる", 4240, 56, 860, 330);
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  Frame7 = new QGroupBox(qs("オプション設定の切替え"), page);
  Twips::place(Frame7, 60, 480, 5040, 470);
  // Sets 0 and 4 sit on the frame's upper edge, right of its caption.
  const double setPlace[5][3] = {{2130, 0, 2070}, {150, 220, 1560}, {1750, 220, 1560}, {3350, 220, 1560},
                                 {4220, 0, 810}};
  for (int i = 0; i < 5; ++i) {
    auto* o = new QRadioButton(Frame7);
    Twips::place(o, setPlace[i][0], setPlace[i][1], setPlace[i][2], 230);
    // The filter is there for double-clicks, which eventFilter turns into Option2_DblClick.
    o->installEventFilter(this);
    // clicked is not emitted by setChecked, so syncControls can move the mark without selecting a
    // set.
    connect(o, &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    Option2[i] = o;
  }
  // Sets 0 and 4 stand in the row above the others.
  sOptionTabOrderSET(std::vector<QAbstractButton*>(Option2.begin(), Option2.end()));
  Option2[0]->setText(qs("読み込んだ時間割から"));
  Option2[4]->setText(qs("全解除"));
  Option2[4]->setToolTip(qs("全体オプションを解除します。個別オプションは変更されません"));
  // Without this the widget leaves its background unpainted and the colour set below would not
  // show.
  Option2[4]->setAutoFillBackground(true);
  QPalette red = Option2[4]->palette();
  red.setColor(Option2[4]->backgroundRole(), QColor(255, 204, 204));
  Option2[4]->setPalette(red);

  const std::pair<double, const char*> strips[2] = {{974, "作成・ＡＩ手直し共通オプション"}, {7752, "ＡＩ 手直しのオプション"}};
  for (int i = 0; i < 2; ++i) {
    auto* s = new QFrame(page);
    Twips::place(s, 60, strips[i].first, 5040, 290);
    s->setAutoFillBackground(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, QColor(0, 64, 128));
    // The label made as a child of the strip inherits this palette, which is how its text becomes
    // white.
    pal.setColor(QPalette::WindowText, Qt::white);
    s->setPalette(pal);
    Picture3[i] = s;
    Label1[i] = label(s, strips[i].second, 120, 25, 4800, 240);
  }

  Frame1 = new QGroupBox(qs("試行方針"), page);
  Twips::place(Frame1, 60, 1320, 5040, 470);
  // value is the key in Option1 and also the number handed to sOptSikoClick. syncControls compares
  // the same number with f_.Siko, so a Siko of 6 marks the button with key 6.
  const struct {
    int value;
    double left, width;
    const char* caption;
    const char* tip;
  } depth[4] = {{2, 200, 1140, "速度優先", "速度優先で試行します"},
                {6, 1440, 840, "標準", "通常はこれを指定して下さい"},
                {10, 2380, 1400, "深読み優先", "深い読み優先で試行します"},
                {18, 3880, 900, "熟考", "深い読み優先で試行します。どうしても提案がほしいときだけ使用してください"}};
  for (const auto& d : depth) {
    auto* o = new QRadioButton(qs(d.caption), Frame1);
    Twips::place(o, d.left, 220, d.width, 240);
    o->setToolTip(qs(d.tip));
    const int v = d.value;
    connect(o, &QRadioButton::clicked, this, [this, v] { Option1_Click(v); });
    Option1[v] = o;
  }

  Frame2 = new QGroupBox(qs("クラスの駒入れ条件"), page);
  Twips::place(Frame2, 60, 1800, 5040, 1620);
  Frame3 = new QGroupBox(qs("先生の駒入れ条件"), page);
  Twips::place(Frame3, 60, 3480, 5040, 2360);
  Frame4 = new QGroupBox(qs("提案の除外"), page);
  Twips::place(Frame4, 60, 5880, 5040, 1060);
  Frame5 = new QGroupBox(qs("中学校の帯時間割設定"), page);
  Twips::place(Frame5, 60, 6960, 5040, 770);
  Frame6 = new QGroupBox(page);
  Twips::place(Frame6, 60, 8056, 5040, 1500);
  // Slots 0 and 1 are padding, so that CheckPlace's frame number can be used directly as the
  // index.
  QGroupBox* frames[7] = {nullptr, nullptr, Frame2, Frame3, Frame4, Frame5, Frame6};

  for (int c = 0; c < kOptCheckCount; ++c) {
    const CheckPlace& p = kCheckPlaces[c];
    auto* b = new QCheckBox(qs(p.caption), frames[p.frame]);
    Twips::place(b, p.left, p.top, p.width, kRowHeight);
    b->setToolTip(qs(p.tip));
    // The position in kCheckPlaces becomes the OptCtl value, so a row moved in the table would
    // connect its caption to a different option.
    const OptCtl ctl = static_cast<OptCtl>(c);
    connect(b, &QCheckBox::clicked, this, [this, ctl] { Check_Click(ctl); });
    Check[c] = b;
  }

  CommandABC = button(Frame2, "科目の組合せ設定", 3300, 1020, 1620, 290, "ＡＢＣ科目の設定モードになります");
  connect(CommandABC, &QPushButton::clicked, this, [this] { CommandABC_Click(); });
  CommandMASK = button(Frame4, "提案マスクの設定", 3300, 220, 1620, 290, "マスクする時間にチェックをつけてマスクを設定します");
  connect(CommandMASK, &QPushButton::clicked, this, [this] { CommandMASK_Click(); });
  CommandMASKT = button(Frame4, "先生マスクの設定", 3300, 520, 1620, 290, "先生にチェックをつけてマスクする先生を設定します");
  connect(CommandMASKT, &QPushButton::clicked, this, [this] { CommandMASKT_Click(); });

  // Makes a number box and files it under its OptBox index. The event filter is what brings focus
  // loss, Enter and Esc to the entry check.
  auto box = [this](OptBox b, QWidget* parent, double l, double t, double w) {
    auto* e = new QLineEdit(parent);
    Twips::place(e, l, t, w, kBoxHeight);
    e->installEventFilter(this);
    Text[b] = e;
  };
  box(kBoxDAY, Frame3, 2900, 220, 520);
  box(kBoxRen, Frame3, 2900, 480, 520);
  Label2[0] = label(Frame3, "時間まで", 3480, 235, 1100, 240);
  Label2[1] = label(Frame3, "時間まで", 3480, 495, 1100, 240);
  // Text1JKN sits in the blank of its check box's caption, as a child of the
  // box: it is enabled only while the box is.
  {
    QCheckBox* c = Check[kCheck1Jikan];
    const QFontMetrics fm(c->font());
    const int indicator = 17;  // classic check mark and gap, pixels
    // The box is fitted to the caption by measuring the ten characters before the blank and the
    // five wide spaces of the blank itself. If each is 12 pixels wide, start is 17 + 120 = 137 and
    // blank is 60, so the box begins at 139 and is 56 wide. The measured strings must match the
    // caption in kCheckPlaces, or the box would cover its words.
    const int start = indicator + fm.horizontalAdvance(qs("どの先生も一日に最低"));
    const int blank = fm.horizontalAdvance(qs("　　　　　"));
    auto* e = new QLineEdit(c);
    // Set in pixels, not through Twips, because the font metrics are pixels; 2 are left free at
    // each side.
    e->setGeometry(start + 2, 0, blank - 4, c->height());
    e->installEventFilter(this);
    Text[kBox1JKN] = e;
  }
  box(kBoxObi, Frame5, 3240, 220, 520);
  LabelObi = label(Frame5, "時間あける", 3820, 235, 1150, 240);
  LabelTry1 = label(Frame6, "約", 3000, 1195, 240, 240);
  box(kBoxTRY, Frame6, 3250, 1180, 560);
  LabelTry2 = label(Frame6, "秒（5～600秒)", 3860, 1195, 1170, 240);
}

void frmOption::Form_Load() {
  // Stops a load from starting inside another one. Text_LostFocus also looks at loadFlag_, to tell
  // a focus lost through setEnabled(false) from a finished entry.
  ReentryGuard guard(loadFlag_);
  if (!guard) return;
  setEnabled(false);
  Move(Left(), Top(), kFormWidth, kFormHeight);
  Command3->setVisible(true);
  // f_ must be filled before syncControls, which would otherwise show the values of the previous
  // state.
  sOptFormLoad(f_);
  syncControls();
  LessonCHG();
  placePanels();
  // The first call leaves Body alone if Picture5 is still open; after the second both panels are
  // hidden, so Body is shown.
  hidePanel(Picture2);
  hidePanel(Picture5);
  // The panels stay disabled until showPanel enables the one it opens.
  Picture2->setEnabled(false);
  Picture5->setEnabled(false);
  abc_.ListOpen = false;
  ComboL->hide();
  setEnabled(true);
  // Asked for last, once the window is enabled again.
  if (f_.GuideQueued) sInfoVisible();
}

// Gives the page and both panels the whole window area, so whichever is shown fills it.
void frmOption::placePanels() {
  const QRect inner = rect();
  Body->setGeometry(inner);
  Picture2->setGeometry(inner);
  Picture5->setGeometry(inner);
}

// The panel is brought to the current window size before it appears. Enabling it is part of the
// job, because Form_Load leaves both panels disabled.
void frmOption::showPanel(QFrame* panel) {
  placePanels();
  Body->hide();
  panel->show();
  panel->raise();
  panel->setEnabled(true);
}

void frmOption::hidePanel(QFrame* panel) {
  panel->hide();
  // The page returns only when neither panel is open, so hiding one cannot uncover it beneath the
  // other.
  if (Picture2->isHidden() && Picture5->isHidden()) Body->show();
}

void frmOption::Form_Resize() { placePanels(); }

// Copies in one direction, from f_ to the widgets. Text typed into a number box but not yet taken
// over by Text_LostFocus is therefore replaced by the stored text.
void frmOption::syncControls() {
  for (int i = 0; i < 5; ++i) {
    // Sets 1 to 3 take their captions from the state; 0 and 4 are not touched here.
    if (i >= 1 && i <= 3) Option2[i]->setText(qs(f_.SetCaption[i]));
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so the old mark
    // goes when the matching button is checked.
    Option2[i]->setChecked(f_.SetMarked == i);
  }
  for (auto& [v, o] : Option1) o->setChecked(f_.Siko == v);
  for (int c = 0; c < kOptCheckCount; ++c) {
    Check[c]->setChecked(f_.Checked[c]);
    Check[c]->setEnabled(f_.Enabled[c]);
  }
  for (int b = 0; b < kOptBoxCount; ++b) {
    // setText moves the cursor and drops the selection even for equal text, so it is called only
    // when the text differs.
    if (Text[b]->text() != qs(f_.BoxText[b])) Text[b]->setText(qs(f_.BoxText[b]));
    // Enabled is indexed by OptCtl, so the number boxes must follow kText1JKN there in the same
    // order as in OptBox: box 2 reads Enabled[kText1JKN + 2].
    Text[b]->setEnabled(f_.Enabled[kText1JKN + b]);
  }
  CommandABC->setEnabled(f_.Enabled[kCommandABC]);
  CommandMASK->setEnabled(f_.Enabled[kCommandMASK]);
  CommandMASKT->setEnabled(f_.Enabled[kCommandMASKT]);
  Label2[0]->setEnabled(f_.Enabled[kLabel2_0]);
  Label2[1]->setEnabled(f_.Enabled[kLabel2_1]);
}

// ---- check boxes and buttons ----

void frmOption::Check_Click(OptCtl c) {
  // One option can enable or change others in f_, so the whole window is synchronised and not just
  // the clicked box. The result tells whether other windows must be redrawn.
  const bool refresh = fOptCheckClick(f_, c, Check[c]->isChecked());
  syncControls();
  if (refresh) sOtherFormReDisp("frmOption");
  DoEvents();
}

// The radio group has already moved its mark, so no syncControls follows.
void frmOption::Option1_Click(int value) { sOptSikoClick(f_, static_cast<int16_t>(value)); }

void frmOption::Option2_Click(int index) {
  // A click on the set already marked is ignored, so it does not select that set a second time.
  if (index == f_.SetMarked) return;
  const OptSetResult r = sOptSetSelect(index, Visible());
  // Hidden, the window was not loaded again: it marks the new set itself.
  const std::string& set = gOpt.gstrOptReg;
  // Accepts exactly one digit from 0 to 4: "3" gives 3, while "7" and "12" both give 0. The length
  // test comes first, so set[0] is read only from a string of one character.
  f_.SetMarked = static_cast<int16_t>(set.size() == 1 && set[0] >= '0' && set[0] <= '4' ? set[0] - '0' : 0);
  if (r.renamed) {
    Option2[index]->setText(qs(gOpt.OptSetTitle));
    Option2[index]->setFont(fJapaneseFont(r.fontPoints));
  }
  syncControls();
  if (r.guideQueued) sInfoVisible();
}

// Unlike a click this leaves f_ alone; at most the button's caption and its font size change.
void frmOption::Option2_DblClick(int index) {
  const OptSetResult r = sOptSetDblClick(index);
  if (r.renamed) {
    Option2[index]->setText(qs(gOpt.OptSetTitle));
    Option2[index]->setFont(fJapaneseFont(r.fontPoints));
  }
}

// The window is kept with its state and is not unloaded.
void frmOption::Command1_Click() { Hide(); }

void frmOption::Command3_Click() { sFormOpen("frmOptionCS"); }

void frmOption::Command5_Click() { sFormOpen("frmOptionV"); }

void frmOption::CommandMASKT_Click() {
  // If the form cannot be loaded the dialog is skipped, but the other windows are redrawn all the
  // same.
  if (Form* f = fFormLoad("frmMTeachSEL")) f->Show(true);
  sOtherFormReDisp("frmOption");
}

// ---- number boxes ----

void frmOption::Text_LostFocus(OptBox b) {
  // The load takes the focus away while it disables the window: no entry.
  if (checking_ || loadFlag_.isSet()) return;
  // sTextSelFocus below can move the focus and so bring a further focus loss. The flag keeps that
  // from starting a second check inside this one.
  checking_ = true;
  f_.BoxText[b] = Text[b]->text().toStdString();
  // The check works on f_.BoxText and may rewrite it, so the box is compared with it afterwards
  // and shows the accepted form of the entry.
  const OptBoxResult r = fOptBoxCHK(f_, b);
  if (Text[b]->text() != qs(f_.BoxText[b])) Text[b]->setText(qs(f_.BoxText[b]));
  // A refused entry sends the user back to the box. A stored one redraws the other windows, but
  // only while this window is visible.
  if (r == OptBoxResult::Refused) sTextSelFocus(*Text[b]);
  else if (r == OptBoxResult::Stored && Visible()) sOtherFormReDisp("frmOption");
  checking_ = false;
  DoEvents();
}

void frmOption::Text_Esc(OptBox b) {
  // The rule function puts the box's text in f_ in order and names the check box that belongs to
  // it.
  const OptCtl check = fOptBoxEsc(f_, b);
  // Must come before setFocus: leaving the box runs Text_LostFocus, which would otherwise read the
  // abandoned entry and check it.
  Text[b]->setText(qs(f_.BoxText[b]));
  Check[check]->setFocus();
}

// Serves three groups of watched widgets: the number boxes, the set buttons and ComboL. Events not
// used up here go on to Form's filter.
bool frmOption::eventFilter(QObject* watched, QEvent* event) {
  for (int b = 0; b < kOptBoxCount; ++b) {
    if (watched != Text[b]) continue;
    const OptBox box = static_cast<OptBox>(b);
    if (event->type() == QEvent::FocusOut) {
      // The focus event is not swallowed, so the line edit still does its own work on losing the
      // focus.
      Text_LostFocus(box);
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter counts as the end of an entry just like leaving the box, and is used up here so
        // that the window does not act on it as well.
        Text_LostFocus(box);
        return true;
      }
      if (key == Qt::Key_Escape) {
        Text_Esc(box);
        return true;
      }
    }
    return Form::eventFilter(watched, event);
  }
  for (int i = 0; i < 5; ++i) {
    // The second press of a double-click is the double-click alone: the
    // set it chose must not be chosen again by a click.
    if (watched == Option2[i] && event->type() == QEvent::MouseButtonDblClick) {
      Option2_DblClick(i);
      return true;
    }
  }
  // Follows the pattern of the number boxes: leaving the list or pressing Enter commits the
  // choice, and Esc drops it through ComboL_Esc.
  if (watched == ComboL) {
    if (event->type() == QEvent::FocusOut) {
      ComboL_Commit();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ComboL_Commit();
        return true;
      }
      if (key == Qt::Key_Escape) {
        ComboL_Esc();
        return true;
      }
    }
  }
  return Form::eventFilter(watched, event);
}

void frmOption::Form_Unload(int& cancel) {
  (void)cancel;
  // Controls and state stay alive behind the hidden window, and cancel is left as it came.
  Hide();
}

}  // namespace hm
