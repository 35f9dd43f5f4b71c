// Message boxes that a menu's opening, or the focus the menu bar takes from a
// box that checks its entry, brings up. They never come up inside Qt's own
// handling of the key, the shortcut or the opening: a modal loop there left
// the menu bar's state dangling, and the next key killed the program. Real
// key events reach a real menu bar here, offscreen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/dialogs.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/menus.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/window_keys.h"
#include "tests/platform_qt/key_answered_boxes.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/platform_qt/typed_key.h"

namespace hm {
namespace {

using test::KeyAnsweredBoxes;

// A box's leaving handler, as the windows hang it on their boxes.
struct LeaveCheck : QObject {
  std::function<void()> fn;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) fn();
    return false;
  }
};

using test::settle;

class MenuBoxes : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    sAppStyleSET();
    window = std::make_unique<QMainWindow>();
    menus = std::make_unique<Menus>(window->menuBar());
    file = menus->addMenu("menuFile", "ファイル(&F)");
    shinki = menus->addItem(file, "menuShinki", "新規");
    menus->addItem(file, "menuOpen", "開く");
    help = menus->addMenu("menuHelpA", "ヘルプ(&H)");
    menus->addItem(help, "menuVER", "バージョン");
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    box = new QLineEdit;
    other = new QPushButton("x");
    layout->addWidget(box);
    layout->addWidget(other);
    window->setCentralWidget(inner);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    box->setFocus();
    ASSERT_TRUE(settle([&] { return box->hasFocus(); }));
  }
  void TearDown() override {
    sMenusClose();
    menus.reset();
    window.reset();
    QCoreApplication::processEvents();
  }
  // A key to whatever has the keys now: the open menu, the modal box, the
  // focused control.
  // inKey is true while Qt delivers the key.
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::activeModalWidget();
    if (!to) to = QApplication::focusWidget();
    if (!to) to = window.get();
    inKey = true;
    QTest::keyClick(to, k, mods);
    inKey = false;
    QCoreApplication::processEvents();
  }
  void altAlone() {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    inKey = true;
    QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(to, Qt::Key_Alt, Qt::NoModifier);
    inKey = false;
    QCoreApplication::processEvents();
  }
  bool inKey = false;
  bool menuOpen(MenuItem* m) const { return m->menu()->isVisible(); }
  // Boxes answered, menus closed, the window active (offscreen, nothing
  // hands the activation back after a box) and its box focused.
  void backToTheBox() {
    settle([] { return !QApplication::activeModalWidget(); });
    settle([] {
      sMenusClose();
      return !QApplication::activePopupWidget();
    });
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    box->setFocus();
    ASSERT_TRUE(settle([&] { return box->hasFocus(); }));
  }

  KeyAnsweredBoxes boxes;
  ScopedDialogService service{&boxes};
  std::unique_ptr<QMainWindow> window;
  std::unique_ptr<Menus> menus;
  MenuItem* file = nullptr;
  MenuItem* shinki = nullptr;
  MenuItem* help = nullptr;
  QLineEdit* box = nullptr;
  QPushButton* other = nullptr;
};

const char* const kBusy = "駒入れの作業中は他の操作を行わないでください";

// The roads that killed the builder while a job was busy: the menu opened by
// Alt alone and Space, by its Alt letter, by the pointer; then keys in the
// menu that opens after the box.
TEST_F(MenuBoxes, AnOpeningsBoxComesFirstThenTheMenuOpensAndTakesTheKeys) {
  int openings = 0;
  file->Click = [&] {
    ++openings;
    MsgBox(kBusy, MsgButtons::OK, MsgIcon::Information);
  };
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"Alt alone, Space", [&] { altAlone(), key(Qt::Key_Space); }},
      {"Alt+F", [&] { key(Qt::Key_F, Qt::AltModifier); }},
      {"a click on the title",
       [&] {
         QMenuBar* bar = window->menuBar();
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->action()).center());
       }},
  };
  for (const auto& [road, open] : roads) {
    SCOPED_TRACE(road);
    boxes.texts.clear();
    boxes.popupOpen.clear();
    openings = 0;
    open();
    ASSERT_TRUE(settle([&] { return !boxes.texts.empty() && menuOpen(file); }));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kBusy});
    EXPECT_EQ(boxes.popupOpen, std::vector<bool>{false}) << "the box comes up with no menu open";
    EXPECT_EQ(openings, 1) << "the menu opened again after the box does not run its handler twice";
    // The keys that followed the box on the real program: Space, Down, Space.
    key(Qt::Key_Down);
    EXPECT_TRUE(menuOpen(file));
    key(Qt::Key_Space);
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    backToTheBox();
  }
}

