// The ordered check list: numbers handed out by ticking, gaps closed,
// typed numbers moving items, filters, search, the hand-over with its cap,
// and the answers to the units and shares questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/checklist_layout.h"
#include "common/junlist.h"

namespace hm {
namespace {

// Items count from 1 but the result from 0, so its first element belongs to item 1. An item that
// is not ticked shows 0.
std::vector<int> numbers(const JunModel& m) {
  std::vector<int> out;
  for (int i = 1; i <= m.count(); ++i) out.push_back(m.number(i));
  return out;
}

TEST(JunModel, TickUntickAndTypedNumbers) {
  JunModel m(5);
  // Numbers follow the order of ticking: item 3 gets 1, item 1 gets 2 and item 5 gets 3. Unticking
  // item 1 then moves item 5 from 3 to 2.
  m.tick(3), m.tick(1), m.tick(5);
  EXPECT_EQ(numbers(m), (std::vector<int>{2, 0, 1, 0, 3}));
  m.untick(1);  // closes the gap
  EXPECT_EQ(numbers(m), (std::vector<int>{0, 0, 1, 0, 2}));
  EXPECT_EQ(m.MaxJun(), 2);
  m.tick(2);
  EXPECT_EQ(m.number(2), 3);

  JunModel a(3);  // A, B, C
  a.selectAll();
  // A typed number moves the item and shifts those in between: C goes from 3 to 1, so A and B go
  // from 1 and 2 to 2 and 3.
  EXPECT_EQ(a.typed(3, "1"), "1");
  EXPECT_EQ(numbers(a), (std::vector<int>{2, 3, 1}));
  a.typed(1, "3");
  EXPECT_EQ(numbers(a), (std::vector<int>{3, 2, 1}));

  struct Typed {
    const char* text;
    std::string shows;
  };
  // The return value is the text to show after the number was brought into 1 to 3: 9 becomes 3,
  // while 0, -2 and unreadable text become 1. Full-width digits are read like plain ones, and 2.5
  // ends at 2.
  for (const Typed& t : {Typed{"９", "3"}, {"9", "3"}, {"0", "1"}, {"-2", "1"}, {"abc", "1"}, {"２", "2"}, {"2.5", "2"}}) {
    JunModel b(3);
    b.selectAll();
    EXPECT_EQ(b.typed(2, t.text), t.shows) << t.text;
    EXPECT_EQ(b.MaxJun(), 3);
    // Sorted, the numbers must be 1, 2, 3 whatever was typed: no gap and no number given twice.
    std::vector<int> n = numbers(b);
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n, (std::vector<int>{1, 2, 3})) << t.text;
  }
  JunModel e(3);
  e.selectAll();
  // Empty text unticks the item, and the others close up from 2 and 3 to 1 and 2.
  EXPECT_EQ(e.typed(1, ""), "");
  EXPECT_FALSE(e.ticked(1));
  EXPECT_EQ(numbers(e), (std::vector<int>{0, 1, 2}));
}

TEST(JunModel, SelectAllClearAllAndFilters) {
  JunModel m(4);
  m.tick(3);
  // Item 3 keeps the number it already had; the rest follow in list order with 2, 3 and 4.
  m.selectAll();
  EXPECT_EQ(numbers(m), (std::vector<int>{2, 3, 1, 4}));
  m.clearAll();
  EXPECT_EQ(numbers(m), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(m.MaxJun(), 0);

  // The first string is a filler, because tickWhere passes item numbers from 1. Blanks around the
  // filter are dropped, but a full-width １ does not match the plain 1 of item 4, so two items are
  // ticked.
  const std::vector<std::string> grades{"", "中１年", "２年", "高１年", "1年"};
  EXPECT_EQ(m.tickWhere([&](int i) { return fJunFilterMatch(grades[i], " １年 "); }), 2);
  EXPECT_EQ(numbers(m), (std::vector<int>{1, 0, 2, 0}));
  EXPECT_TRUE(fJunFilterMatch("Math", "math"));
  EXPECT_TRUE(fJunFilterMatch("ＭＡＴＨ科", "ｍａｔｈ"));
  // The search tells upper from lower case, unlike the filter above.
  EXPECT_FALSE(fJunSearchMatch(" Math ", "math"));
  EXPECT_TRUE(fJunSearchMatch(" 山田太郎 ", " 田太 "));
  EXPECT_TRUE(fJunSearchMatch("山田", "   "));  // blanks only: every name
}

TEST(JunModel, HandOverInNumberOrderWithCap) {
  JunModel m(3);  // C, A, B
  m.tick(3), m.tick(1), m.tick(2);
  const std::vector<SenItem> r = m.fHandOver(32);
  // Three items give five elements: the head at index 0, the items at 1 to 3 and an empty one to
  // close the list.
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(fJunCount(r), 3);
  EXPECT_EQ(r[1], (SenItem{3, 1, 1, 0}));
  EXPECT_EQ(fJunItem(r, 2), 1);
  EXPECT_EQ(fJunItem(r, 3), 2);
  EXPECT_EQ(r[4], SenItem{});

  // Ticking 34 and unticking two keeps every ticked item numbered; the cap
  // cuts only the hand-over.
  JunModel big(40);
  for (int i = 1; i <= 34; ++i) big.tick(i);
  // Unticking 33 moves item 34 to number 33, and unticking 5 moves it on to 32, so it is the last
  // one within the cap.
  big.untick(33), big.untick(5);
  EXPECT_EQ(big.tickedCount(), 32);
  EXPECT_EQ(big.MaxJun(), 32);
  EXPECT_EQ(big.number(34), 32);
  const std::vector<SenItem> h = big.fHandOver(32);
  EXPECT_EQ(fJunCount(h), 32);
  EXPECT_EQ(fJunItem(h, 32), 34);
  big.tick(35);
  EXPECT_EQ(fJunCount(big.fHandOver(32)), 32);
  // A cap of 0 means no cap: all 33 ticked items are handed over.
  EXPECT_EQ(fJunCount(big.fHandOver(0)), 33);

  const std::vector<SenItem> byIndex = m.fHandOverByIndex();
  EXPECT_EQ(fJunCount(byIndex), 3);
  EXPECT_EQ(byIndex[3].ItemNo, 3);

  gJunList.JunRows = 7;
  // With true the value is set outright, 7 to 2. With false it can just grow, so 1 is ignored and
  // 4 is taken.
  sJunRowsSet(2, true);
  EXPECT_EQ(gJunList.JunRows, 2);
  sJunRowsSet(1, false);
  sJunRowsSet(4, false);
  EXPECT_EQ(gJunList.JunRows, 4);
}

TEST(JunModel, UnitsAnswers) {
  struct C {
    const char* text;
    JisuAnswer::Kind kind;
    int units;
  };
  // Up to 30 is accepted and more asks again. Halves go to the even neighbour, so 2.5 gives 2 and
  // 3.5 gives 4; negative or unreadable text counts as 0, and empty text cancels.
  const C cases[] = {{"31", JisuAnswer::Again, 0},   {"99999", JisuAnswer::Again, 0}, {"３０", JisuAnswer::Accept, 30},
                     {"abc", JisuAnswer::Accept, 0}, {"-2", JisuAnswer::Accept, 0},   {"2.5", JisuAnswer::Accept, 2},
                     {"3.5", JisuAnswer::Accept, 4}, {"", JisuAnswer::Cancel, 0},     {" 4 ", JisuAnswer::Accept, 4}};
  for (const C& c : cases) {
    const JisuAnswer a = fJisuAnswer(c.text);
    EXPECT_EQ(a.kind, c.kind) << c.text;
    EXPECT_EQ(a.units, c.units) << c.text;
  }
}

TEST(JunModel, SharesAnswers) {
  struct C {
    const char* text;
    int classes;
    bool again;
    std::vector<int16_t> shares;
  };
  // Classes left over become one more share: "3,3" of 10 adds 4. Shares that already reach the
  // total stay as typed, even 5,5,5 for 10. An empty first or last share becomes 99, the empty one
  // inside "1,,2" becomes 1, and the rest there is 9 - 4 = 5.
  const C cases[] = {
      {"3,3,4", 10, false, {3, 3, 4}}, {"3,3", 10, false, {3, 3, 4}}, {"3", 10, false, {3, 7}},
      {",4", 10, false, {99, 4}},      {"5,5,5", 10, false, {5, 5, 5}}, {"1,3", 4, false, {1, 3}},
      {"", 4, false, {4}},             {"２，２", 4, false, {2, 2}},   {"1,,2", 9, false, {1, 1, 2, 5}},
      {"2,", 4, false, {2, 99}},       {"-1,5", 4, true, {}},          {"70000", 4, true, {}},
      {"150", 4, false, {150}},
  };
  for (const C& c : cases) {
    const ShareAnswer a = fShareAnswer(c.text, c.classes);
    EXPECT_EQ(a.again, c.again) << c.text;
    EXPECT_EQ(a.shares, c.shares) << c.text;
  }
  // At most 40 pieces; the 40th keeps the rest and reads its leading number.
  std::string many;
  for (int k = 0; k < 45; ++k) many += "1,";
  const ShareAnswer a = fShareAnswer(many, 0);
  EXPECT_EQ(a.shares.size(), 40u);
}

TEST(JunModel, LayoutOfTheTeacherStep) {
  const CheckListLayout a = fCheckListLayout(kCheckListTeach, 40, 10, 11840, 1212);
  EXPECT_EQ(a.width, 6768);
  EXPECT_EQ(a.pages, 1);
  const CheckListLayout b = fCheckListLayout(kCheckListTeach, 200, 10, 11000, 1212);
  EXPECT_EQ(b.width, 10168);
  // 200 items at 20 rows make 10 columns; with 5 to a page that is 2 pages.
  EXPECT_EQ(b.colsPage, 5);
  EXPECT_EQ(b.pages, 2);
  EXPECT_EQ(fCheckListFontSize("12"), 10);
  EXPECT_EQ(fCheckListFontSize("13"), 13);
}


TEST(JunModel, LayoutOfTheStepLists) {
  struct Case {
    const CheckListStyle* st;
    int n, size;
    double main, width, height;
    int cols, pages;
  };
  const Case cases[] = {
      {&kJunTeach, 16, 10, 20000, 6668, 5600, 2, 1},
      {&kJunTeach, 17, 10, 20000, 3368, 6600, 1, 1},
      {&kJunTeach, 40, 10, 11840, 6768, 6600, 3, 1},
      {&kJunTeach, 200, 10, 11000, 10168, 6600, 5, 2},
      {&kJunRoom, 16, 10, 20000, 6668, 5900, 3, 1},
      {&kJunRoom, 45, 10, 20000, 6668, 6900, 3, 1},  // 6468 raised to the smallest width
      {&kJunClassKantan, 16, 10, 20000, 7140, 6900, 4, 1},
      {&kJunClassDelete, 40, 10, 20000, 6668, 6800, 3, 1},
  };
  for (const Case& c : cases) {
    const CheckListLayout L = fCheckListLayout(*c.st, c.n, c.size, c.main, 1212);
    // A width in the table may lie below the style's minWidth; the layout never goes below it, so
    // the expected value is raised in the same way.
    EXPECT_EQ(L.width, std::max(c.width, c.st->minWidth)) << c.n;
    EXPECT_EQ(L.height, c.height) << c.n;
    EXPECT_EQ(L.colsPage, c.cols) << c.n;
    EXPECT_EQ(L.pages, c.pages) << c.n;
  }
  // Rows 2 × (20 − s); boxes 946/1280/1964 × 154/220/286; number boxes
  // 272/320/368 × 140/200/260; names of 6 and 9 characters 2 and 3.5 pt
  // smaller.
  for (const auto& [s, rows, w, bw, bh] : {std::tuple{7, 26, 946.0, 272.0, 140.0}, std::tuple{10, 20, 1280.0, 320.0, 200.0},
                                           std::tuple{13, 14, 1964.0, 368.0, 260.0}}) {
    const CheckListLayout L = fCheckListLayout(kJunTeach, 30, s, 20000, 1212);
    EXPECT_EQ(L.rows, rows);
    const CheckListItem it = fCheckListItem(kJunTeach, L, s, 1, 3, 9);
    EXPECT_DOUBLE_EQ(it.width, w);
    EXPECT_DOUBLE_EQ(it.height, 220.0 * s / 10);
    EXPECT_DOUBLE_EQ(it.top, 750);
    EXPECT_DOUBLE_EQ(fJunBoxWidth(s), bw);
    EXPECT_DOUBLE_EQ(fJunBoxHeight(s), bh);
  }
  const CheckListLayout L = fCheckListLayout(kJunTeach, 30, 10, 20000, 1212);
  // From a base size of 9, six characters give 9 - 2 = 7 and nine give 9 - 3.5 = 5.5.
  EXPECT_DOUBLE_EQ(fCheckListItem(kJunTeach, L, 10, 1, 6, 9).fontSize, 7);
  EXPECT_DOUBLE_EQ(fCheckListItem(kJunTeach, L, 10, 1, 9, 9).fontSize, 5.5);
  EXPECT_TRUE(fCheckListItem(kJunTeach, L, 10, 1, 6, 9).tip);
  const CheckListItem c21 = fCheckListItem(kJunClassNew, fCheckListLayout(kJunClassNew, 30, 10, 20000, 1212), 10, 21, 2, 9);
  EXPECT_DOUBLE_EQ(c21.left, 2400);
  EXPECT_DOUBLE_EQ(c21.top, 1750);
}


TEST(JunModel, HandOverByIndexHasNoCap) {
  JunModel m(45);
  m.tick(7), m.tick(2), m.tick(5);
  std::vector<SenItem> v = m.fHandOverByIndex();
  // Element 0 carries the number of ticked items. The others sit at their own index with the item
  // first and its number second: item 2 was ticked second and gives 2, 2. Unticked items leave an
  // empty element.
  EXPECT_EQ(v[0].ItemNo, 3);
  EXPECT_EQ(v[2], (SenItem{2, 2, 1, 0}));
  EXPECT_EQ(v[5], (SenItem{5, 3, 1, 0}));
  EXPECT_EQ(v[7], (SenItem{7, 1, 1, 0}));
  EXPECT_EQ(v[3], SenItem{});
  m.clearAll();
  // 40 items are more than the 32 used as a cap for the ordered hand-over; here all of them must
  // arrive.
  for (int i = 1; i <= 40; ++i) m.tick(i);
  v = m.fHandOverByIndex();
  EXPECT_EQ(v[0].ItemNo, 40);
  EXPECT_EQ(v[40].ItemNo, 40);
}

}  // namespace
}  // namespace hm
