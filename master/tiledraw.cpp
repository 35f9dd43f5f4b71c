/*
 * Paints one master tile on a surface. sTileDraw clears it, prints the name line and then branches
 * on the attribute switch of the tile's kind in gUi: 0 gives the week grid through sTileGridDraw,
 * another value the attribute rows. The grid combines the record's own SlotGrid with two parallel
 * slot rows, one saying which piece stands in a slot and one giving its first piece and state.
 * Data and options are read from gData, gOpt and gUi; what changes is the surface, including its
 * pen, font size and print position.
 */
#include "master/tiledraw.h"

#include <algorithm>

#include "common/globals.h"
#include "common/tiletext.h"
#include "engine/checks/slot/masks.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/icon_strip.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int32_t kMaskRed = 0x0000FF;

// Null for an index outside the table. Index 0 passes here, while gridOf starts at 1, so gridOf
// decides whether a record is drawn.
const KomaSlotRow* slotsOf(TileKind k, int i) {
  const TimetableData& d = gData;
  const KomaSlotRows* v = k == TileKind::Class   ? &d.KomaSlotC
                                      : k == TileKind::Room    ? &d.KomaSlotR
                                      : k == TileKind::Subject ? &d.KomaSlotL
                                                               : &d.KomaSlotT;
  return i >= 0 && i < static_cast<int>(v->size()) ? &(*v)[i] : nullptr;
}

const KomaSlotNoRow* slotNosOf(TileKind k, int i) {
  const TimetableData& d = gData;
  const KomaSlotNoRows* v = k == TileKind::Class   ? &d.KomaSlotNoC
                                        : k == TileKind::Room    ? &d.KomaSlotNoR
                                        : k == TileKind::Subject ? &d.KomaSlotNoL
                                                                 : &d.KomaSlotNoT;
  return i >= 0 && i < static_cast<int>(v->size()) ? &(*v)[i] : nullptr;
}

// The index must pass both the record count and the vector's size: with ClassCnt 12, class 13
// gives null even if the table is longer.
const SlotGrid* gridOf(TileKind k, int i) {
  const TimetableData& d = gData;
  auto at = [i](const auto& tbl, int cnt) -> const SlotGrid* {
    return i >= 1 && i <= cnt && i < static_cast<int>(tbl.size()) ? &tbl[i].Grid : nullptr;
  };
  switch (k) {
    case TileKind::Class: return at(d.ClassTbl, d.ClassCnt);
    case TileKind::Room: return at(d.RoomTbl, d.RoomCnt);
    case TileKind::Subject: return at(d.LessonTbl, d.LessonCnt);
    default: return at(d.TeachTbl, d.TeachCnt);
  }
}

// The record's own mask flag in force for every cell of its tile.
bool ownMask(TileKind k, int i) {
  // The tables are indexed without a check, so i must already have passed gridOf. Rooms have no
  // mask flag of their own here and give false.
  const TimetableData& d = gData;
  const OptionData& o = gOpt;
  switch (k) {
    case TileKind::Class: return o.OPTMASKC > 0 && d.ClassTbl[i].Mask > 0;
    case TileKind::Subject: return o.OPTMASKL > 0 && d.LessonTbl[i].Mask > 0;
    case TileKind::Teacher: return o.OPTMASKT > 0 && d.TeachTbl[i].Mask > 0;
    default: return false;
  }
}

int16_t ryakSwitch(TileKind k) {
  const UiState& u = gUi;
  switch (k) {
    case TileKind::Class: return u.RyakFLGC;
    case TileKind::Room: return u.RyakFLGR;
    case TileKind::Subject: return u.RyakFLGL;
    default: return u.RyakFLGT;
  }
}

// The short name of the piece's subject (class and room tiles: its first
// character) or class (subject and teacher tiles), with its pen.
bool shortName(TileKind k, int i, int16_t e, int16_t stat, int16_t first, int16_t head, std::string& text,
               int32_t& pen) {
  const TimetableData& d = gData;
  const auto idx = static_cast<int16_t>(i);
  // The sixth argument of the two lookups tells which kind idx belongs to: 1 class, 2 room, 3
  // subject, 4 teacher. When the lookup yields no valid record, text and pen stay as the caller
  // set them.
  if (k == TileKind::Class || k == TileKind::Room) {
    const int16_t l = fKomaLessonGet(e, stat, first, head, k == TileKind::Class ? 1 : 2, idx);
    if (l < 1 || l > d.LessonCnt) return false;
    text = Left(Trim(d.LessonTbl[l].Ryaku2), 1);
    pen = d.UseColorL >= 1 ? d.LessonTbl[l].Color : 0;
    return true;
  }
  const int16_t c = fKomaClassGet(e, stat, first, head, k == TileKind::Subject ? 3 : 4, idx);
  if (c < 1 || c > d.ClassCnt) return false;
  text = Trim(d.ClassTbl[c].Ryaku2);
  pen = d.UseColorC >= 1 ? d.ClassTbl[c].Color : 0;
  return true;
}

}  // namespace

