#pragma once
// The cells of the icon strip (platform/qt/icon_strip.h) that the grids draw:
// the background cell of a slot or piece state and the mark cell of a
// verdict code.
#include "engine/checks/riyu_codes.h"
#include "platform/qt/icon_strip.h"

namespace hm {

// Mark cell of a verdict code in search mode `mode` (TeianMode). A code 24
// outside modes 2 and 5 shows cell 25; the caller rewrites it to 21. The
// auxiliary grid (aux) shows the subject mask 54 like the other masks.
int fVerdictCell(int code, int mode, int osidasi, bool aux = false);

}  // namespace hm
