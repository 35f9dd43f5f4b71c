/*
 * Resolves a grid row or cell to the timetable data behind it. fGridRow names the row's view,
 * entity and lane; fTenallSlot passes these to fEntitySlot, which points a TenallSlot at the
 * entity's slot in gData, and fSlotPiece reads the piece from there into the si fields of
 * TenallVars. Those fields are shared state that each lookup overwrites, in part or in full, so
 * they have to be used before the next one.
 */
#include "views/grids/tenall_slot.h"

#include <algorithm>

#include "common/globals.h"
#include "common/occupancy.h"
#include "views/grids/gridshare.h"

namespace hm {

namespace {

template <class Rec>
bool inTable(const std::vector<Rec>& tbl, int idx, int cnt) {
  // The count is inclusive because entities are numbered from 1; index 0 passes too. The size test
  // covers a count larger than the table.
  return idx >= 0 && idx <= cnt && idx < static_cast<int>(tbl.size());
}

bool takesPart(const SRow& row, int piece) { return fKomaMarkOn(fKomaMarkBits(row.KomaMark), piece); }

}  // namespace

bool fEntitySlot(int kind, int idx, int d, int p, TenallSlot& out) {
  if (d < 0 || d >= kGridDays || p < 0 || p >= kGridPeriods) return false;
  const TimetableData& g = gData;
  const int s = slotIndex(d, p);
  // The record table and the two slot tables are indexed alike but sized apart, so all three are
  // checked before code, slot and no are set. The pointers lead into gData and last only as long
  // as its vectors are not resized.
  auto take = [&](const auto& tbl, int cnt, const auto& slotTbl, const auto& nos) {
    if (!inTable(tbl, idx, cnt) || idx >= static_cast<int>(slotTbl.size()) || idx >= static_cast<int>(nos.size()))
      return false;
    out.code = tbl[idx].Grid.v[s];
    out.slot = &slotTbl[idx][s];
    out.no = &nos[idx][s];
    return true;
  };
  switch (kind) {
    case kTenallTeach: return take(g.TeachTbl, g.TeachCnt, g.KomaSlotT, g.KomaSlotNoT);
    case kTenallClass: return take(g.ClassTbl, g.ClassCnt, g.KomaSlotC, g.KomaSlotNoC);
    case kTenallRoom: out.room = idx; return take(g.RoomTbl, g.RoomCnt, g.KomaSlotR, g.KomaSlotNoR);
    case kTenallSubject: return take(g.LessonTbl, g.LessonCnt, g.KomaSlotL, g.KomaSlotNoL);
    default: return false;
  }
}

int fKanrenView(int kanrenKind) {
  switch (kanrenKind) {
    case 1: return kTenallClass;
    case 2: return kTenallRoom;
    case 3: return kTenallSubject;
    case 4: return kTenallTeach;
    default: return -1;
  }
}

GridRow fGridRow(const TenallVars& v, int r) {
  GridRow row;
  if (v.Related) {
    if (r < 1 || r > v.KanrenRowCnt || r >= static_cast<int>(v.KanrenRows.size())) return row;
    row.view = fKanrenView(v.KanrenRows[r].Kind);
    if (row.view >= 0) row.entity = v.KanrenRows[r].Index;
    return row;
  }
  row.view = v.ViewKind;
  if (v.ViewKind != kTenallRoom) {
    // Not checked here: a row past the last entity is turned down later by fEntitySlot.
    row.entity = r;
  } else if (r >= 1 && r < static_cast<int>(v.RoomRows.size())) {
    row.entity = v.RoomRows[r].Room;
    row.lane = v.RoomRows[r].Lane;
  }
  return row;
}

bool fTenallSlot(const TenallVars& v, int r, int d, int p, TenallSlot& out) {
  out = TenallSlot{};
  const GridRow row = fGridRow(v, r);
  if (row.view < 0 || !fEntitySlot(row.view, row.entity, d, p, out)) return false;
  // Set after the lookup, as fEntitySlot knows entities but not lanes.
  out.e = row.lane;
  return true;
}

int fSlotPiece(const TenallSlot& s, int view, int r, TenallVars& v, int& member) {
  member = 0;
  if (!s.slot || s.e < 1 || s.e > kSlotEntries) return 0;
  const int stat = s.no->SlotStat[s.e];
  const int idx = s.slot->SlotIdx[s.e];
  const int head = s.slot->SlotHead[s.e];
  const TimetableData& g = gData;
  // The tens of the state tell the type and the units must be 0 to 3: 21 is a lesson, 32 a group,
  // and 14 is neither, which returns 0 with the si fields untouched.
  const bool lesson = (stat >= 10 && stat <= 13) || (stat >= 20 && stat <= 23);
  const bool group = (stat >= 30 && stat <= 33) || (stat >= 40 && stat <= 43);
  if (lesson) {
    v.siKind = 1;
    v.siJyugyo = static_cast<int16_t>(idx);
    v.siSJyugyo = 0;
    if (idx >= 1 && idx <= g.JyugyoCnt && idx < static_cast<int>(g.JyugyoTbl.size())) {
      const JyugyoRec& j = g.JyugyoTbl[idx];
      v.siClass = j.Class;
      v.siRoom = j.Room;
      v.siLesson = j.Lesson;
      v.siTeach = j.Teach;
    }
    return 1;
  }
  if (!group) return 0;
  v.siKind = 2;
  v.siJyugyo = 0;
  v.siSJyugyo = static_cast<int16_t>(idx);
  // The kind is still reported for an index outside the table, but class, room, subject and
  // teacher keep their earlier values. A caller that reads them has to clear them first, as Disp2
  // does.
  if (idx < 1 || idx > g.SJyugyoCnt || idx >= static_cast<int>(g.SJyugyoTbl.size())) return 2;
  const SJyugyoRec& grp = g.SJyugyoTbl[idx];
  const int rows = std::clamp<int>(grp.RowCnt, 0, kMaxSRows);
  // In the room view r is a row and not a room number, so the seat is found from s.room and s.e.
  // The other views compare r directly with the members' entity numbers.
  if (view == kTenallRoom) {
    member = fRoomSeatMember(grp, *s.slot, *s.no, s.room, s.e);
  } else {
    for (int m = 1; m <= rows && member == 0; ++m) {
      const SRow& row = grp.Rows[m];
      const int who = view == kTenallTeach ? row.Teach : view == kTenallSubject ? row.Lesson : row.Class;
      if (who == r && takesPart(row, head)) member = m;
    }
    // The related-information grid shows the last member row, as a room row does.
    if (member == 0 && v.Related) member = rows;
  }
  if (member >= 1) {
    const SRow& row = grp.Rows[member];
    v.siClass = row.Class;
    v.siRoom = row.Room;
    v.siLesson = row.Lesson;
    v.siTeach = row.Teach;
  }
  return 2;
}

DropPlace fGridCellPlace(const TenallVars& v, int c, int r) {
  DropPlace at;
  const int col = c >= 1 ? static_cast<int>(v.Xstart + c - 1) : 0;
  at.day = std::max<int>(gGrid.dayOf(col), 0);
  at.period = std::max<int>(gGrid.periodOf(col), 0);
  const GridRow row = fGridRow(v, r >= 1 ? static_cast<int>(v.Ystart + r - 1) : 0);
  // An unknown related row has view -1, which is raised to 0 here; its entity of 0 is what still
  // marks it as empty.
  at.view = v.Related ? std::max(row.view, 0) : v.ViewKind;
  at.entity = row.entity;
  at.lane = row.lane;
  return at;
}

}  // namespace hm
