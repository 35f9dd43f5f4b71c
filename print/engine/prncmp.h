#pragma once
// Comparison of an entity's slot records with the copy kept as the
// timetable file was read: 0 unchanged, 1 a different number of entries,
// 3 a different lesson or lesson group, 4 a different piece state. A piece
// fixed since the reading (state + 10, not from 20..29 to 30..39) is no change.
#include <cstdint>

#include "common/records.h"

namespace hm {

// The first changed cell over the week (days 1..NISSUU, periods 1..JIGENSUU).
int16_t prnJikanCmp(const KomaSlotRow& now, const KomaSlotRow& read, const KomaSlotNoRow& nowNo,
                    const KomaSlotNoRow& readNo);
// One cell (day 0..12, period 0..16); 0 outside.
int16_t prnJikanCmpSlot(const KomaSlotRow& now, const KomaSlotRow& read, const KomaSlotNoRow& nowNo,
                        const KomaSlotNoRow& readNo, int day, int period);

}  // namespace hm
