/*
 * Sets pointer kinds one after another in a single test and reads the outcome back from Qt's
 * application-wide override cursor.
 */
#include "platform/qt/screen_pointer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

// The shape over the program, or -1 for the plain pointer.
int shownShape() {
  const QCursor* c = QApplication::overrideCursor();
  // Qt's shapes count up from 0, the arrow, so -1 cannot be mistaken for one.
  return c ? static_cast<int>(c->shape()) : -1;
}

TEST(ScreenPointer, KindsReplaceEachOtherAndThePlainPointerClearsThemAll) {
  test::ensureQtApp();
  sScreenPointerSET(11);
  EXPECT_EQ(shownShape(), Qt::WaitCursor);
  sScreenPointerSET(99);
  EXPECT_EQ(shownShape(), Qt::BusyCursor) << "the long search's pointer replaces the hourglass";
  sScreenPointerSET(5);
  EXPECT_EQ(shownShape(), Qt::BusyCursor) << "an unknown kind changes nothing";
  sScreenPointerSET(11);
  // Qt stacks override cursors: had each kind pushed its own, a single restore would still leave a
  // shape showing.
  sScreenPointerSET(0);
  EXPECT_EQ(shownShape(), -1) << "one plain pointer undoes every kind set before";
  sScreenPointerSET(0);
  EXPECT_EQ(shownShape(), -1);
}

}  // namespace
}  // namespace hm