// The menu that comes back after its opening's box is as its keys open it
// without the box: its first entry lit, its submenu closed. Lit by
// setActiveAction, the first entry's submenu opened with the keys in it:
// Down moved in the submenu, Right went on to the next menu.
TEST_F(MenuBoxes, AMenuBackAfterItsBoxHasItsFirstEntryLitAndNoSubmenuOpen) {
  MenuItem* edit = menus->addMenu("menuEdit", "設定と表示(&E)");
  MenuItem* names = menus->addSubmenu(edit, "menuNames", "名称の簡単設定");
  menus->addItem(names, "menuNamesKantan", "簡単設定");
  MenuItem* lessons = menus->addItem(edit, "menuJKantan", "授業の簡単設定");
  edit->Click = [] { MsgBox(kBusy, MsgButtons::OK, MsgIcon::Information); };
  key(Qt::Key_E, Qt::AltModifier);
  ASSERT_TRUE(settle([&] { return !boxes.texts.empty() && menuOpen(edit) && !QApplication::activeModalWidget(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(edit->menu()->activeAction(), names->action());
  EXPECT_FALSE(menuOpen(names));
  key(Qt::Key_Down);
  EXPECT_EQ(edit->menu()->activeAction(), lessons->action());
  EXPECT_FALSE(menuOpen(names));
  key(Qt::Key_Up);
  key(Qt::Key_Right);
  EXPECT_TRUE(menuOpen(names)) << "Right opens the submenu, as without the box";
  EXPECT_EQ(boxes.texts.size(), 1u);
  backToTheBox();
}

// A box that checks its entry when it loses the focus, as the option
// windows' number boxes do: refused, it says so and takes the focus back.
TEST_F(MenuBoxes, ABoxLeftForTheMenuBarSaysSoOnceTheBarHasDoneAndKeepsTheFocus) {
  std::vector<bool> insideHandling;
  LeaveCheck leave;
  leave.fn = [&] {
    if (box->text() == "12") return;
    insideHandling.push_back(inKey);
    MsgBox("数字で入力してください", MsgButtons::OK, MsgIcon::Exclamation, "入力エラー");
    box->setFocus();
    box->selectAll();
  };
  box->installEventFilter(&leave);
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"Alt+H", [&] { key(Qt::Key_H, Qt::AltModifier); }},
      {"Alt+F", [&] { key(Qt::Key_F, Qt::AltModifier); }},
      {"Alt alone", [&] { altAlone(); }},
  };
  for (const auto& [road, act] : roads) {
    SCOPED_TRACE(road);
    for (Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
      boxes.texts.clear();
      boxes.popupOpen.clear();
      insideHandling.clear();
      boxes.answerKey = answer;
      backToTheBox();
      box->setText("abc");
      act();
      ASSERT_TRUE(settle([&] { return !boxes.texts.empty() && !QApplication::activeModalWidget(); }));
      window->activateWindow();
      ASSERT_TRUE(settle([&] { return box->hasFocus(); }));
      EXPECT_EQ(boxes.texts, std::vector<std::string>{"数字で入力してください"});
      EXPECT_EQ(boxes.popupOpen, std::vector<bool>{false});
      EXPECT_EQ(insideHandling, std::vector<bool>{false}) << "the leaving is told once Qt has done with the key";
      EXPECT_FALSE(QApplication::activePopupWidget()) << "the menu is closed while the box is up";
      // The keys go on to the box.
      QTest::keyClicks(box, "z");
      EXPECT_TRUE(box->text().endsWith("z"));
    }
  }
  // A valid entry says nothing and leaves the menu open.
  backToTheBox();
  boxes.texts.clear();
  box->setText("12");
  key(Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(settle([&] { return menuOpen(help); }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_TRUE(menuOpen(help));
  box->removeEventFilter(&leave);
}

// Keys typed ahead of an opening's box (they arrive together with the key
// that opened the menu, as when the program was busy painting) go to the box
// once it is up: the menu takes none of them and runs no command, and no
// other menu opens with a box of its own. One gesture, one message.
TEST_F(MenuBoxes, KeysTypedAheadOfAnOpeningsBoxGoToTheBoxAndChooseNothing) {
  int openings = 0, helpOpenings = 0, commands = 0;
  const std::vector<Qt::Key>* ahead = nullptr;
  file->Click = [&] {
    if (++openings == 1)
      for (Qt::Key k : *ahead) {
        QCoreApplication::postEvent(file->menu(), new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
        QCoreApplication::postEvent(file->menu(), new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier));
      }
    MsgBox(kBusy, MsgButtons::OK, MsgIcon::Information);
  };
  help->Click = [&] {
    ++helpOpenings;
    MsgBox(kBusy, MsgButtons::OK, MsgIcon::Information);
  };
  shinki->Click = [&] { ++commands; };
  menus->item("menuOpen")->Click = [&] { ++commands; };
  struct Road {
    const char* name;
    std::vector<Qt::Key> keys;
    bool answeredByThem;  // Return among them is the box's OK
  };
  const Road roads[] = {
      {"Down, Return", {Qt::Key_Down, Qt::Key_Return}, true},
      {"Return", {Qt::Key_Return}, true},
      {"Right (the next menu)", {Qt::Key_Right}, false},
  };
  boxes.answerKey = Qt::Key_unknown;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    ahead = &road.keys;
    openings = helpOpenings = commands = 0;
    boxes.texts.clear();
    boxes.timedOut = false;
    key(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(settle([&] { return !boxes.texts.empty() && !QApplication::activeModalWidget() && menuOpen(file); }, 4000));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{kBusy}) << "one message";
    EXPECT_EQ(boxes.timedOut, !road.answeredByThem);
    EXPECT_EQ(commands, 0) << "no command ran";
    EXPECT_EQ(helpOpenings, 0) << "no other menu opened";
    EXPECT_EQ(openings, 1);
    backToTheBox();
  }
}

// After a busy menu the keys come back to the control the user was in:
// Alt+F, the message answered, the menu opens again, Escape, Escape, and the
// next keys go to the box. The menu opened again while the message's going
// still had the activation on its way back, which Qt then dropped.
TEST_F(MenuBoxes, AfterABusyMenuEscapeGivesTheKeysBackToTheBox) {
  file->Click = [] { MsgBox(kBusy, MsgButtons::OK, MsgIcon::Information); };
  boxes.answerKey = Qt::Key_Return;
  box->setText("ab");
  key(Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(settle([&] { return !boxes.texts.empty() && !QApplication::activeModalWidget() && menuOpen(file); }));
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return !QApplication::activePopupWidget(); }));
  key(Qt::Key_Escape);
  const test::TypedKey k = test::typeKey(Qt::Key_C);
  EXPECT_TRUE(test::controlTook(k, box)) << k;
  EXPECT_EQ(box->text(), "abc");
}

// A busy menu opened by the pointer or by its keys comes back after the
// message with its first entry lit, and one Escape gives the keys back to
// the box the user was in: nothing is left lit with the keys nowhere.
TEST_F(MenuBoxes, ABusyMenuBackAfterItsMessageGivesTheKeysBackOnEscape) {
  file->Click = [] { MsgBox(kBusy, MsgButtons::OK, MsgIcon::Information); };
  boxes.answerKey = Qt::Key_Return;
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"a click on ファイル",
       [&] {
         QMenuBar* bar = window->menuBar();
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->action()).center());
       }},
      {"Alt+F", [&] { key(Qt::Key_F, Qt::AltModifier); }},
  };
  for (const auto& [road, open] : roads) {
    SCOPED_TRACE(road);
    backToTheBox();
    boxes.texts.clear();
    box->setText("ab");
    open();
    ASSERT_TRUE(settle([&] { return !boxes.texts.empty() && !QApplication::activeModalWidget() && menuOpen(file); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(file->menu()->activeAction(), shinki->action()) << "the first entry is lit";
    key(Qt::Key_Escape);
    ASSERT_TRUE(settle([&] { return !QApplication::activePopupWidget(); }));
    const test::TypedKey k = test::typeKey(Qt::Key_C);
    EXPECT_TRUE(test::controlTook(k, box)) << k;
    EXPECT_EQ(box->text(), "abc");
    EXPECT_FALSE(window->menuBar()->activeAction()) << "nothing is left lit on the menu bar";
  }
}

// A control that Qt moved the focus from while a message was up (it was
// disabled for a moment) has it back when the message goes, and shows it: the
// next Space presses the button the user was on, not the next one.
TEST_F(MenuBoxes, AMessageGivesTheKeysBackToTheControlThatHadThem) {
  auto* next = new QPushButton("next", window->centralWidget());
  window->centralWidget()->layout()->addWidget(next);
  other->setFocusPolicy(Qt::StrongFocus);
  next->setFocusPolicy(Qt::StrongFocus);
  QWidget::setTabOrder(other, next);
  other->setFocus();
  ASSERT_TRUE(settle([&] { return other->hasFocus(); }));
  boxes.whileUp = [&] {
    other->setEnabled(false);
    other->setEnabled(true);
  };
  int clicks = 0, nextClicks = 0;
  QObject::connect(other, &QPushButton::clicked, [&] { ++clicks; });
  QObject::connect(next, &QPushButton::clicked, [&] { ++nextClicks; });
  boxes.answerKey = Qt::Key_Return;
  // Reached by the pointer: no control shows the focus yet.
  window->setAttribute(Qt::WA_KeyboardFocusChange, false);
  MsgBox("授業の削除を終わりますか");
  boxes.whileUp = nullptr;
  EXPECT_TRUE(settle([&] { return other->hasFocus(); })) << "focus on "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
  // It shows that it has them (the style draws the focus frame from this).
  QStyleOption shown;
  shown.initFrom(other);
  EXPECT_TRUE(shown.state & QStyle::State_HasFocus);
  EXPECT_TRUE(shown.state & QStyle::State_KeyboardFocusChange) << "the button shows no focus frame";
  key(Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(nextClicks, 0);
}

// An Alt letter that no menu and no access key has types nothing, in a
// window with a menu bar and in one without; a menu's letter opens its menu
// as before and types nothing either.
TEST_F(MenuBoxes, AnAltLetterNoMenuHasTypesNothing) {
  sWindowKeysSET();
  box->setText("ab");
  for (Qt::Key k : {Qt::Key_S, Qt::Key_Q, Qt::Key_Z}) key(k, Qt::AltModifier);
  EXPECT_EQ(box->text(), "ab");
  key(Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(menuOpen(help));
  backToTheBox();
  EXPECT_EQ(box->text(), "ab");
  key(Qt::Key_C);
  EXPECT_EQ(box->text(), "abc") << "a plain letter types";

  QWidget plain;  // a window with no menu bar
  auto* year = new QLineEdit(&plain);
  plain.show();
  plain.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
  year->setFocus();
  ASSERT_TRUE(settle([&] { return year->hasFocus(); }));
  QTest::keyClicks(year, "2026");
  QTest::keyClick(year, Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(year->text(), "2026");
}

// A pop-up menu (a tile list's right click) whose opening shows a box: the
// box comes first, with no menu open, then the menu opens at the pointer and
// takes the keys; the entry chosen there runs once the menu has closed.
TEST_F(MenuBoxes, APopupMenusOpeningBoxComesBeforeTheMenu) {
  MenuItem* pop = menus->addMenu("popupX", "x", false);
  MenuItem* entry = menus->addItem(pop, "popXDO", "詳細");
  int openings = 0, runs = 0;
  bool menuAtRun = true;
  pop->Click = [&] {
    ++openings;
    MsgBox(kBusy, MsgButtons::OK, MsgIcon::Information);
  };
  entry->Click = [&] {
    ++runs;
    menuAtRun = QApplication::activePopupWidget() != nullptr;
  };
  boxes.answerKey = Qt::Key_Return;
  // The user's keys once the menu is open; closed after a while if it never is.
  QTimer drive;
  QObject::connect(&drive, &QTimer::timeout, [&] {
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!open || QApplication::activeModalWidget()) return;
    drive.stop();
    QTest::keyClick(open, Qt::Key_Down);
    QTest::keyClick(open, Qt::Key_Return);
  });
  drive.start(20);
  QTimer::singleShot(3000, &drive, [] { sMenusClose(); });
  menus->PopupMenu(pop);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kBusy});
  EXPECT_EQ(boxes.popupOpen, std::vector<bool>{false}) << "the box comes up with no menu open";
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(menuAtRun) << "the entry runs once the menu has closed";
}

// A handler running inside a menu's opening takes no turn of the loop.
TEST_F(MenuBoxes, NoLoopTurnInsideAnOpening) {
  bool turned = false;
  bool inside = false;
  file->Click = [&] {
    QTimer::singleShot(0, [&] { turned = inside; });
    inside = true;
    sMessageLoopTurn();
    inside = false;
  };
  key(Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(settle([&] { return menuOpen(file); }));
  EXPECT_FALSE(turned);
}

// A press on a button or a scroll bar takes the focus from a box, or moves
// it on, and the box's leaving says no in a message: the message takes the
// press, as on the classic platform. The button is let go without a click
// and the scroll bar stops stepping, instead of staying pressed (the next
// press on the display found 次へ still down).
TEST_F(MenuBoxes, APressWhoseLeavingShowedABoxIsOverWithTheBox) {
  LeaveCheck leave;
  bool checking = false;
  leave.fn = [&] {
    if (checking || box->text() == "12") return;
    checking = true;
    MsgBox("数字で入力してください", MsgButtons::OK, MsgIcon::Exclamation, "入力エラー");
    checking = false;
  };
  box->installEventFilter(&leave);
  int clicks = 0;
  QObject::connect(other, &QPushButton::clicked, [&] { ++clicks; });
  other->setFocusPolicy(Qt::StrongFocus);
  box->setText("abc");
  QTest::mousePress(other, Qt::LeftButton, {}, other->rect().center());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"数字で入力してください"});
  EXPECT_FALSE(other->isDown()) << "the button is not left pressed";
  QTest::mouseRelease(other, Qt::LeftButton, {}, other->rect().center());
  EXPECT_EQ(clicks, 0) << "the press went to the message";

  // A scroll bar whose step hides the focused box (as the lesson tables hide
  // their in-cell editors when they scroll).
  backToTheBox();
  boxes.texts.clear();
  auto* bar = new QScrollBar(Qt::Vertical, window->centralWidget());
  bar->setRange(0, 100);
  bar->setGeometry(0, 0, 16, 120);
  bar->show();
  QObject::connect(bar, &QScrollBar::valueChanged, [&] { box->hide(); });
  box->setText("abc");
  box->setFocus();
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, 115));  // its down arrow
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"数字で入力してください"});
  const int stepped = bar->value();
  QTest::qWait(700);
  EXPECT_EQ(bar->value(), stepped) << "the scroll bar does not go on stepping";
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(8, 115));
  box->removeEventFilter(&leave);
  box->show();
}


