#pragma once
// The generator of the road tables, for each of the three programs: every
// window a menu entry of its main window, a pop-up entry or a button of an
// opened window opens, and in each window every box that stores (line boxes,
// number boxes, lists, check boxes, options, the grids' cell editors and
// in-cell lists), found in its widget tree. The generator starts the program
// once for each step, walks the menus (each entry on a fresh start), and
// probes each box: a distinctive value typed, the box left by Tab, and where
// the entry went (the settings store, the file, or held by the window until
// it closes). A program's table (the builder's tests/roads/road_table.h)
// gives its fixture: its main window, its file as saved now, its store.
// Here the walker over the fixture (RoadWalk) and the walk of a program;
// the table's spots and the widget-tree readers are road_spots.h, the
// reach road_reach.h, the probe road_probe.h, the child-window roads
// road_run.h, the rows road_rows.h.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>

#include "platform/runtime.h"
#include "tests/roads/road_probe.h"
#include "tests/roads/road_reach.h"
#include "tests/roads/road_rows.h"
#include "tests/roads/road_run.h"
#include "tests/roads/road_spots.h"

namespace hm::test {

// The print's target windows (対象の選択), as they hold their ticks and
// order numbers for their 印刷 and プレビュー: the subject and class choice
// their 受持科目ｸﾗｽ選択 opens ticks the teachers who teach what it chose.
inline std::string printTargetsHeld() {
  std::string r;
  for (const char* target : {"fmdcPrnFrm1", "fmdcPrnFrm12"})
    if (Form* f = fFormFind(target)) {
      r += std::string(target) + ":";
      for (QCheckBox* c : f->findChildren<QCheckBox*>()) r += c->isChecked() ? "1" : "0";
      for (QLineEdit* e : f->findChildren<QLineEdit*>()) r += "," + e->text().toStdString();
      r += "\n";
    }
  return r;
}

// The windows painted while one is held: a row that reads what a window's
// redraw does to the keys typed meanwhile (a redraw that turns the loop
// takes them there, as on a screen), where the walk's windows are not.
class PaintsNow {
public:
  PaintsNow() { ++depth(); }
  ~PaintsNow() { --depth(); }
  PaintsNow(const PaintsNow&) = delete;
  PaintsNow& operator=(const PaintsNow&) = delete;
  static bool on() { return depth() > 0; }

private:
  static int& depth() {
    static int d = 0;
    return d;
  }
};

// The walker over a program's fixture (Base: its main window on a small
// school): the openings by menus and buttons, the boxes and cells found, the
// values given as the user gives them. The program's fixture says which is
// its main window and what its file holds now.
template <class Base>
class RoadWalk : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    // A run's placement draws from the random generator, which the run
    // re-seeds from the clock: the same school and choices then place
    // differently from one start to the next, and a box's entry read at the
    // end of the chain a run ends would be told from its plain take by
    // chance. Each start draws the same sequence.
    setRandomSeedOverride(0x5EED2024);
    Randomize();
    // The tables read the boxes, the store, the file and where the keys
    // go, never pixels: their windows are not painted, which took two
    // thirds of a walk's time. What the user sees drawn is the desktop
    // run's to check.
    // (a row that reads what a redraw does meanwhile paints: PaintsNow)
    static const bool unpainted = [] {
      struct NoPaint : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
          return !PaintsNow::on() && (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest);
        }
      };
      qApp->installEventFilter(new NoPaint);
      return true;
    }();
    (void)unpainted;
    modalWatch.setInterval(10);
    QObject::connect(&modalWatch, &QTimer::timeout, [this] {
      QWidget* m = QApplication::activeModalWidget();
      auto* f = qobject_cast<Form*>(m);
      // The window a visit holds is the visit's to close.
      if (f && f == modalHeld->data()) return;
      // The toolkit's own dialogs (the font's, the printer's) are cancelled.
      if (auto* d = qobject_cast<QDialog*>(m); d && !f) d->reject();
      // A modal window is met in the loop it waits in: one that takes the
      // input without waiting (the preview) stays as a window of its own,
      // whenever this watch comes round.
      if (!f || *clickPending || QThread::currentThread()->loopLevel() == 0) return;
      QPointer<Form> p(f);
      // A step of the opening under way presses a button of this window:
      // pressed from the window's own loop, so that a window it opens in
      // turn is met here too.
      if (!modalPending.empty() && modalPending.front().window == f->ClassName()) {
        const OpenStep step = modalPending.front();
        modalPending.erase(modalPending.begin());
        *clickPending = true;
        QTimer::singleShot(0, qApp, [pending = clickPending, p, step] {
          *pending = false;
          if (step.surface >= 0) {
            if (p) surfaceClick(p, step);
          } else if (QAbstractButton* b = p ? buttonOf(p, step.button) : nullptr) {
            road_table_detail::userPress(b);
          }
        });
        return;
      }
      // A window a row visits in its own loop (the modal windows' cells):
      // the visit gives its value and takes its road there.
      if (modalVisit && modalPending.empty() && f->ClassName() == modalVisitClass) {
        auto visit = std::move(modalVisit);
        modalVisit = nullptr;
        *clickPending = true;
        QTimer::singleShot(0, qApp, [held = modalHeld, pending = clickPending, p, visit] {
          *pending = false;
          if (!p) return;
          *held = p;
          visit(*p);
          *held = nullptr;
        });
        return;
      }
      modalsSeen.push_back(f->ClassName());
      if (modalMet) modalMet(f->ClassName());
      std::vector<QString>& caps = modalButtons[f->ClassName()];
      std::vector<QString>& ticks = modalTicks[f->ClassName()];
      if (caps.empty())
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
          if (b->isVisible() && b->isEnabled() && !captionOf(b).isEmpty()) {
            if (qobject_cast<QPushButton*>(b)) caps.push_back(captionOf(b));
            // The first tick or option of each group.
            const bool first = std::none_of(ticks.begin(), ticks.end(), [&](const QString& c) {
              for (QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                if (captionOf(o) == c) return true;
              return false;
            });
            if (first && (qobject_cast<QCheckBox*>(b) || (qobject_cast<QRadioButton*>(b) && !b->isChecked())))
              ticks.push_back(captionOf(b));
          }
      // A chain gone through to its end: the next window of the chain taken
      // as the user goes on, everything chosen (its 全選択) first; one whose
      // take refuses is closed, and so is the visited window a visit leaves.
      if (modalChainGoesOn && f->ClassName() != modalVisitClass && !chainTaken.count(f->ClassName())) {
        chainTaken.insert(f->ClassName());
        *clickPending = true;
        QTimer::singleShot(0, qApp, [pending = clickPending, p] {
          *pending = false;
          if (QAbstractButton* all = p ? buttonOf(p, QString::fromUtf8("全選択")) : nullptr) road_table_detail::userPress(all);
          QCoreApplication::processEvents();
          if (QAbstractButton* take = p ? road_table_detail::takeOf(*p) : nullptr) road_table_detail::userPress(take);
        });
        return;
      }
      // Closed from the window's own loop too: a window that opens the next
      // of its chain as it closes waits there, and this watch meets it.
      *clickPending = true;
      QTimer::singleShot(0, qApp, [pending = clickPending, p] {
        *pending = false;
        if (p && !p->Unload() && p) p->Hide();
      });
    });
    modalWatch.start();
  }
  void TearDown() override {
    Base::TearDown();
    modalWatch.stop();
    clearRandomSeedOverride();
  }
  // A modal window met is noted and closed, as by a user who only looked at
  // it: the walk goes on.
  QTimer modalWatch;

  // The presses the opening under way makes in modal windows, in turn.
  std::vector<OpenStep> modalPending;
  // A press or a close waiting for the modal window's loop (shared: it may
  // come after the walk's fixture is gone).
  std::shared_ptr<bool> clickPending = std::make_shared<bool>(false);

