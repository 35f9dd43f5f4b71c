// The builder's entries held for their window's own button (OK, 設定, 次へ,
// 印刷...), each a cell: the button pressed, the entry found where it puts
// it (tests/roads/road_take.h).
#include <gtest/gtest.h>

#include "tests/roads/road_table.h"
#include "tests/roads/road_take.h"

namespace hm::test {
namespace {

// Cells that fail on faults found and being mended, by a pattern of their
// names (window_box_OwnTake).
const std::vector<road_table_detail::Finding> kTakeFindings = {};

HM_TAKE_ROAD_ROWS(Builder, RoadWindows, builderRoadTable, kAppName, kTakeFindings);

}  // namespace
}  // namespace hm::test
