// The builder's grids walked by the keyboard (tests/roads/road_keys.h): each
// cell that opens an editor reached by the arrow keys from another row and
// opened by Return, by Space, and by a double click; and each grid walked
// row by row.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/optset.h"
#include "engine/edits/jid/jiddlg.h"
#include "master/frmjid.h"
#include "tests/roads/road_keys.h"
#include "tests/roads/road_table.h"

namespace hm::test {

const ModalTable& builderModalTable();

namespace {

// Cells that fail on faults found and being mended, by a pattern of their
// names (window_box_road).
const std::vector<road_table_detail::Finding> kGridFindings = {
    {"frmTeachSMode5_Grid0",
     "先生の詳細（新規) (次へ past the last teacher, then 手直しへ) is a teacher not yet stored, with no lessons: its "
     "grid has no rows to walk",
     true, "nothing to walk"},
    road_keys_detail::kDateSetOneScreen,
};

// The table's school grown for the grids: a second subject (the subject
// lists' Down from the first has one to go to), classes until 30, its
// lessons copied until 80, its first group's members until 30, its week
// of twelve days, and
// 授業の簡単設定 opened on a file of 30 lessons.
class BuilderGridWindows : public RoadWindows {
public:
  static void gridRowsSeveral(const QString& dir) { gridRowsGrow(dir); }
  static void gridRowsGrow(const QString& dir) {
    using road_keys_detail::copyAdded;
    if (gData.LessonCnt == 1) copyAdded(gData.LessonTbl, gData.LessonCnt, 1).Name = "数学";
    while (gData.ClassCnt < 30) {
      auto& c = copyAdded(gData.ClassTbl, gData.ClassCnt, 1);
      c.Name = "2-" + std::to_string(c.No);
    }
    road_keys_detail::growDays();
    road_keys_detail::growLessons(80);
    road_keys_detail::growGroupRows(30);
    road_keys_detail::kantanFileOf(dir, 30);
  }
};

HM_GRID_ROAD_ROWS(Builder, BuilderGridWindows, builderRoadTable, kGridFindings);
HM_MODAL_GRID_ROWS(Builder, BuilderGridWindows, builderModalTable, kGridFindings);

// The list boxes of its windows walked the same way, on the grids' school
// with 45 teachers, subjects, classes and rooms: a list of 45 names is
// longer than the screen, and the choice chains still take them all (50).
class BuilderListWindows : public BuilderGridWindows {
public:
  static void listRowsGrow(const QString& dir) {
    gridRowsGrow(dir);
    road_keys_detail::growNames(45);
  }
};
const std::vector<road_table_detail::Finding> kListFindings = {
    {"frmJClassSEL_Lists",
     "授業のクラス設定 is reached by 全選択 in the teacher and subject steps, which take 32 at most: on the school of "
     "45 names the teacher step refuses, and the window does not open (its one list, 学年にチェックをつけます, is "
     "the choice windows' shared list, walked in each of the others)",
     true, "does not open"},
};
HM_LIST_WALK_ROWS(Builder, BuilderListWindows, builderRoadTable, builderModalTable, kListFindings);

// Where the keys are as each of its windows opens (tests/roads/road_keys.h).
const std::map<std::string, std::string> kGridWindows = {
    {"frmJyugyo", "授業の設定: the school's lessons, one row each, edited in their cells"},
    {"frmClassJSA", "全クラス授業時数一覧表: one row per class, whose Return opens its detail"},
    {"frmClassJS", "クラスの詳細: the class's lessons, one line each"},
    {"frmRoomJS", "教室の詳細: the room's lessons, one line each"},
    {"frmLessonJS", "科目の詳細: the subject's lessons, one line each"},
    {"frmTeachJS", "先生の詳細: the teacher's lessons, one line each"},
    {"frmNOKORI", "現在の残り駒: the list of the remaining pieces, whose row opens its teacher's sheet"},
    {"frmSetteiWZ2", "簡単授業設定: a grade's lessons entered in the one grid of its page"},
};
const std::map<std::string, std::string> kKeysElsewhere = {
    {"frmAutoReportMode1", "時間割情報 is shown again beside 新規時間割, which the step opens and which has the keys"},
    {"frmAutoReportMode2", "時間割情報 is shown again beside the name set-up the step opens, which has the keys"},
    {"fmLOG", "the creation run's log is shown under 現在の残り駒, which the same run opens over it and which has the keys"},
    {"frmTeianV", "提案のグラフィック表示 has no control the user works: the keys stay on the proposal window's surface, "
                  "whose click opened it"},
};
const std::vector<road_table_detail::Finding> kOpenKeysFindings = {};
HM_OPEN_KEYS_ROWS(Builder, builderRoadTable, builderModalTable, (OpenKeysLists{kGridWindows, kKeysElsewhere}),
                  kOpenKeysFindings);

// The builder's one list that is no grid, walked as a grid's rows are:
// 授業ＩＤの一括設定's 変更する授業IDの対応表 (shown by its option of that
// name), holding as many pairs as it takes.
class BuilderListWalk : public RoadWindows {};
TEST_F(BuilderListWalk, TheIdTableEveryRowByTheKeys) {
  const RoadTable& t = builderRoadTable();
  const auto ws = std::find_if(t.windows.begin(), t.windows.end(), [](const WindowSpot& w) { return w.opening.family == "frmJID"; });
  ASSERT_NE(ws, t.windows.end()) << "the road table has 授業ＩＤの一括設定";
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  sJIDOptLoad();
  for (int i = 1; i <= kAtoBAddMax; ++i) fAtoBAdd("A" + std::to_string(i), "B" + std::to_string(i));
  std::vector<std::string> wrong;
  bool met = false;
  const auto walkIn = [&](Form& form) {
    auto* f = qobject_cast<frmJID*>(&form);
    if (!f) return;
    met = true;
    f->window()->activateWindow();
    QApplication::setActiveWindow(f->window());
    road_table_detail::userPress(f->Option1[5]);
    QCoreApplication::processEvents();
    if (!f->grdAtoB->isVisible()) return wrong.push_back("the option 変更する授業IDの対応表 shows no table");
    road_keys_detail::walkList(f, f->grdAtoB, wrong);
  };
  // (opened modal from 授業の設定)
  if (ws->opening.modal) road_modal_detail::visitModal(*this, ws->opening, walkIn);
  else if (Form* f = openBy(ws->opening)) walkIn(*f);
  ASSERT_TRUE(met) << "the window opens by " << describe(ws->opening.steps);
  roadMenusClose();
  for (const std::string& s : wrong) ADD_FAILURE() << s;
}

}  // namespace
}  // namespace hm::test
