#pragma once
// List editing through the main window's pop-up menus, without the menus:
// insert, cut, copy, paste and delete of classes, rooms, subjects, teachers
// and lesson groups on their tile lists; of lesson rows in the lesson table
// and of member rows in the group editor; and the easy-setting grid's items,
// which hand on to that window. The list or grid leaves its pop-up context in
// gUi (PopClassNo … PopMemberRow) before it opens the menu; the commands read
// it, use the copy buffers of tileclip.h, open their undo step, renumber
// (renumber.h), and reach the windows by name, skipping those not open. The
// items' states and captions are kept in popitems.h.
//
// The main window wires each item to sPopCommand with the item's name
// ("popCINS" … "popSAOPEN", "popJNINS" … "popSJEDIT", "popKNINS" …
// "popkbun") and each pop-up menu's opening to sPopMenuOpening.
#include <string>

namespace hm {

// Runs the item's command; false for an unknown name.
bool sPopCommand(const std::string& item);
// Sets the item states a menu shows ("popupJyugyo", "popupSJyugyo",
// "popupKmenu", "popupSentakuA"; the master menus only let the message loop run).
void sPopMenuOpening(const std::string& menu);

}  // namespace hm
