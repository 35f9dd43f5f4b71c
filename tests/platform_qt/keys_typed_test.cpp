// Where the keys are after a thing that moved them goes away, read back by
// the control a character typed next lands in. A press on the main window
// while a window that holds the user is up: the window manager gives the
// pressed window the activation. Under a wizard the main window is disabled,
// so it takes no key; the activation goes back to the wizard, as a modal
// dialog's owner gives it to the dialog. Offscreen, the window manager's
// activation of the pressed window is its activateWindow. A child window's
// own close whose question is answered キャンセル: the keys are back in the
// box the user was in, though its leaving sent them on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/dialogs.h"
#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

class KeysTyped : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    Twips::setDpiOverride(96);
    mdi = new MdiForm("mdi2018");
    mdi->resize(900, 640);
    MenuItem* file = mdi->menus().addMenu("menuFile", "ファイル(&F)");
    mdi->menus().addItem(file, "menuOpen", "開く");
    mdi->Show();
    child = new Form("frmRoomS");
    childBox = new QLineEdit(child);
    child->Show();
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
  }
  void TearDown() override {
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

  MdiForm* mdi = nullptr;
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

// Qt's own message boxes, answered キャンセル by Escape once they are up.
class EscapeAnsweredBoxes : public QtDialogs {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    QTimer::singleShot(0, &context, [] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    return QtDialogs::msgBox(req);
  }
  QObject context;
};

TEST_F(KeysTyped, AChildWindowsCloseCancelledGivesTheKeysBackToTheBoxTheUserWasIn) {
  EscapeAnsweredBoxes boxes;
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

}  // namespace
}  // namespace hm
