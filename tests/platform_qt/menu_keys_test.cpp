// The menus as the keys and the pointer reach them on the classic platform:
// the menu bar's keyboard mode after one Escape, the active child window's
// window menu by Alt+minus, a minimised child's icon pressed right after its
// window menu went by Escape. Real key and pointer events, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

class MenuKeys : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    Twips::setDpiOverride(96);
    mdi = new MdiForm("mdi2018");
    mdi->resize(900, 640);
    file = mdi->menus().addMenu("menuFile", "ファイル(&F)");
    mdi->menus().addItem(file, "menuShinki", "新規");
    mdi->menus().addItem(file, "menuOpen", "開く");
    window = mdi->menus().addMenu("menuWindow", "ウィンドウ(&W)");
    mdi->menus().addItem(window, "menuCascade", "重ねて表示");
    mdi->Show();
    a = new Form("frmRoomS");
    boxA = new QLineEdit(a);
    a->Move(0, 0, 3000, 1500);
    a->Show();
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    QTest::mouseClick(boxA, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxA->hasFocus(); }));
  }
  void TearDown() override {
    sMenusClose();
    delete mdi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twips::setDpiOverride(0);
  }
  // A key to what has the keys: the open menu, else the focused control,
  // else the active window.
  static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    QTest::keyClick(to, k, mods);
    QCoreApplication::processEvents();
  }
  QMenuBar* bar() const { return mdi->menuBar(); }

  MdiForm* mdi = nullptr;
  MenuItem* file = nullptr;
  MenuItem* window = nullptr;
  Form* a = nullptr;
  QLineEdit* boxA = nullptr;
};

// Alt+F, Escape: the menu goes, its title stays lit with the keys on the
// bar; Down opens it again, a second Escape gives the keys back to the box.
TEST_F(MenuKeys, OneEscapeLeavesTheTitleLitTheSecondGivesTheKeysBack) {
  key(Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(file->menu()->isVisible());
  key(Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_EQ(bar()->activeAction(), file->action()) << "the title stays lit";
  EXPECT_EQ(QApplication::focusWidget(), bar());
  key(Qt::Key_Down);
  EXPECT_TRUE(file->menu()->isVisible()) << "Down opens the lit menu";
  key(Qt::Key_Escape);
  key(Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar()->activeAction(), nullptr);
  const test::TypedKey k = test::typeKey(Qt::Key_4);
  EXPECT_TRUE(test::controlTook(k, boxA)) << k;
}

// Alt+minus opens the active child window's window menu.
TEST_F(MenuKeys, AltMinusOpensTheActiveChildWindowsWindowMenu) {
  key(Qt::Key_Minus, Qt::AltModifier);
  QCoreApplication::processEvents();
  auto* sub = qobject_cast<QMdiSubWindow*>(a->parentWidget());
  ASSERT_TRUE(sub);
  EXPECT_EQ(QApplication::activePopupWidget(), sub->systemMenu());
  key(Qt::Key_Escape);
  EXPECT_EQ(boxA->text(), QString()) << "nothing typed into the box";
}

// A minimised child's icon opens its window menu when pressed, also right
// after that menu went by Escape with the pointer left where it was.
TEST_F(MenuKeys, AMinimisedChildsIconPressedAfterItsMenuWentByEscapeOpensItAgain) {
  auto* sub = qobject_cast<QMdiSubWindow*>(a->parentWidget());
  ASSERT_TRUE(sub);
  sub->showMinimized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(sub->isMinimized());
  const QPoint icon(8, sub->height() / 2);
  QTest::mouseMove(sub, icon);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "the first press" : "the press after Escape");
    QTest::mousePress(sub, Qt::LeftButton, {}, icon);
    QTest::mouseRelease(sub, Qt::LeftButton, {}, icon);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), sub->systemMenu());
    key(Qt::Key_Escape);
    ASSERT_FALSE(QApplication::activePopupWidget());
    // The menu took the pointer from the caption while it was up, as the
    // window system tells it; the pointer is back on the icon unmoved.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(sub, &leave);
  }
}

}  // namespace
}  // namespace hm
