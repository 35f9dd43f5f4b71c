/*
 * Runs the pick-list dialogs in which the user ticks teachers, subjects, rooms or classes, one
 * dialog after another, to create, delete or change lessons. A single form class serves all of
 * them, and a row of kJSelStep gives it its texts, limits and next form. A tick goes from the
 * check box to model_, and afterChange or the closing step copies it into the shared gJunList,
 * where the later steps read it. Buttons and the close box all end in Form_Unload, which uses
 * EndMode to tell a cancel from going on. Steps with entries in the hook table leave the handing
 * over and the closing to those hooks.
 */
#include "editors/frmjsel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <string>

#include "common/globals.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "engine/edits/wizards/jyugyo_jdel.h"
#include "engine/edits/wizards/jyugyo_kpick.h"
#include "engine/edits/wizards/jyugyo_new.h"
#include "engine/edits/lessons/sjyu_bulk.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/help_key.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Shown by the forward button and also by the close box, since both refuse to go on with nothing
// ticked.
constexpr const char* kNothing = "何も選択されていません。対象のチェックボックスをクリックして選択してください。";
constexpr const char* kNothingTitle = "対象を選択してください";
constexpr const char* kCancelAsk = "授業の登録をキャンセルしますか";
constexpr const char* kCancelTitle = "授業の新規登録";
constexpr const char* kGradeTitle = "学年指定";
// Besides being the limit in many rows of the step table, this is the cap afterChange uses when it
// writes the open list, whatever limit the row itself has.
constexpr int kCap = 32;
// In twips. It must stay equal to the fifth width (1212) in all three button layouts of the
// constructor, because relayout hands it to the layout as the room the page button takes.
constexpr double kPageSwitchW = 1212;

}  // namespace

namespace {

// The three texts name 30 as a guide, while a step refuses only above its own limit. With kCap as
// limit, 31 and 32 ticks still pass and 33 bring up the message.
constexpr const char* kTeaTooMany = "選択されている先生の数が多すぎます。一度の授業登録は３０人以下を目安にして登録してください。";
constexpr const char* kLsnTooMany = "選択されている科目の数が多すぎます。一度の授業登録は３０以下を目安にして登録してください。";
constexpr const char* kClsTooMany = "選択されているクラスの数が多すぎます。一度の授業登録は３０以下を目安にして登録してください。";
constexpr const char* kTeaAsk = "検索する先生名称を入力してください\r\n\r\n名称に検索文字列が含まれる先生にチェックをつけます";
constexpr const char* kLsnAsk = "検索する科目名称を入力してください\r\n\r\n名称に検索文字列が含まれる科目にチェックをつけます";
constexpr const char* kTeaAll = "すべての先生にチェックをつけます";
constexpr const char* kTeaNone = "全ての先生のチェックをはずします";
constexpr const char* kLsnAll = "すべての科目にチェックをつけます";
constexpr const char* kLsnNone = "全ての科目のチェックをはずします";
constexpr const char* kClsAll = "すべてのクラスにチェックをつけます";
constexpr const char* kClsNone = "全てのクラスのチェックをはずします";
constexpr const char* kTeaOk = "選択された先生を出力します";
constexpr const char* kLsnOk = "選択された科目を出力します";
constexpr const char* kClsOk = "選択されたクラスを出力します";
// The miss texts begin with a closing bracket because Command6_Click puts "[" and the searched
// text in front of them.
constexpr const char* kTeaMiss = "]を含む先生が見つかりませんでした";
constexpr const char* kLsnMiss = "]を含む科目が見つかりませんでした";
constexpr JSelChain kNew = JSelChain::New, kKan = JSelChain::Kantan, kDel = JSelChain::Delete;

}  // namespace

// The position of a row is its step number: step_, EndMode and the hook table all use it as index,
// so inserting or moving a row shifts them all. A limit of 0 means no limit. The next form is
// opened by name in closeForward; only the detour to frmJRoomSEL is not in the subject row but
// depends on Check1. The frmS rows name no next form, as a step with hooks never reaches
// closeForward.
const JSelStep kJSelStep[kJSelSteps] = {
    {"frmJTeachSEL", "授業の先生設定", JSelKind::Teacher, "次 へ", true, true, true, "FontRatioT", kCap, 2412,
     kTeaTooMany, kTeaAsk, "先生名称の検索", kTeaMiss, kTeaAll, kTeaNone, kNew, "frmJLessonSEL", nullptr, kTeaOk, kCap},
    {"frmJLessonSEL", "授業の科目設定", JSelKind::Subject, "次 へ", true, false, false, "FontRatioL", kCap, 2412,
     kLsnTooMany, kLsnAsk, "科目名称の検索", kLsnMiss, kLsnAll, kLsnNone, kNew, "frmJClassSEL", "選択された先生",
     kLsnOk, kCap},
    {"frmJRoomSEL", "授業の教室設定", JSelKind::Room, "次 へ", false, false, false, nullptr, kCap, 2412, kLsnTooMany, "",
     "", "", "すべての教室にチェックをつけます", "全ての教室のチェックをはずします", kNew, "frmJClassSEL",
     "選択された先生(科目)", "選択された教室を出力します", kCap},
    {"frmJClassSEL", "授業のクラス設定", JSelKind::Class, "完 了", false, true, false, nullptr, kCap, 2412, kClsTooMany,
     "", "", "", kClsAll, kClsNone, kNew, nullptr, "選択された先生（科目）", kClsOk, kCap},
    {"frmKTeachSEL", "授業の先生設定", JSelKind::Teacher, "次 へ", true, true, true, "FontRatioT", kCap, 1714,
     kTeaTooMany, kTeaAsk, "先生名称の検索", kTeaMiss, kTeaAll, kTeaNone, kKan, "frmKLessonSEL", nullptr, kTeaOk, kCap},
    {"frmKLessonSEL", "授業の科目設定", JSelKind::Subject, "次 へ", true, false, false, "FontRatioL", kCap, 1714,
     kLsnTooMany, kLsnAsk, "科目名称の検索", kLsnMiss, kLsnAll, kLsnNone, kKan, "frmKClassSEL", "選択された先生",
     kLsnOk, kCap},
    // 完 了 accepts 32 classes; a forward close hands on up to 40.
    {"frmKClassSEL", "授業のクラス設定", JSelKind::Class, "完 了", false, false, false, nullptr, kCap, 1714, kClsTooMany,
     "", "", "", kClsAll, kClsNone, kKan, nullptr, "選択された先生（科目）", kClsOk, 40},
    {"frmJTeachDSEL", "削除する授業の先生の指定", JSelKind::Teacher, "次 へ", true, true, true, "FontRatioT", 0, 2414,
     "", kTeaAsk, "先生名称の検索", kTeaMiss, kTeaAll, kTeaNone, kDel, "frmJLessonDSEL", nullptr, kTeaOk, 0},
    {"frmJLessonDSEL", "削除する授業科目の指定", JSelKind::Subject, "次 へ", true, false, false, "FontRatioL", 0, 2414,
     "", kLsnAsk, "科目名称の検索", kLsnMiss, kLsnAll, kLsnNone, kDel, "frmJClassDSEL", "選択された先生", kLsnOk, 0},
    {"frmJClassDSEL", "削除する授業のクラスの指定", JSelKind::Class, "完 了", false, true, false, nullptr, 0, 2414, "", "",
     "", "", kClsAll, kClsNone, kDel, nullptr, "選択された先生と科目", kClsOk, 0},
    // The unit counts of registered lessons in bulk.
    {"frmJTLessonSEL", "授業の単位数一括変更", JSelKind::Subject, "次 へ", true, false, false, "FontRatioL", kCap, 2412,
     kLsnTooMany, "検索する科目名称を入力してください\r\r名称に検索文字列が含まれる科目にチェックをつけます",
     "科目名称の検索", kLsnMiss, kLsnAll, kLsnNone, kNew, "frmJTClassSEL", nullptr, kLsnOk, kCap, true, nullptr, nullptr,
     "新しい単位数（時間数）を入力してください", "単位数を変更する科目をクリックして変更後の単位数を入力します"},
    {"frmJTClassSEL", "授業の単位数一括変更のクラス設定", JSelKind::Class, "完 了", false, true, false, nullptr, kCap, 2412,
     kClsTooMany, "", "", "", kClsAll, kClsNone, kNew, nullptr, "選択された科目", kClsOk, kCap, true,
     "単位数の一括変更をキャンセルしますか", "授業の単位数一括変更", nullptr},
    {"frmSTeachSEL", "選択・合同・展開授業の先生設定", JSelKind::Teacher, "次 へ", true, true, true, "FontRatioT", 50,
     2451, "選択されている先生の数が多すぎます。一つの選択授業には５０人以下を目安にして選択してください。", kTeaAsk,
     "先生名称の検索", kTeaMiss, kTeaAll, kTeaNone, kNew, nullptr, nullptr, kTeaOk, 50, false,
     "選択授業の登録／変更をキャンセルしますか", "選択授業の新規登録／変更"},
    {"frmSLessonSEL", "選択・合同・展開・TT授業の科目設定", JSelKind::Subject, "次 へ", true, false, false, "FontRatioL",
     50, 2451, "選択されている科目の数が多すぎます。一つの選択授業には５０以下を目安にして選択してください。",
     kLsnAsk, "科目名称の検索", kLsnMiss,
     kLsnAll, kLsnNone, kNew, nullptr, "選択された先生", kLsnOk, 50, false, "選択授業の登録／変更をキャンセルしますか？",
     "選択授業の新規登録／変更"},
    {"frmSRoomSEL", "選択・合同・展開・TT授業の教室設定", JSelKind::Room, "次 へ", false, false, false, nullptr, 50, 2451,
     "選択されている科目の数が多すぎます。一つの選択授業には５０以下を目安にして選択してください。", "", "", "",
     "すべての教室にチェックをつけます", "全ての教室のチェックをはずします", kNew, nullptr,
     "選択されている先生(科目：教室)", "選択された教室を出力します", 50, false, "選択授業の登録／変更をキャンセルしますか",
     "選択授業の新規登録／変更"},
    {"frmSClassSEL", "選択・合同・展開授業のクラス設定", JSelKind::Class, "完 了", false, true, false, nullptr, 50, 2451,
     "選択されているクラスの数が多すぎます。一つの選択授業には５０以下を目安にして選択してください。", "", "", "", kClsAll,
     kClsNone, kNew, nullptr, "選択されている先生(科目：教室)", "選択されたクラスを出力します", 50, false,
     "選択授業の登録／変更をキャンセルしますか", "選択授業の新規登録／変更"},
};

