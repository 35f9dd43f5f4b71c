/*
 * Changes one lesson row at a time in gData.JyugyoTbl. A cell edit checks lesson and value, opens
 * an undo step, takes the lesson's snapshot and only then writes; a reference also goes through
 * sJyuKoumokuCHG so the placed pieces are carried along. A new subject or class can pull the room
 * after it through moveRoom, inside the same step. The column helpers translate a grid column into
 * an item code and a record field, and the remaining functions append a lesson, pick the next
 * editor or regroup pieces over several rows.
 */
#include "engine/edits/lessons/jyugyo_cell.h"

#include <algorithm>

#include "common/crlfcut.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/edits/koma/komarentan.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "platform/text.h"

namespace hm {

namespace {

bool validLesson(int16_t jyu) {
  const TimetableData& d = gData;
  return jyu >= 1 && jyu <= d.JyugyoCnt && jyu < static_cast<int>(d.JyugyoTbl.size());
}

// Index 0 is accepted and reads the name held by record 0; an index that is negative, above cnt or
// beyond the array gives an empty name.
template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int16_t cnt, int i) {
  if (i < 0 || i > cnt || i >= static_cast<int>(tbl.size())) return "";
  return Trim(tbl[i].Name.view());
}

// Any column other than teacher, subject and class lands on Room, so callers filter with
// fJyuColItem first.
int16_t& fieldOf(JyugyoRec& r, int col) {
  switch (col) {
    case kJyuColTeach: return r.Teach;
    case kJyuColLesson: return r.Lesson;
    case kJyuColClass: return r.Class;
    default: return r.Room;
  }
}

// Moves the room through the piece-carrying change, so placed blocks are
// judged in the new room rather than left where the room forbids them.
void moveRoom(int16_t jyu, int16_t room) {
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  if (r.Room == room) return;
  sJyuKoumokuCHG(jyu, kItemRoom, std::max<int16_t>(r.Room, 0), room);
  gData.JyugyoTbl[jyu].Room = room;
}

}  // namespace

// With room 3 and old class 3 the numbers alone decide; room 5 follows old class 2 only when their
// trimmed names match. Two blank names count as a match too.
bool fRoomFollowsClass(int16_t room, int16_t oldClass) {
  const TimetableData& d = gData;
  if (room == 0 || room == oldClass) return true;
  // A room outside the table stands for no room, never for an index.
  if (room < 0 || room > d.RoomCnt) return true;
  const std::string cls = nameOf(d.ClassTbl, d.ClassCnt, oldClass);
  return nameOf(d.RoomTbl, d.RoomCnt, room) == cls;
}

int16_t fJyuColItem(int col) {
  switch (col) {
    case kJyuColTeach: return kItemTeach;
    case kJyuColLesson: return kItemSubject;
    case kJyuColClass: return kItemClass;
    case kJyuColRoom: return kItemRoom;
    default: return 0;
  }
}

int16_t fJyuItemOf(int16_t jyu, int col) {
  if (fJyuColItem(col) == 0 || jyu < 0 || jyu >= static_cast<int>(gData.JyugyoTbl.size())) return 0;
  return fieldOf(gData.JyugyoTbl[jyu], col);
}

JyuItemResult sJyuItemSET(int16_t jyu, int col, int16_t newValue) {
  JyuItemResult res;
  const int16_t item = fJyuColItem(col);
  if (item == 0 || !validLesson(jyu) || newValue < 0) return res;
  TimetableData& d = gData;
  // A list filled before a master was removed may offer an entry past the
  // table: it stands for no record, so nothing is changed.
  const int16_t masters = col == kJyuColTeach ? d.TeachCnt : col == kJyuColLesson ? d.LessonCnt
                        : col == kJyuColClass ? d.ClassCnt : d.RoomCnt;
  if (newValue > masters) return res;
  // The old reference and the old room are read before anything is written, because both are
  // compared after the change.
  const int16_t old = fieldOf(d.JyugyoTbl[jyu], col);
  const int16_t roomBefore = d.JyugyoTbl[jyu].Room;
  if (newValue == old) return res;
  sItteStepOpen();
  // Must be taken while the record still points at the old subject; the lesson ID is compared with
  // it further down.
  const std::string oldSubject = nameOf(d.LessonTbl, d.LessonCnt, d.JyugyoTbl[jyu].Lesson);
  sItteKiokuJyu(jyu);
  sJyuKoumokuCHG(jyu, item, std::max<int16_t>(old, 0), newValue);
  fieldOf(d.JyugyoTbl[jyu], col) = newValue;
  res.changed = true;

  JyugyoRec& r = d.JyugyoTbl[jyu];
  if (col == kJyuColLesson) {
    const int16_t use = newValue <= d.LessonCnt && newValue < static_cast<int>(d.LessonTbl.size())
                            ? d.LessonTbl[newValue].UseRoom : 0;
    if (use >= 1 && use <= d.RoomCnt) {
      moveRoom(jyu, use);
      res.roomFollowed = true;
    }
    // An ID the user typed differently is kept. A blank ID also matches when the old subject's
    // name reads blank, so it is filled from the new subject.
    if (newValue != 0 && Trim(r.Jid.view()) == oldSubject) {
      const LessonRec& s = d.LessonTbl[newValue];
      r.Jid = Trim(s.Name.view());
      r.Jid2 = Trim(s.Ryaku1.view());
      r.JidRyaku = Trim(s.Ryaku2.view());
    }
  } else if (col == kJyuColClass) {
    // A room past the table becomes 0 first, so the follow rule sees it as unset and moveRoom
    // starts from 0.
    if (r.Room > d.RoomCnt) r.Room = 0;
    const bool follows = fRoomFollowsClass(r.Room, old);
    if (follows) moveRoom(jyu, fClassNameRoom(newValue));
    // The comparison with roomBefore also reports a room that changed without the follow rule
    // applying.
    res.roomFollowed = follows || d.JyugyoTbl[jyu].Room != roomBefore;
  }
  return res;
}

