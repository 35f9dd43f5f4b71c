#include "platform/qt/message_loop.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/qt/caret_keep.h"
#include "platform/qt/cell_over.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/loop_parts.h"

namespace hm {

Leaving gLeaving;
PendingLeavings gPending;

namespace {

const char* const kFocusOutHeld = "hmFocusOutHeld";
// The control whose leaving is being held for the menu bar, and the control
// the menu bar last took the focus from.
struct BarHold {
  QPointer<QWidget> box;
  QPointer<QWidget> from;
};
BarHold gBar;

// A box's leaving told by the platform itself, as a focus-out of its own.
void sLeavingTell(QWidget* box, Qt::FocusReason reason) {
  QFocusEvent out(QEvent::FocusOut, reason);
  const QEvent* outer = gLeaving.told;
  gLeaving.told = &out;
  QCoreApplication::sendEvent(box, &out);
  gLeaving.told = outer;
}

// The focus goes to what takes it for a moment over the window the user is
// in: the menu bar, a menu, a list, a modal box. No window of the program is
// left for it.
bool fPassingTo(const QWidget* now) {
  if (!now || qobject_cast<const QMenuBar*>(now) || qobject_cast<const QMenu*>(now)) return true;
  const QWidget* top = now->window();
  return top->windowType() == Qt::Popup || top->isModal() || QApplication::activeModalWidget();
}

bool fDueNow();

}  // namespace

// A control that holds an entry its leaving checks and stores.
bool fEntryBox(const QWidget* w) {
  return w && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
               qobject_cast<const QPlainTextEdit*>(w));
}

