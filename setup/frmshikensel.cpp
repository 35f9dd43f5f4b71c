/*
 * Runs four tick-list dialogs from one class, with kind_ choosing the wording, the table and the
 * controls. The ticks and their order numbers live in a work list in gSen, with N as the running
 * count; the boxes on screen only mirror it, so handlers change the list first and then call
 * showAll. The constructor calls design, then load, which fills the list and lays out the pages.
 * The buttons set Outcome and unload, and Form_Unload stores the result and leads on: lessons to
 * the waiting teachers, exam teachers to the classes.
 */
#include "setup/frmshikensel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/shiken.h"
#include "engine/exam/shiken_end.h"
#include "engine/exam/shiken_sel.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

struct KindText {
  const char* window;
  const char* caption;
  const char* first;       // 次 へ / 完 了
  const char* firstTip;
  const char* allTip;
  const char* noneTip;
  const char* searchTip;
  const char* what;        // 先生 / 科目
  const char* cancelAsk;
  const char* cancelTitle;
  const char* limitText;   // "" no upper limit
  const char* ratioKey;    // "" no size choice
  int16_t help;
};

// The texts are static, so the reference and its pointers stay good for the whole run. An empty
// limitText or ratioKey switches the matching feature off, and the callers test for that.
const KindText& textOf(ShikenSelKind k) {
  static const KindText kLesson{"frmTSLessonSEL", "試験科目の設定", "次 へ", "選択された科目を出力します",
                                "すべての科目にチェックをつけます", "全ての科目のチェックをはずします",
                                "科目名称を検索し検索文字列が含まれている科目にチェックをつけます", "科目",
                                "科目やクラスの設定を行わずに選択授業の登録を終わりますか", "選択授業の新規登録",
                                "選択されている科目の数が多すぎます。一つの時間には４０以下を選択してください。",
                                "FontRatioL", 2451};
  static const KindText kSTeach{"frmTSTeachSEL", "待機する先生の設定", "次 へ", "選択された先生を出力します",
                                "すべての先生にチェックをつけます", "全ての先生のチェックをはずします",
                                "先生名称を検索し検索文字列が含まれている先生にチェックをつけます", "先生",
                                "先生などの設定を行わずに選択授業の登録を終わりますか", "選択授業の新規登録",
                                "選択されている先生の数が多すぎます。一つの選択授業には４０人以下を目安にして選択してください。",
                                "FontRatioT", 2451};
  static const KindText kTTeach{"frmTTeachSEL", "試験時間割の先生設定", "次 へ", "先生の選択をおえて次へ進みます",
                                "すべての先生にチェックをつけます", "全ての先生のチェックをはずします",
                                "先生名称を検索し検索文字列が含まれている先生にチェックをつけます", "先生",
                                "先生などの設定を行わずに試験時間割の作成を終わりますか", "メッセージ", "",
                                "FontRatioT", 1740};
  static const KindText kClass{"frmTClassSEL", "試験時間割のクラス設定", "完 了", "選択されたクラスを出力します",
                               "すべてのクラスにチェックをつけます", "全てのクラスのチェックをはずします", "", "クラス",
                               "クラスの設定を行わずに作業を終わりますか", "試験時間割の作成", "", "", 1740};
  switch (k) {
    case ShikenSelKind::Lesson: return kLesson;
    case ShikenSelKind::STeach: return kSTeach;
    case ShikenSelKind::TTeach: return kTTeach;
    default: return kClass;
  }
}

constexpr double kTemplateFont = 9;
constexpr double kNumberFont = 7.8;
constexpr double kPageSwitchW = 1212;

QPushButton* button(QWidget* parent, const char* text, double l, double t, double w, const char* tip) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  Twips::place(b, l, t, w, 300);
  // A null or empty tip leaves the button without a tooltip.
  if (tip && *tip) b->setToolTip(QString::fromUtf8(tip));
  return b;
}

bool contains(const std::string& text, const std::string& part) {
  // The platform's text comparison ignores the case of Latin letters.
  return QString::fromStdString(text).contains(QString::fromStdString(part), Qt::CaseInsensitive);
}

}  // namespace

