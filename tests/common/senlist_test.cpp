// The numbering of the ordered check lists: ticks, unticks, typed positions
// and the ordered choice.
#include "common/senlist.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

std::vector<int> jun(const std::vector<SenItem>& w) {
  std::vector<int> out;
  for (std::size_t k = 1; k < w.size(); ++k) out.push_back(w[k].JunNo);
  return out;
}

TEST(SenList, TicksUnticksAndTypedPositions) {
  std::vector<SenItem> w(4);  // A, B, C
  int16_t n = 0;
  for (int i = 1; i <= 3; ++i) sSenTick(w, n, i);
  EXPECT_EQ(jun(w), (std::vector<int>{1, 2, 3}));
  subJunTsume(w, n, 1);
  EXPECT_EQ(jun(w), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(n, 2);
  sSenTick(w, n, 1);
  EXPECT_EQ(jun(w), (std::vector<int>{3, 1, 2}));

  struct Case {
    const char* typed;
    int16_t shown;
    std::vector<int> after;  // from A 1, B 2, C 3, typed into C
  } cases[] = {{"1", 1, {2, 3, 1}}, {"9", 3, {1, 2, 3}}, {"0", 1, {2, 3, 1}}, {"x", 1, {2, 3, 1}},
               {"２", 2, {1, 3, 2}}, {"1.5", 2, {1, 3, 2}}, {"", 0, {1, 2, 0}}};
  for (const Case& c : cases) {
    std::vector<SenItem> v(4);
    int16_t m = 0;
    for (int i = 1; i <= 3; ++i) sSenTick(v, m, i);
    EXPECT_EQ(fSenJunType(v, m, 3, c.typed), c.shown) << c.typed;
    EXPECT_EQ(jun(v), c.after) << c.typed;
  }
}

TEST(SenList, OrderedChoiceListsTheRecordsByPosition) {
  std::vector<SenItem> w(5);
  int16_t n = 0;
  for (int i : {3, 1, 4}) sSenTick(w, n, i);
  const std::vector<SenItem> o = fSenOrdered(w, n, 6);
  ASSERT_EQ(o.size(), 6u);
  EXPECT_EQ(o[0].ItemNo, 3);
  EXPECT_EQ(o[1].ItemNo, 3);
  EXPECT_EQ(o[2].ItemNo, 1);
  EXPECT_EQ(o[3].ItemNo, 4);
  EXPECT_EQ(o[4].ItemNo, 0);
  EXPECT_EQ(o[1].ChkFlg, 1);
  // Indexes outside the list are ignored.
  sSenTick(w, n, 9);
  subJunTsume(w, n, 0);
  EXPECT_EQ(n, 3);
}

// The exam lists trust their running counter: a tick numbers on past the
// list's length where JunModel, capped at its count, leaves the item ticked
// without a number.
TEST(SenList, TickNumbersPastTheCountWhereTheModelStops) {
  for (const int cap : {0, 2}) {
    std::vector<SenItem> w(3);
    int16_t n = 2;  // a counter already at the count
    const JunTick r = sJunTickAt(w, n, 1, cap);
    EXPECT_EQ(r, cap == 0 ? JunTick::Numbered : JunTick::Full) << cap;
    EXPECT_EQ(w[1].JunNo, cap == 0 ? 3 : 0) << cap;
    EXPECT_EQ(w[1].ChkFlg, 1) << cap;
  }
}

}  // namespace
}  // namespace hm
