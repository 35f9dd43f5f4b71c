#pragma once
// The class (kind 8), room (11), subject (12) and teacher (7) lists with
// every lesson of a slot (PrnALL): each entity on as many rows as it ever
// has lessons in one slot, on the page frames of the plain lists. Every
// count is at least 1; a printer error offers Retry and Cancel.
#include <cstdint>

#include "platform/printer.h"

namespace hm {

void prnClsListAll(PrintTarget& target, int16_t page);
void prnRomListAll(PrintTarget& target, int16_t page);
void prnLsnListAll(PrintTarget& target, int16_t page);
void prnTeaListAll(PrintTarget& target, int16_t page);

}  // namespace hm
