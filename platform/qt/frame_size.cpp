#include "platform/qt/frame_size.h"

#include <algorithm>

namespace hm {

namespace {

void fit(QWidget* w, int width, int height) {
  const QRect outer = w->frameGeometry();
  const int frameW = outer.width() - w->width(), frameH = outer.height() - w->height();
  w->resize(std::max(1, (width < 0 ? outer.width() : width) - frameW),
            std::max(1, (height < 0 ? outer.height() : height) - frameH));
}

}  // namespace

void FrameSize::set(QWidget* w, int x, int y, int width, int height) {
  w->move(x, y);
  fit(w, width, height);
  if (w->isVisible()) {
    width_ = height_ = -1;
    return;
  }
  if (width >= 0) width_ = width;
  if (height >= 0) height_ = height;
}

void FrameSize::shown(QWidget* w) {
  if (width_ < 0 && height_ < 0) return;
  const int width = width_, height = height_;
  width_ = height_ = -1;
  fit(w, width, height);
}

}  // namespace hm
