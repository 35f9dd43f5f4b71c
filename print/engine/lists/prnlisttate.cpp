// The lists with days and periods down: one column per entity, the slots of
// the week as rows grouped by day.
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prncell.h"
#include "print/engine/prndayhead.h"
#include "print/engine/prnframe.h"
#include "print/engine/lists/prnlist.h"
#include "print/engine/lists/prnlistgrid.h"
#include "print/engine/lists/prnlistkind.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// A divisor of 0 or less gives 1 instead of dividing, which covers a timetable without periods;
// 13.9 by 6 gives 2.
int floorDiv(double a, double b) { return b > 0 ? static_cast<int>(std::floor(a / b)) : 1; }

// s is the first day on the page. ListDays, the page capacity and PageNo in gPrnRun must be set
// before the call, since the size of the grid comes from them.
int headTate(PrintTarget& t, const PrnListKind& k, int s) {
  const PrintSettings& p = gPrnSet;
  const PrintRunState& r = gPrnRun;
  const PrnListSize z = fPrnListSize(k);
  const int D = r.ListDays;
  const int cols = fPrnListOnPage(fPrnListCount(k), fPrnListCapacity(k), r.PageNo);
  const double y0 = 2 * z.L;
  int rc = k.teacher ? prnListGridTateTea(t, 0, y0, z.P, z.W, z.H, D, cols)
                     : prnListGridTate(t, 0, y0, z.P, z.W, z.H, D, cols);
  if (rc == 0) rc = fPrnListTitle(t, k.titleTate, z);
  if (rc != 0) return rc;
  if (p.Letters > 2) {
    const double h = t.FontSize;
    if (k.wordScaled) t.FontSize = h / 3.1 * std::min<int>(p.Letters, 5);
    t.CurrentX = 30;
    t.CurrentY = z.n > 1 ? 3 * z.L + 40 : 2 * z.L + 40;
    rc = prnCellText(t, p.gintNNoPage == 0 || p.gintNNoPageT != 0 ? k.word : k.blank, z.W);
    t.FontSize = h;
    if (rc != 0) return rc;
  }
  if (k.teacher) {
    t.CurrentX = 40;
    // Sets the label 60 below the top of the total row. With 5 days, 6 periods, H 520, L 240 and
    // two items, the row starts at 480 + 31 × 520 = 16600 and the label at 16660.
    t.CurrentY = (D * z.P + 1) * z.H + (z.n >= 4 ? 3 : 2) * z.L + 60;
    if ((rc = prnCellText(t, " 計", z.W)) != 0) return rc;
  }
  const double indent = 20 + 7 * p.Letters * t.FontSize;
  // The last block may hold fewer days than ListDays: with a 6-day week and 4 days a page, the
  // page from day 5 labels two days.
  for (int j = 1; j <= D && s + j - 1 <= z.days; ++j) {
    const int d = s + j - 1;
    for (int q = 1; q <= z.P; ++q) {
      // Row 0 of the grid holds the names, so period 1 of the first day starts one row height
      // below y0.
      const double y = y0 + ((j - 1) * z.P + q) * z.H + 20;
      const std::string period = Trim(gData.JigenLabel[static_cast<std::size_t>(q)]);
      if (gOpt.OBIFLG > 0) {
        const int no = r.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(q)];
        // A slot without a number gets no label, but its row remains.
        if (no <= 0) continue;
        t.CurrentX = indent;
        t.CurrentY = y;
        rc = prnCellText(t, std::to_string(no), z.W);
      } else if (z.n <= 1) {
        // With one item line, day and period share a text row, and the day gets Letters - 1
        // characters to leave room for the period. With more lines the period goes on a second row
        // below the day.
        t.CurrentX = 20;
        t.CurrentY = y;
        rc = prnCellText(t, fncMojiLine(gData.YoubiLabel[static_cast<std::size_t>(d)], p.Letters - 1, 1) + period, z.W);
      } else {
        t.CurrentX = 20;
        t.CurrentY = y;
        rc = prnDayHeadSheet(t, d, z.W);
        t.CurrentX = indent;
        t.CurrentY = y + z.L;
        if (rc == 0) rc = prnCellText(t, period, z.W);
      }
      if (rc != 0) return rc;
    }
  }
  return 0;
}

// One run of a list with days and periods down.
class TateRun {
public:
  TateRun(PrintTarget& t, const PrnListKind& k) : t_(t), k_(k), f_(t) {}
  void run();

private:
  bool column(int e, int c, int s);

  PrintTarget& t_;
  const PrnListKind& k_;
  PrnFrame f_;
  int count_ = 0;
  int lastDays_ = 0;  // days the last drawn column held
  bool stopped_ = false;
};

