#pragma once
// The keyboard inside a window: each grid cell of a program's road table
// that opens an editor or an in-cell list, reached by the arrow keys from
// another row (the pointer left resting on that row), then opened by Return,
// by Space, and by a double click on it. The cell asserts which record took
// the value: the current cell's row shows it, and the row the pointer rests
// on is as it was. And each window of the tables, where the keys are the
// moment it opens by its road (HM_OPEN_KEYS_ROWS).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "common/filecmd.h"
#include "common/komagrid.h"
#include "platform/files.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "tests/platform_qt/bare_spot.h"
#include "tests/roads/road_modal.h"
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

// 授業の簡単設定 handed a file of its lessons (as its 開く hands one) that
// fills more than its grid's screen: n rows of the first class's grade, of
// the school's first subject and teacher, written where the walk keeps its
// files.
inline void kantanFileOf(const QString& dir, int n) {
  const std::string path = (dir + QStringLiteral("/walk.hmx")).toStdString();
  const std::string grade = Trim(gNames.GakunenName[1]), subject = Trim(gData.LessonTbl[1].Name),
                    teacher = Trim(gData.TeachTbl[1].Name);
  std::string text;
  for (int i = 0; i < n; ++i) text += grade + ":" + subject + ":" + teacher + ":" + std::to_string(1 + i % 3) + "\r\n";
  if (fWriteTextCp932(path, text) == 0) gFileCmd.KantanFile = path;
}

// An entry of a list that takes typing, other than what it shows: a number
// when it has one (units), else the entry after its own.
inline std::string entryToType(const QComboBox* c) {
  const QString now = c->currentText().trimmed();
  for (int i = 0; i < c->count(); ++i) {
    const QString t = c->itemText(i).trimmed();
    bool number = false;
    t.toInt(&number);
    if (number && t != now) return t.toStdString();
  }
  return c->count() > 0 ? c->itemText((c->currentIndex() + 1) % c->count()).trimmed().toStdString() : std::string();
}

// The opened window made active, as the user's click on it makes it.
inline void activated(QWidget& w) {
  w.window()->activateWindow();
  QApplication::setActiveWindow(w.window());
  QCoreApplication::processEvents();
}

}  // namespace road_keys_detail

// The keyboard rows' fixture over a program's road windows (Windows: its
// walk). Each row runs inside its set-up: the message boxes answered by
// their default buttons and a folder for the files its data step writes,
// both kept until the row has given its verdict (a window asks and reads on
// every road the row takes, its close included).
template <class Windows>
class KeyRows : public Windows {
protected:
  // The row on a child window: the data grown (grow, handed the folder),
  // the window opened by op and made active, then body(window). A window
  // that does not open fails the row.
  template <class Grow, class Body>
  void onWindow(const Opening& op, Grow grow, Body body) {
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    QTemporaryDir files;
    grow(files.path());
    QPointer<Form> w = this->openBy(op);
    gFileCmd.KantanFile.clear();
    ASSERT_TRUE(w) << "the window opens by " << describe(op.steps);
    road_keys_detail::activated(*w);
    body(w);
  }
  // The row on a modal window, in its own loop: the data grown, visit(form)
  // while the window is up and active, then end(met), met whether it came.
  template <class Grow, class Visit, class End>
  void onModal(const Opening& op, Grow grow, Visit visit, End end) {
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    QTemporaryDir files;
    grow(files.path());
    const bool met = road_modal_detail::visitModal(*this, op, [&](Form& f) {
      road_keys_detail::activated(f);
      visit(f);
    });
    gFileCmd.KantanFile.clear();
    end(met);
  }
};

// Windows: the program's road windows, with the data its grids are walked
// on: gridRowsSeveral(dir) gives each grid of the cells' roads more than
// one body row, gridRowsGrow(dir) gives each grid of the walk more rows than
// its screen shows (dir: a folder for the files they write, kept until the
// window has opened).
template <class Windows>
class GridRoadRows : public KeyRows<Windows> {
protected:
  void runCell(const ::hm::test::RoadTable& t, const GridCell& c, std::span<const road_table_detail::Finding> findings) {
    const auto [ws, bs, name] = road_table_detail::spotsOf(t, c, gridRoadName);
    this->onWindow(
        ws.opening, [this](const QString& dir) { this->gridRowsSeveral(dir); },
        [&](QPointer<Form> w) { cellRoad(w, c, bs, name, findings); });
  }

private:
  // The cell's road in its opened window w.
  void cellRoad(QPointer<Form> w, const GridCell& c, const BoxSpot& bs, const std::string& name,
                std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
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
    // A list that takes typing is given an entry typed over what it opened
    // with, as the user types a number, no Ctrl+A first.
    auto* typing = qobject_cast<QComboBox*>(editor);
    if (typing && !typing->isEditable()) typing = nullptr;
    const std::string opened = typing ? typing->currentText().toStdString() : "";
    const std::string typed = typing ? road_keys_detail::entryToType(typing) : "";
    if (typing) QTest::keyClicks(typing, QString::fromStdString(typed));
    else if (editor) this->give(editor, bs.kind, bs.value);
    if (editor) {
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
      if (!typed.empty())
        check(Trim(rowNow) == typed, "the current row shows the entry typed, " + typed + ", over 「" + opened + "」: \"" +
                                         rowNow + "\"");
    } else {
      check(rowNow == rowWas, "with no editor, the current row is as it was");
    }
    roadMenusClose();
    verdict(name, wrong, findings);
  }
};

