/*
 * Checks the code prnJikanCmp gives for the difference between the current weekly grid and the one
 * read. cmp fills the same slot in both grids and compares them. The week test fills only the
 * current grid, so each entry there counts as added.
 */
#include "print/engine/prncmp.h"

#include <gtest/gtest.h>

#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnCmpTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
  }
  // One entry per given (lesson, state) at day 1 period 1 of both grids.
  void cell(KomaSlotRow& g, KomaSlotNoRow& n, std::vector<std::pair<int, int>> entries, int day = 1, int period = 1) {
    KomaSlot& s = g[static_cast<std::size_t>(slotIndex(day, period))];
    KomaSlotNo& sn = n[static_cast<std::size_t>(slotIndex(day, period))];
    // Emptied first, so that a slot filled again for the next case keeps no entries of the last
    // one.
    s = {};
    sn = {};
    for (const auto& [idx, stat] : entries) sSlotEntryAdd(s, sn, static_cast<int16_t>(idx), 1, 1, static_cast<int16_t>(stat));
  }
  int16_t cmp(std::vector<std::pair<int, int>> was, std::vector<std::pair<int, int>> is) {
    cell(read, readNo, was);
    cell(now, nowNo, is);
    return prnJikanCmp(now, read, nowNo, readNo);
  }
  KomaSlotRow now{}, read{};
  KomaSlotNoRow nowNo{}, readNo{};
};

TEST_F(PrnCmpTest, CodesByWhatChanged) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> was, is;
    int16_t want;
  };
  // Order counts: lessons 1, 2 turned into 2, 1 give 3, as a replaced lesson does.
  const Case cases[] = {
      {"fixed only", {{1, 10}, {2, 31}}, {{1, 20}, {2, 41}}, 0},
      {"unfixed", {{1, 20}}, {{1, 10}}, 4},
      {"20 to 30", {{1, 20}}, {{1, 30}}, 4},
      {"added", {{1, 10}}, {{1, 10}, {2, 10}}, 1},
      {"removed", {{1, 10}}, {}, 1},
      {"replaced", {{1, 10}}, {{2, 10}}, 3},
      {"swapped", {{1, 10}, {2, 10}}, {{2, 10}, {1, 10}}, 3},
      {"same", {{1, 12}}, {{1, 12}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(cmp(c.was, c.is), c.want) << c.what;
}

TEST_F(PrnCmpTest, OnlyTheWeekOfTheTimetableCounts) {
  cell(now, nowNo, {{1, 10}}, 6, 1);  // day 6 of a 5-day week
  cell(now, nowNo, {{1, 10}}, 1, 7);
  // Both slots lie outside 5 days by 6 periods, so the week compare skips them; the slot compare
  // below still sees day 6.
  EXPECT_EQ(prnJikanCmp(now, read, nowNo, readNo), 0);
  EXPECT_EQ(prnJikanCmpSlot(now, read, nowNo, readNo, 6, 1), 1);
  cell(now, nowNo, {{1, 10}}, 5, 6);
  EXPECT_EQ(prnJikanCmp(now, read, nowNo, readNo), 1);
}

}  // namespace
}  // namespace hm
