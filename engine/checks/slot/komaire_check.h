#pragma once
// Placement checks at one slot: may the block named by the request start at
// (day, period)? The answer is a reason code (riyu_codes.h): 0 free, 20 / 22
// reachable by pushing pieces out, otherwise the first rule that refuses.
// The checks read the records, options and occupancy tables and change
// nothing; the soft refusals 28 and 29 draw from Rnd() unless
// gPlace.SoftRiyuOff is 1. A caller that wants the block's present place to
// count as free takes the block out first.
//
// A lesson or member row without a teacher or room (reference 0, allowed by
// GCSFLG / GCSFLG2) shares nothing with other such lessons: the rules about
// the teacher's and the room's occupancy, limits and free periods skip it.
#include <cstdint>

#include "engine/base/search_nodes.h"

namespace hm {

// A lesson's block (request Kind 1, Idx, BlockHead, KomaNo, BlockLen).
int16_t chkKomaireJ(const KomaNode& req, int day, int period);
// A lesson group's block: the lesson rules once per member row that takes part
// in piece KomaNo, the verdict carried from row to row; 999 on a stop request.
int16_t chkKomaireS(const KomaNode& req, int day, int period);

}  // namespace hm
