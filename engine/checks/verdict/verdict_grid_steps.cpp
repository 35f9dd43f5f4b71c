// The steps the two verdict grids share, and the per-day tables they read.
#include "engine/checks/slot/room_count.h"
#include "engine/base/search_nodes.h"
#include "engine/checks/verdict/verdict_grid_run.h"

namespace hm::vg {

namespace {

// B5b: occupancy at capacity while the code is 0. A lesson tests its class
// before its teacher, a group row its teacher before its class; a full room
// becomes 24 at a normal occupant (for a group only while OSIDASIR is 1).
void capacityStep(Run& x, const Member& m, int d, int p, int16_t& code) {
  const int teachCap = m.teach->Syuyou < 1 ? 1 : m.teach->Syuyou;
  for (int q = p; q <= p + x.v - 1 && q <= x.P && code == kRiyuOk; ++q) {
    const bool teacherFull = m.hasTeacher && m.T.count(d, q) >= teachCap;
    const bool classFull = m.C.count(d, q) >= m.cls->Syuyou;
    if (classFull && !(x.group && teacherFull)) {
      code = kRiyuClsFull;
    } else if (teacherFull) {
      code = kRiyuTeachFull;
    } else if (m.hasRoom && m.R.count(d, q) >= m.room->Syuyou) {
      code = kRiyuRoomFull;
      if (!x.group || gOpt.OSIDASIR == 1) {
        const int cnt = m.R.count(d, q);
        for (int i = 1; i <= cnt; ++i)
          if (isNormalStat(m.R.n(d, q).SlotStat[i])) {
            code = kRiyuRoomPush;
            break;
          }
      }
    }
  }
}

bool isMorning(int t) { return lunch() >= 1 ? t <= lunch() : t <= 4; }

// The first entry of a teacher's slot is this very block.
bool thisBlock(const Run& x, const First& f) {
  if (f.idx != x.idx || f.firstKoma != x.bid) return false;
  return x.group ? f.stat >= 30 : f.stat < 29;
}

}  // namespace

void buildDay(const Run& x, Member& m, int d, DayTables& T) {
  T = DayTables{};
  const int P = x.P;
  const TeachRec& te = *m.teach;
  for (int t = 1; t <= P; ++t) {
    // Teacher. A lesson without teacher shares no slot: its tables stay empty.
    if (m.hasTeacher && m.T.count(d, t) > 0) {
      const First f = firstOf(m.T, d, t);
      const bool counts = teachSubjectCounts(m, d, t);
      T.tBusy[t] = 1;
      T.tDayCount[t] = counts && !thisBlock(x, f);
      T.tFreeOwn[t] = TeianMode == 2;
      T.tFreeOther[t] = !counts;
      if (!isGroupStat(f.stat)) {
        const JyugyoRec* j = lessonAt(f.idx);
        T.tClsBasic[t] = j && j->Class == m.c;
        T.tSameCls[t] = j && j->Class == m.c && !noCount(j->Lesson);
      } else if (const SJyugyoRec* g = groupAt(f.idx)) {
        const int rows = rowCount(*g);
        bool teaches = false, classRow = false;
        for (int k = 1; k <= rows; ++k) {
          const SRow& row = g->Rows[k];
          if (row.Teach == m.t && row.Class == m.c) {
            T.tClsGroup[t] = 1;
            if (!noCount(row.Lesson)) T.tSameCls[t] = 1;
          }
          teaches = teaches || row.Teach == m.t;
          classRow = classRow || (row.Class == m.c && !noCount(row.Lesson));
        }
        // A group asks for the teacher in the occupant and the class in any of its rows.
        if (x.group) T.tSameCls[t] = teaches && classRow;
      }
    } else if (m.hasTeacher) {
      const int code = te.Grid.at(d, t);
      T.tFreeOwn[t] = 1;
      T.tFreeOther[t] = (code > 0 && code < 89) || (code >= 89 && gOpt.OPT1JKI == 1);
    }
    T.dayLimitCount += T.tDayCount[t];

    // Class.
    const int n = m.C.count(d, t);
    if (n == 0) continue;
    T.cBusy[t] = 1;
    const KomaSlot& s = m.C.s(d, t);
    const KomaSlotNo& no = m.C.n(d, t);
    if (!m.groupText.empty()) {
      if (!isGroupStat(no.SlotStat[1])) {
        const JyugyoRec* j = lessonAt(s.SlotIdx[1]);
        T.cNotndmBasic[t] = j && groupText(j->Lesson) == m.groupText;
      } else if (const SJyugyoRec* g = groupAt(s.SlotIdx[1])) {
        T.cNotndmGroup[t] = groupRowNotndm(*g, m.c, m.groupText);
      }
    }
    for (int i = 1; i <= n && !T.cOnaji[t]; ++i) {
      const int idx = s.SlotIdx[i];
      if (!isGroupStat(no.SlotStat[i])) {
        const JyugyoRec* j = lessonAt(idx);
        const bool own = !x.group && no.FirstKoma[i] == x.bid && idx == x.idx;
        const bool asked = !x.group || gOpt.ONAJIJS == 0;
        T.cOnaji[t] = asked && !own && j && j->Lesson == m.s;
        continue;
      }
      const SJyugyoRec* g = groupAt(idx);
      if (!g) continue;
      if (!x.group) {
        T.cOnaji[t] = gOpt.ONAJIJS == 0 && groupRowSubjectAt(*g, m.s, no.FirstKoma[i]);
        continue;
      }
      // A group entry by the piece standing in the slot, never this very block,
      // and with ONAJIJSEN only another block of this same group.
      if (no.FirstKoma[i] == x.bid && idx == x.idx) continue;
      if (gOpt.ONAJIJSEN == 1 && idx != x.idx) continue;
      T.cOnaji[t] = groupRowSubjectAt(*g, m.s, s.SlotHead[i]);
    }
    if (gOpt.ABC == 1 && !m.pairs.empty()) abcAt(m.C, m.pairs, d, t, T.cAbcBasic[t], T.cAbcGroup[t]);
  }

  if (gOpt.ONAJI > 0 && m.subj->TwoPerDay == 1)
    T.nido = x.group ? chkNidoS(m.s, m.c, d, x.bid, 0) : chkNidoJ(m.s, m.c, d, x.bid, 0);
  if (x.komaCnt == 2 && m.weekCounted) T.renjitsu = fRenjitsuOf(m.week, m.s, d);
}

int consecutiveRun(const Run& x, const Member& m, const DayTables& T, int d, int p, int koma) {
  const int v = x.v, P = x.P, L = x.L;
  if (gOpt.OBIFLG > 0) {
    // Along the ring of lesson cells. The block's own piece met again at the
    // top level ends the walk; a week without lesson cells has no ring.
    int n = v;
    const int steps = gOpt.OPTREN - v + 1;
    auto walk = [&](int wd, int wp, bool forward) {
      int wraps = 0;
      for (int k = 0; k < steps; ++k) {
        if (!(forward ? ringNext(wd, wp, wraps) : ringPrev(wd, wp, wraps))) return;
        const bool self = wd == d && wp == p;
        if (!self && m.T.count(wd, wp) == 0) return;
        if (!teachSubjectCounts(m, wd, wp)) return;
        if (x.topOwn(wd, wp) && firstOf(m.T, wd, wp).head == koma) return;
        n += self ? v : 1;
      }
    };
    walk(d, p + v - 1, true);
    walk(d, p, false);
    return n;
  }
  // A lesson's walk stops at the piece a move proposal started from (its cell
  // is about to be emptied); a group's at any own cell.
  const KomaNode& from = gSearch.TeianKoma;
  const bool teianStop = !x.group && TeianMode == 2 && gOpt.SIKO == 1;
  auto stops = [&](int t) {
    if (teianStop && d == from.Day && t == from.Period) return true;
    if (x.group && x.own(d, t)) return true;
    return !teachSubjectCounts(m, d, t);
  };
  const bool split = gOpt.OPTRENBRK == 0;
  int n = 0;
  if (p >= 2) {
    for (int t = p; t >= 1; --t) {
      if (t != p && ((t == L && split) || !T.tBusy[t])) break;
      if (stops(t)) break;
      n += t == p ? v : 1;
    }
  }
  if (p == 1 && n == 0) n = v;
  for (int t = p + v; t <= P; ++t) {
    if ((t == L + 1 && split) || !T.tBusy[t] || stops(t)) break;
    ++n;
  }
  return n;
}

void freePeriods(Run& x, const Member& m, const DayTables& T, int d, int p) {
  const TeachRec& te = *m.teach;
  const bool breakRule = gOpt.OPT1JKN > 0 && te.NoBreak == 0;
  if (!m.hasTeacher || !m.counts || !(breakRule || te.MinFree > 0)) return;
  const int v = x.v;
  int j = 0, morning = 0;
  for (int t = 1; t <= x.P; ++t) {
    if (x.group) {
      if (x.inBlock(p, t)) continue;
    } else if (t == p || ((v == 2 || v == 3) && t == p + 1) || (v == 3 && t == p + 2)) {
      continue;
    }
    if (!(x.own(d, t) ? T.tFreeOwn[t] : T.tFreeOther[t])) continue;
    ++j;
    if (isMorning(t)) ++morning;
  }
  int16_t& code = x.at(d, p);
  const bool open = oneOf(code, {0, 20, 21, 22, 25, 27, 33});
  if (breakRule && te.MinFree < 1) {
    if (open && j <= gOpt.OPT1JKN - 1) code = kRiyuAki;
  } else if (te.MinFree >= 1) {
    if (open && j <= te.MinFree - 1) code = kRiyuAki;
  }
  if (gOpt.OPTGOZEN > 0 && morning == 0 && gOpt.OPT1JKN > 0 && te.NoBreak <= 0) code = kRiyuAki;
}

void markDay(Run& x, int d, const CodeSet& set, int16_t code) {
  for (int t = 1; t <= x.P; ++t)
    if (oneOf(x.cell(d, t), set)) x.at(d, t) = code;
}

// A8 for one position q: the room. Group rows compare only the indexes of
// the class's and room's first occupants and add their room share.
void roomStep(Run& x, Member& m, int d, int q, int16_t& code, const CodeSet& set) {
  if (!m.hasRoom) return;
  KomaSlot& rs = gData.KomaSlotR[m.r][slotIndex(d, q)];
  if (rs.SlotCnt < 0) rs.SlotCnt = 0;  // a broken count is repaired where it is read
  if (!oneOf(code, set)) return;
  const First fc = firstOf(m.C, d, q), fr = firstOf(m.R, d, q);
  const bool samePiece = fc.idx == fr.idx && (x.group || fc.stat == fr.stat);
  if (!samePiece) {
    const int cap = m.room->Syuyou;
    // A room for one, or holding fewer than two, counts its entries as they are.
    const int cnt = m.R.count(d, q);
    const int n = cap == 1 || cnt < 2 ? cnt : fRoomKomaSuuTT(m.r, d, q);
    if (n >= cap || (x.group && n + m.share >= cap)) code = kRiyuRoomFull;
    if (code == kRiyuRoomFull && gOpt.OSIDASIR == 1) {
      const int cnt = m.R.count(d, q);
      for (int i = 1; i <= cnt; ++i) {
        const int stat = m.R.n(d, q).SlotStat[i];
        if (isNormalStat(stat)) {
          code = kRiyuRoomPush;
          break;
        }
        if (isFixedStat(stat)) code = kRiyuKakutei;
      }
    }
  }
  if (m.room->Grid.at(d, q) == 0) code = kRiyuRoomFull;
}

// A5: the teacher with this class right before or after the block. A basic
// occupant in an own cell does not count (for a group no occupant there does).
void tclsStep(Run& x, const Member& m, const DayTables& T, int d, int p, int16_t& code) {
  if (gOpt.OPTTCLSREN <= 0 || !m.hasTeacher || x.topOwn(d, p)) return;
  auto hit = [&](int e) {
    if (!T.tBusy[e]) return false;
    if (T.tClsBasic[e] && !x.own(d, e)) return true;
    return T.tClsGroup[e] && !(x.group && x.own(d, e));
  };
  if (p > 1 && p - 1 != x.L && hit(p - 1)) code = kRiyuTclsRen;
  if (p + x.v - 1 < x.P && p + x.v != x.L + 1 && hit(p + x.v)) code = kRiyuTclsRen;
}

// A6: a subject of the same subject group right before or after the block.
// Returns true when the positions end (a basic occupant matched).
bool notndmStep(Run& x, const Member& m, const DayTables& T, int d, int p, int16_t& code) {
  if (gOpt.NOTNDM <= 0 || m.groupText.empty()) return false;
  auto test = [&](int e) {
    if (!T.cBusy[e] || x.topOwn(d, e)) return 0;
    if (T.cNotndmBasic[e]) {
      if (!x.topOwn(d, p)) code = kRiyuNotndm;
      return 2;
    }
    if (T.cNotndmGroup[e] && !x.topOwn(d, p)) code = kRiyuNotndm;
    return 0;
  };
  if (p > 1 && p - 1 != x.L && test(p - 1) == 2) return true;
  if (p + x.v - 1 < x.P && p + x.v != x.L + 1 && test(p + x.v) == 2) return true;
  return false;
}

// B5: daily limit, occupancy, consecutive periods, free periods, the class
// twice a day. limitSet / renSet are the code sets of the daily limit and of
// the consecutive count without band timetable.
void b5Steps(Run& x, const Member& m, const DayTables& T, int d, int p, int koma, const CodeSet& limitSet,
             const CodeSet& renSet) {
  int16_t& code = x.at(d, p);
  if (const int limit = dayLimit(m); limit > 0) {
    int X = T.dayLimitCount;
    for (int q = p; q <= p + x.v - 1 && q <= x.P; ++q) X -= T.tDayCount[q];
    if (x.v + X > limit && oneOf(code, limitSet)) code = kRiyuDayMax;
  }
  capacityStep(x, m, d, p, code);
  if (m.hasTeacher && m.teach->Renzoku == 0 && gOpt.OPTREN > 0 && m.counts) {
    if (gOpt.OBIFLG > 0 || oneOf(code, renSet))
      if (consecutiveRun(x, m, T, d, p, koma) > gOpt.OPTREN) code = kRiyuRenzoku;
  }
  freePeriods(x, m, T, d, p);
  if (m.hasTeacher && m.teach->NoSameClass == 1 && m.counts) {
    for (int t = 1; t <= x.P; ++t) {
      if (t == p || !T.tSameCls[t]) continue;
      if (x.group ? x.own(d, t) : x.topOwn(d, t)) continue;
      code = kRiyuSameCls;
      break;
    }
  }
}

}  // namespace hm::vg
