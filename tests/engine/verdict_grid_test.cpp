#include "engine/checks/verdict/verdict_grid.h"

#include <gtest/gtest.h>

#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class VerdictGridTest : public CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    TeianMode = 5;
    week(5, 6);
    c = addClass();
    c2 = addClass();
    r = addRoom();
    r2 = addRoom();
    l = addSubject();
    l2 = addSubject();
    t = addTeacher();
    t2 = addTeacher();
  }
  // Grid of the block of piece koma, at its present place.
  int16_t gridJ(int jyu, int koma = 1) {
    rebuild();
    KomaNode q = req(1, jyu, koma);
    q.Day = gData.JyugyoTbl[jyu].Day[koma];
    q.Period = gData.JyugyoTbl[jyu].Period[koma];
    return chkKomaireGridJ(q, grid);
  }
  int16_t gridS(int sjyu, int koma = 1) {
    rebuild();
    KomaNode q = req(2, sjyu, koma);
    q.Day = gData.SJyugyoTbl[sjyu].Day[koma];
    q.Period = gData.SJyugyoTbl[sjyu].Period[koma];
    return chkKomaireGridS(q, grid);
  }
  int16_t at(int d, int p) const { return grid[slotIndex(d, p)]; }
  bool all(int16_t code) const {
    for (int16_t v : grid)
      if (v != code) return false;
    return true;
  }
  RiyuGrid grid{};
  int16_t c, c2, r, r2, l, l2, t, t2;
};

TEST_F(VerdictGridTest, MasksComeBeforeTheRequestAndStopChecks) {
  const int16_t j = addJyugyo(c, r, l, t, {2});
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t].Mask = 1;
  EXPECT_EQ(gridJ(j, 2), 0);  // not the block's first piece, masked first
  EXPECT_TRUE(all(52));
  gData.TeachTbl[t].Mask = 0;
  EXPECT_EQ(gridJ(j, 2), 0);
  EXPECT_TRUE(all(98));
  gRun.StopReq = kStopRequested;
  EXPECT_EQ(gridJ(j, 1), 0);
  EXPECT_TRUE(all(98));
}

TEST_F(VerdictGridTest, FrameAndForbiddenPeriodsOfABlockOfTwo) {
  const int16_t j = addJyugyo(c, r, l, t, {2});
  gData.SchoolGrid.at(2, 3) = kSlotLHR;
  gData.LessonTbl[l].Grid.at(3, 3) = kSlotForbidden;
  gData.TeachTbl[t].Grid.at(4, 5) = kSlotForbidden;
  EXPECT_EQ(gridJ(j), 5 * 5 - 2 - 1 - 2);
  EXPECT_EQ(at(1, 6), 99);  // runs past the last period
  EXPECT_EQ(at(2, 2), 99);  // its second period is a homeroom slot
  EXPECT_EQ(at(2, 3), 99);
  EXPECT_EQ(at(3, 2), 0);  // the subject is tested at the first period only
  EXPECT_EQ(at(3, 3), 11);
  EXPECT_EQ(at(4, 4), 10);  // the teacher at every period
  EXPECT_EQ(at(4, 5), 10);
  EXPECT_EQ(at(1, 1), 0);
}

TEST_F(VerdictGridTest, OwnPlaceAndTheTeachersOtherLesson) {
  const int16_t j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 2);
  placeJ(addJyugyo(c2, r2, l2, t, {1}), 1, 2, 2);
  gData.TeachTbl[t].Syuyou = 2;
  gridJ(j);
  EXPECT_EQ(at(1, 2), 62);
  EXPECT_EQ(at(2, 2), 0);  // a normal lesson of the teacher is no refusal by itself
  gData.TeachTbl[t].Syuyou = 1;
  gridJ(j);
  EXPECT_EQ(at(2, 2), 22);  // ...until the teacher's slot is full
}

