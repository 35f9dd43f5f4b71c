#pragma once
// The rows of a generated road table: a window's row (reached, its boxes
// each with where its entry goes, its tree against its boxes), a cell's
// spots and name, the verdict against the known findings, and the checks a
// cell makes where its window stays.
#include "tests/roads/road_spots.h"

namespace hm::test {

namespace road_table_detail {

// A program's window rows: each window reached, then each class of its
// registry that no walk reached (index -1).
struct WindowRow {
  std::string window;
  int index;
};

inline std::vector<WindowRow> windowRows(const RoadTable& t) {
  std::vector<WindowRow> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i) r.push_back({t.windows[i].opening.family, static_cast<int>(i)});
  for (const std::string& u : t.unreached) r.push_back({u, -1});
  return r;
}

// The windows' own ways given to the table's rows, by the windows' classes.
inline RoadTable withWays(RoadTable t, const std::map<std::string, WindowWays>& ways) {
  for (WindowSpot& w : t.windows)
    if (const auto it = ways.find(w.opening.window); it != ways.end()) w.ways = it->second;
  return t;
}

// A row's or a cell's name as a test's name.
inline std::string safe(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

// A window row: how the window is reached, its note and its boxes, each
// with where its entry goes; a class that no walk reached fails.
inline void windowRowCheck(const RoadTable& t, const WindowRow& row) {
  ASSERT_GE(row.index, 0) << row.window
                          << ": no menu entry, pop-up entry, button, press or the program's start reached it";
  const WindowSpot& w = t.windows[static_cast<std::size_t>(row.index)];
  std::printf("%s: by %s\n", row.window.c_str(), describe(w.opening.steps).c_str());
  if (!w.note.empty()) std::printf("%s: %s\n", row.window.c_str(), w.note.c_str());
  if (!w.child) std::printf("%s: a top-level window, no child-window roads\n", row.window.c_str());
  EXPECT_NE(w.note, "does not open again");
  static const char* const kStores[] = {"settings", "file", "held", "nothing", "refused"};
  for (const BoxSpot& b : w.boxes) {
    std::printf("  %s 「%s」: %s%s%s\n", b.name().c_str(), b.label.c_str(), kStores[static_cast<int>(b.store)],
                b.key.empty() ? "" : (" " + b.section + "/" + b.key).c_str(), b.why.empty() ? "" : (" " + b.why).c_str());
    // A box that took none of the generator's values (a list of one entry,
    // an empty one) is listed with that word: it has no cells.
    if (b.store == BoxStore::Refused) std::printf("    %s: no value taken (%s)\n", b.name().c_str(), b.why.c_str());
    if (b.shows) std::printf("    %s: its change changes what the window shows\n", b.name().c_str());
  }
}

// What is wrong with the work of an entry that takes the user on at once
// (the start window's list opens the file chosen, and the window goes), read
// where the probe found it went: no road starts from a window gone.
template <class Fixture>
std::vector<std::string> entryWorkDone(Fixture& fx, const BoxSpot& b, const char* app) {
  std::vector<std::string> wrong;
  if (b.store == BoxStore::File && fx.savedBytes().empty()) wrong.push_back("the entry opens its file");
  if (b.store == BoxStore::Settings && GetSetting(app, b.section, b.key, "<none>") != b.keyValue)
    wrong.push_back("the settings store holds the entry: " + b.section + "/" + b.key);
  if (b.store != BoxStore::File && b.store != BoxStore::Settings) wrong.push_back("the window goes as the box takes its entry");
  return wrong;
}

// Whether Tab leaves the box for the window's next control and Shift+Tab
// comes back to it: a box of its own that takes no Tab as a character.
inline bool tabsInAndOut(const BoxSpot& b) {
  return b.kind != BoxKind::CellEdit && b.kind != BoxKind::CellList && b.kind != BoxKind::Area;
}

// A cell of a generated table: a box of a window crossed with a road.
template <class Road>
struct TableCell {
  int window = 0;
  int box = 0;
  Road road{};
};

// A cell's window and box in its table, and its name (window_box_road).
struct CellSpots {
  const WindowSpot& window;
  const BoxSpot& box;
  std::string name;
};

template <class Road, class RoadName>
CellSpots spotsOf(const RoadTable& t, const TableCell<Road>& c, RoadName&& roadName) {
  const WindowSpot& w = t.windows[static_cast<std::size_t>(c.window)];
  const BoxSpot& b = w.boxes[static_cast<std::size_t>(c.box)];
  return {w, b, w.opening.family + "_" + b.name() + "_" + roadName(c.road)};
}

// Cells that fail for causes the table found, by a pattern of their names
// (window_box_road), each with what goes wrong, until they are mended.
struct Finding {
  const char* cells;
  const char* what;
  // The cells of the pattern fail together: one that passes means the fault
  // is mended, and its entry goes. A loose pattern covers a window family's
  // boxes of which only some fail.
  bool strict = true;
  // The fault is this one alone: a cell of the pattern that finds anything
  // else wrong fails on it.
  const char* only = nullptr;
};

// A cell's verdict on what it found wrong: a listed cell reports as found
// and skips, and fails once it finds nothing wrong, so that its entry is
// cleared; any other cell fails on each thing found.
inline void verdict(const std::string& cell, const std::vector<std::string>& wrong, std::span<const Finding> findings) {
  for (const Finding& f : findings) {
    if (!std::regex_match(cell, std::regex(f.cells))) continue;
    if (f.only && std::any_of(wrong.begin(), wrong.end(), [&](const std::string& w) { return w.find(f.only) == std::string::npos; }))
      continue;
    if (wrong.empty() && !f.strict) return;
    if (wrong.empty()) {
      ADD_FAILURE() << "listed as found, and it no longer fails: clear its entry (" << f.what << ")";
      return;
    }
    std::string all;
    for (const std::string& s : wrong) all += "\n  " + s;
    GTEST_SKIP() << "found: " << f.what << all;
  }
  for (const std::string& s : wrong) ADD_FAILURE() << s;
}

// A window row's boxes against the window's widget tree, opened again by
// the row's fixture: every control of the tree (treeControls) is one of the
// row's boxes or listed with why it is none, so that a box the finder stops
// seeing fails; and every box's entry is read where the window keeps it
// (the settings store, the file, held for the window's close or its own
// OK). A box kept nowhere the probe reads fails, unless unread lists it
// (window_box, with what keeps it), as a known fault.
template <class Fixture>
void windowRowBoxes(Fixture& fx, const RoadTable& t, const WindowRow& row, std::span<const Finding> unread = {}) {
  if (row.index < 0) return;
  const WindowSpot& w = t.windows[static_cast<std::size_t>(row.index)];
  if (w.opening.modal || w.note == "does not open again") return;
  for (const std::string& u : w.unboxed) std::printf("  no box: %s\n", u.c_str());
  for (const BoxSpot& b : w.boxes)
    if (!b.enabler.empty() || !b.ownButton.empty())
      std::printf("  %s:%s%s\n", b.name().c_str(), b.enabler.empty() ? "" : (" enabled by 「" + b.enabler + "」").c_str(),
                  b.ownButton.empty() ? "" : (" stored by its 「" + b.ownButton + "」").c_str());
  std::vector<std::string> wrong;
  for (const std::string& u : w.unaccounted) wrong.push_back(u + " is no box of the row and is not listed");
  std::size_t own = 0;
  for (const BoxSpot& b : w.boxes) own += b.kind != BoxKind::CellEdit && b.kind != BoxKind::CellList;
  {
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    QPointer<Form> f = fx.openBy(w.opening);
    if (!f) {
      wrong.push_back("the window does not open again");
    } else if (const std::size_t tree = treeControls(f).size(); tree != own + w.unboxed.size()) {
      wrong.push_back("the window holds " + std::to_string(tree) + " controls; the row has " + std::to_string(own) +
                      " boxes and lists " + std::to_string(w.unboxed.size()));
    }
  }
  for (const BoxSpot& b : w.boxes)
    if (b.store == BoxStore::Nothing) {
      const std::string cell = w.opening.family + "_" + b.name();
      bool listed = false;
      for (const Finding& u : unread) listed = listed || std::regex_match(cell, std::regex(u.cells));
      if (listed) std::printf("  %s: kept nowhere the probe reads (listed)\n", b.name().c_str());
      else wrong.push_back(b.name() + " 「" + b.label + "」: its entry is kept nowhere the probe reads (no settings key, not the file, no OK that stores it)");
    }
  for (const std::string& s : wrong) ADD_FAILURE() << row.window << ": " << s;
}

// Each entry of unread names boxes kept nowhere the probe reads: an entry
// whose pattern matches no such box of the table (the box is read now, or
// gone) fails, so that it is cleared, as the other findings lists do.
inline void unreadEntriesEachListABox(const RoadTable& t, std::span<const Finding> unread) {
  for (const Finding& u : unread) {
    const std::regex cells(u.cells);
    bool lists = false;
    for (const WindowSpot& w : t.windows)
      for (const BoxSpot& b : w.boxes)
        lists = lists || (b.store == BoxStore::Nothing && std::regex_match(w.opening.family + "_" + b.name(), cells));
    EXPECT_TRUE(lists) << u.cells << " lists no box kept nowhere the probe reads: clear its entry (" << u.what << ")";
  }
}

// The window stays: the box still shows the value (a cell whose editor
// closed as the window was left shows it in the grid), and, with typeNext,
// the user's next key lands in the box the user was in, inside frame (the
// window as drawn: its child frame, or the window itself), which drawnActive
// says is the window drawn active.
template <class Check>
void checkStayed(const StayedBox& s, QWidget* frame, bool drawnActive, bool typeNext, Check&& check) {
  const bool cellBox = s.grid != nullptr;
  std::string now = s.box && s.box->isVisible() ? shownOf(s.box) : "";
  if (cellBox && (!s.box || !s.box->isVisible())) now = Trim(s.grid->TextMatrix(s.spot.row, s.spot.col));
  check(now == s.given || (cellBox && (now.find(s.given) != std::string::npos || now.empty())),
        "the box shows \"" + s.given + "\", not \"" + now + "\"");
  if (!typeNext) return;
  check(drawnActive, "the window drawn active is the user's");
  const TypedKey k = typeKey(Qt::Key_7);
  std::ostringstream said;
  said << k;
  // A cell's editor that closed as the window was left gives the keys to its cell.
  const bool cellKeys = cellBox && k.receiver && (k.receiver == s.grid.data() || s.grid->isAncestorOf(k.receiver));
  const bool took = cellKeys || (s.keys && (controlTook(k, s.keys) || k.receiver == s.keys.data() ||
                                            (k.receiver && s.keys->isAncestorOf(k.receiver)) ||
                                            (k.control && s.box && (k.control == s.box.data() || s.box->isAncestorOf(k.control)))));
  check(took, "the next key lands in the box: " + said.str());
  // And where the user left the caret and the selection: the text as the
  // user typed it, whatever blanks the box's own refill pads it with (a
  // list writes its entry back with the number's sign blank).
  if (!s.expect.isEmpty() && s.box && s.box->isVisible() && !cellBox) {
    const QString got = textOf(s.box);
    const auto bare = [](QString t) {
      while (t.startsWith(u' ')) t.remove(0, 1);
      while (t.endsWith(u' ')) t.chop(1);
      return t;
    };
    check(bare(got) == bare(s.expect),
          "the key gives the box \"" + s.expect.toStdString() + "\", not \"" + got.toStdString() + "\"");
  }
  check(!k.receiver || (frame && (frame->isAncestorOf(k.receiver) || k.receiver == frame)),
        "the window with the keys is the one drawn active");
}

}  // namespace road_table_detail

}  // namespace hm::test
