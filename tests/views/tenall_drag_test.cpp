// Manual adjustment on the overview grid offscreen, driven by synthesized
// mouse events as a user would: a piece moved within the grid, a remaining
// piece dragged from the strip into the grid, a placed piece dragged onto the
// strip; the drag preview on screen; edge scrolling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QTest>

#include "common/itte.h"
#include "common/komagrid.h"
#include "common/edition.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/manual_drag.h"
#include "views/grids/frmmark.h"
#include "platform/qt/twips.h"
#include "tests/engine/school_builder.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/views_fixture.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/tenall_edge.h"

namespace hm {
namespace {

using namespace school;

class TenallDragTest : public test::ViewsTest {
protected:
  void SetUp() override {
    ViewsTest::SetUp();
    gOpt.GUIDEMSG = 1;
    gTenall.TipShown = true;
    gOpt.ONAJI = 0;
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
    for (int i = 1; i <= 6; ++i) {
      gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
      gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
      gData.TeachTbl[addTeacher()].Name = "先生" + std::to_string(i);
    }
    gData.LessonTbl[addSubject()].Name = "国語";
    gData.LessonTbl[addSubject()].Name = "数学";
    for (int c = 1; c <= 6; ++c) {
      const int16_t j = addJyugyo(c, c, 1, c, {1, 1});
      placeJ(j, 1, 1, c);
      placeJ(j, 2, 2, c);
      addJyugyo(c, c, 2, c, {1});  // a remaining piece
    }
    rebuild();
  }
  frmTenall2& open() {
    win = new frmTenall2;
    win->resize(1300, 700);
    QCoreApplication::processEvents();
    win->reDisp();
    QCoreApplication::processEvents();
    return *win;
  }
  // Centre of grid cell (column, row), in pixels of Pic1.
  static QPoint cell(int c, int r) {
    return {Twips::toPixels(c * gTenall.Xdiff + gTenall.Xdiff / 2.0), Twips::toPixels(r * gTenall.Ydiff + gTenall.Ydiff / 2.0)};
  }
  // A point of one control in the coordinates of another.
  static QPoint in(QWidget* from, QWidget* to, QPoint p) { return to->mapFromGlobal(from->mapToGlobal(p)); }
  JyugyoRec& J(int i) { return gData.JyugyoTbl[i]; }

  QPointer<frmTenall2> win;
};

TEST_F(TenallDragTest, APieceMovedToAFreeSlotWithItsPreviewOnScreen) {
  frmTenall2& w = open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  test::expectTextsFit(&w, "opened");
  const QImage before = w.Pic1->image().copy();
  // Class 3's piece on Monday 3rd.
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  EXPECT_EQ(GrabInfo.Index, 5);
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w.Pic1);
  EXPECT_EQ(TeianMode, 2);

  // The preview: class 3's row changed, class 5's row did not.
  QCoreApplication::processEvents();
  const QImage shot = w.grab().toImage();
  ASSERT_FALSE(shot.isNull());
  shot.save("tenall_drag_preview.png");
  const QImage grid = w.Pic1->image();
  auto rowPart = [](const QImage& img, int r) {
    const int top = Twips::toPixels(r * gTenall.Ydiff), h = Twips::toPixels(gTenall.Ydiff);
    return img.copy(0, top, img.width(), h);
  };
  EXPECT_NE(rowPart(grid, 3), rowPart(before, 3));
  EXPECT_EQ(rowPart(grid, 5), rowPart(before, 5));
  int inked = 0;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) inked += shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_GT(inked, 100);  // not a blank image

  // Released on Monday 5th of its own row: moved, one undo step.
  QTest::mouseMove(w.Pic1, cell(5, 3));
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(5, 3));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(J(5).Day[1], 1);
  EXPECT_EQ(J(5).Period[1], 5);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(GrabInfo.Class, 0);
}

TEST_F(TenallDragTest, AReleaseOverTheWindowsOwnControlsMovesNothing) {
  frmTenall2& w = open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w.Pic1);
  // Over class 4's row the piece would change hands: the other-row icon.
  QTest::mouseMove(w.Pic1, cell(3, 4));
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
  // Released over a shown-item box: the piece is let go, nothing moves.
  QCheckBox* box = w.Check1[0];
  ASSERT_NE(box, nullptr);
  const QPoint onBox = in(box, w.Pic1, QPoint(3, box->height() / 2));
  QTest::mouseMove(w.Pic1, onBox);
  ASSERT_EQ(fDragSource(), w.Pic1);
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, onBox);
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(GrabInfo.Class, 0);
  EXPECT_EQ(GrabInfo.Teach, 0);
  EXPECT_EQ(J(5).Period[1], 3) << "nothing moved";
  EXPECT_EQ(gUndo.ItteDepth, 0);
}

