/*
 * Decides which lines between entities are heavy and draws the grids of the lists. The prnKeiMark
 * functions fill gPrnRun.ThickMark for the page that starts at a given list position or layer row,
 * and the grid functions read it, so marking comes before drawing on every page. The page capacity
 * is taken from gPrnRun too and must be set before the marks. One drawing routine serves both
 * directions, with slots and entities changing places.
 */
#include "print/engine/lists/prnlistgrid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// The grade (A) and group text (B) of the entity at a list position.
struct Attr {
  // Both point into the records of gData and hold only while those tables stay unchanged. Null
  // means that the index had no record.
  const std::string* a = nullptr;
  const std::string* b = nullptr;
};

template <class Rec>
Attr attrOf(const std::vector<Rec>& tbl, int index) {
  // An index outside the table gives two null pointers instead of a read past its end.
  if (index < 0 || index >= static_cast<int>(tbl.size())) return {};
  const Rec& r = tbl[static_cast<std::size_t>(index)];
  return {&r.Gakunen, &r.Comment};
}

Attr attrAt(int kind, int index) {
  const TimetableData& d = gData;
  switch (kind) {
    case kPrnClass: return attrOf(d.ClassTbl, index);
    case kPrnRoom: return attrOf(d.RoomTbl, index);
    case kPrnTeach: return attrOf(d.TeachTbl, index);
    default: return attrOf(d.LessonTbl, index);
  }
}

// Null compares as empty text, so a missing record and one with a blank grade do not differ.
bool differs(const std::string* x, const std::string* y) {
  static const std::string kEmpty;
  return *(x ? x : &kEmpty) != *(y ? y : &kEmpty);
}

// Element 0 holds the count and the entries start at 1. A count larger than the entries present is
// cut down to them, and an empty list gives 0.
int countOf(const std::vector<int16_t>& list) {
  return list.empty() ? 0 : std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
}

// kinds[i]: the entity kind and record of list position i (1-based) comes
// from; split: the first position of the second kind (0 for one kind).
void markPage(int first, int capacity, int count, const auto& at, int split) {
  // mark[k] stands for the line above row k of the page, with k starting at 1. If the page starts
  // at position 21, position 26 is row 6 and sets mark[6].
  const PrintSettings& p = gPrnSet;
  std::vector<int16_t>& mark = gPrnRun.ThickMark;
  const int cap = std::max(capacity, 0);
  // Two more than the capacity: index 0 for the heading row and cap + 1 for the line below the
  // last row, which the loop reaches at i = first + cap.
  mark.assign(static_cast<std::size_t>(cap) + 2, 0);
  // With neither grade nor group text chosen as a divider, the entities are ruled off in fives.
  const bool fifth = p.gintPrintKeiN == 0 && p.gintPrintKeiL == 0;
  for (int i = std::max(first, 1); i <= first + cap && i <= count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - first + 1);
    // The start of the second kind is heavy whatever the settings. It also keeps the comparison
    // below from setting a teacher against a class.
    if (split > 0 && i == split) {
      mark[k] = 1;
      continue;
    }
    if (fifth) {
      // Counts list positions, not page rows: the lines above 1, 6 and 11 are heavy. On a page
      // starting at 18, position 21 marks row 4.
      if (i % 5 == 1) mark[k] = 1;
      continue;
    }
    // The grid draws the line above the first row heavy anyway. For i = 1 the step back would also
    // take the count in element 0 for a record index.
    if (i == first) continue;
    const auto [kind, index] = at(i);
    const auto [pkind, pindex] = at(i - 1);
    const Attr e = attrAt(kind, index), q = attrAt(pkind, pindex);
    if ((p.gintPrintKeiN == 1 && differs(e.a, q.a)) || (p.gintPrintKeiL == 1 && differs(e.b, q.b))) mark[k] = 1;
  }
}

