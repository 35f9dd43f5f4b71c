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
  std::string ownButton;     // held: the window's own button that stores it (OK)
  bool closeApplies = false; // held: the main window's close, はい to each question, saves it into the file
  bool literal = false;      // the file holds the typed text as typed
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
  WindowWays ways{};
  // A top-level window with a box the main close saves: the file that close
  // saves with nothing given (past its first line), to tell the entry's from.
  std::string plainClose{};
  // And a window with a box held for its own take: the file that take
  // leaves with nothing given, by the tick or option that enables the box.
  std::map<std::string, std::string> plainTakes{};
};

struct RoadTable {
  std::vector<WindowSpot> windows;
  std::vector<std::string> unreached;  // classes of the registry that no walk opened
};

// A caption with no close box (時間割名の変更 closes by its buttons only).
inline bool closeBoxMissing(QMdiSubWindow* sub) { return roadCloseBox(sub).isEmpty(); }

// The control Tab gives the keys to from w: the next in the focus chain
// that takes them (shown, enabled, and no part of another control); null
// when none is found.
inline QWidget* roadTabNext(QWidget* w) {
  for (QWidget* n = w ? w->nextInFocusChain() : nullptr; n && n != w; n = n->nextInFocusChain())
    if ((n->focusPolicy() & Qt::TabFocus) && n->isVisible() && n->isEnabled() && !n->focusProxy() &&
        n->window() == w->window())
      return n;
  return nullptr;
}

// Tab out of the box that has the keys (in, else the focused control) and
// back to it, as the user goes: Tab, then the key that leads back from where
// the keys went. That is Shift+Tab; but a box whose leaving gives the keys to
// a control of its choosing just before it in the Tab order (the group
// editor's 略称１ gives them to 略称２) is reached again from there by Tab.
// Either key selects the box's whole text, so the next key replaces it.
// Returns the control Tab left the keys on.
inline QWidget* roadTabOutAndBack(QWidget* in = nullptr) {
  if (!in) in = QApplication::focusWidget();
  if (!in) return nullptr;
  QTest::keyClick(in, Qt::Key_Tab);
  QCoreApplication::processEvents();
  QWidget* out = QApplication::focusWidget();
  const bool sent = out && out != in && roadTabNext(in) != out && roadTabNext(out) == in;
  if (sent) roadKey(Qt::Key_Tab);
  else roadKey(Qt::Key_Backtab, Qt::ShiftModifier);
  return out;
}

enum class GenRoad {
  Maximise,      // the caption's maximise button
  RestoreBar,    // typed in the maximised window, then the menu bar's restore button
  RestoreMenu,   // typed in the maximised window, then the window menu's 元のサイズに戻す
  Minimise,      // the caption's minimise button, then ウィンドウ > the window
  MinimiseMenu,  // the window menu's 最小化, then ウィンドウ > the window
  CtrlF6,        // Ctrl+F6 to the status window (時間割情報) and back
  CtrlTab,       // Ctrl+Tab there and back
  WindowList,    // ウィンドウ > 時間割情報, ウィンドウ > the window
  AltTab,        // another program's window activated, then the program again
  Save,          // ファイル's save: the builder's 上書き保存, the tool's 名前を付けて保存
  Command,       // a plain command: the builder's 情報表示, the tool's マークヘルプ
  CloseCancel,   // the main window's close, キャンセル
  CloseYes,      // the main window's close, はい (保存)
  CloseNo,       // the main window's close, いいえ
  CloseClean,    // the file just saved, the entry, the main window's close, はい
  CloseOpened,   // the file just opened, the entry, the main window's close, はい
  // A window that applies its entries as it closes: its own close box and
  // its question answered.
  OwnCloseYes,
  OwnCloseNo,
  OwnCloseCancel,
  TabOutAndBack,  // Tab out of the box to the window's next control, and back (roadTabOutAndBack)
};

const char* genRoadName(GenRoad r) {
  switch (r) {
    case GenRoad::Maximise: return "Maximise";
    case GenRoad::RestoreBar: return "RestoreByBarButton";
    case GenRoad::RestoreMenu: return "RestoreByWindowMenu";
    case GenRoad::Minimise: return "MinimiseAndBack";
    case GenRoad::MinimiseMenu: return "MinimiseByMenuAndBack";
    case GenRoad::CtrlF6: return "CtrlF6AwayAndBack";
    case GenRoad::CtrlTab: return "CtrlTabAwayAndBack";
    case GenRoad::WindowList: return "WindowMenuAwayAndBack";
    case GenRoad::AltTab: return "AltTabAwayAndBack";
    case GenRoad::Save: return "Save";
    case GenRoad::Command: return "Command";
    case GenRoad::CloseCancel: return "MainCloseCancel";
    case GenRoad::CloseYes: return "MainCloseYes";
    case GenRoad::CloseNo: return "MainCloseNo";
    case GenRoad::CloseClean: return "SavedThenMainCloseYes";
    case GenRoad::CloseOpened: return "OpenedThenMainCloseYes";
    case GenRoad::OwnCloseYes: return "OwnCloseYes";
    case GenRoad::OwnCloseNo: return "OwnCloseNo";
    case GenRoad::OwnCloseCancel: return "OwnCloseCancel";
    case GenRoad::TabOutAndBack: return "TabOutAndBack";
  }
  return "";
}

constexpr GenRoad kGenRoads[] = {GenRoad::Maximise,     GenRoad::RestoreBar, GenRoad::RestoreMenu, GenRoad::Minimise,
                                 GenRoad::MinimiseMenu, GenRoad::CtrlF6,     GenRoad::CtrlTab,     GenRoad::WindowList,
                                 GenRoad::AltTab,
                                 GenRoad::Save,         GenRoad::Command,    GenRoad::CloseCancel, GenRoad::CloseYes,
                                 GenRoad::CloseNo,      GenRoad::CloseClean, GenRoad::CloseOpened, GenRoad::OwnCloseYes,
                                 GenRoad::OwnCloseNo,   GenRoad::OwnCloseCancel, GenRoad::TabOutAndBack};


// Alt+Tab to another program and back, as the window manager does it: a
// window of another program takes the activation, then the user's window
// (back: the program's main window, or its top-level window) has it again.
inline bool roadOtherProgramAndBack(QWidget* back) {
  QWidget elsewhere;
  elsewhere.setWindowTitle(QStringLiteral("another program"));
  elsewhere.resize(240, 120);
  elsewhere.show();
  elsewhere.activateWindow();
  if (!QTest::qWaitForWindowActive(&elsewhere)) return false;
  back->activateWindow();
  return QTest::qWaitForWindowActive(back);
}

// A program's menus the roads use: its save entry (ファイル's), and a
// command (a plain one that opens no window) by its bar menu's key.
struct RoadMenus {
  QString save;
  Qt::Key commandKey;
  QString command;
  const char* commandItem;  // the command's menu item, counted as it runs
};

