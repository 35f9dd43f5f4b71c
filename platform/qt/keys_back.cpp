#include "platform/qt/keys_back.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <memory>
#include <vector>

#include "platform/qt/cell_editors.h"
#include "platform/qt/first_focus.h"
#include "platform/qt/focus_back.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/message_loop.h"

namespace hm {

namespace {

// A control that can hold the keys for its window.
bool fKeysControl(const QWidget* w) {
  return w && !w->isWindow() && !qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QMenu*>(w) &&
         !qobject_cast<const QMdiSubWindow*>(w) && !(w->window()->windowType() == Qt::Popup);
}

// A window that takes the keys for as long as it is shown.
bool fTaker(const QWidget* w) { return w->isWindow() && (w->windowType() == Qt::Popup || w->isModal()); }

// The focus of the window: Qt's own while it is active, else the control it
// gives the focus to when it is activated.
QWidget* fFocusOf(QWidget* window) {
  return window->isActiveWindow() ? QApplication::focusWidget() : window->focusWidget();
}

bool fKeysNowhere(QWidget* window) {
  QWidget* f = fFocusOf(window);
  if (!f || f == window || !f->isVisible()) return true;
  if (auto* bar = qobject_cast<QMenuBar*>(f)) return !bar->activeAction();
  return false;
}

// A child window's own view (a Form), the one that is shown, hidden, disabled
// and enabled as the window.
bool fChildView(const QWidget* w) { return w->parentWidget() && qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

// The control the keys go back to in the window: the last that had them,
// unless it is in a child window behind the one in front (shown meanwhile and
// activated while it could not take them, disabled as it was being built):
// then the front one's own control, or its first one as Tab gives it.
QWidget* fBackTo(QWidget* window) {
  QWidget* h = fKeysHolder(window);
  QMdiSubWindow* sub = fChildWindowOf(h);
  if (h && !sub) return h;
  QMdiArea* area = sub ? sub->mdiArea() : window->findChild<QMdiArea*>();
  QMdiSubWindow* front = area ? area->currentSubWindow() : nullptr;
  if (!front || front == sub || !fUsable(front) || !front->widget()) return h;
  return fControlOf(front->widget());
}

// Nothing but the windows kept on top is drawn over the child window.
bool fInFront(QMdiSubWindow* sub) {
  QMdiArea* area = sub->mdiArea();
  if (!area) return false;
  const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
  for (auto it = order.rbegin(); it != order.rend() && *it != sub; ++it)
    if ((*it)->isVisible() && !(*it)->isMinimized() && !((*it)->windowFlags() & Qt::WindowStaysOnTopHint)) return false;
  return true;
}

// The child window in front has the activation and its control the keys.
void sChildFrontKeys(QMdiSubWindow* s);

struct Taken {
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

class KeysBackWatch : public QObject {
public:
  KeysBackWatch() : QObject(qApp) {
    setObjectName(QStringLiteral("hmKeysBack"));
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (fKeysControl(now)) holders_[now->window()] = now;
      // Not the focus Qt moves inside a child window while it changes its
      // state: between normal and maximised it hides itself for a moment,
      // and the focus goes on to its next control.
      if (QMdiSubWindow* sub = fChildWindowOf(now); sub && !changing_.contains(sub) && fKeysControl(now) &&
                                                    sub->widget() && sub->widget()->isAncestorOf(now)) {
        childHolders_[sub] = now;
        watch(sub);
      }
      noteUser(QApplication::activeWindow());
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { focusWent(now); });
  }

  QWidget* holder(const QWidget* window) const {
    QWidget* h = holders_.value(window).data();
    return h && h->window() == window ? h : nullptr;
  }

  // The control of the child window that had the keys last, when it is
  // still there to take them.
  QWidget* childHolder(const QMdiSubWindow* sub) const {
    QWidget* h = childHolders_.value(sub).data();
    return fUsable(h) && sub->widget() && sub->widget()->isAncestorOf(h) ? h : nullptr;
  }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType() || o->thread() != thread()) return false;
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
      case QEvent::Show:
        if (fTaker(w)) taken(w);
        break;
      case QEvent::WindowActivate:
        noteUser(w);
        if (w->isWindow() && !w->isEnabled() && !fTaker(w)) handBack(w);
        if (w->isWindow()) handOn(w);
        break;
      case QEvent::MouseButtonPress:
        if (e->spontaneous() && w->window() == user_) userQuiet_ = false;
        break;
      case QEvent::Hide:
        if (fTaker(w)) gone(w);
        break;
      case QEvent::WindowStateChange:
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
          // Between normal, maximised and minimised; not the activation a
          // child window's state carries too.
          const Qt::WindowStates sized = Qt::WindowMinimized | Qt::WindowMaximized;
          if ((static_cast<QWindowStateChangeEvent*>(e)->oldState() ^ sub->windowState()) & sized) stateChanging(sub);
        } else if (w->isWindow() && !fTaker(w)) iconChange(w, static_cast<QWindowStateChangeEvent*>(e)->oldState());
        break;
      case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) break;
        for (const auto& t : goneTakers_)
          if (t->window == w->window()) t->sent = true;
        break;
      }
      case QEvent::EnabledChange:
        if (qobject_cast<QMdiSubWindow*>(w)) {
          // Its own change comes after its view's: the view enabled before
          // it is enabled with it, by a window around it.
          if (w->isEnabled()) {
            disabledSubs_.remove(w);
          } else {
            disabledSubs_.insert(w);
            watch(w);
          }
        }
        if (w->isEnabled() && (w->isWindow() || fChildView(w))) enabledAgain(w);
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (e->type() == QEvent::KeyPress && e->spontaneous() && w->window() == user_) userQuiet_ = false;
        // The bar that leaves its keyboard mode (Escape, Alt) gives the focus
        // back to the control it took it from, when it knows one.
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
          QPointer<QWidget> window = bar->window();
          QTimer::singleShot(0, this, [window] {
            if (window) sKeysBack(window);
          });
        }
        break;
      default:
        break;
    }
    return false;
  }

