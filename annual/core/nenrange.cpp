/*
 * Turns a start and end picked as month position and day into day indexes of the record and runs
 * one operation over the days between. A range is first put in order and remembered in gNen.st,
 * then looked up by date in the jisseki table. The bulk operations change the calendar and the
 * lesson records directly, day by day, while the holiday and event setting writes to calendarWork
 * alone. The day operations check their index themselves and do nothing for a day that has no
 * record.
 */
#include "annual/core/nenrange.h"

#include <algorithm>

#include "annual/core/nenday.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenhelp.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kSaturday = 5, kSunday = 6;

int periodsPerDay() { return std::clamp<int>(gNen.head.periods, 0, 8); }
int classCount() { return std::max<int>(gNen.names.clsCount, 0); }

bool dayExists(int d) {
  return d >= 1 && d < static_cast<int>(gNen.calendar.size()) && d < static_cast<int>(gNen.jisseki.size());
}

// The month position is clamped to 1..12 but the day is taken as given. A day the month lacks
// gives a date that the search in sNenRangeResolve does not find.
NenDate dateOf(int m, int day) {
  const NenMonth& mon = gNen.head.months[std::clamp(m, 1, 12)];
  return {mon.year, mon.month, static_cast<int16_t>(day)};
}

// The entry count of a day raised to the class count; entries 1..C exist.
void entriesForClasses(JissekiDayRec& rec) {
  // An entry count already above the class count is kept, so entries beyond the classes survive.
  const int c = classCount();
  if (rec.entryCount == 0 || rec.entryCount < c) rec.entryCount = static_cast<int16_t>(c);
  sNenEntriesEnsure(rec, std::max<int>(rec.entryCount, c));
}

// The entries are made sure of first because the loop indexes 1..C even on a day that had none.
// The count goes back to 0 only after the subjects and teachers are wiped.
void clearLessons(JissekiDayRec& rec) {
  entriesForClasses(rec);
  for (int e = 1; e <= classCount(); ++e)
    for (int p = 1; p <= periodsPerDay(); ++p) rec.entries[e].subject[p] = rec.entries[e].teacher[p] = 0;
  rec.entryCount = 0;
}

}  // namespace

std::string fNenDayText(int day) { return day < 10 ? " " + std::to_string(day) : std::to_string(day); }

std::vector<std::string> fNenDayTexts(int m) {
  std::vector<std::string> out;
  const int count = m >= 1 && m <= 12 ? gNen.head.months[m].dayCount : 0;
  for (int k = 1; k <= count; ++k) out.push_back(fNenDayText(k));
  return out;
}

// A remembered day that the month no longer has falls back to the edge of the month: with 30 days,
// a stored "31" becomes 1 as start and 30 as end.
NenRange fNenRangePreset() {
  const NenState& st = gNen.st;
  NenRange r;
  auto dayIn = [](int m, const std::string& text, int fallback) {
    const int v = static_cast<int>(Val(text));
    return v >= 1 && v <= gNen.head.months[m].dayCount ? v : fallback;
  };
  for (int m = 1; m <= 12; ++m) {
    const std::string& label = gNen.head.months[m].label;
    // Without this an empty remembered month would match a month that has no label.
    if (label.empty()) continue;
    if (label == st.rangeStartMonth) {
      r.startMonth = m;
      r.startDay = dayIn(m, st.rangeStartDay, 1);
    }
    if (label == st.rangeEndMonth) {
      r.endMonth = m;
      r.endDay = dayIn(m, st.rangeEndDay, gNen.head.months[m].dayCount);
    }
  }
  return r;
}

// Position 2 day 20 to position 1 day 10 becomes position 1 day 10 to position 2 day 20. Across
// months the days must move with their months, even when the start day is the smaller one.
void sNenRangeOrder(NenRange& r) {
  if (r.endMonth < r.startMonth) {
    std::swap(r.startMonth, r.endMonth);
    std::swap(r.startDay, r.endDay);
  } else if (r.endMonth == r.startMonth && r.endDay < r.startDay) {
    std::swap(r.startDay, r.endDay);
  }
}

