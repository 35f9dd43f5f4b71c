// A box's leaving kept per window: the focus going to another window of the
// program is the leaving of the box it left, told once that window has the
// keys; every close of a window leaves its own box first; a command leaves
// every window's pending entry. A refusal (the box's one message) keeps the
// keys in the box, its window in front, and stops the switch, the close or
// the command. A modal box and another program's window are no leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

#include "platform/dialogs.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_rules.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/platform_qt/shown_boxes.h"

namespace hm {
namespace {

constexpr const char* kRefused = "数字で入力してください";

// A window with a box that stores a number on its leaving and refuses
// anything else with one message, the keys going back into it.
class BoxForm : public Form {
public:
  BoxForm(const char* name, Kind kind) : Form(name, kind) {
    box = new QLineEdit(QStringLiteral("0"), this);
    Twips::place(box, 120, 120, 1500, 300);
    button = new QPushButton(QStringLiteral("x"), this);
    Twips::place(button, 120, 600, 1000, 360);
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == box && e->type() == QEvent::FocusOut) {
      ++told;
      bool number = false;
      const int v = box->text().toInt(&number);
      if (number) {
        stored = v;
      } else {
        if (beforeMessage) beforeMessage();
        MsgBox(kRefused, MsgButtons::OK, MsgIcon::Exclamation, "入力エラー");
        box->setFocus();
      }
    }
    return Form::eventFilter(o, e);
  }
  QMdiSubWindow* sub() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }
  QLineEdit* box;
  QPushButton* button;
  int stored = 0;
  // The leavings its handler was told.
  int told = 0;
  // Run as the refusal's message comes up.
  std::function<void()> beforeMessage;
};

using test::settle;

class WindowLeaving : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    sAppStyleSET();
    Twips::setDpiOverride(96);
    makeWindows();
  }
  // The main window and its two child windows, the keys in the first one's box.
  void makeWindows() {
    mdi = new MdiForm("mdi2018");
    mdi->resize(1000, 700);
    mdi->Show();
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    a = new BoxForm("frmRoomS", Form::Kind::Child);
    b = new BoxForm("frmClassS", Form::Kind::Child);
    a->Move(0, 0, 5000, 3000);
    b->Move(6000, 0, 5000, 3000);
    a->Show();
    b->Show();
    a->ZOrder();
    a->box->setFocus();
    ASSERT_TRUE(settle([&] { return a->box->hasFocus(); }));
  }
  void TearDown() override {
    for (BoxForm* f : {a.data(), b.data()})
      if (f) f->box->setText(QStringLiteral("0"));
    delete mdi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twips::setDpiOverride(0);
  }
  // Typed as the user types it.
  void type(BoxForm* f, const char* text) {
    f->box->selectAll();
    QTest::keyClicks(f->box, QString::fromUtf8(text));
    f->stored = 0;
  }
  // Message boxes answered, the last one's activation gone back.
  void settled() {
    settle([] { return !QApplication::activeModalWidget(); });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : mdi;
    QTest::keyClick(to, k, mods);
    settled();
  }
  QMdiArea* area() const { return mdi->mdiArea(); }

  MdiForm* mdi = nullptr;
  QPointer<BoxForm> a, b;
  test::ShownBoxes boxes;
};

