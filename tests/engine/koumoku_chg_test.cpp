#include "engine/edits/koma/koumoku_chg.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/itte.h"
#include "common/komagrid.h"
#include "tests/common/slot_compare.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

SJyugyoRec& S(int i) { return gData.SJyugyoTbl[i]; }

class KoumokuChg : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    week(5, 6);
  }
  static const KomaSlot& slot(const KomaSlotRows& tbl, int e, int day, int p) {
    return tbl[e][slotIndex(day, p)];
  }
  // Day, period and state of every piece.
  template <class Rec>
  static std::vector<int> places(const Rec& r) {
    std::vector<int> v;
    for (int j = 1; j <= r.KomaCnt; ++j) v.insert(v.end(), {r.Day[j], r.Period[j], r.Stat[j]});
    return v;
  }
};

TEST_F(KoumokuChg, EqualNegativeValuesOrAnUnknownItemChangeNothingAndDoNotRebuild) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher(), t2 = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 2, 2);
  rebuild();
  struct Case {
    int16_t item, oldValue, newValue;
  };
  for (const Case k : {Case{kItemTeach, int16_t(t), int16_t(t)}, Case{kItemTeach, -1, int16_t(t2)},
                       Case{kItemTeach, int16_t(t), -1}, Case{7, int16_t(t), int16_t(t2)}}) {
    gData.KomaSuu = 999;  // a rebuild would recount it
    sJyuKoumokuCHG(int16_t(j), k.item, k.oldValue, k.newValue);
    EXPECT_EQ(J(j).Teach, t) << k.item << " " << k.oldValue << " " << k.newValue;
    EXPECT_EQ(gData.KomaSuu, 999);
  }
  // A lesson without pieces only changes its item.
  const int empty = addJyugyo(c, r, l, t, {});
  sJyuKoumokuCHG(int16_t(empty), kItemTeach, int16_t(t), int16_t(t2));
  EXPECT_EQ(J(empty).Teach, t2);
  EXPECT_EQ(gData.KomaSuu, 999);
}

TEST_F(KoumokuChg, RoomFollowsAClassChangeOnlyFromTheRoomNamedLikeTheClass) {
  const int c1 = addClass(), c2 = addClass(), c3 = addClass(), c4 = addClass();
  gData.ClassTbl[c1].Name = "1A";
  gData.ClassTbl[c2].Name = "2B";
  gData.ClassTbl[c3].Name = "3C";
  gData.ClassTbl[c4].Name = "4D";
  const int home1 = addRoom(), lab = addRoom(), home2 = addRoom();
  gData.RoomTbl[home1].Name = " 1A ";  // blanks do not count
  gData.RoomTbl[lab].Name = "理科室";
  gData.RoomTbl[home2].Name = "2B";
  const int l = addSubject(), t = addTeacher();
  struct Case {
    int room, newClass, wantRoom;
  };
  for (const Case k : {Case{home1, c2, home2},  // the room named like the new class
                       Case{home1, c3, 3},      // none named so: the room with the class's number
                       Case{home1, c4, 0},      // and none when there are fewer rooms
                       Case{lab, c2, lab}}) {   // held elsewhere: the room stays
    const int j = addJyugyo(c1, k.room, l, t, {});
    sJyuKoumokuCHG(int16_t(j), kItemClass, int16_t(c1), int16_t(k.newClass));
    EXPECT_EQ(J(j).Class, k.newClass);
    EXPECT_EQ(J(j).Room, k.wantRoom) << "room " << k.room << " class " << k.newClass;
  }
  // The same rule on a member row of a group.
  const int g = addGroup({row(c1, home1, l, t, {}), row(c1, home1, l, t, {})}, {});
  sSJyuKoumokuCHG(int16_t(g), kItemClass, int16_t(c1), int16_t(c2), 2);
  EXPECT_EQ(S(g).Rows[2].Room, home2);
  EXPECT_EQ(S(g).Rows[1].Room, home1);
}

