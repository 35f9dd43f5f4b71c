/*
 * Reads and writes the table of text pairs in gOpt.JidPair and checks that a saved table reads
 * back. Rows 1 to AtoBMAX are in use, with the left text in column 1 and the right text in column
 * 2. JIDTableGET and JIDTablePUT both ask for a path through the file dialog, so a test queues one
 * answer in dialogs.fileAnswers before each call; with none queued the dialog cancels.
 */
#include "common/names/jidtable.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

class JidTable : public NamesTest {
protected:
  using Rows = std::vector<std::pair<std::string, std::string>>;
  Rows read(const std::vector<std::string>& text) {
    dialogs.fileAnswers.push_back(file("jid.txt", text));
    JIDTableGET();
    return rows();
  }
  static Rows rows() {
    Rows r;
    for (int i = 1; i <= gOpt.AtoBMAX; ++i) r.emplace_back(gOpt.JidPair[i][1], gOpt.JidPair[i][2]);
    return r;
  }
  // Clears the texts as well as the count, so that whatever rows() returns afterwards comes from
  // the next read.
  static void clearTable() {
    gOpt.AtoBMAX = 0;
    for (auto& row : gOpt.JidPair) row.fill("");
  }
};

TEST_F(JidTable, LinesToRows) {
  struct Case {
    std::string line;
    Rows rows;
  };
  // The last part of a line is the right side for every part before it: A=B=C gives A to C and B
  // to C. Quotes and punctuation turn into blanks, and blanks are cut at the ends of the line but
  // not around the equals sign, which is why the text starting with 国語 keeps its blank after B.
  const Case cases[] = {
      {"A=B", {{"A", "B"}}},
      {"A=B=C", {{"A", "C"}, {"B", "C"}}},
      {"1=2=3=4=5", {{"1", "5"}, {"2", "5"}, {"3", "5"}, {"4", "5"}}},
      {"1=2=3=4=5=6", {{"1", "6"}, {"2", "6"}, {"3", "6"}, {"4", "6"}, {"5", "6"}}},  // every "=" separates
      {"単独", {{"単独", ""}}},
      {"A = B", {{"A ", " B"}}},
      {"A,B=C", {{"A B", "C"}}},
      {"A＝B", {{"A", "B"}}},
      {"\"国語\"：1；A、“B”=C", {{"国語  1 A  B ", "C"}}},
      {"\t , ; \"", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    clearTable();
    EXPECT_EQ(read({c.line}), c.rows);
  }
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(JidTable, ReadingStopsTakingLinesAtThirtyRows) {
  std::vector<std::string> text;
  for (int i = 1; i <= 40; ++i) text.push_back("A" + std::to_string(i) + "=B" + std::to_string(i));
  const Rows r = read(text);
  ASSERT_EQ(r.size(), 30u);
  EXPECT_EQ(r.back(), (std::pair<std::string, std::string>{"A30", "B30"}));
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"読み込める上限は３０です。これ以降は無視されます"});
  EXPECT_EQ(dialogs.shown.back().title, "上限を超えました");

  // A line of many parts fills at most the rows left to the limit, and tells.
  for (const std::string& many : {std::string("p=q=r=s=t"), std::string("x1=x2=x3=x4=x5=x6=x7=x8=x9=x10=x20")}) {
    SCOPED_TRACE(many);
    clearTable();
    dialogs.shown.clear();
    // Twenty-nine plain lines leave room for one row, so the long line can add just its first
    // pair. Its right side must still be the last part of the whole line, t or x20, not the part
    // where the room ran out.
    text.resize(29);
    text.push_back(many);
    const Rows full = read(text);
    ASSERT_EQ(full.size(), 30u);
    EXPECT_EQ(full.back().second, many.substr(many.rfind('=') + 1));
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"読み込める上限は３０です。これ以降は無視されます"});
  }
}

// One line of 32 parts: the table read is the table its save writes and the
// next read takes back, without a notice then.
TEST_F(JidTable, OneLongLineReadsBackAsItWasRead) {
  dialogs.fileAnswers.push_back(std::string(HM_TEST_DATA) + "/readback/jid_one_line_31_rows.txt");
  JIDTableGET();
  const Rows first = rows();
  ASSERT_EQ(first.size(), 30u);
  // Thirty-two parts make 31 pairs, one too many; row 30 still points to the final part, 32.
  EXPECT_EQ(first.back(), (std::pair<std::string, std::string>{"30", "32"}));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"読み込める上限は３０です。これ以降は無視されます"});
  const std::string p = (dir / "put.txt").string();
  dialogs.fileAnswers.push_back(p);
  JIDTablePUT();
  // The save writes one pair to a line, so the next read meets the limit of 30 exactly and has
  // nothing to report.
  EXPECT_EQ(lines(p).size(), 30u);
  clearTable();
  dialogs.shown.clear();
  dialogs.fileAnswers.push_back(p);
  JIDTableGET();
  EXPECT_EQ(rows(), first);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(JidTable, WrittenTableReadsBack) {
  gOpt.AtoBMAX = 3;
  gOpt.JidPair[1] = {"", "1A国語", "1A-KOKUGO"};
  gOpt.JidPair[2] = {"", "", ""};
  gOpt.JidPair[3] = {"", "数学 Ⅰ", "MATH1 "};
  const std::string p = (dir / "put.txt").string();
  dialogs.fileAnswers.push_back(p);
  JIDTablePUT();
  // The empty row is written as a bare equals sign, which keeps 数学 Ⅰ in row 3. The blank inside
  // that text survives, the one after MATH1 does not.
  EXPECT_EQ(lines(p), (std::vector<std::string>{"1A国語=1A-KOKUGO", "=", "数学 Ⅰ=MATH1"}));
  clearTable();
  dialogs.fileAnswers.push_back(p);
  JIDTableGET();
  EXPECT_EQ(rows(), (Rows{{"1A国語", "1A-KOKUGO"}, {"", ""}, {"数学 Ⅰ", "MATH1"}}));

  clearTable();
  dialogs.fileAnswers.push_back(p);
  JIDTablePUT();
  // Saving an empty table still replaces the file, leaving none of the three earlier lines.
  EXPECT_TRUE(lines(p).empty());
  EXPECT_TRUE(dialogs.messages().empty());  // no done message
}

TEST_F(JidTable, CancelAndFailures) {
  gOpt.AtoBMAX = 1;
  gOpt.JidPair[1] = {"", "a", "b"};
  JIDTableGET();  // the dialog cancels
  JIDTablePUT();
  EXPECT_EQ(gOpt.AtoBMAX, 1);
  EXPECT_TRUE(dialogs.messages().empty());

  const std::string missing = (dir / "none.txt").string();
  dialogs.fileAnswers.push_back(missing);
  JIDTableGET();
  const std::string bad = (dir / "no" / "such.txt").string();
  dialogs.fileAnswers.push_back(bad);
  JIDTablePUT();
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{missing + "ファイルが開けません。", bad + "ファイルが開けません。"}));
  // dialogs.shown can hold other dialogs than message boxes, so the title and icon are checked for
  // message boxes alone.
  for (const auto& s : dialogs.shown)
    if (s.kind == "msgbox") {
      EXPECT_EQ(s.title, "ファイルオープンエラー");
      EXPECT_EQ(s.icon, MsgIcon::Critical);
    }
  // Neither a cancelled nor a failed read touches the row already in the table.
  EXPECT_EQ(gOpt.AtoBMAX, 1);
}

}  // namespace
}  // namespace hm
