#pragma once
// The page of a master tile list (クラス, 教室, 科目, 先生): how many tiles go
// across and down the window, where each stands, the zoom of the tile and the
// geometry of its week grid, paging, zoom and the page of a new record.
// Sizes are twips; "rounded" is to the nearest whole number with halves to
// the even neighbour.
//
// Tiles stand 1.05 tile widths and heights apart, the first at (10, 780);
// the start-up counts the rows with an allowance of 820 twips for the button
// band, every later layout with 1120.
#include <cstdint>

namespace hm {

inline constexpr double kTileStartAllowance = 820;
inline constexpr double kTileLayoutAllowance = 1120;

struct TilePage {
  int16_t PageCols = 0;  // 0: the window is not laid out
  int16_t PageRows = 0;
  int16_t PageSize = 0;
  int32_t TopTile = 1;   // record index of the first tile shown
  double TileScale = 0;  // one day column is 20 × TileScale twips; the name is TileScale points
  double GridTop = 0;
  int32_t CellWidth = 0, CellHeight = 0, DayStep = 0, PeriodStep = 0;
};

// Half to even, as every rounded value of the lists.
int32_t fTileRound(double v);

// A tile size not set yet (width 0): days × 130 by periods × 130 + 130,
// at most 1560 × 2210.
void sTileSizeDefault(int32_t& width, int32_t& height, int days, int periods);

// Start of the page of perPage tiles after a layout: the multiple of perPage
// at or below first (1-based), plus one, or 1 when that is past count. The
// first tile itself is divided: with 6 a page, 7 stays 7 and 6 becomes 7.
int32_t fTilePageStart(int32_t first, int perPage, int count);

// The start-up's page: columns and rows that fit the window (0 becomes 1).
void sTilePageStart(TilePage& pg, double winW, double winH, int32_t tileW, int32_t tileH);

// The layout: columns and rows, the zoom and grid values, TopTile aligned to
// the page and back to 1 beyond count. A window too narrow or too low for one
// tile is widened to 1.05 tile widths or heightened to 1.05 tile heights +
// 1120 (winW, winH are changed then).
void sTilePageLayout(TilePage& pg, double& winW, double& winH, int32_t tileW, int32_t tileH, int days,
                     int periods, int count);

// Position of tile i on the page (layout form; the start-up's first page is
// the same page).
double fTileLeft(const TilePage& pg, int i, int32_t tileW);
double fTileTop(const TilePage& pg, int i, int32_t tileH);

// 次頁 / 前頁: false when the page does not move.
bool sTilePageNext(TilePage& pg, int count);
bool sTilePagePrev(TilePage& pg);

// 拡大 (+2) / 縮小 (−1) of TileScale with the new tile size. 拡大 does nothing
// when mainWidth is not greater than days × 20 + tile width, 縮小 at a scale
// of 2 or below. False when nothing changed.
bool sTileZoomIn(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods, double mainWidth);
bool sTileZoomOut(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods);

// After 追加 made record count: the page that holds it, when it is beyond
// the page shown.
void sTilePageOfNew(TilePage& pg, int count);

// The page arithmetic both kinds of tile window share (the master lists
// here, the lesson-hour tiles in tilepage.h): tiles stand 1.05 tile sizes
// apart in cols columns, left from 10 and top from top0; paging moves the
// first tile by whole pages of perPage, never before tile 1.
double fTilePitchLeft(int cols, int i, int32_t tileW);
double fTilePitchTop(int cols, int perPage, int i, int32_t tileH, double top0);
bool sTileFirstNext(int32_t& first, int perPage, int count);
bool sTileFirstPrev(int32_t& first, int perPage);

// The layout passes of one tile window. A pass yields to the message loop
// while it places tiles, and a resize delivered in such a turn lays the page
// out again, whole, for the new size; the pass that yielded has then been
// overtaken and must place nothing more, or it would put tiles of its older
// page on top of the new one.
class TileLayoutPasses {
public:
  unsigned begin() { return ++count_; }
  bool overtaken(unsigned pass) const { return pass != count_; }

private:
  unsigned count_ = 0;
};

}  // namespace hm
