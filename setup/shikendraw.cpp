/*
 * Paints a class's timetable in two sizes, the full sheet with texts, marks and frames, and the
 * small tile with a one-character mark. Both run over days as columns and periods as rows, fetch
 * the slot's first entry with firstAt and let fShikenIcon choose the icon. The sheet works out its
 * geometry from the surface and returns it, while the tile relies on the geometry handed in. What
 * is drawn later lies on top, and texts are measured in the current font, so the order of calls
 * and font changes matters.
 */
#include "setup/shikendraw.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/itteview.h"
#include "common/occupancy.h"
#include "common/tiletext.h"
#include "engine/checks/slot/hyoka.h"
#include "engine/checks/slot/masks.h"
#include "master/sheetdraw.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/text.h"

namespace hm {

namespace {

using namespace sheetcol;

// n counts all the entries of the slot, the other fields describe entry 1 alone. All zeros stand
// for a slot that is missing or empty.
struct First {
  int n = 0, e = 0, m = 0, f = 0, st = 0;
};
First firstAt(int cls, int day, int per) {
  First r;
  const SlotRef ref = fSlotRef(1, cls, slotIndex(day, per));
  if (!ref || ref.slot->SlotCnt < 1) return r;
  r.n = ref.slot->SlotCnt;
  r.e = ref.slot->SlotIdx[1];
  r.m = ref.slot->SlotHead[1];
  r.f = ref.no->FirstKoma[1];
  r.st = ref.no->SlotStat[1];
  return r;
}

}  // namespace

ShikenGeom sShikenGridDraw(DrawSurface& s, int cls, double font) {
  const TimetableData& d = gData;
  const OptionData& o = gOpt;
  const int days = std::clamp<int>(d.Nissuu, 0, kMaxDays);
  const int periods = std::clamp<int>(d.Jigensuu, 0, kMaxPeriods);
  const ShikenGeom g = fShikenGeom(s.ScaleWidth(), s.ScaleHeight(), days, periods);
  s.Cls();
  s.FontSize = font;
  // The geometry is already known here, so a class out of range still gets it back, with the
  // surface left blank.
  if (cls < 1 || cls > d.ClassCnt || cls >= static_cast<int>(d.ClassTbl.size()) || days < 1 || periods < 1) return g;
  const ClassRec& c = d.ClassTbl[cls];
  const PictureClip& strip = fPicClip1();
  const double lineH = (font + 1) * 20;
  // Element (0, 0) switches the whole mask on or off; days and periods start at 1 and never use
  // it.
  const bool proposalMask = o.OptMaskGrid.at(0, 0) != 0;
  for (int day = 1; day <= days; ++day) {
    for (int per = 1; per <= periods; ++per) {
      const double x = (day - 1) * g.ColW + 10, y = (per - 1) * g.RowH + 10;
      const double w = g.KomaW + 20, h = g.KomaH + 20;
      const First e = firstAt(cls, day, per);
      const ShikenIcon icon = fShikenIcon(e.st, c.Grid.at(day, per));
      if (icon.icon >= 0 && icon.icon <= 63) s.PaintPicture(strip.GraphicCell(icon.icon), x, y, w, h);
      const int kind = e.st >= 29 ? 2 : 1;
      // The two text lines of the entry, laid before the lines and frames.
      SheetCellLines lines;
      if (e.n > 0 && e.st < 30) {
        // An index outside the table falls back to record 0, and an empty table to a blank record,
        // so nothing is read out of bounds.
        const int j = e.e >= 0 && e.e < static_cast<int>(d.JyugyoTbl.size()) ? e.e : 0;
        const JyugyoRec& r = d.JyugyoTbl.empty() ? JyugyoRec{} : d.JyugyoTbl[j];
        lines.runs[0] = {{fSheetNameOf(d.LessonTbl, r.Lesson), fSheetColorOf(d.LessonTbl, r.Lesson, d.UseColorL)}};
        lines.runs[1] = {{fSheetNameOf(d.TeachTbl, r.Teach), fSheetColorOf(d.TeachTbl, r.Teach, d.UseColorT)}};
      } else if (e.n > 0) {
        // From status 30 on, the entry's index points into SJyugyoTbl instead of JyugyoTbl.
        lines.runs[0] = {{fSheetNameOf(d.SJyugyoTbl, e.e), fSheetColorOf(d.SJyugyoTbl, e.e, d.UseColorS)}};
        lines.runs[1] =
            sSJTeachDisp(static_cast<int16_t>(e.e), 1, static_cast<int16_t>(cls), static_cast<int16_t>(e.m));
      }
      // The count of two or more entries stands at the cell's bottom right,
      // moved in where the cell font would put it past the tile's face, on
      // the next tile or the grey rim; a second line that reaches down to it
      // ends where it begins.
      const std::string count = e.n > 9 ? std::to_string(e.n) : " " + std::to_string(e.n);
      double countX = 0, countY = 0;
      if (e.n > 1) {
        const double keep = s.FontSize;
        // The count is measured at 0.6 of the cell font, so 10 becomes 6, and the font is put back
        // before the text lines are placed.
        s.FontSize = keep * 0.6;
        const double pixel = Twips::fromPixels(1);
        const double faceR = x + w - fTileRim(w) - pixel, faceB = y + h - fTileRim(h) - pixel;
        countX = std::min<double>(day * g.ColW - 120, faceR - s.TextWidth(count));
        countY = std::min<double>(per * g.RowH - 130, faceB - s.TextHeight());
        s.FontSize = keep;
      }
      sSheetCellLinesPlace(s, lines, icon.icon, {x, y, w, h}, (day - 1) * g.ColW, (per - 1) * g.RowH, lineH,
                           e.n > 1 ? countX : 0, countY);
      if (proposalMask && o.OptMaskGrid.at(day, per) > 0) s.Line(x, y, x + w, y + h, kRed);
      if (chkTeaMASK(e.e, e.st, e.m) == 1) s.Line(x + w, y, x, y + h, kRed);
      // Class and lesson masks draw the same horizontal line, so they look alike; the proposal
      // mask and chkTeaMASK take one diagonal each and can cross it.
      if ((c.Mask > 0 && o.OPTMASKC > 0) || chkClsMASK(e.e, e.st, e.m) == 1)
        s.Line(x + w, y + g.KomaH / 2.0, x, y + g.KomaH / 2.0, kRed);
      if (o.OPTMASKL > 0 && chkLsnMASK(e.e, e.st, e.m) == 1)
        s.Line(x + w, y + g.KomaH / 2.0, x, y + g.KomaH / 2.0, kRed);
      const double fx2 = x + g.KomaW, fy2 = y + g.KomaH + 18;
      if (e.n > 0 && gUndo.ItteView > 0 &&
          fItteHenkouCHK(static_cast<int16_t>(kind), static_cast<int16_t>(e.e), 0, static_cast<int16_t>(day),
                         static_cast<int16_t>(per)) > 0)
        s.Box(x, y, fx2, fy2, kBlue);
      if (e.n > 0 && o.JOHOV == 0) {
        const int sev = fKomaHyokaAt(static_cast<int16_t>(kind), static_cast<int16_t>(e.e), static_cast<int16_t>(e.f),
                                     static_cast<int16_t>(e.m), static_cast<int16_t>(day), static_cast<int16_t>(per));
        // 4 to 6 gives yellow and 7 to 9 red, other values no frame. It uses the corners of the
        // blue box and is drawn after it.
        if (sev >= 4 && sev <= 6) s.Box(x, y, fx2, fy2, kYellowFrame);
        if (sev >= 7 && sev <= 9) s.Box(x, y, fx2, fy2, kRedFrame);
      }
      sSheetCellLinesPrint(s, lines);
      s.ForeColor = 0;
      if (e.n > 1) {
        const double keep = s.FontSize;
        s.FontSize = keep * 0.6;
        s.CurrentX = countX;
        s.CurrentY = countY;
        s.Print(count, false);
        s.FontSize = keep;
      }
    }
  }
  return g;
}

void sShikenTileDraw(DrawSurface& s, int cls, const ShikenTileGeom& g) {
  const TimetableData& d = gData;
  const int days = std::clamp<int>(d.Nissuu, 0, kMaxDays);
  const int periods = std::clamp<int>(d.Jigensuu, 0, kMaxPeriods);
  s.Cls();
  if (cls < 1 || cls > d.ClassCnt || cls >= static_cast<int>(d.ClassTbl.size()) || g.Scale <= 0) return;
  const ClassRec& c = d.ClassTbl[cls];
  s.ForeColor = d.UseColorC >= 1 ? c.Color : 0;
  // Sizes follow the scale but stay at 1 or more: scale 20 gives 7 for the name and 13 for the
  // marks below.
  s.FontSize = std::max(1.0, g.Scale * 0.35);
  s.CurrentX = 10;
  s.CurrentY = 20;
  s.Print(Trim(c.Name.view()), false);
  s.ForeColor = 0;
  const double font = std::max(1.0, g.Scale * 0.65);
  s.FontSize = font;
  const PictureClip& strip = fPicClip1();
  for (int day = 1; day <= days; ++day) {
    for (int per = 1; per <= periods; ++per) {
      const double x = (day - 1) * g.ColW + 10;
      const double y = std::nearbyint((per - 1) * g.RowH + 10 + g.NameH);
      const First e = firstAt(cls, day, per);
      const ShikenIcon icon = fShikenIcon(e.st, c.Grid.at(day, per));
      if (icon.icon >= 0 && icon.icon <= 63) s.PaintPicture(strip.GraphicCell(icon.icon), x, y, g.KomaW, g.KomaH);
      std::string mark;
      // The icon decides which table the entry's index belongs to, so a wrong pairing would show
      // another lesson's letter.
      if (icon.icon == 6 || icon.icon == 62) {
        if (e.e >= 0 && e.e < static_cast<int>(d.JyugyoTbl.size()))
          mark = Left(fSheetNameOf(d.LessonTbl, d.JyugyoTbl[e.e].Lesson), 1);
      } else if (icon.icon == 4 || icon.icon == 60) {
        if (e.e >= 0 && e.e < static_cast<int>(d.SJyugyoTbl.size()))
          mark = Left(fSheetNameOf(d.LessonTbl, d.SJyugyoTbl[e.e].Rows[1].Lesson), 1);
        // A blank instead of nothing lets the block below run, which calls sIconFacePlate even
        // without a letter.
        if (mark.empty()) mark = " ";
      }
      if (!mark.empty()) {
        // On the icon's face, clear of its rim, on a plate of the face over
        // a block's white square, and smaller where the face is narrower.
        const double pixel = Twips::fromPixels(1);
        const double rimX = fTileRim(g.KomaW) + pixel;
        // The fitting may shrink the surface's font, so the plate is measured after it and laid
        // before the letter, which it would otherwise cover; the font is then reset for the next
        // cell.
        mark = fFontToFit(s, mark, g.KomaW - 2 * rimX);
        s.CurrentX = x + rimX;
        s.CurrentY = y + fTileRim(g.KomaH) + pixel;
        sIconFacePlate(s, icon.icon, x, y, g.KomaW, g.KomaH, s.TextWidth(mark), s.TextHeight());
        s.Print(mark, false);
        s.FontSize = font;
      }
    }
  }
}

}  // namespace hm
