#pragma once
// The icon strip: one 264 × 264 picture cut into 8 × 8 cells of 33 × 33
// pixels, cell n = 8 × row + column. The grids draw its cells as the
// backgrounds of their slots and as the verdict marks of a drag; the strips
// and the mark legend use the same cells. The picture is drawn here, pixel by
// pixel: a grey border, the base colour of the cell's column and the symbol
// of its row.
//
// Also the two tables that turn a slot or piece state and a verdict code into
// a cell number.
#include <QImage>
#include <cstdint>

#include "platform/qt/picture_clip.h"

namespace hm {

constexpr int kIconCell = 33;   // pixels per cell side
constexpr int kIconCells = 8;   // cells per row and column
constexpr int kIconSide = kIconCell * kIconCells;

// Colour of pixel (x, y) of the strip as 0x00BBGGRR; -1 outside it.
int32_t fIconPixel(int x, int y);
QImage fIconStripImage();
// The strip cut into its 64 cells, built once.
const PictureClip& fPicClip1();

// Background cell of a slot code or piece state (KomaStat).
int fBackCell(int state);
// Mark cell of a verdict code in search mode `mode` (TeianMode). A code 24
// outside modes 2 and 5 shows cell 25; the caller rewrites it to 21.
int fVerdictCell(int code, int mode, int osidasi);

}  // namespace hm
