#pragma once
// Cutting part of a lesson off into a new lesson of its own, so that the
// part can be given another teacher, room, class or subject; and the
// comparison of the automatic sort of lesson groups.
//
// The splits append the new lesson at JyugyoCnt + 1 (pushing its undo
// entry); the caller has opened the step and pushed the old lesson. They
// leave the derived slot records stale: the caller rebuilds (sKomaGridSET).
#include <cstdint>

#include "common/records.h"

namespace hm {

// Cuts block b (a BlockId) off lesson L into a new lesson whose block 1 it
// becomes; the later blocks of L move up. Returns 1 when the block is the
// whole lesson (nothing done), else 0 with L = the new lesson and b = 1.
int16_t fJyugyoBunGroup(int32_t& lesson, int16_t& block);

// Cuts piece q (matched against BlockHead) off lesson L into a new lesson as
// an unfixed single, then rebuilds the blocks of L from which pieces lie in
// consecutive periods. Returns 1 when L has no other piece (nothing done),
// else 0 with L = the new lesson and q = 1.
int16_t fJyugyoBunKoma(int32_t& lesson, int16_t& piece);

// Sort order of lesson groups by the distinct sorted values of one item of
// their member rows: kind 1 teacher, 2 subject, 3 class, 4 room. Returns 1
// when a sorts after b; equal keys go by No.
int16_t fSentakuCmp(const SJyugyoRec& a, const SJyugyoRec& b, int16_t kind);

}  // namespace hm
