// Grab, drag-start search and the room-change guide of manual adjustment.
#include "engine/edits/koma/tenaosi.h"

#include <algorithm>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/checks/slot/masks.h"
#include "engine/base/komainfo.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/search/teian.h"

namespace hm {

namespace {

// While this is empty, sDragTeian runs the real search, sTeianSakusei.
DropVerdictFn gVerdictFn;

bool takesPart(const SRow& row, int piece) { return fKomaMarkOn(fKomaMarkBits(row.KomaMark), piece); }

// Null for index 0, beyond the count or beyond the table, so callers must test the result. The
// pointer leads into gData and is lost if the table is resized.
const SJyugyoRec* groupAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx <= d.SJyugyoCnt && idx < static_cast<int>(d.SJyugyoTbl.size()) ? &d.SJyugyoTbl[idx]
                                                                                         : nullptr;
}
const JyugyoRec* lessonAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx <= d.JyugyoCnt && idx < static_cast<int>(d.JyugyoTbl.size()) ? &d.JyugyoTbl[idx] : nullptr;
}

// Pieces of the lesson (kind 1) or group carrying block id b.
int16_t countBlock(int kind, int idx, int b) {
  auto count = [b](const auto& r) {
    int16_t n = 0;
    for (int j = 1; j <= std::min<int>(r.KomaCnt, kMaxKoma); ++j)
      if (r.BlockId[j] == b) ++n;
    return n;
  };
  if (kind == 1) {
    const JyugyoRec* j = lessonAt(idx);
    return j ? count(*j) : int16_t{0};
  }
  const SJyugyoRec* g = groupAt(idx);
  return g ? count(*g) : int16_t{0};
}

// Member row of a group pressed in a teacher or class row: the first row of
// that teacher or class taking part in the piece, else row 1.
int16_t memberOfRow(const SJyugyoRec& g, int view, int entity, int piece) {
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int m = 1; m <= rows; ++m) {
    const SRow& r = g.Rows[m];
    const int who = view == kRowTeach ? r.Teach : view == kRowClass ? r.Class : view == kRowSubject ? r.Lesson : r.Room;
    if (who == entity && takesPart(r, piece)) return static_cast<int16_t>(m);
  }
  return 1;
}

// Each of the three options switches on its own pair of tests: the check of the piece through its
// index, state and head, and the Mask flag of the master entry. One hit is enough, and index 0 (no
// teacher, for instance) never hits through the flag.
bool masked(const KomaInfo& k) {
  const TimetableData& d = gData;
  auto flag = [](const auto& tbl, int i) { return i >= 1 && i < static_cast<int>(tbl.size()) && tbl[i].Mask == 1; };
  if (gOpt.OPTMASKT == 1 && (chkTeaMASK(k.Index, k.KomaStat, k.KomaHead) > 0 || flag(d.TeachTbl, k.Teach)))
    return true;
  if (gOpt.OPTMASKC == 1 && (chkClsMASK(k.Index, k.KomaStat, k.KomaHead) > 0 || flag(d.ClassTbl, k.Class)))
    return true;
  return gOpt.OPTMASKL == 1 && (chkLsnMASK(k.Index, k.KomaStat, k.KomaHead) > 0 || flag(d.LessonTbl, k.Lesson));
}

// Kind is zeroed here explicitly, so that no lesson or group kind outlives the grab.
void clearGrab() {
  sKomaInfoCLR(GrabInfo);
  GrabInfo.Kind = 0;
}

}  // namespace