// The window name comes from the parameter, since the base class is built before kind_ is set.
// design has to precede load, which fills the combo boxes and ticks the size button made there.
frmShikenSEL::frmShikenSEL(ShikenSelKind kind) : Form(textOf(kind).window, Kind::Dialog), kind_(kind) {
  design();
  load();
}

// Records are numbered from 1, so the last usable index is the table size less 1: a table of 51
// slots with a stored count of 60 gives 50.
int frmShikenSEL::count() const {
  const TimetableData& d = gData;
  switch (kind_) {
    case ShikenSelKind::Lesson: return std::clamp<int>(d.LessonCnt, 0, static_cast<int>(d.LessonTbl.size()) - 1);
    case ShikenSelKind::Class: return std::clamp<int>(d.ClassCnt, 0, static_cast<int>(d.ClassTbl.size()) - 1);
    default: return std::clamp<int>(d.TeachCnt, 0, static_cast<int>(d.TeachTbl.size()) - 1);
  }
}

// Both teacher kinds share SenWorkT; what one leaves there the other finds when it loads.
std::vector<SenItem>& frmShikenSEL::work() {
  if (kind_ == ShikenSelKind::Lesson) return gSen.SenWorkL;
  if (kind_ == ShikenSelKind::Class) return gSen.SenWorkC;
  return gSen.SenWorkT;
}

// i must lie in 1..count(); it is not checked here.
std::string frmShikenSEL::nameOf(int i) const {
  const TimetableData& d = gData;
  if (kind_ == ShikenSelKind::Lesson) return Trim(d.LessonTbl[i].Name.view());
  if (kind_ == ShikenSelKind::Class) return Trim(d.ClassTbl[i].Name.view());
  return Trim(d.TeachTbl[i].Name.view());
}

