#pragma once
// The related-information list (関連情報): the classes, rooms, subjects and
// teachers a grabbed piece or a proposal involves, in gData.KanrenList
// (entries 1..KanrenCount; Kind 1 class, 2 room, 3 subject, 4 teacher).
//
// The collectors set KanrenCount to 0 and erase the list, grow it with
// sKanrenReDim(KanrenCount + k) before appending k entries, and append in any
// order and with repeats. sKanrenNarabi then turns the collection into the
// list that is shown: sorted by kind and index, free of repeats, without the
// kinds switched off by TenaVFLGC / R / L / T, renumbered.
#include <cstdint>

#include "engine/base/komainfo.h"

namespace hm {

// Entries of gData.KanrenList in use.
inline int16_t KanrenCount = 0;

// Resizes the list to indices 0..n, keeping the entries that fit, then lets
// pending window messages run.
void sKanrenReDim(int16_t n);

// Sorts, removes repeats and hidden kinds, renumbers (Row = position) and
// shrinks the list to indices 0..KanrenCount + 1. Nothing below two entries.
void sKanrenNarabi();

// The list for a pop-up piece (関連情報表示), shown list-wise. A lesson or
// lesson-group piece lists, for every piece of its block (and every member
// row taking part in it), the teacher, subject, class and room; a missing
// block length is counted into the piece. An empty cell lists the row's own
// entity (view: 0 teacher, 1 class, 2 room rows; any other value none) and
// what the lessons and member rows of that entity involve. References are
// taken as they stand: the caller checks them against the lists.
void sKanrenSET(KomaInfo& piece, int view);
// Shows the list: frmTenav3 (loaded again so it takes the new list, then
// painted) when CSv3 is on, else frmJohoV; in front, in the normal state.
void sKanrenShow();

}  // namespace hm
