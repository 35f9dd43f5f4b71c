/*
 * Turns the year record in gNen into text and back, loads the timetable that the record names, and
 * ties the timetable's names to the record's own name lists. Reading parses the whole file into a
 * separate RecordRead and replaces the record only when that succeeded; the timetable is loaded
 * after that, because its names are appended to the lists just read. st.workPath carries the
 * current path between the steps: first the record file, then the timetable, and empty when no
 * file is left to work on. The writer and RecordReader must keep the same order of items.
 */
#include "annual/core/nenfile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <new>

#include "annual/core/nencalendar.h"
#include "annual/core/nencalview.h"
#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenttread.h"
#include "annual/core/nenui.h"
#include "common/hmecommon.h"
#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kZeroDate = "#1899-12-30#";

// ---------------------------------------------------------------------------
// Writing

// A date item, #yyyy-mm-dd#; the zero date as kZeroDate.
std::string dateItem(const NenDate& d) {
  if (d.isZero()) return kZeroDate;
  char buf[40];
  std::snprintf(buf, sizeof buf, "#%04d-%02d-%02d#", d.year, d.month, d.day);
  return buf;
}

// Joins what RecordReader::split takes apart: "2024/4" and " 1" give "2024/4/ 1". Without a day
// the month stands alone.
std::string periodText(const std::string& month, const std::string& day) {
  return day.empty() ? month : month + "/" + day;
}

// Pads with zeros and keeps the last `width` digits: 6 at width 3 becomes "0006", then "006". A
// longer value loses its leading digits.
std::string digits(long v, int width) {
  const std::string s = std::string(width, '0') + std::to_string(v);
  return s.substr(s.size() - width);
}

// Set while the write, the save or the timetable choice runs. DoEvents can let a second command in
// meanwhile, and that call then returns without doing anything.
bool gWriteGuard = false, gSaveGuard = false, gSelectGuard = false;

// ---------------------------------------------------------------------------
// Reading

constexpr int kErrRecord = 1050;  // a value the record cannot hold

// Holds a record apart from gNen: the target of a parse, so that an error halfway leaves the open
// record alone, and the copy from which subNenFileRead brings the former record back.
struct RecordRead {
  NenRecordHead head;
  std::vector<NenDayRec> calendar;
  std::vector<JissekiDayRec> jisseki;
  NenNameList names;
};

// Takes the record's text apart in one forward pass. Call header, months, splitPeriods, calendar,
// lists and records in that order, since the later steps need earlier results: the month lengths
// need the year, the periods and the calendar dates need the month labels, and the lesson records
// need the class count. The reading steps return 0 or an error code.
class RecordReader {
public:
  RecordReader(std::string_view text, RecordRead& out) : t_(text), r_(out) {}

  int header() {
    NenRecordHead& h = r_.head;
    HME_TRY(t_.int16(h.year));
    if (h.year < 1 || h.year > 9998) return kErrRecord;
    HME_TRY(t_.text(h.ttPath));
    HME_TRY(t_.text(h.reserved));
    HME_TRY(t_.text(start_));
    HME_TRY(t_.text(end_));
    HME_TRY(t_.text(h.obi));
    std::string size;
    // Three digits of days, then two of periods: "00506" gives 5 days and 6 periods.
    HME_TRY(t_.text(size));
    // The week never passes what the lesson records hold.
    h.periods = static_cast<int16_t>(std::clamp<double>(Val(Right(size, 2)), 0, 8));
    h.days = static_cast<int16_t>(std::clamp<double>(Val(Left(size, 3)), 0, 12));
    return 0;
  }

  int months() {
    NenRecordHead& h = r_.head;
    for (int i = 0; i <= 12; ++i) {
      NenMonth& m = h.months[i];
      HME_TRY(t_.int16(m.year));
      HME_TRY(t_.int16(m.month));
      HME_TRY(t_.text(m.label));
      // The day count is not in the file; it is worked out from the record's year and the month's
      // place.
      m.dayCount = static_cast<int16_t>(fNenMonthLength(h.year, i));
    }
    return 0;
  }