void frmShikenSEL::design() {
  const KindText& t = textOf(kind_);
  setCaption(t.caption);
  const bool les = kind_ == ShikenSelKind::Lesson, cls = kind_ == ShikenSelKind::Class;
  const double top = cls ? 120 : 20;
  comSenPrn1[0] = button(this, t.first, 120, top, les ? 972 : 852, t.firstTip);
  comSenPrn1[1] = button(this, "ｷｬﾝｾﾙ", les ? 1200 : 1040, top, les ? 948 : 828, "取りやめます");
  comSenPrn1[2] = button(this, "全選択", les ? 2280 : 1940, top, les ? 852 : 732, t.allTip);
  comSenPrn1[3] = button(this, "全解除", les ? 3240 : 2700, top, les ? 828 : 732, t.noneTip);
  // The left edge of 0 is provisional: layOut moves this button once it knows the page layout, and
  // hides it when there is one page.
  comSenPrn1[4] = button(this, "表示頁切替", 0, cls || kind_ == ShikenSelKind::TTeach ? 120 : 20, kPageSwitchW, "");
  comSenPrn1[5] = button(this, "変更分", 4680, 120, 852, "");
  comSenPrn1[5]->hide();
  for (int i = 0; i <= 4; ++i) connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  Command1 = button(this, "ﾍﾙﾌﾟ", 4680, kind_ == ShikenSelKind::TTeach || cls ? 120 : 20, 972, "");
  connect(Command1, &QPushButton::clicked, this, [this] { sHelpDisp(textOf(kind_).help); });
  sHelpTopicSET(this, textOf(kind_).help);
  if (!cls) {
    Command6 = button(this, "検 索", 120, 360, les ? 975 : 852, t.searchTip);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    Frame4 = new QGroupBox(this);
    Twips::place(Frame4, les ? 1200 : 1080, les ? 310 : (kind_ == ShikenSelKind::TTeach ? 310 : 320), 2180, 340);
    if (kind_ == ShikenSelKind::TTeach) Frame4->setToolTip(QString::fromUtf8("表示の先生の文字サイズを変更します"));
    Label2 = new QLabel(QString::fromUtf8("文字サイズ"), Frame4);
    Twips::place(Label2, 120, 120, 745, 180);
    Label2->setFont(fJapaneseFont(7.2));
    // These numbers are the values of S itself, the keys of Option4 and what is saved in the
    // settings.
    const std::pair<int, const char*> sizes[3] = {{13, "大"}, {10, "中"}, {7, "小"}};
    for (int k = 0; k < 3; ++k) {
      auto* o = new QRadioButton(QString::fromUtf8(sizes[k].second), Frame4);
      Twips::place(o, 900 + 420 * k, 120, 400, 156);
      o->setFont(fJapaneseFont(6));
      const int size = sizes[k].first;
      connect(o, &QRadioButton::clicked, this, [this, size] { Option4_Click(size); });
      Option4[size] = o;
    }
  }
  if (kind_ != ShikenSelKind::Lesson) {
    Combo2 = new QComboBox(this);
    Twips::place(Combo2, 3480, cls ? 120 : 20, 1140, 300);
    Combo2->setToolTip(QString::fromUtf8(cls ? "学年にチェックをつけます" : "学年にチェックをつけます"));
    // activated is raised by the user's choice only, so the setCurrentIndex in fillFilter does not
    // start a filter.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo_Click(Combo2); });
  }
  if (kind_ == ShikenSelKind::STeach || kind_ == ShikenSelKind::TTeach) {
    // 1400 wide, not 1140: "科(ｺﾒﾝﾄ)指定" needs that much beside the arrow;
    // so wide it would run under the ﾍﾙﾌﾟ button, so it sits just below it
    // (430, not 340).
    Combo1 = new QComboBox(this);
    Twips::place(Combo1, 3480, 430, 1400, 300);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo_Click(Combo1); });
  }
  if (kind_ == ShikenSelKind::STeach) {
    // Moved right by what the department filter was widened; "校務ほかの指定"
    // needs the same width.
    Combo3 = new QComboBox(this);
    Twips::place(Combo3, 4940, 340, 1640, 300);
    connect(Combo3, &QComboBox::activated, this, [this] { Combo_Click(Combo3); });
  }
  if (cls) {
    CheckNCG = new QCheckBox(QString::fromUtf8("監督するのは所属学年や受け持ちクラスに限定する"), this);
    Twips::place(CheckNCG, 120, 480, 4215, 252);
    CheckNCG->setFont(fJapaneseFont(7.8));
    CheckNCG->setChecked(true);
  }
  style_ = cls ? kCheckListClass : kCheckListTeach;
  style_.itemW = 1280;
  style_.itemH = 220;
  style_.wideExtra = 250;
  style_.top0 = les ? 1000 : cls ? 1050 : 750;
  if (les) {
    style_.minWidth = 7200;
    style_.largeHeight = 7000;
  }
  if (cls) {
    // Lower than the row-edit chain's class list: the exam list has no size choice above it.
    style_.itemH = 200;
    style_.smallHeight = 5600;
    style_.largeHeight = 6600;
  }
}

// A null box, for a kind without that filter, is skipped. The title goes in as row 1 and is
// selected, which is why Combo_Click ignores rows below 2.
void frmShikenSEL::fillFilter(QComboBox* box, const char* title) {
  if (!box) return;
  box->setEnabled(false);
  if (box == Combo2) sGakunenCombo(*box, "");
  else if (box == Combo3) sTeachKoumuCombo(*box);
  else sTeachKaCombo(*box);
  box->insertItem(1, QString::fromUtf8(title));
  box->setCurrentIndex(1);
  box->setEnabled(true);
}

