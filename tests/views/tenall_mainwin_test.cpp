// ＡＩ一覧表示 as a user meets it: a placed timetable read from a file, the
// grid opened from the main window's menu, designs switched and the grid
// zoomed; the main window is kept as a picture beside the test
// (tenall_mainwin.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "common/hmeread.h"
#include "common/itte.h"
#include "engine/base/komainfo.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "common/runui.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/forms.h"
#include "platform/qt/menus.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/main_views_fixture.h"
#include "views/grids/frmtenall2.h"
#include "views/viewsinit.h"

namespace hm {
namespace {

class TenallFromMenuTest : public test::MainViewsTest {
protected:
  void SetUp() override {
    MainViewsTest::SetUp();
    sMainwinInit();
    sViewsInit();
    gOpt.GUIDEMSG = 1;
    gTenall.TipShown = true;
  }
  // The main window with golden.hme read and ＡＩ一覧表示 opened from its menu.
  frmTenall2* openGolden() {
    main = new mdi2018;
    main->resize(1280, 800);
    main->show();
    if (fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme") != 0) return nullptr;
    main->menu("menuITIRAN").Click();
    return static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  }
};

TEST_F(TenallFromMenuTest, OpenSwitchDesignsAndZoom) {
  frmTenall2* w = openGolden();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(main->menu("menuITIRAN").Checked());
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(w->isEnabled());

  // Teacher view in design 1, then design 2 (named on first use) in the room view.
  w->Option1[0]->click();
  EXPECT_EQ(gTenall.ViewKind, kTenallTeach);
  dialogs.inputAnswers.push_back("教室用");
  w->Option2[2]->click();
  EXPECT_EQ(gTenall.sSizeNo, "2");
  w->Option1[2]->click();
  EXPECT_EQ(gTenall.ViewKind, kTenallRoom);
  w->Command1[0]->click();  // 拡大
  w->Command9->click();     // 横幅一杯
  EXPECT_EQ(gTenall.XMAX, gGrid.ColCount);
  // Back to design 1: the teacher view again.
  w->Option2[1]->click();
  EXPECT_EQ(gTenall.ViewKind, kTenallTeach);
  w->Command5->click();  // マークヘルプ
  EXPECT_TRUE(main->menu("menuMKHelp").Checked());
  QCoreApplication::processEvents();
  main->grab().save("tenall_mainwin.png");

  // Closing takes the check mark away.
  ASSERT_TRUE(w->Unload());
  EXPECT_FALSE(main->menu("menuITIRAN").Checked());
}

// The overview is resized (tiled, or the main window maximised) while the
// main window is disabled, as it is while a tile list lays itself out: the
// grid still follows the window's new size.
TEST_F(TenallFromMenuTest, AResizeWhileTheMainWindowIsDisabledLaysTheGridOut) {
  frmTenall2* w = openGolden();
  ASSERT_NE(w, nullptr);
  QCoreApplication::processEvents();
  const int before = w->Pic1->width();
  main->setEnabled(false);
  w->Move(0, 0, w->Width() + 3000, w->Height());
  QCoreApplication::processEvents();
  main->setEnabled(true);
  EXPECT_GT(w->Pic1->width(), before + 100);
}

// A piece dragged out of the grid onto the bare frame of the main window is
// let go there: the drag ends at the frame and a release moves nothing.
TEST_F(TenallFromMenuTest, ADragOntoTheBareFrameEndsThere) {
  frmTenall2* w = openGolden();
  ASSERT_NE(w, nullptr);
  QWidget* sub = w->parentWidget();
  ASSERT_NE(sub, nullptr);
  sub->setGeometry(0, 0, 900, 450);  // bare frame right of and below the grid
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.data()));
  QCoreApplication::processEvents();
  // The first cell of the grid that holds a piece.
  QPoint from;
  for (int r = 1; r <= 6 && from.isNull(); ++r)
    for (int c = 1; c <= 12 && from.isNull(); ++c) {
      const QPoint p(Twips::toPixels(c * gTenall.Xdiff + gTenall.Xdiff / 2.0),
                     Twips::toPixels(r * gTenall.Ydiff + gTenall.Ydiff / 2.0));
      if (!w->Pic1->rect().contains(p)) continue;
      QTest::mousePress(w->Pic1, Qt::LeftButton, {}, p);
      if (GrabInfo.Class != 0 || GrabInfo.Teach != 0) from = p;
      else QTest::mouseRelease(w->Pic1, Qt::LeftButton, {}, p);
    }
  ASSERT_FALSE(from.isNull()) << "no piece in the grid";
  const int32_t depth = gUndo.ItteDepth;
  QTest::mouseMove(w->Pic1, from + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w->Pic1);
  QWidget* frame = main->mdiArea()->viewport();
  const QPoint bare = w->Pic1->mapFromGlobal(frame->mapToGlobal(QPoint(frame->width() - 20, frame->height() - 20)));
  ASSERT_EQ(frame->childAt(frame->mapFromGlobal(w->Pic1->mapToGlobal(bare))), nullptr);
  QTest::mouseMove(w->Pic1, bare);
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(GrabInfo.Class, 0);
  EXPECT_EQ(GrabInfo.Teach, 0);
  QTest::mouseRelease(w->Pic1, Qt::LeftButton, {}, bare);
  EXPECT_EQ(gUndo.ItteDepth, depth) << "nothing moved";
}

// A run that shows its progress live: the grid opens on the asked view and its
// timer repaints it while the run is busy.
TEST_F(TenallFromMenuTest, RunShowsTheGridLive) {
  main = new mdi2018;
  main->show();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  gOpt.SINTYOK = 2;
  gData.BusyState = kBusyRun;
  runUi().sLiveViewShow(false);
  auto* w = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(gTenall.ViewKind, kTenallTeach);
  EXPECT_TRUE(w->Timer1.Enabled());
  int repaints = 0;
  auto old = w->Pic1->changed;
  w->Pic1->changed = [&] {
    ++repaints;
    if (old) old();
  };
  w->Timer1.fire();
  EXPECT_GT(repaints, 0);
  EXPECT_TRUE(w->Timer1.Enabled());
  gData.BusyState = kBusyIdle;
  w->Timer1.fire();
  EXPECT_FALSE(w->Timer1.Enabled());
}

// A right click on a placed piece opens the overview pop-up with the piece
// clicked; afterwards nothing stays grabbed. The strip opens its own pop-up.
TEST_F(TenallFromMenuTest, RightClickOpensThePopUpAndForgetsTheGrab) {
  main = new mdi2018;
  main->show();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  main->menu("menuITIRAN").Click();
  auto* w = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_NE(w, nullptr);
  w->Option1[1]->click();
  std::vector<std::string> opened;
  int grabbedClass = -1;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened.push_back(m->Name());
    if (opened.size() == 1) grabbedClass = GrabInfo.Class;
    return nullptr;
  });
  // The first placed cell of the first class row.
  const TenallVars& v = gTenall;
  int col = 0;
  for (int c = 1; c <= v.XMAX && col == 0; ++c)
    if (gData.KomaSlotNoC[1][slotIndex(gGrid.dayOf(c), gGrid.periodOf(c))].SlotStat[1] >= 10) col = c;
  ASSERT_GT(col, 0);
  const double x = col * v.Xdiff + v.Xdiff / 2.0, y = 1.5 * v.Ydiff;
  w->Pic1_MouseDown(2, 0, x, y);
  w->Pic1_MouseUp(2, 0, x, y);
  EXPECT_NE(ClickInfo.Index, 0);
  EXPECT_EQ(GrabInfo.Class, 0);
  w->Pic3_MouseDown(2, 0, 100, 100);
  w->Pic3_MouseUp(2, 0, 100, 100);
  Menus::setPopupChooser(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"popITIRAN", "popITIRANN"}));
  EXPECT_EQ(grabbedClass, 1);
  EXPECT_EQ(GrabInfo.Class, 0);
  EXPECT_EQ(GrabInfo.Teach, 0);
}


