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

namespace hm {

// Entries of gData.KanrenList in use.
inline int16_t KanrenCount = 0;

// Resizes the list to indices 0..n, keeping the entries that fit, then lets
// pending window messages run.
void sKanrenReDim(int16_t n);

// Sorts, removes repeats and hidden kinds, renumbers (Row = position) and
// shrinks the list to indices 0..KanrenCount + 1. Nothing below two entries.
void sKanrenNarabi();

}  // namespace hm
