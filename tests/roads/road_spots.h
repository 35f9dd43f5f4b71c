#pragma once
// The road tables' spots and the readers of a window's widget tree: how a
// window is reached (OpenStep, Opening), its boxes and where their entries
// go (BoxSpot, WindowSpot, RoadTable), and what a box shows, what a button
// reads, which button takes and which cancels, the settings written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/flex_grid.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/window_keys.h"
#include "platform/qt/wrap_button.h"
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>

#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform_qt/leave_roads.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/roads/road_boxes.h"

namespace hm::test {

// A step of a window's opening: a menu entry of the main window by the texts
// of its menus from the bar, a button (or an option) of an open window by its
// caption, or a press on one of its pointer surfaces (its grids and
// pictures, in tree order): a double click, or a right click and an entry
// of the pop-up menu it opens.
struct OpenStep {
  std::vector<QString> menu;  // bar menu, submenus, entry; empty for a button
  std::string window;         // the button's or the surface's window
  QString button;
  int surface = -1;              // the pointer surface, else -1
  QPoint at{};                   // the press, in the surface's pixels
  std::vector<QString> popup{};  // the pop-up's entry by its texts; empty: a double click
  bool inModal = false;          // the button is in a modal window the step before opened
  bool click = false;            // a press on the surface is a single click
  bool start = false;            // the program started as the user starts it
  bool closes = false;           // the window's own close
};

// How a window is reached, for the reports.
inline std::string describe(const std::vector<OpenStep>& steps) {
  std::string r;
  for (const OpenStep& s : steps) {
    if (!r.empty()) r += " > ";
    if (s.start) {
      r += "the program's start";
    } else if (!s.menu.empty()) {
      for (std::size_t i = 0; i < s.menu.size(); ++i) r += (i ? "/" : "") + s.menu[i].toStdString();
    } else if (s.surface >= 0) {
      r += s.window + " surface " + std::to_string(s.surface) + " at " + std::to_string(s.at.x()) + "," +
           std::to_string(s.at.y());
      if (s.popup.empty()) r += s.click ? " click" : " double click";
      for (const QString& e : s.popup) r += " [" + e.toStdString() + "]";
    } else if (s.closes) {
      r += s.window + " closed";
    } else {
      r += s.window + (s.inModal ? " (modal) " : " ") + "「" + s.button.toStdString() + "」";
    }
  }
  return r;
}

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
  std::string enabler;       // the tick or option that enables the box, pressed first
  int enablerNo = 0;         // and its number among the window's ticks and options, from 1
  // And its place among the boxes of its kind the enabler's press enables
  // (the boxes a tick enables on a fresh window, whatever the ticks pressed
  // and taken back before it left enabled or not).
  int enabledIndex = -1;
  std::string ownButton;     // held: the window's own button that stores it (OK)
  bool closeApplies = false; // held: the main window's close, はい to each question, saves it into the file
  bool literal = false;      // the file holds the typed text as typed
  bool shows = false;        // a box of its own whose change changes what its window shows
  std::string taken;         // held, in the file: the file as its own button leaves it with the entry
  std::string name() const {
    static const char* const k[] = {"Edit", "Spin", "List", "Check", "Option", "Area", "CellEdit", "CellList"};
    std::string n = k[static_cast<int>(kind)];
    if (kind == BoxKind::CellEdit || kind == BoxKind::CellList)
      return n + std::to_string(grid) + "r" + std::to_string(row) + "c" + std::to_string(col);
    if (!enabler.empty()) return n + std::to_string(index) + "After" + std::to_string(enablerNo);
    return n + std::to_string(index);
  }
};

