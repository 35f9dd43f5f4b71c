#pragma once
// The drawing of the exam timetable's windows on a surface: the grid of an
// exam sheet (frmClassT) and a grade's tile in the overview (frmTestV). Only
// reads; the icons, geometry and texts come from engine/exam/shiken_sheet.
#include "engine/exam/shiken_sheet.h"
#include "platform/qt/draw_surface.h"

namespace hm {

// The grid of class cls in the surface's size with cell font size font;
// returns its geometry.
ShikenGeom sShikenGridDraw(DrawSurface& s, int cls, double font);

// The tile of class cls in the surface's size with the overview's measures.
void sShikenTileDraw(DrawSurface& s, int cls, const ShikenTileGeom& g);

}  // namespace hm
