// The reordering dialogs without their windows: the move and the correction
// of a typed number, the layout of the four kinds, the name search, the
// write-back as one undo step, the teachers' automatic orders and the
// teacher order file.
#include "common/junsort.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/datainit.h"
#include "common/itte.h"
#include "common/tjunfile.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Each test fills gData through these helpers, opens a JunSort on it and moves entries in s; the
// order in s reaches gData through sJunClose. Class names are their opening numbers, so a list of
// names shows directly which entry went where.
class JunTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    // The closing tests compare gUndo.ItteStep with fixed numbers such as 0 and 1, so the undo
    // state has to start anew for each test.
    sItteInit();
  }
  // A new SchoolBuilder starts the data over, so a second call replaces the classes of the first:
  // the loop that calls classes(8) each round still expects eight entries, not sixteen.
  static void classes(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 1; i <= n; ++i) gData.ClassTbl[b.addClass()].Name = std::to_string(i);
  }
  static void subjects(const std::vector<std::string>& names) {
    SchoolBuilder b(5, 6);
    for (const std::string& n : names) gData.LessonTbl[b.addSubject()].Name = n;
  }
  // Adds to the teachers already there, unlike classes and subjects, so a loop that calls it gets
  // one teacher more each round.
  static int16_t teacher(const std::string& name, const std::string& grade = "", int16_t home = 0) {
    const int16_t t = static_cast<int16_t>(++gData.TeachCnt);
    // Slot 0 stays in front and one spare slot behind the last teacher, so the first teacher needs
    // a size of 3. The reference below is taken after the resize because growing may move the
    // records.
    if (static_cast<int>(gData.TeachTbl.size()) < t + 2) gData.TeachTbl.resize(t + 2);
    TeachRec& r = gData.TeachTbl[t];
    r.No = t;
    r.Name = name;
    r.Gakunen = grade;
    r.HomeClass = home;
    return t;
  }
  // Reads the working order by position 1 to N, so a move can be checked before anything is
  // written back. The returned vector counts from 0.
  static std::vector<std::string> names(const JunSort& s) {
    std::vector<std::string> v;
    for (int i = 1; i <= s.N; ++i) v.push_back(fJunName(s, i));
    return v;
  }
  static std::vector<std::string> own(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back(std::to_string(i));
    return v;
  }
};

TEST_F(JunTest, MovesShiftTheEntriesBetween) {
  classes(8);
  JunSort s;
  sJunOpen(s, JunKind::Class, 20000);
  // Entry 5 goes to place 2, and entries 2 to 4 each move back one place to make room.
  sJunEnter(s, 5, "2");
  EXPECT_EQ(names(s), (std::vector<std::string>{"1", "5", "2", "3", "4", "6", "7", "8"}));
  // Opening again takes the order from gData, which the first move never reached.
  sJunOpen(s, JunKind::Class, 20000);
  // The other direction: entry 2 goes to place 6, and entries 3 to 6 close up by one.
  sJunEnter(s, 2, "6");
  EXPECT_EQ(names(s), (std::vector<std::string>{"1", "3", "4", "5", "6", "2", "7", "8"}));
  // One before the first and one after the last move nothing.
  sJunOpen(s, JunKind::Class, 20000);
  s.Mode = kJunPrev;
  sJunClick(s, 1, "1");
  s.Mode = kJunNext;
  sJunClick(s, 8, "8");
  EXPECT_EQ(names(s), own(8));
}

TEST_F(JunTest, TypedNumbersAreCorrected) {
  struct Case {
    const char* typed;
    int to;
  };
  // Halves round to the even number, so 2.5 gives 2 but 3.5 gives 4; 0.4 rounds to 0 and is raised
  // to 1. Empty text means the last place, while blanks alone mean the first. "1 2" reads as 12
  // and is held to 8, the number of entries.
  const Case cases[] = {{"0", 1},   {"-3", 1},  {"abc", 1}, {"   ", 1}, {"", 8},    {"9", 8},
                        {"2.5", 2}, {"3.5", 4}, {"0.4", 1}, {"３", 3},  {"1 2", 8}, {"1 2", 8}};
  for (const Case& c : cases) {
    classes(8);
    JunSort s;
    sJunOpen(s, JunKind::Class, 20000);
    sJunEnter(s, 5, c.typed);
    EXPECT_EQ(names(s)[c.to - 1], "5") << "'" << c.typed << "'";
  }
  // With 20 as the limit 12 is in range, so the text comes back as typed, blank included; it is
  // Val that skips the blank.
  EXPECT_EQ(fJunCorrect("1 2", 20), "1 2") << "blanks inside a number are ignored";
  EXPECT_EQ(Val("1 2"), 12);
}

