#include "common/tilepage.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

ViewGeom defaults() {
  ViewGeom g;
  sTileGeomDefaults(g);
  return g;
}

TEST(TilePage, DefaultWindowAndTileHoldFortyTiles) {
  const ViewGeom g = defaults();
  EXPECT_EQ(g.XF, 5920);
  EXPECT_EQ(g.YF, 4068);
  EXPECT_EQ(g.Xp, 1100);
  EXPECT_EQ(g.Yp, 380);
  TilePage p;
  sTilePageFirstLayout(p, g, g.XF, g.YF);
  EXPECT_EQ(p.ColCount, 5);
  EXPECT_EQ(p.RowCount, 8);
  EXPECT_EQ(p.TilesPerPage, 40);
  double w = g.XF, h = g.YF;
  sTilePageLayout(p, g, w, h, 100);
  EXPECT_EQ(p.TilesPerPage, 40);
  EXPECT_FLOAT_EQ(p.TileScale, 1100.0f / 155.0f);
  EXPECT_DOUBLE_EQ(fTileLeft(p, g, 7), 1 * 1100 * 1.05 + 10);
  EXPECT_DOUBLE_EQ(fTileTop(p, g, 7), 1 * 380 * 1.05 + 480);
  EXPECT_DOUBLE_EQ(fTileTop(p, g, 41), 480);  // first tile of the second page
}

TEST(TilePage, StoredSizesOfZeroOrBelowCountAsUnset) {
  for (ViewGeom g : {ViewGeom{0, 0, 0, 0}, ViewGeom{-5, 6000, 400, 4000}, ViewGeom{1000, 5000, 0, 3000}}) {
    sTileGeomDefaults(g);
    EXPECT_GT(g.Xp, 0);
    EXPECT_GT(g.Yp, 0);
    EXPECT_GT(g.XF, 0);
    EXPECT_GT(g.YF, 0);
  }
  ViewGeom kept{900, 6000, 300, 5000};
  sTileGeomDefaults(kept);
  EXPECT_EQ(kept.Xp, 900);
  EXPECT_EQ(kept.XF, 6000);
}

TEST(TilePage, WindowTooSmallForOneTileGrowsToHoldOne) {
  const ViewGeom g = defaults();
  for (double small : {1000.0, 40.0, -200.0}) {
    TilePage p;
    p.ColCount = 1;
    double w = small, h = small < 1000 ? small : 1000;
    sTilePageLayout(p, g, w, h, 10);
    EXPECT_EQ(p.ColCount, 1) << small;
    EXPECT_EQ(p.RowCount, 1) << small;
    EXPECT_DOUBLE_EQ(w, 1100 * 1.05) << small;
    EXPECT_DOUBLE_EQ(h, 380 * 1.05 + 822) << small;
  }
}

TEST(TilePage, FirstTileIsAlignedToItsPage) {
  const ViewGeom g = defaults();
  struct Case {
    int first, cols, count, want;
  };
  // 4 a page: 7 → 5; 6 a page: 6 → 7, 7 stays 7; past the count → 1.
  for (const Case& c : {Case{7, 4, 20, 5}, Case{6, 6, 20, 7}, Case{7, 6, 20, 7}, Case{9, 4, 8, 1}}) {
    TilePage p;
    p.FirstNo = static_cast<int16_t>(c.first);
    double w = 60 + c.cols * 1100 * 1.05 + 1, h = 820 + 380 * 1.05 + 1;
    sTilePageLayout(p, g, w, h, c.count);
    EXPECT_EQ(p.TilesPerPage, c.cols);
    EXPECT_EQ(p.FirstNo, c.want) << c.first << " at " << c.cols;
  }
}

TEST(TilePage, PagingStopsAtTheEnds) {
  TilePage p;
  p.TilesPerPage = 40;
  EXPECT_FALSE(sTilePageNext(p, 40));  // all on one page
  EXPECT_FALSE(fTileDiscard(p, 40));
  EXPECT_TRUE(sTilePageNext(p, 41));
  EXPECT_EQ(p.FirstNo, 41);
  EXPECT_FALSE(sTilePageNext(p, 41));
  EXPECT_TRUE(sTilePagePrev(p));
  EXPECT_EQ(p.FirstNo, 1);
  EXPECT_FALSE(sTilePagePrev(p));
  p.FirstNo = 30;  // a page begun off its step goes back to the first
  EXPECT_TRUE(sTilePagePrev(p));
  EXPECT_EQ(p.FirstNo, 1);
}

TEST(TilePage, ZoomStepsTheTileByOneTextPoint) {
  ViewGeom g = defaults();
  TilePage p;
  double w = g.XF, h = g.YF;
  sTilePageLayout(p, g, w, h, 10);
  ASSERT_TRUE(sTileZoomIn(p, g, 20000));
  EXPECT_EQ(g.Xp, 1255);
  EXPECT_EQ(g.Yp, 434);
  g = defaults();
  sTilePageLayout(p, g, w, h, 10);
  ASSERT_TRUE(sTileZoomOut(p, g));
  EXPECT_EQ(g.Xp, 945);
  EXPECT_EQ(g.Yp, 326);
  // 拡大 needs a main window wider than the tile + 100; 縮小 a scale above 2.
  EXPECT_FALSE(sTileZoomIn(p, g, g.Xp + 100));
  p.TileScale = 2;
  EXPECT_FALSE(sTileZoomOut(p, g));
}

}  // namespace
}  // namespace hm
