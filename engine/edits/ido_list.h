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

#include "engine/search/search_nodes.h"

namespace hm {

// Entries 1..IdoCount (element 0 unused).
inline std::vector<KomaNode> IdoList(1);
inline int16_t IdoCount = 0;

// req: Kind, Idx, BlockHead, KomaNo, BlockLen (0 = count it), Day and Period
// of the moved block, TDay and TPeriod the target of piece KomaNo (0 and 0:
// the block is taken off, nothing is pushed). A room's capacity and the room
// go with an entry pushed out of a room while IDOSEL is on and the room holds
// more than one piece, so that the user may choose the occupant.
void sOsidasiListSET(const KomaNode& req);

// Carries the list out, last entry first (the moved block last): each record
// is pushed into the open undo step, each placed block is taken out of the
// occupancy tables, its pieces get the entry's target (day 0 and period 0
// without one) with their states kept, and a block with a target is entered
// as normal pieces. With IDOSEL 1 a placed entry that carries a room asks
// which occupant of that room leaves (sOsidasiRoomSEL). The caller opens the
// undo step before and rebuilds the derived slot records afterwards.
void sIdoListRun();

// Carries one entry out as sIdoListRun does (undo push, take-out, new
// places, put-in), without the room question; a BlockLen of 0 is counted
// and written back.
void sIdoStepRun(KomaNode& e);

}  // namespace hm