void frmShikenSEL::load() {
  const int n = count();
  std::vector<SenItem>& w = work();
  N = 0;
  // The waiting teachers keep the entries already in the list, so an earlier choice comes back;
  // the other kinds start from a cleared list. Slot 0 is not used for a record, and one slot is
  // left beyond the last.
  if (kind_ == ShikenSelKind::STeach) w.resize(n + 2);
  else w.assign(n + 2, SenItem{});
  fillFilter(Combo2, "学年指定");
  fillFilter(Combo1, "科(ｺﾒﾝﾄ)指定");
  fillFilter(Combo3, "校務ほかの指定");
  const KindText& t = textOf(kind_);
  if (*t.ratioKey) {
    S = static_cast<int>(Val(GetSetting(kAppName, "SIZE", t.ratioKey, "10")));
    if (S < 1 || S > 19) S = 10;  // no rows would be left
    // A stored size without a button of its own, such as 12, is still used; then no button is
    // ticked.
    if (Option4.count(S)) Option4[S]->setChecked(true);
  }
  offered_.assign(n + 1, true);
  withheld_.assign(n + 1, false);
  if (kind_ == ShikenSelKind::Lesson) offered_ = fTSLessonOffer(gShiken.TestSJyuInfo.SJyuNo);
  // Slot 0 stays null so that a box has the same index as its record.
  chkSenPrn1.assign(n + 1, nullptr);
  txtSenPrin.assign(n + 1, nullptr);
  const TimetableData& d = gData;
  for (int i = 1; i <= n; ++i) {
    auto* c = new QCheckBox(QString::fromStdString(nameOf(i)), this);
    int32_t colour = 0;
    if (kind_ == ShikenSelKind::Lesson && d.UseColorL >= 1) colour = d.LessonTbl[i].Color;
    if (kind_ == ShikenSelKind::Class && d.UseColorC >= 1) colour = d.ClassTbl[i].Color;
    if ((kind_ == ShikenSelKind::STeach || kind_ == ShikenSelKind::TTeach) && d.UseColorT >= 1)
      colour = d.TeachTbl[i].Color;
    // Colour 0 counts as no colour, and the text keeps that of the palette.
    if (colour != 0) {
      QPalette p = c->palette();
      p.setColor(QPalette::WindowText, toQColor(colour));
      c->setPalette(p);
    }
    if (kind_ == ShikenSelKind::TTeach) c->setToolTip(QString::fromUtf8("試験監督をおこなう先生にチェックをつけます"));
    // clicked is raised by the user only; the setChecked calls in showItem do not come back here.
    connect(c, &QCheckBox::clicked, this, [this, i] { chkSenPrn1_Click(i); });
    auto* e = new QLineEdit(this);
    e->setAlignment(Qt::AlignRight);
    // Without a frame a number fits the box's 20 × S twips.
    e->setFrame(false);
    e->setTextMargins(0, 0, 0, 0);
    // Sends the number box's focus and key events through eventFilter, where the typed order is
    // handled.
    e->installEventFilter(this);
    chkSenPrn1[i] = c;
    txtSenPrin[i] = e;
    if (kind_ == ShikenSelKind::Lesson) {
      c->setEnabled(offered_[i]);
      e->setEnabled(offered_[i]);
    }
  }
  switch (kind_) {
    case ShikenSelKind::Lesson: sTSLessonReopenTick(w, N); break;
    case ShikenSelKind::STeach:
      for (int i = 1; i <= n; ++i) {
        // Numbers outside 1..n are dropped and N becomes the highest one left. Ticked entries
        // without a number are handled in a second pass, because sSenTick needs the final N: with
        // numbers 1 and 2 in use, N is 2 before the first such entry is ticked.
        if (w[i].JunNo < 1 || w[i].JunNo > n) w[i].JunNo = 0;
        N = std::max(N, w[i].JunNo);
      }
      for (int i = 1; i <= n; ++i)
        if (w[i].ChkFlg == 1 && w[i].JunNo == 0) sSenTick(w, N, i);
      sTSTeachReopenTick(w, N);
      break;
    case ShikenSelKind::TTeach: sTTeachPreTick(w, N); break;
    case ShikenSelKind::Class:
      // A class is offered if it is in the list of at least one of the 19 grades, and it then
      // starts ticked. The others are withheld: they stay hidden and no handler ticks them. The
      // stored count is clamped so the search stays within the list.
      for (int i = 1; i <= n; ++i) {
        bool in = false;
        for (int g = 1; g <= 19 && !in; ++g) {
          const ShikenList& l = gShiken.ShikenGakunen[g].Cls;
          for (int k = 1; k <= std::clamp<int>(l.Cnt, 0, kShikenClassMax) && !in; ++k) in = l.Idx[k] == i;
        }
        withheld_[i] = !in;
        offered_[i] = in;
        if (in) sSenTick(w, N, i);
      }
      break;
  }
  // Comes after withheld_ is settled, which showPage reads, and before the test of L.toCorner,
  // which it sets.
  layOut();
  // One page: over the main window; more go to the screen's corner.
  if (!L.toCorner) sFormPosOverMain(*this);
  showAll();
  setDefaultButton(comSenPrn1[0]);
  setCancelButton(comSenPrn1[1]);
}

