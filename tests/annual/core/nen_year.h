#pragma once
// The record the annual tests start from: school year 2024 (April 1 is a
// Monday), a Monday-to-Friday week of six periods, every one a lesson slot,
// the record emptied and its calendar made.
#include <cstdint>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenttread.h"

namespace hm {

inline void sNenYear2024SET() {
  gNen.head.year = 2024;
  gNen.head.days = 5;
  gNen.head.periods = 6;
  for (int t = 1; t <= 5; ++t) gNen.week.weekday[t] = static_cast<int16_t>(t - 1);
  sNenSlotTableSET([](int d, int p) { return d <= 5 && p <= 6; });
  sNenRecordClear();
  subNenCalendarMake(2024);
}

}  // namespace hm
