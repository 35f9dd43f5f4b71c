#pragma once
// A main window made again in the same test executable, after one an earlier
// test closed or deleted: what the first one left behind is put as a
// program's single main window finds it.
#include <QCoreApplication>
#include <QTimer>

namespace hm::test {

// The earlier close asked the application to quit; that request ends every
// modal loop at once (a message box, a dialog) until a main loop has run.
inline void sQuitRequestClear() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace hm::test
