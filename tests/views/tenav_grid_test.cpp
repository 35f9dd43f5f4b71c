// The auxiliary grid's own ways of the shared cell drawer and pointer, on
// recording surfaces from a small school built in code, and the grid window
// offscreen driven by synthesized mouse events: a piece grabbed, dragged with
// its verdicts on screen, the drag icon over other rows, pieces from the
// overview grid taken over this grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include "common/itte.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "engine/checks/slot/riyu_codes.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "tests/engine/school_builder.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/tenav_fixture.h"
#include "tests/views/views_fixture.h"
#include "tests/views/overview_drag.h"
#include "views/grids/frmtenav2.h"
#include "views/grids/grid_pointer.h"
#include "views/grids/iconstrip.h"
#include "views/grids/tenall_edge.h"
#include "views/grids/tenav.h"

namespace hm {
namespace {

using namespace school;
using Op = RecordingSurface::Op;

class AuxDrawTest : public test::GridDrawFixture {
 protected:
  AuxDrawTest() : GridDrawFixture(gTenav.grid) {}
  void SetUp() override {
    GridDrawFixture::SetUp();
    buildSchool({1, 2});
    gTenav.grid.ViewKind = kTenallRoom;
    grid.sRoomRowsSET();
    pic1.FontSize = grid.fStdFont();
  }
};

TEST_F(AuxDrawTest, RoomSeatsOfOneGroupShowTheirOwnMemberRows) {
  // Seat rows of the capacity-2 room: its name, then " (2)".
  EXPECT_EQ(texts(cell(0, 1)), std::vector<std::string>{"理科室"});
  EXPECT_EQ(texts(cell(0, 2)), std::vector<std::string>{" (2)"});
  // Monday 3rd: seat 1 shows member row 1's teacher, seat 2 member row 2's.
  EXPECT_EQ(texts(cell(3, 1)), std::vector<std::string>{"山田"});
  EXPECT_EQ(gTenav.grid.siTeach, t1);
  EXPECT_EQ(texts(cell(3, 2)), std::vector<std::string>{"佐藤"});
  EXPECT_EQ(gTenav.grid.siTeach, t2);
}

TEST_F(AuxDrawTest, TeacherCountUnderAPieceOnlyAndEmptyCellsPrintTheNoEntityRecord) {
  TenallVars& v = gTenav.grid;
  v.ViewKind = kTenallTeach;
  gOpt.OPTDBLV = 1;
  gData.ClassTbl[0].Name = "－";
  // Teacher 1 holds two pieces on Monday 1st: the bars and the count "2",
  // at the count's place of every line count.
  auto items = cell(1, 1);
  auto t = texts(items);
  EXPECT_NE(std::find(t.begin(), t.end(), "2"), t.end());
  for (const auto& it : items)
    if (it.op == Op::Text && it.text == "2") {
      EXPECT_DOUBLE_EQ(it.x1, 1000 + 1000 + 10.5 - 600);
    }
  // Entry 1 taken off but a second entry left: no piece, so no count.
  fSlotRef(4, t1, slotIndex(1, 1)).no->SlotStat[1] = 0;
  t = texts(cell(1, 1));
  EXPECT_EQ(std::find(t.begin(), t.end(), "2"), t.end());
  // An empty cell prints the ticked items of record 0.
  EXPECT_EQ(texts(cell(2, 1)), std::vector<std::string>{"－"});
  // Ten entries read "*".
  rebuild();
  fSlotRef(4, t1, slotIndex(1, 1)).slot->SlotCnt = 10;
  t = texts(cell(1, 1));
  EXPECT_NE(std::find(t.begin(), t.end(), "*"), t.end());
}

TEST_F(AuxDrawTest, VerdictMarksOfADragFromThisGridOrTheOverviewStrip) {
  TenallVars& v = gTenav.grid;
  v.ViewKind = kTenallClass;
  GrabInfo.Kind = 1;
  GrabInfo.Index = j1;
  GrabInfo.FirstKoma = 1;
  GrabInfo.Day = 1;
  GrabInfo.Period = 1;
  GrabInfo.Class = c1;
  gRiyuGrid.fill(99);
  gRiyuGrid[slotIndex(1, 2)] = 54;
  gRiyuGrid[slotIndex(1, 4)] = 24;
  TeianMode = 1;
  v.DragIconSet = false;
  gTenall.DragIconSet = true;  // a drag of the overview grid's own grid: no marks here
  gTenall.StripDragIconSet = false;
  EXPECT_EQ(pictures(cell(2, 1)), std::vector<int>{1});
  gTenall.StripDragIconSet = true;  // from its remaining-piece strip: marks
  EXPECT_EQ(pictures(cell(2, 1)), (std::vector<int>{1, 24}));
  EXPECT_EQ(pictures(cell(4, 1)), (std::vector<int>{1, 25}));
  EXPECT_EQ(gRiyuGrid[slotIndex(1, 4)], kRiyuRoomFull);
  gTenall.StripDragIconSet = gTenall.DragIconSet = false;
  sKomaInfoCLR(GrabInfo);
}

TEST(AuxIcons, BackgroundAndVerdictTables) {
  const std::pair<int, int> back[] = {{10, 2}, {11, 58}, {13, 58}, {20, 6},  {23, 62}, {30, 3},  {33, 59},
                                      {40, 4}, {43, 60}, {90, 41}, {91, 41}, {99, 49}, {0, 0},   {1, 1},
                                      {9, 9},  {17, 17}, {57, 57}, {5, 5}};
  for (auto [code, icon] : back) EXPECT_EQ(fBackCell(code), icon) << code;
  struct V {
    int code, mode, osidasi, icon;
  };
  for (const V k : {V{0, 1, 0, 10},  V{10, 1, 0, 33}, V{11, 2, 0, 33}, V{20, 2, 0, 18}, V{22, 5, 0, 18},
                    V{20, 1, 0, 26}, V{21, 2, 0, 25}, V{24, 2, 0, 22}, V{24, 5, 0, 22}, V{24, 1, 0, 25},
                    V{25, 2, 0, 6},  V{27, 2, 0, 18}, V{27, 2, 1, 3},  V{27, 1, 0, 3},  V{30, 2, 0, 34},
                    V{34, 2, 0, 34}, V{36, 2, 0, 34}, V{40, 2, 0, 34}, V{42, 2, 0, 34}, V{35, 2, 0, 35},
                    V{51, 2, 0, 24}, V{54, 2, 0, 24}, V{62, 2, 0, 5},  V{63, 2, 0, 5},  V{99, 2, 0, 0},
                    V{98, 2, 0, 0}, V{41, 2, 0, 41}})
    EXPECT_EQ(fTeianMark(k.code, k.mode, k.osidasi), k.icon) << k.code << " mode " << k.mode;
}

TEST(AuxPointer, DragStartsPastTenTwipsAndEdgesScrollAfterTheirDwell) {
  TenallVars v;
  v.Aux = true;
  v.Xdiff = 1000;
  v.Ydiff = 600;
  RecordingSurface a{100, 100}, b{100, 100}, c{100, 100};
  TenallGrid grid{v, a, b, c};
  GridPointer gp{v, grid};
  gp.Xon = 1500;
  gp.Yon = 900;
  gp.downCol = 1;
  gp.downRow = 1;
  GrabInfo.Class = 1;
  GrabInfo.Lesson = 1;
  EXPECT_TRUE(gp.moved(1, 0, 1506, 905, 12000, 6000));
  EXPECT_FALSE(gp.moved(1, 0, 1505, 905, 12000, 6000));
  EXPECT_FALSE(gp.moved(2, 0, 1520, 905, 12000, 6000));  // the right button drags nothing
  EXPECT_TRUE(gp.moved(1, 0, 12000 - 800, 905, 12000, 6000));  // the band at the right edge
  sKomaInfoCLR(GrabInfo);

  // The first event at a side only enters it: the seventh scrolls, then
  // every event; at the top the seventeenth, then every third.
  EdgeScroll e;
  std::vector<int> steps;
  for (int k = 1; k <= 9; ++k)
    if (fEdgeScrollTick(e, kEdgeLeft, true)) steps.push_back(k);
  EXPECT_EQ(steps, (std::vector<int>{7, 8, 9}));
  fEdgeScrollTick(e, kEdgeNone, true);
  steps.clear();
  for (int k = 1; k <= 23; ++k)
    if (fEdgeScrollTick(e, kEdgeTop, true)) steps.push_back(k);
  EXPECT_EQ(steps, (std::vector<int>{17, 20, 23}));
}

// ---------------------------------------------------------------------------
// The window

class AuxWindowTest : public test::GridWindowFixture<frmTenav2> {
 protected:
  AuxWindowTest() : GridWindowFixture(gTenav.grid, gTenav.GuideQueued, 700) {}
  void options() override { gOpt.ONAJI = 0; }
};

TEST_F(AuxWindowTest, APieceGrabbedAndDraggedShowsItsVerdictsAndTheRowIcon) {
  frmTenav2& w = open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  test::expectTextsFit(&w, "opened");
  ASSERT_EQ(gTenav.grid.ViewKind, kTenallClass);
  const QImage before = w.Pic1->image().copy();
  SelInfo.Index = 0;
  // Class 3's piece on Monday 3rd.
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  EXPECT_EQ(GrabInfo.Class, 3);
  EXPECT_EQ(GrabInfo.RowAxis, kRowClass);
  EXPECT_EQ(SelInfo.Index, 0);
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w.Pic1);
  EXPECT_EQ(TeianMode, 2);
  QCoreApplication::processEvents();
  const QImage shot = w.grab().toImage();
  shot.save("tenav_drag_preview.png");
  auto rowPart = [](const QImage& img, int r) {
    const TenallVars& v = gTenav.grid;
    return img.copy(0, Twips::toPixels(r * v.Ydiff), img.width(), Twips::toPixels(v.Ydiff));
  };
  EXPECT_NE(rowPart(w.Pic1->image(), 3), rowPart(before, 3));
  EXPECT_EQ(rowPart(w.Pic1->image(), 5), rowPart(before, 5));
  int inked = 0;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) inked += shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_GT(inked, 100);

