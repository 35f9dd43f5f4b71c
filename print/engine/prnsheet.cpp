/*
 * Places timetable sheets on a page and rules their grids. prnSheetPageSet has to run first: it
 * settles FitSize, RowHeight and the layout code Pagesizeflg2, which prnSheetNext reads.
 * prnSheetNext is then called once per sheet with the same PrnSheetPos; it takes the previous
 * sheet's column from x0 and the height reached from the target's CurrentY, so drawing must leave
 * CurrentY at the end of the sheet. Whether the printer's page is wide or tall selects the
 * arrangement.
 */
#include "print/engine/prnsheet.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/text.h"
#include "print/engine/prnframe.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

bool gridLayout(int k) { return k == 4 || k == 6 || k == 8; }

// The printer page decides the form of the page, also during a preview.
bool landscape() {
  const PrintTarget& p = printers().target();
  return p.ScaleWidth() >= p.ScaleHeight();
}
// Differs from landscape() for a square page, which counts as landscape but not as strictly wide.
bool strictlyWide() {
  const PrintTarget& p = printers().target();
  return p.ScaleWidth() > p.ScaleHeight();
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t twips(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

void prnSheetPageSet(PrintTarget& t, int items) {
  PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  const int b = std::max(items, 1);
  if (p.Pagesizeflg == 1) {
    if (landscape()) prnFitSheetH(static_cast<int16_t>(b));
    else prnFitSheetV(static_cast<int16_t>(b));
  } else {
    r.FitSize = p.FontSize;
  }
  if (prnPageSet(t) != 0) return;

  const double H = printers().target().ScaleHeight();
  const double Y = p.YOffset;
  const double J = gData.Jigensuu;
  const double fit = r.FitSize;
  // X is the font size that the page height would allow. If it exceeds 1.8 times the fitted size,
  // the width was the tighter bound and rows are stretched to use the spare height. With H 16000,
  // no margin, 6 periods, one item line and fit 10, X is 91.9 and X2 91.7, so a row of 240 grows
  // to about 1541, and to about 1464 after the factor 0.95.
  const double X = ((((H - 56.7 * Y - 37.8 * J * b) / (J + 2)) - 40) / b - 1) / 21;
  if (X > 1.8 * fit && p.NumPerPage >= 1 && p.Pagesizeflg == 1 && fit > 0) {
    const double X2 = ((((H - 56.7 * Y - 37.8 * (J + 1) * b) / (J + 2)) - 40) / b - 1) / 21;
    r.RowHeight = CIntClamp(r.RowHeight * X2 / fit * 0.7);
    if (b == 1) r.RowHeight = CIntClamp(r.RowHeight * 0.95);
  }
  // Code 1 stands until the switch below replaces it with 4, 6 or 8.
  p.Pagesizeflg2 = p.Pagesizeflg == 1 ? 1 : 0;
  if (p.Pagesizeflg != 1) return;
  const double L = p.Letters;
  const bool wide = landscape();
  switch (p.NumPerPage) {
    case 4:
      r.RowHeight = CIntClamp(r.RowHeight / (L / 18 + 2.1));
      p.Pagesizeflg2 = 4;
      break;
    case 6:
      // A landscape page stacks two rows of sheets and a portrait one three, so portrait divides
      // by more: with 6 letters, 3.7 against 2.43.
      r.RowHeight = CIntClamp(r.RowHeight / (wide ? L / 18 + 2.1 : L / 12 + 3.2));
      p.Pagesizeflg2 = 6;
      break;
    case 8:
      r.RowHeight = CIntClamp(r.RowHeight / (wide ? L / 18 + 2.4 : L / 12 + 4.4 + Y / 10));
      p.Pagesizeflg2 = 8;
      break;
    default:
      break;
  }
}

int16_t prnSheetNext(PrintTarget& t, int items, int n, PrnSheetPos& pos, PrnFrame* frame) {
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  // The first sheet keeps the position in pos, and pageStart stays as the caller set it, 0 at the
  // start of a run.
  if (pos.started != 1) {
    pos.started = 1;
    return 1;
  }
  pos.pageStart = 1;
  pos.count1 = 0;
  pos.count2 = 0;

  const int K = p.Pagesizeflg2;
  const bool grid = gridLayout(K);
  const bool wide = landscape();
  const double SW = t.ScaleWidth(), SH = t.ScaleHeight();
  const double R = r.RowHeight;
  const double colW = p.Letters * r.ColUnit + 40.0;
  const double stepX = (r.DayCols + 2) * colW;
  const int b = std::max(items, 1);
  const int k = K == 4 ? 2 : K == 6 ? 3 : K == 8 ? 4 : 0;
  // Estimated height of one sheet. With K 0, one item line, rows of 240 and 6 periods: 280 * 7 + 5
  // * 240 + 20 = 3180 twips.
  const double sheetH = (b * R + 40) * (r.PeriodRows + 1) + (6 - b - k) * R + 20;
  const double x = pos.x0;
  const double curY = t.CurrentY;

  const bool pageStart = grid && n % K == 1;
  // The sheet that opens the lower row of a landscape grid, such as n = 4 of 6. It must not be
  // sent to a new page for lack of room below.
  const bool secondRow = strictlyWide() && grid && n % K == K / 2 + 1;
  const bool roomBelow = SH + 2 * t.ScaleTop - curY - R >= sheetH;
  const double rightEdge = t.ScaleLeft + SW;
  const bool rowStart = wide ? (K == 4 && n % 2 == 1) || (K == 6 && n % 3 == 1) || (K == 8 && n % 4 == 1)
                             : grid && n % 2 == 1;

  const auto nextColumn = [&] {
    double nx = x + stepX;
    // Grid columns sit at fixed fractions of the width. The allowance of 1 covers the rounding of
    // x0: with SW 10002 a quarter is 2500.5 but is stored as 2500.
    if (K == 4 || (grid && !wide)) nx = SW / 2;
    else if (K == 6) nx = x <= 0 ? SW / 3 : 2 * SW / 3;
    else if (K == 8) nx = x >= 2 * SW / 4 - 1 ? 3 * SW / 4 : x >= SW / 4 - 1 ? 2 * SW / 4 : SW / 4;
    pos.x0 = twips(nx);
    return int16_t{1};
  };
  const auto newRow = [&] {
    double ny = curY + R;
    // In portrait grids of 6 and 8 the next row is chosen by how far down the previous sheet
    // ended.
    if (K == 4 || (grid && wide)) ny = SH / 2 + R;
    else if (K == 6) ny = curY > SH / 2 ? 2 * SH / 3 : SH / 3;
    else if (K == 8) ny = curY - R >= SH / 2 ? 3 * SH / 4 : curY - R >= SH / 4 ? 2 * SH / 4 : SH / 4;
    pos.x0 = 0;
    pos.y0 = twips(ny);
    return int16_t{1};
  };
  const auto draw = [&](auto&& fn) { return frame ? frame->step(fn) : fn() == 0; };
  const auto newPage = [&]() -> int16_t {
    pos.y0 = 0;
    pos.x0 = 0;
    // On the printer the comment text has to be printed before NewPage, while the finished page is
    // still current.
    if (r.Mode == kPrnToPrinter) {
      ++r.PageNo;
      if (p.KOBETU == 0 && p.CMTFlg == 1) {
        t.ForeColor = 0;
        if (!draw([&] { return t.Print(""); })) return -1;
        if (!draw([&] { return t.Print(p.CMTTEXT); })) return -1;
      }
      if (!draw([&] { return t.NewPage(); })) return -1;
    } else {
      // Sheet n still needs a place, so a page after the wanted one must exist; LastPage records
      // that. Earlier pages are wiped by Cls and drawing goes on.
      if (r.PageNo == r.WantedPage) {
        r.LastPage = static_cast<int16_t>(r.PageNo + 1);
        return 0;
      }
      ++r.PageNo;
      t.Cls();
    }
    pos.pageStart = 0;
    t.CurrentX = 0;
    t.CurrentY = 0;
    return 1;
  };

  // A sheet without room below may still go to the right. With x 0, stepX 3680 and a right edge of
  // 10000, 7360 fits; from x 3680 the end would be 11040, so a new page starts.
  if (pageStart || (!secondRow && !roomBelow)) {
    if (!pageStart && rightEdge > x + 2 * stepX) return nextColumn();
    return newPage();
  }
  if (rightEdge < x + 2 * stepX || rowStart) return newRow();
  return nextColumn();
}

int prnSheetGrid(PrintTarget& t, double x, double y, int columns, int rows, double cw, double rh) {
  printers().target().FillStyle = 1;
  t.FillStyle = 1;
  // The pen grows with the font: 9 points give width 1 and 10 points give 2, before RuleWidth is
  // added.
  t.DrawWidth = 1 + static_cast<int>(std::floor(t.FontSize / 20 + 0.5)) + gPrnRun.RuleWidth;
  // The loop includes columns + 1 because that many cells need one more line to close them. The
  // first failing line ends the grid and its code is returned.
  for (int i = 0; i <= columns + 1; ++i)
    if (const int rc = t.Line(x + i * cw, y, x + i * cw, y + (rows + 1) * rh, 0)) return rc;
  for (int i = 0; i <= rows + 1; ++i)
    if (const int rc = t.Line(x, y + i * rh, x + (columns + 1) * cw, y + i * rh, 0)) return rc;
  return 0;
}

}  // namespace hm