  // A day is split off only after a second slash: "2024/4/ 1" gives month "2024/4" and day " 1",
  // while "2024/4" is all month and leaves the day empty.
  static void split(const std::string& text, std::string& month, std::string& day) {
    month = text;
    day.clear();
    const auto first = text.find('/');
    if (first == std::string::npos) return;
    const auto q = text.find('/', first + 1);
    if (q == std::string::npos || q + 1 >= text.size()) return;
    day = Left(text.substr(q + 1), 2);
    month = text.substr(0, q);
  }

  // Fills the gaps in the period. A missing start day becomes " 1", and a missing end day the last
  // day of the month with the same label, so a month of 30 days gives "30". A missing start or end
  // month falls back to the first or twelfth month of the record. One-digit days are padded with a
  // space.
  void splitPeriods() {
    NenRecordHead& h = r_.head;
    CalcPeriod& k = h.kikan;
    split(start_, k.StartMonth, k.StartDay);
    split(end_, k.EndMonth, k.EndDay);
    if (k.StartDay.empty()) k.StartDay = " 1";
    if (k.EndDay.empty()) {
      for (int i = 1; i <= 12; ++i)
        if (h.months[i].label == k.EndMonth) {
          const int n = h.months[i].dayCount;
          k.EndDay = n < 10 ? " " + std::to_string(n) : std::to_string(n);
          break;
        }
    }
    if (k.StartMonth.empty()) {
      k.StartMonth = h.months[1].label;
      k.StartDay = " 1";
    }
    if (k.EndMonth.empty()) {
      k.EndMonth = h.months[12].label;
      k.EndDay = "31";
    }
  }

  // Expects exactly kNenDayMax days, whatever the year's length; the writer fills up missing ones.
  int calendar() {
    std::string_view v;
    HME_TRY(t_.item(v));  // カレンダ
    for (int d = 1; d <= kNenDayMax; ++d) {
      NenDayRec& day = r_.calendar[d];
      HME_TRY(t_.int16(day.length));
      HME_TRY(t_.int16(day.monthIndex));
      HME_TRY(t_.int16(day.day));
      HME_TRY(t_.int16(day.weekday));
      HME_TRY(t_.int16(day.ttDay));
      HME_TRY(t_.text(day.memo));
      HME_TRY(t_.text(day.event));
      day.memo = FixLen(day.memo, kNenMemoLen);
      day.event = FixLen(day.event, kNenMemoLen);
      for (int s = 0; s <= 8; ++s) HME_TRY(t_.int16(day.status[s]));
      // monthIndex picks an entry of months[0..12] just below, so it is checked before that use.
      if (day.monthIndex < 0 || day.monthIndex > 12) return kErrHmeSubscript;
      // Month index 0 marks a day without a date. For the others the date is built from label and
      // day and put into the lesson record, so a day that has no detail later in the file is still
      // dated. Where records() finds the day, the date given there replaces this one.
      if (day.monthIndex > 0) {
        NenDate date;
        if (!fNenDateParse(r_.head.months[day.monthIndex].label + "/" + std::to_string(day.day), date))
          return kErrHmeTypeMismatch;
        r_.jisseki[d].date = date;
      }
    }
    subNenProgress();
    return 0;
  }

  // The name lists; a file that ends after the calendar has none.
  int lists(bool& ended) {
    ended = false;
    std::string_view v;
    if (t_.restIsBlank()) {
      ended = true;
      return 0;
    }
    // The title item is read and dropped: the order of the lists, not their titles, tells them
    // apart.
    HME_TRY(t_.item(v));
    NenNameList& n = r_.names;
    HME_TRY(list(n.cls, n.clsCount));
    HME_TRY(t_.item(v));
    HME_TRY(list(n.subject, n.subjectCount));
    HME_TRY(t_.item(v));
    HME_TRY(list(n.teacher, n.teacherCount));
    return 0;
  }

