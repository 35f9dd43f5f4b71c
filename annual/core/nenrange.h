#pragma once
// Operations over a date range of the school year: the choice of the range
// (month and day lists, the last range remembered, a reversed range
// exchanged, the days found by date), the bulk input of lesson records, the
// holiday input and reset, the deletion of lesson records, and the setting of
// lesson length, period statuses, memo and event over a range of the month
// view's working calendar.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "annual/core/nendata.h"

namespace hm {

// A range as the lists show it: month positions 1..12 (April first) and day
// numbers.
struct NenRange {
  int startMonth = 1, startDay = 1, endMonth = 1, endDay = 1;
};

// The day lists' text of a day: " 1" … " 9", "10" … "31".
std::string fNenDayText(int day);
// The day texts of month position m.
std::vector<std::string> fNenDayTexts(int m);
// What the lists show when a range window opens: April 1 to April 1, or the
// last range used by any range window.
NenRange fNenRangePreset();
// Exchanges a reversed range: months and days together, or the days alone
// within one month.
void sNenRangeOrder(NenRange& r);
// Exchanges a reversed range, stores it as the last range and finds its
// first and last day index by date. False (no day to process) when either
// date matches no day record.
bool sNenRangeResolve(NenRange& r, int& first, int& last);

// The range windows, by the number of their class name; Calc is the
// calculation period window frmKikan, which only stores its four texts.
enum class NenKikanKind { Calc = 1, Input = 2, Holiday = 3, Reset = 4, Delete = 5 };

// True when the memo names a national holiday: the fixed names and every name
// the calendar writes.
bool fNenIsHolidayName(std::string_view memo);

// The day operations of the range windows, on the record's own tables.
class NenTaker;
bool sNenKikan2Day(int d, const NenTaker& taker);
void sNenKikan3Day(int d);
void sNenKikan4Day(int d);
void sNenKikan5Day(int d);

// The work of a range window after its run was confirmed: the range is
// resolved and the window's operation runs for every day; then the modified
// flag is set and the calendar month (0-based) becomes the start month. The bulk input
// reports when nothing was taken.
void sNenKikanRun(NenKikanKind kind, NenRange r);

// The day status that a day's period statuses give: 2 events and lessons, 3
// events only, 8 lessons on a Saturday, 1 lessons, 9 neither.
int fNenDayStatusOf(const std::array<int16_t, 9>& status, int periods, int weekday);

// What the holiday and event setting writes into every day of its range.
struct NenCalChilValues {
  int length = 0;                      // NenLengthCode of the chosen option
  std::array<int16_t, 9> status{};     // [1..8]
  std::string memo, event;
  bool skipWeekend = false;
};
// The next status of a period strip click: 0 → 3 → 1 → 0, others stay.
int fNenStripNext(int status);
// Writes the values into the working calendar over the range; the calendar
// month becomes the start month.
void sNenCalChilApply(NenRange r, const NenCalChilValues& v);

}  // namespace hm
