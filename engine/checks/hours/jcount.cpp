#include "engine/checks/hours/jcount.h"

#include <algorithm>
#include <array>

#include "common/globals.h"
#include "common/occupancy.h"

namespace hm {

namespace {

enum Kind { kCls, kRoom, kLsn, kTea };

// Days 0..14 by periods 0..16, as wide as any day or period a record may hold
// after the week was cut.
constexpr int kScratchDays = 15;
using Scratch = std::array<int16_t, kScratchDays * kGridPeriods>;

int weekDays() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int weekPeriods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

int refOf(const JyugyoRec& r, Kind k) {
  switch (k) {
    case kCls:
      return r.Class;
    case kRoom:
      return r.Room;
    case kLsn:
      return r.Lesson;
    default:
      return r.Teach;
  }
}
int refOf(const SRow& r, Kind k) {
  switch (k) {
    case kCls:
      return r.Class;
    case kRoom:
      return r.Room;
    case kLsn:
      return r.Lesson;
    default:
      return r.Teach;
  }
}

bool noCountSubject(int lsn) {
  return lsn >= 1 && lsn <= gData.LessonCnt && lsn < static_cast<int>(gData.LessonTbl.size()) &&
         gData.LessonTbl[lsn].NoCount == 1;
}

struct Tally {
  int norm = 0;     // normal pieces, placed or not
  int fixed = 0;    // fixed pieces inside the week
  int noCount = 0;  // pieces of no-count subjects (teacher count only)
};

struct Counting {
  Scratch fixedMark{};    // fixed pieces per cell
  Scratch noCountMark{};  // fixed no-count pieces per cell (teacher count only)

  // One piece of kind stat at (day, period); base 10 for a lesson, 30 for a group.
  void piece(Tally& t, int16_t& stat, int16_t& day, int16_t& period, int base, bool noCount) {
    const bool normal = stat >= base && stat <= base + 3;
    const bool fixed = stat >= base + 10 && stat <= base + 13;
    if (!normal && !fixed) return;
    // A fixed piece left outside the week (the week was cut) holds no slot
    // the user can see or reach: it is released into the remaining pieces,
    // which the next rebuild lists.
    const bool released = fixed && (day > gData.Nissuu || period > gData.Jigensuu);
    if (released) {
      stat = static_cast<int16_t>(stat - 10);
      day = period = 0;
    }
    if (!fixed || released) {
      ++t.norm;
      if (noCount) ++t.noCount;
      return;
    }
    ++t.fixed;
    const bool onScratch = day >= 0 && day < kScratchDays && period >= 0 && period < kGridPeriods;
    const int cell = onScratch ? day * kGridPeriods + period : -1;
    if (cell >= 0) ++fixedMark[cell];
    if (noCount) {
      ++t.noCount;
      // Two fixed no-count pieces in one cell give the teacher one free period, not two.
      if (cell >= 0 && noCountMark[cell]++ > 0) --t.noCount;
    }
  }

