#pragma once
// The overview-grid fixture with the program's main window, which a test
// makes (main) when it needs one: after the test every other window is
// closed, then the main window.
#include <QCoreApplication>
#include <QPointer>

#include "mainwin/mdi2018.h"
#include "platform/forms.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/views/views_fixture.h"

namespace hm::test {

class MainViewsTest : public ViewsTest {
protected:
  void TearDown() override {
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main.data();
    // A test that closed the main window left its request to quit, which
    // would end the next test's modal windows as soon as they open.
    sQuitRequestClear();
    ViewsTest::TearDown();
  }

  QPointer<mdi2018> main;
};

}  // namespace hm::test
