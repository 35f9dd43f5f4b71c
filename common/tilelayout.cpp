/*
 * Computes how many tiles fit a window, where they stand and how paging and zooming change that.
 * TilePage carries the state between calls: sTilePageLayout fills it, and the position and paging
 * functions read its column count and page size. A zoom changes only TileScale and the tile size,
 * so the other grid values stay old until the next layout.
 */
#include "common/tilelayout.h"

#include <algorithm>
#include <cmath>

namespace hm {

namespace {

constexpr double kGap = 1.05;

// Rounds down and turns a negative room into 0, which callers must handle. For example, 9000 twips
// of room and a tile of 1560 give 9000 / 1638, so 5.
int16_t fitCount(double room, double tile) {
  if (tile <= 0) return 1;
  return static_cast<int16_t>(std::max(0.0, std::floor(room / (tile * kGap))));
}

void zoomSize(double scale, int32_t& tileW, int32_t& tileH, int days, int periods) {
  // The height has one 20 * scale band more than the periods need, for the part above the grid.
  // Scale 10 with 5 days and 6 periods gives 1000 by 1400.
  tileW = fTileRound(days * 20 * scale);
  tileH = fTileRound(periods * 20 * scale + 20 * scale);
}

}  // namespace

// nearbyint follows the current floating-point rounding mode, so halves go to even only while the
// default mode is set.
int32_t fTileRound(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A page of one tile skips the division, which would otherwise move first on by one at every
// layout. With 6 a page and 12 tiles, first 12 becomes 13, which is past the count, so the page
// returns to 1.
int32_t fTilePageStart(int32_t first, int perPage, int count) {
  first = std::max(first, 1);
  // The first tile itself is divided: after a resize to a page size that
  // divides it, the page starts just after it (前頁 shows it again).
  if (perPage > 1) first = first / perPage * perPage + 1;
  return first > count ? 1 : first;
}

void sTileSizeDefault(int32_t& width, int32_t& height, int days, int periods) {
  if (width != 0) return;
  width = std::min(days * 130, 1560);
  height = std::min(periods * 130 + 130, 2210);
}

void sTilePageStart(TilePage& pg, double winW, double winH, int32_t tileW, int32_t tileH) {
  pg.PageCols = std::max<int16_t>(1, fitCount(winW - 60, tileW));
  pg.PageRows = std::max<int16_t>(1, fitCount(winH - kTileStartAllowance, tileH));
  pg.PageSize = static_cast<int16_t>(pg.PageCols * pg.PageRows);
}

void sTilePageLayout(TilePage& pg, double& winW, double& winH, int32_t tileW, int32_t tileH, int days,
                     int periods, int count) {
  pg.PageCols = fitCount(winW - 60, tileW);
  pg.PageRows = fitCount(winH - kTileLayoutAllowance, tileH);
  if (pg.PageCols == 0) {
    winW = tileW * kGap;
    pg.PageCols = 1;
  }
  if (pg.PageRows == 0) {
    winH = tileH * kGap + kTileLayoutAllowance;
    pg.PageRows = 1;
  }
  pg.PageSize = static_cast<int16_t>(pg.PageCols * pg.PageRows);
  // Raised to 1 before the divisions below.
  days = std::max(days, 1);
  periods = std::max(periods, 1);
  // Undoes zoomSize: 1000 by 1400 with 5 days and 6 periods gives 10 by width and 11.67 by height,
  // and the smaller is the scale that was set.
  pg.TileScale = std::min(tileW / 20.0 / days, tileH / 20.0 / periods);
  pg.GridTop = (pg.TileScale + 1) * 20;
  pg.CellWidth = fTileRound(static_cast<double>(tileW) / days * 0.8);
  pg.DayStep = fTileRound((tileW - 20.0) / days);
  pg.CellHeight = fTileRound((tileH - pg.GridTop) / periods * 0.8);
  pg.PeriodStep = fTileRound((tileH - pg.GridTop - 20) / periods);
  // Comes last because it needs the new PageSize.
  pg.TopTile = fTilePageStart(pg.TopTile, pg.PageSize, count);
}

double fTileLeft(const TilePage& pg, int i, int32_t tileW) { return fTilePitchLeft(pg.PageCols, i, tileW); }

double fTileTop(const TilePage& pg, int i, int32_t tileH) {
  return fTilePitchTop(pg.PageCols, pg.PageSize, i, tileH, 780);
}

bool sTilePageNext(TilePage& pg, int count) { return sTileFirstNext(pg.TopTile, pg.PageSize, count); }

bool sTilePagePrev(TilePage& pg) { return sTileFirstPrev(pg.TopTile, pg.PageSize); }

bool sTileZoomIn(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods, double mainWidth) {
  if (mainWidth <= days * 20 + tileW) return false;
  pg.TileScale += 2;
  zoomSize(pg.TileScale, tileW, tileH, days, periods);
  return true;
}

bool sTileZoomOut(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods) {
  if (pg.TileScale <= 2) return false;
  pg.TileScale -= 1;
  zoomSize(pg.TileScale, tileW, tileH, days, periods);
  return true;
}

void sTilePageOfNew(TilePage& pg, int count) {
  const int size = std::max<int>(pg.PageSize, 1);
  // With 6 a page and record 13 just added, a page starting at 7 ends at 12, so it moves to 12 / 6
  // * 6 + 1 = 13. A page starting at 8 already shows it and stays.
  if (pg.TopTile < count - size + 1) pg.TopTile = (count - 1) / size * size + 1;
}

double fTilePitchLeft(int cols, int i, int32_t tileW) {
  cols = std::max(cols, 1);
  return ((i - 1) % cols) * tileW * kGap + 10;
}

double fTilePitchTop(int cols, int perPage, int i, int32_t tileH, double top0) {
  cols = std::max(cols, 1);
  perPage = std::max(perPage, 1);
  return ((i - 1) % perPage / cols) * tileH * kGap + top0;
}

bool sTileFirstNext(int32_t& first, int perPage, int count) {
  if (first + perPage > count) return false;
  first += perPage;
  return true;
}

bool sTileFirstPrev(int32_t& first, int perPage) {
  if (first < 2) return false;
  first = std::max(1, first - perPage);
  return true;
}

}  // namespace hm
