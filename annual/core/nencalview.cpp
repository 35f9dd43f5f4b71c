/*
 * Works on copies of the calendar while the month view is open. sNenCalWorkOpen fills them,
 * sNenMonthGrid and fNenMonthBoxes turn one month of the working calendar into boxes, fNenCalHit
 * finds the day clicked and sNenCalDayPrepare sets up its state. sNenCalWorkTake brings the copies
 * back into the record, and sNenCalWorkClose calls it unless cancelled. With st.calWorkOpen false,
 * nothing is taken back.
 */
#include "annual/core/nencalview.h"

#include <algorithm>

#include "annual/core/nendata.h"
#include "annual/core/nenday.h"
#include "annual/core/nenhelp.h"
#include "platform/color.h"
#include "platform/text.h"

namespace hm {

void sNenMonthGrid(int m, NenMonthGrid& grid) {
  if (m < 1 || m > 12) return;
  for (auto& row : grid) row.fill(0);
  const auto& cal = gNen.calendarWork;
  const int top = std::min<int>(kNenDayMax, static_cast<int>(cal.size()) - 1);
  int d = 1;
  while (d <= top && cal[d].monthIndex != m) ++d;
  if (d > top) return;
  int r = 0;
  while (d <= top && cal[d].monthIndex == m) {
    const int wd = std::clamp<int>(cal[d].weekday, 0, 6);
    grid[r][wd] = static_cast<int16_t>(d);
    ++d;
    // A row ends on Sunday. A 31-day month opening on Saturday puts 2 days in row 0, 28 in rows 1
    // to 4 and the last in row 5, so six rows are enough; the break keeps a damaged calendar from
    // writing a seventh.
    if (wd == 6) {
      if (r == 5) break;
      ++r;
    }
  }
}

std::vector<NenCalBox> fNenMonthBoxes(const NenMonthGrid& grid, bool recordMode) {
  std::vector<NenCalBox> out;
  const auto& cal = gNen.calendarWork;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) {
      const int d = grid[r][c];
      if (d <= 0 || d >= static_cast<int>(cal.size())) continue;
      const NenDayRec& day = cal[d];
      // Read from the record itself, so lessons that are still only in the working copy do not
      // brighten the box.
      const bool records = d < static_cast<int>(gNen.jisseki.size()) && gNen.jisseki[d].entryCount >= 1;
      const bool dim = recordMode && !records;
      NenCalBox b;
      b.row = r, b.col = c, b.day = d;
      const int s = day.status[0];
      if (s == kNenStatMixed || s == kNenStatEvent) b.color = dim ? RGB(224, 224, 0) : RGB(255, 255, 0);
      else if (s == kNenStatHoliday) b.color = dim ? RGB(224, 0, 0) : RGB(255, 0, 0);
      else b.color = dim ? RGB(224, 224, 224) : RGB(255, 255, 255);
      b.dayText = std::to_string(day.day) + "日 ";
      if (day.length != kNenLenNormal && day.length != kNenLenNormal10) b.minutes = std::to_string(day.length * 5) + "分";
      b.memo = Trim(day.memo);
      b.event = Trim(day.event);
      out.push_back(std::move(b));
    }
  return out;
}

int fNenCalHit(const NenMonthGrid& grid, int x, int y, int* col) {
  // Negative x must be refused here, since -500 / 1000 is 0 and would hit the first column. Below
  // the 420 twips at the top, boxes are 1000 by 700: (2300, 1900) gives column 2, row 2.
  if (x < 0 || y < 420) return 0;
  const int c = x / 1000, r = (y - 420) / 700;
  if (c > 6 || r > 5) return 0;
  if (col) *col = c;
  return grid[r][c];
}

std::string fNenCalCaptionPrefix(int d, int col) {
  // A stored weekday of 7 is a broken calendar: it shows as a question; any
  // other value outside the week shows no weekday.
  static const char* const kDays[8] = {"（月）", "（火）", "（水）", "（木）", "（金）", "（土）", "（日）", "（あれ？）"};
  if (d < 1 || d >= static_cast<int>(gNen.calendarWork.size())) return "";
  const NenDayRec& day = gNen.calendarWork[d];
  const std::string& label = gNen.head.months[std::clamp<int>(day.monthIndex, 0, 12)].label;
  return label + "/" + std::to_string(day.day) + " " + (col >= 0 && col <= 7 ? kDays[col] : "");
}

