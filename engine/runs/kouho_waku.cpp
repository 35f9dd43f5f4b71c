#include "engine/runs/kouho_waku.h"

#include <algorithm>
#include <utility>

#include "common/globals.h"
#include "common/occupancy.h"
#include "platform/runtime.h"

namespace hm {

namespace {

int weekDays() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int weekPeriods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

std::function<void()>& builtHook() {
  static std::function<void()> hook;
  return hook;
}

void sBuilt() {
  if (builtHook()) builtHook()();
}

bool isLessonCode(int code) { return code == kSlotLesson || code == kSlotSatSource; }

// An entity of the slot table is busy at slot s when its slot holds an entry;
// an entity beyond the table holds nothing.
bool busyAt(const KomaSlotRows& tbl, int e, int s) {
  return e >= 0 && e < static_cast<int>(tbl.size()) && tbl[e][s].SlotCnt > 0;
}

void setPair(KouhoWaku& w, int day, int period) {
  w.Day = static_cast<int16_t>(day);
  w.Period = static_cast<int16_t>(period);
}

// Sizes a list for a build. The storage is kept from the last build; the
// entries a build leaves unwritten are cleared when it ends (setCount).
void sizeList(std::vector<KouhoWaku>& list, int upper) {
  list.resize(static_cast<std::size_t>(upper) + 1);
}

// Writes the entry count and clears the entries past it, so that the list
// holds what a list built from nothing would hold.
void setCount(std::vector<KouhoWaku>& list, int n) {
  setPair(list[0], n, n);
  std::fill(list.begin() + n + 1, list.end(), KouhoWaku{});
}

// A and B: the school week with every non-lesson cell of the week at 0.
// A and the day ranking follow from the school week alone, which a creation
// run does not change: they are made again only when the week differs from
// the one they were made from.
void buildWorkingCopies(KouhoState& k, int D, int P) {
  const SlotGrid& week = gData.SchoolGrid;
  if (k.WeekDays != D || k.WeekPeriods != P || !(k.Week == week)) {
    k.Week = week;
    k.WeekDays = D;
    k.WeekPeriods = P;
    k.A = week;
    for (int d = 1; d <= D; ++d)
      for (int p = 1; p <= P; ++p)
        if (!isLessonCode(k.A.at(d, p))) k.A.at(d, p) = 0;
    // Days by their number of lesson slots, largest first; equal days keep
    // their order (neighbours change places only on strictly fewer slots).
    for (int d = 1; d <= D; ++d) {
      int c = 0;
      for (int p = 1; p <= P; ++p) c += isLessonCode(week.at(d, p)) ? 1 : 0;
      k.DayRank[d] = static_cast<int16_t>(d);
      k.DaySlots[d] = static_cast<int16_t>(c);
    }
    for (int i = 1; i < D; ++i)
      for (int j = 1; j <= D - i; ++j)
        if (k.DaySlots[j] < k.DaySlots[j + 1]) {
          std::swap(k.DaySlots[j], k.DaySlots[j + 1]);
          std::swap(k.DayRank[j], k.DayRank[j + 1]);
        }
  }
  k.B = k.A;
}

void resetSlotMap(KouhoState& k, int D, int P) {
  for (int p = 0; p <= P; ++p)
    for (int d = 0; d <= D; ++d) setPair(k.M[p][d], d, p);
}

// Re-seeds, then for every position draws a partner position (day first) and
// exchanges the two map pairs when both positions are positive in grid g.
void shuffleSlotMap(KouhoState& k, const SlotGrid& g, int D, int P) {
  Randomize();
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      const int d2 = static_cast<int>(Rnd() * D) + 1;
      const int p2 = static_cast<int>(Rnd() * P) + 1;
      if (g.at(d2, p2) > 0 && g.at(d, p) > 0) std::swap(k.M[p][d], k.M[p2][d2]);
    }
}

// KouhoTan from the tightness values in k.Tight: the tight lesson slots (value
// below the smallest + 3) in day order, then every lesson slot once more in
// the order of the slot map. Returns the number of tight entries.
int buildTan(KouhoState& k, int D, int P) {
  int m = 9999;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) m = std::min<int>(m, k.Tight[slotIndex(d, p)]);
  int tight = 0;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p)
      if (k.A.at(d, p) > 0 && k.Tight[slotIndex(d, p)] < m + 3) ++tight;
  std::vector<KouhoWaku>& tan = k.KouhoTan;
  sizeList(tan, tight + P * D);
  int n = 0;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p)
      if (k.A.at(d, p) > 0 && k.Tight[slotIndex(d, p)] < m + 3) setPair(tan[++n], d, p);
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p)
      if (k.A.at(d, p) > 0) tan[++n] = k.M[p][d];
  setCount(tan, n);
  return tight;
}

// Appends to KouhoRen, position by position, the map pair of every position
// still positive in B, up to periods x days entries.
void appendRenRest(KouhoState& k, int& n, int D, int P) {
  const int cap = P * D;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p)
      if (k.B.at(d, p) > 0 && n < cap) k.KouhoRen[++n] = k.M[p][d];
}

struct Start {
  int16_t period;
  bool conditional;
};

// Preferred block starts of a day by the period the lunch break follows.
std::pair<const Start*, int> preferredStarts(int lunch) {
  static constexpr Start kAfter3[] = {{2, false}, {1, false}, {4, true}};
  static constexpr Start kAfter4[] = {{3, false}, {5, true}, {1, false}};
  static constexpr Start kAfter5[] = {{4, false}, {1, false}, {6, true}, {2, false}, {3, false}};
  static constexpr Start kOther[] = {{5, true}, {9, true}, {1, false}, {7, true}, {3, true}, {11, true}};
  switch (lunch) {
    case 3:
      return {kAfter3, 3};
    case 4:
      return {kAfter4, 3};
    case 5:
      return {kAfter5, 5};
    default:
      return {kOther, 6};
  }
}

}  // namespace