  // Cells of the week held by fixed pieces: distinct cells, or every piece.
  int fixedSlots(bool everyPiece) const {
    int n = 0;
    for (int d = 1; d <= weekDays(); ++d)
      for (int p = 1; p <= weekPeriods(); ++p) {
        const int m = fixedMark[d * kGridPeriods + p];
        n += everyPiece ? m : (m > 0 ? 1 : 0);
      }
    return n;
  }
};

int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Counts the pieces of entity e against avail (already set). The teacher
// count receives its no-count lesson and lesson-group pieces in ncJ and ncS.
int16_t countEntity(Kind kind, int e, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail,
                    int* ncJ = nullptr, int* ncS = nullptr) {
  TimetableData& D = gData;
  const bool tea = kind == kTea;
  Counting c;
  Tally tj, ts;

  const int lessons = std::min<int>(D.JyugyoCnt, static_cast<int>(D.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= lessons; ++i) {
    JyugyoRec& r = D.JyugyoTbl[i];
    if (refOf(r, kind) != e) continue;
    const bool nc = tea && noCountSubject(r.Lesson);
    const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
    for (int j = 1; j <= n; ++j) c.piece(tj, r.Stat[j], r.Day[j], r.Period[j], kStatLesson, nc);
  }

  const int groups = std::min<int>(D.SJyugyoCnt, static_cast<int>(D.SJyugyoTbl.size()) - 1);
  for (int i = 1; i <= groups; ++i) {
    SJyugyoRec& g = D.SJyugyoTbl[i];
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    const int n = std::clamp<int>(g.KomaCnt, 0, kMaxKoma);
    if (rows < 1 || n < 1) continue;
    // Pieces in which a row of the entity takes part, and for the teacher
    // count the no-count pieces as decided by the first such row.
    uint64_t belong = 0, noCount = 0;
    for (int row = 1; row <= rows; ++row) {
      const SRow& m = g.Rows[row];
      if (refOf(m, kind) != e) continue;
      const uint64_t bits = fKomaMarkBits(m.KomaMark) & ~belong;
      if (tea && noCountSubject(m.Lesson)) noCount |= bits;
      belong |= bits;
    }
    for (int j = 1; j <= n; ++j)
      if (fKomaMarkOn(belong, j)) c.piece(ts, g.Stat[j], g.Day[j], g.Period[j], kStatGroup, fKomaMarkOn(noCount, j));
  }

  if (ncJ) *ncJ = tj.noCount;
  if (ncS) *ncS = ts.noCount;
  const int fixedSlots = c.fixedSlots(kind == kLsn);
  basic = clamp16(tj.fixed + tj.norm);
  group = clamp16(ts.fixed + ts.norm);
  needed = clamp16(fixedSlots + tj.norm + ts.norm);
  return clamp16(needed - avail);
}

// Lesson slots of a grid: 1 lesson, 9 Saturday swap source, 57 homeroom.
bool offers(int code) { return code == kSlotLesson || code == kSlotSatSource || code == kSlotLHR; }

int lessonSlots(const SlotGrid& g) {
  int n = 0;
  for (int d = 1; d <= weekDays(); ++d)
    for (int p = 1; p <= weekPeriods(); ++p) n += offers(g.at(d, p)) ? 1 : 0;
  return n;
}

template <class Rec>
const Rec* recordAt(const std::vector<Rec>& tbl, int count, int i) {
  if (i < 1 || i > count || i >= static_cast<int>(tbl.size())) return nullptr;
  return &tbl[i];
}

}  // namespace

int16_t subClsJCount(int16_t cls, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail) {
  avail = 0;
  const ClassRec* r = recordAt(gData.ClassTbl, gData.ClassCnt, cls);
  if (!r) return 0;
  avail = clamp16(lessonSlots(r->Grid));
  return countEntity(kCls, cls, basic, group, needed, avail);
}

int16_t subLsnJCount(int16_t lsn, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail) {
  avail = 0;
  const LessonRec* r = recordAt(gData.LessonTbl, gData.LessonCnt, lsn);
  if (!r) return 0;
  avail = clamp16(lessonSlots(r->Grid));
  return countEntity(kLsn, lsn, basic, group, needed, avail);
}

int16_t subRomJCount(int16_t room, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail) {
  avail = 0;
  const RoomRec* r = recordAt(gData.RoomTbl, gData.RoomCnt, room);
  if (!r) return 0;
  int n = 0;
  for (int d = 1; d <= weekDays(); ++d)
    for (int p = 1; p <= weekPeriods(); ++p) {
      const int code = r->Grid.at(d, p);
      if (code == kSlotLesson || code == kSlotSatSource)
        n += r->Syuyou;
      else if (code == kSlotLHR)
        n += 1;
    }
  avail = clamp16(n);
  return countEntity(kRoom, room, basic, group, needed, avail);
}

int16_t subTeaJCount(int16_t tea, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail) {
  avail = 0;
  const TeachRec* r = recordAt(gData.TeachTbl, gData.TeachCnt, tea);
  if (!r) return 0;
  const int cap = r->DayMax >= 1 ? r->DayMax : gOpt.OPTMAX;
  int capped = 0, uncapped = 0;
  for (int d = 1; d <= weekDays(); ++d) {
    int a = 0;
    for (int p = 1; p <= weekPeriods(); ++p) a += offers(r->Grid.at(d, p)) ? 1 : 0;
    capped += (cap >= 1 && cap < a) ? cap : a;
    uncapped += a;
  }
  avail = clamp16(capped);

  int ncJ = 0, ncS = 0;
  const int16_t over = countEntity(kTea, tea, basic, group, needed, avail, &ncJ, &ncS);
  const int allowance = std::min(uncapped - capped, ncJ + ncS);
  if (gOpt.OPTLCNT == 1) {
    needed = clamp16(needed - ncJ - ncS);
    basic = clamp16(basic - ncJ);
    group = clamp16(group - ncS);
  }
  return clamp16(over - allowance);
}

}  // namespace hm
