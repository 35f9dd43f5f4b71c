/*
 * Checks how the lesson-hour tile windows divide into pages. A ViewGeom holds the tile and window
 * sizes, and the layout turns it into the columns, rows, scale and first tile of a JTilePage.
 * Paging then moves only that first tile, while zooming reads the scale and changes the tile size.
 * A layout therefore has to run before a zoom.
 */
#include "common/tilepage.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

ViewGeom defaults() {
  ViewGeom g;
  sJTileGeomDefaults(g);
  return g;
}

// Tiles take 1.05 times their size, and margins of 60 and 820 come off the window: 5860 / 1155
// gives 5 columns and 3248 / 399 gives 8 rows.
TEST(JTilePage, DefaultWindowAndTileHoldFortyTiles) {
  const ViewGeom g = defaults();
  EXPECT_EQ(g.XF, 5920);
  EXPECT_EQ(g.YF, 4068);
  EXPECT_EQ(g.Xp, 1100);
  EXPECT_EQ(g.Yp, 380);
  JTilePage p;
  sJTilePageFirstLayout(p, g, g.XF, g.YF);
  EXPECT_EQ(p.ColCount, 5);
  EXPECT_EQ(p.RowCount, 8);
  EXPECT_EQ(p.TilesPerPage, 40);
  double w = g.XF, h = g.YF;
  sJTilePageLayout(p, g, w, h, 100);
  EXPECT_EQ(p.TilesPerPage, 40);
  EXPECT_FLOAT_EQ(p.TileScale, 1100.0f / 155.0f);
  // Tile 7 is in the second column and second row, both counted from 0 in the formula.
  EXPECT_DOUBLE_EQ(fJTileLeft(p, g, 7), 1 * 1100 * 1.05 + 10);
  EXPECT_DOUBLE_EQ(fJTileTop(p, g, 7), 1 * 380 * 1.05 + 480);
  EXPECT_DOUBLE_EQ(fJTileTop(p, g, 41), 480);  // first tile of the second page
}

TEST(JTilePage, StoredSizesOfZeroOrBelowCountAsUnset) {
  // Each field is judged by itself, so a usable size may stand beside one that has to be replaced.
  for (ViewGeom g : {ViewGeom{0, 0, 0, 0}, ViewGeom{-5, 6000, 400, 4000}, ViewGeom{1000, 5000, 0, 3000}}) {
    sJTileGeomDefaults(g);
    EXPECT_GT(g.Xp, 0);
    EXPECT_GT(g.Yp, 0);
    EXPECT_GT(g.XF, 0);
    EXPECT_GT(g.YF, 0);
  }
  ViewGeom kept{900, 6000, 300, 5000};
  sJTileGeomDefaults(kept);
  EXPECT_EQ(kept.Xp, 900);
  EXPECT_EQ(kept.XF, 6000);
}

TEST(JTilePage, WindowTooSmallForOneTileGrowsToHoldOne) {
  const ViewGeom g = defaults();
  for (double small : {1000.0, 40.0, -200.0}) {
    JTilePage p;
    p.ColCount = 1;
    double w = small, h = small < 1000 ? small : 1000;
    sJTilePageLayout(p, g, w, h, 10);
    EXPECT_EQ(p.ColCount, 1) << small;
    EXPECT_EQ(p.RowCount, 1) << small;
    // The caller's window size is changed in place, to 1155 by 1221 whatever it was before.
    EXPECT_DOUBLE_EQ(w, 1100 * 1.05) << small;
    EXPECT_DOUBLE_EQ(h, 380 * 1.05 + 822) << small;
  }
}

TEST(JTilePage, FirstTileIsAlignedToItsPage) {
  const ViewGeom g = defaults();
  struct Case {
    int first, cols, count, want;
  };
  // 4 a page: 7 → 5; 6 a page: 6 → 7, 7 stays 7; past the count → 1.
  for (const Case& c : {Case{7, 4, 20, 5}, Case{6, 6, 20, 7}, Case{7, 6, 20, 7}, Case{9, 4, 8, 1}}) {
    JTilePage p;
    p.FirstNo = static_cast<int16_t>(c.first);
    // One unit more than the tiles and margins need, so exactly the wanted columns and a single
    // row fit.
    double w = 60 + c.cols * 1100 * 1.05 + 1, h = 820 + 380 * 1.05 + 1;
    sJTilePageLayout(p, g, w, h, c.count);
    EXPECT_EQ(p.TilesPerPage, c.cols);
    EXPECT_EQ(p.FirstNo, c.want) << c.first << " at " << c.cols;
  }
}

TEST(JTilePage, PagingStopsAtTheEnds) {
  JTilePage p;
  p.TilesPerPage = 40;
  EXPECT_FALSE(sJTilePageNext(p, 40));  // all on one page
  EXPECT_FALSE(fJTileDiscard(p, 40));
  EXPECT_TRUE(sJTilePageNext(p, 41));
  EXPECT_EQ(p.FirstNo, 41);
  EXPECT_FALSE(sJTilePageNext(p, 41));
  EXPECT_TRUE(sJTilePagePrev(p));
  EXPECT_EQ(p.FirstNo, 1);
  EXPECT_FALSE(sJTilePagePrev(p));
  p.FirstNo = 30;  // a page begun off its step goes back to the first
  EXPECT_TRUE(sJTilePagePrev(p));
  EXPECT_EQ(p.FirstNo, 1);
}

TEST(JTilePage, ZoomStepsTheTileByOneTextPoint) {
  ViewGeom g = defaults();
  JTilePage p;
  double w = g.XF, h = g.YF;
  sJTilePageLayout(p, g, w, h, 10);
  ASSERT_TRUE(sJTileZoomIn(p, g, 20000));
  // The scale is the width over 155, so one point more adds 155. The height follows in proportion:
  // 380 * 1255 / 1100 is 433.5, rounded to 434.
  EXPECT_EQ(g.Xp, 1255);
  EXPECT_EQ(g.Yp, 434);
  // Back to the default size and a new layout, so that the step down starts from 1100 and not from
  // 1255.
  g = defaults();
  sJTilePageLayout(p, g, w, h, 10);
  ASSERT_TRUE(sJTileZoomOut(p, g));
  EXPECT_EQ(g.Xp, 945);
  EXPECT_EQ(g.Yp, 326);
  // 拡大 needs a main window wider than the tile + 100; 縮小 a scale above 2.
  EXPECT_FALSE(sJTileZoomIn(p, g, g.Xp + 100));
  p.TileScale = 2;
  EXPECT_FALSE(sJTileZoomOut(p, g));
}

}  // namespace
}  // namespace hm
