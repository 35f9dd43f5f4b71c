#include <chrono>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "platform/text.h"

namespace hm {
namespace {

// A school week of `days` days with the given weekdays, `periods` periods.
void setWeek(std::initializer_list<int> weekdays, int periods = 6) {
  gNen = NenData{};
  gNen.head.days = static_cast<int16_t>(weekdays.size());
  gNen.head.periods = static_cast<int16_t>(periods);
  int t = 1;
  for (int w : weekdays) gNen.week.weekday[t++] = static_cast<int16_t>(w);
  sNenRecordClear();
}

int realWeekday(int y, int m, int d) {
  using namespace std::chrono;
  return static_cast<int>((weekday(sys_days(year_month_day(year(y), month(m), day(d)))).c_encoding() + 6) % 7);
}

TEST(NenCalendar, AprilFirstFormulaMatchesTheRealWeekdayForEverySchoolYear) {
  for (int y = 1901; y <= 2099; ++y) EXPECT_EQ(fNenAprilFirstWeekday(y), realWeekday(y, 4, 1)) << y;
}

TEST(NenCalendar, DaysDatesAndTimetableDaysOfAYear) {
  setWeek({0, 1, 2, 3, 4});
  subNenCalendarMake(2024);
  const auto& cal = gNen.calendar;
  EXPECT_EQ(cal[1].weekday, 0);
  EXPECT_EQ(gNen.head.months[1].label, "2024/4");
  EXPECT_EQ(gNen.head.months[10].label, "2025/1");
  EXPECT_EQ(gNen.head.months[11].dayCount, 28);
  EXPECT_EQ(cal[366].monthIndex, 0);
  EXPECT_EQ(cal[366].day, 0);
  EXPECT_TRUE(gNen.jisseki[366].date.isZero());
  EXPECT_EQ(gNen.jisseki[365].date, (NenDate{2025, 3, 31}));
  // Monday..Friday get timetable days 1..5, the weekend none.
  for (int d = 8; d <= 14; ++d) EXPECT_EQ(cal[d].ttDay, d <= 12 ? d - 7 : 0) << d;
  EXPECT_EQ(cal[13].status[0], kNenStatHoliday);  // Saturday
  EXPECT_EQ(cal[13].status[1], kNenStatNone);
  EXPECT_EQ(cal[8].status[0], kNenStatNone);  // an ordinary lesson day stays unset
  EXPECT_EQ(cal[8].status[6], kNenStatLesson);
  EXPECT_EQ(cal[8].status[7], kNenStatNone);

  setWeek({0, 1, 2, 3, 4});
  subNenCalendarMake(2023);
  EXPECT_EQ(gNen.calendar[1].weekday, 5);
  EXPECT_EQ(gNen.calendar[1].status[0], kNenStatHoliday);
  EXPECT_EQ(gNen.calendar[1].status[1], kNenStatNone);
  EXPECT_EQ(gNen.jisseki[366].date, (NenDate{2024, 3, 31}));
  EXPECT_EQ(gNen.calendar[355].memo, FixLen("春分の日", 12));  // March 20, 2024
}

TEST(NenCalendar, TwoWeekTimetableAlternatesAndRestartsWithTheMonth) {
  setWeek({0, 1, 2, 3, 4, 0, 1, 2, 3, 4});
  subNenCalendarMake(2024);  // April 1, 2024 is a Monday
  const auto& cal = gNen.calendar;
  EXPECT_EQ(cal[1].ttDay, 1);
  EXPECT_EQ(cal[8].ttDay, 6);   // the second Monday takes the second week
  EXPECT_EQ(cal[15].ttDay, 1);  // and the third the first again
  // May 1, 2024 is a Wednesday: the month starts in the first week again.
  EXPECT_EQ(cal[31].ttDay, 3);
  // June 1, 2024 is a Saturday: the alternation goes on from May, whose
  // last day (a Friday, day 61) took day 5.
  EXPECT_EQ(cal[61].ttDay, 5);
  EXPECT_EQ(cal[64].ttDay, 6);  // Monday, June 3
  // September 1, 2024 is a Sunday: the first week starts again.
  EXPECT_EQ(cal[fNenDayIndex(2024, NenDate{2024, 9, 2})].ttDay, 1);
}

struct YearRow {
  int year;
  const char* variable;  // 海の日 敬老の日 秋分の日 体育/スポーツの日 成人の日 春分の日
  const char* others;
};

std::map<std::pair<int, int>, std::string> expectedHolidays(const YearRow& row) {
  std::map<std::pair<int, int>, std::string> out;
  auto put = [&](const std::string& md, const std::string& name) {
    const auto slash = md.find('/');
    out[{std::stoi(md.substr(0, slash)), std::stoi(md.substr(slash + 1))}] = name;
  };
  for (auto [md, name] : {std::pair{"1/1", "元旦"}, {"2/11", "建国記念日"}, {"4/29", "昭和の日"}, {"5/3", "憲法記念日"},
                          {"5/4", "みどりの日"}, {"5/5", "こどもの日"}, {"11/3", "文化の日"}, {"11/23", "勤労感謝の日"}})
    put(md, name);
  if (row.year >= 2016 && row.year != 2020 && row.year != 2021) put("8/11", "山の日");
  if (row.year >= 2019) put("2/23", "天皇誕生日");
  std::istringstream v(row.variable);
  const char* names[6] = {"海の日", "敬老の日", "秋分の日", row.year >= 2020 ? "スポーツの日" : "体育の日", "成人の日",
                          "春分の日"};
  std::string md;
  for (int i = 0; v >> md; ++i) put(md, names[i]);
  std::istringstream o(row.others);
  const std::map<std::string, std::string> marks = {
      {"振", "振り替え休日"}, {"国", "国民の休日"}, {"天", "天皇誕生日"}, {"山", "山の日"}};
  std::string item;
  while (o >> item) {
    const auto cut = item.find_first_not_of("0123456789/");
    const std::string tail = item.substr(cut);
    put(item.substr(0, cut), marks.count(tail) ? marks.at(tail) : tail);
  }
  return out;
}

TEST(NenCalendar, HolidaysOfTheLawFromSchoolYear2018To2030) {
  const YearRow rows[] = {
      {2018, "7/16 9/17 9/23 10/8 1/14 3/21", "4/30振 9/24振 12/23天 12/24振"},
      {2019, "7/15 9/16 9/23 10/14 1/13 3/20", "4/30国 5/1即位の日 5/2国 5/6振 8/12振 10/22即位礼正殿の儀 11/4振 2/24振"},
      {2020, "7/23 9/21 9/22 7/24 1/11 3/20", "5/6振 8/10山"},
      {2021, "7/22 9/20 9/23 7/23 1/10 3/21", "8/8山 8/9振"},
      {2022, "7/18 9/19 9/23 10/10 1/9 3/21", "1/2振"},
      {2023, "7/17 9/18 9/23 10/9 1/8 3/20", "2/12振"},
      {2024, "7/15 9/16 9/22 10/14 1/13 3/20", "5/6振 8/12振 9/23振 11/4振 2/24振"},
      {2025, "7/21 9/15 9/23 10/13 1/12 3/20", "5/6振 11/24振"},
      {2026, "7/20 9/21 9/23 10/12 1/11 3/21", "5/6振 9/22国 3/22振"},
      {2027, "7/19 9/20 9/23 10/11 1/10 3/20", ""},
      {2028, "7/17 9/18 9/22 10/9 1/8 3/20", "2/12振"},
      {2029, "7/16 9/17 9/23 10/8 1/14 3/20", "4/30振 9/24振"},
      {2030, "7/15 9/16 9/23 10/14 1/13 3/21", "5/6振 8/12振 11/4振 2/24振"},
  };
  for (const YearRow& row : rows) {
    setWeek({0, 1, 2, 3, 4});
    subNenCalendarMake(row.year);
    std::map<std::pair<int, int>, std::string> marked;
    for (int d = 1; d <= kNenDayMax; ++d) {
      const NenDayRec& day = gNen.calendar[d];
      if (day.monthIndex == 0 || Trim(day.memo).empty()) continue;
      marked[{gNen.head.months[day.monthIndex].month, day.day}] = Trim(day.memo);
      EXPECT_EQ(day.status[0], kNenStatHoliday) << row.year << " day " << d;
      for (int p = 1; p <= 6; ++p) EXPECT_EQ(day.status[p], kNenStatNone) << row.year << " day " << d;
    }
    EXPECT_EQ(marked, expectedHolidays(row)) << row.year;
  }
}

std::string memoOf(int y, int m, int d) {
  const int at = fNenDayIndex(gNen.head.year == 0 ? y : gNen.head.year, NenDate{static_cast<int16_t>(y),
                                                                               static_cast<int16_t>(m),
                                                                               static_cast<int16_t>(d)});
  return at ? Trim(gNen.calendar[at].memo) : "(none)";
}

TEST(NenCalendar, OlderYearsAndTheEndsOfTheRange) {
  setWeek({0, 1, 2, 3, 4});
  gNen.head.year = 2009;
  subNenCalendarMake(2009);
  EXPECT_EQ(memoOf(2009, 9, 22), "国民の休日");
  gNen.head.year = 2015;
  subNenCalendarMake(2015);
  EXPECT_EQ(memoOf(2015, 9, 22), "国民の休日");
  EXPECT_EQ(memoOf(2015, 8, 11), "");
  // Before 2007 the calendar keeps its own table: 海の日 on the third
  // Monday, 敬老の日 still September 15.
  gNen.head.year = 2003;
  subNenCalendarMake(2003);
  EXPECT_EQ(memoOf(2003, 7, 21), "海の日");
  EXPECT_EQ(memoOf(2003, 9, 15), "敬老の日");
  // ... and its substitute rule: a Sunday May 3 gives May 4 a substitute
  // day that みどりの日 then overwrites.
  gNen.head.year = 1998;
  subNenCalendarMake(1998);
  EXPECT_EQ(memoOf(1998, 5, 4), "みどりの日");
  gNen.head.year = 2099;
  subNenCalendarMake(2099);
  EXPECT_EQ(gNen.head.months[11].dayCount, 28);
  EXPECT_EQ(gNen.calendar[366].monthIndex, 0);
  EXPECT_EQ(memoOf(2100, 3, 20), "春分の日");
}

TEST(NenCalendar, CalculationPeriodIndexes) {
  setWeek({0, 1, 2, 3, 4});
  subNenCalendarMake(2024);
  CalcPeriod& k = gNen.head.kikan;
  k = {"2024/4", "01", "2025/3", "31"};
  ASSERT_TRUE(subKikanIndex());
  EXPECT_EQ(k.StartIndex, 1);
  EXPECT_EQ(k.EndIndex, 365);
  EXPECT_EQ(k.DayCount, 365);
  k.StartMonth = "2024/5";
  k.StartDay = " 2";
  k.EndMonth = "2025/2";
  k.EndDay = "28";
  ASSERT_TRUE(subKikanIndex());
  EXPECT_EQ(k.StartIndex, 32);
  EXPECT_EQ(k.EndIndex, 334);
  // A start that names no day of the year keeps the index found before.
  k.StartMonth = "2023/5";
  ASSERT_TRUE(subKikanIndex());
  EXPECT_EQ(k.StartIndex, 32);
  // A text that is no date fails and leaves the indexes.
  k.EndDay = "30";
  EXPECT_FALSE(subKikanIndex());
  EXPECT_EQ(k.EndIndex, 334);
  EXPECT_EQ(k.DayCount, 0);
}

}  // namespace
}  // namespace hm
