// One cell of the overview grid (Disp1) with its texts and headers.
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/itteview.h"
#include "common/tiletext.h"
#include "engine/checks/slot/hyoka.h"
#include "engine/base/komainfo.h"
#include "engine/checks/slot/masks.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/qt/twips.h"
#include "platform/text.h"
#include "views/grids/gridshare.h"
#include "views/grids/iconstrip.h"
#include "views/grids/tenall.h"
#include "views/grids/tenall_layout.h"
#include "views/grids/tenall_slot.h"

namespace hm {

namespace {

constexpr int32_t kWhiteEdge = RGB(255, 255, 255);
constexpr int32_t kYellowFrame = RGB(240, 200, 0);
constexpr int32_t kRedFrame = RGB(255, 10, 0);
constexpr int32_t kPink = RGB(250, 100, 250);

// Lowest period of day d whose school-week code is exactly 1.
int firstLessonPeriod(int d) {
  const int periods = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  // A day outside the week, such as the 0 of an unmapped column, yields one past the last period,
  // the same answer as a day without a code 1.
  if (d < 1 || d > kMaxDays) return periods + 1;
  for (int p = 1; p <= periods; ++p)
    if (gData.SchoolGrid.at(d, p) == 1) return p;
  return periods + 1;
}

bool maskSwitchOn(int d, int p) {
  const SlotGrid& m = gOpt.OptMaskGrid;
  // Element (0, 0) is the master switch: while it is 0, no slot counts as masked, whatever its own
  // entry holds. The range tests come before the second lookup.
  return m.at(0, 0) != 0 && d >= 0 && d <= kMaxDays && p >= 0 && p <= kMaxPeriods && m.at(d, p) >= 1;
}

// Colour of a record of the piece's class, room, subject or teacher, whatever the switches.
int32_t recordColor(int kind, int idx) {
  const TimetableData& d = gData;
  auto color = [idx](const auto& tbl) -> int32_t {
    // An index outside the table gives black, so callers may pass 0 or a stale number.
    return idx >= 0 && idx < static_cast<int>(tbl.size()) ? tbl[idx].Color : kTenallBlack;
  };
  switch (kind) {
    case 1: return color(d.ClassTbl);
    case 2: return color(d.RoomTbl);
    case 3: return color(d.LessonTbl);
    case 4: return color(d.TeachTbl);
    default: return kTenallBlack;
  }
}

}  // namespace

// Disp1 compares a related row's entity with this count to leave out items that no longer exist;
// an unknown view counts 0.
int fEntityCount(int view) {
  const TimetableData& d = gData;
  switch (view) {
    case kTenallTeach: return d.TeachCnt;
    case kTenallClass: return d.ClassCnt;
    case kTenallRoom: return d.RoomCnt;
    case kTenallSubject: return d.LessonCnt;
    default: return 0;
  }
}

// JidColorSrc chooses which record lends its colour to the lesson ID. Values outside 0..4 take the
// group's colour, and a group number of 0 ends in black.
int32_t fLessonIdColor(int cls, int room, int subject, int teach, int group) {
  const TimetableData& d = gData;
  switch (gOpt.JidColorSrc) {
    case 0: return kTenallBlack;
    case 1: return recordColor(1, cls);
    case 2: return recordColor(2, room);
    case 3: return recordColor(3, subject);
    case 4: return recordColor(4, teach);
    default:  // the group's own colour; a lesson has none
      return group > 0 && group < static_cast<int>(d.SJyugyoTbl.size()) ? d.SJyugyoTbl[group].Color : kTenallBlack;
  }
}

// A lesson number wins over a group number. For a group the text belongs to one member row, so a
// member outside 1..kMaxSRows gives an empty string.
std::string fLessonIdText(int lesson, int group, int member) {
  const TimetableData& d = gData;
  if (lesson > 0 && lesson < static_cast<int>(d.JyugyoTbl.size())) return Trim(d.JyugyoTbl[lesson].Jid);
  if (group > 0 && group < static_cast<int>(d.SJyugyoTbl.size()) && member >= 1 && member <= kMaxSRows)
    return Trim(d.SJyugyoTbl[group].TextA[member]);
  return "";
}

double fFittedFont(int n, double w, double wn, double f, double s, int ratio) {
  // A point is 20 twips, so w / (f * 20) is the number of full-width characters that fit. With w
  // 600 and f 10 that is 3, and a name of up to 3 characters keeps size s. Testing f first avoids
  // dividing by zero.
  if (f > 0 && n <= w / (f * 20)) return s;
  // Spreads wn over n characters and half a character of margin: n 5, wn 576 and ratio 10 give 576
  // / 5.5 / 20, about 5.2 points. From 7 characters on the divisor stays at 6.5, so the size
  // shrinks no further here and rowHeader fits the rest with fFontToFit.
  if (n <= 6) return ratio * (wn / (n + 0.5) / 20) / 10;
  return wn / 6.5 / 20 * ratio / 10;
}

// Row numbers run 1..rowCount(). The room view reads its count from element 0 of RoomRows, so
// sRoomRowsSET has to run before that view is drawn.
int TenallGrid::rowCount() const {
  if (v_.Related) return std::max<int>(v_.KanrenRowCnt, 0);
  switch (v_.ViewKind) {
    case kTenallTeach: return std::max<int>(gData.TeachCnt, 0);
    case kTenallRoom: return v_.RoomRows.empty() ? 0 : v_.RoomRows[0].Room;
    default: return std::max<int>(gData.ClassCnt, 0);
  }
}

// Capacities 2 and 1 give the rows (1,1), (1,2), (2,1) and a count of 3 in element 0. A room with
// capacity 0 gets no row.
void TenallGrid::sRoomRowsSET() {
  const TimetableData& d = gData;
  v_.RoomRows.assign(1, RoomRow{});
  // An empty table makes this -1, and the loop below does not run.
  const int rooms = std::min<int>(d.RoomCnt, static_cast<int>(d.RoomTbl.size()) - 1);
  for (int room = 1; room <= rooms; ++room)
    for (int lane = 1; lane <= d.RoomTbl[room].Syuyou && v_.RoomRows.size() < 32767; ++lane)
      v_.RoomRows.push_back({static_cast<int16_t>(room), static_cast<int16_t>(lane)});
  // The limit of 32767 elements in the loop keeps this count within int16_t.
  v_.RoomRows[0].Room = static_cast<int16_t>(v_.RoomRows.size() - 1);
}

// The si* fields live in the window's variables and carry the current piece from Disp1 to the text
// methods. Without this reset a cell would show the piece of the cell drawn before it.
void TenallGrid::siCRLTJSClear() {
  v_.siClass = v_.siRoom = v_.siLesson = v_.siTeach = v_.siKind = v_.siJyugyo = v_.siSJyugyo = 0;
}

double TenallGrid::fStdFont() const {
  const int lines = std::max<int>(v_.iLcnt, 1);
  const int ratio = v_.OwnFontRatio != 0 ? v_.OwnFontRatio : gUi.FontRatio;
  // Shares the cell height among the lines plus half a line of margin. Ydiff 600 with 2 lines
  // gives 600 / 2.5 / 21, about 11.4, which the used ratio then scales in tenths.
  return v_.Ydiff / (lines + 0.5) / 21.0 * fFontRatioUsed(ratio) / 10.0;
}

void TenallGrid::sGridDisp() {
  for (int i = 0; i <= v_.XMAX; ++i)
    for (int j = 0; j <= v_.YMAX; ++j) Disp1(i, j, 0);
}

// Paints one cell from bottom to top: background picture, text plates, mask lines and frames, drag
// marks, texts, entry count, selection frame. Later layers cover earlier ones, so moving a step
// changes what stays visible. The i and j are screen positions; c and r below are the slot column
// and list row they stand for.
void TenallGrid::Disp1(int i, int j, int mark) {
  DrawSurface& s = pic1_;
  const double W = v_.Xdiff, H = v_.Ydiff, A = v_.aida;
  // The corner returns before the si* fields and the cell origin are set, as it needs neither.
  if (i == 0 && j == 0) {
    s.BoxFill(0, 0, W - A, H - A, kTenallLight);
    s.Box(0, 0, W - A, H - A, kTenallDarkGrey);
    s.Line(0, 0, W - A, H - A, kTenallDarkGrey);
    return;
  }
  siCRLTJSClear();
  v_.iXdiff = static_cast<int32_t>(i * W);
  v_.jYdiff = static_cast<int32_t>(j * H);
  const double X = v_.iXdiff, Y = v_.jYdiff;
  // A row below the picture's last pixel would be drawn where nobody sees it.
  if (Y > s.ScaleHeight() - Twips::perPixel()) return;
  if (i == 0 || j == 0) {
    s.BoxFill(X, Y, X + W - A, Y + H - A, kTenallLight);
    s.Box(X, Y, X + W - A, Y + H - A, kTenallDarkGrey);
  }

  // Screen column 1 shows Xstart: with Xstart 13, i = 3 is slot column 15. Column 0 and unmapped
  // columns become day 0, period 0.
  const int c = i == 0 ? 0 : static_cast<int>(v_.Xstart + i - 1);
  const int d = std::max<int>(gGrid.dayOf(c), 0), p = std::max<int>(gGrid.periodOf(c), 0);
  const int r = j == 0 ? 0 : static_cast<int>(v_.Ystart + j - 1);
  const int f = firstLessonPeriod(d);
  // The row's view kind and entity (the related-information grid's rows each
  // have their own kind).
  const GridRow row = fGridRow(v_, r);
  const int view = row.view, n = row.entity;
  if (v_.Related) {
    // An item deleted since the list was made draws nothing in its row.
    if (view >= 0 && (n > fEntityCount(view) || c > kColDrawMax)) return;
  } else if (r > rowCount() || c > kColDrawMax) {
    return;
  }
  const bool pastList = v_.Related && r > v_.KanrenRowCnt;

  // Body cells of odd days get black outlines and those of even days white ones, which sets
  // neighbouring days apart. Header cells are black throughout.
  const int32_t edge = (i < 1 || j < 1 || d % 2 == 1) ? kTenallBlack : kWhiteEdge;
  // A body cell draws its outline again over its picture; once is enough there.
  const bool body = i >= 1 && j >= 1 && c >= 1 && !pastList;
  // The background picture would cover an outline drawn here, so body cells get theirs after the
  // picture.
  if (!body) s.Box(X, Y, X + W, Y + H, edge);
  if (pastList) return;
  if (c < 0 || r < 0) {
    s.BoxFill(X, Y, X + W - A, Y + H - A, kWhiteEdge);
    s.Box(X, Y, X + W - A, Y + H - A, kTenallDarkGrey);
    return;
  }

  // The piece of the row's entity at the slot.
  int state = 0, entryCount = 0, idx = 0, head = 0, first = 0, member = 0, severity = 0;
  bool grabbedHit = false, changed = false;
  TenallSlot sl;
  if (c >= 1 && r >= 1 && fTenallSlot(v_, r, d, p, sl)) {
    // The slot's own code is the state to draw until a piece is found; then the piece's status
    // replaces it. An idx of 0 means no piece for the rest of the method.
    state = sl.code;
    if (sl.code == kSlotLesson || sl.code == kSlotSatSource || sl.code == kSlotLHR) {
      // An entry number outside 1..kSlotEntries reads as status 0, that is, no piece, and keeps
      // the array index in range.
      const int stat = sl.e >= 1 && sl.e <= kSlotEntries ? sl.no->SlotStat[sl.e] : 0;
      // The auxiliary grid counts a teacher's entries only under a piece.
      const bool counted = !v_.Aux || v_.Related || view != kTenallTeach || stat != 0;
      if (sl.slot->SlotCnt >= 2 && counted) entryCount = sl.slot->SlotCnt;
      if (stat != 0) {
        state = stat;
        idx = sl.slot->SlotIdx[sl.e];
        head = sl.slot->SlotHead[sl.e];
        first = sl.no->FirstKoma[sl.e];
        const int kind = fSlotPiece(sl, view, n, v_, member);
        if (kind != 0) {
          severity = fKomaHyokaAt(static_cast<int16_t>(kind), static_cast<int16_t>(idx), static_cast<int16_t>(first),
                                  static_cast<int16_t>(head), static_cast<int16_t>(d), static_cast<int16_t>(p));
          // Lessons and lesson groups are numbered in separate tables, so the same index can occur
          // in both and the kind has to match too.
          grabbedHit = GrabInfo.Index == idx && GrabInfo.Kind == kind;
          changed = fItteHenkouCHK(static_cast<int16_t>(kind), static_cast<int16_t>(idx), 0,
                                   static_cast<int16_t>(d), static_cast<int16_t>(p)) > 0;
        }
      } else {
        // Leaves siKind at 0, so the cell counts as empty for the texts and the selection frame.
        siCRLTJSClear();
      }
    }
  }

  // The piece's text lines, placed once: the plates go under them before the
  // marks, the texts over the marks.
  const std::vector<CellLine> lines = i >= 1 && j >= 1 ? cellLines(member, first, view) : std::vector<CellLine>{};
  if (body) {
    const QImage back = fPicClip1().GraphicCell(fBackCell(state));
    // Marks the border between two days; day 1 has no day before it.
    if (p == 1 && d > 1) s.Line(X - 2, Y, X + 2, Y + H, kTenallBlack);
    s.PaintPicture(back, X, Y, W + 0.85 * A, H);
    // The names stand on plates of the face, as on the detail sheets, not
    // on a block's white square; laid now, so that the marks stay above.
    cellPlates(fBackCell(state), lines);
    // The slot mask runs from top left to bottom right and the teacher mask along the other
    // diagonal, so both can be read in one cell. Class and subject masks share the horizontal line
    // through the middle.
    if (maskSwitchOn(d, p)) s.Line(X, Y, X + W + A, Y + H, kTenallMaskRed);
    s.Box(X, Y, X + W, Y + H, edge);

    const TimetableData& g = gData;
    // Without a piece, state holds the slot's own code, which is no piece status; the mask checks
    // get 0 instead.
    const int pieceStat = idx != 0 ? state : 0;
    // A teacher mask applies through the piece in the cell or through the row's own teacher, so in
    // the teacher view a masked teacher's empty cells are struck out as well. The class mask works
    // the same way.
    const bool teachMasked =
        chkTeaMASK(idx, pieceStat, head) != 0 ||
        (view == kTenallTeach && n <= g.TeachCnt && n < static_cast<int>(g.TeachTbl.size()) &&
         gOpt.OPTMASKT >= 1 && g.TeachTbl[n].Mask >= 1);
    if (teachMasked) s.Line(X + W + A, Y, X, Y + H, kTenallMaskRed);
    const bool classMasked = chkClsMASK(idx, pieceStat, head) != 0 ||
                             (view == kTenallClass && n <= g.ClassCnt &&
                              n < static_cast<int>(g.ClassTbl.size()) && gOpt.OPTMASKC >= 1 && g.ClassTbl[n].Mask >= 1);
    if (classMasked) s.Line(X + W + A, Y + H / 2, X, Y + H / 2, kTenallMaskRed);
    // The related-information grid marks a subject row's own mask; the other
    // grids the subject of the piece.
    const int subject = v_.Related ? (view == kTenallSubject ? n : 0) : v_.siLesson;
    const bool subjectMasked = chkLsnMASK(idx, pieceStat, head) != 0 ||
                               (subject >= 1 && subject <= g.LessonCnt &&
                                subject < static_cast<int>(g.LessonTbl.size()) && gOpt.OPTMASKL >= 1 &&
                                g.LessonTbl[subject].Mask >= 1);
    if (subjectMasked) s.Line(X + W + A, Y + H / 2, X, Y + H / 2, kTenallMaskRed);

    if (gUndo.ItteView > 0 && changed) s.Box(X, Y, X + W - 14, Y + H - 14, kTenallBlue);
    // Severity 4 to 6 frames the cell yellow and 7 to 9 red. The frame has the same corners as the
    // blue change frame above and covers it when both apply.
    if (gOpt.JOHOV <= 0) {
      if (severity >= 4 && severity <= 6) s.Box(X, Y, X + W - 14, Y + H - 14, kYellowFrame);
      else if (severity >= 7 && severity <= 9) s.Box(X, Y, X + W - 14, Y + H - 14, kRedFrame);
    }

    // Drag marks: the grabbed piece's cells and, in its own rows, the verdicts.
    if (fDragMarksShown(v_) && GrabInfo.Index != 0) {
      if (grabbedHit) s.Box(X, Y, X + W, Y + H - 10, kPink);
      // For a grabbed group, the cells with the same first piece turn from pink to black; other
      // cells of that group stay pink.
      if (GrabInfo.Kind == 2 && GrabInfo.Index > 0 && GrabInfo.Index == v_.siSJyugyo && first == GrabInfo.FirstKoma)
        s.Box(X, Y, X + W, Y + H - 10, kTenallBlack);
      bool ownRow = false;
      if (view == kTenallTeach) ownRow = n == GrabInfo.Teach;
      else if (view == kTenallClass) ownRow = n == GrabInfo.Class;
      else if (view == kTenallRoom) ownRow = n != 0 && n == GrabInfo.Room;
      else if (view == kTenallSubject) ownRow = n == GrabInfo.Lesson;
      if (ownRow) {
        // The slot the piece was taken from gets a black frame and no verdict.
        if (d == GrabInfo.Day && p == GrabInfo.Period) {
          s.Box(X, Y, X + W, Y + H - 10, kTenallBlack);
        } else {
          // This is a reference into gRiyuGrid. Outside modes 2 and 5 the assignment below changes
          // kRiyuRoomPush to kRiyuRoomFull for later readers, after the mark has been chosen from
          // the old code.
          int16_t& code = gRiyuGrid[slotIndex(d, p)];
          const int cell = fTeianMark(code, TeianMode, gOpt.OSIDASI);
          if (code == kRiyuRoomPush && TeianMode != 2 && TeianMode != 5) code = kRiyuRoomFull;
          // The mark fills the lower right quarter: with W and H 600 and A 24 it starts at X +
          // 312, Y + 300 and is 311 wide and 300 high.
          s.PaintPicture(fPicClip1().GraphicCell(cell), X + W / 2 + A / 2, Y + H / 2, (A + W) / 2 - 1, H / 2);
          // The mark has just covered part of the pink frame, so it is drawn again.
          if (grabbedHit) s.Box(X, Y, X + W, Y + H - 10, kPink);
        }
      }
      // The guide mark uses the same quarter as the verdict and covers it. sGridDisp passes mark
      // 0, so a plain redraw shows none.
      if (view == kTenallRoom && gOpt.GCSFLGDG > 1 && mark > 0)
        s.PaintPicture(fPicClip1().GraphicCell(mark), X + W / 2 + A / 2, Y + H / 2, (A + W) / 2 - 1, H / 2);
    }
  }

  cellTexts(i, j, d, p, r, f, lines);

  // Points out a piece that has a class but lacks a teacher or a room.
  if (i > 0 && j > 0 && v_.siClass != 0 && (v_.siTeach == 0 || v_.siRoom == 0))
    s.Box(X, Y, X + W - 2, Y + H - 2, kTenallBlack);
  if (entryCount > 1 && gOpt.OPTDBLV == 1) {
    // Several entries in one slot give the cell a thick right and bottom edge, and the count is
    // printed near the upper right corner. With W 600 and A 24 the right bar spans X + 570 to X +
    // 624.
    s.BoxFill(X + W - A - 6, Y, X + W + A, Y + H, kTenallBlack);
    s.BoxFill(X, Y + H - A - 6, X + W - A, Y + H, kTenallBlack);
    s.ForeColor = kTenallBlack;
    // With a single text line the full-size digit would be as tall as the cell, so the overview
    // grid halves it; the standard size is set again after printing.
    if (v_.iLcnt < 2 && !v_.Aux) {
      s.CurrentX = X + W + A / 2 - H / 2;
      s.FontSize = s.FontSize / 2;
    } else {
      s.CurrentX = X + W + A / 2 - H / v_.iLcnt;
    }
    s.CurrentY = Y + A / 2;
    // Two digits would not fit the place of one, so counts from 10 on become a star.
    s.Print(entryCount > 9 ? "*" : std::to_string(entryCount));
    s.FontSize = fStdFont();
  }
  // The first piece is compared as well, so of a group with several placements only the selected
  // one is framed. Drawn last, the frame covers the severity and change frames.
  if (SelInfo.Index != 0 && SelInfo.Index == idx && SelInfo.Kind == v_.siKind && v_.siKind != 0 &&
      SelInfo.FirstKoma == first)
    s.Box(X, Y, X + W - 14, Y + H - 14, kTenallBlue);
}

// The row header already names the row's entity, so the teacher view shows the class in box 0 and
// the room view shows it in box 3. groupLabel is a function so that the label is worked out only
// when a group's box 1 is printed.
TenallGrid::ItemText TenallGrid::itemText(int box, bool classFirst, bool classAsRoom, int member,
                                          const std::function<std::string()>& groupLabel) const {
  switch (box) {
    case 0:
      if (classFirst) return {fMasterName(1, v_.siClass), fNameColor(1, v_.siClass)};
      return {fMasterName(4, v_.siTeach), fNameColor(4, v_.siTeach)};
    case 1:
      if (v_.siKind == 2) return {groupLabel(), fNameColor(5, v_.siSJyugyo)};
      return {fMasterName(3, v_.siLesson), fNameColor(3, v_.siLesson)};
    case 3:
      if (classAsRoom) return {fMasterName(1, v_.siClass), fNameColor(1, v_.siClass)};
      return {fMasterName(2, v_.siRoom), fNameColor(2, v_.siRoom)};
    default:
      return {fLessonIdText(v_.siJyugyo, v_.siSJyugyo, member),
              fLessonIdColor(v_.siClass, v_.siRoom, v_.siLesson, v_.siTeach, v_.siSJyugyo)};
  }
}

std::vector<TenallGrid::CellLine> TenallGrid::cellLines(int member, int first, int view) {
  std::vector<CellLine> out;
  // An empty cell prints nothing in the overview grid; the auxiliary grid
  // prints its items from the records that stand for no entity.
  if (v_.siKind == 0 && !v_.Aux) return out;
  DrawSurface& s = pic1_;
  const double W = v_.Xdiff, H = v_.Ydiff, A = v_.aida;
  const double X = v_.iXdiff, Y = v_.jYdiff;
  const bool teachView = view == kTenallTeach, roomView = view == kTenallRoom;
  const auto groupLabel = [&] {
    const auto f = static_cast<int16_t>(first);
    return teachView ? fSentakuKomaName(v_.siSJyugyo, f, v_.siTeach, 0, 0)
                     : fSentakuKomaName(v_.siSJyugyo, f, 0, v_.siClass, 0);
  };
  double o = 0;
  const int lines = std::max<int>(v_.iLcnt, 1);
  // F is the size the surface has on entry. fFontToFit may lower it for one line, so it is put
  // back before the next line is measured.
  const double F = s.FontSize;
  // The lesson ID (box 2) goes last, below the room. An unticked box takes no line, so the ticked
  // ones close up.
  for (int box : {0, 1, 3, 2}) {
    if (v_.Check1[box] == 0) continue;
    ItemText t = itemText(box, teachView, roomView, member, groupLabel);
    // On the tile's face, clear of its grey rim; a name wider than the face
    // is set smaller to fit it.
    const double tileW = W + 0.85 * A, left = std::max(A / 2, fTileRim(tileW));
    const double y = Y + std::max(A / 2, fTileRim(H)) + o;
    // Advances before the test for empty text, so a missing name leaves its line blank and the
    // items below keep their places. With H 600 and two lines the offsets are 0 and 300.
    o += std::nearbyint(H / lines);
    if (t.text.empty()) continue;
    std::string shown = fFontToFit(s, t.text, tileW - fTileRim(tileW) - left);
    out.push_back({std::move(shown), t.color, X + left, y, s.FontSize});
    s.FontSize = F;
  }
  return out;
}

void TenallGrid::cellPlates(int backCell, const std::vector<CellLine>& lines) {
  DrawSurface& s = pic1_;
  const double F = s.FontSize;
  for (const CellLine& l : lines) {
    // The size has to be set before TextWidth and TextHeight are read, or the plate would not
    // match the text that cellTexts prints later.
    s.FontSize = l.size;
    s.CurrentX = l.x;
    s.CurrentY = l.y;
    sIconFacePlate(s, backCell, v_.iXdiff, v_.jYdiff, v_.Xdiff + 0.85 * v_.aida, v_.Ydiff, s.TextWidth(l.text),
                   s.TextHeight());
  }
  s.FontSize = F;
}

// Body cells print the lines that cellLines placed; the header cells choose their method by
// position. The row header of the related grid differs because each row there has its own kind.
void TenallGrid::cellTexts(int i, int j, int d, int p, int r, int f, const std::vector<CellLine>& lines) {
  if (i >= 1 && j >= 1) {
    DrawSurface& s = pic1_;
    const double F = s.FontSize;
    for (const CellLine& l : lines) {
      s.FontSize = l.size;
      s.CurrentX = l.x;
      s.CurrentY = l.y;
      s.ForeColor = l.color;
      s.Print(l.text);
    }
    s.FontSize = F;
    return;
  }
  if (i == 0 && j >= 1 && v_.Related) relatedHeader(r);
  else if (i == 0 && j >= 1) rowHeader(r);
  else if (j == 0 && i >= 1) colHeader(i, d, p, f);
}

void TenallGrid::rowHeader(int r) {
  DrawSurface& s = pic1_;
  const double W = v_.Xdiff, H = v_.Ydiff, A = v_.aida;
  const double X = v_.iXdiff, Y = v_.jYdiff;
  const double F = s.FontSize, S = fStdFont();
  // Puts the name on the last text line of the cell: size 10, two lines and A 24 give Y + 224.
  const double lineY = Y + F * 20 * (v_.iLcnt - 1) + A;
  const int ratio = fFontRatioUsed(gUi.FontRatio);
  // The auxiliary grid prints the names in the grid's own size.
  auto fitted = [&](const std::string& name, double wn) {
    if (!v_.Aux) s.FontSize = fFittedFont(Len(name), W, wn, F, S, ratio);
    // Past the rule's six and a half characters, a name is set smaller still
    // to stay inside its header.
    const std::string shown = fFontToFit(s, name, X + W - s.CurrentX);
    if (!shown.empty()) s.Print(shown);
    s.FontSize = S;
  };
  if (v_.ViewKind == kTenallTeach) {
    const TimetableData& g = gData;
    if (gOpt.OPTMASKT > 0 && r < static_cast<int>(g.TeachTbl.size()) && g.TeachTbl[r].Mask == 1)
      s.Line(X + W + A, Y, X, Y + H, kTenallMaskRed);
    s.CurrentX = X + A;
    s.CurrentY = lineY;
    s.ForeColor = fNameColor(4, r);
    fitted(fMasterName(4, r), W - A);
  } else if (v_.ViewKind == kTenallRoom) {
    if (r >= static_cast<int>(v_.RoomRows.size())) return;
    const RoomRow rr = v_.RoomRows[r];
    s.CurrentX = X + A / 2;
    s.CurrentY = lineY;
    s.ForeColor = fNameColor(2, rr.Room);
    // Only the first lane of a room carries its name; the further ones show just their number,
    // such as (2).
    if (rr.Lane <= 1) fitted(fMasterName(2, rr.Room), W);
    else s.Print(" (" + std::to_string(rr.Lane) + ")");
  } else {
    s.CurrentX = X + A / 2;
    s.CurrentY = lineY;
    s.ForeColor = fNameColor(1, r);
    fitted(fMasterName(1, r), W);
  }
}

void TenallGrid::relatedHeader(int r) {
  DrawSurface& s = pic1_;
  const double W = v_.Xdiff, H = v_.Ydiff, A = v_.aida;
  const double X = v_.iXdiff, Y = v_.jYdiff;
  const GridRow row = fGridRow(v_, r);
  static const char* const suffix[] = {"(先生)", "(ｸﾗｽ)", "(教室)", "(科目)"};
  // Translates the view kind into the record kind of fMasterName and fNameColor: view 0, a
  // teacher, is record kind 4. Both arrays are indexed by row.view, so a new view kind needs an
  // entry in each.
  static const int masterKind[] = {4, 1, 2, 3};
  if (row.view < 0) return;
  const TimetableData& g = gData;
  if (row.view == kTenallTeach && gOpt.OPTMASKT > 0 && row.entity < static_cast<int>(g.TeachTbl.size()) &&
      g.TeachTbl[row.entity].Mask == 1)
    s.Line(X + W + A, Y, X, Y + H, kTenallMaskRed);
  s.CurrentX = row.view == kTenallTeach ? X + A : X + A / 2;
  s.CurrentY = Y + A;
  const int kind = masterKind[row.view];
  s.ForeColor = fNameColor(kind, row.entity);
  const double F = s.FontSize;
  const std::string name = fFontToFit(s, fMasterName(kind, row.entity), X + W - s.CurrentX);
  if (!name.empty()) s.Print(name);
  // Restored before the second line, whose position is computed from the font size.
  s.FontSize = F;
  if (v_.iLcnt > 1) {
    s.ForeColor = kTenallBlack;
    s.CurrentX = X + A;
    s.CurrentY = Y + A + s.FontSize * 20 * (v_.iLcnt - 1);
    s.Print(suffix[row.view]);
  }
}

void TenallGrid::colHeader(int i, int d, int p, int f) {
  DrawSurface& s = pic1_;
  const double W = v_.Xdiff, H = v_.Ydiff, A = v_.aida;
  const double X = v_.iXdiff, Y = v_.jYdiff;
  const double F = s.FontSize;
  if (maskSwitchOn(d, p)) s.Line(X, Y, X + W + A, Y + H, kTenallMaskRed);
  const TimetableData& g = gData;
  const bool band = gOpt.OBIFLG > 0;
  s.ForeColor = kTenallBlack;
  s.CurrentX = X + 2 * A;
  if (v_.Related) {
    // The related grid keeps the label within four lines of text.
    const int h = v_.iLcnt <= 3 ? v_.iLcnt - 1 : v_.iLcnt - 2;
    s.CurrentY = Y + F * 20 * h + (v_.iLcnt == 1 ? 2 * A : 0);
  } else {
    s.CurrentY = Y + F * 20 * (v_.iLcnt - 1) + 2 * A;
  }
  // With the band on, the running slot number stands in place of the period label.
  const std::string label = band ? std::to_string(gGrid.slotNo(d, p)) : (p >= 0 && p <= kMaxPeriods ? g.JigenLabel[p] : "");
  if (!label.empty()) s.Print(label);
  // The first shown column names its day even when scrolling starts in mid-day. The test against f
  // covers a day whose period 1 is not in use: if its first code 1 is at period 2, the name stands
  // there.
  if (p == 1 || i == 1 || (p == f && !v_.Aux)) {
    s.CurrentX = X + 2 * A;
    s.CurrentY = Y + A;
    const std::string day = band ? "帯" : (d >= 0 && d <= 14 ? g.YoubiLabel[d] : "");
    if (!day.empty()) s.Print(day);
  }
}

}  // namespace hm
