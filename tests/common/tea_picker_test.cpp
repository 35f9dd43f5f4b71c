#include "common/tea_picker.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(TeaPicker, LayoutFromSixColumns) {
  struct Case {
    double w, h;
    int T, cols, rows;
  };
  for (const Case& k : {Case{2000, 1000, 45, 4, 14}, Case{4000, 1000, 100, 8, 14}, Case{4000, 1000, 45, 6, 10}}) {
    const TeaPickerLayout l = fTeaPickerLayout(k.w, k.h, k.T, 0);
    EXPECT_EQ(l.cols, k.cols) << k.w << " " << k.T;
    EXPECT_EQ(l.rows, k.rows) << k.w << " " << k.T;
    EXPECT_EQ(l.fontSize, static_cast<int>(k.w / 20 / 7 / l.cols));
  }
  // Shapes where one column fewer cannot hold the names end, and an empty
  // area lays out nothing.
  for (int T : {0, 1, 7, 300, 2000}) {
    const TeaPickerLayout l = fTeaPickerLayout(7000, 600, T, 0);
    EXPECT_GE(static_cast<long>(l.cols) * l.rows, T) << T;
  }
  EXPECT_EQ(fTeaPickerLayout(0, 100, 10, 0).cols, 0);
}

TEST(TeaPicker, ClickBesideTheNamesPicksNobody) {
  // 4 columns of cells 1400 × 200 twips, 10 teachers.
  EXPECT_EQ(fTeaPickerHit(150, 10, 1400, 200, 4, 10), 1);
  EXPECT_EQ(fTeaPickerHit(100 + 1400 * 3 + 5, 10, 1400, 200, 4, 10), 4);
  EXPECT_EQ(fTeaPickerHit(150, 250, 1400, 200, 4, 10), 5);
  EXPECT_EQ(fTeaPickerHit(50, 250, 1400, 200, 4, 10), 0);                // left margin
  EXPECT_EQ(fTeaPickerHit(100 + 1400 * 4 + 5, 10, 1400, 200, 4, 10), 0);  // right of the last column
  EXPECT_EQ(fTeaPickerHit(100 + 1400 * 2 + 5, 450, 1400, 200, 4, 10), 0); // past the last teacher
}

}  // namespace
}  // namespace hm
