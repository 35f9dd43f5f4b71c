/*
 * Turns a font size into the measures of a page and works out a size that suits the paper. The
 * prnFit calls collect paper, margins and settings through fPrnFitInput, run fPrnFitSize and leave
 * the result in gPrnRun.FitSize. prnPageSet then derives row height, column unit and rows per page
 * from FitSize, so a fit has to run before it. When FitSize is still 0, prnPageSet stores the set
 * font size there instead.
 */
#include "print/engine/prnpageset.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/globals.h"
#include "common/print/prnend.h"
#include "common/print/prnsettings.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// 1440 twips an inch over 25.4 mm an inch gives 56.69, rounded to one decimal.
constexpr double kTwipsPerMm = 56.7;

// Lets pending events run before the box opens, and returns -1 so that prnPageSet can hand the
// result straight on.
int16_t pageSetFailed() {
  DoEvents();
  MsgBox(gOut.PrnErrMsg, MsgButtons::OK, MsgIcon::None, "プリンタエラー");
  return -1;
}

// One fit rule as numbers. Width bound:
//   s = (((W − 56.7·X + wAdd) ÷ cols − wInner) ÷ L − 10) ÷ 21
// height bound, over `rows` lines of b items:
//   h = (((H − 86.7·Y + hAdd − 37.8·rows·b) ÷ (rows + hDiv) − 40) ÷ b − 1) ÷ 21
// The column and row counts differ per rule (see colsOf and rowsOf).
struct FitRow {
  double wAdd, wInner;
  bool stepDown;     // width rounded down to a multiple of 0.6
  bool list;         // Widthsizeflg 1 skips the height bound
  double hAdd;
  int hDiv;
  bool absHeight;    // the list with periods across takes |h|
  bool floorAll;     // everything below 0.6 becomes 0.6, not only negatives
};

// The enumerator's value is the index, so the rows must stay in the order of PrnFit; a rule added
// there needs its row at the same place here.
const FitRow& rowOf(PrnFit r) {
  static const std::array<FitRow, 6> rows = {{
      /* List        */ {40, 40, true, true, 40, 3, true, false},
      /* ListTea     */ {40, 40, true, true, 40, 4, false, false},
      /* ListTate    */ {-40, 0, true, true, 40, 3, false, false},
      /* ListTateTea */ {-40, 0, true, true, -40, 4, false, false},
      /* SheetV      */ {0, 60, false, false, 0, 1, false, false},
      /* SheetH      */ {0, 60, false, false, 0, 1, false, true},
  }};
  return rows[static_cast<std::size_t>(r)];
}

bool gridLayout(int n) { return n == 4 || n == 6 || n == 8; }

// Rounds down, not towards zero: 10 becomes 9.6 (16 steps), while -0.1 becomes -0.6 and so still
// counts as negative at the final floor.
double stepDown(double s) { return std::floor(s / 0.6) * 0.6; }

}  // namespace

int16_t prnPageSet(PrintTarget& t) {
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  // A file the printout cannot be written to has been told by the file
  // writers' message already; a file the user declined needs no word.
  if (const int begun = fPrnBegin(t); begun != 0) return begun == kPrinterError ? pageSetFailed() : -1;
  t.CurrentX = 0;
  t.CurrentY = 0;
  t.ForeColor = 0;
  const double sh = t.ScaleHeight();
  // Written as a negation so that a NaN height fails as well as zero or less; the height is a
  // divisor in the next step.
  if (!(sh > 0)) return pageSetFailed();
  // Scales the set size by the ratio of outer to inner height: 10 points with Height 300 and
  // ScaleHeight 200 become 15. FitSize plays no part here; it enters the row and column measures
  // below.
  t.FontSize = p.FontSize * t.Height() / sh;
  t.FontName = Trim(p.FontName);
  t.FontBold = p.FontBold;
  t.FontItalic = p.FontItalic;
  t.FontStrikethru = p.FontStrike;
  t.FontUnderline = p.FontLine;
  t.DrawMode = 1;
  t.ForeColor = 0;
  t.DrawWidth = r.RuleWidth + 1;
  // A negative origin moves coordinate 0 inwards: a margin of 10 mm gives -567, so y = 0 lies 567
  // twips below the upper edge.
  t.ScaleTop = -p.YOffset * kTwipsPerMm;
  t.ScaleLeft = -p.XOffset * kTwipsPerMm;
  if (r.FitSize == 0) r.FitSize = p.FontSize;
  // A point is 20 twips, so 10 points give a row of 240 twips and a column unit of 210.
  r.RowHeight = CIntClamp(static_cast<double>(r.FitSize) * 20 + 40);
  r.ColUnit = CIntClamp(static_cast<double>(r.FitSize) * 20 + 10);
  // ScaleTop is negative here, so adding it takes the margin off. With sh 16000, a 10 mm margin
  // and rows of 240: (16000 - 567 - 1000) / 240 = 60.1, hence 60 rows. A row height of 0 gives 0
  // rows instead of a division by zero.
  r.RowsPerPage = r.RowHeight > 0 ? CIntClamp(std::floor((sh + t.ScaleTop - 1000) / r.RowHeight)) : 0;
  t.CurrentX = 0;
  t.CurrentY = 0;
  return 0;
}