// Every grid of the table's child windows walked by the keys, on a school
// whose lessons fill more than the grid's screen: Down from the first row to
// the last and Up back, each row current and shown; three Downs typed
// faster than the window (each turn of the loop its handlers take finds the
// next key come); and Down after a row's Return and after each of the grid's
// cell editors and lists is closed by Return, by Escape and by a click on
// the window beside it, the keys back on the grid.
struct GridSpot {
  int window = 0;
  int grid = 0;
};

namespace road_keys_detail {

inline std::vector<GridSpot> gridSpots(const ::hm::test::RoadTable& t) {
  std::vector<GridSpot> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i) {
    if (t.windows[i].opening.modal) continue;
    std::vector<int> seen;
    for (const BoxSpot& b : t.windows[i].boxes)
      if (cellKind(b) && std::find(seen.begin(), seen.end(), b.grid) == seen.end()) seen.push_back(b.grid);
    // (and the grids whose cells edit nothing)
    for (int g = 0; g < t.windows[i].grids; ++g)
      if (std::find(seen.begin(), seen.end(), g) == seen.end()) seen.push_back(g);
    for (int g : seen) r.push_back({static_cast<int>(i), g});
  }
  return r;
}

inline std::string gridSpotName(const ::hm::test::RoadTable& t, const GridSpot& s) {
  return t.windows[static_cast<std::size_t>(s.window)].opening.family + "_Grid" + std::to_string(s.grid);
}

// A week of as many days as a school can have, the added days named:
// 日付の設定 lists a row for each.
inline void growDays() {
  for (int d = gData.Nissuu + 1; d <= kMaxDays; ++d) gData.YoubiLabel[static_cast<std::size_t>(d)] = "第" + std::to_string(d) + "日";
  gData.Nissuu = kMaxDays;
  sKomaGridSET();
}

// 日付の設定, the print settings' modal window of the builder and the tool.
inline const road_table_detail::Finding kDateSetOneScreen = {
    "frmDateSet_Grid[01]",
    "日付の設定 lists a row for each day of the week, twelve at most, and its grids show twelve rows whole: the "
    "window has no second screen (the rows are walked all the same)",
    true, "no second screen"};

// A copy of record `from` of a master table, added at its end as its own.
template <class Rec>
Rec& copyAdded(std::vector<Rec>& tbl, int16_t& cnt, int from) {
  const int16_t k = ++cnt;
  if (static_cast<int>(tbl.size()) < k + 2) tbl.resize(static_cast<std::size_t>(k) + 2);
  tbl[static_cast<std::size_t>(k)] = tbl[static_cast<std::size_t>(from)];
  tbl[static_cast<std::size_t>(k)].No = k;
  return tbl[static_cast<std::size_t>(k)];
}

// Copies of the school's lessons in turn, not placed, until it holds n:
// the table and the views of each teacher, class, subject and room get more
// rows than they show.
inline void growLessons(int n) {
  const int16_t had = gData.JyugyoCnt;
  if (had < 1) return;
  while (gData.JyugyoCnt < n) {
    JyugyoRec& j = copyAdded(gData.JyugyoTbl, gData.JyugyoCnt, 1 + gData.JyugyoCnt % had);
    for (int p = 0; p <= kMaxKoma; ++p) j.Day[p] = j.Period[p] = 0;
  }
  sKomaGridSET();
}

// Copies of the school's first teacher, subject, class and room, each
// named with its number, until each list holds n: the list boxes their
// names fill get more rows than their drop-down shows at once.
inline void growNames(int n) {
  const auto grow = [n](auto& tbl, int16_t& cnt, const char* name) {
    while (cnt >= 1 && cnt < n) copyAdded(tbl, cnt, 1).Name = name + std::to_string(cnt);
  };
  grow(gData.TeachTbl, gData.TeachCnt, "先生");
  grow(gData.LessonTbl, gData.LessonCnt, "科目");
  grow(gData.ClassTbl, gData.ClassCnt, "組");
  grow(gData.RoomTbl, gData.RoomCnt, "教室");
  sKomaGridSET();
}

// The texts a window shows in its labels, in tree order.
inline std::string linesOf(QWidget* form) {
  std::string r;
  for (QLabel* l : form->findChildren<QLabel*>())
    if (l->isVisible()) r += l->text().toStdString() + "|";
  return r;
}

// The first lesson group's member rows copied in turn until it has n:
// 選択・合同・展開・TT授業の設定 shows a group's members.
inline void growGroupRows(int n) {
  if (gData.SJyugyoCnt < 1) return;
  SJyugyoRec& g = gData.SJyugyoTbl[1];
  const int had = g.RowCnt;
  for (n = std::min(n, kMaxSRows); had >= 1 && g.RowCnt < n;) {
    const int r = ++g.RowCnt;
    const std::size_t from = static_cast<std::size_t>(1 + (r - 1) % had);
    g.Rows[static_cast<std::size_t>(r)] = g.Rows[from];
    g.TextA[static_cast<std::size_t>(r)] = g.TextA[from];
    g.TextB[static_cast<std::size_t>(r)] = g.TextB[from];
    g.TextC[static_cast<std::size_t>(r)] = g.TextC[from];
  }
  sKomaGridSET();
}

