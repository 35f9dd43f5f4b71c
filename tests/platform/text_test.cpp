/*
 * Pins down the text helpers: conversion between UTF-8 and CP932, width and case folding, slicing
 * by character, and number parsing, rounding and formatting. Most tests run a table of inputs and
 * expected results through one function and print the failing input. Strings are UTF-8 throughout,
 * so lengths and positions count characters, while LenB counts the bytes the CP932 form would
 * take.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace hm {
namespace {

// Characters whose CP932 bytes the stored files depend on.
TEST(Cp932, KnownCharactersRoundTrip) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"ⅩⅣ", "\x87\x5D\x87\x57"},  // NEC row 13 roman numerals
      {"～", "\x81\x60"},            // wave dash as Windows writes it
      {"○", "\x81\x9B"},
      {"　", "\x81\x40"},
      {"①", "\x87\x40"},
      {"－", "\x81\x7C"},
      {"髙", "\xFB\xFC"},  // IBM extension kanji
      {"﨑", "\xFA\xB1"},
      {"ｶ", "\xB6"},
      {"ｶﾞ", "\xB6\xDE"},
      {"A1 ", "A1 "},
      {"時間割", "\x8E\x9E\x8A\xD4\x8A\x84"},
  };
  // Each row is checked both ways, so a character that encodes properly but decodes to a lookalike
  // also fails.
  for (const auto& c : cases) {
    std::string bytes;
    EXPECT_TRUE(cp932Encode(c.utf8, bytes)) << c.utf8;
    EXPECT_EQ(bytes, c.bytes) << c.utf8;
    EXPECT_EQ(fromCp932(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp932, NecSelectedIbmRowDecodesToTheSameKanji) {
  // ED/EE rows hold the IBM kanji again; they decode to the same character,
  // which is then written in the IBM row.
  EXPECT_EQ(fromCp932("\xED\x40"), fromCp932("\xFA\x5C"));
}

TEST(Cp932, UnmappableBecomesQuestionMarkAndReportsLoss) {
  std::string bytes;
  // One question mark stands for each character, not for each UTF-8 byte: the emoji takes four
  // bytes and still gives one mark. The rest of the text is encoded all the same, although the
  // result is false.
  EXPECT_FALSE(cp932Encode("aéb😀c", bytes));
  EXPECT_EQ(bytes, "a?b?c");
  EXPECT_FALSE(cp932Encode("¥", bytes));
  EXPECT_EQ(bytes, "?");
  EXPECT_TRUE(cp932Encode("", bytes));
  EXPECT_EQ(bytes, "");
}

TEST(Cp932, InvalidBytesDecodeToReplacementCharacter) {
  EXPECT_EQ(fromCp932("\x81"), "\xEF\xBF\xBD");        // truncated lead byte
  // The literal is split because B is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(fromCp932("A\xFF" "B"), "A\xEF\xBF\xBD" "B");  // byte with no meaning
  EXPECT_EQ(fromCp932("\x81\x20"), "\xEF\xBF\xBD ");   // bad trail byte is kept
  // Every single and double byte pattern decodes without trouble.
  std::string all;
  for (int b = 0; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
    all.push_back(static_cast<char>(255 - b));
  }
  EXPECT_FALSE(fromCp932(all).empty());
}

// LenB has to agree with the encoder for characters without a CP932 form too, whatever the encoder
// puts in their place. The loop stops below 0x10000, so three UTF-8 bytes are enough for the
// hand-built input.
TEST(Cp932, LenBMatchesEncodedLengthForEveryBmpCharacter) {
  for (char32_t c = 1; c < 0x10000; ++c) {
    // Surrogates are not characters of their own and have no valid UTF-8 form.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string utf8;
    if (c < 0x80) {
      utf8 = static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      // U+3042, for example, splits into E3 81 82: the top 4 bits, the middle 6 and the low 6.
      utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    }
    ASSERT_EQ(LenB(utf8), static_cast<int>(toCp932(utf8).size())) << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(Text, WidthConversion) {
  struct Case {
    const char* narrow;
    const char* wide;
  };
  // Every pair must hold in both directions. A voicing mark joins the kana before it where a
  // single character exists, as in ガ; ワ has none in CP932, so its mark stays a second character.
  const Case cases[] = {
      {"ｶﾞ", "ガ"},  {"ﾊﾟ", "パ"},       {"ｳﾞ", "ヴ"},          {"ｱｲｳ", "アイウ"},
      {"AZaz09", "ＡＺａｚ０９"},        {" ", "　"},            {"-+()", "－＋（）"},
      {"ｰ", "ー"},   {"ﾜﾞ", "ワ゛"},     {"ｶﾞｷﾞﾊﾟ1", "ガギパ１"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toWide(c.narrow), c.wide) << c.narrow;
    EXPECT_EQ(toNarrow(c.wide), c.narrow) << c.wide;
  }
  // Two half-width characters have become one, so widening can shorten a text.
  EXPECT_EQ(Len(toWide("ｶﾞ")), 1);
  // A mark with nothing to join becomes the spacing mark CP932 has.
  EXPECT_EQ(toWide("ﾞ"), "゛");
  // Kanji, hiragana and symbols with no CP932 half-width form stay.
  EXPECT_EQ(toNarrow("漢字かな○■→￥"), "漢字かな○■→￥");
  EXPECT_EQ(toWide("漢字かな"), "漢字かな");
}

TEST(Text, FoldForCaseBlindMatching) {
  struct Case {
    const char* in;
    // False lowers the letters only, full-width ones included; true also turns hiragana into
    // katakana and narrows what has a narrow form.
    bool kanaAndWidth;
    const char* out;
  };
  const Case cases[] = {
      {"MathＡＢＣ科", false, "mathａｂｃ科"},  // width kept, letters lowered
      {"ひらがな１", false, "ひらがな１"},
      {"MathＡＢＣ科", true, "mathabc科"},
      {"えいごＡ１", true, "ｴｲｺﾞa1"},  // hiragana as katakana, then narrow
      {"ゖぁ", true, "ヶｧ"},  // the ends of the hiragana block; ヶ has no narrow form
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fFoldText(c.in, c.kanaAndWidth), c.out) << c.in;
}

TEST(Text, TrimOnlyAsciiBlanks) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(Trim("　a　"), "　a　");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Text, CharacterSlices) {
  const std::string s = "時間割ab";
  EXPECT_EQ(Len(s), 5);
  // Three kanji at two bytes and two letters at one: 6 + 2 = 8.
  EXPECT_EQ(LenB(s), 8);
  // The half-width kana and its mark take one byte each, the kanji two and the letter one.
  EXPECT_EQ(LenB("ｶﾞ漢a"), 5);
  EXPECT_EQ(Left(s, 2), "時間");
  EXPECT_EQ(Left(s, 9), s);
  EXPECT_EQ(Left(s, 0), "");
  EXPECT_EQ(Right(s, 3), "割ab");
  EXPECT_EQ(Right(s, 9), s);
  // Positions start at 1, so 2 is the second character. A start past the end gives an empty text,
  // and without a length the rest is taken.
  EXPECT_EQ(Mid(s, 2, 2), "間割");
  EXPECT_EQ(Mid(s, 3), "割ab");
  EXPECT_EQ(Mid(s, 9), "");
  // Padding counts characters: two kanji and two blanks make 4, though they take 6 bytes in CP932.
  EXPECT_EQ(FixLen("時間", 4), "時間  ");
  EXPECT_EQ(FixLen(s, 2), "時間");
  EXPECT_EQ(FixLen("", 0), "");
  // Only the first character of the pattern is repeated.
  EXPECT_EQ(String(3, "＊x"), "＊＊＊");
  EXPECT_EQ(String(0, "a"), "");
}

TEST(Text, Val) {
  struct Case {
    const char* text;
    double value;
  };
  // Val reads the longest number at the start and ignores the rest; blanks and tabs are skipped,
  // even between digits, and D serves as an exponent letter like E. Hex of up to four digits is
  // taken as a signed 16-bit value, so &HFFFF is -1, while &H10000 is 65536.
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {"  12", 12},
      {"1 2 3", 123},
      {"\t-4.5x", -4.5},
      {"+7", 7},
      {"3.5.6", 3.5},
      {".5", 0.5},
      {"1e3", 1000},
      {"1.5E-2", 0.015},
      {"2D2", 200},
      {"12e", 12},
      {"12abc", 12},
      {"&H1F", 31},
      {"&hff", 255},
      {"&HFFFF", -1},
      {"&H10000", 65536},
      {"&O17", 15},
      {"&17", 15},
      {"&H", 0},
      {"-", 0},
      {"１２", 0},  // full-width digits are not a number
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Text, IsNumeric) {
  struct Case {
    const char* text;
    bool numeric;
  };
  // Here the whole text must be a number, unlike Val: "12a", "1e" and "1 2" are refused, though
  // Val gets a value from such texts. Blanks are accepted at the ends only, and not alone.
  const Case cases[] = {
      {"", false},    {" ", false},   {"12", true},     {" 12 ", true},  {"-3", true},
      {"+3.5", true}, {".5", true},   {"5.", true},     {".", false},    {"1e5", true},
      {"1e", false},  {"1 2", false}, {"12a", false},   {"&H1F", true},  {"&HG", false},
      {"-", false},   {"１", false},  {"1.2.3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
}

TEST(Text, CIntRoundsHalfToEvenAndReportsOverflow) {
  struct Case {
    double v;
    bool ok;
    int16_t out;
  };
  // Rounding comes before the range check: 32767.5 goes to the even 32768, which no longer fits.
  // On failure the output keeps its earlier value, here the 99 set before each call.
  const Case cases[] = {
      {2.5, true, 2},      {3.5, true, 4},       {-2.5, true, -2},     {-3.5, true, -4},
      {2.4, true, 2},      {2.6, true, 3},       {32767, true, 32767}, {-32768, true, -32768},
      {32768, false, 99},  {-32769, false, 99},  {32767.5, false, 99}, {NAN, false, 99},
      {INFINITY, false, 99},
  };
  for (const auto& c : cases) {
    int16_t out = 99;
    EXPECT_EQ(CInt(c.v, out), c.ok) << c.v;
    EXPECT_EQ(out, c.out) << c.v;
  }
  int32_t l = 7;
  EXPECT_TRUE(CLng(2147483647.0, l));
  EXPECT_EQ(l, 2147483647);
  EXPECT_TRUE(CLng(-0.5, l));
  EXPECT_EQ(l, 0);
  l = 7;
  EXPECT_FALSE(CLng(2147483648.0, l));
  EXPECT_EQ(l, 7);
  // The clamping form has no failure to report: values out of range stop at the nearest limit, and
  // 4.5 still rounds to the even 4.
  EXPECT_EQ(CIntClamp(40000), 32767);
  EXPECT_EQ(CIntClamp(-40000), -32768);
  EXPECT_EQ(CIntClamp(4.5), 4);
}

TEST(Text, StrFormatReplace) {
  // Numbers that are not negative keep a blank in the place of the sign.
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(-5), "-5");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(FormatDate(2024, 4, 1), "2024/04/01");
  EXPECT_EQ(FormatTime(9, 5, 0), "09:05:00");
  EXPECT_EQ(Replace("a,b,,c", ",", ", "), "a, b, , c");
  // Matches are taken from the left and do not overlap: the first two letters become b and the
  // third is left over.
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  // An empty search text matches nothing, so the input comes back unchanged.
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace hm