// What a window does on the roads beyond where its boxes' entries go, which
// the walk cannot tell: given by the program's table to the window's rows
// (each mode of its class, withWays) and checked by the cells of its boxes.
struct WindowWays {
  // Its held entries wait for its own question, which the main window's
  // close asks before 終了の確認: はい applies them to the timetable, and はい
  // to 終了の確認 then writes them.
  bool appliesOnClose = false;
  // Its held text entry, pending for its own button, marks the timetable
  // changed: the main close asks, and はい saves it.
  bool closeSavesHeld = false;
  // A choice of one of its boxes that the file never holds: a save says so
  // once, makes the choice it was made from current again and writes that.
  struct SaveTakesOff {
    std::string section, key, value;  // the box's entry in the settings store
    std::string before;               // the key of the section holding the choice it was made from
    std::string message;              // how the save's message starts
  };
  std::optional<SaveTakesOff> saveTakesOff{};
};

// Where the keys are the moment a window opens: the control that has them
// (its class, name and caption), whether it is a shown, enabled control of
// that window that takes keys, and which of the window's grids it is.
struct KeysSpot {
  bool read = false;
  std::string control = "nothing";
  bool sound = false;
  int grid = -1;
  // A shown, enabled control of another window has them (the window the
  // step opened beside it, or the one it was opened from).
  bool elsewhere = false;
  int takers = 0;  // the window's shown, enabled controls that take keys
};

struct WindowSpot {
  Opening opening;
  std::vector<BoxSpot> boxes;
  std::string note;  // why no box: "modal", "no storing box"
  bool child = true;   // a child window of the main window's workspace
  bool canMax = true, canMin = true, canClose = true;  // its caption's buttons
  // The controls of its widget tree that are no box, each with why (the
  // kind, its caption, the reason); and those the finder could account for
  // in no way, which fail the row.
  std::vector<std::string> unboxed{}, unaccounted{};
  // Its grids (shown and enabled as it opens), those whose cells edit
  // nothing too: each is walked by the keys.
  int grids = 0;
  WindowWays ways{};
  // A top-level window with a box the main close saves: the file that close
  // saves with nothing given (past its first line), to tell the entry's from.
  std::string plainClose{};
  // And a window with a box held for its own take: the file that take
  // leaves with nothing given, by the tick or option that enables the box.
  std::map<std::string, std::string> plainTakes{};
  KeysSpot keys{};  // where the keys are as it opens by its road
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
  if (qobject_cast<QComboBox*>(w)) return k = BoxKind::List, true;
  if (qobject_cast<QCheckBox*>(w)) return k = BoxKind::Check, true;
  if (qobject_cast<QRadioButton*>(w)) return k = BoxKind::Option, true;
  if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly()) return k = BoxKind::Area, true;
  if (auto* t = qobject_cast<QPlainTextEdit*>(w); t && !t->isReadOnly()) return k = BoxKind::Area, true;
  return false;
}

// The shown, enabled boxes of the window of a kind, in tree order.
inline std::vector<QWidget*> boxesOf(QWidget* form, BoxKind kind);

// The boxes of each kind the window has enabled now.
inline std::set<QWidget*> enabledBoxes(QWidget* form);

inline std::vector<QWidget*> boxesOf(QWidget* form, BoxKind kind) {
  std::vector<QWidget*> r;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    BoxKind k;
    if (!w->isVisible() || !w->isEnabled() || !kindOf(w, k) || k != kind) continue;
    // Every option of a group is a box: the option the group has on as the
    // window opens takes no value, and is listed so.
    r.push_back(w);
  }
  return r;
}

inline std::set<QWidget*> enabledBoxes(QWidget* form) {
  std::set<QWidget*> r;
  for (BoxKind k : {BoxKind::Edit, BoxKind::Spin, BoxKind::List, BoxKind::Check, BoxKind::Option, BoxKind::Area})
    for (QWidget* b : boxesOf(form, k)) r.insert(b);
  return r;
}

// The boxes of the kind enabled now that were not among was, in order.
inline std::vector<QWidget*> enabledSince(QWidget* form, BoxKind kind, const std::set<QWidget*>& was) {
  std::vector<QWidget*> r = boxesOf(form, kind);
  std::erase_if(r, [&](QWidget* b) { return was.count(b) > 0; });
  return r;
}

