/*
 * Works on the timetable in gData and on the class-split text of the easy setting, through three
 * entry points that do not call each other. One repairs lesson and group references in place and
 * takes off the timetable what they leave incomplete. One rewrites the split text in place and
 * leaves its parsed form in the global KantanClassBun, which the next call overwrites. The last
 * changes no record and only adds its findings to the log text. Records count from 1, and loops
 * over the tables stop at the smaller of the stored count and the last index.
 */
#include "common/names/kantanchk.h"

#include <algorithm>
#include <string_view>

#include "common/globals.h"
#include "common/runlog.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kMaxItems = 100;
// A KantanClassItem has 33 elements, the part count in [0] and the positions in [1] to [32], so
// this limit cannot grow without that type.
constexpr int kMaxParts = 32;

// Cuts at sep into at most limit parts, the last keeping the rest; an empty
// text gives no part.
std::vector<std::string> cut(std::string_view s, char sep, int limit) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  std::size_t start = 0;
  // Stops one part short of limit because the rest is added after the loop: "1,2,3" with limit 2
  // gives "1" and "2,3". Empty parts are kept, so "1,,2" gives three.
  while (static_cast<int>(out.size()) < limit - 1) {
    const std::size_t p = s.find(sep, start);
    if (p == std::string_view::npos) break;
    out.emplace_back(s.substr(start, p - start));
    start = p + 1;
  }
  out.emplace_back(s.substr(start));
  return out;
}

std::string joinWith(const std::vector<std::string>& parts, char sep) {
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) s += sep;
    s += parts[i];
  }
  return s;
}

void collapse(std::string& s, std::string_view twice, std::string_view once) {
  while (s.find(twice) != std::string::npos) s = Replace(s, twice, once);
  // The loop above leaves no doubled separator, so one pop clears the end, and a text of
  // separators alone becomes empty.
  if (!s.empty() && s.back() == once[0]) s.pop_back();
}

int16_t classesOfGrade(int16_t grade) {
  if (grade < 0 || grade > 16) grade = 0;
  const std::string& want = gNames.GakunenName[grade];
  const TimetableData& d = gData;
  const int last = std::min<int>(d.ClassCnt, static_cast<int>(d.ClassTbl.size()) - 1);
  int16_t n = 0;
  for (int i = 1; i <= last; ++i)
    if (Trim(d.ClassTbl[i].Gakunen) == want) ++n;
  return n;
}

// Takes the pieces of a lesson or group off the timetable; fixed ones lose 10.
template <class Rec>
void takeOff(Rec& r, int fixedFrom) {
  // The stored count is clamped because it indexes fixed arrays of the record.
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j) {
    r.Day[j] = 0;
    r.Period[j] = 0;
    if (r.Stat[j] >= fixedFrom && r.Stat[j] <= fixedFrom + 3) r.Stat[j] = static_cast<int16_t>(r.Stat[j] - 10);
  }
}

// The trimmed name of a record; a reference outside the list reads element 0.
template <class Rec>
std::string nameOr0(const std::vector<Rec>& tbl, int idx, int cnt) {
  // The table must not be empty, since element 0 is the fallback.
  if (idx < 0 || idx > cnt || idx >= static_cast<int>(tbl.size())) idx = 0;
  return Trim(tbl[idx].Name);
}

}  // namespace

void sJyugyoRefCHK() {
  TimetableData& d = gData;
  const bool roomFree = gOpt.GCSFLG2 != 0, teachFree = gOpt.GCSFLG != 0;
  auto fit = [](int16_t& ref, int16_t cnt) {
    if (ref > cnt || ref < 0) ref = 0;
  };
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= lessons; ++i) {
    JyugyoRec& j = d.JyugyoTbl[i];
    fit(j.Class, d.ClassCnt);
    fit(j.Room, d.RoomCnt);
    fit(j.Lesson, d.LessonCnt);
    fit(j.Teach, d.TeachCnt);
    const bool incomplete =
        j.Class == 0 || (j.Room == 0 && !roomFree) || j.Lesson == 0 || (j.Teach == 0 && !teachFree);
    // Tested after the references were fitted, so only what is missing now matters: a room past
    // the end becomes 0, yet the lesson keeps its pieces while roomFree is set.
    if (incomplete) takeOff(j, kStatLessonFixed);
  }
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int g = 1; g <= groups; ++g) {
    SJyugyoRec& s = d.SJyugyoTbl[g];
    // Stricter than for single lessons: a broken room or teacher marks the group even when 0 would
    // be accepted there. One bad row takes the whole group off.
    bool marked = false;
    // A reference below 0 is as broken as one past the end.
    auto check = [&](int16_t& ref, int16_t cnt, bool zeroOk) {
      if (ref > cnt || ref < 0 || (ref == 0 && !zeroOk)) {
        ref = 0;
        marked = true;
      }
    };
    const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
    for (int k = 1; k <= rows; ++k) {
      SRow& r = s.Rows[k];
      check(r.Class, d.ClassCnt, false);
      check(r.Room, d.RoomCnt, roomFree);
      check(r.Lesson, d.LessonCnt, false);
      check(r.Teach, d.TeachCnt, teachFree);
    }
    if (marked) takeOff(s, kStatGroupFixed);
  }
}

