// An entry still in a window's box when the user goes on elsewhere: a storing
// box of each window family of the builder against each road that ends the
// entry's stay there (the main window's close, a save, a menu command, the
// child window's own closes, another window taking the activation). Each row
// has its own main window, school and window: an accepted entry is stored
// (read back from the record, and from the written file where the file holds
// it); a refused one gives one message and nothing is closed, saved, run or
// switched.
#include <gtest/gtest.h>

#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

struct Row {
  const Entry* entry;
  Road road;
};

class LeaveFirst : public LeaveWindows, public ::testing::WithParamInterface<Row> {};

TEST_P(LeaveFirst, TheEntryIsStoredOrRefusedBeforeTheRoadGoesOn) {
  const Entry& e = *GetParam().entry;
  const Road road = GetParam().road;
  QPointer<Form> w;
  QPointer<QMdiSubWindow> sub, other;
  QWidget* box = openAndType(e, w, sub, other);
  if (HasFatalFailure() || !box) return;
  if (!sub && road >= Road::CloseBox) GTEST_SKIP() << "a top-level window";
  boxes.texts.clear();
  boxes.file = path();
  gData.DataChanged = 1;
  Walked did;
  walk(road, e, w, sub, other, did);
  if (HasFatalFailure()) return;
  expectWalked(road, e, w, sub, other, box, did);
}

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
