#include "platform/qt/message_loop.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/dialogs.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/window_rules.h"

namespace hm {

namespace {
int gPressDepth = 0;
int gGeometryDepth = 0;
int gTurnDepth = 0;
// Modal windows that have come up (each blocks the other windows once).
int gModalShown = 0;
// The pointer press being delivered, and the modal windows up before it.
const QEvent* gPress = nullptr;
int gPressModals = 0;
const char* const kFocusOutHeld = "hmFocusOutHeld";
// A box's leaving as the platform tells it (before a command, for a change
// of its window's state, late for the menu bar or another window), one state
// for every way that tells it.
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
};
Leaving gLeaving;

// A box's leaving told by the platform itself, as a focus-out of its own.
void sLeavingTell(QWidget* box, Qt::FocusReason reason) {
  QFocusEvent out(QEvent::FocusOut, reason);
  const QEvent* outer = gLeaving.told;
  gLeaving.told = &out;
  QCoreApplication::sendEvent(box, &out);
  gLeaving.told = outer;
}
// Objects whose deferred deletion came due inside a turn of the loop.
std::vector<QPointer<QObject>> gHeldDeletes;
// The control whose leaving is being held for the menu bar, and
// the control the menu bar last took the focus from.
QPointer<QWidget> gHeldBox;
QPointer<QWidget> gBarFrom;
// The child window whose own frame (its caption, its edges) a press is
// being delivered to.
QPointer<QMdiSubWindow> gCaptionPress;
// Controls that lost the focus to a press on their child window's frame (or
// another child window's), with no leaving: told when another control of
// their window takes the focus.
std::vector<QPointer<QWidget>> gUnleft;
// Controls that lost the focus with no leaving told otherwise: to a modal
// box, a menu or another program taking it, or on their way to another
// window of the program (told once that window has the keys). Each stays its
// window's active control meanwhile (Qt's focus child of its window, which
// the window gives the keys back to when it is activated): its entry is
// pending until it is told, or until the focus comes back to it.
std::vector<QPointer<QWidget>> gUntold;
// Those of both whose leaving is due: the focus has gone to another window
// of the program.
std::vector<QPointer<QWidget>> gDue;
// The leavings of boxes being told now (their handlers running), and the
// boxes, innermost last.
int gBoxLeavingDepth = 0;
std::vector<QPointer<QWidget>> gLeavingBoxes;
// The message boxes up, innermost last: whether each came up about an entry
// (while a box was being left, or from a box that holds the keys: a
// refusal on its leaving or its Return).
std::vector<bool> gMessagesUp;
// The press whose way told the leaving of a box in another window, and the
// control that holds the pointer for that press's release.
const QEvent* gPressTold = nullptr;
QPointer<QWidget> gPressHeld;

// The focus goes to what takes it for a moment over the window the user is
// in: the menu bar, a menu, a list, a modal box. No window of the program is
// left for it.
bool fPassingTo(const QWidget* now) {
  if (!now || qobject_cast<const QMenuBar*>(now) || qobject_cast<const QMenu*>(now)) return true;
  const QWidget* top = now->window();
  return top->windowType() == Qt::Popup || top->isModal() || QApplication::activeModalWidget();
}

// The line box a control types into: itself, a combo's or a spin box's own.
QLineEdit* fLineOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(w)) return w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  return nullptr;
}

// Where a line box's caret and selection are, with the text they are in.
struct Caret {
  QString text;
  int cursor = 0, start = -1, length = 0;
  static Caret of(const QLineEdit* e) {
    return {e->text(), e->cursorPosition(), e->selectionStart(), e->selectionLength()};
  }
  bool operator==(const Caret&) const = default;
  // The same caret and selection in `now`, when it is this text but for the
  // blanks that pad it at either end (a refill with a number's sign blank,
  // a name padded to its field): they stay on the same characters.
  std::optional<Caret> in(const QString& now) const {
    if (now == text) return *this;
    const auto lead = [](const QString& s) {
      int n = 0;
      while (n < s.size() && s[n] == u' ') ++n;
      return n;
    };
    const auto bare = [&lead](const QString& s) {
      int end = static_cast<int>(s.size());
      while (end > 0 && s[end - 1] == u' ') --end;
      return s.mid(lead(s), std::max(0, end - lead(s)));
    };
    if (bare(now) != bare(text)) return std::nullopt;
    const int shift = lead(now) - lead(text), size = static_cast<int>(now.size());
    const auto at = [&](int p) { return std::clamp(p + shift, 0, size); };
    Caret c{now, at(cursor), -1, 0};
    if (length > 0) {
      c.start = at(start);
      c.length = at(start + length) - c.start;
    }
    return c;
  }
  // Put back in the box, with the caret at the end the user's Shift moved.
  void put(QLineEdit* e) const {
    if (Caret::of(e) == *this) return;
    if (length <= 0) e->setCursorPosition(cursor);
    else if (cursor == start) e->setSelection(start + length, -length);
    else e->setSelection(start, length);
  }
};

