#pragma once
// Proposal search (提案作成): on which slots of the week can one piece block
// of a lesson or lesson group go, directly on a free slot or by pushing the
// pieces in its way along a chain of moves? Serves the proposal window, the
// drag preview and drop of the grid views and the retry passes of the
// automatic placement. The caller sets TeianMode first: 1 swap proposal of a
// placed piece (its block is out of the timetable during the search), 2 move
// proposal and drag and drop, 5 placement of a remaining piece and retries.
//
// The timetable ends as it began (the order of entries within a slot may
// change). What is left: the verdict grid with 51 on masked slots and 0 on
// every slot reachable directly or through a complete chain; gSearch.NodeList
// with one trial per reachable slot in slot order — a node of depth 1 (the
// piece, target = the slot, serial 0) followed by the chain nodes of depth 2
// and more, trial numbers 1, 2, 3 … without gaps; and PendList as the last
// attempt of the week left it. SIKO is left at the value found.
#include <cstdint>

#include "engine/base/search_nodes.h"
#include "engine/checks/verdict/verdict_grid.h"

namespace hm {

// piece: Kind, Idx, BlockHead, KomaNo, BlockLen, Day and Period (0 when not
// placed); written back (a BlockLen of 0 may be filled in). reachable = cells
// of the week at 0; pushable (modes 2 and 5) = cells at 20 or 22, and at 27
// while OSIDASI is 0; 0 in other modes.
void sTeianSakusei(KomaNode& piece, RiyuGrid& grid, int16_t& reachable, int16_t& pushable);

}  // namespace hm
