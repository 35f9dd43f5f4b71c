// The run-active flag the main window consults before closing or saving, and
// the end hook through which it resumes what waited for the run.
#include <gtest/gtest.h>

#include "common/runui.h"

namespace hm {
namespace {

TEST(RunActive, NestedRunsEndOnceAtTheOutermost) {
  int ends = 0;
  setRunEndHook([&] { ++ends; });
  EXPECT_FALSE(fRunActive());
  {
    RunActiveScope command;
    EXPECT_TRUE(fRunActive());
    {
      RunActiveScope run;
      EXPECT_TRUE(fRunActive());
    }
    EXPECT_TRUE(fRunActive());
    EXPECT_EQ(ends, 0);
  }
  EXPECT_FALSE(fRunActive());
  EXPECT_EQ(ends, 1);
  setRunEndHook(nullptr);
}

}  // namespace
}  // namespace hm
