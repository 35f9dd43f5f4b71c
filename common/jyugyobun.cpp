/*
 * Splits pieces of one lesson off into a lesson appended to the table, and ranks two lesson groups
 * for sorting. Both splits count the matching pieces, append a copy through appendCopy, then walk
 * the old pieces once, filling the new lesson while closing the gap in the old one. They change
 * gData directly and hand the new index back through their reference arguments. The comparison
 * changes nothing: it reduces each group to a KeyList and compares those place by place.
 */
#include "common/jyugyobun.h"

#include <algorithm>
#include <array>

#include "common/globals.h"
#include "common/itte.h"

namespace hm {

namespace {

void clearPiece(JyugyoRec& r, int j) { r.Day[j] = r.Period[j] = r.BlockId[j] = r.BlockHead[j] = r.Stat[j] = 0; }

// Appends a copy of lesson src at JyugyoCnt + 1 and returns its index. The
// undo entry marks it as a lesson that did not exist, so undo drops it again
// whatever the caller pushed.
int32_t appendCopy(int32_t src) {
  TimetableData& d = gData;
  const int32_t n = d.JyugyoCnt + 1;
  // Called while JyugyoCnt still leaves n out and before slot n is filled.
  sItteKiokuJyu(n);
  d.JyugyoCnt = static_cast<int16_t>(n);
  if (static_cast<int32_t>(d.JyugyoTbl.size()) < n + 2) d.JyugyoTbl.resize(n + 2);
  d.JyugyoTbl[n] = d.JyugyoTbl[src];
  // The other fields stay as in the source; the callers clear the copied pieces while they walk
  // the old count.
  d.JyugyoTbl[n].KomaCnt = 0;
  return n;
}

bool validLesson(int32_t l) { return l >= 1 && l <= gData.JyugyoCnt && l < static_cast<int32_t>(gData.JyugyoTbl.size()); }

// Sorted distinct values of one item of the member rows; one place per row.
struct KeyList {
  std::array<int16_t, kMaxSRows + 2> v{};  // positions 1..; past the end reads 0
  int len = 0;
};

// Insertion sort that skips duplicates: items 5, 2, 5 give v[1] = 2, v[2] = 5 and len 2. An item
// of 0 is kept and lands before the positive ones.
KeyList keyList(const SJyugyoRec& g, int kind) {
  KeyList k;
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int row = 1; row <= rows; ++row) {
    const SRow& m = g.Rows[row];
    const int16_t x = kind == 1 ? m.Teach : kind == 2 ? m.Lesson : kind == 3 ? m.Class : m.Room;
    int pos = 1;
    while (pos <= k.len && k.v[pos] < x) ++pos;
    if (pos <= k.len && k.v[pos] == x) continue;
    for (int i = k.len; i >= pos; --i) k.v[i + 1] = k.v[i];
    k.v[pos] = x;
    ++k.len;
  }
  return k;
}

}  // namespace

int16_t fJyugyoBunGroup(int32_t& lesson, int16_t& block) {
  if (!validLesson(lesson)) return 1;
  const int32_t l = lesson;
  const int n = std::clamp<int>(gData.JyugyoTbl[l].KomaCnt, 0, kMaxKoma);
  int c = 0;
  for (int j = 1; j <= n; ++j)
    if (gData.JyugyoTbl[l].BlockId[j] == block) ++c;
  if (c == n) return 1;

  const int32_t nn = appendCopy(l);
  // Taken only after appendCopy, whose resize can move the table and leave earlier references
  // dangling.
  JyugyoRec& L = gData.JyugyoTbl[l];
  JyugyoRec& N = gData.JyugyoTbl[nn];
  for (int j = 1; j <= n; ++j) {
    const int i = j + c;
    clearPiece(N, j);
    const int16_t id = L.BlockId[j];
    if (id == block) {
      const int k = ++N.KomaCnt;
      N.Day[k] = L.Day[j];
      N.Period[k] = L.Period[j];
      N.Stat[k] = L.Stat[j];
      N.BlockId[k] = 1;
      N.BlockHead[k] = static_cast<int16_t>(k);
    }
    if (id >= block) {
      if (i <= kMaxKoma) {
        L.Day[j] = L.Day[i];
        L.Period[j] = L.Period[i];
        L.Stat[j] = L.Stat[i];
        // A BlockId is the position of its block's first piece, so it drops by c with the shift:
        // ids 1, 1, 3 without block 1 leave one piece with 3 - 2 = 1.
        L.BlockId[j] = static_cast<int16_t>(L.BlockId[i] - c);
      } else {
        clearPiece(L, j);
      }
    }
  }
  L.KomaCnt = static_cast<int16_t>(L.KomaCnt - c);
  lesson = nn;
  block = 1;
  return 0;
}