  // Over its own row the piece is accepted, over class 5's row refused.
  QTest::mouseMove(w.Pic1, cell(5, 3));
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), fPieceDragIcon().shape());
  QTest::mouseMove(w.Pic1, cell(5, 5));
  EXPECT_EQ(QApplication::overrideCursor()->shape(), fPieceOtherRowIcon().shape());
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(5, 5));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(GrabInfo.Class, 0);
  // Nothing was dropped: the piece is where it was.
  EXPECT_EQ(gData.JyugyoTbl[3].Period[1], 3);
}

TEST_F(AuxWindowTest, PointerMovesWithNothingGrabbedDrawNothing) {
  frmTenav2& w = open();
  const QImage before = w.Pic1->image().copy();
  for (int k = 4; k >= 0; --k) QTest::mouseMove(w.Pic1, cell(2 + k, 2));
  EXPECT_EQ(w.Pic1->image(), before);
  EXPECT_FALSE(w.Pic1->toolTip().isEmpty());
  // A press on a fixed piece keeps it for the pop-up only: no drag.
  placeJ(2, 1, 1, 2, true);
  rebuild();
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(2, 2));
  EXPECT_EQ(ClickInfo.Index, 2);
  EXPECT_EQ(GrabInfo.Class, 0);
  QTest::mouseMove(w.Pic1, cell(4, 2));
  EXPECT_EQ(fDragSource(), nullptr);
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(4, 2));
}

