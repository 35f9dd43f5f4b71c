#pragma once
// The modal windows a walk reaches from one opener while the program opens
// them from others too: the walk meets a window once, by the first way it
// finds, and a window whose opener sets it up (the kind a name import reads,
// the mode a group's naming opens in) is another window on each. Each
// further opener given is a row of its own, a family of the window's class.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/roads/road_spots.h"

namespace hm::test {

// The window of the class, opened again from the window of family opener
// (as the table reaches that) by the presses given there, in turn.
struct OtherOpener {
  std::string window;
  std::string opener;
  std::vector<OpenStep> presses;
};

namespace road_table_detail {

// The table with a family for each opener given whose window the table
// reaches; a modal window's family is met in its own loop as the walk's.
inline RoadTable withOtherOpeners(RoadTable t, const std::vector<OtherOpener>& more) {
  for (const OtherOpener& o : more) {
    const auto from = std::find_if(t.windows.begin(), t.windows.end(),
                                   [&](const WindowSpot& w) { return w.opening.family == o.opener; });
    const auto met = std::find_if(t.windows.begin(), t.windows.end(),
                                  [&](const WindowSpot& w) { return w.opening.window == o.window; });
    if (from == t.windows.end() || met == t.windows.end() || !met->opening.modal) continue;
    Opening op = from->opening;
    for (OpenStep s : o.presses) {
      s.window = o.opener;
      s.inModal = from->opening.modal;
      op.steps.push_back(s);
    }
    int n = 1;
    for (const WindowSpot& w : t.windows) n += w.opening.window == o.window;
    op.window = o.window;
    op.family = o.window + "Mode" + std::to_string(n);
    op.modal = true;
    t.windows.push_back({op, {}, "modal"});
  }
  return t;
}

}  // namespace road_table_detail

}  // namespace hm::test
