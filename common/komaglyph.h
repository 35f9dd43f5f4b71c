#pragma once
// The mark a lesson table or lesson-group editor writes in a unit column for
// a piece state: ○＜－＞ for the unfixed single / first / middle / last piece,
// 確≪＝≫ once fixed; lesson and group states of the same kind look alike.
// State 0 gives an empty text; any other unknown state gives null, and the
// cell keeps whatever it showed.
#include <cstdint>

namespace hm {

const char* fKomaGlyph(int16_t stat);

}  // namespace hm