namespace {

// A static inside the function is built at the first call, so hooks can be registered even while
// other global objects are still being initialised. An empty slot means that the step behaves in
// the standard way.
std::array<std::optional<JSelHooks>, kJSelSteps>& hookTable() {
  static std::array<std::optional<JSelHooks>, kJSelSteps> t;
  return t;
}

}  // namespace

// Numbers outside the table are ignored without notice, and a second call for the same step
// replaces the first. Because hooks() looks into the table at every call, a dialog that is already
// open follows the new hooks at once.
void setJSelHooks(int step, JSelHooks hooks) {
  if (step >= 0 && step < kJSelSteps) hookTable()[static_cast<std::size_t>(step)] = std::move(hooks);
}

// Null means no hooks were registered. The index needs no check here because the constructor has
// already clamped step_. The pointer leads into the shared table, so don't keep it across a call
// of setJSelHooks.
const JSelHooks* frmJSel::hooks() const {
  const auto& h = hookTable()[static_cast<std::size_t>(step_)];
  return h ? &*h : nullptr;
}

namespace {


// The bulk and lesson-group steps belong to the New chain and so get its styles. The returned
// style is shared by all dialogs; code that wants to change a value must copy it first, as
// relayout does with minWidth.
const CheckListStyle& styleOf(const JSelStep& s) {
  switch (s.kind) {
    case JSelKind::Teacher: return kJunTeach;
    case JSelKind::Subject: return s.chain == JSelChain::New ? kJunLessonNew : kJunLesson;
    case JSelKind::Room: return kJunRoom;
    default: return s.chain == JSelChain::Kantan ? kJunClassKantan : s.chain == JSelChain::Delete ? kJunClassDelete : kJunClassNew;
  }
}

// The sized lists keep their size buttons and filters in a second row of
// controls above the items, the subject lists their chosen-teacher frame
// too; the others place their items where their own controls end.
double extraTop(const JSelStep& s) {
  // The bulk subject step has no chosen-so-far frame.
  if (s.bulk && s.kind == JSelKind::Subject) return 0;
  // The same offset goes into the window height in relayout and into the top of each item in
  // placeItem. If only one of them used it, the last row would be cut off or blank space would be
  // left below it.
  return s.kind == JSelKind::Subject ? 400 : 0;
}

// The data tables count from 1 and the lists filled here from 0, so item i is found at position i
// - 1: a count of 3 copies entries 1 to 3 to positions 0 to 2. A count larger than the table stops
// at the table's end. The lists are appended to, not cleared.
template <class T>
void names(const std::vector<T>& tbl, int cnt, std::vector<std::string>& n, std::vector<std::string>& g,
           std::vector<int32_t>& c) {
  for (int i = 1; i <= cnt && i < static_cast<int>(tbl.size()); ++i) {
    n.push_back(Trim(tbl[static_cast<std::size_t>(i)].Name.view()));
    g.push_back(tbl[static_cast<std::size_t>(i)].Gakunen);
    c.push_back(tbl[static_cast<std::size_t>(i)].Color);
  }
}

// When the switch for the kind is off, the check boxes keep the normal text colour and the colours
// collected by names() are not used.
bool colored(JSelKind k) {
  const TimetableData& d = gData;
  switch (k) {
    case JSelKind::Teacher: return d.UseColorT > 0;
    case JSelKind::Subject: return d.UseColorL > 0;
    case JSelKind::Class: return d.UseColorC > 0;
    default: return d.UseColorR > 0;
  }
}

// Twips in both cases. Without a main window the width of the screen takes its place.
double mainWidth() {
  if (MdiForm* m = MdiForm::instance()) return m->Width();
  return screenTwips().width;
}

// The easy setting keeps the main window disabled while it is open, so the
// steps of its pick leave the main window as it is: enabling it would let
// the user change records the easy setting puts back when discarded.
void enableMain() {
  // The search for the easy setting runs to its end before anything is enabled, because the main
  // window may come earlier in the list of loaded forms.
  bool kantan = false;
  for (const FormInfo& f : loadedForms()) kantan = kantan || f.className == "frmSetteiWZ2";
  if (kantan) return;
  for (const FormInfo& f : loadedForms())
    if (f.className == "mdi2018") setFormEnabled(f.id, true);
}

void refreshLessonTable() {
  callForms("frmJyugyo", "grdJyu_ALL");
  callForms("frmJyugyo", "Form_Paint");
}

// Used by fCancelAsked when a row of the step table has no question of its own; cancelTitle does
// the same for the title.
const char* cancelAsk(JSelChain c) {
  return c == JSelChain::New ? kCancelAsk : c == JSelChain::Kantan ? "登録をキャンセルしますか" : "授業の削除を終わりますか";
}
const char* cancelTitle(JSelChain c) {
  return c == JSelChain::New ? kCancelTitle : c == JSelChain::Kantan ? "授業・選択授業の新規登録" : "授業の削除";
}

// " 国語(4)、数学(3)": the subjects of the bulk chain with their new counts.
std::string fBulkSubjectLabel() {
  const TimetableData& d = gData;
  std::string s = " ";
  for (int i = 1; i <= fJunCount(gJunList.JunLsn); ++i) {
    const int l = fJunItem(gJunList.JunLsn, i);
    if (l < 1 || l >= static_cast<int>(d.LessonTbl.size())) continue;
    // The units list can be shorter than the subject table; a subject beyond its end is shown with
    // 0 instead of reading past the vector.
    const int16_t n = l < static_cast<int>(gJunList.SenJisu.size()) ? gJunList.SenJisu[static_cast<std::size_t>(l)] : 0;
    s += (i > 1 ? "、" : "") + Trim(d.LessonTbl[static_cast<std::size_t>(l)].Name.view()) + "(" + std::to_string(n) + ")";
  }
  return s;
}

}  // namespace

// Opens just the first step. From there on each step opens its successor out of its own
// Form_Unload, through closeForward.
void sJyugyoNewWizard() { fFormShow("frmJTeachSEL", true); }

void sJyugyoDeleteWizard() { fFormShow("frmJTeachDSEL", true); }

