#include "platform/qt/icon_strip.h"

#include <algorithm>

#include "platform/qt/color.h"
#include "platform/qt/draw_surface.h"

namespace hm {

namespace {

constexpr int32_t kBorder = RGB(204, 204, 204);
constexpr int32_t kWhite = RGB(255, 255, 255);
constexpr int32_t kRed = RGB(255, 32, 64);

constexpr int32_t kBase[kIconCells] = {
    RGB(204, 204, 204),  // grey
    RGB(128, 192, 255),  // light blue
    RGB(128, 255, 128),  // light green
    RGB(255, 255, 128),  // light yellow
    RGB(255, 127, 127),  // light red
    RGB(63, 63, 191),    // dark blue
    RGB(64, 192, 64),    // green
    RGB(192, 64, 64),    // dark red
};

// Inside an ellipse centred on the cell's middle pixel (16, 16); the half
// axes are set half a pixel beyond the last pixel row and column that belong.
bool inDisc(int x, int y, double halfW, double halfH) {
  const double dx = (x - 16) / halfW, dy = (y - 16) / halfH;
  return dx * dx + dy * dy <= 1.0;
}

// Interior pixel (1..31) of a cell in strip row `row`, strip column `col`.
int32_t interior(int row, int col, int x, int y) {
  const int32_t base = kBase[col];
  const int n = row * kIconCells + col;
  if (n == 32 || n == 40 || n == 48) return kWhite;
  // Column 7 carries its corner triangles in white.
  const int32_t corner = col == 7 ? kWhite : kRed;
  switch (row) {
    case 1: return inDisc(x, y, 13.5, 12.5) ? kWhite : base;  // x 3..29, y 4..28
    case 2: return inDisc(x, y, 7.5, 6.5) ? kWhite : base;    // x 9..23, y 10..22
    case 3: return y >= 11 && y <= 19 ? kWhite : base;
    case 4: return x + y >= 51 ? corner : base;
    case 5: return x + y >= 35 ? corner : base;
    case 6: return x + y >= 24 ? corner : base;
    case 7:
      if (n == 57)  // a vertical stripe broken in the middle
        return x >= 10 && x <= 22 && ((y >= 1 && y <= 10) || (y >= 22 && y <= 31)) ? kWhite : base;
      return x >= 10 && x <= 22 && y >= 10 && y <= 22 ? kWhite : base;
    default: return base;
  }
}

}  // namespace

int32_t fIconPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kIconSide || y >= kIconSide) return -1;
  const int col = x / kIconCell, row = y / kIconCell;
  const int cx = x % kIconCell, cy = y % kIconCell;
  if (cx == 0 || cy == 0 || cx == kIconCell - 1 || cy == kIconCell - 1) return kBorder;
  return interior(row, col, cx, cy);
}

QImage fIconStripImage() {
  QImage img(kIconSide, kIconSide, QImage::Format_RGB32);
  for (int y = 0; y < kIconSide; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kIconSide; ++x) line[x] = toQColor(fIconPixel(x, y)).rgb();
  }
  return img;
}

const PictureClip& fPicClip1() {
  static const PictureClip clip(fIconStripImage(), kIconCells, kIconCells);
  return clip;
}

int32_t fIconFace(int cell) {
  // Just inside the top left corner of the rim: no symbol reaches there.
  return fIconPixel((cell % kIconCells) * kIconCell + 2, (cell / kIconCells) * kIconCell + 2);
}

void sIconFacePlate(DrawSurface& s, int cell, double x, double y, double w, double h, double textW, double textH) {
  // The first row of cells has a plain face: no plate is needed there.
  if (cell < kIconCells || cell >= kIconCells * kIconCells) return;
  const double rimX = fTileRim(w), rimY = fTileRim(h);
  const double x1 = std::max(s.CurrentX, x + rimX), x2 = std::min(s.CurrentX + textW, x + w - rimX);
  const double y1 = std::max(s.CurrentY, y + rimY), y2 = std::min(s.CurrentY + textH, y + h - rimY);
  if (x2 <= x1 || y2 <= y1) return;
  const double penX = s.CurrentX, penY = s.CurrentY;
  s.BoxFill(x1, y1, x2, y2, fIconFace(cell));
  s.CurrentX = penX;
  s.CurrentY = penY;
}

}  // namespace hm
