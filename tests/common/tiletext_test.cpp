/*
 * Checks the Japanese texts built for timetable tiles and tooltips, the subject and class lookups
 * behind a tile, and the clean-up of a list of print choices. The fixture fills the shared gData
 * with a few named records, and each test then changes gData or gOpt in steps, so later
 * expectations in a test depend on the assignments before them.
 */
#include "common/tiletext.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class TileText : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    TimetableData& d = gData;
    d.ClassCnt = 1;
    // Records are numbered from 1, so each table holds one more entry than its count and entry 0
    // stays a blank.
    d.ClassTbl.resize(2);
    d.ClassTbl[1].Name = "1年A組";
    d.RoomCnt = 2;
    d.RoomTbl.resize(3);
    d.RoomTbl[1].Name = "理科室";
    d.RoomTbl[1].Syuyou = 1;
    d.RoomTbl[2].Name = "体育館";
    d.RoomTbl[2].Syuyou = 3;
    d.TeachCnt = 2;
    d.TeachTbl.resize(3);
    d.TeachTbl[1].Name = "山田";
    d.LessonCnt = 2;
    d.LessonTbl.resize(3);
    d.LessonTbl[1].Name = "数学Ⅰ";
    d.LessonTbl[1].Ryaku1 = "数Ⅰ";
    d.LessonTbl[2].Name = "数学";
  }
  // Group 1 with member rows (teacher, subject, class) all in piece 1.
  void group(std::vector<std::array<int16_t, 3>> rows) {
    TimetableData& d = gData;
    d.SJyugyoCnt = 1;
    // Assigning fresh records drops the rows of an earlier call, so a test can call this
    // repeatedly.
    d.SJyugyoTbl.assign(2, SJyugyoRec{});
    d.SJyugyoTbl[1].Name = "選択A";
    d.SJyugyoTbl[1].RowCnt = static_cast<int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SRow& r = d.SJyugyoTbl[1].Rows[i + 1];
      r.Teach = rows[i][0];
      r.Lesson = rows[i][1];
      r.Class = rows[i][2];
      r.KomaMark.setChar(1, "○");
    }
  }
};

TEST_F(TileText, ClassAndRoomTooltips) {
  EXPECT_EQ(fClassTipText(1), "ｸﾗｽ:1年A組、担任設定なし");
  gData.ClassTbl[1].Tannin = "山田、佐藤";
  EXPECT_EQ(fClassTipText(1), "ｸﾗｽ:1年A組、担任 山田、佐藤");
  EXPECT_EQ(fClassTipText(2), "");
  EXPECT_EQ(fRoomTipText(1), "教室:理科室");
  // The capacity appears for 3 but not for room 1, whose Syuyou is 1.
  EXPECT_EQ(fRoomTipText(2), "教室:体育館、同時収容数 3");
  EXPECT_EQ(fRoomTipText(0), "");
}

TEST_F(TileText, TeacherTooltipListsConditionsInOrder) {
  TeachRec& t = gData.TeachTbl[1];
  EXPECT_EQ(fTeachTipText(1), "先生:山田");
  t.DayMax = 5;
  t.NoBreak = 1;
  EXPECT_EQ(fTeachTipText(1), "先生:山田、上限 5時間/日、休憩不要");
  t.DayMax = -5;  // switched off
  t.MinFree = -2;
  EXPECT_EQ(fTeachTipText(1), "先生:山田、休憩不要");
  t.Memo = " 午後不可 ";
  t.MinFree = 2;
  t.NoSameClass = 1;
  t.Koumu = "教務";
  t.Hijoukin = "非常勤";
  t.Renzoku = 1;
  // The order is the function's own, not that of the assignments; the memo loses its outer spaces,
  // and DayMax, still -5, adds nothing.
  EXPECT_EQ(fTeachTipText(1), "先生:山田、午後不可、空き 2時間/日、同クラス２度/日を禁止、教務、非常勤、連続可、休憩不要");
}

TEST_F(TileText, GroupPieceLabelJoinsSubjectsWithoutRepeats) {
  gOpt.SSName = 1;
  group({{{1, 1, 1}}, {{1, 2, 1}}});  // 数学Ⅰ then 数学
  EXPECT_EQ(fSentakuKomaName(1, 1, 1, 0, 0), "数学Ⅰ");
  group({{{1, 2, 1}}, {{1, 1, 1}}});
  // Row order matters: 数学 after 数学Ⅰ is dropped as already contained in the text, while 数学Ⅰ after
  // 数学 is new and joins it.
  EXPECT_EQ(fSentakuKomaName(1, 1, 1, 0, 0), "数学、数学Ⅰ");
  EXPECT_EQ(fSentakuKomaName(1, 1, 2, 0, 0), "選択A");  // teacher not in the piece
  EXPECT_EQ(fSentakuKomaName(1, 2, 1, 0, 0), "選択A");  // no row in piece 2
  gOpt.SSName = 2;
  EXPECT_EQ(fSentakuKomaName(1, 1, 0, 1, 0), "数Ⅰ");  // by class; subject 2 has no Ryaku1
  gData.LessonTbl[2].Ryaku1 = "数";
  EXPECT_EQ(fSentakuKomaName(1, 1, 0, 1, 0), "数、数Ⅰ");
  gOpt.SSName = 0;
  EXPECT_EQ(fSentakuKomaName(1, 1, 1, 0, 0), "選択A");
}

TEST_F(TileText, SlotSubjectAndClassLookups) {
  TimetableData& d = gData;
  d.JyugyoCnt = 1;
  d.JyugyoTbl.resize(2);
  // Subject 2 here against subject 1 in the group below shows which table a lookup read.
  d.JyugyoTbl[1].Lesson = 2;
  d.JyugyoTbl[1].Class = 1;
  EXPECT_EQ(fKomaLessonGet(1, 10, 1, 0, 1, 1), 2);
  EXPECT_EQ(fKomaClassGet(1, 23, 1, 0, 4, 1), 1);
  EXPECT_EQ(fKomaLessonGet(2, 10, 1, 0, 1, 1), 0);

  group({{{1, 1, 1}}});
  EXPECT_EQ(fKomaLessonGet(1, 30, 1, 0, 1, 1), 1);  // class tile asks the subject
  EXPECT_EQ(fKomaLessonGet(1, 30, 1, 0, 1, 5), 0);  // class not in the piece
  EXPECT_EQ(fKomaLessonGet(1, 30, 1, 0, 3, 1), 0);  // kind 3 is not a subject lookup key
  EXPECT_EQ(fKomaClassGet(1, 41, 1, 0, 3, 1), 1);   // subject tile asks the class
  EXPECT_EQ(fKomaClassGet(1, 41, 1, 0, 1, 1), 0);
}

TEST_F(TileText, ChoiceCleanUp) {
  struct Case {
    std::array<int16_t, 5> in, out;
  };
  // Element 0 is recounted from the rest: 3, 3, 5, 3 keeps the first 3 and the 5, zeroes the
  // repeats and gives 2. A -1 stays but is not counted, so the 9 becomes 0.
  const Case cases[] = {{{0, 3, 3, 5, 3}, {2, 3, 0, 5, 0}},
                        {{4, 1, 2, 3, 4}, {4, 1, 2, 3, 4}},
                        {{9, 0, -1, 0, 0}, {0, 0, -1, 0, 0}}};
  for (Case c : cases) {
    sPrnFlgUniq(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

}  // namespace
}  // namespace hm
