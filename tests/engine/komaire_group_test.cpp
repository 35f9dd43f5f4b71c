#include "engine/checks/slot/komaire_check.h"
#include "engine/checks/slot/riyu_codes.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class KomaireSTest : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6, 4);
    c = addClass(), c2 = addClass(), c3 = addClass();
    r = addRoom(), r2 = addRoom(), r3 = addRoom();
    s = addSubject(), s2 = addSubject(), s3 = addSubject();
    t = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  }
  int16_t chk(int grp, int koma, int d, int p) { return chkKomaireS(req(2, grp, koma), d, p); }

  int16_t c = 0, c2 = 0, c3 = 0, r = 0, r2 = 0, r3 = 0, s = 0, s2 = 0, s3 = 0, t = 0, t2 = 0, t3 = 0;
};

TEST_F(KomaireSTest, OnlyRowsTakingPartInThePieceAreChecked) {
  const int G = addGroup({row(c, r, s, t, {1}), row(c2, r2, s2, t2, {2})}, {1, 1});
  rebuild();
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t2].Mask = 1;
  EXPECT_EQ(chk(G, 1, 1, 1), kRiyuOk);
  EXPECT_EQ(chk(G, 2, 1, 1), kRiyuTeaMask);
  KomaNode notHead = req(2, G, 1);
  notHead.BlockHead = 2;
  EXPECT_EQ(chkKomaireS(notHead, 1, 1), kRiyuNotHead);
}

TEST_F(KomaireSTest, StopRequestEndsTheCheckAtTheFirstRow) {
  const int G = addGroup({row(c, r, s, t, {1})}, {1});
  rebuild();
  gRun.StopReq = kStopRequested;
  EXPECT_EQ(chk(G, 1, 1, 1), kRiyuStop);
}

TEST_F(KomaireSTest, RoomShareOfRowsInOneRoom) {
  const int16_t shared = addRoom(2);
  const int G = addGroup({row(c, shared, s, t, {1}), row(c2, shared, s2, t2, {1})}, {1});
  const int other = addJyugyo(c3, shared, s3, t3, {1});
  placeJ(other, 1, 1, 3);
  rebuild();
  gOpt.OSIDASIR = 0;
  EXPECT_EQ(chk(G, 1, 1, 3), kRiyuRoomFull);  // one occupant + one more row of the group
  EXPECT_EQ(chk(G, 1, 2, 3), kRiyuOk);        // empty class and room slots: no room test
}

TEST_F(KomaireSTest, TwoPeriodsADayFromTheDaysBlockIdOn) {
  gOpt.ONAJI = 1;
  gData.LessonTbl[s].TwoPerDay = 1;
  const int L = addJyugyo(c, r2, s, t2, {1, 1});
  placeJ(L, 1, 1, 1);
  const int G = addGroup({row(c, r, s, t, {1, 2, 3, 4, 5})}, {1, 1, 1, 1, 1});
  rebuild();
  EXPECT_EQ(chk(G, 5, 1, 4), kRiyuOk);  // one period of the subject that day
  placeJ(L, 2, 1, 2);
  rebuild();
  EXPECT_EQ(chk(G, 5, 1, 4), kRiyuNido);   // block id 5 >= five days: two allowed, a third not
  EXPECT_EQ(chk(G, 4, 1, 4), kRiyuOnaji);  // block id 4: the ordinary rule
}

