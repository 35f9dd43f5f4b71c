/*
 * Gives each class its homeroom lesson, fixed at the slots the school week marks for it. The slots
 * are collected once, the subject is found or appended, and then each class's group or lesson is
 * compared with what the set-up would write; only a differing one has its old pieces taken out and
 * the new ones entered. The record and the occupancy tables must change together and in that
 * order, because the removal reads the old positions from the record. Running it again on a
 * finished timetable is meant to change nothing.
 */
#include "engine/runs/lhr_set.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/globals.h"
#include "common/occupancy.h"
#include "platform/text.h"

namespace hm {

namespace {

// Element 0 is unused, so index k is also the piece number that setPieces gives the slot.
struct Slots {
  std::array<std::pair<int16_t, int16_t>, kMaxKoma + 1> at{};  // [1..n]
  int n = 0;
};

// Collects day by day, then by period, which fixes the numbering of the pieces: homeroom slots at
// day 3 period 5 and day 1 period 6 give piece 1 at (1, 6) and piece 2 at (3, 5). Slots beyond
// kMaxKoma are left out.
Slots homeroomSlots() {
  const TimetableData& d = gData;
  Slots s;
  const int days = std::min<int>(d.Nissuu, kMaxDays), periods = std::min<int>(d.Jigensuu, kMaxPeriods);
  for (int day = 1; day <= days; ++day)
    for (int p = 1; p <= periods; ++p)
      if (d.SchoolGrid.at(day, p) == kSlotLHR && s.n < kMaxKoma)
        s.at[++s.n] = {static_cast<int16_t>(day), static_cast<int16_t>(p)};
  return s;
}

// Must keep accepting the full-width name that appendSubject writes; otherwise each run would miss
// its own subject and append another. Small letters are raised by hand, so "lhr" matches too.
bool isHomeroomName(std::string_view name) {
  const std::string t = Trim(name);
  if (t == "学活" || t == "がっかつ") return true;
  std::string n = toNarrow(t);
  for (char& c : n)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return n == "LHR";
}

int16_t findSubject() {
  const TimetableData& d = gData;
  // Records start at 1, so the last usable index is the size less one. An empty table gives -1 and
  // the loop does not run; the result is then 0, no subject.
  const int n = std::min<int>(d.LessonCnt, static_cast<int>(d.LessonTbl.size()) - 1);
  for (int l = 1; l <= n; ++l)
    if (isHomeroomName(d.LessonTbl[l].Name.view())) return static_cast<int16_t>(l);
  return 0;
}

int16_t findTeacher() {
  const TimetableData& d = gData;
  const int n = std::min<int>(d.TeachCnt, static_cast<int>(d.TeachTbl.size()) - 1);
  for (int t = 1; t <= n; ++t)
    if (Trim(d.TeachTbl[t].Name.view()) == "担任") return static_cast<int16_t>(t);
  return 0;
}

// The derived tables of a kind grow with its array before pieces are entered.
template <class Row, class A>
void growTable(std::vector<Row, A>& t, int count) {
  // Leaves one spare row after the last record: a count of 12 needs 14 rows, indices 0 to 13. A
  // table that is already larger is not cut.
  if (static_cast<int>(t.size()) < count + 2) t.resize(count + 2);
}

// A new last record named as the homeroom set-up names it, open at the
// school's periods, with its derived tables grown to hold it.
template <class Rec, class SlotRows, class SlotNoRows>
int16_t appendMaster(std::vector<Rec>& tbl, int16_t& cnt, SlotRows& slots, SlotNoRows& slotNos,
                     const char* name, const char* ryaku) {
  const TimetableData& d = gData;
  Rec r{};
  r.No = static_cast<int16_t>(cnt + 1);
  r.Name = name;
  r.Ryaku1 = ryaku;
  r.Ryaku2 = ryaku;
  r.Syuyou = 1;
  r.GakuMark = d.SchoolGakuMark;
  r.Grid = d.SchoolGrid;
  // cnt refers to the count in gData itself, so the new record is counted from here on and the
  // tables below are sized by the raised value.
  ++cnt;
  if (static_cast<int>(tbl.size()) < cnt + 2) tbl.resize(cnt + 2);
  tbl[cnt] = r;
  growTable(slots, cnt);
  growTable(slotNos, cnt);
  return cnt;
}

int16_t appendSubject() {
  TimetableData& d = gData;
  return appendMaster(d.LessonTbl, d.LessonCnt, d.KomaSlotL, d.KomaSlotNoL, "ＬＨＲ", "LHR");
}

int16_t appendTeacher() {
  TimetableData& d = gData;
  return appendMaster(d.TeachTbl, d.TeachCnt, d.KomaSlotT, d.KomaSlotNoT, "担任", "担任");
}

// Piece k at the k-th homeroom slot, fixed; pieces beyond the slots cleared.
template <class Rec, class SetMark, class Enter>
void setPieces(Rec& r, const Slots& s, int16_t fixedStat, SetMark setMark, Enter enter) {
  r.KomaCnt = static_cast<int16_t>(s.n);
  // Runs to kMaxKoma, not to the slot count, so leftovers go as well: with one homeroom slot, a
  // record that had three pieces gets pieces 2 and 3 emptied. Every piece is its own block and
  // head.
  for (int k = 1; k <= kMaxKoma; ++k) {
    r.BlockId[k] = static_cast<int16_t>(k);
    r.BlockHead[k] = static_cast<int16_t>(k);
    if (k <= s.n) {
      r.Stat[k] = fixedStat;
      r.Day[k] = s.at[k].first;
      r.Period[k] = s.at[k].second;
      setMark(k, "○");
      enter(static_cast<int16_t>(k), s.at[k].first, s.at[k].second);
    } else {
      r.Stat[k] = 0;
      r.Day[k] = 0;
      r.Period[k] = 0;
      setMark(k, "　");
    }
  }
}

// Each placed piece leaves the tables as a one-period block at its own slot.
template <class Rec, class Del>
void takeOutPlaced(const Rec& r, Del del) {
  // Reads the positions still in the record, so it has to run before setPieces overwrites them;
  // later, the old entries would stay in the occupancy tables.
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j)
    if (r.Day[j] > 0 && r.Period[j] > 0) del(r.BlockId[j], r.Day[j], r.Period[j]);
}

// Whether r already holds the pieces want gives it: the same count, each
// piece at the same slot, state and block. The marks are compared by what
// they mean (○ or not), as the placement reads them.
template <class Rec>
bool samePieces(const Rec& r, const Rec& want) {
  if (r.KomaCnt != want.KomaCnt) return false;
  const int n = std::clamp<int>(want.KomaCnt, 0, kMaxKoma);
  for (int k = 1; k <= n; ++k)
    if (r.Stat[k] != want.Stat[k] || r.Day[k] != want.Day[k] || r.Period[k] != want.Period[k] ||
        r.BlockId[k] != want.BlockId[k] || r.BlockHead[k] != want.BlockHead[k])
      return false;
  return true;
}

// A record whose homeroom pieces already stand as the set-up would put them
// is left alone: taking them out and entering them again would reorder a
// full slot's entries, which then list other lessons than a rebuild does,
// and mark changed a timetable nothing changed.
bool groupInPlace(const SJyugyoRec& r, const Slots& s) {
  // The wanted state is built on a copy with an enter step that does nothing, so neither the
  // record nor the occupancy tables are touched by the comparison.
  SJyugyoRec want = r;
  const int rows = std::min<int>(want.RowCnt, kMaxSRows);
  setPieces(
      want, s, kStatGroupFixed,
      [&want, rows](int k, const char* mark) {
        for (int row = 1; row <= rows; ++row) want.Rows[row].KomaMark.setChar(k, mark);
      },
      [](int16_t, int16_t, int16_t) {});
  if (!samePieces(r, want)) return false;
  for (int row = 1; row <= rows; ++row)
    if (fKomaMarkBits(r.Rows[row].KomaMark) != fKomaMarkBits(want.Rows[row].KomaMark)) return false;
  return true;
}

bool lessonInPlace(const JyugyoRec& r, const Slots& s) {
  JyugyoRec want = r;
  setPieces(
      want, s, kStatLessonFixed, [&want](int k, const char* mark) { want.KomaMark.setChar(k, mark); },
      [](int16_t, int16_t, int16_t) {});
  return samePieces(r, want) && fKomaMarkBits(r.KomaMark) == fKomaMarkBits(want.KomaMark);
}

void setGroup(int16_t g, const Slots& s) {
  SJyugyoRec& r = gData.SJyugyoTbl[g];
  takeOutPlaced(r, [g](int16_t b, int16_t day, int16_t period) {
    int16_t len = 1;
    subKomaGridDelS(g, b, len, day, period);
  });
  const int rows = std::min<int>(r.RowCnt, kMaxSRows);
  setPieces(
      r, s, kStatGroupFixed,
      [&r, rows](int k, const char* mark) {
        for (int row = 1; row <= rows; ++row) r.Rows[row].KomaMark.setChar(k, mark);
      },
      [g](int16_t k, int16_t day, int16_t period) {
        int16_t len = 1;
        subKakuteiGridAddS(g, k, len, day, period);
      });
}

void setLesson(int16_t j, const Slots& s) {
  JyugyoRec& r = gData.JyugyoTbl[j];
  takeOutPlaced(r, [j](int16_t b, int16_t day, int16_t period) {
    int16_t len = 1;
    subKomaGridDelJ(j, b, len, day, period);
  });
  setPieces(
      r, s, kStatLessonFixed, [&r](int k, const char* mark) { r.KomaMark.setChar(k, mark); },
      [j](int16_t k, int16_t day, int16_t period) {
        int16_t len = 1;
        subKakuteiGridAddJ(j, k, len, day, period);
      });
}

// One row with the class and the subject is enough, so a group shared by classes 1 and 2 is found
// for both; on the second visit groupInPlace decides whether it needs setting again.
int16_t findGroup(int c, int16_t subject) {
  const TimetableData& d = gData;
  const int n = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int g = 1; g <= n; ++g) {
    const SJyugyoRec& r = d.SJyugyoTbl[g];
    const int rows = std::min<int>(r.RowCnt, kMaxSRows);
    for (int row = 1; row <= rows; ++row)
      if (r.Rows[row].Class == c && r.Rows[row].Lesson == subject) return static_cast<int16_t>(g);
  }
  return 0;
}

