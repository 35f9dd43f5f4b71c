/*
 * Tests a teacher's rules as if one more period were added at the asked cell, reading the shared
 * timetable and options and changing nothing. Masks, forbidden periods and the daily limit return
 * at once. The later run and free-period rules only overwrite a running state, so the last one
 * broken decides the code.
 */
#include "engine/checks/slot/jisyutea.h"

#include <string_view>

#include "engine/checks/slot/check_util.h"
#include "engine/checks/slot/masks.h"
#include "engine/checks/slot/riyu_codes.h"

namespace hm {

using namespace chk;

namespace {

// The teacher teaches a counted subject at (d, e).
bool countsAt(const Rows& tr, int t, int d, int e) {
  if (tr.count(d, e) < 1) return false;
  return !noCount(teachEntrySubject(tr.s(d, e), tr.n(d, e), 1, t));
}

// Consecutive periods the added period at (d, p) would make.
int runLength(const Rows& tr, int t, int d, int p) {
  // The asked period counts unless it already holds a no-count subject.
  auto counts = [&](int dd, int e) {
    // An empty asked cell counts because the added period would fill it.
    if (dd == d && e == p) return tr.count(d, p) < 1 || countsAt(tr, t, d, p);
    return countsAt(tr, t, dd, e);
  };
  const int lim = gOpt.OPTREN;
  if (gOpt.OBIFLG > 0) {
    // A week without lesson cells has no ring: the walks end at once.
    int run = 1, wraps = 0;
    int fd = d, fp = p;
    // The cap of lim steps ends the walk even on a ring full of counted cells: with OPTREN 3,
    // three steps already give 4, over the limit.
    for (int k = 0; k < lim && ringNext(fd, fp, wraps) && counts(fd, fp); ++k) ++run;
    int bd = d, bp = p;
    for (int k = 0; k < lim && ringPrev(bd, bp, wraps) && counts(bd, bp); ++k) ++run;
    return run;
  }
  const bool lunchSplits = gOpt.OPTRENBRK == 0;
  const int L = lunch();
  int run = 0;
  for (int e = p; e >= 1; --e) {
    // Period p itself is exempt, so a run starting at the lunch period still counts backwards;
    // with L = 4, p = 5 stops at 4 and p = 4 never reaches 5.
    if (e != p && lunchSplits && e == L) break;
    if (!counts(d, e)) break;
    ++run;
  }
  if (p == 1 && run == 0) run = 1;
  for (int e = p + 1; e <= periods(); ++e) {
    if (lunchSplits && e == L + 1) break;
    if (!counts(d, e)) break;
    ++run;
  }
  return run;
}

}  // namespace

int16_t chkJisyuTea(int16_t teacher, int16_t day, int16_t period) {
  const int t = teacher, d = day, p = period;
  const TimetableData& D = gData;
  if (t < 1 || t > D.TeachCnt || t >= static_cast<int>(D.TeachTbl.size())) return kRiyuOk;
  if (d < 0 || d >= kGridDays || p < 0 || p >= kGridPeriods) return kRiyuOk;
  const Rows tr = teachRows(t);
  if (!tr) return kRiyuOk;
  const TeachRec& T = D.TeachTbl[t];

  if (gOpt.OPTMASKT > 0 && T.Mask > 0) return kRiyuTeaMask;
  const bool busy = tr.count(d, p) > 0;
  if (busy) {
    const KomaSlot& s = tr.s(d, p);
    const KomaSlotNo& n = tr.n(d, p);
    if (chkClsMASKKoma(s.SlotIdx[1], n.SlotStat[1], n.FirstKoma[1]) == 1) return kRiyuClsMask;
    if (chkLsnMASKKoma(s.SlotIdx[1], n.SlotStat[1], n.FirstKoma[1]) == 1) return kRiyuLsnMask;
  }
  const SlotGrid& mask = gOpt.OptMaskGrid;
  // Cell (0, 0) switches the whole mask on, so day or period 0 must not be read as a masked cell.
  if (mask.at(d, p) >= 1 && mask.at(0, 0) >= 1 && d >= 1 && p >= 1) return kRiyuTeianMask;
  if (T.Grid.at(d, p) >= 90) return kRiyuTeachKinsei;

  int16_t state = busy ? kRiyuTeachFull : kRiyuOk;

  const int limit = T.DayMax >= 1 ? T.DayMax : gOpt.OPTMAX;
  if (!isPartTime(T) && limit > 0) {
    int n = 0;
    for (int e = 1; e <= periods(); ++e)
      if (e != p && countsAt(tr, t, d, e)) ++n;
    // With a limit of 4, three other counted periods pass and four refuse.
    if (limit < n + 1) return kRiyuDayMax;
  }

  if (T.Renzoku == 0 && gOpt.OPTREN > 0 && gOpt.OPTREN < runLength(tr, t, d, p)) state = kRiyuRenzoku;

  const bool breakRule = gOpt.OPT1JKN >= 1 && T.NoBreak == 0;
  if (!breakRule && T.MinFree < 1) return state;
  int f = 0, m = 0;
  const int L = lunch();
  for (int e = 1; e <= periods(); ++e) {
    if (e == p) continue;
    bool free;
    if (tr.count(d, e) > 0)
      free = noCount(teachEntrySubject(tr.s(d, e), tr.n(d, e), 1, t));
    else
      free = T.Grid.at(d, e) < 89 || gOpt.OPT1JKI == 1;
    if (!free) continue;
    ++f;
    if (L >= 1 ? e <= L : e <= 4) ++m;
  }
  const bool open = oneOf(state, {kRiyuOk, kRiyuTeachFull, kRiyuRenzoku});
  // The teacher's own MinFree replaces the general minimum: MinFree 2 refuses at one free period
  // and accepts two.
  if (breakRule && T.MinFree <= 0) {
    if (gOpt.OPT1JKN - 1 >= f && open) state = kRiyuAki;
  } else if (T.MinFree >= 1) {
    if (T.MinFree - 1 >= f && open) state = kRiyuAki;
  }
  // Applies even when enough periods are free, if none of them is in the morning.
  if (gOpt.OPTGOZEN > 0 && gOpt.OPT1JKN > 0 && T.NoBreak < 1 && m == 0) state = kRiyuAki;
  return state;
}

}  // namespace hm