// The roads to another child window: a press on its caption, a press on one
// of its controls, Ctrl+F6, Ctrl+Tab, its activation by the program as the
// ウィンドウ menu chooses it. A stored entry lets the window go, its leaving
// told once; a refused one keeps the keys in the box and its window in front,
// also while the refusal is up: the window pressed is not drawn active or in
// front under the message.
TEST_F(WindowLeaving, TheFocusGoingToAnotherChildWindowIsTheBoxsLeaving) {
  ScopedDialogService scope(&boxes);
  QWindow program;  // another program's window
  program.setGeometry(700, 600, 200, 100);
  QPointer<QMdiSubWindow> activeUnder, frontUnder;
  boxes.whileUp = [&] {
    activeUnder = area()->activeSubWindow();
    const QList<QMdiSubWindow*> order = area()->subWindowList(QMdiArea::StackingOrder);
    frontUnder = order.isEmpty() ? nullptr : order.back();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"caption press",
       [&] {
         const QPoint at = fCaptionPartRect(b->sub(), QStyle::SC_TitleBarLabel).center();
         QTest::mousePress(b->sub(), Qt::LeftButton, {}, at);
         QTest::mouseRelease(b->sub(), Qt::LeftButton, {}, at);
         settled();
       }},
      {"control press",
       [&] {
         QTest::mouseClick(b->box, Qt::LeftButton);
         settled();
       }},
      {"control press after a visit to another program, the main window activated by it",
       [&] {
         program.show();
         program.requestActivate();
         ASSERT_TRUE(settle([&] { return QGuiApplication::focusWindow() == &program; })) << "the visit";
         // The window system's activation reaches the program after the press.
         mdi->windowHandle()->requestActivate();
         QTest::mouseClick(b->box, Qt::LeftButton);
         settled();
       }},
      {"Ctrl+F6", [&] { key(Qt::Key_F6, Qt::ControlModifier); }},
      {"Ctrl+Tab", [&] { key(Qt::Key_Tab, Qt::ControlModifier); }},
      {"ウィンドウ menu", [&] {
         b->ZOrder();
         settled();
       }},
  };
  for (const auto& [road, act] : roads) {
    for (const char* typed : {"3", "abc"}) {
      SCOPED_TRACE(std::string(road) + " " + typed);
      a->ZOrder();
      a->box->setFocus();
      ASSERT_TRUE(settle([&] { return a->box->hasFocus(); }));
      boxes.texts.clear();
      type(a, typed);
      a->told = 0;
      activeUnder = frontUnder = nullptr;
      act();
      if (std::string(typed) == "3") {
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(a->stored, 3);
        EXPECT_EQ(a->told, 1) << "the leavings told";
        EXPECT_EQ(area()->activeSubWindow(), b->sub());
      } else {
        EXPECT_EQ(boxes.texts, std::vector<std::string>{kRefused});
        EXPECT_EQ(activeUnder, a->sub()) << "the child window drawn active under the refusal";
        EXPECT_EQ(frontUnder, a->sub()) << "the child window in front under the refusal";
        EXPECT_EQ(area()->activeSubWindow(), a->sub());
        {
          const test::TypedKey k = test::typeKey();
          EXPECT_TRUE(test::controlTook(k, a->box)) << "the keys stay in the box: " << k;
        }
        a->box->setText(QStringLiteral("0"));
      }
      program.hide();
      mdi->activateWindow();
      ASSERT_TRUE(settle([&] { return mdi->isActiveWindow(); }));
    }
  }
}

// A main window made again in one run, its workspace made after the window
// keys the first one set up (the workspace watches the application's keys
// too): Ctrl+Tab is still the program's switch, done at the press as Ctrl+F6
// is, not the workspace's own, which waits for Ctrl to be let go.
TEST_F(WindowLeaving, CtrlTabIsTheProgramsSwitchInAMainWindowMadeAgain) {
  delete mdi;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  makeWindows();
  for (BoxForm* to : {b.data(), a.data()}) {
    QWidget* from = QApplication::focusWidget();
    ASSERT_TRUE(from);
    QTest::keyPress(from, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(area()->activeSubWindow(), to->sub()) << "switched at the press";
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : mdi, Qt::Key_Tab, Qt::ControlModifier);
    settled();
    EXPECT_EQ(area()->activeSubWindow(), to->sub());
    EXPECT_TRUE(settle([&] { return to->box->hasFocus(); })) << "the keys in its box";
  }
}

