#pragma once
// The teacher, subject, class and room lists of the editors' cell combos
// (grid columns 2..5), refilled when their master changed since the stamp;
// a list found shorter than its master is filled whole.
#include <cstdint>

#include "platform/qt/cell_editors.h"

namespace hm {

void sCellListFill(CellCombo& box, int col, int16_t& stamp);

}  // namespace hm
