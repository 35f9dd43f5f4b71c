/*
 * Tests the numbering of ticked ID parts, the reading of a typed letter count and the editing of
 * the replacement table. The table tests share gOpt.JidPair and its row count gOpt.AtoBMAX, and
 * also look up the stored OPTJID settings, so an edit has to reach both places.
 */
#include "engine/edits/jid/jiddlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "common/names/jidtable.h"
#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

TEST(JidDlgOrder, TickAndUntick) {
  JidOrder o(5);
  o.click(3, true);  // 先生名
  o.click(0, true);  // クラス名
  o.click(2, true);  // 科目名
  EXPECT_EQ(o.label(3), "1");
  EXPECT_EQ(o.label(0), "2");
  EXPECT_EQ(o.label(2), "3");
  // Unticking closes the gap: part 0 held number 2, so part 2 drops from 3 to 2 while part 3 keeps
  // 1.
  o.click(0, false);
  EXPECT_EQ(o.label(3), "1");
  EXPECT_EQ(o.label(2), "2");
  EXPECT_EQ(o.label(0), "");
  EXPECT_EQ(o.N[0], 2);
}

TEST(JidDlgLetterN, Parse) {
  struct Case {
    const char* text;
    std::optional<int> want;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 0.4 rounds to 0, which is
  // refused like a typed 0.
  const Case cases[] = {{"３", 3}, {"2.5", 2}, {"3.5", 4}, {" 1 ", 1}, {"9", 9}, {"12", std::nullopt},
                        {"-1", std::nullopt}, {"+3", std::nullopt}, {"", std::nullopt}, {"0", std::nullopt},
                        {"0.4", std::nullopt}, {"a", std::nullopt}, {"1.2.3", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(fLetterNParse(c.text), c.want) << c.text;
}

class JidDlgTable : public NamesTest {
protected:
  static std::vector<std::string> befores() {
    std::vector<std::string> v;
    for (int i = 1; i <= gOpt.AtoBMAX; ++i) v.push_back(gOpt.JidPair[i][1] + ">" + gOpt.JidPair[i][2]);
    return v;
  }
};

TEST_F(JidDlgTable, AddReplaceDeleteAndLimit) {
  EXPECT_TRUE(fAtoBAdd(" a ", " A "));
  EXPECT_TRUE(fAtoBAdd("b", "B"));
  EXPECT_TRUE(fAtoBAdd("c", "C"));
  EXPECT_TRUE(fAtoBAdd("b", "BB"));
  EXPECT_EQ(befores(), (std::vector<std::string>{"a>A", "b>BB", "c>C"}));
  EXPECT_EQ(get("OPTJID", "AtoBMAX"), "3");
  // Later rows move up and the freed row 3 is blanked; row 7 below lies past the count and leaves
  // it alone.
  fAtoBDeleteRow(1);
  EXPECT_EQ(befores(), (std::vector<std::string>{"b>BB", "c>C"}));
  EXPECT_EQ(gOpt.JidPair[3][1], "");
  fAtoBDeleteRow(7);
  EXPECT_EQ(gOpt.AtoBMAX, 2);
  // Two rows remain, so 29 more fill the table to its limit of 31.
  for (int i = 3; i <= 31; ++i) ASSERT_TRUE(fAtoBAdd("k" + std::to_string(i), "v"));
  EXPECT_FALSE(fAtoBAdd("b", "x"));  // full: even a replacement is refused
  EXPECT_EQ(gOpt.JidPair[1][2], "BB");
  EXPECT_EQ(dialogs.messages(),
            std::vector<std::string>{"登録出来る数を超過しました。不要な行を削除してから追加して下さい"});
  fAtoBClearAll();
  EXPECT_EQ(gOpt.AtoBMAX, 0);
  EXPECT_EQ(gOpt.JidPair[1][1], "");
}

TEST_F(JidDlgTable, ReadCancelledKeepsTheTable) {
  fAtoBAdd("a", "b");
  fAtoBReadFile();  // the file dialog cancels
  EXPECT_EQ(befores(), std::vector<std::string>{"a>b"});
  EXPECT_EQ(get("OPTJID", "AtoBMAX"), "1");
  // One pair replaces one pair, so the count stays 1 and the texts have to show the reload.
  dialogs.fileAnswers.push_back(file("t.txt", {"x=y"}));
  fAtoBReadFile();
  EXPECT_EQ(befores(), std::vector<std::string>{"x>y"});
  EXPECT_EQ(get("OPTJID", "AtoBMAX"), "1");
  EXPECT_EQ(get("OPTJID", "strA1"), "x");
}

}  // namespace
}  // namespace hm
