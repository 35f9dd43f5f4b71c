#pragma once
// Commands on the pieces at one slot of a room, teacher or class, as the
// slot records list them: take every block there out of the timetable (駒は
// ずし: the blocks become remaining pieces, fixed ones unfixed), or switch the
// block at a teacher's slot between fixed and normal (確定-通常). The callers
// (pop-up commands of the overview grid and the detail sheets) do their own
// refusals first and refresh their views afterwards.
//
// undo: 1 opens a new undo step and remembers every record before changing
// it, 2 (any other positive value) remembers them in the step the caller has
// opened, 0 or less remembers nothing. An empty slot is no error: nothing
// happens, no undo step, no rebuild. Otherwise each ends with the rebuild of
// the derived slot records (sKomaGridSET).
#include <cstdint>
#include <functional>

namespace hm {

void subKomaHazusiRom(int16_t room, int16_t day, int16_t period, int16_t undo);
void subKomaHazusiTea(int16_t teacher, int16_t day, int16_t period, int16_t undo);
void subKomaHazusiCls(int16_t cls, int16_t day, int16_t period, int16_t undo);

// Only the first entry of the teacher's slot counts: its block turns fixed
// when normal and normal when fixed.
void subKakuteiCHGTea(int16_t teacher, int16_t day, int16_t period, int16_t undo);
// The same for one named block (kind 1 lesson, 2 lesson group; its first
// piece): a piece without teacher, which the teacher slots cannot single out.
// Nothing when the record or the block is not there.
void subKakuteiCHGKoma(int16_t kind, int16_t idx, int16_t firstKoma, int16_t undo);

// Brings the teacher's detail sheet (frmTeachS whose LblTeach shows the
// teacher) to the front in the normal window state; without one, puts the
// teacher's sheet in adjustment mode (SheetMode 1) and opens a new sheet
// through the opener the detail sheets install (nothing while there is none).
void subTeachSOpen(int16_t teacher);
void setTeachSheetOpener(std::function<void(int16_t teacher)> opener);

}  // namespace hm
