#pragma once
// The road table generated from the builder itself: every window a menu
// entry of its main window, a pop-up entry or a button of an opened window
// opens, and in each window every box that stores (line boxes, number boxes,
// lists, check boxes, options, the grids' cell editors and in-cell lists),
// found in its widget tree. The generator starts the program once, walks
// the menus (each entry on a fresh start), and probes each box: a
// distinctive value typed, the box left by Tab, and where the entry went
// (the settings store, the timetable file, or held by the window until it
// closes). The rows (tests/roads/road_table_test.cpp) cross each box with
// the roads. A window of the registry that no walk reaches is a row of its
// own that fails.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/hmewrite.h"
#include "platform/qt/flex_grid.h"
#include "proposals/proposalsinit.h"
#include "setup/setupinit.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {

// A step of a window's opening: a menu entry of the main window by the texts
// of its menus from the bar, or a button of an open window by its caption.
struct OpenStep {
  std::vector<QString> menu;  // bar menu, submenus, entry; empty for a button
  std::string window;         // the button's window
  QString button;
};

struct Opening {
  std::string window;
  std::string family;  // the row's name: the class, with a number for a second mode of it
  std::vector<OpenStep> steps;
  bool modal = false;
};

enum class BoxKind { Edit, Spin, List, Check, Option, Area, CellEdit, CellList };

// Where a box's entry goes once the box is left.
enum class BoxStore {
  Settings,  // a key of the settings store
  File,      // what the timetable file holds
  Held,      // the window holds it until it closes (or its own button)
  Nothing,   // left, it changes nothing the program keeps
  Refused,   // no value the generator typed was taken
};

struct BoxSpot {
  BoxKind kind;
  int index = 0;           // among the window's boxes of the kind, in tree order
  int grid = 0, row = 0, col = 0;  // a cell's
  std::string value;       // the distinctive value, as the box shows it
  BoxStore store = BoxStore::Nothing;
  std::string section, key;  // the settings key it writes
  std::string keyValue;      // and what it writes there
  std::string why;           // a box refused: the last message
  std::string label;         // the caption beside it, for the reports
  bool editable = false;     // a list that takes typed text
  bool inFile = false;       // left, it changes what the timetable file holds
  bool asks = false;         // held: the window's close asks whether to apply it
  std::string name() const {
    static const char* const k[] = {"Edit", "Spin", "List", "Check", "Option", "Area", "CellEdit", "CellList"};
    std::string n = k[static_cast<int>(kind)];
    if (kind == BoxKind::CellEdit || kind == BoxKind::CellList)
      return n + std::to_string(grid) + "r" + std::to_string(row) + "c" + std::to_string(col);
    return n + std::to_string(index);
  }
};

struct WindowSpot {
  Opening opening;
  std::vector<BoxSpot> boxes;
  std::string note;  // why no box: "modal", "no storing box"
  bool child = true;   // a child window of the main window's workspace
  bool canMax = true, canMin = true, canClose = true;  // its caption's buttons
};

struct RoadTable {
  std::vector<WindowSpot> windows;
  std::vector<std::string> unreached;  // classes of the registry that no walk opened
};

// A caption with no close box (時間割名の変更 closes by its buttons only).
inline bool closeBoxMissing(QMdiSubWindow* sub) { return roadCloseBox(sub).isEmpty(); }

namespace road_table_detail {

inline bool textBox(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    QWidget* p = e->parentWidget();
    return !e->isReadOnly() && !qobject_cast<QComboBox*>(p) && !qobject_cast<QAbstractSpinBox*>(p);
  }
  return false;
}

inline bool kindOf(QWidget* w, BoxKind& k) {
  if (textBox(w)) return k = BoxKind::Edit, true;
  if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !s->isReadOnly()) return k = BoxKind::Spin, true;
  if (auto* c = qobject_cast<QComboBox*>(w); c && c->count() >= 2) return k = BoxKind::List, true;
  if (qobject_cast<QCheckBox*>(w)) return k = BoxKind::Check, true;
  if (qobject_cast<QRadioButton*>(w)) return k = BoxKind::Option, true;
  if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly()) return k = BoxKind::Area, true;
  if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->isReadOnly()) return k = BoxKind::Area, true;
  return false;
}

