/*
 * Finds which edge a dragged piece is held against and times the scrolling there. fEdgeScrollTick
 * takes a side such as fEdgeSide returns and keeps its dwell count in the caller's EdgeScroll,
 * which has to live from one drag event to the next.
 */
#include "views/grids/tenall_edge.h"

namespace hm {

int fEdgeSide(double x, double y, double width, double height, double xdiff, double ydiff, bool canRight,
              bool canLeft, bool canDown, bool canUp) {
  if (x > width - xdiff / 2 && canRight) return kEdgeRight;
  if (x < 1.5 * xdiff && canLeft) return kEdgeLeft;
  if (y > height - ydiff / 2 && canDown) return kEdgeBottom;
  if (y < 1.5 * ydiff && canUp) return kEdgeTop;
  return kEdgeNone;
}

bool fEdgeScrollTick(EdgeScroll& e, int side, bool enterFirst) {
  if (side == kEdgeNone) {
    e = EdgeScroll{};
    return false;
  }
  if (enterFirst && e.side != side) {
    e.side = static_cast<int16_t>(side);
    return false;
  }
  bool step = false;
  ++e.count;
  // Upward scrolling starts later and then goes every third event.
  const int16_t over = side == kEdgeTop ? 15 : 5, back = side == kEdgeTop ? 13 : 5;
  // Counting from 0 at the right, the sixth event gives 6 > 5 and steps; back at 5, the next one
  // steps too. At the top the sixteenth steps, and 13 needs three more.
  if (e.count > over) {
    step = true;
    e.count = back;
  }
  e.side = static_cast<int16_t>(side);
  return step;
}

}  // namespace hm