// Works out pages and window size anew; it runs once at load and again when the text size changes.
void frmShikenSEL::layOut() {
  const int n = count();
  const mdi2018* main = mdi2018::instance();
  const double mainW = main ? main->Width() : screenTwips().width;
  L = fCheckListLayout(style_, n, S, mainW, kPageSwitchW);
  // The window is not yet visible when load calls this, so the fixed height applies only to a
  // later change of size.
  if (kind_ == ShikenSelKind::Lesson && n < 17 && isVisible()) L.height = 6000;
  Move(L.toCorner ? 0 : Left(), L.toCorner ? 0 : Top(), L.width, L.height);
  // A change of size can leave fewer pages than the one shown; then the first page comes back.
  if (Page < 1 || Page > L.pages) Page = 1;
  comSenPrn1[4]->setVisible(L.pageSwitch);
  comSenPrn1[4]->setEnabled(L.pageSwitch);
  Twips::place(comSenPrn1[4], L.pageSwitchLeft, kind_ == ShikenSelKind::Class || kind_ == ShikenSelKind::TTeach ? 120 : 20,
               kPageSwitchW, 300);
  const bool sized = style_.sized;
  for (int i = 1; i <= n; ++i) {
    const std::string name = nameOf(i);
    const CheckListItem it = fCheckListItem(style_, L, S, i, static_cast<int>(Len(name)), kTemplateFont);
    QCheckBox* c = chkSenPrn1[i];
    Twips::place(c, it.left, it.top, it.width, it.height);
    c->setFont(fJapaneseFont(std::max(1.0, it.fontSize)));
    if (it.tip) c->setToolTip(QString::fromStdString(name));
    QLineEdit* e = txtSenPrin[i];
    if (sized) {
      // At S = 10 this gives 320 by 200 twips with a 7.8 font, the same as the branch without
      // sizes. At S = 13 it gives 368 by 260 with a font of 10.14.
      Twips::place(e, it.left - 400, it.top, 320.0 * (S + 10) / 20, 20.0 * S);
      e->setFont(fJapaneseFont(std::max(1.0, kNumberFont * S / 10)));
    } else {
      Twips::place(e, it.left - 400, it.top, 320, 200);
      e->setFont(fJapaneseFont(7.8));
    }
  }
  showPage();
}

void frmShikenSEL::showPage() {
  const int n = count();
  for (int i = 1; i <= n; ++i) {
    // With 40 rows a page, item 40 falls on page 1 and item 41 on page 2. The max keeps a page
    // size of 0 from dividing by zero. Withheld items still count, so they leave their places
    // empty.
    const int p = (i - 1) / std::max(L.perPage, 1) + 1;
    const bool on = p == Page && !withheld_[i];
    chkSenPrn1[i]->setVisible(on);
    txtSenPrin[i]->setVisible(on);
  }
}

void frmShikenSEL::showItem(int i) {
  const std::vector<SenItem>& w = work();
  // Also covers a work list shorter than the boxes, or one already cleared.
  if (i < 1 || i >= static_cast<int>(w.size()) || i >= static_cast<int>(chkSenPrn1.size())) return;
  QCheckBox* c = chkSenPrn1[i];
  const bool keep = c->blockSignals(true);
  c->setChecked(w[i].ChkFlg == 1);
  c->blockSignals(keep);
  QLineEdit* e = txtSenPrin[i];
  // A box with the focus is left alone, or a refresh would overwrite what is being typed.
  if (!e->hasFocus()) e->setText(w[i].JunNo >= 1 ? QString::number(w[i].JunNo) : QString());
}

void frmShikenSEL::showAll() {
  for (int i = 1; i < static_cast<int>(chkSenPrn1.size()); ++i) showItem(i);
}

// Ticks or unticks in the work list. Both calls take the whole list and N, so all rows are shown
// again, not just row i.
void frmShikenSEL::chkSenPrn1_Click(int i) {
  if (i < 1 || i >= static_cast<int>(chkSenPrn1.size()) || withheld_[i]) return;
  std::vector<SenItem>& w = work();
  if (chkSenPrn1[i]->isChecked()) sSenTick(w, N, i);
  else subJunTsume(w, N, i);
  showAll();
  DoEvents();
}

