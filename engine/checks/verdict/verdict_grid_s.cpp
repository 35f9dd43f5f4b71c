// Verdict grid of a lesson-group block: the steps of the lesson grid run once
// for every member row that takes part in the block, with that row's class,
// room, subject and teacher, all into the same grid. A row's steps see the
// codes the rows before it left, and its code sets decide whether it may
// change them.
#include <algorithm>

#include "common/occupancy.h"
#include "engine/checks/slot/band_check.h"
#include "engine/checks/slot/masks.h"
#include "engine/checks/verdict/verdict_grid_run.h"

namespace hm {

using namespace vg;

namespace {

// The class of every member row (taking part or not) with its subject-table
// entries of one day: B4 looks at all of them.
struct RowClasses {
  std::array<int16_t, kMaxSRows + 1> cls{};
  int n = 0;
  std::array<std::array<uint8_t, kGridPeriods>, kMaxSRows + 1> busy{}, basic{}, group{};

  void collect(const SJyugyoRec& g) {
    n = 0;
    const int rows = rowCount(g);
    for (int k = 1; k <= rows; ++k) {
      bool seen = false;  // a class met before gives the same answer
      for (int i = 0; i < n && !seen; ++i) seen = cls[i] == g.Rows[k].Class;
      if (!seen) cls[n++] = g.Rows[k].Class;
    }
  }
  void buildDay(const PartnerList& pl, int d, int P) {
    for (int i = 0; i < n; ++i) {
      const Rows C = classRows(cls[i]);
      for (int t = 1; t <= P; ++t) {
        busy[i][t] = C && C.count(d, t) > 0;
        abcAt(C, pl, d, t, basic[i][t], group[i][t]);
      }
    }
  }
};

// Room share of each member row: the rows k with the same room and another
// class, where no earlier row has k's class or k's teacher. A row without a
// room shares nothing.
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
    if (g.Rows[m].Room >= 1)
      for (int k = 1; k <= rows; ++k)
        if (firstOfKind[k] && g.Rows[k].Room == g.Rows[m].Room && g.Rows[k].Class != g.Rows[m].Class) ++n;
    share[m] = static_cast<int16_t>(n);
  }
}

// The steps of one member row over the whole week.
void rowSteps(Run& x, Member& m, RowClasses& rc, int16_t gozen, int16_t koma) {
  const SlotGrid& school = gData.SchoolGrid;
  const bool abc = gOpt.ABC == 1 && !m.pairs.empty();
  DayTables T;
  for (int d = 1; d <= x.D; ++d) {
    buildDay(x, m, d, T);
    if (abc) rc.buildDay(m.pairs, d, x.P);
    for (int p = 1; p <= x.P; ++p) {
      int16_t& code = x.at(d, p);
      for (int k = 1; k <= x.v; ++k) {
        if (!fKomaMarkOn(m.bits, x.bid + k - 1)) continue;
        const int q = p + k - 1;
        if (q > x.P) {  // A1
          code = kRiyuNoFrame;
          break;
        }
        // A2 refuses without ending the positions: a later step may name the rule.
        if (isNoLessonCode(school.at(d, q)) || m.cls->Grid.at(d, q) == 0) code = kRiyuNoFrame;
        if (isForbiddenCode(m.subj->Grid.at(d, p)))  // A3
          code = kRiyuLsnKinsei;
        else if (m.hasTeacher && isForbiddenCode(m.teach->Grid.at(d, q)))
          code = kRiyuTeachKinsei;
        if (m.hasTeacher && T.tBusy[q] && oneOf(code, {0, 20, 22, 24, 27, 42})) {  // A4
          const First f = firstOf(m.T, d, q);
          if (f.idx == x.idx) {
            if (f.stat >= 30) code = kRiyuSameJyu;
          } else if (isFixedStat(f.stat)) {
            code = kRiyuKakutei;
          } else if (isNormalGroupStat(f.stat)) {
            code = kRiyuSentaku;
          }
        }
        if (T.cBusy[q] && oneOf(code, {0, 20, 22, 24, 27, 42})) {  // A7
          const First f = firstOf(m.C, d, q);
          if (chkTeaMASK(f.idx, f.stat, 0) == 1)
            code = kRiyuTeaMask;
          else if (isFixedStat(f.stat))
            code = kRiyuKakutei;
          else if (isNormalGroupStat(f.stat) && !oneOf(x.cell(d, q), {kRiyuMoto, kRiyuSameJyu}))
            code = kRiyuSentaku;
        }
        tclsStep(x, m, T, d, p, code);                            // A5
        if (notndmStep(x, m, T, d, p, code)) break;               // A6
        roomStep(x, m, d, q, code, {0, 20, 22, 24, 27, 62, 63});  // A8
      }

      if (x.komaCnt == 2 && T.renjitsu == kRiyuRenjitsu) code = kRiyuRenjitsu;  // B1
      if (p > x.L && gozen == kRiyuGozen) code = kRiyuGozen;                    // B2
      if (gOpt.ONAJI > 0) {                                                     // B3
        if (m.subj->TwoPerDay == 1) {
          if (T.nido == kRiyuNido && oneOf(code, {0, 20, 21, 22, 24, 25, 27, 42, 63})) code = kRiyuNido;
        } else if (oneOf(code, {0, 20, 21, 22, 24, 25, 27, 42})) {
          for (int t = 1; t <= x.P; ++t) {
            if (!T.cOnaji[t]) continue;
            if (oneOf(x.cell(d, t), {0, 20, 21, 22, 24, 25, 27, 42, 63})) x.at(d, t) = kRiyuOnaji;
            markDay(x, d, {0, 20, 21, 22, 24, 25, 27, 42, 63}, kRiyuOnaji);
            break;
          }
        }
      }
      if (abc) {  // B4, over the class of every member row, whatever the slot's code
        for (int i = 0; i < rc.n; ++i) {
          for (int t = 1; t <= x.P; ++t) {
            if (!rc.busy[i][t] || x.inBlock(p, t)) continue;
            if (rc.basic[i][t] || (rc.group[i][t] && !x.own(d, t))) x.at(d, t) = kRiyuAbc;
            if (x.cell(d, t) == kRiyuAbc) {
              markDay(x, d, {0, 20, 22, 24, 25, 27, 42}, kRiyuAbc);
              break;
            }
          }
        }
      }
      b5Steps(x, m, T, d, p, koma, {0, 20, 22, 24, 25, 27, 42, 62, 63}, {0, 20, 22, 24, 25, 27, 42});
    }
  }
}

}  // namespace

