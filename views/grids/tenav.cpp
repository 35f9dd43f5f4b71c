/*
 * Works out cell sizes, scroll ranges and the slider position of the auxiliary grid from window
 * size, row count and column count. The functions write into the TenallVars they are given, where
 * YMAX and XMAX are the rows and columns shown and Hiritu is cell width to height in fifths. The
 * slider runs backwards: its value is maximum plus minimum less YMAX.
 */
#include "views/grids/tenav.h"

#include <algorithm>
#include <cmath>

namespace hm {

namespace {

// Halves go to the even number (2.5 gives 2), and clamping comes before the cast because an
// out-of-range cast is undefined.
int32_t roundL(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}
int16_t roundI(double v) { return static_cast<int16_t>(std::clamp<int32_t>(roundL(v), -32768, 32767)); }

}  // namespace

std::string fTenavSection() { return "v2SIZE" + gTenav.grid.sSizeNo; }

GridLayoutRule fTenavRule(int fontRatio) { return GridLayoutRule{kTenavMargin, kTenavMinHeight, fontRatio, true}; }

double fTenavNameFont(int n) { return n <= 3 ? 8 : n == 4 ? 7 : n == 5 ? 6 : 5.5; }

double fTenavOpenHeight(double stored) { return stored <= kTenavMinHeight ? 7820 : stored; }
double fTenavOpenWidth(double stored) { return stored <= kTenallMinWidth ? 14820 : stored; }

void sTenavOpenGeom(TenallVars& v, double height, double width, int rows, int colCount, int fontRatio,
                    std::optional<int32_t> storedYdiff, TenallGeom& g, int& sliderValue) {
  // Height 7820 and YMAX 10 give 6200 / 12, so 517 per row; the divisor covers the head row and
  // one row height kept free below the picture.
  auto fromRows = [&] { return roundL((height - kTenavMargin) / (std::max<int>(v.YMAX, 1) + 2)); };
  v.iLcnt = fTenallLines(v);
  v.Ydiff = storedYdiff ? *storedYdiff : fromRows();
  if (v.XMAX < 1) v.XMAX = 1;
  if (v.XMAX > colCount) v.XMAX = static_cast<int16_t>(colCount);
  // A stored height that leaves no picture, or is 2 or less, is replaced by the one from YMAX.
  if (!(height - kTenavMargin - v.Ydiff > 0 && v.Ydiff > 2)) v.Ydiff = fromRows();
  // A window too low for any row still divides by a cell height of 1.
  v.Ydiff = std::max<int32_t>(v.Ydiff, 1);

  g.height = height;
  g.width = width;
  g.pic1L = 240;
  g.pic1T = 1100;
  g.pic1W = width - 650;
  g.pic1H = height - kTenavMargin - v.Ydiff;
  g.fontSize = v.Ydiff / (std::max<int>(v.iLcnt, 1) + 0.5) / 21 * fFontRatioUsed(fontRatio) / 10;
  v.aida = roundI(v.Ydiff * 0.04);
  v.Xdiff = std::max<int32_t>(roundL((width - 650) / (v.XMAX + 1)), 1);
  v.Hiritu = std::max<int16_t>(roundI(static_cast<double>(v.Xdiff) / v.Ydiff * 5), 1);
  v.Xstart = v.Ystart = 1;

  g.vbarL = g.pic1L + g.pic1W + 1;
  g.vbarT = g.pic1T;
  g.vbarH = g.pic1H;
  g.vbarLarge = std::max<int>(v.YMAX, 1);
  // With 40 rows and 10 shown the last position is 31, which shows rows 31 to 40.
  g.vbarMax = std::max(rows - v.YMAX + 1, 1);
  g.hbarL = g.pic1L;
  g.hbarT = g.pic1T + g.pic1H + 1;
  g.hbarW = g.pic1W;
  g.hbarLarge = std::max<int>(v.XMAX, 1);
  g.hbarMax = std::max(colCount - v.XMAX + 1, 1);
  // Height 7820 gives 27.5, rounded to 28; YMAX 10 then puts the slider at 19.
  g.sliderMax = std::max(roundL((height - 2320) / 200), 1);
  sliderValue = g.sliderMax + 1 - v.YMAX;
}

int sTenavFitWidth(TenallVars& v, double height, double width, int colCount, int sliderMin, int sliderMax) {
  v.iYokoFLG = 1;
  v.iZentaiFLG = 0;
  v.XMAX = static_cast<int16_t>(colCount);
  v.Xdiff = std::max<int32_t>(roundL((width - 650) / (v.XMAX + 1)), 1);
  // Five fifths is a square cell, matching Ydiff = Xdiff.
  v.Hiritu = 5;
  v.Ydiff = v.Xdiff;
  v.YMAX = static_cast<int16_t>(std::clamp(roundL((height - 2320) / v.Ydiff) - 1, 1, 32767));
  return sliderMax + sliderMin - v.YMAX;
}

bool sTenavWholeList(TenallVars& v, int rows, int colCount, int sliderMax) {
  v.YMAX = static_cast<int16_t>(sliderMax);
  // -1 means the whole list is on, so this press goes back to fixed sizes.
  if (v.iZentaiFLG == -1) {
    v.iYokoFLG = 0;
    v.YMAX = 10;
    v.XMAX = 18;
    v.Hiritu = 8;
    v.iZentaiFLG = 0;
    return false;
  }
  v.iYokoFLG = 1;
  v.YMAX = static_cast<int16_t>(rows);
  v.XMAX = static_cast<int16_t>(colCount);
  if (rows > 0 && colCount > 0) v.Hiritu = roundI(static_cast<double>(colCount) / rows / 5);
  v.iZentaiFLG = -1;
  return true;
}

}  // namespace hm