public:
  // The window the user works in (see noteUser), when it can take the keys.
  QWidget* user() const { return fUsable(user_) ? user_.data() : nullptr; }

  // The child window brought to the front last while it could not take the
  // activation, for the main window's enabling again; one brought to the
  // front once it could takes its place.
  void front(QMdiSubWindow* sub) {
    QWidget* main = sub->window();
    watch(main);
    fronts_[main] = sub->isEnabled() ? nullptr : sub;
  }

  void keep(QWidget* view, QWidget* control, bool sent) {
    Kept& k = kept_[view];
    k.back.keep(control);
    k.sent = sent;
    watch(view);
  }

private:
  struct Kept {
    FocusBack back;
    bool sent = false;
  };

  // A child window restored, maximised or minimised (its buttons, the ones
  // at the right of the menu bar, its window menu, the program): once Qt has
  // done with the change, the window in front has the keys at the control
  // that had them before it, not at the one Qt moved them on to.
  void stateChanging(QMdiSubWindow* sub) {
    changing_.insert(sub);
    watch(sub);
    QPointer<QMdiSubWindow> s(sub);
    QTimer::singleShot(0, this, [this, s, key = static_cast<const QObject*>(sub)] {
      changing_.remove(key);
      if (!s || !s->mdiArea() || s->mdiArea()->activeSubWindow() != s || s->isMinimized() || !s->isActiveWindow())
        return;
      QWidget* h = childHolder(s);
      QWidget* now = QApplication::focusWidget();
      if (h && now != h && (!now || now == s || s->isAncestorOf(now))) h->setFocus(Qt::OtherFocusReason);
    });
  }

  // A window minimised and brought back (its icon, its activation, Alt+Tab)
  // gives the activation to the window the user was in when it went, a
  // window of its own over it (harumonen's 年間実績の設定 over the main
  // window), as the classic platform gives it to the owner's last active
  // window; that window's control has the keys. The window manager brings
  // the window back, its own windows with it, and activates it, in any
  // order: the activation is handed on once the window is back and active
  // and the window it goes to is back too, and again on each activation of
  // the window until the manager has given the activation elsewhere.
  void iconChange(QWidget* w, Qt::WindowStates was) {
    if (w->isMinimized() && !(was & Qt::WindowMinimized)) {
      backTo_.remove(w);
      // A press on its caption's minimise button activates the window just
      // before it goes: the user was in the window before it.
      QWidget* from = user_ == w && userQuiet_ ? prevUser_.data() : user_.data();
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

  static bool fOwnedBy(const QWidget* owned, const QWidget* w) {
    return owned && owned != w && owned->parentWidget() && owned->parentWidget()->window() == w;
  }

  void handOn(QWidget* w) {
    auto it = backTo_.find(w);
    if (it == backTo_.end()) return;
    QWidget* owned = it->data();
    if (!fOwnedBy(owned, w)) {
      backTo_.erase(it);
      return;
    }
    if (w->isMinimized() || !w->isActiveWindow() || !fUsable(owned) || owned->isMinimized()) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    sFrontWith(owned, nullptr, FrontWay::Now, Qt::ActiveWindowFocusReason);
  }

  // The window manager gave the activation to another window than the one
  // brought back: to the one handed to, or the user went elsewhere.
  void focusWent(QWindow* now) {
    if (!now) return;
    for (auto it = backTo_.begin(); it != backTo_.end();) {
      auto* w = static_cast<const QWidget*>(it.key());
      if (!w->isMinimized() && w->windowHandle() != now) it = backTo_.erase(it);
      else ++it;
    }
  }

  void forget(const QObject* o) {
    wentFrom_.remove(o);
    backTo_.remove(o);
    childHolders_.remove(o);
    changing_.remove(o);
    takers_.remove(o);
    underOf_.remove(o);
    kept_.remove(o);
    fronts_.remove(o);
    enabling_.remove(o);
    disabledSubs_.remove(o);
    watched_.remove(o);
  }

  // A window enabled again: the control it kept has the keys back, and a
  // window activated while it was disabled (a child window shown while it
  // was being built: Qt gives a control the focus when a window is
  // activated, not when it is enabled) has them on its control. A child
  // window enabled with the main window waits until Qt has enabled them all:
  // a focus given inside Qt's walk over the child windows brings one to the
  // front, and Qt then skips the one after it, left disabled for good.
  void enabledAgain(QWidget* view) {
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

  void enabledNow(QWidget* view) {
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

  void watch(QWidget* w) {
    if (watched_.contains(w)) return;
    watched_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] { forget(w); });
  }

  // The window the taker came up over; over another taker (a dialog's own
  // message, the next step of a chain of dialogs), the one that came up over.
  QWidget* fUnder(QWidget* taker) const {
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
    if (under && !under->isEnabled() && fUsable(user_) && user_ != taker) under = user_;
    return under;
  }

  // The window the user works in: the last enabled window of the program
  // that was active, other than a taker.
  void noteUser(QWidget* w) {
    if (!w || !w->isWindow() || !w->isEnabled() || fTaker(w) || w == user_) return;
    prevUser_ = user_;
    user_ = w;
    userQuiet_ = true;
  }

  // A window disabled while another holds the user (the main window under a
  // wizard or 提案の表示) was activated by a press on it: the window manager
  // gives the activation to the window pressed, where no key does anything.
  // It hands the activation back to the window that holds the user, as a
  // modal dialog's owner hands it to the dialog. Once the activation is
  // done, and only while the window is still disabled: one disabled for a
  // moment (its own load, a refresh) is enabled again by then.
  void handBack(QWidget* disabled) {
    QPointer<QWidget> w(disabled);
    QTimer::singleShot(0, this, [this, w] {
      if (!w || w->isEnabled() || !w->isActiveWindow()) return;
      if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
      QWidget* to = user();
      if (!to || to == w || fTaker(to)) return;
      // The activation given by the manager brings the keys with it.
      sFrontWith(to, nullptr, FrontWay::Asked, Qt::ActiveWindowFocusReason, false);
    });
  }

  void taken(QWidget* taker) {
    if (takers_.contains(taker)) return;
    QWidget* under = fUnder(taker);
    if (!under) return;
    auto t = std::make_shared<Taken>();
    t->window = under;
    QWidget* f = QApplication::focusWidget();
    t->holder = fKeysControl(f) && f->window() == under ? f : holder(under);
    t->modal = taker->isModal();
    t->orphan = !QApplication::activeWindow();
    takers_.insert(taker, t);
    underOf_.insert(taker, under);
    watch(taker);
  }

  void gone(QWidget* taker) {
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

  static void back(const Taken& t) {
    QWidget* w = t.window;
    if (!fUsable(w) || QApplication::activePopupWidget()) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) return;
    QWidget* active = QApplication::activeWindow();
    // The user went to another window meanwhile.
    if (active && active != w && active->isEnabled()) return;
    if (active != w) {
      QWindow* shown = QGuiApplication::focusWindow();
      if (shown && shown == w->windowHandle())
        QApplication::setActiveWindow(w);  // the activation Qt dropped while a menu was open
      else if (t.modal || t.orphan)
        w->activateWindow();  // the manager hands it to the dialog's owner, which may be disabled
    }
    QWidget* h = t.holder;
    if (t.sent || w->focusWidget() != t.atGone || !fUsable(h) || h->window() != w) {
      sKeysBack(w);
    } else if (fKeysNowhere(w) || (t.modal && fFocusOf(w) != h)) {
      // Where a modal window was up, Qt alone moved the focus meanwhile.
      h->setFocus(Qt::ActiveWindowFocusReason);
    }
    // Back from a box (answered by its keys, as often as not), the control
    // shows that it has them, as after Tab: a button's frame, a box's caret.
    if (t.modal) sKeysShown(w);
  }

  static void sKeysShown(QWidget* window) {
    QWidget* f = fFocusOf(window);
    if (!fKeysControl(f) || f->window() != window) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    f->update();
  }

  QPointer<QWidget> user_;
  // The window the user was in before, and whether nothing was typed or
  // pressed in user_ since it became the user's.
  QPointer<QWidget> prevUser_;
  bool userQuiet_ = false;
  QHash<const QObject*, QPointer<QWidget>> holders_;
  QHash<const QObject*, QPointer<QWidget>> childHolders_;
  QSet<const QObject*> changing_;
  QHash<const QObject*, QPointer<QWidget>> wentFrom_;
  QHash<const QObject*, QPointer<QWidget>> backTo_;
  QHash<const QObject*, std::shared_ptr<Taken>> takers_;
  QHash<const QObject*, QPointer<QWidget>> underOf_;
  QHash<const QObject*, Kept> kept_;
  QHash<const QObject*, QPointer<QMdiSubWindow>> fronts_;
  QSet<const QObject*> enabling_;
  QSet<const QObject*> disabledSubs_;
  QSet<const QObject*> watched_;
  std::vector<std::shared_ptr<Taken>> goneTakers_;
};

QPointer<KeysBackWatch> gWatch;

// The closes under way, the outermost first, and the top-level window that
// kept itself open when one of them asked it to close.
int gCloseDepth = 0;
QPointer<QWidget> gCloseKept;

// An in-cell editor that its leaving committed and hid gives the keys to the
// grid it was laid over, at the cell it edited.
QWidget* fEditorGridOf(QWidget* c) {
  for (QWidget* p = c; p && !p->isWindow(); p = p->parentWidget()) {
    if (auto* t = qobject_cast<CellText*>(p)) return t->Grid;
    if (auto* b = qobject_cast<CellCombo*>(p)) return b->Grid;
  }
  return nullptr;
}

void sCloseBack(QWidget* window, QWidget* control, QWidget* kept) {
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
  QWidget* w = window;
  QWidget* c = control;
  if (fUsable(kept) && kept != window) {
    w = kept;
    c = fControlOf(kept);
  }
  if (!fUsable(w)) return;
  if (c && !fUsable(c)) c = fEditorGridOf(c);
  if (!fUsable(c) || c->window() != w) c = nullptr;
  sFrontWith(w, c, FrontWay::Shown, Qt::ActiveWindowFocusReason);
}

}  // namespace