TEST_F(AuxWindowTest, APieceDroppedOnALaterPeriodOfItsRowPushesTheObstacleOut) {
  // Class 3 also has a lesson of teacher 4 on Monday 5th.
  const int16_t x = addJyugyo(3, 4, 1, 4, {1});
  placeJ(x, 1, 1, 5);
  rebuild();
  frmTenav2& w = open();
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w.Pic1);
  QTest::mouseMove(w.Pic1, cell(5, 3));
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(5, 3));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(gData.JyugyoTbl[3].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[3].Period[1], 5);
  EXPECT_EQ(gData.JyugyoTbl[x].Day[1], 0);  // among the remaining pieces
  bool listed = false;
  for (int i = 1; i <= gData.NokoriList[0].Idx; ++i)
    listed = listed || (gData.NokoriList[i].Kind == 0 && gData.NokoriList[i].Idx == x);
  EXPECT_TRUE(listed);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[3].Period[1], 3);
  EXPECT_EQ(gData.JyugyoTbl[x].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[x].Period[1], 5);
  EXPECT_TRUE(w.Pic1->isEnabled());

  // Onto class 5's row: the change question, answered No, changes nothing
  // and leaves the grid ready for the next drop.
  dialogs.msgAnswers.push_back(MsgAnswer::No);
  const int32_t depth = gUndo.ItteDepth;
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  QTest::mouseMove(w.Pic1, cell(6, 5));
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(6, 5));
  EXPECT_EQ(dialogs.shown.back().text, "授業の受け持ち先生や対象クラスまたは使用教室を変更しますか？");
  EXPECT_EQ(gData.JyugyoTbl[3].Class, 3);
  EXPECT_EQ(gUndo.ItteDepth, depth);
  EXPECT_TRUE(w.Pic1->isEnabled());
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  QTest::mouseMove(w.Pic1, cell(3, 3) + QPoint(4, 0));
  QTest::mouseMove(w.Pic1, cell(6, 3));
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(6, 3));
  EXPECT_EQ(gData.JyugyoTbl[3].Period[1], 6);
}