bool sNenRangeResolve(NenRange& r, int& first, int& last) {
  sNenRangeOrder(r);
  NenState& st = gNen.st;
  // The range is stored before the search, so it is remembered even when the result is false.
  st.rangeStartMonth = gNen.head.months[std::clamp(r.startMonth, 1, 12)].label;
  st.rangeStartDay = fNenDayText(r.startDay);
  st.rangeEndMonth = gNen.head.months[std::clamp(r.endMonth, 1, 12)].label;
  st.rangeEndDay = fNenDayText(r.endDay);
  const NenDate start = dateOf(r.startMonth, r.startDay), end = dateOf(r.endMonth, r.endDay);
  first = last = 0;
  const int top = std::min<int>(kNenDayMax, static_cast<int>(gNen.jisseki.size()) - 1);
  for (int d = 1; d <= top; ++d) {
    const NenDate& at = gNen.jisseki[d].date;
    // Records without a date are passed over, so gaps in the table do not end the search.
    if (at.isZero()) continue;
    if (at == start) first = d;
    if (at == end) {
      last = d;
      break;
    }
  }
  // An end date that comes up before the start leaves first at 0, and an end that is missing
  // leaves last at 0; both give false.
  return first >= 1 && last >= first;
}

bool fNenIsHolidayName(std::string_view memo) {
  static const char* const kNames[] = {
      "元旦",     "成人の日", "建国記念日", "春分の日",     "昭和の日",   "憲法記念日",
      "みどりの日", "こどもの日", "海の日",     "山の日",       "敬老の日",   "秋分の日",
      "体育の日", "文化の日", "勤労感謝の日", "天皇誕生日",   "国民の休日", "振り替え休日",
      "振替え休日", "振替休日", "スポーツの日", "即位の日", "即位礼正殿の儀"};
  // The whole trimmed memo must equal a name. A holiday name followed by other words does not
  // count.
  const std::string name = Trim(memo);
  return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* k) { return name == k; });
}

// Refills the lesson periods of one day from the timetable and, in the current format, enters the
// day's event as a subject in its event periods. The result speaks for the lessons alone: a day
// that only received event subjects returns false.
bool sNenKikan2Day(int d, const NenTaker& taker) {
  if (!dayExists(d)) return false;
  NenData& n = gNen;
  const NenDayRec& cal = n.calendar[d];
  JissekiDayRec& rec = n.jisseki[d];
  const int periods = periodsPerDay(), c = classCount();
  // The number has to be there before the source slots are worked out from the record below.
  if (fNenObiMode() && rec.slot[0] == 0) sNenObiNumber(d, cal, rec, cal.status[0] == kNenStatHoliday);
  std::array<int, 9> source{};
  // All sources are fixed before any entry is cleared or taken, so filling one period cannot shift
  // the source of a later one.
  for (int p = 1; p <= periods; ++p) source[p] = fNenSourceSlot(cal, rec, p);
  entriesForClasses(rec);
  for (int p = 1; p <= periods; ++p) {
    // Periods that are not lessons keep what was entered in them.
    if (cal.status[p] != kNenStatLesson) continue;
    for (int e = 1; e <= c; ++e) rec.entries[e].subject[p] = rec.entries[e].teacher[p] = 0;
  }
  const bool current = n.week.format == NenTtFormat::Current;
  bool taken = false;
  // Below 0 means not looked up yet. The name is searched when the first class needs it and the
  // index then serves the other classes and periods.
  int16_t eventSubject = -1;
  for (int p = 1; p <= periods; ++p) {
    if (cal.status[p] == kNenStatLesson && taker.take(rec, p, source[p], 1, c)) taken = true;
    if (!current || cal.status[p] != kNenStatEvent) continue;
    for (int e = 1; e <= c; ++e) {
      if (taker.ttClass(e) == 0) continue;
      if (eventSubject < 0) {
        std::string name = Trim(cal.event);
        if (name.empty()) name = "行事";
        eventSubject = fNenListIndex(n.names.subject, n.names.subjectCount, name);
      }
      JissekiEntry& en = rec.entries[e];
      // A subject already entered wins over the event, and only a positive list index is written.
      if (en.subject[p] == 0 && eventSubject > 0) {
        en.subject[p] = eventSubject;
        en.cls = static_cast<int16_t>(e);
      }
    }
  }
  return taken;
}

// Clears the periods' slots and statuses together with the lessons, but leaves slot[0] alone,
// unlike sNenKikan5Day.
void sNenKikan3Day(int d) {
  if (!dayExists(d)) return;
  NenDayRec& cal = gNen.calendar[d];
  JissekiDayRec& rec = gNen.jisseki[d];
  cal.status[0] = kNenStatHoliday;
  for (int p = 1; p <= periodsPerDay(); ++p) {
    rec.slot[p] = 0;
    cal.status[p] = kNenStatNone;
  }
  clearLessons(rec);
}