// As a user meets the adjustment tools: 駒はずし from the pop-up of a placed
// piece puts it in the remaining strip; 残り駒処理 under a 5-second limit ends
// with its closing box.
TEST_F(TenallFromMenuTest, TakeOffFromThePopUpThenRemainingPieceRun) {
  main = new mdi2018;
  main->show();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  main->menu("menuITIRAN").Click();
  auto* w = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_NE(w, nullptr);
  w->Option1[1]->click();
  const TenallVars& v = gTenall;
  int col = 0;
  for (int c = 1; c <= v.XMAX && col == 0; ++c) {
    const KomaSlotNo& n = gData.KomaSlotNoC[1][slotIndex(gGrid.dayOf(c), gGrid.periodOf(c))];
    if (n.SlotStat[1] >= 10 && n.SlotStat[1] <= 13) col = c;
  }
  ASSERT_GT(col, 0);
  const int32_t before = gData.NokoriSuu;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    return m->Name() == "popITIRAN" ? main->menus().item("pop1Hazusi") : nullptr;
  });
  const double x = col * v.Xdiff + v.Xdiff / 2.0, y = 1.5 * v.Ydiff;
  w->Pic1_MouseDown(2, 0, x, y);
  w->Pic1_MouseUp(2, 0, x, y);
  Menus::setPopupChooser(nullptr);
  EXPECT_GT(gData.NokoriSuu, before);
  ASSERT_FALSE(gData.NokoriList.empty());
  bool listed = false;
  for (int i = 1; i <= gData.NokoriList[0].Idx; ++i) listed |= gData.NokoriList[i].Class == 1;
  EXPECT_TRUE(listed);
  test::expectTextsFit(w);

  gOpt.OPTTRYLIMIT = 5;
  w->Command4->click();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().title, "残り駒処理");
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(w->isEnabled());
  test::expectTextsFit(w);
}

