#pragma once
// What the two verdict grids share (engine internal): the run of one grid,
// the member under test (the lesson, or one member row of a group) and the
// per-day tables of that member's teacher and class. The tables are built
// once per day from the slot records, so a slot's steps look up each period
// instead of walking the day's entries again; they hold only what does not
// depend on the grid's own codes, which change while the day is evaluated.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/checks/slot/check_util.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/checks/slot/same_day.h"
#include "engine/checks/verdict/verdict_grid.h"

namespace hm::vg {

using namespace chk;

// The member under test with its references resolved.
struct Member : BoundRefs {
  bool hasTeacher = false, hasRoom = false;
  bool counts = true;            // the subject counts as a lesson (no-count flag 0)
  std::string_view groupText;    // subject-group text, empty when blank
  int share = 0;                 // room share of a member row
  uint64_t bits = ~uint64_t{0};  // pieces the member takes part in
  PartnerList pairs;
  int pairsFor = -1;   // subject the pairs were built for
  SubjWeekCount week;  // the subject's occurrences in the class's week
  bool weekCounted = false;
};

// Resolves the references; false when one lies outside its tables.
inline bool bindMember(Member& m, int c, int r, int s, int t) {
  if (!refsInTables(c, r, s, t)) return false;
  const bool withRows = bindRefs(m, c, r, s, t);
  m.hasTeacher = t >= 1;
  m.hasRoom = r >= 1;
  m.counts = !noCount(s);
  m.groupText = trimmedView(m.subj->Comment).empty() ? std::string_view() : std::string_view(m.subj->Comment);
  m.weekCounted = false;
  if (m.pairsFor != s) {
    buildPartners(s, m.pairs);
    m.pairsFor = s;
  }
  return withRows;
}

// The entity masks that judge the whole grid while their option is on: the
// teacher's, the class's, the subject's, in that order; 0 when none does.
inline int16_t maskVerdict(const Member& m) {
  if (gOpt.OPTMASKT > 0 && m.hasTeacher && m.teach->Mask > 0) return kRiyuTeaMask;
  if (gOpt.OPTMASKC > 0 && m.cls->Mask > 0) return kRiyuClsMask;
  if (gOpt.OPTMASKL > 0 && m.subj->Mask > 0) return kRiyuLsnMask;
  return 0;
}

// One grid in progress.
struct Run {
  int16_t* g = nullptr;
  bool group = false;
  int idx = 0;      // lesson or group index
  int bid = 0;      // block id
  int komaCnt = 0;  // pieces of the lesson or group
  int v = 0;        // block length
  int D = 0, P = 0, L = 0;
  bool topLevel = true;  // SearchDepth 1 or less: own cells exempt neighbours