void markOne(int kind, int16_t first, int capacity) {
  const std::vector<int16_t>& list = gPrnRun.TargetList[static_cast<std::size_t>(kind)];
  markPage(first, capacity, countOf(list), [&](int i) { return std::pair{kind, int{list[static_cast<std::size_t>(i)]}}; },
           0);
}

struct GridShape {
  bool tate;   // slot rows down, entity columns across
  bool total;  // a total column (across) or row (down)
};

int grid(PrintTarget& t, double x0, double y0, int P, double W, double H, int D, int N, GridShape g) {
  const int R = gPrnRun.RuleWidth;
  const int s = static_cast<int>(std::floor(t.FontSize / 33));
  // A larger font widens both kinds of line alike, while RuleWidth counts twice for the heavy one.
  // With font size 66 and RuleWidth 2, s is 2 and the widths are 5 and 8.
  const int thin = 1 + s + R, thick = 2 + s + 2 * R;
  const std::vector<int16_t>& mark = gPrnRun.ThickMark;
  const int T = D * P;
  const int slotLast = T + 1 + (g.total ? 1 : 0);
  t.FillStyle = 1;
  const auto line = [&](bool heavy, double x1, double y1, double x2, double y2) {
    t.DrawWidth = heavy ? thick : thin;
    return t.Line(x1, y1, x2, y2);
  };
  // Slot lines: the day boundaries and the closing frame named per form.
  for (int i = 0; i <= slotLast; ++i) {
    const bool heavy =
        i == 0 || (P > 0 && i % P == 1) || (g.total && i == slotLast) || (g.tate && !g.total && i == T + 1);
    const int rc = g.tate ? line(heavy, x0, y0 + i * H, x0 + (N + 1) * W, y0 + i * H)
                          : line(heavy, x0 + i * W, y0, x0 + i * W, y0 + (N + 1) * H);
    if (rc != 0) return rc;
  }
  for (int i = 0; i <= N + 1; ++i) {
    // The grid may have more lines than there are marks; those beyond the end count as unmarked.
    const bool marked = i < static_cast<int>(mark.size()) && mark[static_cast<std::size_t>(i)] == 1;
    const bool heavy = i <= 1 || i == N + 1 || marked;
    const int rc = g.tate ? line(heavy, x0 + i * W, y0, x0 + i * W, y0 + slotLast * H)
                          : line(heavy, x0, y0 + i * H, x0 + slotLast * W, y0 + i * H);
    if (rc != 0) return rc;
  }
  // Leaves a known width for later drawing; after a failure the width of the failed line remains.
  t.DrawWidth = R + 1;
  return 0;
}

}  // namespace

namespace {

// rows: the page's rows come from here; kindOf(i) the entity kind of row i;
// split the first row of the second kind (0: one kind).
void markRows(const std::vector<AllRowRec>& rows, int first, int capacity, const auto& kindOf, int split) {
  // Works as markPage does, but on layer rows, where record 0 again holds the count. Apart from
  // the split, a heavy line falls only above the first layer of an entity, never between its
  // layers.
  const PrintSettings& p = gPrnSet;
  std::vector<int16_t>& mark = gPrnRun.ThickMark;
  const int cap = std::max(capacity, 0);
  mark.assign(static_cast<std::size_t>(cap) + 2, 0);
  const int n = rows.empty() ? 0 : std::clamp<int>(rows[0].Entity, 0, static_cast<int>(rows.size()) - 1);
  const bool fifth = p.gintPrintKeiN == 0 && p.gintPrintKeiL == 0;
  // The list position of the entity of row i: entities counted by their first row.
  int position = 0;
  // Counts the entities before this page, so that the fives run on across pages. With layers 1, 2,
  // 1 before row 4, position is 2, and an entity starting in row 4 is the third.
  for (int i = 1; i < std::max(first, 1) && i <= n; ++i) position += rows[static_cast<std::size_t>(i)].Layer == 1;
  for (int i = std::max(first, 1); i <= first + cap && i <= n; ++i) {
    const AllRowRec& row = rows[static_cast<std::size_t>(i)];
    const bool starts = row.Layer == 1;
    // Counted before the split is tested, so the first entity of the second kind takes its place
    // in the fives.
    position += starts;
    const std::size_t k = static_cast<std::size_t>(i - first + 1);
    if (split > 0 && i == split) {
      mark[k] = 1;
      continue;
    }
    if (!starts) continue;
    if (fifth) {
      if (position % 5 == 1) mark[k] = 1;
      continue;
    }
    // Row 0 is the count record and has no entity to compare with, so row 1 must not look back.
    if (i == first) continue;
    const Attr e = attrAt(kindOf(i), row.Entity);
    // The row before is the last layer of the previous entity; all its layers carry the same
    // Entity, so that row is enough.
    const Attr q = attrAt(kindOf(i - 1), rows[static_cast<std::size_t>(i - 1)].Entity);
    if ((p.gintPrintKeiN == 1 && differs(e.a, q.a)) || (p.gintPrintKeiL == 1 && differs(e.b, q.b))) mark[k] = 1;
  }
}

}  // namespace

