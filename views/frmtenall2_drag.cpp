// Grab, drag and drop on the overview grid and its remaining-piece strip:
// the window turns pointer positions into cells, rows and strip entries and
// draws; the grab, the verdicts, the drop and the take-off are the
// manual-adjustment logic of the engine.
#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "engine/edits/komainfo.h"
#include "engine/edits/tenaosi.h"
#include "views/tenall_slot.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"
#include "platform/runtime.h"
#include "views/frmtenall2.h"
#include "views/gridshare.h"

namespace hm {

namespace {

// The drag icons of PictIcon: the ordinary one, and the one that tells that a
// drop there changes the teacher, class or room.
QCursor dragIcon() { return QCursor(Qt::DragMoveCursor); }
QCursor changeIcon() { return QCursor(Qt::DragCopyCursor); }

// Does nothing when there is no main window or when its menus have no item of this name.
void sMainPopup(const char* name) {
  if (MdiForm* main = MdiForm::instance())
    if (MenuItem* m = main->menus().item(name)) main->menus().PopupMenu(m);
}

// The names compared here are the ones wireDrag gives the boxes; a null source counts as foreign.
bool fromGridOrStrip(const QWidget* source) {
  return source && (source->objectName() == "Pic1" || source->objectName() == "Pic3");
}

// Index of the cell that holds v, counted from 0. Positions left of or above the box give 0, and
// so does a cell size of 0: v = 2500 with size 1090 is cell 2, v = -40 is cell 0.
int16_t cellOf(double v, double size) {
  return static_cast<int16_t>(size > 0 ? std::max(0.0, std::floor(v / size)) : 0);
}

}  // namespace

// The object names must be set here because the drop handlers tell their sources apart by them.
// Pic3 needs mouse tracking to get move events, and so tooltips, with no button held; Pic1 has it
// switched on in buildControls.
void frmTenall2::wireDrag() {
  Pic1->setObjectName("Pic1");
  Pic2->setObjectName("Pic2");
  Pic3->setObjectName("Pic3");
  Pic3->setMouseTracking(true);
  Pic1->MouseDown = [this](int b, int s, double x, double y) { Pic1_MouseDown(b, s, x, y); };
  Pic1->MouseMove = [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); };
  Pic1->MouseUp = [this](int b, int s, double x, double y) { Pic1_MouseUp(b, s, x, y); };
  Pic3->MouseDown = [this](int b, int s, double x, double y) { Pic3_MouseDown(b, s, x, y); };
  Pic3->MouseMove = [this](int b, int s, double x, double y) { Pic3_MouseMove(b, s, x, y); };
  Pic3->MouseUp = [this](int b, int s, double x, double y) { Pic3_MouseUp(b, s, x, y); };
  setDropTarget(Pic1, {[this](QWidget* src, double x, double y, int st) { Pic1_DragOver(src, x, y, st); },
                       [this](QWidget* src, double x, double y) { Pic1_DragDrop(src, x, y); }});
  setDropTarget(Pic3, {[this](QWidget* src, double x, double y, int st) { Pic3_DragOver(src, x, y, st); },
                       [this](QWidget* src, double x, double y) { Pic3_DragDrop(src, x, y); }});
}

DropPlace frmTenall2::fCellPlace(int c, int r) const { return fGridCellPlace(gTenall, c, r); }

// Slot of the strip under x, counted from 0. A strip 4600 wide showing 10 pieces has slots of 460,
// so x = 1000 is slot 2. A display count of 0 is taken as 1, and a strip without width keeps the
// last position. There is no upper limit, so callers that index the list check the result.
int frmTenall2::fStripPos(double x) const {
  const double slot = Pic3->Width() / std::max<int>(gTenall.iNokoriDisp, 1);
  return slot > 0 ? std::max(0, static_cast<int>(std::floor(x / slot))) : iNokoriPos;
}

// ---------------------------------------------------------------------------
// The grid

