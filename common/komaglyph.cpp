/*
 * Picks the mark of a piece state from its two decimal digits.
 */
#include "common/komaglyph.h"

namespace hm {

const char* fKomaGlyph(int16_t stat) {
  static const char* const kUnfixed[] = {"○", "＜", "－", "＞"};
  static const char* const kFixed[] = {"確", "≪", "＝", "≫"};
  if (stat == 0) return "";
  // State 21 splits into 2 (fixed) and 1, giving ≪.
  const int tens = stat / 10, place = stat % 10;
  if (stat < 0 || place > 3) return nullptr;
  if (tens == 1 || tens == 3) return kUnfixed[place];
  if (tens == 2 || tens == 4) return kFixed[place];
  return nullptr;
}

}  // namespace hm
