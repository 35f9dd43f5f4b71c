#pragma once
// One application object, the programs' own, for the widget tests of this
// executable (offscreen).
#include <QApplication>

#include "platform/qt/message_loop.h"

namespace hm::test {

inline void ensureQtApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_platform_qt";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at exit Qt's own globals may already be gone.
  new HmApplication(argc, argv);
}

}  // namespace hm::test