void frmTenall2::Pic1_MouseDown(int button, int shift, double x, double y) {
  (void)button;
  TenallVars& v = gTenall;
  // The pressed cell and the exact point are kept because Pic1_MouseMove measures from them
  // whether the pointer has travelled far enough for a drag.
  iDownCol = cellOf(x, v.Xdiff);
  iDownRow = cellOf(y, v.Ydiff);
  const DropPlace at = fCellPlace(iDownCol, iDownRow);
  Xon = std::nearbyint(x);
  Yon = std::nearbyint(y);
  if (sKomaGrab(at.view, at.entity, at.lane, at.day, at.period, shift)) grid_.Disp1(v.iDropCol, v.iDropRow, 0);
}

void frmTenall2::sDragStart(QWidget* source) {
  // A run owns the verdicts and the search's node list while it yields.
  if (!fDragAllowed()) return;
  // The callback zeroes teacher and class of the grab. Pic1_DragOver reads both being zero as the
  // end of the drag.
  sDragBegin(source, dragIcon(), [] {
    GrabInfo.Teach = 0;
    GrabInfo.Class = 0;
  });
  gTenall.DragIconSet = true;
  // A fresh state, so that edge scrolling does not carry on from an earlier drag.
  edge_ = EdgeScroll{};
  sDragTeian(iTeianFree, iTeianPush);
  grid_.sDragPreview();
}

void frmTenall2::sGrabForget() {
  // Has to be worked out before the clear on the next line, because it reads GrabInfo.
  const bool marksShown = gTenall.DragIconSet && GrabInfo.Index != 0;
  sKomaInfoCLR(GrabInfo);
  // The caller may be either box, so the drag is ended for both.
  sDragEnd(Pic1);
  sDragEnd(Pic3);
  // Only a drag preview needs a repaint to go; an ordinary move repaints nothing.
  if (marksShown && gOpt.OBIFLG <= 0) sRepaintGrid();
}

void frmTenall2::Pic1_MouseMove(int button, int shift, double x, double y) {
  if (!isEnabled()) return;
  // Turns away a move that arrives while an earlier one is still being handled.
  ReentryGuard guard(moveFlag_);
  if (!guard) return;
  TenallVars& v = gTenall;
  GrabInfo.Shift = static_cast<int16_t>(shift);
  v.iDropCol = cellOf(x, v.Xdiff);
  // Not held at 0 as cellOf does: y = -10 with rows of 621 gives row -1, so a point above the grid
  // stays distinct from the heading row.
  v.iDropRow = static_cast<int16_t>(v.Ydiff > 0 ? std::floor(y / v.Ydiff) : 0);
  if (button == 1 && GrabInfo.Class != 0 && GrabInfo.Lesson != 0) {
    // A drag starts after more than 10 units of travel, both axes added, on leaving the pressed
    // cell, or near the right or bottom edge. The edge zone is 1/1.2 of a cell: with a width of
    // 11000 and columns of 1090 it begins beyond 10092, so there a press needs no travel.
    const bool moved = std::fabs(Xon - x) + std::fabs(Yon - y) > 10 || x > Pic1->Width() - v.Xdiff / 1.2 ||
                       y > Pic1->Height() - v.Ydiff / 1.2 || v.iDropCol != iDownCol || v.iDropRow != iDownRow;
    if (moved && fDragAllowed()) {
      sDragStart(Pic1);
      return;
    }
  } else if ((GrabInfo.Class == 0 && GrabInfo.Teach == 0) || GrabInfo.RowAxis == kRowRoom) {
    // Reached when no piece drag is possible and either nothing is grabbed or the grab belongs to
    // a room row.
    sGrabForget();
  }
  Pic1->setToolTip(QString::fromStdString(grid_.fPic1TipText()));
}

