/*
 * Checks the marks drawn for piece states and the replacing of double quotes.
 */
#include "common/komaglyph.h"

#include <gtest/gtest.h>

#include <string>

#include "common/crlfcut.h"

namespace hm {
namespace {

TEST(KomaGlyph, EachStateHasItsMarkAndUnknownStatesKeepTheCell) {
  struct Case {
    int16_t stat;
    const char* glyph;
  };
  // The last digit picks first, middle, last or single piece; the twenties and forties draw fixed
  // pieces, so 21 gives ≪.
  for (const Case k : {Case{0, ""}, Case{10, "○"}, Case{30, "○"}, Case{11, "＜"}, Case{31, "＜"}, Case{12, "－"},
                       Case{32, "－"}, Case{13, "＞"}, Case{33, "＞"}, Case{20, "確"}, Case{40, "確"},
                       Case{21, "≪"}, Case{41, "≪"}, Case{22, "＝"}, Case{42, "＝"}, Case{23, "≫"},
                       Case{43, "≫"}})
    EXPECT_EQ(std::string(fKomaGlyph(k.stat)), k.glyph) << k.stat;
  // Null is distinct from the empty text of state 0, which clears the cell.
  for (int16_t s : {1, 9, 14, 19, 24, 50, -10, 99}) EXPECT_EQ(fKomaGlyph(s), nullptr) << s;
}

TEST(QuoteReplace, DoubleQuotesBecomeSingleOnes) {
  EXPECT_EQ(fQuoteReplace("a\"b\"”c"), "a'b'’c");
  // The opening curly quote is left alone.
  EXPECT_EQ(fQuoteReplace("“x”"), "“x’");
}

}  // namespace
}  // namespace hm
