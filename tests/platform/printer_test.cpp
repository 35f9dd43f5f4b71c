/*
 * Drives a recording print target through text, numbers, ruled lines and page changes, reading
 * back the pen position and the recorded items. It then checks the printer service before and
 * while a scripted one is installed.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include "platform/print_script.h"

namespace hm {
namespace {

TEST(PrintTargetTest, PrintEndingsMovePenFromTheScaleOrigin) {
  RecordingPrintTarget t;
  t.FontSize = 10;  // a half-width letter 100 twips, a line 240
  t.ScaleLeft = -850;
  t.ScaleTop = -567;
  ASSERT_EQ(t.Print("ab", PrintEnd::Semicolon), 0);
  EXPECT_DOUBLE_EQ(t.CurrentX, 200);
  EXPECT_DOUBLE_EQ(t.items[0].x1, 850);  // twips from the printable corner
  EXPECT_DOUBLE_EQ(t.items[0].y1, 567);
  // The pen stands at 200, which is 1050 from the left edge at -850; three half-width letters add
  // 300.
  t.Print("abc", PrintEnd::Comma);  // ends 1350 from the left edge: the next zone starts at 1400
  EXPECT_DOUBLE_EQ(t.CurrentX, -850 + 1400);
  t.Print("印刷");
  EXPECT_DOUBLE_EQ(t.CurrentX, -850);
  EXPECT_DOUBLE_EQ(t.CurrentY, 240);
  // Two full-width characters at 200 each and two half-width ones at 100 make 600.
  EXPECT_DOUBLE_EQ(t.TextWidth("印刷ｱa"), 600);
  t.PrintNumber(5);
  t.PrintNumber(-12);
  EXPECT_EQ(t.texts(), (std::vector<std::string>{"ab", "abc", "印刷", " 5 ", "-12 "}));
}

TEST(PrintTargetTest, DrawModeOneDrawsBlackAndFailuresAreReported) {
  RecordingPrintTarget t;
  t.ForeColor = 0x0000FF;
  t.DrawWidth = 3;
  t.Line(0, 0, 100, 0);
  t.DrawMode = 1;
  // Mode 1 overrides even the colour passed in the call.
  t.Line(0, 0, 100, 0, 0x00FF00);
  EXPECT_EQ(t.items[0].color, 0x0000FF);
  EXPECT_EQ(t.items[1].color, 0);
  EXPECT_EQ(t.items[1].drawWidth, 3);
  t.Print("name");  // coloured names stay coloured on a black-ruled page
  EXPECT_EQ(t.items[2].color, 0x0000FF);
  t.NewPage();
  EXPECT_EQ(t.Page(), 2);
  t.failing = true;
  EXPECT_EQ(t.Print("x"), kPrinterError);
  EXPECT_EQ(t.EndDoc(), kPrinterError);
}

TEST(PrinterServiceTest, WithoutPrintersNothingIsCurrentAndDrawingFails) {
  EXPECT_EQ(printers().currentName(), "");
  DeviceSettings d;
  EXPECT_FALSE(printers().values(d));
  EXPECT_EQ(printers().target().Print("x"), kPrinterError);
  ScriptedPrinters s;
  s.add("Lbp");
  setPrinterService(&s);
  EXPECT_TRUE(fPrinterNameEq(printers().currentName(), "LBP"));
  // The service was given the address of a local, so it must be uninstalled before the test
  // returns.
  setPrinterService(nullptr);
}

}  // namespace
}  // namespace hm
