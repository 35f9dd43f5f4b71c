// Where a typed key lands after the user goes from child window to child
// window: a window chosen from ウィンドウ (a minimised one, one that was
// maximised), a maximised window restored by the restore button at the right
// of the menu bar. The key is typed to the program's active window as the
// window system sends it, and read back from the boxes: the window drawn
// active took it, at the control that had the keys there. Offscreen, real key
// and pointer events on a real main window. (Ctrl+F6 and Ctrl+Tab to a window
// with no control show only with a window manager: the desktop run's.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <string>

#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_rules.h"
#include "tests/platform_qt/child_windows.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/platform_qt/typed_key.h"

namespace hm::child_keys {
namespace {

using test::settle;

class ChildKeys : public test::ChildWindowsTest {
protected:
  // A key as the window system sends it: to the program's active window,
  // which hands it to whatever has the keys there.
  static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::activeModalWidget();
    if (!to) to = QApplication::activeWindow();
    ASSERT_TRUE(to && to->windowHandle());
    QTest::keyClick(to->windowHandle(), k, mods);
    QCoreApplication::processEvents();
  }

  // The user in the sheet's second box, "4" typed, the sheet in front.
  void inTheSecondBox() {
    sheet->ZOrder();
    ASSERT_TRUE(settle([&] { return mdi->ActiveForm() == sheet; }));
    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return second->hasFocus(); }));
    second->clear();
    ASSERT_TRUE(test::controlTook(test::typeKey(Qt::Key_4), second));
  }

  // A 9 typed after the road goes into the control, in the window drawn
  // active.
  void typedLands(const QWidget* control, Form* active) {
    const test::TypedKey k = test::typeKey();
    EXPECT_TRUE(test::controlTook(k, control)) << k;
    EXPECT_EQ(mdi->ActiveForm(), active);
  }
};

TEST_F(ChildKeys, AChildWindowRestoredOrChosenFromTheWindowListKeepsTheKeysAtItsControl) {
  struct Row {
    const char* road;
    std::function<void()> go;
  };
  const Row rows[] = {
      {"maximised, restored by the menu bar's button",
       [&] {
         sheet->setWindowState(WindowStateMaximized);
         ASSERT_TRUE(settle([&] { return frameOf(sheet)->isMaximized(); }));
         QWidget* corner = mdi->menuBar()->cornerWidget(Qt::TopRightCorner);
         ASSERT_TRUE(corner && corner->isVisible());
         // The restore button: the middle one of minimise, restore, close.
         QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() / 2, corner->height() / 2));
         ASSERT_TRUE(settle([&] { return fWindowNormal(frameOf(sheet)); }));
       }},
      {"maximised, ウィンドウ → 時間割情報, ウィンドウ → the sheet",
       [this] {
         sheet->setWindowState(WindowStateMaximized);
         ASSERT_TRUE(settle([&] { return frameOf(sheet)->isMaximized(); }));
         key(Qt::Key_W, Qt::AltModifier), key(Qt::Key_1);
         ASSERT_TRUE(settle([&] { return mdi->ActiveForm() == info; }));
         key(Qt::Key_W, Qt::AltModifier), key(Qt::Key_2);
         ASSERT_TRUE(settle([&] { return mdi->ActiveForm() == sheet; }));
       }},
      {"minimised, ウィンドウ → the sheet",
       [this] {
         sheet->setWindowState(WindowStateMinimized);
         ASSERT_TRUE(settle([&] { return mdi->ActiveForm() != sheet || frameOf(sheet)->isMinimized(); }));
         key(Qt::Key_W, Qt::AltModifier), key(Qt::Key_2);
         ASSERT_TRUE(settle([&] { return !frameOf(sheet)->isMinimized(); })) << "the sheet is still an icon";
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.road);
    if (!other->Visible()) other->Show();
    inTheSecondBox();
    first->clear();
    otherBox->clear();
    r.go();
    typedLands(second, sheet);
    EXPECT_TRUE(first->text().isEmpty());
    sheet->setWindowState(WindowStateNormal);
  }
}

// A menu entry that names a child window key as its own (harumonen's 終了
// Ctrl+F4) has it first: the entry runs, the child window stays open. The
// keys no entry names stay the child windows'.
TEST_F(ChildKeys, AMenuEntryThatNamesCtrlF4HasItBeforeTheChildWindows) {
  int ended = 0;
  MenuItem* end = mdi->menus().addItem(mdi->menus().item("menuFile"), "menuEnd", "終了(&X)");
  end->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  end->Click = [&] { ++ended; };
  inTheSecondBox();
  key(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(sheet->Visible());
  frameOf(other)->lower();
  key(Qt::Key_F6, Qt::ControlModifier);
  typedLands(otherBox, other);
  EXPECT_EQ(ended, 1);
}

// A caption's "&" is one of its letters in the window list, as in the
// caption itself, not the entry's access key (the entry's own is its number).
TEST_F(ChildKeys, TheWindowListShowsACaptionsAmpersandAsItStands) {
  other->setWindowTitle(QString::fromUtf8("HTML出力設定 &出力"));
  key(Qt::Key_W, Qt::AltModifier);
  QMenu* list = mdi->menus().item("menuWindow")->menu();
  ASSERT_TRUE(settle([&] { return list->isVisible(); }));
  QStringList shown;
  for (QAction* a : list->actions()) {
    if (a->isSeparator()) continue;
    // As the menu draws it: "&&" is an "&", a single "&" underlines the next letter.
    QString t = a->text();
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(QStringLiteral("\x01"), QStringLiteral("&"));
    shown << t;
  }
  EXPECT_TRUE(shown.contains(QString::fromUtf8("3 HTML出力設定 &出力"))) << shown.join(u'|').toStdString();
  key(Qt::Key_Escape);
}

}  // namespace
}  // namespace hm::child_keys
