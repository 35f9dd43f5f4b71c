/*
 * Drives a shown FlexGrid through its setters, simulated mouse and key input and rendered pixels.
 * The fixture makes a new 400 x 200 pixel grid for each test at 15 twips per pixel, and can log
 * the grid's change events in the order they run. Setters that move the current cell also collapse
 * the selection, so the tests set Row and Col first and extend with RowSel and ColSel afterwards.
 * Cell rectangles are in viewport pixels, which lets the same rectangle serve for clicks and for
 * sampling a rendered image.
 */
#include "platform/qt/flex_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "platform/qt/color.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

class FlexGridTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    Twips::setDpiOverride(96);
    grid = std::make_unique<FlexGrid>();
    grid->resize(400, 200);
    grid->show();
    // Delivers the pending show and resize events, so the viewport has its size before a test asks
    // for cell rectangles.
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The grid goes before the DPI override does, so it never lives under another scale, and its
    // handlers, which write to log, go while log still exists.
    grid.reset();
    Twips::setDpiOverride(0);
  }
  // Records the change events in order.
  std::vector<std::string> log;
  // Call it after shaping the grid, so the log starts with the changes under test.
  void recordEvents() {
    grid->LeaveCell = [this] { log.push_back("Leave"); };
    grid->EnterCell = [this] { log.push_back("Enter"); };
    grid->RowColChange = [this] { log.push_back("RowCol"); };
    grid->SelChange = [this] { log.push_back("Sel"); };
    grid->Scroll = [this] { log.push_back("Scroll"); };
  }
  // Renders the viewport rather than the whole widget, so image coordinates match those of
  // cellRect without a frame offset.
  QImage shot() {
    QImage img(grid->viewport()->size(), QImage::Format_RGB32);
    grid->viewport()->render(&img);
    return img;
  }
  std::unique_ptr<FlexGrid> grid;
};

TEST_F(FlexGridTest, TextMatrixRoundTripWithFixedRowsAndColsAndReshape) {
  grid->setCols(4);
  grid->setRows(5);
  grid->setFixedCols(2);
  // Never set here: one fixed row is the default.
  EXPECT_EQ(grid->FixedRows(), 1);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) grid->setTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
  EXPECT_EQ(grid->TextMatrix(0, 0), "0,0");
  EXPECT_EQ(grid->TextMatrix(4, 3), "4,3");
  // Outside the grid: reads give "", writes are ignored.
  grid->setTextMatrix(5, 0, "x");
  EXPECT_EQ(grid->TextMatrix(5, 0), "");
  EXPECT_EQ(grid->TextMatrix(-1, 0), "");
  // The current cell starts at the first cell that is not fixed.
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Text(), "1,2");

  // Fewer rows then more: the kept cells keep their text, new ones are empty.
  grid->setRows(3);
  // Row 3 held "3,3" before the cut to three rows; growing back must not revive it.
  grid->setRows(4);
  EXPECT_EQ(grid->TextMatrix(2, 3), "2,3");
  EXPECT_EQ(grid->TextMatrix(3, 3), "");
  grid->setCols(5);
  EXPECT_EQ(grid->TextMatrix(2, 3), "2,3");
  EXPECT_EQ(grid->TextMatrix(2, 4), "");
  // Fewer rows than fixed rows is refused.
  grid->setRows(0);
  EXPECT_EQ(grid->Rows(), 4);
  // One row equals the number of fixed rows, the smallest count accepted here.
  grid->setRows(1);  // header row only
  EXPECT_EQ(grid->Rows(), 1);
  EXPECT_EQ(grid->TextMatrix(0, 3), "0,3");
}