TEST_F(KoumokuChg, RoomFollowsASubjectChangeFromTheOldSubjectsRoom) {
  const int c = addClass(), t = addTeacher();
  const int r1 = addRoom(), r2 = addRoom(), r3 = addRoom();
  const int s1 = addSubject(), s2 = addSubject(), s3 = addSubject();
  gData.LessonTbl[s1].UseRoom = int16_t(r2);
  gData.LessonTbl[s2].UseRoom = int16_t(r3);
  struct Case {
    int room, newSubject, wantRoom;
  };
  for (const Case k : {Case{r2, s2, r3}, Case{r2, s3, r2} /* new subject has no room */,
                       Case{r1, s2, r1} /* held elsewhere */}) {
    const int j = addJyugyo(c, k.room, s1, t, {});
    sJyuKoumokuCHG(int16_t(j), kItemSubject, int16_t(s1), int16_t(k.newSubject));
    EXPECT_EQ(J(j).Lesson, k.newSubject);
    EXPECT_EQ(J(j).Room, k.wantRoom) << "room " << k.room << " subject " << k.newSubject;
  }
}

TEST_F(KoumokuChg, ANewTeacherZeroLeavesTheBlocksOffUnlessAnOptionAllowsIt) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  struct Case {
    int16_t gcsflg, gcsflg2;
    bool placed;
  };
  for (const Case k : {Case{0, 0, false}, Case{5, 0, true}, Case{0, 5, true}}) {
    gOpt.GCSFLG = k.gcsflg;
    gOpt.GCSFLG2 = k.gcsflg2;
    const int j = addJyugyo(c, r, l, t, {2, 1});
    placeJ(j, 1, 1, 1);
    placeJ(j, 3, 2, 3, true);
    rebuild();
    sJyuKoumokuCHG(int16_t(j), kItemTeach, int16_t(t), 0);
    EXPECT_EQ(J(j).Teach, 0);
    const std::vector<int> want = k.placed ? std::vector<int>{1, 1, 11, 1, 2, 13, 2, 3, 20}
                                           : std::vector<int>{0, 0, 11, 0, 0, 13, 0, 0, 10};
    EXPECT_EQ(places(J(j)), want) << k.gcsflg << " " << k.gcsflg2;
    // Off the timetable for the next case.
    J(j).Class = 0;
    rebuild();
  }
}

TEST_F(KoumokuChg, ABlockIsJudgedAtItsSlotUnderTheNewTeacher) {
  const int c = addClass(), c2 = addClass(), r = addRoom(), r2 = addRoom(), l = addSubject();
  const int t = addTeacher(), busy = addTeacher(), free = addTeacher();
  const int j = addJyugyo(c, r, l, t, {2});
  const int k = addJyugyo(c2, r2, l, busy, {1});
  const int three = addJyugyo(c2, r2, l, t, {3});
  placeJ(j, 1, 1, 1, true);
  placeJ(k, 1, 1, 2);  // the new teacher teaches the block's second period
  placeJ(three, 1, 2, 2, true);
  rebuild();

  // A fixed two-period block that no longer fits: two normal remaining pieces.
  sJyuKoumokuCHG(int16_t(j), kItemTeach, int16_t(t), int16_t(busy));
  EXPECT_EQ(places(J(j)), (std::vector<int>{0, 0, 11, 0, 0, 13}));
  EXPECT_EQ(slot(gData.KomaSlotC, c, 1, 1).SlotCnt, 0);

  // A fixed three-period block that fits stays where it was, fixed, under the new teacher.
  sJyuKoumokuCHG(int16_t(three), kItemTeach, int16_t(t), int16_t(free));
  EXPECT_EQ(places(J(three)), (std::vector<int>{2, 2, 21, 2, 3, 22, 2, 4, 23}));
  for (int p = 2; p <= 4; ++p) {
    EXPECT_EQ(slot(gData.KomaSlotT, free, 2, p).SlotCnt, 1);
    EXPECT_EQ(slot(gData.KomaSlotT, t, 2, p).SlotCnt, 0);
  }
}

