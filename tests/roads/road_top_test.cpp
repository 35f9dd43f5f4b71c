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
    // (each cell whose row leaves a kind to be read from a file: the ticks
    // of the kinds, the name boxes and choices enabled by a file's choice)
    {"frmSetteiWZ1[ab](Mode2)?_Check[0-3]_MainCloseYes|"
     "frmSetteiWZ(Mode2)?_(Check0After3|Edit0After3|Edit1After3|Option[12])_MainCloseYes|"
     "frmSetteiWZ(Mode2)?_(Check0After3|Edit0After3|Edit1After3|Option[12])_OwnCloseYes",
     "the name set-up wizards' はい (their own close's, or the main close's that answers their question) reads the "
     "files the wizard names for the kinds chosen: the row chooses a kind to read from a file and names no file, or "
     "types a name that is no file (Qz), and the はい says the file cannot be read (ファイルが開けません。, "
     "指定されたファイルが見つかりません。, パスまたはフォルダが無効です。, データファイルが読み込めません), as it "
     "should; the generator has no readable file to type there",
     true, "message: "},
};

HM_TOP_ROAD_ROWS(Builder, RoadWindows, builderRoadTable, kTopRoads, kAppName, &kBuilderMenus, kTopFindings);

}  // namespace
}  // namespace hm::test
