// Check-list dialog layout: window size, columns, pages and the places of
// the items, for the teacher, subject, class and room lists.
#include <gtest/gtest.h>

#include "common/checklist_layout.h"

namespace hm {
namespace {

// One layout case: what labels a failure, style to mainW are the input (item count, font size,
// main window width), and width onwards is the layout expected from it.
struct Case {
  const char* what;
  const CheckListStyle* style;
  int n, size;
  double mainW;
  double width, height;
  int pages, colsPage, perPage;
  bool pageSwitch;
};

TEST(CheckListLayout, WindowColumnsAndPages) {
  // perPage is colsPage times the rows of a column. For 100 teachers at size 10, 3 columns of 20
  // give 60 a page and so 2 pages; at size 13, 3 columns of 14 give 42 and so 3 pages. The page
  // switch is expected just where there is more than one page.
  const Case cases[] = {
      {"16 teachers", &kCheckListTeach, 16, 10, 15000, 6668, 5600, 1, 2, 40, false},
      {"17 teachers: one column, widened", &kCheckListTeach, 17, 10, 15000, 6668, 6600, 1, 1, 20, false},
      {"100 teachers at 中, main 8000", &kCheckListTeach, 100, 10, 8000, 6768, 6600, 2, 3, 60, true},
      {"100 teachers at 大, main 8000", &kCheckListTeach, 100, 13, 8000, 8953.714, 6600, 3, 3, 42, true},
      {"100 classes, main 15000", &kCheckListClass, 100, 10, 15000, 11268, 7200, 1, 6, 120, false},
      {"10 subjects", &kCheckListLesson, 10, 10, 15000, 7200, 6000, 1, 3, 60, false},
  };
  for (const Case& c : cases) {
    const CheckListLayout L = fCheckListLayout(*c.style, c.n, c.size, c.mainW, 1212);
    // The expected 8953.714 is rounded, hence the tolerance; the heights are whole numbers and are
    // compared exactly.
    EXPECT_NEAR(L.width, c.width, 0.01) << c.what;
    EXPECT_EQ(L.height, c.height) << c.what;
    EXPECT_EQ(L.pages, c.pages) << c.what;
    EXPECT_EQ(L.colsPage, c.colsPage) << c.what;
    EXPECT_EQ(L.perPage, c.perPage) << c.what;
    EXPECT_EQ(L.pageSwitch, c.pageSwitch) << c.what;
  }
  const CheckListLayout L = fCheckListLayout(kCheckListTeach, 100, 10, 8000, 1212);
  EXPECT_EQ(L.pageSwitchLeft, 5356);
  EXPECT_TRUE(L.toCorner);
  // Items count from 1, so with 60 a page item 60 closes page 1 and item 61 opens page 2.
  EXPECT_EQ(fCheckListItem(kCheckListTeach, L, 10, 60, 2, 9).page, 1);
  EXPECT_EQ(fCheckListItem(kCheckListTeach, L, 10, 61, 2, 9).page, 2);
}

TEST(CheckListLayout, EveryItemLiesOnAPage) {
  // The widths alone give 3 pages of 160 for 481 teachers.
  const CheckListLayout L = fCheckListLayout(kCheckListTeach, 481, 10, 15000, 1212);
  EXPECT_EQ(L.perPage, 160);
  // Three pages of 160 hold 480 items; teacher 481 would lie on no page without the fourth.
  EXPECT_EQ(L.pages, 4);
  EXPECT_EQ(fCheckListItem(kCheckListTeach, L, 10, 481, 2, 9).page, 4);
  // A main window too narrow for one column still pages one column.
  const CheckListLayout tiny = fCheckListLayout(kCheckListTeach, 50, 10, 2000, 1212);
  EXPECT_GE(tiny.perPage, 1);
  // Checks the capacity rather than exact figures: the pages together must have room for all 50
  // items.
  EXPECT_GE(tiny.pages * tiny.perPage, 50);
}

TEST(CheckListLayout, ItemSizesPlacesAndLongNames) {
  struct S {
    const CheckListStyle* style;
    int size;
    double width, height;
  } sizes[] = {{&kCheckListTeach, 7, 1205, 176.4},  {&kCheckListTeach, 10, 1650, 252},
               {&kCheckListTeach, 13, 2395, 327.6}, {&kCheckListLesson, 7, 1205, 126},
               {&kCheckListLesson, 10, 1650, 180},  {&kCheckListLesson, 13, 2445, 234}};
  for (const S& s : sizes) {
    const CheckListLayout L = fCheckListLayout(*s.style, 30, s.size, 15000, 1212);
    const CheckListItem it = fCheckListItem(*s.style, L, s.size, 1, 2, 9);
    EXPECT_NEAR(it.width, s.width, 0.01) << s.size;
    // Heights grow in proportion to the font size, 25.2 per unit for teachers (10 gives 252) and
    // 18 for subjects (10 gives 180). The widths follow no such rule, so each one is listed.
    EXPECT_NEAR(it.height, s.height, 0.01) << s.size;
  }
  // Column pitch 1360 at 小 (one row fewer in the reckoning), row pitch 5000 / R.
  const CheckListLayout small = fCheckListLayout(kCheckListTeach, 100, 7, 30000, 1212);
  // The first column holds items 1 to rows, so rows + 2 is the second item of the second column:
  // one column pitch right and one row pitch down from the first item.
  const CheckListItem second = fCheckListItem(kCheckListTeach, small, 7, small.rows + 2, 2, 9);
  EXPECT_NEAR(second.left, 1360 + 700, 0.01);
  EXPECT_NEAR(second.top, 5000.0 / 26 + 750, 0.01);
  const CheckListLayout cls = fCheckListLayout(kCheckListClass, 100, 10, 15000, 1212);
  // A column holds 20 classes here, which puts item 22 in the second row of the second column.
  const CheckListItem c22 = fCheckListItem(kCheckListClass, cls, 10, 22, 3, 9);
  EXPECT_EQ(c22.left, 2400);
  EXPECT_EQ(c22.top, 1000);
  EXPECT_FALSE(c22.tip);
  // The fifth argument drives the handling of long names: 3 gives no tip, 6 gives a tip and font
  // 7, and 9 shrinks the font to 5.5.
  EXPECT_TRUE(fCheckListItem(kCheckListClass, cls, 10, 1, 6, 9).tip);
  EXPECT_EQ(fCheckListItem(kCheckListClass, cls, 10, 1, 6, 9).fontSize, 7);
  EXPECT_EQ(fCheckListItem(kCheckListClass, cls, 10, 1, 9, 9).fontSize, 5.5);
}

TEST(CheckListLayout, StoredFontSizes) {
  EXPECT_EQ(fCheckListFontSize("7"), 7);
  EXPECT_EQ(fCheckListFontSize("13"), 13);
  // Only the exact sizes 7 and 13 are taken over; other text, even a plausible number such as 8,
  // falls back to 10.
  for (const char* s : {"", "10", "8", "abc", "-7"}) EXPECT_EQ(fCheckListFontSize(s), 10) << s;
}

}  // namespace
}  // namespace hm