int16_t findLesson(int c, int16_t subject) {
  const TimetableData& d = gData;
  const int n = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int j = 1; j <= n; ++j)
    if (d.JyugyoTbl[j].Class == c && d.JyugyoTbl[j].Lesson == subject) return static_cast<int16_t>(j);
  return 0;
}

int16_t appendLesson(int16_t c, int16_t subject, int16_t teacher) {
  TimetableData& d = gData;
  // Starts from the template and enters no pieces; setLesson does that afterwards with the
  // returned number. The resize below can move the table, so a reference into JyugyoTbl taken
  // before this call must not be used after it.
  JyugyoRec r = d.JyugyoTmpl;
  const LessonRec& l = d.LessonTbl[subject];
  r.No = static_cast<int16_t>(d.JyugyoCnt + 1);
  r.Grid = d.SchoolGrid;
  r.Jid = Trim(l.Name.view());
  r.Jid2 = Trim(l.Ryaku1.view());
  r.JidRyaku = Trim(l.Ryaku2.view());
  r.Class = c;
  // The class number doubles as the room number, which is why subLHRSet stops at the smaller of
  // the two counts: with 12 classes and 10 rooms, classes 11 and 12 are passed over.
  r.Room = c;
  r.Lesson = subject;
  r.Teach = teacher;
  ++d.JyugyoCnt;
  if (static_cast<int>(d.JyugyoTbl.size()) < d.JyugyoCnt + 2) d.JyugyoTbl.resize(d.JyugyoCnt + 2);
  d.JyugyoTbl[d.JyugyoCnt] = r;
  return d.JyugyoCnt;
}

}  // namespace

