// The layout arithmetic of the overview grid.
#include "views/grids/tenall_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/views/views_fixture.h"

namespace hm {
namespace {

class LayoutTest : public test::ViewsTest {
protected:
  TenallGeom layout(double h = 7830, double w = 14820, int rows = 30, int cols = 30, int disp2 = 0) {
    TenallGeom g;
    sTenallLayout(v, h, w, rows, cols, disp2, false, g);
    return g;
  }
  TenallVars& v = gTenall;
};

TEST_F(LayoutTest, CellsFillTheWindowAndControlsFollowTheGrid) {
  v.YMAX = 10;
  v.Hiritu = 8;
  const TenallGeom g = layout();
  EXPECT_EQ(v.Ydiff, std::lround((7830 - 2380) / 12.0));  // 454
  EXPECT_EQ(v.XMAX, std::floor((14820 - 650) / std::nearbyint(8 * 454 / 5.0) + 0.5) - 1);
  EXPECT_EQ(v.Xdiff, std::nearbyint((14820 - 650) / (v.XMAX + 1.0)));  // 708.5: halves to even
  EXPECT_EQ(v.aida, 18);
  EXPECT_DOUBLE_EQ(g.pic1W, 14820 - 650);
  EXPECT_DOUBLE_EQ(g.pic1H, 7830 - 2380 - 454);
  EXPECT_DOUBLE_EQ(g.vbarL, 120 + g.pic1W + 1);
  EXPECT_DOUBLE_EQ(g.hbarT, 1520 + g.pic1H + 1);
  EXPECT_DOUBLE_EQ(g.pic2T, g.hbarT + 252 + 1);
  EXPECT_DOUBLE_EQ(g.pic2H, 454 + 10);
  EXPECT_EQ(g.vbarMax, 30 - 10 + 1);
  EXPECT_EQ(g.hbarMax, 30 - v.XMAX + 1);
  EXPECT_EQ(g.sliderMax, 31);
  EXPECT_DOUBLE_EQ(g.fontSize, 454 / 2.5 / 21 * 10 / 10);

  // With the four-line strip the grid gives three rows to it.
  v.YMAX = 10;
  const TenallGeom g4 = layout(7830, 14820, 30, 30, 1);
  EXPECT_DOUBLE_EQ(g4.pic1H, 7830 - 2380 - 4.0 * v.Ydiff);
  EXPECT_DOUBLE_EQ(g4.pic2H, 4.0 * v.Ydiff + 10);
  EXPECT_EQ(g4.vbarLarge, 7);
}

TEST_F(LayoutTest, RowsAndColumnsKeepWithinTheView) {
  // More rows asked than the view has: rows + 3 × DISP2.
  v.YMAX = 20;
  layout(7830, 14820, 10, 30, 1);
  EXPECT_EQ(v.YMAX, 13);
  // Fit to width shows every column; no usable slot leaves only the name column.
  v.iYokoFLG = 1;
  layout();
  EXPECT_EQ(v.XMAX, 30);
  v.iYokoFLG = 0;
  const TenallGeom none = layout(7830, 14820, 30, 0);
  EXPECT_EQ(v.XMAX, 0);
  EXPECT_FALSE(none.narrowEnabled);
  EXPECT_EQ(v.Hiritu, 1);
  // A row of 600 twips: the gap is capped at 21.
  v.YMAX = 2;
  layout(2380 + 4 * 600, 14820);
  EXPECT_EQ(v.Ydiff, 600);
  EXPECT_EQ(v.aida, 21);
}

TEST_F(LayoutTest, ZeroOrOutOfRangeZoomRatioAndCharacterSizeDivideByNothing) {
  struct Case {
    int ymax, hiritu, ratio;
  };
  // The zoom slider near its end with the four-line strip gives YMAX -2; a
  // stored ratio of 0 or -5; a character size of 0 or 99.
  for (const Case& c : {Case{-2, 8, 10}, Case{0, 0, 10}, Case{8, -5, 0}, Case{8, 99, 99}, Case{-1, 0, -3}}) {
    v.YMAX = static_cast<int16_t>(c.ymax);
    v.Hiritu = static_cast<int16_t>(c.hiritu);
    gUi.FontRatio = static_cast<int16_t>(c.ratio);
    const TenallGeom g = layout(7830, 14820, 30, 30, 1);
    EXPECT_GE(v.YMAX, 1) << c.ymax;
    EXPECT_GT(v.Ydiff, 0);
    EXPECT_GT(v.Xdiff, 0);
    EXPECT_GE(v.Hiritu, 1);
    EXPECT_GE(v.XMAX, 1);
    EXPECT_TRUE(std::isfinite(g.fontSize));
    EXPECT_GT(g.fontSize, 0);
  }
  EXPECT_EQ(fFontRatioUsed(0), 7);
  EXPECT_EQ(fFontRatioUsed(10), 10);
  EXPECT_EQ(fFontRatioUsed(40), 12);
  // A tiny window and very many rows: a zero row height leaves the columns as they were.
  v.YMAX = 900;
  v.XMAX = 7;
  layout(2800, 5120, 1000, 30);
  EXPECT_EQ(v.Ydiff, 0);
  EXPECT_EQ(v.XMAX, 7);
}

TEST_F(LayoutTest, RemainingStripSizeFollowsItsEntries) {
  TenallGeom g;
  sTenallStripSize(10, 14820, g);
  const double base = (14820 - 6980 - 360) * 500 / 4622.0;
  EXPECT_DOUBLE_EQ(g.pic3W, 14820 - 6980 - 360);
  EXPECT_DOUBLE_EQ(g.pic3H, base);
  sTenallStripSize(30, 14820, g);
  EXPECT_DOUBLE_EQ(g.pic3H, base / 3 + 30);
  EXPECT_DOUBLE_EQ(g.hbar2T, 260 + g.pic3H + 2);
  sTenallStripSize(10, 9000, g);  // narrow window: the design width
  EXPECT_DOUBLE_EQ(g.pic3W, 4622);
  EXPECT_DOUBLE_EQ(g.hbar2W, 4620);
  sTenallStripSize(10, 30000, g);  // never taller than 960
  EXPECT_DOUBLE_EQ(g.pic3H, 960);
}

TEST_F(LayoutTest, ColumnsThatFitAShape) {
  EXPECT_EQ(fTenallFit(14820, 454, 8), static_cast<int>(std::floor((14820 - 650) / std::nearbyint(454 * 8 / 5.0) - 1)));
  EXPECT_GT(fTenallFit(14820, 454, 0), 10000);  // a zero width fits without limit
}

}  // namespace
}  // namespace hm
