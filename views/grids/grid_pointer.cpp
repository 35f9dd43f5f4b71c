/*
 * Turns pointer positions over a timetable grid into cells and carries a grabbed piece from press
 * to drop. A press records its point and cell, later moves are measured against them until a drag
 * is due, and the drag scrolls at the edges and ends on the cell under the pointer. The steps
 * share the global GrabInfo and the grid's iDropCol and iDropRow, so press must come before moved
 * and dragStart.
 */
#include "views/grids/grid_pointer.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "engine/base/komainfo.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/runtime.h"
#include "views/grids/tenall_slot.h"

namespace hm {

QCursor fPieceDragIcon() { return QCursor(Qt::DragMoveCursor); }
QCursor fPieceOtherRowIcon() { return QCursor(Qt::DragCopyCursor); }

// A size below 1 counts as 1, so a zero size cannot divide by zero. At size 100, position 250
// gives cell 2 and -5 gives -1, or 0 with clampNegative. The last clamp keeps the cast in range.
int16_t fCellOf(double pos, double size, bool clampNegative) {
  double c = std::floor(pos / std::max(size, 1.0));
  if (clampNegative) c = std::max(c, 0.0);
  return static_cast<int16_t>(std::clamp(c, -32768.0, 32767.0));
}

bool fFromGridOrStrip(const QWidget* source) {
  return source && (source->objectName() == "Pic1" || source->objectName() == "Pic3");
}

void sMainPopup(const char* name) {
  if (MdiForm* main = MdiForm::instance())
    if (MenuItem* m = main->menus().item(name)) main->menus().PopupMenu(m);
}

bool GridPointer::press(int shift, double x, double y, bool select) {
  downCol = fCellOf(x, v_.Xdiff);
  downRow = fCellOf(y, v_.Ydiff);
  const DropPlace at = fGridCellPlace(v_, downCol, downRow);
  Xon = std::nearbyint(x);
  Yon = std::nearbyint(y);
  return sKomaGrab(at.view, at.entity, at.lane, at.day, at.period, shift, select);
}

// The drop cell is stored before the button test, since hover text needs it with nothing held. A
// drag is due after more than 10 units of summed travel, in another cell, or near the right or
// bottom edge: with Xdiff 120, the last 100 units.
bool GridPointer::moved(int button, int shift, double x, double y, double width, double height) {
  GrabInfo.Shift = static_cast<int16_t>(shift);
  v_.iDropCol = fCellOf(x, v_.Xdiff);
  v_.iDropRow = fCellOf(y, v_.Ydiff, false);
  if (button != 1 || GrabInfo.Class == 0 || GrabInfo.Lesson == 0) return false;
  return std::fabs(Xon - x) + std::fabs(Yon - y) > 10 || x > width - v_.Xdiff / 1.2 || y > height - v_.Ydiff / 1.2 ||
         v_.iDropCol != downCol || v_.iDropRow != downRow;
}

bool GridPointer::dragStart(QWidget* source, bool& iconSet) {
  // A run owns the verdicts and the search's node list while it yields.
  if (!fDragAllowed()) return false;
  sDragBegin(source, fPieceDragIcon(), [] {
    GrabInfo.Teach = 0;
    GrabInfo.Class = 0;
  });
  iconSet = true;
  edge = EdgeScroll{};
  sDragTeian(teianFree, teianPush);
  grid_.sDragPreview(downRow);
  return true;
}

bool GridPointer::fForgets() { return (GrabInfo.Class == 0 && GrabInfo.Teach == 0) || GrabInfo.RowAxis == kRowRoom; }

bool GridPointer::forget(std::initializer_list<QWidget*> sources) {
  // Must be read before the grab is cleared, as the test needs GrabInfo.Index.
  const bool marksShown = fDragMarksShown(v_) && GrabInfo.Index != 0;
  sKomaInfoCLR(GrabInfo);
  for (QWidget* s : sources) sDragEnd(s);
  // Only a drag preview needs a repaint to go; an ordinary move repaints nothing.
  return marksShown && gOpt.OBIFLG <= 0;
}

void GridPointer::dragOver(double x, double y, double width, double height, QScrollBar* hbar, QScrollBar* vbar) {
  v_.iDropCol = fCellOf(x, v_.Xdiff);
  v_.iDropRow = fCellOf(y, v_.Ydiff, false);
  edgeScroll(x, y, width, height, hbar, vbar);
}

void GridPointer::edgeScroll(double x, double y, double width, double height, QScrollBar* hbar, QScrollBar* vbar) {
  // The bars start at 1, so only a value above 1 leaves room to scroll back.
  const int side = fEdgeSide(x, y, width, height, v_.Xdiff, v_.Ydiff, hbar->value() < hbar->maximum(),
                             hbar->value() > 1, vbar->value() < vbar->maximum(), vbar->value() > 1);
  if (!fEdgeScrollTick(edge, side, v_.Aux)) return;
  if (side == kEdgeRight || side == kEdgeLeft) hbar->setValue(hbar->value() + (side == kEdgeRight ? 1 : -1));
  else vbar->setValue(vbar->value() + (side == kEdgeBottom ? 1 : -1));
  DoEvents();
}

DropResult GridPointer::drop(QWidget* source, double x, double y, DropRules rules) {
  // The drag ends even when the source is then refused.
  sDragEnd(source);
  if (!fFromGridOrStrip(source)) return {};
  v_.iDropCol = fCellOf(x, v_.Xdiff);
  v_.iDropRow = fCellOf(y, v_.Ydiff, false);
  return sKomaDrop(fGridCellPlace(v_, v_.iDropCol, v_.iDropRow), rules);
}

void GridPointer::release(int button, double x, double y, const char* popup) {
  // Left unclamped, so a release left of or above the grid gives a negative cell.
  upCol = fCellOf(x, v_.Xdiff, false);
  upRow = fCellOf(y, v_.Ydiff, false);
  // The pop-up commands run before the menu returns, with the grab still held.
  if (button == 2) sMainPopup(popup);
  sKomaInfoCLR(GrabInfo);
}

}  // namespace hm
