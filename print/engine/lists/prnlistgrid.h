#pragma once
// The ruled grid of a list page and the row marks that decide which entity
// lines of the page are thick.
//
// A list routine starting a page calls the row marks of its entity kind with
// the list position of the page's first entity; they rebuild
// gPrnRun.ThickMark (element k: the line in front of the page's k-th entity
// is thick) for the page capacity (ListPerPage, or ListEntities for the
// teacher lists). With both gintPrintKeiN and gintPrintKeiL at 0 every fifth
// position of the whole list is marked, else a change of grade (N) or of
// comment / department / subject group (L) between neighbours of the page.
// The grids then draw the page: header row (or column), the slot lines with
// a thick line in front of every day, and the entity lines.
#include <cstdint>

#include <vector>

#include "platform/printer.h"
#include "print/engine/lists/prnallrows.h"

namespace hm {

void prnKeiMarkCls(int16_t first);
void prnKeiMarkRom(int16_t first);
void prnKeiMarkTea(int16_t first);
void prnKeiMarkLsn(int16_t first);
// Classes at positions 1..Cc, then teachers: the first teacher is always
// marked, and classes and teachers are compared among themselves only.
void prnKeiMarkClsTea(int16_t first);

// The all-details pages, whose rows are the layers of the entities of
// gPrnRun.AllRowList: a line is thick only where the page's rows change to a
// new entity, by the same rules over the entities' list positions
// (kind: the entity kind of the rows). The class-and-teacher form takes
// class rows then teacher rows (classRows of them) and always marks the
// first teacher row.
void prnKeiMarkAll(int kind, int16_t first);
void prnKeiMarkAllClsTea(const std::vector<AllRowRec>& rows, int classRows, int16_t first);

// (x0, y0) the top-left corner, P periods a day, W the column width, H the
// row height, D days on the page, N entities on the page. Periods across:
// name column and D × P slot columns (the Tea form a total column after
// them); periods down: label column and N entity columns over D × P slot
// rows (the Tea form a total row). 0, or the failure of the target.
int prnListGrid(PrintTarget& target, double x0, double y0, int P, double W, double H, int D, int N);
int prnListGridTea(PrintTarget& target, double x0, double y0, int P, double W, double H, int D, int N);
int prnListGridTate(PrintTarget& target, double x0, double y0, int P, double W, double H, int D, int N);
int prnListGridTateTea(PrintTarget& target, double x0, double y0, int P, double W, double H, int D, int N);

}  // namespace hm