TEST_F(JunTest, LayoutOfTheFourKinds) {
  struct Case {
    JunKind kind;
    int n, ratio;
    double avail;
    double width;
    int columns, perPage, pages;
  };
  // A page holds the columns times the rows of a column, and the rows depend on the ratio: 26 at
  // 7, 20 at 10 and 14 at 13. So 21 subjects fit one column at 7 but need two at 10. For 121
  // classes a width of 11540 leaves six columns, 120 places, and the last class goes to page 2.
  const Case cases[] = {
      {JunKind::Class, 20, 10, 20000, 6868, 4, 80, 1},  // one column used
      {JunKind::Class, 21, 10, 20000, 6668, 2, 40, 1},
      {JunKind::Class, 121, 10, 11540, 10768, 6, 120, 2},
      {JunKind::Subject, 21, 10, 11540, 7460, 2, 40, 1},
      {JunKind::Subject, 21, 7, 11540, 7460, 1, 26, 1},
      {JunKind::Subject, 21, 13, 11540, 7460, 2, 28, 1},
      {JunKind::Class, 50, 10, 1000, 6668, 1, 20, 3},  // no room for one column: still one
  };
  for (const Case& c : cases) {
    if (c.kind == JunKind::Class) classes(c.n);
    if (c.kind == JunKind::Subject) subjects(std::vector<std::string>(c.n, "国語"));
    JunSort s;
    sJunOpen(s, c.kind, c.avail);
    // Setting a ratio also stores it, and an opening starts from the stored one. Each case
    // therefore sets its own; otherwise the subjects at 13 would open with the 7 of the case
    // before.
    sJunRatioSET(s, c.ratio, c.avail);
    EXPECT_DOUBLE_EQ(s.Width, c.width) << c.n << " at " << c.ratio;
    EXPECT_EQ(s.Columns, c.columns) << c.n << " at " << c.ratio;
    EXPECT_EQ(s.PerPage, c.perPage) << c.n << " at " << c.ratio;
    EXPECT_EQ(s.Pages, c.pages) << c.n << " at " << c.ratio;
    // Every row the page uses lies inside the window.
    const int lastRow = std::min(c.n, s.Rows);
    const JunTile t = fJunTile(s, lastRow);
    EXPECT_LT(t.top + t.checkHeight + 400, s.Height) << c.n << " at " << c.ratio;
  }
  classes(121);
  JunSort s;
  sJunOpen(s, JunKind::Class, 11540);
  EXPECT_TRUE(s.ToTopLeft);
  EXPECT_TRUE(s.PageSwitch);
  EXPECT_DOUBLE_EQ(s.PageSwitchLeft, 9236);
  EXPECT_EQ(fJunTile(s, 121).page, 2);
  // Subjects at 大: tiles 1 .. 14 in the first column, 15 .. 21 in the second.
  subjects(std::vector<std::string>(21, "国語"));
  sJunOpen(s, JunKind::Subject, 11540);
  sJunRatioSET(s, 13, 11540);
  // The distance between columns is 1700 at twenty rows and grows as the rows get fewer: 1700 * 20
  // / 14 is about 2428.6.
  EXPECT_EQ(fJunTile(s, 15).checkLeft, fJunTile(s, 1).checkLeft + 1700.0 * 20 / 14);
  EXPECT_DOUBLE_EQ(fJunTile(s, 15).top, 1200);
  // The ratio is stored when it is chosen, without waiting for sJunClose.
  EXPECT_EQ(get("SIZE", "FontRatioL"), "13");
}

