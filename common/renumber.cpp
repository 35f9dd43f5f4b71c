#include "common/renumber.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/tileclip.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Old own number → new position. Grows when an own number lies beyond it.
class NoTable {
public:
  explicit NoTable(int count) : e_(static_cast<std::size_t>(std::max(count, 0)) + 2, 0) {}

  // Gives the records 1..count their positions as own numbers.
  template <class R>
  void number(std::vector<R>& tbl, int count) {
    for (int i = 1; i <= count && i < static_cast<int>(tbl.size()); ++i) {
      const int own = tbl[i].No;
      // A record without an identity of its own takes its position only.
      if (own >= 1) {
        if (own >= static_cast<int>(e_.size())) e_.resize(static_cast<std::size_t>(own) + 2, 0);
        e_[own] = i;
      }
      tbl[i].No = static_cast<int16_t>(i);
    }
  }

  // The new number of a reference; one no record carries, beyond the table or
  // negative reads as none.
  int16_t operator()(int ref) const {
    if (ref < 0 || ref >= static_cast<int>(e_.size())) return 0;
    return static_cast<int16_t>(e_[ref]);
  }

private:
  std::vector<int32_t> e_;
};

struct Busy {
  int16_t kept;
  Busy() : kept(gData.BusyState) {
    gData.BusyState = kBusyRun;
    sMousePtrSET(11);
  }
};

bool replaying() { return gUndo.ItteBusy != 0; }

// The own numbers before the numbering, kept with the step for undo and redo.
template <class R>
void keepNumbers(ClipMaster kind, const std::vector<R>& tbl, int count) {
  // Only a step the history keeps can be undone.
  if (replaying() || gUndo.ItteMode == kItteOff || gUndo.ItteStep <= 0 || gData.AppState == kAppNewDialog) return;
  const int n = std::clamp<int>(count, 0, static_cast<int>(tbl.size()) - 1);
  std::vector<int16_t> before(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) before[i] = tbl[i].No;
  sClipNoMapKeep(kind, gUndo.ItteStep, std::move(before));
}

// Every member row reference of one field of every group.
template <class F>
void forMemberRows(F f) {
  TimetableData& d = gData;
  for (int g = 1; g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size()); ++g) {
    SJyugyoRec& s = d.SJyugyoTbl[g];
    const int rows = std::min<int>(s.RowCnt, kMaxSRows);
    for (int r = 1; r <= rows; ++r) f(s.Rows[r]);
  }
}

template <class F>
void forLessons(F f) {
  TimetableData& d = gData;
  for (int j = 1; j <= d.JyugyoCnt && j < static_cast<int>(d.JyugyoTbl.size()); ++j) f(d.JyugyoTbl[j]);
}

// The open detail sheets follow their records; a sheet of a record that is
// gone closes when it re-reads its index.
void relabelSheets(const char* window, const char* label, const NoTable& map) {
  const std::string caption = std::string(label) + ".Caption";
  for (const FormInfo& f : loadedForms()) {
    if (f.className != window || !isFormLoaded(f.id)) continue;
    std::string shown;
    if (!formProperty(f.id, caption, shown)) continue;
    callForm(f.id, caption, {Str(map(static_cast<int>(Val(shown))))});
    callForm(f.id, "Form_DblClick");
  }
}

void finish(const Busy& busy) {
  gData.BusyState = busy.kept;
  sKomaGridSET();
  sMousePtrSET(0);
  DoEvents();
}

}  // namespace

void subClsNoSet() {
  TimetableData& d = gData;
  const Busy busy;
  if (!replaying()) {
    sItteKiokuCls(0);
    if (d.JyugyoCnt > 0) sItteKiokuJyu(0);
    if (d.SJyugyoCnt > 0) sItteKiokuSJyu(0);
    if (d.TeachCnt > 0) sItteKiokuTea(0);
  }
  NoTable map(d.ClassCnt);
  keepNumbers(ClipMaster::Class, d.ClassTbl, d.ClassCnt);
  map.number(d.ClassTbl, d.ClassCnt);
  sClipRefsDrop(ClipReferrer::Class);
  DoEvents();
  sClipRenumber(ClipMaster::Class, map);
  forLessons([&](JyugyoRec& j) { j.Class = map(j.Class); });
  forMemberRows([&](SRow& r) { r.Class = map(r.Class); });
  for (int t = 1; t <= d.TeachCnt && t < static_cast<int>(d.TeachTbl.size()); ++t)
    d.TeachTbl[t].HomeClass = map(d.TeachTbl[t].HomeClass);
  relabelSheets("frmClassS", "lblClass", map);
  finish(busy);
}

