/*
 * Checks twip and pixel conversion, widget placement and colour packing against fixed numbers;
 * tests that set the shared dpi override put 0 back at their end.
 */
#include "platform/qt/twips.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/forms.h"
#include "platform/qt/color.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

struct DpiCase {
  double dpi;
  double twips;
  int pixels;
};

TEST(TwipsTest, ConvertsThroughTheLogicalDpi) {
  // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 7 (0.47) gives 0 and 8 (0.53) gives 1: rounded,
  // not truncated.
  const DpiCase cases[] = {
      {96, 1440, 96}, {96, 15, 1}, {96, 8804, 587}, {96, 7, 0}, {96, 8, 1}, {120, 1440, 120}, {120, 12, 1},
  };
  for (const DpiCase& c : cases) {
    Twips::setDpiOverride(c.dpi);
    EXPECT_EQ(Twips::toPixels(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
  }
  Twips::setDpiOverride(96);
  EXPECT_DOUBLE_EQ(Twips::perPixel(), 15.0);
  // The round trip is lossy: 8804 twips give 587 pixels, which give back 8805.
  EXPECT_EQ(Twips::fromPixels(587), 8805);
  EXPECT_EQ(Twips::toPixels(120, 240, 1100, 300), QRect(8, 16, 73, 20));
  Twips::setDpiOverride(0);
}

TEST(TwipsTest, PlacesControlsAndPublishesTheScreen) {
  // Qt needs its application object before any QWidget is constructed.
  test::ensureQtApp();
  Twips::setDpiOverride(96);
  QWidget parent;
  auto* w = new QWidget(&parent);
  Twips::place(w, 60, 20, 1100, 300);
  EXPECT_EQ(w->geometry(), QRect(4, 1, 73, 20));
  Twips::publishScreenSize();
  EXPECT_GT(screenTwips().width, 0);
  Twips::setDpiOverride(0);
}

TEST(ColorTest, ClassicLongsAndPalette) {
  EXPECT_EQ(RGB(255, 0, 0), 0x0000FF);
  EXPECT_EQ(RGB(0, 0, 255), 0xFF0000);
  // Red is the low byte: 240 is F0, 200 is C8.
  EXPECT_EQ(RGB(240, 200, 0), 0x00C8F0);
  EXPECT_EQ(QBColor(10), RGB(0, 255, 0));
  EXPECT_EQ(QBColor(16), 0);
  EXPECT_EQ(toQColor(RGB(250, 100, 250)), QColor(250, 100, 250));
  EXPECT_EQ(fromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));
}

}  // namespace
}  // namespace hm