// Shown whole, not cut by the grid's lower edge.
inline bool rowShown(FlexGrid* g, int r) {
  const int c = std::max(g->FixedCols(), g->Col());
  return r < g->FixedRows() || (r >= g->TopRow() && g->cellRect(r, c).bottom() < g->viewport()->height());
}

}  // namespace road_keys_detail

// A control of rows walked by the keys (a grid, an item view): its current
// row, whether a row is shown whole, and a click that makes a row current
// with the keys left on the control.
struct RowsWalked {
  QPointer<QWidget> keys;
  int first = 0, last = 0;
  std::function<int()> row;
  std::function<bool(int)> shown;
  std::function<bool(int)> clickOn;
};

namespace road_keys_detail {

inline std::string keysName() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing";
}

// Down from the first row to the last and Up back, each row current and
// shown; then three Downs typed faster than the window (each turn of the
// loop its handlers take finds the next key come), which end where three
// Downs one by one end, the window showing beside it what it showed then.
inline void walkRows(QPointer<QWidget> w, const RowsWalked& v, std::vector<std::string>& wrong) {
  const auto key = [&](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v.keys.data(), k);
    QCoreApplication::processEvents();
  };
  std::map<int, std::string> shown;
  const auto stepTo = [&](Qt::Key k, int to, const char* what) {
    for (int r = v.row(); v.keys && r != to;) {
      r += to > r ? 1 : -1;
      key(k);
      if (!v.keys || v.row() != r || !v.shown(r)) {
        wrong.push_back(std::string(what) + " to row " + std::to_string(r) + " left row " +
                        std::to_string(v.keys ? v.row() : -1) + (v.keys && !v.shown(v.row()) ? ", not shown" : ""));
        return false;
      }
      if (k == Qt::Key_Down) shown[r] = w ? linesOf(w) : std::string();
    }
    return true;
  };
  if (stepTo(Qt::Key_Down, v.last, "Down")) stepTo(Qt::Key_Up, v.first, "Up");
  // (three Downs ahead need four rows: a list of three choices has none)
  if (v.last - v.first < 3) return;
  if (!v.keys || (v.row() != v.first && !v.clickOn(v.first))) return;
  int ahead = 2;
  QPointer<QWidget> to = v.keys;
  setDoEventsHook([&ahead, to] {
    if (ahead > 0 && to && ahead--) QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    sMessageLoopTurn();
  });
  key(Qt::Key_Down);
  setDoEventsHook([] { sMessageLoopTurn(); });
  // (a control whose handlers take no turn has them after its first)
  for (; ahead > 0 && to; --ahead) QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
  QCoreApplication::processEvents();
  if (!v.keys) return;
  if (v.row() != v.first + 3)
    wrong.push_back("three Downs typed ahead from row " + std::to_string(v.first) + " left row " + std::to_string(v.row()));
  else if (w && shown.count(v.first + 3) && linesOf(w) != shown[v.first + 3])
    wrong.push_back("three Downs typed ahead: the window shows \"" + linesOf(w) +
                    "\", not what the row shows reached by Downs one by one: \"" + shown[v.first + 3] + "\"");
  else if (QApplication::focusWidget() != v.keys)
    wrong.push_back("three Downs typed ahead: the keys are on " + keysName() + ", not the list");
}

// The child window in front when it is not w (nor a part of it), or null.
inline Form* frontFormElse(const QWidget* w) {
  const QMdiSubWindow* own = fChildWindowOf(w);
  QMdiArea* area = own ? own->mdiArea() : nullptr;
  QMdiSubWindow* front = area ? area->activeSubWindow() : nullptr;
  auto* f = front && front != own ? qobject_cast<Form*>(front->widget()) : nullptr;
  return f && f->isVisible() ? f : nullptr;
}

