/*
 * Exercises event yielding, the hourglass count, random numbers and the clock through replaceable
 * hooks and overrides. These stay in force until removed, so the tests take theirs out again
 * before they end.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace hm {
namespace {

TEST(Runtime, DoEventsCallsTheHook) {
  DoEvents();  // no hook: nothing happens
  int turns = 0;
  setDoEventsHook([&] { ++turns; });
  DoEvents();
  DoEvents();
  // The hook refers to the local counter, so it has to go before the test ends; the DoEvents after
  // it leaves the count at 2.
  setDoEventsHook(nullptr);
  DoEvents();
  EXPECT_EQ(turns, 2);
}

TEST(Runtime, HourglassNestsAndReportsOnlyTransitions) {
  std::vector<bool> calls;
  setHourglassHook([&](bool busy) { calls.push_back(busy); });
  hourglassOff();  // stray off below zero stays at zero
  EXPECT_EQ(hourglassDepth(), 0);
  hourglassOn();
  hourglassOn();
  EXPECT_EQ(hourglassDepth(), 2);
  hourglassOff();
  hourglassOff();
  hourglassOff();
  EXPECT_EQ(hourglassDepth(), 0);
  hourglassOn();
  hourglassOff();
  setHourglassHook(nullptr);
  // Only the steps from 0 to 1 and from 1 to 0 report. The inner on and off and the two stray offs
  // at zero add nothing, which leaves two pairs.
  EXPECT_EQ(calls, (std::vector<bool>{true, false, true, false}));
}

TEST(Runtime, RandomIsInRangeAndRepeatsUnderASeedOverride) {
  setRandomSeedOverride(42);
  Randomize();
  std::vector<double> first;
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const double r = Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    if (i < 5) first.push_back(r);
    sum += r;
  }
  // The mean of 10000 evenly spread draws strays by about 0.003, so a margin of 0.02 leaves wide
  // room.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  // A later re-seed goes on to new draws; setting the override again repeats
  // the whole sequence of re-seeds.
  Randomize();
  const double second = Rnd();
  EXPECT_NE(second, first[0]);
  setRandomSeedOverride(42);
  Randomize();
  for (double r : first) EXPECT_EQ(Rnd(), r);
  Randomize();
  EXPECT_EQ(Rnd(), second);
  setRandomSeedOverride(43);
  Randomize();
  EXPECT_NE(Rnd(), first[0]);
  clearRandomSeedOverride();
}

TEST(Runtime, ClockOverride) {
  setClockOverride([] { return LocalDateTime{2024, 4, 1, 8, 30, 15}; }, [] { return 12.5; });
  EXPECT_EQ(Now().year, 2024);
  EXPECT_EQ(Now().minute, 30);
  // Seconds since midnight, taken from the overridden Now: 28800 + 1800 + 15 = 30615.
  EXPECT_DOUBLE_EQ(Timer(), 8 * 3600 + 30 * 60 + 15);
  EXPECT_DOUBLE_EQ(MonotonicSeconds(), 12.5);
  clearClockOverride();
  const double t = Timer();
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 86400.0);
  EXPECT_GT(Now().year, 2000);
  const double a = MonotonicSeconds();
  EXPECT_GE(MonotonicSeconds(), a);
}

}  // namespace
}  // namespace hm
