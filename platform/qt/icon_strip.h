#pragma once
// The program's icon strip: one 264 × 264 picture cut into 8 × 8 cells of
// 33 × 33 pixels, cell n = 8 × row + column; the cell of a slot code (0, 1,
// 9, 17, 57, ...) is the picture of that code. The grids draw its cells as
// the backgrounds of their slots and as the verdict marks of a drag, the
// frame form as the slots of its school week. The picture is drawn here,
// pixel by pixel: a grey border, the base colour of the cell's column and
// the symbol of its row.
#include <QImage>
#include <cstdint>

#include "platform/qt/picture_clip.h"

namespace hm {

class DrawSurface;

constexpr int kIconCell = 33;   // pixels per cell side
constexpr int kIconCells = 8;   // cells per row and column
constexpr int kIconSide = kIconCell * kIconCells;

// Colour of pixel (x, y) of the strip as 0x00BBGGRR; -1 outside it.
int32_t fIconPixel(int x, int y);
QImage fIconStripImage();
// The strip cut into its 64 cells, built once.
const PictureClip& fPicClip1();

// The width of the grey rim of a cell drawn `size` wide (or high), in the
// same unit: a text on the cell starts beyond it.
inline double fTileRim(double size) { return size / kIconCell; }
// The colour of cell n's face, where its symbol is not.
int32_t fIconFace(int cell);
// Before a text of textW × textH is printed at the surface's pen on cell
// `cell`, drawn at (x, y) w × h: a plate of the face's colour under it,
// inside the cell's rim, so that the cell's symbol (a block's white square,
// a corner) does not stand under the letters. A cell of a plain face gets
// none.
void sIconFacePlate(DrawSurface& s, int cell, double x, double y, double w, double h, double textW, double textH);

}  // namespace hm
