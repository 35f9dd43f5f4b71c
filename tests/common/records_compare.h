#pragma once
// The lessons and lesson groups 1..count as they stand, compared field by
// field, and the check that no block is spread over days or periods: for
// the tests of operations that must undo exactly.
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/itte.h"
#include "tests/common/slot_compare.h"

namespace hm {

struct RecordSnap {
  int16_t nj = 0, ns = 0;
  std::vector<JyugyoRec> j;
  std::vector<SJyugyoRec> s;
  static RecordSnap take() {
    const TimetableData& d = gData;
    RecordSnap r;
    r.nj = d.JyugyoCnt, r.ns = d.SJyugyoCnt;
    r.j.assign(d.JyugyoTbl.begin() + 1, d.JyugyoTbl.begin() + 1 + d.JyugyoCnt);
    r.s.assign(d.SJyugyoTbl.begin() + 1, d.SJyugyoTbl.begin() + 1 + d.SJyugyoCnt);
    return r;
  }
};

template <class Rec>
inline std::string piecesDiff(const Rec& a, const Rec& b) {
  if (a.KomaCnt != b.KomaCnt) return "count";
  if (a.No != b.No) return "own number";
  for (int q = 1; q <= kMaxKoma; ++q)
    if (a.Day[q] != b.Day[q] || a.Period[q] != b.Period[q] || a.Stat[q] != b.Stat[q] || a.BlockId[q] != b.BlockId[q] ||
        a.BlockHead[q] != b.BlockHead[q])
      return "piece " + std::to_string(q);
  return "";
}

inline std::string recordsDiff(const RecordSnap& a, const RecordSnap& b) {
  if (a.nj != b.nj || a.ns != b.ns) return "counts";
  for (std::size_t i = 0; i < a.j.size(); ++i) {
    const JyugyoRec &x = a.j[i], &y = b.j[i];
    std::string p = piecesDiff(x, y);
    if (p.empty() && (x.Class != y.Class || x.Lesson != y.Lesson || x.Teach != y.Teach || x.Room != y.Room ||
                      x.KomaMark.view() != y.KomaMark.view()))
      p = "fields";
    if (!p.empty()) return "lesson " + std::to_string(i + 1) + " " + p;
  }
  for (std::size_t i = 0; i < a.s.size(); ++i) {
    const SJyugyoRec &x = a.s[i], &y = b.s[i];
    std::string p = piecesDiff(x, y);
    if (p.empty() && x.RowCnt != y.RowCnt) p = "rows";
    for (int r = 1; p.empty() && r <= x.RowCnt; ++r)
      if (x.Rows[r].Class != y.Rows[r].Class || x.Rows[r].Teach != y.Rows[r].Teach ||
          x.Rows[r].KomaMark.view() != y.Rows[r].KomaMark.view() || x.TextA[r].view() != y.TextA[r].view())
        p = "row " + std::to_string(r);
    if (!p.empty()) return "group " + std::to_string(i + 1) + " " + p;
  }
  return "";
}

// Placed pieces of one block lie on one day in consecutive periods; an
// unplaced piece has neither day nor period.
template <class Rec>
inline std::string blocksBroken(const Rec& r) {
  for (int q = 1; q <= r.KomaCnt; ++q) {
    if ((r.Day[q] == 0) != (r.Period[q] == 0)) return "half placed " + std::to_string(q);
    if (q > 1 && r.BlockId[q] == r.BlockId[q - 1] && r.Day[q] != 0 &&
        (r.Day[q] != r.Day[q - 1] || r.Period[q] != r.Period[q - 1] + 1))
      return "spread block at " + std::to_string(q);
  }
  return "";
}

// Undo takes the newest step back to `before`, redo brings `after` again,
// and the slot records equal a fresh rebuild each time; "" when all hold.
inline std::string fUndoRedoDiff(const RecordSnap& before, const RecordSnap& after) {
  sItteModosu();
  if (std::string d = recordsDiff(RecordSnap::take(), before); !d.empty()) return "undo: " + d;
  if (std::string d = diffAgainstRebuild(false); !d.empty()) return "undo slots: " + d;
  sItteModosiUndo();
  if (std::string d = recordsDiff(RecordSnap::take(), after); !d.empty()) return "redo: " + d;
  if (std::string d = diffAgainstRebuild(false); !d.empty()) return "redo slots: " + d;
  return "";
}

}  // namespace hm
