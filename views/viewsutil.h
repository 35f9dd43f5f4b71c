#pragma once
// Small services the windows of views/ share.
#include <functional>
#include <string>

class QWidget;

namespace hm {

class Form;

// Sets or removes the check mark of an entry of the main window's menus
// (nothing when there is no main window or no such entry).
void sMainMenuCheck(const std::string& item, bool checked);
// The control's own Enabled, whatever its parents' state.
bool fOwnEnabled(const QWidget* w);

// Opens a window of another subsystem by class name the standard way (shown
// modeless, in front, normal state). The program installs the main window's
// opener; without one a window that is loaded already is brought forward.
void sViewOpen(const std::string& className);
void setViewOpener(std::function<void(const std::string& className)> opener);

}  // namespace hm
