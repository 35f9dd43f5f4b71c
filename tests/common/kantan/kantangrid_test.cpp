// The pages, the grid texts and the row split of the easy lesson-setting
// window, without the window.
#include "common/kantan/kantangrid.h"
#include "common/kantan/kantanload.h"

#include "tests/common/kantan/kantan_fixture.h"

namespace hm {
namespace {

using KantanGrid = KantanTest;

TEST_F(KantanGrid, RowSplitGroupsTheClassesByTheCountsInTurn) {
  struct Case {
    const char* split;
    const char* answer;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"1,2,3,4,5", "2", {"1,2", "3,4", "5"}},
      {"1,2,3,4,5,6,7,8,9,10", "3,3,4", {"1,2,3", "4,5,6", "7,8,9,10"}},
      {"1,2,3,4,5", "1,2", {"1", "2,3", "4", "5"}},
      {"1,2,3", "3", {"1,2,3"}},
      {"1,2,3", "9", {"1,2,3"}},
      {"1-2,3-4,5", "2", {"1-2,3-4", "5"}},  // a joined pair is one part
      // Counts that are no counts are left out: 2,0 splits by 2, 0 leaves the row.
      {"1,2,3,4", "2,0", {"1,2", "3,4"}},
      {"1,2,3,4", "0", {"1,2,3,4"}},
      {"", "2", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(fKantanBunGroups(c.split, c.answer), c.rows) << c.split << " / " << c.answer;
}

TEST_F(KantanGrid, PagesLabelsAndCompleteness) {
  // The fixture: four classes of １年, two of ２年, one without a grade; add one of ７年.
  ClassRec& seventh = *fNameAppend(gData.ClassTbl, gData.ClassCnt);
  seventh.Name = "7-1";
  seventh.Gakunen = "７年";
  const KantanPages p = fKantanPages();
  EXPECT_EQ(p.Count[1], 4);
  EXPECT_EQ(p.Count[2], 2);
  EXPECT_EQ(p.Count[0], 1);
  EXPECT_EQ(p.Count[16], 1);  // classes without a grade are also on ほか
  EXPECT_EQ(p.Count[17], 1);  // counted, never a page
  EXPECT_EQ(p.First, 1);
  EXPECT_EQ(p.Last, 16);
  EXPECT_EQ(fKantanPageStep(p, 0, 1), 1);
  EXPECT_EQ(fKantanPageStep(p, 2, 1), 16);
  EXPECT_EQ(fKantanPageStep(p, 1, -1), 0);
  EXPECT_EQ(fKantanPageStep(p, 16, 1), 16);
  EXPECT_EQ(fKantanCaption(p, 0), "簡単授業設定（）");
  EXPECT_EQ(fKantanLabel(2), " ２年　1=2-1、2=2-2");
  EXPECT_EQ(fKantanDefaultClass(1, 0), "1,2,3,4");
  EXPECT_EQ(fKantanClassTyped(" １－２，３ ", 1, 1), "1-2,3");

  sKantanLoad(file("a.hmx", {"１年:国語:先生Ａ:4②:::", "２年:数学:先生Ｂ:3::1:X", "２年:数学::3:::"}));
  EXPECT_EQ(fKantanNCHK(1), 0);
  EXPECT_EQ(fKantanNCHK(2), 1);
  const std::vector<KantanGridRow> rows = fKantanPageRows(2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (KantanGridRow{"数学", "2", "先生Ｂ", "2", "3", "", "0", "1", "X"}));
  EXPECT_EQ(rows[1][2], "");
  EXPECT_EQ(fKantanPageRows(1)[0][4], "4②");
  EXPECT_TRUE(fKantanCellPink(2, ""));
  EXPECT_TRUE(fKantanCellPink(4, "0"));
  EXPECT_FALSE(fKantanCellPink(8, ""));
  EXPECT_FALSE(fKantanCellPink(0, "0"));
}

}  // namespace
}  // namespace hm
