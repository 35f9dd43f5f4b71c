#include "platform/qt/message_loop.h"

namespace hm {

namespace {
int gPressDepth = 0;
}  // namespace

HmApplication::HmApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HmApplication::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type t = event->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return QApplication::notify(receiver, event);
  ++gPressDepth;
  const bool done = QApplication::notify(receiver, event);
  --gPressDepth;
  return done;
}

bool fPressDelivering() { return gPressDepth > 0; }

void sMessageLoopTurn() {
  QCoreApplication::processEvents(gPressDepth > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

}  // namespace hm