TEST_F(TenallDragTest, ARemainingPieceIntoTheGridAndAPlacedPieceOntoTheStrip) {
  frmTenall2& w = open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_GE(gData.NokoriList[0].Idx, 6);
  const int rest = gData.NokoriList[1].Idx;
  const int cls = gData.JyugyoTbl[rest].Class;
  const QPoint slot0(Twips::toPixels(w.Pic3->Width() / gTenall.iNokoriDisp / 2), Twips::toPixels(w.Pic3->Height() / 2));
  QTest::mousePress(w.Pic3, Qt::LeftButton, {}, slot0);
  EXPECT_EQ(GrabInfo.RowAxis, 9);
  QTest::mouseMove(w.Pic3, slot0 + QPoint(3, 0));
  ASSERT_EQ(fDragSource(), w.Pic3);
  const QPoint target = in(w.Pic1, w.Pic3, cell(6, cls));  // Monday 6th of its class
  QTest::mouseMove(w.Pic3, target);
  QTest::mouseRelease(w.Pic3, Qt::LeftButton, {}, target);
  EXPECT_EQ(J(rest).Day[1], 1);
  EXPECT_EQ(J(rest).Period[1], 6);
  EXPECT_EQ(gUndo.ItteDepth, 1);

  // Class 2's Tuesday piece onto the strip: taken off, one undo step.
  const QPoint from = cell(6 + 2, 2);
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, from);
  ASSERT_EQ(GrabInfo.Index, 3);
  QTest::mouseMove(w.Pic1, from + QPoint(0, 4));
  ASSERT_EQ(fDragSource(), w.Pic1);
  const QPoint strip = in(w.Pic3, w.Pic1, slot0);
  QTest::mouseMove(w.Pic1, strip);
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, strip);
  EXPECT_EQ(J(3).Day[2], 0);
  EXPECT_EQ(J(3).Period[2], 0);
  EXPECT_EQ(J(3).Stat[2], 10);
  EXPECT_EQ(gUndo.ItteDepth, 2);
  sItteModosu();
  EXPECT_EQ(J(3).Day[2], 2);
}

TEST_F(TenallDragTest, NoDragStartsDuringARunAndPointerMovesOverTheStripRepaintNothing) {
  frmTenall2& w = open();
  gData.BusyState = kBusyRun;
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  QTest::mouseMove(w.Pic1, cell(4, 3));
  EXPECT_EQ(fDragSource(), nullptr);
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(4, 3));
  gData.BusyState = kBusyIdle;

  int changes = 0;
  auto old = w.Pic1->changed;
  w.Pic1->changed = [&] {
    ++changes;
    if (old) old();
  };
  for (int k = 1; k < 20; ++k) w.Pic3_MouseMove(0, 0, 30.0 * k, 100);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(w.Pic3->toolTip().isEmpty());
  EXPECT_TRUE(w.Pic3->toolTip().startsWith(QString::fromUtf8("先生:")));
}

TEST(TenallEdge, DwellCountsOfTheEdges) {
  // Right edge: the sixth event scrolls, then every event.
  EdgeScroll e;
  std::vector<int> steps;
  for (int k = 1; k <= 9; ++k)
    if (fEdgeScrollTick(e, kEdgeRight)) steps.push_back(k);
  EXPECT_EQ(steps, (std::vector<int>{6, 7, 8, 9}));
  // On to the bottom edge: the count is kept, the next event scrolls.
  EXPECT_TRUE(fEdgeScrollTick(e, kEdgeBottom));
  // Top edge from rest: the sixteenth, then every third event.
  e = EdgeScroll{};
  fEdgeScrollTick(e, kEdgeNone);
  steps.clear();
  for (int k = 1; k <= 23; ++k)
    if (fEdgeScrollTick(e, kEdgeTop)) steps.push_back(k);
  EXPECT_EQ(steps, (std::vector<int>{16, 19, 22}));
  // Away from the edges the count starts again.
  fEdgeScrollTick(e, kEdgeNone);
  EXPECT_EQ(e.count, 0);
  // Sides: first match; a scroll bar at its end does not count.
  EXPECT_EQ(fEdgeSide(990, 50, 1000, 1000, 100, 100, true, true, true, true), kEdgeRight);
  EXPECT_EQ(fEdgeSide(990, 50, 1000, 1000, 100, 100, false, true, true, true), kEdgeTop);
  EXPECT_EQ(fEdgeSide(500, 990, 1000, 1000, 100, 100, true, true, true, true), kEdgeBottom);
  EXPECT_EQ(fEdgeSide(500, 500, 1000, 1000, 100, 100, true, true, true, true), kEdgeNone);
}

