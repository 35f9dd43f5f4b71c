#pragma once
// Layout of the teacher picker of the lesson table's teacher search: the
// teachers' names in columns of 7 characters laid over the grid, as many
// columns as make the names fill the area without running past it.
#include <cstdint>

namespace hm {

struct TeaPickerLayout {
  int cols = 0;
  int rows = 0;
  int fontSize = 0;  // points, so that a column holds 7 characters
};

// Starting from cols0 columns (6 when 0), for T teachers in a width × height
// area (twips).
TeaPickerLayout fTeaPickerLayout(double width, double height, int T, int cols0);

// The teacher (1..T) under a release at (x, y) twips, with the cells the
// picker drew; 0 when the point lies beside the names: left of the first
// column, right of the last one, or past the last teacher.
int fTeaPickerHit(double x, double y, double cellW, double cellH, int cols, int T);

// Where teacher k (1..T) is printed.
inline double fTeaPickerX(int k, int cols, double cellW) { return ((k - 1) % cols) * cellW + 100; }
inline double fTeaPickerY(int k, int cols, double cellH) { return ((k - 1) / cols) * cellH; }

}  // namespace hm
