// The page of the master tile lists: sizes, counts, grid geometry, paging
// and zoom.
#include "common/tilelayout.h"

#include "common/tilepage.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(TileLayout, DefaultTileAndItsGridGeometry) {
  struct Case {
    int days, periods;
    int32_t w, h;
    double scale;
    int32_t cellW, dayStep, cellH, periodStep;
  };
  const Case cases[] = {
      {5, 6, 650, 910, 6.5, 104, 126, 101, 123},
      {12, 16, 1560, 2210, 6.5, 104, 128, 103, 128},  // capped size; 127.5 rounds to the even 128
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    int32_t w = 0, h = 0;
    sTileSizeDefault(w, h, c.days, c.periods);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    TilePage pg;
    double winW = 5796, winH = 4068;
    sTilePageLayout(pg, winW, winH, w, h, c.days, c.periods, 40);
    EXPECT_DOUBLE_EQ(pg.TileScale, c.scale);
    EXPECT_DOUBLE_EQ(pg.GridTop, 150);
    EXPECT_EQ(pg.CellWidth, c.cellW);
    EXPECT_EQ(pg.DayStep, c.dayStep);
    EXPECT_EQ(pg.CellHeight, c.cellH);
    EXPECT_EQ(pg.PeriodStep, c.periodStep);
  }
  int32_t w = 900, h = 700;
  sTileSizeDefault(w, h, 5, 6);  // a stored size stays
  EXPECT_EQ(w, 900);
}

TEST(TileLayout, DefaultWindowsHoldTheirPages) {
  struct Case {
    double w, h;
    int cols, rows;
  };
  for (const Case& c : {Case{5796, 4068, 8, 3}, Case{7100, 4400, 10, 3}, Case{8800, 4400, 12, 3}}) {
    TilePage pg;
    double w = c.w, h = c.h;
    sTilePageLayout(pg, w, h, 650, 910, 5, 6, 100);
    EXPECT_EQ(pg.PageCols, c.cols);
    EXPECT_EQ(pg.PageRows, c.rows);
    EXPECT_EQ(pg.PageSize, c.cols * c.rows);
    EXPECT_EQ(w, c.w);
  }
  TilePage start;
  sTilePageStart(start, 5796, 4068, 650, 910);  // the start-up's smaller allowance
  EXPECT_EQ(start.PageRows, 3);
  EXPECT_EQ(fTileLeft(start, 9, 650), 10);
  EXPECT_DOUBLE_EQ(fTileTop(start, 9, 910), 955.5 + 780);
}

TEST(TileLayout, WindowTooSmallForOneTileGrowsToIt) {
  TilePage pg;
  double w = 500, h = 1500;
  sTilePageLayout(pg, w, h, 650, 910, 5, 6, 3);
  EXPECT_EQ(pg.PageCols, 1);
  EXPECT_EQ(pg.PageRows, 1);
  EXPECT_DOUBLE_EQ(w, 682.5);
  EXPECT_DOUBLE_EQ(h, 955.5 + 1120);
}

TEST(TileLayout, TopTileAlignsToTheNewPageSize) {
  struct Case {
    double w;  // one row of tiles
    int size, top;
  };
  // TopTile 7 becomes 8 with a page of 7 (tile 7 is reached by 前頁).
  for (const Case& c :
       {Case{7 * 682.5 + 60, 7, 8}, Case{4 * 682.5 + 60, 4, 5}, Case{3 * 682.5 + 60, 3, 7}, Case{682.5 + 60, 1, 7}}) {
    TilePage pg;
    pg.TopTile = 7;
    double w = c.w, h = 955.5 + 1120;
    sTilePageLayout(pg, w, h, 650, 910, 5, 6, 40);
    EXPECT_EQ(pg.PageSize, c.size);
    EXPECT_EQ(pg.TopTile, c.top);
  }
  TilePage gone;
  gone.TopTile = 25;
  double w = 5796, h = 4068;
  sTilePageLayout(gone, w, h, 650, 910, 5, 6, 10);  // records deleted meanwhile
  EXPECT_EQ(gone.TopTile, 1);
}