// Records are filled in stages, and each early return leaves ClickInfo as far as it got: day and
// period first, then the row, then the piece. That is how the pop-up commands can still act where
// nothing was grabbed. The assignments to ClickInfo must therefore stay ahead of the tests that
// clear GrabInfo.
bool sKomaGrab(int view, int entity, int lane, int day, int period, int shift, bool select) {
  const TimetableData& d = gData;
  clearGrab();
  sKomaInfoCLR(DropInfo);
  ClickInfo = GrabInfo;
  if (select) SelInfo = GrabInfo;
  GrabInfo.Day = static_cast<int16_t>(day);
  GrabInfo.Period = static_cast<int16_t>(period);
  // The pop-up commands tell a proposal-masked cell by its day and period.
  ClickInfo.Day = GrabInfo.Day;
  ClickInfo.Period = GrabInfo.Period;
  // Cell (0, 0) is the main switch of the proposal mask; without it the single cells do not count.
  // A masked cell ends the press before the row is looked at.
  const SlotGrid& mask = gOpt.OptMaskGrid;
  const bool inWeek = day >= 1 && day <= kMaxDays && period >= 1 && period <= kMaxPeriods;
  if (mask.at(0, 0) != 0 && inWeek && mask.at(day, period) > 0) return false;
  GrabInfo.Shift = DropInfo.Shift = static_cast<int16_t>(shift);

  int kind = 0, e = 1;
  switch (view) {
    case kRowTeach:
      GrabInfo.RowAxis = kRowTeach;
      GrabInfo.Teach = entity;
      // Copied before the range check, so a press below the last row leaves its out-of-range
      // number in ClickInfo. GrabInfo then loses only the teacher and keeps row kind, day and
      // period, whereas the other views clear it whole.
      ClickInfo = GrabInfo;
      if (entity < 1 || entity > d.TeachCnt) {
        GrabInfo.Teach = 0;
        return false;
      }
      kind = 4;
      break;
    case kRowClass:
      GrabInfo.RowAxis = kRowClass;
      GrabInfo.Class = entity;
      ClickInfo = GrabInfo;
      if (entity < 1 || entity > d.ClassCnt) {
        clearGrab();
        return false;
      }
      kind = 1;
      break;
    case kRowSubject:
      GrabInfo.RowAxis = kRowSubject;
      GrabInfo.Lesson = entity;
      ClickInfo = GrabInfo;
      if (entity < 1 || entity > d.LessonCnt) {
        clearGrab();
        return false;
      }
      kind = 3;
      break;
    default:
      GrabInfo.RowAxis = kRowRoom;
      GrabInfo.Room = entity;
      GrabInfo.RoomLane = static_cast<int16_t>(lane);
      ClickInfo = GrabInfo;
      if (entity < 1 || entity > d.RoomCnt) {
        clearGrab();
        return false;
      }
      kind = 2;
      // In a room row the lane picks the slot entry; the other views always take entry 1.
      e = lane;
      break;
  }

  const SlotRef ref = inWeek ? fSlotRef(kind, entity, slotIndex(day, period)) : SlotRef{};
  const int cnt = ref ? std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries) : 0;
  // A lane beyond the occupants is an empty seat: a room with 2 entries pressed at lane 3 grabs
  // nothing, and ClickInfo keeps just the row and the time.
  if (cnt == 0 || (view == kRowTeach && ref.no->SlotStat[1] == 0) || e < 1 || e > cnt) {
    clearGrab();
    return false;
  }
  const int s = ref.no->SlotStat[e];
  GrabInfo.Index = ref.slot->SlotIdx[e];
  GrabInfo.FirstKoma = ref.no->FirstKoma[e];
  GrabInfo.KomaHead = ref.slot->SlotHead[e];
  GrabInfo.KomaStat = static_cast<int16_t>(s);

  // Which member row of a group was pressed. In a room row a normal group piece is resolved from
  // the seat, because several rows of one group can share the room; otherwise the first matching
  // row is taken.
  auto member = [&]() -> int16_t {
    const SJyugyoRec* g = groupAt(GrabInfo.Index);
    if (!g) return 1;
    if (view != kRowRoom) return memberOfRow(*g, view, entity, GrabInfo.KomaHead);
    if (s >= 30 && s <= 38) return fRoomSeatMember(*g, *ref.slot, *ref.no, entity, e);
    return memberOfRow(*g, kRowRoom, entity, GrabInfo.KomaHead);
  };
  // A fixed piece is not grabbed; the pop-up commands still act on it.
  auto keepForClick = [&]() {
    ClickInfo = GrabInfo;
    ClickInfo.BlockLen = countBlock(GrabInfo.Kind, GrabInfo.Index, GrabInfo.FirstKoma);
    clearGrab();
    sKomaInfoCLR(DropInfo);
  };
  // The order matters: after the first two tests, s <= 28 stands for 19 to 28 only. So 11 is a
  // free lesson, 31 a free group, 21 a fixed lesson and 41 a fixed group; above 48 nothing is kept
  // as a grab.
  if (s < 19) {
    sKomaInfoJyu(GrabInfo);
  } else if (s >= 30 && s <= 38) {
    sKomaInfoSJyu(GrabInfo, member());
  } else if (s <= 28) {
    sKomaInfoJyu(GrabInfo);
    keepForClick();
    return false;
  } else if (s == 29 || (s >= 39 && s <= 48)) {
    sKomaInfoSJyu(GrabInfo, member());
    keepForClick();
    return false;
  } else {
    clearGrab();
    sKomaInfoCLR(DropInfo);
    return false;
  }
  // Copied before the mask test, so that a masked piece can still be named by the pop-up commands.
  ClickInfo = GrabInfo;

  const int16_t len = countBlock(GrabInfo.Kind, GrabInfo.Index, GrabInfo.FirstKoma);
  if (masked(GrabInfo)) {
    ClickInfo.BlockLen = len;
    clearGrab();
    return false;
  }
  GrabInfo.BlockLen = ClickInfo.BlockLen = len;
  // Moves the period back to the block's first piece. With first piece 2, pressed piece 3 and
  // period 4 the block starts at 4 + 2 - 3 = 3; the result is held at 0 or above. The pressed
  // piece itself is replaced by the first one only for shift 0 or 1.
  if (len > 1 && GrabInfo.KomaHead != GrabInfo.FirstKoma) {
    const int p = std::max(0, GrabInfo.Period + GrabInfo.FirstKoma - GrabInfo.KomaHead);
    GrabInfo.Period = ClickInfo.Period = static_cast<int16_t>(p);
    if (shift <= 1) GrabInfo.KomaHead = ClickInfo.KomaHead = GrabInfo.FirstKoma;
  }
  if (!select) return true;
  SelInfo = GrabInfo;
  return SelInfo.Index != 0 && SelInfo.FirstKoma != 0;
}

