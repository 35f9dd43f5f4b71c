/*
 * Checks two drawing targets that share the same calls and take coordinates in twips:
 * RecordingSurface, which keeps each call as an item that can be read back, and ImageSurface,
 * which paints pixels. The recording tests need no Qt application or DPI, because they compare
 * stored numbers. The pixel tests, with PictureBox and PictureClip, run in a fixture that fixes
 * the scale at 15 twips per pixel. The last test sends one cut-out picture through both targets.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/qt/color.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/picture_clip.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

using Op = RecordingSurface::Op;

TEST(RecordingSurfaceTest, RecordsPrimitivesWithColoursInTwips) {
  RecordingSurface s;
  s.ForeColor = RGB(0, 0, 255);
  s.BackColor = RGB(240, 240, 240);
  s.Cls();
  s.BoxFill(0, 0, 580, 280, RGB(240, 240, 240));
  s.Box(0, 0, 580, 280, RGB(128, 128, 128));
  s.Line(0, 0, 580, 280);  // ForeColor
  s.FillStyle = FillSolid;
  s.FillColor = RGB(1, 2, 3);
  s.Box(10, 10, 20, 20, 0);
  // Fatal on mismatch, because the lines below index items[0] to items[4].
  ASSERT_EQ(s.items.size(), 5u);
  EXPECT_EQ(s.items[0].op, Op::Cls);
  EXPECT_EQ(s.items[0].color, RGB(240, 240, 240));
  EXPECT_EQ(s.items[1].op, Op::BoxFill);
  EXPECT_EQ(s.items[2].op, Op::Box);
  EXPECT_EQ(s.items[2].color, RGB(128, 128, 128));
  // No FillStyle had been set when this box was drawn, so its fill is -1; the later box, drawn
  // under FillSolid, carries FillColor.
  EXPECT_EQ(s.items[2].fill, -1);
  EXPECT_EQ(s.items[3].op, Op::Line);
  EXPECT_EQ(s.items[3].color, RGB(0, 0, 255));
  EXPECT_DOUBLE_EQ(s.items[3].x2, 580);
  EXPECT_DOUBLE_EQ(s.items[3].y2, 280);
  EXPECT_EQ(s.items[4].op, Op::Box);
  EXPECT_EQ(s.items[4].fill, RGB(1, 2, 3));
  EXPECT_DOUBLE_EQ(s.CurrentX, 20);  // the pen ends at the second corner
}

TEST(RecordingSurfaceTest, PrintMovesThePenAndMeasuresWithoutFonts) {
  RecordingSurface s;
  s.FontSize = 10;
  s.FontName = "ＭＳ ゴシック";
  s.ForeColor = RGB(255, 10, 0);
  s.CurrentX = 40;
  s.CurrentY = 120;
  s.Print("残り 3 駒", false);
  // At size 10 a full-width character counts 200 twips and a half-width one 100. The text has
  // three of each (the spaces and the digit are half-width), so the pen goes from 40 to 940. The
  // false argument keeps it on the same line.
  EXPECT_DOUBLE_EQ(s.CurrentX, 40 + 3 * 200 + 3 * 100);
  EXPECT_DOUBLE_EQ(s.CurrentY, 120);
  s.Print("ｶﾀｶﾅ");
  EXPECT_DOUBLE_EQ(s.CurrentX, 0);
  // Without the second argument Print ends the line: CurrentX returns to 0 and CurrentY grows by
  // 240, the line height at size 10.
  EXPECT_DOUBLE_EQ(s.CurrentY, 120 + 240);
  const auto texts = s.itemsOf(Op::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "残り 3 駒");
  EXPECT_DOUBLE_EQ(texts[0].x1, 40);
  EXPECT_DOUBLE_EQ(texts[0].y1, 120);
  EXPECT_EQ(texts[0].color, RGB(255, 10, 0));
  EXPECT_DOUBLE_EQ(texts[0].fontSize, 10);
  EXPECT_EQ(texts[0].fontName, "ＭＳ ゴシック");
  EXPECT_DOUBLE_EQ(s.TextWidth("ｶﾀｶﾅ"), 400);
}

class ImageSurfaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    // 1440 twips per inch at 96 DPI gives 15 twips per pixel, the factor behind the pixel
    // positions in these tests.
    Twips::setDpiOverride(96);
  }
  void TearDown() override { Twips::setDpiOverride(0); }
};

TEST_F(ImageSurfaceTest, FilledBoxLandsOnThePixelsOfItsTwips) {
  ImageSurface s(QSize(40, 30));
  s.BackColor = RGB(255, 255, 255);
  s.Cls();
  // 150..300 twips = pixels 10..20, both corners included.
  s.BoxFill(150, 150, 300, 300, RGB(0, 255, 0));
  EXPECT_EQ(s.pixel(10, 10), RGB(0, 255, 0));
  EXPECT_EQ(s.pixel(20, 20), RGB(0, 255, 0));
  EXPECT_EQ(s.pixel(9, 10), RGB(255, 255, 255));
  EXPECT_EQ(s.pixel(21, 20), RGB(255, 255, 255));
  s.Box(0, 0, 450, 300, RGB(255, 0, 0));
  EXPECT_EQ(s.pixel(0, 0), RGB(255, 0, 0));
  // 450 and 300 twips are pixels 30 and 20, so the outline includes its far corner.
  EXPECT_EQ(s.pixel(30, 20), RGB(255, 0, 0));
  EXPECT_EQ(s.pixel(15, 15), RGB(0, 255, 0));  // an outline leaves the inside alone
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 600);
  EXPECT_GT(s.TextWidth("駒"), 0);
}

TEST_F(ImageSurfaceTest, PictureBoxKeepsItsDrawingOverRepaintsAndGrowth) {
  PictureBox box;
  box.AutoRedraw = true;
  box.resize(20, 20);
  box.setBackColor(RGB(0, 0, 0));
  box.BoxFill(0, 0, 150, 150, RGB(255, 255, 128));
  QImage shown(box.size(), QImage::Format_RGB32);
  box.render(&shown);
  EXPECT_EQ(fromQColor(shown.pixelColor(5, 5)), RGB(255, 255, 128));
  box.resize(40, 40);
  // The fill reached pixel 10, so (5, 5) must survive the resize, while (30, 30) lies outside the
  // old 20 x 20 area.
  EXPECT_EQ(box.pixel(5, 5), RGB(255, 255, 128));
  EXPECT_EQ(box.pixel(30, 30), RGB(0, 0, 0));  // new area in BackColor
}

TEST_F(ImageSurfaceTest, PictureBoxShowsAPictureAndCanTakeItsSize) {
  PictureBox box;
  box.AutoRedraw = true;
  box.AutoSize = true;
  QImage cell(33, 33, QImage::Format_RGB32);
  cell.fill(QColor(128, 192, 255));
  box.setPicture(cell);
  EXPECT_EQ(box.size(), QSize(33, 33));
  EXPECT_EQ(box.pixel(32, 32), RGB(128, 192, 255));
}

TEST_F(ImageSurfaceTest, PaintEventRunsOnlyWithoutAutoRedraw) {
  PictureBox box;
  box.resize(10, 10);
  int paints = 0;
  box.Paint = [&] {
    ++paints;
    box.BoxFill(0, 0, 150, 150, RGB(1, 2, 3));
  };
  QImage shown(box.size(), QImage::Format_RGB32);
  box.render(&shown);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(fromQColor(shown.pixelColor(2, 2)), RGB(1, 2, 3));
  box.AutoRedraw = true;
  // The Paint handler is still attached; with AutoRedraw on, rendering no longer calls it, so the
  // count stays at 1.
  box.render(&shown);
  EXPECT_EQ(paints, 1);
}

TEST_F(ImageSurfaceTest, PictureClipCutsCellsRowByRow) {
  QImage strip(8 * 33, 8 * 33, QImage::Format_RGB32);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      // The painter lives for one pass, so none is active on the strip when it is cut up. Together
      // the 64 fills cover the whole uninitialised image.
      QPainter p(&strip);
      p.fillRect(c * 33, r * 33, 33, 33, QColor(r * 30, c * 30, 7));
    }
  PictureClip clip(strip, 8, 8);
  EXPECT_EQ(clip.CellCount(), 64);
  EXPECT_EQ(clip.CellWidth(), 33);
  // Cells count from 0 along each row, so 58 is row 7, column 2, filled with (7 * 30, 2 * 30, 7) =
  // (210, 60, 7).
  const QImage cell = clip.GraphicCell(8 * 7 + 2);
  EXPECT_EQ(cell.size(), QSize(33, 33));
  EXPECT_EQ(cell.pixelColor(16, 16), QColor(210, 60, 7));
  EXPECT_TRUE(clip.GraphicCell(64).isNull());
  EXPECT_TRUE(clip.GraphicCell(-1).isNull());

  // Stretched into a rectangle of a surface, and recorded as that picture.
  ImageSurface s(QSize(66, 66));
  // 990 twips are 66 pixels, so the 33-pixel cell is doubled to cover the surface.
  s.PaintPicture(cell, 0, 0, 990, 990);
  EXPECT_EQ(s.pixel(60, 60), RGB(210, 60, 7));
  RecordingSurface rec;
  rec.PaintPicture(cell, 10, 20, 300, 150);
  ASSERT_EQ(rec.items.size(), 1u);
  EXPECT_EQ(rec.items[0].picture, clip.GraphicCell(58));
  // For a picture x2 holds the width passed in, not the right edge, which would be 310.
  EXPECT_DOUBLE_EQ(rec.items[0].x2, 300);
}

}  // namespace
}  // namespace hm
