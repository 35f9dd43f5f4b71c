// The drag preview of the overview grid and its room-change guide.
#include <algorithm>
#include <set>

#include "common/globals.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/tenaosi.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall.h"

namespace hm {

// Turns the screen cell into a week column and a room row, then asks fRoomGuideMark for the
// dragged piece's mark there. With Ystart 4, screen row 2 reads RoomRows[5]. Entry 0 of RoomRows
// is not used as a row, so row 0 and rows past the end give 0, as do the head cells and an index
// of 0.
int TenallGrid::fDGuideMark(int c, int r, int kind, int index) const {
  if (v_.ViewKind != kTenallRoom || c < 1 || r < 1 || gOpt.GCSFLGDG != 5 || index == 0) return 0;
  const int col = static_cast<int>(v_.Xstart + c - 1);
  if (col > kColDrawMax) return 0;
  const int row = static_cast<int>(v_.Ystart + r - 1);
  if (row < 1 || row >= static_cast<int>(v_.RoomRows.size())) return 0;
  return fRoomGuideMark(v_.RoomRows[row].Room, gGrid.dayOf(col), gGrid.periodOf(col), kind, index);
}

void TenallGrid::sDragPreview(int pressRow) {
  const TimetableData& d = gData;
  if (v_.Related) {
    const bool all = GrabInfo.RowAxis == kRowRoom && gOpt.GCSFLGDG == 5;
    for (int c = 0; c <= v_.XMAX; ++c) {
      if (GrabInfo.KanrenKind >= 1 && GrabInfo.KanrenKind <= 4) Disp1(c, pressRow, 0);
      if (all)
        for (int j = 1; j <= v_.YMAX; ++j) Disp1(c, j, 0);
    }
    return;
  }
  std::set<int> rows;  // grid rows 1..YMAX that show the piece
  // Rows are relative to the scroll position: with Ystart 10, entity 12 lands on row 3. Entities
  // scrolled out of view and the 0 of an unmatched room are dropped, and the set keeps a shared
  // entity from being drawn twice.
  auto addEntity = [&](int e) {
    const int j = static_cast<int>(e - v_.Ystart + 1);
    if (e >= 1 && j >= 1 && j <= v_.YMAX) rows.insert(j);
  };
  const SJyugyoRec* g = GrabInfo.Kind == 2 && GrabInfo.Index >= 1 && GrabInfo.Index <= d.SJyugyoCnt &&
                                GrabInfo.Index < static_cast<int>(d.SJyugyoTbl.size())
                            ? &d.SJyugyoTbl[GrabInfo.Index]
                            : nullptr;
  // Zero without a valid group, which keeps the member loops below from reading through a null g.
  const int members = g ? std::clamp<int>(g->RowCnt, 0, kMaxSRows) : 0;
  auto firstRoomRow = [&](int room) {
    for (int i = 1; i < static_cast<int>(v_.RoomRows.size()); ++i)
      if (v_.RoomRows[i].Room == room) return i;
    return 0;
  };
  switch (v_.ViewKind) {
    case kTenallTeach:
      addEntity(GrabInfo.Teach);
      for (int m = 1; m <= members; ++m) addEntity(g->Rows[m].Teach);
      break;
    case kTenallClass:
      addEntity(GrabInfo.Class);
      for (int m = 1; m <= members; ++m) addEntity(g->Rows[m].Class);
      break;
    default:
      // A room may fill several rows: the grabbed room takes them all, a member's room its first
      // one.
      for (int i = 1; i < static_cast<int>(v_.RoomRows.size()); ++i)
        if (GrabInfo.Room != 0 && v_.RoomRows[i].Room == GrabInfo.Room) addEntity(i);
      for (int m = 1; m <= members; ++m) addEntity(firstRoomRow(g->Rows[m].Room));
      break;
  }
  const bool guide = v_.ViewKind == kTenallRoom && gOpt.GCSFLGDG == 5;
  for (int c = 0; c <= v_.XMAX; ++c) {
    for (int j : rows) Disp1(c, j, 0);
    // Covers the rows just drawn as well, so it has to come second for the guide marks to stay.
    if (guide)
      for (int j = 1; j <= v_.YMAX; ++j) Disp1(c, j, fDGuideMark(c, j, GrabInfo.Kind, GrabInfo.Index));
  }
}

}  // namespace hm
