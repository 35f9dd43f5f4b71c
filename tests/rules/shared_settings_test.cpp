// A setting that two windows show, open side by side: a change made in one
// shows in the other at once, so that neither shows what no longer holds.
#include <gtest/gtest.h>

#include "common/options/optview.h"
#include "mainwin/formopen.h"
#include "options/frmoptionv.h"
#include "options/optionsinit.h"
#include "print/fmdcprnsettei.h"
#include "tests/print/prnwin_fixture.h"

namespace hm::test {
namespace {

class SharedSettings : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    sOptionsInit();
  }
};

// カウントしない科目を先生の合計に含めない, in the print settings and in
// 表示 ＆ その他オプション: a tick in either, either way, shows in both and
// marks the timetable changed (the file holds the switch).
TEST_F(SharedSettings, TheNoCountTotalsSwitchShowsInBothWindows) {
  makeMain().show();
  school(2);
  gData.AppState = kAppLoaded;
  main->menu("menuInsatuS").Click();
  main->menu("menuOptionV").Click();
  flushDeletes();
  auto* print = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  auto* option = qobject_cast<frmOptionV*>(fFormFind("frmOptionV"));
  ASSERT_TRUE(print && option);
  QCheckBox* boxes[] = {print->CheckLCNT, option->Check[kVCheckLCNT]};
  const char* names[] = {"印刷設定", "表示 ＆ その他オプション"};
  for (int step = 0; step < 4; ++step) {
    const int by = step % 2;
    const bool on = !boxes[by]->isChecked();
    gData.DataChanged = 0;
    boxes[by]->click();
    flushDeletes();
    ASSERT_EQ(gOpt.OPTLCNT == 1, on) << names[by];
    for (int w = 0; w < 2; ++w) EXPECT_EQ(boxes[w]->isChecked(), on) << names[w] << " after a tick in " << names[by];
    EXPECT_EQ(gData.DataChanged, 1) << names[by];
  }
}

}  // namespace
}  // namespace hm::test
