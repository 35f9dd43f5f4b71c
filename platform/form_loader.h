#pragma once
// Calling a window's public procedure whether or not the window is loaded.
// Some windows are addressed by the logic the way a single-instance window
// is: a call to the class loads the window first (hidden, its load run
// against the data as the caller has already changed it) and then runs the
// procedure on it. The window layer registers how a class is loaded; the
// logic calls by class name.
#include <functional>
#include <string>

#include "platform/forms.h"

namespace hm {

// How to load a window of the class without showing it; returns the loaded
// window's id, 0 when it cannot be loaded.
void setFormLoader(const std::string& className, std::function<int()> load);

// The id of the first loaded window of the class, loading one first when
// none is loaded and a loader is registered; 0 otherwise.
int fFormLoadedId(const std::string& className);

// Runs the procedure on the class's window, loading it first when needed.
// False when the window cannot be loaded or has no such procedure.
bool callFormLoading(const std::string& className, const std::string& proc, const FormArgs& args = {});

// A window that fFormShow (forms.h) could not create for want of resources:
// the opener notes it at every show, so a caller can ask again after telling
// the user, rather than taking the failure for a window not built yet.
bool fFormShowNoMemory();
void sFormShowNoMemorySET(bool noMemory);

}  // namespace hm
