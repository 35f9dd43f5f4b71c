#pragma once
// Keys typed ahead of the program without a window manager: handed to Qt's
// window-system queue, where a real keyboard's keys wait, so that each is
// delivered by a later turn of the event loop that takes user input, and a
// turn that excludes user input leaves it queued. QTest's keys are
// delivered at once and never wait there, so they cannot show what a turn
// taken inside a handler does with the keys typed after it.
//
// Qt installs the queue's interface only with its platform headers, which
// the project does not need otherwise; the one entry point used here is
// declared as Qt 6 exports it.
#include <QEvent>
#include <QString>
#include <QWindow>
#include <QtGlobal>
#include <initializer_list>

static_assert(QT_VERSION_MAJOR == 6, "the window-system queue's entry point is Qt 6's");

class QWindowSystemInterface {
public:
  struct AsynchronousDelivery;
  template <typename Delivery>
  static bool handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                             const QString& text = QString(), bool autorep = false, ushort count = 1);
};

namespace hm::test {

struct QueuedKey {
  Qt::Key key;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  QString text = QString();
};

// Each key pressed and released, in order, queued for window (the top-level
// window with the keys).
inline void queueKeys(QWindow* window, std::initializer_list<QueuedKey> keys) {
  for (const QueuedKey& k : keys)
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
      QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, t, k.key, k.mods,
                                                                                           k.text);
}

}  // namespace hm::test