// How many storing boxes the window shows now, of all kinds.
inline int boxCount(QWidget* form) {
  int n = 0;
  for (BoxKind k : {BoxKind::Edit, BoxKind::Spin, BoxKind::List, BoxKind::Check, BoxKind::Option, BoxKind::Area})
    n += static_cast<int>(boxesOf(form, k).size());
  return n;
}

inline std::vector<FlexGrid*> gridsOf(QWidget* form) {
  std::vector<FlexGrid*> r;
  for (FlexGrid* g : form->findChildren<FlexGrid*>())
    if (g->isVisible() && g->isEnabled()) r.push_back(g);
  return r;
}

// Where the keys are now, read for the window form that has just opened.
inline KeysSpot keysSpotOf(QWidget* form) {
  KeysSpot k;
  k.read = true;
  const auto takes = [](const QWidget* c) { return c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus; };
  if (form)
    for (const QWidget* c : form->findChildren<QWidget*>())
      if (takes(c) && !c->focusProxy()) ++k.takers;
  QWidget* w = QApplication::focusWidget();
  if (!w || !form) return k;
  k.control = w->metaObject()->className();
  if (!w->objectName().isEmpty()) k.control += " " + w->objectName().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) k.control += " 「" + b->text().toStdString() + "」";
  if (w == form || w == form->window() || qobject_cast<QMdiSubWindow*>(w)) {
    k.control = "the window's frame (" + k.control + ")";
    return k;
  }
  if (!form->isAncestorOf(w)) {
    k.control += " of another window";
    k.elsewhere = takes(w) && !qobject_cast<QMdiSubWindow*>(w) && w != w->window();
    return k;
  }
  k.sound = takes(w);
  const std::vector<FlexGrid*> gs = gridsOf(form);
  for (std::size_t i = 0; i < gs.size(); ++i)
    if (gs[i] == w || gs[i]->viewport() == w) k.grid = static_cast<int>(i);
  return k;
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

// What a window shows beside the box `except`: the texts of its labels, of
// its other boxes (a list box's choice too) and of its grids' cells, and
// what its pictures hold drawn, in tree order.
inline std::string windowShows(QWidget* form, const QWidget* except = nullptr) {
  std::string r;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || w == except || (except && except->isAncestorOf(w))) continue;
    BoxKind k;
    if (auto* l = qobject_cast<QLabel*>(w)) r += l->text().toStdString() + "|";
    else if (auto* g = qobject_cast<FlexGrid*>(w)) {
      for (int row = 0; row < g->Rows(); ++row)
        for (int col = 0; col < g->Cols(); ++col) r += g->TextMatrix(row, col) + "\t";
      r += "|";
    } else if (auto* p = qobject_cast<PictureBox*>(w)) {
      const QImage& img = p->image();
      r += "picture " + std::to_string(qHashBits(img.constBits(), static_cast<std::size_t>(img.sizeInBytes()))) + "|";
    } else if (kindOf(w, k) && !qobject_cast<QLineEdit*>(w->parentWidget())) {
      r += shownOf(w) + "|";
    }
  }
  return r;
}

// A box whose window stays after the road: what the user gave it and where
// the keys were.
struct StayedBox {
  const BoxSpot& spot;
  QPointer<QWidget> box;
  QPointer<QWidget> keys;   // the control that had the keys as the value was given
  QPointer<FlexGrid> grid;  // a cell's grid; null for a box of its own
  std::string given;        // the value as the box showed it
  QString expect{};         // a text box's whole text once the next key (a 7) lands in it
};

// Why no road of the window starts from a box given its value, if so: the
// box sent the keys out of the window (the prints' date tick opens a window
// of its own).
inline std::string keysSentAway(const StayedBox& b, const QWidget* window) {
  if (b.keys && window->isAncestorOf(b.keys)) return {};
  return "the box sends the keys to " + typed_key_detail::nameOf(b.keys).toStdString() + " as it is given its value";
}

}  // namespace road_table_detail