// Every close of a child window by the user leaves its box first: its close
// box, Ctrl+F4, its window menu's 閉じる. A refusal gives its one message and
// the window stays open with the keys in the box.
TEST_F(WindowLeaving, EveryCloseOfAChildWindowLeavesItsBoxFirst) {
  ScopedDialogService scope(&boxes);
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"close box",
       [&] {
         const QPoint at = fCaptionPartRect(a->sub(), QStyle::SC_TitleBarCloseButton).center();
         QTest::mouseMove(a->sub(), at);
         QTest::mouseClick(a->sub(), Qt::LeftButton, {}, at);
         settled();
       }},
      {"Ctrl+F4", [&] { key(Qt::Key_F4, Qt::ControlModifier); }},
      {"window menu", [&] {
         QAction* close = nullptr;
         for (QAction* act : a->sub()->systemMenu()->actions())
           if (act->text().startsWith(QString::fromUtf8("閉じる"))) close = act;
         ASSERT_TRUE(close);
         close->trigger();
         settled();
       }},
  };
  for (const auto& [road, act] : roads) {
    for (const char* typed : {"abc", "3"}) {
      SCOPED_TRACE(std::string(road) + " " + typed);
      if (!a) {
        a = new BoxForm("frmRoomS", Form::Kind::Child);
        a->Move(0, 0, 5000, 3000);
        a->Show();
      }
      a->ZOrder();
      a->box->setFocus();
      ASSERT_TRUE(settle([&] { return a->box->hasFocus(); }));
      boxes.texts.clear();
      type(a, typed);
      QPointer<BoxForm> was = a;
      int stored = -1;
      QObject::connect(a, &Form::unloaded, [&stored, was] {
        if (was) stored = was->stored;
      });
      act();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (std::string(typed) == "abc") {
        EXPECT_EQ(boxes.texts, std::vector<std::string>{kRefused});
        ASSERT_TRUE(a && a->isVisible());
        {
          const test::TypedKey k = test::typeKey();
          EXPECT_TRUE(test::controlTook(k, a->box)) << "the keys stay in the box: " << k;
        }
      } else {
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(stored, 3);
        EXPECT_FALSE(a);
      }
    }
  }
}

// The child windows' window menu is the classic one: no stay-on-top entry,
// 閉じる with Ctrl+F4, 次のウィンドウ with Ctrl+F6; and no key of its own
// (Ctrl+W closes nothing).
TEST_F(WindowLeaving, TheChildWindowsMenuIsTheClassicOne) {
  QStringList texts;
  for (QAction* act : a->sub()->systemMenu()->actions()) {
    EXPECT_FALSE(act->isCheckable()) << act->text().toStdString();
    EXPECT_TRUE(act->shortcuts().isEmpty()) << act->text().toStdString();
    if (!act->isSeparator()) texts << act->text();
  }
  EXPECT_EQ(texts, (QStringList{"元のサイズに戻す(&R)", "移動(&M)", "サイズ変更(&S)", "最小化(&N)", "最大化(&X)",
                                "閉じる(&C)\tCtrl+F4", "次のウィンドウ(&T)\tCtrl+F6"}));
  key(Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(a && a->isVisible());
  QAction* next = a->sub()->systemMenu()->actions().back();
  next->trigger();
  settled();
  EXPECT_EQ(area()->activeSubWindow(), b->sub());
}

// A command, a save or a close leaves every window's pending entry: here a
// box of a top-level window of the program that lost the keys to another
// program, with the main window active again. A refusal stops the command
// and brings the box's window back with the keys in it.
TEST_F(WindowLeaving, ACommandLeavesEveryWindowsPendingEntry) {
  ScopedDialogService scope(&boxes);
  QPointer<BoxForm> d = new BoxForm("frmSinki", Form::Kind::Dialog);
  d->Show();
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  for (const char* typed : {"3", "abc"}) {
    SCOPED_TRACE(typed);
    boxes.texts.clear();
    d->activateWindow();
    QApplication::setActiveWindow(d);
    d->box->setFocus();
    ASSERT_TRUE(settle([&] { return d->box->hasFocus(); }));
    type(d, typed);
    // Another program takes the activation: no leaving.
    QApplication::setActiveWindow(nullptr);
    settled();
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(d->stored, 0);
    // The main window's toolbar, a menu command, its close: each asks first.
    const bool goOn = fPendingEntryLeave();
    settled();
    if (std::string(typed) == "3") {
      EXPECT_TRUE(goOn);
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_EQ(d->stored, 3);
      // Left once: the next command does not leave it again.
      d->stored = 0;
      EXPECT_TRUE(fPendingEntryLeave());
      EXPECT_EQ(d->stored, 0);
    } else {
      EXPECT_FALSE(goOn);
      EXPECT_EQ(boxes.texts, std::vector<std::string>{kRefused});
      EXPECT_EQ(QApplication::activeWindow(), d.data());
      {
        const test::TypedKey k = test::typeKey();
        EXPECT_TRUE(test::controlTook(k, d->box)) << "the keys stay in the box: " << k;
      }
      d->box->setText(QStringLiteral("0"));
    }
  }
  delete d.data();
}

// A modal box of the program coming up over the box and another program's
// window taking the activation are no leaving: the entry stays as typed,
// nothing is said, and the keys are in the box when the user is back.
TEST_F(WindowLeaving, AModalBoxAndAnotherProgramAreNoLeaving) {
  ScopedDialogService scope(&boxes);
  type(a, "abc");
  MsgBox("お知らせ", MsgButtons::OK, MsgIcon::None, "");
  settled();
  QApplication::setActiveWindow(nullptr);
  settled();
  QApplication::setActiveWindow(mdi);
  settled();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"お知らせ"});
  const test::TypedKey k = test::typeKey();
  EXPECT_TRUE(test::controlTook(k, a->box)) << k;
  test::typeKey(Qt::Key_Backspace);
  EXPECT_EQ(a->box->text(), "abc");
  // The next switch to another window is its leaving.
  b->ZOrder();
  settled();
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"お知らせ", kRefused}));
  EXPECT_EQ(area()->activeSubWindow(), a->sub());
}