// The page a layout shows after the page size changed starts at a multiple
// of the page size past the first tile: the first tile itself is divided, so
// one that closes a page moves on to the next page.
TEST(TileLayout, PageStartAfterAResize) {
  struct Case {
    int first, size, count, want;
  };
  const Case cases[] = {
      {1, 6, 20, 1},        {0, 6, 20, 1},                                          // first tile, below it
      {7, 7, 20, 8},        {7, 4, 20, 5},      {7, 3, 20, 7},     {5, 1, 10, 5},   // 7 at 7, 4, 3 and 1 a page
      {6, 6, 20, 7},        {12, 6, 20, 13},    {9, 3, 20, 10},    {8, 3, 20, 7},   // exact multiples, inside a page
      {19, 6, 20, 19},      {20, 6, 20, 19},    {18, 6, 18, 1},    {26, 6, 20, 1},  // last page, past the count
      {111, 37, 200, 112},  {75, 37, 200, 75},  {115, 110, 200, 111}, {111, 110, 100, 1},  // large pages
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " of " << c.size << ", " << c.count << " tiles");
    EXPECT_EQ(fTilePageStart(c.first, c.size, c.count), c.want);

    // The master lists: one row of c.size tiles.
    TilePage pg;
    pg.TopTile = c.first;
    double w = c.size * 682.5 + 61, h = 955.5 + 1121;
    sTilePageLayout(pg, w, h, 650, 910, 5, 6, c.count);
    ASSERT_EQ(pg.PageSize, c.size);
    EXPECT_EQ(pg.TopTile, c.want);

    // The lesson-hour tile windows, likewise.
    ViewGeom g;
    sJTileGeomDefaults(g);
    JTilePage jp;
    jp.FirstNo = static_cast<int16_t>(c.first);
    double jw = 60 + c.size * 1100 * 1.05 + 1, jh = 820 + 380 * 1.05 + 1;
    sJTilePageLayout(jp, g, jw, jh, c.count);
    ASSERT_EQ(jp.TilesPerPage, c.size);
    EXPECT_EQ(jp.FirstNo, c.want);
  }
}

TEST(TileLayout, PagingAndTheNewRecordsPage) {
  TilePage pg;
  pg.PageSize = 6;
  EXPECT_FALSE(sTilePageNext(pg, 6));
  EXPECT_TRUE(sTilePageNext(pg, 7));
  EXPECT_EQ(pg.TopTile, 7);
  EXPECT_TRUE(sTilePagePrev(pg));
  EXPECT_EQ(pg.TopTile, 1);
  EXPECT_FALSE(sTilePagePrev(pg));

  TilePage add;
  add.PageSize = 12;
  sTilePageOfNew(add, 13);
  EXPECT_EQ(add.TopTile, 13);
  sTilePageOfNew(add, 14);  // already on the page
  EXPECT_EQ(add.TopTile, 13);
}

TEST(TileLayout, ZoomSteps) {
  TilePage pg;
  pg.TileScale = 6.5;
  int32_t w = 650, h = 910;
  std::vector<double> seen;
  while (sTileZoomOut(pg, w, h, 5, 6)) seen.push_back(pg.TileScale);
  EXPECT_EQ(seen, (std::vector<double>{5.5, 4.5, 3.5, 2.5, 1.5}));
  EXPECT_EQ(w, 150);
  EXPECT_EQ(h, 210);
  pg.TileScale = 2;
  EXPECT_FALSE(sTileZoomOut(pg, w, h, 5, 6));

  pg.TileScale = 6.5;
  w = 850;
  EXPECT_FALSE(sTileZoomIn(pg, w, h, 5, 6, 950));  // not wider than 5 × 20 + 850
  EXPECT_TRUE(sTileZoomIn(pg, w, h, 5, 6, 951));
  EXPECT_DOUBLE_EQ(pg.TileScale, 8.5);
  EXPECT_EQ(w, 850);
  EXPECT_EQ(h, 1190);
}

}  // namespace
}  // namespace hm