// A road walked in a program's main window from the user's child window
// (sub) beside another (other): what it did, and what it found wrong.
struct RoadRun {
  MdiForm* main;
  RowBoxes& boxes;
  RoadMenus menus;
  bool closed = false, saved = false, ownClosed = false;
  int ran = 0;
  std::vector<std::string> wrong{};
  void check(bool ok, const std::string& what) {
    if (!ok) wrong.push_back(what);
  }
  void walk(QMdiSubWindow* sub, QMdiSubWindow* other, GenRoad road) {
    const auto windowMenuTo = [](QMdiSubWindow* to) {
      roadKey(Qt::Key_W, Qt::AltModifier);
      // The list shows a caption's "&" as it stands: its entry doubles it.
      QString doubled = to->windowTitle();
      doubled.replace(u'&', QStringLiteral("&&"));
      return roadChoose(to->windowTitle(), doubled);
    };
    switch (road) {
      case GenRoad::Maximise: roadWinState(sub, WinState::Maximised); break;
      case GenRoad::RestoreBar: {
        QWidget* corner = main->menuBar()->cornerWidget(Qt::TopRightCorner);
        check(corner && corner->isVisible(), "the menu bar shows the restore button");
        if (corner)
          QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() / 2, corner->height() / 2));
        QCoreApplication::processEvents();
        check(!sub->isMaximized(), "the window is restored");
        break;
      }
      case GenRoad::RestoreMenu:
        sub->showSystemMenu();
        QCoreApplication::processEvents();
        check(roadChoose(QString::fromUtf8("元のサイズに戻す"), "Restore"), "the window menu's 元のサイズに戻す");
        roadMenusClose();
        QCoreApplication::processEvents();
        check(!sub->isMaximized(), "the window is restored");
        break;
      case GenRoad::Minimise:
      case GenRoad::MinimiseMenu:
        roadWinState(sub, road == GenRoad::Minimise ? WinState::Minimised : WinState::MinimisedByMenu);
        check(sub->isMinimized(), "the window is an icon");
        check(windowMenuTo(sub), "ウィンドウ lists the window");
        QCoreApplication::processEvents();
        break;
      case GenRoad::CtrlF6:
      case GenRoad::CtrlTab: {
        const Qt::Key k = road == GenRoad::CtrlF6 ? Qt::Key_F6 : Qt::Key_Tab;
        roadKey(k, Qt::ControlModifier);
        check(main->mdiArea()->activeSubWindow() != sub, "another window takes over");
        // Round the open windows until the user's is in front again.
        for (int i = 0; i < 8 && main->mdiArea()->activeSubWindow() != sub; ++i) roadKey(k, Qt::ControlModifier);
        break;
      }
      case GenRoad::WindowList:
        check(windowMenuTo(other), "ウィンドウ > 時間割情報");
        check(main->mdiArea()->activeSubWindow() == other, "the other window takes over");
        check(windowMenuTo(sub), "ウィンドウ > the window");
        break;
      case GenRoad::AltTab:
        check(roadOtherProgramAndBack(main), "the program has the activation again");
        break;
      case GenRoad::Save:
        roadKey(Qt::Key_F, Qt::AltModifier);
        saved = roadChoose(menus.save);
        // A menu that does not open leaves the bar lit: the user's Escape.
        if (!saved) roadKey(Qt::Key_Escape);
        break;
      case GenRoad::Command:
        main->menus().item(menus.commandItem)->Click = [this] { ++ran; };
        roadKey(menus.commandKey, Qt::AltModifier);
        if (!roadChoose(menus.command)) roadKey(Qt::Key_Escape);
        break;
      case GenRoad::CloseCancel:
      case GenRoad::CloseYes:
      case GenRoad::CloseNo:
      case GenRoad::CloseClean:
      case GenRoad::CloseOpened:
        boxes.answer = road == GenRoad::CloseCancel ? MsgAnswer::Cancel
                       : road == GenRoad::CloseNo   ? MsgAnswer::No
                                                    : MsgAnswer::Yes;
        closed = main->close();
        saved = road == GenRoad::CloseYes;
        break;
      case GenRoad::TabOutAndBack: {
        QWidget* in = QApplication::focusWidget();
        check(roadTabOutAndBack() != in, "Tab takes the keys out of the box");
        break;
      }
      case GenRoad::OwnCloseYes:
      case GenRoad::OwnCloseNo:
      case GenRoad::OwnCloseCancel: {
        boxes.answer = road == GenRoad::OwnCloseYes  ? MsgAnswer::Yes
                       : road == GenRoad::OwnCloseNo ? MsgAnswer::No
                                                     : MsgAnswer::Cancel;
        bool switched = false;
        roadChild(Road::CloseBox, sub->widget(), sub, other, "", false, ownClosed, switched);
        ownClosed = !sub || !sub->isVisible();
        break;
      }
    }
    roadMenusClose();
    QCoreApplication::processEvents();
  }
};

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
    under_.remove(app, section, key);
  }
  struct Write {
    std::string section, key, value, app;
  };
  std::vector<Write> writes;