double fPrnFitSize(PrnFit rule, const PrnFitInput& in, int count, int items) {
  const FitRow& f = rowOf(rule);
  const double b = std::max(items, 1);
  const double L = std::max(in.L, 1);
  const int n = in.n;
  const int e = gridLayout(n) ? 1 : 0;
  // The product is narrowed to 16 bits before it is used as a column or row count.
  const int16_t dp = static_cast<int16_t>(in.D * in.P);

  int cols = 1;
  double rows = 0;
  // With periods across, every slot of the week takes a column and count goes down the page; the
  // two Tate rules swap these roles. The sheet rules ignore count and use days and periods.
  switch (rule) {
    case PrnFit::List:
      cols = dp + 1;
      rows = in.CMTFlg == 1 ? count - 1 : count;
      break;
    case PrnFit::ListTea:
      cols = dp + 2;
      rows = count;
      break;
    case PrnFit::ListTate:
      cols = count + 2;
      rows = dp;
      break;
    case PrnFit::ListTateTea:
      cols = count + 4;
      rows = dp;
      break;
    case PrnFit::SheetV:
      cols = in.D + 2 + e;
      rows = in.P + 1;
      break;
    case PrnFit::SheetH:
      // The comparisons add 0 or 1 apiece: with 5 days, n = 4 gives 8 columns, n = 6 gives 9 and n
      // = 8 gives 10.
      cols = in.D + 2 + (n == 8) + (n >= 6) + (n >= 4);
      rows = in.P + 1;
      break;
  }
  const int hDiv = f.hDiv + (rule == PrnFit::SheetV || rule == PrnFit::SheetH ? e : 0);

  // List with W 11000, no margin, 30 slots and L 1: 11040 / 31 = 356.1, less 40 and 10 leaves
  // 306.1, over 21 is 14.58, which stepDown turns into 14.4.
  double s = (((in.W - kTwipsPerMm * in.X + f.wAdd) / cols - f.wInner) / L - 10) / 21;
  if (f.stepDown) s = stepDown(s);
  if (rule == PrnFit::SheetV && in.Pagesizeflg == 1 && gridLayout(n)) s /= 2.2;
  if (rule == PrnFit::SheetH && in.Pagesizeflg == 1) {
    if (n == 4) s /= 2.2;
    if (n == 6) s /= 3.3;
    if (n == 8) s /= 4.5;
  }

  if (!(f.list && in.Widthsizeflg == 1)) {
    const double den = rows + hDiv;
    // A zero divisor makes h equal to s, so the height then sets no bound.
    double h = den != 0 ? (((in.H - 86.7 * in.Y + f.hAdd - 37.8 * rows * b) / den - 40) / b - 1) / 21 : s;
    // When the item lines alone use up the height, h turns negative. List then takes its
    // magnitude, -3 as 3, where the other rules end at 0.6.
    if (f.absHeight) h = std::fabs(h);
    if (rule == PrnFit::SheetV && in.Pagesizeflg == 1) {
      if (n == 6) h /= 3.3;
      if (n == 8) h /= in.Y / 20 + 4.2;
    }
    if (rule == PrnFit::SheetH && in.Pagesizeflg == 1 && gridLayout(n)) h /= 2;
    if (s > h) s = h;
  }
  // A size of 0.3 is raised to 0.6 for SheetH but stays 0.3 under the other rules, which replace
  // negatives only.
  if (f.floorAll ? s < 0.6 : s < 0) s = 0.6;
  return s;
}

PrnFitInput fPrnFitInput() {
  const PrintSettings& p = gPrnSet;
  PrnFitInput in;
  PrintTarget& t = printers().target();
  in.W = t.ScaleWidth();
  in.H = t.ScaleHeight();
  in.X = p.XOffset;
  in.Y = p.YOffset;
  in.D = gData.Nissuu;
  in.P = gData.Jigensuu;
  in.L = p.Letters;
  in.n = p.NumPerPage;
  in.Pagesizeflg = p.Pagesizeflg;
  in.Widthsizeflg = p.Widthsizeflg;
  in.CMTFlg = p.CMTFlg;
  return in;
}

namespace {
void fit(PrnFit rule, int count, int items) {
  gPrnRun.FitSize = static_cast<float>(fPrnFitSize(rule, fPrnFitInput(), count, items));
}
}  // namespace

void prnFitList(int16_t rows, int16_t items) { fit(PrnFit::List, rows, items); }
void prnFitListTea(int16_t rows, int16_t items) { fit(PrnFit::ListTea, rows, items); }
void prnFitListTate(int16_t columns, int16_t items) { fit(PrnFit::ListTate, columns, items); }
void prnFitListTateTea(int16_t columns, int16_t items) { fit(PrnFit::ListTateTea, columns, items); }
// The sheet rules never read count, so 0 is merely a filler.
void prnFitSheetV(int16_t items) { fit(PrnFit::SheetV, 0, items); }
void prnFitSheetH(int16_t items) { fit(PrnFit::SheetH, 0, items); }

}  // namespace hm