  int16_t& at(int d, int p) { return g[slotIndex(d, p)]; }
  int16_t cell(int d, int p) const { return g[slotIndex(d, p)]; }
  bool own(int d, int p) const { return cell(d, p) == kRiyuMoto; }
  bool topOwn(int d, int p) const { return topLevel && own(d, p); }
  // Period t is one of the block's positions when it starts at period p.
  bool inBlock(int p, int t) const { return t >= p && t <= p + v - 1; }
};

// Pieces of a lesson or group whose block id is bid.
template <class Rec>
int piecesOfBlock(const Rec& r, int bid) {
  const int n = r.KomaCnt < 0 ? 0 : r.KomaCnt > kMaxKoma ? kMaxKoma : r.KomaCnt;
  int c = 0;
  for (int j = 1; j <= n; ++j) c += r.BlockId[j] == bid ? 1 : 0;
  return c;
}

inline void fillAll(int16_t* g, int16_t code) {
  for (int i = 0; i < kSlotCount; ++i) g[i] = code;
}

// Cells whose proposal mask is on get 51, the others 0.
inline void initialFill(int16_t* g) {
  const SlotGrid& m = gOpt.OptMaskGrid;
  if (m.at(0, 0) < 1) {
    std::fill(g, g + kSlotCount, int16_t{kRiyuOk});
    return;
  }
  for (int i = 0; i < kSlotCount; ++i) g[i] = m.v[i] >= 1 ? kRiyuTeianMask : kRiyuOk;
}

// The block's present cells become 62 (a block not placed has none).
inline void markOwn(Run& x, const KomaNode& req) {
  if (req.Day < 1 || req.Period < 1 || req.Day >= kGridDays) return;
  for (int k = 0; k < x.v && req.Period + k < kGridPeriods; ++k) x.at(req.Day, req.Period + k) = kRiyuMoto;
}

// The proposal mask again (switch and cell exactly 1), then the free cells of the week.
inline int16_t finalPass(Run& x) {
  const SlotGrid& m = gOpt.OptMaskGrid;
  if (m.at(0, 0) == 1)
    for (int i = 0; i < kSlotCount; ++i)
      if (m.v[i] == 1) x.g[i] = kRiyuTeianMask;
  int n = 0;
  for (int d = 1; d <= x.D; ++d)
    for (int p = 1; p <= x.P; ++p) n += x.cell(d, p) == kRiyuOk ? 1 : 0;
  return static_cast<int16_t>(n);
}

// Daily limit of the member's teacher: its own, else OPTMAX; 0 when the rule
// does not apply (no teacher, part-time, no limit, a no-count subject).
inline int dayLimit(const Member& m) {
  if (!m.hasTeacher || !m.counts || isPartTime(*m.teach)) return 0;
  const int limit = m.teach->DayMax > 0 ? m.teach->DayMax : gOpt.OPTMAX;
  return limit > 0 ? limit : 0;
}

// First entry of a slot.
struct First {
  int idx = 0, stat = 0, firstKoma = 0, head = 0;
};
inline First firstOf(const Rows& r, int d, int p) {
  if (r.count(d, p) < 1) return {};
  return {r.s(d, p).SlotIdx[1], r.n(d, p).SlotStat[1], r.n(d, p).FirstKoma[1], r.s(d, p).SlotHead[1]};
}

// Subject of the first entry of the member teacher's slot counts (an empty slot
// has no subject, and none counts).
inline bool teachSubjectCounts(const Member& m, int d, int p) {
  return m.T.count(d, p) == 0 || !noCount(teachEntrySubject(m.T.s(d, p), m.T.n(d, p), 1, m.t));
}

// The member's teacher and class over one day.
struct DayTables {
  // Teacher: slot has entries; B5a period (counted, not this block); B5d free
  // when an own cell / another cell; B5e same class; A5 neighbour of a basic /
  // group occupant with this class.
  std::array<uint8_t, kGridPeriods> tBusy{}, tDayCount{}, tFreeOwn{}, tFreeOther{}, tSameCls{}, tClsBasic{},
      tClsGroup{};
  // Class: slot has entries; A6 neighbour of a basic / group occupant of the
  // subject group; B3 a same-subject entry; B4 a partner entry, basic / group.
  std::array<uint8_t, kGridPeriods> cBusy{}, cNotndmBasic{}, cNotndmGroup{}, cOnaji{}, cAbcBasic{}, cAbcGroup{};
  int dayLimitCount = 0;  // periods of the day with tDayCount
  int16_t nido = 0;       // chkNidoJ / chkNidoS of the day (base 0)
  int16_t renjitsu = 0;
};

// A group entry's rows: one with subject-group text and class c (A6), one with
// subject s taking part in piece j (B3), one with a partner subject (B4).
inline bool groupRowNotndm(const SJyugyoRec& g, int c, std::string_view text) {
  const int rows = rowCount(g);
  for (int k = 1; k <= rows; ++k)
    if (g.Rows[k].Class == c && groupText(g.Rows[k].Lesson) == text) return true;
  return false;
}
inline bool groupRowSubjectAt(const SJyugyoRec& g, int s, int j) {
  const int rows = rowCount(g);
  for (int k = 1; k <= rows; ++k)
    if (g.Rows[k].Lesson == s && markOn(g.Rows[k].KomaMark, j)) return true;
  return false;
}
inline bool groupRowPartner(const SJyugyoRec& g, const PartnerList& pl) {
  const int rows = rowCount(g);
  for (int k = 1; k <= rows; ++k)
    if (pl.any(g.Rows[k].Lesson)) return true;
  return false;
}

// Partner entries of one class at one period (B4): basic 10..13 / 20..23 and
// group 30..33 / 40..43 pieces with a partner subject.
inline void abcAt(const Rows& C, const PartnerList& pl, int d, int t, uint8_t& basic, uint8_t& group) {
  basic = group = 0;
  const int n = C ? C.count(d, t) : 0;
  for (int i = 1; i <= n; ++i) {
    const int stat = C.n(d, t).SlotStat[i];
    const int base = komaStatBase(stat);
    if (komaStatPlace(stat) > kPlaceLast) continue;
    if (base == kStatLesson || base == kStatLessonFixed) {
      const JyugyoRec* j = lessonAt(C.s(d, t).SlotIdx[i]);
      if (j && pl.any(j->Lesson)) basic = 1;
    } else if (base == kStatGroup || base == kStatGroupFixed) {
      const SJyugyoRec* g = groupAt(C.s(d, t).SlotIdx[i]);
      if (g && groupRowPartner(*g, pl)) group = 1;
    }
  }
}

// Builds the tables of day d for member m of run x.
void buildDay(const Run& x, Member& m, int d, DayTables& T);

// B5c: the run of consecutive periods the block would form at (d, p).
int consecutiveRun(const Run& x, const Member& m, const DayTables& T, int d, int p, int koma);

// B5d: the free-period rule at (d, p).
void freePeriods(Run& x, const Member& m, const DayTables& T, int d, int p);

// Cells of day d whose code is in set become code.
void markDay(Run& x, int d, const CodeSet& set, int16_t code);
// A8 at position q: the room (with its repair of a negative entry count).
void roomStep(Run& x, Member& m, int d, int q, int16_t& code, const CodeSet& set);
// A5: the teacher with this class right before or after the block.
void tclsStep(Run& x, const Member& m, const DayTables& T, int d, int p, int16_t& code);
// A6: the subject group right before or after the block; true when the
// positions end.
bool notndmStep(Run& x, const Member& m, const DayTables& T, int d, int p, int16_t& code);
// B5a..B5e.
void b5Steps(Run& x, const Member& m, const DayTables& T, int d, int p, int koma, const CodeSet& limitSet,
             const CodeSet& renSet);

}  // namespace hm::vg