// The opened window's grid walked: its rows (walkRows), then Down after a
// row's Return and after each of its cells' editors and lists (boxes: the
// window's, those of grid `index`) is closed by Return, by Escape and by a
// click on the window beside it, the keys back on the grid.
inline void walkGrid(QPointer<Form> w, QPointer<FlexGrid> g, int index, const std::vector<BoxSpot>& boxes,
                     std::vector<std::string>& wrong) {
  const auto keys = [&] { return QApplication::focusWidget() ? QApplication::focusWidget() : g.data(); };
  const auto key = [&](Qt::Key k) {
    QTest::keyClick(keys(), k);
    QCoreApplication::processEvents();
  };
  // The cell made current by a click, the keys left on the grid.
  const auto clickOn = [&](int r, int c) {
    if (!g) return false;
    g->setTopRow(std::max(g->FixedRows(), r));
    QCoreApplication::processEvents();
    // (a column hidden or scrolled out of the grid's width: the row's first
    // cell shown)
    QRect at = g->cellRect(r, c);
    for (int k = g->FixedCols(); k < g->Cols() && (at.isEmpty() || !g->viewport()->rect().contains(at.center())); ++k)
      at = g->cellRect(r, k);
    if (at.isEmpty() || !g->viewport()->rect().contains(at.center())) return false;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at.center());
    QCoreApplication::processEvents();
    if (editorOf(w, g)) key(Qt::Key_Escape);
    return g && g->Row() == r && QApplication::focusWidget() == g;
  };
  const int first = g->FixedRows(), last = g->Rows() - 1;
  const int col = [&] {
    for (const BoxSpot& b : boxes)
      if (cellKind(b) && b.grid == index) return b.col;
    return g->FixedCols();
  }();
  if (last - first < 2) return wrong.push_back("the grid has " + std::to_string(last - first + 1) + " body rows: nothing to walk");
  // (a grid that shows all the rows its window can have is walked all the
  // same, its one screen listed)
  if (rowShown(g, last)) wrong.push_back("the grid shows all its " + std::to_string(last - first + 1) + " rows: no second screen");
  if (!clickOn(first, col))
    return wrong.push_back("a click on the first row's cell gives the grid no keys: row " + std::to_string(g ? g->Row() : -1) +
                           ", the keys on " + keysName());
  RowsWalked v;
  v.keys = g.data();
  v.first = first;
  v.last = last;
  v.row = [g] { return g ? g->Row() : -1; };
  v.shown = [g](int r) { return g && rowShown(g, r); };
  v.clickOn = [&clickOn, col](int r) { return clickOn(r, col); };
  walkRows(w.data(), v, wrong);
  // Down after a row's Return (a view's Return brings the row's lesson up;
  // an editor it opens is left by Escape): a Return that takes the row
  // and closes its window ends the walk there, and so does one that opens
  // the row's own window (全クラス授業時数一覧表's class) in front, the keys
  // on that window's own control.
  if (w && g && clickOn(first + 1, col)) {
    key(Qt::Key_Return);
    if (QWidget* editor = w && g ? editorOf(w, g) : nullptr) QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (!w || !w->isVisible() || !g) return;
    if (Form* to = frontFormElse(w)) {
      if (QApplication::focusWidget() != fControlOf(to))
        wrong.push_back("a row's Return brings " + to->ClassName() + " to the front with the keys on " + keysName() +
                        ", not its own control");
      to->Unload();
      flushDeletes();
      return;
    }
    if (QApplication::focusWidget() != g) wrong.push_back("a row's Return: the keys are on " + keysName() + ", not the grid");
    key(Qt::Key_Down);
    if (g && g->Row() != first + 2)
      wrong.push_back("a row's Return, then Down: row " + std::to_string(g ? g->Row() : -1) + ", not " +
                      std::to_string(first + 2));
  }
  // Down after each cell's editor or list closes.
  for (const BoxSpot& b : boxes) {
    if (!cellKind(b) || b.grid != index || b.row + 1 > last) continue;
    for (Qt::Key close : {Qt::Key_Return, Qt::Key_Escape}) {
      const std::string how = std::string(close == Qt::Key_Return ? "Return" : "Escape") + " in " + b.name();
      if (!w || !g || !clickOn(b.row, b.col)) {
        wrong.push_back("the cell of " + b.name() + " takes no click");
        break;
      }
      key(Qt::Key_Return);
      if (QWidget* editor = w && g ? editorOf(w, g) : nullptr) QTest::keyClick(editor, close);
      QCoreApplication::processEvents();
      if (!w || !g) {
        wrong.push_back(how + ": the window went");
        break;
      }
      if (QApplication::focusWidget() != g) wrong.push_back(how + ": the keys are on " + keysName() + ", not the grid");
      key(Qt::Key_Down);
      if (g && g->Row() != b.row + 1)
        wrong.push_back(how + ", then Down: row " + std::to_string(g ? g->Row() : -1) + ", not " + std::to_string(b.row + 1));
    }
    // Closed by a click on the window where no control lies (in a child
    // window its frame takes the focus then): the keys are on the grid's
    // current cell all the same. A box the click leaves open keeps them.
    const QPoint bare = w ? bareSpot(w) : QPoint(-1, -1);
    if (bare.x() < 0 || !w || !g || !clickOn(b.row, b.col)) continue;
    key(Qt::Key_Return);
    QPointer<QWidget> editor = w && g ? editorOf(w, g) : nullptr;
    if (!editor) continue;
    QTest::mouseClick(w, Qt::LeftButton, {}, bare);
    QCoreApplication::processEvents();
    if (!w || !g) {
      wrong.push_back("a click beside " + b.name() + ": the window went");
      break;
    }
    if (editor && editor->isVisible()) {
      if (QApplication::focusWidget() != editor)
        wrong.push_back("a click beside " + b.name() + " leaves it open with the keys on " + keysName());
      QTest::keyClick(editor, Qt::Key_Escape);
      QCoreApplication::processEvents();
      continue;
    }
    const std::string how = "a click beside " + b.name() + " that closed it";
    if (QApplication::focusWidget() != g) wrong.push_back(how + ": the keys are on " + keysName() + ", not the grid");
    key(Qt::Key_Down);
    if (g && g->Row() != b.row + 1)
      wrong.push_back(how + ", then Down: row " + std::to_string(g ? g->Row() : -1) + ", not " + std::to_string(b.row + 1));
  }
}

