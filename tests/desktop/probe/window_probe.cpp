// A probe the stress run loads into the programs (LD_PRELOAD) to read what
// the display does not show: which control has the keys, and which commands
// the keys and clicks ran. It writes into the folder HM_PROBE_DIR names:
//   PID.keys   one line, rewritten when it changes: "inactive", "ok ..." or
//              "nowhere: ..." when the program is active and no control of
//              its active window has the keys (though one could take them);
//              a line box with the keys is followed by its text, as
//              "ok QLineEdit in 年間実績の設定: 2027", a button or a tick
//              by its caption
//   PID.cmds   a line for each menu or tool command run, each button
//              pressed and each message box shown, in their order
// The programs know nothing of it; without HM_PROBE_DIR it does nothing.
#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

class Probe : public QObject {
 public:
  explicit Probe(const QString& folder) : QObject(qApp) {
    const QString base = folder + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
    keysPath_ = base + QStringLiteral(".keys");
    cmds_.setFileName(base + QStringLiteral(".cmds"));
    if (!cmds_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    qApp->installEventFilter(this);
    // The menus the program built before the probe came in.
    for (QWidget* w : QApplication::allWidgets())
      for (QAction* a : w->actions()) watch(a);
    connect(qApp, &QApplication::focusChanged, this, &Probe::look);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Probe::look);
    auto* tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, &Probe::look);
    tick->start(150);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ActionAdded:
        watch(static_cast<QActionEvent*>(e)->action());
        break;
      case QEvent::Polish:
        if (auto* b = qobject_cast<QAbstractButton*>(o); b && !watched(b)) {
          connect(b, &QAbstractButton::clicked, this, [this, b] { write("button " + b->text()); });
        }
        break;
      case QEvent::Show:
        if (auto* box = qobject_cast<QMessageBox*>(o)) write("box " + box->text());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Marked on the object itself: a new one may take a gone one's address.
  static bool watched(QObject* o) {
    if (o->property("hmProbeWatched").toBool()) return true;
    o->setProperty("hmProbeWatched", true);
    return false;
  }
  void watch(QAction* a) {
    if (!a || watched(a)) return;
    connect(a, &QAction::triggered, this, [this, a] { write("command " + a->text()); });
  }
  void write(const QString& line) {
    QString l = line;
    l.replace(QLatin1Char('\n'), QLatin1Char(' '));
    cmds_.write((l + QLatin1Char('\n')).toUtf8());
    cmds_.flush();
  }

  static bool takesKeys(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  }
  static QString verdict() {
    QWidget* active = QApplication::activeWindow();
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || !active) return QStringLiteral("inactive");
    if (QApplication::activePopupWidget()) return QStringLiteral("ok a menu or list");
    QWidget* f = QApplication::focusWidget();
    const QString where = active->windowTitle();
    if (f && f->window() == active) {
      const QString at = "ok " + QLatin1String(f->metaObject()->className()) + " in " + where;
      if (auto* box = qobject_cast<QLineEdit*>(f)) return at + ": " + box->text();
      if (auto* button = qobject_cast<QAbstractButton*>(f)) return at + ": " + button->text();
      return at;
    }
    for (const QWidget* w : active->findChildren<QWidget*>())
      if (takesKeys(w)) {
        return "nowhere: " + where + " is active, the keys are " +
               (f ? "in " + QLatin1String(f->metaObject()->className()) + " of " + f->window()->windowTitle()
                  : QStringLiteral("with no control"));
      }
    return "ok " + where + " has no control for them";
  }
  void look() {
    const QString now = verdict();
    if (now == last_) return;
    last_ = now;
    QFile f(keysPath_ + QStringLiteral(".new"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    f.write((now + QLatin1Char('\n')).toUtf8());
    f.close();
    QFile::remove(keysPath_);
    QFile::rename(keysPath_ + QStringLiteral(".new"), keysPath_);
  }

  QString keysPath_, last_;
  QFile cmds_;
};

void start() {
  const QString folder = qEnvironmentVariable("HM_PROBE_DIR");
  if (folder.isEmpty()) return;
  // After the application object is whole: the pre-routine runs inside
  // its construction.
  QTimer::singleShot(0, [folder] {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) new Probe(folder);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
