#include "platform/qt/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace hm {

namespace {

class HelpKey : public QObject {
public:
  HelpKey(QObject* owner, std::function<void()> ask) : QObject(owner), ask_(std::move(ask)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F1 || mods != Qt::NoModifier || QApplication::activePopupWidget()) return false;
    // The press comes here once for each widget it passes on its way from
    // the focus to the window; the window is its last stop, which it reaches
    // only when no widget on the way took it.
    if (!static_cast<QWidget*>(watched)->isWindow()) return false;
    if (!key->isAutoRepeat()) ask_();
    return true;
  }

private:
  std::function<void()> ask_;
};

}  // namespace

void sHelpKeySET(QObject* owner, std::function<void()> ask) {
  if (!owner || !QCoreApplication::instance()) return;
  QCoreApplication::instance()->installEventFilter(new HelpKey(owner, std::move(ask)));
}

}  // namespace hm
