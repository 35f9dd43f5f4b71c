/*
 * Turns a timetable's day labels and one typed first date into header texts, and carries edits
 * between a window model and the stored text sets. sDateSetLoad fills two copies, work and grid;
 * the easy setting and the reset change both, while a cell edit changes grid and the stored set.
 * sDateSetGridTake must therefore run before a storing sDateSetClose, which writes work and would
 * otherwise put the old text back over an edit. gPrnWin.DateSel is read again at each access, so
 * it has to stay the same from load to close.
 */
#include "print/core/dateset.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/core/prnwinstate.h"

namespace hm {

namespace {

std::chrono::sys_days toDays(YMD d) {
  using namespace std::chrono;
  return sys_days{year{d.y} / month{static_cast<unsigned>(d.m)} / day{static_cast<unsigned>(d.d)}};
}

YMD fromDays(std::chrono::sys_days s) {
  using namespace std::chrono;
  const year_month_day ymd{s};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

bool valid(YMD d) {
  using namespace std::chrono;
  // The plain ints are tested first because chrono's month and day hold only small values, so a
  // 257 could come out as something valid. ok() below then refuses days the month lacks, such as
  // 2/30.
  if (d.y < 100 || d.y > 9999 || d.m < 1 || d.m > 12 || d.d < 1 || d.d > 31) return false;
  return year_month_day{year{d.y} / month{static_cast<unsigned>(d.m)} / day{static_cast<unsigned>(d.d)}}.ok();
}

const char* weekdayChar(int w) {
  static const char* const k[7] = {"日", "月", "火", "水", "木", "金", "土"};
  return k[((w % 7) + 7) % 7];
}

}  // namespace

std::vector<int> fDateOffsets(const std::vector<std::string>& labels) {
  const int days = static_cast<int>(labels.size());
  std::vector<int> off(static_cast<std::size_t>(days), 0);
  for (int d = 2; d <= days; ++d) {
    const std::string c = Left(Trim(labels[static_cast<std::size_t>(d) - 1]), 1);
    int o = 0;
    // Offsets come from positions in the list, not from the calendar, and rise strictly. With
    // 月火水木金月, day 6 finds its 月 at position 1 and starts at 0; day 5 already has 4, so it moves up
    // to 7.
    for (int j = 1; j <= d; ++j) {
      const std::string& l = labels[static_cast<std::size_t>(j) - 1];
      if (c.empty() ? !l.empty() : l.find(c) != std::string::npos) {
        o = j - 1;
        break;
      }
    }
    while (off[static_cast<std::size_t>(d) - 2] >= o) o += 7;
    off[static_cast<std::size_t>(d) - 1] = o;
  }
  return off;
}

YMD fDateNextMonday(YMD today) {
  while (fDateWeekday(today) != 1) today = fDateAdd(today, 1);
  return today;
}

bool fDateParse(const std::string& text, YMD& out) {
  // Narrowed first so that full-width digits and signs match the steps below; 2000年4月1日 ends as
  // 2000/4/1.
  std::string t = Trim(toNarrow(text));
  for (const char* sep : {"年", "月"}) t = Replace(t, sep, "/");
  t = Replace(t, "日", "");
  t = Replace(t, "-", "/");
  t = Replace(t, ".", "/");
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // A count of 3 means nothing followed the day; any further character fills tail, makes the count
  // 4 and the text is refused. out is written only after both tests pass.
  if (std::sscanf(t.c_str(), "%d/%d/%d%c", &y, &m, &d, &tail) != 3) return false;
  const YMD r{y, m, d};
  if (!valid(r)) return false;
  out = r;
  return true;
}

YMD fDateAdd(YMD date, int days) { return fromDays(toDays(date) + std::chrono::days{days}); }

int fDateWeekday(YMD date) { return static_cast<int>(std::chrono::weekday{toDays(date)}.c_encoding()); }

std::string fDateFormat(YMD date, int k) {
  const std::string w = weekdayChar(fDateWeekday(date));
  switch (k) {
    case 0: return " " + std::to_string(date.d);
    case 1: return " " + std::to_string(date.d) + " (" + w + ")";
    default: return " " + std::to_string(date.m) + "/" + std::to_string(date.d) + " (" + w + ")";
  }
}

std::string fDateText(YMD date) { return FormatDate(date.y, date.m, date.d); }

std::array<std::string, 15>& fDateSetTexts() { return gPrnWin.DateSel == 1 ? gTxtSet.DATEs : gPrnSet.DATEs; }

void sDateSetLoad(DateSetModel& m) {
  const TimetableData& d = gData;
  m.days = std::clamp<int>(d.Nissuu, 0, 12);
  m.mode = kDateCloseStore;
  m.work[0] = std::to_string(m.days);
  // All twelve rows are filled, not just the days in use, because the close copies elements 0..12.
  // The source is chosen row by row, and trimming drops the leading blank that fDateFormat writes.
  for (int i = 1; i <= 12; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    if (gPrnWin.DateSel == 1 && !Trim(gTxtSet.DATEs[u]).empty()) m.work[u] = Trim(gTxtSet.DATEs[u]);
    else if (!Trim(gPrnSet.DATEs[u]).empty()) m.work[u] = Trim(gPrnSet.DATEs[u]);
    else m.work[u] = d.YoubiLabel[u];
  }
  for (int i = 1; i <= 12; ++i) m.grid[static_cast<std::size_t>(i)] = m.work[static_cast<std::size_t>(i)];
}

bool fDateSetAskAtLoad() { return Trim(gTxtSet.DATEs[1]).empty(); }

bool sDateSetEasy(DateSetModel& m, int k) {
  std::vector<std::string> labels;
  for (int i = 1; i <= m.days; ++i) labels.push_back(gData.YoubiLabel[static_cast<std::size_t>(i)]);
  const std::vector<int> off = fDateOffsets(labels);
  const LocalDateTime now = Now();
  const YMD proposal = fDateNextMonday({now.year, now.month, now.day});
  const std::string answer = InputBox("先頭の日付をYYYY/MM/DDの形式で入力してください", "日付の入力", fDateText(proposal));
  // Both refusals come before the first write, so an empty or unreadable answer leaves the model
  // as it was.
  if (answer.empty()) return false;
  YMD first;
  if (!fDateParse(answer, first)) {
    MsgBox(answer + "は正しい日付と認識できません", MsgButtons::OK, MsgIcon::None, "日付の入力エラー");
    return false;
  }
  for (int i = 1; i <= m.days; ++i) {
    const std::string t = fDateFormat(fDateAdd(first, off[static_cast<std::size_t>(i) - 1]), k);
    m.work[static_cast<std::size_t>(i)] = t;
    m.grid[static_cast<std::size_t>(i)] = t;
  }
  return true;
}

// The edit is in the stored set from here on, so closing with kDateCloseDiscard does not take it
// back.
void sDateSetCellStore(DateSetModel& m, int row, const std::string& text) {
  if (row < 1 || row > 12) return;
  m.grid[static_cast<std::size_t>(row)] = text;
  fDateSetTexts()[static_cast<std::size_t>(row)] = text;
}

void sDateSetGridTake(DateSetModel& m) {
  // Rows past the day count keep what the load gave them.
  for (int i = 1; i <= m.days; ++i) m.work[static_cast<std::size_t>(i)] = m.grid[static_cast<std::size_t>(i)];
}

// Stored texts stay until a storing close copies the emptied work over them.
void sDateSetReset(DateSetModel& m) {
  for (int i = 1; i <= m.days; ++i) {
    m.work[static_cast<std::size_t>(i)].clear();
    m.grid[static_cast<std::size_t>(i)].clear();
  }
  if (gPrnWin.DateSel == 1) gTxtSet.DATE = 0;
}

void sDateSwitchesShow() {
  for (const FormInfo& f : loadedForms()) callForm(f.id, "DateSwitchShow");
}

void sDateSetClose(const DateSetModel& m) {
  if (m.mode != kDateCloseStore) return;
  std::array<std::string, 15>& set = fDateSetTexts();
  // Elements 13 and 14 of the set are left untouched.
  for (std::size_t i = 0; i <= 12; ++i) set[i] = m.work[i];
}

}  // namespace hm
