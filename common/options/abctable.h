#pragma once
// The same-day subject table of the placement option window (科目の組合せ
// 設定): the rows of gOpt.AbcTbl, each with subjects A, B and optionally C
// that a class may not have on one day while option ABC is on; A below 0
// switches a row off (無効). The grid grdABC shows table row r in grid row r
// (columns 行削除, 無効, Ａ科目, Ｂ科目, Ｃ科目) with one blank row below for
// adding; a drop-down list of subjects opens over a subject cell.
//
// The table is timetable data: every change opens an undo step with the
// options snapshot and marks the timetable as modified.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// The editing state of the grid.
struct AbcEdit {
  bool ListOpen = false;
  int Row = 0, Col = 0;     // the cell the list is open over
  int ListIndex = -1;       // the list's selected item (subject index; 0 the blank item)
  int16_t OpenValue = 0;    // the cell's subject when the list opened
  // Per subject column (A, B, C): the subject of the last cell with a subject
  // the list opened on.
  std::array<int16_t, 3> ColMemory{};
};

// Rows of the grid, the header included: the table rows and a blank row, or
// 101 when the table is full (a row count above 100 is held to 100).
int fAbcGridRows();

// Texts of grid row r (1 .. fAbcGridRows() - 1), columns 0..4. Subject
// references beyond the subject list are cleared here; a row whose A was one
// shows 無効 this once.
std::array<std::string, 5> fAbcRowTexts(int r);

// The trimmed name of subject k ("" for 0 or no such subject).
std::string fAbcSubjectName(int k);

// The items of the subject list ComboL: item k is subject k, item 0 a
// single blank (none).
std::vector<std::string> fAbcListItems();

// What a double-click did, in the order the window shows it.
struct AbcAction {
  bool Redraw = false;    // the table changed shape: draw it again
  int Toggled = 0;        // column 1 of the row now shows 無効 (1) or nothing (-1)
  bool ListOpened = false;  // the list is open over (Row, Col) with ListIndex selected
};

// A double-click on grid cell (r, c). The caller commits an open list first
// (sAbcCommit). Saves the options in force into the current option set,
// adds a row on the blank row, then deletes the row (c 0), switches it off
// or on (c 1) or opens the list (c 2..4).
AbcAction sAbcDblClick(AbcEdit& e, int r, int c);

// The list closes: a selected item other than the cell's subject becomes
// the cell's subject. Returns the edited cell's row and column in r and c
// (the caller shows fAbcCellText there); false when no list was open.
bool sAbcCommit(AbcEdit& e, int& r, int& c);

// Esc in the list: the value at open is selected again, then committed.
bool sAbcEsc(AbcEdit& e, int& r, int& c);

// The subject name shown in a subject cell (c 2..4) of row r.
std::string fAbcCellText(int r, int c);

}  // namespace hm
