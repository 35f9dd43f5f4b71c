#include "common/komablock.h"

#include <algorithm>

namespace hm {

namespace {

template <class Rec>
bool repair(Rec& r, int16_t normalBase, int16_t fixedBase) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  bool changed = false;
  auto set = [&](int16_t& field, int value) {
    if (field != value) {
      field = static_cast<int16_t>(value);
      changed = true;
    }
  };
  auto placed = [&](int j) { return r.Day[j] >= 1 && r.Period[j] >= 1; };

  for (int j = 1; j <= n; ++j) {
    // Half a place is no place.
    if (!placed(j)) {
      set(r.Day[j], 0);
      set(r.Period[j], 0);
    }
    // A block runs over consecutive pieces.
    if (r.BlockId[j] != j && !(j > 1 && r.BlockId[j] == r.BlockId[j - 1])) set(r.BlockId[j], j);
  }

  for (int s = 1; s <= n;) {
    int len = 1;
    while (s + len <= n && r.BlockId[s + len] == s) ++len;
    // One head per block: its first piece.
    set(r.BlockHead[s], s);
    for (int k = 1; k < len; ++k)
      if (r.BlockHead[s + k] == s) set(r.BlockHead[s + k], s + k);

    // The block's base is its first piece's, as the rebuild reads it.
    int16_t base = r.Stat[s] >= fixedBase ? fixedBase : normalBase;
    bool whole = placed(s) && r.Period[s] + len - 1 <= kMaxPeriods;
    if (!whole) {
      // Not placed at all, or placed where it cannot stand: taken off.
      bool anyPlaced = false;
      for (int k = 0; k < len; ++k) anyPlaced = anyPlaced || placed(s + k);
      if (anyPlaced) {
        base = normalBase;
        for (int k = 0; k < len; ++k) {
          set(r.Day[s + k], 0);
          set(r.Period[s + k], 0);
          set(r.Stat[s + k], base + komaPlaceOf(k, len));
        }
      } else {
        // Unplaced pieces keep any state of the block's base.
        for (int k = 0; k < len; ++k)
          if (r.Stat[s + k] < base || r.Stat[s + k] > base + kPlaceLast) set(r.Stat[s + k], base + komaPlaceOf(k, len));
      }
    } else {
      for (int k = 0; k < len; ++k) {
        set(r.Day[s + k], r.Day[s]);
        set(r.Period[s + k], r.Period[s] + k);
        set(r.Stat[s + k], base + komaPlaceOf(k, len));
      }
    }
    s += len;
  }
  return changed;
}

}  // namespace

bool fKomaBlockRepair(JyugyoRec& r) { return repair(r, kStatLesson, kStatLessonFixed); }
bool fKomaBlockRepair(SJyugyoRec& r) { return repair(r, kStatGroup, kStatGroupFixed); }

}  // namespace hm
