/*
 * Builds the heading of a day column, either the entered date or the weekday label, and prints it
 * through prnCellText without ending the line. Blanks put in front of the text centre it, so
 * nothing but the Letters setting and the text length decides its place in the cell.
 */
#include "print/engine/prndayhead.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/text.h"
#include "print/engine/prncell.h"

namespace hm {

namespace {

constexpr const char* kSheetPad = "　　　　　　　　　　";
constexpr const char* kListPad = " 　 　 　 　 　 ";

// Dates reach up to day 14, labels up to kMaxDays; both functions give an empty label for the days
// between.
bool dayKnown(int day) { return day >= 0 && day <= 14; }

// Half of v, to the nearest whole number, halves to the even one.
int halfRounded(int v) { return static_cast<int>(std::nearbyint(v / 2.0)); }

}  // namespace

int prnDayHeadSheet(PrintTarget& t, int day, double cellRight) {
  if (!dayKnown(day)) return 0;
  const PrintSettings& p = gPrnSet;
  const int L = p.Letters;
  if (p.DATE == 1) {
    const std::string& text = p.DATEs[static_cast<std::size_t>(day)];
    const double s = t.FontSize;
    const int len = Len(text);
    // With size 10, a 7-column date prints at 8 for Letters 4; a 4-column date is left to the
    // second test and prints at 6.67 for Letters 2.
    if (len > 5 && L < 5) t.FontSize = s * L / 5;
    else if (len > 2 && L < 3) t.FontSize = s * L / 3;
    const int rc = prnCellText(t, text, cellRight, PrintEnd::Semicolon);
    t.FontSize = s;
    return rc;
  }
  std::string name = day <= kMaxDays ? Trim(gData.YoubiLabel[static_cast<std::size_t>(day)]) : "";
  std::string pad;
  const int len = Len(name);
  // Letters 6 and a one-column label give 5 / 2 = 2.5, rounded to 2 spaces. The upper bound is the
  // length of the pad string.
  if (L - 1 > len) pad = Left(kSheetPad, std::clamp(halfRounded(L - len), 0, 10));
  if (L == 1 || L == 2) name = Left(name, L);
  return prnCellText(t, pad + fncMojiLine(name, std::max(L, 1), 1), cellRight, PrintEnd::Semicolon);
}

int prnDayHeadList(PrintTarget& t, int day, double cellRight) {
  if (!dayKnown(day)) return 0;
  const PrintSettings& p = gPrnSet;
  const std::string date = Trim(p.DATEs[static_cast<std::size_t>(day)]);
  const int len = Len(date);
  std::string pad;
  if (p.Letters - 1 > len) pad = Left(kListPad, std::clamp(halfRounded(p.Letters - 1 - len), 0, 11));
  const std::string head =
      p.DATE == 1 ? date : "(" + (day <= kMaxDays ? gData.YoubiLabel[static_cast<std::size_t>(day)] : "") + ")";
  return prnCellText(t, pad + head, cellRight, PrintEnd::Semicolon);
}

}  // namespace hm