void frmTenall2::Pic1_MouseUp(int button, int shift, double x, double y) {
  (void)shift;
  Pic1->unsetCursor();
  const TenallVars& v = gTenall;
  iUpCol = cellOf(x, v.Xdiff);
  iUpRow = static_cast<int16_t>(v.Ydiff > 0 ? std::floor(y / v.Ydiff) : 0);
  // The pop-up commands run before the menu returns, with the grab still held.
  if (button == 2) sMainPopup("popITIRAN");
  sKomaInfoCLR(GrabInfo);
}

void frmTenall2::Pic1_DragOver(QWidget* source, double x, double y, int state) {
  (void)state;
  // With neither a class nor a teacher the grab has been given up during the drag, so the drag
  // itself is ended too.
  if (GrabInfo.Class == 0 && GrabInfo.Teach == 0) {
    sDragEnd(source);
    return;
  }
  // The DoEvents below can deliver another drag-over before this one is finished; the guard drops
  // it.
  ReentryGuard guard(dragOverFlag_);
  if (!guard) return;
  TenallVars& v = gTenall;
  v.iDropCol = cellOf(x, v.Xdiff);
  v.iDropRow = static_cast<int16_t>(v.Ydiff > 0 ? std::floor(y / v.Ydiff) : 0);
  // The bars start at 1, so a value above 1 means there is still something to scroll back to, and
  // a value below the maximum means there is more ahead.
  const int side = fEdgeSide(x, y, Pic1->Width(), Pic1->Height(), v.Xdiff, v.Ydiff, Hbar->value() < Hbar->maximum(),
                             Hbar->value() > 1, Vbar->value() < Vbar->maximum(), Vbar->value() > 1);
  // The tick decides whether a step is due, and one step moves one column or row. Setting the
  // bar's value runs its change handler, which redraws the cells with the drag marks kept.
  if (fEdgeScrollTick(edge_, side)) {
    if (side == kEdgeRight || side == kEdgeLeft) Hbar->setValue(Hbar->value() + (side == kEdgeRight ? 1 : -1));
    else Vbar->setValue(Vbar->value() + (side == kEdgeBottom ? 1 : -1));
    DoEvents();
  }
  // The related row in the auxiliary strip.
  grid_.fPic1TipText();
  // Over another teacher's, class's or room's row a drop changes hands.
  const DropPlace at = fCellPlace(v.iDropCol, std::max<int>(v.iDropRow, 1));
  // The grab's own number on the axis the rows stand for. A piece of teacher 5 held over teacher 8
  // in the teacher view gets the change icon; over its own row, or where entity is 0, it gets the
  // ordinary one.
  const int own = at.view == kTenallTeach ? GrabInfo.Teach : at.view == kTenallClass ? GrabInfo.Class : GrabInfo.Room;
  const bool change = at.entity != 0 && at.entity != own;
  sDragIcon(change ? changeIcon() : dragIcon());
}

void frmTenall2::Pic1_DragDrop(QWidget* source, double x, double y) {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(dropFlag_);
  if (!guard) return;
  // Ended before the source is checked, so a drag from elsewhere is finished as well.
  sDragEnd(source);
  if (!fromGridOrStrip(source)) return;
  // The grid takes no mouse input while the drop is worked out. No path may leave between here and
  // the end without enabling it again.
  Pic1->setEnabled(false);
  TenallVars& v = gTenall;
  // Taken from the drop point itself, not from the last drag-over, which the guard there may have
  // skipped.
  v.iDropCol = cellOf(x, v.Xdiff);
  v.iDropRow = static_cast<int16_t>(v.Ydiff > 0 ? std::floor(y / v.Ydiff) : 0);
  const DropResult res = sKomaDrop(fCellPlace(v.iDropCol, v.iDropRow));
  if (res.hojoRow > 0) grid_.sHojoReDisp(res.hojoRow);
  // A declined drop repaints the whole window, so the grid shows the current data again.
  if (res.end == DropEnd::Declined) Form_Paint();
  Pic1->setEnabled(true);
}

