// The keys' way back, as one table: each thing that takes the keys and goes
// away (a menu, a message box, a dialog, the menu bar's keyboard mode, a
// child window chosen, closed or arranged, a cancelled close's question over
// the main window disabled under a set-up dialog), and where the user's next
// key lands after it: a character typed as the platform sends it, read back
// from the control it went into, or the window that took it. Real key events
// reach a real main window with child windows and a menu bar, offscreen. (A list's window takes
// the offscreen activation with it, which only a window manager gives back:
// the lists are the desktop run's.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

#include "platform/dialogs.h"
#include "platform/qt/form.h"
#include "platform/qt/keys_back.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/child_windows.h"
#include "tests/platform_qt/key_answered_boxes.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/platform_qt/scripted_manager.h"
#include "tests/platform_qt/typed_key.h"

namespace hm {
namespace {

using test::settle;

class KeysBack : public test::ChildWindowsTest {
protected:
  // A key to whatever has the keys now: the open menu, the modal box, the
  // focused control, the window.
  static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::activeModalWidget();
    if (!to) to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    QTest::keyClick(to, k, mods);
    QCoreApplication::processEvents();
  }
  // The user in the sheet's first box, the sheet in front.
  void inTheBox() {
    sheet->ZOrder();
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return first->hasFocus() && mdi->ActiveForm() == sheet; }));
  }

  test::KeyAnsweredBoxes boxes{Qt::Key_Return};
  ScopedDialogService service{&boxes};
};

