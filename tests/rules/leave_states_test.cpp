// The rule-B table with the user's window state: each storing box of the
// builder's window families with its window maximised, or minimised by its
// own button or its window menu's 最小化, before the roads where the state can
// change the outcome (the save, a menu command, the main window's close). A
// minimised window is still the user's: its box is left as it goes (the
// entry stored, or refused with the window back and the keys in the box), and
// the road takes what it holds.
#include "tests/rules/leave_rows.h"

namespace hm::test {
namespace {

enum class State {
  Maximised,        // its caption's maximise button
  Minimised,        // its caption's minimise button
  MinimisedByMenu,  // its window menu's 最小化
};

const char* stateName(State s) {
  switch (s) {
    case State::Maximised: return "Maximised";
    case State::Minimised: return "Minimised";
    case State::MinimisedByMenu: return "MinimisedByMenu";
  }
  return "";
}

struct StateRow {
  const Entry* entry;
  State state;
  Road road;
};

class LeaveStates : public LeaveRows, public ::testing::WithParamInterface<StateRow> {};

// A press and release on a button of the child window's caption. The
// caption lights the button the pointer moves onto; a pointer already there
// (the last row's press) would move nothing, so the move is the caption's own.
void stateCaptionButton(QMdiSubWindow* sub, QStyle::SubControl button) {
  const QRect r = roadCaptionButton(sub, button);
  ASSERT_FALSE(r.isEmpty());
  QMouseEvent move(QEvent::MouseMove, r.center(), sub->mapToGlobal(r.center()), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(sub, &move);
  QTest::mousePress(sub, Qt::LeftButton, {}, r.center());
  QCoreApplication::processEvents();
  QTest::mouseRelease(sub, Qt::LeftButton, {}, r.center());
  QCoreApplication::processEvents();
}

TEST_P(LeaveStates, TheEntryOfAMaximisedOrMinimisedWindowIsTakenByTheRoad) {
  const StateRow& row = GetParam();
  const Entry& e = *row.entry;
  walk(e, row.road, [&](Form* w, QMdiSubWindow* sub) {
    if (!sub) GTEST_SKIP() << "a top-level window";
    QWidget* box = QApplication::focusWidget();
    switch (row.state) {
      case State::Maximised: stateCaptionButton(sub, QStyle::SC_TitleBarMaxButton); break;
      case State::Minimised: stateCaptionButton(sub, QStyle::SC_TitleBarMinButton); break;
      case State::MinimisedByMenu:
        sub->showSystemMenu();
        QCoreApplication::processEvents();
        ASSERT_TRUE(roadChoose(QString::fromUtf8("最小化"), "Minimize"));
        break;
    }
    roadMenusClose();
    QCoreApplication::processEvents();
    if (e.refusal) {
      // Refused as the box loses the keys (the press on the caption's button,
      // the window going to an icon): its one message, the window stays or
      // comes back as it was, with the keys in the box; the road then meets
      // the entry as it stands.
      EXPECT_EQ(boxes.texts, std::vector<std::string>{e.refusal});
      EXPECT_FALSE(sub->isMinimized()) << "the window comes back";
      EXPECT_EQ(QApplication::focusWidget(), box) << "the keys are back in the box";
      EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub);
      EXPECT_TRUE(e.stored()) << "the refused entry is not stored";
      return;
    }
    EXPECT_TRUE(boxes.texts.empty()) << (boxes.texts.empty() ? "" : boxes.texts[0]);
    if (row.state == State::Maximised) {
      EXPECT_TRUE(sub->isMaximized());
      return;
    }
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_TRUE(e.stored()) << "the entry is stored as its window goes";
    (void)w;
  });
}

std::vector<StateRow> stateRows() {
  std::vector<StateRow> r;
  for (const Entry& e : kEntries)
    for (State s : {State::Maximised, State::Minimised, State::MinimisedByMenu})
      for (Road road : {Road::Save, Road::Menu, Road::CloseYesSave}) r.push_back({&e, s, road});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, LeaveStates, ::testing::ValuesIn(stateRows()),
                         [](const ::testing::TestParamInfo<StateRow>& i) {
                           return std::string(i.param.entry->name) + "_" + stateName(i.param.state) + "_" +
                                  roadName(i.param.road);
                         });

}  // namespace
}  // namespace hm::test
