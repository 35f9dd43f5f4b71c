/*
 * Prints lists with one row per entity and the week's periods across, from sizing the page to the
 * closing memo. AcrossRun::run stores the days and rows that fit a page in gPrnRun; the frame and
 * the row marks depend on them, so they are set before the first page is begun. It then goes
 * through the day blocks and, inside each, the entities, and gives a page its marks, its frame and
 * its rows in that order. A drawing step that returns false ends the run at once.
 */
#include "print/engine/lists/prnlist.h"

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
#include "print/engine/lists/prnlistgrid.h"
#include "print/engine/lists/prnlistkind.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Int of a quotient: towards minus infinity.
int floorDiv(double a, double b) { return b > 0 ? static_cast<int>(std::floor(a / b)) : 1; }

// The heading of the name column at (30, y), only for Letters above 2.
int heading(PrintTarget& t, const PrnListKind& k, const PrnListSize& z, double y) {
  const PrintSettings& p = gPrnSet;
  if (p.Letters <= 2) return 0;
  const double g0 = t.FontSize;
  // Letters counts as 5 at most, so the word grows to no more than 5 / 3.1, about 1.6 times the
  // font. g0 is put back even when the drawing fails, or later text would keep this size.
  if (k.wordScaled) t.FontSize = g0 / 3.1 * std::min<int>(p.Letters, 5);
  t.CurrentX = 30;
  t.CurrentY = y;
  const int rc = prnCellText(t, p.gintNNoPage == 0 || p.gintNNoPageT != 0 ? k.word : k.blank, z.W);
  t.FontSize = g0;
  return rc;
}

int headAcross(PrintTarget& t, const PrnListKind& k, int s, int rows) {
  const PrintSettings& p = gPrnSet;
  const PrintRunState& r = gPrnRun;
  const PrnListSize z = fPrnListSize(k);
  const int D = std::min<int>(z.days, r.ListDays);
  // rows is the length of the whole list and PageNo runs on over the day blocks; together they
  // give the rows of this page, so a short last page gets a short grid.
  const int R = fPrnListOnPage(rows, fPrnListCapacity(k), r.PageNo);
  const double y0 = 2 * z.L;
  int rc = k.teacher ? prnListGridTea(t, 0, y0, z.P, z.W, z.H, D, R) : prnListGrid(t, 0, y0, z.P, z.W, z.H, D, R);
  if (rc == 0) rc = fPrnListTitle(t, k.title, z);
  if (rc != 0) return rc;
  if (gOpt.OBIFLG <= 0) {
    // The last block may have fewer days than the grid: with 6 days at 4 a page, the block from
    // day 5 gets two day heads in a grid of four.
    for (int i = 0; i < D && s + i <= z.days; ++i) {
      t.CurrentX = z.W * (z.P + 1) / 2 + z.W * i * z.P;
      t.CurrentY = z.L;
      if ((rc = prnDayHeadList(t, s + i, z.W * (1 + (i + 1) * z.P))) != 0) return rc;
    }
  }
  const double y1 = z.n > 1 ? y0 + z.L + 40 : y0 + 40;
  if ((rc = heading(t, k, z, y1)) != 0) return rc;
  if (k.teacher) {
    t.CurrentX = z.W * (z.P * D + 1) + (z.C * (p.Letters - 1) + 40) / 2 + 20;
    t.CurrentY = y1;
    if ((rc = prnCellText(t, "計", z.W * (z.P * D + 2))) != 0) return rc;
  }
  for (int i = 1; i <= D; ++i)
    for (int j = 1; j <= z.P; ++j) {
      std::string label;
      // With OBIFLG above 0 there are no day heads, and each slot shows its own number instead of
      // the period label. A slot without a positive number, or past the last day, gets an empty
      // label.
      if (gOpt.OBIFLG > 0) {
        const int d = s + i - 1;
        if (d <= z.days && r.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(j)] > 0)
          label = std::to_string(r.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(j)]);
      } else {
        label = Trim(gData.JigenLabel[static_cast<std::size_t>(j)]);
      }
      // Column 0 holds the names, so with 6 periods day 2, period 1 is column 7: the text starts
      // near 7.5 * W and its limit is 8 * W.
      t.CurrentX = z.W * (i - 1) * z.P + z.W * (j + 0.5) + 20 - z.C / 2;
      t.CurrentY = y1;
      if ((rc = prnCellText(t, label, z.W * ((i - 1) * z.P + j + 1))) != 0) return rc;
    }
  return 0;
}

// One run of a list with the periods across.
class AcrossRun {
public:
  AcrossRun(PrintTarget& t, const PrnListKind& k) : t_(t), k_(k), f_(t) {}
  void run();

private:
  bool row(int e, int r, int s);

  PrintTarget& t_;
  const PrnListKind& k_;
  PrnFrame f_;
  int count_ = 0;
  bool stopped_ = false;
};