TEST_F(JunTest, StoredSizeThatLeavesNoRowsCountsAsMiddle) {
  // The rows go down by two for each step of the ratio, 20 at 10 and 14 at 13, and would reach
  // none at 20. Such values and plain text are replaced by 10.
  for (const char* stored : {"0", "20", "abc"}) {
    put("SIZE", "FontRatioT", stored);
    teacher("山田");
    JunSort s;
    sJunOpen(s, JunKind::Teacher, 20000);
    EXPECT_EQ(s.Ratio, 10) << stored;
    EXPECT_EQ(s.Rows, 20) << stored;
    // The opening also writes the corrected ratio back, so the unusable value does not stay in the
    // settings.
    EXPECT_EQ(get("SIZE", "FontRatioT"), "10");
  }
}

TEST_F(JunTest, LongNamesGetSmallerFontsAndTeachersTheirWholeNameFirst) {
  teacher("一二三四五");
  teacher("一二三四五六");
  teacher("一二三四五六七八九十一二三四");
  JunSort s;
  sJunOpen(s, JunKind::Teacher, 20000);
  // Five characters keep the full size of 7.8 points, six get 5.8 and the fourteen of the third
  // name 4.3.
  EXPECT_DOUBLE_EQ(fJunTile(s, 1).checkPoints, 7.8);
  EXPECT_DOUBLE_EQ(fJunTile(s, 2).checkPoints, 5.8);
  EXPECT_DOUBLE_EQ(fJunTile(s, 3).checkPoints, 4.3);
  EXPECT_EQ(fJunTile(s, 3).caption, "一二三四五六七八九十一二三四");
  EXPECT_EQ(fJunTile(s, 3).tooltip, "一二三四五六七八九十一二三四");
  EXPECT_EQ(fJunTile(s, 1).tooltip, "");
  // Moving entry 1 to place 1 leaves the order alone but still counts as a repaint, and from then
  // on the long caption is cut.
  sJunEnter(s, 1, "1");
  EXPECT_EQ(fJunTile(s, 3).caption, "一二三四五六七八九十一二") << "12 characters after a repaint";
}

TEST_F(JunTest, SearchMovesTheMatchesByTheMoveMode) {
  subjects({"国語", "数学Ⅰ", "英語", "数学Ⅱ"});
  JunSort s;
  sJunOpen(s, JunKind::Subject, 20000);
  dialogs.inputAnswers = {"数"};
  sJunSearch(s);
  // Each match is moved to the front in turn, so the one found later ends up first: 数学Ⅰ goes to
  // place 1, then 数学Ⅱ goes before it.
  EXPECT_EQ(names(s), (std::vector<std::string>{"数学Ⅱ", "数学Ⅰ", "国語", "英語"}));
  sJunOpen(s, JunKind::Subject, 20000);
  s.Mode = kJunLast;
  dialogs.inputAnswers = {"数"};
  sJunSearch(s);
  // Here the matches are taken from the back: 数学Ⅱ already is last, then 数学Ⅰ goes behind it. Taken
  // from the front, they would end the other way round.
  EXPECT_EQ(names(s), (std::vector<std::string>{"国語", "英語", "数学Ⅱ", "数学Ⅰ"}));
  EXPECT_TRUE(dialogs.messages().empty());
  dialogs.inputAnswers = {" 理科 "};
  sJunSearch(s);
  // The message repeats the text as typed, with its blanks.
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"[ 理科 ]を含む科目が見つかりませんでした"}));
  // The input boxes are recorded in shown as well, while messages() lists the message boxes; that
  // is why it was still empty after two searches.
  EXPECT_EQ(dialogs.shown[0].text,
            "検索する科目名称を入力してください\r\r名称に検索文字列が含まれる科目にチェックをつけます");
  EXPECT_EQ(dialogs.shown[0].title, "科目名称の検索");
}

