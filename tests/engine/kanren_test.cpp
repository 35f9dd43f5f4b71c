#include "engine/search/kanren.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class KanrenTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    KanrenCount = 0;
    gData.KanrenList.clear();
  }
  void TearDown() override {
    KanrenCount = 0;
    DataTest::TearDown();
  }
  // Appends as the collectors do: grow first, then fill.
  void collect(std::initializer_list<std::pair<int, int>> items) {
    for (auto [kind, index] : items) {
      sKanrenReDim(static_cast<int16_t>(KanrenCount + 1));
      ++KanrenCount;
      gData.KanrenList[KanrenCount] = {KanrenCount, static_cast<int16_t>(kind), static_cast<int16_t>(index)};
    }
  }
  std::vector<std::pair<int, int>> shown() const {
    std::vector<std::pair<int, int>> v;
    for (int i = 1; i <= KanrenCount; ++i) {
      EXPECT_EQ(gData.KanrenList[i].Row, i);
      v.emplace_back(gData.KanrenList[i].Kind, gData.KanrenList[i].Index);
    }
    return v;
  }
};

TEST_F(KanrenTest, SortsDropsRepeatsAndHiddenKinds) {
  collect({{4, 5}, {1, 2}, {4, 5}, {2, 7}, {1, 1}});
  sKanrenNarabi();
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(shown(), (V{{1, 1}, {1, 2}, {4, 5}}));  // rooms hidden by default
  EXPECT_EQ(gData.KanrenList.size(), 5u);           // 0..count + 1

  KanrenCount = 0;
  gData.KanrenList.clear();
  gOpt.TenaVFLGC = 0;
  collect({{4, 5}, {1, 2}, {4, 5}, {1, 1}});
  sKanrenNarabi();
  EXPECT_EQ(shown(), (V{{4, 5}}));
}

TEST_F(KanrenTest, OneEntryStaysAndAllHiddenEmpties) {
  collect({{2, 3}});
  sKanrenNarabi();
  EXPECT_EQ(KanrenCount, 1);
  EXPECT_EQ(gData.KanrenList[1].Kind, 2);

  gOpt.TenaVFLGC = gOpt.TenaVFLGT = 0;
  collect({{1, 1}, {4, 2}});
  sKanrenNarabi();
  EXPECT_EQ(KanrenCount, 0);
}

TEST_F(KanrenTest, CountBeyondTheListIsReadAsTheList) {
  collect({{4, 1}, {1, 1}});
  KanrenCount = 40;
  sKanrenNarabi();
  EXPECT_EQ(KanrenCount, 2);
}

}  // namespace
}  // namespace hm
