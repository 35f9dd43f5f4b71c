#pragma once
// What the reader, the page store and the registration share about one
// easy-setting row: the units field, the block length, the grade field and
// the classes of a grade.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace hm {

// The units of a units field: the number it begins with (either width,
// rounded), "②" alone 2, "③" alone 3; 0 for no number. A value outside
// 0..32 is clamped (a lesson holds at most 32 pieces), logged, and the text
// follows the clamped value, keeping its block mark.
int16_t fKantanTani(std::string_view field, std::string& text);
// Whether a units field typed by hand names more pieces than a lesson holds
// (its number, either width, rounds past 32): the editor refuses it.
bool fKantanTaniOver(std::string_view field);
// The refusal of such a field.
inline constexpr const char* kKantanTaniOverMsg = "単位数は１～３２の範囲で指定してください";
// 0 below one unit, 2 for a text ending in "②", 3 for "③", else 1.
int16_t fKantanBlockLen(int16_t tani, std::string_view text);

// The field written for grade 0 (classes without a grade), which an empty
// field (ほか) would otherwise stand for.
inline constexpr const char* kKantanNoGrade = "学年なし";
// The grade of a grade field: empty 16, "学年なし" 0 (known), a grade name in
// either width its index, anything else 0 (not known).
int16_t fKantanGrade(std::string_view field, bool& known);
// The grade field written for grade g.
std::string fKantanGradeField(int16_t g);

// The trimmed name of record i of a master list; "" for 0 or a reference
// outside the list.
template <class Rec>
std::string fKantanName(const std::vector<Rec>& tbl, int16_t cnt, int16_t i) {
  if (i < 1 || i > cnt || i >= static_cast<int>(tbl.size())) return "";
  return Trim(tbl[i].Name);
}

// The classes of grade g (GakunenName index) in class order.
std::vector<int16_t> fKantanGradeClasses(int16_t g);

}  // namespace hm
