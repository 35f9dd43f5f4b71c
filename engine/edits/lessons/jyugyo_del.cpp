/*
 * Bulk deletions over all lessons and then all groups, written directly into gData without undo
 * handling or rebuild. Removing unplaced pieces works on two levels: fKeepPlaced closes the gaps
 * inside a record, and when it reports no piece left, sRecRemove closes the gap in the table. Both
 * levels run from the end to the front, so a removal shifts only entries already examined.
 */
#include "engine/edits/lessons/jyugyo_del.h"

#include <algorithm>

#include "common/globals.h"

namespace hm {

namespace {

constexpr const char* kNoMark = "　";

// Removes piece j; the pieces behind move one position forward.
template <class Rec>
void sPieceRemove(Rec& r, int j, int n) {
  for (int k = j; k < n; ++k) {
    r.Day[k] = r.Day[k + 1];
    r.Period[k] = r.Period[k + 1];
    r.Stat[k] = r.Stat[k + 1];
    // Block ids and heads are piece positions, so they drop with the shift: when piece 2 of 4
    // goes, a piece 4 with block id 3 becomes piece 3 with block id 2. The floor of 0 keeps an
    // empty id from turning negative.
    r.BlockId[k] = static_cast<int16_t>(std::max(0, r.BlockId[k + 1] - 1));
    r.BlockHead[k] = static_cast<int16_t>(std::max(0, r.BlockHead[k + 1] - 1));
  }
  r.Day[n] = r.Period[n] = r.Stat[n] = r.BlockId[n] = r.BlockHead[n] = 0;
}

void sMarksRemove(SJyugyoRec& g, int j, int n) {
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int m = 1; m <= rows; ++m) {
    FixStr<32>& mark = g.Rows[m].KomaMark;
    for (int k = j; k < n; ++k) mark.setChar(k, std::string(mark.charAt(k + 1)));
    mark.setChar(n, kNoMark);
  }
}

// Pieces left after the unplaced ones are removed.
template <class Rec, class OnRemove>
int fKeepPlaced(Rec& r, OnRemove&& onRemove) {
  int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = n; j >= 1; --j) {
    if (r.Day[j] != 0) continue;
    // The callback runs before n is lowered, so the marks are shifted over the same range as the
    // pieces.
    onRemove(j, n);
    sPieceRemove(r, j, n);
    --n;
  }
  r.KomaCnt = static_cast<int16_t>(n);
  return n;
}

// Removes record i of the table; the records behind move forward and take
// their new numbers.
template <class Rec>
void sRecRemove(std::vector<Rec>& tbl, int16_t& cnt, int i) {
  // Reads up to tbl[cnt], which is why sNokoriKomaDel first limits the counts to the array size
  // less one. The array is not shortened; the old last record merely falls outside the count.
  for (int k = i; k < cnt; ++k) {
    tbl[k] = tbl[k + 1];
    tbl[k].No = static_cast<int16_t>(k);
  }
  --cnt;
}

}  // namespace

void sNokoriKomaDel() {
  TimetableData& d = gData;
  d.JyugyoCnt = static_cast<int16_t>(std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1));
  for (int l = d.JyugyoCnt; l >= 1; --l) {
    JyugyoRec& r = d.JyugyoTbl[l];
    if (fKeepPlaced(r, [](int, int) {}) == 0) sRecRemove(d.JyugyoTbl, d.JyugyoCnt, l);
  }
  d.SJyugyoCnt = static_cast<int16_t>(std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1));
  for (int g = d.SJyugyoCnt; g >= 1; --g) {
    SJyugyoRec& r = d.SJyugyoTbl[g];
    if (r.RowCnt <= 0) continue;
    if (fKeepPlaced(r, [&r](int j, int n) { sMarksRemove(r, j, n); }) == 0) sRecRemove(d.SJyugyoTbl, d.SJyugyoCnt, g);
  }
}

void sTeachAllClear(bool keepPlaced) {
  TimetableData& d = gData;
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int l = 1; l <= lessons; ++l) {
    JyugyoRec& r = d.JyugyoTbl[l];
    if (!keepPlaced) {
      for (int j = 1; j <= std::clamp<int>(r.KomaCnt, 0, kMaxKoma); ++j) {
        r.Day[j] = r.Period[j] = 0;
        // A piece taken off is a normal piece.
        if (r.Stat[j] >= kStatLessonFixed && r.Stat[j] <= kStatLessonFixed + 3) r.Stat[j] -= 10;
      }
    }
    r.Teach = 0;
  }
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int g = 1; g <= groups; ++g) {
    SJyugyoRec& r = d.SJyugyoTbl[g];
    if (!keepPlaced) {
      for (int j = 1; j <= std::clamp<int>(r.KomaCnt, 0, kMaxKoma); ++j) {
        r.Day[j] = r.Period[j] = 0;
        // A fixed group state lies 10 above its normal one, so the subtraction keeps the kind of
        // piece and drops only the fixing.
        if (r.Stat[j] >= kStatGroupFixed && r.Stat[j] <= kStatGroupFixed + 3) r.Stat[j] -= 10;
      }
    }
    for (int m = 1; m <= std::clamp<int>(r.RowCnt, 0, kMaxSRows); ++m) r.Rows[m].Teach = 0;
  }
}

}  // namespace hm
