#pragma once
// A main window as the keys' tests meet it, offscreen: a menu bar with
// ファイル (開く) and ウィンドウ (重ねて表示, then the window list), and three
// child windows stacked 時間割情報 with no control (info), another window
// with one box (other), and in front a sheet with two boxes (sheet: first,
// then second after Tab), the main window active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/qt_app.h"

namespace hm::test {

class ChildWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ensureQtApp();
    Twips::setDpiOverride(96);
    mdi = new MdiForm("mdi2018");
    mdi->resize(900, 640);
    MenuItem* file = mdi->menus().addMenu("menuFile", "ファイル(&F)");
    mdi->menus().addItem(file, "menuOpen", "開く");
    MenuItem* window = mdi->menus().addMenu("menuWindow", "ウィンドウ(&W)");
    mdi->menus().addItem(window, "menuCascade", "重ねて表示")->Click = [this] { mdi->mdiArea()->cascadeSubWindows(); };
    window->setWindowList(mdi->mdiArea());
    mdi->Show();
    info = new Form("frmAutoReport");
    new QLabel(QStringLiteral("時間割情報"), info);
    info->Move(0, 0, 3000, 1500);
    sheet = new Form("frmRoomS");
    first = new QLineEdit(sheet);
    second = new QLineEdit(sheet);
    Twips::place(first, 120, 120, 1500, 300);
    Twips::place(second, 120, 600, 1500, 300);
    sheet->Move(3200, 0, 3000, 1500);
    other = new Form("frmPrnSettei");
    otherBox = new QLineEdit(other);
    other->Move(0, 2000, 3000, 1500);
    for (Form* f : {info, other, sheet}) f->Show();
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
  }
  void TearDown() override {
    sMenusClose();
    delete mdi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twips::setDpiOverride(0);
  }
  static QMdiSubWindow* frameOf(Form* f) { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); }

  MdiForm* mdi = nullptr;
  Form* info = nullptr;
  Form* sheet = nullptr;
  Form* other = nullptr;
  QLineEdit* first = nullptr;
  QLineEdit* second = nullptr;
  QLineEdit* otherBox = nullptr;
};

}  // namespace hm::test
