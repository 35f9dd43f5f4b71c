/*
 * Checks the state behind the run window: the busy and stop flags, the countdown, the question for
 * the time limit and the progress texts. HeadlessRunUi replaces the real window, and the tests
 * read the results from gRunUi, gRun, gData and gOpt. SetUp and TearDown both reset gRunUi, since
 * it is global.
 */
#include "common/runui.h"

#include <gtest/gtest.h>

#include "common/runlog.h"
#include "platform/runtime.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class RunUiTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    gRunUi = RunUiState{};
  }
  void TearDown() override {
    // The clock override captures a local of the test by reference and must not outlive it.
    clearClockOverride();
    gRunUi = RunUiState{};
    DataTest::TearDown();
  }
};

TEST_F(RunUiTest, OpeningAndClosingMarkBusyAndStop) {
  HeadlessRunUi ui;
  ScopedRunUi scoped(&ui);
  // Leftovers of an earlier run: opening the window has to clear both.
  gRun.StopReq = kStopRequested;
  gRunUi.TimeUp = true;
  runUi().sRunWinOpen("時間割作成", "時間割作成処理のログ", "時間割の作成を始めました（準備中）");
  EXPECT_EQ(gData.BusyState, kBusyRun);
  EXPECT_EQ(gRun.StopReq, kStopGoOn);
  EXPECT_FALSE(gRunUi.TimeUp);
  runUi().sRunLabel("授業のチェックと評価をしています");
  EXPECT_EQ(runUi().fRunLabel(), "授業のチェックと評価をしています");
  runUi().sRunWinClose();
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_EQ(gRun.StopReq, kStopRequested);
}

TEST_F(RunUiTest, CountdownRunsOutOnTheWallClockAndClosesTheWindow) {
  double now = 100;
  setClockOverride([] { return LocalDateTime{}; }, [&] { return now; });
  HeadlessRunUi ui;
  ui.sRunWinOpen("", "", "");
  gRunUi.TimeLeft = 2;
  ui.sRunClockStart(RunClock::Run);
  // The countdown starts at 100 with 2 seconds left. At 101.2 one whole second has passed and 1
  // remains; at 102.5 two have passed, so the time is up and the poll itself closes the window.
  now = 101.2;
  ui.poll();
  EXPECT_EQ(gRunUi.TimeLeft, 1);
  EXPECT_TRUE(ui.open);
  now = 102.5;
  ui.poll();
  EXPECT_EQ(gRunUi.TimeLeft, 0);
  EXPECT_TRUE(gRunUi.TimeUp);
  EXPECT_FALSE(ui.open);
  EXPECT_EQ(gRun.StopReq, kStopRequested);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

TEST_F(RunUiTest, TimeQuestionTakesTheStoredLimitOrTheScriptedAnswer) {
  HeadlessRunUi ui;
  // With no stored limit the question yields 300 and marks the data as changed. The scripted
  // answer 0 is returned as it is and leaves the mark alone.
  gOpt.SEIGEN = 0;
  EXPECT_EQ(ui.fRunTimeAsk("指定された授業の"), 300);
  EXPECT_EQ(gRunUi.SakuseiTarget, "指定された授業の");
  EXPECT_EQ(gData.DataChanged, 1);
  gData.DataChanged = 0;
  ui.timeAnswer = 0;
  EXPECT_EQ(ui.fRunTimeAsk(""), 0);
  EXPECT_EQ(gData.DataChanged, 0);
}

TEST_F(RunUiTest, ProgressTextsAndBar) {
  gRunUi.TimeLeft = 5;
  EXPECT_EQ(fTimeLeftText(), "残り時間  5 秒");
  EXPECT_EQ(fRunCaption(), "ハルモのルカノ時間割");
  gOpt.gstrOptReg = "4";
  EXPECT_EQ(fRunCaption(), "ハルモのルカノ時間割  ★全体オプションを解除中★");

  EXPECT_LT(fProgressShare(false), 0);  // no piece blocks: no bar
  // With 9 pieces and 5 left the share is exactly 0.5, not 4/9.
  gData.KomaSuu = 9;
  gData.NokoriSuu = 5;
  EXPECT_DOUBLE_EQ(fProgressShare(false), 0.5);
  EXPECT_EQ(fProgressText(false), "残り  5 駒 ");

  gData.ClassTbl.assign(2, {});
  gData.LessonTbl.assign(2, {});
  gData.TeachTbl.assign(2, {});
  gData.ClassCnt = 1;
  gData.ClassTbl[1].Name = "1年A組";
  gData.LessonTbl[1].Name = "数学";
  gData.TeachTbl[1].Name = "山田";
  gData.SJyugyoTbl.assign(2, {});
  SJyugyoRec& g = gData.SJyugyoTbl[1];
  g.Name = "選択A";
  g.RowCnt = 2;
  g.Rows[1] = {1, 0, 1, 1, {}, 0};
  gRunUi.SikoKind = 2;
  gRunUi.SikoIdx = 1;
  gRunUi.SikoBlock = 1;
  EXPECT_EQ(fProgressText(false), "残り  5 駒  (選択A・数学・1年A組・山田～）を試行中");

  // Class 1 of 1 gives 0.5, so the bar is not yet full while the last class is being swept.
  gRunUi.SweepClassNo = 1;
  EXPECT_DOUBLE_EQ(fProgressShare(true), 0.5);
  EXPECT_EQ(fProgressText(true), "現在、 クラス「1年A組」を精査中 ");
}

}  // namespace
}  // namespace hm
