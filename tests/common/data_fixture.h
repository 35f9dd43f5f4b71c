#pragma once
// Test fixture for code that works on the global data: every global structure
// back to its start value, an in-memory settings store and scripted dialogs
// installed for the test and removed after it.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace hm {

// The timetable file's text of the data in memory without its first line,
// which holds the date and time of writing: two texts taken a second apart
// still compare equal when the data are.
inline std::string fHmeDataText() {
  std::string t;
  EXPECT_EQ(fHmeText(true, t), 0);
  const std::size_t eol = t.find('\n');
  return eol == std::string::npos ? std::string() : t.substr(eol + 1);
}

// Lesson row i of the data in memory.
inline JyugyoRec& J(int i) { return gData.JyugyoTbl[i]; }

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
    // The undo stacks live beside gUndo; a step left on them would be taken
    // back by the next test's first undo of the same step number.
    sItteInit();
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
