#pragma once
// engine/edits/lessons/ owns the edits of lessons and lesson groups as rows:
// the lesson table's and group editor's cells, units, sort and search, row
// edits, list editing of masters and rows, bulk changes, homeroom follow-ups.
//
// Edits of one lesson row as the lesson table makes them through its cell
// editors, each one undo step: the teacher, subject, class or room chosen
// from a list (with the room and the lesson ID following a new subject and
// the room following a new class), the lesson ID typed, a blank lesson
// appended for the entry row, and a range of units regrouped over the
// selected rows. Also the follow-on rule that leads a new lesson through its
// empty fields: ID → teacher → subject → class or room → units.
//
// References outside their master table (negative or above the count) read
// as unset names here, never as an index. The callers redraw and refresh.
#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

// Grid columns of the lesson table, which the follow-on rule names.
enum JyuCol : int { kJyuColId = 1, kJyuColTeach = 2, kJyuColLesson = 3, kJyuColClass = 4, kJyuColRoom = 5,
                    kJyuColTani = 6, kJyuColKoma1 = 7, kJyuCols = 39 };

// Whether a room moves with a class change away from oldClass: it was
// unset, numbered like the old class or named like it.
bool fRoomFollowsClass(int16_t room, int16_t oldClass);

// The item code of sJyuKoumokuCHG an editor column stands for (0 for others).
int16_t fJyuColItem(int col);
// The lesson's reference in that column's item (0 for other columns).
int16_t fJyuItemOf(int16_t jyu, int col);

struct JyuItemResult {
  bool changed = false;    // an undo step was opened and the lesson written
  bool roomFollowed = false;  // the room moved with the subject's used room or the class
};

// Sets the teacher, subject, class or room (by column 2..5) of lesson jyu to
// newValue (-1 = nothing chosen, or past the master table: no change). The placed pieces are carried
// through sJyuKoumokuCHG, and so is every room the follow rules move:
//   subject: the subject's used room (1 or more) becomes the room; a lesson
//            ID equal to the old subject's name takes the new subject's name
//            and short names (unless the new subject is unset);
//   class:   a room that was unset, named like the old class or numbered
//            like it becomes the room of the new class (fClassNameRoom).
JyuItemResult sJyuItemSET(int16_t jyu, int col, int16_t newValue);

// Commits a typed lesson ID: quotes replaced and line breaks cut, then
// stored in the ID, second ID and short ID. Nothing when it equals the
// stored ID; otherwise a new undo step with the lesson's snapshot unless the
// caller opened one (openStep false). The cleaned text goes to shown.
bool sJyuIDSET(int16_t jyu, std::string_view typed, bool openStep, std::string* shown = nullptr);

// Appends a blank lesson: one undo step whose snapshot marks a record that
// did not exist, the count one higher (the array keeps one spare element for
// the entry row), the new lesson with the school week grid, no units and its
// first piece prepared as a normal single. Returns the new lesson's index.
int16_t sJyuAddBlank();

// Record 0 backs unset references and the entry row: IDs blank, no items.
void sJyuRec0Clear();

// The column of the editor that follows the one in col for lesson jyu after
// its commit, or 0: ID → teacher when the teacher is unset; teacher →
// subject when the subject is unset; subject → class when the class is
// unset; class or room → units when the lesson has none (each only when the
// field just set is set).
int fJyuNextCol(int16_t jyu, int col);

// The teacher the teacher editor offers after a typed ID: that of the lesson
// above, when it has one; else 0 (keep the selection).
int16_t fJyuPrevTeach(int16_t jyu);

// Regroups pieces from..to (1..32) of the lessons in rows row1..row2 (either
// order; rows above the count are the entry row and are left out) with
// sKomaRenTanCHG, as one undo step that holds lesson a (the current row's
// lesson) and every selected lesson, so that undo restores all of them;
// then rebuilds the remaining-piece list.
void sJyuRenTanRows(int16_t a, int row1, int row2, int16_t from, int16_t to);

}  // namespace hm