// A button's caption as the user reads it (a wrapping button draws its own).
inline QString captionOf(QAbstractButton* b) {
  if (auto* w = qobject_cast<WrapButton*>(b)) return w->caption();
  return b->text();
}

namespace road_table_detail {

inline bool usable(const QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); }

// The captions of the buttons that take a window's entries, as the user
// reads them with their blanks taken out: OK and its kin, a chain's 次へ and
// 完了, the sorts' 終了, and the buttons named for what they do (削除,
// 変更, 駒書き換えを実行, 指定の授業を駒はずし...). The walk's probe of a box
// held for its window's own button and the modal rows both find the take by
// this list, after the window's default button.
inline bool takeCaption(QString c) {
  c.remove(u' ').remove(QChar(0x3000));
  static const QStringList kTakes = {
      QStringLiteral("OK"),         QString::fromUtf8("ＯＫ"),     QString::fromUtf8("決定"),
      QString::fromUtf8("設定"),     QString::fromUtf8("実行"),     QString::fromUtf8("はい"),
      QString::fromUtf8("次へ"),     QString::fromUtf8("完了"),     QString::fromUtf8("終了"),
      QString::fromUtf8("削除"),     QString::fromUtf8("変更"),     QString::fromUtf8("適用して終了"),
      QString::fromUtf8("駒書き換えを実行"), QString::fromUtf8("指定の授業を削除"),
      QString::fromUtf8("指定の授業を駒はずし"), QString::fromUtf8("指定の行事を設定する")};
  return kTakes.contains(c);
}

// The button that cancels: the window's cancel button, else キャンセル.
inline QAbstractButton* cancelOf(const QWidget& f) {
  if (QAbstractButton* b = fCancelButton(&f); usable(b)) return b;
  for (QPushButton* b : f.findChildren<QPushButton*>()) {
    QString c = captionOf(b);
    c.remove(u' ').remove(QChar(0x3000));
    if (usable(b) && (c == QString::fromUtf8("キャンセル") || c == QString::fromUtf8("ｷｬﾝｾﾙ") ||
                      c == QString::fromUtf8("取消") || c == QString::fromUtf8("中止")))
      return b;
  }
  return nullptr;
}

// The button that takes: the window's default button, else the first of a
// take's caption; none where the default button is the one that cancels (a
// window of 閉じる alone).
inline QAbstractButton* takeOf(const QWidget& f) {
  QAbstractButton* b = fDefaultButton(&f);
  if (!usable(b) || b == cancelOf(f)) b = nullptr;
  for (QPushButton* p : f.findChildren<QPushButton*>())
    if (!b && usable(p) && takeCaption(captionOf(p))) b = p;
  return b && b != cancelOf(f) ? b : nullptr;
}

// The pointer surfaces of a window: its grids (their cells' area) and its
// pictures, shown and enabled, in tree order.
inline std::vector<QWidget*> surfacesOf(QWidget* form) {
  std::vector<QWidget*> r;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (auto* g = qobject_cast<FlexGrid*>(w)) r.push_back(g->viewport());
    else if (qobject_cast<PictureBox*>(w)) r.push_back(w);
  }
  return r;
}

// Where the walk presses on a surface: a grid's first body cells, the first
// of its second body row; a picture's centre, or across a large one the
// places its tiles and cells start.
inline std::vector<QPoint> pointsOf(QWidget* surface) {
  std::vector<QPoint> r;
  if (auto* g = qobject_cast<FlexGrid*>(surface->parentWidget()); g && g->viewport() == surface) {
    for (int row = g->FixedRows(); row < std::min(g->Rows(), g->FixedRows() + 2); ++row)
      for (int col = g->FixedCols(); col < std::min(g->Cols(), g->FixedCols() + 6); ++col)
        r.push_back(g->cellRect(row, col).center());
    std::erase_if(r, [&](const QPoint& p) { return !surface->rect().contains(p); });
    return r;
  }
  const QSize z = surface->size();
  if (z.width() < 160 || z.height() < 120) return {QPoint(z.width() / 2, z.height() / 2)};
  // (the first cells of a timetable's picture are a few pixels wide)
  for (double y : {0.02, 0.08, 0.2, 0.35, 0.6})
    for (double x : {0.01, 0.04, 0.12, 0.3, 0.6}) r.push_back(QPoint(static_cast<int>(x * z.width()), static_cast<int>(y * z.height())));
  return r;
}

