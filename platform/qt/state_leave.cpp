#include "platform/qt/loop_parts.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/qt/cell_over.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/message_loop.h"

namespace hm {

namespace {

// A change of a child window's state, one shape for every change: its boxes
// are left first (`leave`, false on a refusal, the keys then back in the
// refused box), the change is delivered with the window marked as changing
// (gLeaving.changing: Qt's own focus-out as its boxes hide for a moment is
// no second leaving), and a refusal puts the window back as it was: `kept`
// takes the change's place inside the mark, `back` (given the window and
// the refused box) runs once the mark is gone.
struct StateRefusal {
  std::function<bool()> kept;
  std::function<void(QMdiSubWindow* sub, QWidget* refused)> back;
};

bool sStateChangeLeave(QMdiSubWindow* sub, const std::function<bool()>& leave, const std::function<bool()>& deliver,
                       const StateRefusal& refusal) {
  QPointer<QMdiSubWindow> changing = sub;
  const bool stored = leave();
  QPointer<QWidget> refused = stored ? nullptr : QApplication::focusWidget();
  if (!changing) return true;
  const QPointer<QMdiSubWindow> outer = gLeaving.changing;
  gLeaving.changing = changing;
  bool taken = true;
  if (stored) {
    const DepthHold hold(gTurn.geometryDepth);
    taken = deliver();
  } else {
    taken = refusal.kept();
  }
  gLeaving.changing = outer;
  if (!stored && changing) refusal.back(changing, refused);
  return taken;
}

}  // namespace

// A child window minimised (by its caption's button, its window menu, the
// program) is still the user's window: the box that holds its entry loses
// the keys as it goes, and is left there and then, while it is still shown,
// as Tab would leave it. A refusal (its one message) brings the window back
// as it was with the keys in the box.
bool sMinimisedLeave(QMdiSubWindow* sub, Qt::WindowStates was, const std::function<bool()>& deliver) {
  // Under an entry's message the window comes back as it was: in front,
  // its control holding the keys that the message gives back.
  const bool underMessage = fLeavingMessageUp();
  QPointer<QWidget> holder = sub->widget() ? sub->widget()->focusWidget() : nullptr;
  // The box whose message it is, when it is this window's: the window keeps
  // it as its control through the going and the coming back.
  if (underMessage && !gLeaving.boxes.empty()) {
    QWidget* leaving = gLeaving.boxes.back();
    if (leaving && sub->isAncestorOf(leaving) && leaving->isVisible()) {
      holder = leaving;
      leaving->setFocus(Qt::OtherFocusReason);
    }
  }
  const bool wasActive = sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  // The window goes to its icon all the same, and comes back from it.
  const auto goesAnyway = [&] {
    const DepthHold hold(gTurn.geometryDepth);
    return deliver();
  };
  const auto back = [&](QMdiSubWindow* going, QWidget* refused) {
    going->setWindowState(was);
    if (underMessage) {
      // The activation stays with the message; the window in front comes
      // back in front, one behind stays behind with its control kept.
      const bool keys = holder && going->isAncestorOf(holder);
      if (wasActive)
        sFrontWith(going->window(), keys ? holder.data() : going, FrontWay::Kept, Qt::OtherFocusReason, keys);
      else if (keys)
        holder->setFocus(Qt::OtherFocusReason);
      return;
    }
    // Its hiding as the window went dropped the refused text's selection.
    if (refused && going->isAncestorOf(refused)) {
      // At once: the refused box has the keys before the next key is read.
      sFrontWith(refused->window(), refused, FrontWay::Now, Qt::OtherFocusReason);
      sRefusedSelect(refused);
    }
  };
  return sStateChangeLeave(sub, [sub] { return fEntriesLeave(sub); }, deliver, {goesAnyway, back});
}

// The boxes of a child window about to be maximised or restored are left as
// a command leaves them, except an editor laid over a grid's cell: the change
// is no end of its edit, and it stays open with its entry and the keys. False
// when a box refused.
bool fStateEntriesLeave(QMdiSubWindow* sub) {
  QPointer<QWidget> editor = QApplication::focusWidget();
  if (!editor || !sub->isAncestorOf(editor) || !fCellEditorGrid(editor)) editor = nullptr;
  const QPointer<QWidget> outerLeft = gLeaving.leftBox;
  if (editor) gLeaving.leftBox = editor;
  const bool stored = fEntriesLeave(sub);
  if (editor && gLeaving.leftBox == editor) gLeaving.leftBox = outerLeft;
  return stored;
}

// A child window maximised or restored (its caption's buttons, the ones at
// the right of the menu bar, its window menu, the program) is left before the
// change lays it out anew: its handlers refill the boxes from the record as
// it is resized, so an entry not stored then would be gone. The box keeps the
// keys (the leaving is no Tab), and Qt's own focus-out as the window hides
// for a moment is no second leaving. A refusal (its one message) keeps the
// window as it was with the keys in the box: the change does not happen.
bool sStateLeave(QMdiSubWindow* sub, Qt::WindowStates was, const std::function<bool()>& deliver) {
  const auto leave = [sub] {
    gLeaving.state = true;
    const bool stored = fStateEntriesLeave(sub);
    gLeaving.state = false;
    return stored;
  };
  // The window was never laid out anew, and takes back its state with no
  // change of its own (an override, which the child window does not act on).
  QPointer<QMdiSubWindow> changing = sub;
  const auto kept = [changing, was] {
    if (!changing) return true;
    changing->overrideWindowState(was);
    // While the message was up the window held the state asked for, and a
    // layout of its frame then (its activation's going and coming) gave it
    // that state's caption and edges: it lays them out again in the state
    // it is in.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(changing, &relayout);
    changing->update();
    return true;
  };
  const auto back = [](QMdiSubWindow* changing, QWidget* refused) {
    if (refused && changing->isAncestorOf(refused))
      sFrontWith(refused->window(), refused, FrontWay::Now, Qt::OtherFocusReason);
  };
  return sStateChangeLeave(sub, leave, deliver, {kept, back});
}

}  // namespace hm