// The shown, enabled boxes of the window of a kind, in tree order.
inline std::vector<QWidget*> boxesOf(QWidget* form, BoxKind kind) {
  std::vector<QWidget*> r;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    BoxKind k;
    if (!w->isVisible() || !w->isEnabled() || !kindOf(w, k) || k != kind) continue;
    // One option of each group: the groups are their parents.
    if (k == BoxKind::Option) {
      bool first = true;
      for (QWidget* o : r) first = first && o->parentWidget() != w->parentWidget();
      if (!first) continue;
    }
    r.push_back(w);
  }
  return r;
}

inline std::vector<FlexGrid*> gridsOf(QWidget* form) {
  std::vector<FlexGrid*> r;
  for (FlexGrid* g : form->findChildren<FlexGrid*>())
    if (g->isVisible() && g->isEnabled()) r.push_back(g);
  return r;
}

// The caption the user reads for a box: the label at its left on its line,
// else the nearest above it, else its tool tip.
inline std::string labelOf(QWidget* box) {
  QWidget* p = box->parentWidget();
  if (auto* b = qobject_cast<QAbstractButton*>(box); b && !b->text().isEmpty()) return b->text().toStdString();
  const QRect r = box->geometry();
  QLabel* best = nullptr;
  int bestD = 1 << 30;
  for (QLabel* l : p ? p->findChildren<QLabel*>(Qt::FindDirectChildrenOnly) : QList<QLabel*>{}) {
    if (!l->isVisible() || l->text().isEmpty()) continue;
    const QRect g = l->geometry();
    int d = 1 << 30;
    if (g.right() <= r.left() + 4 && g.bottom() >= r.top() && g.top() <= r.bottom()) d = r.left() - g.right();
    else if (g.bottom() <= r.top() + 4 && g.left() < r.right() && g.right() > r.left()) d = 1000 + r.top() - g.bottom();
    if (d < bestD) bestD = d, best = l;
  }
  if (best) return best->text().simplified().toStdString();
  return box->toolTip().toStdString();
}

inline QString textOf(QWidget* w) { return typed_key_detail::textOf(typed_key_detail::textControl(w) ? typed_key_detail::textControl(w) : w); }

// What a box shows: its text, its choice, its tick.
inline std::string shownOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (qobject_cast<QRadioButton*>(w)) {
      // The option of the group that is on.
      int i = 0;
      for (QRadioButton* o : w->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (o->isChecked()) return "option" + std::to_string(i);
        ++i;
      }
      return "option-";
    }
    return b->isChecked() ? "ticked" : "unticked";
  }
  return textOf(w).trimmed().toStdString();
}

}  // namespace road_table_detail

// The settings written while it is installed, over the fixture's store.
class WritesSeen : public SettingsStore {
public:
  explicit WritesSeen(SettingsStore& under) : under_(under) {}
  bool read(const std::string& app, const std::string& section, const std::string& key,
            std::string& value) const override {
    return under_.read(app, section, key, value);
  }
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
    std::string was;
    if (!under_.read(app, section, key, was) || was != value) writes.push_back({section, key, value});
    under_.write(app, section, key, value);
  }
  void remove(const std::string& app, const std::string& section, const std::string& key) override {
    under_.remove(app, section, key);
  }
  struct Write {
    std::string section, key, value;
  };
  std::vector<Write> writes;

private:
  SettingsStore& under_;
};

