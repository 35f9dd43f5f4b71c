/*
 * Flattens the day-by-period school week into the lookup tables of gGrid, days outermost, and
 * keeps recent-row lists; the column maps and slot numbers are separate passes, so a changed week
 * needs both rerun.
 */
#include "views/grids/gridshare.h"

#include <algorithm>

#include "common/globals.h"

namespace hm {

namespace {

// The frame clamped to the tables, so a damaged header cannot reach outside.
int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

}  // namespace

void sNarabiSET() {
  GridShare& g = gGrid;
  g.ColDay.fill(0);
  g.ColPeriod.fill(0);
  int n = 0;
  for (int d = 1; d <= days(); ++d)
    for (int p = 1; p <= periods(); ++p) {
      if (gData.SchoolGrid.at(d, p) <= 0 || n >= kColMax) continue;
      ++n;
      g.ColDay[n] = static_cast<int16_t>(d);
      g.ColPeriod[n] = static_cast<int16_t>(p);
    }
  g.ColCount = static_cast<int16_t>(n);
}

void sSlotNoSET() {
  GridShare& g = gGrid;
  for (auto& row : g.SlotNo) row.fill(0);
  int n = 0;
  for (int d = 1; d <= days(); ++d)
    for (int p = 1; p <= periods(); ++p)
      if (gData.SchoolGrid.at(d, p) >= 1) g.SlotNo[d][p] = static_cast<int16_t>(++n);
  g.SlotNoCount = static_cast<int16_t>(n);
}

void sRecentRowSET(std::array<int16_t, 9>& rows, int16_t row) {
  if (row == 0) return;
  rows[0] = row;
  if (rows[1] == row) return;
  // p stays 8 for an absent row, so the oldest entry falls off. With entries 5, 3, 9, 2 and row 9,
  // p is 3: only 5 and 3 move down, giving 9, 5, 3, 2.
  int p = 8;
  for (int k = 8; k >= 1; --k)
    if (rows[k] == row) {
      p = k;
      break;
    }
  for (int k = p; k >= 2; --k) rows[k] = rows[k - 1];
  rows[1] = row;
}

}  // namespace hm
