// The related-information grid: its rows of teachers, classes, rooms and
// subjects drawn by the shared cell drawer on recording surfaces, its layout
// rule, its hover texts, and the window offscreen as a user meets it: the
// pop-up's list shown, a piece grabbed and dragged with its verdicts on
// screen, the tile button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/base/kanren.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "tests/engine/school_builder.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/tenav_fixture.h"
#include "tests/views/views_fixture.h"
#include "tests/views/overview_drag.h"
#include "views/grids/frmtenav3.h"
#include "views/grids/tenall_layout.h"
#include "views/grids/tenav3.h"

namespace hm {
namespace {

using namespace school;
using Op = RecordingSurface::Op;

class RelatedGridTest : public test::GridDrawFixture {
 protected:
  RelatedGridTest() : GridDrawFixture(gTenav3.grid) {}
  void SetUp() override {
    GridDrawFixture::SetUp();
    buildSchool({2, 1});
    setList({{4, t1}, {1, c1}, {2, r1}, {3, s1}});
    pic1.FontSize = grid.fStdFont();
  }
  static void setList(std::vector<std::pair<int, int>> rows) {
    auto& l = gData.KanrenList;
    l.assign(rows.size() + 2, KanrenRec{});
    for (std::size_t k = 0; k < rows.size(); ++k)
      l[k + 1] = {static_cast<int16_t>(k + 1), static_cast<int16_t>(rows[k].first), static_cast<int16_t>(rows[k].second)};
    KanrenCount = static_cast<int16_t>(rows.size());
    sKanrenRowsSET(gTenav3.grid);
  }

