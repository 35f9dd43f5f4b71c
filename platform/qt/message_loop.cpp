#include "platform/qt/message_loop.h"

namespace hm {

namespace {
int gPressDepth = 0;
int gGeometryDepth = 0;

// A change of a window's size, place or state: Qt lays the window out while
// it delivers it, and its layouts keep state on the stack meanwhile (the main
// window's layout moves its client area through an animation object that a
// nested pass stops and frees).
bool fGeometryEvent(QEvent::Type t) {
  return t == QEvent::Resize || t == QEvent::Move || t == QEvent::LayoutRequest || t == QEvent::WindowStateChange;
}

// Counted down however the delivery ends.
struct DepthHold {
  explicit DepthHold(int& depth) : depth_(depth) { ++depth_; }
  ~DepthHold() { --depth_; }
  int& depth_;
};
}  // namespace

HmApplication::HmApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HmApplication::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type t = event->type();
  if (fGeometryEvent(t)) {
    const DepthHold hold(gGeometryDepth);
    return QApplication::notify(receiver, event);
  }
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return QApplication::notify(receiver, event);
  const DepthHold hold(gPressDepth);
  return QApplication::notify(receiver, event);
}

bool fPressDelivering() { return gPressDepth > 0; }

void sMessageLoopTurn() {
  // A window's Form_Resize may turn the loop; inside a layout pass the turn
  // would start a nested pass over the same layout (a window manager's next
  // size is usually queued), so it waits for the outer loop, which comes
  // right after the pass.
  if (gGeometryDepth > 0) return;
  QCoreApplication::processEvents(gPressDepth > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

}  // namespace hm