// A box's caret and selection through what is no move of the user's in it:
// Qt's own focus-out drops a selection (a leaving told before a command or a
// change of state, which is no Tab), and a handler that refills the box with
// the text it holds puts the caret at its end. `back` gives them back as the
// user left them while the box holds the same text, whatever blanks pad
// it; a box whose text changed keeps what the change left.
class CaretKeep {
public:
  explicit CaretKeep(QWidget* box) : line_(fLineOf(box)) {
    if (line_) was_ = Caret::of(line_);
  }
  void back() const {
    if (!line_) return;
    if (const std::optional<Caret> c = was_.in(line_->text())) c->put(line_);
  }

private:
  QPointer<QLineEdit> line_;
  Caret was_;
};

// The boxes whose selection Qt's focus-out dropped (and nothing else: not a
// refusal, which selects the whole text), with their caret and selection
// before and after it: the keys going to another child window (a press on
// it, Ctrl+F6, the ウィンドウ menu), a menu opened by the pointer, the
// window going to an icon or hiding for a moment. The keys coming back by
// any way but the user's Tab, Shift+Tab, a press or an Alt letter give the
// box back as the user left it, unless its text or caret was set since.
struct CaretLeft {
  QPointer<QLineEdit> line;
  Caret before, after;
};
std::vector<CaretLeft> gCaretsLeft;

// The user's own ways into a box: they give it no kept caret back.
bool fUserFocusReason(Qt::FocusReason r) {
  return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
         r == Qt::ShortcutFocusReason;
}

class CaretLeaving {
public:
  CaretLeaving(QObject* receiver, const QFocusEvent* e)
      : line_(receiver->isWidgetType() ? fLineOf(static_cast<QWidget*>(receiver)) : nullptr) {
    if (line_) before_ = Caret::of(line_);
    // The user going into another box: its note goes now, before this
    // leaving's handler runs. A refresh there may take the focus from that
    // box and give it back, which is no return of the keys to it.
    if (QLineEdit* to = fLineOf(QApplication::focusWidget()); to && to != line_ && fUserFocusReason(e->reason()))
      std::erase_if(gCaretsLeft, [to](const CaretLeft& c) { return c.line == to; });
  }
  ~CaretLeaving() {
    if (!line_ || line_->hasFocus()) return;
    std::erase_if(gCaretsLeft, [](const CaretLeft& c) { return !c.line; });
    const auto noted = std::find_if(gCaretsLeft.begin(), gCaretsLeft.end(),
                                    [this](const CaretLeft& c) { return c.line == line_; });
    // Qt drops the selection; a leaving handler that refills the box with
    // the text it holds (a print target's order number) puts the caret at
    // its end besides (or pads it, as a list writes its entry back): the
    // text the same, the selection is what was lost.
    const Caret after = Caret::of(line_);
    if (before_.length > 0 && after.length <= 0)
      if (const std::optional<Caret> before = before_.in(after.text)) {
        if (noted != gCaretsLeft.end()) *noted = {line_, *before, after};
        else gCaretsLeft.push_back({line_, *before, after});
        return;
      }
    // A leaving told again while the keys are away (the selection went with
    // the first) leaves the box as that one found it, unless it changed it.
    if (noted != gCaretsLeft.end() && !(after == noted->after)) gCaretsLeft.erase(noted);
  }

private:
  QPointer<QLineEdit> line_;
  Caret before_;
};

