#include "common/names/gakunen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/globals.h"
#include "platform/text.h"

namespace hm {

namespace {

// The year 1..9 a character stands for, 0 for none.
int yearOf(std::string_view c) {
  static constexpr std::array<std::string_view, 10> kHalf = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static constexpr std::array<std::string_view, 10> kWide = {"", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  static constexpr std::array<std::string_view, 10> kRoman = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ"};
  for (int y = 1; y <= 9; ++y)
    if (c == kHalf[y] || c == kWide[y] || c == kRoman[y]) return y;
  return 0;
}

bool oneOf(std::string_view c, const std::vector<std::string_view>& set) {
  for (std::string_view s : set)
    if (c == s) return true;
  return false;
}

// A letter rule: its first characters, the grade index of its year 1 and its
// last year.
struct LetterRule {
  std::vector<std::string_view> first;
  int gradeOfYear1;
  int years;
};

const std::vector<LetterRule>& letterRules() {
  static const std::vector<LetterRule> kRules = {
    {{"M", "Ｍ", "m", "ｍ", "中", "J", "Ｊ", "j", "ｊ"}, 7, 3},
    {{"H", "Ｈ", "h", "ｈ", "高", "普", "農", "工", "電", "情", "機", "土", "建", "化",
      "商", "水", "家", "看", "福", "理", "体", "音", "美", "英", "環", "食", "衛"},
     10, 4},
    {{"T", "Ｔ", "t", "ｔ", "短"}, 14, 2},
    {{"専", "S", "Ｓ", "s", "ｓ"}, 1, 5},
  };
  return kRules;
}

// The grade index a name gives, -1 when the class keeps its empty grade.
int gradeOfName(const std::string& name) {
  const std::string c1 = Mid(name, 1, 1);
  if (const int y = yearOf(c1); y > 0) return y <= 6 ? y : y + 10;  // ７年.. are entries 17..19
  for (const LetterRule& r : letterRules()) {
    if (!oneOf(c1, r.first)) continue;
    if (Len(name) <= 2) return -1;
    const int y = yearOf(Mid(name, 2, 1));
    return y >= 1 && y <= r.years ? r.gradeOfYear1 + y - 1 : -1;
  }
  return 16;  // ほか
}

}  // namespace

void sGakunenAutoSET() {
  TimetableData& d = gData;
  const int last = std::min<int>(d.ClassCnt, static_cast<int>(d.ClassTbl.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    ClassRec& c = d.ClassTbl[i];
    const std::string name = Trim(c.Name);
    if (!Trim(c.Gakunen).empty() || name.empty()) continue;
    const int g = gradeOfName(name);
    if (g >= 0) c.Gakunen = gNames.GakunenName[g];
  }
}

}  // namespace hm
