#pragma once
// The layout of a check-list dialog: one option (or check) button per
// teacher, subject, class or room, in columns of a fixed number of rows,
// spread over pages that a page switch button turns. The dialog asks for as
// wide a window as the main window allows, takes as many whole columns as fit
// and pages the rest.
//
// Dialogs with a font-size choice (teachers, subjects: 小 7, 中 10, 大 13)
// have 40 − 2 × size rows per column and columns 1700 × 20 / rows wide; the
// others have 20 rows of 1700 (the window reckons 1600 a column). All sizes
// are twips.
#include <cstdint>
#include <string>

namespace hm {

struct CheckListStyle {
  bool sized = false;        // font-size choice (rows and widths follow the size)
  double minWidth = 6668;    // the narrowest window
  double smallHeight = 0;    // window height for fewer than 17 items
  double largeHeight = 0;    // ... for 17 or more
  double top0 = 750;         // top of the first row of items
  double itemW = 1700;       // the template item
  double itemH = 180;
  double wideExtra = 0;      // added to an item's width at size 13
};

// The four lists of the row-edit chain.
inline constexpr CheckListStyle kCheckListTeach{true, 6668, 5600, 6600, 750, 1650, 252, 200};
inline constexpr CheckListStyle kCheckListLesson{true, 7200, 6000, 7000, 1000, 1650, 180, 250};
inline constexpr CheckListStyle kCheckListClass{false, 6668, 6200, 7200, 750, 1700, 200, 0};
inline constexpr CheckListStyle kCheckListRoom = kCheckListClass;

// A stored font size: "7", "10" or "13"; anything else (missing, broken)
// reads as 10.
int16_t fCheckListFontSize(const std::string& stored);

struct CheckListLayout {
  int rows = 20;             // items per column
  double width = 0;          // the window
  double height = 0;
  int32_t widthMax = 0;      // the window width the columns are reckoned from
  int colsPage = 1;          // columns per page
  int perPage = 20;          // items per page
  int pages = 1;
  bool toCorner = false;     // the window moves to the screen's top left corner
  bool pageSwitch = false;   // the page switch is shown (two or more pages)
  double pageSwitchLeft = 0;
};

// The layout of n items at font size `size` (ignored without a size choice)
// under a main window mainWidth wide; pageSwitchWidth is the page switch
// button's width. Every item lies on some page, and a page holds at least
// one column.
CheckListLayout fCheckListLayout(const CheckListStyle& style, int n, int size, double mainWidth,
                                 double pageSwitchWidth);

struct CheckListItem {
  double left = 0, top = 0, width = 0, height = 0;
  double fontSize = 0;       // points
  bool tip = false;          // a long name: the tooltip shows it whole
  int page = 1;              // the page it is shown on
};

// Item i (1..n) with a name of nameChars characters (trimmed); templateFont
// is the template item's font size in points.
CheckListItem fCheckListItem(const CheckListStyle& style, const CheckListLayout& layout, int size, int i,
                             int nameChars, double templateFont);

}  // namespace hm
