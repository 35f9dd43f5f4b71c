// The opening of a window step by step: out-of-memory retries counted over
// the whole opening, the box that ends it, and "Load Error" for the rest.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/dialogs.h"
#include "platform/loadsteps.h"
#include "platform/runtime.h"

namespace hm {
namespace {

class LoadStepsTest : public ::testing::Test {
protected:
  void SetUp() override {
    setDoEventsHook([this] { ++yields; });
  }
  void TearDown() override { setDoEventsHook(nullptr); }
  // A step that runs out of memory `fails` times, then succeeds.
  std::function<void()> failing(int fails, int& runs) {
    return [fails, &runs] {
      if (runs++ < fails) throw std::bad_alloc();
    };
  }
  ScriptedDialogs dialogs;
  ScopedDialogService use{&dialogs};
  int yields = 0;
};

TEST_F(LoadStepsTest, MemoryFailuresRetryTheSameStepSixTimesOverTheWholeOpening) {
  LoadSteps steps;
  int a = 0, b = 0, c = 0, d = 0;
  EXPECT_TRUE(steps.step(failing(4, a)));
  EXPECT_EQ(a, 5);  // four failures, then the run that succeeds
  EXPECT_TRUE(steps.step(failing(2, b)));
  EXPECT_EQ(yields, 6);
  EXPECT_TRUE(dialogs.shown.empty());
  // The counter is not reset between steps: the seventh failure ends the opening.
  EXPECT_FALSE(steps.step(failing(1, c)));
  EXPECT_EQ(c, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "メモリまたはディスクの作業領域が不足しています。処理を正常に続けられません。");
  EXPECT_EQ(dialogs.shown[0].title, "memory error");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(steps.ended());
  EXPECT_FALSE(steps.step(failing(0, d)));
  EXPECT_EQ(d, 0);  // nothing runs after the end
}

TEST_F(LoadStepsTest, SkipModeGoesOnWithTheNextStep) {
  LoadSteps steps(LoadSteps::OnMemory::Skip);
  int a = 0, b = 0;
  EXPECT_TRUE(steps.step(failing(1, a)));
  EXPECT_EQ(a, 1);
  EXPECT_TRUE(steps.step(failing(0, b)));
  EXPECT_EQ(b, 1);
  EXPECT_EQ(steps.memoryErrors(), 1);
}

TEST_F(LoadStepsTest, OtherFailuresAreReportedAndTheOpeningGoesOn) {
  EXPECT_EQ(fLoadErrorText(9), "Load Error  9");
  EXPECT_EQ(fLoadErrorText(-1), "Load Error -1");
  LoadSteps steps;
  int after = 0;
  EXPECT_TRUE(steps.step([] { throw std::out_of_range("x"); }));
  EXPECT_TRUE(steps.step([] { throw std::runtime_error("x"); }));
  EXPECT_TRUE(steps.step([&] { ++after; }));
  EXPECT_EQ(after, 1);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "Load Error  9");
  EXPECT_EQ(dialogs.shown[0].title, "Load Error");
  EXPECT_EQ(dialogs.shown[1].text, "Load Error  5");
  EXPECT_EQ(yields, 0);
}

}  // namespace
}  // namespace hm
