#pragma once
// Manual adjustment on the grid views (ＡＩ手直し): the grab of a piece by a
// mouse press on a grid cell or on the remaining-piece strip, the proposal
// search of a drag start, the drop of the grabbed piece on a grid cell (move
// with push-outs, fixed duplicate, refusal with its reason, or the change of
// teacher, class or room), and the drop on the remaining-piece strip that
// takes a placed block off. The windows turn pointer positions into a row
// and a slot and draw; everything that decides and changes lives here.
//
// The grabbed record (GrabInfo) names the period of its block's first piece
// and, unless Ctrl or Alt was held at the press, the block's first piece. A
// block grabbed by a later piece keeps that piece: the pressed piece lands on
// the target slot and the block's first piece lands earlier, so the verdicts
// are read, and the move list is built, for where the block will start.
//
// Every change opens its own undo step (a move, a fixed duplicate, a change of
// item, a take-off) and ends with the rebuild of the derived slot records and
// the refresh of every open view. Refusals are message boxes titled
// "理由表示" and change nothing.
#include <cstdint>
#include <functional>

#include "common/records.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/base/komainfo.h"
#include "engine/base/search_nodes.h"

namespace hm {

// Row kinds of the grid views; 3 is a subject row of the related-information
// grid, 9 the remaining-piece strip, -1 no row (the related-information
// grid's heading row and the space below its last row).
enum : int16_t { kRowNone = -1, kRowTeach = 0, kRowClass = 1, kRowRoom = 2, kRowSubject = 3, kRowNokori = 9 };

// Mouse press on a grid cell. view: kRowTeach/Class/Room/Subject; entity: the
// row's teacher, class, room or subject (0 or out of range for the heading row or beyond the
// last row); lane: the occupant number of a room row (1..capacity); day and
// period of the cell's column (0 for the row-name column). Fills GrabInfo,
// DropInfo, ClickInfo and SelInfo; a fixed or masked piece is kept in
// ClickInfo only. True when SelInfo names a piece (the cell shows it selected).
// select false (the auxiliary grid) leaves SelInfo, the overview grid's own
// selection, as it is; the result then tells whether a piece was grabbed.
bool sKomaGrab(int view, int entity, int lane, int day, int period, int shift, bool select = true);

// Mouse press on entry pos (1..) of the remaining-piece list. False, with
// nothing grabbed, beyond the last entry or for an entry whose class or
// teacher lies outside the master lists.
bool sNokoriGrab(int pos, int shift);

// Whether a drag may start from the grab: a class and a subject, and no run
// active (a run yields to the message loop while it owns the verdict grid and
// the search's node list).
bool fDragAllowed();

// The request of the grabbed block (its first piece, at its first period).
KomaNode fGrabRequest();

// Proposal search of a drag start: verdicts of the grabbed block for every
// slot into gRiyuGrid (mode 2, search depth 1). False while a run is active.
bool sDragTeian(int16_t& freeCnt, int16_t& pushCnt);

// The verdict search; tests replace it with a stub that writes a fixed grid.
using DropVerdictFn = std::function<void(KomaNode& req, RiyuGrid& grid, int16_t& freeCnt, int16_t& pushCnt)>;
void setDropVerdictFn(DropVerdictFn fn);

// Where a piece was released on a grid: view and row as for the press; day
// and period 0 for the row-name column and columns beyond the week.
struct DropPlace {
  int view = kRowClass;
  int entity = 0;
  int lane = 1;
  int day = 0;
  int period = 0;
};

enum class DropEnd {
  Ignored,     // a run is active: nothing at all
  NotLocated,  // no row there: nothing
  Refused,     // a message told why; nothing changed
  OwnPlace,    // back on its own place: views refreshed, no undo step
  Declined,    // the change question answered No: the window repaints
  Changed,     // teacher, class or room changed (a placed piece stays put)
  Moved,       // moved, others pushed out: one undo step
  Duplicated,  // placed as a fixed duplicate: one undo step
  NoAction,    // a verdict without action, or the duplicate declined
};

struct DropResult {
  DropEnd end = DropEnd::Ignored;
  // Row the auxiliary strip brings forward (0 = none): DropInfo's class in
  // teacher rows, its teacher in class and room rows.
  int hojoRow = 0;
};

// The verdict rules that differ between the grid windows. aux: the auxiliary
// and the related-information grids, where code 42 refuses without a word,
// code 39 reads "同じクラスの授業がこの日にあります", the move list takes
// room occupants by IdoRoomRule::Aux, a cell without a slot (the
// row-name column, beyond the week) changes no place, and a drop on no row
// forgets the grabbed piece in a teacher list and the drop target in the
// others.
struct DropRules {
  bool aux = false;
};

// The drop of GrabInfo on a grid cell. A grab naming no lesson or group
// changes nothing.
DropResult sKomaDrop(const DropPlace& at, DropRules rules = {});

// The drop of a placed block of GrabInfo on the remaining-piece strip: taken
// off in one undo step, its states kept. view: the grid's row kind, for the
// auxiliary-strip row returned.
DropResult sNokoriDrop(int view);

// The pieces of one slot list as a grid cell reads them (sCellKomaGET):
// entries from the last to the first, so that entry 1's values are left. A
// lesson gives its index and its class, room, subject and teacher; a group its
// index and, from its lowest member row taking part in the piece, the class,
// room and subject (rowCode 1, a teacher row) or the room, subject and
// teacher (rowCode 3 a class row, 4 a room row). What is not found keeps its
// value.
struct CellPiece {
  int cls = 0, room = 0, subject = 0, teach = 0, lesson = 0, group = 0;
};
void sCellKomaGET(const KomaSlot& s, const KomaSlotNo& no, int rowCode, CellPiece& io);

// The cell under the pointer while a piece is dragged over the auxiliary or
// the related-information grid: view and row as for a press (a room row gives
// room and seat; a subject row reads the subject's slots; entity 0 beyond the
// last row reads nothing). Class and teacher start as `row`.
CellPiece fDragOverCell(int view, int entity, int seat, int row, int day, int period);

// Whether a drop of the grabbed piece on a cell of the related-information
// grid would change its teacher, class, room or subject (the warning icon):
// kanrenKind is the row's kind (1 class, 2 room, 3 subject, 4 teacher, 0 the
// element after the last row), cell what fDragOverCell read there. A piece
// grabbed in a subject row never warns.
bool fKanrenDragWarn(int kanrenKind, const CellPiece& cell, const KomaInfo& grab);

// Whether the drag icon over a cell of a grid listing `view` rows accepts the
// grabbed piece: the cell's teacher, class or room is the piece's as the
// row kind of its grab and the listed rows ask (a remaining piece, row kind
// 9, like a grab in the room list).
bool fDragRowAccepted(int view, const CellPiece& cell, const KomaInfo& grab);

// Mark of the room-change guide for one room at a slot while the room view
// shows a drag (0 = none): which picture tells whether the grabbed piece
// could change to that room there. Only at the grabbed block's own slot and
// at slots where a piece of the same lesson or group lies; option GCSFLGDG 5.
int16_t fRoomGuideMark(int room, int day, int period, int kind, int index);

}  // namespace hm
