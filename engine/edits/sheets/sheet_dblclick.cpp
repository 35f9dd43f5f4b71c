/*
 * Turns a double-click into class, room, subject or teacher numbers and brings up the sheets for
 * them. The grid handlers read the clicked slot through fSlotRef and follow its entry to a lesson
 * or to one member row of a lesson group. With RENDO 1 the sheets of the whole piece are shown,
 * otherwise those that follow from the view. An open sheet is tried first with fSheetRetarget, and
 * sSheetNew runs when that returns false.
 */
#include "engine/edits/sheets/sheet_dblclick.h"

#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/occupancy.h"
#include "common/sheetopen.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/tenaosi.h"
#include "platform/forms.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// 0 means "none": inList rejects it, so no sheet opens for that kind.
struct Entities {
  int cls = 0, room = 0, teach = 0;
};

int countOf(int view) {
  const TimetableData& d = gData;
  return view == kRowTeach ? d.TeachCnt : view == kRowClass ? d.ClassCnt : d.RoomCnt;
}

// Null for an index outside the lessons, so a slot entry that points nowhere is treated as an
// empty cell.
const JyugyoRec* lessonAt(int i) {
  const TimetableData& d = gData;
  return i >= 1 && i <= d.JyugyoCnt && i < static_cast<int>(d.JyugyoTbl.size()) ? &d.JyugyoTbl[i] : nullptr;
}
const SJyugyoRec* groupAt(int i) {
  const TimetableData& d = gData;
  return i >= 1 && i <= d.SJyugyoCnt && i < static_cast<int>(d.SJyugyoTbl.size()) ? &d.SJyugyoTbl[i] : nullptr;
}

// The row's own item is set first and survives each early return; the other two are filled from
// the piece. A click on teacher 5 over a lesson of class 3 in room 2 gives 3, 2, 5, while an empty
// slot gives teacher 5 alone.
Entities cellEntities(int view, int e, int lane, int day, int period) {
  Entities out;
  if (view == kRowTeach) out.teach = e;
  else if (view == kRowClass) out.cls = e;
  else out.room = e;
  if (day < 1 || period < 1 || day > kMaxDays || period > kMaxPeriods) return out;
  const int kind = view == kRowTeach ? 4 : view == kRowClass ? 1 : 2;
  // Only room rows are split into lanes, one per entry of the slot; the other views look at entry
  // 1.
  const int p = view == kRowRoom ? lane : 1;
  const SlotRef ref = fSlotRef(kind, e, slotIndex(day, period));
  if (!ref || p < 1 || p > std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries)) return out;
  const int stat = ref.no->SlotStat[p], idx = ref.slot->SlotIdx[p];
  if (stat == 0) return out;
  int cls = 0, room = 0, teach = 0;
  // The status decides which table SlotIdx points into: lessons below 29, lesson groups from 29
  // up.
  if (stat < 29) {
    const JyugyoRec* j = lessonAt(idx);
    if (!j) return out;
    cls = j->Class, room = j->Room, teach = j->Teach;
  } else {
    const SJyugyoRec* g = groupAt(idx);
    if (!g || g->RowCnt < 1) return out;
    // A group can use several rooms at once, so a room row needs the member row seated in that
    // room; the other views take member row 1.
    const int r = view == kRowRoom ? fRoomSeatMember(*g, *ref.slot, *ref.no, e, p) : 1;
    if (r < 1) return out;
    cls = g->Rows[r].Class, room = g->Rows[r].Room, teach = g->Rows[r].Teach;
  }
  if (view != kRowTeach) out.teach = teach;
  if (view != kRowClass) out.cls = cls;
  if (view != kRowRoom) out.room = room;
  return out;
}

bool inList(SheetKind k, int x) {
  const TimetableData& d = gData;
  const int n = k == SheetKind::Class  ? d.ClassCnt
                : k == SheetKind::Room ? d.RoomCnt
                : k == SheetKind::Lesson ? d.LessonCnt
                                         : d.TeachCnt;
  return x >= 1 && x <= n;
}

void open(SheetKind k, int x, int16_t state, bool front) {
  if (!inList(k, x)) return;
  if (!fSheetRetarget(k, x, state, front)) sSheetNew(k, x, state);
}

}  // namespace

void sTenallDblClick(int view, int entity, int lane, int day, int period) {
  if (gData.BusyState > 0) return;
  sKomaInfoCLR(GrabInfo);
  if (entity < 0 || entity > countOf(view)) return;
  sMousePtrSET(11);
  const Entities c = cellEntities(view, entity, lane, day, period);
  if (gOpt.RENDO == 1) {
    // All reuse attempts run before the first new sheet is made. The list test is repeated below
    // because a false here can mean either "no sheet to reuse" or "no such item", and only the
    // first calls for a new sheet.
    const bool cls = inList(SheetKind::Class, c.cls) && fSheetRetarget(SheetKind::Class, c.cls, 1, true);
    const bool room = inList(SheetKind::Room, c.room) && fSheetRetarget(SheetKind::Room, c.room, 1, true);
    const bool teach = inList(SheetKind::Teach, c.teach) && fSheetRetarget(SheetKind::Teach, c.teach, 1, true);
    if (!cls && inList(SheetKind::Class, c.cls)) sSheetNew(SheetKind::Class, c.cls, 1);
    if (!room && inList(SheetKind::Room, c.room)) sSheetNew(SheetKind::Room, c.room, 1);
    if (!teach && inList(SheetKind::Teach, c.teach)) sSheetNew(SheetKind::Teach, c.teach, 1);
  } else if (view == kRowTeach) {
    open(SheetKind::Teach, c.teach, 1, true);
  } else if (view == kRowClass) {
    open(SheetKind::Class, c.cls, 1, true);
    open(SheetKind::Teach, c.teach, 1, true);
  } else {
    // Lane 0 names no occupant, so no room sheet is opened for it.
    if (lane >= 1) open(SheetKind::Room, c.room, 1, true);
    open(SheetKind::Teach, c.teach, 1, true);
  }
  sSheetsFront(SheetKind::Teach, c.teach);
  sMousePtrSET(0);
  DoEvents();
}

