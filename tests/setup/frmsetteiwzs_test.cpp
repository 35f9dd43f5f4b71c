// The name set-up choice after a new timetable: where each choice leads, and
// the end of the set-up when no set-up window follows.
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

class SetteiWZS : public SetupTest {
protected:
  frmSetteiWZS* open() {
    makeMain();
    gData.BusyState = kBusyRun;
    sFormOpen("frmSetteiWZS");
    return find<frmSetteiWZS>("frmSetteiWZS");
  }
};

TEST_F(SetteiWZS, TheChosenSetUpOpensAndKeepsTheProgramBusy) {
  setFormFactory("frmSetteiWZ1b", [] { return new Form("frmSetteiWZ1b"); });
  frmSetteiWZS* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "名称の簡単設定を行いますか？");
  EXPECT_TRUE(w->Option1[0]->isChecked());
  expectTextsFit(w);
  w->Option1[2]->click();
  w->Command1->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZS"));
  EXPECT_TRUE(isLoaded("frmSetteiWZ1b"));
  EXPECT_EQ(gData.BusyState, kBusyRun);
  setFormFactory("frmSetteiWZ1b", nullptr);
}

TEST_F(SetteiWZS, WithoutAFollowingWindowTheSetUpEnds) {
  // The close box, 行わない, and a set-up window the program does not have.
  for (int way = 0; way < 3; ++way) {
    frmSetteiWZS* w = open();
    ASSERT_NE(w, nullptr) << way;
    if (way == 0) {
      EXPECT_TRUE(w->Unload());
    } else {
      if (way == 2) setFormFactory("frmSetteiWZ1a", nullptr);
      w->Option1[way == 1 ? 9 : 1]->click();
      w->Command1->click();
      sSetupInit();
    }
    EXPECT_FALSE(isLoaded("frmSetteiWZS")) << way;
    EXPECT_EQ(gData.BusyState, kBusyIdle) << way;
    EXPECT_TRUE(isLoaded("frmAutoReport")) << way;
    closeAll();
  }
}

TEST_F(SetteiWZS, ItsTimerBringsItForwardEnabled) {
  frmSetteiWZS* w = open();
  EXPECT_EQ(w->Timer1.Interval(), 20000);
  EXPECT_TRUE(w->Timer1.Enabled());
  w->setEnabled(false);
  w->Timer1.fire();
  EXPECT_TRUE(w->isEnabled());
}

}  // namespace
}  // namespace hm::test