// The preparation has to run before the first step is built, since the constructors rely on the
// shared pick data: the subject step leaves a units list alone if it is long enough, and the class
// step takes its items from KantanGakunen.
void sKantanPickWizard(const std::string& grade) {
  sKantanPickPrepare(grade);
  fFormShow("frmKTeachSEL", true);
}

// Position and size are in twips. The dialog is the parent of the button and deletes it.
QPushButton* frmJSel::button(const char* caption, double l, double t, double w, double h) {
  auto* b = new QPushButton(QString::fromUtf8(caption), this);
  Twips::place(b, l, t, w, h);
  return b;
}

// The step number is clamped twice because the base class needs the form name before step_ is set.
// The body creates the controls first and then loads them, and the load follows a fixed order:
// lists and filters, item controls, text size, layout, preset ticks, and afterChange at the end to
// bring the shared lists and labels into line.
frmJSel::frmJSel(int step) : Form(kJSelStep[std::clamp(step, 0, kJSelSteps - 1)].form, Kind::Dialog),
                             step_(std::clamp(step, 0, kJSelSteps - 1)) {
  const JSelStep& s = st();
  const bool sized = s.sizeKey != nullptr;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption(s.caption);
  // The position in this array is the button number that comSenPrn1_Click switches on: 0 forward,
  // 1 cancel, 2 all, 3 none, 4 next page. The three layouts below must keep this order in their
  // arrays.
  const char* caps[6] = {s.okCaption, "ｷｬﾝｾﾙ", "全選択", "全解除", "表示頁切替", "変更分"};
  if (sized) {
    const double lefts[6] = {120, 1040, 2000, 2880, 5640, 0};
    const double widths[6] = {852, 828, 828, 828, 1212, 828};
    for (int i = 0; i < 6; ++i) comSenPrn1[i] = button(caps[i], lefts[i], 120, widths[i], 300);
    Command1 = button("ﾍﾙﾌﾟ", 3840, 120, 828, 300);
  } else if (s.kind == JSelKind::Room) {
    const double lefts[6] = {120, 1200, 2280, 3240, 5640, 4680};
    const double widths[6] = {972, 948, 852, 828, 1212, 852};
    for (int i = 0; i < 6; ++i) comSenPrn1[i] = button(caps[i], lefts[i], 120, widths[i], 300);
    Command1 = button("ﾍﾙﾌﾟ", 4680, 120, 972, 300);
  } else {
    const double top = s.chain == JSelChain::Kantan ? 60 : 120;
    const double lefts[6] = {120, 1040, 1940, 2700, 5640, 4680};
    const double widths[6] = {852, 828, 732, 732, 1212, 852};
    for (int i = 0; i < 6; ++i) comSenPrn1[i] = button(caps[i], lefts[i], top, widths[i], 300);
    Command1 = button("ﾍﾙﾌﾟ", 4680, top, 972, 300);
  }
  for (int i = 0; i < 6; ++i) connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  // The new-lesson steps make 次 へ the default once a number box is left;
  // the lesson-group steps and the other chains from the opening.
  const bool groupStep = std::string_view(s.form).starts_with("frmS");
  setDefaultButton(comSenPrn1[0], s.chain != JSelChain::New || groupStep);
  setCancelButton(comSenPrn1[1]);
  if (s.okTip) comSenPrn1[0]->setToolTip(QString::fromUtf8(s.okTip));
  comSenPrn1[1]->setToolTip(QString::fromUtf8("取りやめます"));
  comSenPrn1[2]->setToolTip(QString::fromUtf8(s.all));
  comSenPrn1[3]->setToolTip(QString::fromUtf8(s.none));
  // Starts hidden and disabled; relayout turns it on when the items need more than the layout can
  // show at once, and moves it into place.
  comSenPrn1[4]->hide();
  comSenPrn1[4]->setEnabled(false);
  comSenPrn1[5]->hide();  // 変更分: kept hidden
  connect(Command1, &QPushButton::clicked, this, [this] { sHelpDisp(st().help); });
  sHelpTopicSET(this, st().help);
  if (s.search) {
    Command6 = button("検 索", 4800, 120, 780, 300);
    Command6->setToolTip(QString::fromUtf8(s.kind == JSelKind::Teacher
                                               ? "先生名称を検索し検索文字列が含まれている先生にチェックをつけます"
                                               : "科目名称を検索し検索文字列が含まれている科目にチェックをつけます"));
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  }
  const double row2 = 440;
  if (s.gradeFilter) {
    Combo2 = new QComboBox(this);
    if (sized) Twips::place(Combo2, 2460, row2, 1180, 300);
    else Twips::place(Combo2, 3480, 120, 1140, 300);
    Combo2->setFont(fJapaneseFont(8));
    Combo2->setToolTip(QString::fromUtf8("学年にチェックをつけます"));
  }
  if (s.teachFilters) {
    Combo1 = new QComboBox(this);
    Twips::place(Combo1, 3670, row2, 1310, 300);
    Combo1->setFont(fJapaneseFont(8));
    // The deletion has no duties filter.
    if (s.chain != JSelChain::Delete) {
      Combo3 = new QComboBox(this);
      Twips::place(Combo3, 5000, row2, 1560, 300);
      Combo3->setFont(fJapaneseFont(8));
    }
  }
  if (sized) {
    auto* frame = new QGroupBox(this);
    Twips::place(frame, 120, row2 - 40, 2300, 340);
    auto* label = new QLabel(QString::fromUtf8("文字サイズ"), frame);
    label->setFont(fJapaneseFont(7.2));
    Twips::place(label, 100, 90, 800, 200);
    // The number is the text size and at the same time the index into Option4, the argument of
    // Option4_Click and the value stored in the settings, so a new size has to be admitted in
    // Option4_Click as well.
    const std::pair<int, const char*> sizes[3] = {{13, "大"}, {10, "中"}, {7, "小"}};
    double left = 940;
    for (const auto& [sz, cap] : sizes) {
      Option4[sz] = new QRadioButton(QString::fromUtf8(cap), frame);
      Option4[sz]->setFont(fJapaneseFont(7));
      Twips::place(Option4[sz], left, 90, 440, 200);
      const int size = sz;
      connect(Option4[sz], &QRadioButton::clicked, this, [this, size] { Option4_Click(size); });
      left += 440;
    }
    // The new lesson's teacher step takes its sizes from the keyboard the
    // other way round, 小 first, as it always has.
    if (std::string_view(s.form) == "frmJTeachSEL") {
      QWidget::setTabOrder(Option4[7], Option4[10]);
      QWidget::setTabOrder(Option4[10], Option4[13]);
    }
  }
  // Shows what earlier steps have chosen. On the teacher steps and the bulk subject step LblTeach
  // stays null, and code that writes to it must leave those steps out, as afterChange does.
  if (s.kind != JSelKind::Teacher && !(s.bulk && s.kind == JSelKind::Subject)) {
    Frame1 = new QGroupBox(QString::fromUtf8(s.frame1 ? s.frame1 : "選択された先生"), this);
    LblTeach = new QLabel(Frame1);
    LblTeach->setFont(fJapaneseFont(8));
    if (sized) {
      Twips::place(Frame1, 120, 800, 6400, 560);
      Twips::place(LblTeach, 120, 250, 6160, 250);
    } else if (s.kind == JSelKind::Room) {
      Twips::place(Frame1, 120, 480, 6850, 490);
      Twips::place(LblTeach, 120, 250, 6610, 220);
    } else if (s.chain == JSelChain::Kantan) {
      Twips::place(Frame1, 120, 440, 6850, 480);
      Twips::place(LblTeach, 120, 250, 6610, 220);
    } else {
      Twips::place(Frame1, 120, 440, 6850, 610);
      Twips::place(LblTeach, 120, 250, 6610, 320);
    }
    // The box exists on the subject steps of the New chain except the bulk one. closeForward reads
    // it without a null test, after it has sent the easy setting and the bulk step another way.
    if (s.kind == JSelKind::Subject && s.chain == JSelChain::New && !s.bulk) {
      Check1 = new QCheckBox(QString::fromUtf8("科目に続いて教室を指定する"), Frame1);
      Check1->setFont(fJapaneseFont(7));
      Twips::place(Check1, 1640, 0, 2900, 220);
    }
  }
  if (s.instruction) {
    // Two lines: the one-line design runs past the window's edge.
    Label1 = new QLabel(QString::fromUtf8(s.instruction), this);
    Label1->setWordWrap(true);
    Twips::place(Label1, 2480, row2 - 40, 4500, 440);
  }
  if (s.kind == JSelKind::Class && s.chain == JSelChain::Kantan) {
    Frame2 = new QGroupBox(this);
    Twips::place(Frame2, 120, 940, 6850, 744);
    // kind is the index into Option1 and the value passed to Option1_Click and kantanFinish. The
    // rows below are in screen order, not in order of kind, so the number must be kept with its
    // caption when they are rearranged.
    struct Opt {
      int kind;
      const char* cap;
      double left, top, width;
    };
    const Opt opts[7] = {{4, "単独", 120, 180, 800},
                         {0, "同時に展開", 960, 180, 1160},
                         {3, "１クラス単位のＴＴ", 2160, 180, 1540},
                         {1, "２クラス同時展開", 3720, 180, 1540},
                         {2, "３クラス同時展開", 5280, 180, 1500},
                         {5, "２クラス同時の男女別展開", 120, 420, 2360},
                         {6, "１クラスを展開しての少人数制授業", 2520, 420, 3600}};
    for (const Opt& o : opts) {
      Option1[o.kind] = new QRadioButton(QString::fromUtf8(o.cap), Frame2);
      Option1[o.kind]->setFont(fJapaneseFont(7));
      Twips::place(Option1[o.kind], o.left, o.top, o.width, 252);
      const int kind = o.kind;
      connect(Option1[o.kind], &QRadioButton::clicked, this, [this, kind] { Option1_Click(kind); });
    }
  }
  if (s.kind == JSelKind::Class && s.chain != JSelChain::Delete) {
    // The radio buttons need a group box of their own: Qt makes buttons with the same parent
    // exclude each other, and in Frame2 picking a block length would clear the lesson kind. The
    // deletion has no such buttons, which block() allows for.
    auto* frame3 = new QGroupBox(this);
    const bool kan = s.chain == JSelChain::Kantan;
    Twips::place(frame3, 120, kan ? 1680 : 1080, 6852, kan ? 492 : 400);
    const char* opts[3] = {"１時限ごとの授業（通常）", "２時限連続授業", "３時限連続授業"};
    const double ol[3] = {120, 2640, 4800};
    const double ow[3] = {2480, 2100, 1900};
    for (int k = 0; k < 3; ++k) {
      Option2[k] = new QRadioButton(QString::fromUtf8(opts[k]), frame3);
      Option2[k]->setFont(fJapaneseFont(7.5));
      Twips::place(Option2[k], ol[k], kan ? 180 : 150, ow[k], 220);
    }
  }

  // ---- load ----
  // A stale cancel from an earlier showing must not end this one.
  EndMode[step_] = 0;
  const TimetableData& d = gData;
  std::vector<int32_t> colors;
  switch (s.kind) {
    case JSelKind::Teacher: names(d.TeachTbl, d.TeachCnt, names_, grades_, colors); break;
    case JSelKind::Subject: names(d.LessonTbl, d.LessonCnt, names_, grades_, colors); break;
    case JSelKind::Room: names(d.RoomTbl, d.RoomCnt, names_, grades_, colors); break;
    case JSelKind::Class: names(d.ClassTbl, d.ClassCnt, names_, grades_, colors); break;
  }
  const int n = static_cast<int>(names_.size());
  model_.sInit(n);
  // SenJisu is indexed by subject number, and unitsAsk writes to it without a bounds check, so it
  // must cover 1 to n before anything is ticked. Resizing keeps the counts already stored, and
  // unitsAsk offers them again as the suggested answer.
  if (s.kind == JSelKind::Subject && s.chain != JSelChain::Delete) {
    // The new-lesson step sizes the units list; the easy setting has done so
    // before its chain, and a list that is still short only grows.
    if (s.chain == JSelChain::New || static_cast<int>(gJunList.SenJisu.size()) < n + 2)
      gJunList.SenJisu.resize(static_cast<std::size_t>(n + 2), 0);
  }
  // Each step empties only its own list here. The class step must leave JunRom alone, because
  // further down it ticks the classes named like the rooms chosen before.
  if (s.chain == JSelChain::New && s.kind == JSelKind::Room) gJunList.JunRom = fJunEmpty(n);
  if (s.chain == JSelChain::New && s.kind == JSelKind::Class) gJunList.JunCls = fJunEmpty(n);
  // Each filter is filled while disabled, so filling it ticks nothing; its
  // title goes to position 1 and is selected.
  auto titled = [](QComboBox* box, const char* title) {
    // The title at position 1 pushes the real entries to position 2 and up, which is why
    // filterClick ignores any index below 2. The box gets back the enabled state it had before.
    const bool on = box->isEnabled();
    box->setEnabled(false);
    box->insertItem(1, QString::fromUtf8(title));
    box->setCurrentIndex(1);
    box->setEnabled(on);
  };
  if (Combo2) {
    Combo2->setEnabled(false);
    sGakunenCombo(*Combo2, "");
    Combo2->setEnabled(true);
    titled(Combo2, kGradeTitle);
    // activated is sent only when the user picks an entry, not by setCurrentIndex, and it is also
    // sent when the same entry is picked again, so a filter can be applied twice in a row.
    connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo2_Click(); });
  }
  if (Combo1) {
    sTeachKaCombo(*Combo1);
    titled(Combo1, "科(ｺﾒﾝﾄ)指定");
    // Filled with the same bounds as names_, so that position i - 1 belongs to item i in all of
    // these lists; filterClick depends on that.
    for (int i = 1; i <= d.TeachCnt && i < static_cast<int>(d.TeachTbl.size()); ++i) {
      depts_.push_back(d.TeachTbl[static_cast<std::size_t>(i)].Comment);
      duties_.push_back(d.TeachTbl[static_cast<std::size_t>(i)].Koumu);
    }
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
  }
  if (Combo3) {
    sTeachKoumuCombo(*Combo3);
    titled(Combo3, "校務ほかの指定");
    connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo3_Click(); });
  }
  // Which items can be ticked: the deletion's items of existing lessons,
  // the easy setting's classes of the page's grade.
  std::vector<bool> tickable;
  if (s.chain == JSelChain::Delete) {
    tickable = s.kind == JSelKind::Teacher   ? fJDelTeachersTickable()
               : s.kind == JSelKind::Subject ? fJDelSubjectsTickable()
                                             : fJDelClassesTickable();
  } else if (s.chain == JSelChain::Kantan && s.kind == JSelKind::Class) {
    // Gives each class its place within the grade, and 0 or less for a class that cannot be
    // picked. The list is kept because kantanFinish turns class numbers into places with it, and
    // because a filled places_ makes 全選択 pass over disabled classes.
    places_ = fKPickPlaces(gJunList.KantanGakunen);
    for (int16_t p : places_) tickable.push_back(p > 0);
  }
  // The empty first entry makes both control lists count from 1 like model_. Loops over them must
  // start at 1, and eventFilter starts its search one past the beginning.
  chkSenPrn1.push_back(nullptr);
  txtSenPrin.push_back(nullptr);
  for (int i = 1; i <= n; ++i) {
    auto* c = new QCheckBox(QString::fromStdString(names_[static_cast<std::size_t>(i - 1)]), this);
    auto* t = new QLineEdit(this);
    t->setAlignment(Qt::AlignRight);
    t->setFont(fJapaneseFont(7.8));
    t->installEventFilter(this);
    if (colored(s.kind)) {
      const int32_t v = colors[static_cast<std::size_t>(i - 1)];
      QPalette p = c->palette();
      // The stored colour has red in its lowest byte, the reverse of the usual RRGGBB: 0xFF8000
      // gives red 0, green 128 and blue 255.
      p.setColor(QPalette::WindowText, QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF));
      c->setPalette(p);
    }
    // An empty list means that nothing is restricted. Otherwise it is read by item number, so
    // entry 0 belongs to no item, and an item beyond its end is disabled.
    if (!tickable.empty()) {
      const bool on = i < static_cast<int>(tickable.size()) && tickable[static_cast<std::size_t>(i)];
      c->setEnabled(on);
      t->setEnabled(on);
    }
    // toggled is sent for changes made by the program too. Search, filters, 全選択 and the presets
    // below rely on this: they call setChecked and the tick takes the same way as a mouse click.
    // busy_ holds it back while showItem merely copies the model to the screen.
    connect(c, &QCheckBox::toggled, this, [this, i](bool) {
      if (!busy_) chkSenPrn1_Click(i);
    });
    chkSenPrn1.push_back(c);
    txtSenPrin.push_back(t);
  }
  if (s.sizeKey) {
    // Must come before relayout, which gets the size through fontSize() from the value stored
    // here.
    const int16_t sz = fCheckListFontSize(GetSetting(kAppName, "SIZE", s.sizeKey, "10"));
    (s.kind == JSelKind::Teacher ? gUi.FontRatioT : gUi.FontRatioL) = sz;
    Option4[sz]->setChecked(true);
  }
  relayout(false);
  // A window that relayout has moved to the corner stays there. The others can be positioned only
  // now, when their size is known.
  if (!layout_.toCorner) sFormPosOverMain(*this);
  if (s.bulk) bulkLoad();
  if (hooks() && hooks()->load) hooks()->load(*this);
  if (s.kind == JSelKind::Class && s.chain == JSelChain::New && !s.bulk && !hooks()) {
    // A block cannot be longer than the largest number of units: with 2 units the two-period
    // button is enabled and the three-period one is not.
    const int u = fNewLessonMaxUnits();
    Option2[0]->setChecked(true);
    Option2[1]->setEnabled(u > 1);
    Option2[2]->setEnabled(u > 2);
    // Rooms chosen before tick the classes named like them, in room order.
    for (int j = 1; j <= fJunCount(gJunList.JunRom); ++j) {
      const std::string room = Trim(d.RoomTbl[static_cast<std::size_t>(fJunItem(gJunList.JunRom, j))].Name.view());
      for (int k = 1; k <= n; ++k)
        if (names_[static_cast<std::size_t>(k - 1)] == room) {
          // Runs chkSenPrn1_Click, so the class enters model_ and JunCls as if the user had ticked
          // it. If several classes have the same name, the first one is taken.
          chkSenPrn1[k]->setChecked(true);
          break;
        }
    }
  }
  if (s.kind == JSelKind::Class && s.chain == JSelChain::Kantan) {
    const KPickUnits u = fKPickUnits();
    // These buttons are connected to clicked, which setChecked does not send, so the preset does
    // not run Option1_Click. A name left in KantanSenName is cleared by kantanFinish if this kind
    // is kept.
    Option1[kKPickSingle]->setChecked(true);
    Option2[0]->setChecked(true);
    Option2[1]->setEnabled(u.max >= 2);
    Option2[2]->setEnabled(u.max >= 3);
    LblTeach->setText(QString::fromStdString(fKPickLabel()));
  }
  if (s.chain == JSelChain::Delete && LblTeach)
    LblTeach->setText(QString::fromStdString(s.kind == JSelKind::Subject ? fJDelLblTeachers() : fJDelLblTeachLessons()));
  afterChange();
}

