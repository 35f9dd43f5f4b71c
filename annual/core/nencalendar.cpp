/*
 * Builds a school year's calendar in gNen and works out its holidays. subNenCalendarMake walks the
 * months from April 1, giving each date its weekday, timetable day and first statuses, and closes
 * the holidays over them afterwards. Years before 2007 use fixed day indexes; later ones take
 * dates from fNenLawHolidays, which fNenDayIndex turns into indexes. The days and periods in the
 * head and the weekdays of the timetable must be set before the build. subKikanIndex searches the
 * dates that the build leaves in the lesson records.
 */
#include "annual/core/nencalendar.h"

#include <chrono>
#include <cmath>
#include <map>

#include "platform/text.h"

namespace hm {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr int kMonday = 0, kSaturday = 5, kSunday = 6;

// The date must have a real month, as the conversion of month 0 is unspecified; fNenDayIndex
// therefore turns zero dates away before it comes here.
sys_days toDays(const NenDate& d) {
  return sys_days{year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}}};
}

NenDate fromDays(sys_days s) {
  const year_month_day ymd(s);
  return {static_cast<int16_t>(static_cast<int>(ymd.year())), static_cast<int16_t>(static_cast<unsigned>(ymd.month())),
          static_cast<int16_t>(static_cast<unsigned>(ymd.day()))};
}

// 0 Monday .. 6 Sunday.
int weekdayOf(const NenDate& d) { return static_cast<int>((weekday(toDays(d)).c_encoding() + 6) % 7); }

// Finds the n-th given weekday of a month from the weekday of its first day. September 2024 begins
// on a Sunday (6), so for the third Monday the offset is (0 - 6 + 7) % 7 = 1 and the day is 1 + 1
// + 14 = 16.
NenDate nthWeekday(int y, int m, int wd, int n) {
  NenDate first{static_cast<int16_t>(y), static_cast<int16_t>(m), 1};
  const int offset = (wd - weekdayOf(first) + 7) % 7;
  return {first.year, first.month, static_cast<int16_t>(1 + offset + 7 * (n - 1))};
}

NenDate ymdOf(int y, int m, int d) { return {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d)}; }

// Days of the equinoxes; the constants hold for 1980..2099 and for 2100.
int springEquinox(int y) {
  const double base = y <= 2099 ? 20.8431 : 21.8510;
  // The leap days since 1980 come off after the floor. For 2024: 20.8431 + 0.242194 * 44 =
  // 31.4996, floor 31, less 44 / 4 = 11, gives March 20.
  return static_cast<int>(std::floor(base + 0.242194 * (y - 1980))) - (y - 1980) / 4;
}
int autumnEquinox(int y) {
  const double base = y <= 2099 ? 23.2488 : 24.2488;
  return static_cast<int>(std::floor(base + 0.242194 * (y - 1980))) - (y - 1980) / 4;
}

// The holidays the law names for calendar year y (2007 on), without
// substitute days and days between two holidays.
void lawDays(int y, std::map<sys_days, std::string>& out) {
  auto add = [&](NenDate d, const char* name) { out[toDays(d)] = name; };
  add(ymdOf(y, 1, 1), "元旦");
  add(nthWeekday(y, 1, kMonday, 2), "成人の日");
  add(ymdOf(y, 2, 11), "建国記念日");
  if (y >= 2020) add(ymdOf(y, 2, 23), "天皇誕生日");
  add(ymdOf(y, 3, springEquinox(y)), "春分の日");
  add(ymdOf(y, 4, 29), "昭和の日");
  if (y == 2019) add(ymdOf(y, 5, 1), "即位の日");
  add(ymdOf(y, 5, 3), "憲法記念日");
  add(ymdOf(y, 5, 4), "みどりの日");
  add(ymdOf(y, 5, 5), "こどもの日");
  if (y == 2020) add(ymdOf(y, 7, 23), "海の日");
  else if (y == 2021) add(ymdOf(y, 7, 22), "海の日");
  else add(nthWeekday(y, 7, kMonday, 3), "海の日");
  if (y == 2020) add(ymdOf(y, 8, 10), "山の日");
  else if (y == 2021) add(ymdOf(y, 8, 8), "山の日");
  else if (y >= 2016) add(ymdOf(y, 8, 11), "山の日");
  add(nthWeekday(y, 9, kMonday, 3), "敬老の日");
  add(ymdOf(y, 9, autumnEquinox(y)), "秋分の日");
  if (y == 2020) add(ymdOf(y, 7, 24), "スポーツの日");
  else if (y == 2021) add(ymdOf(y, 7, 23), "スポーツの日");
  else add(nthWeekday(y, 10, kMonday, 2), y >= 2020 ? "スポーツの日" : "体育の日");
  if (y == 2019) add(ymdOf(y, 10, 22), "即位礼正殿の儀");
  add(ymdOf(y, 11, 3), "文化の日");
  add(ymdOf(y, 11, 23), "勤労感謝の日");
  if (y <= 2018) add(ymdOf(y, 12, 23), "天皇誕生日");
}

