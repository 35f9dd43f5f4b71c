#pragma once
// Opening windows by class name. The main window's menus open windows of
// many subsystems; each subsystem registers a factory for its windows
// (usually at program start), so the main window needs none of their classes.
// An entry whose window has no factory yet does nothing. A registered class
// can also be called by name from the logic while it is not loaded
// (platform/form_loader.h): the call loads it hidden first.
#include <functional>
#include <string>
#include <vector>

namespace hm {

class Form;

void setFormFactory(const std::string& className, std::function<Form*()> make);
bool fFormFactoryHas(const std::string& className);
// The class names that have a factory, in name order.
std::vector<std::string> fFormFactoryNames();

// The first loaded window of the class, or null.
Form* fFormFind(const std::string& className);
// The loaded window of the class, or a new one from its factory (loaded, not
// shown); null when there is neither.
Form* fFormLoad(const std::string& className);

// A further window of the class from its factory (loaded, not shown), for
// windows of which several may be open (the detail sheets); null when the
// class has no factory.
Form* fFormNew(const std::string& className);

// The standard opening of a window from a menu: show it modeless, bring it to
// the front, normal window state, one turn of the message loop. A window that
// is open already is only brought forward and restored. Returns the window,
// or null when it cannot be opened.
Form* sFormOpen(const std::string& className);

// Shows the status window 時間割情報 (opening it when closed) and repaints it,
// as every command does when it has changed the data or ends a set-up; the
// window the user works in keeps the activation (sInfoVisible).
void sInfoShow();

// Makes the status window visible, as a window does that has queued its
// beginner guide for the status window's heartbeat: the window the user works
// in stays in front, and a status window opened for it comes up behind the
// other windows.
void sInfoVisible();

// Lets the logic show windows by name (fFormShow of platform/forms.h):
// modeless through sFormOpen, modal through the window's own Show; and a
// further window of a class (fFormShowNew) through fFormNew.
void sFormShowHookSET();

// Closes every loaded window of the class.
void sFormUnload(const std::string& className);

// True while a modal dialog (a message box, an input box, a modal window) is
// open. Timer procedures hold back their work meanwhile: the procedure that
// opened the dialog is halfway through, and a tick must not act on its
// half-done state or start it a second time.
bool fModalOpen();

}  // namespace hm
