/*
 * Sets lesson IDs in bulk for basic lessons (mode 0) or elective ones (mode 1) from name parts
 * that the user ticks in order. The constructor builds the controls of both modes and then loads
 * the saved choices, with loading_ holding back saving and preview meanwhile. Preview and apply
 * both take their input from state(), which gathers the controls into one JidState. The IDs are
 * written in Form_Unload, and only when EndMode is 1. Another opener can change the mode in gUi
 * while the window stands, so modeSync has to run before state() is read.
 */
#include "master/frmjid.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/optset.h"
#include "common/refresh.h"
#include "common/names/jidtable.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(const char* s) { return QString::fromUtf8(s); }

// Returns the widget it was given, so creating, placing and storing fit in one expression. Sizes
// are in twips, and the parent passed at creation owns the widget.
template <class W>
W* at(W* w, double l, double t, double wd, double h, double points = 7.8) {
  Twips::place(w, l, t, wd, h);
  w->setFont(fJapaneseFont(points));
  return w;
}

// The index is an option's lasting number: it is the key in the button maps and the value kept in
// the settings. It is not the position on screen.
struct OptDef {
  int index;
  const char* caption;
};

// The name-form options of each item, top to bottom.
std::vector<OptDef> optionsOf(int mode, int item) {
  // Display order and numbers are independent: a room lists 0, 1, 2, 6, 3. Rows may be moved
  // freely, but a changed number would give a saved setting another meaning.
  const OptDef name{0, "名称を使用"}, r1{1, "略称１を使用"}, r2{2, "略称２を使用"}, last2{3, "末尾２文字"},
      last1{4, "末尾１文字"}, first2{6, "先頭２文字"}, first1{7, "先頭１文字"};
  std::vector<OptDef> v;
  switch (item) {
    case kJidClass: v = {name, r1, r2, last2, last1}; break;
    case kJidRoom: v = {name, r1, r2, first2, last2}; break;
    default: v = {name, r1, r2, first2, first1}; break;
  }
  // Elective lessons get two more forms that draw on all detail rows: 11 for classes or 12 for the
  // other items, then 13.
  if (mode == 1) {
    if (item == kJidClass) v.push_back({11, "全明細行を1-123と編集"});
    else if (item == kJidRoom) v.push_back({12, "全明細から各２文字を編集"});
    else v.push_back({12, "全明細の先頭２文字を編集"});
    v.push_back({13, "全明細の略称２を編集"});
  }
  return v;
}

// Returns null where there is no tip, as for 13, so the caller tests before setting one.
const char* tipOf(int index, int item) {
  switch (index) {
    case 0: return "名称を使用します";
    case 1: return "略称１を使用します";
    case 2: return "略称２を使用します";
    case 3: return "名称の末尾２文字を使用します";
    case 4: return "名称の末尾１文字を使用します";
    case 6: return "名称の先頭２文字を使用します";
    case 7: return "名称の先頭１文字を使用します";
    case 11: return "全明細の名称の先頭から1-123などと編集します";
    case 12: return item == kJidRoom || item == kJidLesson || item == kJidTeach ? "全明細の名称の先頭から２文字を繋げて編集します" : nullptr;
    default: return nullptr;
  }
}

const char* kItemCaption[] = {"クラス名", "教室名", "科目名", "先生名", "選択授業名", "文字を入力"};
const char* kItemTip[] = {"チェックするとクラス名を使用します", "チェックすると教室名を使用します",
                          "チェックすると科目名を使用します", "チェックすると先生名を使用します"};
// Both lists are indexed by item. The first stops at the teacher because the fifth column of mode
// 0 is free text, which has no option to save.
const char* kOptKeyJ[] = {"OptJC", "OptJR", "OptJL", "OptJT"};
const char* kOptKeyS[] = {"OptSC", "OptSR", "OptSL", "OptST", "OptSS"};

