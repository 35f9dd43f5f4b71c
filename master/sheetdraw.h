#pragma once
// The drawing of the detail sheets of classes and subjects on a surface: the
// week grid (settings mode: the record's own availability; adjust mode: the
// placed pieces with mask lines, change, severity and hover frames, texts
// and collision marks), the day and period headers, and the member names of
// a lesson-group cell. Only reads; the geometry comes from
// engine/edits/sheets/sheet_edit.
#include <cstdint>
#include <vector>

#include "common/tiletext.h"
#include "engine/edits/sheets/sheet_edit.h"
#include "platform/qt/draw_surface.h"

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
// Prints member names at the current position, without a line break.
void sNameRunsPrint(DrawSurface& s, const std::vector<NameRun>& runs);

}  // namespace hm
