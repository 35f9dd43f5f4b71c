#pragma once
// The overview grid window opened above another grid window, both on the
// offscreen screen (800 × 600), and drags between them as a user makes them:
// press, a first move that starts the drag, a move over the target and the
// release there, through the in-process drag manager.
#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "platform/qt/twips.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/tenall.h"

namespace hm::test {

// Puts `below` under a new overview grid window; the caller deletes it.
inline frmTenall2* openOverviewAbove(QWidget& below) {
  below.move(0, 300);
  below.resize(790, 290);
  auto* all = new frmTenall2;
  all->move(0, 0);
  all->resize(790, 290);
  QCoreApplication::processEvents();
  all->reDisp();
  QCoreApplication::processEvents();
  return all;
}

// Centre of the overview grid's cell (column, row) and of the first slot of
// its remaining-piece strip, in pixels of Pic1 and Pic3.
inline QPoint overviewCell(int c, int r) {
  return {Twips::toPixels(c * gTenall.Xdiff + gTenall.Xdiff / 2.0), Twips::toPixels(r * gTenall.Ydiff + gTenall.Ydiff / 2.0)};
}
inline QPoint stripFirstSlot(const frmTenall2& all) {
  return {Twips::toPixels(all.Pic3->Width() / gTenall.iNokoriDisp / 2), Twips::toPixels(all.Pic3->Height() / 2)};
}

// A left-button drag from `from` of source to `to` of target.
inline void dragOnto(QWidget* source, QPoint from, QWidget* target, QPoint to) {
  const QPoint over = source->mapFromGlobal(target->mapToGlobal(to));
  QTest::mousePress(source, Qt::LeftButton, {}, from);
  QTest::mouseMove(source, from + QPoint(3, 3));
  QTest::mouseMove(source, over);
  QTest::mouseRelease(source, Qt::LeftButton, {}, over);
}

}  // namespace hm::test