void sTileGridDraw(DrawSurface& s, TileKind k, int i, const TilePage& pg) {
  const SlotGrid* grid = gridOf(k, i);
  const KomaSlotRow* komaRow = slotsOf(k, i);
  const KomaSlotNoRow* noRow = slotNosOf(k, i);
  // This return must stay ahead of ownMask, which indexes the tables unchecked. Missing slot rows
  // do not stop the drawing: the cells then show the record's own code with no piece.
  if (!grid) return;
  const TimetableData& d = gData;
  const OptionData& o = gOpt;
  const PictureClip& strip = fPicClip1();
  // Cell (0, 0) is the switch for the whole mask grid. Days and periods count from 1, so it
  // collides with no real slot.
  const bool proposalMask = o.OptMaskGrid.at(0, 0) != 0;
  const bool own = ownMask(k, i);
  const bool ryak = ryakSwitch(k) == 1;
  const int days = std::clamp<int>(d.Nissuu, 0, kMaxDays);
  const int periods = std::clamp<int>(d.Jigensuu, 0, kMaxPeriods);
  const double cw = pg.CellWidth, ch = pg.CellHeight;
  for (int day = 1; day <= days; ++day) {
    for (int p = 1; p <= periods; ++p) {
      // With a DayStep of 30, day 3 starts at x = 2 × 30 + 10 = 70. The period works the same way,
      // moved down by GridTop and rounded.
      const double x = (day - 1) * pg.DayStep + 10;
      const double y = fTileRound((p - 1) * pg.PeriodStep + 10 + pg.GridTop);
      const int slot = slotIndex(day, p);
      // The zeros stand for an empty slot. They still go to fTileCell and the mask checks, and
      // stat 0 keeps the short name from being printed.
      int16_t e = 0, head = 0, first = 0, stat = 0;
      if (komaRow && noRow && (*komaRow)[slot].SlotCnt >= 1) {
        e = (*komaRow)[slot].SlotIdx[1];
        head = (*komaRow)[slot].SlotHead[1];
        first = (*noRow)[slot].FirstKoma[1];
        stat = (*noRow)[slot].SlotStat[1];
      }
      const int cell = fTileCell(k, grid->at(day, p), stat);
      // A code outside 0 to 63 has no picture to paint, but its mask lines and short name are
      // still drawn. The picture comes first because it would cover them.
      if (cell >= 0 && cell <= 63) s.PaintPicture(strip.GraphicCell(cell), x, y, cw, ch);
      if (proposalMask && o.OptMaskGrid.at(day, p) >= 1) s.Line(x, y, x + cw, y + ch, kMaskRed);
      // The teacher's own flag strikes empty cells too, since it does not depend on a piece. Class
      // and subject masks below share one horizontal line at half height and look alike.
      if (chkTeaMASK(e, stat, head) == 1 || (k == TileKind::Teacher && own))
        s.Line(x, y, x + cw - 1, y + ch, kMaskRed);
      if (chkClsMASK(e, stat, head) == 1 || (k == TileKind::Class && own))
        s.Line(x, y + ch / 2, x + cw - 1, y + ch / 2, kMaskRed);
      if (chkLsnMASK(e, stat, head) == 1 || (k == TileKind::Subject && own))
        s.Line(x, y + ch / 2, x + cw - 1, y + ch / 2, kMaskRed);
      std::string text;
      int32_t pen = 0;
      // The order of the tests matters: shortName fills text and pen before text is tested for
      // being empty.
      if (ryak && stat != 0 && shortName(k, i, e, stat, first, head, text, pen) && !text.empty()) {
        s.ForeColor = pen;
        s.FontSize = 0.8 * pg.TileScale;
        s.CurrentX = x + 2;
        s.CurrentY = y + 2;
        s.Print(text, false);
      }
    }
  }
}

void sTileDraw(DrawSurface& s, TileKind k, int i, const TilePage& pg, bool cond) {
  s.Cls();
  const int32_t pen = fTileNameColor(k, i);
  s.ForeColor = pen;
  s.FontSize = pg.TileScale;
  s.CurrentX = 10;
  s.CurrentY = 0;
  // A name wider than the tile is set smaller to fit it.
  const std::string name = fFontToFit(s, fTileName(k, i), s.ScaleWidth() - 20);
  s.Print(name, false);
  // fFontToFit may have left a smaller size behind for a long name.
  s.FontSize = pg.TileScale;
  const UiState& u = gUi;
  // Indexed by the numeric value of TileKind, so the order here must follow that enum.
  const int16_t zoku[] = {u.ZokuseiC, u.ZokuseiR, u.ZokuseiL, u.ZokuseiT};
  if (zoku[static_cast<int>(k)] == 0) {
    sTileGridDraw(s, k, i, pg);
    return;
  }
  for (const TileRow& r : fTileZokuRows(k, i, pg.TileScale, cond)) {
    s.ForeColor = r.color;
    // Row sizes are relative to the tile: a fontScale of 0.8 at TileScale 10 prints at 8 points.
    s.FontSize = r.fontScale * pg.TileScale;
    s.CurrentX = r.x;
    s.CurrentY = r.y;
    s.Print(r.text, false);
  }
  s.ForeColor = pen;
}

}  // namespace hm
