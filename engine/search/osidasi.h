#pragma once
// Push-out search (押し出し探索): given a piece block that a tentative move has
// just pushed out of its slot, find new places for it. Every slot where it can
// stand at once ends a chain of moves; a slot where exactly the right kind of
// single ordinary occupant stands in the way is tried by pushing that occupant
// out in turn and searching for it one level deeper. The moves are appended to
// gSearch.NodeList under the caller's TrialNo, serials counting on from
// NodeSerial, depths from SearchDepth; each node left there belongs to a
// complete chain.
//
// The caller has made the move that displaced the piece (its block is out of
// the occupancy tables, the mover stands in its slot) and raised SearchDepth;
// it lowers SearchDepth afterwards. After the call the occupancy tables,
// PendCount and the push index of PendList are as before; SIKO may differ
// (the callers restore it). When nothing was recorded, NodeCount and
// NodeSerial are as before.
//
// Bounded by SIKO (lowered when little time is left), by the chain ends found
// (ChainHitTotal, ChainHitSlot), by the status window's ticks, by 22000
// recorded push-out moves and by StopReq. Every level gives the message loop
// one turn at its entry.
#include "engine/base/search_nodes.h"

namespace hm {

// piece: Kind, Idx, BlockHead, KomaNo, BlockLen and the Day/Period it was
// pushed out of; written back unchanged after a full pass (a BlockLen of 0
// may have been filled in).
void sOsidasiTansaku(KomaNode& piece);

}  // namespace hm