public:
  // The modal window of the class, met in its own loop, handed to the visit
  // once instead of being closed.
  std::string modalVisitClass;
  std::function<void(Form&)> modalVisit;
  // (shared: the visit may end after the walk's fixture is gone)
  std::shared_ptr<QPointer<Form>> modalHeld = std::make_shared<QPointer<Form>>();
  std::vector<std::string> modalsSeen;
  // The windows met after the one a visit holds are taken, not closed (a
  // chain's steps after the visited one), each once.
  bool modalChainGoesOn = false;
  // Told of each modal window met that no step or visit holds.
  std::function<void(const std::string&)> modalMet;
  std::set<std::string> chainTaken;
  // The buttons of each modal window met, by their captions.
  std::map<std::string, std::vector<QString>> modalButtons;
  // And its ticks and options, the first of each list.
  std::map<std::string, std::vector<QString>> modalTicks;
  // The program's main window, whose menus the walk opens.
  virtual QMainWindow* walkMain() = 0;
  // The program's file as it would be saved now (empty when it cannot be).
  virtual std::string savedBytes() = 0;
  // What the program's windows hold for their own later take beyond the
  // file, as it stands now (the band-slide tool's plan window holds its
  // plan until 帯スライドの実行と保存): empty where a program's windows
  // hold nothing so.
  virtual std::string heldBytes() { return {}; }
  // The program started again as the user starts it, by its own start
  // procedure: the windows it shows at once are reached there. False for a
  // program whose fixture cannot.
  virtual bool programStart() { return false; }
  // The mode a way puts the windows it opens in, where the program's state
  // on that way differs from a menu entry's (the builder's set-up chain of a
  // new timetable): a window met again on such a way is walked in it too.
  virtual std::string wayMode(const Opening&) { return {}; }

  // The window the opening's steps open, or null.
  Form* openBy(const Opening& op) {
    for (std::size_t i = 0; i < op.steps.size(); ++i) {
      const OpenStep& s = op.steps[i];
      // The presses in the modal windows this step opens wait for them.
      modalPending.clear();
      while (i + 1 < op.steps.size() && op.steps[i + 1].inModal) modalPending.push_back(op.steps[++i]);
      if (s.start) {
        if (!programStart()) return nullptr;
      } else if (!s.menu.empty()) {
        if (!trigger(s.menu)) return nullptr;
      } else if (s.surface >= 0) {
        Form* from = fFormFind(s.window);
        const std::vector<QWidget*> ss = from ? road_table_detail::surfacesOf(from) : std::vector<QWidget*>{};
        if (s.surface >= static_cast<int>(ss.size())) return nullptr;
        QWidget* on = ss[static_cast<std::size_t>(s.surface)];
        if (s.popup.empty() && s.click) {
          surfaceClick(from, s);
        } else if (s.popup.empty()) {
          road_table_detail::userDoubleClick(on, s.at);
        } else {
          bool chose = false;
          Menus::setPopupChooser([&](MenuItem* root) -> MenuItem* {
            MenuItem* e = road_table_detail::popupEntry(root, s.popup);
            chose = e != nullptr;
            return e;
          });
          QTest::mouseClick(on, Qt::RightButton, {}, s.at);
          Menus::setPopupChooser(nullptr);
          if (!chose) return nullptr;
        }
      } else if (s.closes) {
        Form* from = fFormFind(s.window);
        if (!from) return nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(from->parentWidget())) sub->close();
        else from->close();
      } else {
        Form* from = fFormFind(s.window);
        QAbstractButton* b = from ? buttonOf(from, s.button) : nullptr;
        if (!b) return nullptr;
        road_table_detail::userPress(b);
      }
      QCoreApplication::processEvents();
      flushDeletes();
      // A modal window that did not come up: the opening does not hold.
      if (!modalPending.empty()) return modalPending.clear(), nullptr;
    }
    Form* f = fFormFind(op.window);
    return f && f->isVisible() ? f : nullptr;
  }

  // A click on the step's surface of window f, at its place (a place left
  // unset, at -1,-1: the surface's middle).
  static void surfaceClick(Form* f, const OpenStep& s) {
    const std::vector<QWidget*> ss = road_table_detail::surfacesOf(f);
    if (s.surface < 0 || s.surface >= static_cast<int>(ss.size())) return;
    QWidget* on = ss[static_cast<std::size_t>(s.surface)];
    QTest::mouseClick(on, Qt::LeftButton, {}, s.at.x() < 0 ? on->rect().center() : s.at);
  }

  // A push button by its caption, else an option or a tick.
  static QAbstractButton* buttonOf(Form* f, const QString& caption) {
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
      if (qobject_cast<QPushButton*>(b) && b->isVisible() && b->isEnabled() && captionOf(b) == caption) return b;
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
      if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isVisible() && b->isEnabled() &&
          captionOf(b) == caption)
        return b;
    return nullptr;
  }

  // A menu entry chosen by its menus' texts: each menu opened as it opens
  // for a user (its opening handler sets its entries), then the entry.
  bool trigger(const std::vector<QString>& path) {
    QList<QAction*> acts = walkMain()->menuBar()->actions();
    for (std::size_t i = 0; i < path.size(); ++i) {
      QAction* found = nullptr;
      for (QAction* a : acts)
        if (a->text() == path[i]) found = a;
      if (!found || !found->isEnabled()) return false;
      if (i + 1 == path.size()) {
        roadMenusClose();
        found->trigger();
        return true;
      }
      QMenu* m = found->menu();
      if (!m) return false;
      emit m->aboutToShow();
      QCoreApplication::processEvents();
      acts = m->actions();
    }
    return false;
  }

  // The leaf entries of the main window's menus, by their texts.
  std::vector<std::vector<QString>> menuEntries() {
    std::vector<std::vector<QString>> r;
    std::function<void(QMenu*, std::vector<QString>)> walk = [&](QMenu* m, std::vector<QString> at) {
      emit m->aboutToShow();
      QCoreApplication::processEvents();
      for (QAction* a : m->actions()) {
        if (a->isSeparator() || a->text().isEmpty()) continue;
        std::vector<QString> p = at;
        p.push_back(a->text());
        if (a->menu()) walk(a->menu(), p);
        else r.push_back(p);
      }
      emit m->aboutToHide();
    };
    for (QAction* a : walkMain()->menuBar()->actions()) {
      if (!a->isVisible() || a->text().isEmpty()) continue;
      if (a->menu()) walk(a->menu(), {a->text()});
      else r.push_back({a->text()});
    }
    return r;
  }

  // The box of the spot in the opened window: a cell's editor opened first.
  QWidget* boxAt(Form* f, const BoxSpot& b) {
    using namespace road_table_detail;
    if (b.kind == BoxKind::CellEdit || b.kind == BoxKind::CellList) {
      const std::vector<FlexGrid*> gs = gridsOf(f);
      if (b.grid >= static_cast<int>(gs.size())) return nullptr;
      return cellOpen(f, gs[static_cast<std::size_t>(b.grid)], b.row, b.col);
    }
    // A box that a tick or an option enables: that pressed first, and the
    // box found among those it enabled.
    if (!b.enabler.empty()) {
      QAbstractButton* e = buttonOf(f, QString::fromStdString(b.enabler));
      if (!e) return nullptr;
      const std::set<QWidget*> was = enabledBoxes(f);
      road_table_detail::userPress(e);
      QCoreApplication::processEvents();
      if (const std::vector<QWidget*> since = enabledSince(f, b.kind, was);
          b.enabledIndex >= 0 && b.enabledIndex < static_cast<int>(since.size()))
        return since[static_cast<std::size_t>(b.enabledIndex)];
    }
    const std::vector<QWidget*> bs = boxesOf(f, b.kind);
    return b.index < static_cast<int>(bs.size()) ? bs[static_cast<std::size_t>(b.index)] : nullptr;
  }

  // The editor or list a cell opens (a click and Return, else a double
  // click), the one that then has the keys; null when none opens.
  static QWidget* cellOpen(Form* f, FlexGrid* g, int row, int col) {
    QWidget* vp = g->viewport();
    // A hidden column (width 0, the detail sheets' record numbers) is no
    // cell: a press there lands on its neighbour, whose editor is its own.
    const QRect cell = g->cellRect(row, col);
    if (cell.width() <= 0 || cell.height() <= 0) return nullptr;
    const QPoint at = cell.center();
    if (!vp->rect().contains(at)) return nullptr;
    QTest::mouseClick(vp, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    const auto opened = [&]() -> QWidget* {
      QWidget* w = QApplication::focusWidget();
      if (!w || w == g || w == vp || !f->isAncestorOf(w)) return nullptr;
      if (road_table_detail::textBox(w) || qobject_cast<QComboBox*>(w)) return w;
      return nullptr;
    };
    if (QApplication::focusWidget() == vp || QApplication::focusWidget() == g) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCoreApplication::processEvents();
    }
    if (QWidget* w = opened()) return w;
    if (!f->isVisible()) return nullptr;
    QTest::mouseDClick(vp, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    return opened();
  }

  // The spot's box given its value as the user gives it, and what stands
  // then: the control with the keys, what the box shows, a cell's grid.
  // tabbedBack: the road ends with the user's own Shift+Tab back into the
  // box, which selects its whole text, so the next key replaces all of it.
  road_table_detail::StayedBox giveAt(Form* f, const BoxSpot& b, bool tabbedBack = false) {
    using namespace road_table_detail;
    StayedBox s{b, boxAt(f, b), nullptr, nullptr, {}};
    if (!s.box) return s;
    // A file's name typed names the timetable or the names there to read.
    readableTimetable();
    readableNames();
    give(s.box, b.kind, b.value, b.editable);
    s.keys = QApplication::focusWidget();
    s.given = shownOf(s.box);
    // The user selects the entry's last letter (Shift+Left): the next key
    // replaces it, wherever the roads go meanwhile.
    const bool text = b.kind == BoxKind::Edit || b.kind == BoxKind::Area || b.editable;
    if (text && s.keys && (s.keys == s.box || s.box->isAncestorOf(s.keys))) {
      QTest::keyClick(s.keys, Qt::Key_Left, Qt::ShiftModifier);
      QCoreApplication::processEvents();
      s.expect = textWithKey(s.box, Qt::Key_7, tabbedBack);
    }
    if (b.kind == BoxKind::CellEdit || b.kind == BoxKind::CellList) s.grid = gridsOf(f)[static_cast<std::size_t>(b.grid)];
    return s;
  }

  // The box given the value as the user gives it: a click into it, the text
  // typed over; a list's next choice by Down (Up at its end); a tick by
  // Space; an option group's next option by a click.
  static void give(QWidget* box, BoxKind kind, const std::string& value, bool editable = false) {
    if (editable) {
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
      QCoreApplication::processEvents();
      QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(to, QString::fromStdString(value));
      QCoreApplication::processEvents();
      return;
    }
    switch (kind) {
      case BoxKind::Edit:
      case BoxKind::Area:
      case BoxKind::CellEdit:
        if (kind != BoxKind::CellEdit) {
          QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
          QCoreApplication::processEvents();
        }
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromStdString(value));
        break;
      case BoxKind::Spin: {
        auto* s = static_cast<QAbstractSpinBox*>(box);
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(4, s->height() / 2));
        QTest::keyClick(s, value == "up" ? Qt::Key_Up : Qt::Key_Down);
        break;
      }
      case BoxKind::List:
      case BoxKind::CellList: {
        auto* c = static_cast<QComboBox*>(box);
        if (kind == BoxKind::List) {
          c->setFocus(Qt::MouseFocusReason);
          QCoreApplication::processEvents();
        }
        QTest::keyClick(c, value == "up" ? Qt::Key_Up : Qt::Key_Down);
        break;
      }
      case BoxKind::Check: {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        break;
      }
      case BoxKind::Option:
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        break;
    }
    QCoreApplication::processEvents();
  }

  // A timetable the programs read: the test data's, copied for the run
  // where a road may write it, there again whenever it is asked for.
  static std::string readableTimetable() {
    // A folder of the run's own (removed with it), so that no other file of
    // the temporary folder is read or written for it.
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("road_probe.hme"));
    if (!QFile::exists(path)) QFile::copy(QStringLiteral(HM_TEST_DATA "/golden.hme"), path);
    return path.toStdString();
  }

  // A name text file the set-ups read (one name a line: a file of any of
  // the four kinds), copied beside the timetable.
  static std::string readableNames() {
    const QString path = QFileInfo(QString::fromStdString(readableTimetable())).dir().filePath(QStringLiteral("road_probe.txt"));
    if (!QFile::exists(path)) QFile::copy(QStringLiteral(HM_TEST_DATA "/names.txt"), path);
    return path.toStdString();
  }
  static bool readableFile(const std::string& value) { return value == readableTimetable() || value == readableNames(); }
  // Whether the file dialog a 参照 button opens asks for a text file and no
  // timetable (the dialog answered by キャンセル: the box keeps its text).
  static bool asksForText(QPushButton* browse) {
    if (!browse->isEnabled()) return false;
    ScriptedDialogs look;
    ScopedDialogService scope(&look);
    road_table_detail::userPress(browse);
    QCoreApplication::processEvents();
    if (look.fileRequests.empty()) return false;
    const QString f = QString::fromStdString(look.fileRequests.back().filter + "|" + look.fileRequests.back().defaultExt);
    return !f.contains(QStringLiteral("hme"), Qt::CaseInsensitive) &&
           (f.contains(QStringLiteral("txt"), Qt::CaseInsensitive) || f.contains(QStringLiteral("csv"), Qt::CaseInsensitive));
  }

  // The values the generator tries in a text box, the distinctive first.
  static std::vector<std::string> candidates(QWidget* box) {
    const QString now = road_table_detail::textOf(box).trimmed();
    // A file's name (its caption names a ファイル, or a 参照 button is on its
    // line): first a timetable the program reads (the test data's, copied
    // where a road may write it), which a set-up that reads the file it
    // names builds its school or record of.
    // A box whose 参照 asks for a text file (the name set-up's) is given the
    // names first.
    bool fileName = QString::fromStdString(road_table_detail::labelOf(box)).contains(QString::fromUtf8("ファイル"));
    bool names = false;
    for (QPushButton* b : box->parentWidget() ? box->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)
                                              : QList<QPushButton*>{})
      if (QString c = captionOf(b); c.remove(u' ').remove(QChar(0x3000)) == QString::fromUtf8("参照") &&
                                    std::abs(b->geometry().center().y() - box->geometry().center().y()) <= box->height()) {
        fileName = true;
        names = names || asksForText(b);
      }
    if (fileName && names) return {readableNames(), readableTimetable(), "Qz", "12", "Q", "2"};
    if (fileName) return {readableTimetable(), readableNames(), "Qz", "12", "Q", "2"};
    // An editable list takes the texts of its own entries.
    if (auto* l = qobject_cast<QComboBox*>(box)) {
      std::vector<std::string> c;
      for (int i = 0; i < l->count(); ++i)
        if (const QString t = l->itemText(i).trimmed(); t != now && !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() < 128; }))
          c.push_back(t.toStdString());
      c.push_back("Qz");
      return c;
    }
    bool number = false;
    const int n = now.toInt(&number);
    std::vector<std::string> c;
    // A number of two digits first: the caret cells select the entry's last
    // letter, which for a one-letter entry is the whole of it.
    if (number) c = {std::to_string(n >= 10 ? n - 1 : n + 10), std::to_string(n > 2 ? n - 1 : n + 1), std::to_string(n + 1), "12", "2", "1"};
    c.insert(c.end(), {"Qz", "12", "Q", "2", "1", "3"});
    // The keys typed are plain letters and digits.
    std::erase_if(c, [](const std::string& v) { return !std::all_of(v.begin(), v.end(), [](char ch) { return ch > 0; }); });
    // Within the box's length.
    if (auto* e = qobject_cast<QLineEdit*>(box))
      for (std::string& v : c)
        if (static_cast<int>(v.size()) > e->maxLength()) v = v.substr(0, static_cast<std::size_t>(e->maxLength()));
    return c;
  }
};

