#pragma once
// The graphic proposal view 提案のグラフィック表示 without its window: the
// tile geometry for a tile size, the icon of a slot, the red marks of the
// shown proposal (TeianDispList) on the tile of one class, room, subject or
// teacher, and the tile size steps of its size buttons.
#include <cstdint>
#include <vector>

namespace hm {

struct TeianVGeom {
  int D = 0, P = 0;          // days and periods
  double TW = 0, TH = 0;     // tile size
  double scale = 0;          // font size of the tile name, points
  double header = 0;         // twips above the icon grid
  double iconW = 0, iconH = 0, colPitch = 0, rowPitch = 0;
};
TeianVGeom fTeianVGeom(double tileW, double tileH);

// Icon of a slot of a tile of kind (1 class, 2 room, 3 subject, 4 teacher):
// the record's slot code, or the piece lying there (KomaStat of the first
// entry). Teacher and subject tiles show 90/91 as 41 and 99 as 49.
int fTeianVIcon(int kind, int slotCode, int komaStat);

struct TeianVMark {
  enum Kind { Small, Large, Line } kind = Small;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circle: centre in x1, y1 and radius in x2
};
// The marks of every step of TeianDispList on the tile of entity index of
// kind: a small circle where a piece leaves, a large one where it goes, a
// line between them.
std::vector<TeianVMark> fTeianVMarks(int kind, int index, const TeianVGeom& g);

// Tile size for a scale (the default tile is scale 10).
inline double fTeianVTileW(int days, double scale) { return static_cast<double>(static_cast<long>(days * 20 * scale + 0.5)); }
inline double fTeianVTileH(int periods, double scale) {
  return static_cast<double>(static_cast<long>(periods * 20 * scale + 20 * scale + 0.5));
}

}  // namespace hm