// A command chosen by keys typed ahead of the loop (Alt+F, Return at once),
// or by the pointer, leaves the box first, while its window is there: a refusal comes before
// the command and stops it, and the held leaving does not come again after.
TEST_F(MenuBoxes, ACommandChosenByKeysTypedAheadLeavesTheBoxFirst) {
  std::vector<std::string> order;
  LeaveCheck leave;
  leave.fn = [&] {
    if (box->text() == "12") return;
    order.push_back("入力エラー");
    MsgBox("数字で入力してください", MsgButtons::OK, MsgIcon::Exclamation, "入力エラー");
    box->setFocus();
  };
  box->installEventFilter(&leave);
  shinki->Click = [&] { order.push_back("新規"); };
  boxes.answerKey = Qt::Key_Return;
  // By the keys, and by the pointer (a menu over the box is no leaving until
  // the command comes).
  for (const bool keys : {true, false})
    for (const char* typed : {"abc", "12"}) {
      SCOPED_TRACE(std::string(keys ? "Alt+F, Return: " : "clicks: ") + typed);
      order.clear();
      backToTheBox();
      box->setText(typed);
      QMenuBar* bar = window->menuBar();
      if (keys) QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
      else QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->action()).center());
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_TRUE(menu);
      if (keys) QTest::keyClick(menu, Qt::Key_Return);
      else QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(shinki->action()).center());
      settle([] { return false; }, 300);
      const bool refused = std::string(typed) == "abc";
      EXPECT_EQ(order, refused ? std::vector<std::string>{"入力エラー"} : std::vector<std::string>{"新規"});
      EXPECT_FALSE(QApplication::activePopupWidget());
    }
  box->removeEventFilter(&leave);
}