TEST_F(FlexGridTest, ColWidthZeroHidesTheColumn) {
  grid->setCols(4);
  grid->setRows(3);
  grid->setFixedCols(0);
  grid->setColWidth(0, 600);
  grid->setColWidth(1, 0);
  grid->setColWidth(2, 900);
  EXPECT_DOUBLE_EQ(grid->ColWidth(1), 0);
  EXPECT_TRUE(grid->cellRect(1, 1).isEmpty());
  // Column 2 starts where column 0 ends.
  EXPECT_EQ(grid->cellRect(1, 2).left(), Twips::toPixels(600));
  int r = 0, c = 0;
  // 600 twips are 40 pixels, so x = 41 falls just inside column 2; the hidden column takes no
  // pixel between.
  ASSERT_TRUE(grid->cellAt(QPoint(Twips::toPixels(600) + 1, grid->cellRect(1, 2).center().y()), r, c));
  EXPECT_EQ(c, 2);
  // The arrow keys pass over it.
  grid->setCol(0);
  QTest::keyClick(grid.get(), Qt::Key_Right);
  EXPECT_EQ(grid->Col(), 2);
  // Its text is stored but never shown: the pixels of column 2 start at once.
  grid->setTextMatrix(1, 1, "hidden");
  EXPECT_EQ(grid->TextMatrix(1, 1), "hidden");
  grid->setColWidth(1, -1);  // back to the default width
  EXPECT_GT(grid->ColWidth(1), 0);
}

TEST_F(FlexGridTest, RowAndColChangesRunTheEventsAndCollapseTheSelection) {
  grid->setRows(10);
  grid->setCols(6);
  recordEvents();
  grid->setRow(3);
  EXPECT_EQ(log, (std::vector<std::string>{"Leave", "Enter", "RowCol", "Sel"}));
  log.clear();
  grid->setRow(3);  // unchanged: nothing runs
  EXPECT_TRUE(log.empty());
  grid->setColSel(4);
  grid->setRowSel(5);
  // Extending the selection runs SelChange once per setter and leaves the current cell alone, so
  // no Leave or Enter appears.
  EXPECT_EQ(log, (std::vector<std::string>{"Sel", "Sel"}));
  EXPECT_EQ(grid->RowSel(), 5);
  log.clear();
  grid->setCol(2);
  // Moving the column drops the extended selection: RowSel falls from 5 back to the current row,
  // 3.
  EXPECT_EQ(grid->RowSel(), 3);
  EXPECT_EQ(grid->ColSel(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"Leave", "Enter", "RowCol", "Sel"}));
  grid->setRow(99);  // outside: ignored
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(FlexGridTest, MouseAndKeysMoveTheCurrentCellAndReportTheirCodes) {
  grid->setRows(10);
  grid->setCols(6);
  recordEvents();
  std::vector<std::string> mouse;
  grid->MouseDown = [&](int b, int s, double, double) { mouse.push_back("Down" + std::to_string(b) + std::to_string(s)); };
  grid->MouseUp = [&](int b, int, double, double) { mouse.push_back("Up" + std::to_string(b)); };
  grid->Click = [&] { mouse.push_back("Click"); };
  const QPoint p = grid->cellRect(2, 3).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->MouseRow(), 2);
  EXPECT_EQ(grid->MouseCol(), 3);
  // "Down12" is button 1 with shift state 2, the Ctrl key. Click comes after MouseUp.
  EXPECT_EQ(mouse, (std::vector<std::string>{"Down12", "Up1", "Click"}));
  // The right button reports but leaves the current cell.
  mouse.clear();
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->cellRect(4, 1).center());
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->MouseRow(), 4);
  // Button 2 with no modifier, and no Click follows a right-button release.
  EXPECT_EQ(mouse, (std::vector<std::string>{"Down20", "Up2"}));

  int keyDown = 0, keyPress = 0;
  grid->KeyDown = [&](int& code, int) { keyDown = code; };
  grid->KeyPress = [&](int& ascii) { keyPress = ascii; };
  QTest::keyClick(grid.get(), Qt::Key_Down);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(keyDown, KeyCodeDown);
  QTest::keyClick(grid.get(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid->Col(), 3);
  // Shift with an arrow moves the far end of the selection to column 4 while the current cell
  // stays in column 3.
  EXPECT_EQ(grid->ColSel(), 4);
  QTest::keyClick(grid.get(), Qt::Key_Return);
  EXPECT_EQ(keyPress, KeyCodeReturn);
}