// A double click as the user's hand makes it: the first press and release,
// then the second press (the double click) and its release. The toolkit's
// test double click alone brings no press, and a surface that takes its
// place from the press (the slide plan's cell) would not know it.
inline void userDoubleClick(QWidget* on, const QPoint& at) {
  QPointer<QWidget> w(on);
  QTest::mousePress(on, Qt::LeftButton, {}, at);
  if (w) QTest::mouseRelease(on, Qt::LeftButton, {}, at);
  if (w) QTest::mouseDClick(on, Qt::LeftButton, {}, at);
}

// A button pressed where the user presses it: a tick or an option on its
// box (its middle may lie beyond its caption, where a click does nothing).
inline void userPress(QAbstractButton* b) {
  if (qobject_cast<QPushButton*>(b)) QTest::mouseClick(b, Qt::LeftButton);
  else QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The entries of a pop-up menu a user can choose, by their texts, each
// submenu opened as it opens for the user.
inline std::vector<std::vector<QString>> popupLeaves(QMenu* m, const std::vector<QString>& at = {}) {
  std::vector<std::vector<QString>> r;
  for (QAction* a : m->actions()) {
    if (a->isSeparator() || a->text().isEmpty() || !a->isVisible() || !a->isEnabled()) continue;
    std::vector<QString> p = at;
    p.push_back(a->text());
    if (a->menu()) {
      emit a->menu()->aboutToShow();
      QCoreApplication::processEvents();
      for (auto& l : popupLeaves(a->menu(), p)) r.push_back(l);
      emit a->menu()->aboutToHide();
    } else {
      r.push_back(p);
    }
  }
  return r;
}

// The entry of an opened pop-up menu by its texts, or null.
inline MenuItem* popupEntry(MenuItem* root, const std::vector<QString>& path) {
  QMenu* m = root ? root->menu() : nullptr;
  QAction* found = nullptr;
  for (std::size_t i = 0; m && i < path.size(); ++i) {
    found = nullptr;
    for (QAction* a : m->actions())
      if (a->text() == path[i] && a->isVisible() && a->isEnabled()) found = a;
    if (!found) return nullptr;
    if (i + 1 < path.size()) {
      m = found->menu();
      if (m) emit m->aboutToShow();
      QCoreApplication::processEvents();
    }
  }
  if (!found || !root->parent()) return nullptr;
  for (MenuItem* e : root->parent()->findChildren<MenuItem*>())
    if (e->action() == found) return e;
  return nullptr;
}

// The classes of the windows shown while it is installed: a window shown
// and gone again within a step (a dialog the walk closed, a run's message)
// is reached there.
class ShownForms : public QObject {
public:
  ShownForms() { qApp->installEventFilter(this); }
  ~ShownForms() override { qApp->removeEventFilter(this); }
  std::vector<std::string> classes;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* f = qobject_cast<Form*>(o))
        if (std::find(classes.begin(), classes.end(), f->ClassName()) == classes.end()) classes.push_back(f->ClassName());
    return false;
  }
};