void sKeysBackSET() {
  if (!gWatch && qApp) gWatch = new KeysBackWatch;
}

void sKeysKeep(QWidget* view, QWidget* control, bool sent) {
  sKeysBackSET();
  if (gWatch && view) gWatch->keep(view, control, sent);
}

void sChildSwitch(QMdiSubWindow* to, bool restore) {
  QPointer<QMdiSubWindow> s(to);
  // Typed ahead of a refusal's message: the switch is dropped, the keys
  // stay with the message and then with the refused box.
  if (!s || !s->mdiArea() || !fUsable(s) || fLeavingMessageUp()) return;
  // A command of the window left: its entries are left first (an in-cell
  // editor's too, which the focus going to a window with no control would
  // not tell), and a refusal keeps the keys in the box with no switch.
  if (QMdiSubWindow* left = s->mdiArea()->activeSubWindow(); left && left != s && !fWindowEntryLeave(left)) return;
  if (!s || !s->mdiArea() || !fUsable(s)) return;
  // The control the user had there, as it was before the activation: the
  // child window gives the focus back to a control of its own choosing as it
  // is activated (one it noted while a change of its state hid it for a
  // moment: after a restore with the keys in the last box, the button after
  // it, on every return).
  QPointer<QWidget> had = gWatch ? gWatch->childHolder(s) : nullptr;
  s->mdiArea()->setActiveSubWindow(s);
  if (s && restore && s->isMinimized()) s->showNormal();
  if (s && had && fUsable(had) && s->isAncestorOf(had) && QApplication::focusWidget() != had)
    had->setFocus(Qt::OtherFocusReason);
  if (s) sChildFrontKeys(s);
}

