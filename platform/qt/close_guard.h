#pragma once
// A top-level window's close runs its own handling (its entries left, its
// question or refusal, a turn of the message loop) before it goes. A second
// close asked of the window meanwhile (the window manager's close repeated,
// Alt+F4 typed ahead, a close while the window's question is up) is no second
// close: it is refused, and the first one goes on with its question. Qt itself
// would accept it without asking the window and take the window's platform
// window away, leaving the program holding a window that is no longer on the
// screen.
#include <QWidget>

namespace hm {

// The scope of a top-level window's own close handling (Form, MdiForm): every
// close asked of the window within it is refused. Scopes of one window nest.
class CloseUnderWay {
public:
  explicit CloseUnderWay(QWidget* window);
  ~CloseUnderWay();
  CloseUnderWay(const CloseUnderWay&) = delete;
  CloseUnderWay& operator=(const CloseUnderWay&) = delete;

private:
  QWidget* window_ = nullptr;
};

}  // namespace hm
