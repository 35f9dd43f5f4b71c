#include "engine/checks/slot/jisyutea.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"
#include "tests/engine/school_builder.h"

namespace hm {
namespace {

using namespace school;

class JisyuTeaTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    week(5, 6);
    c = addClass(10);
    r = addRoom(10);
    l = addSubject();
    nc = addSubject();
    gData.LessonTbl[nc].NoCount = 1;
    t = addTeacher(10);
  }
  // The teacher teaches subject s at (day, period).
  void teach(int day, int period, int s) { placeJ(addJyugyo(c, r, s, t, {1}), 1, day, period); }
  int16_t ask(int day, int period) {
    rebuild();
    return chkJisyuTea(t, static_cast<int16_t>(day), static_cast<int16_t>(period));
  }
  TeachRec& T() { return gData.TeachTbl[t]; }
  int16_t c, r, l, nc, t;
};

TEST_F(JisyuTeaTest, MasksComeFirst) {
  gOpt.OPTMASKT = 1;
  T().Mask = 1;
  T().Grid.at(1, 2) = kSlotForbidden;
  EXPECT_EQ(ask(1, 2), 52);
  T().Mask = 0;
  EXPECT_EQ(ask(1, 2), 10);

  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(1, 2) = 1;
  EXPECT_EQ(ask(1, 2), 51);  // before the teacher's own rules

  teach(1, 2, l);
  gOpt.OPTMASKC = 1;
  gData.ClassTbl[c].Mask = 1;
  EXPECT_EQ(ask(1, 2), 53);
}

TEST_F(JisyuTeaTest, DailyLimitCountsOnlyCountedSubjectsAndSparesPartTimers) {
  T().DayMax = 3;
  teach(1, 1, l);
  teach(1, 2, l);
  teach(1, 3, nc);
  EXPECT_EQ(ask(1, 5), 0);
  teach(1, 4, l);
  EXPECT_EQ(ask(1, 5), 32);
  T().Hijoukin = "非常勤";
  EXPECT_EQ(ask(1, 5), 0);
}

TEST_F(JisyuTeaTest, ConsecutiveRunThroughTheAskedPeriod) {
  gOpt.OPTREN = 3;
  teach(1, 2, l);
  teach(1, 3, l);
  teach(1, 5, l);
  EXPECT_EQ(ask(1, 4), 33);  // 2, 3, 4, 5
  gOpt.OPTRENBRK = 0;
  gData.HiruYasumi = 3;
  EXPECT_EQ(ask(1, 4), 0);  // the break splits: 4, 5
  gOpt.OPTRENBRK = 1;
  gData.HiruYasumi = 0;
  T().Renzoku = 1;
  EXPECT_EQ(ask(1, 4), 0);
}

TEST_F(JisyuTeaTest, NoCountNeighbourEndsTheRun) {
  gOpt.OPTREN = 1;
  teach(1, 2, nc);
  EXPECT_EQ(ask(1, 1), 0);
  teach(2, 2, l);
  EXPECT_EQ(ask(2, 1), 33);
}

TEST_F(JisyuTeaTest, AlreadyTeachingGives22AndTheMorningRuleOverridesIt) {
  teach(1, 3, l);
  EXPECT_EQ(ask(1, 3), 22);
  gOpt.OPT1JKN = 1;
  gOpt.OPTGOZEN = 1;
  gData.HiruYasumi = 2;
  teach(1, 1, l);
  teach(1, 2, l);
  EXPECT_EQ(ask(1, 3), 35);
}

TEST_F(JisyuTeaTest, FreePeriodsOfTheDay) {
  gOpt.OPT1JKN = 2;
  gOpt.OPT1JKI = 0;
  for (int p : {1, 2, 3}) teach(1, p, l);
  teach(1, 4, nc);          // a no-count period is free
  EXPECT_EQ(ask(1, 5), 0);  // periods 4 and 6 free
  T().Grid.at(1, 6) = kSlotForbidden;
  EXPECT_EQ(ask(1, 5), 35);  // a forbidden period is not free...
  gOpt.OPT1JKI = 1;
  EXPECT_EQ(ask(1, 5), 0);  // ...unless forbidden periods count as free
  gOpt.OPT1JKI = 0;
  T().NoBreak = 1;
  EXPECT_EQ(ask(1, 5), 0);  // no break needed: not tested
  T().MinFree = 2;
  EXPECT_EQ(ask(1, 5), 35);  // its own minimum still holds
}

TEST_F(JisyuTeaTest, BandRunWalksTheRingAndAnEmptyRingEndsIt) {
  gOpt.OBIFLG = 2;
  gOpt.OPTREN = 2;
  teach(1, 6, l);
  teach(2, 2, l);
  EXPECT_EQ(ask(2, 1), 33);  // day 1 period 6, day 2 periods 1 and 2
  gData.SchoolGrid.clear();  // no lesson cell left in the week
  EXPECT_EQ(ask(2, 1), 0);
}

}  // namespace
}  // namespace hm
