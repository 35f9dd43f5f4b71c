/*
 * Checks the icon strip pixel by pixel, and the two functions that turn a state or a verdict into
 * a cell number. The pixel tests read the cells cut by fPicClip1 rather than the whole strip, so
 * drawing and cutting are covered together. Cells count from 0 along the rows: cell n lies in row
 * n / 8 and column n % 8, and the column gives the base colour. Cell 26, for instance, is row 3,
 * column 2, a white band on green.
 */
#include "views/grids/iconstrip.h"

#include <gtest/gtest.h>

#include "tests/views/views_fixture.h"

namespace hm {
namespace {

constexpr int32_t kGrey = RGB(204, 204, 204);
using test::kWhite;
constexpr int32_t kRed = RGB(255, 32, 64);
// Indexed by column. Entry 0 equals kGrey, so in column 0 a plain cell cannot be told from its
// border.
constexpr int32_t kBases[8] = {RGB(204, 204, 204), RGB(128, 192, 255), RGB(128, 255, 128), RGB(255, 255, 128),
                               RGB(255, 127, 127), RGB(63, 63, 191),   RGB(64, 192, 64),   RGB(192, 64, 64)};

// Pixel (x, y) of cell n, read from the picture the views draw.
int32_t cellPixel(int n, int x, int y) {
  // Taken apart and repacked through RGB() so that the result compares directly with the constants
  // above, which are built the same way.
  const QColor c = QColor::fromRgb(fPicClip1().GraphicCell(n).pixel(x, y));
  return RGB(c.red(), c.green(), c.blue());
}

TEST(IconStrip, PictureIsCutIntoSixtyFourCellsWithGreyBorders) {
  test::ensureProgramApp();
  const QImage strip = fIconStripImage();
  // 8 cells of 33 pixels make 264. Each cell keeps a border one pixel wide, which leaves 1..31 as
  // its interior.
  EXPECT_EQ(strip.size(), QSize(264, 264));
  EXPECT_EQ(fPicClip1().CellCount(), 64);
  EXPECT_EQ(fPicClip1().CellWidth(), 33);
  for (int n : {0, 9, 40, 57, 63})
    for (auto [x, y] : {std::pair{0, 0}, {32, 0}, {0, 32}, {32, 32}, {16, 0}, {0, 16}, {32, 16}, {16, 32}})
      EXPECT_EQ(cellPixel(n, x, y), kGrey) << n << " " << x << "," << y;
  // The base colour of each column fills a plain cell of row 0.
  for (int col = 0; col < 8; ++col) {
    // (1, 1) and (31, 31) are opposite corners of the interior, so a border thicker than one pixel
    // would fail here too.
    EXPECT_EQ(cellPixel(col, 1, 1), kBases[col]) << col;
    EXPECT_EQ(cellPixel(col, 31, 31), kBases[col]) << col;
  }
  // Valid cells are 0..63; a number just outside on either side gives a null image.
  EXPECT_TRUE(fPicClip1().GraphicCell(64).isNull());
  EXPECT_TRUE(fPicClip1().GraphicCell(-1).isNull());
}

TEST(IconStrip, SymbolsOfTheRowsEndWhereTheDescriptionSays) {
  test::ensureProgramApp();
  struct Case {
    int cell, x, y;
    int32_t color;
  };
  const int32_t blue = kBases[1], green = kBases[2];
  // Edges are pinned by pairs, the last pixel inside a shape and the first one outside. For cell
  // 33, 25 + 26 = 51 is red and 25 + 25 = 50 is still the base colour.
  const Case cases[] = {
      // Large disc of cell 9: y 4..28 in its middle column, x 3..29 in its middle row.
      {9, 16, 4, kWhite}, {9, 16, 3, blue}, {9, 16, 28, kWhite}, {9, 16, 29, blue},
      {9, 3, 16, kWhite}, {9, 2, 16, blue}, {9, 29, 16, kWhite}, {9, 30, 16, blue},
      // Small disc of cell 17: y 10..22, x 9..23.
      {17, 16, 10, kWhite}, {17, 16, 9, blue}, {17, 16, 22, kWhite}, {17, 16, 23, blue},
      {17, 9, 16, kWhite}, {17, 8, 16, blue}, {17, 23, 16, kWhite}, {17, 24, 16, blue},
      // Band of cell 26: y 11..19 across the interior.
      {26, 1, 11, kWhite}, {26, 31, 19, kWhite}, {26, 16, 10, green}, {26, 16, 20, green},
      // Triangles: x + y >= 51, 35, 24.
      {33, 25, 26, kRed}, {33, 25, 25, blue}, {41, 17, 18, kRed}, {41, 17, 17, blue},
      {49, 12, 12, kRed}, {49, 11, 12, blue},
      // Square of cell 58: x and y 10..22.
      {58, 10, 10, kWhite}, {58, 22, 22, kWhite}, {58, 9, 16, green}, {58, 16, 23, green},
      // Exceptions: column 0 of rows 4..6 all white, column 7 triangles white, cell 57 two bars.
      {32, 1, 1, kWhite}, {40, 1, 1, kWhite}, {48, 31, 31, kWhite},
      {39, 31, 31, kWhite}, {39, 1, 1, kBases[7]}, {55, 20, 20, kWhite},
      {57, 10, 1, kWhite}, {57, 22, 10, kWhite}, {57, 16, 11, blue}, {57, 16, 21, blue}, {57, 16, 22, kWhite},
      {57, 16, 31, kWhite}, {57, 9, 5, blue},
  };
  for (const Case& c : cases) EXPECT_EQ(cellPixel(c.cell, c.x, c.y), c.color) << c.cell << " " << c.x << "," << c.y;
}

TEST(IconStrip, SwapSourceAndTargetDifferOnlyInTheDiscAndForbiddenCellsInTheirRedShare) {
  test::ensureProgramApp();
  int differ = 0, red41 = 0, red49 = 0;
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 33; ++x) {
      const int32_t a = cellPixel(9, x, y), b = cellPixel(17, x, y);
      // Both cells share the light blue base and the smaller disc lies within the larger, so a
      // differing pixel must be white in cell 9 and base in cell 17.
      if (a != b) {
        ++differ;
        EXPECT_EQ(a, kWhite);  // only the larger disc of cell 9 adds white
        EXPECT_EQ(b, kBases[1]);
      }
      red41 += cellPixel(41, x, y) == kRed;
      red49 += cellPixel(49, x, y) == kRed;
      // Cell 1 is the plain cell of the same column: no symbol, hence no white.
      EXPECT_NE(cellPixel(1, x, y), kWhite);
    }
  EXPECT_GT(differ, 0);
  EXPECT_EQ(cellPixel(41, 1, 1), cellPixel(49, 1, 1));  // same light blue base
  // The interior has 31 * 31 = 961 pixels. x + y >= 35 covers 406 of them, between the bounds 320
  // and 640.
  EXPECT_GT(red41, 31 * 31 / 3);
  EXPECT_LT(red41, 31 * 31 * 2 / 3);
  // x + y >= 24 covers 708 pixels, above the 640 that cell 41 stays under.
  EXPECT_GT(red49, 31 * 31 * 2 / 3);
}

TEST(IconStrip, StatesAndVerdictsChooseTheirCells) {
  // Some states are their own cell number, others are mapped: 10 goes to 2, 11 and 13 share 58, 90
  // and 91 share 41.
  const std::pair<int, int> back[] = {{0, 0},   {1, 1},   {9, 9},   {17, 17}, {57, 57}, {10, 2},  {11, 58},
                                      {13, 58}, {20, 6},  {22, 62}, {30, 3},  {33, 59}, {40, 4},  {41, 60},
                                      {90, 41}, {91, 41}, {99, 49}, {25, 25}};
  for (auto [state, cell] : back) EXPECT_EQ(fBackCell(state), cell) << state;
  struct V {
    int code, mode, osidasi, cell;
  };
  // The code alone does not settle the cell. Code 24 gives 22 in mode 2 but 25 in mode 1; code 27
  // in mode 2 gives 18 with osidasi 0 and 3 with osidasi 1.
  const V verdicts[] = {{0, 2, 1, 10},  {10, 2, 1, 33}, {11, 1, 1, 33}, {20, 2, 1, 18}, {22, 5, 1, 18},
                        {20, 1, 1, 26}, {21, 2, 1, 25}, {24, 2, 1, 22}, {24, 1, 1, 25}, {25, 2, 1, 6},
                        {27, 2, 0, 18}, {27, 2, 1, 3},  {27, 1, 0, 3},  {30, 2, 1, 34}, {38, 2, 1, 34},
                        {42, 2, 1, 34}, {41, 2, 1, 41}, {35, 2, 1, 35}, {52, 2, 1, 24}, {62, 2, 1, 5},
                        {63, 2, 1, 5},  {99, 2, 1, 0},  {54, 2, 1, 24}, {98, 2, 1, 0}};
  for (const V& v : verdicts) EXPECT_EQ(fTeianMark(v.code, v.mode, v.osidasi), v.cell) << v.code << " " << v.mode;
}

}  // namespace
}  // namespace hm
