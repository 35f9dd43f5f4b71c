#include "platform/qt/message_loop.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QThread>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dialogs.h"
#include "platform/qt/caret_keep.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/loop_parts.h"
#include "platform/qt/window_rules.h"

namespace hm {

LoopTurn gTurn;
PressWay gPress;
ModalsUp gModals;

namespace {

// A change of a window's size, place or state: Qt lays the window out while
// it delivers it, and its layouts keep state on the stack meanwhile (the main
// window's layout moves its client area through an animation object that a
// nested pass stops and frees).
bool fGeometryEvent(QEvent::Type t) {
  return t == QEvent::Resize || t == QEvent::Move || t == QEvent::LayoutRequest || t == QEvent::WindowStateChange;
}

// The part of a child window's caption a press is on (its close box, its
// minimise, maximise or restore button, its menu; SC_None off the buttons).
QStyle::SubControl fCaptionPart(QMdiSubWindow* sub, const QMouseEvent* press) {
  const QStyle::SubControl hit = fCaptionPartAt(sub, press->position().toPoint());
  return hit == QStyle::SC_TitleBarLabel ? QStyle::SC_None : hit;
}

// Whether a press on a child window's frame acts as a press on a control:
// the close box and the window menu's button leave the box as any control's
// press does. The caption itself, its edges and the buttons that change the
// window's state do not: the change leaves the box itself as it comes
// (sStateLeave, sMinimisedLeave), and a leaving at the press would let the
// box's handler send the keys on to the next box as a Tab does.
bool fCaptionButton(QMdiSubWindow* sub, const QMouseEvent* press) {
  switch (fCaptionPart(sub, press)) {
    case QStyle::SC_None:
    case QStyle::SC_TitleBarMinButton:
    case QStyle::SC_TitleBarMaxButton:
    case QStyle::SC_TitleBarNormalButton: return false;
    default: return true;
  }
}

// A press on a child window's own frame moves the window or its edges: the
// control that has the keys in it keeps them, and neither it nor the control
// of the child window it came from is left (the frame takes the focus for a
// moment; an activation of another child window is no leaving).
void sCaptionFocusBack(QMdiSubWindow* sub, QWidget* before) {
  if (!sub || QApplication::focusWidget() != sub) return;
  QWidget* to = before && sub->isAncestorOf(before) ? before : (sub->widget() ? sub->widget()->focusWidget() : nullptr);
  if (!to || !to->isVisible() || !to->isEnabled() || !sub->isAncestorOf(to)) return;
  to->setFocus(Qt::OtherFocusReason);
}

// A modal window that came up while a press was being handled by the control
// pressed (a scroll bar's step hid the focused box, whose leaving said no):
// a button it reached is let go without a click, a scroll bar stops its
// stepping, instead of staying pressed until the next press.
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

// A press whose leaving of the box in the window left stored goes on to its
// control, its release included. The leaving's refresh of every view may
// have hidden and shown that control again (a tile list lays its tiles out
// anew), and Qt drops a release whose press's control was hidden meanwhile:
// a right-click's menu, which opens on the release, would not come. The
// control holds the pointer until the release.
void sPressHold(QObject* target) {
  auto* w = qobject_cast<QWidget*>(target);
  if (!w || !w->isVisible() || !w->isEnabled() || QGuiApplication::mouseButtons() == Qt::NoButton) return;
  if (QWidget::mouseGrabber() || QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
  w->grabMouse();
  gPress.held = w;
}

// The keys a box's key holds back: those that come to its window while the
// box's handling of a key still runs (a month list whose change redraws the
// month and turns the loop, the list disabled meanwhile so that Qt hands
// the keys to the next control).
struct KeysHeld {
  int depth = 0;
  QPointer<QWidget> window;
  int modals = 0;
  bool delivering = false;
  struct Ahead {
    QPointer<QWidget> receiver;
    std::unique_ptr<QKeyEvent> key;
  };
  std::deque<Ahead> ahead;
};
KeysHeld gKeys;

bool fKeyEvent(QEvent::Type t) { return t == QEvent::KeyPress || t == QEvent::KeyRelease; }

// The window a control's keys belong to: a list's drop-down belongs to the
// window of its list box.
QWidget* fKeysWindow(QWidget* w) {
  QWidget* top = w->window();
  if (top->windowType() == Qt::Popup && top->parentWidget()) return top->parentWidget()->window();
  return top;
}

// A box whose key changes what it holds, and with it what its window shows:
// a list box (also its drop-down's list), a number box, a list. Not a
// button, a menu or the window: their keys start roads (a run, a print)
// whose Escape and busy message must come while they run.
bool fHoldingBox(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return true;
    if (p->isWindow()) break;
  }
  return false;
}

// The child window in front that a press on another one of its workspace
// (its control, its frame, its icon) leaves; nullptr for a press within it
// or outside any child window.
QMdiSubWindow* fChildLeftBy(QObject* receiver) {
  if (!receiver->isWidgetType()) return nullptr;
  QMdiSubWindow* to = fChildWindowOf(static_cast<QWidget*>(receiver));
  QMdiArea* area = to ? to->mdiArea() : nullptr;
  QMdiSubWindow* left = area ? area->activeSubWindow() : nullptr;
  return left != to ? left : nullptr;
}

}  // namespace

HmApplication::HmApplication(int& argc, char** argv) : QApplication(argc, argv) { installEventFilter(this); }

// A modal window that came up while a press was on its way (the leaving
// handler of the box the press took the focus from said no) took that press
// for itself, as on the classic platform: the control pressed never has it.
// A button is not pressed, a scroll bar does not step, a list does not open
// over the refused box; the release goes to the modal window or nowhere.
bool HmApplication::eventFilter(QObject* watched, QEvent* event) {
  // The press took the focus to another window of the program: the control
  // left there is told now, before the control pressed has the press.
  if (event == gPress.event && !gPending.due.empty() && !gPress.caption) {
    sDueTell();
    gPress.told = event;
  }
  // Taken: it goes on to no parent either.
  if (event == gPress.event && gModals.shown != gPress.modals) {
    event->accept();
    return true;
  }
  return QApplication::eventFilter(watched, event);
}

bool HmApplication::notify(QObject* receiver, QEvent* event) {
  // Threads with an event loop of their own (the session bus's) deliver
  // their events here too. The turns, presses and layout passes counted are
  // the GUI thread's, and so are the deletions held: another thread's object
  // is freed by its own loop, which no turn of ours is inside.
  if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
  const QEvent::Type t = event->type();
  if (t == QEvent::DeferredDelete && gTurn.depth > 0) return deleteHold(receiver);
  // (a key's release is none: a menu's key acts on its press, and the
  // window's change it makes may give the keys back after the release)
  if (event->spontaneous() && (t == QEvent::KeyPress || t == QEvent::MouseButtonPress ||
                                t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick))
    sCaretUserInput();
  // A key that comes from the keyboard while a box's handling of an earlier
  // key in the same window runs waits its turn (no modal window has come up
  // since). A key a control hands on (a list box to its text or its list)
  // is the same key going its way.
  if (fKeyEvent(t) && gKeys.depth > 0 && event->spontaneous() && receiver->isWidgetType() &&
      gModals.shown == gKeys.modals &&
      gKeys.window == fKeysWindow(static_cast<QWidget*>(receiver))) {
    const auto* k = static_cast<QKeyEvent*>(event);
    gKeys.ahead.push_back({static_cast<QWidget*>(receiver),
                           std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                                       k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                                       k->isAutoRepeat(), k->count())});
    event->accept();
    return true;
  }
  // Noted as the box loses the keys, given back as they come back; whichever
  // way below delivers the focus event.
  std::optional<CaretLeaving> leaving;
  std::optional<CaretComing> coming;
  if (t == QEvent::FocusOut) leaving.emplace(receiver, static_cast<QFocusEvent*>(event));
  if (t == QEvent::FocusIn) coming.emplace(receiver, static_cast<QFocusEvent*>(event));
  if ((t == QEvent::FocusOut || t == QEvent::FocusIn) && gPress.caption && receiver != gPress.caption &&
      receiver->isWidgetType())
    return captionPressFocus(receiver, static_cast<QFocusEvent*>(event));
  if (t == QEvent::FocusOut && fFocusOutHeld(receiver, static_cast<QFocusEvent*>(event))) return true;
  if (t == QEvent::FocusOut && receiver->isWidgetType()) return boxLeavingDeliver(static_cast<QWidget*>(receiver), event);
  leftBoxInput(receiver, t);
  if (t == QEvent::FocusIn && receiver->isWidgetType() && (!gPending.unleft.empty() || !gPending.untold.empty()))
    return unleftFocusInDeliver(static_cast<QWidget*>(receiver), static_cast<QFocusEvent*>(event));
  if (t == QEvent::WindowStateChange)
    if (const std::optional<bool> taken = childStateDeliver(receiver, event)) return *taken;
  if (fGeometryEvent(t)) {
    const DepthHold hold(gTurn.geometryDepth);
    return QApplication::notify(receiver, event);
  }
  if (t == QEvent::WindowBlocked) ++gModals.shown;
  pressHeldRelease(receiver, t);
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) return pressDeliver(receiver, event);
  if (fKeyEvent(t) && receiver->isWidgetType() && fHoldingBox(static_cast<QWidget*>(receiver)))
    return boxKeyDeliver(static_cast<QWidget*>(receiver), event);
  return QApplication::notify(receiver, event);
}

