#pragma once
// Where the user's next key goes, read back as the user sees it: a
// character typed as the platform routes a key (to the window that has the
// activation; Qt gives it to that window's open menu, its focused control or
// the window itself, or drops it under a modal window) and the control whose
// text it changed, or the window that took it with no text changed.
//
// Use, after the road under test:
//   const TypedKey k = typeKey();             // a '9' by default
//   EXPECT_TRUE(controlTook(k, box)) << k;    // the box's text took the 9
//   EXPECT_TRUE(windowTook(k, info)) << k;    // no control: the window the
//                                             // user sees active took it
// The character stays where it went, as the user's would: type it after the
// road's own assertions on the entry, or undo it by typeKey(Qt::Key_Backspace).
// On the desktop, with real keys: ControlTexts before; xdotool type; then
// before.changed() is read back the same way.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <ostream>

namespace hm::test {

struct TypedKey {
  QPointer<QWidget> control;   // the control whose text the key changed, else null
  QPointer<QWidget> receiver;  // the first widget the key reached, null when none did
  bool sent = false;           // a window had the activation to send it to
  QString before, after;       // the control's text around the key
};

namespace typed_key_detail {

// The text a key changes in a control: a box's, a combo's choice. Inner
// line boxes of combos and spin boxes count as their control.
inline QWidget* textControl(QWidget* w) {
  if (!w) return nullptr;
  if (qobject_cast<QLineEdit*>(w)) {
    QWidget* p = w->parentWidget();
    if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) return p;
    return w;
  }
  if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) ||
      qobject_cast<QPlainTextEdit*>(w))
    return w;
  return nullptr;
}

inline QString textOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
  return {};
}

class FirstReceiver : public QObject {
public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && !got && o->isWidgetType()) {
      got = static_cast<QWidget*>(o);
      seen = true;
    }
    return false;
  }
  QPointer<QWidget> got;
  bool seen = false;
};

inline QString nameOf(const QWidget* w) {
  if (!w) return QStringLiteral("nothing");
  QString n = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) n += u' ' + w->objectName();
  if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->widget())
    n += QStringLiteral(" of ") + sub->widget()->objectName();
  // The window it is in, by the nearest named one around it.
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (!p->objectName().isEmpty() || !p->windowTitle().isEmpty()) {
      n += QStringLiteral(" in ") + (p->objectName().isEmpty() ? p->windowTitle() : p->objectName());
      break;
    }
  return n;
}

}  // namespace typed_key_detail

// The text of every control, to read back what a key typed since changed:
// typeKey's own, or a desktop run's real key (xdotool type).
class ControlTexts {
public:
  ControlTexts() {
    using namespace typed_key_detail;
    for (QWidget* w : QApplication::allWidgets())
      if (textControl(w) == w) texts_.insert(w, textOf(w));
  }
  // The control whose text changed since (its control and texts set), if any.
  TypedKey changed() const {
    TypedKey k;
    k.sent = true;
    const QWidgetList all = QApplication::allWidgets();
    const QSet<QWidget*> now(all.cbegin(), all.cend());
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
      QWidget* w = it.key();
      if (!now.contains(w)) continue;
      if (const QString t = typed_key_detail::textOf(w); t != it.value()) {
        k.control = w;
        k.before = it.value();
        k.after = t;
        break;
      }
    }
    return k;
  }

private:
  QHash<QWidget*, QString> texts_;
};

// One key as the platform sends it: to the window that has the activation.
inline TypedKey typeKey(Qt::Key key = Qt::Key_9, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  using namespace typed_key_detail;
  // What the road left queued (a focus given once a menu has gone) is done
  // before the user's next key.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const ControlTexts before;
  FirstReceiver first;
  qApp->installEventFilter(&first);
  bool sent = false;
  if (QWindow* to = QGuiApplication::focusWindow()) {
    sent = true;
    QTest::keyClick(to, key, mods);
    QCoreApplication::processEvents();
  }
  qApp->removeEventFilter(&first);
  TypedKey k = before.changed();
  k.sent = sent;
  k.receiver = first.got;
  return k;
}

// The key changed control's text (the control itself, or the editor the key
// opened on it: a grid's cell editor counts as the grid's when grid is given).
inline bool controlTook(const TypedKey& k, const QWidget* control) {
  return control && k.control && (k.control == control || control->isAncestorOf(k.control));
}

// The key changed no text and reached the window (or a part of it with no
// text), and the window is the one the user sees active: shown, not an
// icon, the child window in front of its workspace, in the active main
// window.
inline bool windowTook(const TypedKey& k, const QWidget* window) {
  if (!window || k.control || !k.receiver) return false;
  const QWidget* frame = qobject_cast<const QMdiSubWindow*>(window->parentWidget()) ? window->parentWidget() : window;
  if (k.receiver != frame && !frame->isAncestorOf(k.receiver)) return false;
  if (!window->isVisible() || frame->isMinimized() || !frame->isActiveWindow()) return false;
  if (auto* sub = qobject_cast<const QMdiSubWindow*>(frame); sub && sub->mdiArea())
    return sub->mdiArea()->activeSubWindow() == sub;
  return true;
}

inline std::ostream& operator<<(std::ostream& os, const TypedKey& k) {
  using namespace typed_key_detail;
  if (!k.sent) return os << "no window had the activation for the key";
  if (k.control)
    return os << "the key went into " << nameOf(k.control).toStdString() << " (\"" << k.before.toStdString()
              << "\" -> \"" << k.after.toStdString() << "\")";
  return os << "the key changed no text; it reached " << nameOf(k.receiver).toStdString() << ", active window "
            << nameOf(QApplication::activeWindow()).toStdString();
}

}  // namespace hm::test
