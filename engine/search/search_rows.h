#pragma once
// The member rows of a lesson group that take part in one piece (engine
// internal, for the push-out rules): their classes and teachers in row order,
// and the three ways the rules pair them up. "None" is reference 0.
#include <array>
#include <cstdint>

#include "common/globals.h"
#include "common/occupancy.h"

namespace hm::srch {

struct TakingRows {
  int n = 0;                    // rows taking part (all of them counted)
  std::array<int, 5> c{}, t{};  // classes and teachers of the first four, 1-based; 0 = no such row

  // Rows 1..RowCnt of group g with "○" at piece koma.
  void build(int g, int koma) {
    n = 0;
    c.fill(0);
    t.fill(0);
    if (g < 0 || g >= static_cast<int>(gData.SJyugyoTbl.size())) return;
    const SJyugyoRec& rec = gData.SJyugyoTbl[g];
    const int rows = rec.RowCnt < 0 ? 0 : rec.RowCnt > kMaxSRows ? kMaxSRows : rec.RowCnt;
    for (int r = 1; r <= rows; ++r) {
      if (!fKomaMarkOn(fKomaMarkBits(rec.Rows[r].KomaMark), koma)) continue;
      ++n;
      if (n <= 4) {
        c[n] = rec.Rows[r].Class;
        t[n] = rec.Rows[r].Teach;
      }
    }
  }
};

// Entities of rows 1..4 with duplicates made none: an entity equal to one of
// an earlier row becomes 0.
struct RowEnts {
  std::array<int, 5> c{}, t{};
};

inline RowEnts fRowsInOrder(const TakingRows& r) {
  RowEnts e;
  for (int k = 1; k <= 4; ++k) {
    e.c[k] = r.c[k];
    e.t[k] = r.t[k];
    for (int j = 1; j < k; ++j) {
      if (r.c[k] == r.c[j]) e.c[k] = 0;
      if (r.t[k] == r.t[j]) e.t[k] = 0;
    }
  }
  return e;
}

// Rows 1 and 2 exchanged: row 2's entities first, row 1's made none when
// equal to row 2's.
inline RowEnts fRowsExchanged(const TakingRows& r) {
  RowEnts e = fRowsInOrder(r);
  e.c[1] = r.c[2];
  e.t[1] = r.t[2];
  e.c[2] = r.c[1] == r.c[2] ? 0 : r.c[1];
  e.t[2] = r.t[1] == r.t[2] ? 0 : r.t[1];
  return e;
}

// Exchanged back: row 1's entities, made none when equal to row 2's, then
// row 2's.
inline RowEnts fRowsBack(const TakingRows& r) {
  RowEnts e = fRowsInOrder(r);
  e.c[1] = r.c[1] == r.c[2] ? 0 : r.c[1];
  e.t[1] = r.t[1] == r.t[2] ? 0 : r.t[1];
  e.c[2] = r.c[2];
  e.t[2] = r.t[2];
  return e;
}

}  // namespace hm::srch
