#pragma once
// A top-level window's close runs its own handling (its entries left, its
// question or refusal, a turn of the message loop) before it goes. A second
// close asked of the window meanwhile (the window manager's close repeated,
// Alt+F4 typed ahead, a close while the window's question is up) is no second
// close: it is refused, and the first one goes on with its question. Qt itself
// would accept it without asking the window and take the window's platform
// window away, leaving the program holding a window that is no longer on the
// screen.
//
// A close the user asks of a window while a job the user asked for holds it
// (JobUnderWay, platform/forms.h: a print, an output, a save, a window's road
// turning the loop) waits for the job instead.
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

// Whether a close asked of the window (of this registry id) waits for a job:
// then the caller refuses it, and it is asked again, as the window system
// asks it, once the last job has ended. A window asked again once only
// however many closes waited.
bool fCloseWaitsForJob(QWidget* window, int formId);

}  // namespace hm
