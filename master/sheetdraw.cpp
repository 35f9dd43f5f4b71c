/*
 * Draws the timetable sheet of one class, teacher, room or subject as a grid of days by periods,
 * and the headings beside it. For each cell sSheetGridDraw() paints the tile picture, has
 * pieceLines() collect the names of the first piece, and lets sSheetCellLinesPlace() fit them and
 * paint their plates. Mask lines and frames follow, then sSheetCellLinesPrint() sets the texts on
 * top. Later strokes cover earlier ones, so this order is part of the result. Data and options
 * come from gData, gOpt and gUndo; positions are in twips, font sizes in points.
 */
#include "master/sheetdraw.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/itteview.h"
#include "engine/checks/slot/hyoka.h"
#include "engine/checks/slot/masks.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/text.h"

namespace hm {

namespace {

using namespace sheetcol;

// Tells whether the sheet's own record carries a mask and the option for its kind is on. Rooms
// have none, a record past the end of its table counts as unmasked, and whatever is not class,
// room or teacher is looked up as a subject.
bool ownMask(const SheetPaint& p) {
  const TimetableData& d = gData;
  if (p.kind == SheetKind::Class)
    return gOpt.OPTMASKC > 0 && p.rec < static_cast<int>(d.ClassTbl.size()) && d.ClassTbl[p.rec].Mask > 0;
  if (p.kind == SheetKind::Room) return false;
  if (p.kind == SheetKind::Teach)
    return gOpt.OPTMASKT > 0 && p.rec < static_cast<int>(d.TeachTbl.size()) && d.TeachTbl[p.rec].Mask > 0;
  return gOpt.OPTMASKL > 0 && p.rec < static_cast<int>(d.LessonTbl.size()) && d.LessonTbl[p.rec].Mask > 0;
}

// The texts of the first piece of a slot, line 1 and line 2, each name in
// its colour.
template <class Tbl>
NameRun nameRun(const Tbl& tbl, int i, int32_t on) {
  return {fSheetNameOf(tbl, i), fSheetColorOf(tbl, i, on)};
}

// Kind 1 takes e as an index into JyugyoTbl, any other kind as one into SJyugyoTbl. The lines name
// what the sheet itself does not: a teacher's sheet shows subject and class, a subject's sheet
// class and teacher. For kind 1 with e outside the table both lines stay empty.
void pieceLines(const SheetPaint& p, int kind, int e, int f, int m, std::vector<NameRun> (&lines)[2]) {
  const TimetableData& d = gData;
  const bool cls = p.kind == SheetKind::Class, tea = p.kind == SheetKind::Teach, room = p.kind == SheetKind::Room;
  const auto rec = static_cast<int16_t>(p.rec);
  if (kind == 1) {
    const JyugyoRec* j = e >= 0 && e < static_cast<int>(d.JyugyoTbl.size()) ? &d.JyugyoTbl[e] : nullptr;
    if (!j) return;
    lines[0] = {cls || tea || room ? nameRun(d.LessonTbl, j->Lesson, d.UseColorL)
                                   : nameRun(d.ClassTbl, j->Class, d.UseColorC)};
    lines[1] = {tea ? nameRun(d.ClassTbl, j->Class, d.UseColorC) : nameRun(d.TeachTbl, j->Teach, d.UseColorT)};
    return;
  }
  const auto g16 = static_cast<int16_t>(e), f16 = static_cast<int16_t>(f), m16 = static_cast<int16_t>(m);
  // The sheet's record goes into the argument for its own kind, teacher, class or room, and the
  // other two are 0. A subject sheet has no such argument and shows the group's own name.
  lines[0] = {{cls    ? fSentakuKomaName(g16, f16, 0, rec, 0)
               : tea  ? fSentakuKomaName(g16, f16, rec, 0, 0)
               : room ? fSentakuKomaName(g16, f16, 0, 0, rec)
                      : fSheetNameOf(d.SJyugyoTbl, e),
               fSheetColorOf(d.SJyugyoTbl, e, d.UseColorS)}};
  lines[1] = tea ? sSJClassDisp(g16, 4, rec, m16) : sSJTeachDisp(g16, cls ? 1 : room ? 2 : 3, rec, m16);
}

std::string joinedOf(const std::vector<NameRun>& runs) {
  std::string joined;
  for (const NameRun& r : runs) joined += r.text;
  return joined;
}

// Cuts the runs at their end to no wider than room, keeping one character.
void cutRuns(const DrawSurface& s, std::vector<NameRun>& runs, double room) {
  const std::string joined = joinedOf(runs);
  // The width is measured on the joined text, then the kept characters are dealt out from the
  // front. With "ab" "," "cd" and keep 4 the runs become "ab" "," "c"; with keep 2 the last two
  // end up empty and are erased.
  int keep = Len(fTextCut(s, joined, room));
  for (NameRun& r : runs) {
    const int n = std::min(keep, Len(r.text));
    r.text = Left(r.text, n);
    keep -= n;
  }
  std::erase_if(runs, [](const NameRun& r) { return r.text.empty(); });
}

}  // namespace

void sNameRunsToFit(DrawSurface& s, std::vector<NameRun>& runs, double room) {
  const std::string joined = joinedOf(runs);
  if (fFontToFit(s, joined, room) == joined) return;
  // A list of members ("a,b" or "a,b,他") keeps its first name and says
  // that there are others, the list's own short form.
  const bool members = runs.size() >= 3 && runs[1].text == ",";
  if (members) {
    // "a,b,c" arrives as five runs and becomes "a,他". The tail's width is set aside before the
    // first name is cut; if even the shortened name does not fit beside it, cutRuns() works on
    // this short form.
    runs = {runs[0], {",", 0}, {"他", 0}};
    const double tail = s.TextWidth(",他");
    const std::string first = fTextCut(s, runs[0].text, room - tail);
    if (s.TextWidth(first) + tail <= room) {
      runs[0].text = first;
      return;
    }
  }
  cutRuns(s, runs, room);
}

// The caller sets CurrentX and CurrentY. Each Print goes on where the one before ended, which
// joins the runs into one line, and the colour is back to 0 at the end.
void sNameRunsPrint(DrawSurface& s, const std::vector<NameRun>& runs) {
  for (const NameRun& r : runs) {
    s.ForeColor = r.color;
    s.Print(r.text, false);
  }
  s.ForeColor = 0;
}

// Fills l.x, l.y and l.font, may shorten l.runs, and paints the plates but no text.
// sSheetCellLinesPrint() relies on these values, so this has to run first. The surface's font size
// is restored on return.
void sSheetCellLinesPlace(DrawSurface& s, SheetCellLines& l, int cell, const SheetTile& t, double cellX, double cellY,
                          double lineH, double secondEnd, double markTop) {
  // The texts start on the face, clear of the tile's grey rim, which a small
  // tile still draws a whole pixel wide; a line wider than the face is set
  // smaller to fit it, and shortened where the smallest size that is read
  // is still too wide. Each line stands on a plate of the tile's face colour:
  // a block's tile has a white square in its middle that the names would
  // otherwise stand on.
  const double font = s.FontSize;
  const double pixel = Twips::fromPixels(1);
  const double rimX = fTileRim(t.w) + pixel;
  l.x = std::max(cellX + 20.0, t.x + rimX);
  // How far the first line must move down to clear the rim. With cellX and cellY 0, the tile at
  // 10, 10 and rim plus pixel 25, x is 35 and down is 15, so the lines start at 35 and lineH + 15.
  const double down = std::max(0.0, t.y + fTileRim(t.h) + pixel - (cellY + 20.0));
  l.y[0] = cellY + 20.0 + down;
  l.y[1] = cellY + lineH + down;
  // Two lines that the face is too short for at this size are set smaller,
  // though not below the smallest size that is read, the second just below
  // the first, on the face as far as it reaches.
  double base = font;
  if (!l.runs[0].empty() && !l.runs[1].empty()) {
    const double faceBottom = t.y + t.h - fTileRim(t.h) - pixel;
    const double room = (faceBottom - l.y[0]) / 2, textH = s.TextHeight();
    if (room > 0 && (textH > room || l.y[0] + textH > l.y[1])) {
      // Shrinks in proportion: font 9 with a text height of 180 and room for 120 gives 6, unless
      // the floor is higher. The inner min keeps a font already below the floor from being
      // enlarged.
      if (textH > room) s.FontSize = std::max(std::min(font, kFitFontFloor), font * room / textH);
      base = s.FontSize;
      l.y[1] = std::min(l.y[1], faceBottom - s.TextHeight());
      // Comes after the pull upwards and wins over it: the lines never overlap, even if the second
      // then runs past the face.
      l.y[1] = std::max(l.y[1], l.y[0] + s.TextHeight());
    }
  }
  for (int k = 0; k < 2; ++k) {
    // Fitting the first line may have shrunk the font, so the second starts again from the common
    // size.
    s.FontSize = base;
    l.font[k] = base;
    if (joinedOf(l.runs[k]).empty()) continue;
    // Just the second line makes way for the collision mark, and with a positive markTop only if
    // the line reaches down that far.
    const bool beside = k == 1 && secondEnd > 0 && (markTop <= 0 || l.y[1] + s.TextHeight() > markTop);
    const double end = beside ? std::min(secondEnd, t.x + t.w - rimX) : t.x + t.w - rimX;
    sNameRunsToFit(s, l.runs[k], end - l.x);
    const std::string joined = joinedOf(l.runs[k]);
    // Read after the fitting, and the plate below is measured at this same size, so that it
    // matches the text printed later.
    l.font[k] = s.FontSize;
    s.CurrentX = l.x;
    s.CurrentY = l.y[k];
    sIconFacePlate(s, cell, t.x, t.y, t.w, t.h, s.TextWidth(joined), s.TextHeight());
  }
  s.FontSize = font;
}

// Kept apart from the placing so that the caller can draw mask lines and frames between plates and
// texts.
void sSheetCellLinesPrint(DrawSurface& s, const SheetCellLines& l) {
  const double font = s.FontSize;
  for (int k = 0; k < 2; ++k) {
    s.FontSize = l.font[k];
    s.CurrentX = l.x;
    s.CurrentY = l.y[k];
    sNameRunsPrint(s, l.runs[k]);
  }
  s.FontSize = font;
}

// The geometry is returned even when there is nothing to draw; the sheet has then been cleared and
// stays blank.
SheetGeom sSheetGridDraw(DrawSurface& s, const SheetPaint& p) {
  const TimetableData& d = gData;
  const OptionData& o = gOpt;
  const int days = std::clamp<int>(d.Nissuu, 0, kMaxDays);
  const int periods = std::clamp<int>(d.Jigensuu, 0, kMaxPeriods);
  const SheetGeom g = fSheetGeom(p.kind, s.ScaleWidth(), s.ScaleHeight(), days, periods);
  s.Cls();
  s.FontSize = p.cellFont;
  const SlotGrid* grid = fSheetGrid(p.kind, p.rec);
  if (!grid || days < 1 || periods < 1) return g;
  const bool cls = p.kind == SheetKind::Class;
  const bool tea = p.kind == SheetKind::Teach;
  const bool rated = cls || tea;  // severity and hover frames
  const PictureClip& strip = fPicClip1();
  // A line is one point taller than the font, at 20 twips a point: size 9 gives 200.
  const double lineH = (p.cellFont + 1) * 20;
  // Element (0, 0) is the switch for the whole proposal mask; the slots themselves start at (1,
  // 1).
  const bool proposalMask = o.OptMaskGrid.at(0, 0) != 0;
  const bool own = ownMask(p);
  for (int day = 1; day <= days; ++day) {
    for (int per = 1; per <= periods; ++per) {
      const double x = (day - 1) * g.ColW + 10, y = (per - 1) * g.RowH + 10;
      const double w = g.KomaW + 20, h = g.KomaH + 20;
      const KomaSlot* sl = fSheetSlot(p.kind, p.rec, day, per);
      const KomaSlotNo* no = fSheetSlotNo(p.kind, p.rec, day, per);
      int n = 0, e = 0, m = 0, f = 0, st = 0;
      // Without adjust, or for an empty slot, the five values stay 0. Otherwise they describe the
      // first piece, and further ones show up just in the count n.
      if (p.adjust && sl && no && sl->SlotCnt >= 1) {
        n = sl->SlotCnt;
        e = sl->SlotIdx[1];
        m = sl->SlotHead[1];
        f = no->FirstKoma[1];
        st = no->SlotStat[1];
      }
      const int value = grid->at(day, per);
      const int cell = p.adjust ? fSheetAdjustCell(p.kind, st, value) : fSheetSetCell(p.kind, value);
      // A cell number outside 0 to 63 paints no picture; lines and texts are still drawn.
      if (cell >= 0 && cell <= 63) s.PaintPicture(strip.GraphicCell(cell), x, y, w, h);
      if (!p.adjust) continue;
      const int kind = st >= 30 ? 2 : 1;
      // The two text lines of the piece, laid before the lines and frames.
      SheetCellLines lines;
      // With no piece both lines stay empty, and the placing and printing below then draw nothing
      // for them.
      if (n > 0) pieceLines(p, kind, e, f, m, lines.runs);
      // The second line ends where the collision mark of two or more pieces
      // begins.
      const double markX = day * g.ColW - 20 - lineH;
      // The 0 for a single piece means no mark, so the second line may use the full face. With
      // ColW 1000, lineH 200 and two pieces on day 2 it ends at 2000 - 20 - 200 = 1780 at the
      // latest.
      sSheetCellLinesPlace(s, lines, cell, {x, y, w, h}, (day - 1) * g.ColW, (per - 1) * g.RowH, lineH,
                           n > 1 ? markX : 0);
      // Mask lines.
      if (proposalMask && o.OptMaskGrid.at(day, per) > 0) s.Line(x, y, x + w, y + h, kRed);
      if (chkTeaMASK(e, st, m) == 1 || (tea && own)) s.Line(x + w, y, x, y + h, kRed);
      // own belongs to the sheet's record, so it counts as class mask on a class sheet and as
      // subject mask on a subject sheet. On a teacher's sheet it went into the diagonal above.
      const bool clsMask = cls ? (own || chkClsMASK(e, st, 0) == 1) : chkClsMASK(e, st, m) == 1;
      const bool lsnMask = cls ? chkLsnMASK(e, st, 0) == 1 : ((own && !tea) || chkLsnMASK(e, st, m) == 1);
      if (clsMask) s.Line(x + w, y + g.KomaH / 2.0, x, y + g.KomaH / 2.0, kRed);
      if (lsnMask) s.Line(x + w, y + g.KomaH / 2.0, x, y + g.KomaH / 2.0, kRed);
      const double fx2 = x + g.KomaW, fy2 = y + g.KomaH + 18;
      // Frames: change, then severity (class sheet), the hover frame last.
      const bool placed = (st >= 10 && st <= 23) || (st >= 30 && st <= 43);
      // The change check is called just for states 10 to 23 and 30 to 43, and while ItteView is
      // on.
      if (placed && gUndo.ItteView > 0 &&
          fItteHenkouCHK(static_cast<int16_t>(kind), static_cast<int16_t>(e), 0, static_cast<int16_t>(day),
                         static_cast<int16_t>(per)) > 0)
        s.Box(x, y, fx2, fy2, kBlue);
      if (rated && n > 0) {
        const int sev = fKomaHyokaAt(static_cast<int16_t>(kind), static_cast<int16_t>(e), static_cast<int16_t>(f),
                                     static_cast<int16_t>(m), static_cast<int16_t>(day), static_cast<int16_t>(per));
        // The two ranges do not meet, so a piece gets one severity frame at most; 0 to 3 gets
        // none. It uses the rectangle of the change frame and covers it.
        if (o.JOHOV == 0 && sev >= 4 && sev <= 6) s.Box(x, y, fx2, fy2, kYellowFrame);
        if (o.JOHOV == 0 && sev >= 7 && sev <= 9) s.Box(x, y, fx2, fy2, kRedFrame);
      }
      // Texts.
      sSheetCellLinesPrint(s, lines);
      // Collision mark.
      if (n > 1) {
        const double cx = markX, cy = (per - 1) * g.RowH + lineH;
        // A leading blank keeps single digits in line with two-digit counts: 3 gives " 3", 12
        // gives "12".
        const std::string count = n > 9 ? std::to_string(n) : " " + std::to_string(n);
        if (o.OPTDBLV == 0) {
          const double keep = s.FontSize;
          s.FontSize = keep * 0.6;
          s.CurrentX = cx;
          s.CurrentY = cy;
          s.Print(count, false);
          s.FontSize = keep;
        } else {
          // The other style thickens the right and bottom edges with bars of 20 twips and prints
          // the count at full size, where 12 pieces become "*".
          s.BoxFill(x + g.KomaW, y, x + g.KomaW + 20, y + h, 0);
          s.BoxFill(x, y + g.KomaH, x + w, y + g.KomaH + 20, 0);
          s.ForeColor = 0;
          s.CurrentX = cx;
          s.CurrentY = cy;
          s.Print(n > 9 ? "*" : count, false);
        }
      }
      // Both number and kind must match, because the two kinds index different tables and can
      // share a number. Drawn last, it covers a severity frame on the same rectangle.
      if (rated && n > 0 && e == p.hoverNo && kind == p.hoverKind) s.Box(x, y, fx2, fy2, kMagenta);
    }
  }
  return g;
}

void sSheetDayHeadDraw(DrawSurface& s) {
  const TimetableData& d = gData;
  s.Cls();
  const int days = d.Nissuu;
  if (days < 1 || days > kMaxDays) return;
  // The column width in points, so that it compares directly with a font size. 7000 twips over 5
  // days give 70; a height of 300 gives 15, and the smaller one becomes the size.
  const double w = s.ScaleWidth() / days / 20;
  const double size = std::max(1.0, std::min(w, s.ScaleHeight() / 20));
  s.FontSize = size;
  s.ForeColor = 0;
  // Returns after Cls, so with this option the heading is blank.
  if (gOpt.OBIFLG > 0) return;
  static const char* const kDays[] = {"月", "火", "水", "木", "金", "土", "日"};
  for (int i = 1; i <= days; ++i) {
    const std::string label = d.YoubiLabel[i];
    const std::string first = Left(label, 1);
    s.CurrentY = s.ScaleHeight() - size * 20;
    if (std::find(std::begin(kDays), std::end(kDays), first) != std::end(kDays)) {
      // Centres one character: half the spare width in twips is (70 - 15) * 10 = 550, so day 2
      // starts at 1400 + 550 = 1950. Labels that do not begin with a weekday character get up to
      // three characters from the left edge instead.
      s.CurrentX = w * 20 * (i - 1) + (w - size) * 10;
      s.Print(first, false);
    } else {
      s.CurrentX = w * 20 * (i - 1) + 10;
      s.Print(Left(label, 3), false);
    }
  }
}

void sSheetPeriodHeadDraw(DrawSurface& s) {
  const TimetableData& d = gData;
  const int periods = d.Jigensuu;
  if (periods < 1 || periods > kMaxPeriods) return;
  s.Cls();
  const double h = s.ScaleHeight() / periods / 20;
  const double size = std::max(1.0, std::min(h, s.ScaleWidth() / 20));
  const double width = s.ScaleWidth();
  s.FontSize = size;
  s.ForeColor = 0;
  for (int i = 1; i <= periods; ++i) {
    const std::string label = d.JigenLabel[i];
    // Centres the line in its row: with h 30 and size 12, period 3 starts at 1200 + 180 = 1380.
    const double y = h * 20 * (i - 1) + (h - size) * 10;
    if (Len(label) >= 2 && s.CurrentX > 10) {
      s.CurrentY = y;
      s.CurrentX = width - size * 32;
      s.Print(Left(label, 1), false);
      s.CurrentY = y;
      s.CurrentX = width - size * 19;
      s.Print(Mid(label, 2, 1), false);
    } else {
      s.CurrentY = y;
      // One full-width character takes size * 20 twips, so it ends flush with the right edge.
      s.CurrentX = width - size * 20;
      if (gOpt.OBIFLG > 0) s.Print(std::to_string(i), true);
      else s.Print(Left(label, 1), false);
    }
  }
}

}  // namespace hm
