/*
 * Checks how the text of a timetable file is split into items and turned into numbers, apart from
 * any file or global data. A tokenizer moves forward through its text with each call, so a case
 * that tests two number types builds a new one for each. The last two tests cover helpers that do
 * not fail: one takes the number at the start of a text, the other flattens line breaks.
 */
#include "common/hmetoken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/crlfcut.h"

namespace hm {
namespace {

std::vector<std::string> items(std::string_view text) {
  HmeTokenizer t(text);
  std::vector<std::string> out;
  std::string_view v;
  while (t.item(v) == 0) out.emplace_back(v);
  return out;
}

TEST(HmeTokenizer, ItemsCloseAtCommasAndLineEndsButNotInsideQuotes) {
  using V = std::vector<std::string>;
  // CR LF, a lone LF and a lone CR each close one item, and CR LF adds no empty item in between.
  // Two commas in a row do give an empty item, and blanks around an item are dropped.
  const std::pair<const char*, V> cases[] = {
      {"1,-2,\"ab\"\r\n", V{"1", "-2", "ab"}},
      {"\"a,b\",\"\"\r\n3\r\n", V{"a,b", "", "3"}},
      {"\"line\r\nbreak\",4\r\n", V{"line\r\nbreak", "4"}},
      {"  7  ,  \"x\"  ,8\n9\r10", V{"7", "x", "8", "9", "10"}},
      {"\"q\"junk,5\r\n", V{"q", "5"}},  // after the closing quote up to the delimiter is dropped
      {"1,,2\r\n", V{"1", "", "2"}},
      {"last", V{"last"}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(items(text), want) << text;
}

TEST(HmeTokenizer, EndOfTextAndOpenQuoteAreReadsPastTheEnd) {
  HmeTokenizer t("1\r\n");
  int16_t v = 0;
  EXPECT_EQ(t.int16(v), 0);
  // The line end is consumed together with the item before it, so nothing is left after the 1.
  EXPECT_TRUE(t.atEnd());
  EXPECT_EQ(t.int16(v), kErrPastEnd);
  std::string s;
  // An open quote takes in the line ends and commas that follow, so it runs to the end of the
  // text.
  HmeTokenizer open("\"never closed\r\n1,2\r\n");
  EXPECT_EQ(open.text(s), kErrPastEnd);
}

TEST(HmeTokenizer, NumbersByType) {
  struct Case {
    const char* text;
    int e16;
    int16_t v16;
    int e8;
  };
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Range is judged by the target
  // type, so 256 is valid for 16 bits but overflows a byte.
  const Case cases[] = {
      {"0", 0, 0, 0},         {"-1", 0, -1, kErrHmeOverflow},     {"32767", 0, 32767, kErrHmeOverflow},
      {"32768", kErrHmeOverflow, 0, kErrHmeOverflow},          {"-32769", kErrHmeOverflow, 0, kErrHmeOverflow},
      {"255", 0, 255, 0},     {"256", 0, 256, kErrHmeOverflow},   {"\"12\"", 0, 12, 0},
      {"2.5", 0, 2, 0},       {"3.5", 0, 4, 0},                   {"abc", kErrHmeTypeMismatch, 0, kErrHmeTypeMismatch},
      {"\"\"", kErrHmeTypeMismatch, 0, kErrHmeTypeMismatch},         {"1x", kErrHmeTypeMismatch, 0, kErrHmeTypeMismatch},
      {"99999999999999999999", kErrHmeOverflow, 0, kErrHmeOverflow},
  };
  for (const Case& c : cases) {
    int16_t v = 0;
    uint8_t b = 0;
    EXPECT_EQ(HmeTokenizer(c.text).int16(v), c.e16) << c.text;
    if (c.e16 == 0) {
      EXPECT_EQ(v, c.v16) << c.text;
    }
    EXPECT_EQ(HmeTokenizer(c.text).byte(b), c.e8) << c.text;
  }
  int32_t l = 0;
  EXPECT_EQ(HmeTokenizer("-2147483648").int32(l), 0);
  EXPECT_EQ(l, INT32_MIN);
}

TEST(HmeTokenizer, KeywordReadsItsNumberBeforeComparing) {
  int16_t n = 0;
  EXPECT_EQ(HmeTokenizer("\"CLASS:\",12\r\n").keyword("CLASS:", &n), 0);
  EXPECT_EQ(n, 12);
  // The count is stored even though the keyword is wrong, so a caller finds 7 in n despite the
  // error.
  EXPECT_EQ(HmeTokenizer("\"CLASs:\",7\r\n").keyword("CLASS:", &n), kErrHmeKeyword);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(HmeTokenizer("\"J-room:\",0\r\n").keyword("J-Room:"), kErrHmeKeyword);
}

TEST(HmeTokenizer, LeadingNumberNeverFails) {
  EXPECT_EQ(fHmeLeadingNumber("12ab"), 12);
  EXPECT_EQ(fHmeLeadingNumber("  -3"), -3);
  EXPECT_EQ(fHmeLeadingNumber("dummy"), 0);
  EXPECT_EQ(fHmeLeadingNumber(""), 0);
  EXPECT_EQ(fHmeLeadingNumber("-"), 0);
}

TEST(CrLfCut, LineBreaksBecomeBlanksAndEndsAreTrimmed) {
  EXPECT_EQ(sCrLfCut(""), "");
  EXPECT_EQ(sCrLfCut(" 1年\r\nA組  "), "1年  A組");
  // Breaks turn into blanks before the ends are trimmed, so a lone break vanishes. Full-width
  // blanks are not trimmed, as the next line shows.
  EXPECT_EQ(sCrLfCut("\r\n"), "");
  EXPECT_EQ(sCrLfCut("　全角　"), "　全角　");
}

}  // namespace
}  // namespace hm