// Walking down lets lower entries and lower member rows overwrite higher ones: if rows 1 and 3
// take part, row 1 is what remains. The field the listed row itself stands for is not written for
// groups, teacher for rowCode 1 and class for 3 and 4, so the caller's value stays.
void sCellKomaGET(const KomaSlot& s, const KomaSlotNo& no, int rowCode, CellPiece& io) {
  for (int e = std::clamp<int>(s.SlotCnt, 0, kSlotEntries); e >= 1; --e) {
    const int idx = s.SlotIdx[e];
    if (no.SlotStat[e] < 29) {
      io.lesson = idx;
      io.group = 0;
      if (const JyugyoRec* j = lessonAt(idx)) io.cls = j->Class, io.room = j->Room, io.subject = j->Lesson, io.teach = j->Teach;
      continue;
    }
    io.group = idx;
    const SJyugyoRec* g = groupAt(idx);
    if (!g) continue;
    for (int m = std::clamp<int>(g->RowCnt, 0, kMaxSRows); m >= 1; --m) {
      const SRow& r = g->Rows[m];
      if (!takesPart(r, s.SlotHead[e])) continue;
      // A group entry in which no row takes part sets the group index but leaves the lesson index
      // as it was.
      io.lesson = 0;
      if (rowCode == 1) io.cls = r.Class, io.room = r.Room, io.subject = r.Lesson;
      else if (rowCode == 3 || rowCode == 4) io.room = r.Room, io.subject = r.Lesson, io.teach = r.Teach;
    }
  }
}

CellPiece fDragOverCell(int view, int entity, int seat, int row, int day, int period) {
  const TimetableData& d = gData;
  CellPiece c;
  c.cls = c.teach = row;
  // Index 0 is let through here, unlike in sKomaGrab, which starts the week at 1.
  const bool inWeek = day >= 0 && day < kGridDays && period >= 0 && period < kGridPeriods;
  if (!inWeek) return c;
  const int s = slotIndex(day, period);
  if (view == kRowSubject) {
    c.subject = entity;
    if (entity < 1 || entity > d.LessonCnt) return c;
    if (const SlotRef ref = fSlotRef(3, entity, s)) sCellKomaGET(*ref.slot, *ref.no, 3, c);
    return c;
  }
  if (view == kRowTeach || view == kRowClass) {
    const bool teach = view == kRowTeach;
    if (entity < 1 || entity > (teach ? d.TeachCnt : d.ClassCnt)) return c;
    if (const SlotRef ref = fSlotRef(teach ? 4 : 1, entity, s)) sCellKomaGET(*ref.slot, *ref.no, teach ? 1 : 3, c);
    return c;
  }
  if (entity < 1 || entity > d.RoomCnt) return c;
  c.room = entity;
  const SlotRef ref = fSlotRef(2, entity, s);
  if (!ref) return c;
  // Gives the starting values; for a lesson or an empty seat, only the room read here survives the
  // seat's own entry below.
  sCellKomaGET(*ref.slot, *ref.no, 4, c);
  // The seat's own entry names class, subject and teacher; a seat beyond
  // the ten entries reads as an empty one.
  const bool inList = seat >= 1 && seat <= kSlotEntries;
  const int stat = inList ? ref.no->SlotStat[seat] : 0;
  const int idx = inList ? ref.slot->SlotIdx[seat] : 0;
  // An empty seat has state 0 and index 0, so it comes this way and ends with class, subject and
  // teacher 0.
  if (stat < 29) {
    c.lesson = idx;
    c.group = 0;
    const JyugyoRec* j = lessonAt(idx);
    c.cls = j ? j->Class : 0, c.subject = j ? j->Lesson : 0, c.teach = j ? j->Teach : 0;
  } else {
    c.group = idx;
    c.lesson = 0;
    if (const SJyugyoRec* g = groupAt(idx)) {
      int16_t m = memberOfRow(*g, kRowRoom, entity, ref.slot->SlotHead[seat]);
      // Turns the fallback row 1 of a group without rows into row 0.
      if (m > std::clamp<int>(g->RowCnt, 0, kMaxSRows)) m = 0;
      c.cls = g->Rows[m].Class, c.subject = g->Rows[m].Lesson, c.teach = g->Rows[m].Teach;
    }
  }
  // A seat without teacher takes the grabbed one, so it does not count as a change of teacher.
  if (c.teach == 0) c.teach = GrabInfo.Teach;
  return c;
}

