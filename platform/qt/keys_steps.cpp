/*
 * Finds the window and the control the keys belong to, and moves them there in order: child
 * window, top-level activation, focus. The one piece of shared state is a function pointer; until
 * it is set, a call with no control leaves the focus alone.
 */
#include "platform/qt/keys_steps.h"

#include <QApplication>
#include <QMdiArea>
#include <QWindow>

#include "platform/qt/first_focus.h"

namespace hm {

namespace {
void (*gKeysBackWay)(QWidget* window) = nullptr;
}  // namespace

void sKeysBackWaySET(void (*way)(QWidget* window)) { gKeysBackWay = way; }

bool fUsable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

QMdiSubWindow* fChildWindowOf(const QWidget* w) {
  // The walk stops before testing a top-level widget, so a QMdiSubWindow standing alone as a
  // window gives nullptr.
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w)) return const_cast<QMdiSubWindow*>(sub);
  return nullptr;
}

const QWidget* fOwnWindow(const QWidget* w) {
  if (!w) return nullptr;
  if (QMdiSubWindow* sub = fChildWindowOf(w)) return sub;
  return w->window();
}

QWidget* fControlOf(const QWidget* view, QWidget* remembered) {
  if (!view) return nullptr;
  if (fUsable(remembered) && view->isAncestorOf(remembered)) return remembered;
  // isAncestorOf is false for the view itself, so a view that is its own focus widget goes on to
  // the search below.
  if (QWidget* f = view->focusWidget(); fUsable(f) && view->isAncestorOf(f)) return f;
  QWidget* f = fFirstFocusOf(view);
  return fUsable(f) ? f : nullptr;
}

void sFrontWith(QWidget* window, QWidget* control, FrontWay way, Qt::FocusReason reason, bool keys) {
  if (QMdiSubWindow* sub = fChildWindowOf(control))
    if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
  if (way != FrontWay::Kept && !window->isActiveWindow()) {
    QWindow* shown = QGuiApplication::focusWindow();
    if (way == FrontWay::Shown && shown && shown == window->windowHandle()) {
      QApplication::setActiveWindow(window);
    } else {
      window->activateWindow();
      if (way == FrontWay::Now) QApplication::setActiveWindow(window);
    }
  }
  if (!keys) return;
  if (!control) {
    if (gKeysBackWay) gKeysBackWay(window);
    return;
  }
  // In an inactive window setFocus only marks the control that gets the focus on activation, so
  // the comparison is with that window's own focus child.
  QWidget* now = window->isActiveWindow() ? QApplication::focusWidget() : window->focusWidget();
  if (now != control) control->setFocus(reason);
}

}  // namespace hm