TEST_F(VerdictGridTest, SameSubjectMarksTheWholeDay) {
  gOpt.ONAJI = 1;
  gData.ClassTbl[c].Syuyou = 2;
  const int16_t j = addJyugyo(c, r, l, t, {1});
  placeJ(addJyugyo(c, r2, l, t2, {1}), 1, 3, 4);
  gridJ(j);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(at(3, p), 30) << p;  // also the periods before the find
  EXPECT_EQ(at(2, 4), 0);
}

TEST_F(VerdictGridTest, SubjectTableMarksTheDayButLeaves21And63) {
  gOpt.ABC = 1;
  gOpt.AbcCnt = 1;
  gOpt.AbcTbl[1] = {0, l, l2, 0};
  const int16_t j = addJyugyo(c, r, l, t, {1, 1});
  placeJ(addJyugyo(c, r2, l2, t2, {1}), 1, 4, 3);
  placeJ(addJyugyo(c, r2, l2, t2, {1}), 1, 5, 4);
  gData.RoomTbl[r].Grid.at(4, 1) = 0;  // 21, met before the day is marked
  placeJ(j, 2, 5, 1);                  // the lesson's other piece: 63 in the teacher's slot
  gridJ(j);
  EXPECT_EQ(at(4, 1), 21);
  for (int p = 2; p <= 6; ++p) EXPECT_EQ(at(4, p), 31) << p;
  EXPECT_EQ(at(5, 1), 63);
  EXPECT_EQ(at(5, 2), 31);
  EXPECT_EQ(at(3, 1), 0);
}

TEST_F(VerdictGridTest, ProposalMaskHoldsAtTheEndAndIsNotCounted) {
  gOpt.ONAJI = 1;
  gData.ClassTbl[c].Syuyou = 2;
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 1) = 1;
  gOpt.OptMaskGrid.at(2, 2) = 1;
  const int16_t j = addJyugyo(c, r, l, t, {1});
  gData.TeachTbl[t].Grid.at(2, 1) = kSlotForbidden;  // a step writes 10 there
  placeJ(addJyugyo(c, r2, l, t2, {1}), 1, 2, 5);     // day 2 becomes 30
  EXPECT_EQ(gridJ(j), 4 * 6);
  EXPECT_EQ(at(2, 1), 51);
  EXPECT_EQ(at(2, 2), 51);
  EXPECT_EQ(at(2, 3), 30);
}

TEST_F(VerdictGridTest, NegativeRoomCountIsRepairedByTheFirstGrid) {
  const int16_t j = addJyugyo(c, r, l, t, {1});
  rebuild();
  gData.KomaSlotR[r][slotIndex(2, 2)].SlotCnt = -3;
  KomaNode q = req(1, j, 1);
  chkKomaireGridJ(q, grid);
  EXPECT_EQ(gData.KomaSlotR[r][slotIndex(2, 2)].SlotCnt, 0);
  EXPECT_EQ(at(2, 2), 0);
}

TEST_F(VerdictGridTest, BandRunOfPeriodOneContinuesIntoThePreviousDay) {
  gOpt.OBIFLG = 1;
  gOpt.OPTREN = 2;
  const int16_t j = addJyugyo(c, r, l, t, {1});
  placeJ(addJyugyo(c2, r2, l2, t, {1}), 1, 1, 6);
  placeJ(addJyugyo(c2, r2, l2, t, {1}), 1, 5, 6);
  placeJ(addJyugyo(c2, r2, l2, t, {1}), 1, 5, 5);
  gridJ(j);
  EXPECT_EQ(at(2, 1), 0);   // day 1 period 6 + this one
  EXPECT_EQ(at(1, 1), 33);  // day 5 periods 5 and 6 + this one: the week is a ring
  EXPECT_EQ(at(3, 1), 0);
}