// The size is shared by all teacher steps and, separately, by all subject steps, not held by the
// dialog. Lists without size buttons use 10.
int16_t frmJSel::fontSize() const {
  if (!st().sizeKey) return 10;
  return st().kind == JSelKind::Teacher ? gUi.FontRatioT : gUi.FontRatioL;
}

// False is for the opening and starts at page 1; true is for a changed text size and stays on the
// current page if it still exists. For example, on page 3 a smaller size that needs 2 pages leads
// back to page 1.
void frmJSel::relayout(bool keepPage) {
  const int n = model_.count();
  CheckListStyle style = styleOf(st());
  // After a size button every sized list keeps the common smallest width.
  if (keepPage && style.sized) style.minWidth = 6668;
  layout_ = fCheckListLayout(style, n, fontSize(), mainWidth(), kPageSwitchW);
  const double h = layout_.height + extraTop(st());
  if (layout_.toCorner) Move(0, 0, layout_.width, h);
  else Move(Left(), Top(), layout_.width, h);
  if (!keepPage || page_ < 1 || page_ > layout_.pages) page_ = 1;
  comSenPrn1[4]->setVisible(layout_.pageSwitch);
  comSenPrn1[4]->setEnabled(layout_.pageSwitch);
  if (layout_.pageSwitch) comSenPrn1[4]->move(Twips::toPixels(layout_.pageSwitchLeft), comSenPrn1[4]->y());
  for (int i = 1; i <= n; ++i) {
    // A relayout shows every name whole again (the units come back with
    // the next tick).
    if (keepPage) chkSenPrn1[static_cast<std::size_t>(i)]->setText(QString::fromStdString(names_[static_cast<std::size_t>(i - 1)]));
    placeItem(i);
  }
}

