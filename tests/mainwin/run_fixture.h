#pragma once
// What the tests of a user's steps during a creation run share: the main
// window's fixture with a folder of the test's own, a menu entry chosen as
// the user chooses it, and 作成（最初から） started from its menu entry with
// 300 s and stopped at its first yield with the progress window up.
#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "mainwin/frmcname.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform/own_temp.h"

namespace hm::test {

class RunWindowTest : public WindowTest {
protected:
  // The polls run on this fixture and die with it, not in a later test.
  QObject timers_;
  void SetUp() override {
    WindowTest::SetUp();
    sQuitRequestClear();
  }
  void TearDown() override {
    Menus::setPopupChooser(nullptr);
    WindowTest::TearDown();
  }
  // Chooses an entry as the user does: the bar's, a shortcut's or a pop-up's
  // choice all end in the entry's action. The entry is enabled as a menu
  // left it during the run (作成と手直し keeps its entries as they were).
  static void choose(MenuItem& item) {
    item.setEnabled(true);
    item.action()->trigger();
  }
  // 作成（最初から） from its menu entry with 300 s; during() is called in
  // the run's first turn of the message loop with the progress window up
  // (and ready() true), then the run is stopped (中 断) and its report
  // answered.
  void runWith(mdi2018& w, const std::function<void()>& during, const std::function<bool()>& ready = [] { return true; }) {
    QTimer::singleShot(0, &timers_, [this] { answerPreRun(50); });
    bool done = false;
    setDoEventsHook([&] {
      sMessageLoopTurn();
      if (done || !fRunActive() || gData.BusyState != kBusyRun || !isLoaded("frmMsg") || !ready()) return;
      done = true;
      during();
      gRun.StopReq = kStopRequested;
    });
    gOpt.SINTYOK = 0;
    choose(w.menu("menuSMake"));
    setDoEventsHook([] { sMessageLoopTurn(); });
    EXPECT_TRUE(done) << "the run never yielded with its progress window up";
    EXPECT_FALSE(fRunActive());
  }
  // The run's time window, answered 300 s and 開　始 once it is up.
  void answerPreRun(int tries) {
    auto* f = static_cast<frmCName*>(fFormFind("frmCName"));
    if (!f || !f->isVisible()) {
      if (tries > 0) QTimer::singleShot(20, &timers_, [this, tries] { answerPreRun(tries - 1); });
      return;
    }
    f->Text1->setText("300");
    f->Command1[1]->click();
  }

  const OwnTempDir tmp{fRunningTestName()};
  const std::filesystem::path& dir = tmp.path();
};

}  // namespace hm::test