// What one press shows: a window loaded, shown or met modal beyond the one
// pressed in. Made before the press, asked after it.
class PressWatch {
public:
  explicit PressWatch(const std::vector<std::string>& modalsSeen) : modals_(modalsSeen), count_(modalsSeen.size()) {
    for (const FormInfo& f : loadedForms()) before_.insert(f.id);
  }
  bool opened(const std::string& own) const {
    bool r = modals_.size() != count_;
    for (const std::string& c : shown_.classes) r = r || c != own;
    for (const FormInfo& f : loadedForms()) r = r || (!before_.count(f.id) && f.visible);
    return r;
  }
  // The classes of the windows shown beyond the one pressed in.
  std::vector<std::string> shown(const std::string& own) const {
    std::vector<std::string> r;
    for (const std::string& c : shown_.classes)
      if (c != own) r.push_back(c);
    return r;
  }

private:
  const std::vector<std::string>& modals_;
  std::size_t count_;
  std::set<int> before_;
  ShownForms shown_;
};

}  // namespace road_table_detail

// Calls back once when a widget other than from takes the keys.
class FocusInWatch : public QObject {
public:
  FocusInWatch(QWidget* from, std::function<void()> on) : from_(from), on_(std::move(on)) { qApp->installEventFilter(this); }
  ~FocusInWatch() override { stop(); }
  void stop() {
    if (on_) qApp->removeEventFilter(this);
    on_ = nullptr;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (on_ && e->type() == QEvent::FocusIn && o != from_ && o->isWidgetType()) {
      auto f = std::move(on_);
      stop();
      f();
    }
    return false;
  }

private:
  QWidget* from_;
  std::function<void()> on_;
};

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
    if (!under_.read(app, section, key, was) || was != value) writes.push_back({section, key, value, app});
    under_.write(app, section, key, value);
  }
  void remove(const std::string& app, const std::string& section, const std::string& key) override {
    std::string was;
    if (key.empty() || under_.read(app, section, key, was)) removes.push_back({section, key, was, app});
    under_.remove(app, section, key);
  }
  struct Write {
    std::string section, key, value, app;
  };
  std::vector<Write> writes;
  std::vector<Write> removes;  // each with the value it held

private:
  SettingsStore& under_;
};

namespace road_table_detail {

// An editable list takes typed text as a box does (one whose entries are
// all beyond the plain keys is chosen from, by Down).
inline bool editableList(QWidget* w) {
  auto* c = qobject_cast<QComboBox*>(w);
  if (!c || !c->isEditable()) return false;
  bool plain = false;
  for (int j = 0; j < c->count(); ++j) {
    const QString t = c->itemText(j).trimmed();
    plain = plain || (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() < 128; }));
  }
  return plain;
}

inline std::string controlName(QWidget* c) {
  return std::string(c->metaObject()->className()) + " 「" + labelOf(c) + "」";
}

// A settings key that a window's size and place write, as a change relays
// it out or the window closes: no entry.
inline bool placeKey(const std::string& key) {
  for (const char* p : {"diff", "Xp", "Yp", "XF", "YF", "XMAX", "YMAX", "wid", "Hei", "Hiritu", "Left", "Top", "Width",
                        "Height", "COLW"})
    if (key.find(p) != std::string::npos) return true;
  return false;
}

// Where two files' texts part, for a cell's report: the first line that
// differs, as each has it.
inline std::string firstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0, line = 1;
  while (at < a.size() && at < b.size() && a[at] == b[at]) line += a[at++] == '\n';
  if (at == a.size() && at == b.size()) return "the same";
  const auto lineOf = [at](const std::string& s) {
    const std::size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t start = from == std::string::npos || at == 0 ? 0 : from + 1;
    return s.substr(start, std::min<std::size_t>(s.find('\n', start) - start, 80));
  };
  return "line " + std::to_string(line) + " 「" + lineOf(a) + "」, not 「" + lineOf(b) + "」";
}

// A saved file's bytes past its first line, which holds the save's date
// and time: a second that turns between two saves is no change.
inline std::string pastFirstLine(const std::string& all) {
  const std::size_t eol = all.find('\n');
  return eol == std::string::npos ? all : all.substr(eol + 1);
}

}  // namespace road_table_detail

}  // namespace hm::test
