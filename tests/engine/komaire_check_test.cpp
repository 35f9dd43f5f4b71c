#include "engine/checks/slot/komaire_check.h"

#include "engine/checks/slot/riyu_codes.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// A five-day week of six periods with the lunch break after period 4; class
// c, room r, subject s and teacher t for the lesson under test, and spare
// masters for the pieces around it.
class KomaireJTest : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6, 4);
    c = addClass(), c2 = addClass();
    r = addRoom(), r2 = addRoom(), r3 = addRoom();
    s = addSubject(), s2 = addSubject(), s3 = addSubject();
    t = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  }
  int16_t chk(int jyu, int koma, int d, int p) { return chkKomaireJ(req(1, jyu, koma), d, p); }

  int16_t c = 0, c2 = 0, r = 0, r2 = 0, r3 = 0, s = 0, s2 = 0, s3 = 0, t = 0, t2 = 0, t3 = 0;
};

TEST_F(KomaireJTest, FreeSlotIsZeroAndTheFrameRefusesWith99) {
  const int L = addJyugyo(c, r, s, t, {1, 2});
  rebuild();
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuOk);
  // A two-period block starting in the last period runs out of the day.
  EXPECT_EQ(chk(L, 2, 1, 6), kRiyuNoFrame);
  EXPECT_EQ(chk(L, 2, 1, 5), kRiyuOk);
  gData.SchoolGrid.at(2, 3) = kSlotLHR;
  EXPECT_EQ(chk(L, 2, 2, 2), kRiyuNoFrame);  // second period on a homeroom slot
  gData.ClassTbl[c].Grid.at(3, 1) = 0;
  EXPECT_EQ(chk(L, 1, 3, 1), kRiyuNoFrame);
}

TEST_F(KomaireJTest, PieceNumberMasksAndProposalMaskComeFirst) {
  const int L = addJyugyo(c, r, s, t, {2});
  rebuild();
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t].Mask = 1;
  KomaNode second = req(1, L, 1);
  second.KomaNo = 2;  // names the second piece of the block
  EXPECT_EQ(chkKomaireJ(second, 1, 1), kRiyuNotHead);
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuTeaMask);
  gOpt.OPTMASKT = 0;
  gOpt.OPTMASKC = 1;
  gData.ClassTbl[c].Mask = 1;
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuClsMask);
  gOpt.OPTMASKC = 0;

  gOpt.OptMaskGrid.at(1, 1) = 1;
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuOk);  // switch off
  gOpt.OptMaskGrid.at(0, 0) = 1;
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuTeianMask);
  gOpt.OptMaskGrid.at(1, 4) = 1;
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuTeianMask);  // the block's second period
}

TEST_F(KomaireJTest, ForbiddenPeriods) {
  const int L = addJyugyo(c, r, s, t, {2});
  rebuild();
  gData.LessonTbl[s].Grid.at(1, 2) = kSlotForbidden;
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuOk);  // subject looked up at the first period only
  EXPECT_EQ(chk(L, 1, 1, 2), kRiyuLsnKinsei);
  gData.TeachTbl[t].Grid.at(1, 2) = kSlotForbidden;
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuTeachKinsei);
}

TEST_F(KomaireJTest, OccupiedSlotsOfTeacherAndClass) {
  const int L = addJyugyo(c, r, s, t, {1, 1});
  const int other = addJyugyo(c2, r2, s2, t, {1, 1});
  const int grp = addGroup({row(c, r3, s3, t3, {1})}, {1});
  placeJ(other, 1, 1, 1);
  placeJ(other, 2, 1, 2, /*fixed=*/true);
  placeS(grp, 1, 1, 3);
  placeJ(L, 1, 2, 5);
  rebuild();
  EXPECT_EQ(chk(L, 2, 1, 1), kRiyuTeachFull);  // unfixed lesson in the teacher's slot
  EXPECT_EQ(chk(L, 2, 1, 2), kRiyuKakutei);    // fixed one
  EXPECT_EQ(chk(L, 2, 1, 3), kRiyuSentaku);    // unfixed group piece in the class's slot
  EXPECT_EQ(chk(L, 2, 2, 5), kRiyuSameJyu);    // the teacher's slot holds this lesson
}

TEST_F(KomaireJTest, LaterPeriodOfTheBlockDecidesTheCapacityCode) {
  const int L = addJyugyo(c, r, s, t, {2});
  const int busyTeacher = addJyugyo(c2, r2, s2, t, {1});
  const int busyClass = addJyugyo(c, r3, s3, t3, {1});
  placeJ(busyTeacher, 1, 1, 2);
  placeJ(busyClass, 1, 1, 3);
  rebuild();
  EXPECT_EQ(chk(L, 1, 1, 2), kRiyuClsFull);
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuTeachFull);
}

