/*
 * Exercises the string, colour and heading helpers behind the printed sheets, and then whole
 * prints, by comparing what they return or what a recording target has noted: text, font size,
 * colour and position. The helpers take their options from globals such as gPrnSet, gData, gOpt
 * and gPrnRun, so a test has to set these before the call, and a value set earlier in a test stays
 * in force for its later calls. Small tables of cases drive most tests. The last test draws
 * complete pages and measures their headings against the neighbouring text.
 */
#include "print/engine/prncell.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/komagrid.h"
#include "platform/text_fit.h"
#include "print/engine/lists/prnlist.h"
#include "print/engine/lists/prnlistkind.h"
#include "print/engine/prndayhead.h"
#include "print/engine/prnjikan.h"
#include "print/engine/prnjyuset.h"
#include "print/engine/prnnokori.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnCellTest : public PrnEngineTest {};

// Width counts full-width characters and a half-width one takes half, so width 3 holds the six
// letters ABCDEF and row 2 gets GH. Rows count from 1, a row past the end of the text is empty,
// and blanks at either end are dropped.
TEST(PrnMojiLineTest, WrapsByCodePageWidth) {
  struct Case {
    const char* text;
    int width, n;
    const char* want;
  };
  const Case cases[] = {
      {"1年1組", 3, 1, "1年1"}, {"1年1組", 3, 2, "組"},     {"1年1組", 3, 3, ""},
      {"ABCDEFGH", 3, 1, "ABCDEF"}, {"ABCDEFGH", 3, 2, "GH"}, {"数学Ａ", 2, 2, "Ａ"},
      {"   ", 3, 1, ""},          {"  国語  ", 3, 1, "国語"}, {"ｱｲｳｴｵｶｷ", 3, 1, "ｱｲｳｴｵｶ"},
      // Characters of code page 932 beyond strict Shift_JIS weigh 1 too.
      {"①②③④", 3, 1, "①②③"}, {"髙﨑", 1, 2, "﨑"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fncMojiLine(c.text, c.width, c.n), c.want) << c.text << " " << c.width << " " << c.n;
}

// The beginning of two names is what they share, but equal names still leave a tail: 1-1 with 1-1
// gives 1-, not the whole name.
TEST(PrnClsListTest, BeginningsAndTails) {
  EXPECT_EQ(fncClsHead("1-1", "1-2"), "1-");
  EXPECT_EQ(fncClsHead("1年1組", "1年2組"), "1年");
  EXPECT_EQ(fncClsHead("1-1", "2-1"), "");
  EXPECT_EQ(fncClsHead("1-1", "1-1"), "1-");
  EXPECT_EQ(fncClsHead("1－1", "1－2"), "1－");  // a full-width hyphen ends it too
  EXPECT_EQ(fncClsHead("1A", "1B"), "1");
  EXPECT_EQ(fncClsHead("", "1B"), "");

  // beginAfter is the beginning as the call leaves it. For 10-11 only the 1 of 1- is shared, so
  // the beginning shrinks to 1 and the tail is 0-11. For 2-1 nothing is shared, so the name comes
  // whole behind a separator and the beginning is emptied. An empty name gives the separator alone
  // and keeps the beginning.
  struct Case {
    const char* name;
    const char* begin;
    const char* want;
    const char* beginAfter;
  };
  const Case cases[] = {
      {"1C", "1", "C", "1"},          {"10-11", "1-", "0-11", "1"}, {"", "1-", "、", "1-"},
      {"2-1", "1-", "、2-1", "" },    {"1-3", "", "、1-3", ""},      {"1-2", "1-", "2", "1-"},
      {"1", "1-", "、1", ""},  // shorter than the beginning: starts anew
  };
  for (const Case& c : cases) {
    // A fresh string for each case, because the call rewrites its second argument.
    std::string b = c.begin;
    EXPECT_EQ(fncClsTail(c.name, b), c.want) << c.name << " / " << c.begin;
    EXPECT_EQ(b, c.beginAfter) << c.name << " / " << c.begin;
  }
}

TEST_F(PrnCellTest, MarksAndColourCodes) {
  gPrnSet.PRNStar = 1;
  EXPECT_EQ(prnStarMark(22), "☆");
  EXPECT_EQ(prnStarMark(43), "☆");
  EXPECT_EQ(prnStarMark(12), "");
  EXPECT_EQ(prnStarMark(24), "");
  gPrnSet.PRNStar = 0;
  EXPECT_EQ(prnStarMark(22), "");

  // The colour number holds red in its lowest byte and blue in its third, the reverse of the HTML
  // order: 255 becomes FF0000 and 0xFF8000 becomes 0080FF. The top byte is ignored, as the 0x7F
  // case shows.
  EXPECT_EQ(htmColorCode(0), "\"#000000\"");
  EXPECT_EQ(htmColorCode(255), "\"#FF0000\"");
  EXPECT_EQ(htmColorCode(0xFF8000), "\"#0080FF\"");
  EXPECT_EQ(htmColorCode(static_cast<int32_t>(0x7F00FF00)), "\"#00FF00\"");

  RecordingPrintTarget t;
  t.FontSize = 9;
  std::string star = "☆";
  // The call takes the text by reference and empties it once drawn. The smaller size holds for
  // this text alone, and CurrentX moves on by one full-width character of 4 pt at 20 units a
  // point, which is 80.
  prnSmallText(t, star);
  EXPECT_EQ(star, "");
  ASSERT_EQ(t.items.size(), 1u);
  EXPECT_DOUBLE_EQ(t.items[0].fontSize, 4);
  EXPECT_DOUBLE_EQ(t.FontSize, 9);
  EXPECT_DOUBLE_EQ(t.CurrentX, 4 * 20);  // on the same line, just behind it
}

// ForeColor starts at 7 in these checks, a value that no colour here has, so a setter that leaves
// it alone can be told from one that writes black (0).
TEST_F(PrnCellTest, ColourSetters) {
  SchoolBuilder b(5, 6);
  b.addClass();
  gData.ClassTbl[0].Color = 0x111111;
  gData.ClassTbl[1].Color = 0x0000FF;
  RecordingPrintTarget t;
  struct Case {
    int32_t sw;
    int index;
    int32_t before, want;
  };
  const Case cases[] = {
      {1, 1, 7, 0x0000FF}, {1, 0, 7, 0x111111}, {1, 2, 7, 0},  // beyond the count: black
      {2, 1, 7, 0},        {0, 1, 7, 0},        {1, -1, 7, 7}, {0, -1, 7, 7},  // negative: unchanged
  };
  for (const Case& c : cases) {
    gData.UseColorC = c.sw;
    t.ForeColor = c.before;
    prnColorCls(t, c.index);
    EXPECT_EQ(t.ForeColor, c.want) << c.sw << " " << c.index;
  }

  gData.RoomTbl[0].Color = 0x2222;
  // Source 0 gives black, 1 the class colour and 2 the room colour; other values leave ForeColor
  // alone. UseColorC is still 0 from the last case above, so the class colour of a cell does not
  // depend on that switch.
  const std::pair<int16_t, int32_t> cells[] = {{0, 0}, {1, 0x111111}, {2, 0x2222}, {5, 7}, {-1, 7}};
  for (const auto& [src, want] : cells) {
    gOpt.JidColorSrc = src;
    t.ForeColor = 7;
    prnColorCell(t, 0, 0, 0, 0);
    EXPECT_EQ(t.ForeColor, want) << src;
  }
  // A missing class is treated differently here than in prnColorCls, which writes black for an
  // index beyond the count.
  gOpt.JidColorSrc = 1;
  t.ForeColor = 7;
  prnColorCell(t, 9, 0, 0, 0);  // no class 9: unchanged
  EXPECT_EQ(t.ForeColor, 7);
  prnColorCell(t, -1, 0, 0, 0);
  EXPECT_EQ(t.ForeColor, 7);
}

class SenUchiwakeTest : public PrnCellTest {
protected:
  void SetUp() override {
    PrnCellTest::SetUp();
    SchoolBuilder b(5, 6);
    for (const char* n : {"田中一", "佐藤", "鈴木", "高橋三"}) gData.TeachTbl[b.addTeacher()].Name = n;
    for (const char* n : {"1-1", "1-2", "2-1", "1-3"}) gData.ClassTbl[b.addClass()].Name = n;
    const int16_t l = b.addSubject();
    // A row is class, room, subject, teacher and a bit mask of the pieces it takes part in. Rows 3
    // and 4 share class 3 (2-1) under different teachers, and row 4 has only the second bit, so
    // teacher 4 appears in piece 2 and not in piece 1.
    group = b.addGroup({{1, 0, l, 1, 1u}, {2, 0, l, 2, 1u}, {3, 0, l, 3, 1u}, {3, 0, l, 4, 2u}}, {1, 1});
  }
  // Draws one piece of the group on a new target and gives each text with its size. std::to_string
  // writes six decimals, so the expected strings need them too. With rowKind left at 0 no row is
  // filtered out.
  std::vector<std::string> print(int itemKind, int piece, int rowKind = 0, int rowEntity = 0) {
    RecordingPrintTarget t;
    t.FontSize = 9;
    prnSenUchiwake(t, 0, group, itemKind, piece, rowKind, rowEntity);
    std::vector<std::string> out;
    for (const auto& it : t.items) out.push_back(it.text + " @" + std::to_string(it.fontSize));
    return out;
  }
  int16_t group = 0;
};

TEST_F(SenUchiwakeTest, MemberNamesWithTheLongOnesSmaller) {
  gPrnSet.Letters = 3;
  gPrnSet.Senflg = 1;
  // Three characters: the normal size.
  EXPECT_EQ(print(1, 2), std::vector<std::string>{"高橋三 @9.000000"});
  // Six: one row of six at size ÷ 2 − 0.1; five in one row at 3 × size ÷ 5 − 0.1;
  // eight in two rows of six at size ÷ 2 − 0.1.
  gData.SJyugyoTbl[group].RowCnt = 2;
  // RowCnt 2 leaves the third teacher out. The separator counts as a character, so this is six: 9
  // ÷ 2 − 0.1 = 4.4. The shorter name below makes five: 3 × 9 ÷ 5 − 0.1 = 5.3.
  EXPECT_EQ(print(1, 1), std::vector<std::string>{"田中一、佐藤 @4.400000"});
  gData.TeachTbl[1].Name = "田中";
  EXPECT_EQ(print(1, 1), std::vector<std::string>{"田中、佐藤 @5.300000"});
  gData.SJyugyoTbl[group].RowCnt = 3;
  // The third teacher makes eight characters, which break after the sixth, so the separator ends
  // the first row.
  EXPECT_EQ(print(1, 1), (std::vector<std::string>{"田中、佐藤、 @4.400000", "鈴木 @4.400000"}));
  gPrnSet.Senflg = 0;
  // Without Senflg nothing shrinks: the list is cut to the three characters of Letters.
  EXPECT_EQ(print(1, 1), std::vector<std::string>{"田中、 @9.000000"});
}

TEST_F(SenUchiwakeTest, ClassListsCompressAndSkipRepeats) {
  gPrnSet.Letters = 9;
  gData.SJyugyoTbl[group].Rows[4].KomaMark.setChar(1, "○");  // 1-3 (row of teacher 4) takes part too
  EXPECT_EQ(print(3, 1), std::vector<std::string>{"1-1、1-2、2-1 @9.000000"});  // 2-1 twice in a row: once
  gPrnSet.SenClsflg = 1;
  // After 1-1 the shared beginning is 1-, so 1-2 adds only its 2; 2-1 shares nothing and is
  // written whole.
  EXPECT_EQ(print(3, 1), std::vector<std::string>{"1-12、2-1 @9.000000"});
  // Only the rows of teacher 3's sheet.
  gPrnSet.SenMeiflg = 1;
  EXPECT_EQ(print(3, 1, 1, 3), std::vector<std::string>{"2-1 @9.000000"});
  // Row kind 3 filters by class instead of teacher. Class 3 stands in rows 3 and 4, and the second
  // name appears in piece 1 only because of the mark set on row 4 above.
  EXPECT_EQ(print(1, 1, 3, 3), std::vector<std::string>{"鈴木、高橋三 @9.000000"});
}

TEST_F(PrnCellTest, DayHeadersPadAndSizeBack) {
  SchoolBuilder b(5, 6);
  gData.YoubiLabel[1] = "月";
  gData.YoubiLabel[2] = "月曜日";
  RecordingPrintTarget t;
  t.FontSize = 10;
  // Draws one header from the left edge and checks that the font size is restored. The recorded
  // items stay until the next call, which the size checks further down rely on.
  const auto head = [&](auto fn, int day) {
    t.items.clear();
    t.CurrentX = 0;
    fn(t, day, 1e9);  // a cell wide enough for any header
    EXPECT_DOUBLE_EQ(t.FontSize, 10);
    return t.items.empty() ? std::string() : t.items[0].text;
  };
  struct Case {
    int letters;
    int day;
    const char* sheet;
  };
  // A short label is centred with full-width blanks, (3 − 1) ÷ 2 = 1 and (5 − 1) ÷ 2 = 2, and a
  // long one is cut to Letters. One spare character, as with three in four, adds no blank.
  const Case sheet[] = {{3, 1, "　月"}, {5, 1, "　　月"}, {2, 2, "月曜"}, {1, 2, "月"}, {4, 2, "月曜日"}};
  for (const Case& c : sheet) {
    gPrnSet.Letters = static_cast<int16_t>(c.letters);
    EXPECT_EQ(head(prnDayHeadSheet, c.day), c.sheet) << c.letters << " " << c.day;
  }
  // The list form: pad by the date text, here empty.
  const std::pair<int, const char*> list[] = {{3, " (月)"}, {4, " 　(月)"}, {5, " 　(月)"}, {1, "(月)"}};
  for (const auto& [l, want] : list) {
    gPrnSet.Letters = static_cast<int16_t>(l);
    EXPECT_EQ(head(prnDayHeadList, 1), want) << l;
  }

  // Dates: one character pads the list header by Letters.
  gPrnSet.DATE = 1;
  // With DATE set, the header shows this text in place of the weekday label.
  gPrnSet.DATEs[1] = "4";
  const std::pair<int, const char*> dates[] = {{3, "4"}, {4, " 4"}, {5, " 　4"}};
  for (const auto& [l, want] : dates) {
    gPrnSet.Letters = static_cast<int16_t>(l);
    EXPECT_EQ(head(prnDayHeadList, 1), want) << l;
  }
  // Long dates on a sheet print smaller, and the size comes back.
  gPrnSet.DATEs[1] = "4月10日(月)";
  gPrnSet.Letters = 3;
  head(prnDayHeadSheet, 1);
  // 10 × 3 ÷ 5: this date is sized as five characters although it has eight, so with Letters at 5
  // it keeps the full size.
  EXPECT_DOUBLE_EQ(t.items[0].fontSize, 6);
  gPrnSet.Letters = 5;
  head(prnDayHeadSheet, 1);
  EXPECT_DOUBLE_EQ(t.items[0].fontSize, 10);
  gPrnSet.DATEs[1] = "4/1";
  gPrnSet.Letters = 2;
  head(prnDayHeadSheet, 1);
  // Three characters in the room of two: 10 × 2 ÷ 3. The two characters of the next date fit and
  // stay at 10.
  EXPECT_NEAR(t.items[0].fontSize, 20.0 / 3, 1e-9);
  gPrnSet.DATEs[1] = "4/";
  head(prnDayHeadSheet, 1);
  EXPECT_DOUBLE_EQ(t.items[0].fontSize, 10);

  // Neither ends the line: two in a row stand side by side.
  gPrnSet.DATE = 0;
  gPrnSet.Letters = 3;
  t.items.clear();
  t.CurrentX = 0;
  prnDayHeadList(t, 1, 1e9);
  prnDayHeadList(t, 1, 1e9);
  ASSERT_EQ(t.items.size(), 2u);
  EXPECT_GT(t.items[1].x1, t.items[0].x1);
  EXPECT_EQ(t.items[1].y1, t.items[0].y1);
}

// The page heads, column headings and labels of the prints: each set into
// the room up to the next text on its line (or the page's edge), smaller
// down to 7 pt and then cut, and left at the print's size when its letters
// fit (the blanks a heading ends in take no room).
TEST_F(PrnCellTest, HeadingsTitlesAndLabelsOfEveryPrintFitTheirRoom) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  gData.ClassTbl[c].Name = "1-1";
  gData.TeachTbl[t].Name = "山田";
  const int16_t j = b.addLesson(c, r, l, t, {1});
  gData.JyugyoTbl[j].Jid = "K1";
  b.placeJ(j, 1, 1, 1);
  const int16_t g = b.addGroup({{c, r, l, t, 1u}}, {1});
  sKomaGridSET();
  // Slot 0 of a target list holds the count and the chosen numbers follow. The group flags are
  // indexed by group number, hence the size g + 1.
  gPrnRun.TargetList[kPrnTeach] = {1, t};
  gPrnRun.TargetList[kPrnClass] = {1, c};
  gPrnRun.GroupTargetFlags.assign(static_cast<std::size_t>(g) + 1, 1);
  NokoriRec e;
  e.Idx = j;
  e.Class = c, e.Room = r, e.Lesson = l, e.Teach = t;
  // Entries count from 1, so slot 0 is a placeholder and NokoriSuu does not include it.
  gData.NokoriList = {NokoriRec{}, e};
  gData.NokoriList[0].Idx = 1;
  gData.NokoriSuu = 1;
  // A title as long as a school's own page titles come: the title rule
  // keeps its size, and it reaches the page number.
  const std::string longTitle = "令和八年度　普通科特別進学コース第一学年　前期　時間割（四月二十日改訂版）第二案";
  const std::string page1 = " 1 ページ";
  struct Case {
    const char* name;
    double fontSize;
    int ryaku;
    std::function<void(PrintTarget&)> draw;
    std::vector<std::string> heads;
  };
  const Case cases[] = {
      {"先生の授業設定", 11, 0, [](PrintTarget& p) { prnTeaJyuSet(p, 1); },
       {"＜先生の授業設定＞", page1, "授業ID　", "選択授業名　", "科目　", "クラス名　　　", "教室名　　　",
        "授業時数（回数）", "　　合計時間　"}},
      {"クラスの授業設定", 11, 0, [](PrintTarget& p) { prnClsJyuSet(p, 1); },
       {"＜クラスの授業設定＞", page1, "先生名　　　", "授業時数（回数）", "　　合計時間　"}},
      {"選択授業毎の授業設定", 11, 0, [](PrintTarget& p) { prnSenJyuSet(p, 1); },
       {"＜選択授業毎の授業設定＞", page1, "授業ID", "科目名", "先生名", "クラス名", "教室名", "授業時数(回数)"}},
      {"残り駒, names", 12, 0, [](PrintTarget& p) { prnNOKORI(p, 1); },
       {"＜残り駒＞", page1, "授業ＩＤ", "選択授業", "先生名　　　", "科目名　", "クラス名　", "教室名　",
        "残り駒の総合計数"}},
      {"残り駒, short names 2", 12, 2, [](PrintTarget& p) { prnNOKORI(p, 1); },
       {"先生名　　　", "科目名　", "クラス名　", "教室名　"}},
      {"class sheets", 10, 0, [](PrintTarget& p) { prnClsJikan(p, 1); }, {longTitle}},
      {"class list", 10, 0, [](PrintTarget& p) { prnClsList(p, 1); },
       {fPrnListKind(kPrnClass).title + longTitle, page1}},
  };
  RecordingPrintTarget& page = prn.page;
  // Read before any print runs; the font floor is multiplied by this ratio before it is compared
  // with the recorded sizes.
  const double scale = page.Height() / page.ScaleHeight();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    gPrnSet.FontSize = k.fontSize;
    gPrnSet.Ryaku = static_cast<int16_t>(k.ryaku);
    // The reset drops the page counters of the print before, and the targets with them, so these
    // are filled in again for each case.
    gPrnRun = PrintRunState{};
    gPrnRun.TargetList[kPrnTeach] = {1, t};
    gPrnRun.TargetList[kPrnClass] = {1, c};
    gPrnRun.GroupTargetFlags.assign(static_cast<std::size_t>(g) + 1, 1);
    gPrnRun.Mode = kPrnToPreview;
    gPrnRun.WantedPage = 1;
    gPrnRun.PageTitle = longTitle;
    page.items.clear();
    k.draw(page);
    // Drops trailing blanks of both widths; the full-width one is three bytes in UTF-8. Without
    // this, a heading that ends in blanks would seem to run into its neighbour.
    const auto inkOf = [](std::string s) {
      for (bool more = true; more;) {
        more = !s.empty() && s.back() == ' ';
        if (more) s.pop_back();
        else if ((more = s.size() >= 3 && s.compare(s.size() - 3, 3, "　") == 0)) s.resize(s.size() - 3);
      }
      return s;
    };
    // Measuring changes the page's FontSize, so it is done only after the print has drawn.
    const auto inkWidth = [&](const std::string& s, double size) {
      page.FontSize = size;
      return page.TextWidth(inkOf(s));
    };
    // The head texts drawn, each with the room up to the next text on its line.
    struct Head {
      // Points into page.items, which must not be changed while the heads are in use.
      const RecordingPrintTarget::Item* item;
      std::string whole;
      double room;
    };
    std::vector<Head> heads;
    double full = 0;
    for (const auto& it : page.items) {
      if (it.op != RecordingPrintTarget::Op::Text || inkOf(it.text).empty()) continue;
      // A drawn text matches when it is the start of an expected heading, so one that was cut is
      // still found; the whole heading is kept for the shrink check.
      const auto h = std::find_if(k.heads.begin(), k.heads.end(),
                                  [&](const std::string& w) { return w.rfind(it.text, 0) == 0; });
      if (h == k.heads.end()) continue;
      // The room ends at the page's edge or, if nearer, at the next text to the right on the same
      // page and line. Blank texts do not count.
      double room = page.ScaleWidth();
      for (const auto& o : page.items)
        if (o.op == RecordingPrintTarget::Op::Text && !inkOf(o.text).empty() && o.page == it.page &&
            o.y1 == it.y1 && o.x1 > it.x1)
          room = std::min(room, o.x1);
      heads.push_back({&it, *h, room});
      // The largest size among the headings stands for the print's own size.
      full = std::max(full, it.fontSize);
    }
    for (const std::string& w : k.heads)
      EXPECT_TRUE(std::any_of(heads.begin(), heads.end(), [&](const Head& h) { return h.whole == w; })) << w;
    for (const Head& h : heads) {
      const auto& it = *h.item;
      EXPECT_GE(it.fontSize, kFitFontFloor * scale - 1e-9) << it.text;
      EXPECT_LE(it.x1 + inkWidth(it.text, it.fontSize), h.room) << it.text;
      if (it.fontSize < full - 1e-9) {
        // A smaller heading is accepted only if the whole text at the full size would have overrun
        // its room.
        EXPECT_GT(it.x1 + inkWidth(h.whole, full), h.room) << it.text << " shrunk and fits";
      }
    }
  }
}

}  // namespace
}  // namespace hm
