// The proposal mask grid: where a click lands and what it changes.
#include "common/options/optmask.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class OptMaskTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    SchoolBuilder b(5, 6);
    gData.SchoolGrid.at(3, 6) = kSlotNone;
    m = fOptMaskMetrics(6000, 7000);
  }
  OptMaskMetrics m;
};

TEST_F(OptMaskTest, MetricsCentreTheImagesInTheirPitch) {
  EXPECT_DOUBLE_EQ(m.ImgW, 1000);
  EXPECT_DOUBLE_EQ(m.PitchX, 1200);
  EXPECT_DOUBLE_EQ(m.MarginX, 100);
  EXPECT_DOUBLE_EQ(m.ImgH, 1000);
  EXPECT_DOUBLE_EQ(m.PitchY, 7000.0 / 6);
  int d = 0, p = 0;
  ASSERT_TRUE(fOptMaskAt(m, 1250, 2400, d, p));
  EXPECT_EQ(d, 2);
  EXPECT_EQ(p, 3);
}

TEST_F(OptMaskTest, ClicksToggleFreeAndMaskedSlotsOnly) {
  int d = 0, p = 0;
  ASSERT_TRUE(fOptMaskAt(m, 2500, 6900, d, p));  // day 3, period 6: no lessons
  EXPECT_EQ(fOptMaskImage(d, p), kSlotNone);
  EXPECT_TRUE(fOptMaskToggle(d, p));
  EXPECT_EQ(gOpt.OptMaskGrid.at(3, 6), 1);
  EXPECT_EQ(fOptMaskImage(3, 6), 24);
  EXPECT_EQ(gData.DataChanged, 1);  // the mask is saved with the timetable
  EXPECT_TRUE(fOptMaskToggle(3, 6));
  EXPECT_EQ(gOpt.OptMaskGrid.at(3, 6), 0);
  EXPECT_EQ(fOptMaskImage(3, 6), kSlotNone);

  gOpt.OptMaskGrid.at(1, 1) = 2;
  EXPECT_FALSE(fOptMaskToggle(1, 1));
  EXPECT_EQ(gOpt.OptMaskGrid.at(1, 1), 2);
}

TEST_F(OptMaskTest, ClicksOutsideTheWeekAreIgnored) {
  int d = 0, p = 0;
  EXPECT_FALSE(fOptMaskAt(m, 6000, 100, d, p));   // right edge: day 6
  EXPECT_FALSE(fOptMaskAt(m, 100, 7000, d, p));   // bottom edge: period 7
  EXPECT_FALSE(fOptMaskAt(m, -1, 100, d, p));
  EXPECT_FALSE(fOptMaskToggle(0, 1));  // the header cells are CheckMASK's
  EXPECT_FALSE(fOptMaskToggle(6, 1));
  EXPECT_EQ(gOpt.OptMaskGrid.at(0, 1), 0);
  gData.Nissuu = 0;
  EXPECT_FALSE(fOptMaskAt(fOptMaskMetrics(6000, 7000), 10, 10, d, p));
}

}  // namespace
}  // namespace hm
