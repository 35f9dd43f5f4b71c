#pragma once
// The parts of the application object and the message loop, the state each
// owns and the steps they take of each other: the application object, the
// presses and the turn (message_loop); a box's leaving and the leavings
// held or due (entry_leave); a child window's change of state (state_leave);
// the caret keeping (caret_keep). Only these files include it.
#include <QEvent>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace hm {

// Counted down however the delivery ends.
struct DepthHold {
  explicit DepthHold(int& depth) : depth_(depth) { ++depth_; }
  ~DepthHold() { --depth_; }
  int& depth_;
};

// The turns of the loop and the layout passes under way (message_loop).
struct LoopTurn {
  int depth = 0;
  int geometryDepth = 0;
  // Objects whose deferred deletion came due inside a turn of the loop.
  std::vector<QPointer<QObject>> heldDeletes;
};
extern LoopTurn gTurn;

// The pointer press being delivered (message_loop).
struct PressWay {
  int depth = 0;
  // The press, and the modal windows up before it.
  const QEvent* event = nullptr;
  int modals = 0;
  // The child window whose own frame (its caption, its edges) a press is
  // being delivered to.
  QPointer<QMdiSubWindow> caption;
  // The press whose way told the leaving of a box in another window, and the
  // control that holds the pointer for that press's release.
  const QEvent* told = nullptr;
  QPointer<QWidget> held;
};
extern PressWay gPress;

// The modal windows and message boxes that have come up (counted by
// message_loop, the messages by entry_leave's MessageUp).
struct ModalsUp {
  // Modal windows that have come up (each blocks the other windows once).
  int shown = 0;
  // The message boxes up, innermost last: whether each came up about an
  // entry (while a box was being left, or from a box that holds the keys: a
  // refusal on its leaving or its Return).
  std::vector<bool> messages;
};
extern ModalsUp gModals;

// A box's leaving as the platform tells it (before a command, for a change
// of its window's state, late for the menu bar or another window), one state
// for every way that tells it (entry_leave).
struct Leaving {
  // True while a pending entry is being left before a command.
  bool entry = false;
  // True while the boxes of a child window changing its state are left:
  // the focus moves no more there (the child window keeps it on the box).
  bool state = false;
  // The box just left and given the focus back to: its entry is stored
  // until it takes input again.
  QPointer<QWidget> leftBox;
  // The focus-out being handed over late (see fFocusOutHeld), told by the
  // platform itself (fLeavingTold).
  const QEvent* told = nullptr;
  // The child window changing its state once its entry has been left (to
  // an icon, maximised or restored: sStateChangeLeave): Qt's own focus-out
  // as its boxes hide for a moment is no second leaving.
  QPointer<QMdiSubWindow> changing;
  // The leavings of boxes being told now (their handlers running), and the
  // boxes, innermost last.
  int boxDepth = 0;
  std::vector<QPointer<QWidget>> boxes;
};
extern Leaving gLeaving;

// The controls that lost the focus with no leaving told yet (entry_leave).
struct PendingLeavings {
  // Lost to a press on their child window's frame (or another child
  // window's), with no leaving: told when another control of their window
  // takes the focus.
  std::vector<QPointer<QWidget>> unleft;
  // Lost with no leaving told otherwise: to a modal box, a menu or another
  // program taking it, or on their way to another window of the program
  // (told once that window has the keys). Each stays its window's active
  // control meanwhile (Qt's focus child of its window, which the window
  // gives the keys back to when it is activated): its entry is pending
  // until it is told, or until the focus comes back to it.
  std::vector<QPointer<QWidget>> untold;
  // Those of both whose leaving is due: the focus has gone to another window
  // of the program.
  std::vector<QPointer<QWidget>> due;
};
extern PendingLeavings gPending;

// entry_leave
bool fEntryBox(const QWidget* w);
bool fFocusOutHeld(QObject* receiver, QFocusEvent* e);
void sUnleftNote(QWidget* w);
void sUnleftForget(const QWidget* w);
void sUnleftOn(QWidget* now, Qt::FocusReason r);
void sDueTell();
void sRefusedSelect(QWidget* box);
bool fEntriesLeave(const QWidget* within);

// state_leave
bool sMinimisedLeave(QMdiSubWindow* sub, Qt::WindowStates was, const std::function<bool()>& deliver);
bool sStateLeave(QMdiSubWindow* sub, Qt::WindowStates was, const std::function<bool()>& deliver);
bool fStateEntriesLeave(QMdiSubWindow* sub);

}  // namespace hm
