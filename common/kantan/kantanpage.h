#pragma once
// sUpdateKantanN as the grid hands it over: the rows of grade page g are
// replaced by the grid's rows (entry row excluded), which move to the end of
// the table in grid order; an empty grid removes the grade's rows.
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// One grid row: the numbers of the hidden columns and the texts shown.
struct KantanPageRow {
  int16_t Lesson = 0;
  int16_t Teach = 0;
  std::string TaniText;  // the 単位数 text; its number gives the units
  int16_t SNo = 0;
  std::string ClassBun;
  std::string Jid;
};

void sKantanPageStore(int16_t g, const std::vector<KantanPageRow>& grid);

}  // namespace hm