// ---------------------------------------------------------------------------
// The remaining-piece strip

void frmTenall2::Pic3_MouseDown(int button, int shift, double x, double y) {
  (void)button;
  iNokoriPos = static_cast<int16_t>(fStripPos(x));
  XonN = x;
  YonN = y;
  // Nstart is the list entry in the first slot and slots count from 0: with Nstart 11, slot 2 is
  // entry 13.
  if (sNokoriGrab(gTenall.Nstart + iNokoriPos, shift)) grid_.Disp0(0);
}

void frmTenall2::Pic3_MouseMove(int button, int shift, double x, double y) {
  (void)shift;
  if (x <= 0 || y <= 0) {
    Pic3->setToolTip(QString());
    return;
  }
  if (button == 1 && GrabInfo.Class != 0 && GrabInfo.Lesson != 0) {
    // Here one axis alone must exceed 10, unlike the grid, where both are added.
    if (std::fabs(x - XonN) > 10 || std::fabs(y - YonN) > 10) {
      if (fDragAllowed()) {
        sDragStart(Pic3);
        return;
      }
    }
  } else if (GrabInfo.Class == 0 && GrabInfo.Teach == 0) {
    GrabInfo.RowAxis = 0;
    sGrabForget();
  }
  const int pos = gTenall.Nstart + fStripPos(x);
  Pic3->setToolTip(QString::fromStdString(grid_.fNokoriTipText(pos)));
  // Entry 0 is no piece: its Idx holds the number of pieces, which start at entry 1. Both that
  // number and the vector's size bound pos, because the pointer may be over an empty slot.
  const auto& l = gData.NokoriList;
  if (pos >= 1 && !l.empty() && pos <= l[0].Idx && pos < static_cast<int>(l.size()))
    grid_.sHojoReDisp(gTenall.ViewKind == kTenallTeach ? l[pos].Class : l[pos].Teach, false);
}

void frmTenall2::Pic3_MouseUp(int button, int shift, double x, double y) {
  (void)shift;
  (void)y;
  Pic3->unsetCursor();
  iNokoriPos = static_cast<int16_t>(fStripPos(x));
  if (button == 2) sMainPopup("popITIRANN");
  sKomaInfoCLR(GrabInfo);
}

void frmTenall2::Pic3_DragOver(QWidget* source, double x, double y, int state) {
  (void)source;
  (void)x;
  (void)y;
  (void)state;
  // Back on the strip the change icon left over from the grid no longer applies.
  sDragIcon(dragIcon());
  // The auxiliary strip shows the other side of the lesson: the class in the teacher view, the
  // teacher otherwise.
  const int row = gTenall.ViewKind == kTenallTeach ? GrabInfo.Class : GrabInfo.Teach;
  if (row > 0) grid_.sHojoReDisp(row, false);
  // Off the grid the edge scroll starts over.
  edge_ = EdgeScroll{};
}

void frmTenall2::Pic3_DragDrop(QWidget* source, double x, double y) {
  (void)x;
  (void)y;
  if (gData.BusyState > 0) return;
  ReentryGuard guard(nokoriDropFlag_);
  if (!guard) return;
  sDragEnd(source);
  // Just a piece from the grid can be taken off here. One dragged from the strip onto the strip is
  // merely let go, and the numbers of grab and drop are zeroed.
  if (!source || source->objectName() != "Pic1") {
    GrabInfo.Class = GrabInfo.Teach = GrabInfo.Room = GrabInfo.Lesson = GrabInfo.RowAxis = 0;
    DropInfo.Class = DropInfo.Teach = DropInfo.Room = DropInfo.RowAxis = 0;
    return;
  }
  const DropResult res = sNokoriDrop(gTenall.ViewKind);
  if (res.hojoRow > 0) grid_.sHojoReDisp(res.hojoRow);
  // Runs the button's handler directly, whatever its enabled state.
  Command10_Click();
}

}  // namespace hm