void subRomNoSet() {
  TimetableData& d = gData;
  const Busy busy;
  if (!replaying()) {
    sItteKiokuRoom(0);
    if (d.ClassCnt > 0) sItteKiokuCls(0);
    if (d.LessonCnt > 0) sItteKiokuLes(0);
    if (d.JyugyoCnt > 0) sItteKiokuJyu(0);
    if (d.SJyugyoCnt > 0) sItteKiokuSJyu(0);
  }
  NoTable map(d.RoomCnt);
  keepNumbers(ClipMaster::Room, d.RoomTbl, d.RoomCnt);
  map.number(d.RoomTbl, d.RoomCnt);
  sClipRefsDrop(ClipReferrer::Room);
  DoEvents();
  sClipRenumber(ClipMaster::Room, map);
  forLessons([&](JyugyoRec& j) { j.Room = map(j.Room); });
  forMemberRows([&](SRow& r) { r.Room = map(r.Room); });
  for (int c = 1; c <= d.ClassCnt && c < static_cast<int>(d.ClassTbl.size()); ++c)
    d.ClassTbl[c].HomeRoom = map(d.ClassTbl[c].HomeRoom);
  for (int l = 1; l <= d.LessonCnt && l < static_cast<int>(d.LessonTbl.size()); ++l)
    d.LessonTbl[l].UseRoom = map(d.LessonTbl[l].UseRoom);
  relabelSheets("frmRoomS", "lblRoom", map);
  finish(busy);
}

void subLsnNoSet() {
  TimetableData& d = gData;
  const Busy busy;
  if (!replaying()) {
    sItteKiokuLes(0);
    if (d.JyugyoCnt > 0) sItteKiokuJyu(0);
    if (d.SJyugyoCnt > 0) sItteKiokuSJyu(0);
    // The same-day table names subjects too: without its snapshot, undoing
    // a subject edit would leave its rows naming the wrong subjects.
    if (gOpt.AbcCnt > 0) sItteKiokuOpt();
  }
  NoTable map(d.LessonCnt);
  keepNumbers(ClipMaster::Subject, d.LessonTbl, d.LessonCnt);
  map.number(d.LessonTbl, d.LessonCnt);
  sClipRefsDrop(ClipReferrer::Subject);
  DoEvents();
  sClipRenumber(ClipMaster::Subject, map);
  forLessons([&](JyugyoRec& j) { j.Lesson = map(j.Lesson); });
  forMemberRows([&](SRow& r) { r.Lesson = map(r.Lesson); });
  // A switched-off row holds its subject A negated and stays switched off.
  const int rows = std::min<int>(gOpt.AbcCnt, kAbcRows);
  for (int i = 1; i <= rows; ++i) {
    AbcRec& a = gOpt.AbcTbl[i];
    a.A = a.A < 0 ? static_cast<int16_t>(-map(-int{a.A})) : map(a.A);
    a.B = map(a.B);
    a.C = map(a.C);
  }
  relabelSheets("frmLessonS", "lblLesson", map);
  finish(busy);
}

void subTeaNoSet() {
  TimetableData& d = gData;
  const Busy busy;
  if (!replaying()) {
    sItteKiokuTea(0);
    if (d.JyugyoCnt > 0) sItteKiokuJyu(0);
    if (d.SJyugyoCnt > 0) sItteKiokuSJyu(0);
  }
  NoTable map(d.TeachCnt);
  keepNumbers(ClipMaster::Teacher, d.TeachTbl, d.TeachCnt);
  map.number(d.TeachTbl, d.TeachCnt);
  sClipRefsDrop(ClipReferrer::Teacher);
  DoEvents();
  sClipRenumber(ClipMaster::Teacher, map);
  forLessons([&](JyugyoRec& j) { j.Teach = map(j.Teach); });
  forMemberRows([&](SRow& r) { r.Teach = map(r.Teach); });
  relabelSheets("frmTeachS", "LblTeach", map);
  finish(busy);
}

void subJyuNoSet() {
  TimetableData& d = gData;
  const Busy busy;
  if (!replaying()) sItteKiokuJyu(0);
  for (int j = 1; j <= d.JyugyoCnt && j < static_cast<int>(d.JyugyoTbl.size()); ++j)
    d.JyugyoTbl[j].No = static_cast<int16_t>(j);
  sClipRefsDrop(ClipReferrer::Lesson);
  DoEvents();
  finish(busy);
}

void subSJyuNoSet(int16_t n) {
  TimetableData& d = gData;
  const Busy busy;
  if (!replaying()) sItteKiokuSJyu(0);
  for (int g = 1; g <= n && g < static_cast<int>(d.SJyugyoTbl.size()); ++g)
    d.SJyugyoTbl[g].No = static_cast<int16_t>(g);
  sClipRefsDrop(ClipReferrer::MemberRow);
  DoEvents();
  finish(busy);
}

}  // namespace hm
