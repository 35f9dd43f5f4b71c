// The same-day subject table: adding, deleting, switching rows off and
// choosing subjects, each a step of the undo history.
#include "common/options/abctable.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "common/itte.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class AbcTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    SchoolBuilder b(5, 6);
    for (const char* n : {"国語", "数学", "英語", "理科", "社会"}) gData.LessonTbl[b.addSubject()].Name = n;
    sItteInit();
  }
  static void rows(std::initializer_list<std::array<int16_t, 3>> abc) {
    int r = 0;
    for (const auto& x : abc) {
      ++r;
      gOpt.AbcTbl[r].A = x[0];
      gOpt.AbcTbl[r].B = x[1];
      gOpt.AbcTbl[r].C = x[2];
    }
    gOpt.AbcCnt = static_cast<int16_t>(r);
  }
  static std::array<int16_t, 3> row(int r) { return {gOpt.AbcTbl[r].A, gOpt.AbcTbl[r].B, gOpt.AbcTbl[r].C}; }
  AbcEdit e;
  int r = 0, c = 0;
};

TEST_F(AbcTest, GridShowsTheRowsAndOneBlankRowForAdding) {
  rows({{1, 2, 0}, {-3, 4, 5}});
  EXPECT_EQ(fAbcGridRows(), 4);
  EXPECT_EQ(fAbcRowTexts(1), (std::array<std::string, 5>{"", "", "国語", "数学", ""}));
  EXPECT_EQ(fAbcRowTexts(2), (std::array<std::string, 5>{"", "無効", "英語", "理科", "社会"}));
  EXPECT_EQ(fAbcRowTexts(3), (std::array<std::string, 5>{}));
  gOpt.AbcCnt = 100;
  EXPECT_EQ(fAbcGridRows(), 101);  // full: no blank row
  gOpt.AbcCnt = 120;
  EXPECT_EQ(fAbcGridRows(), 101);
  EXPECT_EQ(gOpt.AbcCnt, 100);
}

TEST_F(AbcTest, SubjectsBeyondTheListShowDisabledOnceAndAreCleared) {
  rows({{9, 2, 7}});
  EXPECT_EQ(fAbcRowTexts(1)[1], "無効");
  EXPECT_EQ(row(1), (std::array<int16_t, 3>{0, 2, 0}));
  EXPECT_EQ(fAbcRowTexts(1)[1], "");
}

TEST_F(AbcTest, DeletingARowMovesTheRowsBelowUpInOneUndoStep) {
  rows({{1, 2, 0}, {3, 4, 0}, {5, 1, 2}});
  gOpt.AbcTbl[3].AbcMark = 2;
  const AbcAction a = sAbcDblClick(e, 2, 0);
  EXPECT_TRUE(a.Redraw);
  EXPECT_EQ(gOpt.AbcCnt, 2);
  EXPECT_EQ(row(2), (std::array<int16_t, 3>{5, 1, 2}));
  EXPECT_EQ(row(3), (std::array<int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(gOpt.AbcTbl[3].AbcMark, 2);  // the first word stays
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(gData.DataChanged, 1);
  sItteModosu();
  EXPECT_EQ(gOpt.AbcCnt, 3);
  EXPECT_EQ(row(2), (std::array<int16_t, 3>{3, 4, 0}));

  // On the blank row it adds a row and takes it away again: one step behind.
  sAbcDblClick(e, 4, 0);
  EXPECT_EQ(gOpt.AbcCnt, 3);
  EXPECT_EQ(gUndo.ItteDepth, 1);
}

TEST_F(AbcTest, SwitchingARowOffAndOnIsAnUndoStepOfTheTimetable) {
  rows({{5, 1, 0}});
  AbcAction a = sAbcDblClick(e, 1, 1);
  EXPECT_EQ(a.Toggled, 1);
  EXPECT_EQ(gOpt.AbcTbl[1].A, -5);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  gData.DataChanged = 0;
  a = sAbcDblClick(e, 1, 1);
  EXPECT_EQ(a.Toggled, -1);
  EXPECT_EQ(gOpt.AbcTbl[1].A, 5);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gUndo.ItteDepth, 2);
  sItteModosu();
  EXPECT_EQ(gOpt.AbcTbl[1].A, -5);
}

TEST_F(AbcTest, ChoosingSubjectsFromTheList) {
  rows({{2, 3, 0}});
  // An empty C cell preselects the column's memory, at first subject 1.
  AbcAction a = sAbcDblClick(e, 1, 4);
  ASSERT_TRUE(a.ListOpened);
  EXPECT_EQ(e.ListIndex, 1);
  ASSERT_TRUE(sAbcCommit(e, r, c));
  EXPECT_EQ(gOpt.AbcTbl[1].C, 1);
  EXPECT_EQ(fAbcCellText(r, c), "国語");
  EXPECT_EQ(gUndo.ItteDepth, 1);

  // A cell with a subject preselects it and becomes the column's memory.
  sAbcDblClick(e, 1, 3);
  EXPECT_EQ(e.ListIndex, 3);
  e.ListIndex = 5;
  sAbcCommit(e, r, c);
  EXPECT_EQ(gOpt.AbcTbl[1].B, 5);
  EXPECT_EQ(e.ColMemory[1], 3);

  // Esc in a list opened on an empty cell leaves it empty, also after a cell
  // with a subject was opened before.
  const int32_t depth = gUndo.ItteDepth;
  sAbcDblClick(e, 2, 4);
  EXPECT_EQ(e.ListIndex, 1);
  ASSERT_TRUE(sAbcEsc(e, r, c));
  EXPECT_EQ(gOpt.AbcTbl[2].C, 0);
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);  // the row added on the blank row
  EXPECT_EQ(gOpt.AbcCnt, 2);

  // The blank item clears a cell; choosing a subject switches the row on.
  gOpt.AbcTbl[1].A = -2;
  sAbcDblClick(e, 1, 4);
  EXPECT_EQ(gOpt.AbcTbl[1].A, 2);
  e.ListIndex = 0;
  sAbcCommit(e, r, c);
  EXPECT_EQ(gOpt.AbcTbl[1].C, 0);
  EXPECT_FALSE(sAbcCommit(e, r, c));  // closed already
}

TEST_F(AbcTest, WithoutSubjectsEveryChoiceStoresNothing) {
  gData.LessonCnt = 0;
  EXPECT_EQ(fAbcListItems(), std::vector<std::string>{" "});
  sAbcDblClick(e, 1, 2);
  EXPECT_EQ(e.ListIndex, 0);
  sAbcCommit(e, r, c);
  EXPECT_EQ(gOpt.AbcTbl[1].A, 0);
  EXPECT_EQ(gOpt.AbcCnt, 1);  // the row itself was added
}

}  // namespace
}  // namespace hm
