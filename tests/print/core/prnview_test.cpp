// The arithmetic of the live preview and the preview window.
#include <gtest/gtest.h>

#include "print/core/prnview.h"

namespace hm {
namespace {

TEST(PrnViewTest, TheLivePreviewFitsTheDesignViewport) {
  const PrnBox tall = fPrnLiveFit(11000, 16000, 5100, 5160);
  EXPECT_DOUBLE_EQ(tall.height, 5000);
  EXPECT_DOUBLE_EQ(tall.width, 11000 * 5000 / 16000.0);
  const PrnBox wide = fPrnLiveFit(16000, 11000, 5100, 5160);
  EXPECT_DOUBLE_EQ(wide.width, 5000);
  EXPECT_DOUBLE_EQ(wide.height, 11000 * 5000 / 16000.0);
  // A viewport lower than wide: the height bounds the page.
  const PrnBox low = fPrnLiveFit(11000, 16000, 5100, 3000);
  EXPECT_DOUBLE_EQ(low.height, 2900);
}

TEST(PrnViewTest, ScrollBarsStepTwoTwipsAndStayInRange) {
  const PrnBar b = fPrnLiveBar(5020, 10000, 5160, -1000);
  EXPECT_EQ(b.large, 2460);
  EXPECT_EQ(b.small, 250);
  EXPECT_EQ(b.max, 2420);
  EXPECT_EQ(b.value, 500);
  EXPECT_EQ(fPrnLiveBar(5020, 10000, 5160, -9000).value, 2420);
  EXPECT_EQ(fPrnLiveBar(5020, 10000, 5160, 30).value, 0);
}

TEST(PrnViewTest, ZoomLimitAndShrinkPlacement) {
  EXPECT_TRUE(fPrnZoomAllowed(49999, 49999));
  EXPECT_FALSE(fPrnZoomAllowed(50000, 100));
  EXPECT_FALSE(fPrnZoomAllowed(100, 50000));
  EXPECT_DOUBLE_EQ(fPrnShrinkPos(-9000, 10000, 5000), -5000);
  EXPECT_DOUBLE_EQ(fPrnShrinkPos(-1000, 10000, 5000), -1000);
  EXPECT_DOUBLE_EQ(fPrnShrinkPos(-1000, 4000, 5000), 0);
}

TEST(PrnViewTest, PreviewWindowBox) {
  // Load: frame height = outer height − 600, width by the page's shape.
  PreViewBox b = fPreViewBox(PreViewStep::Load, 9000, 7300, 1560, 0, 0, 11000, 16000, 2);
  EXPECT_DOUBLE_EQ(b.frame.height, 6700);
  EXPECT_DOUBLE_EQ(b.frame.width, 11000 * 6700 / 16000.0);
  EXPECT_DOUBLE_EQ(b.surface.width, b.frame.width);
  // Landscape in a narrow window: the width bounds it.
  b = fPreViewBox(PreViewStep::Resize, 6000, 7300, 1560, 0, 0, 16000, 11000, 0);
  EXPECT_DOUBLE_EQ(b.frame.width, 4440);
  EXPECT_DOUBLE_EQ(b.frame.height, 11000 * 4440 / 16000.0);
  // Zoom step 1 on paint: the surface doubles, the frame takes what the window holds.
  b = fPreViewBox(PreViewStep::Paint, 9000, 7300, 1560, 0, 3000, 11000, 16000, 1);
  EXPECT_DOUBLE_EQ(b.surface.height, 6000);
  EXPECT_DOUBLE_EQ(b.frame.height, 6000);
  EXPECT_DOUBLE_EQ(b.frame.width, b.surface.width);
  EXPECT_DOUBLE_EQ(fPreViewScrollBack(-1000), 0);
  EXPECT_DOUBLE_EQ(fPreViewScrollOn(-1000, 6000, 4000), -2000);
  EXPECT_DOUBLE_EQ(fPreViewScrollOn(-1500, 6000, 4000), -2000);
  EXPECT_EQ(fPrnPageLabel(2), " 2 頁");
}

}  // namespace
}  // namespace hm