// The free-text boxes drop Enter and Esc and turn double quotation marks
// into single ones.
class FreeText : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Returning without the base call leaves the event accepted, so the key does not travel on to
    // the parent window.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) return;
    if (e->text() == "\"") return insert("'");
    if (e->text() == QString::fromUtf8("”")) return insert(QString::fromUtf8("’"));
    QLineEdit::keyPressEvent(e);
  }
};

}  // namespace

frmJID::frmJID() : Form("frmJID", Kind::Dialog) {
  // Any nonzero kind becomes 1, since mode_ also serves as the index into Opt. Both values are
  // remembered so that modeSync can tell when gUi has moved on.
  mode_ = gUi.JIDKind != 0 ? 1 : 0;
  workSJyuNo_ = gUi.JIDSJyuNo;
  design();
  load();
}

void frmJID::design() {
  setCaption(mode_ ? "授業ＩＤ（選択授業）の一括設定" : "授業ＩＤ（基本授業）の一括設定");
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWidth(10000);
  setHeight(6650);
  sFormPosOverMain(*this);
  comSenPrn3[0] = at(new QPushButton(qs("設 定"), this), 60, 60, 972, 320);
  comSenPrn3[1] = at(new QPushButton(qs("ｷｬﾝｾﾙ"), this), 1080, 60, 972, 320);
  comSenPrn3[1]->setToolTip(qs("取りやめます"));
  for (int i : {0, 1}) connect(comSenPrn3[i], &QPushButton::clicked, this, [this, i] { comSenPrn3_Click(i); });
  auto* label1 = at(new QLabel(qs("授業ＩＤの設定方法を指定して設定ボタンをクリックしてください。"
                                  "設定する条件に合わせて授業ＩＤが一括設定されます。"),
                               this),
                    2160, 96, 4140, 840);
  label1->setWordWrap(true);
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1->setAutoFillBackground(true);
  label1->setStyleSheet("background-color: rgb(192, 255, 192);");
  auto* frame6 = at(new QGroupBox(qs("授業ＩＤのプレビュー"), this), 6480, 0, 3255, 540);
  lblJIGPrV = at(new QLabel(frame6), 60, 240, 3135, 260);

  auto* frame4 = at(new QGroupBox(qs("設定対象の選択"), this), 240, 540, 9612, 2652);
  // The guide's green ground reaches below the frame's top; the frame, above
  // it, covers it there with its own ground, so the line and the first
  // target stay clear.
  frame4->setAutoFillBackground(true);
  const OptDef targets[] = {{0, "すべてに新しい授業ＩＤを上書きして設定する"},
                            {1, "授業ＩＤが未設定のものだけに設定する"},
                            {2, "作業中の授業だけ授業ＩＤを設定する"},
                            {3, "右の科目の授業だけ授業ＩＤを設定する"},
                            {4, "右の授業IDを持つ授業にだけ設定する"},
                            {5, "対応表に従ってすべての授業IDを変更する"},
                            {8, "作業中の授業だけ授業ＩＤを空白にする"},
                            {9, "授業ＩＤをすべて空白（未設定）にする"}};
  // Rows stand 290 apart. Target 3 falls on 240 + 3 * 290 = 1110 and target 4 on 1400, the heights
  // given to the subject list and the ID box beside them; targets 5 and 8 fall on 1690 and 1980,
  // just below the dividing lines. A row added or moved shifts all of these.
  double top = 240;
  for (const OptDef& t : targets) {
    const int i = t.index;
    Option1[i] = at(new QRadioButton(qs(t.caption), frame4), 1560, top, 3680, 260);
    // clicked is not sent by setChecked, so load and modeSET have to call Option1_Click
    // themselves.
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    top += 290;
  }
  at(new QLabel(qs("設定"), frame4), 240, 240, 1000, 240);
  at(new QLabel(qs("変更"), frame4), 240, 1690, 1000, 240);
  at(new QLabel(qs("削除"), frame4), 240, 1980, 1000, 240);
  // Lines part the three groups of targets.
  for (double y : {1640.0, 1930.0}) {
    auto* line = new QFrame(frame4);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    Twips::place(line, 120, y, 5040, 30);
  }
  at(new QLabel(qs("対象の科目"), frame4), 5280, 1110 - 250, 1500, 240);
  comboL = at(new QComboBox(frame4), 5280, 1110, 1500, 300);
  LabelT = at(new QLabel(qs("対象授業ID"), frame4), 6900, 1400 - 250, 1500, 240);
  TextT = at(new QLineEdit(frame4), 6900, 1400, 1452, 300);
  connect(comboL, &QComboBox::currentIndexChanged, this, [this] { sJIDPreView(); });
  connect(TextT, &QLineEdit::textChanged, this, [this] { sJIDPreView(); });

  FrameJ = at(new QGroupBox(qs("設定項目と設定順"), this), 220, 3300, 7812, 2800);
  FrameS = at(new QGroupBox(qs("設定項目と設定順"), this), 220, 3300, 9612, 2800);
  // Both modes are built whichever one the window opens in, because modeSET can switch between
  // them later.
  items(0);
  items(1);

  Frame5 = at(new QGroupBox(qs("変更する授業IDの対応表"), this), 220, 3300, 9612, 2800);
  grdAtoB = at(new QTableWidget(Frame5), 240, 240, 4000, 2412);
  grdAtoB->setToolTip(qs("A欄に変更対象の文字列、B欄に変更後の文字列を入れます"));
  grdAtoB->verticalHeader()->hide();
  grdAtoB->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(grdAtoB, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
    // Grid rows count from 0 and table entries from 1, so double-clicking the top row deletes
    // entry 1.
    fAtoBDeleteRow(r + 1);
    sAtoBGridSET();
  });
  at(new QLabel(qs("変更前"), Frame5), 4440, 480, 1500, 240);
  at(new QLabel(qs("→"), Frame5), 5990, 740, 240, 260);
  at(new QLabel(qs("変更後"), Frame5), 6240, 480, 1500, 240);
  Text1 = at(new QLineEdit(Frame5), 4440, 720, 1500, 300);
  Text2 = at(new QLineEdit(Frame5), 6240, 720, 1500, 300);
  ComTuika = at(new QPushButton(qs("対応表に追加"), Frame5), 7860, 720, 1500, 300);
  ComTuika->setToolTip(qs("この内容で対応表に１行追加します"));
  ComDel = at(new QPushButton(qs("全て削除"), Frame5), 4440, 1320, 1200, 300);
  ComDel->setToolTip(qs("対応表の内容を全て削除します"));
  ComGet = at(new QPushButton(qs("読み込み"), Frame5), 5760, 1320, 1200, 300);
  ComGet->setToolTip(qs("テキストファイルから対応表を読み込みます"));
  ComPut = at(new QPushButton(qs("書き出し"), Frame5), 7080, 1320, 1200, 300);
  ComPut->setToolTip(qs("対応表をテキストファイルに書き出します"));
  at(new QLabel(qs("※表をダブルクリックして一行ずつ削除出来ます"), Frame5), 4440, 2000, 5000, 260);
  connect(ComTuika, &QPushButton::clicked, this, [this] {
    // The boxes are emptied only when the pair was taken; refused text stays for correcting.
    if (fAtoBAdd(Text1->text().toStdString(), Text2->text().toStdString())) {
      Text1->clear();
      Text2->clear();
    }
    sAtoBGridSET();
  });
  connect(ComDel, &QPushButton::clicked, this, [this] {
    if (MsgBox("対応表の内容をすべて削除しますか？", MsgButtons::YesNo, MsgIcon::None, "削除確認") != MsgAnswer::Yes)
      return;
    fAtoBClearAll();
    sAtoBGridSET();
  });
  connect(ComGet, &QPushButton::clicked, this, [this] {
    if (MsgBox("対応表にテキストファイルから読み込みますか？", MsgButtons::YesNo, MsgIcon::None, "読み込み確認") !=
        MsgAnswer::Yes)
      return;
    fAtoBReadFile();
    sAtoBGridSET();
  });
  connect(ComPut, &QPushButton::clicked, this, [] {
    if (MsgBox("対応表をテキストファイルに書き出します？", MsgButtons::YesNo, MsgIcon::None, "書き出し確認") ==
        MsgAnswer::Yes)
      JIDTablePUT();
  });
  Frame5->hide();
  (mode_ ? FrameJ : FrameS)->hide();

  publishValue("EndMode", [this] { return std::to_string(EndMode); });
  publish("comSenPrn3_Click", [this](const FormArgs& a) {
    // A call with no argument, or with one that is not an int32_t, is ignored.
    if (!a.empty() && std::holds_alternative<int32_t>(a[0])) comSenPrn3_Click(std::get<int32_t>(a[0]));
  });
}