// While a number box has the focus, Enter and Escape belong to it; turning the two button roles
// off keeps these keys from closing the dialog.
void frmShikenSEL::defaults(bool on) {
  setDefaultButton(comSenPrn1[0], on);
  setCancelButton(comSenPrn1[1], on);
}

// Takes over the number typed in box i: fSenJunType places the item and returns its position, or 0
// or less for none. The buttons get Enter and Escape back at the end.
void frmShikenSEL::typed(int i) {
  std::vector<SenItem>& w = work();
  QLineEdit* e = txtSenPrin[i];
  const int16_t p = fSenJunType(w, N, i, e->text().toStdString());
  const double v = Val(toNarrow(Trim(e->text().toStdString())));
  // A number within 1..N stays as typed; one outside shows where it went.
  if (p > 0 && (v < 1 || v > N)) e->setText(QString::number(p));
  e->blockSignals(true);
  showAll();
  e->blockSignals(false);
  // showAll passes over a box that still has the focus, as it does after Enter, so its text is set
  // here from the list.
  if (p > 0) e->setText(QString::number(w[i].JunNo));
  else e->clear();
  defaults(true);
}

bool frmShikenSEL::eventFilter(QObject* o, QEvent* ev) {
  auto* e = qobject_cast<QLineEdit*>(o);
  int i = 0;
  if (e)
    for (int k = 1; k < static_cast<int>(txtSenPrin.size()); ++k)
      if (txtSenPrin[k] == e) i = k;
  // Index 0 means the event is not from a number box; the base class takes it.
  if (i == 0) return Form::eventFilter(o, ev);
  if (ev->type() == QEvent::FocusIn && !busy_) {
    busy_ = true;
    // Entering an empty number box ticks its item and fills in the number it got, so the user can
    // accept that or type over it.
    if (e->text().isEmpty() && !withheld_[i]) {
      sSenTick(work(), N, i);
      showAll();
      e->setText(QString::number(work()[i].JunNo));
    }
    e->selectAll();
    defaults(false);
    // busy_ is held through the handler because showing and changing the boxes can raise further
    // focus events, which must not start it again.
    busy_ = false;
  } else if (ev->type() == QEvent::FocusOut && !busy_) {
    busy_ = true;
    typed(i);
    busy_ = false;
  } else if (ev->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(ev);
    if (k->key() == Qt::Key_Escape) {
      const int16_t p = work()[i].JunNo;
      // Escape puts the stored number back in the box and then goes the same way as Enter, so the
      // typed text is dropped and the order stays.
      e->setText(p >= 1 ? QString::number(p) : QString());
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
      if (!busy_) {
        busy_ = true;
        typed(i);
        // Moving the focus raises FocusOut on this box; with busy_ still set, typed does not run a
        // second time.
        comSenPrn1[0]->setFocus();
        busy_ = false;
      }
      // The key ends here. typed has just given the buttons their roles back, so passing it on
      // could press the default or cancel button.
      return true;
    }
  }
  return Form::eventFilter(o, ev);
}