  int list(std::vector<std::string>& names, int16_t& count) {
    HME_TRY(t_.int16(count));
    // The same limit as in fNenListIndex; it keeps list numbers within int16_t.
    if (count < 0 || count > 32766) return kErrHmeSubscript;
    // Names are numbered from 1. Entry 0 stays empty, as 0 in a lesson cell means no subject or
    // teacher.
    names.assign(count + 1, "");
    for (int i = 1; i <= count; ++i) HME_TRY(t_.text(names[i]));
    subNenProgress();
    return 0;
  }

  int records() {
    std::string_view v;
    HME_TRY(t_.item(v));  // 実績データ明細
    // The day number in the text picks the record, so days may be left out or come in another
    // order; a day given twice keeps the later data.
    while (!t_.restIsBlank()) {
      subNenProgress();
      int16_t d = 0;
      HME_TRY(t_.int16(d));
      if (d < 0 || d > kNenDayMax) return kErrHmeSubscript;
      JissekiDayRec& day = r_.jisseki[d];
      HME_TRY(t_.item(v));
      HME_TRY(dateItem(v, day.date));
      HME_TRY(t_.text(day.source));
      HME_TRY(t_.int16(day.reserved));
      HME_TRY(t_.int16(day.entryCount));
      // One entry per class of the record's list.
      if (day.entryCount < 0 || day.entryCount > r_.names.clsCount) return kErrHmeSubscript;
      for (int s = 0; s <= 8; ++s) HME_TRY(t_.int16(day.slot[s]));
      // One more than the count, because entries are numbered from 1.
      day.entries.assign(day.entryCount + 1, JissekiEntry{});
      for (int e = 1; e <= day.entryCount; ++e) {
        JissekiEntry& en = day.entries[e];
        HME_TRY(t_.int16(en.cls));
        // Teachers come before subjects, as fNenFileText writes them.
        for (int p = 1; p <= 8; ++p) HME_TRY(t_.int16(en.teacher[p]));
        for (int p = 1; p <= 8; ++p) HME_TRY(t_.int16(en.subject[p]));
      }
    }
    return 0;
  }

  // Takes a date with or without its # marks: "#2024-04-01#" is stripped and parsed as
  // "2024/04/01". The zero date is caught first and gives an empty NenDate instead of a day in
  // 1899.
  static int dateItem(std::string_view v, NenDate& out) {
    if (v == kZeroDate || v == std::string_view(kZeroDate).substr(1, 10)) {
      out = {};
      return 0;
    }
    if (v.size() >= 2 && v.front() == '#' && v.back() == '#') v = v.substr(1, v.size() - 2);
    std::string s(v);
    std::replace(s.begin(), s.end(), '-', '/');
    return fNenDateParse(s, out) ? 0 : kErrHmeTypeMismatch;
  }

  HmeTokenizer t_;
  RecordRead& r_;
  // The period texts wait here until the month labels are read, as splitPeriods needs those.
  std::string start_, end_;
};

// Ends a failed read without touching the record in gNen; only the path is emptied. The window
// hooks may be unset, hence the test before each call.
void recordReadFailed() {
  if (nenUi().progressHide) nenUi().progressHide();
  MsgBox("データファイルが読み込めません．年間実績データ以外のファイルを指定したか、ファイルの内容が壊れています",
         MsgButtons::OK, MsgIcon::Critical, "年間実績ファイル読み込みエラー");
  gNen.st.workPath = "";
  subNenPointer(0);
  if (nenUi().statusShow) nenUi().statusShow();
}

// Upper and lower case count alike. The cast to unsigned char is needed because tolower is
// undefined for negative values, which the bytes of Japanese names can give.
bool pathIsOld(const std::string& path) {
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(".hmd") != std::string::npos;
}

void progressClose() {
  if (nenUi().progressClose) nenUi().progressClose();
}

}  // namespace

// Returns the number of `name` in the list, appending it when it is missing. Entries are never
// moved or removed here, so numbers already stored in lesson records keep their meaning. A full
// list, 32766 names, returns 0, which reads as no name.
int16_t fNenListIndex(std::vector<std::string>& names, int16_t& count, const std::string& name) {
  for (int i = 1; i <= count && i < static_cast<int>(names.size()); ++i)
    if (names[i] == name) return static_cast<int16_t>(i);
  if (count >= 32766) return 0;
  ++count;
  // The vector can be shorter than the count says; an empty one with count 0 grows to two entries,
  // the unused 0 and the new 1.
  if (static_cast<int>(names.size()) <= count) names.resize(count + 1);
  names[count] = name;
  return count;
}

