// A window enabled again (sKeysKeep): the keys back to the control it kept,
// and the activation to the child window brought to the front while the
// main window was disabled (sChildFront).
#include <QApplication>
#include <QMdiArea>
#include <QTimer>

#include "platform/qt/focus_back.h"
#include "platform/qt/keys_back.h"
#include "platform/qt/keys_parts.h"
#include "platform/qt/keys_steps.h"

namespace hm {

namespace {

// A child window's own view (a Form), the one that is shown, hidden, disabled
// and enabled as the window.
bool fChildView(const QWidget* w) { return w->parentWidget() && qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

// Nothing but the windows kept on top is drawn over the child window.
bool fInFront(QMdiSubWindow* sub) {
  QMdiArea* area = sub->mdiArea();
  if (!area) return false;
  const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
  for (auto it = order.rbegin(); it != order.rend() && *it != sub; ++it)
    if ((*it)->isVisible() && !(*it)->isMinimized() && !((*it)->windowFlags() & Qt::WindowStaysOnTopHint)) return false;
  return true;
}

}  // namespace

// The child window brought to the front last while it could not take the
// activation, for the main window's enabling again; one brought to the front
// once it could takes its place.
void EnabledAgain::front(QMdiSubWindow* sub) {
  QWidget* main = sub->window();
  watch(main);
  fronts_[main] = sub->isEnabled() ? nullptr : sub;
}

void EnabledAgain::keep(QWidget* view, QWidget* control, bool sent) {
  Kept& k = kept_[view];
  k.back.keep(control);
  k.sent = sent;
  watch(view);
}

void EnabledAgain::enabledChange(QWidget* w) {
  if (qobject_cast<QMdiSubWindow*>(w)) {
    // Its own change comes after its view's: the view enabled before it is
    // enabled with it, by a window around it.
    if (w->isEnabled()) {
      disabledSubs_.remove(w);
    } else {
      disabledSubs_.insert(w);
      watch(w);
    }
  }
  if (w->isEnabled() && (w->isWindow() || fChildView(w))) enabledAgain(w);
}

// A window enabled again: the control it kept has the keys back, and a
// window activated while it was disabled (a child window shown while it was
// being built: Qt gives a control the focus when a window is activated, not
// when it is enabled) has them on its control. A child window enabled with
// the main window waits until Qt has enabled them all: a focus given inside
// Qt's walk over the child windows brings one to the front, and Qt then
// skips the one after it, left disabled for good.
void EnabledAgain::enabledAgain(QWidget* view) {
  auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  if (sub && disabledSubs_.contains(sub)) {
    if (enabling_.contains(view)) return;
    enabling_.insert(view);
    watch(view);
    QPointer<QWidget> v(view);
    QTimer::singleShot(0, this, [this, v, key = static_cast<const QObject*>(view)] {
      enabling_.remove(key);
      if (v && v->isEnabled()) enabledNow(v);
    });
    return;
  }
  enabledNow(view);
}

void EnabledAgain::enabledNow(QWidget* view) {
  if (auto it = kept_.find(view); it != kept_.end()) {
    Kept k = *it;
    kept_.erase(it);
    // Only the child window the user works in: a control of another child
    // window that took the focus would bring that window to the front. A
    // control the user sent the focus to brings it anyway.
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    if (k.sent || !sub || !sub->mdiArea() || sub->mdiArea()->currentSubWindow() == sub) k.back.back();
  }
  QPointer<QWidget> window = view->window();
  QPointer<QWidget> v(view);
  QTimer::singleShot(0, this, [this, window, v] {
    // Brought to the front while disabled: drawn there, but Qt activated
    // none; the keys are still with the one the user was in, behind it.
    // Only this enabling: a later one finds the order as the user left it.
    QPointer<QMdiSubWindow> f = window ? fronts_.take(window) : nullptr;
    if (!window || !window->isActiveWindow()) return;
    if (fUsable(f) && !f->isMinimized() && fInFront(f) && f->mdiArea()->activeSubWindow() != f) {
      sChildFrontKeys(f);
      return;
    }
    // Run inside a control's handling of its focus loss (its refresh turns
    // the loop): the keys are on their way where Qt sends them.
    QWidget* to = nullptr;
    if (fFocusHandingOver(to)) return;
    // Given to the child window itself while it was disabled (it had no
    // control for them then), the keys go on to its control now.
    if (v && fChildView(v) && QApplication::focusWidget() == v->parentWidget()) {
      if (QWidget* f = fControlOf(v)) {
        f->setFocus(Qt::ActiveWindowFocusReason);
        return;
      }
    }
    sKeysBack(window);
  });
}

void EnabledAgain::forget(const QObject* o) {
  kept_.remove(o);
  fronts_.remove(o);
  enabling_.remove(o);
  disabledSubs_.remove(o);
}

}  // namespace hm
