#pragma once
// The heading of one day column on printed sheets and lists: the day label
// of the timetable, or with the print set's DATE on the date entered for the
// day. Both print at the target's position without ending the line, set into
// their cell up to its right rule at cellRight as a body cell's text is
// (prnCellText), and change nothing else (the font size is given back).
#include <cstdint>

#include "platform/printer.h"

namespace hm {

// Sheets and the lists with days down: the label centred in Letters
// full-width columns by ideographic spaces and cut to Letters; a long date
// in a smaller size.
int prnDayHeadSheet(PrintTarget& target, int day, double cellRight);
// The lists with periods across: "(" + label + ")" or the date, centred by
// the first characters of " 　 　 　 　 　 ", as many as the date text leaves
// of Letters − 1 columns, halved.
int prnDayHeadList(PrintTarget& target, int day, double cellRight);

}  // namespace hm
