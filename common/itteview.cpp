/*
 * Tells whether a placed piece of a lesson or lesson group differs from a state held in the undo
 * stacks; it only reads. The entry function picks the table and stack for the kind, and the stack
 * walk compares the live record with each remembered one through the overload for its type. The
 * first difference ends the walk. ItteMode, ItteDepth, ItteStep and ItteView in gUndo decide
 * whether and how far it looks.
 */
#include "common/itteview.h"

#include <algorithm>

#include "common/globals.h"
#include "common/itte.h"

namespace hm {

namespace {

// The piece at (day, period) among pieces 1..KomaCnt, or 0. Without one the
// comparison below falls on element 0 of Day and Period.
template <class R>
int pieceAt(const R& r, int day, int period) {
  // KomaCnt is held to the array size, so a wrong count cannot index past Day and Period.
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j)
    if (r.Day[j] == day && r.Period[j] == period) return j;
  return 0;
}

// Only the day and period belong to the piece. A new teacher or room therefore marks all pieces of
// the lesson, a move just the moved one.
bool differs(const JyugyoRec& live, const JyugyoRec& old, int piece) {
  return live.Day[piece] != old.Day[piece] || live.Period[piece] != old.Period[piece] || live.No != old.No ||
         live.Class != old.Class || live.Room != old.Room || live.Lesson != old.Lesson || live.Teach != old.Teach;
}

bool differs(const SJyugyoRec& live, const SJyugyoRec& old, int piece) {
  // Equal row counts are settled first, so the loop below can use the live count for both records.
  if (live.Day[piece] != old.Day[piece] || live.Period[piece] != old.Period[piece] || live.RowCnt != old.RowCnt)
    return true;
  const int rows = std::clamp<int>(live.RowCnt, 0, kMaxSRows);
  for (int r = 1; r <= rows; ++r) {
    const SRow& a = live.Rows[r];
    const SRow& b = old.Rows[r];
    if (a.Class != b.Class || a.Room != b.Room || a.Lesson != b.Lesson || a.Teach != b.Teach) return true;
  }
  return false;
}

// Walks the stack from the top while the entries are in the scope ItteView
// chooses: the newest step alone, or every remembered step.
template <class R>
int16_t check(const std::vector<R>& tbl, UndoStackKind kind, const ItteEntry<R>& (*entry)(int32_t), int index,
              int piece, int day, int period) {
  const int32_t top = fItteTop(kind);
  if (top <= 0) return 0;
  if (index < 0 || static_cast<std::size_t>(index) >= tbl.size()) return 0;
  if (piece < 0 || piece > kMaxKoma) return 0;
  const R& live = tbl[index];
  if (piece == 0) piece = pieceAt(live, day, period);
  const int32_t step = gUndo.ItteStep;
  for (int32_t i = top; i >= 1; --i) {
    const ItteEntry<R>& e = entry(i);
    const bool inScope = gUndo.ItteView == kItteViewLast ? e.Step == step
                         : gUndo.ItteView == kItteViewAll ? e.Step <= step
                                                          : false;
    // Leaves at the first entry out of scope. With ItteView 1, ItteStep 5 and steps 5, 5, 4 from
    // the top, two entries are compared.
    if (!inScope) break;
    if (e.Index == index && differs(live, e.Rec, piece)) return 1;
  }
  return 0;
}

}  // namespace

int16_t fItteHenkouCHK(int16_t kind, int16_t index, int16_t piece, int16_t day, int16_t period) {
  if (gUndo.ItteMode == kItteOff || gUndo.ItteDepth == 0) return 0;
  if (kind == 2) return check(gData.SJyugyoTbl, kUndoSJyu, &fItteSJyuEntry, index, piece, day, period);
  if (kind == 1) return check(gData.JyugyoTbl, kUndoJyu, &fItteJyuEntry, index, piece, day, period);
  return 0;
}

}  // namespace hm
