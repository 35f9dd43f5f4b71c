#include "platform/qt/close_guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QList>
#include <QPointer>
#include <QWindow>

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

}  // namespace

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