// An item view's rows walked (walkRows): a list, or a table of rows that
// is no grid, on its first column of some width.
inline void walkList(QPointer<QWidget> w, QPointer<QAbstractItemView> v, std::vector<std::string>& wrong) {
  const QAbstractItemModel* m = v->model();
  int col = 0;
  while (col + 1 < m->columnCount() && v->visualRect(m->index(0, col)).width() < 8) ++col;
  const auto rect = [v, col](int r) { return v ? v->visualRect(v->model()->index(r, col)) : QRect(); };
  const int last = m->rowCount() - 1;
  if (last < 2) return wrong.push_back("the list has " + std::to_string(last + 1) + " rows: nothing to walk");
  RowsWalked s;
  s.keys = v.data();
  s.last = last;
  s.row = [v] { return v ? v->currentIndex().row() : -1; };
  s.shown = [v, rect](int r) { return v && v->viewport()->rect().contains(rect(r)); };
  s.clickOn = [v, rect, col](int r) {
    if (!v) return false;
    v->scrollTo(v->model()->index(r, col));
    QCoreApplication::processEvents();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, rect(r).center());
    QCoreApplication::processEvents();
    return v && v->currentIndex().row() == r && QApplication::focusWidget() == v;
  };
  if (s.shown(last)) return wrong.push_back("the list shows all its " + std::to_string(last + 1) + " rows: no second screen");
  if (!s.clickOn(0)) return wrong.push_back("a click on the first row gives the list no keys: the keys on " + keysName());
  walkRows(w, s, wrong);
}

// A closed list box walked by the keys: Up to its first entry, Down to its
// last, Up back, each key the next entry and the keys still in the box.
// A key that brings a question or takes the window away ends the walk: that
// is the box's own road.
inline void walkClosed(QPointer<QWidget> w, QPointer<QComboBox> c, const std::string& name,
                       std::vector<std::string>& wrong) {
  auto* q = dynamic_cast<ScriptedDialogs*>(&dialogs());
  const auto asked = [q] { return q ? q->shown.size() : 0; };
  const std::size_t before = asked();
  // (a blank first entry chooses nothing: a window may put its entry back,
  // and the walk's first entry is then the second)
  int first = 0;
  const auto step = [&](Qt::Key k, int want) {
    const int was = c->currentIndex();
    QTest::keyClick(c, k);
    QCoreApplication::processEvents();
    if (!w || !c || !c->isVisible() || asked() != before) return false;
    if (want == 0 && was == 1 && c->currentIndex() == 1 && c->itemText(0).trimmed().isEmpty()) {
      first = 1;
      return false;
    }
    if (c->currentIndex() != want) {
      wrong.push_back(name + "closed, " + (k == Qt::Key_Down ? "Down" : "Up") + " gives entry " + std::to_string(c->currentIndex()) +
                      ", not " + std::to_string(want));
      return false;
    }
    if (QApplication::focusWidget() != c) {
      wrong.push_back(name + "closed, at entry " + std::to_string(want) + " the keys are on " + keysName());
      return false;
    }
    return true;
  };
  // (Up to the first entry, not Home: in a box that takes typing Home moves
  // the caret)
  for (int i = c->currentIndex() - 1; i >= 0; --i)
    if (!step(Qt::Key_Up, i)) {
      if (first == 1) break;
      return;
    }
  for (int i = first + 1; i < c->count(); ++i)
    if (!step(Qt::Key_Down, i)) return;
  for (int i = c->count() - 2; i >= 0; --i)
    if (!step(Qt::Key_Up, i)) return;
}

// A list box's drop-down list walked (walkRows): the box given the keys by
// Tab, its list opened by Alt+Down and Home to its first row; the list
// closed by Escape then, the box's entry as it was and the keys back in it.
inline void walkCombo(QPointer<QWidget> w, QPointer<QComboBox> c, std::vector<std::string>& wrong) {
  const std::string name = "the list 「" + road_table_detail::labelOf(c) + "」: ";
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
    QCoreApplication::processEvents();
  };
  if (c->count() < 2) return;
  const int was = c->currentIndex();
  const QString text = c->currentText();
  c->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  if (QApplication::focusWidget() != c) return wrong.push_back(name + "it takes no keys: they are on " + keysName());
  key(Qt::Key_Down, Qt::AltModifier);
  QPointer<QAbstractItemView> v = c->view();
  if (!c || !v || !v->isVisible()) return wrong.push_back(name + "Alt+Down opens no list");
  const int col = c->modelColumn();
  const auto rect = [v, col](int r) { return v ? v->visualRect(v->model()->index(r, col)) : QRect(); };
  RowsWalked s;
  s.keys = v.data();
  s.first = 0;
  s.last = c->count() - 1;
  s.row = [v] { return v ? v->currentIndex().row() : -1; };
  // (shown whole from its top to its bottom: a list narrower than its
  // longest name cuts that name at its right)
  s.shown = [v, rect](int r) {
    const QRect at = rect(r);
    return v && v->isVisible() && !at.isEmpty() && at.top() >= 0 && at.bottom() < v->viewport()->height();
  };
  // (the first row by Home: a click on a row takes it and closes the list)
  s.clickOn = [v, key](int r) {
    if (!v || r != 0) return false;
    key(Qt::Key_Home);
    return v && v->currentIndex().row() == 0 && QApplication::focusWidget() == v;
  };
  if (!s.clickOn(0)) return wrong.push_back(name + "Home in its list makes no first row current: the keys on " + keysName());
  std::printf("  %s%d rows, %s\n", name.c_str(), c->count(), s.shown(s.last) ? "one screen" : "more than one screen");
  std::vector<std::string> walked;
  walkRows(w, s, walked);
  for (const std::string& x : walked) wrong.push_back(name + x);
  if (!c) return;
  if (v && v->isVisible()) key(Qt::Key_Escape);
  if (!c) return;
  if (v && v->isVisible()) wrong.push_back(name + "Escape leaves its list open");
  if (c->currentIndex() != was || c->currentText() != text)
    wrong.push_back(name + "Escape in its list changes the box's entry to 「" + c->currentText().toStdString() + "」");
  if (QApplication::focusWidget() != c) return wrong.push_back(name + "after its list closes the keys are on " + keysName());
  walkClosed(w, c, name, wrong);
}