class CaretComing {
public:
  CaretComing(QObject* receiver, const QFocusEvent* e)
      : line_(receiver->isWidgetType() ? fLineOf(static_cast<QWidget*>(receiver)) : nullptr) {
    user_ = fUserFocusReason(e->reason());
  }
  ~CaretComing() {
    if (!line_) return;
    const auto it = std::find_if(gCaretsLeft.begin(), gCaretsLeft.end(),
                                 [this](const CaretLeft& c) { return c.line == line_; });
    if (it == gCaretsLeft.end()) return;
    const CaretLeft left = *it;
    gCaretsLeft.erase(it);
    if (!user_ && line_->hasFocus() && Caret::of(line_) == left.after) left.before.put(line_);
  }

private:
  QPointer<QLineEdit> line_;
  bool user_ = false;
};

void sDueTell();
bool fDueNow();
// A control that holds an entry its leaving checks and stores.
bool fEntryBox(const QWidget* w) {
  return w && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
               qobject_cast<const QPlainTextEdit*>(w));
}

// Never inside a turn of the loop that a handler takes (a window's refresh
// disables the other windows around one): the leaving's own handler would
// run in the middle of it. It waits for the handler to return.
void sDueLater(int ms) {
  QTimer::singleShot(ms, qApp, [] {
    if (gDue.empty()) return;
    if (!fDueNow()) sDueLater(10);
    else sDueTell();
  });
}

