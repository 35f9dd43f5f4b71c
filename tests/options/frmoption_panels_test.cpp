// The two panels of the placement option window: the same-day subject table
// and the proposal mask grid.
#include <QAbstractItemView>

#include "common/itte.h"
#include "common/refresh.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/icon_strip.h"
#include "tests/options/options_fixture.h"

namespace hm::test {
namespace {

class OptionPanels : public OptionsTest {
protected:
  void SetUp() override {
    OptionsTest::SetUp();
    smallSchool();
    sItteInit();
  }
  // A double-click as the mouse gives it: a click, then the second press.
  static void dblClickCell(frmOption* w, int r, int c) {
    FlexGrid* g = w->grdABC;
    const QPoint at = g->cellRect(r, c).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST_F(OptionPanels, SubjectTableShowsEditsAndFollowsTheSubjects) {
  gOpt.ABC = 1;
  gOpt.AbcCnt = 3;
  gOpt.AbcTbl[1] = {0, 1, 2, 0};
  gOpt.AbcTbl[2] = {0, -3, 4, 0};
  gOpt.AbcTbl[3] = {0, 5, 1, 2};
  frmOption* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->CommandABC->isEnabled());
  w->CommandABC->click();
  ASSERT_TRUE(w->Picture2->isVisible());
  expectTextsFit(w, "subject table");
  FlexGrid& g = *w->grdABC;
  EXPECT_EQ(g.Cols(), 5);
  EXPECT_EQ(g.Rows(), 5);  // three rows and the blank row
  EXPECT_EQ(g.TextMatrix(0, 2), "Ａ科目");
  EXPECT_EQ(g.ColWidth(0), 615);
  EXPECT_EQ(g.ColWidth(4), 1080);
  EXPECT_EQ(g.TextMatrix(2, 1), "無効");
  EXPECT_EQ(g.TextMatrix(2, 2), "英語");
  g.setRow(1);
  g.setCol(0);
  EXPECT_EQ(g.CellBackColor(), 12632256);
  EXPECT_EQ(w->ComboL->count(), 6);
  EXPECT_EQ(w->ComboL->itemText(0).toStdString(), " ");

  dblClickCell(w, 2, 0);  // delete row 2 of 3
  EXPECT_EQ(gOpt.AbcCnt, 2);
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(2, 2), "社会");
  EXPECT_EQ(gUndo.ItteDepth, 1);

  dblClickCell(w, 1, 1);  // 無効
  EXPECT_EQ(g.TextMatrix(1, 1), "無効");
  EXPECT_EQ(gOpt.AbcTbl[1].A, -1);
  EXPECT_EQ(gUndo.ItteDepth, 2);

  dblClickCell(w, 1, 4);  // an empty Ｃ cell: the list opens over it
  ASSERT_TRUE(w->ComboL->isVisible());
  EXPECT_EQ(w->ComboL->currentIndex(), 1);
  expectTextsFit(w, "subject list open");
  QTest::keyClick(w->ComboL, Qt::Key_Escape);
  EXPECT_FALSE(w->ComboL->isVisible());
  EXPECT_EQ(gOpt.AbcTbl[1].C, 0);
  EXPECT_EQ(g.TextMatrix(1, 4), "");
  EXPECT_EQ(gOpt.AbcTbl[1].A, 1);  // choosing a subject switched the row on

  dblClickCell(w, 1, 4);
  w->ComboL->setCurrentIndex(3);
  QTest::keyClick(w->ComboL, Qt::Key_Return);
  EXPECT_EQ(gOpt.AbcTbl[1].C, 3);
  EXPECT_EQ(g.TextMatrix(1, 4), "英語");

  // A subject renamed elsewhere shows at once while the table is open.
  gData.LessonTbl[3].Name = "英語Ⅰ";
  sAllFormReDisp();
  EXPECT_EQ(g.TextMatrix(1, 4), "英語Ⅰ");
  EXPECT_EQ(w->ComboL->itemText(3).toStdString(), "英語Ⅰ");

