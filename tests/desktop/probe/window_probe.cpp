// A probe the stress run loads into the programs (LD_PRELOAD) to read what
// the display does not show: which control has the keys, and which commands
// the keys and clicks ran. It writes into the folder HM_PROBE_DIR names:
//   PID.keys   one line, rewritten when it changes: "inactive", "ok ..." or
//              "nowhere: ..." when the program is active and no control of
//              its active window has the keys (though one could take them);
//              a line box with the keys is followed by its text, as
//              "ok QLineEdit in 年間実績の設定: 2027", a button or a tick
//              by its caption
//   PID.shown  the program's windows on the screen, a line each: "active"
//              or "shown", then the caption, in a fixed order; and after
//              them "notice" while a message box waits for its answer,
//              "busy" while the wait cursor is up, and the active
//              window's push buttons, "button X Y CAPTION" (the
//              middle, on the screen)
//   PID.do     read by the probe: a line a step the test asks of it, done as
//              the program's own menu or button would be ("menu ファイル/新規",
//              the entry by its texts without their access keys; "button
//              CAPTION", a button of the active window, or of any window
//              when the active one has none so named; "where CLASS N X Y",
//              the point X,Y of the window CLASS's Nth pointer surface (its
//              grids and pictures, in their order) written as "at GX GY" on
//              the screen, for the test's own press; "popup ENTRY", the
//              entry of the pop-up menu up made its current one, for the
//              test's Return; "labels CLASS", the texts of the window
//              CLASS's labels shown, in their order, written as "labels
//              CLASS: A | B | ...": what a window tells of its current row;
//              "top CLASS N", the top row of the window CLASS's Nth surface,
//              a grid, written as "top CLASS N: ROW";
//              "focus", the control with the keys and the window it lies in,
//              a child window by its class, and the child window in front:
//              "focus: QLineEdit in frmOption, front frmOption"; "bar ENTRY",
//              the middle of the menu bar's entry, "at X Y", for the test's
//              own press)
//   PID.cmds   a line for each menu or tool command run, each button
//              pressed and each message box shown, in their order; and for
//              each key the program has dealt with ("key Esc", as Qt names
//              it) and each close asked of one of its windows ("close
//              CAPTION"), written once the press or the close has been
//              handled: a test waits on it before finding that nothing came
//              of it
//   PID.mark   the count of the changes of the property CUT_BUFFER0 on one
//              of its windows (`xprop -set`), rewritten once the look after
//              the change is written: the X server hands a program its
//              events in the order they came, so a count that has grown
//              says every key and close sent before the change has been
//              dealt with, and PID.keys and PID.shown tell the state after
//              them
// With HM_PROBE_HOLD_AT_MAP set as well, the program stops itself (SIGSTOP)
// as a window is first exposed on the screen, mapped by the manager: its
// main window ("main"), or the first dialog, its start-up window
// ("startup"). A test sends what is to reach the program at that moment (the
// manager's close as the user closes the program as it starts) and lets it
// go on (SIGCONT).
// The programs know nothing of it; without HM_PROBE_DIR it does nothing.
#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QAbstractScrollArea>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <QMainWindow>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

