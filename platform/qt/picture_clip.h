#pragma once
// A picture cut into Rows × Cols cells of equal size, numbered row by row
// from 0 at the top left; windows take one cell and stretch it into a
// rectangle of their own (DrawSurface::PaintPicture).
#include <QImage>
#include <vector>

namespace hm {

class PictureClip {
public:
  PictureClip() = default;
  explicit PictureClip(const QImage& picture, int rows = 1, int cols = 1);

  // Setting the picture or the cut recuts the cells.
  void setPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void setCut(int rows, int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int CellWidth() const;   // pixels
  int CellHeight() const;  // pixels
  int CellCount() const { return static_cast<int>(cells_.size()); }

  // Cell n, or a null image when n is outside 0 .. CellCount() - 1.
  QImage GraphicCell(int n) const;

private:
  void cut();

  QImage picture_;
  int rows_ = 1;
  int cols_ = 1;
  std::vector<QImage> cells_;
};

}  // namespace hm
