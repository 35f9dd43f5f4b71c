#pragma once
// The related-information tile view 関連情報のグラフィック表示 (frmJohoV)
// without its window: the page of tiles over the related-information list
// (KanrenList), the look of a class, room or teacher tile by its load count,
// and the zoom steps. A tile's name line, marks and their pitch are those of
// the graphic proposal view (fTeianVGeom, fTeianVIcon in
// engine/search/teian_view.h), which draws the same small week grid.
#include <cstdint>
#include <string>
#include <vector>

#include "common/globals.h"
#include "engine/checks/jviews/jview.h"

namespace hm {

struct JohoPage {
  int16_t TileCols = 0;  // 0: not laid out yet, or closing
  int16_t TileRows = 0;
  int16_t TilePage = 0;
};

// Unset parts of the stored geometry (0, below 0): window 6400 × 5120, tile
// days × 200 by periods × 200 + 200.
void sJohoGeomDefaults(ViewGeom& g, int days, int periods);

// Columns and rows for the window; a window that cannot hold one tile is
// widened to tile width × 1.05 or heightened to tile height × 1.05 + 822
// (winW / winH changed).
void sJohoPageLayout(JohoPage& page, const ViewGeom& g, double& winW, double& winH);

// One tile to show: list position pos (1-based), kind (1 class, 2 room,
// 3 subject, 4 teacher) and item index, at left / top in the window.
struct JohoTile {
  int pos = 0, kind = 0, index = 0;
  double left = 0, top = 0;
};
// The tiles of the first TilePage positions of the list; an entry that
// names nothing keeps its place empty. An item listed twice shows once.
std::vector<JohoTile> fJohoTiles(const JohoPage& page, const ViewGeom& g);

// The look of a tile by its load count: whether the back colour changes, to
// what, the reason behind the name (beginning with U+3000) and the tooltip
// (empty: the tile keeps the one it has).
struct JohoLook {
  bool setBack = false;
  int32_t back = 0xE0E0E0;
  std::string reason;
  std::string tip;
};
JohoLook fJohoLook(int kind, const JLoad& load, int days, int periods);

// 拡大 (+1, only while the main window is wider than the tile + days × 20)
// and 縮小 (−1, only while the font is above 2): the tile becomes days × 20
// by (periods + 1) × 20 ems of the new font; false when nothing happens.
bool sJohoZoom(ViewGeom& g, double font, int step, double mainWidth, int days, int periods);

// Load count of a tile's item (class, room, teacher); subjects have none.
JLoad fJohoLoad(int kind, int index);

}  // namespace hm