TEST_F(JunTest, CloseWritesBackAsOneUndoStepUnlessCancelled) {
  classes(4);
  JunSort s;
  sJunOpen(s, JunKind::Class, 20000);
  sJunEnter(s, 4, "1");
  // Result 2 is the cancel: no undo step, no change mark and no new order.
  s.Result = 2;
  sJunClose(s);
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_EQ(Trim(gData.ClassTbl[1].Name), "1");
  EXPECT_EQ(gData.DataChanged, 0);
  s.Result = 0;  // the close box accepts
  // The cancelled close left the order in s as it was, so this close writes the move made before
  // it.
  sJunClose(s);
  EXPECT_EQ(gUndo.ItteStep, 1);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(Trim(gData.ClassTbl[1].Name), "4");
  EXPECT_EQ(gData.ClassTbl[1].No, 4) << "the old own number goes with the record";
  sItteModosu();
  EXPECT_EQ(Trim(gData.ClassTbl[1].Name), "1");
  // 終了 without a move still makes a step; undoing it gives the same order.
  sJunOpen(s, JunKind::Class, 20000);
  s.Result = 1;
  sJunClose(s);
  // The undo took the count back to 0, so the new step makes it 1 again and not 2.
  EXPECT_EQ(gUndo.ItteStep, 1);
  sItteModosu();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Trim(gData.ClassTbl[i].Name), std::to_string(i));
}

TEST_F(JunTest, GradeOrderSortsEachGradeFullyByHomeroom) {
  SchoolBuilder b(5, 6);
  b.addClass();
  b.addClass();
  teacher("X", "１年");
  teacher("Y", "１年");
  teacher("Z", "１年");
  // A has to pass X, Y and Z to lead its grade, so changing places with one neighbour is not
  // enough.
  teacher("A", "１年", 1);
  teacher("B", "２年", 2);
  teacher("C", "");
  teacher("D", "２年", 1);
  JunSort s;
  sJunOpen(s, JunKind::Teacher, 20000);
  sJunGakunen(s);
  // Within a grade the homeroom teachers come first, by class number, and the others keep their
  // order behind them. C has no grade and goes to the end.
  EXPECT_EQ(names(s), (std::vector<std::string>{"A", "X", "Y", "Z", "D", "B", "C"}));
}

TEST_F(JunTest, CommentOrderFollowsTheFirstAppearance) {
  teacher("P");
  teacher("Q");
  teacher("R");
  teacher("S");
  gData.TeachTbl[2].Comment = "数学";
  gData.TeachTbl[3].Comment = "国語";
  // S shares the comment of Q, which appears before that of R, so S goes ahead of R. The text of
  // the comments plays no part in the order.
  gData.TeachTbl[4].Comment = "数学";
  JunSort s;
  sJunOpen(s, JunKind::Teacher, 20000);
  sJunKaComment(s);
  // Teacher 1 has none: the teachers without a comment come first.
  EXPECT_EQ(names(s), (std::vector<std::string>{"P", "Q", "S", "R"}));
}

