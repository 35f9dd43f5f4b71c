#pragma once
// この駒を削除: a remaining (unplaced) block leaves its lesson or lesson group
// for good. The pieces after it move down by the block's length, with their
// block ids and block heads lowered by as much, and the freed positions at
// the end are emptied ("　" in the piece marks); the piece count drops by the
// block's pieces. A record whose last block goes stays with 0 pieces. The
// caller opens the undo step and remembers the record; this ends with the
// rebuild of the derived slot records.
#include <cstdint>

namespace hm {

// kind 1 lesson, 2 lesson group; blockId the block's first piece, koma the
// piece named, len the block's length (0: counted).
void subNokoriKomaDel(int16_t kind, int16_t idx, int16_t blockId, int16_t koma, int16_t len);

}  // namespace hm
