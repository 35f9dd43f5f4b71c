#include "platform/qt/focus_back.h"

#include <QApplication>

namespace hm {

void FocusBack::lost(QWidget* w, Qt::FocusReason reason, QWidget* to) {
  handed_ = w && (!w->isEnabled() || !w->isVisible()) && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason;
  from_ = handed_ ? w : nullptr;
  to_ = handed_ ? to : nullptr;
}

void FocusBack::keep(QWidget* w) {
  handed_ = w != nullptr;
  from_ = w;
  to_ = nullptr;
}

void FocusBack::back() {
  if (!handed_ || !from_ || !from_->isEnabled() || !from_->isVisible()) return;
  handed_ = false;
  QWidget* now = QApplication::focusWidget();
  QWidget* to = to_.data();
  to_ = nullptr;
  if (now == from_) return;
  // Handed to a window around the control, the focus goes on at once to a
  // control of that window, which counts as where Qt put it.
  const bool left = !now || now == to || now->isAncestorOf(from_) || (to && to->isAncestorOf(from_) && to->isAncestorOf(now));
  // In a window that is not active (a dialog of its own has just closed and
  // the activation is still on its way back), the control is the one the
  // window gives the focus to when it comes back.
  if (left) from_->setFocus(Qt::OtherFocusReason);
}

}  // namespace hm