// F1 in the overview asks for help as anywhere else in the program: with the
// grid, the strip or the window's own empty area focused. The overview has
// no topic of its own, so the contents.
TEST_F(TenallFromMenuTest, F1InTheOverviewAsksForHelp) {
  frmTenall2* w = openGolden();
  ASSERT_NE(w, nullptr);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  std::vector<int> asked;
  setHelpOpenHook([&asked](const std::string&, int topic) {
    asked.push_back(topic);
    return true;
  });
  const std::pair<QWidget*, const char*> focus[] = {{w->Pic1, "grid"}, {w->Pic3, "strip"}, {w, "empty area"}};
  for (const auto& [on, what] : focus) {
    asked.clear();
    on->setFocus();
    QTest::keyClick(on, Qt::Key_F1);
    EXPECT_EQ(asked, std::vector<int>{0}) << what;
  }
  setHelpOpenHook(nullptr);
}

// A size option clicked lays the window out while it is disabled; the keys
// stay on the option (arrows go on to the next size), not on the main window.
TEST_F(TenallFromMenuTest, ASizeOptionKeepsTheKeys) {
  frmTenall2* w = openGolden();
  ASSERT_NE(w, nullptr);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  dialogs.inputAnswers.push_back("教室用");
  QTest::mouseClick(w->Option2[2], Qt::LeftButton);
  EXPECT_EQ(gTenall.sSizeNo, "2");
  EXPECT_TRUE(w->Option2[2]->hasFocus());
  QTest::keyClick(main->windowHandle(), Qt::Key_Up);
  EXPECT_EQ(gTenall.sSizeNo, "1");
  EXPECT_TRUE(w->Option2[1]->hasFocus());
}

// The first run of a session opens the overview itself; no control of it has
// the focus then, and Esc pressed at once (wherever the keys go in the main
// window) is the stop request all the same.
TEST_F(TenallFromMenuTest, EscStopsARunThatOpenedTheOverviewItself) {
  main = new mdi2018;
  main->resize(1280, 800);
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  gOpt.SINTYOK = 1;
  runUi().sRunWinOpen("時間割作成", "時間割作成処理のログ", "時間割の作成を始めました（準備中）");
  runUi().sLiveViewShow(true);
  QCoreApplication::processEvents();
  ASSERT_EQ(gData.BusyState, kBusyRun);
  ASSERT_EQ(gRun.StopReq, kStopGoOn);
  // The keys are on a child window's frame, not on a control.
  ASSERT_NE(qobject_cast<QMdiSubWindow*>(QApplication::focusWidget()), nullptr);
  QTest::keyClick(main->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(gRun.StopReq, kStopRequested);
  runUi().sRunWinClose();
  gRun.StopReq = kStopGoOn;
  QTest::keyClick(main->windowHandle(), Qt::Key_Escape);  // no run: nothing
  EXPECT_EQ(gRun.StopReq, kStopGoOn);
}

}  // namespace
}  // namespace hm