TEST_F(KeysBack, EachThingGoneLeavesTheActivationWithTheUsersWindowAndTheKeysWithItsControl) {
  struct Row {
    const char* gone;
    std::function<void()> road;  // from the user in the sheet's first box
    std::function<Form*()> active;
    std::function<QWidget*()> keys;  // the control the key goes into, else null: the active window takes it
  };
  const auto theSheet = [this] { return sheet; };
  const auto theBox = [this] { return static_cast<QWidget*>(first); };
  // A box whose leaving refreshes every view (the tile lists' refresh): the
  // main window disabled and enabled again, with its child windows, while Qt
  // hands the focus on.
  struct Refresh : QObject {
    MdiForm* main = nullptr;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() != QEvent::FocusOut) return false;
      main->setEnabled(false);
      QCoreApplication::processEvents();
      main->setEnabled(true);
      return false;
    }
  } refresh;
  refresh.main = mdi;
  const Row rows[] = {
      {"a menu by Escape", [] { key(Qt::Key_F, Qt::AltModifier), key(Qt::Key_Escape), key(Qt::Key_Escape); }, theSheet,
       theBox},
      {"a menu by a click on the box",
       [this] {
         key(Qt::Key_F, Qt::AltModifier);
         ASSERT_TRUE(QApplication::activePopupWidget());
         QTest::mouseClick(QApplication::activePopupWidget(), Qt::LeftButton, {}, QPoint(-5, -5));
       },
       theSheet, theBox},
      {"a message box", [] { MsgBox("授業の削除を終わりますか"); }, theSheet, theBox},
      {"a dialog",
       [this] {
         QDialog d(mdi);
         new QLineEdit(&d);
         QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_Escape); });
         d.exec();
       },
       theSheet, theBox},
      {"the menu bar's keyboard mode (F10, F10)", [] { key(Qt::Key_F10), key(Qt::Key_F10); }, theSheet, theBox},
      {"a window chosen from ウィンドウ",
       [] { key(Qt::Key_W, Qt::AltModifier), key(Qt::Key_3); }, [this] { return other; },
       [this] { return static_cast<QWidget*>(otherBox); }},
      {"an arrangement from ウィンドウ",
       [] { key(Qt::Key_W, Qt::AltModifier), key(Qt::Key_Return); }, theSheet, theBox},
      {"a child window closed (the one in front is a control-less one)",
       [this] {
         info->ZOrder();
         ASSERT_TRUE(settle([&] { return mdi->ActiveForm() == info; }));
         sheet->ZOrder();
         ASSERT_TRUE(settle([&] { return first->hasFocus(); }));
         other->ZOrder();
         ASSERT_TRUE(settle([&] { return otherBox->hasFocus(); }));
         other->hide();
         other->parentWidget()->hide();
       },
       theSheet, theBox},
      {"the user's window disabled and enabled again (a refresh of its view)",
       [this] {
         sheet->setEnabled(false);
         QCoreApplication::processEvents();
         sheet->setEnabled(true);
       },
       theSheet, theBox},
      {"the main window disabled and enabled again with its child windows",
       [this] {
         mdi->setEnabled(false);
         QCoreApplication::processEvents();
         mdi->setEnabled(true);
       },
       theSheet, theBox},
      {"Tab in a box whose leaving refreshes every view",
       [&] {
         first->installEventFilter(&refresh);
         key(Qt::Key_Tab);
         first->removeEventFilter(&refresh);
       },
       theSheet, [this] { return static_cast<QWidget*>(second); }},
      {"the user's window disabled and enabled again right after a dialog of its own went",
       [this] {
         QWidget dialog;
         dialog.show();
         dialog.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
         dialog.hide();
         sheet->setEnabled(false);
         sheet->setEnabled(true);
         mdi->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
       },
       theSheet, theBox},
      {"a press on another window's box whose leaving refreshes every view, then back on the first",
       [&] {
         first->installEventFilter(&refresh);
         QTest::mouseClick(otherBox, Qt::LeftButton);
         first->removeEventFilter(&refresh);
         QCoreApplication::processEvents();
         QTest::mouseClick(first, Qt::LeftButton);
       },
       theSheet, theBox},
      {"the menu bar's keyboard mode over a window with no control",
       [this] {
         info->ZOrder();
         ASSERT_TRUE(settle([&] { return mdi->ActiveForm() == info; }));
         key(Qt::Key_F10), key(Qt::Key_F10);
       },
       [this] { return info; }, [] { return static_cast<QWidget*>(nullptr); }},
  };
  // A set-up dialog that holds the user, the main window disabled under it
  // (the easy lesson setting), its close box pressed.
  auto* setup = new Form("frmSetteiWZ2", Form::Kind::Dialog);
  auto* boxS = new QLineEdit(setup);
  const auto overADisabledMain = [&] {
    setup->Show();
    setup->activateWindow();
    QTest::mouseClick(boxS, Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return setup->isActiveWindow() && boxS->hasFocus(); }));
    mdi->setEnabled(false);
    setup->setEnabled(true);
    // The press gives the main window the activation, and its close box's
    // question comes up before the activation has gone back to the dialog.
    QApplication::setActiveWindow(mdi);
    ASSERT_TRUE(mdi->isActiveWindow());
    MsgBox("現在の編集内容をファイルに保存しますか", MsgButtons::YesNoCancel);
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.gone);
    if (!other->isVisible()) {
      other->parentWidget()->show();
      other->show();
    }
    inTheBox();
    r.road();
    if (HasFatalFailure()) return;
    settle([] { return !QApplication::activePopupWidget() && !QApplication::activeModalWidget(); });
    const test::TypedKey k = test::typeKey();
    if (QWidget* box = r.keys())
      EXPECT_TRUE(test::controlTook(k, box)) << k;
    else
      EXPECT_TRUE(test::windowTook(k, r.active())) << k;
    EXPECT_EQ(mdi->ActiveForm(), r.active()) << "the window drawn active";
    settle([] {
      sMenusClose();
      return !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
    });
  }
  {
    SCOPED_TRACE("a message box over the main window disabled under a dialog");
    inTheBox();
    overADisabledMain();
    settle([] { return !QApplication::activeModalWidget(); });
    const test::TypedKey k = test::typeKey();
    EXPECT_TRUE(test::controlTook(k, boxS)) << k;
    EXPECT_TRUE(setup->isActiveWindow());
    mdi->setEnabled(true);
    setup->Unload();
  }
}