// A box's key, with the keys that come meanwhile held; then those, in the
// order typed, each to the control that has the keys by then (the box, or
// the editor an earlier key opened), and each a box's key in turn.
bool HmApplication::boxKeyDeliver(QWidget* receiver, QEvent* event) {
  const QPointer<QWidget> outerWindow = gKeys.window;
  const int outerModals = gKeys.modals;
  gKeys.window = fKeysWindow(receiver);
  gKeys.modals = gModals.shown;
  bool taken = false;
  {
    const DepthHold hold(gKeys.depth);
    taken = QApplication::notify(receiver, event);
  }
  gKeys.window = outerWindow;
  gKeys.modals = outerModals;
  if (gKeys.depth > 0 || gKeys.delivering) return taken;
  gKeys.delivering = true;
  while (!gKeys.ahead.empty()) {
    KeysHeld::Ahead a = std::move(gKeys.ahead.front());
    gKeys.ahead.pop_front();
    QWidget* to = QApplication::focusWidget();
    if (!to || (a.receiver && fKeysWindow(to) != fKeysWindow(a.receiver))) to = a.receiver;
    if (to) QCoreApplication::sendEvent(to, a.key.get());
  }
  gKeys.delivering = false;
  return taken;
}

// A window unloaded inside a turn of the loop that its own handler (or
// one that holds it) asked for is gone from the program, and freed once
// that handler has returned: Qt would free it inside the turn, while the
// code that turned the loop still runs in it.
bool HmApplication::deleteHold(QObject* receiver) {
  gTurn.heldDeletes.emplace_back(receiver);
  return true;
}

