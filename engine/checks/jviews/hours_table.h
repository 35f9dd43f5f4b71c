#pragma once
// engine/checks/jviews/ owns what the lesson and master views show, without
// their windows: the lesson views' lines and looks, the all-class hours
// table, the related-information tiles, the fixed-lesson window's marks and
// the master tiles' texts and cells. Read only.
//
// The all-class hours table 全クラス授業時数一覧表 (frmClassJSA) without its
// window: per class and subject the periods registered by lessons and lesson
// groups, with the groups named, and the class's needed periods and balance.
// Counts are kept as numbers and the cell text is built from them at the
// end, so a group name that looks like a number or holds " (" is only ever
// shown, never read back.
#include <cstdint>
#include <string>
#include <vector>

#include "common/guideflags.h"

namespace hm {

struct ClassJSACell {
  int16_t group = 0;                 // largest marked-piece count of each group, summed
  std::string groupNames;            // " G1 G2": the groups that count here
  std::string touchedBy;             // the last group with a member row of this subject
  std::vector<int16_t> lessons;      // pieces of each counted lesson, in lesson order
  bool tinted = false;               // a lesson group touches the cell (&HC0FFFF)
};

struct ClassJSARow {
  std::string name;
  int16_t needed = 0;   // periods needed (subClsJCount)
  int16_t result = 0;   // needed − usable
  std::vector<ClassJSACell> cells;  // [1..subjects]
};

struct ClassJSATable {
  std::vector<std::string> subjects;  // [1..subjects], trimmed names
  std::vector<bool> counted;          // [1..subjects]: a column with a counted entry (600 wide, else hidden)
  std::vector<ClassJSARow> rows;      // [1..classes]
};

// The table over the global data; the load counts are only read.
ClassJSATable fClassJSATable();

// " 5", " 8 ( 3 +  G1)", " 10 ( 2 +  3 +  G1)", " 3 ( G1)", the name of a
// group whose rows have no marked piece, or "".
std::string fClassJSACellText(const ClassJSACell& cell);

// Colour of a class's total: red above 0, blue below 0, else the button
// text (-1).
int32_t fClassJSATotalColor(int16_t result);

// The beginner guide of the window.
std::string fClassJSAGuide();

}  // namespace hm
