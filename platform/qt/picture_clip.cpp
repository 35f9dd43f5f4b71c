/*
 * Cuts a picture into a grid of equal cells ahead of time; the constructor and both setters end in
 * cut(), so the cells match the current picture and grid.
 */
#include "platform/qt/picture_clip.h"

namespace hm {

PictureClip::PictureClip(const QImage& picture, int rows, int cols) : picture_(picture) {
  setCut(rows, cols);
}

void PictureClip::setPicture(const QImage& picture) {
  picture_ = picture;
  cut();
}

void PictureClip::setCut(int rows, int cols) {
  rows_ = rows < 1 ? 1 : rows;
  cols_ = cols < 1 ? 1 : cols;
  cut();
}

// Division rounds down: 100 pixels in 3 columns give cells of 33, and the last pixel column falls
// in no cell.
int PictureClip::CellWidth() const { return picture_.isNull() ? 0 : picture_.width() / cols_; }
int PictureClip::CellHeight() const { return picture_.isNull() ? 0 : picture_.height() / rows_; }

void PictureClip::cut() {
  cells_.clear();
  const int w = CellWidth(), h = CellHeight();
  // With no picture, or more columns or rows than pixels, the list stays empty.
  if (w <= 0 || h <= 0) return;
  // Cut once: the views take cells for every grid cell on every repaint.
  cells_.reserve(static_cast<std::size_t>(rows_ * cols_));
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c) cells_.push_back(picture_.copy(c * w, r * h, w, h));
}

QImage PictureClip::GraphicCell(int n) const {
  if (n < 0 || n >= CellCount()) return QImage();
  return cells_[static_cast<std::size_t>(n)];
}

}  // namespace hm