// Gives item i its font, place and visibility from layout_, so relayout must have filled that
// first. Items of other pages are hidden but keep their controls, which is why turning the page is
// just a call of this for every item and loses no tick.
void frmJSel::placeItem(int i) {
  const CheckListStyle& style = styleOf(st());
  const int16_t s = fontSize();
  const std::string& name = names_[static_cast<std::size_t>(i - 1)];
  const CheckListItem it = fCheckListItem(style, layout_, s, i, Len(name), 9);
  QCheckBox* c = chkSenPrn1[static_cast<std::size_t>(i)];
  QLineEdit* t = txtSenPrin[static_cast<std::size_t>(i)];
  QFont f = fJapaneseFont(9);
  // Qt accepts only point sizes above zero.
  f.setPointSizeF(std::max(it.fontSize, 1.0));
  c->setFont(f);
  const double top = it.top + extraTop(st());
  // The number box stands 400 left of its check box.
  const double tw = style.sized ? fJunBoxWidth(s) : 320, th = style.sized ? fJunBoxHeight(s) : 200;
  // The minimum heights win over small computed ones: the 200 given for lists without size buttons
  // always becomes 250.
  Twips::place(t, it.left - 400, top, tw, std::max(th, 250.0));
  Twips::place(c, it.left, top, it.width, std::max(it.height, 220.0));
  // A long name that the list's size rule leaves a little too wide is set
  // smaller still.
  sCaptionFontToFit(c);
  // The full name is offered when the layout asks for it or when the caption at this moment is not
  // the whole name, as after a tick that shortened it. The caption must therefore be set before
  // this line.
  c->setToolTip(it.tip || c->text() != QString::fromStdString(name) ? QString::fromStdString(name) : QString());
  c->setVisible(it.page == page_);
  t->setVisible(it.page == page_ && !st().bulk);
  showItem(i);
}

// Copies the state of the model to the controls, never the other way. busy_ keeps setChecked from
// starting chkSenPrn1_Click again, and the text is replaced only if it differs, since setText
// would move the cursor and drop the selection.
void frmJSel::showItem(int i) {
  busy_ = true;
  chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(model_.ticked(i));
  busy_ = false;
  QLineEdit* t = txtSenPrin[static_cast<std::size_t>(i)];
  const QString v = QString::fromStdString(model_.boxText(i));
  if (t->text() != v) t->setText(v);
}

// With hooks registered nothing here touches gJunList, even if the changed hook itself is empty.
// Otherwise the list is stored first and the label built last, because the label functions take no
// arguments and work from the shared data. Teachers are stored only on going forward.
void frmJSel::afterChange() {
  if (const JSelHooks* h = hooks()) {
    if (h->changed) h->changed(*this);
    return;
  }
  const JSelStep& s = st();
  // The deletion and the easy setting's class step build nothing while the
  // user ticks.
  if (s.chain == JSelChain::Delete || (s.chain == JSelChain::Kantan && s.kind == JSelKind::Class)) return;
  switch (s.kind) {
    case JSelKind::Teacher: break;
    case JSelKind::Subject:
      gJunList.JunLsn = model_.fHandOver(kCap);
      if (s.bulk) break;
      sJunRowsSet(fJunCount(gJunList.JunLsn), false);
      LblTeach->setText(QString::fromStdString(fLblTeachSubjects()));
      break;
    case JSelKind::Room:
      gJunList.JunRom = model_.fHandOver(kCap);
      sJunRowsSet(fJunCount(gJunList.JunRom), false);
      LblTeach->setText(QString::fromStdString(fLblTeachRooms()));
      break;
    case JSelKind::Class:
      gJunList.JunCls = model_.fHandOver(kCap);
      if (s.bulk) {
        LblTeach->setText(QString::fromStdString(fBulkSubjectLabel()));
        break;
      }
      sJunRowsSet(fJunCount(gJunList.JunCls), false);
      LblTeach->setText(QString::fromStdString(fLblTeachRooms()));
      break;
  }
}