// Builds the columns of one mode. k is the column and item the kind of name in it; they part only
// in mode 0, where column 4 holds the free text. The check boxes and order labels are keyed by k,
// the option buttons by item.
void frmJID::items(int mode) {
  QGroupBox* frame = mode ? FrameS : FrameJ;
  auto& chk = mode ? chkS : chkJ;
  auto& txt = mode ? txtS : txtJ;
  const int n = mode ? 6 : 5;
  double left = 120;
  for (int k = 0; k < n; ++k) {
    const int item = (mode == 0 && k == 4) ? kJidText : k;
    // The widths have to fit the frames: mode 0 ends at 120 + 5 * 1500 = 7620 of 7812, mode 1 at
    // 120 + 4 * 1450 + 1700 + 1500 = 9120 of 9612.
    const double w = item == kJidSName ? 1700 : item == kJidText ? 1500 : (mode ? 1450 : 1500);
    txt[k] = at(new QLabel(frame), left, 260, 240, 240);
    txt[k]->setAutoFillBackground(true);
    txt[k]->setStyleSheet("background-color: white;");
    txt[k]->setAlignment(Qt::AlignCenter);
    chk[k] = at(new QCheckBox(qs(kItemCaption[item]), frame), left + 280, 260, w - 320, 240);
    if (item <= kJidTeach) chk[k]->setToolTip(qs(kItemTip[item]));
    connect(chk[k], &QCheckBox::clicked, this, [this, mode, k] { chk_Click(mode, k); });
    double top = 560;
    if (item <= kJidTeach) {
      auto* box = new QWidget(frame);  // one exclusive group per item
      Twips::place(box, left, top, w - 40, 2800 - top - 60);
      double y = 0;
      for (const OptDef& o : optionsOf(mode, item)) {
        const int j = o.index;
        auto* b = at(new QRadioButton(box), 0, y, w - 60, j >= 11 ? 400 : 250, 7);
        // A radio button does not wrap its caption, so the long ones stand in a label beside an
        // empty button and take a row of 400 instead of 250.
        if (j >= 11) {
          b->setText("");
          Twips::place(b, 0, y, 260, 260);
          auto* l = at(new QLabel(qs(o.caption), box), 260, y, w - 320, 400, 7);
          l->setWordWrap(true);
          l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
          l->setBuddy(b);
          y += 400;
        } else {
          b->setText(qs(o.caption));
          y += 250;
        }
        if (const char* tip = tipOf(j, item)) b->setToolTip(qs(tip));
        // Options stay off until chk_Click enables them with the tick of their column.
        b->setEnabled(false);
        Opt[mode][item][j] = b;
        connect(b, &QRadioButton::clicked, this, [this, mode, item, j] {
          if (Visible()) save((mode ? kOptKeyS : kOptKeyJ)[item], j);
          sJIDPreView();
        });
      }
      // A preselected option means that state() finds a form even when nothing was saved.
      Opt[mode][item][0]->setChecked(true);
    } else if (item == kJidSName) {
      auto* box = new QWidget(frame);
      Twips::place(box, left, top, w - 40, 2800 - top - 60);
      const std::pair<const char*, int> rows[] = {{"選択授業名", 0}, {"略称１", 1}, {"略称２", 2}};
      double y = 0;
      for (const auto& [label, base] : rows) {
        at(new QLabel(qs(label), box), 0, y, w - 60, 200, 7);
        y += 200;
        // Each name has two buttons, three numbers apart: 0 and 3 for the full name, 1 and 4, then
        // 2 and 5 for the short ones. Below 3 the count is taken at the head, from 3 on at the
        // tail. All six share one parent and so exclude one another.
        for (int j : {base, base + 3}) {
          auto* b = at(new QRadioButton(qs(j < 3 ? "先頭" : "末尾"), box), 60, y, 640, 250, 7);
          b->setEnabled(false);
          Opt[mode][item][j] = b;
          TextLetter[j] = at(new QLineEdit(qs("3"), box), 720, y, 320, 250, 7);
          at(new QLabel(qs(j < 3 ? "文字" : "文字ｶｯﾄ"), box), 1060, y, 600, 250, 7);
          connect(b, &QRadioButton::clicked, this, [this, item, j] {
            if (Visible()) save("OptSS", j);
            sJIDPreView();
            if (Visible()) TextLetter[j]->setFocus();
          });
          TextLetter[j]->installEventFilter(this);
          sReturnOwn(TextLetter[j]);
          b->installEventFilter(this);
          connect(TextLetter[j], &QLineEdit::textEdited, this, [this, j] { letterCheck(j); });
          connect(TextLetter[j], &QLineEdit::returnPressed, this, [this, j] {
            // A refused count keeps the focus in the box.
            if (letterCheck(j)) Opt[1][kJidSName][j]->setFocus();
          });
          y += 260;
        }
      }
      Opt[mode][item][0]->setChecked(true);
    } else {
      QLineEdit* t = at(new FreeText(frame), left, top, w - 60, 300);
      t->setEnabled(false);
      (mode ? TextS : TextJ) = t;
      connect(t, &QLineEdit::textChanged, this, [this] { sJIDPreView(); });
    }
    left += w;
  }
}

