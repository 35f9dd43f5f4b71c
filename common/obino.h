#pragma once
// The band table of band mode (帯時間割): every school-week slot that holds a
// lesson, a swap source, a swap target or a homeroom period gets a running
// band number, day by day and, inside a day, period by period; slots without
// a lesson get 0. One table for the whole program: the views that show band
// numbers number it afresh before they use it.
#include <array>
#include <cstdint>

#include "common/records.h"

namespace hm {

struct ObiTable {
  std::array<std::array<int16_t, 17>, 17> ObiNo{};  // [day 0..16][period 0..16]
  int16_t ObiCount = 0;
};
inline ObiTable gObiTable;

// Clears the table and numbers the slots of days 1..days and periods
// 1..periods of the week (counts outside the grid are cut to it).
void sObiNoSET(const SlotGrid& week, int days, int periods);

}  // namespace hm
