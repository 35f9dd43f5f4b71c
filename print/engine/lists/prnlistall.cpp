// The all-details lists with periods across (PrnALL): one row per layer of
// an entity (prnallrows.h), the name on the entity's first row and on the
// first row of every page.
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/itteview.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/lists/prnallrows.h"
#include "print/engine/prncell.h"
#include "print/engine/prnframe.h"
#include "print/engine/lists/prnlist.h"
#include "print/engine/lists/prnlistall.h"
#include "print/engine/lists/prnlistgrid.h"
#include "print/engine/lists/prnlistkind.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// A divisor of 0 or less gives 1 instead of a division by zero. The quotient can be negative on a
// tiny page, which is why the callers raise it to 1.
int floorDiv(double a, double b) { return b > 0 ? static_cast<int>(std::floor(a / b)) : 1; }

// Borrows the frame of the plain list of the same kind. rows counts layer rows here, not entities,
// so that the last page of a block gets the right number of grid rows.
int head(PrintTarget& t, int kind, int s, int rows) {
  const auto first = static_cast<int16_t>(s);
  const auto n = static_cast<int16_t>(rows);
  switch (kind) {
    case kPrnClass: return prnClsListHead(t, first, n);
    case kPrnRoom: return prnRomListHead(t, first, n);
    case kPrnTeach: return prnTeaListHead(t, first, n);
    default: return prnLsnListHead(t, first, n);
  }
}

// Must run before AllRowList is read: both run() and the row marks work from that list. A kind
// other than the three named is treated as the subject list.
void buildRows(int kind) {
  const std::vector<int16_t>& targets = gPrnRun.TargetList[static_cast<std::size_t>(kind)];
  switch (kind) {
    case kPrnClass: prnAllRowsCls(targets); break;
    case kPrnRoom: prnAllRowsRom(targets); break;
    case kPrnTeach: prnAllRowsTea(targets); break;
    default: prnAllRowsLsn(targets); break;
  }
}

// Page breaks take a plain function of the first row alone, so the kind is fixed in one small
// function for each list.
void markClass(int16_t first) { prnKeiMarkAll(kPrnClass, first); }
void markRoom(int16_t first) { prnKeiMarkAll(kPrnRoom, first); }
void markTeach(int16_t first) { prnKeiMarkAll(kPrnTeach, first); }
void markLesson(int16_t first) { prnKeiMarkAll(kPrnLesson, first); }

// One print run of an all-details list. run() adds to items_ without resetting it, so an object
// serves for a single run.
class AllRun {
public:
  AllRun(PrintTarget& t, int kind)
      : t_(t), kind_(kind), k_(fPrnListKind(kind)), f_(t), index_(kind),
        mark_(kind == kPrnClass ? markClass : kind == kPrnRoom ? markRoom : kind == kPrnTeach ? markTeach : markLesson) {}
  void run();

private:
  bool row(const AllRowRec& row, int r, int s, bool named);

  PrintTarget& t_;
  int kind_;
  const PrnListKind& k_;
  PrnFrame f_;
  PrnAllIndex index_;
  void (*mark_)(int16_t);
  int items_ = 0;  // item lines, 0 when no item is printed
  bool stopped_ = false;
};

