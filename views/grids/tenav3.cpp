/*
 * Copies the related items into the grid's own rows and supplies a layout rule that fills the
 * window with them.
 */
#include "views/grids/tenav3.h"

#include <algorithm>

#include "common/globals.h"
#include "engine/base/kanren.h"
#include "views/grids/tenav.h"

namespace hm {

void sKanrenRowsSET(TenallVars& v) {
  const auto& list = gData.KanrenList;
  const int count = std::clamp<int>(KanrenCount, 0, std::max<int>(static_cast<int>(list.size()) - 1, 0));
  // Record 0 and one spare record at the end stay blank: count 3 gives five records.
  v.KanrenRows.assign(count + 2, KanrenRec{});
  for (int k = 0; k <= count && k < static_cast<int>(list.size()); ++k) v.KanrenRows[k] = list[k];
  v.KanrenRows[0] = KanrenRec{};
  v.KanrenRowCnt = static_cast<int16_t>(count);
}

GridLayoutRule fTenav3Rule(int fontRatio) {
  GridLayoutRule r{kTenavMargin, kTenavMinHeight, fontRatio, true};
  r.rowsFill = true;
  return r;
}

}  // namespace hm
