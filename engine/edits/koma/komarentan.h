#pragma once
// Regrouping the pieces of a lesson or lesson group, as the editors do when
// a selection is dragged across two or more unit columns: a range of single
// pieces of one kind (all unfixed or all fixed) becomes one unfixed block
// with BlockId fromPiece; any other range is split into unfixed singles, and
// the blocks it cuts are repaired on both sides. Regrouped pieces that were
// placed are taken off first (komaope.h), so the result is never placed.
//
// undo: just before each take-off, a value below 2 is raised by 1 and passed
// on; so 0 opens a step at the first take-off, 1 and 2 push into the
// caller's step. The callers rebuild the remaining-piece list afterwards.
#include <cstdint>

namespace hm {

void sKomaRenTanCHG(int16_t lesson, int16_t fromPiece, int16_t toPiece, int16_t undo);
void sKomaRenTanCHGSJ(int16_t group, int16_t fromPiece, int16_t toPiece, int16_t undo);

}  // namespace hm