// u refers to the stored count, so the suggestion is written to the list before the question
// appears and stays there after a cancel. An answer that is neither accepted nor cancelled brings
// the question back. Bulk example: last count 5, new subject offers 5, the user enters 4, and the
// next new subject offers 4.
bool frmJSel::unitsAsk(int i) {
  int16_t& u = gJunList.SenJisu[static_cast<std::size_t>(i)];
  // The bulk step offers the last count given in this run.
  if (u == 0 && st().bulk) u = gJTLastJisu;
  // Reached with 0 only when no count has been given yet in this run; both the suggestion and the
  // remembered count then start at 3.
  if (u == 0 && st().bulk) gJTLastJisu = 3;
  if (u == 0) u = 3;
  const char* prompt = st().unitsPrompt ? st().unitsPrompt : "単位数（時間数）を入力してください";
  for (;;) {
    const JisuAnswer a = fJisuAnswer(InputBox(prompt, "科目別の時数指定", std::to_string(u)));
    if (a.kind == JisuAnswer::Cancel) return false;
    if (a.kind == JisuAnswer::Accept) {
      u = a.units;
      if (st().bulk) gJTLastJisu = a.units;
      return true;
    }
  }
}

// Acts only when the box and model_ disagree, so a call for an unchanged item alters no tick. The
// units are asked before model_.tick, which lets a cancel leave the model untouched. Afterwards
// every item is shown again, because one change can alter the number boxes of others.
void frmJSel::chkSenPrn1_Click(int i) {
  if (i < 1 || i > model_.count()) return;
  const bool on = chkSenPrn1[static_cast<std::size_t>(i)]->isChecked();
  const std::string& name = names_[static_cast<std::size_t>(i - 1)];
  // The lesson-group chain asks no units and keeps full captions.
  const bool units = st().kind == JSelKind::Subject && st().chain != JSelChain::Delete && !hooks();
  const bool cut = st().kind == JSelKind::Room && !hooks();
  if (on && !model_.ticked(i)) {
    if (units) {
      if (!unitsAsk(i)) {
        showItem(i);  // the tick is taken back
        return;
      }
      // A subject 現代文 with 4 units becomes 現代文(4), and longer names are cut to six characters. The
      // hm:: is needed because the form has a Left() of its own, the window position, that would
      // hide the text function.
      chkSenPrn1[static_cast<std::size_t>(i)]->setText(QString::fromStdString(
          Trim(hm::Left(name, 6)) + "(" + std::to_string(gJunList.SenJisu[static_cast<std::size_t>(i)]) + ")"));
    } else if (cut) {
      chkSenPrn1[static_cast<std::size_t>(i)]->setText(QString::fromStdString(Trim(hm::Left(name, 6))));
    }
    model_.tick(i);
  } else if (!on && model_.ticked(i)) {
    if (units || cut)
      chkSenPrn1[static_cast<std::size_t>(i)]->setText(QString::fromStdString(Trim(hm::Left(name, 6))));
    model_.untick(i);
  }
  for (int k = 1; k <= model_.count(); ++k) showItem(k);
  afterChange();
  DoEvents();
}

// Entering an empty box counts as ticking the item, which on a subject step can bring up the units
// question. The tick comes before selectAll so that the number it puts into the box is selected
// and can be typed over.
void frmJSel::txtSenPrin_GotFocus(int i) {
  if (txtSenPrin[static_cast<std::size_t>(i)]->text().isEmpty()) chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(true);
  // Return and Esc belong to the box while it has the focus.
  setDefaultButton(comSenPrn1[0], false);
  setCancelButton(comSenPrn1[1], false);
  txtSenPrin[static_cast<std::size_t>(i)]->selectAll();
}

// The typed text goes to model_.typed, which answers with the text to show. An unticked item with
// an empty box is passed over, so leaving a box after a cancelled units question does not tick it.
// Return and Esc are then given back to the two buttons.
void frmJSel::txtSenPrin_LostFocus(int i) {
  QLineEdit* t = txtSenPrin[static_cast<std::size_t>(i)];
  if (model_.ticked(i) || !t->text().isEmpty()) {
    const std::string shown = model_.typed(i, t->text().toStdString());
    t->setText(QString::fromStdString(shown));
  }
  for (int k = 1; k <= model_.count(); ++k) showItem(k);
  afterChange();
  setDefaultButton(comSenPrn1[0]);
  setCancelButton(comSenPrn1[1]);
}

// Finds the item from the box that sent the event. Focus events are handled and then passed on, as
// the box needs them as well; the keys are swallowed, or the dialog would take Return or Esc a
// second time.
bool frmJSel::eventFilter(QObject* o, QEvent* e) {
  const auto it = std::find(txtSenPrin.begin() + 1, txtSenPrin.end(), o);
  if (it == txtSenPrin.end()) return Form::eventFilter(o, e);
  const int i = static_cast<int>(it - txtSenPrin.begin());
  if (e->type() == QEvent::FocusIn) {
    txtSenPrin_GotFocus(i);
  } else if (e->type() == QEvent::FocusOut) {
    txtSenPrin_LostFocus(i);
  } else if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      // Esc puts the model's text back first, so that the focus change on the next line applies a
      // value that alters nothing.
      if (key == Qt::Key_Escape) (*it)->setText(QString::fromStdString(model_.boxText(i)));
      comSenPrn1[0]->setFocus();  // leaving the box applies it
      return true;
    }
  }
  return Form::eventFilter(o, e);
}


// Adds ticks and never removes any. Items already ticked count as hits too, so the message means
// that no name matches, not that nothing new was ticked. On a subject step that asks for units,
// each new hit brings its own question.
void frmJSel::Command6_Click() {
  if (busy_ || model_.count() < 1) return;
  const std::string answer = InputBox(st().searchAsk, st().searchTitle, "");
  if (answer.empty()) return;
  // The deletion's subject search ticks only subjects of chosen teachers,
  // the bulk steps only what lessons use.
  const bool enabledOnly = (st().chain == JSelChain::Delete && st().kind == JSelKind::Subject) || st().bulk;
  int hits = 0;
  for (int i = 1; i <= model_.count(); ++i) {
    QCheckBox* c = chkSenPrn1[static_cast<std::size_t>(i)];
    if (enabledOnly && !c->isEnabled()) continue;
    if (fJunSearchMatch(names_[static_cast<std::size_t>(i - 1)], answer)) {
      ++hits;
      c->setChecked(true);
    }
  }
  if (hits == 0) MsgBox("[" + answer + st().searchMiss, MsgButtons::OK, MsgIcon::Critical, st().searchTitle);
}

// texts runs parallel to names_ from position 0 and may be shorter than the list. The user must
// confirm before anything is ticked, and the matches are added to the existing ticks.
void frmJSel::filterClick(QComboBox* box, const char* title, const std::vector<std::string>& texts,
                          bool enabledOnly) {
  if (!box || !box->isEnabled() || box->currentIndex() < 2) return;
  const std::string entry = box->currentText().toStdString();
  const bool classes = st().kind == JSelKind::Class;
  if (MsgBox(entry + (classes ? "のクラスを追加します" : "の先生を追加します"), MsgButtons::OKCancel, MsgIcon::None,
             title) != MsgAnswer::OK)
    return;
  int hits = 0;
  for (int i = 1; i <= model_.count() && i <= static_cast<int>(texts.size()); ++i) {
    QCheckBox* c = chkSenPrn1[static_cast<std::size_t>(i)];
    if (enabledOnly && !c->isEnabled()) continue;
    const std::string& g = texts[static_cast<std::size_t>(i - 1)];
    // Classes by the grade itself; teachers by containment (１年 in 中１年).
    if (classes ? Trim(g) == Trim(entry) : fJunFilterMatch(g, entry)) {
      ++hits;
      c->setChecked(true);
    }
  }
  // Only the grade filter reports a miss.
  if (hits == 0 && box == Combo2)
    MsgBox(classes ? "指定された学年の属性を持つクラスが見つかりませんでした。クラスの詳細設定で学年の指定を確認してください"
                   : "指定された学年の属性を持つ先生が見つかりませんでした。先生の詳細設定で学年の指定を確認してください",
           MsgButtons::OK, MsgIcon::Information, kGradeTitle);
}

