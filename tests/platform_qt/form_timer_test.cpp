#include "platform/qt/form_timer.h"

#include <gtest/gtest.h>

#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

TEST(FormTimerTest, TickDuringItsOwnProcedureIsDropped) {
  test::ensureQtApp();
  FormTimer t(nullptr, 1000, true);
  int ticks = 0;
  t.Timer = [&] {
    ++ticks;
    t.fire();  // a tick arriving while a message box of this procedure is open
  };
  t.fire();
  EXPECT_EQ(ticks, 1);
  t.fire();
  EXPECT_EQ(ticks, 2);
}

TEST(FormTimerTest, ProcedureMayDeleteItsTimer) {
  test::ensureQtApp();
  auto* t = new FormTimer(nullptr, 6000, true);
  int ticks = 0;
  t->Timer = [&] {
    ++ticks;
    delete t;
  };
  t->fire();
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace hm
