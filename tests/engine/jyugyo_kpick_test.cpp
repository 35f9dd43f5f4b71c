// The easy setting's pick without its windows: places in the grade, class
// lists by kind, the teachers' shares, the units cells, the group names and
// the rows.
#include "engine/edits/wizards/jyugyo_kpick.h"

#include <gtest/gtest.h>

#include "common/junlist.h"
#include "common/kantan/kantan.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// An ordered result list of the given indexes, in that order.
std::vector<SenItem> ordered(int count, std::vector<int> items) {
  // The order of the ticks becomes the order of the list, whatever the indexes are: ordered(3, {3,
  // 1, 2}) puts item 3 first, and the last label check below relies on that.
  JunModel m(count);
  for (int i : items) m.tick(i);
  return m.fHandOver(32);
}

class KPick : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // Both lists are globals that outlive a test, so they are set anew here. Slot 0 of KantanSName
    // is a placeholder; with it in place the first name added gets number 1.
    gJunList = JunResultLists{};
    gKantanN.KantanSName = {""};
    for (const char* n : {"国語", "数学", "英語"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"T1", "T2", "T3"}) gData.TeachTbl[b.addTeacher()].Name = n;
    gJunList.SenJisu.assign(5, 0);
  }
  // Call this before fKPickUnits, fKPickLabel or fKPickRows, which work from these choices. The 3
  // matches the three teachers and three subjects made in SetUp.
  void choose(std::vector<int> t, std::vector<int> s) {
    gJunList.JunTea = ordered(3, t);
    gJunList.JunLsn = ordered(3, s);
  }
  SchoolBuilder b{5, 6};
};

// A hyphen joins classes into one unit and a comma separates units. Five classes in twos give 1-2,
// 3-4 and a leftover 5 alone. The order handed in is kept, not sorted, as 3-1-2 shows.
TEST_F(KPick, ClassListsByKind) {
  const std::vector<int16_t> five{1, 2, 3, 4, 5};
  EXPECT_EQ(fKPickClassList(kKPickTwo, five), "1-2,3-4,5");
  EXPECT_EQ(fKPickClassList(kKPickTwoSex, five), "1-2,3-4,5");
  EXPECT_EQ(fKPickClassList(kKPickThree, {1, 2, 3, 4}), "1-2-3,4");
  EXPECT_EQ(fKPickClassList(kKPickTT, {1, 2, 3}), "1,2,3");
  EXPECT_EQ(fKPickClassList(kKPickTenkai, {3, 1, 2}), "3-1-2");
  EXPECT_EQ(fKPickClassList(kKPickSingle, {3, 1, 2}), "3,1,2");
  EXPECT_EQ(fKPickClassList(kKPickSmall, {2}), "2");
}

TEST_F(KPick, SharesDealTheClassesToTheRows) {
  const std::vector<int16_t> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    const char* answer;
    std::vector<std::string> rows;
  };
  // Ten classes go to three rows, and whatever the shares leave over goes to the row after the
  // last share, or to the last row. With "3" row 2 takes 4 to 10 and row 3 stays empty; with
  // "2,2,2,2" row 3 collects 5,6, then 7,8 of the fourth share, then the leftover 9,10. Full-width
  // digits and commas read like half-width ones.
  const Case cases[] = {
      {"3,3", {"1,2,3", "4,5,6", "7,8,9,10"}},
      {"3", {"1,2,3", "4,5,6,7,8,9,10", ""}},
      {"2,,", {"1,2", "3,4", "5,6,7,8,9,10"}},
      {"３，３", {"1,2,3", "4,5,6", "7,8,9,10"}},
      // A share of 0 leaves its row empty and the dealing goes on.
      {"0,4", {"", "1,2,3,4", "5,6,7,8,9,10"}},
      // Classes of shares beyond the last teacher join the last row.
      {"2,2,2,2", {"1,2", "3,4", "5,6,7,8,9,10"}},
  };
  for (const Case& c : cases) {
    const ShareAnswer a = fShareAnswer(c.answer, 10);
    ASSERT_FALSE(a.again) << c.answer;
    EXPECT_EQ(fKPickDeal(ten, a.shares, 3), c.rows) << c.answer;
  }
  EXPECT_TRUE(fShareAnswer("3,-1", 10).again) << "a negative share is asked again";
  // The question comes up for kKPickSingle with 3, 1 and 10; either the kind kKPickTT or a 2 in
  // place of the 1 drops it.
  EXPECT_TRUE(fKPickSharesAsked(kKPickSingle, 3, 1, 10));
  EXPECT_FALSE(fKPickSharesAsked(kKPickTT, 3, 1, 10));
  EXPECT_FALSE(fKPickSharesAsked(kKPickSingle, 3, 2, 10));
}

