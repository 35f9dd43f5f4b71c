// An entry still in a window's box when the user goes on elsewhere: a storing
// box of each window family of the builder against each road that ends the
// entry's stay there (the main window's close, a save, a menu command, the
// child window's own closes, another window taking the activation).
#include "tests/rules/leave_rows.h"

namespace hm::test {
namespace {

struct Row {
  const Entry* entry;
  Road road;
};

class LeaveFirst : public LeaveRows, public ::testing::WithParamInterface<Row> {};

TEST_P(LeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) { walk(*GetParam().entry, GetParam().road); }

std::vector<Row> rows() {
  std::vector<Row> r;
  for (const Entry& e : kEntries)
    for (int road = 0; road <= static_cast<int>(Road::Command); ++road) r.push_back({&e, static_cast<Road>(road)});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, LeaveFirst, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& i) {
                           return std::string(i.param.entry->name) + "_" + roadName(i.param.road);
                         });

}  // namespace
}  // namespace hm::test
