#pragma once
// What the three grid windows (the overview grid, the auxiliary grid and the
// related-information grid) share: the column maps of the school week, the
// running slot numbers, the design names, the four-line switch of the
// auxiliary strip and the recent-row list procedure.
//
//   ColDay / ColPeriod  slot column 1..ColCount → day and period; column 0
//                       and columns beyond the last map to 0
//   SlotNo              (day, period) → running number of a usable slot, 0 elsewhere
#include <array>
#include <cstdint>
#include <string>

#include "common/records.h"

namespace hm {

constexpr int kColMax = 225;       // slot columns 0..225
constexpr int kColDrawMax = 224;   // columns above this are never drawn

struct GridShare {
  std::array<int16_t, kColMax + 1> ColDay{};
  std::array<int16_t, kColMax + 1> ColPeriod{};
  int16_t ColCount = 0;
  std::array<std::array<int16_t, kGridPeriods>, kMaxPeriods + 1> SlotNo{};  // [day 0..16][period 0..16]
  int16_t SlotNoCount = 0;
  // ４行補助表示: the auxiliary strip shows 1 + 3 × DISP2 rows.
  int16_t DISP2 = 0;
  // Names of the screen designs ("SIZE" & 0..4 / SetteiName).
  std::array<std::string, 5> DesignName;

  int16_t dayOf(int col) const { return col >= 0 && col <= kColMax ? ColDay[col] : 0; }
  int16_t periodOf(int col) const { return col >= 0 && col <= kColMax ? ColPeriod[col] : 0; }
  int16_t slotNo(int day, int period) const {
    return day >= 0 && day <= kMaxPeriods && period >= 0 && period < kGridPeriods ? SlotNo[day][period] : 0;
  }
};
inline GridShare gGrid;

// Rebuilds ColDay, ColPeriod and ColCount from the school week: every slot
// whose code is above 0, day by day and period by period.
void sNarabiSET();
// Numbers every slot whose school-week code is 1 or more in the same order.
void sSlotNoSET();

// Recent-row list of a grid window: entries 1..8 newest first, entry 0
// scratch. Row 0 changes nothing; otherwise the row moves to entry 1, the
// entries before its old place (or all seven when it was absent) one down.
void sRecentRowSET(std::array<int16_t, 9>& rows, int16_t row);

}  // namespace hm
