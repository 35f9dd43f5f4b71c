#pragma once
// Scrolling the overview grid while a piece is dragged against one of its
// edges: the pointer has to rest at the edge for a few drag-over events before
// the grid moves one column or row, and then it moves with every event (at the
// top edge, later and with every third event).
#include <cstdint>

namespace hm {

// Sides: 0 none, 1 right, 2 left, 3 bottom, 4 top.
enum : int16_t { kEdgeNone = 0, kEdgeRight = 1, kEdgeLeft = 2, kEdgeBottom = 3, kEdgeTop = 4 };

struct EdgeScroll {
  int16_t side = kEdgeNone;  // iEdgeSide
  int16_t count = 0;         // iEdgeCnt
};

// The side a drag-over point is at, first match only; a scroll bar already at
// its end does not count. x, y, width and height in twips of the grid.
int fEdgeSide(double x, double y, double width, double height, double xdiff, double ydiff, bool canRight,
              bool canLeft, bool canDown, bool canUp);

// One drag-over event at a side: true when the grid scrolls one step now.
// Away from every edge the dwell count starts again; changing the side keeps it.
// enterFirst (the auxiliary grid): the first event at a new side only
// enters it and counts nothing, so each step comes one event later.
bool fEdgeScrollTick(EdgeScroll& e, int side, bool enterFirst = false);

}  // namespace hm
