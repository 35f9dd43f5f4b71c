#include "platform/qt/close_guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/forms.h"

namespace hm {

namespace {

// The windows whose close handling runs, once per scope; the pointer is the
// scope's key, the guarded one the filter's (a window may go inside its scope).
struct UnderWay {
  const QWidget* key;
  QPointer<const QWidget> window;
};
QList<UnderWay> gUnderWay;

// Every close asked of a top-level window comes to its platform window first
// (the window system's, and the program's own close() as well); the window's
// close handling runs from there. Refused here, it never reaches Qt's
// handling, which would accept it for a window already closing.
class CloseGuard : public QObject {
public:
  CloseGuard() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Close || gUnderWay.isEmpty() || !o->isWindowType()) return false;
    for (const UnderWay& u : gUnderWay)
      if (u.window && u.window->windowHandle() == o) {
        e->ignore();
        return true;
      }
    return false;
  }
};

QPointer<CloseGuard> gGuard;

// The windows whose close waits for the jobs under way.
QList<QPointer<QWidget>> gWaiting;

// Asked as the window system asks it: a child window by its frame.
void sCloseAskAgain(QWidget* w) {
  if (!w) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
    sub->close();
    return;
  }
  if (QWindow* h = w->windowHandle()) {
    QCloseEvent e;
    QCoreApplication::sendEvent(h, &e);
  }
}

// After the job's own handler has returned, on the loop's next turn.
void sJobEnded() {
  if (gWaiting.isEmpty()) return;
  QTimer::singleShot(0, qApp, [] {
    const QList<QPointer<QWidget>> waiting = std::exchange(gWaiting, {});
    for (const QPointer<QWidget>& w : waiting) sCloseAskAgain(w);
  });
}

}  // namespace

bool fCloseWaitsForJob(QWidget* window, int formId) {
  if (!window || !fJobHoldsForm(formId)) return false;
  static const bool hooked = (setJobEndedHook(sJobEnded), true);
  (void)hooked;
  if (!gWaiting.contains(window)) gWaiting.append(window);
  return true;
}

CloseUnderWay::CloseUnderWay(QWidget* window) {
  if (!window || !window->isWindow() || !qApp) return;
  if (!gGuard) gGuard = new CloseGuard;
  window_ = window;
  gUnderWay.append(UnderWay{window, window});
}

CloseUnderWay::~CloseUnderWay() {
  if (!window_) return;
  for (qsizetype i = gUnderWay.size() - 1; i >= 0; --i)
    if (gUnderWay[i].key == window_) {
      gUnderWay.removeAt(i);
      return;
    }
}

}  // namespace hm