// The fixture of the table's rows and of its generator: the builder's main
// window on its small school beside 時間割情報 (tests/rules).
class RoadWindows : public LeaveWindows {
protected:
  void SetUp() override {
    LeaveWindows::SetUp();
    // The wizards and the proposals are windows of the program too.
    sSetupInit();
    sProposalsInit();
    modalWatch.setInterval(10);
    QObject::connect(&modalWatch, &QTimer::timeout, [this] {
      QWidget* m = QApplication::activeModalWidget();
      auto* f = qobject_cast<Form*>(m);
      // The toolkit's own dialogs (the font's, the printer's) are cancelled.
      if (auto* d = qobject_cast<QDialog*>(m); d && !f) d->reject();
      if (!f) return;
      modalsSeen.push_back(f->ClassName());
      QPointer<Form> p(f);
      if (!f->Unload() && p) p->Hide();
    });
    modalWatch.start();
  }
  void TearDown() override {
    LeaveWindows::TearDown();
    modalWatch.stop();
  }
  // A modal window met is noted and closed, as by a user who only looked at
  // it: the walk goes on.
  QTimer modalWatch;

public:
  std::vector<std::string> modalsSeen;

  // The window the opening's steps open, or null.
  Form* openBy(const Opening& op) {
    for (const OpenStep& s : op.steps) {
      if (!s.menu.empty()) {
        if (!trigger(s.menu)) return nullptr;
      } else {
        Form* from = fFormFind(s.window);
        QAbstractButton* b = from ? buttonOf(from, s.button) : nullptr;
        if (!b) return nullptr;
        QTest::mouseClick(b, Qt::LeftButton);
      }
      QCoreApplication::processEvents();
      flushDeletes();
    }
    Form* f = fFormFind(op.window);
    return f && f->isVisible() ? f : nullptr;
  }

  static QAbstractButton* buttonOf(Form* f, const QString& caption) {
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
      if (qobject_cast<QPushButton*>(b) && b->isVisible() && b->isEnabled() && b->text() == caption) return b;
    return nullptr;
  }

