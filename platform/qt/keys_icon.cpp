// The activation handed on or back: a window brought back from its icon
// hands it to the window of its own the user was in when it went; a window
// disabled while another holds the user hands it back to that one.
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "platform/qt/keys_parts.h"
#include "platform/qt/keys_steps.h"

namespace hm {

namespace {

bool fOwnedBy(const QWidget* owned, const QWidget* w) {
  return owned && owned != w && owned->parentWidget() && owned->parentWidget()->window() == w;
}

}  // namespace

// A window minimised and brought back (its icon, its activation, Alt+Tab)
// gives the activation to the window the user was in when it went, a window
// of its own over it (harumonen's 年間実績の設定 over the main window), as the
// classic platform gives it to the owner's last active window; that window's
// control has the keys. The window manager brings the window back, its own
// windows with it, and activates it, in any order: the activation is handed
// on once the window is back and active and the window it goes to is back
// too, and again on each activation of the window until the manager has
// given the activation elsewhere.
void IconHandBack::iconChange(QWidget* w, Qt::WindowStates was) {
  if (w->isMinimized() && !(was & Qt::WindowMinimized)) {
    backTo_.remove(w);
    QWidget* from = user_.before(w);
    if (fOwnedBy(from, w)) {
      wentFrom_[w] = from;
      watch(w);
    }
    return;
  }
  if (!(was & Qt::WindowMinimized) || w->isMinimized()) return;
  if (QPointer<QWidget> owned = wentFrom_.take(w)) backTo_[w] = owned;
  handOn(w);
  // The window handed to, brought back after the one it is owned by.
  if (QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr; backTo_.value(owner) == w)
    handOn(owner);
}

void IconHandBack::handOn(QWidget* w) {
  auto it = backTo_.find(w);
  if (it == backTo_.end()) return;
  QWidget* owned = it->data();
  if (!fOwnedBy(owned, w)) {
    backTo_.erase(it);
    return;
  }
  if (w->isMinimized() || !w->isActiveWindow() || !fUsable(owned) || owned->isMinimized()) return;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  // Qt's activation at once: the manager has just activated the owner, and
  // the keys go on only in an active window.
  sFrontWith(owned, nullptr, FrontWay::Now, Qt::ActiveWindowFocusReason);
}

// The window manager gave the activation to another window than the one
// brought back: to the one handed to, or the user went elsewhere.
void IconHandBack::focusWent(QWindow* now) {
  if (!now) return;
  for (auto it = backTo_.begin(); it != backTo_.end();) {
    auto* w = static_cast<const QWidget*>(it.key());
    if (!w->isMinimized() && w->windowHandle() != now)
      it = backTo_.erase(it);
    else
      ++it;
  }
}

// A window disabled while another holds the user (the main window under a
// wizard or 提案の表示) was activated by a press on it: the window manager
// gives the activation to the window pressed, where no key does anything. It
// hands the activation back to the window that holds the user, as a modal
// dialog's owner hands it to the dialog. Once the activation is done, and
// only while the window is still disabled: one disabled for a moment (its own
// load, a refresh) is enabled again by then.
void IconHandBack::handBack(QWidget* disabled) {
  QPointer<QWidget> w(disabled);
  QTimer::singleShot(0, this, [this, w] {
    if (!w || w->isEnabled() || !w->isActiveWindow()) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    QWidget* to = user_.user();
    if (!to || to == w || fTaker(to)) return;
    // Asked of the manager only, and no keys given here: its activation
    // brings them back with it, to the control the window had.
    sFrontWith(to, nullptr, FrontWay::Asked, Qt::ActiveWindowFocusReason, false);
  });
}

void IconHandBack::forget(const QObject* o) {
  wentFrom_.remove(o);
  backTo_.remove(o);
}

}  // namespace hm