TEST_F(KomaireJTest, FullRoomIsPushableOnlyWithOsidasir) {
  const int L = addJyugyo(c, r, s, t, {1});
  const int inRoom = addJyugyo(c2, r, s2, t2, {1});
  placeJ(inRoom, 1, 1, 3);
  rebuild();
  gOpt.OSIDASIR = 1;
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuRoomPush);
  gOpt.OSIDASIR = 0;
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuRoomFull);
  gData.RoomTbl[r].Grid.at(2, 3) = 0;  // room not available, though empty
  EXPECT_EQ(chk(L, 1, 2, 3), kRiyuRoomFull);
}

TEST_F(KomaireJTest, SameClassNextToTheBlockButNotAcrossLunch) {
  gOpt.OPTTCLSREN = 1;
  const int L = addJyugyo(c, r, s, t, {1});
  const int other = addJyugyo(c, r2, s2, t, {1, 1});
  placeJ(other, 1, 1, 2);
  placeJ(other, 2, 2, 4);
  rebuild();
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuTclsRen);
  EXPECT_EQ(chk(L, 1, 1, 1), kRiyuTclsRen);  // the slot after the block
  EXPECT_EQ(chk(L, 1, 2, 5), kRiyuOk);       // period 4 lies before the lunch break
}

TEST_F(KomaireJTest, SoftRefusalOfABusyTeacherPeriod) {
  const int L = addJyugyo(c, r, s, t, {1});
  const int other = addJyugyo(c2, r2, s2, t, {1, 1, 1, 1});
  for (int k = 1; k <= 4; ++k) placeJ(other, k, k + 1, 3);  // days 2..5, period 3
  rebuild();
  int refused = 0;
  for (int i = 0; i < 1000; ++i) {
    const int16_t v = chk(L, 1, 1, 3);
    ASSERT_TRUE(v == kRiyuOk || v == kRiyuSoftTeach) << v;
    refused += v == kRiyuSoftTeach;
  }
  EXPECT_GT(refused, 850);
  EXPECT_LT(refused, 950);
  gPlace.SoftRiyuOff = 1;
  for (int i = 0; i < 200; ++i) ASSERT_EQ(chk(L, 1, 1, 3), kRiyuOk);
}

TEST_F(KomaireJTest, SoftRefusalOfTheSameLessonSparesEvenBlocksInAnElevenDayWeek) {
  week(11, 6, 4);
  for (auto* g : {&gData.ClassTbl[c].Grid, &gData.RoomTbl[r].Grid, &gData.TeachTbl[t].Grid,
                  &gData.LessonTbl[s].Grid})
    *g = gData.SchoolGrid;
  const int L = addJyugyo(c, r, s, t, {1, 1, 1});
  placeJ(L, 1, 1, 3);
  rebuild();
  int odd = 0;
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(chk(L, 2, 2, 3), kRiyuOk);  // block id 2
    odd += chk(L, 3, 2, 3) == kRiyuSoftSame;
  }
  EXPECT_GT(odd, 200);  // four times in five
}

TEST_F(KomaireJTest, TwoUnitsOnNeighbouringDays) {
  gData.LessonTbl[s].NoRenzoku = 1;
  const int L = addJyugyo(c, r, s, t, {1, 1});
  placeJ(L, 1, 2, 1);
  rebuild();
  EXPECT_EQ(chk(L, 2, 3, 2), kRiyuRenjitsu);
  EXPECT_EQ(chk(L, 2, 1, 2), kRiyuRenjitsu);
  EXPECT_EQ(chk(L, 2, 4, 2), kRiyuOk);
}

TEST_F(KomaireJTest, SameSubjectOnTheDay) {
  gOpt.ONAJI = 1;
  gData.LessonTbl[s].TwoPerDay = 1;  // no exception in the lesson check
  const int L = addJyugyo(c, r, s, t, {1, 1});
  const int grp = addGroup({row(c, r2, s, t2, {1})}, {1});
  placeJ(L, 1, 1, 1);
  placeS(grp, 1, 2, 1);
  rebuild();
  EXPECT_EQ(chk(L, 2, 1, 3), kRiyuOnaji);
  EXPECT_EQ(chk(L, 2, 2, 3), kRiyuOnaji);
  gOpt.ONAJIJS = 1;  // groups are another subject
  EXPECT_EQ(chk(L, 2, 2, 3), kRiyuOk);
}

