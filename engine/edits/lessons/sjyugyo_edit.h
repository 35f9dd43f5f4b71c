#pragma once
// Edits of one lesson group as the lesson-group editor makes them: its lesson
// type, name (with the short names and member-row IDs that carry it), short
// names, a member row's lesson ID and items, a member row appended for the
// entry row, a member row's part in one piece switched, and a range of the
// group's pieces regrouped. Each user action is one undo step holding the
// whole group; the callers redraw and refresh.
//
// Every typed text is cleaned before it is stored (quotes replaced, line
// breaks cut), since texts go to the timetable file inside double quotes.
// References outside their master table (negative or above the count) read
// as unset, never as an index.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records.h"
#include "engine/edits/lessons/jyugyo_cell.h"

namespace hm {

// The number of lesson types (items 1..14 of the type list).
inline constexpr int kSJyuTypes = 14;

// The type list item (1..14) a group's type text stands for; an empty or
// unknown text stands for the last, その他, never for the blank item.
int fSJyuTypeIndex(std::string_view typeText);

// A member row's hours: its "○" marks over all 32 pieces, those past the
// group's units included.
int fSJyuHours(const SRow& row);

// Whether g is a group of the table (1..count).
bool fSJyuValid(int16_t g);

// Stores the typed lesson type (16 characters) in the three type texts of
// group g and marks the timetable modified; no undo step. Nothing without a
// valid group.
bool sSJyuTypeSET(int16_t g, std::string_view typed);

// Takes every placed piece of group g off (whole blocks, fixed ones become
// normal, slot records updated), pushing into the step the caller opened.
void sSJyuPiecesOff(int16_t g);

// Appends member row `row` (above the member-row count, at most 50) for the
// entry row as one undo step: the count becomes row, the new row takes part
// in every existing piece, and the group's placed pieces come off. False
// when the group is full or the row is not past the member rows.
bool sSJyuAppendRow(int16_t g, int row);

enum class SJyuToggle { Done, BeyondUnits, NoRow };
// Switches member row `row`'s part in piece u as one undo step and takes
// piece u alone off. Beyond the group's units the step stays open with the
// group unchanged (the caller warns).
SJyuToggle sSJyuToggle(int16_t g, int row, int u);

// Regroups pieces of columns c1..c2 (unit columns, either order) of group g
// as one undo step.
void sSJyuRenTan(int16_t g, int c1, int c2);

// Renames group g as one undo step: the name from the name box, the short
// names from their boxes; when the group has member rows, short names and
// member-row IDs equal to the old name take the new one. The new short
// names go to ry1Shown/ry2Shown.
bool sSJyuRename(int16_t g, std::string_view name, std::string_view ry1, std::string_view ry2,
                 std::string* ry1Shown = nullptr, std::string* ry2Shown = nullptr);

// Commits short name 1 or 2 (which) of group g: nothing when it equals the
// stored one, trimmed; otherwise one undo step.
bool sSJyuRyakuSET(int16_t g, int which, std::string_view typed);

// Commits member row `row`'s typed lesson ID (texts A, B and C): nothing
// when it equals the stored one. A row past the member rows (removed while
// the box was open) is brought back first, in the same step. The cleaned
// text goes to shown.
bool sSJyuIDSET(int16_t g, int row, std::string_view typed, std::string* shown = nullptr);

// Sets the teacher, subject, class or room (by column 2..5) of member row
// `row` as one undo step holding the group; the placed pieces are carried
// through sSJyuKoumokuCHG, and so is a room following a new subject's used
// room or a new class.
JyuItemResult sSJyuItemSET(int16_t g, int row, int col, int16_t newValue);

// The member row's reference in that column's item (0 for other columns).
int16_t fSJyuItemOf(int16_t g, int row, int col);

// The editor that follows a member-row item editor: teacher → subject when
// the subject is unset; subject → class when the class is unset; else 0.
int fSJyuNextCol(int16_t g, int row, int col);

// The teacher offered after a typed member-row ID: that of the row above.
int16_t fSJyuPrevTeach(int16_t g, int row);

// Resets the references of member row `row` that lie outside their master
// table to 0 (no undo step) and returns which columns (bit col) were unset
// or outside, the cells the drawing marks.
unsigned sSJyuRefRepair(int16_t g, int row);

// ---- the group editor's commands ----

// 追加登録: opens an undo step (holding "no group g yet"), appends group g =
// count + 1 named "選択" + Str(g) (short name 2 cut to 8), without member
// rows, with one normal single piece. Returns g.
int16_t sSJyuAdd();

// A group is incomplete when it has no member row or no piece, or a member
// row names a class, room, subject or teacher that is 0 or beyond its
// master. With rowsOnly the two counts are not looked at.
bool fSJyuIncomplete(int16_t g, bool rowsOnly);
// 未設定チェック: from the group after cur, wrapping, the first incomplete
// group; cur itself (its rows only) last. 0 when every group is complete.
int16_t fSJyuIncompleteFind(int16_t cur);

// 全貼付: the copy's member rows (items and marks, not their IDs) and its
// piece table go into group g, as one undo step; name, short names, type
// and colour stay. False when g is no group.
bool sSJyuPaste(int16_t g, const SJyugyoRec& copy);

// カラー設定: a colour other than the group's is stored as one undo step.
bool sSJyuColorSET(int16_t g, int32_t color);

}  // namespace hm