// The windows of a table with a list box, each one spot (its lists walked
// in one opening); modal: those of the modal table.
inline bool hasList(const std::vector<BoxSpot>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const BoxSpot& b) { return b.kind == BoxKind::List; });
}

inline std::vector<int> listSpots(const ::hm::test::RoadTable& t) {
  std::vector<int> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    if (!t.windows[i].opening.modal && hasList(t.windows[i].boxes)) r.push_back(static_cast<int>(i));
  return r;
}

inline std::vector<int> modalListSpots(const ModalTable& t) {
  std::vector<int> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i) {
    const std::vector<ModalBox>& bs = t.windows[i].boxes;
    if (std::any_of(bs.begin(), bs.end(), [](const ModalBox& b) { return b.kind == BoxKind::List; }))
      r.push_back(static_cast<int>(i));
  }
  return r;
}

// Each list box the opened window shows walked in turn.
inline void walkCombos(QWidget* f, std::vector<std::string>& wrong) {
  std::vector<QPointer<QComboBox>> lists;
  for (QWidget* b : road_table_detail::boxesOf(f, BoxKind::List))
    if (auto* c = qobject_cast<QComboBox*>(b)) lists.emplace_back(c);
  for (const QPointer<QComboBox>& c : lists)
    if (c && c->isVisible() && c->isEnabled()) walkCombo(f, c, wrong);
}

}  // namespace road_keys_detail

// Every list box of the table's windows walked by the keys, as the grids'
// rows are (walkCombo), on the data the program's fixture grows for its
// lists (listRowsGrow: more names in the school or record than a list
// shows at once).
template <class Windows>
class ListWalkRows : public KeyRows<Windows> {
protected:
  void walk(const ::hm::test::RoadTable& t, int index, std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
    const WindowSpot& ws = t.windows[static_cast<std::size_t>(index)];
    this->onWindow(
        ws.opening, [this](const QString& dir) { this->listRowsGrow(dir); },
        [&](QPointer<Form> w) {
          std::vector<std::string> wrong;
          road_keys_detail::walkCombos(w, wrong);
          roadMenusClose();
          verdict(ws.opening.family + "_Lists", wrong, findings);
        });
  }
  void walkModal(const ModalTable& t, int index, std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
    const ModalSpot& ms = t.windows[static_cast<std::size_t>(index)];
    std::vector<std::string> wrong;
    this->onModal(
        ms.opening, [this](const QString& dir) { this->listRowsGrow(dir); },
        [&](Form& f) { road_keys_detail::walkCombos(&f, wrong); },
        [&](bool met) {
          if (!met) wrong.push_back("the window does not open on the grown school by " + describe(ms.opening.steps));
          roadMenusClose();
          verdict(ms.opening.family + "_Lists", wrong, findings);
        });
  }
};

#define HM_LIST_WALK_ROWS(Prefix, Windows, table, modalTable, findings)                                       \
  class Prefix##ListBoxWalk : public ::hm::test::ListWalkRows<Windows>, public ::testing::WithParamInterface<int> {}; \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##ListBoxWalk);                                            \
  TEST_P(Prefix##ListBoxWalk, EveryRowByTheKeys) { walk(table(), GetParam(), findings); }                       \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##ListBoxWalk,                                                          \
                           ::testing::ValuesIn(::hm::test::road_keys_detail::listSpots(table())),             \
                           [](const ::testing::TestParamInfo<int>& i) {                                       \
                             return ::hm::test::road_table_detail::safe(                                      \
                                 table().windows[static_cast<std::size_t>(i.param)].opening.family);          \
                           });                                                                                \
  class Prefix##ModalListBoxWalk : public ::hm::test::ListWalkRows<Windows>,                                     \
                                public ::testing::WithParamInterface<int> {};                                 \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##ModalListBoxWalk);                                       \
  TEST_P(Prefix##ModalListBoxWalk, EveryRowByTheKeys) { walkModal(modalTable(), GetParam(), findings); }         \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##ModalListBoxWalk,                                                     \
                           ::testing::ValuesIn(::hm::test::road_keys_detail::modalListSpots(modalTable())),   \
                           [](const ::testing::TestParamInfo<int>& i) {                                       \
                             return ::hm::test::road_table_detail::safe(                                      \
                                 modalTable().windows[static_cast<std::size_t>(i.param)].opening.family);     \
                           })

