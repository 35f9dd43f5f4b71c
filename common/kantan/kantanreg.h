#pragma once
// Registering the easy-setting rows when the setting is accepted.
//
// sKantanJyuSET: a lesson for every class of every plain row (grades 0..16
// that have classes); sKantanSJyuSET: a lesson group for every class item of
// every group name. Both ask once per closing (gKantanN.JyufukuAns, reset by
// the caller) what to do with lessons that exist already, log what they do,
// warn of subjects with more pieces than days and resolve the teacher 担任 to
// each class's homeroom teacher. No derived grid is rebuilt.
//
// A member's room: the subject's used room, else the first room named like
// the class, else the room with the class's index, else none (0).
#include <cstdint>

namespace hm {

// Member rows the registration gives one lesson group; a further row of the
// same group name overwrites the last one, after a message.
inline constexpr int kKantanSRowsMax = 40;

void sKantanJyuSET();
void sKantanSJyuSET();

// The room a lesson of subject `lesson` for class `cls` gets.
int16_t fKantanRoomOf(int16_t lesson, int16_t cls);

}  // namespace hm