// Keeps out the calls that come from load and from a window not yet shown, so restoring the
// settings does not write them back.
void frmJID::save(const std::string& key, int value) {
  if (!loading_ && Visible()) SaveSetting(kAppName, "JID", key, std::to_string(value));
}

void frmJID::load() {
  loading_ = true;
  sComboLessonSET(*comboL, comboStamp_);
  // The subject list grows for a long name; the target ID stands beyond it.
  const double frameRight = Twips::fromPixelsF(TextT->parentWidget()->width()) - 120;
  // The inner max keeps the upper bound from falling below 6900, as std::clamp requires. In twips,
  // leaving pixel rounding aside, the limit is 9612 - 120 - 1452 = 8040: a list ending at 7500
  // puts the box at 7620, one ending at 8200 puts it at 8040.
  const double idLeft = std::clamp(Twips::fromPixelsF(comboL->x() + comboL->width()) + 120, 6900.0,
                                   std::max(6900.0, frameRight - Twips::fromPixelsF(TextT->width())));
  Twips::place(LabelT, idLeft, 1400 - 250, 1500, 240);
  Twips::place(TextT, idLeft, 1400, 1452, 300);
  // The refill hides the box; the subject target needs it in view.
  comboL->show();
  comboL->setEnabled(false);
  if (comboL->count() > 1) comboL->setCurrentIndex(1);
  // Targets 2 and 8 act on the lesson being worked on, and an elective number of 0 means there is
  // none.
  if (mode_ && gUi.JIDSJyuNo == 0) {
    Option1[2]->setEnabled(false);
    Option1[8]->setEnabled(false);
  }
  auto geti = [](const std::string& key) { return GetSettingInt(kAppName, "JID", key, 0); };
  // The ticks are replayed column by column, with chk_Click called by hand because setChecked
  // sends no clicked. This has to come before Option1_Click: with target 8 or 9 that disables the
  // boxes, and chk_Click ignores a disabled box.
  for (int k = 0; k < 5; ++k)
    if (geti("chkJ" + std::to_string(k)) == 1) {
      chkJ[k]->setChecked(true);
      chk_Click(0, k);
    }
  for (int k = 0; k < 6; ++k)
    if (geti("chkS" + std::to_string(k)) == 1) {
      chkS[k]->setChecked(true);
      chk_Click(1, k);
    }
  int t = geti("Opt1");
  // The settings may hold a number that is no target, such as 6; it falls back to 0.
  if (Option1.count(t) == 0) t = 0;
  Option1[t]->setChecked(true);
  Option1_Click(t);
  for (int i = 0; i < 4; ++i) {
    int j = geti(kOptKeyJ[i]);
    // A number this item does not offer, such as 4 for a room, leaves the choice made in items()
    // standing.
    if (Opt[0][i].count(j)) Opt[0][i][j]->setChecked(true);
  }
  for (int i = 0; i < 5; ++i) {
    int j = geti(kOptKeyS[i]);
    if (Opt[1][i].count(j)) Opt[1][i][j]->setChecked(true);
  }
  // Cleared before the preview, which returns at once while the flag is set.
  loading_ = false;
  sJIDPreView();
}