void frmShikenSEL::comSenPrn1_Click(int index) {
  const int n = count();
  std::vector<SenItem>& w = work();
  const KindText& t = textOf(kind_);
  switch (index) {
    case 0: {
      int ticked = 0;
      // Counts the ticks in the work list rather than on screen, so the items on other pages are
      // included.
      for (int i = 1; i <= n; ++i) ticked += w[i].ChkFlg == 1;
      if (ticked == 0) {
        MsgBox("何も選択されていません。対象のチェックボックスをクリックして選択してください。", MsgButtons::OK,
               MsgIcon::None, "対象を選択してください");
        return;
      }
      // Exactly 40 passes and 41 is refused, with the dialog left open. Kinds with an empty
      // limitText have no limit.
      if (*t.limitText && ticked > 40) {
        MsgBox(t.limitText, MsgButtons::OK, MsgIcon::None, "対象を選択してください");
        return;
      }
      // Set before Unload: Form_Unload takes an Outcome of 0 for the close box and would ask the
      // cancel question.
      Outcome = 1;
      Unload();
      return;
    }
    case 1:
      // The question is asked here, and Outcome 2 keeps Form_Unload from asking it again. After a
      // No the dialog goes on unchanged.
      if (cancelAsk()) {
        Outcome = 2;
        Unload();
      }
      return;
    case 2:
      // Reaches all pages, not just the one shown, but not the withheld items.
      for (int i = 1; i <= n; ++i)
        if (!withheld_[i]) sSenTick(w, N, i);
      break;
    // An entry with a number but no tick is released as well, so no order number stays behind.
    case 3:
      for (int i = 1; i <= n; ++i)
        if (w[i].ChkFlg == 1 || w[i].JunNo > 0) subJunTsume(w, N, i);
      break;
    case 4:
      // Goes round: with 3 pages the button leads 1, 2, 3, 1.
      Page = Page >= L.pages ? 1 : Page + 1;
      showPage();
      break;
    default: return;
  }
  showAll();
  DoEvents();
}

bool frmShikenSEL::cancelAsk() {
  const KindText& t = textOf(kind_);
  return MsgBox(t.cancelAsk, MsgButtons::YesNo, MsgIcon::None, t.cancelTitle) == MsgAnswer::Yes;
}

void frmShikenSEL::Command6_Click() {
  if (busy_ || count() < 1) return;
  // Held while the input box is open, since the focus leaving and returning to a number box would
  // otherwise run typed or tick its item.
  busy_ = true;
  const std::string what = textOf(kind_).what;
  const std::string title = what + "名称の検索";
  const std::string answer = InputBox("検索する" + what + "名称を入力してください\r\r名称に検索文字列が含まれる" + what +
                                          "にチェックをつけます",
                                      title);
  const std::string part = Trim(answer);
  // An empty or blank answer changes nothing. Without this test it would be found in every name
  // and tick them all.
  if (!part.empty()) {
    bool found = false;
    std::vector<SenItem>& w = work();
    for (int i = 1; i <= count(); ++i) {
      // Looks for the exact characters, so the case of Latin letters counts here, while the
      // teacher filters in Combo_Click ignore it.
      if (nameOf(i).find(part) == std::string::npos) continue;
      found = true;
      // Hits are added to the ticks already there; a search does not clear any.
      sSenTick(w, N, i);
    }
    showAll();
    if (!found) MsgBox("[" + answer + "]を含む" + what + "が見つかりませんでした", MsgButtons::OK, MsgIcon::Critical, title);
  }
  busy_ = false;
}

void frmShikenSEL::Option4_Click(int size) {
  const KindText& t = textOf(kind_);
  S = size;
  // Saved under the kind's own key; the two teacher kinds have the same key and so share one size.
  SaveSetting(kAppName, "SIZE", t.ratioKey, std::to_string(S));
  layOut();
  showAll();
}

void frmShikenSEL::Combo_Click(QComboBox* box) {
  // Rows 0 and 1 are the head of the list and the title put in by fillFilter, not entries to
  // filter by.
  if (!box || !box->isEnabled() || box->currentIndex() < 2) return;
  const std::string entry = Trim(box->currentText().toStdString());
  const char* title = box == Combo2 ? "学年指定" : box == Combo1 ? "科(ｺﾒﾝﾄ)指定" : "校務ほかの指定";
  const bool cls = kind_ == ShikenSelKind::Class;
  const std::string ask = box->currentText().toStdString() + (cls ? "のクラスを追加します" : "の先生を追加します");
  if (MsgBox(ask, MsgButtons::OKCancel, MsgIcon::None, title) != MsgAnswer::OK) return;
  std::vector<SenItem>& w = work();
  const TimetableData& d = gData;
  bool found = false;
  for (int i = 1; i <= count(); ++i) {
    bool hit = false;
    if (cls) {
      // A class must have exactly the chosen grade, while for a teacher it is enough that the
      // field contains the entry: a grade field "1,2" is a hit for "2". An empty field is no hit.
      hit = !withheld_[i] && Trim(d.ClassTbl[i].Gakunen) == entry;
    } else {
      const TeachRec& r = d.TeachTbl[i];
      const std::string text = box == Combo2 ? Trim(r.Gakunen) : box == Combo1 ? Trim(r.Comment) : Trim(r.Koumu);
      hit = !text.empty() && contains(text, entry);
    }
    if (!hit) continue;
    found = true;
    sSenTick(w, N, i);
  }
  showAll();
  // Only the grade filter reports that nothing matched; the other two just leave the ticks as they
  // were.
  if (!found && box == Combo2) {
    MsgBox(cls ? "指定された学年の属性を持つクラスが見つかりませんでした。クラスの詳細設定で学年の指定を確認してください"
               : "指定された学年の属性を持つ先生が見つかりませんでした。先生の詳細設定で学年の指定を確認してください",
           MsgButtons::OK, MsgIcon::Information, "学年指定");
  }
}

