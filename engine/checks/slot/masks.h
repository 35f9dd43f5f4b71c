#pragma once
// Entity masks: while OPTMASKT / OPTMASKC / OPTMASKL is on, a piece whose
// teacher / class / subject carries the mask flag may neither move nor be
// pushed out. A piece is named by its slot entry: index, KomaStat (30 and
// above a lesson group, 1..29 a lesson, 0 none) and a piece position (the
// first piece of its block; 0 = any member row of a group). All return 1 when
// masked, else 0; a reference 0 is never masked.
#include <cstdint>

namespace hm {

int16_t chkTeaMASK(int idx, int stat, int pos);
int16_t chkClsMASK(int idx, int stat, int pos);
int16_t chkLsnMASK(int idx, int stat, int pos);
// The same for the first entry of a teacher's slot (position = its first piece).
int16_t chkClsMASKKoma(int idx, int stat, int firstKoma);
int16_t chkLsnMASKKoma(int idx, int stat, int firstKoma);

}  // namespace hm