namespace {

// A number outside the table gives an empty name. Trimming matters for the lookup in
// fNenListIndex, which compares names exactly.
template <class Rec>
std::string nameAt(const std::vector<Rec>& table, int i) {
  return i >= 0 && i < static_cast<int>(table.size()) ? Trim(table[i].name) : std::string();
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "、" : "") + parts[i];
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------

std::string fNenFileText() {
  // Any change to the order or number of items here needs the same change in RecordReader, which
  // goes by position. Values are taken from gNen as they are, so open working copies must be taken
  // over before the call, as fncNenFileSave does.
  const NenData& n = gNen;
  const NenRecordHead& h = n.head;
  std::string out;
  // One megabyte up front spares repeated growth while the text is built.
  out.reserve(1 << 20);
  LineOut line(out);
  line.num(h.year).txt(h.ttPath).txt(h.reserved).txt(periodText(h.kikan.StartMonth, h.kikan.StartDay))
      .txt(periodText(h.kikan.EndMonth, h.kikan.EndDay)).txt(h.obi).txt(digits(h.days, 3) + digits(h.periods, 2)).end();
  for (int i = 0; i <= 12; ++i) {
    const NenMonth& m = h.months[i];
    // Month 0 is only a placeholder that keeps the reader's count of thirteen months.
    if (i == 0) line.num(0).num(0).txt("").end();
    else line.num(m.year).num(m.month).txt(m.label).end();
  }
  line.txt("カレンダ").end();
  // Stands in for days beyond the end of the calendar, so that the full kNenDayMax days go out.
  static const NenDayRec kNoDay;
  for (int d = 1; d <= kNenDayMax; ++d) {
    const NenDayRec& day = d < static_cast<int>(n.calendar.size()) ? n.calendar[d] : kNoDay;
    line.num(day.length).num(day.monthIndex).num(day.day).num(day.weekday).num(day.ttDay).txt(Trim(day.memo))
        .txt(Trim(day.event)).end();
    for (int s = 0; s <= 8; ++s) line.num(day.status[s]).end();
  }
  auto list = [&](const char* title, const std::vector<std::string>& names, int16_t count) {
    line.txt(title).num(count).end();
    // Writes as many names as the count announces, blank ones where the vector is shorter;
    // otherwise the reader would take the following title for a name.
    for (int i = 1; i <= count; ++i) line.txt(i < static_cast<int>(names.size()) ? names[i] : "").end();
  };
  list("クラス名", n.names.cls, n.names.clsCount);
  list("科目名", n.names.subject, n.names.subjectCount);
  list("先生名", n.names.teacher, n.names.teacherCount);
  line.txt("実績データ明細").end();
  static const JissekiDayRec kNoRecord;
  static const JissekiEntry kNoEntry;
  for (int d = 1; d <= kNenDayMax; ++d) {
    const JissekiDayRec& day = d < static_cast<int>(n.jisseki.size()) ? n.jisseki[d] : kNoRecord;
    line.num(d).end();
    line.raw(dateItem(day.date)).txt(day.source).num(day.reserved).num(day.entryCount).end();
    for (int s = 0; s <= 8; ++s) line.num(day.slot[s]);
    line.end();
    for (int e = 1; e <= day.entryCount; ++e) {
      const JissekiEntry& en = e < static_cast<int>(day.entries.size()) ? day.entries[e] : kNoEntry;
      line.num(en.cls).end();
      for (int p = 1; p <= 8; ++p) line.num(en.teacher[p]);
      line.end();
      for (int p = 1; p <= 8; ++p) line.num(en.subject[p]);
      line.end();
    }
  }
  return out;
}

int subNenFileWrite() {
  // Not 0, so the caller does not take the refused call for a finished write.
  if (gWriteGuard) return 1;
  gWriteGuard = true;
  // The destructor lowers the flag on every way out, exceptions included.
  struct Reset {
    ~Reset() { gWriteGuard = false; }
  } reset;
  std::string text;
  int err = 0;
  try {
    text = fNenFileText();
  } catch (const std::bad_alloc&) {
    err = kErrOutOfMemory;
  }
  subNenProgress();
  // Running out of memory while building the text goes into the same routine as err, so both kinds
  // of failure end in one result.
  err = fHmeWriteRetry(gNen.st.workPath, text, err, fHmeSaveFailText, "エラー");
  if (err == 0) gNen.st.modified = 0;
  return err;
}

// Builds the maps from timetable numbers to the record's list numbers, appending names the record
// does not have yet. With 国語 as 1 and 数学 as 2 in the record, a timetable whose subjects are 数学 and
// 音楽 gives mapSubject[1] = 2 and mapSubject[2] = 3, and the list grows to three. Both the record's
// lists and the timetable must be in place before the call.
void subNenListBuild() {
  NenData& n = gNen;
  NenNameList& l = n.names;
  const bool current = n.week.format == NenTtFormat::Current;
  auto build = [&](int count, auto nameOf, std::vector<std::string>& names, int16_t& listCount,
                   std::vector<int16_t>& map) {
    map.assign(std::max(count, 0) + 1, 0);
    for (int i = 1; i <= count; ++i) map[i] = fNenListIndex(names, listCount, nameOf(i));
  };
  if (current) {
    const NenTtData& t = gNenTt;
    build(t.clsCount, [&](int i) { return nameAt(t.cls, i); }, l.cls, l.clsCount, l.mapCls);
    build(t.subjectCount, [&](int i) { return nameAt(t.subject, i); }, l.subject, l.subjectCount, l.mapSubject);
    build(t.teacherCount, [&](int i) { return nameAt(t.teacher, i); }, l.teacher, l.teacherCount, l.mapTeacher);
  } else {
    const NenTtWeek& w = n.week;
    // The counts of the old format are capped at kNenTtMax before they drive the loops.
    const int cls = std::min<int>(w.clsCount, kNenTtMax), sub = std::min<int>(w.subjectCount, kNenTtMax);
    const int tea = std::min<int>(w.teacherCount, kNenTtMax);
    build(cls, [&](int i) { return nameAt(n.ttCls, i); }, l.cls, l.clsCount, l.mapCls);
    build(sub, [&](int i) { return nameAt(n.ttSubject, i); }, l.subject, l.subjectCount, l.mapSubject);
    build(tea, [&](int i) { return nameAt(n.ttTeacher, i); }, l.teacher, l.teacherCount, l.mapTeacher);
  }
  // A group lesson takes one subject and one teacher number like any other lesson, so each group
  // gets a combined name in both lists.
  const int groups = current ? gNenTt.groupCount : std::min<int>(n.week.groupCount, kNenTtMax);
  l.mapGroupSubject.assign(std::max(groups, 0) + 1, 0);
  l.mapGroupTeacher.assign(std::max(groups, 0) + 1, 0);
  for (int g = 1; g <= groups; ++g) {
    l.mapGroupSubject[g] = fNenListIndex(l.subject, l.subjectCount, fncNenGroupLessonName(g));
    l.mapGroupTeacher[g] = fNenListIndex(l.teacher, l.teacherCount, fncNenGroupTeacherName(g));
  }
}

namespace {

// The trimmed subject and teacher names of a group's member rows.
void groupMembers(int g, std::string& name, std::vector<std::string>& subjects, std::vector<std::string>& teachers) {
  if (gNen.week.format == NenTtFormat::Current) {
    const NenTtData& t = gNenTt;
    // An unknown group leaves everything empty, and both name functions then return "()".
    if (g < 0 || g >= static_cast<int>(t.groups.size())) return;
    const NenTtGroupRec& grp = t.groups[g];
    name = Trim(grp.name);
    for (int r = 1; r <= grp.rowCount && r < static_cast<int>(grp.rows.size()); ++r) {
      subjects.push_back(nameAt(t.subject, grp.rows[r].subject));
      teachers.push_back(nameAt(t.teacher, grp.rows[r].teacher));
    }
    return;
  }
  const NenData& n = gNen;
  if (g < 0 || g >= static_cast<int>(n.ttGroups.size())) return;
  const NenJyugyoRec& grp = n.ttGroups[g];
  name = Trim(grp.name);
  // Member rows are read up to 30, whatever the count says.
  for (int k = 1; k <= grp.memberCount && k <= 30; ++k) {
    subjects.push_back(nameAt(n.ttSubject, grp.memberSubject[k]));
    teachers.push_back(nameAt(n.ttTeacher, grp.memberTeacher[k]));
  }
}

}  // namespace

// The group name, then its subjects in brackets: a group 選択 with 国語 and 数学 gives "選択(国語、数学)".
std::string fncNenGroupLessonName(int group) {
  std::string name;
  std::vector<std::string> subjects, teachers;
  groupMembers(group, name, subjects, teachers);
  return name + "(" + joined(subjects) + ")";
}

// The group's own name is left out, so groups with the same teachers in the same order share one
// entry of the teacher list.
std::string fncNenGroupTeacherName(int group) {
  std::string name;
  std::vector<std::string> subjects, teachers;
  groupMembers(group, name, subjects, teachers);
  return "(" + joined(teachers) + ")";
}

// The format is set before the lists are built, because subNenListBuild and groupMembers choose
// their tables by it. The old loader has no argument and is given the path through st.workPath.
void sNenTimetableLoad(const std::string& path) {
  if (pathIsOld(path)) {
    gNen.week.format = NenTtFormat::Old;
    gNen.st.workPath = path;
    subNenJikanOldLoad();
  } else {
    gNen.week.format = NenTtFormat::Current;
    fncNenJikanLoad(path);
  }
  subNenListBuild();
}

// Lets the user choose a timetable and loads it. The outcome is passed back through the state:
// loadedTimetable holds the path, and modified is 99 after a cancelled choice.
void subNenJikanSelect() {
  if (gSelectGuard) return;
  gSelectGuard = true;
  NenState& st = gNen.st;
  const std::string remembered = st.loadedTimetable;
  const std::string answer = nenUi().fileDialog ? nenUi().fileDialog(1) : "";
  st.loadedTimetable = answer;
  st.workPath = answer;
  DoEvents();
  if (!answer.empty()) {
    if (nenUi().progressShow) nenUi().progressShow(answer + "を読み込み中です");
    if (fncNenFileExist(answer)) {
      subNenPointer(11);
      subNenProgress();
      sNenTimetableLoad(answer);
      subNenProgress();
      subNenPointer(0);
      st.modified = 0;
    } else {
      // The chosen file does not exist, so the former path is put back.
      st.loadedTimetable = remembered;
    }
    progressClose();
    DoEvents();
  } else {
    st.loadedTimetable = remembered;
    // A signal, not a real change mark: subNenFileRead looks for 99 and sets it back to 0.
    st.modified = 99;
  }
  gSelectGuard = false;
}

// Reads the record at st.workPath, then the timetable it names, asking for another one when the
// path is empty or the file is gone. The open record changes only after the whole text parsed
// without error.
void subNenFileRead() {
  subNenPointer(11);
  if (nenUi().statusHide) nenUi().statusHide();

  std::string text;
  auto read = std::make_unique<RecordRead>();
  int err = fReadTextCp932(gNen.st.workPath, text);
  if (err == 0) {
    try {
      // One more than the number of days, so that day numbers from 1 index directly.
      read->calendar.assign(kNenDayMax + 1, NenDayRec{});
      read->jisseki.assign(kNenDayMax + 1, JissekiDayRec{});
      RecordReader r(text, *read);
      err = r.header();
      if (err == 0) err = r.months();
      if (err == 0) {
        r.splitPeriods();
        err = r.calendar();
      }
      bool ended = false;
      if (err == 0) err = r.lists(ended);
      // A file that ended after the calendar counts as complete, with empty lists and no lesson
      // details.
      if (err == 0 && !ended) err = r.records();
    } catch (const std::bad_alloc&) {
      err = kErrOutOfMemory;
    }
  }
  if (err != 0) {
    // The record read before stays as it was.
    recordReadFailed();
    return;
  }

  NenData& n = gNen;
  // A record whose timetable ends up unread is no open record: the one
  // before comes back then.
  RecordRead before{n.head, n.calendar, n.jisseki, n.names};
  const std::string beforeLoaded = n.st.loadedTimetable;
  const NenTtWeek keepWeek = n.week;
  n.head = std::move(read->head);
  n.calendar = std::move(read->calendar);
  n.jisseki = std::move(read->jisseki);
  n.names = std::move(read->names);
  n.week = keepWeek;
  n.st.modified = 0;

  NenState& st = n.st;
  // Cancelling the choice empties workPath, which brings the former record back further down.
  // Otherwise the record takes over the path of the chosen timetable, so that the next save names
  // it.
  auto chooseInstead = [&](const std::string& message) {
    subNenPointer(0);
    MsgBox(message, MsgButtons::OK, MsgIcon::None, "年間実績データ読み込み");
    subNenJikanSelect();
    if (st.modified == 99) {
      st.modified = 0;
      st.workPath = "";
      progressClose();
    } else if (!st.workPath.empty()) {
      n.head.ttPath = st.loadedTimetable;
    }
  };
  if (n.head.ttPath.empty()) {
    chooseInstead("時間割データファイルが未指定です。時間割ファイルを指定してください");
  } else {
    // From here workPath means the timetable, no longer the record file.
    st.loadedTimetable = n.head.ttPath;
    st.workPath = n.head.ttPath;
    if (fncNenFileExist(n.head.ttPath)) {
      sNenTimetableLoad(n.head.ttPath);
      progressClose();
      subNenPointer(0);
    } else {
      chooseInstead("指定されている時間割データファイル(" + n.head.ttPath + ")が見つかりません。時間割ファイルを指定してください");
    }
  }
  // An empty path says that no timetable came with the record. The loaded path goes back together
  // with the record parts, so that the two match.
  if (st.workPath.empty()) {
    n.head = std::move(before.head);
    n.calendar = std::move(before.calendar);
    n.jisseki = std::move(before.jisseki);
    n.names = std::move(before.names);
    st.loadedTimetable = beforeLoaded;
  }
  if (nenUi().statusShow) nenUi().statusShow();
  // Asked last, and only for a record that stayed open.
  if (n.week.unplaced > 0 && !st.workPath.empty())
    MsgBox("指定された時間割には残り駒があります", MsgButtons::OK, MsgIcon::Exclamation, "確認");
}

// Saves under `fileName`, or under a name from the dialog when none is given or the record has no
// file yet; in that second case the dialog's answer replaces the given name. Returns false on a
// cancelled dialog, a failed write or a call during another save.
bool fncNenFileSave(const std::string& fileName) {
  if (gSaveGuard) return false;
  gSaveGuard = true;
  struct Reset {
    ~Reset() { gSaveGuard = false; }
  } reset;
  // A close asked once the file name is given comes after the write.
  const JobUnderWay job;
  NenState& st = gNen.st;
  const std::string remembered = st.recordFile;
  std::string name = fileName;
  if (fileName.empty() || st.recordFile.empty()) name = nenUi().fileDialog ? nenUi().fileDialog(11) : "";
  // subNenFileWrite takes its target from workPath.
  st.workPath = name;
  DoEvents();
  if (name.empty()) {
    st.recordFile = remembered;
    return false;
  }
  // The file holds what the open month view shows, as its close would take it.
  sNenCalWorkTake();
  if (nenUi().progressShow) nenUi().progressShow(name + "を保存中です");
  subNenPointer(11);
  const int err = subNenFileWrite();
  subNenPointer(0);
  progressClose();
  // The record's file name changes only after a good write, so a failure leaves the former name in
  // place.
  if (err != 0) return false;
  st.recordFile = name;
  st.modified = 0;
  // The open month view's copies are in the file now.
  if (st.calWorkOpen) st.calWorkSaved = true;
  return true;
}

}  // namespace hm