TEST_F(AuxWindowTest, PiecesOfTheOverviewGridAndItsStripDropOnThisGrid) {
  // Class 3 has a piece left over.
  const int16_t rest = addJyugyo(3, 3, 1, 3, {1});
  rebuild();
  frmTenav2& w = open();
  QPointer<frmTenall2> all = test::openOverviewAbove(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(all.data()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

  // The remaining piece from the overview grid's strip onto Monday 6th of class 3.
  test::dragOnto(all->Pic3, test::stripFirstSlot(*all), w.Pic1, cell(6, 3));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(gData.JyugyoTbl[rest].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[rest].Period[1], 6);
  EXPECT_EQ(gUndo.ItteDepth, 1);

  // Class 4's Monday piece from the overview grid onto Monday 5th of its row here.
  test::dragOnto(all->Pic1, test::overviewCell(4, 4), w.Pic1, cell(5, 4));
  EXPECT_EQ(gData.JyugyoTbl[4].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[4].Period[1], 5);
  EXPECT_EQ(gUndo.ItteDepth, 2);
  delete all.data();
}

// Another window taking the focus in the middle of a drag (a window of the
// program or of the desktop) once ended the drag over this grid with nothing
// dropped and nothing said: the grab was forgotten on the focus loss.
TEST_F(AuxWindowTest, AFocusChangeMidDragStillDropsThePiece) {
  const int16_t rest = addJyugyo(3, 3, 1, 3, {1});
  rebuild();
  frmTenav2& w = open();
  QPointer<frmTenall2> all = test::openOverviewAbove(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(all.data()));
  QWidget other;
  other.setGeometry(700, 500, 60, 60);
  other.show();
  auto takeFocus = [](QWidget* win) {
    win->activateWindow();
    QTest::qWait(20);
    ASSERT_EQ(QApplication::activeWindow(), win);
  };
  auto dragWithFocusChange = [&](QPoint to) {
    takeFocus(all);
    QWidget* strip = all->Pic3;
    const QPoint from = test::stripFirstSlot(*all);
    const QPoint over = strip->mapFromGlobal(w.Pic1->mapToGlobal(to));
    QTest::mousePress(strip, Qt::LeftButton, {}, from);
    QTest::mouseMove(strip, from + QPoint(3, 3));
    ASSERT_EQ(fDragSource(), strip);
    takeFocus(&other);
    QTest::mouseMove(strip, over);
    EXPECT_EQ(fDragSource(), strip);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, over);
    EXPECT_EQ(fDragSource(), nullptr);
  };

  // Onto class 5's row: the change question comes (answered No).
  dialogs.msgAnswers.push_back(MsgAnswer::No);
  dragWithFocusChange(cell(6, 5));
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, "授業の受け持ち先生や対象クラスまたは使用教室を変更しますか？");
  EXPECT_EQ(gData.JyugyoTbl[rest].Day[1], 0);

  // Onto Monday 6th of its own class: placed.
  dragWithFocusChange(cell(6, 3));
  EXPECT_EQ(gData.JyugyoTbl[rest].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[rest].Period[1], 6);
  EXPECT_EQ(gUndo.ItteDepth, 1);

  // Without a drag, losing the focus still forgets the grabbed piece.
  takeFocus(&w);
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  ASSERT_EQ(GrabInfo.Class, 3);
  takeFocus(&other);
  EXPECT_EQ(GrabInfo.Class, 0);
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(3, 3));
  delete all.data();
}

}  // namespace
}  // namespace hm
