/*
 * Tells whether an entity's slots differ from the copy taken at reading, and how. prnJikanCmp goes
 * through the week day by day and returns the first non-zero code prnJikanCmpSlot gives, so a
 * later, different kind of change is not reported.
 */
#include "print/engine/prncmp.h"

#include <algorithm>

#include "common/globals.h"

namespace hm {

int16_t prnJikanCmpSlot(const KomaSlotRow& now, const KomaSlotRow& read, const KomaSlotNoRow& nowNo,
                        const KomaSlotNoRow& readNo, int day, int period) {
  if (day < 0 || day >= kGridDays || period < 0 || period >= kGridPeriods) return 0;
  const auto s = static_cast<std::size_t>(slotIndex(day, period));
  const KomaSlot &a = now[s], &b = read[s];
  // The counts come first: past this line both records have the same number of entries, and one
  // loop bound serves for both.
  if (a.SlotCnt != b.SlotCnt) return 1;
  const int n = std::clamp<int>(a.SlotCnt, 0, kSlotEntries);
  for (int k = 1; k <= n; ++k) {
    if (a.SlotIdx[static_cast<std::size_t>(k)] != b.SlotIdx[static_cast<std::size_t>(k)]) return 3;
    const int x = nowNo[s].SlotStat[static_cast<std::size_t>(k)], y = readNo[s].SlotStat[static_cast<std::size_t>(k)];
    if (x == y) continue;
    const bool bothMid = x >= 20 && x <= 39 && y >= 20 && y <= 39;
    // The direction matters: 10 read and 20 now is no change, 20 read and 10 now gives 4. So does
    // 20 to 30, as both lie in 20..39, while 30 to 40 passes.
    if (x - y == 10 && !bothMid) continue;
    return 4;
  }
  return 0;
}

int16_t prnJikanCmp(const KomaSlotRow& now, const KomaSlotRow& read, const KomaSlotNoRow& nowNo,
                    const KomaSlotNoRow& readNo) {
  const int days = std::clamp<int>(gData.Nissuu, 0, kMaxDays);
  const int periods = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  for (int d = 1; d <= days; ++d)
    for (int p = 1; p <= periods; ++p)
      if (const int16_t c = prnJikanCmpSlot(now, read, nowNo, readNo, d, p)) return c;
  return 0;
}

}  // namespace hm