namespace {

// Never inside a turn of the loop that a handler takes (a window's refresh
// disables the other windows around one): the leaving's own handler would
// run in the middle of it. It waits for the handler to return.
void sDueLater(int ms) {
  QTimer::singleShot(ms, qApp, [] {
    if (gPending.due.empty()) return;
    if (!fDueNow()) sDueLater(10);
    else sDueTell();
  });
}

void sDueNote(QWidget* w) {
  std::erase_if(gPending.due, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  gPending.due.emplace_back(w);
  // Told once the other window has the keys: within a press before its
  // control has it (see HmApplication::eventFilter), else once Qt has done
  // with the activation.
  sDueLater(0);
}

}  // namespace

void sUnleftForget(const QWidget* w) {
  std::erase_if(gPending.unleft, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  std::erase_if(gPending.untold, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  std::erase_if(gPending.due, [w](const QPointer<QWidget>& p) { return !p || p == w; });
}

void sUnleftNote(QWidget* w) {
  std::erase_if(gPending.unleft, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  gPending.unleft.emplace_back(w);
}

namespace {

void sUntoldNote(QWidget* w) {
  std::erase_if(gPending.untold, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  gPending.untold.emplace_back(w);
}

}  // namespace

// The focus has come to a control: one that had lost it to a frame press has
// it back, or, when another control of its own child window has it now, is
// told of its leaving as that move would have told it (the classic window
// kept it as its active control meanwhile).
void sUnleftOn(QWidget* now, Qt::FocusReason r) {
  // The menu bar and the menus take the keys for a moment (see fFocusOutHeld).
  if ((gPending.unleft.empty() && gPending.untold.empty()) || !now || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now))
    return;
  std::erase_if(gPending.due, [now](const QPointer<QWidget>& p) { return !p || p == now; });
  // Another window of the program that has taken the keys: the boxes of the
  // windows left are told once it has them. A box of the same window that
  // lost the keys to a modal box or a menu stays as it is (Qt gives them
  // back to it when it gives its window the activation back).
  if (!fPassingTo(now))
    for (const auto* list : {&gPending.unleft, &gPending.untold})
      for (const QPointer<QWidget>& p : *list)
        if (p && p != now && fEntryBox(p) && fOwnWindow(p) != fOwnWindow(now)) sDueNote(p);
  std::erase_if(gPending.untold, [now](const QPointer<QWidget>& p) { return !p || p == now; });
  std::vector<QPointer<QWidget>> left;
  std::erase_if(gPending.unleft, [&](const QPointer<QWidget>& p) {
    if (!p || p == now) return true;
    if (fOwnWindow(p) != fOwnWindow(now)) return false;
    left.push_back(p);
    return true;
  });
  if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason)
    r = Qt::OtherFocusReason;
  for (const QPointer<QWidget>& p : left) {
    if (!p || !p->isVisible() || p->hasFocus()) continue;
    sLeavingTell(p, r);
  }
}

// A change of a window's size, place or state: Qt lays the window out while
// it delivers it, and its layouts keep state on the stack meanwhile (the main
// window's layout moves its client area through an animation object that a

// A control that loses the focus to the menu bar by a key (Alt, F10, a
// menu's Alt letter) is told so only once Qt has done with the key or the
// shortcut: its leaving handler may show a box or turn the loop, which inside
// the menu bar's own handling leaves the bar's state dangling. A control that
// has the focus again by then did not really lose it.
//
// Three focus changes are no leaving of the control at all, as on the
// classic platform: another window taking the activation (a message box, a
// dialog, another program); a menu that opens over the control (a click on a
// menu's title, a pop-up menu; Qt moves the focus to the bar or to some
// menus and only tells the control of others, so a check would come or not
// by chance); and a list that opens over it (a combo's own list by the
// pointer, Alt+Down or F4, or opened by the program as an in-cell list is:
// the classic combo keeps the focus while its list is down). The control
// itself hears of them, its handlers do not, and it has the keys again when
// the window, the menu or the list is gone; an entry picked in the list is
// checked and stored when the box is left after. A box that checks
// its entry on Return and on leaving so gives one message a refusal: its own
// box's activation does not check it again. A command, a close or a save
// chosen meanwhile leaves the box first (fPendingEntryLeave).
bool fFocusOutHeld(QObject* receiver, QFocusEvent* e) {
  if (!receiver->isWidgetType() || qobject_cast<QMenuBar*>(receiver) || qobject_cast<QMenu*>(receiver)) return false;
  if (e == gLeaving.told) return false;
  // A box of a child window going to an icon: its entry was left before the
  // window went (sMinimisedLeave), and Qt's focus-out as the box hides is
  // no second leaving.
  if (gLeaving.changing && gLeaving.changing->isAncestorOf(static_cast<QWidget*>(receiver))) {
    receiver->event(e);
    return true;
  }
  // The box just left before a switch (Ctrl+F6 leaves the boxes first),
  // its entry stored: Qt then takes the focus from the child window it
  // deactivates, and that is no second leaving.
  if (receiver == gLeaving.leftBox && !QApplication::focusWidget())
    if (QMdiSubWindow* sub = fChildWindowOf(static_cast<QWidget*>(receiver));
        sub && !(sub->windowState() & Qt::WindowActive)) {
      receiver->event(e);
      return true;
    }
  Qt::FocusReason r = e->reason();
  // A combo's list that opens for the first time takes the focus with no
  // pop-up reason (Qt builds the list's window on the way): it is a list
  // opening over the control all the same.
  if (QWidget* now = QApplication::focusWidget(); r == Qt::OtherFocusReason && now && now != receiver &&
                                                   now->window()->windowType() == Qt::Popup &&
                                                   !qobject_cast<QMenu*>(now->window()) && QApplication::activePopupWidget())
    r = Qt::PopupFocusReason;
  if (r == Qt::MenuBarFocusReason) gBar.from = static_cast<QWidget*>(receiver);
  // A menu or a list opened over the control. The pointer on a menu's title
  // opens the menu; Qt hands the focus to the bar or to the menu as it goes,
  // either counts as the menu opened over it.
  const bool overPopup = r == Qt::PopupFocusReason ||
                         (r == Qt::MenuBarFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton);
  auto* widget = static_cast<QWidget*>(receiver);
  // The focus on its way to another window of the program (a press on its
  // caption or a control, Ctrl+F6, the ウィンドウ menu, the program): the
  // control is told once that window has the keys (sUnleftOn), not inside
  // the activation, whose end would take the keys from a refused box again.
  // Not a control that Qt moves the focus away from because it, or its
  // window, is being hidden or disabled (for a moment, or as its window
  // closes): that is no user's move (see focus_back).
  QWidget* now = QApplication::focusWidget();
  const bool otherWindow = r != Qt::MenuBarFocusReason && r != Qt::PopupFocusReason && now && now != widget &&
                           fEntryBox(widget) && widget->isEnabled() && widget->isVisible() && !fPassingTo(now) &&
                           fOwnWindow(now) != fOwnWindow(widget);
  if (r == Qt::ActiveWindowFocusReason || overPopup || otherWindow) {
    receiver->event(e);
    sUntoldNote(widget);
    return true;
  }
  if (r != Qt::MenuBarFocusReason) return false;
  // A shortcut opens the menu (the focus goes to it) and then puts the bar in
  // its keyboard mode (the focus goes to the bar): one leaving.
  if (widget->property(kFocusOutHeld).toBool()) return true;
  widget->setProperty(kFocusOutHeld, true);
  gBar.box = widget;
  QPointer<QWidget> w = widget;
  const Qt::FocusReason reason = r;
  QTimer::singleShot(0, w, [w, reason] {
    // A command chosen meanwhile has left the control already (see
    // fPendingEntryLeave); a control whose window is gone is left no more.
    if (!w || !w->property(kFocusOutHeld).toBool()) return;
    w->setProperty(kFocusOutHeld, false);
    if (gBar.box == w) gBar.box = nullptr;
    if (w->hasFocus() || !w->isVisible()) return;
    sLeavingTell(w, reason);
  });
  return true;
}

namespace {

// The control that holds the keys: the focused one, or the one the menu bar
// took them from. Not one in an open list or menu.
QWidget* fEntryHolder() {
  QWidget* w = QApplication::focusWidget();
  if (auto* bar = qobject_cast<QMenuBar*>(w)) w = gBar.from && gBar.from->window() == bar->window() ? gBar.from.data() : nullptr;
  if (!w || (w->window()->windowFlags() & Qt::Popup) == Qt::Popup) return nullptr;
  return w;
}

}  // namespace

// A refused box has the keys back with its whole text selected, so that the
// next key replaces the refused text (the handler may have selected it, but
// the box's own focus-out, which runs after the handler, drops the selection).
void sRefusedSelect(QWidget* box) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) spin->selectAll();
  else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

namespace {

// An in-cell editor that its leaving committed and hid lay over a cell of its
// grid: the grid takes the keys at the cell it edited, as the lesson ID's
// commit gives them itself. A list's commit hides it and gives them to no
// one, and Qt then hands them on along the window's chain to a button or to
// the window's frame. Not when the commit opened the next cell's editor, nor
// when the keys have gone to another window meanwhile.
void sCellEditorBack(const QWidget* box) {
  QWidget* grid = fCellEditorGrid(box);
  if (!grid || !grid->isVisible() || !grid->isEnabled()) return;
  const QWidget* own = fOwnWindow(box);
  const QWidget* holder = own ? own->focusWidget() : nullptr;
  if (holder && (holder == grid || grid->isAncestorOf(holder) ||
                 (holder->isVisible() && fCellEditorGrid(holder) == grid)))
    return;
  const QWidget* now = QApplication::focusWidget();
  if (now && fOwnWindow(now) != own) return;
  grid->setFocus(Qt::OtherFocusReason);
}

// Leaves the box there and then as Tab would leave it: its check and its
// store run. False when it refused (its message shown, the keys back in it).
bool fBoxLeave(QPointer<QWidget> box) {
  if (!fEntryBox(box) || !box->isVisible() || !box->isEnabled()) return true;
  QPointer<QWidget> window = box->window();
  const int modalsBefore = gModals.shown;
  const bool outerLeaving = gLeaving.entry;
  gLeaving.entry = true;
  bool refused = false;
  const bool hadKeys = box->hasFocus() && window->isActiveWindow();
  const CaretKeep keep(box);
  // Inside a change of its window's state the box is told where it is: the
  // focus moves no more there (the child window keeps it on the box).
  if (hadKeys && !gLeaving.state) {
    // The focus goes to a stand-in beside the box as Tab would take it away:
    // the box's check and store run, and a refusal gives the focus back to
    // the box. Else the box has it back at once (a control that stores and
    // hides itself gives it to what it lies on).
    auto* stand = new QWidget(box->parentWidget());
    stand->setAttribute(Qt::WA_TransparentForMouseEvents);
    stand->setGeometry(box->x(), box->y(), 1, 1);
    stand->show();
    QPointer<QWidget> standing = stand;
    stand->setFocus(Qt::TabFocusReason);
    refused = box && window && window->focusWidget() == box;
    QWidget* back = box.data();
    while (back && (!back->isVisible() || !back->isEnabled() || back->focusPolicy() == Qt::NoFocus))
      back = back->parentWidget();
    if (back && standing && window && window->focusWidget() == standing) back->setFocus(Qt::OtherFocusReason);
    delete standing.data();
  } else {
    // The box holds no focus now (the menu bar has the keys, another window
    // of the program has them) or its window is not the active one: its
    // leaving is told to it where it is.
    const bool focusedBefore = window && window->focusWidget() == box;
    sLeavingTell(box, Qt::TabFocusReason);
    refused = box && window && window->focusWidget() == box && (!focusedBefore || gModals.shown != modalsBefore);
    // A refused box keeps the keys in its window: the switch to another
    // one does not happen.
    if (refused && box->isVisible()) sFrontWith(box->window(), box, FrontWay::Now, Qt::OtherFocusReason);
  }
  if (refused && box) sRefusedSelect(box);
  else keep.back();
  if (!refused && box && !box->isVisible()) sCellEditorBack(box);
  gLeaving.entry = outerLeaving;
  // No Tab took the user away: a handler that sends the keys on to the next
  // box of its window as it is left (略称１ to 略称２) leaves them in the box
  // the user was in, which stays its window's control. A box that hid itself
  // (an in-cell editor committed) gives them where its handler put them. The
  // box the keys pass through on their way back is not left: it was never
  // the user's.
  if (!refused && hadKeys && box && box->isVisible() && box->isEnabled() && window && window->isActiveWindow()) {
    QPointer<QWidget> now = QApplication::focusWidget();
    if (now && now != box && !box->isAncestorOf(now) && fOwnWindow(now) == fOwnWindow(box) && !fPassingTo(now)) {
      box->setFocus(Qt::ActiveWindowFocusReason);
      if (now) sUnleftForget(now);
    }
  }
  if (!refused && box && box->hasFocus()) gLeaving.leftBox = box;
  return !refused;
}

// A control left for another window of the program is told once that
// window has the keys: a box's check and store run; a refusal brings its
// window back with the keys in it, and the switch does not happen.
bool fDueNow() { return gTurn.depth == 0 && gTurn.geometryDepth == 0 && !QApplication::activeModalWidget(); }

// The window the user went to has the activation and the keys again after
// a leaving told in the window left: its handler may set the focus inside
// its own window (a grid, the next box), which would take the activation
// back there and undo the switch the entry has let stand.
void sWentBack(const QPointer<QWidget>& went) {
  if (!went || !went->isVisible() || !went->isEnabled() || QApplication::focusWidget() == went) return;
  // Not a menu, a list or a modal box that had the keys for a moment, nor
  // while one is up.
  if (fPassingTo(went) || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  sFrontWith(went->window(), went, FrontWay::Now, Qt::OtherFocusReason);
}

}  // namespace

void sDueTell() {
  if (!fDueNow()) return;
  // Where the keys went: a control of the other window, or the child window
  // itself when it has none.
  const QPointer<QWidget> went = QApplication::focusWidget();
  bool told = false;
  while (!gPending.due.empty()) {
    QPointer<QWidget> p = gPending.due.front();
    gPending.due.erase(gPending.due.begin());
    sUnleftForget(p);
    // Back in it already, or gone with its window: nothing to tell. Nor
    // for the box just left before the switch (Ctrl+F6, a press on another
    // child window) that stored and has taken no input since.
    if (!p || !p->isVisible() || p->hasFocus() || p == gLeaving.leftBox) continue;
    if (!fBoxLeave(p)) {
      gPending.due.clear();
      return;
    }
    told = true;
  }
  if (told) sWentBack(went);
}

namespace {

// Whether a control left with no leaving told still holds its window's
// entry: it is its window's active control, and the window is within.
bool fStillPending(const QWidget* p, const QWidget* within) {
  if (!fEntryBox(p) || !p->isVisible() || p == gLeaving.leftBox) return false;
  if (within && within != p && !within->isAncestorOf(p)) return false;
  const QWidget* own = fOwnWindow(p);
  return own && own->focusWidget() == p;
}

}  // namespace

// The pending entries of the windows within (every window when null) are
// left: the one the menu bar holds, the focused one, and each window's box
// that lost the keys with no leaving told.
bool fEntriesLeave(const QWidget* within) {
  if (!qApp || QThread::currentThread() != qApp->thread()) return true;
  // A road met while a leaving's message is up (typed ahead, queued in its
  // loop) does not go on under it: the entry is still the one refused.
  if (fLeavingMessageUp()) return false;
  if (gLeaving.entry) return true;
  const auto inside = [within](const QWidget* w) { return !within || w == within || within->isAncestorOf(w); };
  // A leaving held for the menu bar is not held past the command: it is the
  // one given now.
  QPointer<QWidget> box = gBar.box.data();
  if (box && inside(box) && box->property(kFocusOutHeld).toBool()) {
    box->setProperty(kFocusOutHeld, false);
    gBar.box = nullptr;
  } else {
    box = nullptr;
  }
  if (!box) box = fEntryHolder();
  if (box && inside(box) && box != gLeaving.leftBox && !fBoxLeave(box)) return false;
  std::vector<QPointer<QWidget>> untold = gPending.unleft;
  untold.insert(untold.end(), gPending.untold.begin(), gPending.untold.end());
  for (const QPointer<QWidget>& p : untold) {
    if (!p || !fStillPending(p, within)) continue;
    sUnleftForget(p);
    if (!fBoxLeave(p)) return false;
  }
  return true;
}

bool fLeavingMessageUp() {
  return std::find(gModals.messages.begin(), gModals.messages.end(), true) != gModals.messages.end();
}

MessageUp::MessageUp() {
  if (!qApp || QThread::currentThread() != qApp->thread()) return;
  counted_ = true;
  gModals.messages.push_back(gLeaving.entry || gLeaving.boxDepth > 0 || fEntryBox(fEntryHolder()));
}

MessageUp::~MessageUp() {
  if (counted_ && !gModals.messages.empty()) gModals.messages.pop_back();
}

bool fPendingEntryLeave() { return fEntriesLeave(nullptr); }

bool fWindowEntryLeave(const QWidget* window) { return !window || fEntriesLeave(window); }

bool fEntryLeaving() { return gLeaving.entry; }

bool fLeavingTold(const QEvent* e) { return e && e == gLeaving.told; }

}  // namespace hm