// The band-slide tool's edition of the list display beside the builder's:
// captions, the controls each edition shows, and the sizes of design 1 read
// from the same section without the keys the tool does not keep.
TEST_F(TenallDragTest, BothEditionsOfTheListDisplay) {
  struct Case {
    bool tool;
    const char* caption;
    const char* size1;
    const char* teacherView;
    const char* markHelp;
  };
  // The builder's caption is the program's name once it has painted.
  const Case cases[] = {{false, "ハルモのルカノ時間割", "デザイン１", "先生", "マークヘルプ"},
                        {true, "一覧表示", "ｻｲｽﾞ１", "先生一覧", "ﾏｰｸﾍﾙﾌﾟ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    gEdition.tool = c.tool;
    settings.clear();
    SaveSettingInt(kAppName, "SIZE", "iSizeSEL", 1);
    SaveSettingInt(kAppName, "SIZE1", "YMAX", 5);
    SaveSettingInt(kAppName, "SIZE1", "DISP2", 1);
    SaveSettingInt(kAppName, "SIZE1", "iNokoriDisp", 30);
    frmTenall2& w = open();
    EXPECT_EQ(w.Caption(), c.caption);
    EXPECT_EQ(w.Option2[1]->text().toStdString(), c.size1);
    EXPECT_EQ(w.Option1[0]->text().toStdString(), c.teacherView);
    EXPECT_EQ(w.Command5->text().toStdString(), c.markHelp);
    EXPECT_EQ(w.Frame2->title().isEmpty(), c.tool);
    EXPECT_EQ(w.Frame5->title().isEmpty(), c.tool);
    for (QWidget* absent : std::initializer_list<QWidget*>{w.Option2[4], w.Command12, w.Command11, w.Command10,
                                                           w.Command4, w.Command3, w.Command6, w.Command8,
                                                           w.ChkDisp2, w.Frame3, w.Frame4})
      EXPECT_EQ(absent->isVisible(), !c.tool) << absent->objectName().toStdString();
    // ｻｲｽﾞ１ is the builder's design 1; the tool shows one auxiliary row
    // and ten remaining pieces whatever the design keeps.
    EXPECT_EQ(gTenall.sSizeNo, "1");
    EXPECT_EQ(gGrid.DISP2, c.tool ? 0 : 1);
    EXPECT_EQ(gTenall.iNokoriDisp, c.tool ? 10 : 30);
    test::expectTextsFit(&w, c.caption);
    w.Unload();
    QCoreApplication::processEvents();
    // What the tool does not keep it does not write either.
    EXPECT_EQ(GetSettingInt(kAppName, "SIZE1", "DISP2", -1), 1);
    EXPECT_EQ(GetSettingInt(kAppName, "SIZE1", "iNokoriDisp", -1), 30);
  }
  gEdition.tool = false;
}

// In the tool a drag shows the verdicts of the grabbed piece, and a drop on a
// free slot or on the remaining strip changes nothing.
TEST_F(TenallDragTest, TheToolsDragShowsVerdictsAndItsDropChangesNothing) {
  gEdition.tool = true;
  frmTenall2& w = open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const std::vector<JyugyoRec> before(gData.JyugyoTbl.begin(), gData.JyugyoTbl.end());
  const QImage shown = w.Pic1->image().copy();
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w.Pic1);
  EXPECT_EQ(TeianMode, 2);
  QCoreApplication::processEvents();
  EXPECT_NE(w.Pic1->image(), shown);  // the verdicts are drawn
  QTest::mouseMove(w.Pic1, cell(5, 3));
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(5, 3));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(GrabInfo.Class, 0);
  EXPECT_EQ(GrabInfo.Index, 0);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(gData.JyugyoTbl[i].Day, before[i].Day) << i;
    EXPECT_EQ(gData.JyugyoTbl[i].Period, before[i].Period) << i;
  }
  EXPECT_EQ(gUndo.ItteDepth, 0);

  // A placed piece dropped on the remaining strip stays placed.
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w.Pic1);
  const QPoint strip = in(w.Pic3, w.Pic1, {10, 10});
  QTest::mouseMove(w.Pic1, strip);
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, strip);
  EXPECT_EQ(J(5).Day[1], before[5].Day[1]);

  gEdition.tool = false;
}