void prnKeiMarkAll(int kind, int16_t first) {
  // The teacher lists keep their rows per page in ListEntities, the others in ListPerPage; the run
  // has to fill the matching one first.
  const int cap = kind == kPrnTeach ? gPrnRun.ListEntities : gPrnRun.ListPerPage;
  markRows(gPrnRun.AllRowList, first, cap, [kind](int) { return kind; }, 0);
}

void prnKeiMarkAllClsTea(const std::vector<AllRowRec>& rows, int classRows, int16_t first) {
  const int n = rows.empty() ? 0 : rows[0].Entity;
  markRows(rows, first, gPrnRun.ListPerPage,
           [classRows](int i) { return i <= classRows ? int{kPrnClass} : int{kPrnTeach}; },
           n > classRows ? classRows + 1 : 0);
}

void prnKeiMarkCls(int16_t first) { markOne(kPrnClass, first, gPrnRun.ListPerPage); }
void prnKeiMarkRom(int16_t first) { markOne(kPrnRoom, first, gPrnRun.ListPerPage); }
void prnKeiMarkTea(int16_t first) { markOne(kPrnTeach, first, gPrnRun.ListEntities); }
void prnKeiMarkLsn(int16_t first) { markOne(kPrnLesson, first, gPrnRun.ListPerPage); }

void prnKeiMarkClsTea(int16_t first) {
  const std::vector<int16_t>& cls = gPrnRun.TargetList[kPrnClass];
  const std::vector<int16_t>& tea = gPrnRun.TargetList[kPrnTeach];
  const int cc = countOf(cls), ct = countOf(tea);
  // Positions run through the classes and on into the teachers. With 12 classes, position 15 is
  // tea[3], and the split lies at 13.
  const auto at = [&](int i) {
    return i <= cc ? std::pair{int{kPrnClass}, int{cls[static_cast<std::size_t>(i)]}}
                   : std::pair{int{kPrnTeach}, int{tea[static_cast<std::size_t>(i - cc)]}};
  };
  markPage(first, gPrnRun.ListPerPage, cc + ct, at, ct > 0 ? cc + 1 : 0);
}

int prnListGrid(PrintTarget& t, double x0, double y0, int P, double W, double H, int D, int N) {
  return grid(t, x0, y0, P, W, H, D, N, {false, false});
}
int prnListGridTea(PrintTarget& t, double x0, double y0, int P, double W, double H, int D, int N) {
  return grid(t, x0, y0, P, W, H, D, N, {false, true});
}
// In the Tate forms N counts columns: W is the width of an entity and H the height of a slot.
int prnListGridTate(PrintTarget& t, double x0, double y0, int P, double W, double H, int D, int N) {
  return grid(t, x0, y0, P, W, H, D, N, {true, false});
}
int prnListGridTateTea(PrintTarget& t, double x0, double y0, int P, double W, double H, int D, int N) {
  return grid(t, x0, y0, P, W, H, D, N, {true, true});
}

}  // namespace hm