TEST_F(KoumokuChg, AMemberRowChangeJudgesTheGroupBlockWithAllItsRows) {
  const int c1 = addClass(), c2 = addClass(), c3 = addClass(), r1 = addRoom(), r2 = addRoom(), r3 = addRoom();
  const int l = addSubject(), t1 = addTeacher(), t2 = addTeacher(), busy = addTeacher(), free = addTeacher();
  const int g = addGroup({row(c1, r1, l, t1, {1, 2}), row(c2, r2, l, t2, {1, 2})}, {2});
  const int other = addJyugyo(c3, r3, l, busy, {1});
  placeS(g, 1, 3, 1, true);
  placeJ(other, 1, 3, 2);
  rebuild();

  sSJyuKoumokuCHG(int16_t(g), kItemTeach, int16_t(t2), int16_t(free), 2);
  EXPECT_EQ(places(S(g)), (std::vector<int>{3, 1, 41, 3, 2, 43}));
  EXPECT_EQ(slot(gData.KomaSlotT, free, 3, 2).SlotCnt, 1);
  EXPECT_EQ(slot(gData.KomaSlotT, t2, 3, 2).SlotCnt, 0);
  EXPECT_EQ(slot(gData.KomaSlotT, t1, 3, 2).SlotCnt, 1);

  sSJyuKoumokuCHG(int16_t(g), kItemTeach, int16_t(free), int16_t(busy), 2);
  EXPECT_EQ(S(g).Rows[2].Teach, busy);
  EXPECT_EQ(places(S(g)), (std::vector<int>{0, 0, 31, 0, 0, 33}));
  EXPECT_EQ(slot(gData.KomaSlotT, t1, 3, 1).SlotCnt, 0);
}

// ---------------------------------------------------------------------------
// A subject's used room carried through its lessons: one rebuild for the
// whole batch gives what one rebuild per lesson gives.

constexpr int kDays = 4, kPeriods = 5;

void randomSchool(std::mt19937& rng) {
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  week(kDays, kPeriods);
  gOpt.GCSFLG = rnd(0, 1) ? 5 : 0;
  gOpt.GCSFLG2 = rnd(0, 1) ? 5 : 0;
  gOpt.ONAJI = rnd(0, 1);
  for (int i = 0; i < 5; ++i) gData.ClassTbl[addClass(int16_t(rnd(1, 2)))].Name = "C" + std::to_string(i);
  for (int i = 0; i < 4; ++i) gData.RoomTbl[addRoom(int16_t(rnd(1, 3)))].Name = "C" + std::to_string(i * 2);
  for (int i = 0; i < 3; ++i) addSubject();
  for (int i = 0; i < 6; ++i) addTeacher(int16_t(rnd(1, 2)));
  for (int i = 0; i < 16; ++i) {
    const int j = addJyugyo(rnd(1, 5), rnd(0, 4), rnd(1, 3), rnd(1, 6), {rnd(1, 2), rnd(1, 2)});
    for (int k = 1; k <= J(j).KomaCnt; ++k)
      if (J(j).BlockId[k] == k && rnd(0, 4) > 0) placeJ(j, k, rnd(1, kDays), rnd(1, kPeriods - 1), rnd(0, 3) == 0);
  }
  for (int i = 0; i < 3; ++i) {
    const int g = addGroup({row(rnd(1, 5), rnd(1, 4), rnd(1, 3), rnd(1, 6), {1, 2, 3}),
                            row(rnd(1, 5), rnd(1, 4), rnd(1, 3), rnd(1, 6), {1, 3})},
                           {2, 1});
    placeS(g, 1, rnd(1, kDays), rnd(1, kPeriods - 1), rnd(0, 3) == 0);
    placeS(g, 3, rnd(1, kDays), rnd(1, kPeriods));
  }
  rebuild();
}

// The subject sheet's loop with a rebuild after every lesson.
void useRoomOneByOne(int16_t subject) {
  const int16_t use = gData.LessonTbl[subject].UseRoom;
  auto target = [use](int16_t cls) { return use != 0 ? use : fClassNameRoom(cls); };
  for (int i = 1; i <= gData.JyugyoCnt; ++i)
    if (J(i).Lesson == subject) sJyuKoumokuCHG(int16_t(i), kItemRoom, J(i).Room, target(J(i).Class));
  for (int g = 1; g <= gData.SJyugyoCnt; ++g)
    for (int m = 1; m <= S(g).RowCnt; ++m)
      if (S(g).Rows[m].Lesson == subject)
        sSJyuKoumokuCHG(int16_t(g), kItemRoom, S(g).Rows[m].Room, target(S(g).Rows[m].Class), int16_t(m));
}