template <class Windows>
class GridWalkRows : public KeyRows<Windows> {
protected:
  void walk(const ::hm::test::RoadTable& t, const GridSpot& s, std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
    const WindowSpot& ws = t.windows[static_cast<std::size_t>(s.window)];
    const std::string name = road_keys_detail::gridSpotName(t, s);
    this->onWindow(
        ws.opening, [this](const QString& dir) { this->gridRowsGrow(dir); },
        [&](QPointer<Form> w) {
          const std::vector<FlexGrid*> gs = gridsOf(w);
          ASSERT_LT(s.grid, static_cast<int>(gs.size())) << name;
          std::vector<std::string> wrong;
          road_keys_detail::walkGrid(w, gs[static_cast<std::size_t>(s.grid)], s.grid, ws.boxes, wrong);
          roadMenusClose();
          verdict(name, wrong, findings);
        });
  }
};

// Every grid of the program's modal windows walked as a child window's is,
// in the window's own loop (the modal table's visit), on the same grown data.
namespace road_keys_detail {

inline std::vector<GridSpot> modalGridSpots(const ModalTable& t) {
  std::vector<GridSpot> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    for (int g = 0; g < t.windows[i].grids; ++g) r.push_back({static_cast<int>(i), g});
  return r;
}

inline std::string modalGridName(const ModalTable& t, const GridSpot& s) {
  return t.windows[static_cast<std::size_t>(s.window)].opening.family + "_Grid" + std::to_string(s.grid);
}

}  // namespace road_keys_detail

template <class Windows>
class ModalGridWalkRows : public KeyRows<Windows> {
protected:
  void walk(const ModalTable& t, const GridSpot& s, std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
    const ModalSpot& ms = t.windows[static_cast<std::size_t>(s.window)];
    const std::string name = road_keys_detail::modalGridName(t, s);
    std::vector<std::string> wrong;
    bool gridMet = false;
    this->onModal(
        ms.opening, [this](const QString& dir) { this->gridRowsGrow(dir); },
        [&](Form& f) {
          const std::vector<FlexGrid*> gs = gridsOf(&f);
          if (s.grid >= static_cast<int>(gs.size())) return;
          gridMet = true;
          road_keys_detail::walkGrid(&f, gs[static_cast<std::size_t>(s.grid)], s.grid, {}, wrong);
        },
        [&](bool met) {
          ASSERT_TRUE(met) << "the window opens by " << describe(ms.opening.steps);
          ASSERT_TRUE(gridMet) << name;
          roadMenusClose();
          verdict(name, wrong, findings);
        });
  }
};

#define HM_MODAL_GRID_ROWS(Prefix, Windows, table, findings)                                                   \
  class Prefix##ModalGridWalk : public ::hm::test::ModalGridWalkRows<Windows>,                                 \
                                public ::testing::WithParamInterface<::hm::test::GridSpot> {};                 \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##ModalGridWalk);                                        \
  TEST_P(Prefix##ModalGridWalk, EveryRowByTheKeys) { walk(table(), GetParam(), findings); }                   \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##ModalGridWalk,                                                      \
                           ::testing::ValuesIn(::hm::test::road_keys_detail::modalGridSpots(table())),         \
                           [](const ::testing::TestParamInfo<::hm::test::GridSpot>& i) {                       \
                             return ::hm::test::road_table_detail::safe(                                       \
                                 ::hm::test::road_keys_detail::modalGridName(table(), i.param));               \
                           })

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
                           });                                                                                 \
  class Prefix##GridWalk : public ::hm::test::GridWalkRows<Windows>,                                           \
                           public ::testing::WithParamInterface<::hm::test::GridSpot> {};                      \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##GridWalk);                                             \
  TEST_P(Prefix##GridWalk, EveryRowByTheKeys) { walk(table(), GetParam(), findings); }                        \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##GridWalk,                                                           \
                           ::testing::ValuesIn(::hm::test::road_keys_detail::gridSpots(table())),              \
                           [](const ::testing::TestParamInfo<::hm::test::GridSpot>& i) {                       \
                             return ::hm::test::road_table_detail::safe(                                       \
                                 ::hm::test::road_keys_detail::gridSpotName(table(), i.param));                \
                           })

// Where the keys are as each window opens by its road, read by the walk at
// that moment (KeysSpot): on a shown, enabled control of the window that
// takes keys (not nowhere, not its frame, not another window); and, for a
// window whose purpose is its grid, on that grid, which draws its current
// cell as the one the next key moves. The tables' lists, each entry with
// why: gridWindows by class, the windows whose purpose is their grid (a
// family reached by a press inside the window itself has the keys where
// that press left them); keysElsewhere by family, the windows whose keys are
// soundly not on a control of their own: they have none, or another window
// opened with them or their opener has them on a control of its own.
struct OpenKeysLists {
  const std::map<std::string, std::string>& gridWindows;
  const std::map<std::string, std::string>& keysElsewhere;
};

