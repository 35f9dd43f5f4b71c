#include "platform/qt/message_loop.h"

namespace hm {

namespace {
int gPressDepth = 0;
}  // namespace

HmApplication::HmApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HmApplication::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return QApplication::notify(receiver, event);
  // Counted down however the delivery ends.
  struct Depth {
    Depth() { ++gPressDepth; }
    ~Depth() { --gPressDepth; }
  } depth;
  return QApplication::notify(receiver, event);
}

bool fPressDelivering() { return gPressDepth > 0; }

void sMessageLoopTurn() {
  QCoreApplication::processEvents(gPressDepth > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

}  // namespace hm
