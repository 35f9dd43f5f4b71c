#pragma once
// What a closed main window leaves behind it in a test executable: its close
// asked the application to quit, and that request ends every modal loop at
// once (a message box, a dialog) until a main loop has run.
#include <QCoreApplication>
#include <QTimer>

namespace hm::test {

inline void sQuitRequestClear() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace hm::test