namespace road_keys_detail {

inline std::vector<std::string> keysAtOpenWrong(const KeysSpot& k, int grids, const Opening& op, const OpenKeysLists& lists) {
  std::vector<std::string> wrong;
  if (const auto e = lists.keysElsewhere.find(op.family); e != lists.keysElsewhere.end()) {
    if (k.sound) wrong.push_back("listed with the keys elsewhere (" + e->second + "), and they are on " + k.control + ": clear its entry");
    else if (!k.elsewhere && k.takers > 0)
      wrong.push_back("listed with the keys elsewhere (" + e->second + "), and they are on " + k.control + " while " +
                      std::to_string(k.takers) + " of its controls take keys");
    return wrong;
  }
  if (!k.sound) wrong.push_back("the keys are on " + k.control + ", no control of the window that takes them");
  const auto g = lists.gridWindows.find(op.window);
  const bool ownPress = !op.steps.empty() && op.steps.back().window == op.window;
  if (g != lists.gridWindows.end() && !ownPress && k.grid < 0)
    wrong.push_back("the window is its grid (" + g->second + "), and the keys are on " + k.control);
  if (g != lists.gridWindows.end() && grids == 0) wrong.push_back("listed as a grid window, and it shows no grid as it opens: clear its entry");
  return wrong;
}

inline std::vector<int> openedWindows(const ::hm::test::RoadTable& t) {
  std::vector<int> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    if (!t.windows[i].opening.modal && t.windows[i].keys.read) r.push_back(static_cast<int>(i));
  return r;
}

inline std::vector<int> openedModals(const ModalTable& t) {
  std::vector<int> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    if (t.windows[i].keys.read) r.push_back(static_cast<int>(i));
  return r;
}

// Each entry of the lists names a window the tables open.
inline void openKeysListed(const ::hm::test::RoadTable& t, const ModalTable& m, const OpenKeysLists& lists) {
  const auto met = [&](const std::string& name, bool byClass) {
    for (const WindowSpot& w : t.windows)
      if ((byClass ? w.opening.window : w.opening.family) == name && w.keys.read) return true;
    for (const ModalSpot& w : m.windows)
      if ((byClass ? w.opening.window : w.opening.family) == name && w.keys.read) return true;
    return false;
  };
  for (const auto& [name, why] : lists.gridWindows)
    EXPECT_TRUE(met(name, true)) << name << " is listed as a grid window (" << why << ") and no road opens it: clear its entry";
  for (const auto& [name, why] : lists.keysElsewhere)
    EXPECT_TRUE(met(name, false)) << name << " is listed with the keys elsewhere (" << why << ") and no road opens it: clear its entry";
}

}  // namespace road_keys_detail

#define HM_OPEN_KEYS_ROWS(Prefix, table, modalTable, lists, findings)                                          \
  class Prefix##OpenKeys : public ::testing::TestWithParam<int> {};                                                 \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##OpenKeys);                                                  \
  TEST_P(Prefix##OpenKeys, TheKeysAreOnAControlOfTheWindow) {                                                       \
    const ::hm::test::WindowSpot& w = table().windows[static_cast<std::size_t>(GetParam())];                        \
    std::printf("%s: by %s, the keys on %s\n", w.opening.family.c_str(), ::hm::test::describe(w.opening.steps).c_str(), \
                w.keys.control.c_str());                                                                            \
    ::hm::test::road_table_detail::verdict(                                                                         \
        w.opening.family, ::hm::test::road_keys_detail::keysAtOpenWrong(w.keys, w.grids, w.opening, lists), \
        findings);                                                                                                  \
  }                                                                                                                 \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##OpenKeys,                                                                \
                           ::testing::ValuesIn(::hm::test::road_keys_detail::openedWindows(table())),             \
                           [](const ::testing::TestParamInfo<int>& i) {                                           \
                             return ::hm::test::road_table_detail::safe(                                          \
                                 table().windows[static_cast<std::size_t>(i.param)].opening.family);              \
                           });                                                                                    \
  class Prefix##ModalOpenKeys : public ::testing::TestWithParam<int> {};                                            \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##ModalOpenKeys);                                             \
  TEST_P(Prefix##ModalOpenKeys, TheKeysAreOnAControlOfTheWindow) {                                                  \
    const ::hm::test::ModalSpot& w = modalTable().windows[static_cast<std::size_t>(GetParam())];                    \
    std::printf("%s: by %s, the keys on %s\n", w.opening.family.c_str(), ::hm::test::describe(w.opening.steps).c_str(), \
                w.keys.control.c_str());                                                                            \
    ::hm::test::road_table_detail::verdict(                                                                         \
        w.opening.family, ::hm::test::road_keys_detail::keysAtOpenWrong(w.keys, w.grids, w.opening, lists), \
        findings);                                                                                                  \
  }                                                                                                                 \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##ModalOpenKeys,                                                           \
                           ::testing::ValuesIn(::hm::test::road_keys_detail::openedModals(modalTable())),         \
                           [](const ::testing::TestParamInfo<int>& i) {                                           \
                             return ::hm::test::road_table_detail::safe(                                          \
                                 modalTable().windows[static_cast<std::size_t>(i.param)].opening.family);         \
                           });                                                                                    \
  TEST(Prefix##OpenKeysLists, EachEntryIsAWindowOfTheTables) {                                                     \
    ::hm::test::road_keys_detail::openKeysListed(table(), modalTable(), lists);                                     \
  }

}  // namespace hm::test
