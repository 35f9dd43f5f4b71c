#pragma once
// The lesson-settings prints: per chosen teacher (kind 1) or class (kind 2)
// every member row and lesson with hours and meetings and the periods the
// entity needs; per chosen lesson group (kind 3) its member rows. The lines
// are counted by the lesson views' fnc…JCount (engine/checks/jviews/jview.h).
#include <cstdint>
#include <string>

#include "engine/checks/jviews/jview.h"
#include "platform/printer.h"

namespace hm {

void prnTeaJyuSet(PrintTarget& target, int16_t page);
void prnClsJyuSet(PrintTarget& target, int16_t page);
void prnSenJyuSet(PrintTarget& target, int16_t page);

// " 4( 3）": hours and meetings right-aligned in two characters each.
std::string fPrnHoursText(int hours, int meetings);

}  // namespace hm
