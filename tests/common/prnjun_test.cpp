// The ordered check list of the print target windows and the teacher order
// file.
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/prnjun.h"
#include "common/hmetoken.h"
#include "common/tjunfile.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

#include <filesystem>

namespace hm {
namespace {

std::vector<int16_t> numbers(const PrnJunModel& m) {
  std::vector<int16_t> v;
  for (int i = 1; i <= m.count(); ++i) v.push_back(m.number(i));
  return v;
}

TEST(PrnJunTest, TheStoredChoiceRunsWithoutGaps) {
  PrnJunModel m;
  m.sInit({0, 1, 2, 4, 0});  // no 3: 4 is dropped
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{1, 2, 0, 0}));
  EXPECT_EQ(m.max(), 2);
  EXPECT_FALSE(m.chosen(3));
  m.tick(4);
  EXPECT_EQ(m.number(4), 3);
  // A repeat stays with the lower index; a number above the count is dropped.
  m.sInit({0, 2, 1, 1, 9});
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{2, 1, 0, 0}));
  // Entities not offered are passed over and lose their number.
  m.sInit({0, 1, 2, 3}, {false, true, false, true});
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{1, 0, 2}));
  EXPECT_EQ(m.max(), 2);
}

TEST(PrnJunTest, TypingMovesAndClamps) {
  PrnJunModel m;
  m.sInit({0, 1, 2, 3, 4});
  EXPECT_EQ(m.typed(4, "1"), "1");
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{2, 3, 4, 1}));
  EXPECT_EQ(m.typed(1, "９"), "4");
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{4, 2, 3, 1}));
  EXPECT_EQ(m.typed(2, "abc"), "1");
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{4, 1, 3, 2}));
  EXPECT_EQ(m.typed(3, "2.5"), "2");  // halves to even
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{4, 1, 2, 3}));
  EXPECT_EQ(m.typed(3, ""), "");
  EXPECT_FALSE(m.chosen(3));
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{3, 1, 0, 2}));
  EXPECT_EQ(m.max(), 3);
  EXPECT_EQ(m.fOrder(), (std::vector<int16_t>{3, 2, 4, 1}));
  EXPECT_EQ(m.fStored(), (std::vector<int16_t>{0, 3, 1, 0, 2}));
}

TEST(PrnJunTest, TypingShownNumbersAfterAnotherList) {
  // Four teachers shown after three classes: 4..7 on screen.
  PrnJunModel m;
  m.sInit({0, 1, 2, 3, 4});
  EXPECT_EQ(m.typed(1, "2", 3), "4");
  EXPECT_EQ(m.typed(1, "9", 3), "7");
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{4, 1, 2, 3}));
  EXPECT_EQ(m.typed(1, "5", 3), "5");
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{2, 1, 3, 4}));
}

TEST(PrnJunTest, SelectAllNumbersTheRestInIndexOrder) {
  PrnJunModel m;
  m.sInit({0, 0, 0, 0, 0, 1}, {true, true, false, true, true, true});
  EXPECT_FALSE(m.selectAll());
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{2, 0, 3, 4, 1}));
  m.clearAll();
  EXPECT_EQ(m.max(), 0);
  EXPECT_EQ(m.fOrder(), (std::vector<int16_t>{0}));
  // Every number handed out: the warning once, until a number is given again.
  m.sInit({0, 1, 2});
  m.untick(1);
  m.tick(1);
  EXPECT_EQ(m.number(1), 2);
}

class TJunFileTest : public DataTest {
protected:
  // ctest runs each test in a process of its own, side by side: one file each.
  std::string path =
      (std::filesystem::temp_directory_path() / ("tjun_test_" + std::to_string(::getpid()) + ".txt")).string();
  void TearDown() override {
    std::filesystem::remove(path);
    DataTest::TearDown();
  }
};

TEST_F(TJunFileTest, WrittenBytesAndReadBack) {
  // A quote in a name is written as the timetable file writes it, and the
  // name trimmed after that: a save of what was read writes the same file.
  ASSERT_EQ(fTJunSave(path, std::vector<TJunPair>{{1, " 青木 "}, {-2, "佐\"藤"}, {3, "\" 林 \" "}}), 0);
  std::string bytes;
  ASSERT_EQ(fReadBytes(path, bytes), 0);
  EXPECT_EQ(bytes, toCp932("\"TJunDATA:\",3\r\n1,\"青木\"\r\n-2,\"佐＂藤\"\r\n3,\"＂ 林 ＂\"\r\n"));
  std::vector<TJunPair> pairs;
  EXPECT_EQ(fTJunRead(path, pairs), 0);
  std::vector<std::pair<int16_t, std::string>> got;
  for (const TJunPair& l : pairs) got.emplace_back(l.Pos, l.Name);
  EXPECT_EQ(got, (std::vector<std::pair<int16_t, std::string>>{{1, "青木"}, {-2, "佐＂藤"}, {3, "＂ 林 ＂"}}));
}

TEST_F(TJunFileTest, ABadMarkerOrAShortFile) {
  ASSERT_EQ(fWriteTextCp932(path, "\"KJunDATA:\",1\r\n1,\"青木\"\r\n"), 0);
  std::vector<TJunPair> pairs;
  dialogs.msgAnswers.push_back(MsgAnswer::Cancel);
  const int bad = fTJunRead(path, pairs);
  EXPECT_EQ(bad, kErrHmeKeyword);
  EXPECT_TRUE(pairs.empty());
  fTJunErrorBox(bad, false);
  EXPECT_EQ(dialogs.messages().back(), "ファイルが壊れているか、先生順テキストファイルではありません。");
  EXPECT_EQ(dialogs.shown.back().buttons, MsgButtons::RetryCancel);
  ASSERT_EQ(fWriteTextCp932(path, "\"TJunDATA:\",3\r\n1,\"青木\"\r\n"), 0);
  const int shortFile = fTJunRead(path, pairs);
  EXPECT_NE(shortFile, 0);
  EXPECT_EQ(pairs.size(), 1u);
  fTJunErrorBox(shortFile, false);
  EXPECT_EQ(dialogs.messages().back(), "読み込み中にエラーが起きました。エラー原因を取り除いてやり直してください。");
  EXPECT_EQ(fTJunLastPath(), "先生順データ.txt");
}

}  // namespace
}  // namespace hm
