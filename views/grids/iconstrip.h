#pragma once
// The cells of the icon strip (platform/qt/icon_strip.h) that the grids draw:
// the background cell of a slot or piece state (fBackCell) and the mark cell
// of a verdict code (fTeianMark), one table for every grid that shows
// verdicts (engine/checks/slot/riyu_codes.h).
#include "engine/checks/slot/riyu_codes.h"
#include "platform/qt/icon_strip.h"
