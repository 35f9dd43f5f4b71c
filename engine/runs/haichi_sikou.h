#pragma once
// Placement trial at one slot (配置試行), for the placement passes: may the
// request's block go to the target slot, either at once (the slot is free) or
// by pushing out the one ordinary lesson that stands in the way in the
// lesson's class or teacher and finding it a new place (push-out search)?
//
// Each call starts a fresh node list (NodeCount 0) and one trial: after it
// gSearch.NodeList holds from index 1 the root move (trial 1, serial 0, depth
// 1, target = the slot), then for a push-out the chain nodes in depth-first
// order; with both flags 0 the list is empty. The occupancy tables, the
// request's and the occupant's records are as before the call (with TeianMode
// 1 the request's block is out during the call and placed again after it).
// PendCount and the chain and tick counters are not reset here, so pieces a
// proposal search left waiting meet this trial's push-out search.
#include <cstdint>

#include "engine/base/search_nodes.h"

namespace hm {

// request: Kind, Idx, BlockHead, KomaNo, BlockLen, Day and Period (0 when not
// placed); returned as it came (a BlockLen of 0 may be filled in, a negative
// Day or Period becomes 0). direct = 1 when the slot is free; chain = 1 when
// the slot is occupied (verdict 20 or 22) and a chain was found below the
// root move; both 0 otherwise.
void sHaichiSikou(KomaNode& request, int16_t& direct, int16_t& chain, int16_t& targetDay, int16_t& targetPeriod);

}  // namespace hm
