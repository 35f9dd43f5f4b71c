#include "platform/qt/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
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
    // only when no widget on the way took it. The first stop names the topic.
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) {
      if (e != press_ || !first_ || !widget->isAncestorOf(first_)) {
        press_ = e;
        first_ = widget;
      }
      return false;
    }
    QWidget* from = e == press_ && first_ && widget->isAncestorOf(first_) ? first_.data() : widget;
    press_ = nullptr;
    first_ = nullptr;
    // The help's own message is modal and takes F1 too: one at a time.
    if (gAsking || key->isAutoRepeat()) return true;
    const int topic = fHelpTopicOf(from);
    // A copy: the owner may go while the message is up.
    const std::function<void(int)> ask = ask_;
    gAsking = true;
    ask(topic);
    gAsking = false;
    return true;
  }

private:
  std::function<void(int)> ask_;
  // The press on its way and the first widget it came to.
  const QEvent* press_ = nullptr;
  QPointer<QWidget> first_;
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
