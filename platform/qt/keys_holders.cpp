// The keys' watch's common predicates, the user's window, and the control of
// each window and child window that had the keys last.
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/qt/keys_parts.h"
#include "platform/qt/keys_steps.h"

namespace hm {

bool fKeysControl(const QWidget* w) {
  return w && !w->isWindow() && !qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QMenu*>(w) &&
         !qobject_cast<const QMdiSubWindow*>(w) && !(w->window()->windowType() == Qt::Popup);
}

bool fTaker(const QWidget* w) { return w->isWindow() && (w->windowType() == Qt::Popup || w->isModal()); }

QWidget* fFocusOf(QWidget* window) {
  return window->isActiveWindow() ? QApplication::focusWidget() : window->focusWidget();
}

bool fKeysNowhere(QWidget* window) {
  QWidget* f = fFocusOf(window);
  if (!f || f == window || !f->isVisible()) return true;
  if (auto* bar = qobject_cast<QMenuBar*>(f)) return !bar->activeAction();
  return false;
}

void KeysPart::watch(QWidget* w) {
  if (watched_.contains(w)) return;
  watched_.insert(w);
  connect(w, &QObject::destroyed, this, [this, w] {
    forget(w);
    watched_.remove(w);
  });
}

void KeysUser::note(QWidget* w) {
  if (!w || !w->isWindow() || !w->isEnabled() || fTaker(w) || w == user_) return;
  prev_ = user_;
  user_ = w;
  quiet_ = true;
}

void KeysUser::acted(const QWidget* window) {
  if (window == user_) quiet_ = false;
}

QWidget* KeysUser::user() const { return fUsable(user_) ? user_.data() : nullptr; }

KeysHolders::KeysHolders(QObject* parent) : KeysPart(parent) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Not the control Qt moves the focus on to as a child window hides:
    // hidden itself, the user never had it.
    if (now && !now->isVisible()) return;
    if (fKeysControl(now)) holders_[now->window()] = now;
    // Not the focus Qt moves inside a child window while it changes its
    // state: between normal and maximised it hides itself for a moment,
    // and the focus goes on to its next control.
    if (QMdiSubWindow* sub = fChildWindowOf(now);
        sub && !changing_.contains(sub) && fKeysControl(now) && sub->widget() && sub->widget()->isAncestorOf(now)) {
      childHolders_[sub] = now;
      watch(sub);
    }
  });
}

QWidget* KeysHolders::holder(const QWidget* window) const {
  QWidget* h = holders_.value(window).data();
  return h && h->window() == window ? h : nullptr;
}

QWidget* KeysHolders::childHolder(const QMdiSubWindow* sub) const {
  QWidget* h = childHolders_.value(sub).data();
  return fUsable(h) && sub->widget() && sub->widget()->isAncestorOf(h) ? h : nullptr;
}

// A child window restored, maximised or minimised (its buttons, the ones at
// the right of the menu bar, its window menu, the program): once Qt has done
// with the change, the window in front has the keys at the control that had
// them before it, not at the one Qt moved them on to.
void KeysHolders::stateChanging(QMdiSubWindow* sub) {
  changing_.insert(sub);
  watch(sub);
  QPointer<QMdiSubWindow> s(sub);
  QTimer::singleShot(0, this, [this, s, key = static_cast<const QObject*>(sub)] {
    changing_.remove(key);
    if (!s || !s->mdiArea() || s->mdiArea()->activeSubWindow() != s || s->isMinimized() || !s->isActiveWindow()) return;
    QWidget* h = childHolder(s);
    QWidget* now = QApplication::focusWidget();
    if (h && now != h && (!now || now == s || s->isAncestorOf(now))) h->setFocus(Qt::OtherFocusReason);
  });
}

void KeysHolders::forget(const QObject* o) {
  holders_.remove(o);
  childHolders_.remove(o);
  changing_.remove(o);
}

}  // namespace hm
