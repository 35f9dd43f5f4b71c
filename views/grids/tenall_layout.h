#pragma once
// The layout arithmetic of the overview grid window: from the window's size,
// the number of rows of the view and the week's slot columns, the cell sizes
// (kept in TenallVars) and the places of the grid, its scroll bars and the
// two strips, all in twips. The window applies the places; nothing here
// touches a control.
//
// Stored or computed values that would divide by zero are held to their
// range first: YMAX at least 1, Hiritu 1..20, the character size ratio 7..12.
#include <cstdint>
#include <string>

#include "views/grids/tenall.h"

namespace hm {

struct TenallGeom {
  double height = 0, width = 0;  // the window, raised to its least size
  double pic1L = 120, pic1T = 1520, pic1W = 0, pic1H = 0;
  double fontSize = 9;
  double vbarL = 0, vbarT = 0, vbarW = 252, vbarH = 0;
  int vbarLarge = 1, vbarMax = 1;
  double hbarL = 0, hbarT = 0, hbarW = 0, hbarH = 252;
  int hbarLarge = 1, hbarMax = 1;
  double pic2L = 0, pic2T = 0, pic2W = 0, pic2H = 0;
  double pic3L = 7080, pic3T = 260, pic3W = 4622, pic3H = 0;
  double hbar2L = 7080, hbar2T = 0, hbar2W = 4620;
  int sliderMax = 2;
  bool narrowEnabled = true;  // |<<
};

// Least window size the layout keeps.
constexpr double kTenallMinHeight = 2800;
constexpr double kTenallMinWidth = 5120;

// Character size ratio held to 7..12 (a stored 0 would give no text at all).
int fFontRatioUsed(int stored);

// What differs between the layouts of the grid windows: the height the
// controls above and below the grid take, the character size ratio, and
// whether a cell size that rounds to 0 is held at 1.
struct GridLayoutRule {
  double margin = 2380;
  double minHeight = kTenallMinHeight;
  int fontRatio = 10;
  bool holdDiff = false;
  // Every row of the view on screen (the related-information grid): YMAX is
  // the row count, 0 included, and the width ratio has no upper bound.
  bool rowsFill = false;
};

// The whole layout pass over the cells and the controls (rows: rows of the
// view; colCount: slot columns of the week). With minimised set only the
// remaining strip is sized.
void sGridLayout(TenallVars& v, double height, double width, int rows, int colCount, int disp2, bool minimised,
                 const GridLayoutRule& rule, TenallGeom& g);
// The overview grid's pass: margin 2380 and the overview's character size.
void sTenallLayout(TenallVars& v, double height, double width, int rows, int colCount, int disp2,
                   bool minimised, TenallGeom& g);
// Only the remaining strip's size (also used by the opening).
void sTenallStripSize(int iNokoriDisp, double width, TenallGeom& g);
// Number of text lines of a cell: the ticked shown items.
int16_t fTenallLines(const TenallVars& v);

// YMAX, XMAX and Hiritu of a grid window from its settings section, the
// given values where none is stored; a stored value below 1 becomes 8, 12
// and 8.
void sTenallReadCounts(TenallVars& v, const std::string& sec, int16_t ymax, int16_t xmax, int16_t hiritu);

// Columns of shape h that fit beside the name column in a window of width w
// with row height ydiff (the column-width buttons); a shape giving a zero
// column width fits without limit (returns a large number).
int fTenallFit(double width, double ydiff, int h);

}  // namespace hm