// The focus moving inside a press on a child window's own frame (another
// control of the program than that frame).
bool HmApplication::captionPressFocus(QObject* receiver, QFocusEvent* event) {
  const QEvent::Type t = event->type();
  if (t == QEvent::FocusOut) {
    // As when its window loses the activation: an in-cell editor, which
    // hears of its leaving by its own focus-out, is not left either.
    QFocusEvent quiet(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    receiver->event(&quiet);
    sUnleftNote(static_cast<QWidget*>(receiver));
  } else {
    receiver->event(event);
  }
  if (t == QEvent::FocusIn) sUnleftOn(static_cast<QWidget*>(receiver), event->reason());
  return true;
}

// A control's focus-out that is its leaving. Told: its entry is no longer
// pending.
bool HmApplication::boxLeavingDeliver(QWidget* box, QEvent* event) {
  sUnleftForget(box);
  QPointer<QWidget> left = box;
  // The box holds its window's keys (the window may have lost the
  // activation to the leaving's message meanwhile).
  const auto holds = [&left] {
    if (!left) return false;
    const QWidget* window = left->window();
    return left->hasFocus() || (!window->isActiveWindow() && window->focusWidget() == left);
  };
  const bool held = holds();
  const bool entry = fEntryBox(box);
  int notEntry = 0;
  const DepthHold hold(entry ? gLeaving.boxDepth : notEntry);
  if (entry) gLeaving.boxes.emplace_back(box);
  const bool taken = QApplication::notify(box, event);
  if (entry) gLeaving.boxes.pop_back();
  // The leaving's handler gave the keys back to the box: it refused.
  if (!held && holds()) sRefusedSelect(left);
  return taken;
}

// The box just left takes input again (the focus, a key, a press, the
// wheel): its entry is no longer the one stored.
void HmApplication::leftBoxInput(QObject* receiver, QEvent::Type t) {
  if (gLeaving.leftBox && (t == QEvent::FocusIn || t == QEvent::KeyPress || t == QEvent::InputMethod ||
                   t == QEvent::MouseButtonPress || t == QEvent::Wheel) &&
      receiver->isWidgetType() && (receiver == gLeaving.leftBox || gLeaving.leftBox->isAncestorOf(static_cast<QWidget*>(receiver))))
    gLeaving.leftBox = nullptr;
}

// The focus coming to a control while others lost it with no leaving told.
bool HmApplication::unleftFocusInDeliver(QWidget* receiver, QFocusEvent* event) {
  QPointer<QWidget> now = receiver;
  const Qt::FocusReason r = event->reason();
  const bool taken = QApplication::notify(receiver, event);
  if (now && now->hasFocus()) sUnleftOn(now, r);
  return taken;
}

// A child window going to an icon, maximised or restored leaves its boxes
// first (sMinimisedLeave, sStateLeave); nothing when it is no such change.
std::optional<bool> HmApplication::childStateDeliver(QObject* receiver, QEvent* event) {
  if (receiver != gLeaving.changing)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(receiver); sub && sub->mdiArea()) {
      const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      if (!(was & Qt::WindowMinimized) && (sub->windowState() & Qt::WindowMinimized))
        return sMinimisedLeave(sub, was, [&] { return QApplication::notify(receiver, event); });
      if (!(was & Qt::WindowMinimized) && ((was ^ sub->windowState()) & Qt::WindowMaximized))
        return sStateLeave(sub, was, [&] { return QApplication::notify(receiver, event); });
    }
  return std::nullopt;
}

