#pragma once
// Fixture of the print engine tests: the print fixture with the print set at
// its defaults (Letters 3, 10 pt, margins 15/10 mm), a scripted printer
// "LBP", the run state back to its start, the windows the engine opens
// recorded, and the kind table's entries given back after the test.
#include <map>
#include <string>
#include <vector>

#include "common/print/prnsettings.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "print/engine/prnrun.h"
#include "tests/common/print/print_fixture.h"

namespace hm {

class PrnEngineTest : public PrintTest {
protected:
  void SetUp() override {
    PrintTest::SetUp();
    gPrnRun = PrintRunState{};
    prn.add("LBP");
    prnSetteiLoad(false);
    setFormShowHook([this](const std::string& name, bool) {
      opened.push_back(name);
      return true;
    });
  }
  void TearDown() override {
    for (auto& [kind, entry] : kept) prnKindEntry(kind) = entry;
    setFormShowHook(nullptr);
    setDoEventsHook(nullptr);
    while (hourglassDepth() > 0) hourglassOff();
    gPrnRun = PrintRunState{};
    PrintTest::TearDown();
  }
  // The entry of a kind, given back as it was after the test.
  PrnKindEntry& entry(int16_t kind) {
    if (!kept.count(kind)) kept[kind] = prnKindEntry(kind);
    return prnKindEntry(kind);
  }
  // The print dialog answers OK once.
  void dialogOk() { prn.dialogAnswers.push_back({true, nullptr}); }

  std::vector<std::string> opened;
  std::map<int16_t, PrnKindEntry> kept;
};

}  // namespace hm