TEST_F(JunTest, TeacherOrderFileWrittenAndRead) {
  teacher("山田");
  teacher("佐藤");
  teacher("鈴木");
  JunSort s;
  sJunOpen(s, JunKind::Teacher, 20000);
  // The process number in the name keeps test processes running side by side from writing the same
  // file.
  const std::string path = (std::filesystem::temp_directory_path() / ("hm_tjun_test_" + std::to_string(::getpid()) + ".txt")).string();
  ASSERT_EQ(fJunSaveFile(s, path), 0);
  std::string bytes;
  ASSERT_EQ(fReadBytes(path, bytes), 0);
  EXPECT_EQ(bytes, toCp932("\"TJunDATA:\",3\r\n1,\"山田\"\r\n2,\"佐藤\"\r\n3,\"鈴木\"\r\n"));

  // A file of the print window: negative positions count as their magnitude.
  ASSERT_EQ(fWriteTextCp932(path, "\"TJunDATA:\",2\r\n-1,\"鈴木\"\r\n2,\"山田\"\r\n"), 0);
  EXPECT_EQ(fJunLoadFile(s, path), 0);
  // The file names two teachers, who take places 1 and 2; 佐藤 is not in it and falls back to place
  // 3.
  EXPECT_EQ(names(s), (std::vector<std::string>{"鈴木", "山田", "佐藤"}));

  // A short file applies its pairs, then tells.
  ASSERT_EQ(fWriteTextCp932(path, "\"TJunDATA:\",3\r\n1,\"佐藤\"\r\n"), 0);
  // The header announces three pairs and one follows. That pair is applied before the end of the
  // file is met, so 佐藤 is already first when the error comes.
  EXPECT_EQ(fJunLoadFile(s, path), 62);
  EXPECT_EQ(names(s)[0], "佐藤");
  EXPECT_EQ(dialogs.messages().back(), "読み込み中にエラーが起きました。エラー原因を取り除いてやり直してください。");

  // Not an order file: Retry asks again, nothing moves.
  ASSERT_EQ(fWriteTextCp932(path, "\"TJun\",1\r\n1,\"山田\"\r\n"), 0);
  dialogs.msgAnswers = {MsgAnswer::Retry, MsgAnswer::Cancel};
  // Messages of the reads above are still in the list, so the two new ones are counted from here:
  // one for the read answered with Retry, one for the read answered with Cancel.
  const std::size_t before = dialogs.messages().size();
  EXPECT_EQ(fJunLoadFile(s, path), 1099);
  EXPECT_EQ(dialogs.messages().size(), before + 2);
  EXPECT_EQ(dialogs.messages().back(), "ファイルが壊れているか、先生順テキストファイルではありません。");
  EXPECT_EQ(dialogs.shown.back().title, "エラー");
  // The file would have put 山田 first; the order of the read before still stands.
  EXPECT_EQ(names(s)[0], "佐藤");

  // A position beyond 16 bits is a read error, not a wrapped position.
  std::vector<TJunPair> pairs;
  // Cut to 16 bits, 65537 would become 1, which looks like a good position.
  EXPECT_EQ(fTJunParse("\"TJunDATA:\",1\r\n65537,\"山田\"\r\n", pairs), 6);
  EXPECT_TRUE(pairs.empty());
  std::filesystem::remove(path);
}


TEST_F(JunTest, TeacherOrderFileFindsANameHoldingAQuote) {
  teacher("山田");
  teacher("佐\"藤");
  teacher("鈴木");
  JunSort s;
  sJunOpen(s, JunKind::Teacher, 20000);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("hm_tjun_quote_" + std::to_string(::getpid()) + ".txt")).string();
  // The names are written straight from a list, in the reverse of the order s was opened with.
  ASSERT_EQ(fTJunSave(path, std::vector<std::string>{"鈴木", "佐\"藤", "山田"}), 0);
  EXPECT_EQ(fJunLoadFile(s, path), 0);
  EXPECT_EQ(names(s), (std::vector<std::string>{"鈴木", "佐\"藤", "山田"}));
  std::filesystem::remove(path);
}

// Lesson groups: classes 1..4 of 中１年, 中２年, 高１年, ７年; a group's rows
// name those classes (0 = a row without class).
class JunGroupTest : public JunTest {
 protected:
  void SetUp() override {
    JunTest::SetUp();
    // The member b is built with the fixture object, before the base SetUp initialises the data,
    // so it is made again here before the classes are added.
    b = SchoolBuilder(5, 6);
    for (const char* g : {"中１年", "中２年", "高１年", "７年"}) gData.ClassTbl[b.addClass()].Gakunen = g;
  }
  int16_t group(const std::string& name, std::vector<SchoolBuilder::Row> rows) {
    const int16_t g = b.addGroup(std::move(rows), {});
    gData.SJyugyoTbl[g].Name = name;
    return g;
  }
  static SchoolBuilder::Row cls(int16_t c) { return {c, 1, 1, 1, 0}; }
  // Like cls, it varies one field and leaves the others the same, so groups made of these rows
  // differ by their teachers alone.
  static SchoolBuilder::Row tea(int16_t t) { return {1, 1, 1, t, 0}; }
  SchoolBuilder b{5, 6};
};

