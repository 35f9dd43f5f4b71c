/*
 * Checks four counts, for a class, a subject, a room and a teacher, that compare the slots pieces
 * need with the slots on offer. Each test builds a small school and calls a count through run,
 * which gathers the four outputs and the returned excess. Fixed pieces are counted by cell where
 * they can share one, the others one by one. The counts also write: a fixed piece outside the week
 * is released in the data, so a test that compares them has to build its school again for each.
 */
#include "engine/checks/hours/jcount.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"
#include "tests/engine/school_builder.h"

namespace hm {
namespace {

using namespace school;

class JCountTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    week(5, 6);  // 30 lesson slots
  }
  struct Out {
    // The counts are no negative numbers in these tests, so -1 shows an output that was not
    // written.
    int16_t basic = -1, group = -1, needed = -1, avail = -1, result = 0;
  };
  template <class F>
  Out run(F count, int16_t idx) {
    Out o;
    // The four counts take their outputs in this same order, which lets one helper serve them all.
    o.result = count(idx, o.basic, o.group, o.needed, o.avail);
    return o;
  }
};

TEST_F(JCountTest, ClassCountsLessonAndGroupPiecesAgainstItsSlots) {
  const int16_t c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  for (int i = 0; i < 4; ++i) addJyugyo(c, r, l, t, {1, 1, 1, 1, 1, 1, 1});  // 28 pieces
  // Two rows of the class, both in piece 2: the piece counts once.
  addGroup({row(c, r, l, t, {1, 2, 3}), row(c, r, l, t, {2})}, {1, 1, 1});
  const Out o = run(subClsJCount, c);
  EXPECT_EQ(o.avail, 30);
  EXPECT_EQ(o.basic, 28);
  EXPECT_EQ(o.group, 3);
  // 28 lesson pieces and 3 group pieces need 31 slots; the class has 30, so the result is 1.
  EXPECT_EQ(o.needed, 31);
  EXPECT_EQ(o.result, 1);
}

TEST_F(JCountTest, FixedPiecesInOneCellNeedOneSlotOfAClassButOneEachOfASubject) {
  const int16_t c1 = addClass(), c2 = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int16_t j1 = addJyugyo(c1, r, l, t, {1});
  const int16_t j2 = addJyugyo(c2, r, l, t, {1});
  const int16_t g = addGroup({row(c1, r, l, t, {1})}, {1});
  placeJ(j1, 1, 2, 3, true);
  placeJ(j2, 1, 2, 3, true);
  placeS(g, 1, 2, 3, true);

  const Out cls = run(subClsJCount, c1);
  EXPECT_EQ(cls.basic, 1);
  EXPECT_EQ(cls.group, 1);
  // Lesson and group are fixed at day 2 period 3, so basic and group count 1 each but share one
  // slot.
  EXPECT_EQ(cls.needed, 1);

  const Out lsn = run(subLsnJCount, l);
  EXPECT_EQ(lsn.needed, 3);  // every fixed piece of the subject
}

TEST_F(JCountTest, RoomOffersItsCapacityPerLessonSlotAndOneAtHomeroom) {
  week(2, 6);
  const int16_t r = addRoom(2);
  RoomRec& room = gData.RoomTbl[r];
  // Emptied so that only the cells set below offer anything.
  room.Grid.clear();
  for (int p = 1; p <= 5; ++p) room.Grid.at(1, p) = kSlotLesson;
  for (int p = 1; p <= 5; ++p) room.Grid.at(2, p) = p == 5 ? kSlotSatSource : kSlotLesson;
  room.Grid.at(2, 6) = kSlotLHR;
  room.Grid.at(1, 6) = kSlotSatTarget;  // offers nothing
  // Day 1 gives 5 periods at capacity 2, so 10; day 2 gives 8 for four lesson periods, 2 for the
  // Saturday source and 1 for homeroom, together 21.
  EXPECT_EQ(run(subRomJCount, r).avail, 21);
}

TEST_F(JCountTest, TeacherDayIsCappedByOwnLimitElseOptmax) {
  week(1, 6);
  const int16_t t = addTeacher();
  struct Case {
    int dayMax, optMax, avail;
  };
  // The teacher's own limit wins when it is above 0, then OPTMAX. Zero or a negative number means
  // no limit, so the last two cases offer the full 6 periods.
  for (const Case& k : {Case{4, -5, 4}, Case{0, 5, 5}, Case{0, 0, 6}, Case{-3, -5, 6}}) {
    gData.TeachTbl[t].DayMax = static_cast<int16_t>(k.dayMax);
    gOpt.OPTMAX = static_cast<int16_t>(k.optMax);
    EXPECT_EQ(run(subTeaJCount, t).avail, k.avail) << k.dayMax << " " << k.optMax;
  }
}

