/*
 * Opens stub windows under real form names, runs the subForms functions on them and checks which
 * stay loaded. The unload functions return how many windows are left besides the main window
 * mdi2018, so the expected numbers can be counted off from the stubs each test opens.
 */
#include "common/childwin.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/forms.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class ChildWin : public DataTest {
protected:
  StubForm& open(const std::string& name, bool visible = true) {
    // Each stub has its own heap allocation, so the references handed out stay valid when the
    // vector grows.
    forms.push_back(std::make_unique<StubForm>(name, visible));
    return *forms.back();
  }
  void TearDown() override {
    forms.clear();
    DataTest::TearDown();
  }
  std::vector<std::unique_ptr<StubForm>> forms;
};

TEST_F(ChildWin, UnloadAllLeavesTheMainWindowAndCountsRefusals) {
  StubForm& main = open("mdi2018");
  open("frmClassA");
  StubForm& stubborn = open("frmsinki");
  stubborn.refuseUnload = true;
  StubForm& status = open("frmAutoReport");
  // The status window stays beside the window that kept itself open.
  EXPECT_EQ(subFormsUnload(), 2);
  EXPECT_TRUE(main.loaded());
  EXPECT_TRUE(stubborn.loaded());
  EXPECT_TRUE(status.loaded());
  stubborn.refuseUnload = false;
  // With nothing refusing any more, the status window goes in the same call.
  EXPECT_EQ(subFormsUnload(), 0);
  EXPECT_FALSE(status.loaded());
}

TEST_F(ChildWin, VariantsKeepWhatTheyExempt) {
  open("mdi2018");
  StubForm& report = open("frmAutoReport", false);
  StubForm& grid = open("frmTenall2");
  StubForm& hidden = open("frmClassA", false);
  StubForm& shown = open("frmTeachA");
  StubForm& cname = open("frmCName", false);
  // Left are frmAutoReport, frmTenall2, frmTeachA and frmCName. The report stays although hidden,
  // and frmCName because it is named in the call.
  EXPECT_EQ(subFormsUnloadHidden("frmCName"), 4);
  EXPECT_FALSE(hidden.loaded());
  EXPECT_TRUE(report.loaded() && cname.loaded() && shown.loaded());

  // With SINTYOK at 1 the grid window survives and is restored from minimized, while the report is
  // now unloaded.
  gOpt.SINTYOK = 1;
  grid.windowState = WindowStateMinimized;
  EXPECT_EQ(subFormsUnloadSakusei(), 1);
  EXPECT_TRUE(grid.loaded());
  EXPECT_EQ(grid.windowState, WindowStateNormal);
  EXPECT_FALSE(report.loaded());
}

TEST_F(ChildWin, UnloadExceptKeepsTheStatusWindowAndTheNamedOne) {
  open("mdi2018");
  StubForm& report = open("frmAutoReport");
  StubForm& jyu = open("frmJyugyo");
  StubForm& other = open("frmRoomA");
  EXPECT_EQ(subFormsUnloadExcept("frmJyugyo"), 2);
  EXPECT_TRUE(report.loaded() && jyu.loaded());
  EXPECT_FALSE(other.loaded());
  EXPECT_EQ(subFormsEnabled(false), 2);
  EXPECT_FALSE(report.enabled);
}

}  // namespace
}  // namespace hm
