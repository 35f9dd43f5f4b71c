#pragma once
// Mouse roads over the in-cell lists of the editing windows: the widget a
// real press at a point reaches, and an entry chosen in a box's drop-down
// list with the mouse.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace hm::test {

// The widget that a press at point p of widget ref reaches (the child of
// ref's window under it), and p in that widget's coordinates.
inline QWidget* widgetUnder(QWidget* ref, QPoint p, QPoint& local) {
  const QPoint global = ref->mapToGlobal(p);
  QWidget* top = ref->window();
  QWidget* hit = top->childAt(top->mapFromGlobal(global));
  if (!hit) hit = top;
  local = hit->mapFromGlobal(global);
  return hit;
}

// Opens the box's list with a click on its arrow (a box that takes typing
// has its field left of it) and clicks entry i in the list.
inline void chooseInList(QComboBox* box, int i) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(list->isVisible());
  // A release right after the list opens is taken as the end of the
  // opening click.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(i, 0)).center());
  QCoreApplication::processEvents();
}

}  // namespace hm::test