  // Its own drop-down opened over the cell is no leaving: the box stays
  // over the cell with nothing stored; an entry picked there, then Tab,
  // stores it.
  dblClickCell(w, 1, 4);
  QTest::keyClick(w->ComboL, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->ComboL->view()->isVisible(); }));
  QTest::qWait(50);
  EXPECT_TRUE(w->ComboL->isVisible());
  QTest::keyClick(w->ComboL->view(), Qt::Key_Down);
  QTest::keyClick(w->ComboL->view(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->ComboL->view()->isVisible(); }));
  QTest::qWait(50);
  EXPECT_TRUE(w->ComboL->isVisible());
  EXPECT_EQ(gOpt.AbcTbl[1].C, 3);
  QTest::keyClick(w->ComboL, Qt::Key_Tab);
  EXPECT_FALSE(w->ComboL->isVisible());
  EXPECT_EQ(gOpt.AbcTbl[1].C, 4);

  w->Command2->click();  // 戻 る
  EXPECT_FALSE(w->Picture2->isVisible());
}

TEST_F(OptionPanels, MaskGridDrawsTheWeekAndClicksToggleSlots) {
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 3) = 1;
  gData.SchoolGrid.at(4, 6) = kSlotNone;
  frmOption* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Check[kCheckMASK]->isChecked());
  w->CommandMASK->click();
  ASSERT_TRUE(w->Picture5->isVisible());
  expectTextsFit(w, "mask grid");

  RecordingSurface s(6000, 7000);
  w->drawMask(s);
  const auto pictures = s.itemsOf(RecordingSurface::Op::Picture);
  ASSERT_EQ(pictures.size(), 30u);
  // Day 2, period 3: image 24 with a red diagonal from corner to corner.
  const auto& masked = pictures[(2 - 1) * 6 + (3 - 1)];
  EXPECT_EQ(masked.picture.cacheKey(), fPicClip1().GraphicCell(24).cacheKey());
  EXPECT_DOUBLE_EQ(masked.x1, 1200 + 100);
  EXPECT_DOUBLE_EQ(masked.x2, 1000);
  const auto lines = s.itemsOf(RecordingSurface::Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, 0x0000FF);
  EXPECT_DOUBLE_EQ(lines[0].x1, masked.x1);
  EXPECT_DOUBLE_EQ(lines[0].y1, masked.y1);
  EXPECT_DOUBLE_EQ(lines[0].x2, masked.x1 + 1000);
  EXPECT_DOUBLE_EQ(lines[0].y2, masked.y1 + masked.y2);
  EXPECT_EQ(pictures[(4 - 1) * 6 + 5].picture.cacheKey(), fPicClip1().GraphicCell(0).cacheKey());

  // Clicks on the window's picture (its own metrics): mask, unmask, edge.
  w->drawMask(*w->Picture1);
  const double pw = w->Picture1->ScaleWidth(), ph = w->Picture1->ScaleHeight();
  w->Picture1_MouseUp(1, 0, pw * 4.5 / 5, ph * 5.5 / 6);  // day 5, period 6
  EXPECT_EQ(gOpt.OptMaskGrid.at(5, 6), 1);
  EXPECT_EQ(gData.DataChanged, 1);
  w->Picture1_MouseUp(1, 0, pw * 1.5 / 5, ph * 2.5 / 6);  // day 2, period 3
  EXPECT_EQ(gOpt.OptMaskGrid.at(2, 3), 0);
  const SlotGrid before = gOpt.OptMaskGrid;
  w->Picture1_MouseUp(1, 0, pw, ph * 0.5 / 6);  // the right edge: no slot
  EXPECT_EQ(gOpt.OptMaskGrid, before);

  w->Command4->click();
  EXPECT_FALSE(w->Picture5->isVisible());
}

}  // namespace
}  // namespace hm::test
