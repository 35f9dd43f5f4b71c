// The builder's top-level windows (the set-up wizards, 授業ＩＤの一括設定's
// second mode and the other windows of their own beside the main window),
// each box crossed with the roads such a window has (tests/roads/road_top.h).
#include <gtest/gtest.h>

#include "tests/roads/road_table.h"
#include "tests/roads/road_top.h"

namespace hm::test {
namespace {

const RoadMenus kBuilderMenus{QString::fromUtf8("上書き保存"), Qt::Key_E, QString::fromUtf8("情報表示"), "menuView"};

// Cells that fail on faults found and being mended, by a pattern of their
// names (window_box_road). None is open now.
const std::vector<road_table_detail::Finding> kTopFindings = {};

HM_TOP_ROAD_ROWS(Builder, RoadWindows, builderRoadTable, kTopRoads, kAppName, &kBuilderMenus, kTopFindings);

}  // namespace
}  // namespace hm::test