// A child window the program minimises (as its caption's button and its
// window menu do) leaves its box as it goes, while the box is still shown,
// and once only: a stored entry lets it go to an icon; a refused one gives
// its one message and the window comes back as it was, maximised too, with
// the keys in the box. A box whose entry is pending nowhere else (the window
// an icon) leaves nothing for the next command.
TEST_F(WindowLeaving, AChildWindowMinimisedLeavesItsBoxAsItGoes) {
  ScopedDialogService scope(&boxes);
  for (const int before : {WindowStateNormal, WindowStateMaximized}) {
    for (const char* typed : {"3", "abc"}) {
      SCOPED_TRACE(std::to_string(before) + " " + typed);
      a->setWindowState(before);
      a->ZOrder();
      a->box->setFocus();
      ASSERT_TRUE(settle([&] { return a->box->hasFocus(); }));
      boxes.texts.clear();
      type(a, typed);
      a->setWindowState(WindowStateMinimized);
      settled();
      if (std::string(typed) == "3") {
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(a->stored, 3);
        EXPECT_EQ(a->WindowState(), WindowStateMinimized);
        a->stored = 0;
        EXPECT_TRUE(fPendingEntryLeave());
        EXPECT_EQ(a->stored, 0) << "left once";
      } else {
        EXPECT_EQ(boxes.texts, std::vector<std::string>{kRefused});
        EXPECT_EQ(a->WindowState(), before) << "the window comes back as it was";
        EXPECT_EQ(QApplication::focusWidget(), a->box);
        EXPECT_EQ(area()->activeSubWindow(), a->sub());
        a->box->setText(QStringLiteral("0"));
      }
      a->setWindowState(WindowStateNormal);
      settled();
    }
  }
}

// A maximised window restored by the button at the right of the menu bar,
// its box refusing: the window stays maximised and is drawn so, with no
// caption or frame of its own over its contents, the menu bar keeping its
// buttons. While the message is up the child window lays its frame out again
// (a real display's activation changes ask for it).
TEST_F(WindowLeaving, ARefusedRestoreLeavesTheWindowDrawnMaximised) {
  ScopedDialogService scope(&boxes);
  a->setWindowState(WindowStateMaximized);
  settled();
  ASSERT_TRUE(a->sub()->isMaximized());
  ASSERT_EQ(a->sub()->contentsMargins(), QMargins());
  a->box->setFocus();
  type(a, "abc");
  a->beforeMessage = [this] { QCoreApplication::postEvent(a->sub(), new QEvent(QEvent::LayoutRequest)); };
  QWidget* corner = mdi->menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_TRUE(corner && corner->isVisible());
  // The restore button: the middle one of minimise, restore, close.
  QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() / 2, corner->height() / 2));
  settled();
  a->beforeMessage = nullptr;
  EXPECT_EQ(boxes.texts, std::vector<std::string>{kRefused});
  EXPECT_TRUE(a->sub()->isMaximized());
  EXPECT_EQ(a->sub()->contentsMargins(), QMargins()) << "no caption or frame drawn over the contents";
  EXPECT_EQ(a->sub()->geometry(), area()->viewport()->rect());
  EXPECT_EQ(mdi->menuBar()->cornerWidget(Qt::TopRightCorner), corner);
  EXPECT_TRUE(corner->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), a->box);
  a->box->setText(QStringLiteral("0"));
  a->setWindowState(WindowStateNormal);
  settled();
}

}  // namespace
}  // namespace hm