TEST_F(JCountTest, TeacherNoCountPiecesAreAllowedUpToTheCappedPeriods) {
  const int16_t c = addClass(), r = addRoom(), l = addSubject(), nc = addSubject(), t = addTeacher();
  gData.LessonTbl[nc].NoCount = 1;
  gData.TeachTbl[t].DayMax = 4;                                  // 5 days of 6 give 20
  for (int i = 0; i < 11; ++i) addJyugyo(c, r, l, t, {1, 1});    // 22 counted
  addJyugyo(c, r, nc, t, {1, 1, 1, 1});                          // 4 no-count
  // The no-count mark is taken from the subject of the teacher's own row; row 1 has a counted
  // subject but no teacher.
  addGroup({row(c, r, l, 0, {1}), row(c, r, nc, t, {1})}, {1});  // 1 no-count by the teacher's row
  Out o = run(subTeaJCount, t);
  EXPECT_EQ(o.avail, 20);
  EXPECT_EQ(o.needed, 27);
  // The limit takes 10 of the 30 periods, which leaves room for all 5 no-count pieces, so the
  // excess is 2. With OPTLCNT 1 they drop out of the need instead, and 22 against 20 gives the
  // same 2.
  EXPECT_EQ(o.result, 27 - 20 - 5);

  gOpt.OPTLCNT = 1;
  o = run(subTeaJCount, t);
  EXPECT_EQ(o.needed, 22);
  EXPECT_EQ(o.basic, 22);
  EXPECT_EQ(o.group, 0);
  EXPECT_EQ(o.result, 2);
}

TEST_F(JCountTest, TwoFixedNoCountPiecesInOneTeacherCellCountOnce) {
  const int16_t c = addClass(), r = addRoom(), nc = addSubject(), t = addTeacher();
  gData.LessonTbl[nc].NoCount = 1;
  placeJ(addJyugyo(c, r, nc, t, {1}), 1, 1, 1, true);
  placeJ(addJyugyo(c, r, nc, t, {1}), 1, 1, 1, true);
  gOpt.OPTLCNT = 1;
  const Out o = run(subTeaJCount, t);
  EXPECT_EQ(o.basic, 1);   // 2 pieces − 1 no-count
  EXPECT_EQ(o.needed, 0);  // 1 fixed slot − 1 no-count
}

TEST_F(JCountTest, IndexOutOfRangeReturnsZeroAndLeavesTheOutputs) {
  addClass();
  addRoom();
  addSubject();
  addTeacher();
  for (auto count : {subClsJCount, subLsnJCount, subRomJCount, subTeaJCount})
    for (int16_t idx : {int16_t{0}, int16_t{2}, int16_t{-1}}) {
      const Out o = run(count, idx);
      EXPECT_EQ(o.result, 0);
      // The offer is set to 0 even for a bad index, while the other three outputs keep what the
      // caller put in.
      EXPECT_EQ(o.avail, 0);
      EXPECT_EQ(o.basic, -1);
      EXPECT_EQ(o.group, -1);
      EXPECT_EQ(o.needed, -1);
    }
}

TEST_F(JCountTest, FixedPieceOutsideACutWeekIsReleasedIntoTheRemainingPieces) {
  for (auto count : {subClsJCount, subRomJCount, subLsnJCount, subTeaJCount}) {
    // The count before has already released the pieces, so each one needs its own fresh school.
    resetGlobals();
    week(6, 6);
    const int16_t c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
    const int16_t j = addJyugyo(c, r, l, t, {1, 1});
    placeJ(j, 1, 6, 2, true);
    placeJ(j, 2, 1, 2, true);
    // A group of the same four takes part in its outside piece only.
    const int16_t g = addGroup({row(c, r, l, t, {2})}, {1, 1});
    placeS(g, 1, 1, 3, true);
    placeS(g, 2, 6, 3, true);
    // Cut only after the placing: day 6 was a valid day then and now lies outside, with two fixed
    // pieces still on it.
    week(5, 6);
    const int16_t idx = count == subClsJCount ? c : count == subRomJCount ? r : count == subLsnJCount ? l : t;
    const Out o = run(count, idx);
    EXPECT_EQ(o.basic, 2);
    EXPECT_EQ(o.group, 1);
    EXPECT_EQ(o.needed, 3);  // one fixed slot + the two released pieces
    const JyugyoRec& a = gData.JyugyoTbl[j];
    // Released means the state of an ordinary piece, 20 to 10 for the lesson and 40 to 30 for the
    // group, with day and period at 0.
    EXPECT_EQ(a.Stat[1], 10);
    EXPECT_EQ(a.Day[1], 0);
    EXPECT_EQ(a.Period[1], 0);
    EXPECT_EQ(a.Stat[2], 20);  // inside the week: stays fixed
    EXPECT_EQ(a.Day[2], 1);
    const SJyugyoRec& s = gData.SJyugyoTbl[g];
    EXPECT_EQ(s.Stat[1], 40);  // the rows of the entity take no part in it
    EXPECT_EQ(s.Day[1], 1);
    EXPECT_EQ(s.Stat[2], 30);
    EXPECT_EQ(s.Day[2], 0);
    EXPECT_EQ(s.Period[2], 0);
  }
}

}  // namespace
}  // namespace hm
