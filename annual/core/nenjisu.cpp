/*
 * Adds up, in tenths of an hour, the recorded lessons and calendar periods of the calculation
 * period. The tallies walk its days and periods, weigh each period by its day, and leave the
 * result in the global gJisu or return it. The class and teacher lists are rebuilt on each call,
 * so a caller reads one before asking for the next; fNenClassMatrix itself runs subNenJisuCls for
 * each class. The summary table instead grows by one column a call, after subNenJisuIchiranClear
 * has started the series. The remaining functions format tenths as text and carry the period
 * between header and window.
 */
#include "annual/core/nenjisu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "annual/core/nencalendar.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenttread.h"
#include "platform/text.h"

namespace hm {

namespace {

// Records are indexed by periods 1..8 here, so a larger count in the header is cut and a negative
// one gives no periods.
int periodsPerDay() { return std::clamp<int>(gNen.head.periods, 0, 8); }

// Returns a reference, so the empty name for an index out of range is a static that outlives the
// call. Index 0 is never a name.
const std::string& nameAt(const std::vector<std::string>& names, int i) {
  static const std::string kNone;
  return i >= 1 && i < static_cast<int>(names.size()) ? names[i] : kNone;
}

// The days of the calculation period that exist in the tables.
void periodDays(int& first, int& last) {
  // A day needs both a record and a calendar entry, so the shorter table sets the limit. When
  // nothing is left, last is below first and the callers' loops do not run.
  const int top = std::min<int>(static_cast<int>(gNen.jisseki.size()), static_cast<int>(gNen.calendar.size())) - 1;
  first = std::max<int>(gNen.head.kikan.StartIndex, 1);
  last = std::min<int>(gNen.head.kikan.EndIndex, top);
}

// Null when the day holds no entry for class c. Since entries are indexed by class, every higher
// class is then missing too, which is why the loops over classes break instead of going on.
const JissekiEntry* entryOf(const JissekiDayRec& rec, int c) {
  return c >= 1 && c < static_cast<int>(rec.entries.size()) ? &rec.entries[c] : nullptr;
}

// The addition is done in int and then held at the 16-bit limits, so a very large tally stops at
// 32767 instead of turning negative.
int16_t add16(int16_t a, int w) { return static_cast<int16_t>(std::clamp(a + w, -32768, 32767)); }

// Halves to the even neighbour, as the classic rounding does.
long roundEven(double v) { return std::lrint(std::nearbyint(v)); }

// The names of a group teacher text "(山田、佐藤)"; none for a plain name.
std::vector<std::string> groupNames(const std::string& text) {
  // The full-width brackets take three bytes each in UTF-8, hence the cut of 3 in front and 6 in
  // all; the ASCII pair takes one each. An empty result tells the callers that the text is a
  // single teacher's name.
  const std::string t = Trim(text);
  auto startsWith = [&](const char* s) { return t.rfind(s, 0) == 0; };
  auto endsWith = [&](const std::string& s) { return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0; };
  std::string inner;
  if (startsWith("(") && endsWith(")")) inner = t.substr(1, t.size() - 2);
  else if (startsWith("（") && endsWith("）")) inner = t.substr(3, t.size() - 6);
  else return {};
  std::vector<std::string> out;
  size_t at = 0;
  const std::string sep = "、";
  for (;;) {
    const size_t next = inner.find(sep, at);
    out.push_back(Trim(inner.substr(at, next == std::string::npos ? std::string::npos : next - at)));
    if (next == std::string::npos) break;
    at = next + sep.size();
  }
  return out;
}

}  // namespace

int fNenDayWeightOfCode(int code) { return code >= 1 && code <= 10 ? code : 10; }

int fNenDayWeight(int d) {
  // A day outside the calendar weighs a full 10, the same as a length code out of range.
  return d >= 0 && d < static_cast<int>(gNen.calendar.size()) ? fNenDayWeightOfCode(gNen.calendar[d].length) : 10;
}

// Row 0 takes each period with a subject; rows from 1 take it by subject and teacher pair. Two
// periods of one pair on a day of weight 10 and one on a day of weight 5 give a row of 25, that is
// 2.5 hours.
void subNenJisuCls(int c) {
  subNenPointer(11);
  NenJisuTables& j = gJisu;
  j.JisuClsList.assign(1, JisuClsRow{});
  int count = 0;
  int first = 0, last = 0;
  periodDays(first, last);
  const auto& l = gNen.names;
  for (int d = first; d <= last; ++d) {
    const JissekiEntry* en = entryOf(gNen.jisseki[d], c);
    if (!en) continue;
    const int w = fNenDayWeight(d);
    for (int p = 1; p <= periodsPerDay(); ++p) {
      const int s = en->subject[p];
      if (s <= 0) continue;
      j.JisuClsList[0].sum = add16(j.JisuClsList[0].sum, w);
      const int t = en->teacher[p];
      // Looks for the pair in the rows so far; row ends at count + 1 when it is new, which is just
      // the index push_back fills.
      int row = 1;
      while (row <= count && !(j.JisuClsList[row].subject == s && j.JisuClsList[row].teacher == t)) ++row;
      if (row > count) {
        j.JisuClsList.push_back(JisuClsRow{});
        count = row;
      }
      JisuClsRow& r = j.JisuClsList[row];
      r.subject = static_cast<int16_t>(s);
      r.teacher = static_cast<int16_t>(t);
      r.sum = add16(r.sum, w);
      r.subjectName = FixLen(nameAt(l.subject, s), 30);
      r.teacherName = FixLen(nameAt(l.teacher, t), 30);
    }
  }
  // The sort starts behind row 0, which must stay the total. It is stable so that teachers of one
  // subject keep the order in which they first appeared.
  std::stable_sort(j.JisuClsList.begin() + 1, j.JisuClsList.end(),
                   [](const JisuClsRow& a, const JisuClsRow& b) { return a.subject < b.subject; });
  j.JisuClsCount = static_cast<int16_t>(count);
  subNenPointer(0);
}

void subNenJisuIchiranClear() {
  const auto& l = gNen.names;
  auto& t = gJisu.JisuIchiranTable;
  // Row 0 and column 0 hold the headings, so subject and class numbers can serve directly as
  // indexes.
  t.assign(std::max<int>(l.subjectCount, 0) + 2, std::vector<JisuIchiranCell>(std::max<int>(l.clsCount, 0) + 2));
  t[0][0].name = ".";
}

void subNenJisuIchiran(int c) {
  auto& t = gJisu.JisuIchiranTable;
  if (t.empty()) subNenJisuIchiranClear();
  subNenPointer(11);
  const auto& l = gNen.names;
  // Cell (0, 0) counts the columns filled so far, so classes stand in the order of the calls, not
  // by number. Once the table has no column left, a further class is left out and the hourglass is
  // lowered before the return.
  const int k = t[0][0].number + 1;
  if (k >= static_cast<int>(t[0].size())) {
    subNenPointer(0);
    return;
  }
  t[0][0].number = static_cast<int16_t>(k);
  t[0][k].number = static_cast<int16_t>(c);
  t[0][k].name = Trim(nameAt(l.cls, c));
  const auto& chosen = gNen.st.NenSelLsn;
  int first = 0, last = 0;
  periodDays(first, last);
  for (int d = first; d <= last; ++d) {
    const JissekiEntry* en = entryOf(gNen.jisseki[d], c);
    if (!en) continue;
    const int w = fNenDayWeight(d);
    for (int p = 1; p <= periodsPerDay(); ++p) {
      const int s = en->subject[p];
      if (s <= 0 || s >= static_cast<int>(t.size())) continue;
      if (s >= static_cast<int>(chosen.size()) || chosen[s] != 1) continue;
      JisuIchiranCell& cell = t[s][k];
      // The subject's heading is filled only when some class has hours in it; a chosen subject
      // without hours keeps number 0.
      t[s][0].number = cell.number = static_cast<int16_t>(s);
      t[0][k].hours = add16(t[0][k].hours, w);
      cell.hours = add16(cell.hours, w);
      t[s][0].name = Trim(nameAt(l.subject, s));
      const std::string m = Trim(nameAt(l.teacher, en->teacher[p]));
      if (Trim(cell.teachers).empty()) cell.teachers = m;
      else if (cell.teachers.find(m) == std::string::npos) cell.teachers += "、" + m;
    }
  }
  subNenPointer(0);
}

// The direct match comes first, so a group teacher also stands for itself. Otherwise the name of p
// must equal one of the names in the text of t, and a plain name in t yields no names and thus
// false.
bool fNenTeacherOf(int t, int p) {
  if (t == p) return true;
  if (t <= 0 || p <= 0) return false;
  const auto& l = gNen.names.teacher;
  const std::string name = Trim(nameAt(l, p));
  if (name.empty()) return false;
  const std::vector<std::string> names = groupNames(nameAt(l, t));
  return std::find(names.begin(), names.end(), name) != names.end();
}

void subNenJisuTea(int p) {
  subNenPointer(11);
  NenJisuTables& j = gJisu;
  j.JisuTeaList.assign(1, JisuTeaRow{});
  int count = 0;
  const auto& l = gNen.names;
  // Which recorded teacher numbers stand for p, decided once.
  std::vector<char> of(l.teacher.size() + 1, 0);
  // Group texts are split once per teacher number here, not again for each class in each period.
  for (int t = 1; t < static_cast<int>(of.size()); ++t) of[t] = fNenTeacherOf(t, p);
  const int classes = std::max<int>(l.clsCount, 0);
  int first = 0, last = 0;
  periodDays(first, last);
  for (int d = first; d <= last; ++d) {
    const JissekiDayRec& rec = gNen.jisseki[d];
    const int w = fNenDayWeight(d);
    for (int jj = 1; jj <= periodsPerDay(); ++jj) {
      // A teacher may have several classes in one period. The total takes the period once, but
      // each class row takes it in full: two classes together at weight 10 give a total of 10 and
      // two rows of 10, so the rows can add up to more than the total.
      bool counted = false;
      for (int c = 1; c <= classes; ++c) {
        const JissekiEntry* en = entryOf(rec, c);
        if (!en) break;
        const int t = en->teacher[jj];
        if (t <= 0 || t >= static_cast<int>(of.size()) || !of[t]) continue;
        if (!counted) {
          j.JisuTeaList[0].sum = add16(j.JisuTeaList[0].sum, w);
          counted = true;
        }
        const int s = en->subject[jj];
        int row = 1;
        while (row <= count && !(j.JisuTeaList[row].subject == s && j.JisuTeaList[row].cls == c)) ++row;
        if (row > count) {
          j.JisuTeaList.push_back(JisuTeaRow{});
          count = row;
        }
        JisuTeaRow& r = j.JisuTeaList[row];
        r.subject = static_cast<int16_t>(s);
        r.cls = static_cast<int16_t>(c);
        r.sum = add16(r.sum, w);
        r.subjectName = FixLen(nameAt(l.subject, s), 12);
        r.clsName = FixLen(nameAt(l.cls, c), 12);
      }
    }
  }
  // Subject and class together are unique among the rows, so the order is fully determined without
  // a stable sort.
  std::sort(j.JisuTeaList.begin() + 1, j.JisuTeaList.end(), [](const JisuTeaRow& a, const JisuTeaRow& b) {
    return a.subject != b.subject ? a.subject < b.subject : a.cls < b.cls;
  });
  j.JisuTeaCount = static_cast<int16_t>(count);
  subNenPointer(0);
}

std::string fNenKikanLabel() {
  const CalcPeriod& k = gNen.head.kikan;
  return "計算期間 ( " + k.StartMonth + "/" + k.StartDay + " - " + k.EndMonth + "/" + k.EndDay + " )";
}

NenRange fNenKikanPreset() {
  const CalcPeriod& k = gNen.head.kikan;
  NenRange r{0, 0, 0, 0};
  for (int m = 1; m <= 12; ++m) {
    const NenMonth& mon = gNen.head.months[m];
    if (mon.label.empty()) continue;
    const int v = static_cast<int>(Val(k.StartDay)), e = static_cast<int>(Val(k.EndDay));
    if (mon.label == k.StartMonth) {
      r.startMonth = m;
      // The stored day is text, read as a number; one beyond the month's length becomes 0, nothing
      // chosen.
      r.startDay = v >= 1 && v <= mon.dayCount ? v : 0;
    }
    if (mon.label == k.EndMonth) {
      r.endMonth = m;
      r.endDay = e >= 1 && e <= mon.dayCount ? e : 0;
    }
  }
  return r;
}

void sNenKikanTake(NenRange r) {
  subNenPointer(11);
  // The range is put in order before the positions are turned into labels, since the labels are
  // texts and cannot be compared as dates.
  sNenRangeOrder(r);
  CalcPeriod& k = gNen.head.kikan;
  // Copied before the four texts are overwritten, so that confirming an unchanged period does not
  // mark the record as modified.
  const CalcPeriod before = k;
  k.StartMonth = gNen.head.months[std::clamp(r.startMonth, 1, 12)].label;
  k.StartDay = fNenDayText(r.startDay);
  k.EndMonth = gNen.head.months[std::clamp(r.endMonth, 1, 12)].label;
  k.EndDay = fNenDayText(r.endDay);
  // The period is saved in the record's header: a new one is a change to save.
  if (k.StartMonth != before.StartMonth || k.StartDay != before.StartDay || k.EndMonth != before.EndMonth ||
      k.EndDay != before.EndDay)
    gNen.st.modified = 1;
  subNenPointer(0);
}

std::string fNenFmtTenths(long tenths, bool grouped) {
  // The sign is kept apart because the whole part of a small negative value is 0: -5 must give
  // "-0.5". With grouping, 12345 gives "1,234.5".
  const bool neg = tenths < 0;
  const long a = std::labs(tenths);
  std::string whole = std::to_string(a / 10);
  if (grouped)
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
  return (neg ? "-" : "") + whole + "." + std::to_string(a % 10);
}

std::string fNenFmtPer35(long tenths) {
  // tenths / 350 hours is tenths / 35 in tenths of an hour; halves go away
  // from zero as the number format rounds them.
  const long a = std::labs(tenths);
  // Adds one half before the integer division: a / 35 + 1 / 2 is (2a + 35) / 70. For 1000 tenths
  // that is 2035 / 70 = 29, shown as "2.9". A negative value that rounds to 0 loses its minus
  // sign.
  const long q = (2 * a + 35) / 70;
  return fNenFmtTenths(tenths < 0 ? -q : q);
}

// The cut keeps the right end, so the decimals of a column line up: "12.0" with pad 3 and width 5
// becomes " 12.0".
std::string fNenPadCut(const std::string& text, int pad, int width) { return Right(String(pad, " ") + text, width); }

NenJisuMatrix fNenClassMatrix() {
  const auto& l = gNen.names;
  NenJisuMatrix m;
  m.rows = std::max<int>(l.clsCount, 0);
  m.cols = std::max<int>(l.subjectCount, 0);
  m.figure.assign(m.rows + 1, std::vector<int>(m.cols + 1, 0));
  m.mark.assign(m.rows + 1, std::vector<NenJisuMark>(m.cols + 1, NenJisuMark::None));
  m.total.assign(m.rows + 1, 0);
  m.used.assign(m.cols + 1, false);
  m.average.assign(m.cols + 1, -1);
  for (int c = 1; c <= m.rows; ++c) {
    // Each call replaces the list in gJisu, so the figures are taken over at once; afterwards
    // gJisu holds the tally of the last class.
    subNenJisuCls(c);
    for (int k = 1; k <= gJisu.JisuClsCount; ++k) {
      const JisuClsRow& r = gJisu.JisuClsList[k];
      if (r.sum <= 0 || r.subject <= 0 || r.subject > m.cols) continue;
      // The tally has a row for each teacher of a subject; here they are added into one figure for
      // the subject.
      m.figure[c][r.subject] += r.sum;
      m.used[r.subject] = true;
    }
    m.total[c] = gJisu.JisuClsList[0].sum;
  }
  // The average of a subject covers only the classes that have hours in it. Figures of 700, 720
  // and 725 give 2145 / 3 = 715, so the first is marked Below and the other two Above.
  for (int s = 1; s <= m.cols; ++s) {
    long sum = 0;
    int n = 0;
    for (int c = 1; c <= m.rows; ++c)
      if (m.figure[c][s] > 0) sum += m.figure[c][s], ++n;
    if (n == 0) continue;
    const int avg = static_cast<int>(roundEven(static_cast<double>(sum) / n));
    m.average[s] = avg;
    for (int c = 1; c <= m.rows; ++c) {
      const int f = m.figure[c][s];
      if (f <= 0) continue;
      m.mark[c][s] = f > avg ? NenJisuMark::Above : f < avg ? NenJisuMark::Below : NenJisuMark::None;
    }
  }
  return m;
}

NenJisuMatrix fNenTeacherMatrix() {
  subNenPointer(11);
  const auto& l = gNen.names;
  NenJisuMatrix m;
  m.rows = std::max<int>(l.teacherCount, 0);
  m.cols = std::max<int>(l.clsCount, 0);
  m.figure.assign(m.rows + 1, std::vector<int>(m.cols + 1, 0));
  m.mark.assign(m.rows + 1, std::vector<NenJisuMark>(m.cols + 1, NenJisuMark::None));
  m.total.assign(m.rows + 1, 0);
  m.used.assign(m.cols + 1, false);
  // The teachers each recorded teacher number stands for: itself, and for a
  // group teacher text the teachers it names.
  const int top = static_cast<int>(l.teacher.size()) - 1;
  // Turned round from fNenTeacherOf: for each recorded number, the rows it adds to. The pass over
  // the days then needs no name comparison, and the pairwise search runs for group texts only.
  std::vector<std::vector<int>> owners(top + 1);
  for (int t = 1; t <= top; ++t) {
    // Numbers above the teacher count have no row of their own, but as group texts they can still
    // add to the teachers they name.
    if (t <= m.rows) owners[t].push_back(t);
    const std::vector<std::string> names = groupNames(nameAt(l.teacher, t));
    if (names.empty()) continue;
    for (int p = 1; p <= m.rows; ++p)
      if (p != t && fNenTeacherOf(t, p)) owners[t].push_back(p);
  }
  // A period counts once in a teacher's total: the stamp of the last period
  // that counted it.
  std::vector<long> stamp(m.rows + 1, -1);
  std::vector<int32_t> total(m.rows + 1, 0);
  std::vector<std::vector<int32_t>> figure(m.rows + 1, std::vector<int32_t>(m.cols + 1, 0));
  int first = 0, last = 0;
  periodDays(first, last);
  for (int d = first; d <= last; ++d) {
    const JissekiDayRec& rec = gNen.jisseki[d];
    const int w = fNenDayWeight(d);
    for (int j = 1; j <= periodsPerDay(); ++j) {
      // One number per day and period: j is at most 8, so steps of 16 keep the days apart, and
      // since d starts at 1 the initial stamp of -1 never matches.
      const long now = static_cast<long>(d) * 16 + j;
      for (int c = 1; c <= m.cols; ++c) {
        const JissekiEntry* en = entryOf(rec, c);
        if (!en) break;
        const int t = en->teacher[j];
        if (t <= 0 || t > top) continue;
        for (int p : owners[t]) {
          // The first class found in this period adds to the total; further classes of the same
          // teacher add only to their own figure.
          if (stamp[p] != now) {
            stamp[p] = now;
            total[p] += w;
          }
          figure[p][c] += w;
        }
      }
    }
  }
  // Sums stay 16-bit as the single tallies keep them.
  auto clamp16 = [](int32_t v) { return std::clamp(v, -32768, 32767); };
  for (int p = 1; p <= m.rows; ++p) {
    // Clamping once at the end gives the same result as saturating at each step, because weights
    // are never negative.
    m.total[p] = clamp16(total[p]);
    for (int c = 1; c <= m.cols; ++c) {
      m.figure[p][c] = clamp16(figure[p][c]);
      if (m.figure[p][c] > 0) m.used[c] = true;
    }
    long sum = 0;
    int n = 0;
    for (int c = 1; c <= m.cols; ++c)
      if (m.figure[p][c] > 0) sum += m.figure[p][c], ++n;
    if (n == 0) continue;
    // Averages and marks work in whole hours. Figures of 104 and 112 average 108, which rounds to
    // 11 hours; 104 rounds to 10 and is Below, while 112 rounds to 11 and stays unmarked.
    const long avgTenths = roundEven(static_cast<double>(sum) / n);
    const long avgHours = roundEven(avgTenths / 10.0);
    for (int c = 1; c <= m.cols; ++c) {
      const int f = m.figure[p][c];
      if (f <= 0) continue;
      const long h = roundEven(f / 10.0);
      m.mark[p][c] = h > avgHours ? NenJisuMark::Above : h < avgHours ? NenJisuMark::Below : NenJisuMark::None;
    }
  }
  subNenPointer(0);
  return m;
}

NenPossibleHours fNenPossibleHours() {
  NenPossibleHours h;
  const bool current = gNen.week.format == NenTtFormat::Current;
  // A record resting on an old-format timetable has no timetable head: its
  // week shape and lesson slots come from the old-format tables.
  const int days = current ? gNenTt.head.days : gNen.head.days;
  h.cols = days > 7 ? 14 : 7;
  h.rows = std::clamp<int>(current ? gNenTt.head.periods : gNen.head.periods, 0, 16);
  // Tells whether the timetable has a lesson frame on day k, period j. The old-format table is
  // looked up by slot code: day 2, period 3 is (2 - 1) * 8 + 3 = 11. The bounds are tested first,
  // so the lookup never runs with an index out of range.
  auto lessonFrame = [&](int k, int j) {
    if (current) return k >= 1 && k < kGridDays && j >= 1 && j < kGridPeriods && gNenTt.head.week.at(k, j) > 0;
    const int code = (k - 1) * 8 + j;
    return k >= 1 && j >= 1 && j <= 8 && code <= kNenSlotMax && gNen.week.slotTable.indexOfCode[code] > 0;
  };
  int first = 0, last = 0;
  periodDays(first, last);
  for (int d = first; d <= last; ++d) {
    const NenDayRec& day = gNen.calendar[d];
    const int w = fNenDayWeight(d);
    // A day whose status 0 is a holiday counts for nothing, whatever its single periods say.
    if (day.status[0] == kNenStatHoliday) continue;
    // The calendar's weekday counts from 0, the columns from 1.
    const int k = day.weekday + 1;
    if (k < 1 || k > 14) continue;
    for (int j = 1; j <= periodsPerDay(); ++j) {
      const int s = day.status[j];
      // A lesson period without a lesson frame in the timetable counts in neither table. Mixed and
      // event periods go to the event hours with no look at the timetable.
      if (s == kNenStatLesson && lessonFrame(k, j)) h.possible[j][k] = add16(h.possible[j][k], w);
      else if (s == kNenStatMixed || s == kNenStatEvent) h.event[j][k] = add16(h.event[j][k], w);
    }
  }
  return h;
}

}  // namespace hm