void AllRun::run() {
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  buildRows(kind_);
  // A copy, so the loop keeps its own rows whatever happens to the run state while printing.
  // Record 0 must be there even for an empty list: its Entity is the row count, and the rows start
  // at 1. The count is cut to the records present, so 50 with 31 records becomes 30.
  const std::vector<AllRowRec> rows = r.AllRowList;
  const int n = std::clamp<int>(rows[0].Entity, 0, static_cast<int>(rows.size()) - 1);
  // Counts the item lines in use: an order of 3, 0, 1, 0 gives 2.
  for (int j = 1; j <= 4; ++j) items_ += (*k_.order)[static_cast<std::size_t>(j)] > 0;
  if (!fPrnListStart(f_, t_, k_, false, n)) return;
  PrnListSize z = fPrnListSize(k_);
  // A row is as high as its item lines plus 40: three lines of 240 give 760.
  z.H = z.L * items_ + 40;
  const double SW = t_.ScaleWidth(), SH = t_.ScaleHeight();
  // At least one day and one row a page, however small the page.
  const double nameCol = (k_.teacher ? 2 : 1) * z.C * p.Letters;
  r.ListDays = CIntClamp(std::max(floorDiv((SW + t_.ScaleLeft - nameCol) / z.W, z.P), 1));
  // With 16000 of height, lines of 240 and rows of 760, 15279 / 760 gives 20; less the heading
  // row, 19 rows are left.
  const int perPage = std::max(floorDiv(SH + t_.ScaleTop - 3 * z.L - 1, z.H) - 1, 1);
  if (k_.teacher) {
    r.ListEntities = CIntClamp(perPage);
    sPrnListSizeWarn(r.SizeWarnFlgAll, n, perPage);
    // Keeps the total column right behind the last day when the page has room for more days than
    // the week has.
    r.ListDays = static_cast<int16_t>(std::min<int>(r.ListDays, std::max<int>(z.days, 1)));
  } else {
    r.ListPerPage = CIntClamp(perPage);
  }
  const int K = fPrnListCapacity(k_);
  bool begun = false;
  const auto memo = [&] {
    if (!f_.step([&] { return t_.Print(""); })) return false;
    t_.CurrentY -= z.L / 2 - 20;
    return f_.step([&] { return t_.Print(p.CMTTEXT); });
  };
  for (int s = 1; s <= z.days && !stopped_; s += r.ListDays) {
    t_.ForeColor = 0;
    int rr = 0;
    for (int i = 1; i <= n; ++i) {
      ++rr;
      if (!begun) {
        begun = true;
        mark_(static_cast<int16_t>(i));
        // Day 1 can be passed as it stands, since the first page is always that of the first
        // block.
        if (!f_.step([&] { return head(t_, kind_, 1, n); })) return;
      } else if (rr > K || i == 1) {
        // With K at 19, the 20th row of a block opens a new page and becomes row 1 there. A block
        // also opens one at its first row, even if the page before had room.
        if (!fPrnListBreak(f_, t_, mark_, i, [&] { return head(t_, kind_, s, n); }, stopped_)) return;
        if (stopped_) break;
        rr = 1;
      }
      const AllRowRec& ro = rows[static_cast<std::size_t>(i)];
      // An entity split by a page break is named again: its layer 2 on row 1 of a page counts as
      // named. A teacher's total is printed again with the name.
      if (!row(ro, rr, s, rr == 1 || ro.Layer == 1)) return;
    }
    // The room list closes every strip with the memo.
    if (kind_ == kPrnRoom && p.CMTFlg == 1 && !stopped_ && !memo()) return;
  }
  // The other lists print the memo once, after the last block.
  if (kind_ != kPrnRoom && p.CMTFlg == 1 && !memo()) return;
  f_.finish(true, false);
}

// Draws one layer of an entity as row r of the page; row 0 is the heading. Returns false as soon
// as a drawing step fails, which ends the run.
bool AllRun::row(const AllRowRec& ro, int r, int s, bool named) {
  const PrintSettings& p = gPrnSet;
  PrnListSize z = fPrnListSize(k_);
  z.H = z.L * items_ + 40;
  // At least one line is assumed for the layout even when no item is printed, while the cells
  // still get the true count in items_.
  z.n = std::max(items_, 1);
  const int e = ro.Entity;
  const double top = r * z.H + 2 * z.L;
  const int D = gPrnRun.ListDays;
  if (named) {
    if (!fPrnListName(f_, t_, k_, e, z, kind_ == kPrnClass ? 30 : 20, top + 20, top + z.L + 20, 20)) return false;
    if (k_.teacher && !fPrnListTotal(f_, t_, e, z, z.W * (D * z.P + 1) + z.C * (p.Letters - 1) / 2 + 20, top + 20))
      return false;
  }
  AllItemRec item;
  // The subject list's class and the teacher list's subject sit 10 twips further left.
  const int leftItem = kind_ == kPrnLesson ? 2 : kind_ == kPrnTeach ? 1 : 0;
  for (int d = s, j = 1; d < s + D && d <= z.days; ++d, ++j) {
    for (int per = 1; per <= z.P; ++per) {
      const std::vector<PrnAllElem>& el = index_.at(e, d, per);
      // The record is shared by all cells of the row, so it is emptied first; otherwise a slot
      // with fewer lessons would repeat the one before it. Layers count from 1: layer 3 finds
      // nothing in a slot with two lessons, and the cell is drawn with an empty item.
      item = AllItemRec{};
      if (ro.Layer >= 1 && ro.Layer <= static_cast<int>(el.size()))
        sPrnAllItemOf(el[static_cast<std::size_t>(ro.Layer - 1)], item);
      if (!fPrnListItemCell(f_, t_, k_, e, item, items_, d, per, z, ((j - 1) * z.P + per) * z.W, top, leftItem))
        return false;
    }
    DoEvents();
  }
  return true;
}

}  // namespace

// The page argument is ignored, and the run object lives for this one call.
void prnClsListAll(PrintTarget& t, int16_t) { AllRun(t, kPrnClass).run(); }
void prnRomListAll(PrintTarget& t, int16_t) { AllRun(t, kPrnRoom).run(); }
void prnLsnListAll(PrintTarget& t, int16_t) { AllRun(t, kPrnLesson).run(); }
void prnTeaListAll(PrintTarget& t, int16_t) { AllRun(t, kPrnTeach).run(); }

}  // namespace hm