  // A menu entry chosen by its menus' texts: each menu opened as it opens
  // for a user (its opening handler sets its entries), then the entry.
  bool trigger(const std::vector<QString>& path) {
    QList<QAction*> acts = main->menuBar()->actions();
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
    for (QAction* a : main->menuBar()->actions()) {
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
    const std::vector<QWidget*> bs = boxesOf(f, b.kind);
    return b.index < static_cast<int>(bs.size()) ? bs[static_cast<std::size_t>(b.index)] : nullptr;
  }

  // The editor or list a cell opens (a click and Return, else a double
  // click), the one that then has the keys; null when none opens.
  static QWidget* cellOpen(Form* f, FlexGrid* g, int row, int col) {
    QWidget* vp = g->viewport();
    const QPoint at = g->cellRect(row, col).center();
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
      case BoxKind::Option: {
        // The first option of the group that is off.
        for (QRadioButton* o : box->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
          if (!o->isChecked() && o->isVisible() && o->isEnabled()) {
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
            break;
          }
        break;
      }
    }
    QCoreApplication::processEvents();
  }

  // The values the generator tries in a text box, the distinctive first.
  static std::vector<std::string> candidates(QWidget* box) {
    const QString now = road_table_detail::textOf(box).trimmed();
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
    if (number) c = {std::to_string(n > 2 ? n - 1 : n + 1), std::to_string(n + 1), "2", "1"};
    c.insert(c.end(), {"Qz", "Q", "2", "1", "3"});
    // The keys typed are plain letters and digits.
    std::erase_if(c, [](const std::string& v) { return !std::all_of(v.begin(), v.end(), [](char ch) { return ch > 0; }); });
    // Within the box's length.
    if (auto* e = qobject_cast<QLineEdit*>(box))
      for (std::string& v : c)
        if (static_cast<int>(v.size()) > e->maxLength()) v = v.substr(0, static_cast<std::size_t>(e->maxLength()));
    return c;
  }

  std::string savedBytes() {
    const QString p = dir.path() + QStringLiteral("/probe.hme");
    QFile::remove(p);
    if (fDataSave(p.toStdString()) != 0) return {};
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The first line holds the save's date and time: a second that turns
    // between two saves is no change to what the file holds.
    const std::string all = f.readAll().toStdString();
    const std::size_t eol = all.find('\n');
    return eol == std::string::npos ? all : all.substr(eol + 1);
  }
};

// The generator: a fixture of its own for each walk.
class RoadTableMaker : public RoadWindows {
public:
  void TestBody() override {}
  void up() { SetUp(); }
  void down() { TearDown(); }
  MemorySettingsStore& store() { return settings; }
};

namespace road_table_detail {

// The windows a menu entry, then the buttons of the windows it opened, open.
inline void reach(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& via,
                  bool direct = false) {
  RoadTableMaker m;
  m.up();
  ScriptedDialogs quiet;
  ScopedDialogService scope(&quiet);
  std::set<int> before;
  for (const FormInfo& f : loadedForms()) before.insert(f.id);
  m.openBy(via);
  // First the entries that open their window at once: a window reached on
  // the way through another's question is reached there only if no entry
  // opens it directly.
  if (direct && !m.modalsSeen.empty()) {
    m.down();
    return;
  }
  for (const std::string& modal : m.modalsSeen)
    if (seen.insert(modal).second) {
      Opening o = via;
      o.window = modal;
      o.family = modal;
      o.modal = true;
      t.windows.push_back({o, {}, "modal"});
    }
  for (const FormInfo& f : loadedForms()) {
    if (before.count(f.id) || !f.visible) continue;
    // A window of one class in another mode (新規時間割, 基本設定の変更 and
    // 試験時間割's settings share theirs) is told by its caption: a family
    // of its own.
    QString title;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* form = qobject_cast<Form*>(w); form && form->isLoaded() && form->formId() == f.id)
        title = form->windowTitle();
    const std::string mode = f.className + "|" + title.toStdString();
    if (seen.count(mode) || (seen.count(f.className) && title.isEmpty())) continue;
    const bool again = seen.count(f.className) != 0;
    seen.insert(f.className);
    seen.insert(mode);
    Opening o = via;
    o.window = f.className;
    o.family = f.className;
    if (again) {
      int n = 1;
      for (const Opening& d : todo) n += d.window == f.className;
      o.family += "Mode" + std::to_string(n);
    }
    todo.push_back(o);
  }
  m.down();
}

// The buttons of an opened window that open further windows.
inline void reachButtons(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& op) {
  std::vector<QString> captions;
  {
    RoadTableMaker m;
    m.up();
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    if (Form* f = m.openBy(op))
      for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) && b->isVisible() && b->isEnabled() && !b->text().isEmpty())
          captions.push_back(b->text());
    m.down();
  }
  for (const QString& c : captions) {
    Opening via = op;
    via.steps.push_back({{}, op.window, c});
    reach(t, seen, todo, via);
  }
}

