#pragma once
// The class-and-teacher list (kind 13): the chosen classes, then the chosen
// teachers, on shared pages, periods across (plain or with all details) or
// days and periods down; teachers with their totals. A row (column) is as
// high (wide) as the larger item-line count of classes and teachers.
#include <cstdint>

#include "platform/printer.h"

namespace hm {

void prnClsTeaList(PrintTarget& target, int16_t page);
void prnClsTeaListAll(PrintTarget& target, int16_t page);
void prnClsTeaListTate(PrintTarget& target, int16_t page);

// The page frames; the counts are the rows (columns) of classes and of
// teachers. 0, or the failure of the target.
int prnClsTeaListHead(PrintTarget& target, int16_t firstDay, int16_t classes, int16_t teachers);
int prnClsTeaListTateHead(PrintTarget& target, int16_t firstDay, int16_t classes, int16_t teachers);

}  // namespace hm
