// The builder's grids walked by the keyboard (tests/roads/road_keys.h): each
// cell that opens an editor reached by the arrow keys from another row and
// opened by Return, by Space, and by a double click.
#include <gtest/gtest.h>

#include "tests/roads/road_keys.h"
#include "tests/roads/road_table.h"

namespace hm::test {
namespace {

// Cells that fail on faults found and being mended, by a pattern of their
// names (window_box_road).
const std::vector<road_table_detail::Finding> kGridFindings = {
    {"frmSJyugyo_Grid0",
     "the table's school gives 選択・合同・展開・TT授業の設定 a group of two member rows: its grid has no rows to "
     "walk by the keys until the school gives it more",
     true, "nothing to walk"},
};

HM_GRID_ROAD_ROWS(Builder, RoadWindows, builderRoadTable, kGridFindings);

}  // namespace
}  // namespace hm::test
