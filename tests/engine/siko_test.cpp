// Placement passes: the two-piece rule, a push-out chain replayed into the
// records and the tables, and the values a pass gives back.
#include "engine/runs/siko.h"

#include <gtest/gtest.h>

#include "bench/run_check.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/runtime.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class SikoTest : public CheckTest {
protected:
  void TearDown() override {
    TeianMode = 0;
    CheckTest::TearDown();
  }
};

TEST_F(SikoTest, SecondOfTwoSinglesKeepsADayAwayFromTheFirst) {
  for (int round = 0; round < 8; ++round) {
    resetGlobals();
    gPlace = PlaceRunState{};
    setRandomSeedOverride(100 + round);  // another candidate order each round
    week(5, 2);
    const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
    gData.ClassTbl[c].Grid.at(1, 1) = gData.ClassTbl[c].Grid.at(1, 2) = kSlotNone;  // no lessons on day 1
    addJyugyo(c, r, l, t, {1, 1});
    placeJ(1, 1, 3, 1, true);
    rebuild();
    ASSERT_EQ(subSakuseiCHK(), 0);
    sKouhoWakuSET();
    gOpt.SIKO = 6;
    TeianMode = 2;
    EXPECT_EQ(subSikoJ(0), 0);
    const int day = gData.JyugyoTbl[1].Day[2];
    EXPECT_EQ(day, 5) << "round " << round << " day " << day;
    EXPECT_EQ(gOpt.SIKO, 6);
    EXPECT_EQ(TeianMode, 2);
    EXPECT_TRUE(check::fRebuildMatches());
  }
}

// Lesson B can only stand at period 1, where lesson A of the same class
// stands; A can move to period 2. The retry of B pushes A out and replays
// both moves.
TEST_F(SikoTest, OneBlockRetryAppliesThePushOutChain) {
  week(1, 2);
  const int c = addClass(), r = addRoom(2), l = addSubject(), l2 = addSubject(), ta = addTeacher(),
            tb = addTeacher();
  gData.TeachTbl[tb].Grid.at(1, 2) = kSlotForbidden;
  addJyugyo(c, r, l, ta, {1});
  addJyugyo(c, r, l2, tb, {1});
  placeJ(1, 1, 1, 1);
  rebuild();
  ASSERT_EQ(subSakuseiCHK(), 0);
  sKouhoWakuSET();
  gOpt.SIKO = 4;
  int16_t lesson = 2, piece = 1;
  EXPECT_EQ(subSaisikoOneJ(1, lesson, piece), 1);
  EXPECT_EQ(gData.JyugyoTbl[2].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[2].Period[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[1].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[1].Period[1], 2);
  EXPECT_EQ(gData.NokoriSuu, 0);
  EXPECT_TRUE(check::fRebuildMatches());

  // With A fixed nothing can move: nothing is applied and the record stays.
  gData.JyugyoTbl[2].Day[1] = gData.JyugyoTbl[2].Period[1] = 0;
  placeJ(1, 1, 1, 1, true);
  rebuild();
  EXPECT_EQ(subSaisikoOneJ(1, lesson, piece), 0);
  EXPECT_EQ(gData.JyugyoTbl[2].Day[1], 0);
  EXPECT_EQ(gData.JyugyoTbl[1].Period[1], 1);
}

}  // namespace
}  // namespace hm
