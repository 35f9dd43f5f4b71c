#pragma once
// The focus a control loses because it, or the window it is in, is hidden or
// disabled for a moment, and gets back once it can have it again, as the
// classic controls keep the focus through that. Qt hands the focus on to the
// next control (often a button whose focus does not show, so that Return
// there would press it) or to nothing, and the keys then go to the main window.
#include <QPointer>
#include <QWidget>

namespace hm {

class FocusBack {
public:
  // w lost the focus for the reason given; Qt put it on `to` (none: nullptr).
  // Noted only when w lost it by being hidden or disabled, not by a window
  // change or a pop-up.
  void lost(QWidget* w, Qt::FocusReason reason, QWidget* to);
  // w is to have the focus back, which is nowhere now (nullptr: nothing is).
  void keep(QWidget* w);
  // The control may be usable again: it takes the focus back when it is, and
  // the focus is still where Qt put it, or nowhere, or on a window around the
  // control (the keys are then on no control).
  void back();

private:
  QPointer<QWidget> from_;
  QPointer<QWidget> to_;
  bool handed_ = false;
};

// Qt hands the focus on in two steps: it makes the new control the focus,
// then tells the control that loses it (its LostFocus handler runs then), and
// only then announces the change. A window disabled and enabled again while
// that handler runs (a text box that stores and refreshes every view) must
// give the focus to the control the user sent it to, not to the one being
// left. True while such a hand-over to another control is under way; to is
// that control (nullptr once it is gone, or when the focus goes to none of
// the window's controls: its child window gives way to another). Watched
// from the first call of sFocusHandOverWatch on.
void sFocusHandOverWatch();
bool fFocusHandingOver(QWidget*& to);

}  // namespace hm
