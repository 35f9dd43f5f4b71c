#pragma once
// Pages of tiles in the lesson-hour tile windows (one tile per class, teacher,
// subject or room; the master tile lists keep theirs in tilelayout.h): how
// many columns and rows fit the window, where tile i sits, paging by whole
// pages, and zooming the tile size by one step of the text scale. Sizes in twips. The window keeps a JTilePage and the stored
// geometry (ViewGeom: Xp/Yp tile width and height, XF/YF window width and
// height, 0 = not set); the window draws what these give.
#include <cstdint>

#include "common/globals.h"

namespace hm {

struct JTilePage {
  int16_t FirstNo = 1;       // entity index of the first tile shown
  int16_t ColCount = 0;      // 0 = not laid out yet, or closing
  int16_t RowCount = 0;
  int16_t TilesPerPage = 0;
  float TileScale = 0;       // font size of the tile text and unit of its positions
};

// Fills the unset parts of the stored geometry: window 5920 × 4068, tile
// 1100 × 380. A width or height of 0 or below counts as unset (a tile height
// of 0 would divide by zero).
void sJTileGeomDefaults(ViewGeom& g);

// Columns and rows as the window's load computes them, each at least 1.
void sJTilePageFirstLayout(JTilePage& page, const ViewGeom& g, double winW, double winH);

// The layout of the page before it is drawn: columns and rows for the window
// size, the window widened or heightened to hold one tile when it cannot
// (winW / winH changed), the text scale, and FirstNo aligned to its page
// (reset to 1 past the count).
void sJTilePageLayout(JTilePage& page, const ViewGeom& g, double& winW, double& winH, int count);

// Place of tile i (1-based) on the page, twips inside the window.
double fJTileLeft(const JTilePage& page, const ViewGeom& g, int i);
double fJTileTop(const JTilePage& page, const ViewGeom& g, int i);
// Whether tile i is on the page shown.
bool fJTileOnPage(const JTilePage& page, int i, int count);

// Whether paging or zooming throws the tile objects away: only when not
// every entity fits on one page.
bool fJTileDiscard(const JTilePage& page, int count);

// 次頁 / 前頁: false when nothing happens.
bool sJTilePageNext(JTilePage& page, int count);
bool sJTilePagePrev(JTilePage& page);
// 拡大 (only while the main window is wider than the tile + 100) and 縮小
// (only while the scale is above 2): the tile size times (s ± 1) ÷ s, halves
// to even; false when nothing happens.
bool sJTileZoomIn(JTilePage& page, ViewGeom& g, double mainWidth);
bool sJTileZoomOut(JTilePage& page, ViewGeom& g);

}  // namespace hm
