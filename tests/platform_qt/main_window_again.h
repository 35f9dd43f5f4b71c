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

// The program's window keys (Ctrl+F4, Ctrl+F6, Ctrl+Tab) were set up once,
// with the first main window, after its workspace; a workspace made after
// them would take Ctrl+Tab first (it watches the application's keys too), as
// in no program with one main window.
inline void sWindowKeysFirst() {
  QCoreApplication* app = QCoreApplication::instance();
  QObject* keys = app ? app->findChild<QObject*>(QStringLiteral("hmWindowKeys"), Qt::FindDirectChildrenOnly) : nullptr;
  if (!keys) return;
  app->removeEventFilter(keys);
  app->installEventFilter(keys);
}

}  // namespace hm::test