// A window of its own beside the main window (a wizard, a set-up window, a
// preview, a print dialog) gives the activation, once it has closed, to the
// window the user opened it from, and the keys to that window's control,
// whatever the user did in between, also through the messages its close
// brings up: the window manager would give it to the window it focused
// last, another program's after a visit there. Opened from
// a window of its own that has gone meanwhile (harumonen's start-up window),
// the activation goes on to the window that one was opened from. The manager
// (scripted: the offscreen platform has none) hands the activation on by its
// own order as the window goes, over an activation the program made at once:
// the program asks the manager, which does so after its hand-on.
TEST_F(KeysBack, ATopLevelWindowClosedGivesTheActivationToTheWindowItWasOpenedFrom) {
  test::ScriptedManager manager;
  QWindow program;  // another program's window
  program.setGeometry(700, 600, 200, 100);
  const auto focusName = [&program] {
    QWindow* f = QGuiApplication::focusWindow();
    return std::string(!f ? "nothing" : f == &program ? "the other program" : f->objectName().toStdString());
  };
  struct Between {
    const char* name;
    std::function<void(QWidget* top)> go;
  };
  // Another program takes the activation, then the user comes back.
  const auto visit = [](QWidget* top) {
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
    top->activateWindow();
    QApplication::setActiveWindow(top);
  };
  const Between betweens[] = {
      {"nothing", [](QWidget*) {}},
      {"a visit to another program", visit},
      {"a visit to another program's window",
       [&program](QWidget* top) {
         program.show();
         program.requestActivate();
         EXPECT_TRUE(settle([&] { return QGuiApplication::focusWindow() == &program; }))
             << "the other program has the activation";
         top->activateWindow();
       }},
      {"a minimise by its caption and a restore",
       [visit](QWidget* top) {
         top->showMinimized();
         QCoreApplication::processEvents();
         top->showNormal();
         visit(top);
       }},
  };
  struct Close {
    const char* name;
    std::function<void(Form* top)> go;
  };
  const Close closes[] = {
      {"its own button", [](Form* top) { top->Unload(); }},
      {"its close box", [](Form* top) { top->close(); }},
      {"its question answered after a visit",
       [visit](Form* top) {
         // The question of its ｷｬﾝｾﾙ, the other program visited while it is up.
         QTimer::singleShot(0, top, [visit] {
           if (QWidget* box = QApplication::activeModalWidget()) {
             visit(box);
             QTest::keyClick(box, Qt::Key_Return);
           }
         });
         MsgBox("設定を中止しますか", MsgButtons::YesNo);
         top->Unload();
       }},
      {"its own button, then its messages over the main window it held disabled",
       [this](Form* top) {
         // A wizard's 完了: the window goes, its notice and its question
         // follow, and as the last goes the window manager hands the
         // activation to the window it focused last (another program's).
         mdi->setEnabled(false);
         top->Unload();
         MsgBox("設定を終わったあとで、授業の簡単設定を行うと、学年単位に授業を一括登録できます。");
         MsgBox("現在登録されている授業を削除しますか", MsgButtons::YesNo);
         QApplication::setActiveWindow(nullptr);
         mdi->setEnabled(true);
       }},
  };
  for (const bool chain : {false, true})
    for (const Between& b : betweens)
      for (const Close& c : closes) {
        SCOPED_TRACE(std::string(chain ? "opened from a start-up window, " : "") + b.name + ", then " + c.name);
        inTheBox();
        QPointer<Form> start;
        if (chain) {
          start = new Form("frmStart", Form::Kind::Dialog);
          new QLineEdit(start);
          start->Show();
          start->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(start));
        }
        QPointer<Form> top = new Form("frmSinki", Form::Kind::Dialog);
        auto* year = new QLineEdit(top);
        top->Show();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        if (start) start->Unload();
        QTest::mouseClick(year, Qt::LeftButton);
        b.go(top);
        ASSERT_TRUE(settle([&] { return top->isActiveWindow() && year->hasFocus(); }));
        c.go(top);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(top) << "the window closed";
        settle([&] { return manager.idle() && mdi->isActiveWindow() && !QApplication::activeModalWidget(); });
        EXPECT_EQ(QGuiApplication::focusWindow(), mdi->windowHandle()) << "the activation is with " << focusName();
        const test::TypedKey k = test::typeKey();
        EXPECT_TRUE(test::controlTook(k, first)) << k;
        EXPECT_EQ(mdi->ActiveForm(), sheet) << "the window drawn active";
        first->clear();
        program.hide();
        mdi->activateWindow();
        ASSERT_TRUE(settle([this] { return mdi->isActiveWindow(); }));
      }
}