// Lessons are set first and the holiday test comes last so that it overrides them: a Saturday with
// ttDay 2 ends as a holiday with no lesson periods. A weekday with ttDay below 1 and no holiday
// memo keeps its period statuses.
void sNenKikan4Day(int d) {
  if (!dayExists(d)) return;
  NenDayRec& cal = gNen.calendar[d];
  const int periods = periodsPerDay();
  auto setAll = [&](int16_t s) {
    for (int p = 1; p <= periods; ++p) cal.status[p] = s;
  };
  cal.status[0] = kNenStatNone;
  if (cal.ttDay >= 1) setAll(kNenStatLesson);
  if (cal.weekday == kSaturday || cal.weekday == kSunday || fNenIsHolidayName(cal.memo)) {
    cal.status[0] = kNenStatHoliday;
    setAll(kNenStatNone);
  }
}

// The calendar is not touched, so the day keeps its statuses and can be filled again by the bulk
// input.
void sNenKikan5Day(int d) {
  if (!dayExists(d)) return;
  JissekiDayRec& rec = gNen.jisseki[d];
  for (int p = 0; p <= periodsPerDay(); ++p) rec.slot[p] = 0;
  clearLessons(rec);
}

// When the range is not found no day is processed, yet the modified flag and the calendar month
// are still set. The bulk input then also shows its message.
void sNenKikanRun(NenKikanKind kind, NenRange r) {
  subNenPointer(11);
  int first = 0, last = 0;
  const bool found = sNenRangeResolve(r, first, last);
  bool taken = false;
  if (kind == NenKikanKind::Input) {
    const NenTaker taker;
    for (int d = first; found && d <= last; ++d) {
      gNen.st.currentDay = static_cast<int16_t>(d);
      if (sNenKikan2Day(d, taker)) taken = true;
    }
    if (!taken)
      MsgBox("指定の時間割には、取り込む対象の授業がありませんでした", MsgButtons::OK, MsgIcon::None, "対象授業無し");
  } else {
    for (int d = first; found && d <= last; ++d) {
      gNen.st.currentDay = static_cast<int16_t>(d);
      if (kind == NenKikanKind::Holiday) sNenKikan3Day(d);
      if (kind == NenKikanKind::Reset) sNenKikan4Day(d);
      if (kind == NenKikanKind::Delete) sNenKikan5Day(d);
    }
  }
  gNen.st.modified = 1;
  subNenPointer(0);
  // The resolve has put r in order, so this is the earlier of the two months.
  gNen.st.calendarMonth = static_cast<int16_t>(r.startMonth - 1);  // 0-based, as the view keeps it
}

// Looks at periods 1..8 at most and ignores status[0]. Events are tested before the weekday, so a
// Saturday with one event and one lesson is mixed, not a Saturday of lessons.
int fNenDayStatusOf(const std::array<int16_t, 9>& status, int periods, int weekday) {
  bool lesson = false, event = false;
  for (int p = 1; p <= std::min(periods, 8); ++p) {
    lesson = lesson || status[p] == kNenStatLesson;
    event = event || status[p] == kNenStatEvent;
  }
  if (event) return lesson ? kNenStatMixed : kNenStatEvent;
  if (lesson) return weekday == kSaturday ? kNenStatSaturday : kNenStatLesson;
  return kNenStatHoliday;
}

int fNenStripNext(int status) {
  switch (status) {
    case kNenStatNone: return kNenStatEvent;
    case kNenStatEvent: return kNenStatLesson;
    case kNenStatLesson: return kNenStatNone;
    default: return status;
  }
}

void sNenCalChilApply(NenRange r, const NenCalChilValues& v) {
  subNenPointer(11);
  int first = 0, last = 0;
  const bool found = sNenRangeResolve(r, first, last);
  const int periods = periodsPerDay();
  // The indexes come from the jisseki table, so the size of the working calendar has to be tested
  // separately.
  for (int d = first; found && d <= last && d < static_cast<int>(gNen.calendarWork.size()); ++d) {
    NenDayRec& day = gNen.calendarWork[d];
    if (v.skipWeekend && (day.weekday == kSaturday || day.weekday == kSunday)) continue;
    day.length = static_cast<int16_t>(v.length);
    for (int p = 1; p <= periods; ++p) day.status[p] = v.status[p];
    // Worked out per day because the weekday counts: the same lesson periods give another status
    // on a Saturday than on a Friday.
    day.status[0] = static_cast<int16_t>(fNenDayStatusOf(v.status, periods, day.weekday));
    day.memo = FixLen(Trim(v.memo), kNenMemoLen);
    day.event = FixLen(Trim(v.event), kNenMemoLen);
  }
  subNenPointer(0);
  gNen.st.calendarMonth = static_cast<int16_t>(r.startMonth - 1);  // 0-based, as the view keeps it
}

}  // namespace hm