class Probe : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit Probe(const QString& folder) : QObject(qApp) {
    const QString base = folder + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
    keysPath_ = base + QStringLiteral(".keys");
    shownPath_ = base + QStringLiteral(".shown");
    doPath_ = base + QStringLiteral(".do");
    markPath_ = base + QStringLiteral(".mark");
    cmds_.setFileName(base + QStringLiteral(".cmds"));
    if (!cmds_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    // The menus the program built before the probe came in.
    for (QWidget* w : QApplication::allWidgets())
      for (QAction* a : w->actions()) watch(a);
    // On the loop's next turn: Qt tells a change of focus from a window's
    // destructor too, its controls half gone, which no look may walk.
    connect(qApp, &QApplication::focusChanged, this, [this] { QTimer::singleShot(0, this, &Probe::look); });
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
      case QEvent::KeyPress:
        // Qt hands a press the control leaves on to its parents, the same
        // event again: counted once, at the control with the keys.
        if (o == QApplication::focusWidget() || (!QApplication::focusWidget() && o == QApplication::activeWindow()))
          afterHandled("key " + QKeySequence(static_cast<QKeyEvent*>(e)->keyCombination()).toString());
        break;
      case QEvent::Close:
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) afterHandled("close " + w->windowTitle());
        break;
      default:
        break;
    }
    return false;
  }
  // An X PropertyNotify (28) of CUT_BUFFER0, an atom of the protocol's own
  // (9), read from the event's bytes: no X header is needed for two fields.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const unsigned char*>(message);
    quint32 atom = 0;
    std::memcpy(&atom, e + 8, sizeof atom);
    if ((e[0] & 0x7f) == 28 && atom == 9)
      QTimer::singleShot(0, this, [this] {
        look();
        replace(markPath_, QString::number(++marks_) + QLatin1Char('\n'));
      });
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
  // The line once the event being filtered has been dealt with (a window
  // that opens on it has its loop turning by then).
  void afterHandled(const QString& line) {
    QTimer::singleShot(0, this, [this, line] { write(line); });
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
  // A file rewritten whole, so that a reader never sees it half written
  // nor missing (rename(2) puts the new one in the old one's place at once).
  static void replace(const QString& path, const QString& text) {
    QFile f(path + QStringLiteral(".new"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    f.write(text.toUtf8());
    f.close();
    std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData());
  }
  static QString plain(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&|\\t.*$")));
    return text.remove(QLatin1Char(' ')).remove(QChar(0x3000));
  }
  static bool kindOf(const QObject* o, const char* name) {
    for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
      if (qstrcmp(m->className(), name) == 0) return true;
    return false;
  }
  static QString shown() {
    QStringList lines;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
      lines << (w->isActiveWindow() ? QStringLiteral("active ") : QStringLiteral("shown ")) + w->windowTitle();
    }
    lines.sort();
    // A message box up, waiting for its answer.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) lines << QStringLiteral("notice");
    // A job under way shows the wait cursor (a window it waits on held
    // meanwhile is no job of its own).
    if (QApplication::overrideCursor() && !QApplication::activeModalWidget()) lines << QStringLiteral("busy");
    if (QWidget* a = QApplication::activeWindow())
      for (QPushButton* b : a->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || b->text().isEmpty()) continue;
        const QPoint c = b->mapToGlobal(b->rect().center());
        lines << QStringLiteral("button %1 %2 ").arg(c.x()).arg(c.y()) + QString(b->text()).replace('\n', ' ');
      }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  }
  // The steps asked in PID.do since the last look, each done once the look
  // is over, and told ("did LINE") as it starts: a window it opens holds its
  // own loop.
  void steps() {
    QFile f(doPath_);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (; stepsDone_ < lines.size(); ++stepsDone_) {
      const QString line = lines[stepsDone_];
      QTimer::singleShot(0, this, [this, line] {
        if (!step(line)) write("could not " + line);
      });
    }
  }
  // The window CLASS's Nth pointer surface shown: its grids' cell areas and
  // its pictures, in their order.
  static QWidget* surfaceOf(const QString& name, int n) {
    for (QWidget* form : QApplication::allWidgets()) {
      if (form->objectName() != name || !form->isVisible()) continue;
      std::vector<QWidget*> surfaces;
      for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (kindOf(w, "hm::FlexGrid")) surfaces.push_back(static_cast<QAbstractScrollArea*>(w)->viewport());
        else if (kindOf(w, "hm::PictureBox")) surfaces.push_back(w);
      }
      return n >= 0 && static_cast<std::size_t>(n) < surfaces.size() ? surfaces[static_cast<std::size_t>(n)] : nullptr;
    }
    return nullptr;
  }
  bool step(const QString& line) {
    if (line.startsWith(QStringLiteral("menu "))) {
      const QStringList path = line.mid(5).split(QLatin1Char('/'));
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* bar = top->findChild<QMenuBar*>();
        if (!bar || !top->isVisible()) continue;
        QList<QAction*> in = bar->actions();
        for (int i = 0; i < path.size(); ++i) {
          QAction* found = nullptr;
          for (QAction* a : in)
            if (a->isVisible() && plain(a->text()) == plain(path[i])) found = a;
          if (!found || !found->isEnabled()) break;
          if (i + 1 == path.size()) {
            write("did " + line);  // before: a window it opens holds its own loop
            found->trigger();
            return true;
          }
          if (!found->menu()) break;
          emit found->menu()->aboutToShow();  // a menu that fills itself as it opens
          in = found->menu()->actions();
        }
      }
      return false;
    }
    if (line.startsWith(QStringLiteral("where "))) {
      const QStringList a = line.split(QLatin1Char(' '));
      if (a.size() != 5) return false;
      QWidget* surface = surfaceOf(a[1], a[2].toInt());
      if (!surface) return false;
      const QPoint at = surface->mapToGlobal(QPoint(a[3].toInt(), a[4].toInt()));
      write(QStringLiteral("at %1 %2").arg(at.x()).arg(at.y()));
      write("did " + line);
      return true;
    }
    if (line.startsWith(QStringLiteral("top "))) {
      const QStringList a = line.split(QLatin1Char(' '));
      QWidget* surface = a.size() == 3 ? surfaceOf(a[1], a[2].toInt()) : nullptr;
      auto* grid = surface ? qobject_cast<QAbstractScrollArea*>(surface->parentWidget()) : nullptr;
      if (!grid || grid->viewport() != surface) return false;
      // A grid scrolls by whole rows: its bar's value is its top row.
      write(QStringLiteral("top %1 %2: %3").arg(a[1], a[2]).arg(grid->verticalScrollBar()->value()));
      write("did " + line);
      return true;
    }
    if (line.startsWith(QStringLiteral("labels "))) {
      const QString name = line.mid(7);
      for (QWidget* form : QApplication::allWidgets()) {
        if (form->objectName() != name || !form->isVisible()) continue;
        QStringList texts;
        for (QLabel* l : form->findChildren<QLabel*>())
          if (l->isVisible()) texts << l->text();
        write("labels " + name + ": " + texts.join(QStringLiteral(" | ")));
        write("did " + line);
        return true;
      }
      return false;
    }
    if (line == QStringLiteral("focus")) {
      // The control with the keys and the window of ours it lies in (a
      // child window by its class, which the caption of the frame around
      // it does not tell).
      QWidget* f = QApplication::focusWidget();
      QString in = QStringLiteral("nothing");
      for (QWidget* w = f; w; w = w->parentWidget())
        if (kindOf(w, "hm::Form") || w->isWindow()) {
          in = w->objectName().isEmpty() ? w->windowTitle() : w->objectName();
          break;
        }
      QString front;
      if (QWidget* top = QApplication::activeWindow())
        if (auto* area = top->findChild<QMdiArea*>(); area && area->activeSubWindow() && area->activeSubWindow()->widget())
          front = ", front " + area->activeSubWindow()->widget()->objectName();
      write("focus: " + (f ? QLatin1String(f->metaObject()->className()) + " in " + in : QStringLiteral("nowhere")) + front);
      write("did " + line);
      return true;
    }
    if (line.startsWith(QStringLiteral("bar "))) {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* bar = top->findChild<QMenuBar*>();
        if (!bar || !top->isVisible()) continue;
        for (QAction* a : bar->actions())
          if (a->isVisible() && plain(a->text()) == plain(line.mid(4))) {
            const QPoint at = bar->mapToGlobal(bar->actionGeometry(a).center());
            write(QStringLiteral("at %1 %2").arg(at.x()).arg(at.y()));
            write("did " + line);
            return true;
          }
      }
      return false;
    }
    if (line.startsWith(QStringLiteral("popup "))) {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return false;
      for (QAction* a : menu->actions())
        if (a->isVisible() && a->isEnabled() && plain(a->text()) == plain(line.mid(6))) {
          menu->setActiveAction(a);  // the test's Return takes it
          write("did " + line);
          return true;
        }
      return false;
    }
    if (line.startsWith(QStringLiteral("button "))) {
      const QString caption = plain(line.mid(7));
      QList<QWidget*> tops{QApplication::activeWindow()};
      tops += QApplication::topLevelWidgets();
      for (QWidget* top : tops) {
        if (!top || !top->isVisible()) continue;
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
          if (b->isVisible() && b->isEnabled() && plain(b->text()) == caption) {
            write("did " + line);
            b->click();
            return true;
          }
      }
    }
    return false;
  }
  void look() {
    steps();
    if (const QString now = shown(); now != lastShown_) replace(shownPath_, lastShown_ = now);
    const QString now = verdict();
    if (now == last_) return;
    last_ = now;
    replace(keysPath_, now + QLatin1Char('\n'));
  }

  QString keysPath_, shownPath_, doPath_, markPath_, last_, lastShown_;
  int stepsDone_ = 0;
  int marks_ = 0;
  QFile cmds_;
};

// Stops the program once, as its main window or its first dialog is first
// exposed.
class MapHold : public QObject {
 public:
  explicit MapHold(bool startup) : startup_(startup) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Expose || held_ || !o->isWindowType()) return false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowHandle() != o || !static_cast<QWindow*>(o)->isExposed()) continue;
      const bool main = qobject_cast<QMainWindow*>(w) != nullptr;
      if (startup_ ? !main && w->windowType() == Qt::Dialog && !qobject_cast<QMessageBox*>(w) : main) {
        held_ = true;
        std::raise(SIGSTOP);
      }
      break;
    }
    return false;
  }

 private:
  bool startup_;
  bool held_ = false;
};

void start() {
  const QString folder = qEnvironmentVariable("HM_PROBE_DIR");
  if (folder.isEmpty()) return;
  // At once: the main window may be shown before the loop first turns.
  if (const QString hold = qEnvironmentVariable("HM_PROBE_HOLD_AT_MAP"); !hold.isEmpty())
    QCoreApplication::instance()->installEventFilter(new MapHold(hold == QStringLiteral("startup")));
  // After the application object is whole: the pre-routine runs inside
  // its construction.
  QTimer::singleShot(0, [folder] {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) new Probe(folder);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