TEST_F(KPick, UnitsUnifiedForGroupsAndTheirOwnForSingles) {
  gJunList.SenJisu[1] = 2;
  gJunList.SenJisu[2] = 3;
  choose({1, 2}, {1, 2});
  const KPickUnits u = fKPickUnits();
  EXPECT_EQ(u.max, 3);
  EXPECT_TRUE(u.differ);
  EXPECT_EQ(fKPickUnifyMessage(u.max),
            "科目別の単位数は3 に統一されます。\r\r単位を科目別に設定する場合は、授業の簡単設定を終わった後で、"
            "選択・合同・展開・ＴＴ授業で内容を変更してください。");
  // A group kind shows the unified maximum, 3, although the row's own units are 2; kKPickSingle
  // below keeps the row's own value. A last argument above 1 is appended as a circled number.
  EXPECT_EQ(fKPickUnitsText(kKPickTenkai, 2, u, 2, 1), "3");
  EXPECT_EQ(fKPickUnitsText(kKPickTenkai, 2, u, 2, 3), "3③");
  const KPickUnits single{3, false};
  EXPECT_EQ(fKPickUnitsText(kKPickSingle, 2, single, 2, 1), "2");
  EXPECT_EQ(fKPickUnitsText(kKPickSingle, 2, single, 2, 2), "2②");
  EXPECT_EQ(fKPickUnitsText(kKPickSingle, 3, single, 2, 1), "3");
  EXPECT_EQ(fKPickUnitsText(kKPickSmall, 1, KPickUnits{1, false}, 2, 2), "2②") << "少人数: × the subjects";
  // Zero units stay a bare "0", without the circled 2 that the last argument would otherwise add.
  EXPECT_EQ(fKPickUnitsText(kKPickSingle, 0, KPickUnits{0, false}, 1, 2), "0");
}

TEST_F(KPick, GroupNamesPlacesLabelAndRows) {
  std::string name;
  EXPECT_EQ(sKPickGroupAdd(name), 1);
  EXPECT_EQ(name, "選択1");
  // The call wrote the default name back into the variable, so it has to be emptied to get a
  // default again.
  name = "";
  EXPECT_EQ(sKPickGroupAdd(name), 2);
  EXPECT_EQ(name, "選択2");
  name = " 音楽 ";
  EXPECT_EQ(sKPickGroupAdd(name), 3);
  EXPECT_EQ(gKantanN.KantanSName, (std::vector<std::string>{"", "選択1", "選択2", "音楽"}));

  // The page's classes numbered 1..4 whatever their indexes.
  for (const char* g : {"２年", "１年", " １年", "２年", "１年 ", "１年"}) gData.ClassTbl[b.addClass()].Gakunen = g;
  // Entry 0 is unused. Classes 2, 3, 5 and 6 belong to the grade, spaces around its name being
  // ignored, and get 1 to 4; the others get 0.
  EXPECT_EQ(fKPickPlaces("１年"), (std::vector<int16_t>{0, 0, 1, 2, 0, 3, 4}));

  gJunList.SenJisu[1] = 4;
  gJunList.SenJisu[2] = 4;
  gJunList.SenJisu[3] = 4;
  // With more subjects than teachers the last teacher takes the remaining ones, so T2 has both 数学
  // and 英語. In the opposite case below, the one subject is repeated for each teacher.
  choose({1, 2}, {1, 2, 3});
  EXPECT_EQ(fKPickLabel(), " T1(国語)、T2(数学、英語)");
  const std::vector<KantanGridRow> rows = fKPickRows(kKPickTT, 1, fKPickUnits(), {"1,2"}, "音楽", 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (KantanGridRow{"国語", "1", "T1", "1", "4", "音楽", "3", "1,2", "国語"}));
  EXPECT_EQ(rows[2], (KantanGridRow{"英語", "3", "T2", "2", "4", "音楽", "3", "1,2", "英語"}));
  choose({3, 1, 2}, {2});
  EXPECT_EQ(fKPickLabel(), " T3(数学)、T1(数学)、T2(数学)");
  // Here the rows follow the chosen teachers T3, T1, T2, and each takes the class cell at its own
  // position. An empty cell still yields a row, and group number 0 is written as "0".
  const std::vector<KantanGridRow> dealt =
      fKPickRows(kKPickSingle, 1, KPickUnits{4, false}, {"1", "2,3", ""}, "", 0);
  ASSERT_EQ(dealt.size(), 3u);
  EXPECT_EQ(dealt[1][2], "T1");
  EXPECT_EQ(dealt[1][7], "2,3");
  EXPECT_EQ(dealt[2][7], "");
  EXPECT_EQ(dealt[2][6], "0");
}

}  // namespace
}  // namespace hm
