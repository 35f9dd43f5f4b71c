#pragma once
// The steps the keys' way back is made of, each written once: which window a
// control is in, which control of a window takes the keys, and bringing a
// window to the front with the keys in a control. The watcher, a close's
// way back and a box's leaving (message_loop) all go through them.
#include <QMdiSubWindow>
#include <QWidget>

namespace hm {

// A control that is shown and can take the focus.
bool fUsable(const QWidget* w);

// The child window a control is in (itself, when it is one), or nullptr when
// it is in none.
QMdiSubWindow* fChildWindowOf(const QWidget* w);

// The window a control is in, as the user sees windows: its child window,
// else its top-level window (itself, when it is one).
const QWidget* fOwnWindow(const QWidget* w);

// The control of a window (or a child window's view) that takes the keys:
// `remembered` (the one the user had there) while it is still there, else
// the one the window gives the focus to, else its first as Tab gives it.
// Nullptr when none can take them; the caller then gives them to the window.
QWidget* fControlOf(const QWidget* view, QWidget* remembered = nullptr);

// How a top-level window not active yet takes the activation.
enum class FrontWay {
  Now,    // asked of the window manager, and Qt's at once
  Shown,  // Qt's at once where the manager already shows it focused, else asked of the manager
  Asked,  // asked of the manager only: its answer activates it
  Kept,   // left as it is: only the child window and the control are set
};

// The child window `control` is in comes to the front of its area, the
// top-level `window` takes the activation, and `control` has the keys;
// with no control, the keys go where `sKeysBack` gives them (`keys` false:
// nowhere, the activation brings them back by itself).
void sFrontWith(QWidget* window, QWidget* control, FrontWay way, Qt::FocusReason reason, bool keys = true);

// The way back sFrontWith gives the keys to when it has no control for them:
// `sKeysBack`, which lies above these steps and hands itself here as the
// program starts (keys_back), so that the steps depend on nothing above them.
void sKeysBackWaySET(void (*way)(QWidget* window));

}  // namespace hm
