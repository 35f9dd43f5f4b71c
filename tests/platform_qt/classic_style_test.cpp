// The classic measures of the windows' style.
#include "platform/qt/classic_style.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::test {
namespace {

// A check box or option button set lower than its 13 px box (a 180-twip or
// 150-twip row) keeps its place and grows down to hold the box whole; one
// as high or higher keeps its size, even after the layout places it again.
TEST(ClassicStyle, LowCheckBoxesGrowToHoldTheirBox) {
  ensureQtApp();
  Twips::setDpiOverride(96);
  QWidget w;
  w.setStyle(fClassicStyle());
  w.resize(400, 200);
  auto* low = new QCheckBox(QString::fromUtf8("ｸﾗｽ略称2の表示"), &w);
  Twips::place(low, 380, 480, 1692, 180);
  auto* lower = new QRadioButton(QString::fromUtf8("大"), &w);
  Twips::place(lower, 120, 900, 420, 150);
  auto* high = new QCheckBox(QString::fromUtf8("属性表示"), &w);
  Twips::place(high, 120, 1500, 972, 240);
  for (QWidget* c : {static_cast<QWidget*>(low), static_cast<QWidget*>(lower), static_cast<QWidget*>(high)})
  {
    c->setStyle(fClassicStyle());
    c->setFont(fJapaneseFont(7.8));
  }
  w.show();
  EXPECT_EQ(low->geometry(), QRect(Twips::toPixels(380), 32, Twips::toPixels(1692), 13));
  EXPECT_EQ(lower->geometry(), QRect(8, 60, 28, 13));
  EXPECT_EQ(high->height(), 16);
  Twips::place(low, 380, 480, 1692, 180);
  EXPECT_EQ(low->height(), 13);
  expectTextsFit(&w);
  Twips::setDpiOverride(0);
}

}  // namespace
}  // namespace hm::test
