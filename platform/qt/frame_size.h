#pragma once
// The whole size of a top-level window, frame included, as the twip layouts
// and the stored window sizes give it. Qt sizes a window by its inner area
// and learns the frame only when the window shows: a size asked for before
// then is set again at the show, so that a window opened at a stored size
// does not grow by its frame each time.
#include <QWidget>

namespace hm {

class FrameSize {
public:
  // Moves the window to (x, y) and sizes it to the whole width and height in
  // pixels; a negative width or height keeps that side.
  void set(QWidget* w, int x, int y, int width, int height);
  // Called from the window's show event.
  void shown(QWidget* w);

private:
  int width_ = -1, height_ = -1;  // asked for while the frame was unknown
};

}  // namespace hm