// shown is filled before the checks, so the caller gets the cleaned text even when nothing is
// stored. With openStep false, the caller must already have opened the step and taken the
// snapshot.
bool sJyuIDSET(int16_t jyu, std::string_view typed, bool openStep, std::string* shown) {
  const std::string clean = sCrLfCut(fQuoteReplace(typed));
  if (shown) *shown = clean;
  if (!validLesson(jyu)) return false;
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  if (clean == Trim(r.Jid.view())) return false;
  if (openStep) {
    sItteStepOpen();
    sItteKiokuJyu(jyu);
  }
  JyugyoRec& w = gData.JyugyoTbl[jyu];
  w.Jid = clean;
  w.Jid2 = clean;
  w.JidRyaku = clean;
  return true;
}

void sJyuRec0Clear() {
  auto& t = gData.JyugyoTbl;
  if (t.empty()) t.resize(1);
  t[0].Jid.clear();
  t[0].Jid2.clear();
  t[0].JidRyaku.clear();
  t[0].Class = t[0].Room = t[0].Lesson = t[0].Teach = 0;
}

int16_t sJyuAddBlank() {
  TimetableData& d = gData;
  sItteStepOpen();
  // Taken before the count rises, so the index still names a record that does not exist.
  sItteKiokuJyu(d.JyugyoCnt + 1);
  ++d.JyugyoCnt;
  // With 5 lessons the count becomes 6 and the array 8 elements: record 0, lessons 1 to 6 and the
  // spare one at 7.
  d.JyugyoTbl.resize(static_cast<std::size_t>(d.JyugyoCnt) + 2);
  d.JyugyoTbl[0].Jid.clear();
  d.JyugyoTbl[0].Jid2.clear();
  d.JyugyoTbl[0].JidRyaku.clear();
  JyugyoRec r;
  r.Grid = d.SchoolGrid;
  for (int j = 1; j <= kMaxKoma; ++j) r.KomaMark.setChar(j, j == 1 ? "○" : "　");
  r.BlockId[1] = 1;
  r.BlockHead[1] = 1;
  r.Stat[1] = kStatLesson;
  d.JyugyoTbl[d.JyugyoCnt] = r;
  return d.JyugyoCnt;
}

int fJyuNextCol(int16_t jyu, int col) {
  if (!validLesson(jyu)) return 0;
  const JyugyoRec& r = gData.JyugyoTbl[jyu];
  switch (col) {
    case kJyuColId: return r.Teach == 0 ? kJyuColTeach : 0;
    case kJyuColTeach: return r.Lesson == 0 && r.Teach >= 1 ? kJyuColLesson : 0;
    case kJyuColLesson: return r.Class == 0 && r.Lesson >= 1 ? kJyuColClass : 0;
    case kJyuColClass: return r.KomaCnt == 0 && r.Class >= 1 ? kJyuColTani : 0;
    case kJyuColRoom: return r.KomaCnt == 0 && r.Room >= 1 ? kJyuColTani : 0;
    default: return 0;
  }
}

int16_t fJyuPrevTeach(int16_t jyu) {
  if (jyu < 2 || jyu - 1 >= static_cast<int>(gData.JyugyoTbl.size())) return 0;
  const int16_t t = gData.JyugyoTbl[jyu - 1].Teach;
  return t >= 1 ? t : 0;
}

// Rows 7 and 3 with 5 lessons give 3..5. All snapshots precede the first regrouping, and lesson a
// is skipped in the loop since it is already held. An invalid piece range still opens the step and
// rebuilds the list, but regroups nothing.
void sJyuRenTanRows(int16_t a, int row1, int row2, int16_t from, int16_t to) {
  const int16_t n = gData.JyugyoCnt;
  sItteStepOpen();
  sItteKiokuJyu(a);
  const int lo = std::max(1, std::min(row1, row2)), hi = std::min<int>(n, std::max(row1, row2));
  for (int i = lo; i <= hi; ++i)
    if (i != a) sItteKiokuJyu(i);
  if (from >= 1 && to <= kMaxKoma && from <= to)
    for (int i = lo; i <= hi; ++i) sKomaRenTanCHG(static_cast<int16_t>(i), from, to, 2);
  sNokoriListSET();
}

}  // namespace hm
