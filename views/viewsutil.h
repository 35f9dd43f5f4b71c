#pragma once
// Small services the windows of views/ share.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/qt/twips.h"

class QAbstractButton;
class QWidget;

namespace hm {

class Form;

// Sets or removes the check mark of an entry of the main window's menus
// (nothing when there is no main window or no such entry).
void sMainMenuCheck(const std::string& item, bool checked);
// The control's own Enabled, whatever its parents' state.
bool fOwnEnabled(const QWidget* w);
// Ticks or clears a check box or option button from code, its click left out.
void sCheckQuiet(QAbstractButton* b, bool on);
// A check box set from code to value (0 / 1): when that changes its state it
// is set quietly and click (the window's click handling) runs once.
void sCheckSet(QAbstractButton* b, int value, const std::function<void()>& click);

// A control placed in twips, for building a window's controls in one line.
template <class W>
W* placed(W* w, double l, double t, double wd, double h) {
  Twips::place(w, l, t, wd, h);
  return w;
}

// A window size as the settings keep it: the text of a single-precision number.
std::string fSingleText(double v);
// A stored size: its absolute value, def when the setting is unset or no number.
double fAbsSetting(const std::string& section, const char* key, double def);

// Opens a window of another subsystem by class name the standard way (shown
// modeless, in front, normal state). The program installs the main window's
// opener; without one a window that is loaded already is brought forward.
void sViewOpen(const std::string& className);
void setViewOpener(std::function<void(const std::string& className)> opener);

}  // namespace hm
