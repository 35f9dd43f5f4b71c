#include "platform/qt/normal_rect.h"

namespace hm {

void NormalRect::shown(bool normal) {
  normal_ = normal;
  due_ = true;
  check_ = false;
}

void NormalRect::stateChanged(bool normal) {
  if (normal && !normal_) due_ = true;
  if (!normal) check_ = false;
  normal_ = normal;
}

QRect NormalRect::framed(const QRect& whole) {
  if (!normal_ || (!due_ && !check_)) return {};
  due_ = false;
  check_ = rect_.isValid();
  return check_ && whole != rect_ ? rect_ : QRect();
}

QRect NormalRect::settled(const QRect& whole, bool normal, bool framed) {
  if (!normal || !framed || !normal_ || due_) return {};
  if (check_) {
    // Put there once more; where the window then settles is its own.
    check_ = false;
    return whole != rect_ ? rect_ : QRect();
  }
  rect_ = whole;
  return {};
}

QRect NormalRect::current(const QRect& whole, bool normal, bool framed) const {
  if (!rect_.isValid() || (normal && framed && normal_ && !due_ && !check_)) return whole;
  return rect_;
}

}  // namespace hm