// The row the piece was grabbed in is compared first, then the kind of related row under the
// pointer. Teacher 5 dragged to a class row warns if the cell's teacher is not 5, and also if the
// teacher fits but the class differs. A grab from a room row is compared further only on class
// rows.
bool fKanrenDragWarn(int kanrenKind, const CellPiece& cell, const KomaInfo& grab) {
  const int g = grab.RowAxis, k = kanrenKind;
  if ((g == kRowTeach && cell.teach != grab.Teach) || (g == kRowClass && cell.cls != grab.Class) ||
      (g == kRowRoom && cell.room != grab.Room))
    return true;
  if (g == kRowTeach || g == kRowClass || g == kRowNokori)
    return (k == 4 && cell.teach != grab.Teach) || (k == 1 && cell.cls != grab.Class) ||
           (k == 2 && cell.room != grab.Room) || (k == 3 && cell.subject != grab.Lesson);
  if (g == kRowRoom) return k == 1 && cell.cls != grab.Class;
  return false;
}

// The first test asks for the grab's own row, the second for the rows listed in the grid. A
// teacher or class grab is not compared by room, while a room or remaining-piece grab is when
// rooms are listed. Other row kinds, such as a subject, are accepted.
bool fDragRowAccepted(int view, const CellPiece& cell, const KomaInfo& grab) {
  const int k = grab.RowAxis;
  if ((k == kRowTeach && cell.teach != grab.Teach) || (k == kRowClass && cell.cls != grab.Class) ||
      (k == kRowRoom && cell.room != grab.Room))
    return false;
  const bool teachOff = view == kRowTeach && cell.teach != grab.Teach;
  const bool classOff = view == kRowClass && cell.cls != grab.Class;
  if (k == kRowTeach || k == kRowClass) return !teachOff && !classOff;
  if (k == kRowRoom || k == kRowNokori) return !(view == kRowRoom && cell.room != grab.Room) && !teachOff && !classOff;
  return true;
}

bool sNokoriGrab(int pos, int shift) {
  const TimetableData& d = gData;
  clearGrab();
  sKomaInfoCLR(DropInfo);
  ClickInfo = GrabInfo;
  GrabInfo.Day = GrabInfo.Period = 0;
  GrabInfo.Shift = static_cast<int16_t>(shift);
  // Element 0 holds the number of entries in its Idx; the clamp keeps it within the real list, and
  // an empty list counts as 0.
  const int count = d.NokoriList.empty() ? 0 : std::clamp<int>(d.NokoriList[0].Idx, 0, static_cast<int>(d.NokoriList.size()) - 1);
  auto nothing = [] {
    GrabInfo.RowAxis = 0;
    GrabInfo.Teach = GrabInfo.Class = GrabInfo.Lesson = GrabInfo.Room = 0;
    ClickInfo = GrabInfo;
    return false;
  };
  if (pos < 1 || pos > count) return nothing();
  const NokoriRec& e = d.NokoriList[pos];
  GrabInfo.RowAxis = kRowNokori;
  GrabInfo.Teach = e.Teach;
  GrabInfo.Class = e.Class;
  // Teacher 0 is allowed, since a remaining piece may have no teacher, but class 0 is not.
  if (e.Class < 1 || e.Class > d.ClassCnt || e.Teach < 0 || e.Teach > d.TeachCnt) return nothing();
  GrabInfo.Index = e.Idx;
  GrabInfo.FirstKoma = e.BlockId;
  GrabInfo.KomaHead = e.Koma;
  GrabInfo.Room = e.Room;
  GrabInfo.Lesson = e.Lesson;
  // The list counts kinds from 0, the grab from 1: 0 becomes 1, a lesson, and 1 becomes 2, a
  // group.
  GrabInfo.Kind = static_cast<int16_t>(e.Kind + 1);
  GrabInfo.SRow = e.Row;
  GrabInfo.BlockLen = e.BlockLen;
  // The piece has no place, so a later piece of the block gives a negative period (0 + 2 - 3 =
  // -1), held at 0. The grab always ends on the block's first piece.
  if (GrabInfo.BlockLen > 1 && GrabInfo.FirstKoma != GrabInfo.KomaHead) {
    GrabInfo.Period = static_cast<int16_t>(std::max(0, GrabInfo.Period + GrabInfo.FirstKoma - GrabInfo.KomaHead));
    GrabInfo.KomaHead = GrabInfo.FirstKoma;
  }
  ClickInfo = GrabInfo;
  SelInfo = GrabInfo;
  return true;
}