void frmJID::chk_Click(int mode, int k) {
  QCheckBox* c = (mode ? chkS : chkJ)[k];
  if (!c->isEnabled()) return;
  const bool on = c->isChecked();
  save((mode ? "chkS" : "chkJ") + std::to_string(k), on ? 1 : 0);
  const int item = (mode == 0 && k == 4) ? kJidText : k;
  if (item == kJidText) (mode ? TextS : TextJ)->setEnabled(on);
  else
    for (auto& [j, b] : Opt[mode][item]) b->setEnabled(on);
  JidOrder& o = mode ? orderS_ : orderJ_;
  auto& txt = mode ? txtS : txtJ;
  // A column that already shows a number is not entered a second time.
  if (on && Trim(txt[k]->text().toStdString()).empty()) o.click(k, true);
  else if (!on) o.click(k, false);
  // Every label is rewritten, not just that of the clicked column, since the numbers belong to the
  // order as a whole.
  for (auto& [i, l] : txt) l->setText(qs(o.label(i)));
  sJIDPreView();
}

void frmJID::Option1_Click(int i) {
  save("Opt1", i);
  // The mode's own frame is restored first, and target 5 then swaps it for the table; that is how
  // leaving target 5 brings the name options back.
  Frame5->hide();
  (mode_ ? FrameS : FrameJ)->show();
  comboL->setEnabled(i == 3);
  TextT->setEnabled(i == 4);
  // Blanking uses no name parts, so targets 8 and 9 switch off the frames and boxes of both modes.
  for (auto* f : {FrameJ, FrameS}) f->setEnabled(i != 8 && i != 9);
  for (auto* m : {&chkJ, &chkS})
    for (auto& [k, c] : *m) c->setEnabled(i != 8 && i != 9);
  if (i == 5) {
    FrameJ->hide();
    FrameS->hide();
    sJIDOptLoad();
    sAtoBGridSET();
    Frame5->show();
  }
  sJIDPreView();
}

