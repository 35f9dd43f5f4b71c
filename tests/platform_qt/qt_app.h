#pragma once
// One application object, the programs' own, for the widget tests of this
// executable (offscreen).
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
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

// The application as the programs start it, with their font and their style.
inline void ensureProgramApp() {
  if (QApplication::instance()) return;
  ensureQtApp();
  sAppFontSET();
  sAppStyleSET();
}

// The window system's close of a top-level window (its close box, Alt+F4,
// the manager's close) as it reaches the program: whether it was accepted.
inline bool windowSystemClose(QWidget* w) {
  QCloseEvent e;
  QCoreApplication::sendEvent(w->windowHandle(), &e);
  return e.isAccepted();
}

// Turns the loop until done() holds, at most ms: false if it never did.
inline bool settle(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace hm::test