private:
  SettingsStore& under_;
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
    // The tables read the boxes, the store, the file and where the keys
    // go, never pixels: their windows are not painted, which took two
    // thirds of a walk's time. What the user sees drawn is the desktop
    // run's to check.
    static const bool unpainted = [] {
      struct NoPaint : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
          return e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest;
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
        const QString caption = modalPending.front().button;
        modalPending.erase(modalPending.begin());
        *clickPending = true;
        QTimer::singleShot(0, qApp, [pending = clickPending, p, caption] {
          *pending = false;
          if (QAbstractButton* b = p ? buttonOf(p, caption) : nullptr) road_table_detail::userPress(b);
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
          QTest::mouseClick(on, Qt::LeftButton, {}, s.at);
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
    // A box that a tick or an option enables: that pressed first.
    if (!b.enabler.empty()) {
      QAbstractButton* e = buttonOf(f, QString::fromStdString(b.enabler));
      if (!e) return nullptr;
      road_table_detail::userPress(e);
      QCoreApplication::processEvents();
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

// A button that leaves its window open with more boxes shown than before
// (全て表示 of the detail sheets): the window in that state is a family of
// its own, whose boxes are probed too. boxesBefore: the window's box count
// before the press, else -1.
inline void reachShownBoxes(std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& via,
                            int boxesBefore) {
  if (boxesBefore < 0 || via.steps.empty() || via.steps.back().button.isEmpty()) return;
  const std::string& window = via.steps.back().window;
  Form* w = fFormFind(window);
  if (!w || !w->isVisible()) return;
  const int now = boxCount(w);
  if (now <= boxesBefore || !seen.insert(window + "|boxes " + std::to_string(now)).second) return;
  Opening o = via;
  o.window = window;
  int n = 1;
  for (const Opening& d : todo) n += d.window == window;
  o.family = window + "Mode" + std::to_string(n);
  todo.push_back(o);
}

// The modal windows the last reach met, in turn.
inline std::vector<std::string>& modalsMet() {
  static std::vector<std::string> met;
  return met;
}

// The messages the last reach gave, in turn.
inline std::vector<ScriptedDialogs::Shown>& messagesMet() {
  static std::vector<ScriptedDialogs::Shown> met;
  return met;
}

// Whether one of the messages from `from` on refuses (OK alone; a
// beginner's guide is none).
inline bool refusedFrom(const std::vector<ScriptedDialogs::Shown>& shown, std::size_t from) {
  for (std::size_t i = from; i < shown.size(); ++i)
    if (shown[i].kind == "msgbox" && shown[i].buttons == MsgButtons::OK &&
        shown[i].text.find("ガイドメッセージ") == std::string::npos)
      return true;
  return false;
}

// The windows a menu entry, then the buttons of the windows it opened, open;
// true when the step showed any window beyond its own. again: a class met
// once more in another mode than the one its caption tells (提案の表示 by
// 移動提案 after 振替提案), with the mode's name: walked again.
template <class Maker>
bool reach(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& via,
                  bool direct = false, int boxesBefore = -1,
                  const std::pair<std::string, std::string>& again = {}) {
  Maker m;
  m.up();
  ScriptedDialogs quiet;
  ScopedDialogService scope(&quiet);
  std::set<int> before;
  for (const FormInfo& f : loadedForms()) before.insert(f.id);
  ShownForms shown;
  m.openBy(via);
  // First the entries that open their window at once: a window reached on
  // the way through another's question is reached there only if no entry
  // opens it directly.
  // What the step showed beyond the window it starts from.
  const std::string from = via.steps.empty() ? std::string() : via.steps.back().window;
  modalsMet() = m.modalsSeen;
  messagesMet() = quiet.shown;
  bool showed = !m.modalsSeen.empty();
  for (const std::string& c : shown.classes) showed = showed || c != from;
  if (direct && !m.modalsSeen.empty()) {
    m.down();
    return showed;
  }
  for (const std::string& modal : m.modalsSeen)
    if (seen.insert(modal).second) {
      Opening o = via;
      o.window = modal;
      o.family = modal;
      o.modal = true;
      t.windows.push_back({o, {}, "modal"});
    }
  if (std::getenv("HM_ROADS_TRACE")) {
    std::string met;
    for (const std::string& c : shown.classes) met += " " + c;
    for (const std::string& c : m.modalsSeen) met += " modal:" + c;
    std::fprintf(stderr, "reach %s ->%s\n", describe(via.steps).c_str(), met.c_str());
  }
  // A window shown and gone within the step: reached there, as a modal one.
  std::set<std::string> open;
  for (const FormInfo& f : loadedForms())
    if (f.visible) open.insert(f.className);
  for (const std::string& c : shown.classes)
    if (!open.count(c) && seen.insert(c).second) {
      Opening o = via;
      o.window = c;
      o.family = c;
      o.modal = true;
      t.windows.push_back({o, {}, "shown and closed within its step"});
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
    std::string mode = f.className + "|" + title.toStdString();
    if (f.className == again.first) mode += "|" + again.second;
    if (const std::string way = m.wayMode(via); !way.empty()) mode += "|" + way;
    if (seen.count(mode) || (seen.count(f.className) && title.isEmpty() && f.className != again.first)) continue;
    const bool met = seen.count(f.className) != 0;
    seen.insert(f.className);
    seen.insert(mode);
    Opening o = via;
    o.window = f.className;
    o.family = f.className;
    if (met) {
      int n = 1;
      for (const Opening& d : todo) n += d.window == f.className;
      o.family += "Mode" + std::to_string(n);
    }
    todo.push_back(o);
  }
  reachShownBoxes(seen, todo, via, boxesBefore);
  m.down();
  return showed;
}

// The buttons of an opened window that open further windows; returns the
// buttons that by themselves only refuse (採用 before a proposal is chosen).
template <class Maker>
std::vector<QString> reachButtons(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo,
                                  const Opening& op) {
  std::vector<QString> captions, refusing;
  std::size_t opening = 0;  // the messages the window's opening gives
  // The presses that open a window after another: an option the buttons
  // read (the prints' kind), or a tick that enables a button (the date, the
  // masks); and a tick that opens a window by itself.
  std::vector<std::pair<QString, QString>> pairs;
  std::vector<QString> ticks;
  QString firstTick;
  int boxes = -1;
  {
    Maker m;
    m.up();
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    QPointer<Form> f = m.openBy(op);
    opening = quiet.shown.size();
    const auto pushes = [&] {
      std::vector<QString> r;
      for (QAbstractButton* b : f ? f->findChildren<QAbstractButton*>() : QList<QAbstractButton*>{})
        if (qobject_cast<QPushButton*>(b) && b->isVisible() && b->isEnabled() && !captionOf(b).isEmpty()) r.push_back(captionOf(b));
      return r;
    };
    if (f && static_cast<QWidget*>(f.data()) != m.walkMain()) {
      captions = pushes();
      boxes = boxCount(f);
      std::vector<QString> options, checks;
      for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !captionOf(b).isEmpty()) {
          if (qobject_cast<QRadioButton*>(b) && !b->isChecked()) options.push_back(captionOf(b));
          if (qobject_cast<QCheckBox*>(b)) checks.push_back(captionOf(b));
          // A window whose buttons want something ticked first (the prints'
          // choice of classes): its first tick, then each button.
          if (qobject_cast<QCheckBox*>(b) && !b->isChecked() && firstTick.isEmpty()) firstTick = captionOf(b);
        }
      for (const QString& o : options) {
        if (!f) break;
        QAbstractButton* b = Maker::buttonOf(f, o);
        if (!b) continue;  // disabled by an earlier press
        userPress(b);
        QCoreApplication::processEvents();
        for (const QString& c : pushes()) pairs.push_back({o, c});
      }
      for (const QString& c : checks) {
        if (!f) break;
        QAbstractButton* b = Maker::buttonOf(f, c);
        if (!b) continue;
        const std::vector<QString> was = pushes();
        const PressWatch watch(m.modalsSeen);
        userPress(b);
        QCoreApplication::processEvents();
        if (!f || !f->isVisible()) break;
        if (watch.opened(op.window)) ticks.push_back(c);
        for (const QString& p : pushes())
          if (std::find(was.begin(), was.end(), p) == was.end()) pairs.push_back({c, p});
        if (QAbstractButton* back = f ? Maker::buttonOf(f, c) : nullptr) {
          userPress(back);
          QCoreApplication::processEvents();
        }
      }
    }
    m.down();
  }
  // A button that opens a window by itself may open another after an
  // option; one that opens none (閉じる, a size) is not tried after each.
  std::set<QString> opens;
  for (const QString& c : captions) {
    Opening via = op;
    via.steps.push_back({{}, op.window, c});
    if (reach<Maker>(t, seen, todo, via, false, boxes)) opens.insert(c);
    if (refusedFrom(messagesMet(), opening)) refusing.push_back(c);
  }
  std::erase_if(pairs, [&](const std::pair<QString, QString>& p) {
    return std::find(captions.begin(), captions.end(), p.second) != captions.end() && !opens.count(p.second);
  });
  if (!firstTick.isEmpty())
    for (const QString& c : captions) pairs.push_back({firstTick, c});
  for (const QString& c : ticks) {
    Opening via = op;
    via.steps.push_back({{}, op.window, c});
    reach<Maker>(t, seen, todo, via);
  }
  for (const auto& [first, c] : pairs) {
    Opening via = op;
    via.steps.push_back({{}, op.window, first});
    via.steps.push_back({{}, op.window, c});
    reach<Maker>(t, seen, todo, via);
  }
  return refusing;
}

// The buttons of a modal window that open further windows.
template <class Maker>
void reachModalButtons(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& op,
                       bool pairs = true) {
  std::vector<QString> captions, ticks;
  {
    Maker m;
    m.up();
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    m.openBy(op);
    captions = m.modalButtons[op.window];
    ticks = m.modalTicks[op.window];
    m.down();
  }
  const auto press = [&](const QString& c) {
    OpenStep s;
    s.window = op.window;
    s.button = c;
    s.inModal = true;
    return s;
  };
  // The chain goes on from each window a press opens: a window of a chain
  // met first on another way is walked on this one too, once for each
  // menu entry the way starts from.
  static std::set<std::string> chained;
  std::set<QString> opens;
  const auto onward = [&](const Opening& via, const QString& c) {
    const bool showed = reach<Maker>(t, seen, todo, via);
    std::vector<std::string> next;
    for (const std::string& n : modalsMet()) {
      bool on = n != op.window;
      for (const OpenStep& s : via.steps) on = on && !(s.inModal && s.window == n);
      if (on && std::find(next.begin(), next.end(), n) == next.end()) next.push_back(n);
    }
    if (showed || !next.empty()) opens.insert(c);
    for (const std::string& n : next) {
      const std::string key = describe({via.steps.front()}) + "|" + n;
      if (via.steps.size() >= 6 || !chained.insert(key).second) continue;
      Opening o = via;
      o.window = n;
      reachModalButtons<Maker>(t, seen, todo, o, false);
    }
  };
  for (const QString& c : captions) {
    Opening via = op;
    via.steps.push_back(press(c));
    onward(via, c);
  }
  // A choice the window's buttons need first (a class ticked before 次へ,
  // the rooms asked for): the first tick of each group, then each button
  // that leads on by itself; on the window's first way only.
  for (const QString& k : pairs ? ticks : std::vector<QString>{})
    for (const QString& c : captions) {
      if (!opens.count(c)) continue;
      Opening via = op;
      via.steps.push_back(press(k));
      via.steps.push_back(press(c));
      onward(via, c);
    }
}

// The presses on an opened window's grids and pictures that open further
// windows: each place's double click, and each entry of the pop-up menu its
// right click opens.
// refusing: the window's buttons that refuse until a place is chosen, each
// pressed after each click that opens nothing.
template <class Maker>
void reachPointer(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& op,
                  const std::vector<QString>& refusing = {}) {
  std::vector<OpenStep> presses;
  // Each pop-up menu met: its entries, and the places it opened at (an
  // entry may need the place of a piece, not of a heading).
  struct Popup {
    std::vector<std::vector<QString>> entries;
    std::vector<std::pair<int, QPoint>> at;
  };
  std::map<std::string, Popup> popups;
  std::vector<std::string> menuOrder;
  // Every place of every surface, found in the first start; each is tried
  // by a click, then by a double click.
  std::vector<std::pair<int, QPoint>> places;
  std::size_t next = 0;
  for (int start = 0; start < 24; ++start) {
    Maker m;
    m.up();
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    QPointer<Form> f = m.openBy(op);
    if (!f || static_cast<QWidget*>(f.data()) == m.walkMain()) {
      m.down();
      return;
    }
    const auto surfaceAt = [&](int si) -> QWidget* {
      const std::vector<QWidget*> ss = f ? surfacesOf(f) : std::vector<QWidget*>{};
      return si < static_cast<int>(ss.size()) ? ss[static_cast<std::size_t>(si)] : nullptr;
    };
    if (start == 0) {
      const std::vector<QWidget*> ss = surfacesOf(f);
      for (std::size_t si = 0; si < ss.size(); ++si)
        for (const QPoint& p : pointsOf(ss[si])) places.push_back({static_cast<int>(si), p});
      // The right clicks first, with nothing chosen: the menus they open.
      for (const auto& [si, p] : places) {
        QWidget* on = surfaceAt(si);
        if (!on) break;
        Menus::setPopupChooser([&, si = si, p = p](MenuItem* root) -> MenuItem* {
          if (!root || !root->menu()) return nullptr;
          Popup& u = popups[root->Name()];
          if (u.at.empty()) {
            menuOrder.push_back(root->Name());
            u.entries = popupLeaves(root->menu());
          }
          u.at.push_back({si, p});
          return nullptr;
        });
        QTest::mouseClick(on, Qt::RightButton, {}, p);
        Menus::setPopupChooser(nullptr);
        QCoreApplication::processEvents();
        roadMenusClose();
      }
      m.down();
      continue;
    }
    // The presses in turn; one that opens something starts the window
    // again for the next.
    bool opened = false;
    for (; next < places.size() * 2 && !opened; ++next) {
      const auto& [si, p] = places[next / 2];
      const bool single = next % 2 == 0;
      QWidget* on = surfaceAt(si);
      if (!on) break;
      const PressWatch watch(m.modalsSeen);
      if (single) QTest::mouseClick(on, Qt::LeftButton, {}, p);
      else userDoubleClick(on, p);
      QCoreApplication::processEvents();
      flushDeletes();
      opened = !f || !f->isVisible() || watch.opened(op.window);
      if (opened) {
        OpenStep s{{}, op.window, {}, si, p, {}};
        s.click = single;
        presses.push_back(s);
      }
    }
    m.down();
    if (next >= places.size() * 2 || !opened) break;
  }
  // A button that refuses until a place is chosen (採用 before a proposal
  // is clicked): each place clicked, then the button, in one start, until
  // the button takes a place or opens a window; the pair is a way if the
  // button took the place and opened one. (A button that opens a window as
  // it refuses, 残り駒処理 with its message, is no chooser: one press ends it.)
  std::vector<std::vector<OpenStep>> chosen;
  for (const QString& c : refusing) {
    std::size_t at = 0;
    bool done = false;
    for (int start = 0; start < 24 && at < places.size() && !done; ++start) {
      Maker m;
      m.up();
      ScriptedDialogs quiet;
      ScopedDialogService scope(&quiet);
      QPointer<Form> f = m.openBy(op);
      for (bool again = false; f && f->isVisible() && at < places.size() && !again; ++at) {
        const auto& [si, p] = places[at];
        const std::vector<QWidget*> ss = surfacesOf(f);
        QWidget* on = si < static_cast<int>(ss.size()) ? ss[static_cast<std::size_t>(si)] : nullptr;
        if (on) QTest::mouseClick(on, Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
        flushDeletes();
        // (a click may show a window beside, as 提案の表示 its drawing)
        QAbstractButton* b = on && f && f->isVisible() ? Maker::buttonOf(f, c) : nullptr;
        if (!b) {
          again = true;
          continue;
        }
        const PressWatch press(m.modalsSeen);
        const std::size_t said = quiet.shown.size();
        userPress(b);
        QCoreApplication::processEvents();
        flushDeletes();
        const bool took = !refusedFrom(quiet.shown, said);
        const bool opened = press.opened(op.window);
        if (took && opened) {
          OpenStep s{{}, op.window, {}, si, p, {}};
          s.click = true;
          chosen.push_back({s, OpenStep{{}, op.window, c}});
        }
        done = took || opened;
        again = done || !f || !f->isVisible();
      }
      m.down();
    }
  }
  for (const OpenStep& s : presses) {
    Opening via = op;
    via.steps.push_back(s);
    reach<Maker>(t, seen, todo, via);
  }
  for (const std::vector<OpenStep>& pair : chosen) {
    Opening via = op;
    via.steps.insert(via.steps.end(), pair.begin(), pair.end());
    reach<Maker>(t, seen, todo, via);
  }
  // Each entry chosen at the places its menu opened at, in one start, until
  // one opens a window (an entry may need the place of a piece, not of a
  // heading); that place is the entry's way. A window that an earlier
  // entry of the same menu opened is that window in the entry's mode (振替提案
  // and 移動提案 open 提案の表示 to swap and to push): walked again.
  for (const std::string& name : menuOrder) {
    const Popup& u = popups[name];
    std::set<std::string> opened;
    for (const std::vector<QString>& e : u.entries) {
      int found = -1;
      std::vector<std::string> shows;
      {
        Maker m;
        m.up();
        ScriptedDialogs quiet;
        ScopedDialogService scope(&quiet);
        QPointer<Form> f = m.openBy(op);
        for (std::size_t i = 0; f && f->isVisible() && i < u.at.size() && found < 0; ++i) {
          const std::vector<QWidget*> ss = surfacesOf(f);
          if (u.at[i].first >= static_cast<int>(ss.size())) break;
          const PressWatch watch(m.modalsSeen);
          Menus::setPopupChooser([&](MenuItem* root) { return popupEntry(root, e); });
          QTest::mouseClick(ss[static_cast<std::size_t>(u.at[i].first)], Qt::RightButton, {}, u.at[i].second);
          Menus::setPopupChooser(nullptr);
          QCoreApplication::processEvents();
          flushDeletes();
          if (watch.opened(op.window)) found = static_cast<int>(i), shows = watch.shown(op.window);
        }
        m.down();
      }
      if (found < 0) continue;
      Opening via = op;
      via.steps.push_back({{}, op.window, {}, u.at[static_cast<std::size_t>(found)].first,
                           u.at[static_cast<std::size_t>(found)].second, e});
      std::pair<std::string, std::string> again;
      for (const std::string& c : shows)
        if (!opened.insert(c).second && again.first.empty()) again = {c, e.back().toStdString()};
      reach<Maker>(t, seen, todo, via, false, -1, again);
    }
  }
}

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

// Every control of the window's widget tree (treeControls) is one of its
// boxes, or listed with why it is none. A control that is disabled as the
// window opens is a box once a tick or an option of the window enables it:
// each tick and option pressed in turn (and back), and the boxes it
// enables are probed after it. boxed: the boxes found as the window opened.
template <class Maker>
void accountControls(Maker& m, QPointer<Form> f, WindowSpot& w, std::vector<BoxSpot>& spots,
                     const std::set<QWidget*>& boxed) {
  std::vector<std::pair<QPointer<QWidget>, std::string>> rest;
  for (QWidget* c : treeControls(f)) {
    if (boxed.count(c)) continue;
    const std::string why = readOnlyControl(c) ? "read-only: it shows a value and takes no entry"
                            : !c->isEnabled()  ? "disabled, and no tick or option of the window enables it"
                                               : "";
    rest.push_back({c, why});
  }
  std::vector<QString> presses;
  const bool anyOff = std::any_of(rest.begin(), rest.end(), [](const auto& r) { return r.first && !r.first->isEnabled(); });
  for (QAbstractButton* b : anyOff ? f->findChildren<QAbstractButton*>() : QList<QAbstractButton*>{})
    if (b->isVisible() && b->isEnabled() && !captionOf(b).isEmpty() &&
        (qobject_cast<QCheckBox*>(b) || (qobject_cast<QRadioButton*>(b) && !b->isChecked())))
      presses.push_back(captionOf(b));
  std::set<QWidget*> enabled;
  int pressNo = 0;
  for (const QString& caption : presses) {
    ++pressNo;
    QAbstractButton* b = f && f->isVisible() ? Maker::buttonOf(f, caption) : nullptr;
    if (!b) continue;
    // Back as it was: a tick pressed again, the option that was on.
    QPointer<QAbstractButton> back = b;
    if (qobject_cast<QRadioButton*>(b))
      for (QRadioButton* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (o->isChecked()) back = o;
    const PressWatch watch(m.modalsSeen);
    userPress(b);
    QCoreApplication::processEvents();
    flushDeletes();
    if (!f || !f->isVisible() || watch.opened(w.opening.window)) break;
    for (const auto& [c, why] : rest) {
      BoxKind k;
      if (!c || enabled.count(c) || readOnlyControl(c) || !c->isEnabled() || !kindOf(c, k)) continue;
      const std::vector<QWidget*> bs = boxesOf(f, k);
      const auto at = std::find(bs.begin(), bs.end(), c.data());
      if (at == bs.end()) continue;
      BoxSpot s;
      s.kind = k;
      s.index = static_cast<int>(at - bs.begin());
      s.editable = editableList(c);
      s.enabler = caption.toStdString();
      s.enablerNo = pressNo;
      spots.push_back(s);
      enabled.insert(c);
    }
    if (back && back->isVisible() && back->isEnabled() && (back != b || qobject_cast<QCheckBox*>(b))) {
      userPress(back);
      QCoreApplication::processEvents();
    }
  }
  for (const auto& [c, why] : rest) {
    if (!c || enabled.count(c)) continue;
    if (why.empty()) w.unaccounted.push_back(controlName(c));
    else w.unboxed.push_back(controlName(c) + ": " + why);
  }
}

// A settings key that a window's size and place write, as a change relays
// it out or the window closes: no entry.
inline bool placeKey(const std::string& key) {
  for (const char* p : {"diff", "Xp", "Yp", "XF", "YF", "XMAX", "YMAX", "wid", "Hei", "Hiritu", "Left", "Top", "Width",
                        "Height", "COLW"})
    if (key.find(p) != std::string::npos) return true;
  return false;
}

// A saved file's bytes past its first line, which holds the save's date
// and time: a second that turns between two saves is no change.
inline std::string pastFirstLine(const std::string& all) {
  const std::size_t eol = all.find('\n');
  return eol == std::string::npos ? all : all.substr(eol + 1);
}

// The probe's first look at the opened window: its caption's buttons, its
// boxes of their own (and those a tick or an option enables), every other
// control of its tree accounted for, and how many grids it has; false when
// it does not open again.
template <class Maker>
bool probeBoxes(WindowSpot& w, std::vector<BoxSpot>& spots, int& grids) {
  Maker m;
  m.up();
  ScriptedDialogs quiet;
  ScopedDialogService scope(&quiet);
  Form* f = m.openBy(w.opening);
  if (!f) {
    w.note = "does not open again";
    m.down();
    return false;
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
    w.canMax = sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    w.canMin = sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    w.canClose = !closeBoxMissing(sub);
  } else {
    w.child = false;
  }
  std::set<QWidget*> boxed;
  for (BoxKind k : {BoxKind::Edit, BoxKind::Spin, BoxKind::List, BoxKind::Check, BoxKind::Option, BoxKind::Area}) {
    const std::vector<QWidget*> bs = boxesOf(f, k);
    for (int i = 0; i < static_cast<int>(bs.size()); ++i) {
      BoxSpot s;
      s.kind = k;
      s.index = i;
      s.editable = editableList(bs[static_cast<std::size_t>(i)]);
      spots.push_back(s);
      boxed.insert(bs[static_cast<std::size_t>(i)]);
    }
  }
  accountControls<Maker>(m, f, w, spots, boxed);
  grids = f ? static_cast<int>(gridsOf(f).size()) : 0;
  m.down();
  return true;
}

// The cells of each grid of the window: the first row of its body, each
// column, with what a cell opens there (an editor or a list).
template <class Maker>
void probeCells(const WindowSpot& w, int grids, std::vector<BoxSpot>& spots) {
  for (int g = 0; g < grids; ++g) {
    Maker c;
    c.up();
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    Form* cf = c.openBy(w.opening);
    const std::vector<FlexGrid*> gs = cf ? gridsOf(cf) : std::vector<FlexGrid*>{};
    if (g < static_cast<int>(gs.size())) {
      FlexGrid* grid = gs[static_cast<std::size_t>(g)];
      const int row = grid->FixedRows();
      for (int col = grid->FixedCols(); col < std::min(grid->Cols(), 16) && cf && cf->isVisible(); ++col) {
        if (QWidget* e = Maker::cellOpen(cf, grid, row, col)) {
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
}

// One try of a value in the box on a fresh start: given, the box left by
// Tab, and where the value went (the settings key that took it, else the
// file, else held by the window until it closes, else nothing). False when
// the box did not take it (refused, turned into another value, unchanged),
// with why in s.why; stop is set when no further try can be made.
template <class Maker>
bool probeEntry(const WindowSpot& w, BoxSpot& s, std::size_t t, std::vector<std::string>& tries, bool& stop) {
  const bool text = s.kind == BoxKind::Edit || s.kind == BoxKind::Area || s.kind == BoxKind::CellEdit || s.editable;
  Maker p;
  p.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  QPointer<Form> pf = p.openBy(w.opening);
  QWidget* box = pf ? p.boxAt(pf, s) : nullptr;
  // The messages the opening gives (a warning that lessons exist, the
  // notice of what a choice before it deleted) are said before any
  // entry: none of them refuses it.
  const std::size_t opened = q.shown.size();
  if (box && text) {
    const std::vector<std::string> c = Maker::candidates(box);
    if (t < c.size()) tries = c;
    else box = nullptr;
  }
  if (!box) {
    stop = true;
    p.down();
    return false;
  }
  const std::string was = shownOf(box);
  s.label = labelOf(box);
  const std::string file0 = p.savedBytes();
  WritesSeen seenWrites(p.store());
  setSettingsStore(&seenWrites);
  Maker::give(box, s.kind, tries[t], s.editable);
  const std::string shown = shownOf(box);
  QPointer<QWidget> given = box;
  // The writes made before the keys reach the next box are this box's:
  // a box that takes the keys may write a key of its own (the bulk ID
  // window's count boxes choose their option), which the next box's
  // write of the same key is not.
  QWidget* const from = QApplication::focusWidget() ? QApplication::focusWidget() : box;
  std::size_t ownWrites = std::string::npos;
  FocusInWatch moved(from, [&] { ownWrites = seenWrites.writes.size(); });
  QTest::keyClick(from, Qt::Key_Tab);
  QCoreApplication::processEvents();
  moved.stop();
  // Left, the box shows what it took: a box that turns the value into
  // another (a number box showing 1 for letters) took none of it.
  const bool cellKind = s.kind == BoxKind::CellEdit || s.kind == BoxKind::CellList;
  // A cell's editor closed as it was left: its cell shows what it took.
  bool kept = !given || !given->isVisible() || shownOf(given) == shown;
  if (cellKind && (!given || !given->isVisible()) && pf) {
    const std::vector<FlexGrid*> gs = gridsOf(pf);
    kept = s.grid < static_cast<int>(gs.size()) &&
           QString::fromStdString(gs[static_cast<std::size_t>(s.grid)]->TextMatrix(s.row, s.col))
               .contains(QString::fromStdString(shown));
  }
  // A refusal is a message with OK alone after the entry; a beginner's
  // guide is none.
  std::string refusal;
  for (std::size_t i = opened; i < q.shown.size(); ++i)
    if (const ScriptedDialogs::Shown& m = q.shown[i];
        m.kind == "msgbox" && m.buttons == MsgButtons::OK && m.text.find("ガイドメッセージ") == std::string::npos)
      refusal = m.text;
  // A refusal keeps its window up for the user to mend the entry; a
  // message said as the entry takes the user on (the start window's list
  // opens its file and goes) tells what the entry did.
  const bool refused = !refusal.empty() && pf && pf->isVisible();
  s.why = refused ? refusal : !kept ? "left, it shows " + (given ? shownOf(given) : std::string()) : shown == was ? "unchanged: " + shown : shown.empty() ? "empty" : "";
  const bool found = !refused && kept && shown != was && !shown.empty();
  if (found) {
    s.value = tries[t];
    // The last key written that changed: a window that writes all its
    // keys at each change writes the box's own as the change's.
    for (std::size_t i = 0; i < seenWrites.writes.size(); ++i) {
      const WritesSeen::Write& wr = seenWrites.writes[i];
      if (i >= ownWrites && std::any_of(seenWrites.writes.begin(), seenWrites.writes.begin() + ownWrites,
                                        [&](const WritesSeen::Write& o) { return o.section == wr.section && o.key == wr.key; }))
        continue;
      if (!placeKey(wr.key)) s.section = wr.section, s.key = wr.key, s.keyValue = wr.value;
    }
    s.inFile = p.savedBytes() != file0;
    if (!s.key.empty()) s.store = BoxStore::Settings;
    else if (s.inFile) s.store = BoxStore::File;
    else {
      // The window's close (answered as Return answers its question).
      const std::size_t before = q.shown.size();
      if (pf) pf->Unload();
      flushDeletes();
      for (std::size_t i = before; i < q.shown.size(); ++i)
        s.asks = s.asks || (q.shown[i].kind == "msgbox" && q.shown[i].buttons != MsgButtons::OK);
      s.store = (!seenWrites.writes.empty() || p.savedBytes() != file0) ? BoxStore::Held : BoxStore::Nothing;
      for (const WritesSeen::Write& wr : seenWrites.writes)
        if (!placeKey(wr.key)) s.section = wr.section, s.key = wr.key, s.keyValue = wr.value;
    }
  }
  setSettingsStore(&p.store());
  p.down();
  return found;
}

// The file as the window's own take (takeOf: OK, 設定, 次へ, 印刷...) leaves
// it, the window opened on a fresh start: with the box given its value (s),
// or with nothing given (null; the tick or option that enables the box
// pressed all the same), what a take writes by itself (a new record on the
// last sheet's 次へ). The take's caption, and the keys it wrote that hold
// what the box showed, come back in caption and s.
template <class Maker>
std::string probeTake(const WindowSpot& w, BoxSpot* s, const std::string& enabler, std::string& caption) {
  Maker o;
  o.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  QPointer<Form> of = o.openBy(w.opening);
  QWidget* ob = of && s ? o.boxAt(of, *s) : nullptr;
  if (of && !s && !enabler.empty())
    if (QAbstractButton* e = Maker::buttonOf(of, QString::fromStdString(enabler))) {
      userPress(e);
      QCoreApplication::processEvents();
    }
  std::string after;
  if (of && (!s || ob) && takeOf(*of)) {
    WritesSeen taken(o.store());
    setSettingsStore(&taken);
    std::string shownNow;
    if (s) {
      Maker::give(ob, s->kind, s->value, s->editable);
      shownNow = shownOf(ob);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ob, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    if (QAbstractButton* ok = of ? takeOf(*of) : nullptr) {
      caption = captionOf(ok).toStdString();
      userPress(ok);
      QCoreApplication::processEvents();
      flushDeletes();
      for (const WritesSeen::Write& wr : taken.writes)
        if (s && !placeKey(wr.key) && wr.value == shownNow) s->section = wr.section, s->key = wr.key, s->keyValue = wr.value;
      after = o.savedBytes();
    }
    setSettingsStore(&o.store());
  }
  o.down();
  return after;
}

// Kept nowhere as the window closes: the window holds the entry for its own
// take, which stores it (the settings store, the file: the file differs
// from the one the take leaves with nothing given). The box's own key is
// the one that took what it shows.
template <class Maker>
void probeOwnButton(WindowSpot& w, BoxSpot& s) {
  std::string caption;
  if (!w.plainTakes.count(s.enabler)) w.plainTakes[s.enabler] = probeTake<Maker>(w, nullptr, s.enabler, caption);
  const std::string after = probeTake<Maker>(w, &s, s.enabler, caption);
  if (caption.empty()) return;
  s.inFile = !after.empty() && after != w.plainTakes[s.enabler];
  s.literal = s.inFile && after.find(s.value) != std::string::npos;
  if (!s.key.empty() || s.inFile) s.store = BoxStore::Held, s.ownButton = caption;
}

// The file the main window's close saves, every question answered はい and
// the file named by the save's dialog, with the box given its value (s) or
// with nothing given (null): a top-level window whose entries the close
// applies (the wizards, whose question's はい finishes them) puts them there.
template <class Maker>
std::string probeCloseSaves(const WindowSpot& w, const BoxSpot* s) {
  Maker o;
  o.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  QPointer<Form> of = o.openBy(w.opening);
  QWidget* ob = of && s ? o.boxAt(of, *s) : nullptr;
  std::string saved;
  if (of && (!s || ob)) {
    if (s) {
      Maker::give(ob, s->kind, s->value, s->editable);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ob, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    const QString file =
        QDir::temp().filePath(QStringLiteral("road_probe_close_%1.save").arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    q.msgAnswers.assign(8, MsgAnswer::Yes);
    q.fileAnswers.assign(4, file.toStdString());
    o.walkMain()->close();
    QCoreApplication::processEvents();
    flushDeletes();
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) saved = pastFirstLine(f.readAll().toStdString());
    QFile::remove(file);
  }
  o.down();
  return saved;
}

// Each box of the opened window probed: a value typed, the box left by Tab,
// and where the value went; a box kept nowhere as the window closes, by its
// window's own take, and (a top-level window's) by the main window's close.
template <class Maker>
void probe(WindowSpot& w) {
  std::vector<BoxSpot> spots;
  int grids = 0;
  if (!probeBoxes<Maker>(w, spots, grids)) return;
  probeCells<Maker>(w, grids, spots);
  std::optional<std::string> plainClose;
  for (BoxSpot& s : spots) {
    std::vector<std::string> tries = {"down", "up"};
    if (s.kind == BoxKind::Check || s.kind == BoxKind::Option) tries = {"next"};
    const bool text = s.kind == BoxKind::Edit || s.kind == BoxKind::Area || s.kind == BoxKind::CellEdit || s.editable;
    bool found = false, stop = false;
    for (std::size_t t = 0; t < (text ? 5u : tries.size()) && !found && !stop; ++t)
      found = probeEntry<Maker>(w, s, t, tries, stop);
    if (found && s.store == BoxStore::Nothing) probeOwnButton<Maker>(w, s);
    if (found && s.store == BoxStore::Nothing && !w.child) {
      if (!plainClose) plainClose = probeCloseSaves<Maker>(w, nullptr);
      const std::string given = probeCloseSaves<Maker>(w, &s);
      if (!given.empty() && given != *plainClose) {
        s.store = BoxStore::Held;
        s.inFile = s.closeApplies = true;
        s.literal = given.find(s.value) != std::string::npos;
      }
    }
    if (!found) s.store = BoxStore::Refused;
    w.boxes.push_back(s);
  }
  if (plainClose) w.plainClose = *plainClose;
  if (w.boxes.empty() && w.note.empty()) w.note = "no storing box";
}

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

// A program's window rows: each window reached, then each class of its
// registry that no walk reached (index -1).
struct WindowRow {
  std::string window;
  int index;
};

inline std::vector<WindowRow> windowRows(const RoadTable& t) {
  std::vector<WindowRow> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i) r.push_back({t.windows[i].opening.family, static_cast<int>(i)});
  for (const std::string& u : t.unreached) r.push_back({u, -1});
  return r;
}

// The windows' own ways given to the table's rows, by the windows' classes.
inline RoadTable withWays(RoadTable t, const std::map<std::string, WindowWays>& ways) {
  for (WindowSpot& w : t.windows)
    if (const auto it = ways.find(w.opening.window); it != ways.end()) w.ways = it->second;
  return t;
}

// A row's or a cell's name as a test's name.
inline std::string safe(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

// A window row: how the window is reached, its note and its boxes, each
// with where its entry goes; a class that no walk reached fails.
inline void windowRowCheck(const RoadTable& t, const WindowRow& row) {
  ASSERT_GE(row.index, 0) << row.window
                          << ": no menu entry, pop-up entry, button, press or the program's start reached it";
  const WindowSpot& w = t.windows[static_cast<std::size_t>(row.index)];
  std::printf("%s: by %s\n", row.window.c_str(), describe(w.opening.steps).c_str());
  if (!w.note.empty()) std::printf("%s: %s\n", row.window.c_str(), w.note.c_str());
  if (!w.child) std::printf("%s: a top-level window, no child-window roads\n", row.window.c_str());
  EXPECT_NE(w.note, "does not open again");
  static const char* const kStores[] = {"settings", "file", "held", "nothing", "refused"};
  for (const BoxSpot& b : w.boxes) {
    std::printf("  %s 「%s」: %s%s%s\n", b.name().c_str(), b.label.c_str(), kStores[static_cast<int>(b.store)],
                b.key.empty() ? "" : (" " + b.section + "/" + b.key).c_str(), b.why.empty() ? "" : (" " + b.why).c_str());
    // A box that took none of the generator's values (a list of one entry,
    // an empty one) is listed with that word: it has no cells.
    if (b.store == BoxStore::Refused) std::printf("    %s: no value taken (%s)\n", b.name().c_str(), b.why.c_str());
  }
}

// What is wrong with the work of an entry that takes the user on at once
// (the start window's list opens the file chosen, and the window goes), read
// where the probe found it went: no road starts from a window gone.
template <class Fixture>
std::vector<std::string> entryWorkDone(Fixture& fx, const BoxSpot& b, const char* app) {
  std::vector<std::string> wrong;
  if (b.store == BoxStore::File && fx.savedBytes().empty()) wrong.push_back("the entry opens its file");
  if (b.store == BoxStore::Settings && GetSetting(app, b.section, b.key, "<none>") != b.keyValue)
    wrong.push_back("the settings store holds the entry: " + b.section + "/" + b.key);
  if (b.store != BoxStore::File && b.store != BoxStore::Settings) wrong.push_back("the window goes as the box takes its entry");
  return wrong;
}

// Whether Tab leaves the box for the window's next control and Shift+Tab
// comes back to it: a box of its own that takes no Tab as a character.
inline bool tabsInAndOut(const BoxSpot& b) {
  return b.kind != BoxKind::CellEdit && b.kind != BoxKind::CellList && b.kind != BoxKind::Area;
}

// A cell of a generated table: a box of a window crossed with a road.
template <class Road>
struct TableCell {
  int window = 0;
  int box = 0;
  Road road{};
};

// A cell's window and box in its table, and its name (window_box_road).
struct CellSpots {
  const WindowSpot& window;
  const BoxSpot& box;
  std::string name;
};

template <class Road, class RoadName>
CellSpots spotsOf(const RoadTable& t, const TableCell<Road>& c, RoadName&& roadName) {
  const WindowSpot& w = t.windows[static_cast<std::size_t>(c.window)];
  const BoxSpot& b = w.boxes[static_cast<std::size_t>(c.box)];
  return {w, b, w.opening.family + "_" + b.name() + "_" + roadName(c.road)};
}

// Cells that fail for causes the table found, by a pattern of their names
// (window_box_road), each with what goes wrong, until they are mended.
struct Finding {
  const char* cells;
  const char* what;
  // The cells of the pattern fail together: one that passes means the fault
  // is mended, and its entry goes. A loose pattern covers a window family's
  // boxes of which only some fail.
  bool strict = true;
  // The fault is this one alone: a cell of the pattern that finds anything
  // else wrong fails on it.
  const char* only = nullptr;
};

// A cell's verdict on what it found wrong: a listed cell reports as found
// and skips, and fails once it finds nothing wrong, so that its entry is
// cleared; any other cell fails on each thing found.
inline void verdict(const std::string& cell, const std::vector<std::string>& wrong, std::span<const Finding> findings) {
  for (const Finding& f : findings) {
    if (!std::regex_match(cell, std::regex(f.cells))) continue;
    if (f.only && std::any_of(wrong.begin(), wrong.end(), [&](const std::string& w) { return w.find(f.only) == std::string::npos; }))
      continue;
    if (wrong.empty() && !f.strict) return;
    if (wrong.empty()) {
      ADD_FAILURE() << "listed as found, and it no longer fails: clear its entry (" << f.what << ")";
      return;
    }
    std::string all;
    for (const std::string& s : wrong) all += "\n  " + s;
    GTEST_SKIP() << "found: " << f.what << all;
  }
  for (const std::string& s : wrong) ADD_FAILURE() << s;
}

// A window row's boxes against the window's widget tree, opened again by
// the row's fixture: every control of the tree (treeControls) is one of the
// row's boxes or listed with why it is none, so that a box the finder stops
// seeing fails; and every box's entry is read where the window keeps it
// (the settings store, the file, held for the window's close or its own
// OK). A box kept nowhere the probe reads fails, unless unread lists it
// (window_box, with what keeps it), as a known fault.
template <class Fixture>
void windowRowBoxes(Fixture& fx, const RoadTable& t, const WindowRow& row, std::span<const Finding> unread = {}) {
  if (row.index < 0) return;
  const WindowSpot& w = t.windows[static_cast<std::size_t>(row.index)];
  if (w.opening.modal || w.note == "does not open again") return;
  for (const std::string& u : w.unboxed) std::printf("  no box: %s\n", u.c_str());
  for (const BoxSpot& b : w.boxes)
    if (!b.enabler.empty() || !b.ownButton.empty())
      std::printf("  %s:%s%s\n", b.name().c_str(), b.enabler.empty() ? "" : (" enabled by 「" + b.enabler + "」").c_str(),
                  b.ownButton.empty() ? "" : (" stored by its 「" + b.ownButton + "」").c_str());
  std::vector<std::string> wrong;
  for (const std::string& u : w.unaccounted) wrong.push_back(u + " is no box of the row and is not listed");
  std::size_t own = 0;
  for (const BoxSpot& b : w.boxes) own += b.kind != BoxKind::CellEdit && b.kind != BoxKind::CellList;
  {
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    QPointer<Form> f = fx.openBy(w.opening);
    if (!f) {
      wrong.push_back("the window does not open again");
    } else if (const std::size_t tree = treeControls(f).size(); tree != own + w.unboxed.size()) {
      wrong.push_back("the window holds " + std::to_string(tree) + " controls; the row has " + std::to_string(own) +
                      " boxes and lists " + std::to_string(w.unboxed.size()));
    }
  }
  for (const BoxSpot& b : w.boxes)
    if (b.store == BoxStore::Nothing) {
      const std::string cell = w.opening.family + "_" + b.name();
      bool listed = false;
      for (const Finding& u : unread) listed = listed || std::regex_match(cell, std::regex(u.cells));
      if (listed) std::printf("  %s: kept nowhere the probe reads (listed)\n", b.name().c_str());
      else wrong.push_back(b.name() + " 「" + b.label + "」: its entry is kept nowhere the probe reads (no settings key, not the file, no OK that stores it)");
    }
  for (const std::string& s : wrong) ADD_FAILURE() << row.window << ": " << s;
}

// The window stays: the box still shows the value (a cell whose editor
// closed as the window was left shows it in the grid), and, with typeNext,
// the user's next key lands in the box the user was in, inside frame (the
// window as drawn: its child frame, or the window itself), which drawnActive
// says is the window drawn active.
template <class Check>
void checkStayed(const StayedBox& s, QWidget* frame, bool drawnActive, bool typeNext, Check&& check) {
  const bool cellBox = s.grid != nullptr;
  std::string now = s.box && s.box->isVisible() ? shownOf(s.box) : "";
  if (cellBox && (!s.box || !s.box->isVisible())) now = Trim(s.grid->TextMatrix(s.spot.row, s.spot.col));
  check(now == s.given || (cellBox && (now.find(s.given) != std::string::npos || now.empty())),
        "the box shows \"" + s.given + "\", not \"" + now + "\"");
  if (!typeNext) return;
  check(drawnActive, "the window drawn active is the user's");
  const TypedKey k = typeKey(Qt::Key_7);
  std::ostringstream said;
  said << k;
  // A cell's editor that closed as the window was left gives the keys to its cell.
  const bool cellKeys = cellBox && k.receiver && (k.receiver == s.grid.data() || s.grid->isAncestorOf(k.receiver));
  const bool took = cellKeys || (s.keys && (controlTook(k, s.keys) || k.receiver == s.keys.data() ||
                                            (k.receiver && s.keys->isAncestorOf(k.receiver)) ||
                                            (k.control && s.box && (k.control == s.box.data() || s.box->isAncestorOf(k.control)))));
  check(took, "the next key lands in the box: " + said.str());
  // And where the user left the caret and the selection: the text as the
  // user typed it, whatever blanks the box's own refill pads it with (a
  // list writes its entry back with the number's sign blank).
  if (!s.expect.isEmpty() && s.box && s.box->isVisible() && !cellBox) {
    const QString got = textOf(s.box);
    const auto bare = [](QString t) {
      while (t.startsWith(u' ')) t.remove(0, 1);
      while (t.endsWith(u' ')) t.chop(1);
      return t;
    };
    check(bare(got) == bare(s.expect),
          "the key gives the box \"" + s.expect.toStdString() + "\", not \"" + got.toStdString() + "\"");
  }
  check(!k.receiver || (frame && (frame->isAncestorOf(k.receiver) || k.receiver == frame)),
        "the window with the keys is the one drawn active");
}


}  // namespace road_table_detail

}  // namespace hm::test
