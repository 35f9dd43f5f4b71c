#pragma once
// Timetable sheets on the page: the page set-up of a sheet run, which fixes
// the working size and the row height and leaves the layout code in
// Pagesizeflg2, and the placement of each further sheet to the right, in a
// new row or on a new page. Layout code K: 0 sizes as set, 1 fitted with
// sheets flowing, 4, 6 or 8 fitted with that many sheets a page in a grid.
#include <cstdint>

#include "platform/printer.h"

namespace hm {

class PrnFrame;

// items: text lines per cell (below 1 counts as 1).
void prnSheetPageSet(PrintTarget& target, int items);

// The caller's placement state of a run, all 0 at its start.
struct PrnSheetPos {
  int16_t pageStart = 0;  // 0: the sheet begins a page and gets the page head
  int32_t y0 = 0, x0 = 0; // top-left corner of the sheet
  int16_t started = 0;
  int16_t count1 = 0, count2 = 0;  // the caller's hour counts of the sheet
};

// Places sheet n (1-based position in the target list). 1: draw it at
// (x0, y0); 0: a preview has its page complete (LastPage set); -1 a printer
// failure was cancelled in the error tail of frame (only with a frame).
int16_t prnSheetNext(PrintTarget& target, int items, int n, PrnSheetPos& pos, PrnFrame* frame = nullptr);

// The ruled grid of one sheet: columns + 1 by rows + 1 cells from (x, y).
int prnSheetGrid(PrintTarget& target, double x, double y, int columns, int rows, double colWidth,
                 double rowHeight);

}  // namespace hm
