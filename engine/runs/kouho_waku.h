#pragma once
// Candidate slot lists of the automatic placement: KouhoTan for pieces placed
// one period at a time, KouhoRen for the first periods of consecutive blocks.
// Slots where teachers are scarce against classes come first in KouhoTan;
// KouhoRen starts with block starts that keep clear of the lunch break, the
// days with the most lesson slots first; the rest follows in random order, so
// repeated runs explore different arrangements.
//
//   sKouhoWakuSET       both lists for the whole timetable
//   sKouhoWakuSETSJ(g)  both lists for lesson group g, its tight slots judged
//                       by the group's own member teachers
//
// Element 0 of a list holds its entry count in both fields; entries 1..count
// are (day, period) in the order to try. A build replaces both lists whole and
// never reads what they held; the generator is re-seeded (Randomize) before
// each random phase.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/records.h"

namespace hm {

struct KouhoWaku {
  int16_t Day = 0;     // element 0: the entry count
  int16_t Period = 0;  // element 0: the entry count
  friend bool operator==(const KouhoWaku&, const KouhoWaku&) = default;
};

struct KouhoState {
  // Indices 0..upper bound; after a build KouhoTan's upper bound is (tight
  // entries) + periods x days, KouhoRen's periods x days.
  std::vector<KouhoWaku> KouhoTan;
  std::vector<KouhoWaku> KouhoRen;

  // Working storage of the builders, kept so a rebuild allocates nothing.
  SlotGrid A, B;                                                   // school week, non-lesson cells 0
  std::array<std::array<KouhoWaku, kGridDays>, kGridPeriods> M{};  // slot map M(p, d)
  std::array<int16_t, kSlotCount> Tight{};                         // tightness value per slot
  std::array<int16_t, 21> DayRank{};                               // days by lesson slots, largest first
  std::array<int16_t, 21> DaySlots{};
  SlotGrid Week;                                                   // the school week A and DayRank were made from
  int WeekDays = -1, WeekPeriods = -1;
};
inline KouhoState gKouho;

// Entry count of a list (element 0); 0 for a list never built.
inline int fKouhoCount(const std::vector<KouhoWaku>& list) { return list.empty() ? 0 : list[0].Day; }

void sKouhoWakuSET();
void sKouhoWakuSETSJ(int16_t group);

// Test seam: called at the end of every build of the lists.
void setKouhoBuiltHook(std::function<void()> hook);

}  // namespace hm
