#pragma once
// The focus a window, or a page of it, gives when it is shown: to its first
// control in the Tab order that can take it, an option group at its selected
// option, as Tab entering it does. Qt gives a window's first control the
// focus only when the window is activated; a page shown in a window that
// already is (a frame brought up in place of another) leaves it nowhere, and
// the first key then does nothing.
#include <QWidget>

namespace hm {

// The control within that the focus goes to, or nullptr when none can take it.
QWidget* fFirstFocusOf(const QWidget* within);
// Gives that control the focus; false when there is none.
bool sFirstFocusSET(QWidget* within);
// Puts control first among within's controls in the Tab order, those before
// it following it in their order: a window whose purpose is its grid opens
// with the keys on the grid's current cell, not on its first button. A
// control that came last in the Tab order keeps the ring Tab walks as it was.
void sTabFirstSET(QWidget* within, QWidget* control);

}  // namespace hm
