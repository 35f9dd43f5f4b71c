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
     "not judged yet: 簡単授業設定's 年 box, a command of the main window runs while the box holds its "
     "entry, and KNTN/NEN is not written (the Alt+Tab and minimise roads, no leaving, keep the entry)",
     false},
    {"frmJIDMode1_Edit.*",
     "not judged yet: 授業ＩＤの一括設定's second mode, each count box chooses its own option as it takes "
     "the keys (JID/OptSS), so the probe's Tab into the next count box records that box's option as this "
     "box's entry",
     false},
    {"frmSetteiWZ1[ab]Mode1_.*_MainCloseYes|frmSetteiWZMode1_.*_MainCloseYes",
     "not judged yet: the main close's はい answers the wizard's own question too, whose はい writes the "
     "name lists through a file dialog the row answers with the timetable's path (ファイルが開けません)",
     false},
};

HM_TOP_ROAD_ROWS(Builder, RoadWindows, builderRoadTable, kTopRoads, kAppName, &kBuilderMenus, kTopFindings);

}  // namespace
}  // namespace hm::test