void TateRun::run() {
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  count_ = fPrnListCount(k_);
  if (!fPrnListStart(f_, t_, k_, true, count_)) return;
  const PrnListSize z = fPrnListSize(k_);
  const double SW = t_.ScaleWidth(), SH = t_.ScaleHeight();
  // Every count is at least 1 (and the days at most the week's).
  const double head = (k_.teacher ? 3 : 1) * z.n * z.L + 2 * z.L;
  // Whole days that fit under the head. For a teacher list with SH 16000, ScaleTop 0, H 520, L
  // 240, two items and 6 periods, the head takes 1920; 14080 / 520 is about 27 rows, which makes 4
  // days.
  const int days = floorDiv((SH + t_.ScaleTop - head) / z.H, z.P);
  r.ListDays = CIntClamp(std::clamp(days, 1, std::max<int>(z.days, 1)));
  // The 1 taken off is the label column: a width of 11000 with ScaleLeft 0, C 210 and W 880 holds
  // 11 columns, 10 of them for entities.
  const int cols = std::max(floorDiv(SW + t_.ScaleLeft - 3 * z.C - 1, z.W) - 1, 1);
  if (k_.teacher) {
    r.ListEntities = CIntClamp(cols);
    sPrnListSizeWarn(r.SizeWarnFlgTate, count_, cols);
  } else {
    r.ListPerPage = CIntClamp(cols);
  }
  // Read after the counts are stored above, since the capacity comes straight from ListEntities or
  // ListPerPage.
  const int K = fPrnListCapacity(k_);
  const std::vector<int16_t>& list = fPrnListTargets(k_);
  bool begun = false;
  // Goes through the whole entity list for one block of days before moving to the next block.
  for (int s = 1; s <= z.days && !stopped_; s += r.ListDays) {
    int c = 0;
    for (int i = 1; i <= count_; ++i) {
      t_.ForeColor = 0;
      ++c;
      if (!begun) {
        // The start of the run has already set up the first page, so it needs marks and head but
        // no break. An empty list never gets here and draws no head.
        begun = true;
        k_.mark(static_cast<int16_t>(i));
        if (!f_.step([&] { return headTate(t_, k_, 1); })) return;
      } else if (c > K || i == 1) {
        // A new block of days starts on a new page even if the last one has free columns. With 10
        // columns and 12 entities, the pages hold 1 to 10 and 11 to 12, and the next block breaks
        // again at entity 1.
        if (!fPrnListBreak(f_, t_, k_.mark, i, [&] { return headTate(t_, k_, s); }, stopped_)) return;
        // Leaves the entity loop; the day loop ends by its own test, and the comment and finish
        // still run for the page already drawn.
        if (stopped_) break;
        c = 1;
      }
      if (!column(list[static_cast<std::size_t>(i)], c, s)) return;
    }
  }
  if (p.CMTFlg == 1) {
    const PrnListSize e = fPrnListSize(k_);
    if (!f_.step([&] { return t_.Print(""); })) return;
    // Below the last day drawn, counting the name row and, for teachers, the total row. For
    // classes with 4 days, 6 periods, L 240 and H 520 this is 480 + 520 × 25 + 20 = 13500.
    t_.CurrentY = 2 * e.L + e.H * (lastDays_ * e.P + (k_.teacher ? 2 : 1)) + 20;
    if (!f_.step([&] { return t_.Print(p.CMTTEXT); })) return;
  }
  f_.finish(true, false);
}

bool TateRun::column(int e, int c, int s) {
  const PrnListSize z = fPrnListSize(k_);
  // Column 0 holds the labels, so c starts at 1.
  const double x = z.W * c;
  const double yName = (z.n > 2 ? 3 : 2) * z.L + 40;
  const double ySecond = (z.n < 3 ? 3 : 4) * z.L + 40;
  if (!fPrnListName(f_, t_, k_, e, z, x + 20, yName, ySecond)) return false;
  const int D = gPrnRun.ListDays;
  if (k_.teacher) {
    // The teacher's total in the total row under the day block.
    const double base = (D * z.P + 2) * z.H;
    // base counts rows from the page top, not from the grid, and is off by a different amount for
    // each n. The three cases even this out: for one to three items the total lands 80 below the
    // top of its row, and for four one text row lower, in step with the label in headTate.
    const double ty = z.n <= 1 ? base + z.L + 40 : z.n == 2 ? base + 40 : base - z.L + 40;
    if (!fPrnListTotal(f_, t_, e, z, x + z.C * (gPrnSet.Letters - 1) / 2 + 40, ty)) return false;
  }
  lastDays_ = 0;
  for (int d = s, j = 1; d < s + D && d <= z.days; ++d, ++j) {
    for (int p = 1; p <= z.P; ++p)
      if (!fPrnListCell(f_, t_, k_, e, d, p, z, x, 2 * z.L + ((j - 1) * z.P + p) * z.H)) return false;
    lastDays_ = j;
    // Lets waiting window messages be handled after each day, as a long run would otherwise block
    // the program.
    DoEvents();
  }
  return true;
}

void runTate(PrintTarget& t, int entity) { TateRun(t, fPrnListKind(entity)).run(); }

}  // namespace

void prnClsListTate(PrintTarget& t, int16_t) { runTate(t, kPrnClass); }
void prnRomListTate(PrintTarget& t, int16_t) { runTate(t, kPrnRoom); }
void prnTeaListTate(PrintTarget& t, int16_t) { runTate(t, kPrnTeach); }
void prnLsnListTate(PrintTarget& t, int16_t) { runTate(t, kPrnLesson); }

int prnClsListTateHead(PrintTarget& t, int16_t s) { return headTate(t, fPrnListKind(kPrnClass), s); }
int prnRomListTateHead(PrintTarget& t, int16_t s) { return headTate(t, fPrnListKind(kPrnRoom), s); }
int prnTeaListTateHead(PrintTarget& t, int16_t s) { return headTate(t, fPrnListKind(kPrnTeach), s); }
int prnLsnListTateHead(PrintTarget& t, int16_t s) { return headTate(t, fPrnListKind(kPrnLesson), s); }

}  // namespace hm
