/*
 * Fills the tables in gData by hand and checks the pick lists, widths, tips and padded texts made
 * from them. Records start at index 1, so a table is assigned one element more than its count, and
 * entry 0 of a list stands for no choice.
 */
#include "common/namelist.h"

#include <gtest/gtest.h>

#include "common/datainit.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class NameList : public DataTest {};

TEST_F(NameList, NamesAreTrimmedWithNoneFirstAndTheWidthFollowsTheLongest) {
  gData.LessonTbl.assign(21, {});
  gData.LessonCnt = 20;
  for (int i = 1; i <= 20; ++i) gData.LessonTbl[i].Name = "科目" + std::to_string(i);
  gData.LessonTbl[7].Name = " 総合的な学習の時間Ａ";  // 10 characters once trimmed
  int longest = 0;
  const auto items = fNameListItems(NameKind::Lesson, longest);
  ASSERT_EQ(items.size(), 21u);
  EXPECT_EQ(items[0], "未設定");
  EXPECT_EQ(items[7], "総合的な学習の時間Ａ");
  EXPECT_EQ(longest, 10);
  EXPECT_EQ(fNameListWidth(10), 1920);
  EXPECT_EQ(fNameListWidth(7), -1);
  EXPECT_EQ(fComboLines(21), 20);
  EXPECT_EQ(fComboLines(3), 4);
}

TEST_F(NameList, DistinctTextsKeepTheFirstRecordEvenWhenEmpty) {
  gData.TeachTbl.assign(5, {});
  gData.TeachCnt = 4;
  gData.TeachTbl[2].Comment = "数学";
  gData.TeachTbl[3].Comment = " 数学 ";
  gData.TeachTbl[4].Comment = "英語";
  auto items = fDistinctItems(DistinctKind::TeachComment);
  // Entry 0 is no choice and entry 1 is the empty text of record 1. Record 3 trims to the 数学 of
  // record 2 and adds nothing.
  EXPECT_EQ(items, (std::vector<std::string>{"", "", "数学", "英語"}));
  EXPECT_EQ(fDistinctTip(DistinctKind::TeachComment, 3), "登録されている科コメントにチェックをつけます");

  gData.TeachTbl.assign(3, {});
  gData.TeachCnt = 2;
  gData.TeachTbl[1].Comment = "国語";
  items = fDistinctItems(DistinctKind::TeachComment);
  EXPECT_EQ(items, (std::vector<std::string>{"", "国語"}));
  EXPECT_EQ(fDistinctTip(DistinctKind::TeachComment, 1), "科コメントの登録がありませんでした");

  // The count decides, not the table: records 1 and 2 are still there but are no longer read.
  gData.TeachCnt = 0;
  EXPECT_EQ(fDistinctItems(DistinctKind::TeachKoumu), std::vector<std::string>{""});
}

TEST_F(NameList, GradesAndFullWidthPadding) {
  sDataInit();
  EXPECT_EQ(fGakunenItems().size(), 20u);
  EXPECT_EQ(fGakunenIndex("中２年"), 8);
  EXPECT_EQ(fGakunenIndex(""), 16);
  EXPECT_EQ(fGakunenIndex("2年"), 16);
  EXPECT_EQ(fZenPad("AB", 4), "ＡＢ　　");
  // The padding can run out: a width of 30 gives 23 characters, two letters and 21 blanks.
  EXPECT_EQ(Len(fZenPad("AB", 30)), 23);
}

}  // namespace
}  // namespace hm
