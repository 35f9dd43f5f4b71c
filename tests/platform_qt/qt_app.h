#pragma once
// One QApplication for the widget tests of this executable (offscreen).
#include <QApplication>

namespace hm::test {

inline void ensureQtApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_platform_qt";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at exit Qt's own globals may already be gone.
  new QApplication(argc, argv);
}

}  // namespace hm::test