// Each box of the opened window probed: a value typed, the box left by Tab,
// and where the value went.
inline void probe(WindowSpot& w) {
  RoadTableMaker m;
  m.up();
  ScriptedDialogs quiet;
  ScopedDialogService scope(&quiet);
  Form* f = m.openBy(w.opening);
  if (!f) {
    w.note = "does not open again";
    m.down();
    return;
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
    w.canMax = sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    w.canMin = sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    w.canClose = !closeBoxMissing(sub);
  } else {
    w.child = false;
  }
  std::vector<BoxSpot> spots;
  for (BoxKind k : {BoxKind::Edit, BoxKind::Spin, BoxKind::List, BoxKind::Check, BoxKind::Option, BoxKind::Area}) {
    const int n = static_cast<int>(boxesOf(f, k).size());
    for (int i = 0; i < n; ++i) {
      BoxSpot s;
      s.kind = k;
      s.index = i;
      spots.push_back(s);
    }
  }
  const std::vector<FlexGrid*> grids = gridsOf(f);
  m.down();
  for (int g = 0; g < static_cast<int>(grids.size()); ++g) {
    // The first row of the grid's body, each column: what a cell opens.
    RoadTableMaker c;
    c.up();
    ScriptedDialogs q;
    ScopedDialogService s2(&q);
    Form* cf = c.openBy(w.opening);
    const std::vector<FlexGrid*> gs = cf ? gridsOf(cf) : std::vector<FlexGrid*>{};
    if (g < static_cast<int>(gs.size())) {
      FlexGrid* grid = gs[static_cast<std::size_t>(g)];
      const int row = grid->FixedRows();
      for (int col = grid->FixedCols(); col < std::min(grid->Cols(), 16) && cf && cf->isVisible(); ++col) {
        if (QWidget* e = RoadWindows::cellOpen(cf, grid, row, col)) {
          BoxSpot s;
          s.kind = qobject_cast<QComboBox*>(e) ? BoxKind::CellList : BoxKind::CellEdit;
          s.grid = g;
          s.row = row;
          s.col = col;
          spots.push_back(s);
          QTest::keyClick(e, Qt::Key_Escape);
          QCoreApplication::processEvents();
        }
      }
    }
    c.down();
  }
  for (BoxSpot& s : spots) {
    std::vector<std::string> tries = {"down", "up"};
    bool text = s.kind == BoxKind::Edit || s.kind == BoxKind::Area || s.kind == BoxKind::CellEdit;
    {
      // An editable list takes typed text as a box does.
      RoadTableMaker e;
      e.up();
      ScriptedDialogs q;
      ScopedDialogService s4(&q);
      Form* ef = e.openBy(w.opening);
      auto* c = ef ? qobject_cast<QComboBox*>(e.boxAt(ef, s)) : nullptr;
      // (one whose entries are all beyond the plain keys is chosen from, by Down)
      bool plain = false;
      for (int i = 0; c && i < c->count(); ++i) {
        const QString t = c->itemText(i).trimmed();
        plain = plain || (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() < 128; }));
      }
      if (c && c->isEditable() && plain && s.kind == BoxKind::List) text = true, s.editable = true;
      e.down();
    }
    if (s.kind == BoxKind::Check || s.kind == BoxKind::Option) tries = {"next"};
    bool found = false;
    for (std::size_t t = 0; t < (text ? 5u : tries.size()) && !found; ++t) {
      RoadTableMaker p;
      p.up();
      ScriptedDialogs q;
      ScopedDialogService s3(&q);
      Form* pf = p.openBy(w.opening);
      QWidget* box = pf ? p.boxAt(pf, s) : nullptr;
      if (!box) {
        p.down();
        break;
      }
      if (text) {
        const std::vector<std::string> c = RoadWindows::candidates(box);
        if (t >= c.size()) {
          p.down();
          break;
        }
        tries = c;
      }
      const std::string was = shownOf(box);
      s.label = labelOf(box);
      const std::string file0 = p.savedBytes();
      WritesSeen seenWrites(p.store());
      setSettingsStore(&seenWrites);
      RoadWindows::give(box, s.kind, tries[t], s.editable);
      const std::string shown = shownOf(box);
      QPointer<QWidget> given = box;
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab);
      QCoreApplication::processEvents();
      // Left, the box shows what it took: a box that turns the value into
      // another (a number box showing 1 for letters) took none of it.
      const bool cellKind = s.kind == BoxKind::CellEdit || s.kind == BoxKind::CellList;
      const bool kept = cellKind || !given || !given->isVisible() || shownOf(given) == shown;
      // A refusal is a message with OK alone; a beginner's guide is none.
      std::string refusal;
      for (const ScriptedDialogs::Shown& m : q.shown)
        if (m.kind == "msgbox" && m.buttons == MsgButtons::OK && m.text.find("ガイドメッセージ") == std::string::npos)
          refusal = m.text;
      const bool refused = !refusal.empty();
      s.why = refused ? refusal : !kept ? "left, it shows " + (given ? shownOf(given) : std::string()) : shown == was ? "unchanged: " + shown : shown.empty() ? "empty" : "";
      if (!refused && kept && shown != was && !shown.empty()) {
        found = true;
        s.value = text ? shown : tries[t];
        if (text) s.value = tries[t];
        // The settings key that took the value, else the file, else the
        // window's close (answered as Return answers its question).
        // The last key written that changed: a window that writes all its
        // keys at each change writes the box's own as the change's.
        // The window's size and place, written as a change relays it out, are no entry.
        const auto place = [](const std::string& k) {
          for (const char* p : {"diff", "Xp", "Yp", "XF", "YF", "XMAX", "YMAX", "wid", "Hei", "Hiritu", "Left", "Top", "Width", "Height"})
            if (k.find(p) != std::string::npos) return true;
          return false;
        };
        for (const WritesSeen::Write& wr : seenWrites.writes)
          if (!place(wr.key)) s.section = wr.section, s.key = wr.key, s.keyValue = wr.value;
        s.inFile = p.savedBytes() != file0;
        if (!s.key.empty()) s.store = BoxStore::Settings;
        else if (s.inFile) s.store = BoxStore::File;
        else {
          const std::size_t before = q.shown.size();
          if (pf) pf->Unload();
          flushDeletes();
          for (std::size_t i = before; i < q.shown.size(); ++i)
            s.asks = s.asks || (q.shown[i].kind == "msgbox" && q.shown[i].buttons != MsgButtons::OK);
          s.store = (!seenWrites.writes.empty() || p.savedBytes() != file0) ? BoxStore::Held : BoxStore::Nothing;
          for (const WritesSeen::Write& wr : seenWrites.writes)
            if (!place(wr.key)) s.section = wr.section, s.key = wr.key, s.keyValue = wr.value;
        }
      }
      setSettingsStore(&p.store());
      p.down();
    }
    if (!found) s.store = BoxStore::Refused;
    w.boxes.push_back(s);
  }
  if (w.boxes.empty() && w.note.empty()) w.note = "no storing box";
}

}  // namespace road_table_detail