int16_t fJyugyoBunKoma(int32_t& lesson, int16_t& piece) {
  if (!validLesson(lesson)) return 1;
  const int32_t l = lesson;
  const int n = std::clamp<int>(gData.JyugyoTbl[l].KomaCnt, 0, kMaxKoma);
  int c = 0;
  for (int j = 1; j <= n; ++j)
    if (gData.JyugyoTbl[l].BlockHead[j] == piece) ++c;
  if (c == n) return 1;

  const int32_t nn = appendCopy(l);
  JyugyoRec& L = gData.JyugyoTbl[l];
  JyugyoRec& N = gData.JyugyoTbl[nn];
  for (int j = 1; j <= n; ++j) {
    const int i = j + c;
    clearPiece(N, j);
    if (L.BlockHead[j] == piece) {
      N.KomaCnt = 1;
      N.Day[1] = L.Day[j];
      N.Period[1] = L.Period[j];
      N.Stat[1] = kStatLesson;
      N.BlockId[1] = 1;
      N.BlockHead[1] = 1;
    }
    if (L.BlockHead[j] >= piece) {
      if (i <= kMaxKoma) {
        L.Day[j] = L.Day[i];
        L.Period[j] = L.Period[i];
        L.Stat[j] = L.Stat[i];
        // BlockHead is not shifted along; the numbers stay with their positions.
        L.BlockId[j] = L.BlockId[i];
      } else {
        clearPiece(L, j);
      }
    }
  }
  L.KomaCnt = static_cast<int16_t>(L.KomaCnt - c);

  // The blocks of what is left follow from which pieces lie one after the
  // other on one day; where a normal and a fixed piece meet, the later decides.
  const int m2 = std::clamp<int>(L.KomaCnt, 0, kMaxKoma);
  for (int m = 1; m <= m2; ++m) {
    L.BlockId[m] = static_cast<int16_t>(m);
    L.Stat[m] = (L.Stat[m] >= 20 && L.Stat[m] <= 23) ? kStatLessonFixed : kStatLesson;
    if (m > 1 && L.Day[m] == L.Day[m - 1] && L.Period[m] == L.Period[m - 1] + 1) {
      L.BlockId[m] = L.BlockId[m - 1];
      const int16_t g = L.Stat[m] < 20 ? 13 : 23;
      // A run gets first, middle and last marks: three unfixed pieces in a row become 11, 13 at m
      // = 2, then 11, 12, 13 at m = 3.
      L.Stat[m - 1] = static_cast<int16_t>(L.Stat[m - 1] == g ? g - 1 : g - 2);
      L.Stat[m] = g;
    }
  }
  lesson = nn;
  piece = 1;
  return 0;
}

int16_t fSentakuCmp(const SJyugyoRec& a, const SJyugyoRec& b, int16_t kind) {
  const KeyList ka = keyList(a, kind);
  const KeyList kb = keyList(b, kind);
  // One place past the smaller row count, where at least one list reads 0, so the loop always
  // reaches a decision.
  const int last = std::min(std::clamp<int>(a.RowCnt, 0, kMaxSRows), std::clamp<int>(b.RowCnt, 0, kMaxSRows)) + 1;
  for (int pos = 1; pos <= last; ++pos) {
    const int16_t x = ka.v[pos], y = kb.v[pos];
    // When a runs out first it does not sort after b: {2} against {2, 5} gives 0, the reverse
    // gives 1.
    if (x <= 0) return (y == 0 && b.No < a.No) ? 1 : 0;
    if (y <= 0) return 1;
    if (x > y) return 1;
    if (x < y) return 0;
  }
  return 0;
}

}  // namespace hm
