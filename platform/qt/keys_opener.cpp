// A window of its own beside the main window closed: the activation and the
// keys go to the window the user opened it from (TopOpeners).
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/qt/keys_parts.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/wm_activate.h"

namespace hm {

namespace {

// A window the user opens beside the main window and closes: not a taker (a
// modal box or dialog, a popup: they give the keys back themselves), nor a
// tooltip or a splash.
bool fOpenedWindow(const QWidget* w) {
  const Qt::WindowType t = w->windowType();
  return w->isWindow() && (t == Qt::Window || t == Qt::Dialog) && !fTaker(w);
}

}  // namespace

void TopOpeners::shown(QWidget* w) {
  if (!fOpenedWindow(w)) return;
  ++shownCount_;
  fresh_ = w;
  QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(w)] {
    if (fresh_ == shown) fresh_ = nullptr;
  });
  if (openers_.contains(w)) return;
  // The window the user was in, also when it is on its way out (a start-up
  // window that hides itself as it opens the next): its own opener, or the
  // main window, takes over once it has gone.
  QWidget* from = user_.raw();
  if (from == w) from = nullptr;
  openers_.insert(w, {from, from});
  watch(w);
  if (from) watch(from);
}

std::vector<QPointer<QWidget>> TopOpeners::fOpenersOf(const QWidget* w) const {
  // Through the openers that have been closed, to the main window.
  std::vector<QPointer<QWidget>> to;
  const QObject* at = w;
  for (int hops = 0; hops < 16 && at; ++hops) {
    auto it = openers_.find(at);
    if (it == openers_.end()) break;
    if (it->window) to.emplace_back(it->window);
    at = it->key;
  }
  for (QWidget* t : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(t) && t != w) to.emplace_back(t);
  return to;
}

void TopOpeners::hidden(QWidget* w) {
  if (!fOpenedWindow(w) || !openers_.contains(w)) return;
  // The user is in it: its own button or close box (Qt's active window is
  // none by now, the platform's focus still there), or a question of its
  // close just answered.
  QWindow* focus = QGuiApplication::focusWindow();
  if ((!focus || focus != w->windowHandle()) && !takers_.goneOver(w)) return;
  // The window to go to is chosen once the close is done.
  pending_ = std::make_shared<Pending>(Pending{fOpenersOf(w), w, fresh_ != w ? fresh_ : nullptr, shownCount_});
  QTimer::singleShot(0, this, [this] { front(); });
}

void TopOpeners::takerGone() {
  // After the taker's own way back (queued before this).
  if (pending_) QTimer::singleShot(0, this, [this] { front(); });
}

void TopOpeners::enabled(QWidget* w) {
  if (pending_ && w->isWindow() && w->isEnabled()) QTimer::singleShot(0, this, [this] { front(); });
}

void TopOpeners::front() {
  const std::shared_ptr<Pending> p = pending_;
  if (!p) return;
  // Shown again (its modality changed), or a window the close showed takes
  // the activation; a menu the close brought up gives it back itself.
  if ((p->gone && p->gone->isVisible()) || (p->fresh && p->fresh->isVisible()) || shownCount_ != p->count ||
      QApplication::activePopupWidget()) {
    pending_.reset();
    return;
  }
  // The messages the close brings up (a wizard's notice, then its question)
  // come and go one after another: as the last goes, the window manager
  // hands the activation to the window it focused last, another program's
  // after a visit there. The opener takes it once the last is gone.
  if (QApplication::activeModalWidget()) return;
  const auto shown = std::find_if(p->openers.begin(), p->openers.end(),
                                  [](const QPointer<QWidget>& o) { return o && o->isVisible() && !o->isMinimized(); });
  if (shown == p->openers.end()) {
    pending_.reset();
    return;
  }
  // Held disabled by the window that closed until its close is done (the
  // main window under a wizard): once it is enabled again.
  QWidget* to = *shown;
  if (!to->isEnabled()) return;
  pending_.reset();
  // On X the window system takes the focus from the closed window as it is
  // unmapped and the window manager hands it on by its own order (after a
  // visit, to the other program); Qt names the closed window as the focus
  // until it hears where it went, and asked now it would move the focus
  // itself, which the manager's hand-on overrides. The manager is asked
  // instead, as the user's step (the close's own input): it takes the
  // request after its hand-on, in order.
  // With no window of ours focused any more (the last message gone, Qt
  // told the focus went elsewhere), the same.
  if (QWindow* focus = QGuiApplication::focusWindow();
      (!focus || !focus->isVisible()) && sAskManagerActivation(to, user_.inputTime())) {
    sFrontWith(to, nullptr, FrontWay::Kept, Qt::ActiveWindowFocusReason);
    return;
  }
  sFrontWith(to, nullptr, FrontWay::Now, Qt::ActiveWindowFocusReason);
}

void TopOpeners::forget(const QObject* o) {
  // A closed opener hands on to the window it was opened from.
  const Opener own = openers_.take(o);
  for (Opener& e : openers_)
    if (e.key == o) e = own;
  if (fresh_ == o) fresh_ = nullptr;
}

}  // namespace hm