int16_t chkKomaireGridS(const KomaNode& req, RiyuGrid& grid) {
  int16_t* g = grid.data();
  const SJyugyoRec* G = groupAt(req.Idx);
  if (!G) {
    fillAll(g, kRiyuNoFrame);
    return 0;
  }
  Run x;
  x.g = g;
  x.group = true;
  x.idx = req.Idx;
  x.bid = req.BlockHead;
  x.komaCnt = G->KomaCnt;
  x.D = days();
  x.P = periods();
  x.L = lunch();
  x.topLevel = gSearch.SearchDepth <= 1;
  initialFill(g);
  if (gOpt.OBIFLG > 0) chkObiKomaireGrid(req, g);
  x.v = req.BlockLen > 0 ? req.BlockLen : piecesOfBlock(*G, x.bid);
  markOwn(x, req);

  std::array<int16_t, kMaxSRows + 1> shares{};
  roomShares(*G, shares);
  RowClasses rc;
  if (gOpt.ABC == 1) rc.collect(*G);

  Member m;
  const int rows = rowCount(*G);
  for (int k = 1; k <= rows; ++k) {
    const SRow& row = G->Rows[k];
    const uint64_t bits = fKomaMarkBits(row.KomaMark);
    bool takesPart = false;
    for (int j = x.bid; j <= x.bid + x.v - 1 && !takesPart; ++j) takesPart = fKomaMarkOn(bits, j);
    if (!takesPart) continue;
    if (row.Class < 1 || row.Lesson < 1 || row.Room < 0 || row.Teach < 0 ||
        !bindMember(m, row.Class, row.Room, row.Lesson, row.Teach)) {
      fillAll(g, kRiyuNoFrame);
      return 0;
    }
    int16_t whole = maskVerdict(m);
    // A stop between rows leaves the grid half judged: no cell may read free.
    if (whole == 0 && gRun.StopReq == kStopRequested) whole = kRiyuNotHead;
    if (whole != 0) {
      fillAll(g, whole);
      return 0;
    }
    m.share = shares[k];
    m.bits = bits;
    if ((x.komaCnt == 2 && fRenjitsuApplies(m.s)) || fGozenApplies(m.s)) {
      sSubjWeekCount(m.s, m.c, x.bid, m.week);
      m.weekCounted = true;
    }
    const int16_t gozen = m.weekCounted ? fGozenOf(m.week, m.s) : 0;
    rowSteps(x, m, rc, gozen, req.KomaNo);
  }
  return finalPass(x);
}

}  // namespace hm
