#pragma once
// The fixture of the band-slide tool's window tests: an offscreen
// application, scripted dialogs, an in-memory settings store, the tool's
// windows registered and a scratch folder; everything the test opened is
// closed again and the data are emptied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "bandslide/core/obitool.h"
#include "bandslide/obiwin.h"
#include "common/edition.h"
#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/platform_qt/qt_app.h"

namespace hm::obi {

class ObiWinFixture : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureProgramApp();
    setSettingsStore(&settings);
    setDialogService(&dlg);
    setDoEventsHook([] { sMessageLoopTurn(); });
    sObiWinInit();
    gObi = ObiToolState{};
    gData.DataFolder.clear();
    gData.DataName.clear();
    gData.DataFile.clear();
    gData.AppState = kAppNoData;
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    test::sMainWindowTestEnd("mdi2010", mdi2010::instance());
    gEdition = Edition{};
    gData = TimetableData{};
    std::filesystem::remove_all(dir);
  }
  static std::string golden() { return std::string(HM_TEST_DATA) + "/golden.hme"; }
  MemorySettingsStore settings;
  ScriptedDialogs dlg;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("obiwin_" + std::to_string(::getpid()));
};

}  // namespace hm::obi