// The builder's table, made once for the run.
inline const RoadTable& builderRoadTable() {
  static const RoadTable table = [] {
    using namespace road_table_detail;
    RoadTable t;
    std::set<std::string> seen = {"mdi2018", "frmAutoReport"};
    std::vector<Opening> todo;
    std::vector<std::vector<QString>> entries;
    {
      RoadTableMaker m;
      m.up();
      entries = m.menuEntries();
      m.down();
    }
    for (const std::vector<QString>& e : entries) {
      // ファイル > 終了 ends the program, the recent files and the window list
      // open no window, ウィンドウ's entries switch.
      if (e.front().startsWith(QString::fromUtf8("ウィンドウ")) || e.back() == QString::fromUtf8("終了")) continue;
      reach(t, seen, todo, Opening{"", "", {OpenStep{e, {}, {}}}}, true);
    }
    for (const std::vector<QString>& e : entries) {
      if (e.front().startsWith(QString::fromUtf8("ウィンドウ")) || e.back() == QString::fromUtf8("終了")) continue;
      reach(t, seen, todo, Opening{"", "", {OpenStep{e, {}, {}}}});
    }
    for (std::size_t i = 0; i < todo.size(); ++i) {
      // A copy: the walk adds to the list it comes from.
      const Opening from = todo[i];
      if (from.steps.size() < 3) reachButtons(t, seen, todo, from);
    }
    for (const Opening& o : todo) t.windows.push_back({o, {}, ""});
    for (WindowSpot& w : t.windows) {
      if (w.opening.modal) continue;
      probe(w);
      // The question is the window's: asked for one of its held entries, it
      // is asked for each.
      bool asks = false;
      for (const BoxSpot& b : w.boxes) asks = asks || b.asks;
      for (BoxSpot& b : w.boxes) b.asks = asks && b.store == BoxStore::Held;
    }
    for (const std::string& n : fFormFactoryNames())
      if (!seen.count(n)) t.unreached.push_back(n);
    return t;
  }();
  return table;
}

}  // namespace hm::test