// The deletion's teacher grade filter ticks only teachers with a lesson.
void frmJSel::Combo2_Click() {
  filterClick(Combo2, kGradeTitle, grades_, st().chain == JSelChain::Delete && st().kind == JSelKind::Teacher);
}
void frmJSel::Combo1_Click() { filterClick(Combo1, "科(ｺﾒﾝﾄ)指定", depts_, false); }
void frmJSel::Combo3_Click() { filterClick(Combo3, "校務ほかの指定", duties_, false); }

// Stored under the key the constructor reads, so the next opening starts with this size. The
// global value has to be set before relayout, which reads it.
void frmJSel::Option4_Click(int size) {
  if (!st().sizeKey || (size != 7 && size != 10 && size != 13)) return;
  (st().kind == JSelKind::Teacher ? gUi.FontRatioT : gUi.FontRatioL) = static_cast<int16_t>(size);
  SaveSetting(kAppName, "SIZE", st().sizeKey, std::to_string(size));
  relayout(true);
}

// The name typed here belongs to gJunList and outlives the dialog; it is offered again as the
// default the next time a kind other than single is chosen.
void frmJSel::Option1_Click(int kind) {
  if (!Frame2 || kind < 0 || kind > 6) return;
  std::string& name = gJunList.KantanSenName;
  if (kind == kKPickSingle) name.clear();
  else name = Trim(InputBox("選択・合同・展開・ＴＴ授業名を入力してください", "入力", name));
  Frame2->setTitle(name.empty() ? QString() : QString::fromStdString("選択・合同・展開・ＴＴ授業名：" + name));
  // 少人数: one block length per subject, chosen even when disabled.
  if (kind == kKPickSmall) {
    // With 2 subjects the two-period button is checked. With none or more than 3 the choice stays
    // as it is.
    const int nS = fJunCount(gJunList.JunLsn);
    if (nS >= 1 && nS <= 3) Option2[static_cast<std::size_t>(nS - 1)]->setChecked(true);
  }
  DoEvents();
}

// Periods per lesson block. Steps without these buttons count as single periods.
int frmJSel::block() const {
  if (!Option2[0]) return 1;
  return Option2[2]->isChecked() ? 3 : Option2[1]->isChecked() ? 2 : 1;
}

void frmJSel::comSenPrn1_Click(int index) {
  switch (index) {
    case 0: {
      const int m = model_.tickedCount();
      if (m == 0) {
        MsgBox(kNothing, MsgButtons::OK, MsgIcon::None, kNothingTitle);
      } else if (st().limit > 0 && m > st().limit) {
        MsgBox(st().tooMany, MsgButtons::OK, MsgIcon::None, kNothingTitle);
      } else {
        // Both values must be set before Unload, because Form_Unload reads them to skip the checks
        // already made here. A close hook can refuse and leave the dialog open; byForward_ is
        // taken back so that the close box is checked again later.
        EndMode[step_] = 1;
        byForward_ = true;
        Unload();
        byForward_ = false;
      }
      break;
    }
    case 1:
      if (fCancelAsked()) {
        // Tells Form_Unload that the question has been answered, so the bulk class step does not
        // ask it twice.
        EndMode[step_] = 2;
        Unload();
      }
      break;
    case 2: {
      // The deletion and the easy setting's classes tick what can be ticked.
      const bool enabledOnly = st().chain == JSelChain::Delete || !places_.empty() || st().bulk;
      // Each box that really changes runs the full click handling, including the units question on
      // subject steps; boxes already ticked send nothing.
      for (int i = 1; i <= model_.count(); ++i) {
        QCheckBox* c = chkSenPrn1[static_cast<std::size_t>(i)];
        if (!enabledOnly || c->isEnabled()) c->setChecked(true);
      }
      break;
    }
    case 3:
      for (int i = 1; i <= model_.count(); ++i) chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(false);
      break;
    case 4: {
      // Wraps from the last page to the first. The layout stays valid, so the items only need
      // placing again.
      if (++page_ > layout_.pages) page_ = 1;
      for (int i = 1; i <= model_.count(); ++i) placeItem(i);
      break;
    }
    default:
      break;
  }
  DoEvents();
}

void frmJSel::afterCancel() {
  const JSelStep& s = st();
  switch (s.chain) {
    case JSelChain::New: refreshLessonTable(); break;
    case JSelChain::Kantan:
      // The page is stored again, unchanged.
      if (s.kind == JSelKind::Class) callForms("frmSetteiWZ2", "sUpdateKantanN");
      break;
    case JSelChain::Delete:
      if (s.kind == JSelKind::Teacher) callForms("frmJyugyo", "Form_Paint");
      else refreshLessonTable();
      break;
  }
}

// Every way out passes here. EndMode 2 means cancelled; otherwise the step goes forward, and the
// close box first has to pass the forward button's checks. Setting cancel to 1 keeps the dialog
// open, so it must happen before Hide. The hook paths return early, without afterCancel or
// enableMain, and leave both matters to the hook.
void frmJSel::Form_Unload(int& cancel) {
  // The bulk class step's close box is ｷｬﾝｾﾙ with its question: rewriting
  // lessons unasked from a window's close box would surprise anyone.
  if (!byForward_ && EndMode[step_] != 2 && st().bulk && st().kind == JSelKind::Class) {
    if (!fCancelAsked()) {
      cancel = 1;
      return;
    }
    EndMode[step_] = 2;
  }
  if (EndMode[step_] == 2 && hooks()) {
    Hide();
    if (hooks()->close) hooks()->close(*this, false);
    DoEvents();
    return;
  }
  if (EndMode[step_] == 2) {
    Hide();
    afterCancel();
    if (st().bulk && st().kind == JSelKind::Class) {
      sKomaGridSET();
      sAllFormReDisp();
    }
    enableMain();
    DoEvents();
    return;
  }
  // The close box goes on like the forward button, with its checks (the
  // bulk subject step without the limit: the first 32 go on).
  if (!byForward_) {
    const int m = model_.tickedCount();
    if (m == 0 || (!st().bulk && st().limit > 0 && m > st().limit)) {
      MsgBox(m == 0 ? kNothing : st().tooMany, MsgButtons::OK, MsgIcon::None, kNothingTitle);
      cancel = 1;
      return;
    }
    EndMode[step_] = 1;
  }
  if (const JSelHooks* h = hooks()) {
    // Called while the dialog is still visible, since the hook can refuse and the user must then
    // be able to carry on. On a cancel there is nothing to refuse, and the window is hidden first.
    if (h->close && !h->close(*this, true)) {
      cancel = 1;
      return;
    }
    Hide();
    DoEvents();
    return;
  }
  Hide();
  closeForward();
  enableMain();
  DoEvents();
}

// Passes the ticks on and opens the next form, or does the final work on a class step. Form_Unload
// calls it after the checks and after hiding the dialog, so a question answered with cancel from
// here on does not bring the list back.
void frmJSel::closeForward() {
  const JSelStep& s = st();
  if (s.chain == JSelChain::Delete) {
    if (s.kind == JSelKind::Class) {
      deleteFinish();
      return;
    }
    // The deletion hands its items over by index and without a cap, unlike the other chains, which
    // use fHandOver with one.
    std::vector<SenItem>& list = s.kind == JSelKind::Teacher ? gJunList.JunTea : gJunList.JunLsn;
    list = model_.fHandOverByIndex();
    sJunRowsSet(fJunCount(list), s.kind == JSelKind::Teacher);
    refreshLessonTable();
    fFormShow(s.next, true);
    return;
  }
  const bool kan = s.chain == JSelChain::Kantan;
  switch (s.kind) {
    case JSelKind::Teacher:
      gJunList.JunTea = model_.fHandOver(s.handCap);
      sJunRowsSet(fJunCount(gJunList.JunTea), true);
      if (!kan) refreshLessonTable();
      fFormShow(s.next, true);
      break;
    case JSelKind::Subject:
      // Stores the list once more, so that what goes on matches the ticks of this moment.
      afterChange();
      if (kan || s.bulk) {
        fFormShow(s.next, true);
      } else {
        refreshLessonTable();
        if (Check1->isChecked()) {
          fFormShow("frmJRoomSEL", true);
        } else {
          // Without this, rooms from an earlier run would stay in the list, and the class step
          // would tick the classes named like them.
          gJunList.JunRom = fJunEmpty(gData.RoomCnt);
          fFormShow(s.next, true);
        }
      }
      break;
    case JSelKind::Room:
      afterChange();
      refreshLessonTable();
      fFormShow(s.next, true);
      break;
    case JSelKind::Class: {
      if (kan) {
        kantanFinish();
        break;
      }
      afterChange();
      if (s.bulk) {
        bulkApply();
        break;
      }
      const int nC = fJunCount(gJunList.JunCls);
      // One entry holding all the classes, used when no question is needed. When asked, the
      // prompt's example 3,3,4 would share out 10 classes. The question returns until fShareAnswer
      // stops asking for another try.
      std::vector<int16_t> shares{static_cast<int16_t>(nC)};
      if (fSharesAsked(fJunCount(gJunList.JunTea), fJunCount(gJunList.JunLsn), nC)) {
        for (;;) {
          const ShareAnswer a = fShareAnswer(
              InputBox("先生のクラス分担数をカンマで区切って指定してください。（例 3,3,4)", "受け持ち数の指定", ""), nC);
          if (a.again) continue;
          shares = a.shares;
          break;
        }
      }
      gUi.JyuAddRow = sNewLessonsCreate(fNewLessonPlan(shares), block());
      refreshLessonTable();
      break;
    }
  }
}

