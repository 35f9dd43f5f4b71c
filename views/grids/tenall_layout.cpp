/*
 * Computes cell sizes, counts and control places for a grid window. sTenallLayout hands its own
 * rule to sGridLayout, which settles the row count, then the row height, then the column count and
 * width, and places the controls from those; each stage reads the one before, so the order
 * matters. YMAX, XMAX and Hiritu in TenallVars are both input and output, so one pass starts from
 * what the last one left.
 */
#include "views/grids/tenall_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/globals.h"
#include "platform/settings.h"

namespace hm {

namespace {

// To the nearest whole number, halves to even, into a 32-bit value.
int32_t roundL(double v) {
  // Clamping does not remove a NaN, and casting one to an integer is undefined, so it is caught
  // first.
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}
int16_t roundI(double v) { return static_cast<int16_t>(std::clamp<int32_t>(roundL(v), -32768, 32767)); }

}  // namespace

int fFontRatioUsed(int stored) { return std::clamp(stored, 7, 12); }

int16_t fTenallLines(const TenallVars& v) {
  int n = 0;
  for (int16_t c : v.Check1) n += c != 0 ? 1 : 0;
  return static_cast<int16_t>(n);
}

int fTenallFit(double width, double ydiff, int h) {
  const double w = std::nearbyint(ydiff * h / 5);
  if (w <= 0) return INT_MAX;
  // The 1 taken off is the name column. Width 10650, ydiff 500 and h 5 give w 500, and 10000 / 500
  // - 1 = 19 columns.
  return static_cast<int>(std::floor((width - 650) / w - 1));
}

void sTenallStripSize(int iNokoriDisp, double width, TenallGeom& g) {
  if (width - 6980 - 240 > 4620) {
    g.hbar2W = width - 6980 - 360;
    g.pic3W = g.hbar2W;
  } else {
    g.hbar2W = 4620;
    g.pic3W = 4622;
  }
  // The height follows the width at 500 to 4622. At width 4622 that is 500, and iNokoriDisp 20
  // makes it 500 / 2 + 20 = 270.
  double h = g.pic3W * 500 / 4622;
  if (iNokoriDisp == 20) h = h / 2 + 20;
  else if (iNokoriDisp == 30) h = h / 3 + 30;
  else if (iNokoriDisp == 40) h = h / 4 + 40;
  g.pic3H = std::min(h, 960.0);
  g.hbar2L = g.pic3L;
  g.hbar2T = g.pic3T + g.pic3H + 2;
}

void sTenallLayout(TenallVars& v, double height, double width, int rows, int colCount, int disp2, bool minimised,
                   TenallGeom& g) {
  sGridLayout(v, height, width, rows, colCount, disp2, minimised, GridLayoutRule{2380, kTenallMinHeight, gUi.FontRatio, false}, g);
}

void sGridLayout(TenallVars& v, double height, double width, int rows, int colCount, int disp2, bool minimised,
                 const GridLayoutRule& rule, TenallGeom& g) {
  g.height = std::max(height, rule.minHeight);
  g.width = std::max(width, kTenallMinWidth);
  if (!minimised) {
    const double h = g.height, w = g.width;
    v.iLcnt = fTenallLines(v);
    g.sliderMax = rows + 1;
    if (rule.rowsFill) {
      v.YMAX = static_cast<int16_t>(std::clamp(rows, 0, 32767));
    } else {
      // The view's rows plus the extra strip rows are the most that is useful: 10 rows with disp2
      // 1 give 13, and vbarMax then comes out as 1.
      if (v.YMAX > rows) v.YMAX = static_cast<int16_t>(rows + 3 * disp2);
      // The zoom slider can ask for fewer than one row; keep one.
      if (v.YMAX < 1) v.YMAX = 1;
    }
    // Without holdDiff the floor is INT32_MIN and changes nothing, so a size can still be 0; the
    // zero tests on Xdiff and Ydiff below guard the divisions.
    const int32_t least = rule.holdDiff ? 1 : INT32_MIN;
    v.Ydiff = std::max(roundL((h - rule.margin) / (v.YMAX + 2)), least);
    v.Hiritu = rule.rowsFill ? std::max<int16_t>(v.Hiritu, 1) : std::clamp<int16_t>(v.Hiritu, 1, 20);
    // Hiritu is the column width in fifths of the row height. It gives a trial width, from which
    // XMAX follows; the width is then recomputed to fill the window. With w 10650, Ydiff 500 and
    // Hiritu 7: trial 700, XMAX 13, final width 10000 / 14 = 714, and Hiritu comes back as 7.
    v.Xdiff = std::max(roundL(v.Hiritu * static_cast<double>(v.Ydiff) / 5), least);
    // A zero column width leaves the columns as they were.
    if (v.Xdiff != 0) {
      const double x = std::floor((w - 650) / v.Xdiff + 0.5) - 1;
      v.XMAX = static_cast<int16_t>(std::clamp(x, 1.0, 32767.0));
    }
    if (v.iYokoFLG != 0 || v.XMAX > colCount) v.XMAX = static_cast<int16_t>(colCount);

    const int lines = std::max<int>(v.iLcnt, 1);
    g.pic1W = w - 650;
    // Ydiff shares the height among YMAX + 2 rows, and the lower strip takes 1 + 3 * disp2 of
    // them. With Ydiff 1000, YMAX 8 and disp2 1, the grid keeps 5000 + 1000 for its head row and
    // the strip gets 4010.
    g.pic1H = h - rule.margin - v.Ydiff - 3.0 * disp2 * v.Ydiff;
    g.fontSize = v.Ydiff / (lines + 0.5) / 21 * fFontRatioUsed(rule.fontRatio) / 10;

    int16_t a = roundI(v.Ydiff * 0.04);
    if (a > 20) a = 21;
    v.aida = a;
    v.Xdiff = std::max(roundL((w - 650) / (v.XMAX + 1)), least);
    if (v.Ydiff != 0) v.Hiritu = roundI(static_cast<double>(v.Xdiff) / v.Ydiff * 5);
    g.narrowEnabled = v.Hiritu > 1 && v.XMAX != 0;
    if (!g.narrowEnabled) v.Hiritu = 1;

    g.vbarL = g.pic1L + g.pic1W + 1;
    g.vbarT = g.pic1T;
    g.vbarH = g.pic1H;
    g.vbarLarge = std::max(v.YMAX - 3 * disp2, 1);
    // The last start row that still fills the grid: 30 rows with YMAX 8 and disp2 0 give 23,
    // showing rows 23 to 30.
    g.vbarMax = std::max(rows + 3 * disp2 - v.YMAX + 1, 1);
    g.hbarL = g.pic1L;
    g.hbarT = g.pic1T + g.pic1H + 1;
    g.hbarW = g.pic1W;
    g.hbarLarge = std::max<int>(v.XMAX, 1);
    g.hbarMax = std::max(colCount - v.XMAX + 1, 1);
    g.pic2T = g.hbarT + g.hbarH + 1;
    g.pic2L = g.pic1L;
    g.pic2H = v.Ydiff + 3.0 * disp2 * v.Ydiff + 10;
    g.pic2W = g.pic1W;
  }
  sTenallStripSize(v.iNokoriDisp, g.width, g);
}

void sTenallReadCounts(TenallVars& v, const std::string& sec, int16_t ymax, int16_t xmax, int16_t hiritu) {
  auto atLeastOne = [](int16_t n, int16_t fallback) { return n < 1 ? fallback : n; };
  v.YMAX = atLeastOne(GetSettingInt(kAppName, sec, "YMAX", ymax), 8);
  v.XMAX = atLeastOne(GetSettingInt(kAppName, sec, "XMAX", xmax), 12);
  v.Hiritu = atLeastOne(GetSettingInt(kAppName, sec, "Hiritu", hiritu), 8);
}

}  // namespace hm
