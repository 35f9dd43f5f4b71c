#pragma once
// Fixture of the window tests: one offscreen QApplication with the Japanese
// face, the global data reset, an in-memory settings store, scripted dialogs,
// the main window's own windows registered, DoEvents turning the Qt loop.
// Every window still loaded is closed after the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "common/autoreport.h"
#include "common/filecmd.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/recent.h"
#include "common/runlog.h"
#include "common/runui.h"
#include "engine/edits/wizards/sname_chain.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/platform_qt/qt_app.h"

namespace hm::test {

// A stand-in for the live overview of a creation run: a window of the
// overview's name and a large size that takes the calls a run makes on it.
inline void sStubOverviewSET() {
  struct Overview : Form {
    Overview() : Form("frmTenall2") {
      publish("Option1_Click", [](const FormArgs&) {});
      publish("Timer1_Enable", [] {});
      Move(0, 0, 11000, 7000);
    }
  };
  setFormFactory("frmTenall2", [] { return static_cast<Form*>(new Overview); });
}

inline void flushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ensureProgramApp();
    resetGlobals();
    setSettingsStore(&settings);
    setDoEventsHook([] { sMessageLoopTurn(); });
    sMainwinInit();
    sLogSet("");
  }
  void TearDown() override {
    closeAll();
    // A stand-in overview a test registered would open with the next test's
    // file; the other tests of the program open no overview.
    setFormFactory("frmTenall2", nullptr);
    setDoEventsHook(nullptr);
    setSettingsStore(nullptr);
    while (hourglassDepth() > 0) hourglassOff();
    resetGlobals();
  }
  static void resetGlobals() {
    gData = TimetableData{};
    gOpt = OptionData{};
    gUndo = UndoState{};
    gRun = RunState{};
    gUi = UiState{};
    gOut = OutputState{};
    gNames = NameTables{};
    gRunUi = RunUiState{};
    gStatus = StatusState{};
    gRecent = RecentState{};
    gDlg = FileDlgState{};
    gFileCmd = FileCmdState{};
    // The meeting set-up's tick, kept from one run to the next within a
    // session: a test starts the program afresh.
    gSName = SNameChainState{};
  }
  // A main window as the start-up creates it.
  mdi2018& makeMain() {
    main = new mdi2018;
    return *main;
  }
  void closeAll() {
    // Child windows first; the main window is deleted (its close would end the program).
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    flushDeletes();
    delete main.data();
    flushDeletes();
  }
  bool isLoaded(const std::string& name) {
    for (const FormInfo& f : loadedForms())
      if (f.className == name) return true;
    return false;
  }

  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  ScopedDialogService scopedDialogs{&dialogs};
  QPointer<mdi2018> main;
};

}  // namespace hm::test
