// Texts set smaller to fit their room: down to the smallest size that is
// read (a text already below it keeps its size), then cut at their end, on a
// drawing surface and on a button's caption.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "platform/qt/caption_fit.h"
#include "platform/qt/draw_surface.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

TEST(TextFit, SmallerDownToTheFloorThenCutAtTheEnd) {
  // The recording surface sets a wide character FontSize × 20 twips wide.
  struct Case {
    const char* text;
    double font, room;
    double fitted;
    const char* shown;
  };
  const Case cases[] = {
      {"山田", 9, 400, 9, "山田"},                        // fits as it is
      {"山田太郎", 9, 640, 8, "山田太郎"},                // smaller, above the floor
      {"山田太郎先生", 9, 500, kFitFontFloor, "山田太"},  // the floor, then cut
      {"山田太郎", 5, 300, 5, "山田太"},                  // already below: kept, cut
      {"山田", 9, 50, kFitFontFloor, "山"},               // the first character stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RecordingSurface s;
    s.FontSize = c.font;
    EXPECT_EQ(fFontToFit(s, c.text, c.room), c.shown);
    EXPECT_NEAR(s.FontSize, c.fitted, 1e-9);
  }
}

TEST(TextFit, ACaptionIsCutBelowTheFloorAndWholeAgainWhenItFits) {
  test::ensureQtApp();
  QCheckBox box(QString::fromUtf8("総合的な学習の時間の探究"));
  QFont f = box.font();
  f.setPointSizeF(9);
  box.setFont(f);
  box.resize(70, 20);
  sCaptionFontToFit(&box);
  EXPECT_GE(box.font().pointSizeF(), kFitFontFloor);
  const QString shown = box.text();
  EXPECT_LT(shown.size(), 12);
  EXPECT_TRUE(QString::fromUtf8("総合的な学習の時間の探究").startsWith(shown));
  EXPECT_EQ(box.toolTip().toStdString(), "総合的な学習の時間の探究");
  // Wider, and at its size again: the whole caption comes back.
  box.resize(400, 20);
  box.setFont(f);
  sCaptionFontToFit(&box);
  EXPECT_EQ(box.text().toStdString(), "総合的な学習の時間の探究");
  EXPECT_EQ(box.font().pointSizeF(), 9);
  EXPECT_TRUE(box.toolTip().isEmpty());
}

}  // namespace
}  // namespace hm