  static int colOf(int day, int period) { return (day - 1) * 6 + period; }
};

TEST_F(RelatedGridTest, RowsOfEveryKindWithTheirLabelsAndPieces) {
  TenallVars& v = gTenav3.grid;
  EXPECT_EQ(v.KanrenRowCnt, 4);
  // Labels, with the kind only when a cell has more than one line.
  EXPECT_EQ(texts(cell(0, 1)), std::vector<std::string>{"山田"});
  v.iLcnt = 2;
  EXPECT_EQ(texts(cell(0, 1)), (std::vector<std::string>{"山田", "(先生)"}));
  EXPECT_EQ(texts(cell(0, 4)), (std::vector<std::string>{"数学", "(科目)"}));
  v.iLcnt = 1;
  // Monday 3rd: the group in each row through the member row of that row.
  EXPECT_EQ(texts(cell(3, 1)), std::vector<std::string>{"1年B組"});  // teacher row: class of row 2
  EXPECT_EQ(texts(cell(3, 2)), std::vector<std::string>{"佐藤"});    // class row: teacher of row 1
  EXPECT_EQ(texts(cell(3, 3)), std::vector<std::string>{"佐藤"});    // room row, seat 1: row 1
  EXPECT_EQ(texts(cell(3, 4)), std::vector<std::string>{"佐藤"});    // subject row: row 1
  EXPECT_EQ(pictures(cell(3, 4)), std::vector<int>{3});
  // Below the last row: the outline only.
  const auto below = cell(3, 5);
  ASSERT_EQ(below.size(), 1u);
  EXPECT_EQ(below[0].op, Op::Box);
}

TEST_F(RelatedGridTest, CountFromTheRowsOwnSlotsAndVerdictMarks) {
  gOpt.OPTDBLV = 1;
  auto t = texts(cell(1, 1));  // teacher 1 holds two pieces on Monday 1st
  EXPECT_NE(std::find(t.begin(), t.end(), "2"), t.end());
  t = texts(cell(1, 2));  // class 1 holds one
  EXPECT_EQ(std::find(t.begin(), t.end(), "2"), t.end());

  TenallVars& v = gTenav3.grid;
  v.DragIconSet = true;
  GrabInfo.Kind = 1;
  GrabInfo.Index = j1;
  GrabInfo.FirstKoma = 1;
  GrabInfo.Day = 1;
  GrabInfo.Period = 1;
  GrabInfo.Lesson = s1;
  gRiyuGrid.fill(99);
  gRiyuGrid[slotIndex(1, 2)] = 24;
  TeianMode = 1;
  // The subject row is the grabbed piece's: verdict 24 in mode 1 shows 25
  // and is left as 21; the class row shows none.
  EXPECT_EQ(pictures(cell(2, 4)), (std::vector<int>{1, 25}));
  EXPECT_EQ(gRiyuGrid[slotIndex(1, 2)], 21);
  EXPECT_EQ(pictures(cell(2, 2)), std::vector<int>{1});
  v.DragIconSet = false;
  sKomaInfoCLR(GrabInfo);
}

TEST_F(RelatedGridTest, EmptyListAndNoSlotLayout) {
  setList({});
  TenallVars& v = gTenav3.grid;
  gData.JigenLabel[1] = "1限";
  EXPECT_EQ(texts(cell(1, 1)).size(), 0u);
  EXPECT_FALSE(texts(cell(1, 0)).empty());  // the header row still reads
  TenallGeom g;
  g.pic1L = 240, g.pic1T = 1100;
  v.Hiritu = 4;
  sGridLayout(v, 7830, 14820, 0, gGrid.ColCount, 0, false, fTenav3Rule(10), g);
  EXPECT_EQ(v.YMAX, 0);
  EXPECT_EQ(v.Ydiff, std::lround((7830 - 1620) / 2.0));
  EXPECT_EQ(v.aida, 21);
  sGridLayout(v, 7830, 14820, 0, 0, 0, false, fTenav3Rule(10), g);
  EXPECT_EQ(v.XMAX, 0);
  EXPECT_FALSE(g.narrowEnabled);
  // Rows fill the height: four items, four rows whatever was asked.
  setList({{4, t1}, {1, c1}, {2, r1}, {3, s1}});
  v.YMAX = 9;
  sGridLayout(v, 7830, 14820, 4, gGrid.ColCount, 0, false, fTenav3Rule(10), g);
  EXPECT_EQ(v.YMAX, 4);
  EXPECT_EQ(v.Ydiff, std::lround((7830 - 1620) / 6.0));
}

TEST_F(RelatedGridTest, HoverTexts) {
  TenallVars& v = gTenav3.grid;
  auto tip = [&](int c, int r) {
    v.iDropCol = static_cast<int16_t>(c);
    v.iDropRow = static_cast<int16_t>(r);
    return grid.fPic1TipText();
  };
  EXPECT_EQ(tip(1, 1), "先生:山田、ｸﾗｽ:1年A組、科目:数学、教室:理科室、ほか 1");
  EXPECT_EQ(tip(1, 0), tip(1, 1));  // the header row reads as row 1
  gData.TeachTbl[t1].Grid.v[slotIndex(2, 2)] = 90;
  EXPECT_EQ(tip(colOf(2, 2), 1), "先生禁制");
  gData.ClassTbl[c1].Grid.v[slotIndex(2, 2)] = 0;
  EXPECT_EQ(tip(colOf(2, 2), 2), "授業なし");
  // Both member rows teach the subject there: two entries in its slot.
  EXPECT_EQ(tip(3, 4), "先生:佐藤、ｸﾗｽ:1年A組、科目:" + fMasterName(5, g1) + "(数学)、教室:理科室、ほか 1");
  EXPECT_EQ(tip(2, 3), "");  // an empty room slot
}

// ---------------------------------------------------------------------------
// The window

class RelatedWindowTest : public test::GridWindowFixture<frmTenav3> {
 protected:
  RelatedWindowTest() : GridWindowFixture(gTenav3.grid, gTenav3.GuideQueued, 600) {}
  void SetUp() override {
    GridWindowFixture::SetUp();
    auto& l = gData.KanrenList;
    l.assign(6, KanrenRec{});
    l[1] = {1, 1, 3};
    l[2] = {2, 2, 3};
    l[3] = {3, 3, 1};
    l[4] = {4, 4, 3};
    KanrenCount = 4;
  }
};

TEST_F(RelatedWindowTest, ThePiecesListRowsAreShownAndAPieceIsDragged) {
  frmTenav3& w = open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.Caption(), "関連情報の一覧表示");
  const TenallVars& v = gTenav3.grid;
  EXPECT_EQ(v.KanrenRowCnt, 4);
  EXPECT_EQ(v.YMAX, 4);  // every item on screen
  test::expectTextsFit(&w, "opened");
  const QImage shot = w.grab().toImage();
  shot.save("tenav3_window.png");
  int inked = 0;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) inked += shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_GT(inked, 100);

