#include "common/gridtext.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class GridText : public DataTest {};

TEST_F(GridText, ColourCarrierCellsOfWhiteAndNumber1234) {
  SlotGrid g;
  sGridColorSET(g, 16777215, 1234);
  const int expected[][2] = {{9, 12}, {10, 34}, {11, 2}, {12, 55}, {13, 2}, {14, 55}, {15, 2}, {16, 55}};
  for (auto [p, v] : expected) EXPECT_EQ(g.at(0, p), v) << "period " << p;
  const GridColor c = sGridColorGET(g);
  EXPECT_EQ(c.Color, 16777215);
  EXPECT_EQ(c.ColorNo, 1234);
}

TEST_F(GridText, ColourRoundTripAndNumberModulo) {
  struct Case {
    int32_t color;
    int16_t no, backNo;
  };
  const Case cases[] = {{0, 0, 0}, {RGB(12, 200, 99), 9999, 9999}, {RGB(255, 0, 1), 10000, 0}, {RGB(1, 2, 3), 12345, 2345}};
  for (const Case& c : cases) {
    SlotGrid g;
    sGridColorSET(g, c.color, c.no);
    const GridColor back = sGridColorGET(g);
    EXPECT_EQ(back.Color, c.color);
    EXPECT_EQ(back.ColorNo, c.backNo);
  }
}

TEST_F(GridText, ZeroGridOfFiveDaysSixPeriodsIs126Characters) {
  const std::string block = std::string(14, '0') + "-";
  std::string want;
  for (int d = 0; d <= 5; ++d) want += block;
  want += "CJ" + std::string(34, '0');
  EXPECT_EQ(fGridToStr(SlotGrid{}, 5, 6), want);
  EXPECT_EQ(want.size(), 126u);
}

// A cell outside 0..99 (only damage brings one) is written as 0 in its two
// characters, so the cells after it stay in their places.
TEST_F(GridText, CellOutsideItsRangeKeepsTheLengthAndWritesZero) {
  SlotGrid g;
  g.at(1, 1) = -1;
  g.at(1, 2) = 100;
  g.at(2, 3) = 12345;
  g.at(2, 4) = 7;
  g.at(0, 16) = -5;
  const std::string text = fGridToStr(g, 5, 6);
  EXPECT_EQ(text.size(), 126u);
  const SlotGrid back = fStrToGrid(text, 5, 6);
  SlotGrid want;
  want.at(2, 4) = 7;
  EXPECT_EQ(back, want);
}

TEST_F(GridText, RoundTripForSeveralFrames) {
  for (auto [days, periods] : {std::pair{5, 6}, {6, 8}, {12, 16}, {1, 1}}) {
    SlotGrid g;
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) g.at(d, p) = static_cast<int16_t>((d * 7 + p * 3) % 100);
    g.at(0, 0) = 1;
    sGridColorSET(g, RGB(10, 20, 30), 77);
    gData.Nissuu = static_cast<int16_t>(days);
    gData.Jigensuu = static_cast<int16_t>(periods);
    EXPECT_EQ(fStrToGrid(fGridToStr(g)), g) << days << "x" << periods;
  }
}

TEST_F(GridText, TextWithoutTailLosesTheCarriedColour) {
  SlotGrid g;
  sGridColorSET(g, RGB(1, 2, 3), 5);
  g.at(0, 2) = 7;
  g.at(3, 4) = 90;
  std::string text = fGridToStr(g, 5, 6);
  text.resize(text.size() - 36);  // an older file: no "CJ" tail
  const SlotGrid back = fStrToGrid(text, 5, 6);
  EXPECT_EQ(back.at(0, 2), 7);  // inside the main part
  EXPECT_EQ(back.at(3, 4), 90);
  EXPECT_EQ(sGridColorGET(back).Color, 0);
  EXPECT_EQ(sGridColorGET(back).ColorNo, 0);
}

TEST_F(GridText, TailOverridesDayZeroAndOddTextsNeverFail) {
  SlotGrid g;
  g.at(0, 3) = 5;
  std::string text = fGridToStr(g, 2, 3);
  text[text.size() - 36 + 2 + 3 * 2 + 1] = '8';  // tail cell (0, 3) becomes 08
  EXPECT_EQ(fStrToGrid(text, 2, 3).at(0, 3), 8);

  EXPECT_EQ(fStrToGrid("", 5, 6), SlotGrid{});
  EXPECT_EQ(fStrToGrid("0", 5, 6), SlotGrid{});
  // A negative cell is no value a grid holds: it reads as 0.
  EXPECT_EQ(fStrToGrid("xx-5", 1, 1).at(0, 1), 0);
  EXPECT_EQ(fStrToGrid("１２３", 5, 6), SlotGrid{});
  // A frame beyond the grid reads what fits and stops at the end of the text.
  EXPECT_EQ(fStrToGrid(fGridToStr(g, 2, 3), 30000, 30000).at(0, 0), 0);
}

TEST_F(GridText, MaskInTheSettingsSurvivesAChangeOfFrame) {
  SlotGrid mask;
  mask.at(0, 0) = 1;
  mask.at(0, 1) = 1;
  mask.at(5, 6) = 1;
  mask.at(12, 16) = 1;
  gData.Nissuu = 5;
  gData.Jigensuu = 6;
  const std::string stored = fMaskToSetting(mask);
  gData.Nissuu = 0;  // start-up: no timetable yet
  gData.Jigensuu = 0;
  EXPECT_EQ(fSettingToMask(stored), mask);
  gData.Nissuu = 6;
  gData.Jigensuu = 8;
  EXPECT_EQ(fSettingToMask(stored), mask);
  // A value stored for the frame in force by an older version still reads.
  const std::string old = fGridToStr(mask, 6, 8);
  EXPECT_EQ(fSettingToMask(old).at(5, 6), 1);
  EXPECT_EQ(fSettingToMask("0"), SlotGrid{});
}

TEST_F(GridText, SubjectFlagsAndClassMaskThroughTheCarriers) {
  LessonRec l;
  l.Gozen = 1;
  l.Mask = 1;
  l.NoRenzoku = 0;
  l.TwoPerDay = 1;
  l.NoCount = 1;
  sLessonFlagSET(l);
  EXPECT_EQ(l.Grid.at(0, 4), 2);
  EXPECT_EQ(l.Grid.at(0, 5), 2);
  EXPECT_EQ(l.Grid.at(0, 6), 1);
  LessonRec back;
  back.Grid = l.Grid;
  sLessonFlagGET(back);
  EXPECT_EQ(std::tuple(back.Gozen, back.Mask, back.NoRenzoku, back.TwoPerDay, back.NoCount),
            std::tuple(1, 1, 0, 1, 1));
  // Empty cells (a file without carriers) read as off.
  LessonRec empty;
  empty.Gozen = 1;
  sLessonFlagGET(empty);
  EXPECT_EQ(empty.Gozen, 0);

  ClassRec c;
  c.Mask = 1;
  sClassMaskSET(c);
  EXPECT_EQ(c.Grid.at(0, 7), 2);
  c.Mask = 0;
  sClassMaskGET(c);
  EXPECT_EQ(c.Mask, 1);
}

}  // namespace
}  // namespace hm
