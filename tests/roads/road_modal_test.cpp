// The builder's modal windows, each a row with cells (tests/roads/road_modal.h):
// each met in its own loop on the way the road table found to it, each box
// given its value there and crossed with the modal window's roads.
#include <gtest/gtest.h>

#include "tests/roads/road_modal.h"
#include "tests/roads/road_table.h"

namespace hm::test {

// (its grids walked in road_keys_test.cpp)
const ModalTable& builderModalTable() {
  static const ModalTable table = road_modal_detail::modalTableOf<RoadTableMaker>(builderRoadTable());
  return table;
}

namespace {

// Cells that fail on faults found and being mended, by a pattern of their
// names (window_box_road).
const std::vector<road_table_detail::Finding> kModalFindings = {
};

// Modal boxes filed "nothing" for a reason of their own, by a pattern of
// their names (window_box), each with the reason.
const std::vector<road_table_detail::Finding> kModalUnread = {
    {"frm(S|T)ClassSEL_List0",
     "学年にチェックをつけます: its first two entries are its title and a blank, which tick nothing, and the row's "
     "Down reaches the second; a grade further down ticks that grade's classes, the window's ticks, which have rows "
     "of their own"},
    {"frmT(S)?TeachSEL_List0",
     "学年にチェックをつけます: its first grade holds 鈴木 alone, whom the exam's teacher choice holds ticked as it "
     "opens (its ticks show their value back as they are left, and take no value); the take leaves the file and the "
     "settings as the take with nothing given does, read"},
    {"frmSSort_Option[1-3]",
     "一つ前に, 一つ後ろに, 末尾に: how the move of the name clicked next goes; the row's school has one selection "
     "lesson, and no move of a lone name changes the order 終了 writes"},
    {"frmLSort_Option1",
     "一つ前に: with the row's two subjects, the move it makes of either name is the one 先頭に, the first option, "
     "makes too"},
    {"frmCSort_Option1",
     "一つ前に: with the row's two classes, the move it makes of either name is the one 先頭に, the first option, "
     "makes too"},
    {"frmCName_Check0",
     "時間をかけて詳細に授業時数のチェックを行う: the run's detailed hour check, which acts only under the same-day "
     "and ABC options; the row's school has them off, so 開　始 places the same either way"},
    {"frmJDHHaz_Check0",
     "マスクによる保護を有効にする: spares the pieces of masked classes, subjects and teachers from the 駒はずし; the "
     "row's school has no mask and the row marks no day and period, so 指定の授業を駒はずし takes off the same "
     "pieces either way"},
    {"frmSNameMode2_List1",
     "授業タイプ, in 行事の登録 (opened from 行事の簡単設定): the event's registration gives its group the type 行事 "
     "again once the chain has ended, whatever type the chain wrote"},
    {"frmSNameMode2_Check0",
     "登録済の選択授業の設定を参照, in 行事の登録: the reference pre-ticks the teachers and classes of the chain's "
     "later steps, which the row's chain ticks whole (全選択) either way"},
    {"frmSNameMode2_Option1",
     "同じ行の科目名を登録, in 行事の登録: the event's one member row has the event's own subject, named as the "
     "event, so the subject's name is the ID text the event's name gives"},
};

HM_MODAL_ROAD_ROWS(Builder, RoadWindows, builderModalTable, kModalFindings, kModalUnread);

}  // namespace
}  // namespace hm::test