// A list that opens over a box which checks its entry (an editable combo's
// own list, by Alt+Down or F4, or opened by the program as an in-cell list
// is; the first road is the list's first opening, which Qt sends with no
// pop-up reason) is no leaving of the box, as a menu opened over it is not:
// the classic combo keeps the focus while its list is down. The box is left
// after: by a command, which its refusal stops, or by Tab once an entry is
// picked.
TEST_F(MenuBoxes, AListOpeningOverACheckingBoxIsNoLeavingTheBoxIsLeftAfter) {
  auto* combo = new QComboBox;
  combo->setEditable(true);
  combo->addItems({"12", "24"});
  window->centralWidget()->layout()->addWidget(combo);
  std::vector<std::string> order;
  LeaveCheck leave;
  leave.fn = [&] {
    const std::string text = combo->currentText().toStdString();
    order.push_back("leaving " + text);
    if (text == "12" || text == "24") return;
    MsgBox("数字で入力してください", MsgButtons::OK, MsgIcon::Exclamation, "入力エラー");
    combo->setFocus();
  };
  combo->installEventFilter(&leave);
  shinki->Click = [&] { order.push_back("新規"); };
  boxes.answerKey = Qt::Key_Return;
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"the program", [&] { combo->showPopup(), QCoreApplication::processEvents(); }},
      {"Alt+Down", [&] { key(Qt::Key_Down, Qt::AltModifier); }},
      {"F4", [&] { key(Qt::Key_F4); }},
  };
  const std::function<bool()> listOpen = [&] { return combo->view()->isVisible(); };
  const auto toTheCombo = [&](const char* text) {
    combo->setEditText("12");
    backToTheBox();
    combo->setFocus();
    ASSERT_TRUE(settle([&] { return combo->hasFocus(); }));
    combo->setEditText(text);
    order.clear();
    boxes.texts.clear();
  };
  for (const auto& [road, open] : roads) {
    // The list opened and closed again, then a command chosen by the pointer.
    for (const char* typed : {"abc", "12"}) {
      SCOPED_TRACE(std::string(road) + ", Escape, 新規: " + typed);
      toTheCombo(typed);
      open();
      ASSERT_TRUE(settle(listOpen));
      settle([] { return false; }, 100);
      EXPECT_EQ(order, std::vector<std::string>{}) << "the list's opening says nothing";
      key(Qt::Key_Escape);
      ASSERT_TRUE(settle([&] { return !listOpen() && combo->hasFocus(); })) << "the keys are in the box again";
      EXPECT_EQ(order, std::vector<std::string>{});
      QMenuBar* bar = window->menuBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->action()).center());
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_TRUE(menu);
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(shinki->action()).center());
      settle([] { return false; }, 300);
      const std::string left = std::string("leaving ") + typed;
      const bool refused = std::string(typed) == "abc";
      EXPECT_EQ(order, refused ? std::vector<std::string>{left} : std::vector<std::string>({left, "新規"}));
      EXPECT_EQ(boxes.texts.size(), refused ? 1u : 0u);
    }
    // An entry picked in the list, then Tab: one leaving, with the entry.
    SCOPED_TRACE(std::string(road) + ", an entry picked, Tab");
    toTheCombo("abc");
    open();
    ASSERT_TRUE(settle(listOpen));
    QTest::keyClick(combo->view(), Qt::Key_End);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    ASSERT_TRUE(settle([&] { return !listOpen() && combo->hasFocus(); }));
    EXPECT_EQ(combo->currentText().toStdString(), "24");
    EXPECT_EQ(order, std::vector<std::string>{});
    key(Qt::Key_Tab);
    settle([] { return false; }, 100);
    EXPECT_EQ(order, std::vector<std::string>{"leaving 24"});
    EXPECT_TRUE(boxes.texts.empty());
  }
  combo->removeEventFilter(&leave);
  delete combo;
}

}  // namespace
}  // namespace hm
