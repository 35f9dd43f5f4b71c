#pragma once
// The top-level windows of a program's road table (the windows of their own
// beside the main window: the set-up wizards, the bulk ID window's second
// mode, harumonen's windows), each box crossed with the roads such a window
// has: minimised by its caption and brought back, Alt+Tab to another
// program and back, a command of the main window, the main window's close
// with each answer, and the window's own close with each answer to its
// question. Each cell gives the box its value, takes the road, and finds the
// value still in the box with the keys back in it, or in the settings store
// or the file once the window or the program is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tests/roads/road_walk.h"

namespace hm::test {

enum class TopRoad {
  Minimise,         // the window's caption's minimise, then the window again from the task bar
  AltTab,           // another program activated, then this window again
  Command,          // a plain command of the main window's menus, then the window again
  MainCloseCancel,  // the main window's close, every question answered キャンセル
  MainCloseYes,
  MainCloseNo,
  OwnCloseYes,      // the window's own close box, its question answered
  OwnCloseNo,
  OwnCloseCancel,
  TabOutAndBack,    // Tab out of the box and back (roadTabOutAndBack)
};

inline const char* topRoadName(TopRoad r) {
  switch (r) {
    case TopRoad::Minimise: return "MinimiseAndBack";
    case TopRoad::AltTab: return "AltTabAwayAndBack";
    case TopRoad::Command: return "MainCommandAndBack";
    case TopRoad::MainCloseCancel: return "MainCloseCancel";
    case TopRoad::MainCloseYes: return "MainCloseYes";
    case TopRoad::MainCloseNo: return "MainCloseNo";
    case TopRoad::OwnCloseYes: return "OwnCloseYes";
    case TopRoad::OwnCloseNo: return "OwnCloseNo";
    case TopRoad::OwnCloseCancel: return "OwnCloseCancel";
    case TopRoad::TabOutAndBack: return "TabOutAndBack";
  }
  return "";
}

constexpr TopRoad kTopRoads[] = {TopRoad::Minimise,    TopRoad::AltTab,      TopRoad::Command,
                                 TopRoad::MainCloseCancel, TopRoad::MainCloseYes, TopRoad::MainCloseNo,
                                 TopRoad::OwnCloseYes, TopRoad::OwnCloseNo,  TopRoad::OwnCloseCancel,
                                 TopRoad::TabOutAndBack};

using TopCell = road_table_detail::TableCell<TopRoad>;

namespace road_top_detail {

// The cells of the table's top-level windows: each box that took a value,
// with the roads (roads: the program's, the ones its own table lacks); the
// own close's answers where the window asks its question.
inline std::vector<TopCell> topCells(const ::hm::test::RoadTable& t, std::span<const TopRoad> roads) {
  std::vector<TopCell> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i) {
    const WindowSpot& w = t.windows[i];
    if (w.child || w.opening.modal) continue;
    for (std::size_t j = 0; j < w.boxes.size(); ++j) {
      const BoxSpot& b = w.boxes[j];
      if (b.store == BoxStore::Refused) continue;
      for (TopRoad road : roads) {
        const bool own = road == TopRoad::OwnCloseYes || road == TopRoad::OwnCloseNo || road == TopRoad::OwnCloseCancel;
        if (own && !b.asks) continue;
        if (road == TopRoad::TabOutAndBack && !road_table_detail::tabsInAndOut(b)) continue;
        r.push_back({static_cast<int>(i), static_cast<int>(j), road});
      }
    }
  }
  return r;
}

inline std::string topCellName(const ::hm::test::RoadTable& t, const TopCell& c) {
  return road_table_detail::spotsOf(t, c, topRoadName).name;
}

// The program's top-level windows and their cells, for the run's report.
inline void topCounts(const char* program, const ::hm::test::RoadTable& t, std::span<const TopRoad> roads) {
  std::size_t windows = 0, boxes = 0;
  for (const WindowSpot& w : t.windows)
    if (!w.child && !w.opening.modal) ++windows, boxes += w.boxes.size();
  std::printf("%s: %zu top-level windows, %zu boxes, %zu cells\n", program, windows, boxes, topCells(t, roads).size());
}

// The desktop rows of the top-level windows (tests/desktop/top_roads.sh,
// on the real programs under a window manager) are generated from the list
// tests/desktop/top_windows.txt: a line for each window, its program, its
// family and how it opens. Every top-level window of the table has its
// line; one missing fails, with the line to add.
inline void expectDesktopRows(const ::hm::test::RoadTable& t, const std::string& program) {
  std::ifstream in(std::string(HM_TEST_DATA) + "/../desktop/top_windows.txt");
  ASSERT_TRUE(in) << "no list of the desktop's top-level windows";
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);)
    if (line.rfind(program + "\t", 0) == 0) listed.insert(line.substr(0, line.find('\t', program.size() + 1)));
  for (const WindowSpot& w : t.windows) {
    if (w.child || w.opening.modal) continue;
    const std::string key = program + "\t" + w.opening.family;
    EXPECT_TRUE(listed.count(key)) << "the top-level window " << w.opening.family
                                   << " has no desktop rows: its line is\n"
                                   << key << "\t" << describe(w.opening.steps);
  }
}

}  // namespace road_top_detail

