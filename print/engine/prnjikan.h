#pragma once
// Timetable sheets of teachers (kind 4), classes (5) and rooms (10): one
// week grid per chosen entity with the lesson of every slot, placed several
// to a page by prnSheetNext, with the hour totals under each sheet.
#include <cstdint>

#include "platform/printer.h"

namespace hm {

void prnTeaJikan(PrintTarget& target, int16_t page);
void prnClsJikan(PrintTarget& target, int16_t page);
void prnRomJikan(PrintTarget& target, int16_t page);

// The lesson-swap prints (kinds 54 to 56): the same sheets with only the
// slots changed since the timetable was read, "×" where a slot was emptied.
void prnFurikaeTea(PrintTarget& target, int16_t page);
void prnFurikaeCls(PrintTarget& target, int16_t page);
void prnFurikaeRom(PrintTarget& target, int16_t page);

}  // namespace hm