TEST_F(VerdictGridTest, LessonsWithoutTeacherOrRoomShareNothing) {
  gOpt.GCSFLG = 5;
  gOpt.GCSFLG2 = 5;
  gOpt.OPTTCLSREN = 1;
  const int16_t j = addJyugyo(c, 0, l, 0, {1});
  placeJ(addJyugyo(c2, 0, l2, 0, {1}), 1, 1, 1);
  placeJ(addJyugyo(c, 0, l2, 0, {1}), 1, 2, 1);
  gridJ(j);
  EXPECT_EQ(at(1, 1), 0);  // no teacher slot 0 to be full, no room 0 to be full
  EXPECT_EQ(at(2, 2), 0);  // no teacher teaching the class right before
}

// ---------------------------------------------------------------------------

TEST_F(VerdictGridTest, GroupRowWithoutSubjectRefusesEverySlot) {
  const int16_t g = addGroup({row(c, r, l, t, {1}), row(c2, r2, 0, t2, {1})}, {1});
  EXPECT_EQ(gridS(g), 0);
  EXPECT_TRUE(all(99));
}

TEST_F(VerdictGridTest, GroupRowIsExaminedOnlyAtThePiecesItTakesPartIn) {
  const int16_t g = addGroup({row(c, r, l, t, {1, 2}), row(c2, r2, l2, t2, {2})}, {2});
  gData.ClassTbl[c2].Grid.at(1, 1) = 0;
  gData.ClassTbl[c2].Grid.at(1, 4) = 0;
  gridS(g);
  EXPECT_EQ(at(1, 1), 0);   // row 2 is not in the first piece
  EXPECT_EQ(at(1, 3), 99);  // its second piece would lie in period 4
}

TEST_F(VerdictGridTest, LaterRowNeverFreesWhatAnEarlierRowRefused) {
  const int16_t g = addGroup({row(c, r, l, t, {1}), row(c2, r2, l2, t2, {1})}, {1});
  placeJ(addJyugyo(addClass(), addRoom(), l2, t, {1}), 1, 2, 2);
  gridS(g);
  EXPECT_EQ(at(2, 2), 22);
}

TEST_F(VerdictGridTest, RoomShareFillsARoomOfTwo) {
  gOpt.OSIDASIR = 0;  // (with it the normal occupant turns 21 into 24)
  const int16_t big = addRoom(2);
  const int16_t g = addGroup({row(c, big, l, t, {1}), row(c2, big, l2, t2, {1})}, {1});
  placeJ(addJyugyo(addClass(), big, l2, addTeacher(), {1}), 1, 3, 3);
  gridS(g);
  EXPECT_EQ(at(3, 3), 21);  // one piece there + a share of one
  EXPECT_EQ(at(3, 4), 0);
}

TEST_F(VerdictGridTest, GroupsOwnPlaceIsNotTakenForAnotherGroup) {
  const int16_t g = addGroup({row(c, r, l, t, {1, 2})}, {2});
  placeS(g, 1, 1, 2);
  gridS(g);
  EXPECT_EQ(at(1, 2), 62);
  EXPECT_EQ(at(1, 1), 63);  // its own piece in the teacher's slot, not 27
}

TEST_F(VerdictGridTest, GroupProposalMaskAfterAnotherMaskedCell) {
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 2) = 1;
  gOpt.OptMaskGrid.at(2, 3) = 1;
  const int16_t g = addGroup({row(c, r, l, t, {1})}, {1});
  EXPECT_EQ(gridS(g), 30 - 2);
  EXPECT_EQ(at(2, 2), 51);
  EXPECT_EQ(at(2, 3), 51);
}

TEST_F(VerdictGridTest, StopDuringAGroupGridLeavesNoCellReadingFree) {
  const int16_t g = addGroup({row(c, r, l, t, {1}), row(c2, r2, l2, t2, {1})}, {1});
  gRun.StopReq = kStopRequested;
  EXPECT_EQ(gridS(g), 0);
  EXPECT_TRUE(all(98));
}

}  // namespace
}  // namespace hm
