#pragma once
// The shared design of the check-list windows (the class and subject masks,
// the bulk options of teachers and subjects, the other pickers of records):
// one check box per record, laid out column by column in pages, in one of
// three list sizes. What differs between the windows (margins, first-row
// tops, the window sizes) stays in each window's logic; the rules they share
// are here:
//
//   fCheckListRatio      the list size of a kind from section SIZE
//   fCheckListRows       rows per column at a size
//   fCheckListPages      pages holding n entries, at least 1
//   fCheckListPage       the page entry i stands on
//   fCheckListCell       column and row of entry i on its page
//   fCheckListBox        box size and font scale at a size
//   fCheckListName       tooltip and font reduction of a long name
#include <cstdint>
#include <string_view>

namespace hm {

// List sizes 小, 中, 大.
inline constexpr int16_t kListSmall = 7, kListMiddle = 10, kListLarge = 13;

// The stored size of a kind (key FontRatioT teachers, FontRatioL subjects).
// A stored value other than 7, 10 or 13 reads as 10: the layout divides by
// the size and by the rows it gives, which other values bring to zero.
int16_t fCheckListRatio(const char* key);

// Entries per column: 40 − 2 × size (26, 20, 14).
inline int fCheckListRows(int ratio) { return 40 - 2 * ratio; }

// The number of pages that holds n entries, per page on each; at least 1.
int fCheckListPages(int n, int perPage);

// The page (from 1) of entry i (from 1).
int fCheckListPage(int i, int perPage);

// Column and row (from 0) of entry i on its page; the list fills column by
// column.
struct CheckListCell {
  int column = 0, row = 0;
};
CheckListCell fCheckListCell(int i, int perPage, int rows);

// A box made from a template of w × h twips at a size: width size × w / 10,
// plus 50 when the size is not 10 and a further largeExtra (250 unless a
// window says otherwise) at 13; height size × h / 10; the font size is the
// template's times size / 10.
struct CheckListBox {
  double width = 0, height = 0, fontScale = 1;
};
CheckListBox fCheckListBox(int ratio, double w, double h, double largeExtra = 250);

// A trimmed name of 6 or more characters becomes the box's tooltip and its
// font 2 points smaller; from 9 characters a further 1.5 points smaller.
struct CheckListName {
  bool tooltip = false;
  double shrink = 0;  // points
};
CheckListName fCheckListName(std::string_view trimmedName);
// The same for a name of nameChars characters.
CheckListName fCheckListName(int nameChars);

}  // namespace hm
