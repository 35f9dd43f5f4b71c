#include "engine/checks/slot/band_check.h"

#include "engine/checks/slot/check_util.h"
#include "engine/checks/slot/riyu_codes.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

using namespace chk;

namespace {

bool validCell(int d, int p) { return d >= 1 && d <= kMaxDays && p >= 1 && p <= kMaxPeriods; }

// Calls f(day, period) for each placed piece of rec whose block is not skipBlock
// (pass -1 to keep every block); stops and returns true when f does.
template <class Rec, class F>
bool placedPieces(const Rec& rec, int skipBlock, F& f) {
  const int n = rec.KomaCnt < 0 ? 0 : rec.KomaCnt > kMaxKoma ? kMaxKoma : rec.KomaCnt;
  for (int j = 1; j <= n; ++j) {
    if (rec.Day[j] < 1 || rec.Period[j] < 1 || rec.BlockId[j] == skipBlock) continue;
    if (!validCell(rec.Day[j], rec.Period[j])) continue;
    if (f(rec.Day[j], rec.Period[j])) return true;
  }
  return false;
}

// Pieces of subject s and class c: the lessons of both, then the lesson groups
// with a member row of class c and a member row of subject s. The request's own
// block (lesson ownJ or group ownS with block id ownBlock) is left out.
template <class F>
bool subjectClassPieces(int s, int c, int ownJ, int ownS, int ownBlock, F& f) {
  const TimetableData& d = gData;
  for (int j = 1; j <= d.JyugyoCnt; ++j) {
    const JyugyoRec* rec = lessonAt(j);
    if (!rec || rec->Lesson != s || rec->Class != c) continue;
    if (placedPieces(*rec, j == ownJ ? ownBlock : -1, f)) return true;
  }
  for (int g = 1; g <= d.SJyugyoCnt; ++g) {
    const SJyugyoRec* rec = groupAt(g);
    if (!rec) continue;
    bool hasClass = false, hasSubject = false;
    const int rows = rowCount(*rec);
    for (int m = 1; m <= rows; ++m) {
      hasClass = hasClass || rec->Rows[m].Class == c;
      hasSubject = hasSubject || rec->Rows[m].Lesson == s;
    }
    if (!hasClass || !hasSubject) continue;
    if (placedPieces(*rec, g == ownS ? ownBlock : -1, f)) return true;
  }
  return false;
}

// The compared pieces of a request, in order; f(day, period) returns true to stop.
template <class F>
void forEachCompared(const KomaNode& req, F&& f) {
  const bool lesson = req.Kind == 1;
  const JyugyoRec* j = lesson ? lessonAt(req.Idx) : nullptr;
  const SJyugyoRec* g = lesson ? nullptr : groupAt(req.Idx);
  if (!j && !g) return;
  if (gOpt.NIDOBI == 1) {
    if (j)
      placedPieces(*j, req.BlockHead, f);
    else
      placedPieces(*g, req.BlockHead, f);
    return;
  }
  if (j) {
    subjectClassPieces(j->Lesson, j->Class, req.Idx, 0, req.BlockHead, f);
    return;
  }
  const int rows = rowCount(*g);
  for (int m = 1; m <= rows; ++m)
    if (subjectClassPieces(g->Rows[m].Lesson, g->Rows[m].Class, 0, req.Idx, req.BlockHead, f)) return;
}

// Walks m ring steps both ways from (d0, p0), calling at(d, p) for every cell
// within the interval; stops and returns true when at does. Gives the message
// loop a turn at each passage between the last day and day 1.
template <class F>
bool bandWalk(int d0, int p0, int m, F&& at) {
  int fd = d0, fp = p0, bd = d0, bp = p0;
  for (int k = 0; k < m; ++k) {
    int wraps = 0;
    if (!ringNext(fd, fp, wraps)) return false;
    for (; wraps > 0; --wraps) DoEvents();
    if (at(fd, fp)) return true;
    if (!ringPrev(bd, bp, wraps)) return false;
    for (; wraps > 0; --wraps) DoEvents();
    if (at(bd, bp)) return true;
  }
  return false;
}

bool ringHasCell() {
  const int D = days(), P = periods();
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p)
      if (isLessonCell(d, p)) return true;
  return false;
}

bool twoPerDay(int s) {
  const LessonRec* l = subjectAt(s);
  return l && l->TwoPerDay == 1;
}

}  // namespace

int16_t chkObiKomaire(const KomaNode& req, int day, int period) {
  const int n = gOpt.OBIFLG;
  if (n <= 0) return kRiyuOk;
  // Every cell a walk reaches is a lesson cell; without one there is no ring.
  if (!isLessonCell(day, period)) return kRiyuOk;
  bool hit = false;
  forEachCompared(req, [&](int d0, int p0) {
    hit = bandWalk(d0, p0, n, [&](int d, int p) { return d == day && p == period; });
    return hit;
  });
  return hit ? kRiyuObi : kRiyuOk;
}

void chkObiKomaireGrid(const KomaNode& req, int16_t* grid) {
  const int n = gOpt.OBIFLG;
  if (n <= 0 || grid == nullptr || !ringHasCell()) return;
  int m = n;
  if (gOpt.NIDOBI == 1) {
    bool marked = false;
    if (req.Kind == 1) {
      const JyugyoRec* j = lessonAt(req.Idx);
      marked = j && twoPerDay(j->Lesson);
    } else if (const SJyugyoRec* g = groupAt(req.Idx)) {
      marked = true;
      const int rows = rowCount(*g);
      for (int r = 1; r <= rows; ++r) marked = marked && twoPerDay(g->Rows[r].Lesson);
    }
    if (marked) m = n - CIntClamp((n + 1) / 2.0);
  }
  forEachCompared(req, [&](int d0, int p0) {
    grid[slotIndex(d0, p0)] = kRiyuMoto;
    bandWalk(d0, p0, m, [&](int d, int p) {
      int16_t& cell = grid[slotIndex(d, p)];
      if (cell == kRiyuOk) cell = kRiyuObi;
      return false;
    });
    return false;
  });
}

}  // namespace hm