TEST_F(FlexGridTest, TopRowScrollsClampsAndMovesCellTop) {
  grid->setRows(100);
  // Row -1 addresses all rows at once. At 300 twips (20 pixels) at most ten fit in the 200-pixel
  // grid, so 100 rows must scroll.
  grid->setRowHeight(-1, 300);
  recordEvents();
  // Taken with row 1 current and at the top, so this is the position of the first scrolling row.
  const double top = grid->CellTop();
  grid->setTopRow(50);
  EXPECT_EQ(grid->TopRow(), 50);
  EXPECT_EQ(log, std::vector<std::string>{"Scroll"});
  grid->setRow(52);
  // Row 52 lies two rows below top row 50, hence 600 twips further down.
  EXPECT_DOUBLE_EQ(grid->CellTop(), top + 2 * 300);
  grid->setTopRow(99);  // cannot scroll past the last row
  EXPECT_LT(grid->TopRow(), 99);
  EXPECT_TRUE(grid->RowIsVisible(99));
  EXPECT_FALSE(grid->RowIsVisible(1));
  EXPECT_TRUE(grid->RowIsVisible(0));  // the fixed row stays
}

TEST_F(FlexGridTest, CellColoursGoToTheCellOrTheSelectionAndArePainted) {
  grid->setRows(5);
  grid->setCols(5);
  grid->setRow(1);
  grid->setCol(1);
  grid->setCellBackColor(RGB(255, 0, 0));
  grid->setRow(2);
  grid->setColSel(3);
  grid->setRowSel(3);
  grid->FillStyle = FillRepeat;
  // The current cell is (2, 1) and the selection reaches (3, 3), so under FillRepeat this colours
  // six cells: rows 2 and 3, columns 1 to 3.
  grid->setCellBackColor(RGB(0, 0, 255));
  grid->setCellAlignment(AlignRightCenter);
  // Back to single-cell filling before the current cell moves on to read the results.
  grid->FillStyle = FillSingle;
  grid->setRow(3);
  grid->setCol(3);
  EXPECT_EQ(grid->CellBackColor(), RGB(0, 0, 255));
  EXPECT_EQ(grid->CellAlignment(), AlignRightCenter);
  grid->setRow(1);
  grid->setCol(4);
  // -1 means the cell has no colour of its own; (1, 4) was outside both fills.
  EXPECT_EQ(grid->CellBackColor(), -1);
  const QImage img = shot();
  // Both sampled cells are empty and neither is the current cell, now (1, 4), so their centres
  // show the plain background.
  EXPECT_EQ(fromQColor(img.pixelColor(grid->cellRect(1, 1).center())), RGB(255, 0, 0));
  EXPECT_EQ(fromQColor(img.pixelColor(grid->cellRect(3, 2).center())), RGB(0, 0, 255));
}

TEST_F(FlexGridTest, MergedRowPaintsEqualNeighboursAsOneCell) {
  grid->setRows(3);
  grid->setCols(4);
  grid->setFixedCols(0);
  grid->setTextMatrix(0, 1, "月");
  grid->setTextMatrix(0, 2, "月");
  const QRect left = grid->cellRect(0, 1);
  // QRect::right() is the last pixel column inside the cell, where the line between columns 1 and
  // 2 is drawn.
  const QPoint boundary(left.right(), left.center().y());
  EXPECT_EQ(fromQColor(shot().pixelColor(boundary)), RGB(128, 128, 128));  // a grid line
  grid->MergeCells = 1;
  grid->setMergeRow(0, true);
  grid->viewport()->update();
  // Merging takes both the grid-wide MergeCells and the row's own flag. The line then gives way to
  // the fixed background, since row 0 is a fixed row.
  EXPECT_EQ(fromQColor(shot().pixelColor(boundary)), grid->BackColorFixed());
}

TEST_F(FlexGridTest, FillingALargeGridWithRedrawOff) {
  grid->setRedraw(false);
  grid->setCols(20);
  // One header row plus 2000 data rows; with 20 columns the loop makes 40,000 writes while redraw
  // is off.
  grid->setRows(2001);
  for (int r = 1; r <= 2000; ++r)
    for (int c = 0; c < 20; ++c) grid->setTextMatrix(r, c, "授業");
  grid->setRedraw(true);
  EXPECT_EQ(grid->TextMatrix(2000, 19), "授業");
  grid->setTopRow(1990);
  // The last row must be reachable by scrolling, so the scroll range has to include the rows added
  // while redraw was off.
  EXPECT_TRUE(grid->RowIsVisible(2000));
}

}  // namespace
}  // namespace hm
