#include "platform/qt/normal_rect.h"

namespace hm {

void NormalRect::shown(bool normal) {
  normal_ = due_ = normal;
  check_ = back_ = false;
}

void NormalRect::stateChanged(bool normal) {
  if (normal && !normal_) due_ = back_ = true;
  if (!normal) check_ = false;
  normal_ = normal;
}

QRect NormalRect::framed(const QRect& whole) {
  if (!normal_ || (!due_ && !check_)) return {};
  due_ = false;
  // Where a window is shown the manager keeps it; one coming back is looked
  // at once more.
  check_ = back_ && rect_.isValid();
  return rect_.isValid() && whole != rect_ ? rect_ : QRect();
}

QRect NormalRect::settled(const QRect& whole, bool normal, bool framed) {
  if (!normal || !framed || !normal_ || due_) return {};
  if (check_) {
    // Put there once more; where the window then settles is its own.
    check_ = false;
    if (whole != rect_) return rect_;
  }
  back_ = false;
  rect_ = whole;
  return {};
}

QRect NormalRect::current(const QRect& whole, bool normal) const {
  return rect_.isValid() && (!normal || back_) ? rect_ : whole;
}

}  // namespace hm
