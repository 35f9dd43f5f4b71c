#pragma once
// Where a character typed now lands, as a user types it: to the window that
// has the keys (the platform's focus window), which hands it to its focused
// control, or takes it itself when no control has the keys. The answer is
// the first widget the key press reaches: the control that took it, or the
// window when the keys were nowhere.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

namespace hm::test {

// Runs the event loop until done() or ms have passed; false on the timeout.
inline bool fSettled(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

inline QWidget* fKeyLandsIn(char c) {
  struct First : QObject {
    QPointer<QWidget> widget;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::KeyPress && !widget && o->isWidgetType()) widget = static_cast<QWidget*>(o);
      return false;
    }
  } first;
  QCoreApplication::processEvents();
  QWindow* to = QGuiApplication::focusWindow();
  if (!to) return nullptr;
  qApp->installEventFilter(&first);
  QTest::keyClick(to, c);
  qApp->removeEventFilter(&first);
  QCoreApplication::processEvents();
  return first.widget;
}

// A name for a failure's message: the class, the object's name, a box's text.
inline std::string fWidgetName(const QWidget* w) {
  if (!w) return "nothing";
  std::string name = w->metaObject()->className();
  if (!w->objectName().isEmpty()) name += " " + w->objectName().toStdString();
  if (auto* box = qobject_cast<const QLineEdit*>(w)) name += " \"" + box->text().toStdString() + "\"";
  return name;
}

}  // namespace hm::test
