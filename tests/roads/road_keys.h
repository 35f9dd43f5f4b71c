#pragma once
// The keyboard inside a window: each grid cell of a program's road table
// that opens an editor or an in-cell list, reached by the arrow keys from
// another row (the pointer left resting on that row), then opened by Return,
// by Space, and by a double click on it. The cell asserts which record took
// the value: the current cell's row shows it, and the row the pointer rests
// on is as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <span>
#include <string>
#include <vector>

#include "tests/roads/road_walk.h"

namespace hm::test {

enum class GridRoad {
  ArrowsReturn,  // a click on another row, the arrow key to the cell's row, Return
  ArrowsSpace,   // the same, Space
  DoubleClick,   // a double click on the cell
};

inline const char* gridRoadName(GridRoad r) {
  switch (r) {
    case GridRoad::ArrowsReturn: return "ArrowsThenReturn";
    case GridRoad::ArrowsSpace: return "ArrowsThenSpace";
    case GridRoad::DoubleClick: return "DoubleClick";
  }
  return "";
}

constexpr GridRoad kGridRoads[] = {GridRoad::ArrowsReturn, GridRoad::ArrowsSpace, GridRoad::DoubleClick};

using GridCell = road_table_detail::TableCell<GridRoad>;

namespace road_keys_detail {

inline bool cellKind(const BoxSpot& b) { return b.kind == BoxKind::CellEdit || b.kind == BoxKind::CellList; }

// The grid cells of the table's child windows that took a value, each with
// the three roads.
inline std::vector<GridCell> gridCells(const ::hm::test::RoadTable& t) {
  std::vector<GridCell> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    for (std::size_t j = 0; j < t.windows[i].boxes.size(); ++j) {
      const BoxSpot& b = t.windows[i].boxes[j];
      if (!cellKind(b) || b.store == BoxStore::Refused || t.windows[i].opening.modal) continue;
      for (GridRoad road : kGridRoads) r.push_back({static_cast<int>(i), static_cast<int>(j), road});
    }
  return r;
}

inline std::string gridCellName(const ::hm::test::RoadTable& t, const GridCell& c) {
  return road_table_detail::spotsOf(t, c, gridRoadName).name;
}

// The editor or in-cell list of the window that has the keys, or null.
inline QWidget* editorOf(QWidget* form, FlexGrid* grid) {
  QWidget* w = QApplication::focusWidget();
  if (!w || w == grid || w == grid->viewport() || !form->isAncestorOf(w)) return nullptr;
  if (road_table_detail::textBox(w) || qobject_cast<QComboBox*>(w)) return w;
  return nullptr;
}

}  // namespace road_keys_detail

template <class Windows>
class GridRoadRows : public Windows {
protected:
  void runCell(const ::hm::test::RoadTable& t, const GridCell& c, std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
    const auto [ws, bs, name] = spotsOf(t, c, gridRoadName);
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    QPointer<Form> w = this->openBy(ws.opening);
    ASSERT_TRUE(w) << "the window opens by " << describe(ws.opening.steps);
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    QCoreApplication::processEvents();
    const std::vector<FlexGrid*> gs = gridsOf(w);
    ASSERT_LT(bs.grid, static_cast<int>(gs.size())) << bs.name();
    QPointer<FlexGrid> g = gs[static_cast<std::size_t>(bs.grid)];
    const int row = bs.row, col = bs.col;
    // The row the user comes from: the next one, else the one before.
    const int other = row + 1 < g->Rows() ? row + 1 : row - 1 >= g->FixedRows() ? row - 1 : -1;
    // (the double click needs no other row)
    if (other < 0 && c.road != GridRoad::DoubleClick) GTEST_SKIP() << "the grid has one body row: no other row to come from";
    QWidget* vp = g->viewport();
    const QRect at = g->cellRect(row, col), from = other < 0 ? at : g->cellRect(other, col);
    if (!vp->rect().contains(at.center()) || !vp->rect().contains(from.center()))
      GTEST_SKIP() << "the rows are beyond the grid's shown area";
    const std::string rowWas = g->TextMatrix(row, col), otherWas = other < 0 ? "" : g->TextMatrix(other, col);
    std::vector<std::string> wrong;
    const auto check = [&wrong](bool ok, const std::string& what) {
      if (!ok) wrong.push_back(what);
    };
    if (c.road == GridRoad::DoubleClick) {
      userDoubleClick(vp, at.center());
    } else {
      QTest::mouseClick(vp, Qt::LeftButton, {}, from.center());
      QCoreApplication::processEvents();
      // A grid that opens its editor at the click: the user leaves it.
      if (road_keys_detail::editorOf(w, g)) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QCoreApplication::processEvents();
      QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : g.data();
      QTest::keyClick(keys, other > row ? Qt::Key_Up : Qt::Key_Down);
      QCoreApplication::processEvents();
      check(g && g->Row() == row, "the arrow key makes the cell's row current: " + std::to_string(g ? g->Row() : -1) +
                                      ", not " + std::to_string(row));
      keys = QApplication::focusWidget() ? QApplication::focusWidget() : g.data();
      QTest::keyClick(keys, c.road == GridRoad::ArrowsReturn ? Qt::Key_Return : Qt::Key_Space);
    }
    QCoreApplication::processEvents();
    QWidget* editor = w && g ? road_keys_detail::editorOf(w, g) : nullptr;
    // Return and the double click open the cell; Space may open nothing,
    // and then changes nothing.
    if (c.road != GridRoad::ArrowsSpace) check(editor, "an editor opens on the cell");
    if (editor) {
      this->give(editor, bs.kind, bs.value);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(g) << "the grid stays";
    const std::string rowNow = g->TextMatrix(row, col), otherNow = other < 0 ? "" : g->TextMatrix(other, col);
    check(otherNow == otherWas, "the row the pointer rests on keeps its value: \"" + otherNow + "\", was \"" + otherWas + "\"");
    if (editor) {
      // (a value the cell showed already changes nothing to see)
      if (rowWas.find(bs.value) == std::string::npos)
        check(rowNow != rowWas, "the current row takes the value: it still shows \"" + rowNow + "\"");
      if (bs.kind == BoxKind::CellEdit)
        check(rowNow.find(bs.value) != std::string::npos, "the current row shows " + bs.value + ": \"" + rowNow + "\"");
    } else {
      check(rowNow == rowWas, "with no editor, the current row is as it was");
    }
    roadMenusClose();
    verdict(name, wrong, findings);
  }
};

#define HM_GRID_ROAD_ROWS(Prefix, Windows, table, findings)                                                    \
  class Prefix##GridKeys : public ::hm::test::GridRoadRows<Windows>,                                           \
                           public ::testing::WithParamInterface<::hm::test::GridCell> {};                      \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##GridKeys);                                             \
  TEST_P(Prefix##GridKeys, TheCurrentCellTakesTheValue) { runCell(table(), GetParam(), findings); }            \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##GridKeys,                                                           \
                           ::testing::ValuesIn(::hm::test::road_keys_detail::gridCells(table())),              \
                           [](const ::testing::TestParamInfo<::hm::test::GridCell>& i) {                       \
                             return ::hm::test::road_table_detail::safe(                                       \
                                 ::hm::test::road_keys_detail::gridCellName(table(), i.param));                \
                           })

}  // namespace hm::test
