// Teachers' unavailable half days without their window: the tile page and its
// geometry, the page kept over a resize, where a click lands, the icon of a
// half day and the half-day toggle with and without taking pieces off.
#include "common/options/teachka.h"

#include <gtest/gtest.h>

#include <tuple>

#include "common/itte.h"
#include "common/komagrid.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class KinseiTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
  }
  // Five days of six periods, lunch after period 4, one teacher with a
  // lesson of two single pieces.
  void school(int lunchAfter = 4) {
    SchoolBuilder b(5, 6);
    gData.HiruYasumi = static_cast<int16_t>(lunchAfter);
    const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject();
    t = b.addTeacher();
    j = b.addLesson(c, r, l, t, {1, 1});
    sKomaGridSET();
  }
  SlotGrid& grid() { return gData.TeachTbl[t].Grid; }
  int16_t t = 0, j = 0;
};

TEST_F(KinseiTest, DefaultTileOfFiveDaysAndItsPage) {
  school();
  ViewGeom g;
  sKinseiGeomDefaults(g, 5);
  EXPECT_EQ(std::tie(g.Xp, g.Yp, g.XF, g.YF), std::make_tuple(650, 410, 8100, 5800));
  KinseiPage k;
  double w = g.XF, h = g.YF;
  sKinseiLayout(k, w, h, g.Xp, g.Yp, 5, 200);
  EXPECT_DOUBLE_EQ(k.Pg.TileScale, 6.5);
  EXPECT_DOUBLE_EQ(k.Pg.GridTop, 150);
  EXPECT_EQ(k.Pg.DayStep, 126);
  EXPECT_EQ(k.IconW, 107);
  EXPECT_EQ(k.HalfH, 131);
  EXPECT_EQ(k.Pg.PeriodStep, 120);
  EXPECT_EQ(std::tie(k.Pg.PageCols, k.Pg.PageRows, k.Pg.PageSize), std::make_tuple(11, 10, 110));
  EXPECT_EQ(std::tie(w, h), std::make_tuple(8100.0, 5800.0));
  // A stored tile height of 0 is taken as unset rather than drawing nothing.
  ViewGeom broken{650, 0, 0, 0};
  sKinseiGeomDefaults(broken, 5);
  EXPECT_EQ(broken.Yp, 410);
}

TEST_F(KinseiTest, OpeningRaisesATooLowWindow) {
  KinseiPage k;
  double w = 8100, h = 900;
  sKinseiStart(k, w, h, 650, 410, 5);
  EXPECT_EQ(k.Pg.PageRows, 1);
  EXPECT_DOUBLE_EQ(h, 410 * 1.05 + 822);
  EXPECT_EQ(k.Pg.PageSize, 11);
  EXPECT_DOUBLE_EQ(k.Pg.TileScale, 6.5) << "the tiles of the opening are drawn";
}

TEST_F(KinseiTest, PageAfterAResizeStartsPastAMultipleOfThePage) {
  // 111 is three pages of 37: the page starts at 112 (前頁 shows 75 .. 111);
  // the page arithmetic itself is tested with the master lists'
  // (fTilePageStart).
  KinseiPage k;
  k.Pg.TopTile = 111;
  double w = 37 * 682.5 + 70, h = 1120 + 431;
  sKinseiLayout(k, w, h, 650, 410, 5, 300);
  ASSERT_EQ(k.Pg.PageSize, 37);
  EXPECT_EQ(k.Pg.TopTile, 112);
}

TEST_F(KinseiTest, WhereAClickLands) {
  school();
  KinseiPage k;
  double w = 8100, h = 5800;
  sKinseiLayout(k, w, h, 650, 410, 5, 1);
  struct Case {
    double x, y;
    bool sheet;
    int day;
    bool pm;
  };
  const Case cases[] = {
      {10, 160, false, 1, false}, {135, 269, false, 1, false}, {136, 270, false, 2, true},
      {639, 401, false, 5, true}, {9, 200, true, 0, false},    {640, 200, true, 0, false},
      {300, 159, true, 0, false}, {300, 402, true, 0, false},  {300, 20, true, 0, false},
  };
  for (const Case& c : cases) {
    const KinseiHit hit = fKinseiHit(k, 5, c.x, c.y);
    EXPECT_EQ(hit.Sheet, c.sheet) << c.x << "," << c.y;
    if (c.sheet) continue;
    EXPECT_EQ(hit.Day, c.day) << c.x << "," << c.y;
    EXPECT_EQ(hit.Afternoon, c.pm) << c.x << "," << c.y;
  }
}

