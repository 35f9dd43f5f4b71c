#pragma once
// Commits of the lesson detail windows' cell combos: a class, room, subject
// or teacher chosen for a lesson or for one member row of a lesson group, and
// the number of units typed or chosen for a lesson. Each change is one undo
// step holding the lesson (or the whole group), carried through the placed
// pieces by the item-change services, and ends with the rebuild of the
// derived slot records; the caller refreshes the views.
//
// The line is named as the windows name it: group 0 and no = the lesson
// index, or group g and no = the member row. A line whose record has gone
// meanwhile (deleted lesson or group, fewer member rows) changes nothing, and
// so does a commit the edit gate refuses (fEditAllowed, platform/forms.h:
// while a run works on the tables).
#include <cstdint>
#include <string_view>

namespace hm {

// The stored reference of the line under an item code (1 class, 2 room,
// 3 subject, 4 teacher); -1 when the line's record does not exist.
int16_t fJViewItemOf(int16_t group, int16_t no, int16_t item);
// The lesson's number of units; -1 when the lesson does not exist.
int16_t fJViewTaniOf(int16_t jyu);

// Sets item of the line to v. Nothing for v below 1 (未設定 clears no
// reference), beyond its master list, or equal to the stored value. A subject
// with a used room takes the line to that room through the same carry, so the
// blocks are tested in it. True when the line changed.
bool sJViewItemCommit(int16_t group, int16_t no, int16_t item, int v);

// The units the combo stands for: the chosen entry (0 = 未設定), else the
// typed text read as a count (full-width read as half-width, halves to even)
// held to 1..32; an empty text is 1.
int16_t fJViewTaniRead(int listIndex, std::string_view text);

// Sets lesson jyu to c units (0..32), also when c is its present count:
// dropped pieces leave the timetable, staying pieces keep their places and
// states, new ones come in unplaced as blocks of their own. A staying piece
// whose block lost pieces becomes a single block of its own, so no block is
// left with its first or middle piece alone. True when the lesson exists.
bool sJViewTaniCommit(int16_t jyu, int16_t c);

}  // namespace hm
