/*
 * Counts a room slot's entries, leaving out a team-taught group's entry when a later twin exists,
 * so of several twins the last is the one counted.
 */
#include "engine/checks/slot/room_count.h"

#include <algorithm>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/checks/slot/check_util.h"

namespace hm {

namespace {

// Must match the stored type exactly once blanks are trimmed, half-width kana included.
constexpr std::string_view kTeamTeaching = "ＴＴ(ﾁｰﾑﾃｨｰﾁﾝｸﾞ)";

// Lesson type of a group (first text of row 0), blanks trimmed, compared in place.
bool isTeamTeaching(int sjyu) {
  if (sjyu < 1 || sjyu >= static_cast<int>(gData.SJyugyoTbl.size())) return false;
  return chk::trimmedView(gData.SJyugyoTbl[sjyu].TextA[0].view()) == kTeamTeaching;
}

}  // namespace

int16_t fRoomKomaSuuTT(int room, int day, int period) {
  if (day < 0 || day >= kGridDays || period < 0 || period >= kGridPeriods) return 0;
  const SlotRef ref = fSlotRef(2, room, slotIndex(day, period));
  if (!ref) return 0;
  const int n = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
  const int cap = room < static_cast<int>(gData.RoomTbl.size()) ? gData.RoomTbl[room].Syuyou : 1;
  // With capacity 1 the plain count stands, repeats included.
  if (cap == 1 || n < 2) return static_cast<int16_t>(n);
  int16_t count = 0;
  for (int i = 1; i <= n; ++i) {
    const int stat = ref.no->SlotStat[i];
    bool repeated = false;
    // Group 7 of type TT twice with KomaStat 30, then one lesson: the first entry is skipped and
    // the other two count, giving 2.
    if (stat > 29 && i < n && isTeamTeaching(ref.slot->SlotIdx[i])) {
      for (int j = i + 1; j <= n && !repeated; ++j)
        repeated = ref.slot->SlotIdx[j] == ref.slot->SlotIdx[i] && ref.no->SlotStat[j] == stat;
    }
    if (!repeated) ++count;
  }
  return count;
}

}  // namespace hm
