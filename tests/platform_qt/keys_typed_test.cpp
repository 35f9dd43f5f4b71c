// Where the keys are after a thing that moved them goes away, read back by
// the control a character typed next lands in. A press on the main window
// while a window that holds the user is up: the window manager gives the
// pressed window the activation. Under a wizard the main window is disabled,
// so it takes no key; the activation goes back to the wizard, as a modal
// dialog's owner gives it to the dialog. Offscreen, the window manager's
// activation of the pressed window is its activateWindow. A child window's
// own close whose question is answered キャンセル: the keys are back in the
// box the user was in, though its leaving sent them on. The menus as the
// keys and the pointer reach them on the classic platform: the menu bar's
// keyboard mode after one Escape, the active child window's window menu by
// Alt+minus, a minimised child's icon pressed right after its window menu
// went by Escape. Real key and pointer events, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/dialogs.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/key_answered_boxes.h"
#include "tests/platform_qt/leave_roads.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

using test::roadKey;

class KeysTyped : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    Twips::setDpiOverride(96);
    mdi = new MdiForm("mdi2018");
    mdi->resize(900, 640);
    file = mdi->menus().addMenu("menuFile", "ファイル(&F)");
    mdi->menus().addItem(file, "menuShinki", "新規");
    mdi->menus().addItem(file, "menuOpen", "開く");
    MenuItem* window = mdi->menus().addMenu("menuWindow", "ウィンドウ(&W)");
    mdi->menus().addItem(window, "menuCascade", "重ねて表示");
    mdi->Show();
    child = new Form("frmRoomS");
    childBox = new QLineEdit(child);
    child->Move(0, 0, 3000, 1500);
    child->Show();
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    QTest::mouseClick(childBox, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return childBox->hasFocus(); }));
  }
  void TearDown() override {
    sMenusClose();
    mdi->setEnabled(true);
    delete mdi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twips::setDpiOverride(0);
  }
  // The presses a user makes on the main window: its menu bar, its client
  // area. Qt drops them on a disabled or blocked window; the window manager
  // activates it all the same.
  void pressesOnTheMain(int which) {
    if (which == 0) {
      QMenuBar* bar = mdi->menuBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().first()).center());
    } else {
      QTest::mouseClick(mdi->mdiArea()->viewport(), Qt::LeftButton, {}, QPoint(600, 500));
    }
    mdi->activateWindow();
    (void)QTest::qWaitFor([&] { return mdi->isActiveWindow(); }, 300);
  }

  QMenuBar* bar() const { return mdi->menuBar(); }

  MdiForm* mdi = nullptr;
  MenuItem* file = nullptr;
  Form* child = nullptr;
  QLineEdit* childBox = nullptr;
};

TEST_F(KeysTyped, APressOnTheMainWindowUnderAWizardLeavesTheKeysWithTheWizard) {
  auto* wizard = new Form("frmSetteiWZ2", Form::Kind::Dialog);
  auto* box = new QLineEdit(wizard);
  box->setObjectName("wizardBox");
  wizard->Show();
  wizard->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->isActiveWindow(); }));
  QTest::mouseClick(box, Qt::LeftButton);
  mdi->setEnabled(false);
  wizard->setEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
  for (int which : {0, 1}) {
    SCOPED_TRACE(which == 0 ? "the menu bar" : "the client area");
    pressesOnTheMain(which);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->isActiveWindow(); })) << "the wizard has the activation back";
    const test::TypedKey k = test::typeKey(Qt::Key_7);
    EXPECT_TRUE(test::controlTook(k, box)) << k;
  }
  EXPECT_EQ(box->text(), QStringLiteral("77"));
  EXPECT_EQ(childBox->text(), QString()) << "nothing typed in the main window's child";
  mdi->setEnabled(true);
  wizard->Unload();
}