std::vector<int> roomsOfAll() {
  std::vector<int> v;
  for (int i = 1; i <= gData.JyugyoCnt; ++i) v.push_back(J(i).Room);
  for (int g = 1; g <= gData.SJyugyoCnt; ++g)
    for (int m = 1; m <= S(g).RowCnt; ++m) v.push_back(S(g).Rows[m].Room);
  return v;
}

// Two schools where a batch that only appended the re-entered blocks would
// judge the second lesson differently: a block re-entered at the end of its
// class's list, and a block whose lesson lost its room (left out by the
// rebuild), would show the class's fixed lesson first.
TEST_F(KoumokuChg, ABatchJudgesEachLessonAsAfterARebuild) {
  for (const bool lostRoom : {false, true}) {
    resetGlobals();
    sItteInit();
    week(5, 6);
    gOpt.ONAJI = 0;
    gOpt.GCSFLG = 5;  // lessons without a teacher, not without a room
    const int r1 = addRoom(), r2 = addRoom(), r3 = addRoom(), big = addRoom(10);
    for (int r : {r1, r2, r3, big}) gData.RoomTbl[r].Name = "R" + std::to_string(r);
    int c = 0;
    for (int i = 0; i < 5; ++i) {
      c = addClass(3);
      gData.ClassTbl[c].Name = "C" + std::to_string(c);
    }
    const int s = addSubject(), other = addSubject();
    gData.LessonTbl[s].UseRoom = int16_t(lostRoom ? 0 : big);  // 0: class 5 has no room
    const int a = addJyugyo(c, r1, s, addTeacher(), {1});
    const int b = addJyugyo(c, r2, s, addTeacher(), {1});
    const int f = addJyugyo(c, r3, other, addTeacher(), {1});
    placeJ(a, 1, 1, 1, lostRoom);
    placeJ(b, 1, 1, 1);
    placeJ(f, 1, 1, 1, !lostRoom);
    rebuild();
    const DerivedSnapshot start = DerivedSnapshot::take();
    useRoomOneByOne(int16_t(s));
    const DerivedSnapshot oneByOne = DerivedSnapshot::take();
    ASSERT_EQ(J(b).Day[1], 1) << lostRoom;  // what the rebuild after each lesson gives
    start.restore();
    sLessonUseRoomCHG(int16_t(s));
    EXPECT_EQ(J(b).Day[1], 1) << lostRoom;
    EXPECT_EQ(derivedDiff(DerivedSnapshot::take(), oneByOne, true), "") << lostRoom;
  }
}

TEST_F(KoumokuChg, UsedRoomChangeInOneBatchEndsAsWithARebuildPerLesson) {
  int changedPieces = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    resetGlobals();
    sItteInit();
    randomSchool(rng);
    const auto subject = int16_t(std::uniform_int_distribution<int>(1, 3)(rng));
    gData.LessonTbl[subject].UseRoom = int16_t(std::uniform_int_distribution<int>(0, 4)(rng));
    const DerivedSnapshot start = DerivedSnapshot::take();

    useRoomOneByOne(subject);
    const DerivedSnapshot oneByOne = DerivedSnapshot::take();
    const std::vector<int> rooms = roomsOfAll();

    start.restore();
    int rebuilds = 0;
    gData.KomaSuu = -1;
    sItteStepOpen();
    {
      KoumokuBatch outer;  // a batch inside a batch rebuilds once, at the outer end
      sLessonUseRoomCHG(subject);
      rebuilds = gData.KomaSuu == -1 ? 0 : 1;
    }
    EXPECT_EQ(rebuilds, 0) << "seed " << seed;
    EXPECT_EQ(roomsOfAll(), rooms) << "seed " << seed;
    const DerivedSnapshot batched = DerivedSnapshot::take();
    EXPECT_EQ(derivedDiff(batched, oneByOne, true), "") << "seed " << seed;
    changedPieces += derivedDiff(start, oneByOne, false).empty() ? 0 : 1;

    // Undo brings every lesson and group back.
    sItteModosu();
    const DerivedSnapshot undone = DerivedSnapshot::take();
    EXPECT_EQ(derivedDiff(undone, start, true), "") << "seed " << seed;
  }
  EXPECT_GT(changedPieces, 10);  // the schools do move pieces
}

}  // namespace
}  // namespace hm
