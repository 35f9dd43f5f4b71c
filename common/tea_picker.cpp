/*
 * Searches for a column count by trial, one column up or down at a time, and turns a point back
 * into a teacher number. The hit test numbers cells row by row, so it needs the column count and
 * cell sizes the names were drawn with.
 */
#include "common/tea_picker.h"

#include <cmath>

#include "platform/text.h"

namespace hm {

TeaPickerLayout fTeaPickerLayout(double width, double height, int T, int cols0) {
  TeaPickerLayout l;
  if (width <= 0 || height <= 0) return l;
  const float a = static_cast<float>(height / width * 7);
  int cols = cols0 > 0 ? cols0 : 6;
  auto rowsOf = [&](int c) { return CIntClamp(c * static_cast<double>(a)); };
  // In a square area a is 7: for 100 teachers the count falls from 6 through 5 to 4, whose 28 rows
  // hold 112 names, and 100 >= 3 * 7 * 3 ends the search.
  for (int guard = 0; guard < 1000; ++guard) {
    const int rows = rowsOf(cols);
    l = {cols, rows, static_cast<int>(width / 20 / 7 / cols)};
    if (static_cast<long>(rows) * cols < T) {
      ++cols;
      continue;
    }
    if (rows - T / cols <= 2) break;
    if (T >= (cols - 1) * static_cast<int>(a) * (cols - 1)) break;
    // One column fewer that cannot hold every name would only lead back
    // here: the count would swing between the two for ever.
    if (cols <= 1 || static_cast<long>(rowsOf(cols - 1)) * (cols - 1) < T) break;
    --cols;
  }
  return l;
}

int fTeaPickerHit(double x, double y, double cellW, double cellH, int cols, int T) {
  if (cellW <= 0 || cellH <= 0 || cols <= 0 || x < 100 || y < 0) return 0;
  const int col = static_cast<int>(std::floor((x - 100) / cellW)) + 1;
  const int row = static_cast<int>(std::floor((y + 1) / cellH));
  if (col > cols) return 0;
  const long k = col + static_cast<long>(cols) * row;
  return k >= 1 && k <= T ? static_cast<int>(k) : 0;
}

}  // namespace hm