TEST_F(KomaireSTest, SameSubjectOfLessonsAndOtherGroups) {
  gOpt.ONAJI = 1;
  const int G = addGroup({row(c, r, s, t, {1, 2})}, {1, 1});
  const int G2 = addGroup({row(c, r2, s, t2, {1})}, {1});
  const int L = addJyugyo(c, r3, s, t3, {1});
  placeS(G2, 1, 1, 1);
  placeS(G, 2, 2, 1);
  placeJ(L, 1, 3, 1);
  rebuild();
  struct Case {
    int16_t js, jsen;
    int day;
    int16_t expected;
  };
  const Case cases[] = {
      {0, 0, 1, kRiyuOnaji}, {0, 1, 1, kRiyuOk},     // another group of the subject
      {0, 1, 2, kRiyuOnaji},                         // another block of this group
      {0, 0, 3, kRiyuOnaji}, {1, 0, 3, kRiyuOk},     // a lesson of the subject
  };
  for (const Case& k : cases) {
    gOpt.ONAJIJS = k.js;
    gOpt.ONAJIJSEN = k.jsen;
    EXPECT_EQ(chk(G, 1, k.day, 3), k.expected) << "ONAJIJS " << k.js << " ONAJIJSEN " << k.jsen << " day " << k.day;
  }
}

TEST_F(KomaireSTest, PartnerSubjectRefusesEvenWhenFixed) {
  gOpt.ABC = 1;
  gOpt.AbcCnt = 1;
  gOpt.AbcTbl[1] = AbcRec{0, s, s2, 0};
  const int partner = addJyugyo(c, r2, s2, t2, {1});
  placeJ(partner, 1, 1, 1, /*fixed=*/true);
  const int G = addGroup({row(c, r, s, t, {1})}, {1});
  const int L = addJyugyo(c, r3, s, t3, {1});
  rebuild();
  EXPECT_EQ(chk(G, 1, 1, 3), kRiyuAbc);
  EXPECT_EQ(chkKomaireJ(req(1, L, 1), 1, 3), kRiyuOk);  // the lesson check passes fixed pieces
}

TEST_F(KomaireSTest, OwnOtherBlockInTheTeachersSlot) {
  const int G = addGroup({row(c, r, s, t, {1, 2})}, {1, 1});
  placeS(G, 1, 1, 3);
  rebuild();
  EXPECT_EQ(chk(G, 2, 1, 3), kRiyuSameJyu);
}

// With "(NW)", a group the teacher teaches in counts when any of its rows has
// the class; for a lesson the teacher's own row must have it.
TEST_F(KomaireSTest, SameClassOnTheDayThroughAnotherGroup) {
  gData.TeachTbl[t].NoSameClass = 1;
  const int G2 = addGroup({row(c2, r2, s2, t, {1}), row(c, r3, s3, t3, {1})}, {1});
  placeS(G2, 1, 1, 1);
  const int G = addGroup({row(c, r, s, t, {1})}, {1});
  const int L = addJyugyo(c, r, s, t, {1});
  rebuild();
  EXPECT_EQ(chk(G, 1, 1, 3), kRiyuSameCls);
  EXPECT_EQ(chkKomaireJ(req(1, L, 1), 1, 3), kRiyuOk);
}

TEST_F(KomaireSTest, EveryPeriodOfALongBlockIsLeftOutOfTheFreeCount) {
  gOpt.OPT1JKN = 3;
  const int G = addGroup({row(c, r, s, t, {1, 2, 3, 4})}, {4});
  const int L = addJyugyo(c2, r2, s2, t2, {4});
  rebuild();
  EXPECT_EQ(chk(G, 1, 1, 1), kRiyuAki);                  // periods 5 and 6 free
  EXPECT_EQ(chkKomaireJ(req(1, L, 1), 1, 1), kRiyuOk);   // the lesson counts periods 2..6
}

TEST_F(KomaireSTest, RowWithoutTeacherOrRoomSharesNothing) {
  gOpt.GCSFLG = 5;
  gOpt.GCSFLG2 = 5;
  const int other = addJyugyo(c2, 0, s2, 0, {1});
  placeJ(other, 1, 1, 3);
  const int G = addGroup({row(c, 0, s, 0, {1})}, {1});
  rebuild();
  EXPECT_EQ(chk(G, 1, 1, 3), kRiyuOk);
}

}  // namespace
}  // namespace hm
