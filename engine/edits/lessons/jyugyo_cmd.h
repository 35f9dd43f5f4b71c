#pragma once
// The lesson table's commands that work on the lesson array as a whole:
// sorting the lessons by class, subject or teacher, the scan for an
// incomplete lesson (未設定チェック), the search for the lessons of one
// teacher (次へ / 前へ), and the rule that brings a row into view.
#include <cstdint>

namespace hm {

// Sort keys: the lesson's class, subject or teacher index (registration order
// of the masters; 0, unset, first).
enum class JyuSortKey { Class, Subject, Teacher };

// One undo step with the snapshot of every lesson, then a stable sort of
// lessons 1..count by the key (whole records change places). The caller
// renumbers afterwards (own numbers and slot references follow positions).
void sJyuSort(JyuSortKey key);

// Incomplete: no pieces, or class, room, subject or teacher 0 or past its
// master table.
bool fJyuMisettei(int16_t jyu);
// The lesson 未設定チェック goes to from row r: the first incomplete lesson
// after r, wrapping to the top; else r itself when one of its four items is
// unset; else 0 (nothing found: the caller reports it).
int16_t fJyuMisetteiFind(int16_t r);
inline constexpr const char* kMisetteiNone =
    "未設定項目などのエラーは見つかりませんでした。授業時数の過少や超過など設定エラーはこのチェックでは発見できません。"
    "クラス別授業確認などで確認してください。";
inline constexpr const char* kMisetteiTitle = "未設定項目チェック";

// The next (step 1) or previous (step -1) lesson of the teacher after
// lesson from, 0 when there is none. -1 when the search does not run at all
// (no teacher picked, or from already the last or first lesson).
int16_t fJyuTeachFind(int16_t from, int16_t teach, int step);
inline constexpr const char* kSearchTitle = "授業のサーチ";

// The top row that brings current row r into view in a grid of n rows
// (the last one the entry row) showing d rows from top row t.
int fJyuViewTop(int r, int n, int d, int t);

// The column widths 表示幅を戻す restores (twips), columns 0..6; the unit
// columns 7..38 take kJyuUnitColWidth.
// The unit count header "単位数" needs 615 at the window face (the layout gave 560).
inline constexpr double kJyuColWidths[7] = {0, 980, 1080, 1080, 900, 900, 615};
inline constexpr double kJyuUnitColWidth = 250;

}  // namespace hm
