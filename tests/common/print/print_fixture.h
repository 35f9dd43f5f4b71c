#pragma once
// Fixture of the print settings tests: the data fixture with the print
// records and dialog state back to their start, and scripted printers.
#include "common/print/orient.h"
#include "common/print/prndlg.h"
#include "common/print/prnsettings.h"
#include "platform/print_script.h"
#include "tests/common/data_fixture.h"

namespace hm {

class PrintTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    resetPrint();
    setPrinterService(&prn);
  }
  void TearDown() override {
    setPrinterService(nullptr);
    resetPrint();
    DataTest::TearDown();
  }
  static void resetPrint() {
    gPrnSet = PrintSettings{};
    gTxtSet = TextSettings{};
    gPrnDlg = PrnDlgState{};
    gOrient = OrientState{};
  }
  ScriptedPrinters prn;
};

}  // namespace hm
