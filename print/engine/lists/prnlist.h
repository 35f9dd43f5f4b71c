#pragma once
// The list prints of classes (kind 8), rooms (11), teachers (7) and subjects
// (12): one row per chosen entity against the slots of the week with the
// periods across, or one column per entity with days and periods down
// (Tateflg). A cell holds the first entry of the slot on up to four item
// lines; the teacher lists add a total column (row) of TeachJisu. Pages run
// day block by day block, each block starting a new page, and within a block
// through the entities; the page numbers run on across the blocks.
//
// The heads draw the frame of one page (grid, title, page number, day
// headers or slot labels, heading) for the block starting at firstDay; the
// caller has set the run's sizes and the row marks of the page. They return
// 0 or the failure of the target.
#include <cstdint>

#include "platform/printer.h"

namespace hm {

void prnClsList(PrintTarget& target, int16_t page);
void prnRomList(PrintTarget& target, int16_t page);
void prnTeaList(PrintTarget& target, int16_t page);
void prnLsnList(PrintTarget& target, int16_t page);
void prnClsListTate(PrintTarget& target, int16_t page);
void prnRomListTate(PrintTarget& target, int16_t page);
void prnTeaListTate(PrintTarget& target, int16_t page);
void prnLsnListTate(PrintTarget& target, int16_t page);

// rows: the number of rows of the whole list.
int prnClsListHead(PrintTarget& target, int16_t firstDay, int16_t rows);
int prnRomListHead(PrintTarget& target, int16_t firstDay, int16_t rows);
int prnTeaListHead(PrintTarget& target, int16_t firstDay, int16_t rows);
int prnLsnListHead(PrintTarget& target, int16_t firstDay, int16_t rows);
int prnClsListTateHead(PrintTarget& target, int16_t firstDay);
int prnRomListTateHead(PrintTarget& target, int16_t firstDay);
int prnTeaListTateHead(PrintTarget& target, int16_t firstDay);
int prnLsnListTateHead(PrintTarget& target, int16_t firstDay);

// Entities on page `page` of a block: all of count when they fit capacity,
// else capacity, and what is left on the block's last page.
int fPrnListOnPage(int count, int capacity, int page);

}  // namespace hm