// Closes the day: memo, periods and day status.
void markClosed(int d, std::string_view name) {
  // ttDay stays as it is, so closing a day does not shift the timetable days of the dates after
  // it.
  NenDayRec& day = gNen.calendar[d];
  day.memo = FixLen(name, kNenMemoLen);
  for (int p = 1; p <= gNen.head.periods && p <= 8; ++p) day.status[p] = kNenStatNone;
  day.status[0] = kNenStatHoliday;
}

// The holidays as the calendar marked them before the law of 2007, in the
// order they are applied.
void oldTableHolidays(int y, int julyMon3, int septMon3, int octMon2, int janMon2) {
  // The numbers are day indexes from April 1: 33 is the 30 days of April plus May 3. When a Sunday
  // holiday has named its next day a substitute, a later call for that day replaces the memo.
  subNenHoliday(29, "昭和の日");
  subNenHoliday(33, "憲法記念日");
  subNenHoliday(34, "みどりの日");
  subNenHoliday(35, "こどもの日");
  subNenHoliday(y < 2003 ? 111 : julyMon3, "海の日");
  if (y >= 2016) subNenHoliday(133, "山の日");
  subNenHoliday(y < 2004 ? 168 : septMon3, "敬老の日");
  if (y >= 2004 && septMon3 == 174) subNenHoliday(175, "国民の休日");
  subNenHoliday(176, "秋分の日");
  subNenHoliday(y < 2000 ? 193 : octMon2, "体育の日");
  subNenHoliday(217, "文化の日");
  subNenHoliday(237, "勤労感謝の日");
  subNenHoliday(267, "天皇誕生日");
  subNenHoliday(276, "元旦");
  subNenHoliday(y + 1 < 2000 ? 290 : janMon2, "成人の日");
  subNenHoliday(317, "建国記念日");
  subNenHoliday(y % 4 == 0 ? 354 : 355, "春分の日");
}

}  // namespace

// Counts from April 1, 1901, a Monday: 365 days for each year since and one for each leap day,
// which holds up to 2099. For 2024, a = 124 and (31 + 123 * 365) % 7 = 0, Monday.
int fNenAprilFirstWeekday(int y) {
  const int a = y - 1900;
  return ((a / 4) + (a - 1) * 365) % 7;
}

int fNenMonthLength(int y, int element) {
  static const int kDays[13] = {0, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28, 31};
  if (element < 1 || element > 12) return 0;
  const int feb = y + 1;
  // Element 11 is the February of the following calendar year: school year 2023 has 29 days there
  // because of 2024.
  if (element == 11 && ((feb % 4 == 0 && feb % 100 != 0) || feb % 400 == 0)) return 29;
  return kDays[element];
}

void subNenMonthDays(int y) {
  for (int i = 1; i <= 12; ++i) gNen.head.months[i].dayCount = static_cast<int16_t>(fNenMonthLength(y, i));
}