bool fDragAllowed() { return GrabInfo.Class != 0 && GrabInfo.Lesson != 0 && gData.BusyState == kBusyIdle; }

// Head and piece number are both the first piece, even if a held key left KomaHead on a later one,
// so the search judges the block from its start.
KomaNode fGrabRequest() {
  KomaNode n;
  n.Kind = GrabInfo.Kind;
  n.Idx = static_cast<int16_t>(GrabInfo.Index);
  n.BlockHead = GrabInfo.FirstKoma;
  n.KomaNo = GrabInfo.FirstKoma;
  n.BlockLen = GrabInfo.BlockLen;
  n.Day = GrabInfo.Day;
  n.Period = GrabInfo.Period;
  return n;
}

void setDropVerdictFn(DropVerdictFn fn) { gVerdictFn = std::move(fn); }

// TeianMode stays 2 afterwards and decides the marks in fRoomGuideMark. SIKO is lowered to 1 for
// this search only and put back, so the user's setting survives the drag.
bool sDragTeian(int16_t& freeCnt, int16_t& pushCnt) {
  if (gData.BusyState != kBusyIdle) return false;
  TeianMode = 2;
  KomaNode req = fGrabRequest();
  const int16_t siko = gOpt.SIKO;
  gOpt.SIKO = 1;
  if (gVerdictFn) gVerdictFn(req, gRiyuGrid, freeCnt, pushCnt);
  else sTeianSakusei(req, gRiyuGrid, freeCnt, pushCnt);
  gOpt.SIKO = siko;
  return true;
}

int16_t fRoomGuideMark(int room, int day, int period, int kind, int index) {
  const TimetableData& d = gData;
  if (gOpt.GCSFLGDG != 5 || index == 0) return 0;
  if (day < 1 || day > kMaxDays || period < 1 || period > kMaxPeriods) return 0;
  // The grabbed place is enough; otherwise the record is searched for a piece lying in this slot,
  // stopping at the first.
  bool own = day == GrabInfo.Day && period == GrabInfo.Period;
  auto lies = [&](const auto& r) {
    for (int j = 1; j <= std::min<int>(r.KomaCnt, kMaxKoma) && !own; ++j) own = r.Day[j] == day && r.Period[j] == period;
  };
  if (!own) {
    if (kind == 1) {
      if (const JyugyoRec* j = lessonAt(index)) lies(*j);
    } else if (const SJyugyoRec* g = groupAt(index)) {
      lies(*g);
    }
  }
  if (!own || room < 1 || room > d.RoomCnt || room >= static_cast<int>(d.RoomTbl.size())) return 0;
  int16_t& v = gRiyuGrid[slotIndex(day, period)];
  const bool push = TeianMode == 2 || TeianMode == 5;
  const SlotRef ref = fSlotRef(2, room, slotIndex(day, period));
  // Free means a seat left and the room open then: with Syuyou 2 and Grid 1, one occupant gives
  // true, two give false.
  const bool roomFree = ref && ref.slot->SlotCnt < d.RoomTbl[room].Syuyou && d.RoomTbl[room].Grid.at(day, period) == 1;
  // The room's own test decides the placeable codes; the rest are marked as
  // in every verdict grid.
  switch (v) {
    case 21:
    case 62:
    case 63:
      // Changing to the room the piece already has is no change, so it gets no mark.
      if (room == GrabInfo.Room) return 0;
      return roomFree ? 10 : 25;
    case 24:
      if (push) return 22;
      // Written through to the shared gRiyuGrid: the next call for this slot reads 21 and is
      // judged by the room's own test above.
      v = 21;
      return 25;
    case 30: return roomFree ? 10 : 25;
    default: return static_cast<int16_t>(fTeianMark(v, TeianMode, gOpt.OSIDASI));
  }
}

}  // namespace hm
