/*
 * Checks how severely a placed piece is rated, from the single raise of a value up to the count of
 * red pieces in the whole school. The tests place pieces, set limits in gOpt or in the records,
 * and call rateJ for a lesson or rateS for a group. Both rebuild the slot tables first, then pass
 * a request made from the piece's own position, and return the severity, while res keeps a flag
 * for each reason. Raises add up within a band, so an expected 8 means two heavy finds.
 */
#include "engine/checks/slot/hyoka.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"
#include "tests/engine/school_builder.h"

namespace hm {
namespace {

using namespace school;

TEST(KomaHyokaUp, RaisesByLevel) {
  struct Case {
    int v, level, out;
  };
  // A raise lifts a lower value to its level; inside the band it adds one, up to 3, 6 or 9 for
  // levels 1, 4 and 7. So 4 raised by 4 gives 5, 6 stays 6, and 8 raised by 4 stays 8. A negative
  // value and the level 5 change nothing.
  const Case cases[] = {{0, 4, 4}, {4, 4, 5}, {6, 4, 6}, {8, 4, 8},   {5, 7, 7}, {8, 7, 9},
                        {9, 7, 9}, {2, 1, 3}, {3, 1, 3}, {-1, 7, -1}, {0, 5, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(subKomaHyokaUp(static_cast<int16_t>(c.v), static_cast<int16_t>(c.level)), c.out)
        << c.v << ", " << c.level;
  auto up = [](std::initializer_list<int> levels) {
    int16_t v = 0;
    for (int l : levels) v = subKomaHyokaUp(v, static_cast<int16_t>(l));
    return v;
  };
  EXPECT_EQ(up({7, 7}), 8);
  EXPECT_EQ(up({7, 7, 7}), 9);
  EXPECT_EQ(up({4, 4, 4}), 6);
  EXPECT_EQ(up({7, 4}), 7);
}

// The pieces made by single share room r, which takes 10, so that overlapping there does not add a
// raise of its own.
class HyokaTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    week(5, 6);
    c = addClass(10);
    c2 = addClass(10);
    r = addRoom(10);
    l = addSubject();
    l2 = addSubject();
    t = addTeacher(10);
    t2 = addTeacher(10);
  }
  // A single piece of class cls, subject s and teacher tt at (day, period).
  int16_t single(int cls, int s, int tt, int day, int period) {
    const int16_t j = addJyugyo(cls, r, s, tt, {1});
    placeJ(j, 1, day, period);
    return j;
  }
  // A template because lesson and group records offer the same piece arrays. The request names the
  // place where the piece already stands, so the rating is of the present position.
  template <class Rec>
  static KomaNode reqOf(int kind, int idx, const Rec& rec, int koma) {
    KomaNode q;
    q.Kind = static_cast<int16_t>(kind);
    q.Idx = static_cast<int16_t>(idx);
    q.BlockHead = rec.BlockId[koma];
    q.KomaNo = static_cast<int16_t>(koma);
    q.TDay = rec.Day[koma];
    q.TPeriod = rec.Period[koma];
    return q;
  }
  int16_t rateJ(int jyu, int koma = 1) {
    // Tests write positions and teachers straight into the tables; the slots would be out of date
    // without this.
    rebuild();
    second = subKomaHyokaJ(reqOf(1, jyu, gData.JyugyoTbl[jyu], koma), res);
    return res.w[kHyokaSeverity];
  }
  int16_t rateS(int sjyu, int koma = 1) {
    rebuild();
    second = subKomaHyokaS(reqOf(2, sjyu, gData.SJyugyoTbl[sjyu], koma), res);
    return res.w[kHyokaSeverity];
  }
  // Used again by each rating of a test, so a flag that reads 0 after an earlier 1 shows that the
  // rating resets it.
  HyokaRec res;
  int16_t second = 0;
  int16_t c, c2, r, l, l2, t, t2;
};

TEST_F(HyokaTest, SameSubjectOnTheDayIsMediumWithoutOnajiAndRedWithIt) {
  const int16_t j = single(c, l, t, 1, 1);
  single(c, l, t2, 1, 3);
  gOpt.ONAJI = 0;
  EXPECT_EQ(rateJ(j), 4);
  EXPECT_EQ(res.w[kHyokaOnaji], 1);
  EXPECT_EQ(second, 99);
  gOpt.ONAJI = 1;
  EXPECT_EQ(rateJ(j), 7);
  single(c, l, t2, 1, 5);
  EXPECT_EQ(rateJ(j), 7);  // a lesson stops at the first period with a find

  const int16_t g = addGroup({row(c, r, l, t, {1})}, {1});
  placeS(g, 1, 2, 1);
  single(c, l, t2, 2, 3);
  // Finds at periods 3 and 5 raise 0 to 7 and then 7 to 8.
  single(c, l, t2, 2, 5);
  EXPECT_EQ(rateS(g), 8);  // a group raises for every period with a find
}

TEST_F(HyokaTest, SamePeriodOnSeveralDaysAndConsecutiveDays) {
  gOpt.ONAJI = 0;
  const int16_t j3 = addJyugyo(c, r, l, t, {1, 1, 1});
  placeJ(j3, 1, 1, 2);
  placeJ(j3, 2, 2, 2);
  placeJ(j3, 3, 3, 4);
  // Two of the three pieces stand at period 2, which is enough for a medium raise. For the lesson
  // of four pieces below, two of four are not.
  EXPECT_EQ(rateJ(j3), 4);
  EXPECT_EQ(res.w[kHyokaSamePeriod], 1);
  const int16_t j4 = addJyugyo(c2, r, l2, t2, {1, 1, 1, 1});
  placeJ(j4, 1, 1, 2);
  placeJ(j4, 2, 2, 2);
  placeJ(j4, 3, 3, 4);
  placeJ(j4, 4, 4, 5);
  EXPECT_EQ(rateJ(j4), 0);

  // Two pieces on neighbouring days; an unplaced piece has day 0.
  const int16_t j2 = addJyugyo(c, r, l2, t2, {1, 1});
  placeJ(j2, 1, 1, 1);
  // Piece 2 is unplaced, and its day 0 counts as the neighbour of day 1.
  EXPECT_EQ(rateJ(j2), 4);
  EXPECT_EQ(res.w[kHyokaRenjitsu], 1);
  placeJ(j2, 2, 2, 3);
  EXPECT_EQ(rateJ(j2), 4);
  placeJ(j2, 2, 3, 3);
  EXPECT_EQ(rateJ(j2), 0);
  EXPECT_EQ(res.w[kHyokaRenjitsu], 0);
}

TEST_F(HyokaTest, DailyLimitCountsTheBlockAgainstTheOtherPeriods) {
  gData.TeachTbl[t].DayMax = 4;
  for (int p : {1, 2, 3}) single(c2, l2, t, 1, p);
  const int16_t one = single(c, l, t, 1, 5);
  // Periods 1 to 3 and this piece make 4, just the limit; the block of two below makes 5 and
  // exceeds it.
  EXPECT_EQ(rateJ(one), 0);
  // Takes the single off the timetable, so that period 5 is not counted for it beside the new
  // block.
  gData.JyugyoTbl[one].Day[1] = 0;
  gData.JyugyoTbl[one].Period[1] = 0;
  const int16_t two = addJyugyo(c, r, l, t, {2});
  placeJ(two, 1, 1, 5);
  EXPECT_EQ(rateJ(two), 7);
  EXPECT_EQ(res.w[kHyokaDayMax], 1);
  // Any text in Hijoukin lifts the daily limit for the teacher; it is emptied again so that
  // NoCount is tested alone.
  gData.TeachTbl[t].Hijoukin = "非常勤";
  EXPECT_EQ(rateJ(two), 0);
  gData.TeachTbl[t].Hijoukin = "";
  gData.LessonTbl[l].NoCount = 1;
  EXPECT_EQ(rateJ(two), 0);
}

TEST_F(HyokaTest, ConsecutiveRunAndTheLunchBreak) {
  gOpt.OPTREN = 3;
  single(c2, l2, t, 1, 2);
  single(c2, l2, t, 1, 5);
  const int16_t two = addJyugyo(c, r, l, t, {2});
  placeJ(two, 1, 1, 3);
  // Periods 2 to 5 form a run of 4 against a limit of 3. With the lunch break at 4 no run is
  // longer than 3.
  EXPECT_EQ(rateJ(two), 7);
  EXPECT_EQ(res.w[kHyokaRenzoku], 1);
  gData.HiruYasumi = 4;  // OPTRENBRK 0: the break ends the run
  EXPECT_EQ(rateJ(two), 0);
}

TEST_F(HyokaTest, GroupRowWithoutTeacherEndsTheRatingKeepingItsRaises) {
  const int16_t g = addGroup({row(c, r, l, t, {1, 2}), row(c2, r, l2, 0, {1, 2})}, {1, 1});
  placeS(g, 1, 1, 1);
  placeS(g, 2, 2, 1);
  // Same class, subject and day as piece 1, so row 1 gives a heavy raise before the row without a
  // teacher ends the rating.
  single(c, l, t2, 1, 3);
  EXPECT_EQ(rateS(g), 7);
  EXPECT_EQ(second, 99);
  EXPECT_EQ(res.w[kHyokaRenjitsu], 0);  // the steps after the rows never ran
  gData.SJyugyoTbl[g].Rows[2].Teach = t2;
  EXPECT_EQ(rateS(g), 7);  // a medium raise after a heavy one
  EXPECT_EQ(res.w[kHyokaRenjitsu], 1);
}

TEST_F(HyokaTest, GroupRowsSharingARoomCountItOnce) {
  const int16_t small = addRoom(1);
  const int16_t g = addGroup({row(c, small, l, t, {1}), row(c2, small, l2, t2, {1})}, {1});
  placeS(g, 1, 3, 3);
  EXPECT_EQ(rateS(g), 0);
  // Lesson 1 beside group 1: two records although their numbers agree; each
  // of the two rows in the room then finds it over capacity.
  const int16_t c3 = addClass(), t3 = addTeacher();
  // Class and teacher are new, so the room for one is the only thing in conflict; the two rows
  // raise to 7 and then 8.
  placeJ(addJyugyo(c3, small, l, t3, {1}), 1, 3, 3);
  ASSERT_EQ(gData.KomaSlotR[small][slotIndex(3, 3)].SlotIdx[1], g);
  EXPECT_EQ(rateS(g), 8);
}

TEST_F(HyokaTest, LessonsWithoutTeacherShareNothing) {
  gOpt.GCSFLG = 5;
  gOpt.OPTMAX = 1;
  // With limits of 1 the two neighbouring periods would break both rules if teacher 0 were treated
  // as a person.
  gOpt.OPTREN = 1;
  const int16_t j = single(c, l, 0, 1, 1);
  single(c2, l2, 0, 1, 2);
  EXPECT_EQ(rateJ(j), 0);
  EXPECT_EQ(res.w[kHyokaDayMax], 0);
}

TEST_F(HyokaTest, BandIntervalAndTheEmptyRing) {
  gOpt.ONAJI = 0;
  gOpt.OBIFLG = 2;
  const int16_t j = addJyugyo(c, r, l, t, {1, 1});
  placeJ(j, 1, 1, 2);
  placeJ(j, 2, 1, 4);
  EXPECT_EQ(rateJ(j), 7);
  EXPECT_EQ(res.w[kHyokaObi], 1);
  int16_t red = -1, redS = -1;
  // The lesson has just rated 7, yet the count is 0: a band raise alone does not make a piece red
  // here.
  EXPECT_EQ(subAkagomaCount(red, redS), 0);
  EXPECT_EQ(red, 0);

  // No lesson period is left to measure the interval on; the rating must still return, and without
  // a band raise.
  gData.SchoolGrid.clear();
  EXPECT_EQ(rateJ(j), 0);
  EXPECT_EQ(res.w[kHyokaObi], 0);
}

TEST_F(HyokaTest, RedCountRatesTheFirstPieceOfEveryBlock) {
  single(c, l, t, 1, 1);
  single(c, l, t2, 1, 3);  // ONAJI: both red
  single(c2, l, t, 2, 1);
  const int16_t g = addGroup({row(c2, r, l2, t2, {1})}, {1});
  placeS(g, 1, 3, 1);
  rebuild();
  int16_t red = -1, redS = -1;
  // The first two lessons share class, subject and day and are red; the third lesson and the group
  // have no conflict.
  EXPECT_EQ(subAkagomaCount(red, redS), 2);
  EXPECT_EQ(red, 2);
  EXPECT_EQ(redS, 0);
}

}  // namespace
}  // namespace hm
