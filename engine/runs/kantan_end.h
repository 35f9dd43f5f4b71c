#pragma once
// Finishing the easy lesson setting: what the setting window's unload does
// with gKantanN (common/kantan). It sits here because accepting runs the
// homeroom set-up.
//
// fKantanEnd reads the finish mode (1 undecided: the close box or the
// program's end, which asks first; 0 完了 or 6 accepts; 2 ｷｬﾝｾﾙ or 7
// discards) and returns false only when the user chose Cancel at that
// question: the window stays open, nothing changed.
//
// Accepting offers to save changed rows, registers them, warns of suspected
// double registrations, sets up the homeroom lessons, empties the undo memory
// (the accepted setting cannot be undone), opens the lesson views per class and
// per teacher and gives the closing message and, once, the follow-up guide.
//
// Discarding takes back the undo step the menu opened and puts back the six
// record kinds noted when the setting began (sKantanKeepStart), whatever the
// undo mode, so names a file added go again and lessons deleted before the
// window opened return.
//
// Both ways end with the program no longer busy, the main window enabled and
// the status window shown. The window hides itself through its "Hide"
// procedure and unloads after the call; other windows are called by name and
// skipped while they do not exist.
namespace hm {

inline constexpr const char* kKantanForm = "frmSetteiWZ2";

bool fKantanEnd();

}  // namespace hm