void sNenCalWorkOpen(int calendarMode) {
  NenData& n = gNen;
  n.calendarWork.assign(kNenDayMax + 1, NenDayRec{});
  // The sources start empty, so sNenCalWorkDays passes over a lesson record until something fills
  // it.
  n.jissekiWork.assign(kNenDayMax + 1, JissekiDayRec{});
  for (int d = 0; d <= kNenDayMax && d < static_cast<int>(n.calendar.size()); ++d) n.calendarWork[d] = n.calendar[d];
  n.st.calWorkMode = static_cast<int16_t>(std::max(calendarMode, 0));
  n.st.calWorkOpen = true;
  n.st.calWorkSaved = false;
}

void sNenCalDayPrepare(int d, bool recordMode) {
  NenData& n = gNen;
  if (d < 1 || d >= static_cast<int>(n.calendarWork.size())) return;
  n.st.currentDay = static_cast<int16_t>(d);
  for (int p = 0; p <= 8; ++p) n.st.dayStatus[p] = n.calendarWork[d].status[p];
  if (!recordMode || d >= static_cast<int>(n.jisseki.size()) || d >= static_cast<int>(n.jissekiWork.size())) return;
  // Replaces whatever the working record of this day held. The band test reads the record, and
  // numbering goes on from the last earlier counter there.
  n.jissekiWork[d] = n.jisseki[d];
  if (fNenObiMode() && n.jisseki[d].slot[0] == 0) sNenObiNumber(d, n.calendarWork[d], n.jissekiWork[d]);
}

namespace {

// Over the days both copies hold: the calendar, and in calendar mode 1 the
// working lesson records that carry a source.
template <class F>
void sNenCalWorkDays(F&& day) {
  NenData& n = gNen;
  for (int d = 0; d <= kNenDayMax && d < static_cast<int>(n.calendarWork.size()) && d < static_cast<int>(n.calendar.size());
       ++d)
    day(n.calendar[d], n.calendarWork[d]);
  if (n.st.calWorkMode == 1)
    for (int d = 0; d <= kNenDayMax && d < static_cast<int>(n.jissekiWork.size()) && d < static_cast<int>(n.jisseki.size());
         ++d)
      if (!n.jissekiWork[d].source.empty()) day(n.jisseki[d], n.jissekiWork[d]);
}

}  // namespace

bool fNenCalWorkChanged() {
  const NenData& n = gNen;
  if (!n.st.calWorkOpen) return false;
  // After a save that wrote them, only a change since counts as one.
  if (!n.st.calWorkSaved) return true;
  bool changed = false;
  // The callback is generic because it is called with calendar days and with lesson records.
  sNenCalWorkDays([&](const auto& kept, const auto& work) { changed = changed || !(kept == work); });
  return changed;
}

void sNenCalWorkTake() {
  NenData& n = gNen;
  if (!n.st.calWorkOpen) return;
  subNenPointer(11);
  // Must be asked before the copying, after which both sides are equal.
  const bool changed = fNenCalWorkChanged();
  sNenCalWorkDays([](auto& kept, const auto& work) { kept = work; });
  if (changed) n.st.modified = 1;
  subNenPointer(0);
}

void sNenCalWorkClose(bool cancelled, int monthPos) {
  NenData& n = gNen;
  n.st.calendarMonth = static_cast<int16_t>(monthPos);
  // Taken before the flag falls, because sNenCalWorkTake does nothing on a closed view. A cancel
  // leaves the copies filled until the next opening replaces them.
  if (!cancelled) sNenCalWorkTake();
  n.st.calWorkOpen = false;
  if (cancelled) return;
  n.calendarWork.assign(kNenDayMax + 1, NenDayRec{});
  n.jissekiWork.assign(kNenDayMax + 1, JissekiDayRec{});
}

}  // namespace hm
