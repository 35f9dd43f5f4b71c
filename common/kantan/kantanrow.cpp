/*
 * Turns the text fields of an easy-setting row into numbers and back, using the grade names and
 * classes in the global tables. Units are narrowed, read by leadingNumber, rounded and clamped,
 * and the text fKantanTani leaves keeps a closing ② or ③, from which fKantanBlockLen takes the
 * block length. Grades are found by name, and the tables are only read.
 */
#include "common/kantan/kantanrow.h"

#include <cmath>

#include "common/globals.h"
#include "common/runlog.h"
#include "platform/text.h"

namespace hm {

namespace {

bool endsWith(std::string_view s, std::string_view t) {
  return s.size() >= t.size() && s.substr(s.size() - t.size()) == t;
}

// The decimal number a text begins with, as a numeric read of a field does:
// blanks, an optional sign, digits and one decimal point; 0 when none.
double leadingNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  double v = 0, scale = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    // A scale of 0 means no point seen yet, so a second point ends the number: 1.5.2 reads as 1.5.
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      if (v > 1e9) break;  // far past any units; the clamp takes it
      if (scale == 0) {
        v = v * 10 + (c - '0');
      } else {
        scale /= 10;
        v += (c - '0') * scale;
      }
    } else {
      break;
    }
  }
  return neg ? -v : v;
}

}  // namespace

int16_t fKantanTani(std::string_view field, std::string& text) {
  text = std::string(field);
  if (field == "②") return 2;
  if (field == "③") return 3;
  // Halves round up: 2.5 gives 3, and -0.5 gives 0, which passes the range check unlogged.
  const double v = std::floor(leadingNumber(toNarrow(field)) + 0.5);
  if (v >= 0 && v <= kMaxKoma) return static_cast<int16_t>(v);
  const int16_t c = v < 0 ? 0 : static_cast<int16_t>(kMaxKoma);
  const std::string mark = endsWith(field, "②") ? "②" : endsWith(field, "③") ? "③" : "";
  sLogAdd("授業の簡単設定：単位数「" + std::string(field) + "」は0から32の範囲にないため、" + std::to_string(c) +
          "にしました。");
  // For 40② the result is 32 and the text 32②, so the block length stays 2.
  text = std::to_string(c) + mark;
  return c;
}

bool fKantanTaniOver(std::string_view field) {
  return std::floor(leadingNumber(toNarrow(field)) + 0.5) > kMaxKoma;
}

int16_t fKantanBlockLen(int16_t tani, std::string_view text) {
  if (tani < 1) return 0;
  if (endsWith(text, "②")) return 2;
  if (endsWith(text, "③")) return 3;
  return 1;
}

int16_t fKantanGrade(std::string_view field, bool& known) {
  known = true;
  if (field.empty()) return 16;
  if (field == kKantanNoGrade) return 0;
  const std::string wide = toWide(field);
  // The first match wins if two grades share a name.
  for (int16_t g = 1; g <= 19; ++g)
    if (gNames.GakunenName[g] == wide) return g;
  known = false;
  return 0;
}

std::string fKantanGradeField(int16_t g) {
  if (g <= 0 || g > 19) return kKantanNoGrade;
  return gNames.GakunenName[g];
}

std::vector<int16_t> fKantanGradeClasses(int16_t g) {
  std::vector<int16_t> out;
  if (g < 0 || g > 19) return out;
  const std::string want = Trim(gNames.GakunenName[g]);
  const TimetableData& d = gData;
  // Bounded by the table size too, so a count that is too large reads nothing past the end.
  for (int16_t i = 1; i <= d.ClassCnt && i < static_cast<int>(d.ClassTbl.size()); ++i)
    if (Trim(d.ClassTbl[i].Gakunen) == want) out.push_back(i);
  return out;
}

}  // namespace hm
