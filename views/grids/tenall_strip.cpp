// The two strips under the overview grid: the remaining pieces (Disp0) and
// the auxiliary rows (Disp2, sHojoReDisp).
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/itteview.h"
#include "common/komagrid.h"
#include "common/tiletext.h"
#include "engine/base/komainfo.h"
#include "engine/checks/slot/masks.h"
#include "platform/qt/draw_surface.h"
#include "platform/text.h"
#include "views/grids/gridshare.h"
#include "views/grids/iconstrip.h"
#include "views/grids/tenall.h"
#include "views/grids/tenall_layout.h"
#include "views/grids/tenall_slot.h"
#include "views/viewsutil.h"

namespace hm {

namespace {

constexpr int32_t kCyan = RGB(0, 255, 255);
constexpr int32_t kYellow = RGB(255, 255, 0);

// Entry 0 of the list holds the number of pieces in Idx, and the pieces start at 1. The count is
// held to the entries that exist, so loops up to it stay inside the list.
int nokoriCount() {
  const auto& l = gData.NokoriList;
  return l.empty() ? 0 : std::clamp<int>(l[0].Idx, 0, static_cast<int>(l.size()) - 1);
}

}  // namespace

// Draws up to iNokoriDisp pieces from position start, where 0 means the position of the last call,
// kept in Nstart. The si fields of v_ are used as scratch for each tile and end up describing the
// last one drawn.
void TenallGrid::Disp0(int start) {
  DrawSurface& s = pic3_;
  // Has to come before the count is read, since the count is stored in the list itself.
  sNokoriListSET();
  s.Cls();
  const int count = nokoriCount();
  if (count == 0) {
    s.ForeColor = kTenallBlack;
    s.Print("なし");
    v_.Nstart = 1;
    return;
  }
  const int n = std::max<int>(v_.iNokoriDisp, 1);
  int st = start != 0 ? start : v_.Nstart;
  // The last start that fills the strip: 7 pieces with 5 shown give 3. With 3 pieces and 5 shown
  // it gives -1, so the raise to 1 must follow.
  if (st > count - n + 1) st = count - n + 1;
  if (st < 1) st = 1;
  v_.Nstart = static_cast<int16_t>(st);

  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  const int ratio = fFontRatioUsed(gUi.FontRatio);
  // A third of the strip's height in points, at 20 twips a point, scaled by the ratio out of 12: H
  // 960 gives 16 at ratio 12.
  const double f0 = H / 20 / 3 * ratio / 12;
  s.FontSize = f0;
  // A slot's tile with its grey rim; the texts stand on its face.
  const double rimX = fTileRim(W / n + 10), rimY = fTileRim(H);
  auto line = [&](double x, double y, const std::string& text, int32_t color) {
    const int len = Len(text);
    // Beyond four characters the size falls with the length. At H 960 and ratio 12, five give
    // about 14.2 and eight about 8.9, before the width is tested.
    if (len > 4) s.FontSize = (H / 18 / 3 * ratio / 3) / len;
    // A name wider than the slot's face is set smaller to fit it.
    const std::string shown = fFontToFit(s, text, W / n - 2 * rimX - 2);
    s.CurrentX = x;
    // A name set smaller stands in the middle of its line, clear of the rim.
    s.CurrentY = y + (f0 - s.FontSize) * 10;
    s.ForeColor = color;
    if (!shown.empty()) s.Print(shown);
    s.FontSize = f0;
  };
  for (int j = st; j <= st + n - 1 && j <= count; ++j) {
    const NokoriRec& e = gData.NokoriList[j];
    const int d = j - st;
    const double x0 = d * W / n, x1 = (d + 1) * W / n;
    // The list marks a group with Kind 1, while siKind and SelInfo.Kind use 2 for a group and 1
    // for a lesson.
    const bool group = e.Kind == 1;
    v_.siKind = group ? 2 : 1;
    v_.siJyugyo = group ? 0 : e.Idx;
    v_.siSJyugyo = group ? e.Idx : 0;
    v_.siClass = e.Class;
    v_.siRoom = e.Room;
    v_.siLesson = e.Lesson;
    v_.siTeach = e.Teach;

    const int icon = group ? (e.BlockLen >= 2 ? 59 : 3) : (e.BlockLen >= 2 ? 58 : 2);
    s.PaintPicture(fPicClip1().GraphicCell(icon), (d * W + 10) / n, 0, W / n + 10, H);
    // A remaining piece sits in no slot, so day and period are passed as 0 and the block tells it
    // apart.
    const bool changed =
        gUndo.ItteView > 0 && fItteHenkouCHK(static_cast<int16_t>(group ? 2 : 1), e.Idx, e.BlockId, 0, 0) > 0;

    const double tx = x0 + rimX + 2;
    line(tx, rimY, fMasterName(4, e.Teach), fNameColor(4, e.Teach));
    if (group)
      line(tx, H / 3 + 2, fSentakuKomaName(e.Idx, e.BlockId, e.Teach, 0, 0), fNameColor(5, e.Idx));
    else
      line(tx, H / 3 + 2, fMasterName(3, e.Lesson), fNameColor(3, e.Lesson));
    line(tx, 2 * H / 3 + 2, fMasterName(1, e.Class), fNameColor(1, e.Class));

    if (changed) {
      s.Box(x0 + 2, 2, x1 - 22, H - 30, kTenallBlue);
      s.Box(x0 + 4, 4, x1 - 24, H - 32, kTenallBlue);
      s.Box(x0 + 6, 6, x1 - 26, H - 34, kTenallBlue);
    }
    // The block is compared as well as the index, so that two remaining blocks of one lesson are
    // not both framed. Drawn after the change frame, whose middle box has the same corners and is
    // covered.
    if (SelInfo.Index != 0 && SelInfo.Kind == v_.siKind && SelInfo.Index == e.Idx && SelInfo.FirstKoma == e.BlockId) {
      s.Box(x0 + 1, 1, x1 - 22, H - 30, kCyan);
      s.Box(x0 + 4, 4, x1 - 24, H - 32, kYellow);
      s.Box(x0 + 7, 7, x1 - 26, H - 34, kTenallBlue);
    }
  }
}

// Position in the list of the piece with the highest IttePos. On a tie the first one wins, and 0
// comes back when no piece has a positive value. The list is read as it stands, without a refresh.
int TenallGrid::fNokoriLastFind() const {
  const int count = nokoriCount();
  if (count == 0 || gUndo.ItteDepth == 0) return 0;
  int best = 0, pos = 0;
  for (int i = 1; i <= count; ++i)
    if (gData.NokoriList[i].IttePos > best) {
      best = gData.NokoriList[i].IttePos;
      pos = i;
    }
  return pos;
}

// The shown state is made invalid too, or sHojoReDisp could take the emptied strip for one already
// drawn. iLastHojoRow stays, so a later sHojoReDisp(0) can bring that row back.
void TenallGrid::sHojoClear() {
  v_.HojoRows.fill(0);
  pic2_.Cls();
  hojoShown_.valid = false;
}

// Brings row to the front of the recent rows and redraws the strip, or skips the drawing when
// nothing it compares has changed. Row 0 stands for the last row used. The comparison covers rows,
// scroll position, column count, view and line count but not the slots' contents or the cell
// sizes, so a change in those needs force.
void TenallGrid::sHojoReDisp(int row, bool force) {
  if (row == 0) row = v_.iLastHojoRow;
  if (row == 0) return;
  v_.iLastHojoRow = static_cast<int16_t>(row);
  // What the strip would show: the rows after bringing row to the front.
  std::array<int16_t, 9> rows = v_.HojoRows;
  // Worked out on a copy, so the result can be compared with what is shown before v_.HojoRows
  // changes. Entry 0 is not used and is left out of the comparison.
  sRecentRowSET(rows, static_cast<int16_t>(row));
  const int lines = 1 + 3 * gGrid.DISP2;
  if (!force && hojoShown_.valid && std::equal(rows.begin() + 1, rows.end(), hojoShown_.rows.begin() + 1) &&
      hojoShown_.xstart == v_.Xstart && hojoShown_.xmax == v_.XMAX && hojoShown_.view == v_.ViewKind &&
      hojoShown_.lines == lines) {
    v_.HojoRows = rows;
    return;
  }
  pic2_.FontSize = pic1_.FontSize;
  for (int c = 0; c <= v_.XMAX; ++c) Disp2(c, row);
  // Recorded after the loop because Disp2 itself updates v_.HojoRows.
  hojoShown_ = {v_.HojoRows, v_.Xstart, v_.XMAX, v_.ViewKind, lines, true};
}

// Draws column c of the strip, one cell for each recent row, with column 0 for the names. Row 0
// clears the strip instead.
void TenallGrid::Disp2(int c, int row) {
  DrawSurface& s = pic2_;
  if (row == 0) {
    s.Cls();
    hojoShown_.valid = false;
    return;
  }
  sRecentRowSET(v_.HojoRows, static_cast<int16_t>(row));
  const int lines = 1 + 3 * gGrid.DISP2;
  const double Xd = v_.Xdiff, Yd = v_.Ydiff, A = v_.aida;
  // Teacher rows while the grid lists classes or rooms, class rows under teachers.
  const bool teachRows = v_.ViewKind != kTenallTeach;
  const TimetableData& g = gData;
  const int rowMax = teachRows ? g.TeachCnt : g.ClassCnt;
  int k = 0;
  for (int v = 1; v <= lines; ++v) {
    const int r = v_.HojoRows[v];
    const double top = (v - 1) * Yd;
    if (c == 0) {
      s.BoxFill(0, top - A, Xd - A, top + Yd - A, kTenallLight);
      s.Box(0, top - A, Xd - A, top + Yd - A, kTenallDarkGrey);
    }
    const int col = c >= 1 ? static_cast<int>(v_.Xstart + c - 1) : 0;
    const int day = std::max<int>(gGrid.dayOf(col), 0), period = std::max<int>(gGrid.periodOf(col), 0);
    // Ends the whole column at the first empty or unusable row, so lines after it are not drawn.
    // The name column's background is painted before this test, so an empty line still gets that.
    if (r == 0 || r > rowMax || col > kColDrawMax) return;
    s.Box(c * Xd, top, (c + 1) * Xd, top + Yd, c >= 1 && day % 2 == 0 ? kTenallLight : kTenallBlack);

    // fSlotPiece may leave some si fields alone, and a slot without a piece never reaches it.
    // Without this the cell would show the previous one's texts; siKind 0 makes stripTexts draw
    // nothing.
    siCRLTJSClear();
    int rec = 0, st = 0, pos = 0, member = 0, code = 0;
    bool changed = false;
    if (col >= 1) {
      TenallSlot sl;
      if (fEntitySlot(teachRows ? kTenallTeach : kTenallClass, r, day, period, sl)) {
        code = sl.code;
        const int stat1 = sl.no->SlotStat[1];
        if ((code == kSlotLesson || code == kSlotSatSource || code == kSlotLHR) && stat1 != 0) {
          if (sl.slot->SlotCnt >= 2) k = sl.slot->SlotCnt;
          st = stat1;
          // From here the entry's state, not the slot code, chooses the background picture.
          code = st;
          pos = sl.slot->SlotHead[1];
          fSlotPiece(sl, teachRows ? kTenallTeach : kTenallClass, r, v_, member);
          // fSlotPiece sets one of the two indexes to 0, so this picks the lesson or the group,
          // whichever the piece is.
          rec = v_.siJyugyo != 0 ? v_.siJyugyo : v_.siSJyugyo;
        }
      }
      changed = fItteHenkouCHK(v_.siKind, static_cast<int16_t>(rec), 0, static_cast<int16_t>(day),
                               static_cast<int16_t>(period)) > 0;
    }
    const double x = c * Xd, x2 = (c + 1) * Xd, y = top, y2 = top + Yd, ym = (v - 0.5) * Yd;
    if (col >= 1 && c >= 1) {
      if (period == 1 && day > 1) s.Line(x - 2, y, x + 2, y2, kTenallBlack);
      s.PaintPicture(fPicClip1().GraphicCell(fBackCell(code)), x, y, Xd + 0.85 * A, Yd);
      const SlotGrid& m = gOpt.OptMaskGrid;
      // Entry (0, 0) of the mask grid switches it on as a whole; the other entries belong to
      // slots.
      if (m.at(0, 0) != 0 && m.at(day, period) >= 1) s.Line(x, y, x2 + A, y2, kTenallMaskRed);
      // A falling line marks a masked slot, a rising one a masked teacher, and a level one a
      // masked class or subject. In the class view the strip's rows are teachers, which is why r
      // may index TeachTbl here; under the teacher view it indexes ClassTbl in the same way.
      if (chkTeaMASK(rec, st, pos) != 0 ||
          (v_.ViewKind == kTenallClass && gOpt.OPTMASKT >= 1 && r < static_cast<int>(g.TeachTbl.size()) &&
           g.TeachTbl[r].Mask >= 1))
        s.Line(x2 + A, y, x, y2, kTenallMaskRed);
      if (chkClsMASK(rec, st, pos) != 0 ||
          (v_.ViewKind == kTenallTeach && gOpt.OPTMASKC >= 1 && r < static_cast<int>(g.ClassTbl.size()) &&
           g.ClassTbl[r].Mask >= 1))
        s.Line(x2 + A, ym, x, ym, kTenallMaskRed);
      if (chkLsnMASK(rec, st, pos) != 0) s.Line(x2 + A, ym, x, ym, kTenallMaskRed);
      if (gUndo.ItteView > 0 && changed) s.Box(x, y, x2, y2 - 2, kTenallBlue);
    }
    s.ForeColor = kTenallBlack;
    if (c >= 1) stripTexts(x, y, day, period, member);
    if (c == 0) stripName(v, r);
    // A slot with two or more entries gets black bands at its right and bottom, with the count
    // beside them: 3 prints as 3, 12 as *.
    if (k >= 2 && gOpt.OPTDBLV == 1) {
      s.BoxFill(x2 - A - 6, y, x2 + A, y2, kTenallBlack);
      s.BoxFill(x, y2 - A - 6, x2 - A, y2, kTenallBlack);
      s.ForeColor = kTenallBlack;
      s.CurrentX = x2 + A / 2 - Yd / std::max<int>(v_.iLcnt, 1);
      s.CurrentY = y + A / 2;
      s.Print(k > 9 ? "*" : std::to_string(k));
    }
    // k is set only for slots with several entries, so it is reset here or the next line would
    // inherit the count.
    k = 0;
  }
}

// Prints the ticked items of the piece that fSlotPiece left in the si fields, one below the other,
// so it has to run before those are refilled.
void TenallGrid::stripTexts(double x, double y, int day, int period, int member) {
  if (v_.siKind == 0) return;
  DrawSurface& s = pic2_;
  const bool teachRows = v_.ViewKind != kTenallTeach;
  const double A = v_.aida;
  double o = 0;
  const int lines = std::max<int>(v_.iLcnt, 1);
  // First piece of entry 1 at the slot of the counterpart entity.
  auto firstKoma = [&](int kind, int idx) -> int16_t {
    TenallSlot sl;
    return fEntitySlot(kind, idx, day, period, sl) ? sl.no->FirstKoma[1] : int16_t{0};
  };
  // A group's label is looked up from the other side: by class in a teacher's row, by teacher in a
  // class's row, using the first piece that entity has in this slot.
  const auto groupLabel = [&] {
    return teachRows ? fSentakuKomaName(v_.siSJyugyo, firstKoma(kTenallClass, v_.siClass), 0, v_.siClass, 0)
                     : fSentakuKomaName(v_.siSJyugyo, firstKoma(kTenallTeach, v_.siTeach), v_.siTeach, 0, 0);
  };
  // As in the grid's cells: on the tile's face, clear of its rim, and a
  // name wider than the face set smaller to fit it, so the strip's names
  // narrow with the grid's cells.
  const double tileW = v_.Xdiff + 0.85 * A;
  const double left = std::max(A / 2, fTileRim(tileW)), top = std::max(A / 2, fTileRim(v_.Ydiff));
  // The width left between the starting point and the right rim; wider names are shrunk to it.
  const double room = tileW - fTileRim(tileW) - left;
  const double F = s.FontSize;
  for (int box : {0, 1, 3, 2}) {
    if (v_.Check1[box] == 0) continue;
    const ItemText t = itemText(box, teachRows, false, member, groupLabel);
    s.CurrentX = x + left;
    s.CurrentY = y + top + o;
    s.ForeColor = t.color;
    if (!t.text.empty()) {
      s.Print(fFontToFit(s, t.text, room));
      // Fitting may have changed the size, and the next item has to start from the full one.
      s.FontSize = F;
    }
    // An item that is ticked but has no text still takes its line, while an unticked one takes
    // none. Ydiff 500 with 3 lines moves down 167 each time.
    o += std::nearbyint(static_cast<double>(v_.Ydiff) / lines);
  }
}

// Here v is the line of the strip, counted from 1, and r the teacher or class shown on it.
void TenallGrid::stripName(int v, int r) {
  DrawSurface& s = pic2_;
  const bool teachRows = v_.ViewKind != kTenallTeach;
  const double Xd = v_.Xdiff, Yd = v_.Ydiff, A = v_.aida;
  const double top = (v - 1) * Yd;
  const TimetableData& g = gData;
  std::string name;
  if (teachRows) {
    if (gOpt.OPTMASKT > 0 && r < static_cast<int>(g.TeachTbl.size()) && g.TeachTbl[r].Mask == 1)
      s.Line(Xd + A, top, 0, top + Yd, kTenallMaskRed);
    name = fMasterName(4, r);
    s.CurrentX = A;
    s.ForeColor = fNameColor(4, r);
  } else {
    name = fMasterName(1, r);
    s.CurrentX = A / 2;
    s.ForeColor = fNameColor(1, r);
  }
  const double F = s.FontSize;
  const double fn = fStdFont();
  // Puts the name at the height of the cell's last text line, at 20 twips a point: F 10 with 3
  // lines gives 400 plus the gap. It uses F, the size before the name's own fitting.
  s.CurrentY = F * 20 * (v_.iLcnt - 1) + A + top;
  s.FontSize = fFittedFont(Len(name), Xd, Xd - A, F, fn, fFontRatioUsed(gUi.FontRatio));
  if (!name.empty()) s.Print(name);
  s.FontSize = fn;
}

}  // namespace hm
