#pragma once
// What the editor windows' tests share: the overview-grid fixture with the
// main window's and the editors' tables set up as the program starts them,
// the test's settings store, a school built in code, and the windows the
// test left closed after it (the main window last). A modal window of the
// chain is acted on once it is shown: its name is noted in shown.
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "common/itte.h"
#include "editors/editorsinit.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "tests/common/school_builder.h"
#include "tests/views/main_views_fixture.h"

namespace hm::test {

class EditorWindowsTest : public MainViewsTest {
protected:
  void SetUp() override {
    MainViewsTest::SetUp();
    setSettingsStore(&store);
    sMainwinInit();
    sEditorsInit();
    sItteInit();
  }
  // The main window as the program shows it, its menus set up.
  mdi2018& mainWithMenus() {
    main = new mdi2018;
    main->resize(1280, 900);
    main->show();
    main->subMenuSET();
    return *main;
  }
  // Acts on the window once it is shown, looked for every 5 ms tries times.
  template <class W>
  void onShown(const char* name, std::function<void(W*)> act, int tries = 400) {
    QTimer::singleShot(5, [this, name, act, tries] {
      Form* f = fFormFind(name);
      if (f && f->Visible()) {
        shown.push_back(name);
        act(static_cast<W*>(f));
      } else if (tries > 0) {
        onShown<W>(name, act, tries - 1);
      }
    });
  }

  MemorySettingsStore store;
  SchoolBuilder b{5, 6};
  std::vector<std::string> shown;
};

}  // namespace hm::test
