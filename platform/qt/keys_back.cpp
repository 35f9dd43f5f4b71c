#include "platform/qt/keys_back.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "platform/qt/keys_parts.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/message_loop.h"

namespace hm {

namespace {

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

// Sees every event of the keys' way back and passes it to the part whose
// concern it is (keys_parts.h).
class KeysBackWatch : public QObject {
public:
  KeysBackWatch()
      : QObject(qApp), holders(this), takers(this, user, holders), icons(this, user), enabled(this), openers(this, user, takers) {
    setObjectName(QStringLiteral("hmKeysBack"));
    qApp->installEventFilter(this);
    // After the holders' own: the control is noted before the window.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget*) { user.note(QApplication::activeWindow()); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { icons.focusWent(now); });
  }

  KeysUser user;
  KeysHolders holders;
  KeysTakers takers;
  IconHandBack icons;
  EnabledAgain enabled;
  TopOpeners openers;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType() || o->thread() != thread()) return false;
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
      case QEvent::Show:
        if (fTaker(w)) takers.taken(w);
        else if (!e->spontaneous()) openers.shown(w);
        break;
      case QEvent::WindowActivate:
        user.note(w);
        if (w->isWindow() && !w->isEnabled() && !fTaker(w)) icons.handBack(w);
        if (w->isWindow()) icons.handOn(w);
        break;
      case QEvent::MouseButtonPress:
        if (e->spontaneous()) user.acted(w->window());
        [[fallthrough]];
      case QEvent::MouseButtonRelease:
        if (e->spontaneous()) user.inputAt(static_cast<QInputEvent*>(e)->timestamp());
        break;
      case QEvent::Hide:
        if (fTaker(w)) {
          takers.gone(w);
          openers.takerGone();
        } else if (!e->spontaneous()) {
          openers.hidden(w);
        }
        break;
      case QEvent::WindowStateChange:
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
          // Between normal, maximised and minimised; not the activation a
          // child window's state carries too.
          const Qt::WindowStates sized = Qt::WindowMinimized | Qt::WindowMaximized;
          if ((static_cast<QWindowStateChangeEvent*>(e)->oldState() ^ sub->windowState()) & sized)
            holders.stateChanging(sub);
        } else if (w->isWindow() && !fTaker(w)) {
          icons.iconChange(w, static_cast<QWindowStateChangeEvent*>(e)->oldState());
        }
        break;
      case QEvent::FocusIn: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) break;
        takers.sent(w->window());
        break;
      }
      case QEvent::EnabledChange:
        enabled.enabledChange(w);
        openers.enabled(w);
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (e->type() == QEvent::KeyPress && e->spontaneous()) user.acted(w->window());
        if (e->spontaneous()) user.inputAt(static_cast<QInputEvent*>(e)->timestamp());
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
};

QPointer<KeysBackWatch> gWatch;

// A window brought to the front with no control for the keys (sFrontWith)
// gives them by the way back; handed to the steps before main runs, so that
// it is there whenever this way back is linked into the program.
[[maybe_unused]] const bool kKeysBackWay = (sKeysBackWaySET(sKeysBack), true);

}  // namespace

QWidget* fUserWindow() { return gWatch ? gWatch->user.user() : nullptr; }

void sKeysBackSET() {
  if (!gWatch && qApp) gWatch = new KeysBackWatch;
}

void sKeysKeep(QWidget* view, QWidget* control, bool sent) {
  sKeysBackSET();
  if (gWatch && view) gWatch->enabled.keep(view, control, sent);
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
  QPointer<QWidget> had = gWatch ? gWatch->holders.childHolder(s) : nullptr;
  s->mdiArea()->setActiveSubWindow(s);
  if (s && restore && s->isMinimized()) s->showNormal();
  if (s) sChildFrontKeys(s, had);
}

void sChildWindowNext(QMdiArea* area, bool forward) {
  if (!area || !area->activeSubWindow()) return;
  // The next one in the area's order, round the end, as Qt takes it.
  const QList<QMdiSubWindow*> order = area->subWindowList(area->activationOrder());
  const qsizetype n = order.size(), at = order.indexOf(area->activeSubWindow());
  for (qsizetype step = 1; step < n; ++step) {
    QMdiSubWindow* w = order.at(((at + (forward ? step : -step)) % n + n) % n);
    if (!w->isHidden() && w->isEnabled()) {
      sChildSwitch(w);
      return;
    }
  }
}

void sChildFront(QMdiSubWindow* sub) {
  sKeysBackSET();
  if (gWatch && sub && sub->mdiArea()) gWatch->enabled.front(sub);
}

void sChildFrontKeys(QMdiSubWindow* s, QWidget* had) {
  // The window drawn active has the keys: Qt leaves them where they were
  // when the window gone to has no control that takes them, and a window
  // with none (時間割情報) takes them itself, where Alt, F10 and Ctrl+F6
  // go on from.
  if (!had && gWatch) had = gWatch->holders.childHolder(s);
  QWidget* f = fControlOf(s->widget(), had);
  sFrontWith(s->window(), f ? f : s, FrontWay::Kept, Qt::OtherFocusReason);
}

void sChildActivate(QMdiSubWindow* sub) {
  QPointer<QMdiSubWindow> s(sub);
  // After the menu's going: Qt gives the focus back to the control the menu
  // took it from as the menu closes, which would leave the keys in a box of
  // the child window now behind.
  QTimer::singleShot(0, qApp, [s] {
    if (s) sChildSwitch(s, true);
  });
}

QWidget* fKeysHolder(const QWidget* window) { return gWatch && window ? gWatch->holders.holder(window) : nullptr; }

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
  if (QMdiSubWindow* front = area ? area->currentSubWindow() : nullptr; fUsable(front) && front->window() == window) {
    QWidget* c = fControlOf(front->widget());
    (c ? c : front)->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()); bar && bar->window() == window)
    bar->clearFocus();
}

}  // namespace hm
