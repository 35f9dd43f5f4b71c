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
    {"frmSetteiWZ(1a|1b)?_.*_(MainCloseYes|OwnCloseYes)",
     "not judged yet: the name set-up wizards' はい (their own close's, or the main close's that answers their "
     "question) applies the set-up, which reads the name files the wizard names (特別教室.dat and the others "
     "beside the timetable, the file typed in a name box): none is there in the row's school, and each read says "
     "ファイルが開けません。 (or the path is invalid, the file no timetable); whether the row or the wizard is at "
     "fault is not settled",
     false, "message: "},
    {"frmSetteiWZ2_CellList0r1c4_MainCommandAndBack",
     "not judged yet: 簡単授業設定's in-cell list of the grid's fifth column, given 未設定, shows 1 again after a "
     "switch to the main window (which it holds disabled) and back"},
};

HM_TOP_ROAD_ROWS(Builder, RoadWindows, builderRoadTable, kTopRoads, kAppName, &kBuilderMenus, kTopFindings);

}  // namespace
}  // namespace hm::test
