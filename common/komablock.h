#pragma once
// The block rules of the pieces of one lesson or lesson group, as the file
// implies them and the rebuild of the slot records and the placement runs
// rely on them, and their repair for pieces that break them (a damaged or
// hand-edited file):
//
//   - a piece is placed (day and period 1 or more) or taken off (both 0);
//   - a block is a run of consecutive pieces; BlockId names its first piece;
//   - the first piece of a block is its head (BlockHead = BlockId), no other
//     piece is;
//   - a block has one state base, that of its first piece (fixed or not),
//     and every piece a state of that base;
//   - a block is placed whole, on one day in consecutive periods from its
//     first piece, or not at all.
//
// A piece that joins a block it does not follow becomes a block of its own;
// a second head loses its head mark; a state of another base takes the
// block's base and its place in the block; a placed block whose other pieces
// stand elsewhere has them moved behind its first piece, and one that
// cannot fit the day (or whose first piece is not placed) is taken off with
// normal states. Pieces that keep the rules are left exactly as they are.
// The pieces must lie within the data model (KomaCnt 0..32, BlockId within
// 1..KomaCnt, days and periods within the grid); the readers check that first.
#include "common/records.h"

namespace hm {

// True when a piece was changed.
bool fKomaBlockRepair(JyugyoRec& r);
bool fKomaBlockRepair(SJyugyoRec& r);

}  // namespace hm
