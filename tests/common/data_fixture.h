#pragma once
// Test fixture for code that works on the global data: every global structure
// back to its start value, an in-memory settings store and scripted dialogs
// installed for the test and removed after it.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace hm {

class DataTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    setSettingsStore(&settings);
  }
  void TearDown() override {
    setSettingsStore(nullptr);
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
  }
  // Stores a value under the program's application name.
  void put(const std::string& section, const std::string& key, const std::string& value) {
    SaveSetting(kAppName, section, key, value);
  }
  std::string get(const std::string& section, const std::string& key) {
    return GetSetting(kAppName, section, key, "<none>");
  }

  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  ScopedDialogService scopedDialogs{&dialogs};
};

}  // namespace hm