void sChildFront(QMdiSubWindow* sub) {
  sKeysBackSET();
  if (gWatch && sub && sub->mdiArea()) gWatch->front(sub);
}

namespace {

void sChildFrontKeys(QMdiSubWindow* s) {
  if (s->mdiArea() && s->mdiArea()->activeSubWindow() != s) s->mdiArea()->setActiveSubWindow(s);
  // The window drawn active has the keys: Qt leaves them where they were
  // when the window gone to has no control that takes them, and a window
  // with none (時間割情報) takes them itself, where Alt, F10 and Ctrl+F6
  // go on from.
  QWidget* f = fControlOf(s->widget(), gWatch ? gWatch->childHolder(s) : nullptr);
  if (!f) f = s;
  if (f && QApplication::focusWidget() != f) f->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void sChildActivate(QMdiSubWindow* sub) {
  QPointer<QMdiSubWindow> s(sub);
  // After the menu's going: Qt gives the focus back to the control the menu
  // took it from as the menu closes, which would leave the keys in a box of
  // the child window now behind.
  QTimer::singleShot(0, qApp, [s] {
    if (s) sChildSwitch(s, true);
  });
}

CloseKeys::CloseKeys(bool begun) {
  if (!begun) return;
  sKeysBackSET();
  if (gCloseDepth++ > 0) {
    counted_ = true;
    return;
  }
  counted_ = outer_ = true;
  gCloseKept = nullptr;
  QWidget* w = QApplication::activeWindow();
  // Pressed while disabled under the window that holds the user, the main
  // window's close box is no going to the main window.
  if (!w || !w->isEnabled() || fTaker(w)) w = gWatch ? gWatch->user() : nullptr;
  window_ = w;
  if (!w) return;
  QWidget* f = fFocusOf(w);
  control_ = fKeysControl(f) && f->window() == w ? f : fKeysHolder(w);
}

CloseKeys::~CloseKeys() {
  if (counted_) --gCloseDepth;
  if (outer_) gCloseKept = nullptr;
}

void CloseKeys::cancelled() {
  if (!outer_ || !window_) return;
  // After the question's own way back, which gives the keys to where they
  // were when it came up: the leaving had moved them already.
  QTimer::singleShot(0, qApp, [w = window_, c = control_, kept = gCloseKept] { sCloseBack(w, c, kept); });
}

void sCloseKept(QWidget* window) {
  if (gCloseDepth > 0 && window && window->isWindow()) gCloseKept = window;
}

QWidget* fKeysHolder(const QWidget* window) { return gWatch && window ? gWatch->holder(window) : nullptr; }

void sKeysBack(QWidget* window) {
  if (!fUsable(window) || QApplication::activePopupWidget() || !fKeysNowhere(window)) return;
  if (QWidget* h = fBackTo(window); fUsable(h)) {
    h->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  // With no control to go back to (it went away), the child window in front
  // has the keys: its own control, as the window gives it when it is
  // activated, or, with none (時間割情報), the child window itself, where
  // Ctrl+F6, Alt and F10 go on from. Else the window itself: the bar would
  // hold them with no menu lit, where Escape no longer gets out.
  auto* area = window->findChild<QMdiArea*>();
  if (QMdiSubWindow* front = area ? area->currentSubWindow() : nullptr;
      fUsable(front) && front->window() == window) {
    front->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()); bar && bar->window() == window) bar->clearFocus();
}

}  // namespace hm
