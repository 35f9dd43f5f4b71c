// The opening, layout and fit arithmetic of the auxiliary overview grid.
#include "views/grids/tenav.h"

#include <gtest/gtest.h>

#include "tests/views/views_fixture.h"

namespace hm {
namespace {

class TenavLayoutTest : public test::ViewsTest {
protected:
  void SetUp() override {
    test::ViewsTest::SetUp();
    v = TenallVars{};
  }
  TenallVars v;
};

TEST_F(TenavLayoutTest, DefaultOpeningThenLayoutCapsTheGap) {
  TenallGeom g;
  int slider = 0;
  sTenavOpenGeom(v, 7830, 14820, 30, 30, 10, std::nullopt, g, slider);
  EXPECT_EQ(v.Ydiff, 621);
  EXPECT_EQ(v.XMAX, 12);
  EXPECT_EQ(v.Xdiff, 1090);
  EXPECT_EQ(v.Hiritu, 9);
  EXPECT_EQ(v.aida, 25);  // no cap at the opening
  EXPECT_DOUBLE_EQ(g.pic1H, 5589);
  EXPECT_EQ(g.sliderMax, 28);
  EXPECT_EQ(slider, 28 + 1 - 8);  // inverted: the minimum end means most rows

  TenallGeom l;
  sGridLayout(v, 7830, 14820, 30, 30, 0, false, fTenavRule(10), l);
  EXPECT_EQ(v.Ydiff, 621);
  EXPECT_EQ(v.XMAX, 12);
  EXPECT_EQ(v.aida, 21);
  EXPECT_DOUBLE_EQ(l.pic1H, 7830 - 1620 - 621);
  EXPECT_EQ(l.sliderMax, 31);
}

TEST_F(TenavLayoutTest, StoredSizesAreCorrected) {
  EXPECT_EQ(fTenavOpenWidth(5000), 14820);
  EXPECT_EQ(fTenavOpenWidth(5121), 5121);
  EXPECT_EQ(fTenavOpenHeight(2450), 7820);
  EXPECT_EQ(fTenavOpenHeight(3000), 3000);
  TenallGeom g;
  sGridLayout(v, 2000, 5000, 30, 30, 0, false, fTenavRule(10), g);
  EXPECT_EQ(g.width, 5120);
  EXPECT_EQ(g.height, 2450);

  // A stored cell height leaving no room is taken from the rows.
  int slider = 0;
  sTenavOpenGeom(v, 7830, 14820, 30, 30, 10, 7000, g, slider);
  EXPECT_EQ(v.Ydiff, 621);
  sTenavOpenGeom(v, 7830, 14820, 30, 30, 10, 500, g, slider);
  EXPECT_EQ(v.Ydiff, 500);
}

TEST_F(TenavLayoutTest, TinyCellsNeverDivideByZero) {
  // A window no higher than its controls: every cell size held at 1.
  TenallGeom g;
  int slider = 0;
  v.YMAX = 30;
  sTenavOpenGeom(v, 1000, 600, 30, 30, 10, 0, g, slider);
  EXPECT_GE(v.Ydiff, 1);
  EXPECT_GE(v.Xdiff, 1);
  v.Hiritu = 1;
  v.YMAX = 30000;
  sGridLayout(v, 2450, 5120, 30000, 30, 0, false, fTenavRule(10), g);
  EXPECT_GE(v.Ydiff, 1);
  EXPECT_GE(v.Xdiff, 1);
  sTenavFitWidth(v, 2450, 700, 200, 1, 1);
  EXPECT_EQ(v.Xdiff, 1);
  EXPECT_EQ(v.YMAX, 129);
}

TEST_F(TenavLayoutTest, FitWidthAndWholeList) {
  const int slider = sTenavFitWidth(v, 7830, 14820, 30, 1, 28);
  EXPECT_EQ(v.Xdiff, 457);
  EXPECT_EQ(v.Ydiff, 457);
  EXPECT_EQ(v.YMAX, 11);
  EXPECT_EQ(v.iYokoFLG, 1);
  EXPECT_EQ(slider, 28 + 1 - 11);

  EXPECT_TRUE(sTenavWholeList(v, 40, 30, 41));
  EXPECT_EQ(v.YMAX, 40);
  EXPECT_EQ(v.XMAX, 30);
  EXPECT_EQ(v.iZentaiFLG, -1);
  EXPECT_FALSE(sTenavWholeList(v, 40, 30, 41));
  EXPECT_EQ(v.YMAX, 10);
  EXPECT_EQ(v.XMAX, 18);
  EXPECT_EQ(v.Hiritu, 8);
  EXPECT_EQ(v.iYokoFLG, 0);
}

}  // namespace
}  // namespace hm
