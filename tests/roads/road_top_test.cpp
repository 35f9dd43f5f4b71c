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
// names (window_box_road).
const std::vector<road_table_detail::Finding> kTopFindings = {
    {"frmSetteiWZMode1_.*_MainCommandAndBack",
     "the name set-up wizard's 学年数 box: the wizard holds the main window disabled, so the command road "
     "gives no command and is a switch there and back, which leaves the box no more than Alt+Tab; the "
     "entry stays in the box and is written to KNTN/NEN when the box is left (the row now expects so; "
     "the wizard's second opening is not reached by the walk today, so the cells are not seen to pass)",
     false},
    {"frmSetteiWZ1[ab]Mode1_.*_MainCloseYes|frmSetteiWZMode1_.*_MainCloseYes",
     "the main close's はい answers the wizard's own question too, whose はい writes the name lists "
     "through a file dialog the row answers with the timetable's path (ファイルが開けません): most likely "
     "the row's answer, not the wizard's; not mended, as the walk does not reach these wizards today",
     false},
};

HM_TOP_ROAD_ROWS(Builder, RoadWindows, builderRoadTable, kTopRoads, kAppName, &kBuilderMenus, kTopFindings);

}  // namespace
}  // namespace hm::test