TEST_F(JunGroupTest, GradeKeysAndGradeOrder) {
  struct Case {
    std::vector<SchoolBuilder::Row> rows;
    int16_t key;
  };
  // One grade gives a round hundred, 700 for 中１年 and 800 for 中２年. Both together give 701, so a
  // mixed group sorts right behind the pure 中１年 groups and before those of 中２年. Without a class
  // the key is 0, which sorts first.
  const Case cases[] = {{{cls(1), cls(2)}, 701}, {{cls(1)}, 700}, {{cls(2)}, 800},
                        {{cls(3), cls(4)}, 1001}, {{cls(0)}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    SJyugyoRec g;
    g.RowCnt = static_cast<int16_t>(c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) g.Rows[k + 1].Class = c.rows[k].Class;
    EXPECT_EQ(fSJyuGradeKey(g), c.key);
  }
  group("P", {cls(2)});
  group("Q", {cls(0)});
  group("R", {cls(1), cls(2)});
  group("S", {cls(1)});
  group("T", {cls(2)});  // the same key as P keeps its place after P
  JunSort s;
  sJunOpen(s, JunKind::Group, 20000);
  EXPECT_EQ(s.GradeKey, (std::vector<int16_t>{0, 800, 0, 701, 700, 800}));
  // The rank is the place an entry will take, with index 0 unused: Q with key 0 gets 1, S 2, R 3,
  // and P and T share 800 and get 4 and 5 in their present order.
  EXPECT_EQ(s.GradeRank, (std::vector<int16_t>{0, 4, 1, 3, 2, 5}));
  sJunSJyuGakunen(s);
  const std::vector<std::string> want{"Q", "S", "R", "P", "T"};
  EXPECT_EQ(names(s), want);
  sJunSJyuGakunen(s);
  EXPECT_EQ(names(s), want) << "a second grade order changes nothing";
  // The ranks must follow the new order. With the old ranks 4, 1, 3, 2, 5 a second run would turn
  // Q, S, R, P, T into S, P, R, Q, T.
  EXPECT_EQ(s.GradeRank, (std::vector<int16_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(JunGroupTest, AutomaticOrdersTieByTheNumberAtOpening) {
  group("A", {tea(3), tea(5)});
  group("B", {tea(3)});
  group("C", {tea(3), tea(5), tea(7)});
  group("D", {tea(2), tea(0)});
  group("E", {tea(3)});  // the same list as B
  JunSort s;
  sJunOpen(s, JunKind::Group, 20000);
  sJunEnter(s, 5, "1");  // E moved before B by hand
  sJunSJyuAuto(s, 1);
  // The lists are compared key by key and a shorter one goes before its continuation: 3, then 3 5,
  // then 3 5 7. D leads through its row without a teacher. B and E are equal, so their numbers 2
  // and 5 decide, not the move by hand.
  EXPECT_EQ(names(s), (std::vector<std::string>{"D", "B", "E", "A", "C"}));
  // 教室順: groups with a roomless row first.
  gData.SJyugyoTbl[3].Rows[2].Room = 0;
  sJunSJyuAuto(s, 4);
  EXPECT_EQ(names(s).front(), "C");
  // One group: nothing happens.
  gData.SJyugyoCnt = 1;
  sJunOpen(s, JunKind::Group, 20000);
  sJunSJyuAuto(s, 1);
  sJunSJyuGakunen(s);
  EXPECT_EQ(names(s), (std::vector<std::string>{"A"}));
}

TEST_F(JunGroupTest, LayoutCaptionsAndFonts) {
  for (int i = 1; i <= 181; ++i) group(std::to_string(i), {cls(1)});
  JunSort s;
  sJunOpen(s, JunKind::Group, 7000);
  EXPECT_EQ(s.Rows, 20);
  EXPECT_EQ(s.Columns, 3);
  EXPECT_EQ(s.PerPage, 60);
  EXPECT_EQ(s.Pages, 4);
  EXPECT_DOUBLE_EQ(s.Width, 7200) << "6768 raised to the smallest window";
  EXPECT_TRUE(s.ToTopLeft);
  // Three pages of 60 end with entry 180, so entry 181 opens the fourth.
  EXPECT_EQ(fJunTile(s, 181).page, 4);
  EXPECT_EQ(fJunTile(s, 180).page, 3);
  // 18 groups: small at opening, 7400 high after the first move.
  gData.SJyugyoCnt = 18;
  gData.SJyugyoTbl[1].Name = "一二三四五六七八";
  gData.SJyugyoTbl[2].Name = "一二三四五六七八九十";
  gData.SJyugyoTbl[3].Name = "一二三四五六";
  sJunOpen(s, JunKind::Group, 20000);
  EXPECT_DOUBLE_EQ(s.Width, 7200);
  EXPECT_DOUBLE_EQ(s.Height, 7200);
  EXPECT_EQ(fJunTile(s, 1).caption, "一二三四五六七八");
  // Before a repaint eight characters are shown whole in a smaller font. Afterwards the caption is
  // cut to six and loses only 1.5 points, while the ten-character name keeps its size.
  EXPECT_DOUBLE_EQ(fJunTile(s, 1).checkPoints, 7.8 - 1.8);
  EXPECT_DOUBLE_EQ(fJunTile(s, 2).checkPoints, 7.8 - 3);
  EXPECT_DOUBLE_EQ(fJunTile(s, 3).checkPoints, 7.8);
  EXPECT_DOUBLE_EQ(fJunTile(s, 1).top, 1400);
  EXPECT_DOUBLE_EQ(fJunTile(s, 1).boxWidth, 320);
  sJunEnter(s, 18, "18");
  // The height is worked out by the layout, so it has to run again after the move before 7400 can
  // be seen.
  sJunLayout(s, 20000);
  EXPECT_DOUBLE_EQ(s.Height, 7400);
  EXPECT_EQ(fJunTile(s, 1).caption, "一二三四五六");
  EXPECT_DOUBLE_EQ(fJunTile(s, 1).checkPoints, 7.8 - 1.5);
  EXPECT_DOUBLE_EQ(fJunTile(s, 2).checkPoints, 7.8 - 3);
  EXPECT_EQ(get("SIZE", "FontRatioS"), "10");
}

TEST_F(JunGroupTest, SearchTextsAndOneUndoStep) {
  group("数学選択ＡＢ", {cls(1)});
  group("英語", {cls(2)});
  group("国語数学", {cls(1)});
  JunSort s;
  sJunOpen(s, JunKind::Group, 20000);
  dialogs.inputAnswers = {"数学"};
  sJunSearch(s);
  // The text may stand anywhere in the name, so 国語数学 matches too and, found later, goes to the
  // front.
  EXPECT_EQ(names(s), (std::vector<std::string>{"国語数学", "数学選択ＡＢ", "英語"}));
  dialogs.inputAnswers = {"理科"};
  sJunSearch(s);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"[理科]を含む選択授業が見つかりませんでした"}));
  EXPECT_EQ(dialogs.shown[0].title, "選択合同展開ＴＴ授業の検索");
  EXPECT_EQ(dialogs.shown[0].text,
            "検索する選択授業名を入力してください\r\r名称に検索文字列が含まれる選択合同展開ＴＴ授業にチェックをつけます");
  // Both 数学 groups have the key 700 and keep the order the search gave them; the automatic orders
  // would go by the opening number instead.
  sJunSJyuGakunen(s);
  s.Result = 2;
  sJunClose(s);
  EXPECT_EQ(gUndo.ItteStep, 0);
  s.Result = 1;
  sJunClose(s);
  // The search and the grade order together make one step, because gData is written once, at the
  // close.
  EXPECT_EQ(gUndo.ItteStep, 1);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[1].Name), "国語数学");
  EXPECT_EQ(Trim(gData.SJyugyoTbl[3].Name), "英語");
  EXPECT_EQ(gData.SJyugyoTbl[3].No, 2);
  sItteModosu();
  EXPECT_EQ(Trim(gData.SJyugyoTbl[2].Name), "英語");
}

}  // namespace
}  // namespace hm
