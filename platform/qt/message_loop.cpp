#include "platform/qt/message_loop.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/dialogs.h"

namespace hm {

namespace {
int gPressDepth = 0;
int gGeometryDepth = 0;
int gTurnDepth = 0;
// Modal windows that have come up (each blocks the other windows once).
int gModalShown = 0;
// The focus-out being handed over late (see fFocusOutHeld).
const QEvent* gHeldFocusOut = nullptr;
const char* const kFocusOutHeld = "hmFocusOutHeld";
// Objects whose deferred deletion came due inside a turn of the loop.
std::vector<QPointer<QObject>> gHeldDeletes;

// A change of a window's size, place or state: Qt lays the window out while
// it delivers it, and its layouts keep state on the stack meanwhile (the main
// window's layout moves its client area through an animation object that a
// nested pass stops and frees).
bool fGeometryEvent(QEvent::Type t) {
  return t == QEvent::Resize || t == QEvent::Move || t == QEvent::LayoutRequest || t == QEvent::WindowStateChange;
}

// Counted down however the delivery ends.
struct DepthHold {
  explicit DepthHold(int& depth) : depth_(depth) { ++depth_; }
  ~DepthHold() { --depth_; }
  int& depth_;
};
// A control that loses the focus to the menu bar (Alt, F10, a menu's Alt
// letter) or to a list that opens over it is told so only once Qt has done
// with the key, the shortcut or the opening: its leaving handler may show a
// box or turn the loop, which inside the menu bar's own handling leaves the
// bar's state dangling. A control that has the focus again by then did not
// really lose it.
//
// Two focus changes are no leaving of the control at all, as on the classic
// platform: another window taking the activation (a message box, a dialog,
// another program), and a menu that opens over the control (a click on a
// menu's title, a pop-up menu; Qt moves the focus to the bar or to some
// menus and only tells the control of others, so a check would come or not
// by chance). The control itself hears of them, its handlers do not, and it
// has the keys again when the window or the menu is gone. A box that checks
// its entry on Return and on leaving so gives one message a refusal: its own
// box's activation does not check it again.
bool fFocusOutHeld(QObject* receiver, QFocusEvent* e) {
  if (!receiver->isWidgetType() || qobject_cast<QMenuBar*>(receiver) || qobject_cast<QMenu*>(receiver)) return false;
  if (e == gHeldFocusOut) return false;
  const Qt::FocusReason r = e->reason();
  // The pointer on a menu's title opens the menu; Qt hands the focus to the
  // bar or to the menu as it goes, either counts as the menu opened over it.
  const bool overMenu = (r == Qt::PopupFocusReason && qobject_cast<QMenu*>(QApplication::activePopupWidget())) ||
                        (r == Qt::MenuBarFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton);
  if (r == Qt::ActiveWindowFocusReason || overMenu) {
    receiver->event(e);
    return true;
  }
  if (r != Qt::MenuBarFocusReason && r != Qt::PopupFocusReason) return false;
  auto* widget = static_cast<QWidget*>(receiver);
  // A shortcut opens the menu (the focus goes to it) and then puts the bar in
  // its keyboard mode (the focus goes to the bar): one leaving.
  if (widget->property(kFocusOutHeld).toBool()) return true;
  widget->setProperty(kFocusOutHeld, true);
  QPointer<QWidget> w = widget;
  const Qt::FocusReason reason = e->reason();
  QTimer::singleShot(0, w, [w, reason] {
    if (w) w->setProperty(kFocusOutHeld, false);
    if (!w || w->hasFocus()) return;
    QFocusEvent later(QEvent::FocusOut, reason);
    const QEvent* outer = gHeldFocusOut;
    gHeldFocusOut = &later;
    QCoreApplication::sendEvent(w, &later);
    gHeldFocusOut = outer;
  });
  return true;
}

// A modal window that came up while a press was delivered (the leaving
// handler of the box the press took the focus from said no) took that press
// for itself, as on the classic platform: its release went to the modal
// window. A button it reached is let go without a click, a scroll bar stops
// its stepping, instead of staying pressed until the next press.
void sPressVoid(QObject* receiver, const QMouseEvent* press) {
  if (auto* b = qobject_cast<QAbstractButton*>(receiver)) {
    if (b->isDown()) b->setDown(false);
    return;
  }
  if (auto* slider = qobject_cast<QAbstractSlider*>(receiver)) {
    QMouseEvent release(QEvent::MouseButtonRelease, press->position(), press->globalPosition(), press->button(),
                        Qt::NoButton, press->modifiers());
    QCoreApplication::sendEvent(slider, &release);
  }
}

}  // namespace

HmApplication::HmApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HmApplication::notify(QObject* receiver, QEvent* event) {
  // Threads with an event loop of their own (the session bus's) deliver
  // their events here too. The turns, presses and layout passes counted are
  // the GUI thread's, and so are the deletions held: another thread's object
  // is freed by its own loop, which no turn of ours is inside.
  if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
  const QEvent::Type t = event->type();
  // A window unloaded inside a turn of the loop that its own handler (or
  // one that holds it) asked for is gone from the program, and freed once
  // that handler has returned: Qt would free it inside the turn, while the
  // code that turned the loop still runs in it.
  if (t == QEvent::DeferredDelete && gTurnDepth > 0) {
    gHeldDeletes.emplace_back(receiver);
    return true;
  }
  if (t == QEvent::FocusOut && fFocusOutHeld(receiver, static_cast<QFocusEvent*>(event))) return true;
  if (fGeometryEvent(t)) {
    const DepthHold hold(gGeometryDepth);
    return QApplication::notify(receiver, event);
  }
  if (t == QEvent::WindowBlocked) ++gModalShown;
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return QApplication::notify(receiver, event);
  const DepthHold hold(gPressDepth);
  const int modalsBefore = gModalShown;
  QPointer<QObject> target = receiver;
  const bool taken = QApplication::notify(receiver, event);
  if (t == QEvent::MouseButtonPress && gModalShown != modalsBefore && target)
    sPressVoid(target, static_cast<QMouseEvent*>(event));
  return taken;
}

bool fPressDelivering() { return gPressDepth > 0; }

void sMessageLoopTurn() {
  // A handler that runs inside Qt's own opening of a menu takes no turn: the
  // menu is half opened (its boxes wait too).
  if (fMsgBoxHolding()) return;
  // A window's Form_Resize may turn the loop; inside a layout pass the turn
  // would start a nested pass over the same layout (a window manager's next
  // size is usually queued), so it waits for the outer loop, which comes
  // right after the pass.
  if (gGeometryDepth > 0) return;
  {
    const DepthHold hold(gTurnDepth);
    QCoreApplication::processEvents(gPressDepth > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
  }
  if (gTurnDepth > 0 || gHeldDeletes.empty()) return;
  // Posted again from here, they are freed when the event loop has this
  // caller's handler behind it.
  std::vector<QPointer<QObject>> held;
  held.swap(gHeldDeletes);
  for (const QPointer<QObject>& o : held)
    if (o) QCoreApplication::postEvent(o, new QDeferredDeleteEvent());
}

}  // namespace hm
