#pragma once
// A point of a window that no control covers, for the window's own mouse
// events; (-1, -1) when the controls cover it all.
#include <QPoint>
#include <QWidget>

namespace hm::test {

inline QPoint bareSpot(const QWidget* form) {
  for (int y = 2; y < form->height(); y += 3)
    for (int x = 2; x < form->width(); x += 3)
      if (!form->childAt(x, y)) return {x, y};
  return {-1, -1};
}

}  // namespace hm::test
