// The rule-B table with the user's window state: each storing box of the
// builder's window families with its window maximised, or minimised by its
// own button or its window menu's 最小化, before the roads where the state can
// change the outcome (the save, a menu command, the main window's close,
// 新規, a switch to the other window). A minimised or maximised window is
// still the user's: its box is left as it goes (the entry stored, or refused
// with the window as it was and the keys in the box; a grid's cell editor
// stays open through a maximise), and the road takes what it holds.
#include <gtest/gtest.h>

#include "platform/qt/cell_editors.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

struct StateRow {
  const Entry* entry;
  WinState state;
  Road road;
};

class LeaveStates : public LeaveWindows, public ::testing::WithParamInterface<StateRow> {};

TEST_P(LeaveStates, TheEntryOfAMaximisedOrMinimisedWindowIsTakenByTheRoad) {
  const StateRow& row = GetParam();
  const Entry& e = *row.entry;
  QPointer<Form> w;
  QPointer<QMdiSubWindow> sub, other;
  QWidget* box = openAndType(e, w, sub, other);
  if (HasFatalFailure() || !box) return;
  if (!sub) GTEST_SKIP() << "a top-level window";
  boxes.texts.clear();
  roadWinState(sub, row.state);
  if (HasFatalFailure()) return;
  roadWinStateExpect(sub, row.state, box, e.refusal, boxes.texts);
  // An editor laid over a grid's cell stays open with its entry and the
  // keys through a maximise (the road takes the entry); every other box is
  // left as its window's state changes.
  auto* cellText = qobject_cast<CellText*>(box);
  auto* cellList = qobject_cast<CellCombo*>(box);
  if (row.state == WinState::Maximised && ((cellText && cellText->Grid) || (cellList && cellList->Grid))) {
    EXPECT_TRUE(box->isVisible()) << "the editor stays open";
    if (cellText) {
      const TypedKey k = typeKey();
      EXPECT_TRUE(controlTook(k, box)) << "the editor keeps the keys: " << k;
      if (k.control) typeKey(Qt::Key_Backspace);
    } else {
      EXPECT_EQ(QApplication::focusWidget(), box) << "the list keeps the keys";
    }
  } else {
    EXPECT_TRUE(e.stored()) << (e.refusal ? "the refused entry is not stored" : "the entry is stored as it goes");
  }
  boxes.texts.clear();
  boxes.file = path();
  gData.DataChanged = 1;
  Walked did;
  walk(row.road, e, w, sub, other, did);
  if (HasFatalFailure()) return;
  expectWalked(row.road, e, w, sub, other, box, did);
}

std::vector<StateRow> stateRows() {
  std::vector<StateRow> r;
  for (const Entry& e : kEntries)
    for (WinState s : {WinState::Maximised, WinState::Minimised, WinState::MinimisedByMenu})
      // 新規 (the command closing every child window) and a switch to the
      // other window meet the entry in its state too.
      for (Road road : {Road::Save, Road::Menu, Road::CloseYesSave, Road::Command, Road::CtrlF6})
        r.push_back({&e, s, road});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, LeaveStates, ::testing::ValuesIn(stateRows()),
                         [](const ::testing::TestParamInfo<StateRow>& i) {
                           return std::string(i.param.entry->name) + "_" + winStateName(i.param.state) + "_" +
                                  roadName(i.param.road);
                         });

}  // namespace
}  // namespace hm::test
