#pragma once
// Change marks: whether a placed piece differs from a state the undo history
// remembers, for the blue frames of the views and the bold italic of prints.
#include <cstdint>

namespace hm {

// kind 1 lesson, 2 lesson group; piece 1..32, or 0 to take the piece that
// lies at (day, period). 1 = changed, 0 = not changed or not applicable.
// ItteView chooses the scope: 0 nothing, 1 the newest step, 2 every
// remembered step.
int16_t fItteHenkouCHK(int16_t kind, int16_t index, int16_t piece, int16_t day, int16_t period);

}  // namespace hm