void sKouhoWakuSET() {
  KouhoState& k = gKouho;
  const TimetableData& data = gData;
  const int D = weekDays(), P = weekPeriods();

  buildWorkingCopies(k, D, P);
  resetSlotMap(k, D, P);
  shuffleSlotMap(k, k.A, D, P);

  // Tightness: free teachers minus free classes. The busy counts kept in step
  // with the occupancy give it at once; without them each entity's slot row
  // is read in one sweep.
  const int16_t base = static_cast<int16_t>(data.TeachCnt - data.ClassCnt);
  const int classRows = std::min<int>(data.ClassCnt, static_cast<int>(data.KomaSlotC.size()) - 1);
  const int teachRows = std::min<int>(data.TeachCnt, static_cast<int>(data.KomaSlotT.size()) - 1);
  const BusyCounts* busy = fBusyCounts();
  if (busy && busy->ClassRows == std::max(classRows, 0) && busy->TeachRows == std::max(teachRows, 0)) {
    for (int d = 1; d <= D; ++d)
      for (int p = 1; p <= P; ++p) {
        const int s = slotIndex(d, p);
        k.Tight[s] = static_cast<int16_t>(base + busy->Class[s] - busy->Teach[s]);
      }
  } else {
    for (int d = 1; d <= D; ++d)
      for (int p = 1; p <= P; ++p) k.Tight[slotIndex(d, p)] = base;
    const auto countBusy = [&](const KomaSlotRows& tbl, int rows, int sign) {
      for (int e = 1; e <= rows; ++e) {
        const KomaSlotRow& row = tbl[e];
        for (int p = 1; p <= P; ++p)
          for (int d = 1; d <= D; ++d) {
            const int s = slotIndex(d, p);
            // Without a branch: whether a slot is busy follows no pattern.
            k.Tight[s] = static_cast<int16_t>(k.Tight[s] + sign * static_cast<int>(row[s].SlotCnt > 0));
          }
      }
    };
    countBusy(data.KomaSlotC, classRows, 1);   // a busy class is one free class less
    countBusy(data.KomaSlotT, teachRows, -1);  // a busy teacher one free teacher less
  }
  const int tight = buildTan(k, D, P);

  // Preferred block starts, day by day in ranking order.
  const int cap = P * D;
  std::vector<KouhoWaku>& ren = k.KouhoRen;
  sizeList(ren, cap);
  int n = 0;
  const auto [starts, startCnt] = preferredStarts(data.HiruYasumi);
  for (int r = 1; r <= D; ++r) {
    const int d = k.DayRank[r];
    for (int i = 0; i < startCnt && n < cap; ++i) {
      const Start st = starts[i];
      if (st.conditional && (P < st.period || k.B.at(d, st.period) <= 0)) continue;
      setPair(ren[++n], d, st.period);
      k.B.at(d, st.period) = 0;
    }
  }

  // Some starts change places with a later one, never with a tight position.
  Randomize();
  for (int j = std::max(tight, 1); j <= n; ++j) {
    if (Rnd() > 0.77) {
      const int w = static_cast<int>(Rnd() * n);
      if (w > tight) std::swap(ren[j], ren[w]);
    }
  }

  resetSlotMap(k, D, P);
  shuffleSlotMap(k, k.B, D, P);
  appendRenRest(k, n, D, P);
  setCount(ren, n);
  sBuilt();
}

void sKouhoWakuSETSJ(int16_t group) {
  KouhoState& k = gKouho;
  const TimetableData& data = gData;
  if (group <= 0 || group >= static_cast<int>(data.SJyugyoTbl.size()) || data.SJyugyoTbl[group].RowCnt < 1) {
    sKouhoWakuSET();
    return;
  }
  const SJyugyoRec& g = data.SJyugyoTbl[group];
  const int D = weekDays(), P = weekPeriods();

  buildWorkingCopies(k, D, P);
  resetSlotMap(k, D, P);
  shuffleSlotMap(k, k.A, D, P);

  // The group's member teachers, each once.
  std::array<int16_t, kMaxSRows + 1> teachers{};
  int nt = 0;
  const int rows = std::min<int>(g.RowCnt, kMaxSRows);
  for (int r = 1; r <= rows; ++r) {
    const int16_t t = g.Rows[r].Teach;
    if (t < 1 || t > data.TeachCnt) continue;
    if (std::find(teachers.begin(), teachers.begin() + nt, t) == teachers.begin() + nt) teachers[nt++] = t;
  }

  int lo = 9999, hi = -9999;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      const int s = slotIndex(d, p);
      int freeT = 0;
      for (int i = 0; i < nt; ++i) freeT += busyAt(data.KomaSlotT, teachers[i], s) ? 0 : 1;
      k.Tight[s] = static_cast<int16_t>(freeT);
      lo = std::min(lo, freeT);
      hi = std::max(hi, freeT);
    }
  if (hi == lo) {
    sKouhoWakuSET();
    return;
  }
  buildTan(k, D, P);

  // No preferred starts: every lesson slot in a fresh random order.
  const int cap = P * D;
  sizeList(k.KouhoRen, cap);
  k.B = k.A;
  resetSlotMap(k, D, P);
  shuffleSlotMap(k, k.B, D, P);
  int n = 0;
  appendRenRest(k, n, D, P);
  setCount(k.KouhoRen, n);
  sBuilt();
}

void setKouhoBuiltHook(std::function<void()> hook) { builtHook() = std::move(hook); }

}  // namespace hm