void sDueNote(QWidget* w) {
  std::erase_if(gDue, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  gDue.emplace_back(w);
  // Told once the other window has the keys: within a press before its
  // control has it (see HmApplication::eventFilter), else once Qt has done
  // with the activation.
  sDueLater(0);
}

void sUnleftForget(const QWidget* w) {
  std::erase_if(gUnleft, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  std::erase_if(gUntold, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  std::erase_if(gDue, [w](const QPointer<QWidget>& p) { return !p || p == w; });
}

void sUnleftNote(QWidget* w) {
  std::erase_if(gUnleft, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  gUnleft.emplace_back(w);
}

void sUntoldNote(QWidget* w) {
  std::erase_if(gUntold, [w](const QPointer<QWidget>& p) { return !p || p == w; });
  gUntold.emplace_back(w);
}

// The focus has come to a control: one that had lost it to a frame press has
// it back, or, when another control of its own child window has it now, is
// told of its leaving as that move would have told it (the classic window
// kept it as its active control meanwhile).
void sUnleftOn(QWidget* now, Qt::FocusReason r) {
  // The menu bar and the menus take the keys for a moment (see fFocusOutHeld).
  if ((gUnleft.empty() && gUntold.empty()) || !now || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now))
    return;
  std::erase_if(gDue, [now](const QPointer<QWidget>& p) { return !p || p == now; });
  // Another window of the program that has taken the keys: the boxes of the
  // windows left are told once it has them. A box of the same window that
  // lost the keys to a modal box or a menu stays as it is (Qt gives them
  // back to it when it gives its window the activation back).
  if (!fPassingTo(now))
    for (const auto* list : {&gUnleft, &gUntold})
      for (const QPointer<QWidget>& p : *list)
        if (p && p != now && fEntryBox(p) && fOwnWindow(p) != fOwnWindow(now)) sDueNote(p);
  std::erase_if(gUntold, [now](const QPointer<QWidget>& p) { return !p || p == now; });
  std::vector<QPointer<QWidget>> left;
  std::erase_if(gUnleft, [&](const QPointer<QWidget>& p) {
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
  Qt::FocusReason r = e->reason();
  // A combo's list that opens for the first time takes the focus with no
  // pop-up reason (Qt builds the list's window on the way): it is a list
  // opening over the control all the same.
  if (QWidget* now = QApplication::focusWidget(); r == Qt::OtherFocusReason && now && now != receiver &&
                                                   now->window()->windowType() == Qt::Popup &&
                                                   !qobject_cast<QMenu*>(now->window()) && QApplication::activePopupWidget())
    r = Qt::PopupFocusReason;
  if (r == Qt::MenuBarFocusReason) gBarFrom = static_cast<QWidget*>(receiver);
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
  gHeldBox = widget;
  QPointer<QWidget> w = widget;
  const Qt::FocusReason reason = r;
  QTimer::singleShot(0, w, [w, reason] {
    // A command chosen meanwhile has left the control already (see
    // fPendingEntryLeave); a control whose window is gone is left no more.
    if (!w || !w->property(kFocusOutHeld).toBool()) return;
    w->setProperty(kFocusOutHeld, false);
    if (gHeldBox == w) gHeldBox = nullptr;
    if (w->hasFocus() || !w->isVisible()) return;
    sLeavingTell(w, reason);
  });
  return true;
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

bool fEntriesLeave(const QWidget* within);
void sRefusedSelect(QWidget* box);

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
  gPressHeld = w;
}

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
    const DepthHold hold(gGeometryDepth);
    taken = deliver();
  } else {
    taken = refusal.kept();
  }
  gLeaving.changing = outer;
  if (!stored && changing) refusal.back(changing, refused);
  return taken;
}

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
  if (underMessage && !gLeavingBoxes.empty()) {
    QWidget* leaving = gLeavingBoxes.back();
    if (leaving && sub->isAncestorOf(leaving) && leaving->isVisible()) {
      holder = leaving;
      leaving->setFocus(Qt::OtherFocusReason);
    }
  }
  const bool wasActive = sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  // The window goes to its icon all the same, and comes back from it.
  const auto goesAnyway = [&] {
    const DepthHold hold(gGeometryDepth);
    return deliver();
  };
  const auto back = [&](QMdiSubWindow* going, QWidget* refused) {
    going->setWindowState(was);
    if (underMessage) {
      if (QMdiArea* area = going->mdiArea(); area && wasActive) area->setActiveSubWindow(going);
      if (holder && going->isAncestorOf(holder)) holder->setFocus(Qt::OtherFocusReason);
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
  auto* text = qobject_cast<CellText*>(editor.data());
  auto* list = qobject_cast<CellCombo*>(editor.data());
  if (!editor || !sub->isAncestorOf(editor) || !((text && text->Grid) || (list && list->Grid))) editor = nullptr;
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
  if (event == gPress && !gDue.empty() && !gCaptionPress) {
    sDueTell();
    gPressTold = event;
  }
  // Taken: it goes on to no parent either.
  if (event == gPress && gModalShown != gPressModals) {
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
  // A window unloaded inside a turn of the loop that its own handler (or
  // one that holds it) asked for is gone from the program, and freed once
  // that handler has returned: Qt would free it inside the turn, while the
  // code that turned the loop still runs in it.
  if (t == QEvent::DeferredDelete && gTurnDepth > 0) {
    gHeldDeletes.emplace_back(receiver);
    return true;
  }
  // Noted as the box loses the keys, given back as they come back; whichever
  // way below delivers the focus event.
  std::optional<CaretLeaving> leaving;
  std::optional<CaretComing> coming;
  if (t == QEvent::FocusOut) leaving.emplace(receiver, static_cast<QFocusEvent*>(event));
  if (t == QEvent::FocusIn) coming.emplace(receiver, static_cast<QFocusEvent*>(event));
  if ((t == QEvent::FocusOut || t == QEvent::FocusIn) && gCaptionPress && receiver != gCaptionPress &&
      receiver->isWidgetType()) {
    if (t == QEvent::FocusOut) {
      // As when its window loses the activation: an in-cell editor, which
      // hears of its leaving by its own focus-out, is not left either.
      QFocusEvent quiet(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
      receiver->event(&quiet);
      sUnleftNote(static_cast<QWidget*>(receiver));
    } else {
      receiver->event(event);
    }
    if (t == QEvent::FocusIn) sUnleftOn(static_cast<QWidget*>(receiver), static_cast<QFocusEvent*>(event)->reason());
    return true;
  }
  if (t == QEvent::FocusOut && fFocusOutHeld(receiver, static_cast<QFocusEvent*>(event))) return true;
  // Told: its entry is no longer pending.
  if (t == QEvent::FocusOut && receiver->isWidgetType()) {
    auto* box = static_cast<QWidget*>(receiver);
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
    const DepthHold hold(entry ? gBoxLeavingDepth : notEntry);
    if (entry) gLeavingBoxes.emplace_back(box);
    const bool taken = QApplication::notify(receiver, event);
    if (entry) gLeavingBoxes.pop_back();
    // The leaving's handler gave the keys back to the box: it refused.
    if (!held && holds()) sRefusedSelect(left);
    return taken;
  }
  if (gLeaving.leftBox && (t == QEvent::FocusIn || t == QEvent::KeyPress || t == QEvent::InputMethod ||
                   t == QEvent::MouseButtonPress || t == QEvent::Wheel) &&
      receiver->isWidgetType() && (receiver == gLeaving.leftBox || gLeaving.leftBox->isAncestorOf(static_cast<QWidget*>(receiver))))
    gLeaving.leftBox = nullptr;
  if (t == QEvent::FocusIn && receiver->isWidgetType() && (!gUnleft.empty() || !gUntold.empty())) {
    QPointer<QWidget> now = static_cast<QWidget*>(receiver);
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    const bool taken = QApplication::notify(receiver, event);
    if (now && now->hasFocus()) sUnleftOn(now, r);
    return taken;
  }
  if (t == QEvent::WindowStateChange && receiver != gLeaving.changing)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(receiver); sub && sub->mdiArea()) {
      const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      if (!(was & Qt::WindowMinimized) && (sub->windowState() & Qt::WindowMinimized))
        return sMinimisedLeave(sub, was, [&] { return QApplication::notify(receiver, event); });
      if (!(was & Qt::WindowMinimized) && ((was ^ sub->windowState()) & Qt::WindowMaximized))
        return sStateLeave(sub, was, [&] { return QApplication::notify(receiver, event); });
    }
  if (fGeometryEvent(t)) {
    const DepthHold hold(gGeometryDepth);
    return QApplication::notify(receiver, event);
  }
  if (t == QEvent::WindowBlocked) ++gModalShown;
  // The release of a press held for its control reaches it (the control
  // routed it there), and the pointer is free again before its handler runs.
  if (gPressHeld && (t == QEvent::MouseButtonPress || (t == QEvent::MouseButtonRelease && receiver == gPressHeld))) {
    gPressHeld->releaseMouse();
    gPressHeld = nullptr;
  }
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return QApplication::notify(receiver, event);
  const DepthHold hold(gPressDepth);
  const QEvent* outerPress = gPress;
  const int outerModals = gPressModals;
  gPress = event;
  gPressModals = gModalShown;
  bool taken = false;
  auto* caption = qobject_cast<QMdiSubWindow*>(receiver);
  if (caption && !gCaptionPress && t == QEvent::MouseButtonPress && caption->mdiArea() &&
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
      gPress = outerPress;
      gPressModals = outerModals;
      event->accept();
      return true;
    }
  }
  if (caption && !gCaptionPress && !fCaptionButton(caption, static_cast<QMouseEvent*>(event))) {
    QPointer<QWidget> before = QApplication::focusWidget();
    gCaptionPress = caption;
    taken = QApplication::notify(receiver, event);
    sCaptionFocusBack(gCaptionPress, before);
    gCaptionPress = nullptr;
    if (!gDue.empty()) sDueTell();
  } else {
    QPointer<QObject> target = receiver;
    taken = QApplication::notify(receiver, event);
    if (!gDue.empty()) sDueTell();
    if (t == QEvent::MouseButtonPress && gModalShown != gPressModals && target)
      sPressVoid(target, static_cast<QMouseEvent*>(event));
    else if (gPressTold == event && target) sPressHold(target);
    if (gPressTold == event) gPressTold = nullptr;
  }
  gPress = outerPress;
  gPressModals = outerModals;
  return taken;
}

bool fPressDelivering() { return gPressDepth > 0; }

namespace {

// The control that holds the keys: the focused one, or the one the menu bar
// took them from. Not one in an open list or menu.
QWidget* fEntryHolder() {
  QWidget* w = QApplication::focusWidget();
  if (auto* bar = qobject_cast<QMenuBar*>(w)) w = gBarFrom && gBarFrom->window() == bar->window() ? gBarFrom.data() : nullptr;
  if (!w || (w->window()->windowFlags() & Qt::Popup) == Qt::Popup) return nullptr;
  return w;
}


// A refused box has the keys back with its whole text selected, so that the
// next key replaces the refused text (the handler may have selected it, but
// the box's own focus-out, which runs after the handler, drops the selection).
void sRefusedSelect(QWidget* box) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box)) spin->selectAll();
  else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

// An in-cell editor that its leaving committed and hid lay over a cell of its
// grid: the grid takes the keys at the cell it edited, as the lesson ID's
// commit gives them itself. A list's commit hides it and gives them to no
// one, and Qt then hands them on along the window's chain to a button or to
// the window's frame. Not when the commit opened the next cell's editor, nor
// when the keys have gone to another window meanwhile.
QWidget* fCellEditorGrid(const QWidget* w) {
  if (auto* t = qobject_cast<const CellText*>(w)) return t->Grid;
  if (auto* c = qobject_cast<const CellCombo*>(w)) return c->Grid;
  return nullptr;
}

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
  const int modalsBefore = gModalShown;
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
    refused = box && window && window->focusWidget() == box && (!focusedBefore || gModalShown != modalsBefore);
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
bool fDueNow() { return gTurnDepth == 0 && gGeometryDepth == 0 && !QApplication::activeModalWidget(); }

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

void sDueTell() {
  if (!fDueNow()) return;
  // Where the keys went: a control of the other window, or the child window
  // itself when it has none.
  const QPointer<QWidget> went = QApplication::focusWidget();
  bool told = false;
  while (!gDue.empty()) {
    QPointer<QWidget> p = gDue.front();
    gDue.erase(gDue.begin());
    sUnleftForget(p);
    // Back in it already, or gone with its window: nothing to tell.
    if (!p || !p->isVisible() || p->hasFocus()) continue;
    if (!fBoxLeave(p)) {
      gDue.clear();
      return;
    }
    told = true;
  }
  if (told) sWentBack(went);
}

// Whether a control left with no leaving told still holds its window's
// entry: it is its window's active control, and the window is within.
bool fStillPending(const QWidget* p, const QWidget* within) {
  if (!fEntryBox(p) || !p->isVisible() || p == gLeaving.leftBox) return false;
  if (within && within != p && !within->isAncestorOf(p)) return false;
  const QWidget* own = fOwnWindow(p);
  return own && own->focusWidget() == p;
}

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
  QPointer<QWidget> box = gHeldBox.data();
  if (box && inside(box) && box->property(kFocusOutHeld).toBool()) {
    box->setProperty(kFocusOutHeld, false);
    gHeldBox = nullptr;
  } else {
    box = nullptr;
  }
  if (!box) box = fEntryHolder();
  if (box && inside(box) && box != gLeaving.leftBox && !fBoxLeave(box)) return false;
  std::vector<QPointer<QWidget>> untold = gUnleft;
  untold.insert(untold.end(), gUntold.begin(), gUntold.end());
  for (const QPointer<QWidget>& p : untold) {
    if (!p || !fStillPending(p, within)) continue;
    sUnleftForget(p);
    if (!fBoxLeave(p)) return false;
  }
  return true;
}

}  // namespace

bool fLeavingMessageUp() {
  return std::find(gMessagesUp.begin(), gMessagesUp.end(), true) != gMessagesUp.end();
}

MessageUp::MessageUp() {
  if (!qApp || QThread::currentThread() != qApp->thread()) return;
  counted_ = true;
  gMessagesUp.push_back(gLeaving.entry || gBoxLeavingDepth > 0 || fEntryBox(fEntryHolder()));
}

MessageUp::~MessageUp() {
  if (counted_ && !gMessagesUp.empty()) gMessagesUp.pop_back();
}

bool fPendingEntryLeave() { return fEntriesLeave(nullptr); }

bool fWindowEntryLeave(const QWidget* window) { return !window || fEntriesLeave(window); }

bool fEntryLeaving() { return gLeaving.entry; }

bool fLeavingTold(const QEvent* e) { return e && e == gLeaving.told; }

void sMessageLoopTurn() {
  // A handler that runs inside Qt's own opening of a menu takes no turn: the
  // menu is half opened (its boxes wait too).
  if (fMsgBoxHolding()) return;
  // A window's Form_Resize may turn the loop; inside a layout pass the turn
  // would start a nested pass over the same layout (a window manager's next
  // size is usually queued), so it waits for the outer loop, which comes
  // right after the pass.
  if (gGeometryDepth > 0) return;
  // Input waits while a press is delivered, and while a box's leaving
  // stores: the refresh of every view it makes turns the loop with the other
  // windows disabled and the tiles' busy mark set, and a key typed ahead of
  // it (a menu's Alt letter after Tab) would be dropped there, or meet the
  // busy message, and the keys after it would press the window's buttons.
  // Not while a message box is up (the leaving's refusal): the user's answer
  // is input, and a turn taken inside the message's own loop must not hold
  // it.
  const bool inputWaits = gPressDepth > 0 || ((gBoxLeavingDepth > 0 || gLeaving.entry) && gMessagesUp.empty());
  {
    const DepthHold hold(gTurnDepth);
    QCoreApplication::processEvents(inputWaits ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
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