// Turns the picks of the easy setting into rows for the grid of frmSetteiWZ2. afterChange stores
// nothing for this step, so the class list is handed over here for the first time.
void frmJSel::kantanFinish() {
  const JSelStep& s = st();
  // The classes go on by their places in the grade, not their indexes.
  gJunList.JunCls = model_.fHandOver(s.handCap);
  const int C = fJunCount(gJunList.JunCls);
  std::vector<int16_t> places;
  for (int j = 1; j <= C; ++j) {
    SenItem& e = gJunList.JunCls[static_cast<std::size_t>(j)];
    const int idx = e.ItemNo;
    // If places_[12] is 3, class 12 goes on as 3; a number outside the list becomes 0. From here
    // on JunCls holds places within the grade, so it must not be used as an index into the class
    // table.
    e.ItemNo = idx >= 0 && idx < static_cast<int>(places_.size()) ? places_[static_cast<std::size_t>(idx)] : int16_t{0};
    places.push_back(e.ItemNo);
  }
  sJunRowsSet(C, false);
  int kind = kKPickSingle;
  for (int k = 0; k < 7; ++k)
    if (Option1[static_cast<std::size_t>(k)]->isChecked()) kind = k;
  KPickUnits u = fKPickUnits();
  int16_t group = 0;
  std::string& name = gJunList.KantanSenName;
  // Every kind except the single one gets a named group whose number goes into the rows; single
  // lessons keep group 0. When the subjects have different units, the message announces the
  // largest and u.differ stays set for fKPickRows.
  if (kind != kKPickSingle) {
    if (u.differ)
      MsgBox(fKPickUnifyMessage(u.max), MsgButtons::OK, MsgIcon::None, "科目によって、指定された単位数が異なっています");
    group = sKPickGroupAdd(name);
  } else {
    name.clear();
    u.differ = false;  // every row keeps its own subject's units
  }
  const int nT = fJunCount(gJunList.JunTea), nS = fJunCount(gJunList.JunLsn);
  // The larger count decides the number of rows: 3 teachers with 2 subjects make 3. fKPickDeal
  // needs it to share the classes out among them.
  const int R = std::max(nT, nS);
  std::vector<std::string> lists{fKPickClassList(kind, places)};
  if (fKPickSharesAsked(kind, nT, nS, C)) {
    for (;;) {
      const std::string answer =
          InputBox("先生のクラス分担数をカンマで区切って指定してください。（例 3,3,4)", "受け持ち数の指定", "");
      if (toNarrow(Trim(answer)).empty()) break;  // every row all the classes
      const ShareAnswer a = fShareAnswer(answer, C);
      if (a.again) continue;
      lists = fKPickDeal(places, a.shares, R);
      break;
    }
  }
  // Each row is sent as a list of text arguments to a method found by name, so the spelling must
  // match in frmSetteiWZ2. The closing sUpdateKantanN runs once, after the last row.
  for (const KantanGridRow& r : fKPickRows(kind, block(), u, lists, name, group)) {
    FormArgs args;
    for (const std::string& c : r) args.emplace_back(c);
    callForms("frmSetteiWZ2", "sKantanPickRow", args);
  }
  callForms("frmSetteiWZ2", "sUpdateKantanN");
}

// The dialog is already hidden, so declining ends the deletion without a way back to the list. The
// class list is stored only after consent, and before sJyugyoDelete, which takes no arguments and
// works from the shared lists.
void frmJSel::deleteFinish() {
  if (MsgBox("指定された条件の授業を削除します", MsgButtons::OKCancel, MsgIcon::None, "授業の削除") != MsgAnswer::OK) {
    refreshLessonTable();
    return;
  }
  gJunList.JunCls = model_.fHandOverByIndex();
  sJunRowsSet(fJunCount(gJunList.JunCls), false);
  if (sJyugyoDelete() == 0)
    MsgBox("指定された条件を満たす授業が見つかりませんでした", MsgButtons::OK, MsgIcon::None, "授業削除");
}


// Enables just the items that registered lessons use: on the subject step every subject with a
// lesson, on the class step the classes taught one of the chosen subjects. Numbers outside 1 to n
// are ignored by use().
void frmJSel::bulkLoad() {
  const TimetableData& d = gData;
  const int n = model_.count();
  std::vector<char> on(static_cast<std::size_t>(n + 1), 0);
  auto use = [&](int i) {
    if (i >= 1 && i <= n) on[static_cast<std::size_t>(i)] = 1;
  };
  if (st().kind == JSelKind::Subject) {
    for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l) use(d.JyugyoTbl[l].Lesson);
  } else {
    // Becomes the largest new count among the chosen subjects: counts of 2 and 4 give 4, which
    // allows both longer blocks. It starts at 1, so with small counts just the single period
    // remains.
    int x = 1;
    for (int i = 1; i <= fJunCount(gJunList.JunLsn); ++i) {
      const int s = fJunItem(gJunList.JunLsn, i);
      if (s >= 1 && s < static_cast<int>(gJunList.SenJisu.size()))
        x = std::max<int>(x, gJunList.SenJisu[static_cast<std::size_t>(s)]);
      for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l)
        if (d.JyugyoTbl[l].Lesson == s) use(d.JyugyoTbl[l].Class);
    }
    Option2[0]->setChecked(true);
    Option2[1]->setEnabled(x >= 2);
    Option2[2]->setEnabled(x >= 3);
  }
  for (int i = 1; i <= n; ++i) chkSenPrn1[static_cast<std::size_t>(i)]->setEnabled(on[static_cast<std::size_t>(i)] != 0);
}

// Replaces the list afterChange has been keeping, which is capped at kCap. The lessons are changed
// first; the timetable grid is then rebuilt and the windows redrawn from the new data.
void frmJSel::bulkApply() {
  // Every ticked class, in class order, without the limit of the open list.
  const int n = model_.count();
  std::vector<SenItem> cls = fJunEmpty(n);
  int16_t k = 0;
  for (int i = 1; i <= n; ++i)
    if (model_.ticked(i)) {
      ++k;
      cls[static_cast<std::size_t>(k)] = SenItem{static_cast<int16_t>(i), k, 1, 0};
    }
  // Entry 0 carries the number of entries. With classes 2 and 5 ticked, entry 1 holds 2, entry 2
  // holds 5 and entry 0 holds 2.
  cls[0].ItemNo = k;
  gJunList.JunCls = cls;
  sJyuJisuApply(gJunList.JunLsn, cls, gJunList.SenJisu, block());
  sKomaGridSET();
  sAllFormReDisp();
}

// Texts from the step's own row come before those of the chain. Any answer but Yes leaves the
// dialog open.
bool frmJSel::fCancelAsked() const {
  const JSelStep& s = st();
  return MsgBox(s.cancelAsk ? s.cancelAsk : cancelAsk(s.chain), MsgButtons::YesNo, MsgIcon::None,
                s.cancelTitle ? s.cancelTitle : cancelTitle(s.chain)) == MsgAnswer::Yes;
}

}  // namespace hm
