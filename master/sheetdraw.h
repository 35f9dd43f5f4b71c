#pragma once
// The drawing of the detail sheets of classes and subjects on a surface: the
// week grid (settings mode: the record's own availability; adjust mode: the
// placed pieces with mask lines, change, severity and hover frames, texts
// and collision marks), the day and period headers, and the member names of
// a lesson-group cell. Only reads; the geometry comes from
// engine/edits/sheets/sheet_edit.
#include <cstdint>
#include <string>
#include <vector>

#include "common/tiletext.h"
#include "engine/edits/sheets/sheet_edit.h"
#include "platform/qt/draw_surface.h"
#include "platform/text.h"

namespace hm {

struct SheetPaint {
  SheetKind kind = SheetKind::Class;
  int rec = 0;
  bool adjust = false;
  double cellFont = 9;
  int16_t hoverNo = 0, hoverKind = 0;  // class sheet: the piece under the mouse
};

// Draws the whole grid of the surface's size and returns its geometry.
SheetGeom sSheetGridDraw(DrawSurface& s, const SheetPaint& p);
// The day header (one character of 月…日, else three) and the period header
// (one- or two-character labels; period numbers in a band timetable).
void sSheetDayHeadDraw(DrawSurface& s);
void sSheetPeriodHeadDraw(DrawSurface& s);
// Sets the surface's font smaller until the runs fit room, as fFontToFit
// does a text, and shortens what still does not fit: a member list keeps its
// first name followed by ",他", anything else is cut at its end.
void sNameRunsToFit(DrawSurface& s, std::vector<NameRun>& runs, double room);
// Prints member names at the current position, without a line break.
void sNameRunsPrint(DrawSurface& s, const std::vector<NameRun>& runs);

// The two text lines of a piece on a tile of a week grid (the detail sheets
// and the exam sheet), each a run of names in their colours, with where and
// how large they are printed.
struct SheetCellLines {
  std::vector<NameRun> runs[2];
  double x = 0, y[2] = {0, 0}, font[2] = {0, 0};
};
// A tile drawn at (x, y), w × h.
struct SheetTile {
  double x = 0, y = 0, w = 0, h = 0;
};
// Places the lines on tile t of icon cell, whose grid cell starts at
// (cellX, cellY), with lineH between the lines' tops, at the surface's font
// size: on the tile's face, clear of its rim, each line smaller where it is
// wider than the face (down to the smallest size that is read, then
// shortened: sNameRunsToFit), and a plate of the face's colour laid under
// each line now, before the lines and frames drawn over the tile. With
// secondEnd above 0 the second line ends there (a mark stands beside it);
// with markTop above 0 as well, only where the line reaches down to markTop
// (the mark stands lower, at the tile's bottom).
void sSheetCellLinesPlace(DrawSurface& s, SheetCellLines& l, int cell, const SheetTile& t, double cellX, double cellY,
                          double lineH, double secondEnd = 0, double markTop = 0);
// Prints the lines where sSheetCellLinesPlace put them; the surface keeps its
// font size.
void sSheetCellLinesPrint(DrawSurface& s, const SheetCellLines& l);

// The colours and record helpers the week-grid drawings share (the detail
// sheets and the exam sheet).
namespace sheetcol {
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kYellowFrame = 0x00F0FF;  // RGB(255, 240, 0)
constexpr int32_t kRedFrame = 0x000AFF;     // RGB(255, 10, 0)
constexpr int32_t kMagenta = 0xF000FF;      // RGB(255, 0, 240)
}  // namespace sheetcol

// Record i's trimmed name, empty outside the table.
template <class Tbl>
std::string fSheetNameOf(const Tbl& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? Trim(tbl[i].Name.view()) : std::string();
}
// Record i's colour when its kind's colours are on, else black.
template <class Tbl>
int32_t fSheetColorOf(const Tbl& tbl, int i, int32_t on) {
  return on >= 1 && i >= 0 && i < static_cast<int>(tbl.size()) ? tbl[i].Color : 0;
}

}  // namespace hm