void AcrossRun::run() {
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  count_ = fPrnListCount(k_);
  if (!fPrnListStart(f_, t_, k_, false, count_)) return;
  PrnListSize z = fPrnListSize(k_);
  const double SW = t_.ScaleWidth(), SH = t_.ScaleHeight();
  // Every count is at least 1: a page too small for one day or one row
  // still prints one, rather than never ending its day blocks.
  const double nameCol = (k_.teacher ? 2 : 1) * z.C * p.Letters;
  // Only whole days count: room for 20 columns at 6 periods gives 3 days. The teacher lists took
  // the name width off twice to leave room for the total.
  r.ListDays = CIntClamp(std::max(floorDiv((SW + t_.ScaleLeft - nameCol) / z.W, z.P), 1));
  // The 1 taken off after the division is the heading row: room for 21 rows of height H leaves 20
  // for entities.
  const int rows = std::max(floorDiv(SH + t_.ScaleTop - 3 * z.L - 1, z.H) - 1, 1);
  if (k_.teacher) {
    r.ListEntities = CIntClamp(rows);
    sPrnListSizeWarn(r.SizeWarnFlg, count_, rows);
    // row() puts the total behind ListDays days, the frame behind z.days at most; without this
    // limit the two would part on a page wider than the week.
    r.ListDays = static_cast<int16_t>(std::min<int>(r.ListDays, std::max<int>(z.days, 1)));
  } else {
    r.ListPerPage = CIntClamp(rows);
  }
  const int K = fPrnListCapacity(k_);
  const std::vector<int16_t>& list = fPrnListTargets(k_);
  bool begun = false;
  for (int s = 1; s <= z.days && !stopped_; s += r.ListDays) {
    t_.ForeColor = 0;
    int row = 0;
    for (int i = 1; i <= count_; ++i) {
      ++row;
      if (!begun) {
        begun = true;
        // The marks come before the head, because the grid takes its heavy lines from them.
        k_.mark(static_cast<int16_t>(i));
        if (!f_.step([&] { return headAcross(t_, k_, 1, count_); })) return;
      } else if (row > K || i == 1) {
        // Reached after K rows and at the first entity of each later block. A stop only leaves the
        // two loops; control then goes on to the memo and finish().
        if (!fPrnListBreak(f_, t_, k_.mark, i, [&] { return headAcross(t_, k_, s, count_); }, stopped_)) return;
        if (stopped_) break;
        row = 1;
      }
      // The local counter row hides the method of that name, hence this->.
      if (!this->row(list[static_cast<std::size_t>(i)], row, s)) return;
    }
  }
  if (p.CMTFlg == 1) {
    z = fPrnListSize(k_);
    if (!f_.step([&] { return t_.Print(""); })) return;
    // Moves back up by half a line less 20: with z.L at 240, by 100.
    t_.CurrentY -= z.L / 2 - 20;
    if (!f_.step([&] { return t_.Print(p.CMTTEXT); })) return;
  }
  f_.finish(true, false);
}

// Draws entity e as row r of the page for the block from day s. Row 0 is the heading, so r starts
// at 1; d is the day of the week and k its place on the page. With 6 periods and s = 4, day 5,
// period 3 is k = 2 and lands in column 9.
bool AcrossRun::row(int e, int r, int s) {
  const PrnListSize z = fPrnListSize(k_);
  const double top = 2 * z.L + r * z.H;
  if (!fPrnListName(f_, t_, k_, e, z, 20, top + 20, top + z.L + 20)) return false;
  const int D = gPrnRun.ListDays;
  for (int d = s, k = 1; d < s + D && d <= z.days; ++d, ++k) {
    for (int p = 1; p <= z.P; ++p)
      if (!fPrnListCell(f_, t_, k_, e, d, p, z, ((k - 1) * z.P + p) * z.W, top)) return false;
    DoEvents();
  }
  if (!k_.teacher) return true;
  return fPrnListTotal(f_, t_, e, z, z.W * (D * z.P + 1) + z.C * (gPrnSet.Letters - 1) / 2 + 20, top + 20);
}

void runAcross(PrintTarget& t, int entity) { AcrossRun(t, fPrnListKind(entity)).run(); }

}  // namespace

// Page numbers run on over the blocks, so only the remainder by the pages per block matters. With
// 45 entities at 20 a page a block has 3 pages: page 4 holds 20 and page 6 holds 5. An even
// division, such as 40 at 20, leaves 0 and means a full last page.
int fPrnListOnPage(int count, int capacity, int page) {
  const int K = std::max(capacity, 1);
  if (count < K) return count;
  const int pages = (count + K - 1) / K;
  if (page % pages != 0) return K;
  const int left = count % K;
  return left == 0 ? K : left;
}

// The page argument is ignored; one call prints the whole list.
void prnClsList(PrintTarget& t, int16_t) { runAcross(t, kPrnClass); }
void prnRomList(PrintTarget& t, int16_t) { runAcross(t, kPrnRoom); }
void prnTeaList(PrintTarget& t, int16_t) { runAcross(t, kPrnTeach); }
void prnLsnList(PrintTarget& t, int16_t) { runAcross(t, kPrnLesson); }

int prnClsListHead(PrintTarget& t, int16_t s, int16_t rows) { return headAcross(t, fPrnListKind(kPrnClass), s, rows); }
int prnRomListHead(PrintTarget& t, int16_t s, int16_t rows) { return headAcross(t, fPrnListKind(kPrnRoom), s, rows); }
int prnTeaListHead(PrintTarget& t, int16_t s, int16_t rows) { return headAcross(t, fPrnListKind(kPrnTeach), s, rows); }
int prnLsnListHead(PrintTarget& t, int16_t s, int16_t rows) {
  return headAcross(t, fPrnListKind(kPrnLesson), s, rows);
}

}  // namespace hm