// Returns true only when the count was accepted. A refused entry leaves LetterN at the last good
// value, which Esc in the box brings back.
bool frmJID::letterCheck(int j) {
  if (letterGuard_) return false;
  QLineEdit* box = TextLetter[j];
  const std::string text = Trim(toNarrow(box->text().toStdString()));
  // Written only when it differs, because setText would move the cursor to the end at each
  // keystroke.
  if (box->text().toStdString() != text) box->setText(qs(text));
  if (auto n = fLetterNParse(text)) {
    LetterN = *n;
    // The six boxes share one count: a 2 typed in one appears in the others. setText does not send
    // textEdited, so this does not call back here.
    for (auto& [i, b] : TextLetter)
      if (i != j) b->setText(qs(std::to_string(LetterN)));
    sJIDPreView();
    return true;
  }
  // The message takes the focus; the guard keeps the check it causes from
  // showing it a second time.
  letterGuard_ = true;
  MsgBox(kLetterNMsg, MsgButtons::OK, MsgIcon::Exclamation, "入力エラー");
  sTextSelFocus(*box);
  letterGuard_ = false;
  return false;
}

JidState frmJID::state() const {
  JidState st;
  st.Mode = mode_;
  for (const auto& [i, b] : Option1)
    if (b->isChecked()) st.Target = i;
  const JidOrder& o = mode_ ? orderS_ : orderJ_;
  const auto& chk = mode_ ? chkS : chkJ;
  const int n = mode_ ? 6 : 5;
  for (int k = 0; k < n; ++k) {
    const int item = (mode_ == 0 && k == 4) ? kJidText : k;
    // An unticked column gets order 0. Form stays -1 for an item without options, which is the
    // free text.
    st.Order[item] = chk.at(k)->isChecked() ? o.of(k) : 0;
    st.Form[item] = -1;
    // Looked up with find and at, since operator[] is not available on the map in a const method.
    auto it = Opt.find(mode_);
    if (it != Opt.end() && it->second.count(item))
      for (const auto& [j, b] : it->second.at(item))
        if (b->isChecked()) st.Form[item] = j;
  }
  st.Text = (mode_ ? TextS : TextJ)->text().toStdString();
  st.LetterN = LetterN;
  // An empty list reports index -1, which becomes 0.
  st.Subject = std::max(0, comboL->currentIndex());
  st.TextT = TextT->text().toStdString();
  st.WorkJyuNo = gUi.JIDJyuNo;
  st.WorkSJyuNo = gUi.JIDSJyuNo;
  return st;
}

