#include "platform/zero_alloc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace hm {
namespace {

struct Cell {
  int16_t a = 0;
  std::array<int16_t, 7> b{};
};
using Row = std::array<Cell, 300>;
using Rows = std::vector<Row, ZeroAlloc<Row>>;

bool allZero(const Row& r) {
  for (const Cell& c : r) {
    if (c.a != 0) return false;
    for (int16_t v : c.b)
      if (v != 0) return false;
  }
  return true;
}

// Rows that come back into use after a shrink, clear or erase read as new:
// growing writes nothing, so the old contents must not show through.
TEST(ZeroAlloc, RowsGrownAgainAfterAShrinkClearOrEraseAreEmpty) {
  Rows rows(8);
  for (Row& r : rows) r[5].a = 9, r[299].b[6] = -1;
  rows.resize(3);
  rows.resize(8);
  for (std::size_t i = 3; i < 8; ++i) EXPECT_TRUE(allZero(rows[i])) << "after shrink, row " << i;
  EXPECT_EQ(rows[2][5].a, 9);

  for (Row& r : rows) r[1].a = 4;
  rows.erase(rows.begin() + 1);
  rows.resize(8);
  EXPECT_TRUE(allZero(rows[7])) << "after erase";
  EXPECT_EQ(rows[1][1].a, 4);

  rows.clear();
  rows.resize(8);
  for (const Row& r : rows) EXPECT_TRUE(allZero(r)) << "after clear";

  Rows copy(2);
  copy[1][0].a = 3;
  rows = copy;  // copies are written, not left as the storage was
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0].a, 3);
  rows.resize(rows.capacity() + 1);  // a move into new storage keeps the rows
  EXPECT_EQ(rows[1][0].a, 3);
  EXPECT_TRUE(allZero(rows.back()));
}

}  // namespace
}  // namespace hm
