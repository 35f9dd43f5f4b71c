#pragma once
// Double-clicks on the overview grid and its two strips open the detail
// sheets of what they show, in adjustment mode, through the sheet opening of
// common/sheetopen.h. The window turns the pointer into a view, a row and a
// slot (or a list position) and keeps its own re-entry flag; the choice of
// sheets lives here. Nothing happens while a long run is busy, and an entity
// index beyond its master list (a row below the last one) opens nothing.
#include <cstdint>

#include "common/records.h"

namespace hm {

// A cell of the grid: view kRowTeach / kRowClass / kRowRoom (tenaosi.h), the
// row's teacher, class or room, the occupant lane of a room row, and the day
// and period of the column (0 for the row-name column). With RENDO 1 the
// class, room and teacher sheets of the piece there; otherwise the sheets
// that follow from the view (teacher; class and teacher; room and teacher).
// The teacher sheet ends in front. Sheet state 1 throughout.
void sTenallDblClick(int view, int entity, int lane, int day, int period);

// A cell of the related-information grid: view kRowTeach / Class / Room /
// Subject and the row's item (entity 0 for the header row and below the last
// row: nothing opens), the day and period of the column. With RENDO 1 the
// class, room and teacher sheets of the piece in the cell (a lesson group
// through its member row 1, on a room row through the member row using the
// room); otherwise the sheet of the row's own item, subject sheets included.
// An open sheet of a kind is taken over, the later ones showing the same item
// close; the teacher sheet ends in front. Sheet state 1; nothing while a run
// is busy.
void sKanrenDblClick(int view, int entity, int day, int period);

// The auxiliary strip showing row (0 = none): a class sheet (state 11) in the
// teacher view, else a teacher sheet (state 1).
void sHojoDblClick(int view, int row);

// Entry pos (1..) of the remaining-piece list NokoriList.
void sNokoriDblClick(int pos);

// The sheets of a remaining piece: its teacher's (state 1) or, with RENDO 1,
// also its class's and room's; reused sheets come to the front, new ones are
// opened class, room, teacher; the teacher's sheet ends in front. Shared by
// the remaining-piece strip and the remaining-pieces window.
void sNokoriSheetsOpen(const NokoriRec& e);

}  // namespace hm
