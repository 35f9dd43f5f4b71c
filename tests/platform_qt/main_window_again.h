#pragma once
// A main window made again in the same test executable, after one an earlier
// test closed or deleted: what the first one left behind is put as a
// program's single main window finds it.
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <string>

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm::test {

// The earlier close asked the application to quit; that request ends every
// modal loop at once (a message box, a dialog) until a main loop has run.
inline void sQuitRequestClear() {
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// The end of a test of a program's main window: every other window closed
// as the program closes them, the main window deleted, the quit its close
// asked for undone, and the services the test set unset.
inline void sMainWindowTestEnd(const std::string& mainClass, QWidget* main) {
  for (const FormInfo& f : loadedForms())
    if (f.className != mainClass) unloadForm(f.id);
  delete main;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  sQuitRequestClear();
  setDoEventsHook(nullptr);
  setDialogService(nullptr);
  setSettingsStore(nullptr);
  while (hourglassDepth() > 0) hourglassOff();
}

}  // namespace hm::test