void frmJID::sJIDPreView() {
  if (loading_) return;
  // modeSET comes back here through Option1_Click; the flag stops a second switch from starting
  // inside the first.
  if (!inModeSET_) modeSync();
  const JidState st = state();
  lblJIGPrV->setText(qs(mode_ ? sJIDPreViewS(st) : sJIDPreViewJ(st)));
}

void frmJID::sAtoBGridSET() {
  // A stored count outside the table is cut to its size, so the loop stays within JidPair.
  const int n = std::clamp<int>(gOpt.AtoBMAX, 0, OptionData::kJidPairRows);
  grdAtoB->clear();
  grdAtoB->setColumnCount(4);
  grdAtoB->setRowCount(n);
  grdAtoB->setHorizontalHeaderLabels({" ", qs(" 変更前"), qs(" 変更後"), ""});
  grdAtoB->setColumnWidth(0, Twips::toPixels(100));
  grdAtoB->setColumnWidth(1, Twips::toPixels(1800));
  grdAtoB->setColumnWidth(2, Twips::toPixels(1800));
  grdAtoB->setColumnWidth(3, Twips::toPixels(10));
  for (int i = 1; i <= n; ++i) {
    grdAtoB->setItem(i - 1, 1, new QTableWidgetItem(qs(gOpt.JidPair[i][1])));
    grdAtoB->setItem(i - 1, 2, new QTableWidgetItem(qs(gOpt.JidPair[i][2])));
  }
}