TEST_F(KomaireJTest, PartnerSubjectsOnTheDayIgnoreFixedPieces) {
  gOpt.ABC = 1;
  gOpt.AbcCnt = 1;
  gOpt.AbcTbl[1] = AbcRec{0, s, s2, 0};
  const int L = addJyugyo(c, r, s, t, {1});
  const int partner = addJyugyo(c, r2, s2, t2, {1, 1});
  placeJ(partner, 1, 1, 1, /*fixed=*/true);
  placeJ(partner, 2, 2, 1);
  rebuild();
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuOk);
  EXPECT_EQ(chk(L, 1, 2, 3), kRiyuAbc);
  gOpt.AbcTbl[1].A = static_cast<int16_t>(-s);  // row switched off
  EXPECT_EQ(chk(L, 1, 2, 3), kRiyuOk);
}

TEST_F(KomaireJTest, DailyLimitSparesPartTimeTeachers) {
  gOpt.OPTMAX = 1;
  const int L = addJyugyo(c, r, s, t, {1});
  const int other = addJyugyo(c2, r2, s2, t, {1});
  placeJ(other, 1, 1, 1);
  rebuild();
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuDayMax);
  EXPECT_EQ(chk(L, 1, 2, 3), kRiyuOk);
  gData.TeachTbl[t].Hijoukin = "非常勤";
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuOk);
}

// OPTREN 4, lunch after period 4, the teacher teaching periods 3, 4 and 7:
// a block in periods 5-6 forms a run of 3 while the lunch break splits runs,
// and of 5 when it does not.
TEST_F(KomaireJTest, ConsecutiveRunAndTheLunchBreak) {
  week(5, 7, 4);
  for (auto* g : {&gData.ClassTbl[c].Grid, &gData.ClassTbl[c2].Grid, &gData.RoomTbl[r].Grid, &gData.RoomTbl[r2].Grid,
                  &gData.TeachTbl[t].Grid})
    *g = gData.SchoolGrid;
  gOpt.OPTREN = 4;
  const int L = addJyugyo(c, r, s, t, {2});
  const int other = addJyugyo(c2, r2, s2, t, {1, 1, 1});
  placeJ(other, 1, 1, 3);
  placeJ(other, 2, 1, 4);
  placeJ(other, 3, 1, 7);
  rebuild();
  struct Case {
    int16_t brk;
    int16_t expected;
  };
  for (const Case& k : {Case{0, kRiyuOk}, Case{1, kRiyuRenzoku}}) {
    gOpt.OPTRENBRK = k.brk;
    EXPECT_EQ(chk(L, 1, 1, 5), k.expected) << "OPTRENBRK " << k.brk;
  }
  gData.TeachTbl[t].Renzoku = 1;  // 連続可
  EXPECT_EQ(chk(L, 1, 1, 5), kRiyuOk);
}

TEST_F(KomaireJTest, FreePeriodsOfTheDay) {
  gOpt.OPT1JKN = 1;
  const int L = addJyugyo(c, r, s, t, {1});
  const int other = addJyugyo(c2, r2, s2, t, {1, 1, 1, 1, 1});
  for (int k = 1; k <= 5; ++k) placeJ(other, k, 1, k);
  rebuild();
  EXPECT_EQ(chk(L, 1, 1, 6), kRiyuAki);
  gData.LessonTbl[s2].NoCount = 1;  // a no-count period is free
  EXPECT_EQ(chk(L, 1, 1, 6), kRiyuOk);
  gData.TeachTbl[t].NoBreak = 1;
  gData.LessonTbl[s2].NoCount = 0;
  EXPECT_EQ(chk(L, 1, 1, 6), kRiyuOk);
}

// Lessons without teacher or room (GCSFLG / GCSFLG2) do not share teacher 0
// or room 0: neither the occupancy nor the teacher's limits apply to them.
TEST_F(KomaireJTest, TeacherAndRoomZeroAreNotShared) {
  gOpt.GCSFLG = 5;
  gOpt.GCSFLG2 = 5;
  const int L = addJyugyo(c, 0, s, 0, {1});
  const int other = addJyugyo(c2, 0, s2, 0, {1, 1, 1, 1});
  for (int k = 1; k <= 4; ++k) placeJ(other, k, 1, k);
  rebuild();
  ASSERT_EQ(gData.KomaSlotT[0][slotIndex(1, 3)].SlotCnt, 1);
  EXPECT_EQ(chk(L, 1, 1, 3), kRiyuOk);
  gOpt.OPTMAX = 2;
  gOpt.OPTREN = 2;
  gOpt.OPT1JKN = 1;
  EXPECT_EQ(chk(L, 1, 1, 5), kRiyuOk);
}

}  // namespace
}  // namespace hm
