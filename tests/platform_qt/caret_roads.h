#pragma once
// The roads that take the user away from a box and back with no Tab into it,
// walked as the user walks them: a change of the box's child window's state
// (maximised, restored by the menu bar's button or Alt+minus, minimised and
// back by ウィンドウ), another child window and back (Ctrl+F6, ウィンドウ), a
// menu closed by Escape, another program and back (Alt+Tab). After each the
// box is as the user left it: the caret tables of the builder
// (tests/rules/caret_roads_test.cpp) and the band-slide tool read its whole
// text after the user's next keys.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "platform/qt/mdi_form.h"
#include "tests/platform_qt/leave_roads.h"

namespace hm::test {

using Walk = void (*)(MdiForm& main, QMdiSubWindow* sub, QMdiSubWindow* other);

struct CaretRoad {
  const char* name;
  Walk before;  // the state the window is put in before the user types (none: normal)
  Walk go;
};

inline void caretMaximised(MdiForm&, QMdiSubWindow* sub, QMdiSubWindow*) {
  ASSERT_FALSE(sub->isMaximized());
  roadCaptionClick(sub, QStyle::SC_TitleBarMaxButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isMaximized(); }));
}

inline void switchedBack(MdiForm& main, QMdiSubWindow* sub, QMdiSubWindow* other, const std::function<void()>& key) {
  key();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == other; }));
  key();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == sub; }));
}

inline void chosenFromWindowMenu(QMdiSubWindow* to) {
  roadKey(Qt::Key_W, Qt::AltModifier);
  ASSERT_TRUE(roadChoose(to->windowTitle()));
}

inline const CaretRoad kCaretRoads[] = {
    {"maximised", nullptr, caretMaximised},
    {"typed maximised, restored by the menu bar's button", caretMaximised,
     [](MdiForm& main, QMdiSubWindow* sub, QMdiSubWindow*) {
       QWidget* corner = main.menuBar()->cornerWidget(Qt::TopRightCorner);
       ASSERT_TRUE(corner && corner->isVisible());
       // The middle one of minimise, restore and close.
       QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() / 2, corner->height() / 2));
       ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMaximized(); }));
     }},
    {"typed maximised, Alt+minus, 元のサイズに戻す", caretMaximised,
     [](MdiForm&, QMdiSubWindow* sub, QMdiSubWindow*) {
       roadKey(Qt::Key_Minus, Qt::AltModifier);
       ASSERT_TRUE(roadChoose(QString::fromUtf8("元のサイズに戻す"), "Restore"));
       ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMaximized(); }));
     }},
    {"minimised, back by ウィンドウ", nullptr,
     [](MdiForm&, QMdiSubWindow* sub, QMdiSubWindow*) {
       roadCaptionClick(sub, QStyle::SC_TitleBarMinButton);
       ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isMinimized(); }));
       chosenFromWindowMenu(sub);
       ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMinimized() && sub->widget()->isVisible(); }));
     }},
    {"Ctrl+F6 and back", nullptr,
     [](MdiForm& main, QMdiSubWindow* sub, QMdiSubWindow* other) {
       switchedBack(main, sub, other, [] { roadKey(Qt::Key_F6, Qt::ControlModifier); });
     }},
    {"ウィンドウ and back", nullptr,
     [](MdiForm& main, QMdiSubWindow* sub, QMdiSubWindow* other) {
       chosenFromWindowMenu(other);
       ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == other; }));
       chosenFromWindowMenu(sub);
       ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == sub; }));
     }},
    {"Alt+F, Escape, Escape", nullptr,
     [](MdiForm&, QMdiSubWindow*, QMdiSubWindow*) {
       roadKey(Qt::Key_F, Qt::AltModifier);
       ASSERT_TRUE(QApplication::activePopupWidget());
       roadKey(Qt::Key_Escape);
       roadKey(Qt::Key_Escape);
     }},
    {"Alt+Tab away and back", nullptr,
     [](MdiForm& main, QMdiSubWindow*, QMdiSubWindow*) {
       QApplication::setActiveWindow(nullptr);
       for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
       main.activateWindow();
       QApplication::setActiveWindow(&main);
       ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }));
     }},
};

}  // namespace hm::test
