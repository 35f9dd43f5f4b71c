/*
 * Builds the texts shown for timetable tiles and tips from gData: short name lists for lesson
 * groups, tip lines for classes, rooms and teachers, and the name of a group's piece. Group
 * functions walk the member rows from 1 and keep those that carry the circle mark for the piece
 * and name the wanted record. Record numbers start at 1, and a main argument out of range gives an
 * empty result or 0 instead of an error.
 */
#include "common/tiletext.h"

#include <algorithm>

#include "common/globals.h"
#include "platform/text.h"

namespace hm {

namespace {

const char* const kMaru = "○";

// Checks the stored count and the real table size, so a count larger than the table cannot lead to
// a read past its end.
bool inRange(int i, int cnt, std::size_t tblSize) { return i >= 1 && i <= cnt && i < static_cast<int>(tblSize); }

int rowCount(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }

// KomaMark holds one character per piece, and a row belongs to the piece only if that character is
// the circle.
bool takesPart(const SRow& row, int piece) { return row.KomaMark.charAt(piece) == kMaru; }

void addCondition(std::string& list, const std::string& item) {
  if (!list.empty()) list += "、";
  list += item;
}

// Member row field of kind k (1 class, 2 room, 3 subject, 4 teacher).
bool rowFieldIs(const SRow& row, int k, int x, bool allowClass, bool allowSubject) {
  // A kind whose flag is off matches no row at all, which makes the lookups at the end of the file
  // return 0 for it.
  switch (k) {
    case 1: return allowClass && row.Class == x;
    case 2: return row.Room == x;
    case 3: return allowSubject && row.Lesson == x;
    case 4: return row.Teach == x;
    default: return false;
  }
}

template <class Rec>
std::string shownName(const Rec& r) {
  // The first usable name wins, in the order Ryaku2, Ryaku1, Name. An entry reading 新規 is passed
  // over like an empty one, but Name is returned whatever it holds.
  for (const std::string& n : {Trim(r.Ryaku2), Trim(r.Ryaku1)})
    if (!n.empty() && n != "新規") return n;
  return Trim(r.Name);
}

std::vector<NameRun> memberRuns(int16_t g, int16_t kind, int16_t x, int16_t pos, bool teachers) {
  const TimetableData& d = gData;
  std::vector<NameRun> out;
  if (!inRange(g, d.SJyugyoCnt, d.SJyugyoTbl.size())) return out;
  // Teachers can be listed for a class, room or subject, and classes for a room, subject or
  // teacher. A list of the kind that was asked about is refused.
  if (teachers ? (kind < 1 || kind > 3) : (kind < 2 || kind > 4)) return out;
  const SJyugyoRec& grp = d.SJyugyoTbl[g];
  int n = 0;
  for (int k = 1; k <= rowCount(grp); ++k) {
    const SRow& row = grp.Rows[k];
    if (!rowFieldIs(row, kind, x, true, true) || !takesPart(row, pos)) continue;
    // At most two names are shown: a third matching row adds a comma and 他 and ends the walk, so
    // three matches A, B, C read "A,B,他". Separators are runs of their own with colour 0, so they
    // do not take the colour of a name.
    if (++n > 1) out.push_back({",", 0});
    if (n == 3) {
      out.push_back({"他", 0});
      break;
    }
    const int e = teachers ? row.Teach : row.Class;
    if (teachers && e >= 0 && e < static_cast<int>(d.TeachTbl.size()))
      out.push_back({shownName(d.TeachTbl[e]), d.UseColorT >= 1 ? d.TeachTbl[e].Color : 0});
    else if (!teachers && e >= 0 && e < static_cast<int>(d.ClassTbl.size()))
      out.push_back({shownName(d.ClassTbl[e]), d.UseColorC >= 1 ? d.ClassTbl[e].Color : 0});
  }
  return out;
}

}  // namespace

std::vector<NameRun> sSJTeachDisp(int16_t g, int16_t kind, int16_t x, int16_t pos) {
  return memberRuns(g, kind, x, pos, true);
}

std::vector<NameRun> sSJClassDisp(int16_t g, int16_t kind, int16_t x, int16_t pos) {
  return memberRuns(g, kind, x, pos, false);
}

std::string fClassTipText(int16_t cls) {
  const TimetableData& d = gData;
  if (!inRange(cls, d.ClassCnt, d.ClassTbl.size())) return "";
  const ClassRec& c = d.ClassTbl[cls];
  std::string s = "ｸﾗｽ:" + Trim(c.Name);
  if (!c.Tannin.empty()) s += "、担任 " + Trim(c.Tannin);
  else s += "、担任設定なし";
  return s;
}

std::string fRoomTipText(int16_t room) {
  const TimetableData& d = gData;
  if (!inRange(room, d.RoomCnt, d.RoomTbl.size())) return "";
  const RoomRec& r = d.RoomTbl[room];
  std::string s = "教室:" + Trim(r.Name);
  // A capacity of 1 is treated as the normal case and left out.
  if (r.Syuyou != 1) s += "、同時収容数 " + std::to_string(r.Syuyou);
  return s;
}

std::string fTeachTipText(int16_t teach) {
  const TimetableData& d = gData;
  if (!inRange(teach, d.TeachCnt, d.TeachTbl.size())) return "";
  const TeachRec& t = d.TeachTbl[teach];
  // Conditions are gathered first, so the name gets a separator only when there is at least one.
  // DayMax 4 and Renzoku 1 on an otherwise plain record give "上限 4時間/日、連続可" after the name.
  std::string c;
  if (const std::string m = Trim(t.Memo); !m.empty()) addCondition(c, m);
  if (t.DayMax > 0) addCondition(c, "上限 " + std::to_string(t.DayMax) + "時間/日");
  if (t.MinFree > 0) addCondition(c, "空き " + std::to_string(t.MinFree) + "時間/日");
  if (t.NoSameClass > 0) addCondition(c, "同クラス２度/日を禁止");
  if (const std::string k = Trim(t.Koumu); !k.empty()) addCondition(c, k);
  if (const std::string h = Trim(t.Hijoukin); !h.empty()) addCondition(c, h);
  if (t.Renzoku > 0) addCondition(c, "連続可");
  if (t.NoBreak == 1) addCondition(c, "休憩不要");
  std::string s = "先生:" + Trim(t.Name);
  if (!c.empty()) s += "、" + c;
  return s;
}

std::string fSentakuKomaName(int16_t g, int16_t p, int16_t t, int16_t c, int16_t r) {
  const TimetableData& d = gData;
  if (!inRange(g, d.SJyugyoCnt, d.SJyugyoTbl.size())) return "";
  const SJyugyoRec& grp = d.SJyugyoTbl[g];
  const std::string def = Trim(grp.Name);
  const int ss = gOpt.SSName;
  // The group's own name is the fallback here and also at the end, when no row supplies a name.
  if (p <= 0 || ss <= 0 || (t <= 0 && c <= 0 && r <= 0)) return def;

  std::string list;
  for (int k = 1; k <= rowCount(grp); ++k) {
    const SRow& row = grp.Rows[k];
    if (!takesPart(row, p)) continue;
    bool match;
    // Only one filter applies, with teacher before class before room. A number beyond its count is
    // ignored, and the next one is tried.
    if (t >= 1 && t <= d.TeachCnt) match = row.Teach == t;
    else if (c >= 1 && c <= d.ClassCnt) match = row.Class == c;
    else if (r >= 1 && r <= d.RoomCnt) match = row.Room == r;
    else match = false;
    if (!match) continue;
    const int l = row.Lesson;
    if (l < 0 || l >= static_cast<int>(d.LessonTbl.size())) continue;
    const LessonRec& les = d.LessonTbl[l];
    std::string name;
    if (ss == 1) name = Trim(les.Name);
    else if (ss == 2) name = Trim(les.Ryaku1);
    else if (ss == 3) name = Trim(les.Ryaku2);
    else continue;
    // An empty name never adds a bare separator: as the first one it leaves the list empty, and
    // later find succeeds on it at once.
    if (list.empty()) list = name;
    else if (list.find(name) == std::string::npos) list += "、" + name;
  }
  return list.empty() ? def : list;
}

namespace {
// Shared walk of fKomaLessonGet and fKomaClassGet.
const SRow* slotRow(int16_t e, int16_t p, int16_t k, int16_t x, bool allowClass, bool allowSubject) {
  // The result points into gData's table, so it must be read before the table changes. The first
  // matching row wins.
  const TimetableData& d = gData;
  if (!inRange(e, d.SJyugyoCnt, d.SJyugyoTbl.size())) return nullptr;
  const SJyugyoRec& grp = d.SJyugyoTbl[e];
  for (int i = 1; i <= rowCount(grp); ++i) {
    const SRow& row = grp.Rows[i];
    if (takesPart(row, p) && rowFieldIs(row, k, x, allowClass, allowSubject)) return &row;
  }
  return nullptr;
}
}  // namespace

int16_t fKomaLessonGet(int16_t e, int16_t s, int16_t p, int16_t /*marker*/, int16_t k, int16_t x) {
  const TimetableData& d = gData;
  // The value of s decides which table e indexes: below 30 a single lesson, whose field is
  // returned directly, and from 30 a lesson group, whose rows must be searched with p, k and x.
  if (s < 30) return inRange(e, d.JyugyoCnt, d.JyugyoTbl.size()) ? d.JyugyoTbl[e].Lesson : 0;
  const SRow* row = slotRow(e, p, k, x, true, false);
  return row ? row->Lesson : 0;
}

int16_t fKomaClassGet(int16_t e, int16_t s, int16_t p, int16_t /*marker*/, int16_t k, int16_t x) {
  const TimetableData& d = gData;
  if (s < 30) return inRange(e, d.JyugyoCnt, d.JyugyoTbl.size()) ? d.JyugyoTbl[e].Class : 0;
  // Kind 1 is refused here, as kind 3 is in fKomaLessonGet: the caller would be asking for the
  // very number it passed in.
  const SRow* row = slotRow(e, p, k, x, false, true);
  return row ? row->Class : 0;
}

void sPrnFlgUniq(std::span<int16_t, 5> a) {
  int16_t count = 0;
  // Slots 1 to 4 hold the values and slot 0 receives how many distinct positive ones remain. The
  // first of equal values stays and the others become 0 without closing the gap: {0, 5, 3, 5, 0}
  // ends as {2, 5, 3, 0, 0}.
  for (int v = 1; v <= 4; ++v) {
    if (a[v] <= 0) continue;
    ++count;
    for (int w = 1; w <= 4; ++w)
      if (w != v && a[w] == a[v]) a[w] = 0;
  }
  if (a[0] != count) a[0] = count;
}

}  // namespace hm
