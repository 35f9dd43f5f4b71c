// The builder's modal windows, each a row with cells (tests/roads/road_modal.h):
// each met in its own loop on the way the road table found to it, each box
// given its value there and crossed with the modal window's roads.
#include <gtest/gtest.h>

#include "tests/roads/road_modal.h"
#include "tests/roads/road_table.h"

namespace hm::test {
namespace {

const ModalTable& builderModalTable() {
  static const ModalTable table = road_modal_detail::modalTableOf<RoadTableMaker>(builderRoadTable());
  return table;
}

// Cells that fail on faults found and being mended, by a pattern of their
// names (window_box_road).
const std::vector<road_table_detail::Finding> kModalFindings = {
};

// Modal boxes filed "nothing" for a reason of their own, by a pattern of
// their names (window_box), each with the reason.
const std::vector<road_table_detail::Finding> kModalUnread = {};

HM_MODAL_ROAD_ROWS(Builder, RoadWindows, builderModalTable, kModalFindings, kModalUnread);

}  // namespace
}  // namespace hm::test
