#pragma once
// The programs' application object and the turn of the message loop that
// DoEvents takes. A turn taken while a pointer press is being delivered (a
// text box's LostFocus handler that yields when a click moves the focus to a
// button) leaves the user's input queued until the press has been delivered:
// the press's own release must reach the button after the press, as it does
// on the original platform, or the click is lost. A turn asked for while a
// change of a window's size, place or state is being delivered is not taken:
// Qt is laying windows out then, and a nested pass frees what the outer one
// still uses. A key typed into a box (a list box, a number box, a list)
// holds the keys typed after it to its window until its handling (a redraw
// that turns the loop) is done; they follow in order, each from where the
// one before left the box. A window (or any object) whose deletion comes due
// inside a turn is freed only after the turn's caller has returned to the
// event loop. A control losing the focus to the menu bar or to a menu or list
// that opens hears of it once Qt has done with that key, shortcut or opening.
// All of this concerns the GUI thread; the events of other threads' loops go
// through as Qt delivers them. The parts are the application object, the
// presses and the turn (here), a box's leaving (entry_leave), a child
// window's change of state (state_leave) and the caret keeping (caret_keep).
#include <QApplication>
#include <optional>

class QFocusEvent;

namespace hm {

class HmApplication : public QApplication {
public:
  HmApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The concerns notify hands an event to, each delivering it.
  bool deleteHold(QObject* receiver);
  bool captionPressFocus(QObject* receiver, QFocusEvent* event);
  bool boxLeavingDeliver(QWidget* box, QEvent* event);
  void leftBoxInput(QObject* receiver, QEvent::Type t);
  bool unleftFocusInDeliver(QWidget* receiver, QFocusEvent* event);
  std::optional<bool> childStateDeliver(QObject* receiver, QEvent* event);
  void pressHeldRelease(QObject* receiver, QEvent::Type t);
  bool pressDeliver(QObject* receiver, QEvent* event);
  bool boxKeyDeliver(QWidget* receiver, QEvent* event);
};

// Whether an HmApplication is delivering a pointer press now.
bool fPressDelivering();
// A box's pending entry first: before a command, a close or a save acts,
// every window's pending entry is left as Tab would leave it, there and then:
// its check and its store run. Pending are the box that holds the keys (the
// focused one of the active window, or the one the menu bar took them from,
// or one whose leaving is being held) and each window's active box that lost
// the keys with no leaving told (to another program, to a window of the
// program it is still on its way to). False when one refused its entry: its
// message has been shown, the keys are back in the box, its window in front,
// and the command, close or save does not go on. A leaving held for the menu
// bar is given here and not again later; a box just left is not left again
// until it takes input.
bool fPendingEntryLeave();
// The same for one window (a child window or a top-level one) and the
// windows inside it: its close leaves its own box first.
bool fWindowEntryLeave(const QWidget* window);
// True while a message about an entry is up (a refusal waiting for its
// answer: shown as a box was left, or from a box that holds the keys): no
// road (a switch, a state change, a save, a close, a command) goes on under
// it, typed ahead or queued in its loop; fPendingEntryLeave and
// fWindowEntryLeave answer false then.
bool fLeavingMessageUp();
// Held by the message box for as long as it is up.
class MessageUp {
public:
  MessageUp();
  ~MessageUp();
  MessageUp(const MessageUp&) = delete;
  MessageUp& operator=(const MessageUp&) = delete;

private:
  bool counted_ = false;
};
// True while fPendingEntryLeave leaves a box.
bool fEntryLeaving();
// Whether a focus-out is one the platform tells a control itself (its
// leaving held for the menu bar, due for another window, or before a
// command): no change of Qt's focus goes with it.
bool fLeavingTold(const QEvent* e);
// One turn of the message loop, for the DoEvents hook.
void sMessageLoopTurn();

}  // namespace hm