namespace road_table_detail {

// A program's road windows as the walk makes them: a fixture of its own for
// each fresh start, set up and torn down by the walk.
template <class Windows>
class RoadMaker : public Windows {
public:
  void TestBody() override {}
  void up() { this->SetUp(); }
  void down() { this->TearDown(); }
  MemorySettingsStore& store() { return this->settings; }
};

// A program's table: its main window's menus walked (ファイル > 終了, the
// window list and each entry skip names left out), each entry on a fresh
// start, then the buttons of the windows they opened, then each window's
// boxes probed. seen holds the windows that are there from the start.
template <class Maker>
RoadTable walkProgram(std::set<std::string> seen, const std::function<bool(const std::vector<QString>&)>& skip = {}) {
  RoadTable t;
  std::vector<Opening> todo;
  std::vector<std::vector<QString>> entries;
  {
    Maker m;
    m.up();
    entries = m.menuEntries();
    m.down();
  }
  // ファイル > 終了 ends the program, the recent files and the window list
  // open no window, ウィンドウ's entries switch.
  std::erase_if(entries, [&](const std::vector<QString>& e) {
    return e.front().startsWith(QString::fromUtf8("ウィンドウ")) || e.back() == QString::fromUtf8("終了") ||
           (skip && skip(e));
  });
  QElapsedTimer clock;
  clock.start();
  const auto lap = [&](const char* what) {
    if (std::getenv("HM_ROADS_TRACE")) std::fprintf(stderr, "walk %s: %lld ms\n", what, static_cast<long long>(clock.restart()));
  };
  // The windows the program's start shows, then the menus'.
  OpenStep start;
  start.start = true;
  reach<Maker>(t, seen, todo, Opening{"", "", {start}});
  for (const std::vector<QString>& e : entries) reach<Maker>(t, seen, todo, Opening{"", "", {OpenStep{e, {}, {}}}}, true);
  for (const std::vector<QString>& e : entries) reach<Maker>(t, seen, todo, Opening{"", "", {OpenStep{e, {}, {}}}});
  lap("menus");
  // The windows there from the start have their buttons and surfaces too.
  std::vector<Opening> starts;
  for (const std::string& n : seen) starts.push_back(Opening{n, n, {}});
  for (const Opening& o : starts) {
    const std::vector<QString> refusing = reachButtons<Maker>(t, seen, todo, o);
    reachPointer<Maker>(t, seen, todo, o, refusing);
  }
  // The windows reached, and the modal ones met on the way, each walked
  // once for what it opens in turn.
  for (std::size_t i = 0, j = 0; i < todo.size() || j < t.windows.size();) {
    if (i < todo.size()) {
      // A copy: the walk adds to the list it comes from.
      const Opening from = todo[i++];
      std::vector<QString> refusing;
      if (from.steps.size() < 4) refusing = reachButtons<Maker>(t, seen, todo, from);
      lap(("buttons of " + from.window).c_str());
      if (from.steps.size() < 4) reachPointer<Maker>(t, seen, todo, from, refusing);
      lap(("presses of " + from.window).c_str());
      // What the window's own close opens (the next window of a job).
      if (from.steps.size() < 4) {
        Opening via = from;
        OpenStep s;
        s.window = from.window;
        s.closes = true;
        via.steps.push_back(s);
        reach<Maker>(t, seen, todo, via);
      }
      continue;
    }
    const WindowSpot w = t.windows[j++];
    if (w.note == "modal" && w.opening.steps.size() < 6) reachModalButtons<Maker>(t, seen, todo, w.opening);
    lap(("modal " + w.opening.window).c_str());
  }
  lap("windows");
  for (const Opening& o : todo) t.windows.push_back({o, {}, ""});
  for (WindowSpot& w : t.windows) {
    if (w.opening.modal) continue;
    probe<Maker>(w);
    // The question is the window's: asked for one of its held entries, it
    // is asked for each.
    bool asks = false;
    for (const BoxSpot& b : w.boxes) asks = asks || b.asks;
    for (BoxSpot& b : w.boxes) b.asks = asks && b.store == BoxStore::Held;
  }
  lap("boxes");
  for (const std::string& n : fFormFactoryNames())
    if (!seen.count(n)) t.unreached.push_back(n);
  return t;
}

}  // namespace road_table_detail

}  // namespace hm::test
