// The placement checks at one slot. The rules run in a fixed order on a
// running verdict V: a rule either ends the check with its code or changes V
// and goes on, and a rule guarded by a set of codes runs only while V is one
// of them. The order and the sets are part of the behaviour; the lesson check
// and the lesson-group check share the rules below and differ where noted.
#include "engine/checks/slot/komaire_check.h"

#include <string_view>

#include "engine/checks/slot/band_check.h"
#include "engine/checks/slot/check_util.h"
#include "engine/base/place_state.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/checks/slot/room_count.h"
#include "engine/checks/slot/same_day.h"
#include "platform/runtime.h"

namespace hm {

using namespace chk;

namespace {

constexpr int kGoOn = -1;  // a rule result that does not end the check

// One block at one target, with the class, room, subject and teacher of the
// lesson or of the member row under test.
struct Ctx : BoundRefs {
  bool group = false;
  int idx = 0;        // lesson or group index
  int blockId = 0;
  int komaCnt = 0;    // pieces of the lesson or group
  int X = 1;          // block length
  int d = 0, p = 0;   // target day and first period
  int share = 0;      // room share of the member row (groups)
};

bool hasTeacher(const Ctx& x) { return x.t != 0; }
bool hasRoom(const Ctx& x) { return x.r != 0; }

// Morning: up to the lunch-break period, or periods 1..4 without a break.
bool isMorning(int e) { return lunch() >= 1 ? e <= lunch() : e <= 4; }

// ---------------------------------------------------------------------------
// Rules before the block's periods

// J2..J4
int masksOf(const Ctx& x) {
  if (gOpt.OPTMASKT > 0 && x.teach->Mask > 0) return kRiyuTeaMask;
  if (gOpt.OPTMASKC > 0 && x.cls->Mask > 0) return kRiyuClsMask;
  if (gOpt.OPTMASKL > 0 && x.subj->Mask > 0) return kRiyuLsnMask;
  return kGoOn;
}

// J5: the proposal mask at the block's start cell.
bool teianMasked(int d, int p) {
  const SlotGrid& m = gOpt.OptMaskGrid;
  return d >= 1 && p >= 1 && m.at(d, p) > 0 && m.at(0, 0) > 0;
}

// ---------------------------------------------------------------------------
// Rules at the block's first period (the same answer for every position)

// The teacher's or class's neighbour slots of the block: before (d, p - 1)
// unless p is 1 or p - 1 is the lunch-break period, after (d, p + X) unless the
// block ends in the last period or later or p + X follows the break.
bool hasBefore(const Ctx& x) { return x.p != 1 && x.p - 1 != lunch(); }
bool hasAfter(const Ctx& x) { return !(x.p + x.X - 1 >= periods()) && x.p + x.X != lunch() + 1; }

// J12: the teacher would teach class c right before or after the block.
int sameClassNeighbour(const Ctx& x) {
  if (gOpt.OPTTCLSREN <= 0 || !hasTeacher(x)) return kGoOn;
  auto hit = [&](int e) {
    if (x.T.count(x.d, e) == 0) return false;
    const KomaSlot& s = x.T.s(x.d, e);
    const int stat = x.T.n(x.d, e).SlotStat[1];
    if (!isGroupStat(stat)) {
      const JyugyoRec* j = lessonAt(s.SlotIdx[1]);
      return j && j->Class == x.c;
    }
    if (const SJyugyoRec* g = groupAt(s.SlotIdx[1])) {
      const int rows = rowCount(*g);
      for (int m = 1; m <= rows; ++m)
        if (g->Rows[m].Teach == x.t && g->Rows[m].Class == x.c) return true;
    }
    return false;
  };
  if (hasBefore(x) && hit(x.p - 1)) return kRiyuTclsRen;
  if (hasAfter(x) && hit(x.p + x.X)) return kRiyuTclsRen;
  return kGoOn;
}

// J13: the teacher ("(NW)") already teaches class c at another period of the
// day. A group entry counts, for a lesson, when the teacher's own row has
// class c; for a group, when the teacher has a row in it and any row has c.
int sameClassDay(const Ctx& x) {
  if (!hasTeacher(x) || x.teach->NoSameClass != 1 || noCount(x.s)) return kGoOn;
  const int P = periods();
  for (int e = 1; e <= P; ++e) {
    if (e == x.p || x.T.count(x.d, e) == 0) continue;
    const int idx = x.T.s(x.d, e).SlotIdx[1];
    if (!isGroupStat(x.T.n(x.d, e).SlotStat[1])) {
      const JyugyoRec* j = lessonAt(idx);
      if (j && j->Class == x.c && !noCount(j->Lesson)) return kRiyuSameCls;
      continue;
    }
    const SJyugyoRec* g = groupAt(idx);
    if (!g) continue;
    const int rows = rowCount(*g);
    if (!x.group) {
      for (int m = 1; m <= rows; ++m) {
        const SRow& row = g->Rows[m];
        if (row.Teach == x.t && row.Class == x.c && !noCount(row.Lesson)) return kRiyuSameCls;
      }
      continue;
    }
    bool teaches = false, classRow = false;
    for (int m = 1; m <= rows; ++m) {
      const SRow& row = g->Rows[m];
      teaches = teaches || row.Teach == x.t;
      classRow = classRow || (row.Class == x.c && !noCount(row.Lesson));
    }
    if (teaches && classRow) return kRiyuSameCls;
  }
  return kGoOn;
}

// J14: a subject of the same subject group right before or after the block
// in class c (texts compared exactly).
int subjectGroupNeighbour(const Ctx& x) {
  if (gOpt.NOTNDM <= 0) return kGoOn;
  const std::string_view text = groupText(x.s);
  if (trimmedView(text).empty()) return kGoOn;
  auto hit = [&](int e) {
    if (x.C.count(x.d, e) == 0) return false;
    const int idx = x.C.s(x.d, e).SlotIdx[1];
    if (!isGroupStat(x.C.n(x.d, e).SlotStat[1])) {
      const JyugyoRec* j = lessonAt(idx);
      return j && groupText(j->Lesson) == text;
    }
    if (const SJyugyoRec* g = groupAt(idx)) {
      const int rows = rowCount(*g);
      for (int m = 1; m <= rows; ++m)
        if (g->Rows[m].Class == x.c && groupText(g->Rows[m].Lesson) == text) return true;
    }
    return false;
  };
  if (hasBefore(x) && hit(x.p - 1)) return kRiyuNotndm;
  if (hasAfter(x) && hit(x.p + x.X)) return kRiyuNotndm;
  return kGoOn;
}

// ---------------------------------------------------------------------------
// Rules at each period q of the block

// J9..J11
int frameAt(const Ctx& x, int q, bool first) {
  if (q > periods() || x.d > days() || x.cls->Grid.at(x.d, q) == 0 || isNoLessonCode(gData.SchoolGrid.at(x.d, q)))
    return kRiyuNoFrame;
  if (first && isForbiddenCode(x.subj->Grid.at(x.d, x.p))) return kRiyuLsnKinsei;
  if (isForbiddenCode(x.teach->Grid.at(x.d, q))) return kRiyuTeachKinsei;
  return kGoOn;
}

// J15: the teacher's slot. A piece of this very lesson (group) gives 63.
int teacherSlot(const Ctx& x, int q, int& V) {
  if (!hasTeacher(x) || x.T.count(x.d, q) == 0) return kGoOn;
  if (x.group ? !oneOf(V, {0, 20, 22, 27, 63}) : !oneOf(V, {0, 20, 22, 27, 62, 63})) return kGoOn;
  const int idx = x.T.s(x.d, q).SlotIdx[1];
  const int stat = x.T.n(x.d, q).SlotStat[1];
  if (idx == x.idx) {
    if (isGroupStat(stat) == x.group) return kRiyuSameJyu;
    return kGoOn;
  }
  if (isFixedStat(stat)) return kRiyuKakutei;
  if (isNormalGroupStat(stat)) V = kRiyuSentaku;
  return kGoOn;
}

// J16: soft refusal when the teacher already teaches in period q on all days
// but one or two. Both draws are made whenever the rule runs.
int softTeacher(const Ctx& x, int q, int V) {
  if (!hasTeacher(x) || x.X != 1 || !oneOf(V, {0, 20, 22, 27})) return kGoOn;
  const int D = days();
  int n = 0;
  for (int e = 1; e <= D; ++e)
    if (x.T.count(e, q) > 0) ++n;
  const bool on = gPlace.SoftRiyuOff == 0;
  if (Rnd() > 0.1 && n == D - 1 && on) return kRiyuSoftTeach;
  if (Rnd() > 0.2 && n == D - 2 && on) return kRiyuSoftTeach;
  return kGoOn;
}

// J17: the class's slot.
int classSlot(const Ctx& x, int q, int& V) {
  if (x.C.count(x.d, q) == 0) return kGoOn;
  if (x.group ? !oneOf(V, {0, 20, 22, 27, 63}) : !oneOf(V, {0, 20, 22, 27, 62, 63})) return kGoOn;
  const int stat = x.C.n(x.d, q).SlotStat[1];
  if (isFixedStat(stat)) return kRiyuKakutei;
  if (isNormalGroupStat(stat)) V = kRiyuSentaku;
  return kGoOn;
}

// J18: soft refusal when this lesson (group) already lies in period q on one
// or two days (not in an 11-day week for an even block id).
int softSame(const Ctx& x, int q, int V) {
  if (!hasTeacher(x) || x.X != 1 || !oneOf(V, {0, 20, 22, 27})) return kGoOn;
  if (gData.Nissuu == 11 && x.blockId % 2 == 0) return kGoOn;
  const int D = days();
  int n = 0;
  for (int e = 1; e <= D; ++e)
    if (x.T.count(e, q) > 0 && x.T.s(e, q).SlotIdx[1] == x.idx && isGroupStat(x.T.n(e, q).SlotStat[1]) == x.group)
      ++n;
  const bool on = gPlace.SoftRiyuOff == 0;
  if (Rnd() > 0.2 && on && n == 1) return kRiyuSoftSame;
  if (Rnd() > 0.1 && on && n == 2) return kRiyuSoftSame;
  return kGoOn;
}

// J19: the room. A full room (a team-taught group counted once; for a member
// row also with the rows that share the room) gives 21, refined by the room's
// entries into 24 (a normal one first) or 25 (a fixed one first) while
// OSIDASIR is 1; a room not available at q gives 21.
void roomSlot(const Ctx& x, int q, int& V) {
  if (!hasRoom(x) || !oneOf(V, {0, 20, 22, 27, 62, 63})) return;
  const KomaSlot& cs = x.C.s(x.d, q);
  const KomaSlot& rs = x.R.s(x.d, q);
  const bool samePiece = cs.SlotIdx[1] == rs.SlotIdx[1] && x.C.n(x.d, q).SlotStat[1] == x.R.n(x.d, q).SlotStat[1];
  if (!samePiece) {
    const int cap = x.room->Syuyou;
    const int n = fRoomKomaSuuTT(x.r, x.d, q);
    if (n >= cap || (x.group && n + x.share >= cap)) V = kRiyuRoomFull;
  }
  if (V == kRiyuRoomFull && gOpt.OSIDASIR == 1) {
    const int cnt = x.R.count(x.d, q);
    const KomaSlotNo& rn = x.R.n(x.d, q);
    for (int i = 1; i <= cnt; ++i) {
      if (isNormalStat(rn.SlotStat[i])) {
        V = kRiyuRoomPush;
        break;
      }
      if (isFixedStat(rn.SlotStat[i])) {
        V = kRiyuKakutei;
        break;
      }
    }
  }
  if (x.room->Grid.at(x.d, q) == 0) V = kRiyuRoomFull;
}

// ---------------------------------------------------------------------------
// Rules after the block's periods

// J22 for a lesson: another lesson of subject s for class c on the day, or
// (unless ONAJIJS) a group with a row of subject s taking part in the entry.
int sameSubjectDayJ(const Ctx& x) {
  const int P = periods();
  for (int e = 1; e <= P; ++e) {
    const int cnt = x.C.count(x.d, e);
    const KomaSlot& s = x.C.s(x.d, e);
    const KomaSlotNo& n = x.C.n(x.d, e);
    for (int i = 1; i <= cnt; ++i) {
      if (!isGroupStat(n.SlotStat[i])) {
        if (n.FirstKoma[i] == x.blockId && s.SlotIdx[i] == x.idx) continue;
        const JyugyoRec* j = lessonAt(s.SlotIdx[i]);
        if (j && j->Lesson == x.s) return kRiyuOnaji;
        continue;
      }
      if (gOpt.ONAJIJS != 0) continue;
      if (const SJyugyoRec* g = groupAt(s.SlotIdx[i])) {
        const int rows = rowCount(*g);
        for (int m = 1; m <= rows; ++m)
          if (g->Rows[m].Lesson == x.s && markOn(g->Rows[m].KomaMark, n.FirstKoma[i])) return kRiyuOnaji;
      }
    }
  }
  return kGoOn;
}

// The same for a member row: lessons only while ONAJIJS is 0; a group entry by
// its head marker, never this very block, and with ONAJIJSEN only this group.
int sameSubjectDayS(const Ctx& x) {
  const int P = periods();
  for (int e = 1; e <= P; ++e) {
    const int cnt = x.C.count(x.d, e);
    const KomaSlot& s = x.C.s(x.d, e);
    const KomaSlotNo& n = x.C.n(x.d, e);
    for (int i = 1; i <= cnt; ++i) {
      const int idx = s.SlotIdx[i];
      if (!isGroupStat(n.SlotStat[i])) {
        if (gOpt.ONAJIJS != 0) continue;
        const JyugyoRec* j = lessonAt(idx);
        if (j && j->Lesson == x.s) return kRiyuOnaji;
        continue;
      }
      if (n.FirstKoma[i] == x.blockId && idx == x.idx) continue;
      if (gOpt.ONAJIJSEN == 1 && idx != x.idx) continue;
      if (const SJyugyoRec* g = groupAt(idx)) {
        const int rows = rowCount(*g);
        for (int m = 1; m <= rows; ++m)
          if (g->Rows[m].Lesson == x.s && markOn(g->Rows[m].KomaMark, s.SlotHead[i])) return kRiyuOnaji;
      }
    }
  }
  return kGoOn;
}

bool groupHasPartner(const SJyugyoRec& g, const PartnerList& pl) {
  const int rows = rowCount(g);
  for (int m = 1; m <= rows; ++m)
    if (pl.any(g.Rows[m].Lesson)) return true;
  return false;
}

// J23 for a lesson: an unfixed piece of a partner subject in class c that day.
int partnerDayJ(const Ctx& x, const PartnerList& pl) {
  const int P = periods();
  for (int e = 1; e <= P; ++e) {
    const int cnt = x.C.count(x.d, e);
    const KomaSlot& s = x.C.s(x.d, e);
    const KomaSlotNo& n = x.C.n(x.d, e);
    for (int i = 1; i <= cnt; ++i) {
      const int stat = n.SlotStat[i];
      if (stat >= 10 && stat <= 13) {
        const JyugyoRec* j = lessonAt(s.SlotIdx[i]);
        if (j && pl.any(j->Lesson)) return kRiyuAbc;
      } else if (isNormalGroupStat(stat)) {
        const SJyugyoRec* g = groupAt(s.SlotIdx[i]);
        if (g && groupHasPartner(*g, pl)) return kRiyuAbc;
      }
    }
  }
  return kGoOn;
}

// The same for a group, over the classes of all its member rows, fixed pieces
// included: a lesson ends the check with 31, a group sets V = 31.
int partnerDayS(const Ctx& x, const SJyugyoRec& self, const PartnerList& pl, int& V) {
  const int rows = rowCount(self);
  const int P = periods();
  for (int k = 1; k <= rows; ++k) {
    const int ck = self.Rows[k].Class;
    bool seen = false;  // a class already scanned gives the same answer
    for (int m = 1; m < k && !seen; ++m) seen = self.Rows[m].Class == ck;
    if (seen) continue;
    const Rows C = classRows(ck);
    if (!C) continue;
    for (int e = 1; e <= P; ++e) {
      const int cnt = C.count(x.d, e);
      const KomaSlot& s = C.s(x.d, e);
      const KomaSlotNo& n = C.n(x.d, e);
      for (int i = 1; i <= cnt; ++i) {
        if (!isGroupStat(n.SlotStat[i])) {
          const JyugyoRec* j = lessonAt(s.SlotIdx[i]);
          if (j && pl.any(j->Lesson)) return kRiyuAbc;
        } else if (V != kRiyuAbc) {
          const SJyugyoRec* g = groupAt(s.SlotIdx[i]);
          if (g && groupHasPartner(*g, pl)) V = kRiyuAbc;
        }
      }
    }
  }
  return kGoOn;
}

// J24: whether the teacher's periods of the day outside the block plus the
// block exceed the daily limit (the teacher's own, else OPTMAX).
bool overDayLimit(const Ctx& x) {
  if (!hasTeacher(x)) return false;
  const int limit = x.teach->DayMax >= 1 ? x.teach->DayMax : gOpt.OPTMAX;
  if (isPartTime(*x.teach) || limit <= 0) return false;
  const int P = periods();
  int n = 0;
  for (int e = 1; e <= P; ++e) {
    if (e >= x.p && e <= x.p + x.X - 1) continue;
    if (x.T.count(x.d, e) > 0 && !noCount(teachEntrySubject(x.T.s(x.d, e), x.T.n(x.d, e), 1, x.t))) ++n;
  }
  return n + x.X > limit;
}

// J25: occupancy at capacity, teacher before class before room; a later
// period of the block overwrites what an earlier one set.
void capacities(const Ctx& x, int& V) {
  const int P = periods();
  const int teachCap = x.teach->Syuyou < 1 ? 1 : x.teach->Syuyou;
  for (int q = x.p; q <= x.p + x.X - 1 && q <= P; ++q) {
    if (hasTeacher(x) && x.T.count(x.d, q) >= teachCap) {
      V = kRiyuTeachFull;
    } else if (x.C.count(x.d, q) >= x.cls->Syuyou) {
      V = kRiyuClsFull;
    } else if (hasRoom(x) && x.R.count(x.d, q) >= x.room->Syuyou) {
      V = kRiyuRoomFull;
      if (gOpt.OSIDASIR == 1) {
        const int cnt = x.R.count(x.d, q);
        for (int i = 1; i <= cnt; ++i)
          if (isNormalStat(x.R.n(x.d, q).SlotStat[i])) V = kRiyuRoomPush;
      }
    }
  }
}

// The teacher's slot at (d, e) ends a run of consecutive periods: empty (unless
// allowEmpty) or its first entry's subject does not count.
bool runStops(const Ctx& x, int d, int e, bool allowEmpty) {
  if (x.T.count(d, e) == 0) return !allowEmpty;
  return noCount(teachEntrySubject(x.T.s(d, e), x.T.n(d, e), 1, x.t));
}

// J26: the run of consecutive teaching periods the block would form.
int consecutiveRun(const Ctx& x) {
  const int L = lunch();
  const bool lunchSplits = gOpt.OPTRENBRK == 0;
  if (gOpt.OBIFLG <= 0) {
    int O = 0;
    if (x.p >= 2) {
      for (int e = x.p; e >= 1; --e) {
        if (e != x.p && ((e == L && lunchSplits) || x.T.count(x.d, e) == 0)) break;
        if (runStops(x, x.d, e, true)) break;
        O += e == x.p ? x.X : 1;
      }
    }
    if (x.p == 1 && O == 0) O = x.X;
    const int P = periods();
    for (int e = x.p + x.X; e <= P; ++e) {
      if ((e == L + 1 && lunchSplits) || runStops(x, x.d, e, false)) break;
      ++O;
    }
    return O;
  }
  // Band timetable: along the ring of lesson cells, the lunch break plays no part.
  int O = x.X;
  const int steps = gOpt.OPTREN - x.X + 1;
  auto walk = [&](int d, int e, bool forward) {
    int wraps = 0;
    for (int k = 0; k < steps; ++k) {
      if (!(forward ? ringNext(d, e, wraps) : ringPrev(d, e, wraps))) return;
      const bool self = d == x.d && e == x.p;
      if (runStops(x, d, e, self)) return;
      O += self ? x.X : 1;
    }
  };
  walk(x.d, x.p + x.X - 1, true);
  walk(x.d, x.p, false);
  return O;
}

// J27 / J28: the teacher's free periods of the day. Left out: the block's
// first three periods for a lesson, every period of the block for a group.
void freePeriods(const Ctx& x, int& V) {
  const TeachRec& te = *x.teach;
  const bool optOn = gOpt.OPT1JKN > 0 && te.NoBreak == 0;
  if (!optOn && te.MinFree <= 0) return;
  const int P = periods();
  int free = 0, morning = 0;
  for (int e = 1; e <= P; ++e) {
    if (x.group) {
      if (e >= x.p && e <= x.p + x.X - 1) continue;
    } else if (e == x.p || ((x.X == 2 || x.X == 3) && e == x.p + 1) || (x.X == 3 && e == x.p + 2)) {
      continue;
    }
    bool isFree;
    if (x.T.count(x.d, e) == 0) {
      const int g = te.Grid.at(x.d, e);
      isFree = g >= 1 && (g < 89 || gOpt.OPT1JKI == 1);
    } else {
      isFree = noCount(teachEntrySubject(x.T.s(x.d, e), x.T.n(x.d, e), 1, x.t));
    }
    if (isFree) {
      ++free;
      if (isMorning(e)) ++morning;
    }
  }
  int m = 0;
  if (optOn && te.MinFree < 1)
    m = gOpt.OPT1JKN;
  else if (te.MinFree > 0)
    m = te.MinFree;
  if (m > 0 && free < m && oneOf(V, {0, 20, 21, 22, 25, 27, 33})) V = kRiyuAki;
  if (gOpt.OPTGOZEN > 0 && morning == 0 && optOn) V = kRiyuAki;
}

// J26..J28, the teacher's rules at the end of a lesson or member row.
void teacherDay(const Ctx& x, int& V) {
  if (!hasTeacher(x)) return;
  if (x.teach->Renzoku == 0 && gOpt.OPTREN > 0 && consecutiveRun(x) > gOpt.OPTREN) V = kRiyuRenzoku;
  freePeriods(x, V);
}

// J20 / J21
int twoUnitRules(const Ctx& x) {
  if (x.komaCnt == 2 && chkRenjitsu(x.s, x.c, x.d, x.blockId) == kRiyuRenjitsu) return kRiyuRenjitsu;
  if (x.p > lunch() && chkGozen(x.s, x.c, x.blockId) == kRiyuGozen) return kRiyuGozen;
  return kGoOn;
}

// Room share of each member row: the rows k of the group with the same room and
// another class, where no earlier row has k's class or k's teacher.
void roomShares(const SJyugyoRec& g, std::array<int16_t, kMaxSRows + 1>& share) {
  const int rows = rowCount(g);
  std::array<bool, kMaxSRows + 1> firstOfKind{};
  for (int k = 1; k <= rows; ++k) {
    bool earlier = false;
    for (int j = 1; j < k && !earlier; ++j)
      earlier = g.Rows[j].Class == g.Rows[k].Class || g.Rows[j].Teach == g.Rows[k].Teach;
    firstOfKind[k] = !earlier;
  }
  for (int m = 1; m <= rows; ++m) {
    int n = 0;
    for (int k = 1; k <= rows; ++k)
      if (firstOfKind[k] && g.Rows[k].Room == g.Rows[m].Room && g.Rows[k].Class != g.Rows[m].Class) ++n;
    share[m] = static_cast<int16_t>(n);
  }
}

}  // namespace

// ---------------------------------------------------------------------------

int16_t chkKomaireJ(const KomaNode& req, int day, int period) {
  if (req.KomaNo != req.BlockHead) return kRiyuNotHead;  // J1
  const JyugyoRec* J = lessonAt(req.Idx);
  Ctx x;
  if (!J || !bindRefs(x, J->Class, J->Room, J->Lesson, J->Teach)) return kRiyuNotHead;
  x.idx = req.Idx;
  x.blockId = req.BlockHead;
  x.komaCnt = J->KomaCnt;
  x.X = req.BlockLen < 1 ? 1 : req.BlockLen;
  x.d = day;
  x.p = period;

  if (const int m = masksOf(x); m != kGoOn) return static_cast<int16_t>(m);  // J2..J4
  if (day < 1 || day > kMaxDays || period < 1 || period > kMaxPeriods) return kRiyuNoFrame;
  if (teianMasked(day, period)) return kRiyuTeianMask;  // J5
  int V = chkObiKomaire(req, day, period);             // J6
  if (V > 0) return static_cast<int16_t>(V);
  PartnerList pl;
  buildPartners(x.s, pl);  // J7

  const SlotGrid& mask = gOpt.OptMaskGrid;
  for (int k = 1; k <= x.X; ++k) {
    const int q = period + k - 1;
    if (mask.at(0, 0) == 1 && q <= kMaxPeriods && mask.at(day, q) == 1) {  // J8
      V = kRiyuTeianMask;
      break;
    }
    int r = frameAt(x, q, k == 1);  // J9..J11
    if (r == kGoOn && k == 1) r = sameClassNeighbour(x);     // J12
    if (r == kGoOn && k == 1) r = sameClassDay(x);           // J13
    if (r == kGoOn && k == 1) r = subjectGroupNeighbour(x);  // J14
    if (r == kGoOn) r = teacherSlot(x, q, V);                // J15
    if (r == kGoOn) r = softTeacher(x, q, V);                // J16
    if (r == kGoOn) r = classSlot(x, q, V);                  // J17
    if (r == kGoOn) r = softSame(x, q, V);                   // J18
    if (r != kGoOn) return static_cast<int16_t>(r);
    roomSlot(x, q, V);                                       // J19
  }

  if (const int r = twoUnitRules(x); r != kGoOn) return static_cast<int16_t>(r);  // J20, J21
  if (gOpt.ONAJI > 0 && oneOf(V, {0, 20, 21, 22, 24, 25, 27, 63})) {               // J22
    if (const int r = sameSubjectDayJ(x); r != kGoOn) return static_cast<int16_t>(r);
  }
  if (gOpt.ABC == 1 && oneOf(V, {0, 20, 21, 22, 24, 27}) && !pl.empty()) {  // J23
    if (const int r = partnerDayJ(x, pl); r != kGoOn) return static_cast<int16_t>(r);
  }
  if (oneOf(V, {0, 20, 22, 24, 27, 62, 63}) && overDayLimit(x)) return kRiyuDayMax;  // J24
  if (V == 0) capacities(x, V);                                                     // J25
  teacherDay(x, V);                                                                 // J26..J28
  return static_cast<int16_t>(V);
}

int16_t chkKomaireS(const KomaNode& req, int day, int period) {
  if (req.KomaNo != req.BlockHead) return kRiyuNotHead;  // J1
  const SJyugyoRec* G = groupAt(req.Idx);
  if (!G) return kRiyuNotHead;
  if (day < 1 || day > kMaxDays || period < 1 || period > kMaxPeriods) return kRiyuNoFrame;
  if (teianMasked(day, period)) return kRiyuTeianMask;  // J5
  int V = chkObiKomaire(req, day, period);             // J6
  if (V > 0) return static_cast<int16_t>(V);

  std::array<int16_t, kMaxSRows + 1> shares{};
  roomShares(*G, shares);
  const SlotGrid& mask = gOpt.OptMaskGrid;
  const int rows = rowCount(*G);
  for (int m = 1; m <= rows; ++m) {
    const SRow& row = G->Rows[m];
    if (!markOn(row.KomaMark, req.KomaNo)) continue;
    Ctx x;
    if (!bindRefs(x, row.Class, row.Room, row.Lesson, row.Teach)) return kRiyuNotHead;
    x.group = true;
    x.idx = req.Idx;
    x.blockId = req.BlockHead;
    x.komaCnt = G->KomaCnt;
    x.X = req.BlockLen < 1 ? 1 : req.BlockLen;
    x.d = day;
    x.p = period;
    x.share = shares[m];

    if (const int r = masksOf(x); r != kGoOn) return static_cast<int16_t>(r);  // J2..J4
    if (gRun.StopReq == kStopRequested) return kRiyuStop;
    PartnerList pl;
    buildPartners(x.s, pl);  // J7

    for (int k = 1; k <= x.X; ++k) {
      const int q = period + k - 1;
      if (mask.at(0, 0) == 1 && q <= kMaxPeriods && mask.at(day, q) == 1) {  // J8
        V = kRiyuTeianMask;
        break;
      }
      int r = frameAt(x, q, k == 1);                           // J9..J11
      if (r == kGoOn && k == 1) r = subjectGroupNeighbour(x);  // J14
      if (r == kGoOn) r = teacherSlot(x, q, V);                // J15
      if (r == kGoOn) r = softTeacher(x, q, V);                // J16
      if (r == kGoOn) r = classSlot(x, q, V);                  // J17
      if (r == kGoOn) r = softSame(x, q, V);                   // J18
      if (r == kGoOn && k == 1) r = sameClassNeighbour(x);     // J12
      if (r == kGoOn && k == 1) r = sameClassDay(x);           // J13
      if (r != kGoOn) return static_cast<int16_t>(r);
      roomSlot(x, q, V);                                       // J19
    }

    if (const int r = twoUnitRules(x); r != kGoOn) return static_cast<int16_t>(r);  // J20, J21
    if (gOpt.ONAJI > 0) {
      if (x.subj->TwoPerDay == 1 && x.blockId >= gData.Nissuu) {
        const int n = chkNidoS(x.s, x.c, day, x.blockId, 0);
        if ((n == kRiyuNido || n == kRiyuOnaji) && oneOf(V, {0, 20, 21, 22, 27, 63})) V = kRiyuNido;
      } else if (oneOf(V, {0, 20, 21, 22, 24, 27})) {
        if (const int r = sameSubjectDayS(x); r != kGoOn) return static_cast<int16_t>(r);
      }
    }
    if (gOpt.ABC == 1 && !pl.empty()) {
      if (const int r = partnerDayS(x, *G, pl, V); r != kGoOn) return static_cast<int16_t>(r);
    }
    if (V == 0 && overDayLimit(x)) V = kRiyuDayMax;
    if (V == 0) capacities(x, V);
    teacherDay(x, V);
  }
  return static_cast<int16_t>(V);
}

}  // namespace hm