// The rows' fixture over a program's road windows (Windows: its walk, with
// its RowBoxes `boxes`); app: the program's name in the settings store;
// menus: its plain command, run from its main window (a child-window
// workspace's), where it has the command road.
template <class Windows>
class TopRoadRows : public Windows {
protected:
  void runCell(const ::hm::test::RoadTable& t, const TopCell& c, const char* app, const RoadMenus* menus,
               std::span<const road_table_detail::Finding> findings) {
    using namespace road_table_detail;
    const auto [ws, bs, name] = spotsOf(t, c, topRoadName);
    QPointer<Form> w;
    {
      ScriptedDialogs opening;
      ScopedDialogService asked(&opening);
      w = this->openBy(ws.opening);
    }
    ASSERT_TRUE(w) << "the window opens by " << describe(ws.opening.steps);
    QPointer<QWidget> top = w->window();
    QPointer<QMainWindow> main = this->walkMain();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    QCoreApplication::processEvents();
    const StayedBox stay = this->giveAt(w, bs, c.road == TopRoad::TabOutAndBack);
    ASSERT_TRUE(stay.box) << bs.name();
    // An entry that takes the user on at once (the start window's list opens
    // the file chosen, and the window goes) leaves no window to take a road
    // from: the cell finds the entry's work done where the probe found it.
    if (!w || !w->isVisible()) return verdict(name, entryWorkDone(*this, bs, app), findings);
    if (const std::string away = keysSentAway(stay, w); !away.empty()) GTEST_SKIP() << away;
    RowBoxes& boxes = this->boxes;
    boxes.texts.clear();
    boxes.titles.clear();
    boxes.questions.clear();
    // The main close's はい saves where the user names the file.
    const QString file = QDir::temp().filePath(QStringLiteral("top_road_%1.hme").arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    boxes.file = file.toStdString();
    std::vector<std::string> wrong;
    const auto check = [&wrong](bool ok, const std::string& what) {
      if (!ok) wrong.push_back(what);
    };
    const auto back = [&] {
      if (!top) return;
      QApplication::setActiveWindow(top);
      QCoreApplication::processEvents();
    };
    bool closed = false;
    // A window that holds the main window disabled takes no command from
    // it: the road is then a switch there and back, which no more leaves
    // the box than Alt+Tab does.
    bool noCommand = false;
    switch (c.road) {
      case TopRoad::Minimise:
        top->showMinimized();
        QCoreApplication::processEvents();
        check(top->isMinimized(), "the window is an icon");
        top->showNormal();
        back();
        break;
      case TopRoad::AltTab:
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        back();
        break;
      case TopRoad::Command:
        main->activateWindow();
        QApplication::setActiveWindow(main);
        QCoreApplication::processEvents();
        // A window that holds the main window (disabled while it is up)
        // gives no command: the road is the switch there and back.
        if (menus) {
          auto* mdi = static_cast<MdiForm*>(main.data());
          const MenuItem* item = mdi->menus().item(menus->commandItem);
          // (a window that holds the input, as the print preview does,
          // blocks the main window's menus)
          QWidget* holds = QApplication::activeModalWidget();
          const bool can = main->isEnabled() && item && item->Enabled() && (!holds || holds == main.data());
          // A main window held disabled takes no keys: typed, they would go
          // on to the window that holds it (an Escape there drops the cell
          // edit the user left open).
          if (main->isEnabled()) {
            RoadRun run{mdi, boxes, *menus};
            run.walk(nullptr, nullptr, GenRoad::Command);
            check(run.ran == (can ? 1 : 0), can ? "the command runs" : "the disabled menu gives no command");
          }
          noCommand = !can;
        }
        roadMenusClose();
        back();
        break;
      case TopRoad::TabOutAndBack: {
        QWidget* in = QApplication::focusWidget();
        check(roadTabOutAndBack() != in, "Tab takes the keys out of the box");
        break;
      }
      case TopRoad::MainCloseCancel:
      case TopRoad::MainCloseYes:
      case TopRoad::MainCloseNo:
        boxes.answer = c.road == TopRoad::MainCloseCancel ? MsgAnswer::Cancel
                       : c.road == TopRoad::MainCloseNo   ? MsgAnswer::No
                                                          : MsgAnswer::Yes;
        closed = main->close();
        break;
      case TopRoad::OwnCloseYes:
      case TopRoad::OwnCloseNo:
      case TopRoad::OwnCloseCancel:
        boxes.answer = c.road == TopRoad::OwnCloseYes  ? MsgAnswer::Yes
                       : c.road == TopRoad::OwnCloseNo ? MsgAnswer::No
                                                       : MsgAnswer::Cancel;
        top->close();
        break;
    }
    QCoreApplication::processEvents();
    flushDeletes();
    // Only the questions the road answers are said; the school emptied by
    // a wizard's start has nothing to save, and the save says so (はい then
    // keeps the program).
    bool nothingToSave = false;
    const bool yes = c.road == TopRoad::MainCloseYes || c.road == TopRoad::OwnCloseYes;
    for (const std::string& m : boxes.texts) {
      if (m.rfind("保存すべきデータがありません", 0) == 0 && c.road == TopRoad::MainCloseYes) {
        nothingToSave = true;
        continue;
      }
      // A wizard's はい finishes it: the guide of its last step is its own.
      if (yes && m.rfind("設定を終わったあとで", 0) == 0) continue;
      if (std::find(boxes.questions.begin(), boxes.questions.end(), m) == boxes.questions.end())
        check(false, "message: " + m);
    }
    // The file the main close's はい saved holds a text entry the file
    // holds, or one held for the window's own button that builds the
    // school of it (the wizards' 次へ, applied by はい to its question).
    const bool textEntry = bs.kind == BoxKind::Edit || bs.kind == BoxKind::CellEdit;
    if (c.road == TopRoad::MainCloseYes && !nothingToSave) {
      QFile saved(file);
      const std::string bytes = saved.open(QIODevice::ReadOnly) ? saved.readAll().toStdString() : std::string();
      if ((bs.store == BoxStore::File && textEntry) || (bs.closeApplies && bs.literal))
        check(bytes.find(bs.value) != std::string::npos, "the file saved holds " + bs.value);
      else if (bs.closeApplies)
        check(!bytes.empty() && pastFirstLine(bytes) != ws.plainClose,
              "the file saved holds the entry: it differs from the one saved with nothing given");
    }
    QFile::remove(file);
    const bool ends = !nothingToSave && (c.road == TopRoad::MainCloseYes || c.road == TopRoad::MainCloseNo);
    const bool ownEnds = c.road == TopRoad::OwnCloseYes || c.road == TopRoad::OwnCloseNo;
    const auto stored = [&] { return GetSetting(app, bs.section, bs.key, "<none>"); };
    // Minimised or Alt+Tab away, the entry is not left (another program is
    // no leaving): the store holds it once a road leaves it.
    const bool leaves = c.road != TopRoad::Minimise && c.road != TopRoad::AltTab &&
                        (c.road != TopRoad::Command || !noCommand);
    if (bs.store == BoxStore::Settings && leaves)
      check(stored() == bs.keyValue, "the settings store holds the entry: " + bs.section + "/" + bs.key + " = " +
                                         stored() + ", not " + bs.keyValue);
    // A held entry goes to the store as its window applies it (はい), and
    // not on いいえ.
    if (bs.store == BoxStore::Held && !bs.key.empty() && (c.road == TopRoad::OwnCloseYes || c.road == TopRoad::MainCloseYes))
      check(stored() == bs.keyValue, "はい applies the entry: " + bs.section + "/" + bs.key + " = " + stored());
    if (ends) {
      check(closed, "the program ends");
    } else if (ownEnds) {
      check(!w || !w->isVisible(), "the window closes");
      check(!boxes.questions.empty(), "the window asks its question");
    } else {
      // キャンセル to the main close's question keeps the program and the
      // window; the other roads come back to it.
      // (with nothing to ask, the main close ends the program at once)
      if (c.road == TopRoad::MainCloseCancel && boxes.questions.empty() && closed) {
        roadMenusClose();
        return verdict(name, wrong, findings);
      }
      check(!closed && main && main->isVisible(), "the program stays");
      // (with nothing to save, the window's own はい may have closed it)
      if (nothingToSave && (!w || !w->isVisible())) {
        roadMenusClose();
        return verdict(name, wrong, findings);
      }
      check(w && w->isVisible(), "the window stays");
      if (w && w->isVisible())
        checkStayed(stay, top, top && top->isActiveWindow() && !top->isMinimized(), true, check);
    }
    roadMenusClose();
    verdict(name, wrong, findings);
  }
};

// A program's top-level rows, in its road table's file (Prefix: its suite's
// prefix; Windows: its road windows; table: its road table; roads: the
// roads crossed; app, menus: as runCell's).
#define HM_TOP_ROAD_ROWS(Prefix, Windows, table, roads, app, menus, findings)                                \
  class Prefix##TopRoads : public ::hm::test::TopRoadRows<Windows>,                                          \
                           public ::testing::WithParamInterface<::hm::test::TopCell> {};                     \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##TopRoads);                                           \
  TEST_P(Prefix##TopRoads, TheEntryOutlivesTheRoadAndTheKeysComeBack) {                                      \
    runCell(table(), GetParam(), app, menus, findings);                                                      \
  }                                                                                                          \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##TopRoads,                                                         \
                           ::testing::ValuesIn(::hm::test::road_top_detail::topCells(table(), roads)),       \
                           [](const ::testing::TestParamInfo<::hm::test::TopCell>& i) {                      \
                             return ::hm::test::road_table_detail::safe(                                     \
                                 ::hm::test::road_top_detail::topCellName(table(), i.param));                \
                           });                                                                               \
  TEST(Prefix##TopWindows, EachHasItsDesktopRows) {                                                          \
    ::hm::test::road_top_detail::expectDesktopRows(table(), #Prefix);                                        \
  }                                                                                                          \
  static_assert(true, "")

}  // namespace hm::test
