#pragma once
// One master tile drawn on a surface: cleared, the record's name in the
// kind's colour at TileScale points, then the attribute view (the teacher's
// condition view when cond) or the week grid: a cell of the program's icon
// strip per day and period (the record's own code, or the state of the first
// piece placed there), red mask lines and, while the kind's short-name switch
// is 1, the subject's or class's short name 2 of that piece. Only reads.
#include "common/tilelayout.h"
#include "engine/checks/jviews/tilezoku.h"
#include "platform/qt/draw_surface.h"

namespace hm {

void sTileDraw(DrawSurface& s, TileKind k, int index, const TilePage& pg, bool cond);
// The week grid alone (the part under the name line).
void sTileGridDraw(DrawSurface& s, TileKind k, int index, const TilePage& pg);

}  // namespace hm