// A child window whose close asks whether to keep its changes, and whose
// first box hands the keys on to the second as it is left (略称１, 略称２).
class AskingWindow : public Form {
public:
  AskingWindow() : Form("frmSJyugyo") {
    first = new QLineEdit(this);
    second = new QLineEdit(this);
    second->move(0, 40);
    first->installEventFilter(this);
  }
  void Form_Unload(int& cancel) override {
    if (MsgBox("変更を保存しますか", MsgButtons::YesNoCancel) == MsgAnswer::Cancel) cancel = 1;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == first && e->type() == QEvent::FocusOut) second->setFocus();
    return false;
  }
  QLineEdit* first = nullptr;
  QLineEdit* second = nullptr;
};

TEST_F(KeysTyped, AChildWindowsCloseCancelledGivesTheKeysBackToTheBoxTheUserWasIn) {
  test::KeyAnsweredBoxes boxes;  // キャンセル by Escape
  ScopedDialogService service(&boxes);
  auto* w = new AskingWindow;
  w->Move(3200, 0, 3000, 1500);
  w->Show();
  w->ZOrder();
  QTest::mouseClick(w->first, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->first->hasFocus(); }));
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_TRUE(sub);
  EXPECT_FALSE(sub->close());
  ASSERT_TRUE(w->isVisible()) << "the window stays";
  (void)QTest::qWaitFor([&] { return mdi->isActiveWindow() && !QApplication::activeModalWidget(); });
  const test::TypedKey k = test::typeKey(Qt::Key_K);
  EXPECT_TRUE(test::controlTook(k, w->first)) << k;
  EXPECT_EQ(w->second->text(), QString());
  EXPECT_EQ(mdi->ActiveForm(), w);
}

// Alt+F, Escape: the menu goes, its title stays lit (drawn so, in the
// programs' style) with the keys on the bar; Down opens it again, a second
// Escape gives the keys back to the box with nothing lit.
TEST_F(KeysTyped, OneEscapeLeavesTheTitleLitTheSecondGivesTheKeysBack) {
  sAppStyleSET();
  // The pixels of the title drawn in the highlight colour.
  const auto litPixels = [&] {
    const QImage img = bar()->grab(bar()->actionGeometry(file->action())).toImage();
    const QColor highlight = bar()->palette().highlight().color();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == highlight;
    return n;
  };
  roadKey(Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(file->menu()->isVisible());
  const int open = litPixels();
  ASSERT_GT(open, 0);
  roadKey(Qt::Key_Escape);
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_EQ(bar()->activeAction(), file->action());
  EXPECT_EQ(QApplication::focusWidget(), bar());
  EXPECT_EQ(litPixels(), open) << "the title is drawn lit as with its menu open";
  roadKey(Qt::Key_Down);
  EXPECT_TRUE(file->menu()->isVisible()) << "Down opens the lit menu";
  roadKey(Qt::Key_Escape);
  roadKey(Qt::Key_Escape);
  EXPECT_EQ(bar()->activeAction(), nullptr);
  EXPECT_EQ(litPixels(), 0);
  const test::TypedKey k = test::typeKey(Qt::Key_4);
  EXPECT_TRUE(test::controlTook(k, childBox)) << k;
}

// Alt+minus opens the active child window's window menu.
TEST_F(KeysTyped, AltMinusOpensTheActiveChildWindowsWindowMenu) {
  roadKey(Qt::Key_Minus, Qt::AltModifier);
  QCoreApplication::processEvents();
  auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
  ASSERT_TRUE(sub);
  EXPECT_EQ(QApplication::activePopupWidget(), sub->systemMenu());
  roadKey(Qt::Key_Escape);
  EXPECT_EQ(childBox->text(), QString()) << "nothing typed into the box";
}

// A minimised child's icon opens its window menu when pressed, also right
// after that menu went by Escape with the pointer left where it was.
TEST_F(KeysTyped, AMinimisedChildsIconPressedAfterItsMenuWentByEscapeOpensItAgain) {
  auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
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
    roadKey(Qt::Key_Escape);
    ASSERT_FALSE(QApplication::activePopupWidget());
    // The menu took the pointer from the caption while it was up, as the
    // window system tells it; the pointer is back on the icon unmoved.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(sub, &leave);
  }
}


}  // namespace
}  // namespace hm