void subLHRSet() {
  TimetableData& d = gData;
  if (d.Nissuu <= 0 || d.Jigensuu <= 0 || d.ClassCnt <= 0 || d.RoomCnt <= 0 || d.TeachCnt <= 0) return;
  const Slots s = homeroomSlots();
  // Leaving before the subject search means a school week without homeroom slots gets no new
  // subject, teacher or lesson.
  if (s.n == 0) return;
  bool changed = false;
  int16_t subject = findSubject();
  if (subject == 0) {
    subject = appendSubject();
    changed = true;
  }
  int16_t teacher = findTeacher();
  const int classes = std::min<int>(d.ClassCnt, d.RoomCnt);
  for (int c = 1; c <= classes; ++c) {
    // A group is looked for first, so a class whose homeroom is taught in a group does not get a
    // single lesson as well.
    if (const int16_t g = findGroup(c, subject)) {
      if (groupInPlace(d.SJyugyoTbl[g], s)) continue;
      setGroup(g, s);
    } else if (const int16_t j = findLesson(c, subject)) {
      if (lessonInPlace(d.JyugyoTbl[j], s)) continue;
      setLesson(j, s);
    } else {
      // The teacher is appended only when some class needs a new lesson, and at most once, since
      // the number is kept for the classes that follow.
      if (teacher == 0) teacher = appendTeacher();
      setLesson(appendLesson(static_cast<int16_t>(c), subject, teacher), s);
    }
    changed = true;
  }
  // The flag is raised but not cleared here, so a change noted earlier survives a run that found
  // everything in place.
  if (changed) d.DataChanged = 1;
}

}  // namespace hm
