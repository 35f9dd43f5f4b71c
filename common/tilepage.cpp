/*
 * Lays out, pages and zooms the lesson-hour tiles on top of the shared arithmetic in tilelayout.
 * Tile sizes live in ViewGeom and the page state in JTilePage, so a zoom has to update both. The
 * defaults should be filled in before a layout, which divides the window by the tile size.
 */
#include "common/tilepage.h"

#include <algorithm>
#include <cmath>

#include "common/tilelayout.h"

namespace hm {

namespace {

constexpr double kGap = 1.05;

int16_t fitCount(double room, double tile) {
  if (tile <= 0) return 0;
  const double n = std::floor(room / (tile * kGap));
  // The limits keep the conversion to int16_t in range when tiny tiles meet a large window.
  // Negative counts pass through, and both callers raise them to 1.
  return static_cast<int16_t>(std::clamp(n, -32768.0, 32767.0));
}

}  // namespace

void sJTileGeomDefaults(ViewGeom& g) {
  // Each pair is replaced as a whole: one unset side also resets the other.
  if (g.XF <= 0 || g.YF <= 0) {
    g.XF = 5920;
    g.YF = 4068;
  }
  if (g.Xp <= 0 || g.Yp <= 0) {
    g.Xp = 1100;
    g.Yp = 380;
  }
}

void sJTilePageFirstLayout(JTilePage& page, const ViewGeom& g, double winW, double winH) {
  page.ColCount = std::max<int16_t>(1, fitCount(winW - 60, g.Xp));
  page.RowCount = std::max<int16_t>(1, fitCount(winH - 820, g.Yp));
  page.TilesPerPage = static_cast<int16_t>(std::min(32767, page.ColCount * page.RowCount));
}

void sJTilePageLayout(JTilePage& page, const ViewGeom& g, double& winW, double& winH, int count) {
  page.ColCount = fitCount(winW - 60, g.Xp);
  page.RowCount = fitCount(winH - 820, g.Yp);
  // A window too small for one tile grows to hold one; a negative quotient
  // (a window narrower than the margins) is treated the same way.
  if (page.ColCount <= 0) {
    winW = g.Xp * kGap;
    page.ColCount = 1;
  }
  if (page.RowCount <= 0) {
    // The 2 twips above the 820 subtracted earlier keep the quotient just over 1, so the next
    // layout finds one row without growing the window again.
    winH = g.Yp * kGap + 822;
    page.RowCount = 1;
  }
  page.TilesPerPage = static_cast<int16_t>(std::min(32767, page.ColCount * page.RowCount));
  // The tighter direction sets the text size: a tile of 1100 by 380 gives 7.10 by width and 7.6 by
  // height, so 7.10.
  const float sw = static_cast<float>(g.Xp) / 155.0f;
  const float sh = static_cast<float>(g.Yp) / 50.0f;
  page.TileScale = std::min(sw, sh);
  page.FirstNo = static_cast<int16_t>(fTilePageStart(page.FirstNo, page.TilesPerPage, count));
}

double fJTileLeft(const JTilePage& page, const ViewGeom& g, int i) { return fTilePitchLeft(page.ColCount, i, g.Xp); }

double fJTileTop(const JTilePage& page, const ViewGeom& g, int i) {
  return fTilePitchTop(page.ColCount, page.TilesPerPage, i, g.Yp, 480);
}

bool fJTileOnPage(const JTilePage& page, int i, int count) {
  return i >= 1 && i <= count && i >= page.FirstNo && i < page.FirstNo + page.TilesPerPage;
}

bool fJTileDiscard(const JTilePage& page, int count) { return count > 0 && page.TilesPerPage < count; }

bool sJTilePageNext(JTilePage& page, int count) {
  // The shared paging works on an int32_t, so it gets a copy, and FirstNo is written back only
  // when the page moved.
  int32_t first = page.FirstNo;
  if (!sTileFirstNext(first, page.TilesPerPage, count)) return false;
  page.FirstNo = static_cast<int16_t>(first);
  return true;
}

bool sJTilePagePrev(JTilePage& page) {
  int32_t first = page.FirstNo;
  if (!sTileFirstPrev(first, page.TilesPerPage)) return false;
  page.FirstNo = static_cast<int16_t>(first);
  return true;
}

bool sJTileZoomIn(JTilePage& page, ViewGeom& g, double mainWidth) {
  // The scale is 0 until a layout has run, and the division by s below needs it positive.
  if (!(mainWidth > g.Xp + 100) || page.TileScale <= 0) return false;
  const double s = page.TileScale;
  // At 1100 by 380 with scale 7.10, one step up gives 1255 by 434.
  g.Xp = fTileRound((s + 1) * g.Xp / s);
  g.Yp = fTileRound((s + 1) * g.Yp / s);
  page.TileScale = static_cast<float>(s + 1);
  return true;
}

bool sJTileZoomOut(JTilePage& page, ViewGeom& g) {
  if (!(page.TileScale > 2)) return false;
  const double s = page.TileScale;
  g.Xp = fTileRound((s - 1) * g.Xp / s);
  g.Yp = fTileRound((s - 1) * g.Yp / s);
  page.TileScale = static_cast<float>(s - 1);
  return true;
}

}  // namespace hm
