#pragma once
// Comparison of the derived slot records with a fresh rebuild, for the tests
// that keep them in step by single operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/komagrid.h"

namespace hm {

struct DerivedSnapshot {
  KomaSlotRows s[4];
  KomaSlotNoRows n[4];
  std::vector<JyugyoRec> jyu;
  std::vector<SJyugyoRec> sjyu;

  // Copy-assignment keeps the storage of an earlier snapshot.
  void takeFrom() {
    const TimetableData& d = gData;
    s[0] = d.KomaSlotC, s[1] = d.KomaSlotR, s[2] = d.KomaSlotL, s[3] = d.KomaSlotT;
    n[0] = d.KomaSlotNoC, n[1] = d.KomaSlotNoR, n[2] = d.KomaSlotNoL, n[3] = d.KomaSlotNoT;
    jyu = d.JyugyoTbl;
    sjyu = d.SJyugyoTbl;
  }
  static DerivedSnapshot take() {
    DerivedSnapshot x;
    x.takeFrom();
    return x;
  }
  void restore() const {
    TimetableData& d = gData;
    d.KomaSlotC = s[0], d.KomaSlotR = s[1], d.KomaSlotL = s[2], d.KomaSlotT = s[3];
    d.KomaSlotNoC = n[0], d.KomaSlotNoR = n[1], d.KomaSlotNoL = n[2], d.KomaSlotNoT = n[3];
    d.JyugyoTbl = jyu;
    d.SJyugyoTbl = sjyu;
  }
};

// The live entries of a slot as (index, head, first, state); sorted when the
// order is not compared.
struct SlotEntries {
  std::array<std::array<int, 4>, kSlotEntries + 1> e{};
  int n = 0;
  friend bool operator==(const SlotEntries&, const SlotEntries&) = default;
};
inline SlotEntries slotEntries(const KomaSlot& s, const KomaSlotNo& n, bool sorted) {
  SlotEntries v;
  v.n = std::clamp<int>(s.SlotCnt, 0, kSlotEntries);
  for (int e = 1; e <= v.n; ++e) v.e[e - 1] = {s.SlotIdx[e], s.SlotHead[e], n.FirstKoma[e], n.SlotStat[e]};
  if (sorted) std::sort(v.e.begin(), v.e.begin() + v.n);
  return v;
}

// Empty string when a and b hold the same derived data; else the first
// difference. Entries past the count must be clear when the order counts.
inline std::string derivedDiff(const DerivedSnapshot& a, const DerivedSnapshot& b, bool orderMatters) {
  static const char* kKinds[] = {"class", "room", "subject", "teacher"};
  std::ostringstream os;
  for (int k = 0; k < 4; ++k) {
    if (a.s[k].size() != b.s[k].size()) return std::string(kKinds[k]) + " table size";
    for (std::size_t e = 0; e < a.s[k].size(); ++e)
      for (int sl = 0; sl < kSlotCount; ++sl) {
        const KomaSlot &x = a.s[k][e][sl], &y = b.s[k][e][sl];
        const KomaSlotNo &xn = a.n[k][e][sl], &yn = b.n[k][e][sl];
        bool same = x.SlotCnt == y.SlotCnt, clear = true;
        if (orderMatters) {
          // Entries past the count must be clear as well: compare all ten.
          same = same && x.SlotIdx == y.SlotIdx && x.SlotHead == y.SlotHead && xn.FirstKoma == yn.FirstKoma &&
                 xn.SlotStat == yn.SlotStat;
          for (int q = std::max<int>(x.SlotCnt, 0) + 1; same && q <= kSlotEntries; ++q)
            clear = clear && x.SlotIdx[q] == 0 && x.SlotHead[q] == 0 && xn.FirstKoma[q] == 0 && xn.SlotStat[q] == 0;
        } else if (same && x.SlotCnt > 0) {
          same = slotEntries(x, xn, true) == slotEntries(y, yn, true);
        }
        if (!same || !clear) {
          os << kKinds[k] << " " << e << " slot (" << sl % kGridDays << "," << sl / kGridDays << ") count "
             << x.SlotCnt << " vs " << y.SlotCnt;
          return os.str();
        }
      }
  }
  auto pieces = [&](const auto& ta, const auto& tb, const char* what) -> std::string {
    for (std::size_t i = 1; i < std::min(ta.size(), tb.size()); ++i) {
      const auto &x = ta[i], &y = tb[i];
      if (!(x.Grid == y.Grid)) return std::string(what) + " " + std::to_string(i) + " own grid";
      for (int j = 1; j <= x.KomaCnt; ++j)
        if (x.Stat[j] != y.Stat[j] || x.Day[j] != y.Day[j] || x.Period[j] != y.Period[j] || x.BlockId[j] != y.BlockId[j])
          return std::string(what) + " " + std::to_string(i) + " piece " + std::to_string(j);
    }
    return "";
  };
  if (std::string p = pieces(a.jyu, b.jyu, "lesson"); !p.empty()) return p;
  return pieces(a.sjyu, b.sjyu, "group");
}

// Rebuilds from the records now in the global data and compares the result
// with what was there; the rebuilt state stays.
inline std::string diffAgainstRebuild(bool orderMatters) {
  static DerivedSnapshot kept, rebuilt;
  kept.takeFrom();
  sKomaGridSET();
  rebuilt.takeFrom();
  return derivedDiff(kept, rebuilt, orderMatters);
}

}  // namespace hm
