#pragma once
// A text set into a room of its own (a cell, a box, a tile): the font made
// smaller until it fits, down to a floor, then the text cut at its end. The
// same rule serves the windows' drawing surfaces and the print targets: any
// target with a FontSize in points and a TextWidth in its own units.
#include <algorithm>
#include <string>

#include "platform/text.h"

namespace hm {

// The smallest size a text is set to so that it fits its room: about the
// characters of 文字サイズ 小 in the lists and the overview (7 points).
// Below it names are no longer read; a text its own layout rule already
// sets smaller is not made smaller still.
constexpr double kFitFontFloor = 7.0;

// The text cut at its end to no wider than room at the target's present
// font, keeping at least its first character.
template <class Target>
std::string fTextCut(const Target& s, const std::string& text, double room) {
  if (room <= 0 || s.TextWidth(text) <= room) return text;
  int n = Len(text);
  while (n > 1 && s.TextWidth(Left(text, n)) > room) --n;
  return Left(text, n);
}

// Sets the target's font smaller until the text is no wider than room (in
// the target's units), but not below floorSize (kFitFontFloor in the
// target's own points), and returns the text to print: cut at its end where
// it still does not fit at that size (its first character always stays). A
// text that fits keeps the font it has.
template <class Target>
[[nodiscard]] std::string fFontToFit(Target& s, const std::string& text, double room,
                                     double floorSize = kFitFontFloor) {
  if (room <= 0) return text;
  const double floor = std::min<double>(s.FontSize, floorSize);
  // Letters do not scale quite in proportion at small sizes: measure again.
  for (int k = 0; k < 4; ++k) {
    const double w = s.TextWidth(text);
    if (w <= room || s.FontSize <= floor) break;
    s.FontSize = std::max(floor, s.FontSize * room / w * (k == 0 ? 1.0 : 0.97));
  }
  return fTextCut(s, text, room);
}

}  // namespace hm