// A child window the program brings to the front (ZOrder: ＡＩ一覧表示 on an
// overview already open) gives the keys to its own control, wherever they
// were: on its frame (the window list naming it active while the keys were
// elsewhere), on no control, in another child window.
TEST_F(KeysBack, AChildWindowBroughtToTheFrontGivesTheKeysToItsOwnControl) {
  struct Row {
    const char* keys;
    std::function<void()> put;
  };
  const Row rows[] = {
      {"on its frame, the window named active",
       [this] {
         mdi->mdiArea()->setActiveSubWindow(frameOf(other));
         frameOf(other)->setFocus(Qt::OtherFocusReason);
       }},
      {"on no control",
       [] {
         if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
       }},
      {"in the window in front", [] {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keys);
    inTheBox();
    r.put();
    QCoreApplication::processEvents();
    other->ZOrder();
    const test::TypedKey k = test::typeKey();
    EXPECT_TRUE(test::controlTook(k, otherBox)) << k;
    EXPECT_EQ(mdi->ActiveForm(), other) << "the window drawn active";
    otherBox->clear();
  }
}

// What reaches a child window behind the user's while the main window is
// disabled: the focus on its way to one of its boxes (a box left, whose
// leaving refreshes every view, handing it over), or the program bringing
// the window to the front (a run's progress, a set-up dialog holding the
// user), drawn in front without the activation since Qt activates no
// disabled window. Qt enables the child windows one after another in their
// stacking order, and that window taking the keys brings it to the front.
// Once the main window is enabled again, no child window is left disabled,
// and that window has the activation and the keys.
TEST_F(KeysBack, WhatReachesAChildWindowWhileTheMainWindowIsDisabledHasTheKeysOnceItIsEnabled) {
  struct Row {
    const char* what;
    std::function<void()> order;
    std::function<void()> whileDisabled;
  };
  // What the window records when it is disabled in the middle of a
  // hand-over to its box.
  const auto focusSent = [this] { sKeysKeep(other, otherBox, true); };
  const Row rows[] = {
      {"the focus sent between the others", [] {}, focusSent},  // info, b, a
      {"the focus sent at the back",
       [this] {
         info->ZOrder();
         sheet->ZOrder();
       },
       focusSent},  // b, info, a
      {"the window brought to the front", [] {},
       [this] {
         other->ZOrder();
         QCoreApplication::processEvents();
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.order();
    inTheBox();
    mdi->setEnabled(false);
    r.whileDisabled();
    mdi->setEnabled(true);
    for (Form* f : {info, sheet, other})
      EXPECT_TRUE(f->parentWidget()->isEnabled() && f->isEnabled()) << f->objectName().toStdString();
    EXPECT_TRUE(first->isEnabled() && second->isEnabled() && otherBox->isEnabled());
    const test::TypedKey k = test::typeKey();
    EXPECT_TRUE(test::controlTook(k, otherBox)) << k;
    EXPECT_EQ(mdi->ActiveForm(), other);
    if (HasFailure()) {
      // The next row starts with every window enabled.
      mdi->setEnabled(false);
      mdi->setEnabled(true);
      QCoreApplication::processEvents();
    }
  }
}


// A box whose leaving refuses "abc", as the sheets' number boxes do: its
// message, then the box takes the keys back with its text selected.
struct RefusingBox : QObject {
  QLineEdit* box = nullptr;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut && box->text() == QStringLiteral("abc")) {
      MsgBox("同時収容数は数字で入力してください");
      box->selectAll();
      box->setFocus();
    }
    return false;
  }
};

// While a refusal is up, no road typed ahead goes on under it: a switch, a
// minimise, a command or the window's close met in the message's loop is
// dropped. The switch holds back by itself, also where the window left would
// not refuse again: on a desktop the message has the activation, and the
// workspace may show no child window active under it. Return answers the
// message, and the keys are back in the refused box, the window in front as
// it was.
TEST_F(KeysBack, NoRoadGoesOnWhileARefusalIsUp) {
  // Once the box is up, the road typed ahead of it (queued in its loop) is
  // met, then Return answers it.
  test::KeyAnsweredBoxes under{Qt::Key_Return};
  ScopedDialogService shown{&under};
  std::function<void()> road;
  under.whileUp = [&] {
    // Met once: without the rule, the road's own leaving refuses again under it.
    if (auto r = std::exchange(road, nullptr)) r();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  RefusingBox refusing;
  refusing.box = first;
  first->installEventFilter(&refusing);
  QMdiArea* area = mdi->mdiArea();
  struct Start {
    const char* name;
    std::function<void()> leave;
  };
  const Start starts[] = {
      {"ウィンドウ > 時間割情報", [&] { sChildActivate(frameOf(info)); }},
      {"Tab", [] { key(Qt::Key_Tab); }},
  };
  bool wentOn = false;  // the command ran, or the switch reached the other window
  struct Road {
    const char* name;
    std::function<void()> go;
    // Offscreen the main window keeps the activation under a message, so a
    // minimise there moves the focus on from the box Tab has just left; on
    // a desktop the message has the activation (the desktop run's).
    bool afterTab = true;
  };
  const Road roads[] = {
      {"ウィンドウ > the other window", [&] { sChildActivate(frameOf(other)); }},
      {"Ctrl+F6 to the other window", [&] { sChildSwitch(frameOf(other)); }},
      {"Ctrl+F6 to the other window with no child window active",
       [&] {
         area->setActiveSubWindow(nullptr);
         sChildSwitch(frameOf(other));
         wentOn = area->activeSubWindow() == frameOf(other) || area->currentSubWindow() == frameOf(other);
         area->setActiveSubWindow(frameOf(sheet));
       }},
      {"the minimise button", [&] { frameOf(sheet)->showMinimized(); }, false},
      {"a command", [&] { wentOn = fPendingEntryLeave(); }},
      {"the window's close", [&] { sheet->close(); }},
  };
  for (const Start& s : starts)
    for (const Road& r : roads) {
      if (!r.afterTab && std::string(s.name) == "Tab") continue;
      SCOPED_TRACE(std::string(s.name) + ", then " + r.name);
      inTheBox();
      first->setText(QStringLiteral("abc"));
      under.texts.clear();
      road = r.go;
      wentOn = false;
      s.leave();
      ASSERT_TRUE(settle([&] { return !under.texts.empty() && !QApplication::activeModalWidget(); }));
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      EXPECT_EQ(under.texts.size(), 1u) << "one message";
      EXPECT_FALSE(wentOn) << "the road went on under the message";
      EXPECT_TRUE(sheet->isVisible() && !frameOf(sheet)->isMinimized()) << "the window stays as it was";
      EXPECT_EQ(mdi->ActiveForm(), sheet) << "no other window takes over";
      const test::TypedKey k = test::typeKey(Qt::Key_7);
      EXPECT_TRUE(test::controlTook(k, first)) << k;
      EXPECT_EQ(first->text(), QStringLiteral("7")) << "the refused text was selected";
      // The next row starts with every window as it was.
      if (!sheet->isVisible()) sheet->Show();
      frameOf(sheet)->showNormal();
    }
  first->removeEventFilter(&refusing);
  first->clear();
}

}  // namespace
}  // namespace hm
