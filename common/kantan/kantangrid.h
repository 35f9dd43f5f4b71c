#pragma once
// What the easy lesson-setting window shows and checks, without the window:
// the grade pages and their classes, the rows of a page as grid texts, the
// cell colours, the default class split, the completeness of a page and the
// class groups of a row split (分割).
//
// Grid columns: 0 subject name, 1 subject number, 2 teacher name, 3 teacher
// number, 4 units, 5 group name, 6 group number, 7 class split, 8 lesson ID.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

inline constexpr int kKantanCols = 9;
using KantanGridRow = std::array<std::string, kKantanCols>;

// Pages exist for the grade indexes 0..16; index 0 holds classes without a
// grade and 16 is ほか.
inline constexpr int16_t kKantanLastPage = 16;

struct KantanPages {
  std::array<int16_t, 21> Count{};  // classes per grade index
  int16_t First = 0;                // lowest index 1..16 with classes, else 0
  int16_t Last = 0;                 // highest such index, else 0
};

// The class counts per grade (sGakunenClassCount): a class without a grade
// counts for index 0 and for ほか.
KantanPages fKantanPages();
// The next page after (step 1) or before (step -1) `page` that has classes:
// up to the last page, down to 0; `page` itself when there is none.
int16_t fKantanPageStep(const KantanPages& p, int16_t page, int step);
// 0 when every row of grade g is complete, 1 when one is not (fKantanNCHK).
int16_t fKantanNCHK(int16_t g);
// The class label of a page: " １年　1=1-1、2=1-2".
std::string fKantanLabel(int16_t g);
// The window caption of a page.
std::string fKantanCaption(const KantanPages& p, int16_t page);

// The grid rows of grade page g in table order; a row's block mark is made
// to agree with its block length on the way.
std::vector<KantanGridRow> fKantanPageRows(int16_t g);
// Pink for an empty subject, teacher, units or class split cell and for
// units "0".
bool fKantanCellPink(int col, const std::string& text);
inline constexpr int32_t kKantanPink = 0xFFC0FF;  // red 255, green 192, blue 255

// The classes of grade g as a class split ("1,2,...", at most 16), joins
// kept or not as `join` says.
std::string fKantanDefaultClass(int16_t g, int16_t join);
// A typed class split cleaned for the grade: trimmed, half-width, checked.
std::string fKantanClassTyped(const std::string& typed, int16_t g, int16_t join);

// The 36 entries of the units box: 未設定, 1, 2, 2②, 3, 3③, 4, 4②, 5..32.
std::vector<std::string> fKantanTaniItems();

// 分割: the class split parts ("," separated, a "-" join one part) grouped
// by the counts of `answer` ("2" or "3,3,4", used in turn); one text per
// row. A count that is empty, not a number or below 1 is left out; without
// any count left the row stays one group.
std::vector<std::string> fKantanBunGroups(const std::string& classBun, const std::string& answer);

}  // namespace hm
