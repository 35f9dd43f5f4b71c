#include "engine/checks/slot/check_util.h"

#include <gtest/gtest.h>

namespace hm::chk {
namespace {

// Every check that spares a part-time teacher reads the text the same way.
TEST(CheckUtil, PartTimeTextWithBlanksAroundIt) {
  const struct {
    const char* text;
    bool partTime;
  } cases[] = {
      {"非常勤", true}, {"  非常勤 ", true}, {"", false}, {"   ", false}, {"非常勤講師", false}, {"非 常勤", false},
      {"　非常勤", false},  // only half-width blanks are dropped
  };
  for (const auto& c : cases) {
    TeachRec t;
    t.Hijoukin = c.text;
    EXPECT_EQ(isPartTime(t), c.partTime) << c.text;
  }
  EXPECT_EQ(trimmedView("  a b  "), "a b");
  EXPECT_TRUE(trimmedView("    ").empty());
}

}  // namespace
}  // namespace hm::chk
