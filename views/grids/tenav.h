#pragma once
// The auxiliary overview grid 補助一覧表示 (frmTenav2): its window-level state
// and the arithmetic of its opening, its fit-width and whole-list buttons,
// kept apart from the window so that it is reachable without one. The
// cells are drawn by the overview grid's TenallGrid over this second set of
// variables; the layout pass is the overview's with this window's rule.
//
// TenavVars outlive the window (one instance, gTenav): a window closed and
// opened again in one run starts from where it was.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "views/grids/tenall.h"
#include "views/grids/tenall_layout.h"

namespace hm {

struct TenavVars {
  // List kind, shown items, cell sizes, room rows, recent rows, design in use
  // (grid.sSizeNo stays "" until the first opening of the run chose one).
  TenallVars grid = [] {
    TenallVars v;
    v.Aux = true;
    return v;
  }();
  // Names of this window's screen designs, apart from the overview grid's.
  std::array<std::string, 5> DesignName;
  int16_t FontRatiov2 = 10;
  bool GuideQueued = false;  // the beginner guide was queued in this run
};
inline TenavVars gTenav;

constexpr double kTenavMargin = 1620;     // height of the controls above and below the grid
constexpr double kTenavMinHeight = 2450;

// The window's section of the current design: "v2SIZE" & sSizeNo.
std::string fTenavSection();
GridLayoutRule fTenavRule(int fontRatio);

// Point size of a design button that shows a name of n characters.
double fTenavNameFont(int n);

// Stored window sizes at the opening: a height of 2450 or less opens at
// 7820, a width of 5120 or less at 14820.
double fTenavOpenHeight(double stored);
double fTenavOpenWidth(double stored);

// Cell sizes and controls of the opening, before the first layout pass:
// the stored cell height (none: from YMAX) fitted to the window, the width
// from XMAX; aida is not capped here. sliderValue gets the inverted slider.
void sTenavOpenGeom(TenallVars& v, double height, double width, int rows, int colCount, int fontRatio,
                    std::optional<int32_t> storedYdiff, TenallGeom& g, int& sliderValue);

// 横幅一杯: every column across the width with square cells, as many rows as
// fit. Returns the slider value (inverted) for the new YMAX.
int sTenavFitWidth(TenallVars& v, double height, double width, int colCount, int sliderMin, int sliderMax);

// 全体表示 / 部分表示 from YMAX = the slider's maximum. Returns true when the
// whole list is now on (the button then reads 部分表示).
bool sTenavWholeList(TenallVars& v, int rows, int colCount, int sliderMax);

}  // namespace hm
