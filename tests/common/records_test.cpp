/*
 * Pins the basic rules of the record types: fixed-length texts measured in characters, a slot
 * record limited to ten entries, and the digits of a piece state. The cases need no fixture, since
 * they work on local values and pure functions.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "common/globals.h"

namespace hm {
namespace {

TEST(FixStr, PadsCutsAndCountsCharactersNotBytes) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", "    "},
      {"ab", "ab  "},
      {"abcdef", "abcd"},
      {"１年Ａ組です", "１年Ａ組"},  // four multi-byte characters
      {"数学", "数学  "},
  };
  for (const Case& c : cases) {
    FixStr<4> s = c.in;
    EXPECT_EQ(s.view(), c.out) << c.in;
  }
  FixStr<4> def;
  EXPECT_EQ(def, "    ");
}

TEST(FixStr, CharAccessAndReplaceKeepLength) {
  FixStr<6> m = "　　　　　　";
  m.setChar(3, "高");
  m.setChar(1, "a");
  // Positions run from 1 to 6 here. Writing at 7 changes nothing and reading at 0 gives an empty
  // string.
  m.setChar(7, "x");  // outside: ignored
  EXPECT_EQ(m.view(), "a　高　　　");
  EXPECT_EQ(m.charAt(3), "高");
  EXPECT_EQ(m.charAt(0), "");
  FixStr<32> koma;
  koma.setChar(2, "○");
  EXPECT_EQ(koma.charAt(2), "○");
  EXPECT_EQ(koma.charAt(1), " ");
}

TEST(FixStr, BrokenUtf8NeverOverrunsTheBuffer) {
  FixStr<2> s = std::string_view("\xE3\x81\xFF\xFF\xFF", 5);
  // Two characters of at most four UTF-8 bytes each give the bound of 8.
  EXPECT_LE(s.byteSize(), 8);
  EXPECT_EQ(s.byteSize(), 2);  // two single broken bytes
}

TEST(Records, CopyingARecordNeedsNoHeapForFixedTexts) {
  static_assert(std::is_trivially_copyable_v<FixStr<16>>);
  static_assert(std::is_trivially_copyable_v<KomaSlotRow>);
  static_assert(std::is_trivially_copyable_v<SlotGrid>);
  static_assert(slotIndex(12, 16) == kSlotCount - 1);
}

TEST(Records, SlotKeepsTenEntriesAndTheNewestAsTheTenth) {
  KomaSlot s;
  KomaSlotNo n;
  // Entry 11 finds the record full and overwrites entry 10, so entry 9 still holds 9 and the count
  // stays at 10.
  for (int i = 1; i <= 11; ++i) sSlotEntryAdd(s, n, static_cast<int16_t>(i), 1, 1, 10);
  EXPECT_EQ(s.SlotCnt, 10);
  EXPECT_EQ(s.SlotIdx[9], 9);
  EXPECT_EQ(s.SlotIdx[10], 11);
}

TEST(Records, KomaStatDigits) {
  // A state is a base in tens plus a place digit: 23 splits into base 20 and the last place.
  EXPECT_EQ(komaStatBase(23), 20);
  EXPECT_EQ(komaStatPlace(23), kPlaceLast);
  EXPECT_TRUE(komaStatIsFixed(41));
  EXPECT_FALSE(komaStatIsFixed(31));
  // The first argument is the offset within the block, counted from 0, and the second is the block
  // length. Offset 1 of 3 is therefore a middle piece and offset 2 of 3 the last.
  EXPECT_EQ(komaPlaceOf(0, 1), kPlaceSingle);
  EXPECT_EQ(komaPlaceOf(1, 3), kPlaceMiddle);
  EXPECT_EQ(komaPlaceOf(2, 3), kPlaceLast);
}

}  // namespace
}  // namespace hm
