#pragma once
// The move list of a drop (移動リスト): which blocks a block moved by hand
// to a target slot pushes out of the timetable. Entry 1 is the moved block
// with its target; every further entry is a block that stands in its way in
// the target slots — a lesson or group sharing a class or teacher there, or
// one normal occupant of a room that has no place left — and becomes a
// remaining piece (no target). Fixed occupants are never pushed out of a
// room; a block is listed once whatever number of cells it was found in.
//
// Periods follow the search nodes: an entry's Period (and TPeriod) is the
// period of its piece KomaNo, so its block starts at Period - (KomaNo -
// BlockHead). The list is a plan only: building it changes nothing.
#include <cstdint>
#include <vector>

#include "engine/base/search_nodes.h"

namespace hm {

// Entries 1..IdoCount (element 0 unused).
inline std::vector<KomaNode> IdoList(1);
inline int16_t IdoCount = 0;

// How a full room gives up an occupant. Overview: for a lesson only when no
// block found this period in its class or teacher cells uses the room; for a
// group when the room cannot also take the group's own rows. Aux (the
// auxiliary and related-information grids): for a lesson only while no lesson
// found in its class or teacher cells, at any period of the block so far, uses
// the room; for a group whenever the room is full.
enum class IdoRoomRule { Overview, Aux };

// req: Kind, Idx, BlockHead, KomaNo, BlockLen (0 = count it), Day and Period
// of the moved block, TDay and TPeriod the target of piece KomaNo (0 and 0:
// the block is taken off, nothing is pushed). A room's capacity and the room
// go with an entry pushed out of a room while IDOSEL is on and the room holds
// more than one piece, so that the user may choose the occupant.
void sOsidasiListSET(const KomaNode& req, IdoRoomRule rule = IdoRoomRule::Overview);

// Carries the list out, last entry first (the moved block last): each record
// is pushed into the open undo step, each placed block is taken out of the
// occupancy tables, its pieces get the entry's target, and a block with a
// target is entered as normal pieces. A block without a target becomes a
// remaining piece: day 0, period 0 and normal states (a fixed piece loses its
// fixing, as only normal pieces at day 0 count as remaining). With IDOSEL 1 a placed entry that carries a room asks
// which occupant of that room leaves (sOsidasiRoomSEL). The caller opens the
// undo step before and rebuilds the derived slot records afterwards.
void sIdoListRun();

// Carries one entry out as sIdoListRun does (undo push, take-out, new
// places, put-in), without the room question; a BlockLen of 0 is counted
// and written back.
void sIdoStepRun(KomaNode& e);

}  // namespace hm
