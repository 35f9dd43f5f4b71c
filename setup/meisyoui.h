#pragma once
// What the name set-up windows share on screen: the main window disabled
// while one is open and the status window hidden, and their closing (the
// finishing of engine/edits/wizards/meisyofin.h with the windows that follow it).
#include <cstdint>

#include "engine/edits/wizards/meisyofin.h"

namespace hm {

class Form;

// The opening: BusyState 1, the main window disabled (the set-up window
// itself stays usable), the status window hidden; with warn, the warning when
// lessons are registered already.
void sMeisyoOpenUI(Form& w, bool warn);
// Enables or disables the main window.
void sMainEnabled(bool on);

// The closing of a set-up window from its Form_Unload: sets cancel when it
// stays open; otherwise hides it and leads on to the easy lesson setting or
// back to the idle program with the status window.
void sMeisyoUnloadUI(Form& w, MeisyoFin& f, int& cancel);

}  // namespace hm