void sKanrenDblClick(int view, int entity, int day, int period) {
  const TimetableData& d = gData;
  if (d.BusyState > 0) return;
  sKomaInfoCLR(GrabInfo);
  if (entity < 1) return;
  sMousePtrSET(11);
  if (gOpt.RENDO == 1) {
    // The piece of the cell: only the slot's first entry counts.
    Entities c;
    const int kind = view == kRowTeach ? 4 : view == kRowClass ? 1 : view == kRowSubject ? 3 : 2;
    const bool inWeek = day >= 1 && period >= 1 && day <= kMaxDays && period <= kMaxPeriods;
    // Outside the week an empty reference is used, which skips the piece and leaves the three
    // numbers at 0; slotIndex is not called with day or period 0.
    const SlotRef ref = inWeek ? fSlotRef(kind, entity, slotIndex(day, period)) : SlotRef{};
    if (ref && ref.slot->SlotCnt >= 1) {
      const int idx = ref.slot->SlotIdx[1];
      if (ref.no->SlotStat[1] < 29) {
        if (const JyugyoRec* j = lessonAt(idx)) c = {j->Class, j->Room, j->Teach};
      } else if (const SJyugyoRec* g = groupAt(idx)) {
        const int m = view == kRowRoom ? fRoomSeatMember(*g, *ref.slot, *ref.no, entity, 1) : 1;
        if (m >= 1 && m <= kMaxSRows) c = {g->Rows[m].Class, g->Rows[m].Room, g->Rows[m].Teach};
      }
    }
    open(SheetKind::Class, c.cls, 1, true);
    open(SheetKind::Room, c.room, 1, true);
    open(SheetKind::Teach, c.teach, 1, true);
    sSheetsFront(SheetKind::Teach, c.teach);
  } else {
    const SheetKind k = view == kRowTeach    ? SheetKind::Teach
                        : view == kRowClass  ? SheetKind::Class
                        : view == kRowRoom   ? SheetKind::Room
                                             : SheetKind::Lesson;
    open(k, entity, 1, true);
  }
  sMousePtrSET(0);
  DoEvents();
}

void sHojoDblClick(int view, int row) {
  const SheetKind k = view == kRowTeach ? SheetKind::Class : SheetKind::Teach;
  if (!inList(k, row)) return;
  sMousePtrSET(11);
  const int16_t state = k == SheetKind::Class ? 11 : 1;
  // Only a newly made sheet is raised; a reused one is asked to stay where it is.
  if (!fSheetRetarget(k, row, state, false)) {
    sSheetNew(k, row, state);
    sSheetsFront(k, row);
  }
  sMousePtrSET(0);
  DoEvents();
}

void sNokoriSheetsOpen(const NokoriRec& e) {
  // Asked once for the sheets together: a refusal says so once.
  if (!fEditAllowed()) return;
  const bool all = gOpt.RENDO == 1;
  // Without RENDO 1 the flag is true at once, which reads as "already dealt with": no class or
  // room sheet is touched and only the teacher's remains.
  const bool cls = !all || fSheetRetarget(SheetKind::Class, e.Class, -1, true);
  const bool room = !all || fSheetRetarget(SheetKind::Room, e.Room, -1, true);
  const bool teach = fSheetRetarget(SheetKind::Teach, e.Teach, 1, true);
  if (!cls) sSheetNew(SheetKind::Class, e.Class, -1);
  if (!room) sSheetNew(SheetKind::Room, e.Room, -1);
  if (!teach) sSheetNew(SheetKind::Teach, e.Teach, 1);
  sSheetsFront(SheetKind::Teach, e.Teach);
}

void sNokoriDblClick(int pos) {
  const TimetableData& d = gData;
  if (d.BusyState > 0) return;
  // Waiting events run before the list is read, so the checks below see the list as those events
  // leave it.
  DoEvents();
  if (d.NokoriSuu == 0 || d.NokoriList.empty()) return;
  // Entry 0 carries the number of entries in its Idx. It is cut to the table size, so a position
  // that passes the next test is a valid index.
  const int count = std::clamp<int>(d.NokoriList[0].Idx, 0, static_cast<int>(d.NokoriList.size()) - 1);
  if (pos < 1 || pos > count) return;
  sNokoriSheetsOpen(d.NokoriList[pos]);
  DoEvents();
}

}  // namespace hm