// The release of a press held for its control reaches it (the control
// routed it there), and the pointer is free again before its handler runs.
void HmApplication::pressHeldRelease(QObject* receiver, QEvent::Type t) {
  if (gPress.held && (t == QEvent::MouseButtonPress || (t == QEvent::MouseButtonRelease && receiver == gPress.held))) {
    gPress.held->releaseMouse();
    gPress.held = nullptr;
  }
}

// A pointer press or double click, counted while it is delivered.
bool HmApplication::pressDeliver(QObject* receiver, QEvent* event) {
  const QEvent::Type t = event->type();
  const DepthHold hold(gPress.depth);
  const QEvent* outerPress = gPress.event;
  const int outerModals = gPress.modals;
  gPress.event = event;
  gPress.modals = gModals.shown;
  bool taken = false;
  // A press on another child window leaves the boxes of the one in front
  // first, as Ctrl+F6 does, before the press activates and raises the
  // window pressed: a refusal takes the press, and the activation and the
  // front stay where they were while its message is up. A leaving that
  // stores lets the press go on (its focus-out then tells nothing more).
  if (t == QEvent::MouseButtonPress && !gPress.caption)
    if (QMdiSubWindow* left = fChildLeftBy(receiver)) {
      QPointer<QObject> pressed = receiver;
      if (!fWindowEntryLeave(left) || !pressed) {
        gPress.event = outerPress;
        gPress.modals = outerModals;
        event->accept();
        return true;
      }
    }
  auto* caption = qobject_cast<QMdiSubWindow*>(receiver);
  if (caption && !gPress.caption && t == QEvent::MouseButtonPress && caption->mdiArea() &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A press on a button that changes the window's state leaves its boxes
    // there and then, before the press goes on to the caption: a refusal
    // takes the press.
    const QStyle::SubControl part = fCaptionPart(caption, static_cast<QMouseEvent*>(event));
    const bool toIcon = part == QStyle::SC_TitleBarMinButton && !caption->isMinimized();
    const bool sized = (part == QStyle::SC_TitleBarMaxButton || part == QStyle::SC_TitleBarNormalButton) &&
                       !caption->isMinimized();
    QPointer<QMdiSubWindow> pressed = caption;
    if ((toIcon && !fEntriesLeave(caption)) || (sized && !fStateEntriesLeave(caption)) || !pressed) {
      gPress.event = outerPress;
      gPress.modals = outerModals;
      event->accept();
      return true;
    }
  }
  if (caption && !gPress.caption && !fCaptionButton(caption, static_cast<QMouseEvent*>(event))) {
    QPointer<QWidget> before = QApplication::focusWidget();
    gPress.caption = caption;
    taken = QApplication::notify(receiver, event);
    sCaptionFocusBack(gPress.caption, before);
    gPress.caption = nullptr;
    if (!gPending.due.empty()) sDueTell();
  } else {
    QPointer<QObject> target = receiver;
    taken = QApplication::notify(receiver, event);
    if (!gPending.due.empty()) sDueTell();
    if (t == QEvent::MouseButtonPress && gModals.shown != gPress.modals && target)
      sPressVoid(target, static_cast<QMouseEvent*>(event));
    else if (gPress.told == event && target) sPressHold(target);
    if (gPress.told == event) gPress.told = nullptr;
  }
  gPress.event = outerPress;
  gPress.modals = outerModals;
  return taken;
}

