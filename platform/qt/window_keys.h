#pragma once
// The keys every window of the program answers the way the classic windows
// do, whether it is a child window, a top-level one or the main window:
//   - Return presses the focused push button, else the window's default
//     button; Escape presses the window's cancel button. A key that the
//     focused control or a key handler on its way to the window took first
//     (a multi-line box, an in-cell editor, a box that answers Return itself,
//     a window's own Return or Esc) presses nothing: never both.
//   - Up/Down/Left/Right in an option group move to the next option and
//     select it; Tab enters a group at its selected option.
//   - F10, and Alt pressed and let go alone, put the focus on the menu bar.
//   - In the main window, Ctrl+F4 closes the active child window, Ctrl+F6
//     and Ctrl+Tab activate the next child window (with Shift the one
//     before), before any menu shortcut of the same keys.
//   - A control that takes the focus inside a child window that runs out of
//     the main window's workspace is scrolled into view.
// Qt's own dialogs (message boxes, file dialogs) keep their own handling.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QWidget>
#include <vector>

class QMdiSubWindow;

namespace hm {

// Installs the rule once for the application; every window calls it.
void sWindowKeysSET();

// The window's default (Return) and cancel (Escape) buttons. A window has at
// most one of each: naming one takes the role from the window's other buttons.
// The roles are given here only: Qt's own default flag (QPushButton::
// setDefault) follows the role for the button's look, but Qt also sets and
// clears it as the focus passes over auto-default buttons.
void setDefaultButton(QAbstractButton* b, bool on = true);
void setCancelButton(QAbstractButton* b, bool on = true);
bool fIsDefaultButton(const QAbstractButton* b);
bool fIsCancelButton(const QAbstractButton* b);
// The window's button holding the role, or null (hidden ones included).
QAbstractButton* fDefaultButton(const QWidget* window);
QAbstractButton* fCancelButton(const QWidget* window);

// Gives the options of a group the Tab order in which the screen shows them,
// one after another from the first: options laid in rows (no more rows than
// columns) row by row from the top, each row from the left; options laid in
// columns column by column from the left, each from the top. The arrows go
// through a group in its Tab order, so they follow the screen too. A window
// whose options have a keyboard order of their own sets it itself.
void sOptionTabOrderSET(std::vector<QAbstractButton*> options);
void sOptionTabOrderSET(const QButtonGroup* group);

// Whether a focus came by the user's Tab or Shift+Tab into the control: the
// one move into a box that selects its text. A return to its window (another
// program, another child window, a change of the window's state, a menu)
// gives the box back with its caret and selection as the user left them.
inline bool fByTab(const QFocusEvent* e) {
  return e && (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason);
}

// Whether the child window has a close box (one without a control box has
// none, and neither Ctrl+F4 nor its window menu closes it).
bool fChildClosable(const QMdiSubWindow* sub);

// A text box that answers Return itself (through returnPressed): Return
// there presses no default button.
void sReturnOwn(QWidget* box);

}  // namespace hm