  // Class 3's piece on Monday 3rd in the class row (row 1).
  const QImage before = w.Pic1->image().copy();
  QTest::mousePress(w.Pic1, Qt::LeftButton, {}, cell(3, 1));
  EXPECT_EQ(GrabInfo.Class, 3);
  EXPECT_EQ(GrabInfo.RowAxis, kRowClass);
  EXPECT_EQ(GrabInfo.KanrenKind, 1);
  QTest::mouseMove(w.Pic1, cell(3, 1) + QPoint(4, 0));
  ASSERT_EQ(fDragSource(), w.Pic1);
  EXPECT_NE(w.Pic1->image(), before);  // the press row shows its verdicts
  // A class-row grab over another class's piece in the subject row warns;
  // over an empty cell of its own class row it does not.
  QTest::mouseMove(w.Pic1, cell(5, 3));
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), fPieceOtherRowIcon().shape());
  QTest::mouseMove(w.Pic1, cell(5, 1));
  EXPECT_EQ(QApplication::overrideCursor()->shape(), fPieceDragIcon().shape());
  QTest::mouseRelease(w.Pic1, Qt::LeftButton, {}, cell(5, 1));
  EXPECT_EQ(fDragSource(), nullptr);
  // Dropped on a later cell of its own class row, the piece moves there.
  EXPECT_EQ(gData.JyugyoTbl[3].Period[1], 5);

  // A right release on a room cell: the row kind for the pop-up, then forgotten.
  QTest::mousePress(w.Pic1, Qt::RightButton, {}, cell(2, 2));
  QTest::mouseRelease(w.Pic1, Qt::RightButton, {}, cell(2, 2));
  EXPECT_EQ(GrabInfo.Class, 0);

  // Loading again takes a new list at once.
  gData.KanrenList[4] = {4, 4, 5};
  KanrenCount = 3;
  w.Form_Load();
  EXPECT_EQ(v.KanrenRowCnt, 3);
  EXPECT_EQ(v.YMAX, 3);
  w.Com1->click();
}

TEST_F(RelatedWindowTest, PiecesOfTheOverviewGridAndItsStripDropOnThisGrid) {
  // Class 3 has a piece left over, allowed on a day with its other lesson.
  gOpt.ONAJI = 0;
  const int16_t rest = addJyugyo(3, 3, 1, 3, {1});
  rebuild();
  frmTenav3& w = open();
  QPointer<frmTenall2> all = test::openOverviewAbove(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(all.data()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

  // The remaining piece from the strip onto Monday 6th of the class row.
  test::dragOnto(all->Pic3, test::stripFirstSlot(*all), w.Pic1, cell(6, 1));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(gData.JyugyoTbl[rest].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[rest].Period[1], 6);
  EXPECT_EQ(gUndo.ItteDepth, 1);

  // Class 3's Monday piece from the overview grid onto Monday 5th of its teacher's row.
  test::dragOnto(all->Pic1, test::overviewCell(3, 3), w.Pic1, cell(5, 4));
  EXPECT_EQ(gData.JyugyoTbl[3].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[3].Period[1], 5);
  EXPECT_EQ(gUndo.ItteDepth, 2);
  delete all.data();
}

}  // namespace
}  // namespace hm