TEST_F(KinseiTest, IconsOfAHalfDay) {
  school();
  SlotGrid& g = grid();
  EXPECT_EQ(fKinseiIcon(t, 1, false), 1);
  g.at(1, 5) = g.at(1, 6) = 0;
  EXPECT_EQ(fKinseiIcon(t, 1, true), 0);
  g.at(1, 6) = 91;
  EXPECT_EQ(fKinseiIcon(t, 1, true), 4) << "91 is unavailable too";
  for (int p = 1; p <= 4; ++p) g.at(2, p) = 90;
  EXPECT_EQ(fKinseiIcon(t, 2, false), 4);
  g.at(3, 2) = 90;
  EXPECT_EQ(fKinseiIcon(t, 3, false), 41);
  SchoolBuilder::placeJ(j, 1, 3, 1);
  SchoolBuilder::placeJ(j, 2, 4, 5, true);
  sKomaGridSET();
  EXPECT_EQ(fKinseiIcon(t, 3, false), 42);
  EXPECT_EQ(fKinseiIcon(t, 4, true), 6);
  g.at(4, 6) = 90;
  EXPECT_EQ(fKinseiIcon(t, 4, true), 46);
  EXPECT_EQ(fKinseiIcon(t, 4, false), 1);
  EXPECT_EQ(fKinseiIcon(t, 3, true), 1);
  EXPECT_EQ(fKinseiIcon(t + 1, 1, false), 0) << "no such teacher";
}

TEST_F(KinseiTest, ClickClearsAHalfDayBackToTheSchoolWeek) {
  school();
  gData.SchoolGrid.at(1, 1) = 0;
  gData.SchoolGrid.at(1, 2) = 99;
  SlotGrid& g = grid();
  g.at(1, 3) = 90;
  g.at(1, 4) = 91;
  ASSERT_EQ(fKinseiIcon(t, 1, false), 41);
  const int32_t step = gUndo.ItteStep;
  sKinseiClick(t, 1, false, false, nullptr);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.at(1, p), gData.SchoolGrid.at(1, p)) << p;
  // Setting again turns the school week's 0 and 99 into 90 too.
  sKinseiClick(t, 1, false, false, nullptr);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.at(1, p), 90) << p;
  EXPECT_EQ(g.at(1, 5), 1) << "the afternoon is untouched";
  sItteModosu();
  EXPECT_EQ(g.at(1, 1), 0);
  EXPECT_EQ(g.at(1, 2), 99);
}

TEST_F(KinseiTest, HalfDayWithALessonKeepsItUnlessAskedToTakeItOff) {
  school();
  SchoolBuilder::placeJ(j, 1, 2, 5);
  sKomaGridSET();
  std::vector<int> calls;
  auto hazusi = [&](int16_t teacher, int16_t day, int16_t period) {
    EXPECT_EQ(teacher, t);
    calls.push_back(day * 10 + period);
  };
  sKinseiClick(t, 2, true, false, hazusi);
  EXPECT_EQ(grid().at(2, 5), 1) << "the lesson's cell stays";
  EXPECT_EQ(grid().at(2, 6), 90);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(fKinseiIcon(t, 2, true), 42);
  // A click that changes nothing still makes an undo step and marks the data.
  grid().at(2, 6) = 1;
  SchoolBuilder::placeJ(j, 2, 2, 6);
  sKomaGridSET();
  gData.DataChanged = 0;
  const int32_t step = gUndo.ItteStep;
  sKinseiClick(t, 2, true, false, hazusi);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(grid().at(2, 5), 1);
  // Ticked: both cells become 90 and each period with pieces is taken off.
  sKinseiClick(t, 2, true, true, hazusi);
  EXPECT_EQ(grid().at(2, 5), 90);
  EXPECT_EQ(grid().at(2, 6), 90);
  EXPECT_EQ(calls, (std::vector<int>{25, 26}));
}

TEST_F(KinseiTest, WithoutALunchBreakEitherIconTogglesTheWholeDay) {
  school(0);
  EXPECT_EQ(fKinseiIcon(t, 1, false), 0);
  EXPECT_EQ(fKinseiIcon(t, 1, true), 1);
  sKinseiClick(t, 1, false, false, nullptr);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(grid().at(1, p), 90) << p;
  EXPECT_EQ(fKinseiIcon(t, 1, true), 4);
  sKinseiClick(t, 1, true, false, nullptr);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(grid().at(1, p), 1) << p;
}

TEST_F(KinseiTest, PagingAndZoomConditions) {
  KinseiPage k;
  double w = 8100, h = 5800;
  ViewGeom g{650, 0, 410, 0};
  sKinseiLayout(k, w, h, g.Xp, g.Yp, 5, 200);
  EXPECT_FALSE(sKinseiPrev(k));
  EXPECT_TRUE(sKinseiNext(k, 200));
  EXPECT_EQ(k.Pg.TopTile, 111);
  EXPECT_FALSE(sKinseiNext(k, 200));
  EXPECT_FALSE(sKinseiZoomIn(k, g, 5, 750)) << "main window not wider than days × 20 + tile";
  EXPECT_TRUE(sKinseiZoomIn(k, g, 5, 751));
  EXPECT_EQ(std::tie(g.Xp, g.Yp), std::make_tuple(850, 510));
  k.Pg.TileScale = 2;
  EXPECT_FALSE(sKinseiZoomOut(k, g, 5));
}

}  // namespace
}  // namespace hm
