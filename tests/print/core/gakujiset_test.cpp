// The school-administration export settings: the field choice as a check
// list, the ready-made choices and the choice kept per text-output set.
#include <gtest/gtest.h>

#include <vector>

#include "common/datainit.h"
#include "common/globals.h"
#include "platform/settings.h"
#include "print/core/gakujiset.h"
#include "print/core/txtsettei.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class GakujiSetTest : public DataTest {
protected:
  void TearDown() override {
    gOut = OutputState{};
    DataTest::TearDown();
  }
  static std::vector<int16_t> numbers(const PrnJunModel& m) {
    std::vector<int16_t> v;
    for (int k = 1; k <= kGakujiFieldCount; ++k) v.push_back(m.number(k));
    return v;
  }
};

TEST_F(GakujiSetTest, FirstStartPresetsAndSelectAll) {
  sGakujiChoiceLoad();  // nothing stored: the first ready-made choice
  PrnJunModel m = fGakujiModel();
  EXPECT_EQ(m.max(), 7);
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{1, 0, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  m.untick(4);  // numbered 3 of 7
  EXPECT_EQ(m.max(), 6);
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{1, 0, 2, 0, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  sGakujiPreset(m, 2);
  EXPECT_EQ(m.max(), 11);
  EXPECT_EQ(numbers(m), (std::vector<int16_t>{1, 0, 2, 3, 4, 6, 8, 10, 5, 7, 9, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(m.selectAll());
  EXPECT_EQ(m.number(2), 12);
  for (int k = 13; k <= 21; ++k) EXPECT_EQ(m.number(k), k) << k;
  // Every number handed out: ticking the field again keeps its number; a
  // field unticked and ticked with 21 numbers in use warns once.
  EXPECT_FALSE(m.tick(21));
  EXPECT_EQ(m.number(21), 21);
}

TEST_F(GakujiSetTest, TypedNumbersMoveTheOthers) {
  PrnJunModel m;
  sGakujiPreset(m, 1);  // fields 1,3,4,5,6,7,8 numbered 1..7
  EXPECT_EQ(m.typed(6, "2"), "2");  // the field numbered 5 to 2
  EXPECT_EQ(numbers(m)[2], 3);
  EXPECT_EQ(numbers(m)[3], 4);
  EXPECT_EQ(numbers(m)[4], 5);
  EXPECT_EQ(m.typed(6, "３０"), "7");  // above the count: the last place
  EXPECT_EQ(m.typed(6, "0"), "1");     // below 1: the first place
  EXPECT_EQ(m.number(1), 2);
}

TEST_F(GakujiSetTest, ChoiceKeptPerSetAndReadBackWithoutGaps) {
  gOut.gstrCSVReg = "3";
  PrnJunModel m;
  sGakujiPreset(m, 1);
  m.untick(1);
  m.tick(21);
  sGakujiModelStore(m);
  EXPECT_EQ(gOut.GakujiCnt, 7);
  sGakujiChoiceSave();
  EXPECT_EQ(GetSetting(kAppName, "GAKUJI3", "21"), "7");
  EXPECT_EQ(GetSetting(kAppName, "GAKUJI3", "1"), "0");
  EXPECT_EQ(GetSetting(kAppName, "GAKUJI3", "3"), "1");
  EXPECT_EQ(GetSetting(kAppName, "GAKUJI3", "RENZOKU"), " 0");

  // A stored 1, 2, 5 reads as 1, 2, 3.
  gOut.gstrCSVReg = "4";
  SaveSetting(kAppName, "GAKUJI4", "2", "1");
  SaveSetting(kAppName, "GAKUJI4", "20", "2");
  SaveSetting(kAppName, "GAKUJI4", "19", "5");
  sGakujiChoiceLoad();
  m = fGakujiModel();
  EXPECT_EQ(m.max(), 3);
  EXPECT_EQ(m.number(2), 1);
  EXPECT_EQ(m.number(20), 2);
  EXPECT_EQ(m.number(19), 3);
}

// A set switch brings the new set's fields: exporting or closing after it
// would otherwise use and store the old set's choice under the new one.
TEST_F(GakujiSetTest, SetSwitchReloadsTheFields) {
  gOut.gstrCSVReg = "0";
  sGakujiChoiceLoad();
  EXPECT_EQ(gOut.GakujiCnt, 7);
  SaveSetting(kAppName, "GAKUJI2", "21", "1");
  sTxtSetSwitch(2);
  EXPECT_EQ(gOut.gstrCSVReg, "2");
  EXPECT_EQ(gOut.GakujiCnt, 1);
  EXPECT_EQ(gOut.GakujiPos[21], 1);
  EXPECT_EQ(gOut.GakujiSel[1], 0);
}

TEST(GakujiSetPlaces, ColumnsRowsAndWidths) {
  EXPECT_EQ(fGakujiPlace(1).left, 600);
  EXPECT_EQ(fGakujiPlace(20).left, 2520);
  EXPECT_EQ(fGakujiPlace(20).top, 240 + 5 * 360);
  EXPECT_EQ(fGakujiPlace(18).top, 240 + 4 * 360);
  EXPECT_EQ(fGakujiPlace(21).width, 1776);
  EXPECT_EQ(fGakujiPlace(19).left, 6360);
  EXPECT_STREQ(fGakujiCaption(21), "科目略称１＋通番");
}

}  // namespace
}  // namespace hm
