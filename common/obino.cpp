/*
 * Numbers the occupied slots of a school week from 1 upward, clearing the shared gObiTable first
 * so no old numbers survive.
 */
#include "common/obino.h"

#include <algorithm>

namespace hm {

void sObiNoSET(const SlotGrid& week, int days, int periods) {
  for (auto& row : gObiTable.ObiNo) row.fill(0);
  gObiTable.ObiCount = 0;
  days = std::clamp(days, 0, kMaxDays);
  periods = std::clamp(periods, 0, kMaxPeriods);
  for (int d = 1; d <= days; ++d)
    for (int p = 1; p <= periods; ++p)
      if (week.at(d, p) > 0) gObiTable.ObiNo[d][p] = ++gObiTable.ObiCount;
}

}  // namespace hm
