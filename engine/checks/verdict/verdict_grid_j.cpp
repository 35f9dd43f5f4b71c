// Verdict grid of a lesson block. The steps answer to the rules of the
// one-slot check (komaire_check.cpp) but run over the whole week into one
// grid; where they differ (own cells, whole-day marks, the code sets) the
// grid's own behaviour is kept, as the searches rely on it.
#include <algorithm>

#include "engine/checks/slot/band_check.h"
#include "engine/checks/slot/masks.h"
#include "engine/checks/verdict/verdict_grid_run.h"
#include "engine/checks/verdict/verdict_memo.h"

namespace hm {

using namespace vg;

namespace {

// The steps of day d into the grid of run x.
void dayJ(Run& x, Member& m, DayTables& T, int d, int16_t koma, int16_t gozen) {
  const SlotGrid& school = gData.SchoolGrid;
  buildDay(x, m, d, T);
  for (int p = 1; p <= x.P; ++p) {
    // A reference into the grid, so the whole-day marks of B3 and B4 further down can change this
    // slot's code under the later steps.
    int16_t& code = x.at(d, p);
    for (int k = 1; k <= x.v; ++k) {
      const int q = p + k - 1;
      // A block of 2 at period 6 of a 6-period day reaches q = 7 and is refused here. The break
      // ends only the positions: B1 and B2 below still run and may replace the code.
      if (q > x.P || isNoLessonCode(school.at(d, q)) || m.cls->Grid.at(d, q) == 0) {  // A1, A2
        code = kRiyuNoFrame;
        break;
      }
      // The subject is looked up at the starting period p for each piece, the teacher at the
      // piece's own period q.
      if (isForbiddenCode(m.subj->Grid.at(d, p)))  // A3
        code = kRiyuLsnKinsei;
      else if (m.hasTeacher && isForbiddenCode(m.teach->Grid.at(d, q)))
        code = kRiyuTeachKinsei;
      if (m.hasTeacher && T.tBusy[q] && oneOf(code, {0, 20, 22, 27, 42, 63})) {  // A4
        const First f = firstOf(m.T, d, q);
        // Lessons and groups are numbered in separate tables, so an equal index means this lesson
        // only together with a status below 29.
        if (f.idx == x.idx) {
          if (f.stat < 29) code = kRiyuSameJyu;
        } else if (isFixedStat(f.stat)) {
          code = kRiyuKakutei;
        } else if (isNormalGroupStat(f.stat)) {
          code = kRiyuSentaku;
        }
      }
      tclsStep(x, m, T, d, p, code);                     // A5
      if (notndmStep(x, m, T, d, p, code)) break;        // A6
      if (T.cBusy[q] && oneOf(code, {0, 20, 22, 27})) {  // A7
        const First f = firstOf(m.C, d, q);
        if (chkTeaMASK(f.idx, f.stat, 0) == 1)
          code = kRiyuTeaMask;
        else if (isFixedStat(f.stat))
          code = kRiyuKakutei;
        else if (isNormalGroupStat(f.stat))
          code = kRiyuSentaku;
      }
      roomStep(x, m, d, q, code, {0, 20, 22, 24, 27});  // A8
    }

    // B1 and B2 test no code set: they replace whatever stands in the slot, the block's own 62
    // included.
    if (x.komaCnt == 2 && T.renjitsu == kRiyuRenjitsu) code = kRiyuRenjitsu;  // B1
    if (p > x.L && gozen == kRiyuGozen) code = kRiyuGozen;                    // B2
    if (gOpt.ONAJI > 0) {                                                     // B3
      if (m.subj->TwoPerDay == 1) {
        if (T.nido == kRiyuNido && oneOf(code, {0, 20, 22, 24, 27, 42, 63})) code = kRiyuNido;
      } else if (oneOf(code, {0, 20, 21, 22, 24, 27, 42, 62, 63})) {
        for (int t = 1; t <= x.P; ++t) {
          if (T.cOnaji[t] && oneOf(x.cell(d, t), {0, 10, 20, 21, 22, 24, 25, 27, 42, 62, 63}))
            x.at(d, t) = kRiyuOnaji;
          // Tests the cell, not the table, so a mark left by an earlier slot of the day also
          // spreads. The day mark leaves out 62: an own cell changes only when the same-subject
          // entry stands in that very period.
          if (x.cell(d, t) == kRiyuOnaji) {
            markDay(x, d, {0, 10, 20, 21, 22, 24, 27, 63}, kRiyuOnaji);
            break;
          }
        }
      }
    }
    if (gOpt.ABC == 1 && !m.pairs.empty() && oneOf(code, {0, 20, 21, 22, 24, 27, 42, 63})) {  // B4
      for (int t = 1; t <= x.P; ++t) {
        // Periods the block would cover itself do not count: with p = 2 and length 2, t = 2 and 3
        // are passed over.
        if (!T.cBusy[t] || x.inBlock(p, t)) continue;
        if (T.cAbcBasic[t] || T.cAbcGroup[t]) x.at(d, t) = kRiyuAbc;
        if (x.cell(d, t) == kRiyuAbc) {
          markDay(x, d, {0, 20, 22, 24, 27, 42}, kRiyuAbc);
          break;
        }
      }
    }
    // 62 is not in this set, so the block's present place is never judged by B5.
    if (!oneOf(code, {0, 20, 21, 22, 24, 27, 42, 63})) continue;  // B5
    b5Steps(x, m, T, d, p, koma, {0, 20, 21, 22, 24, 27, 42, 62, 63}, {0, 20, 21, 22, 24, 27, 42, 63});
  }
}

}  // namespace

int16_t chkKomaireGridJ(const KomaNode& req, RiyuGrid& grid) {
  int16_t* g = grid.data();
  const JyugyoRec* J = lessonAt(req.Idx);
  Member m;
  if (!J || !bindMember(m, J->Class, J->Room, J->Lesson, J->Teach)) {
    fillAll(g, kRiyuNoFrame);
    return 0;
  }
  // Needs the references bindMember resolved, so it must stay behind that call.
  int16_t whole = maskVerdict(m);
  if (whole == 0 && (req.KomaNo != req.BlockHead || gRun.StopReq == kStopRequested)) whole = kRiyuNotHead;
  if (whole != 0) {
    fillAll(g, whole);
    return 0;
  }

  Run x;
  x.g = g;
  x.idx = req.Idx;
  x.bid = req.BlockHead;
  x.komaCnt = J->KomaCnt;
  x.D = days();
  x.P = periods();
  x.L = lunch();
  x.topLevel = gSearch.SearchDepth <= 1;
  initialFill(g);
  // Must precede markOwn, which writes this many cells. With BlockLen 0 and no piece carrying the
  // block id the length is 1, so one position is still tested.
  x.v = req.BlockLen > 0 ? req.BlockLen : std::max(1, piecesOfBlock(*J, x.bid));
  markOwn(x, req);
  if (gOpt.OBIFLG > 0) chkObiKomaireGrid(req, g);

  // The subject's week is counted once: the two-unit rules ask it for every slot.
  if ((x.komaCnt == 2 && fRenjitsuApplies(m.s)) || fGozenApplies(m.s)) {
    // Has to happen before the day loop: buildDay takes the neighbouring-day verdict from this
    // week only when weekCounted is set.
    sSubjWeekCount(m.s, m.c, x.bid, m.week);
    m.weekCounted = true;
  }
  const int16_t gozen = m.weekCounted ? fGozenOf(m.week, m.s) : 0;

  MemoEntry* memo = fVerdictMemo(x, req, m);
  DaySnap snap;
  DayTables T;
  for (int d = 1; d <= x.D; ++d) {
    if (!memo) {
      dayJ(x, m, T, d, req.KomaNo, gozen);
      continue;
    }
    MemoDay& md = memo->days[d];
    const bool keep = snap.take(m, d, x.P);
    // A day can be restored alone because the steps of day d write no other day, and the ring walk
    // that crosses days belongs to the band timetable, where no memo is used.
    if (keep && md.valid && snap.sameAs(md.snap)) {
      for (int p = 1; p <= x.P; ++p) x.at(d, p) = md.row[p];
      sVerdictMemoHit();
      continue;
    }
    dayJ(x, m, T, d, req.KomaNo, gozen);
    // Without a usable snapshot the old row is invalidated too, or a later call could match it
    // against outdated records.
    md.valid = keep;
    if (!keep) continue;
    md.snap.assign(snap.v.begin(), snap.v.begin() + snap.n);
    // Stored before finalPass, which then applies the closing mask and counts free cells alike for
    // restored and computed days.
    for (int p = 1; p <= x.P; ++p) md.row[p] = x.cell(d, p);
  }
  return finalPass(x);
}

}  // namespace hm
