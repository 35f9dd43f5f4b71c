#include "platform/qt/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace hm {

namespace {

constexpr const char* kTopicProperty = "hmHelpTopic";

// One flag for every rule installed: a help message is modal to the whole
// program, whichever window asked for it.
bool gAsking = false;

class HelpKey : public QObject {
public:
  HelpKey(QObject* owner, std::function<void(int)> ask) : QObject(owner), ask_(std::move(ask)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F1 || mods != Qt::NoModifier || QApplication::activePopupWidget()) return false;
    // The press comes here once for each widget it passes on its way from
    // the focus to the window; the window is its last stop, which it reaches
    // only when no widget on the way took it.
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return false;
    // The help's own message is modal and takes F1 too: one at a time.
    if (gAsking || key->isAutoRepeat()) return true;
    QWidget* focus = QApplication::focusWidget();
    const int topic = fHelpTopicOf(focus && window->isAncestorOf(focus) ? focus : window);
    // A copy: the owner may go while the message is up.
    const std::function<void(int)> ask = ask_;
    gAsking = true;
    ask(topic);
    gAsking = false;
    return true;
  }

private:
  std::function<void(int)> ask_;
};

}  // namespace

void sHelpKeySET(QObject* owner, std::function<void(int)> ask) {
  if (!owner || !QCoreApplication::instance()) return;
  QCoreApplication::instance()->installEventFilter(new HelpKey(owner, std::move(ask)));
}

void sHelpTopicSET(QWidget* w, int topic) {
  if (w) w->setProperty(kTopicProperty, topic);
}

int fHelpTopicOf(const QWidget* w) {
  for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QVariant v = w->property(kTopicProperty);
    if (v.isValid()) return v.toInt();
  }
  return 0;
}

}  // namespace hm
