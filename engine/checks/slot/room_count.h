#pragma once
// Occupants of a room slot for the capacity tests: a team-taught lesson group
// ("ＴＴ(ﾁｰﾑﾃｨｰﾁﾝｸﾞ)") whose member rows share the room counts once.
#include <cstdint>

namespace hm {

// Entry count of the room's slot (day, period); with a capacity above 1 and
// two or more entries, a group entry of type TT is not counted when a later
// entry has the same index and KomaStat. 0 for a room or slot outside the tables.
int16_t fRoomKomaSuuTT(int room, int day, int period);

}  // namespace hm
