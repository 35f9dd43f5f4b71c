#pragma once
// The keys' way back. A box, a menu, a list or a window that takes the keys
// gives them back when it goes away: to the control of the window under it
// that had them, unless the user or the program sent them elsewhere
// meanwhile. Qt does not always do so by itself:
//   - a menu that opens while the program has no active window (a box has
//     just closed and the activation is on its way back) makes Qt drop that
//     activation, and the menu bar's keyboard mode begun then hands the focus
//     to nothing when it ends: the keys went nowhere, no control showed the
//     focus and the child windows stayed grey;
//   - a modal window's owner (the main window) takes the activation when it
//     closes, also while another window that holds the user keeps the main
//     window disabled;
//   - a control that Qt moved the focus away from while a modal window was up
//     (hidden or disabled for a moment) does not get it back;
//   - a window disabled while another holds the user (the main window under
//     a wizard) takes the activation the window manager gives it on a press,
//     and no key does anything there: it hands it back to that other window.
// Every taker passes here: a popup (a menu, a combo's or a cell editor's
// list) and a modal window (a message box, a dialog) are watched from their
// showing to their hiding; the menu bar, when it leaves its keyboard mode with
// nothing to go back to. A new case is a new kind of taker here, never a
// window's own road. A window enabled again is one of them (sKeysKeep).
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class QMdiArea;

namespace hm {

// Installs the watch once for the application (every window and menu bar
// calls it).
void sKeysBackSET();

// The control of a top-level window that had the keys last: never a menu
// bar, a menu or a window itself. Null when none is left.
QWidget* fKeysHolder(const QWidget* window);

// The keys are nowhere in the window (on no control, on the window itself or
// on its menu bar with no menu lit): they go to its holder, or, when that is
// in a child window behind the one in front, to the front one's control.
// Also asked when a window is enabled again.
void sKeysBack(QWidget* window);

// The switch to another child window (Ctrl+F6, Ctrl+Tab, 次のウィンドウ, a
// window chosen from ウィンドウ): a command of the window left, whose
// entries are left first (a refusal stops it with the keys in the box); then
// `to` comes to the front with the activation and its control has the keys:
// the one it had last, else its first one, else the window itself. With
// `restore` (the window chosen from the list) an icon is restored first.
void sChildSwitch(QMdiSubWindow* to, bool restore = false);

// Goes to the next child window of the area (forward) or the one before, in
// the area's order, as Ctrl+F6 (window_keys) and the child window's menu
// entry 次のウィンドウ (Form) do: the switch above, to the window gone to.
void sChildWindowNext(QMdiArea* area, bool forward);

// A child window the program brings to the front (`Form::ZOrder`). While it
// is disabled with the main window (a run's progress, a set-up dialog holding
// the user) Qt gives it no activation; once the main window is enabled again,
// the one brought to the front last has it and its control has the keys, as
// in the switch.
void sChildFront(QMdiSubWindow* sub);

// A child window the user chose from the ウィンドウ menu: the switch, once
// the menu it was chosen from has gone; an icon chosen is restored.
void sChildActivate(QMdiSubWindow* sub);

// A window (a top-level one or a child window's view) is disabled for a
// moment: `control` is the one the keys go back to when it is enabled again
// (nullptr: none; `sent`: the one the user was sending the focus to, which
// may bring its child window to the front). Every window enabled again passes
// here, once Qt has done with the enabling: a focus given inside Qt's walk
// over the windows being enabled brings a child window to the front, and Qt
// then skips the one after it, left disabled for good.
void sKeysKeep(QWidget* view, QWidget* control, bool sent);

// A close the user asked for (a window's close box, window menu or keys, the
// main window's close) notes, as it begins, the window the user is in and
// the control that has the keys: the close's leaving may move them (略称１'s
// leaving gives them to 略称２, an in-cell editor's commit hides the editor)
// and its question takes them. Cancelled (a question answered キャンセル),
// the activation and the keys go back there once the question has gone: to
// that control, or to the grid a committed in-cell editor was laid over;
// to a top-level window that kept itself open when the close asked it (its
// own question answered キャンセル) and its control, where the press on the
// main window's close box took the activation from. Only the outermost of
// closes inside each other notes and gives back; `begun` false (the
// program's own unload, whose handler places the keys itself) notes nothing.
class CloseKeys {
public:
  explicit CloseKeys(bool begun = true);
  ~CloseKeys();
  CloseKeys(const CloseKeys&) = delete;
  CloseKeys& operator=(const CloseKeys&) = delete;
  void cancelled();

private:
  bool counted_ = false;
  bool outer_ = false;
  QPointer<QWidget> window_;
  QPointer<QWidget> control_;
};

// A window asked to close by a close under way kept itself open.
void sCloseKept(QWidget* window);

}  // namespace hm
