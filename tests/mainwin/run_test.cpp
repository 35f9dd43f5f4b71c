// A long operation shown in the progress and log windows through the run
// interface, stopped by the user.
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

#include "mainwin/formopen.h"
#include "mainwin/frmmsg.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::test {
namespace {

class Run : public WindowTest {
protected:
  frmMsg* msg() { return static_cast<frmMsg*>(fFormFind("frmMsg")); }
  fmLOG* log() { return static_cast<fmLOG*>(fFormFind("fmLOG")); }
  std::string logText() { return log()->Text1->toPlainText().toStdString(); }

  // A run as the creation runs will do it: open, log, count down, work in
  // units that yield and look at the stop flag.
  int simulatedRun(const std::function<void(int unit)>& user) {
    RunUi& ui = runUi();
    ui.sRunWinOpen("時間割作成", "時間割作成処理のログ", "時間割の作成を始めました（準備中）");
    sLogSet("時間割の作成を始めました\r\n");
    gRunUi.TimeLeft = 300;
    ui.sRunClockStart(RunClock::Run);
    int unit = 0;
    for (; unit < 1000; ++unit) {
      ui.sRunLabel("駒入れ " + std::to_string(unit));
      sLogAdd("試行 " + std::to_string(unit));
      user(unit);
      DoEvents();
      if (gRun.StopReq > 0) break;
    }
    ui.sRunClockStop();
    ui.sRunWinClose();
    sLogAdd("時間割作成を中断しました");
    return unit;
  }
};

TEST_F(Run, StopButtonEndsTheRunAndTheLogKeepsItsCourse) {
  makeMain().show();
  const int units = simulatedRun([this](int unit) {
    if (unit == 0) {
      EXPECT_EQ(gData.BusyState, kBusyRun);
      EXPECT_EQ(gRun.StopReq, kStopGoOn);
      EXPECT_TRUE(msg()->comCHUDAN->isVisible());
      EXPECT_EQ(msg()->Caption(), "時間割作成");
      EXPECT_EQ(log()->Caption(), "時間割作成処理のログ");
      EXPECT_NEAR(log()->Top(), msg()->Height() + 100, 20);
      msg()->Timer2.fire();  // the seconds left
      msg()->Timer1.fire();  // the progress bar
      expectTextsFit(msg(), "during a run");
      expectTextsFit(log());
    }
    if (unit == 3) QTest::mouseClick(msg()->comCHUDAN, Qt::LeftButton);
  });
  EXPECT_EQ(units, 3);
  EXPECT_EQ(msg(), nullptr);  // closed
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_EQ(gRun.StopReq, kStopRequested);
  ASSERT_NE(log(), nullptr);  // the log stays with the whole course
  EXPECT_EQ(logText(), "時間割の作成を始めました\n試行 0\n試行 1\n試行 2\n試行 3\n時間割作成を中断しました\n");
}

TEST_F(Run, EscInEitherWindowStopsOnlyWhileBusy) {
  makeMain().show();
  const int units = simulatedRun([this](int unit) {
    if (unit == 2) QTest::keyClick(log()->Text1, Qt::Key_Escape);
  });
  EXPECT_EQ(units, 2);
  gRun.StopReq = kStopGoOn;
  QTest::keyClick(log()->Text1, Qt::Key_Escape);  // after the run: nothing
  EXPECT_EQ(gRun.StopReq, kStopGoOn);

  const int again = simulatedRun([this](int unit) {
    if (unit == 1) QTest::keyClick(msg()->comCHUDAN, Qt::Key_Escape);
  });
  EXPECT_EQ(again, 1);
}

TEST_F(Run, CountdownTakesTheProductCaptionAndClosesAtZero) {
  makeMain();
  runUi().sRunWinOpen("時間割作成", "時間割作成処理のログ", "");
  gRunUi.TimeLeft = 2;
  runUi().sRunClockStart(RunClock::Run);
  EXPECT_TRUE(msg()->picBox->isVisibleTo(msg()));
  msg()->Timer2.fire();
  EXPECT_EQ(msg()->Caption(), "ハルモのルカノ時間割");
  EXPECT_EQ(msg()->Label1->text().toStdString(), "残り時間  1 秒");
  EXPECT_FALSE(gRunUi.TimeUp);
  msg()->Timer2.fire();
  flushDeletes();
  EXPECT_EQ(msg(), nullptr);
  EXPECT_TRUE(gRunUi.TimeUp);
  EXPECT_EQ(gRun.StopReq, kStopRequested);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

TEST_F(Run, ProgressPictureShowsTheRemainingPiecesAndTheBar) {
  makeMain();
  runUi().sRunWinOpen("", "", "");
  gData.KomaSuu = 0;
  msg()->Timer1_Timer();  // no piece blocks: text only, no bar
  EXPECT_EQ(msg()->picBox->pixel(2, 2), 0xFFFFFF);
  gData.KomaSuu = 9;
  gData.NokoriSuu = 0;
  msg()->Timer1_Timer();
  EXPECT_EQ(msg()->picBox->pixel(2, 2), 0x00FF00);
  msg()->setWindowState(WindowStateMinimized);
  msg()->Timer3_Timer();
  EXPECT_EQ(msg()->WindowState(), WindowStateNormal);
}

TEST_F(Run, WritingToAClosedLogLoadsItWithOnlyTheNewLines) {
  makeMain();
  sLogAdd("一行目");
  ASSERT_NE(log(), nullptr);
  EXPECT_EQ(logText(), "一行目\n");
  log()->Unload();
  flushDeletes();
  sLogAdd("二行目");
  EXPECT_EQ(logText(), "二行目\n");
}

TEST_F(Run, LabelAfterTheRunDoesNotMarkTheProgramBusy) {
  makeMain();
  runUi().sRunWinOpen("", "", "");
  runUi().sRunWinClose();
  runUi().sRunLabel("終わり");
  runUi().sRunWinHide();
  EXPECT_EQ(msg(), nullptr);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}


// A run with the live overview: the overview opens after the progress window,
// repaints, is clicked and brought forward by the user; the progress window
// with its countdown and 中 断 stays in front of it all along.
TEST_F(Run, TheProgressWindowStaysAboveTheLiveOverview) {
  sStubOverviewSET();
  mdi2018& m = makeMain();
  m.show();
  gOpt.SINTYOK = 1;
  QMdiArea* area = m.mdiArea();
  auto front = [area] { return area->subWindowList(QMdiArea::StackingOrder).last()->widget(); };
  int checked = 0;
  simulatedRun([&](int unit) {
    Form* overview = fFormFind("frmTenall2");
    switch (unit) {
      case 0: runUi().sLiveViewShow(true); break;
      case 1: {
        // A click on the overview where the progress window is not.
        const QPoint at = overview->mapTo(&m, QPoint(overview->width() - 20, overview->height() - 20));
        QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(m.ActiveForm(), overview);
        break;
      }
      case 2: overview->ZOrder(); break;
      case 3: overview->setWindowState(WindowStateNormal); break;
      case 4: m.Arrange(1); break;
      case 5: gRun.StopReq = kStopRequested; break;
    }
    if (unit <= 4) {
      EXPECT_EQ(front(), msg()) << "unit " << unit;
      ++checked;
    }
  });
  EXPECT_EQ(checked, 5);
}

}  // namespace
}  // namespace hm::test