bool fNenDateParse(std::string_view text, NenDate& out) {
  int parts[3] = {};
  int n = 0;
  std::string_view rest = text;
  while (n < 3) {
    const auto slash = rest.find('/');
    const std::string piece = Trim(rest.substr(0, slash));
    // At most four digits keep the value inside int16_t and std::stoi from overflowing; the digit
    // test below turns signs away.
    if (piece.empty() || piece.size() > 4) return false;
    for (char c : piece)
      if (c < '0' || c > '9') return false;
    parts[n++] = std::stoi(piece);
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  if (n != 3 || rest.find('/') != std::string_view::npos) return false;
  const year_month_day ymd{year{parts[0]}, month{static_cast<unsigned>(parts[1])}, day{static_cast<unsigned>(parts[2])}};
  if (parts[0] < 100 || !ymd.ok()) return false;
  out = ymdOf(parts[0], parts[1], parts[2]);
  return true;
}

int fNenDayIndex(int y, const NenDate& date) {
  if (date.isZero()) return 0;
  const auto first = toDays(ymdOf(y, 4, 1));
  const auto last = toDays(ymdOf(y + 1, 3, 31));
  const auto at = toDays(date);
  if (at < first || at > last) return 0;
  return static_cast<int>((at - first).count()) + 1;
}

std::vector<NenHoliday> fNenLawHolidays(int y) {
  std::map<sys_days, std::string> law;
  // Wider than the school year, so that holidays just outside April 1 to March 31 still count as
  // neighbours and as Sundays to be moved; `all` is cut to the year.
  for (int cy = y - 1; cy <= y + 2; ++cy) lawDays(cy, law);
  const sys_days first = toDays(ymdOf(y, 4, 1));
  const sys_days last = toDays(ymdOf(y + 1, 3, 31));
  // `law` stays unchanged from here, so days added below do not create further days between
  // holidays. In 2026, September 21 and 23 are in `law` and the 22nd is added.
  std::map<sys_days, std::string> all;
  for (const auto& [d, name] : law)
    if (d >= first && d <= last) all[d] = name;
  // A day between two holidays of the law is a holiday of its own.
  for (sys_days d = first; d <= last; d += std::chrono::days(1))
    if (!law.count(d) && law.count(d - std::chrono::days(1)) && law.count(d + std::chrono::days(1)))
      all[d] = "国民の休日";
  // A holiday on a Sunday moves to the next day that is no holiday.
  for (const auto& [d, name] : law) {
    if (weekday(d) != std::chrono::Sunday) continue;
    // Passes over further holidays of the law: May 3, 2020 is a Sunday and May 4 and 5 are
    // holidays, so the substitute is May 6.
    sys_days sub = d + std::chrono::days(1);
    while (law.count(sub)) sub += std::chrono::days(1);
    if (sub >= first && sub <= last) all[sub] = "振り替え休日";
  }
  std::vector<NenHoliday> out;
  out.reserve(all.size());
  for (const auto& [d, name] : all) out.push_back({fromDays(d), name});
  return out;
}

void subNenHoliday(int d, std::string_view name) {
  if (d < 1 || d > kNenDayMax || static_cast<int>(gNen.calendar.size()) <= d) return;
  markClosed(d, name);
  if (gNen.calendar[d].weekday == kSunday && d + 1 <= kNenDayMax) markClosed(d + 1, "振り替え休日");
}

void subNenCalendarMake(int y) {
  NenData& n = gNen;
  n.calendar.assign(kNenDayMax + 1, NenDayRec{});
  // Lesson records of the right size keep their contents, and the loop below rewrites the dates in
  // them; the calendar starts empty.
  if (static_cast<int>(n.jisseki.size()) != kNenDayMax + 1) n.jisseki.assign(kNenDayMax + 1, JissekiDayRec{});
  int w1 = fNenAprilFirstWeekday(y);
  subNenMonthDays(y);
  for (int m = 1; m <= 12; ++m) {
    NenMonth& mon = n.head.months[m];
    mon.month = static_cast<int16_t>(m <= 9 ? m + 3 : m - 9);
    mon.year = static_cast<int16_t>(m <= 9 ? y : y + 1);
    mon.label = std::to_string(mon.year) + "/" + std::to_string(mon.month);
  }

  const int days = n.head.days;
  const int periods = std::min<int>(n.head.periods, 8);
  auto ttWeekday = [&](int t) { return t >= 1 && t <= 12 ? n.week.weekday[t] : -1; };
  int d = 0, c = 1;
  int julyMon3 = 0, septMon3 = 0, octMon2 = 0, janMon2 = 0;
  for (int m = 1; m <= 12; ++m) {
    // Each month restarts at the first timetable day with the month's opening weekday; with no
    // match, c carries on from the month before. In a Monday to Friday week, a month opening on
    // Wednesday gets 3, 4, 5, then 1 on Monday.
    if (w1 != kSunday) {
      for (int t = 1; t <= days; ++t)
        if (ttWeekday(t) == w1) {
          c = t;
          break;
        }
    }
    int mondays = 0;
    const NenMonth& mon = n.head.months[m];
    for (int k = 1; k <= mon.dayCount; ++k) {
      ++d;
      NenDayRec& day = n.calendar[d];
      const int wd = (w1 + k - 1) % 7;
      if (wd == kMonday) {
        ++mondays;
        if (mondays == 2 && m == 10) janMon2 = d;
        if (mondays == 2 && m == 7) octMon2 = d;
        if (mondays == 3 && m == 4) julyMon3 = d;
        if (mondays == 3 && m == 6) septMon3 = d;
      }
      day.monthIndex = static_cast<int16_t>(m);
      day.day = static_cast<int16_t>(k);
      day.weekday = static_cast<int16_t>(wd);
      day.memo = std::string(kNenMemoLen, ' ');
      day.event = std::string(kNenMemoLen, ' ');
      if (k == 1 && wd == kSunday) c = 1;
      // c waits until a date has its weekday, so dates outside the school week pass without moving
      // it. The test on days keeps c % days from dividing by zero.
      if (days >= 1 && wd == ttWeekday(c)) {
        day.ttDay = static_cast<int16_t>(c);
        c = c % days + 1;
      }
      n.jisseki[d].date = ymdOf(mon.year, mon.month, k);
      if (day.ttDay > 0)
        for (int p = 1; p <= periods; ++p) day.status[p] = kNenStatLesson;
      if (wd == kSunday) day.status[0] = kNenStatHoliday;
      if (wd == kSaturday) {
        day.status[0] = kNenStatHoliday;
        for (int p = 1; p <= periods; ++p) day.status[p] = kNenStatNone;
      }
    }
    w1 = (w1 + mon.dayCount) % 7;
  }

  if (y < 2007) {
    oldTableHolidays(y, julyMon3, septMon3, octMon2, janMon2);
    return;
  }
  // Substitute days are already in the list, so markClosed is called directly; subNenHoliday would
  // close one more day after a Sunday holiday.
  for (const NenHoliday& h : fNenLawHolidays(y)) {
    const int at = fNenDayIndex(y, h.date);
    if (at >= 1) markClosed(at, h.name);
  }
}

bool subKikanIndex() {
  CalcPeriod& k = gNen.head.kikan;
  k.DayCount = 0;
  NenDate start, end;
  if (!fNenDateParse(k.StartMonth + "/" + k.StartDay, start) || !fNenDateParse(k.EndMonth + "/" + k.EndDay, end))
    return false;
  const int last = std::min<int>(kNenDayMax, static_cast<int>(gNen.jisseki.size()) - 1);
  for (int d = 1; d <= last; ++d) {
    // The lesson records are searched because the calendar's own days carry no year.
    const NenDate& at = gNen.jisseki[d].date;
    if (at == start) k.StartIndex = static_cast<int16_t>(d);
    if (at == end) k.EndIndex = static_cast<int16_t>(d);
  }
  k.DayCount = static_cast<int16_t>(k.EndIndex - k.StartIndex + 1);
  return true;
}

}  // namespace hm