// Opened again while open (the tile list shows it modeless): the last
// opener's mode and working record hold, read again when the window comes
// forward, at every preview and at closing.
void frmJID::modeSync() {
  if (mode_ != (gUi.JIDKind != 0 ? 1 : 0) || workSJyuNo_ != gUi.JIDSJyuNo) modeSET();
}

void frmJID::changeEvent(QEvent* e) {
  Form::changeEvent(e);
  // The event also comes when the window loses activation; only the gain matters here.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !loading_) modeSync();
}

void frmJID::modeSET() {
  inModeSET_ = true;
  mode_ = gUi.JIDKind != 0 ? 1 : 0;
  workSJyuNo_ = gUi.JIDSJyuNo;
  setCaption(mode_ ? "授業ＩＤ（選択授業）の一括設定" : "授業ＩＤ（基本授業）の一括設定");
  // Worked out afresh on every switch, so the two targets can come back on as well as go off.
  const bool work = !(mode_ && workSJyuNo_ == 0);
  Option1[2]->setEnabled(work);
  Option1[8]->setEnabled(work);
  int target = 0;
  for (const auto& [i, b] : Option1)
    if (b->isChecked()) target = i;
  (mode_ ? FrameJ : FrameS)->hide();
  // Called with the target already chosen, to show the frame of the new mode and refresh the
  // preview.
  Option1_Click(target);
  inModeSET_ = false;
}

void frmJID::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  // guideDone_ limits the check to the first showing of this window, while the flag in gUi carries
  // over to windows opened later, so the guide appears once for them all.
  if (guideDone_) return;
  guideDone_ = true;
  int16_t& flag = gUi.GuideFlg[kGuideFlgJID];
  if (flag != 0) return;
  sGuideMsgQueue({kJidGuide});
  sInfoVisible();
  flag = 1;
}

bool frmJID::eventFilter(QObject* o, QEvent* e) {
  for (auto& [j, box] : TextLetter) {
    QRadioButton* opt = Opt[1][kJidSName][j];
    if (o == box) {
      if (e->type() == QEvent::FocusIn) {
        // The box chooses its option and shows the count, ready to be typed over.
        opt->setChecked(true);
        if (Visible()) save("OptSS", j);
        sJIDPreView();
        box->setText(qs(std::to_string(LetterN)));
        box->selectAll();
      } else if (e->type() == QEvent::FocusOut) {
        letterCheck(j);
      } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        box->setText(qs(std::to_string(LetterN)));
        box->selectAll();
        // Consumed, so that Esc restores the count and goes no further.
        return true;
      }
      return false;
    }
    if (o == opt && e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      // Tab and the modifier keys keep their usual work on the option button. Any other key moves
      // to the count box and is itself used up, so the first digit typed there is the next one.
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control ||
          key == Qt::Key_Alt)
        return false;
      box->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return Form::eventFilter(o, e);
}

void frmJID::comSenPrn3_Click(int index) {
  // Set before Unload, because Form_Unload decides by it whether to write.
  EndMode = index == 0 ? 1 : 2;
  Unload();
}

void frmJID::Form_Unload(int& cancel) {
  (void)cancel;
  // Only 設 定 writes: closing the window any other way is taken as
  // ｷｬﾝｾﾙ, since with nothing ticked an apply would blank every ID.
  if (EndMode != 1) return;
  // Every window is drawn again with the loop turning: a main close asked
  // meanwhile waits until this window has gone.
  const JobUnderWay job;
  // Has to precede state(), so that the apply goes to the mode and working record of the last
  // opener.
  modeSync();
  const JidState st = state();
  if (mode_) sJIDSetS(st);
  else sJIDSetJ(st);
  sAllFormReDisp();
}

void sJIDInit() {
  // Registers the window under its name; this has to run before anything loads frmJID by that
  // name.
  setFormFactory("frmJID", [] { return static_cast<Form*>(new frmJID); });
}

}  // namespace hm
