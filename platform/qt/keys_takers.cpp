// The takers of the keys (a popup: a menu, a combo's or a cell editor's
// list; a modal window: a message box, a dialog), watched from their showing
// to their hiding, and the way back to the window under one that has gone.
#include <QApplication>
#include <algorithm>
#include <QTimer>
#include <QWindow>

#include "platform/qt/keys_back.h"
#include "platform/qt/keys_parts.h"
#include "platform/qt/keys_steps.h"

namespace hm {

struct KeysTakers::Taken {
  QPointer<QWidget> window;  // the window under the taker: the one the user was in
  QPointer<QWidget> holder;  // its control that had the keys
  bool modal = false;
  // Shown while no window of the program was active (a menu opened again
  // by the program as the box before it closed).
  bool orphan = false;
  // The window's control when the taker went, and whether the focus was
  // sent to one of its controls after that (by the code that showed the
  // taker: a refused entry's box takes it back).
  QPointer<QWidget> atGone;
  bool sent = false;
};

namespace {

// Back from a box, the control shows that it has the keys, as after Tab.
void sKeysShown(QWidget* window) {
  QWidget* f = fFocusOf(window);
  if (!fKeysControl(f) || f->window() != window) return;
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  f->update();
}

}  // namespace

// The window the taker came up over; over another taker (a dialog's own
// message, the next step of a chain of dialogs), the one that came up over.
QWidget* KeysTakers::fUnder(QWidget* taker) const {
  const auto through = [this, taker](QWidget* w) -> QWidget* {
    if (!w || w == taker) return nullptr;
    return fTaker(w) ? underOf_.value(w).data() : w;
  };
  QWidget* under = through(QApplication::activeWindow());
  // The activation is on its way back from a taker that has just gone.
  if (!under && !goneTakers_.empty()) under = goneTakers_.back()->window;
  if (!under && taker->parentWidget()) under = through(taker->parentWidget()->window());
  // A window disabled while another holds the user (the main window under
  // the easy lesson setting, activated by a press on its close box): the
  // box came up over that other one, which the activation and the keys go
  // back to; on the disabled one no key does anything.
  QWidget* user = user_.raw();
  if (under && !under->isEnabled() && fUsable(user) && user != taker) under = user;
  return under;
}

void KeysTakers::taken(QWidget* taker) {
  if (takers_.contains(taker)) return;
  QWidget* under = fUnder(taker);
  if (!under) return;
  auto t = std::make_shared<Taken>();
  t->window = under;
  QWidget* f = QApplication::focusWidget();
  t->holder = fKeysControl(f) && f->window() == under ? f : holders_.holder(under);
  t->modal = taker->isModal();
  t->orphan = !QApplication::activeWindow();
  takers_.insert(taker, t);
  underOf_.insert(taker, under);
  watch(taker);
}

void KeysTakers::gone(QWidget* taker) {
  std::shared_ptr<Taken> t = takers_.take(taker);
  if (!t) return;
  if (t->window) t->atGone = t->window->focusWidget();
  goneTakers_.push_back(t);
  // Once Qt and the code that showed the taker have done with its going.
  QTimer::singleShot(0, this, [this, t] {
    std::erase(goneTakers_, t);
    back(*t);
  });
}

void KeysTakers::sent(const QWidget* window) {
  for (const auto& t : goneTakers_)
    if (t->window == window) t->sent = true;
}

bool KeysTakers::goneOver(const QWidget* window) const {
  return std::any_of(goneTakers_.begin(), goneTakers_.end(), [window](const auto& t) { return t->window == window; });
}

void KeysTakers::back(const Taken& t) {
  QWidget* w = t.window;
  if (!fUsable(w) || QApplication::activePopupWidget()) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) return;
  QWidget* active = QApplication::activeWindow();
  // The user went to another window meanwhile.
  if (active && active != w && active->isEnabled()) return;
  if (active != w) {
    // The activation Qt dropped while a menu was open, where the manager
    // shows the window focused; after a modal window or an orphan taker,
    // asked of the manager, which hands it to the dialog's owner (which may
    // be disabled). Else it stays as it is.
    QWindow* shown = QGuiApplication::focusWindow();
    const FrontWay way = shown && shown == w->windowHandle() ? FrontWay::Shown
                         : t.modal || t.orphan               ? FrontWay::Asked
                                                             : FrontWay::Kept;
    sFrontWith(w, nullptr, way, Qt::ActiveWindowFocusReason, false);
  }
  QWidget* h = t.holder;
  if (t.sent || w->focusWidget() != t.atGone || !fUsable(h) || h->window() != w) {
    sKeysBack(w);
  } else if (fKeysNowhere(w) || (t.modal && fFocusOf(w) != h)) {
    // Where a modal window was up, Qt alone moved the focus meanwhile.
    sFrontWith(w, h, FrontWay::Kept, Qt::ActiveWindowFocusReason);
  }
  // Back from a box (answered by its keys, as often as not), the control
  // shows that it has them, as after Tab: a button's frame, a box's caret.
  if (t.modal) sKeysShown(w);
}

void KeysTakers::forget(const QObject* o) {
  takers_.remove(o);
  underOf_.remove(o);
}

}  // namespace hm
