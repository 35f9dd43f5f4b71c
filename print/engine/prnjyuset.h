#pragma once
// The lesson-settings prints: per chosen teacher (kind 1) or class (kind 2)
// every member row and lesson with hours and meetings and the periods the
// entity needs; per chosen lesson group (kind 3) its member rows. And the
// number of lesson lines of a teacher, class, room or subject, which the
// lesson views use to size their grids.
#include <cstdint>
#include <string>

#include "platform/printer.h"

namespace hm {

void prnTeaJyuSet(PrintTarget& target, int16_t page);
void prnClsJyuSet(PrintTarget& target, int16_t page);
void prnSenJyuSet(PrintTarget& target, int16_t page);

// Lessons of the entity plus member rows naming it, whatever their marks;
// 0 for index 0.
int16_t fncTeaJCount(int16_t index);
int16_t fncClsJCount(int16_t index);
int16_t fncRomJCount(int16_t index);
int16_t fncLsnJCount(int16_t index);

// " 4( 3）": hours and meetings right-aligned in two characters each.
std::string fPrnHoursText(int hours, int meetings);

}  // namespace hm