bool fPressDelivering() { return gPress.depth > 0; }

void sMessageLoopTurn() {
  // A handler that runs inside Qt's own opening of a menu takes no turn: the
  // menu is half opened (its boxes wait too).
  if (fMsgBoxHolding()) return;
  // A window's Form_Resize may turn the loop; inside a layout pass the turn
  // would start a nested pass over the same layout (a window manager's next
  // size is usually queued), so it waits for the outer loop, which comes
  // right after the pass.
  if (gTurn.geometryDepth > 0) return;
  // Input waits while a press is delivered, and while a box's leaving
  // stores: the refresh of every view it makes turns the loop with the other
  // windows disabled and the tiles' busy mark set, and a key typed ahead of
  // it (a menu's Alt letter after Tab) would be dropped there, or meet the
  // busy message, and the keys after it would press the window's buttons.
  // Not while a message box is up (the leaving's refusal): the user's answer
  // is input, and a turn taken inside the message's own loop must not hold
  // it.
  const bool inputWaits = gPress.depth > 0 || ((gLeaving.boxDepth > 0 || gLeaving.entry) && gModals.messages.empty());
  {
    const DepthHold hold(gTurn.depth);
    QCoreApplication::processEvents(inputWaits ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
  }
  if (gTurn.depth > 0 || gTurn.heldDeletes.empty()) return;
  // Posted again from here, they are freed when the event loop has this
  // caller's handler behind it.
  std::vector<QPointer<QObject>> held;
  held.swap(gTurn.heldDeletes);
  for (const QPointer<QObject>& o : held)
    if (o) QCoreApplication::postEvent(o, new QDeferredDeleteEvent());
}

}  // namespace hm
