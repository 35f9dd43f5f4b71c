#pragma once
// The frame オプション設定の切替え of the placement option window: the buttons
// Option2(0..4) switch between the numbered option sets (optset.h), set 4
// being the release-all 全解除. A click saves the options in force into the
// current set and loads the chosen one; a double-click renames set 1..3 or,
// on 全解除, goes back to the set used before it.
//
// Both reach the window through the registry of loaded windows (its public
// Form_Load shows the new options) and refresh every open view.
#include <string>

namespace hm {

struct OptSetResult {
  bool guideQueued = false;  // the release-all guide was queued: show the status window
  bool renamed = false;      // the current set got a new name; its button takes fontPoints
  double fontPoints = 9;
};

// A click on set button i (0..4) that is not the marked one. windowVisible:
// whether the option window is shown (a set without a name then asks for one,
// and the window loads the new options).
OptSetResult sOptSetSelect(int i, bool windowVisible);

// A double-click on set button i: 1..3 asks for the current set's name, 4
// goes back to the set remembered when 全解除 was chosen, 0 does nothing.
OptSetResult sOptSetDblClick(int i);

// The font size of a set button for its name: 9 points, one less above six
// characters, one less above seven, half a point less above eight.
double fOptSetFontPoints(const std::string& name);

}  // namespace hm