void frmShikenSEL::Form_Unload(int& cancel) {
  // The close box is ｷｬﾝｾﾙ, question and all.
  if (Outcome == 0) {
    if (!cancelAsk()) {
      // Setting cancel keeps the window open. Outcome stays 0, so the next attempt to close asks
      // again.
      cancel = 1;
      return;
    }
    Outcome = 2;
  }
  QPointer<frmShikenSEL> self(this);
  // Hidden first, because the next dialog is opened from within this method, before this window is
  // gone.
  Hide();
  const int n = count();
  std::vector<SenItem>& w = work();
  const bool go = Outcome == 1;
  switch (kind_) {
    case ShikenSelKind::Lesson:
      if (go) {
        // Stored before the timetable window is refreshed and the teacher dialog opens, so both
        // find the new lessons. At most 40 go in, in the order of their numbers.
        sTSLessonWrite(fSenOrdered(w, std::min<int>(N, 40), n + 2));
        callForms("frmSJyugyo", "grdSJyu_ALL");
        callForms("frmSJyugyo", "Form_Paint");
        fFormShow("frmTSTeachSEL", true);
        DoEvents();
      } else {
        // After a cancel the timetable window is still redrawn, but nothing is written and no
        // dialog follows.
        callForms("frmSJyugyo", "grdSJyu_ALL");
        callForms("frmSJyugyo", "Form_Paint");
      }
      // w refers to this same list, so nothing after this point may read an entry through it.
      gSen.SenWorkL.clear();
      break;
    case ShikenSelKind::STeach: {
      if (go) {
        int ticked = 0;
        for (int i = 1; i <= n; ++i) ticked += w[i].ChkFlg == 1;
        // The number of entries comes from the ticks here, not from N, and is again cut to 40. The
        // ordered list stays in gSen.SenListT after the work list is cleared.
        gSen.SenListT = fSenOrdered(w, std::min(ticked, 40), n + 2);
        sTSTeachWrite(gSen.SenListT);
        callForms("frmSJyugyo", "grdSJyu_ALL");
        DoEvents();
      }
      callForms("frmSJyugyo", "Form_Paint");
      DoEvents();
      DoEvents();
      // Brings the frmClassT windows forward once the redrawing is done.
      for (const FormInfo& f : loadedForms())
        if (f.className == "frmClassT") formZOrder(f.id);
      gSen.SenWorkT.clear();
      DoEvents();
      break;
    }
    case ShikenSelKind::TTeach:
      if (go) {
        // All N entries are taken, as this kind has no upper limit. The list has to be ready
        // before the class dialog opens, as that is the next step of the job.
        gSen.SenListT = fSenOrdered(w, N, n + 2);
        fFormShow("frmTClassSEL", true);
      } else {
        // A cancel ends the job here, so the main window is enabled and the program set to idle.
        // On the other path both are left to the steps that follow.
        for (const FormInfo& f : loadedForms())
          if (f.className == "mdi2018") setFormEnabled(f.id, true);
        gData.BusyState = kBusyIdle;
        sInfoShow();
      }
      break;
    case ShikenSelKind::Class:
      // Called on both ways out, with 1 for done and 2 for cancelled. CheckNCG is made for this
      // kind only, so it must not be read in the other cases.
      sShikenKanryou(go ? 1 : 2, N, CheckNCG->isChecked());
      break;
  }
  (void)self;
}

}  // namespace hm