// The tool's mark legend: the piece and slot marks without frames, titles
// or proposal marks.
TEST_F(TenallDragTest, TheToolsMarkLegend) {
  for (bool tool : {false, true}) {
    gEdition.tool = tool;
    auto* m = new frmMark;
    auto has = [m](const char* caption) {
      for (auto& [cell, label] : m->Label1)
        if (label->text().toStdString() == caption) return true;
      return false;
    };
    for (const char* kept : {"基本確定授業(単)", "選択授業(連)", "先生禁制", "科目禁制", "土曜振替元", "土曜振替先", "他選択授業"})
      EXPECT_TRUE(has(kept)) << kept;
    for (const char* gone : {"LHR", "同一授業駒", "振替提案あり", "移動提案あり", "教室に空きが無い", "指定オプションによる",
                             "空き時間が取れない", "マスクされている", "教室を押出す移動提案あり"})
      EXPECT_EQ(has(gone), !tool) << gone;
    EXPECT_EQ(m->Frame1 == nullptr, tool);
    EXPECT_EQ(m->Frame3 == nullptr, tool);
    m->Show();
    test::expectTextsFit(m, tool ? "tool legend" : "legend");
    m->Unload();
    QCoreApplication::processEvents();
  }
  gEdition.tool = false;
}

// The user's order with the keys of the undo menu, in the overview inside the
// main window: a piece placed from the strip, Ctrl+Z takes it back, Ctrl+Y
// places it again and Ctrl+Z takes it back once more. Each key works right
// after the other, also when the menu was last opened in another state.
TEST_F(TenallDragTest, UndoAndRedoKeysFollowEachOther) {
  QPointer<mdi2018> main = new mdi2018;
  main->resize(1400, 900);
  main->show();
  gData.AppState = kAppLoaded;
  main->subMenuSET();
  frmTenall2& w = open();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  const auto openUndoMenu = [&main] { main->menu("menuItte").Click(); };
  openUndoMenu();
  const int rest = gData.NokoriList[1].Idx;
  const int cls = gData.JyugyoTbl[rest].Class;
  const QPoint slot0(Twips::toPixels(w.Pic3->Width() / gTenall.iNokoriDisp / 2), Twips::toPixels(w.Pic3->Height() / 2));
  QTest::mousePress(w.Pic3, Qt::LeftButton, {}, slot0);
  QTest::mouseMove(w.Pic3, slot0 + QPoint(3, 0));
  const QPoint target = in(w.Pic1, w.Pic3, cell(6, cls));
  QTest::mouseMove(w.Pic3, target);
  QTest::mouseRelease(w.Pic3, Qt::LeftButton, {}, target);
  ASSERT_EQ(J(rest).Day[1], 1);
  ASSERT_EQ(gUndo.ItteDepth, 1);

  auto key = [&w](Qt::Key k) {
    w.Pic1->setFocus();
    QTest::keyClick(w.Pic1, k, Qt::ControlModifier);
    QCoreApplication::processEvents();
  };
  const auto placed = [&] { return J(rest).Day[1] == 1 && J(rest).Period[1] == 6; };
  key(Qt::Key_Z);
  EXPECT_FALSE(placed()) << "Ctrl+Z after the placement";
  key(Qt::Key_Y);
  EXPECT_TRUE(placed()) << "Ctrl+Y right after Ctrl+Z";
  key(Qt::Key_Z);
  EXPECT_FALSE(placed()) << "Ctrl+Z right after Ctrl+Y";
  EXPECT_EQ(gUndo.ItteDepth, 0);
  // Nothing left to undo, one step to redo: the items as the menu shows them.
  EXPECT_FALSE(main->menu("menuItteModosi").Enabled());
  EXPECT_TRUE(main->menu("menuItteModosiUndo").Enabled());

  // The menu looked at with nothing to undo; the redo then enables the undo.
  openUndoMenu();
  key(Qt::Key_Y);
  EXPECT_TRUE(placed()) << "Ctrl+Y after the menu was opened";
  key(Qt::Key_Z);
  EXPECT_FALSE(placed()) << "Ctrl+Z right after that Ctrl+Y";
  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2018") unloadForm(f.id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete main.data();
}

}  // namespace
}  // namespace hm
