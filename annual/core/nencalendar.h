#pragma once
// The school-year calendar: months and their lengths, the building of a new
// calendar (dates, weekdays, the timetable day of every date, initial
// statuses, national holidays) and the day indexes of the calculation period.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "annual/core/nendata.h"

namespace hm {

// Weekday (0 Monday .. 6 Sunday) of April 1 of school year y.
int fNenAprilFirstWeekday(int year);
// Day counts of the twelve months of school year y (February by the
// Gregorian rule, so February 2100 has 28 days).
void subNenMonthDays(int year);
// Days of month table element 1..12 of school year y (0 for other elements).
int fNenMonthLength(int year, int element);
// Builds the record's calendar for school year y from the school week read
// last; writes the dates into the lesson records.
void subNenCalendarMake(int year);
// Marks day d as a holiday named `name`; a Sunday gives its next day the
// memo "振り替え休日" and closes it too.
void subNenHoliday(int d, std::string_view name);
// Sets StartIndex, EndIndex and DayCount of the calculation period from its
// texts. An index that matches no day keeps its value. False when a text is
// no date: then the day count is 0 and the indexes are left as they were.
bool subKikanIndex();

// "2024/4/ 1" and the like as a date; false when it is none.
bool fNenDateParse(std::string_view text, NenDate& out);
// Day index of a date in school year y; 0 when it lies outside.
int fNenDayIndex(int year, const NenDate& date);

struct NenHoliday {
  NenDate date;
  std::string name;
};
// The national holidays of school year y (April 1 to March 31) as the law
// gives them from 2007 on, substitute days and days between two holidays
// included, in date order.
std::vector<NenHoliday> fNenLawHolidays(int year);

}  // namespace hm
