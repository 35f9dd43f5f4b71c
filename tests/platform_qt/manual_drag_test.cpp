/*
 * Drives a drag between picture boxes with synthetic mouse events and checks that the control
 * under the pointer is told of it, though the events go to the source. One log and one counter run
 * through three drags, so later checks build on earlier ones.
 */
#include "platform/qt/manual_drag.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/picture_box.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

TEST(ManualDrag, MovesAndTheReleaseGoToTheControlUnderThePointer) {
  test::ensureQtApp();
  QWidget top;
  top.resize(400, 200);
  auto* a = new PictureBox(&top);
  a->setObjectName("Pic1");
  a->setGeometry(0, 0, 100, 100);
  auto* b = new PictureBox(&top);
  b->setGeometry(200, 0, 100, 100);
  auto* plain = new QWidget(&top);
  plain->setGeometry(0, 120, 100, 60);
  top.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));

  std::vector<std::string> log;
  int nowhere = 0;
  // The fDragSource() test keeps further moves with the button held from beginning the drag again.
  a->MouseMove = [&](int button, int, double, double) {
    if (button == 1 && !fDragSource()) sDragBegin(a, QCursor(Qt::DragMoveCursor), [&] { ++nowhere; });
  };
  setDropTarget(b, {[&](QWidget* s, double, double, int state) {
                      log.push_back(s->objectName().toStdString() + " over " + std::to_string(state));
                    },
                    [&](QWidget* s, double x, double y) {
                      log.push_back(s->objectName().toStdString() + " drop " + std::to_string(x > 0 && y > 0));
                    }});

  // The source sits at the window's origin, so its points are also window points: (250, 50) is
  // (50, 50) in the target at x 200.
  QTest::mousePress(a, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(a, QPoint(20, 10));
  ASSERT_EQ(fDragSource(), a);
  QTest::mouseMove(a, QPoint(250, 50));
  QTest::mouseMove(a, QPoint(260, 50));
  QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(260, 50));
  // Entering gives state 0 and the next move inside gives 2; the drop at (60, 50) in the target
  // logs 1.
  EXPECT_EQ(log, (std::vector<std::string>{"Pic1 over 0", "Pic1 over 2", "Pic1 drop 1"}));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(nowhere, 0);

  // Released over a control that takes no drop.
  QTest::mousePress(a, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(a, QPoint(20, 10));
  QTest::mouseMove(a, QPoint(250, 50));
  // The point lies in plain, which has no drop target: the callback counts it and the box left
  // behind gets state 1.
  QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(30, 150));
  EXPECT_EQ(nowhere, 1);
  EXPECT_EQ(log.back(), "Pic1 over 1");
  EXPECT_EQ(fDragSource(), nullptr);

  // A move without the button (the release went elsewhere) ends the drag.
  sDragBegin(a, QCursor(Qt::DragMoveCursor), [&] { ++nowhere; });
  QTest::mouseMove(b, QPoint(50, 50));
  EXPECT_EQ(fDragSource(), nullptr);
  EXPECT_EQ(nowhere, 2);
}

}  // namespace
}  // namespace hm
