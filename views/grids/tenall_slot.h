#pragma once
// Slot lookups shared by the grid cells, the auxiliary strip and the
// tooltips of the overview grid (internal to views/grids/).
#include <cstdint>

#include "common/records.h"
#include "engine/edits/koma/tenaosi.h"
#include "views/grids/tenall.h"

namespace hm {

struct TenallSlot {
  const KomaSlot* slot = nullptr;
  const KomaSlotNo* no = nullptr;
  int code = 0;  // the entity's own slot code
  int e = 1;     // the entry the row shows: 1, or the lane of a room row
  int room = 0;  // the room of a room row
};

// What grid row r of a grid over v stands for: the view kind of the row
// (kTenallTeach / Class / Room / Subject), its entity (0 for the header row,
// a row beyond the last one or an unknown kind; -1 view for that) and the
// seat of a room row.
struct GridRow {
  int view = -1;
  int entity = 0;
  int lane = 1;
};
GridRow fGridRow(const TenallVars& v, int r);

// The view kind of a related-item kind (1 class, 2 room, 3 subject, 4
// teacher), -1 for any other.
int fKanrenView(int kanrenKind);

// Slot list of entity idx of a kind (kTenallTeach teacher, kTenallClass
// class, kTenallRoom room) at (d, p); false when either lies outside the tables.
bool fEntitySlot(int kind, int idx, int d, int p, TenallSlot& out);
// The same for grid row r of the current view (a room row gives its room and lane).
bool fTenallSlot(const TenallVars& v, int r, int d, int p, TenallSlot& out);

// Day, period and row (teacher, class, or room and seat) of screen cell
// (c, r) of a grid over v; the head column gives day and period 0, the head
// row and rows beyond the room rows entity 0.
DropPlace fGridCellPlace(const TenallVars& v, int c, int r);

// The piece of entry s.e: fills the si fields of v and returns its kind (1
// lesson, 2 lesson group; 0 when the entry's state is neither). For a group
// the member row shown is the first that takes part in the piece and whose
// teacher (teacher view) or class (class view) is the row's entity; in the
// room view the one fRoomSeatMember gives for the seat. member = that row, 0 when none matched
// (the fields then stay 0).
int fSlotPiece(const TenallSlot& s, int view, int r, TenallVars& v, int& member);

// Number of teachers, classes, rooms or subjects by view kind (0 for another).
int fEntityCount(int view);

// Texts and colours shared by the grid and the strips.
double fFittedFont(int n, double w, double wn, double f, double s, int ratio);
int32_t fLessonIdColor(int cls, int room, int subject, int teach, int group);
std::string fLessonIdText(int lesson, int group, int member);

}  // namespace hm