int16_t fKantanClassCHK(std::string& text, int16_t grade, int16_t join) {
  // Reset before the first return, so that an empty text does not leave the items of an earlier
  // call behind.
  KantanClassBun.assign(1, KantanClassItem{});
  if (text.empty()) return 9;
  int16_t result = 0;
  if (join == 0 && text.find('-') != std::string::npos) {
    text = joinWith(cut(text, '-', kMaxItems), ',');
    result = 2;
  }
  const int16_t classes = classesOfGrade(grade);

  std::vector<std::string> items = cut(text, ',', kMaxItems);
  KantanClassBun.assign(items.size() + 1, KantanClassItem{});
  KantanClassBun[0][0] = static_cast<int16_t>(items.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    // An empty item gives no parts and leaves result alone: "1,,2" can return 0 with the text
    // "1,2", while KantanClassBun still counts three items.
    std::vector<std::string> parts = cut(items[k], '-', kMaxParts);
    KantanClassItem& rec = KantanClassBun[k + 1];
    rec[0] = static_cast<int16_t>(parts.size());
    bool any = false;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      // -1 marks a part that is not numeric and fails the range test below. With join set and
      // three classes, "1-9-2,3" stores 3, 1, 0, 2 for its first item, becomes "1--2,3" and then
      // "1-2,3", and returns 2.
      const double v = IsNumeric(parts[p]) ? Val(parts[p]) : -1;
      if (v >= 0 && v <= classes) {
        rec[p + 1] = CIntClamp(v);
        any = true;
      } else {
        parts[p].clear();
        result = 2;
      }
    }
    items[k] = any ? joinWith(parts, '-') : std::string();
  }
  text = joinWith(items, ',');
  if (text.empty()) return 9;
  // Items emptied above leave only their commas: "x,y" is "," here and empty afterwards. Each
  // return of 9 goes with an empty text.
  collapse(text, ",,", ",");
  if (text.empty()) return 9;
  collapse(text, "--", "-");
  // A blank before a dropped item ends up at the end ("1 ,x" gives "1 "); the
  // file reader trims the field, so the text is kept trimmed to save the same.
  text = Trim(text);
  if (text.empty()) return 9;
  return result;
}

int16_t fJyufukuCHK() {
  const TimetableData& d = gData;
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  if (lessons < 1) return 0;
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  int16_t count = 0;
  std::string log = sLogText();
  const std::string tail = "登録内容を確認して余分な登録を削除してください。";
  for (int i = 1; i <= lessons; ++i) {
    const JyugyoRec& a = d.JyugyoTbl[i];
    const std::string cls = nameOr0(d.ClassTbl, a.Class, d.ClassCnt);
    const std::string sub = nameOr0(d.LessonTbl, a.Lesson, d.LessonCnt);
    // Starting behind i meets each pair once, so three equal lessons give three log lines.
    for (int j = i + 1; j <= lessons; ++j) {
      const JyugyoRec& b = d.JyugyoTbl[j];
      if (b.Class != a.Class || b.Lesson != a.Lesson || b.KomaCnt != a.KomaCnt) continue;
      log += "\r\nクラス（" + cls + "）に、授業（" + sub + "）が重複して登録されていると思われます。" + tail;
      if (count < INT16_MAX) ++count;
    }
    for (int g = 1; g <= groups; ++g) {
      const SJyugyoRec& s = d.SJyugyoTbl[g];
      if (s.KomaCnt != a.KomaCnt) continue;
      const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
      // There is no break after a hit: two matching rows in one group count twice.
      for (int k = 1; k <= rows; ++k) {
        if (s.Rows[k].Class != a.Class || s.Rows[k].Lesson != a.Lesson) continue;
        log += "\r\nクラス（" + cls + "）に、授業と選択授業（" + Trim(s.Name) + "）に同じ科目（" + sub +
               "）が重複して登録されていると思われます。" + tail;
        if (count < INT16_MAX) ++count;
      }
    }
  }
  if (count > 0) sLogSet(log);
  return count;
}

}  // namespace hm
