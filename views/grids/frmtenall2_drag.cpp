// Grab, drag and drop on the overview grid and its remaining-piece strip:
// the window turns pointer positions into cells, rows and strip entries and
// draws; the grab, the verdicts, the drop and the take-off are the
// manual-adjustment logic of the engine.
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/tenaosi.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "views/grids/grid_pointer.h"
#include "views/grids/tenall_slot.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/gridshare.h"

namespace hm {

// Connects the pictures' mouse events and the three drop targets. The object names matter too:
// Pic3_DragDrop recognises a piece from a grid by the name "Pic1".
void frmTenall2::wireDrag() {
  Pic1->setObjectName("Pic1");
  Pic2->setObjectName("Pic2");
  Pic3->setObjectName("Pic3");
  // Without tracking, moves arrive only while a button is held, and the strip's tooltips depend on
  // plain hovering.
  Pic3->setMouseTracking(true);
  Pic1->MouseDown = [this](int b, int s, double x, double y) { Pic1_MouseDown(b, s, x, y); };
  Pic1->MouseMove = [this](int b, int s, double x, double y) { Pic1_MouseMove(b, s, x, y); };
  Pic1->MouseUp = [this](int b, int s, double x, double y) { Pic1_MouseUp(b, s, x, y); };
  Pic3->MouseDown = [this](int b, int s, double x, double y) { Pic3_MouseDown(b, s, x, y); };
  Pic3->MouseMove = [this](int b, int s, double x, double y) { Pic3_MouseMove(b, s, x, y); };
  Pic3->MouseUp = [this](int b, int s, double x, double y) { Pic3_MouseUp(b, s, x, y); };
  // Each target takes a pair: the first function runs while a drag is over it, the second on
  // release.
  setDropTarget(Pic1, {[this](QWidget* src, double x, double y, int st) { Pic1_DragOver(src, x, y, st); },
                       [this](QWidget* src, double x, double y) { Pic1_DragDrop(src, x, y); }});
  setDropTarget(Pic3, {[this](QWidget* src, double x, double y, int st) { Pic3_DragOver(src, x, y, st); },
                       [this](QWidget* src, double x, double y) { Pic3_DragDrop(src, x, y); }});
  // The window's own controls and background take no piece: over the bare
  // window or the shown-item boxes the drag icon goes back to the plain one,
  // and a release there lets the piece go without moving anything.
  setDropTarget(this, {[this](QWidget*, double x, double y, int) {
                         // The drag position comes in twips while childAt expects pixels. A null
                         // result means bare window.
                         QWidget* under = childAt(Twips::toPixels(x), Twips::toPixels(y));
                         const bool box = std::any_of(Check1.begin(), Check1.end(), [under](QCheckBox* c) {
                           return c && under && (c == under || c->isAncestorOf(under));
                         });
                         // Over any other child control the icon stays as it was.
                         if (!under || box) sDragIcon(fPieceDragIcon());
                       },
                       [](QWidget* src, double, double) {
                         // Class and Teach both at zero is what the drag-over handlers take as
                         // nothing grabbed.
                         GrabInfo.Teach = 0;
                         GrabInfo.Class = 0;
                         sDragEnd(src);
                         DoEvents();
                       }});
}

DropPlace frmTenall2::fCellPlace(int c, int r) const { return fGridCellPlace(gTenall, c, r); }

// Gives the zero-based slot under x. With a width of 12000 and 10 slots a slot is 1200 wide, so x
// = 2500 gives 2. A negative x gives 0, there is no upper limit, so callers check against the
// list, and a strip without width keeps the last position.
int frmTenall2::fStripPos(double x) const {
  const double slot = Pic3->Width() / std::max<int>(gTenall.iNokoriDisp, 1);
  return slot > 0 ? std::max(0, static_cast<int>(std::floor(x / slot))) : iNokoriPos;
}

// ---------------------------------------------------------------------------
// The grid

void frmTenall2::Pic1_MouseDown(int button, int shift, double x, double y) {
  (void)button;
  if (pointer_.press(shift, x, y, true)) grid_.Disp1(gTenall.iDropCol, gTenall.iDropRow, 0);
}

// The strip and the grid have separate icon sets, so the picture the drag starts from decides
// which one is used.
void frmTenall2::sDragStart(QWidget* source) {
  pointer_.dragStart(source, source == Pic3 ? gTenall.StripDragIconSet : gTenall.DragIconSet);
}

void frmTenall2::sGrabForget() {
  // Both pictures are handed over because a grab can start on either; the grid is repainted only
  // when forget reports true.
  if (pointer_.forget({Pic1, Pic3})) sRepaintGrid();
}

// Either starts a drag, forgets a stale grab or just refreshes the tooltip. Moves that arrive
// while one is still being handled are dropped by the guard.
void frmTenall2::Pic1_MouseMove(int button, int shift, double x, double y) {
  if (!isEnabled()) return;
  ReentryGuard guard(moveFlag_);
  if (!guard) return;
  if (pointer_.moved(button, shift, x, y, Pic1->Width(), Pic1->Height())) {
    // A drag that is not allowed falls through to the tooltip and keeps the grab.
    if (fDragAllowed()) {
      sDragStart(Pic1);
      return;
    }
  } else if (!(button == 1 && GrabInfo.Class != 0 && GrabInfo.Lesson != 0) && GridPointer::fForgets()) {
    sGrabForget();
  }
  Pic1->setToolTip(QString::fromStdString(grid_.fPic1TipText()));
}

void frmTenall2::Pic1_MouseUp(int button, int shift, double x, double y) {
  (void)shift;
  Pic1->unsetCursor();
  // The tool passes button 0 in place of the real one, so a right click is not reported to release
  // there.
  pointer_.release(tool_ ? 0 : button, x, y, "popITIRAN");
}

void frmTenall2::Pic1_DragOver(QWidget* source, double x, double y, int state) {
  (void)state;
  // With nothing grabbed there is nothing to drop, so the drag is ended instead of being followed.
  if (GrabInfo.Class == 0 && GrabInfo.Teach == 0) {
    sDragEnd(source);
    return;
  }
  ReentryGuard guard(dragOverFlag_);
  if (!guard) return;
  TenallVars& v = gTenall;
  // Must come before the cell is looked up: the lookup below uses the drop column and row kept in
  // v.
  pointer_.dragOver(x, y, Pic1->Width(), Pic1->Height(), Hbar, Vbar);
  // The related row in the auxiliary strip.
  grid_.fPic1TipText();
  // Over another teacher's, class's or room's row a drop changes hands.
  const DropPlace at = fCellPlace(v.iDropCol, std::max<int>(v.iDropRow, 1));
  // The grabbed piece is compared by what a row stands for in this view. In the teacher view, a
  // piece of teacher 5 over the row of teacher 7 gets the other-row icon; a row without an entity
  // (0) keeps the plain one.
  const int own = at.view == kTenallTeach ? GrabInfo.Teach : at.view == kTenallClass ? GrabInfo.Class : GrabInfo.Room;
  const bool change = at.entity != 0 && at.entity != own;
  sDragIcon(change ? fPieceOtherRowIcon() : fPieceDragIcon());
}

void frmTenall2::Pic1_DragDrop(QWidget* source, double x, double y) {
  if (tool_) {
    sToolDrop(source);
    return;
  }
  if (gData.BusyState > 0) return;
  ReentryGuard guard(dropFlag_);
  if (!guard) return;
  // The grid takes no mouse input until the drop is finished; the guard also turns away a second
  // drop.
  Pic1->setEnabled(false);
  const DropResult res = pointer_.drop(source, x, y);
  if (res.hojoRow > 0) grid_.sHojoReDisp(res.hojoRow);
  // A declined drop moves nothing, so the whole window is painted again.
  if (res.end == DropEnd::Declined) Form_Paint();
  Pic1->setEnabled(true);
}

// ---------------------------------------------------------------------------
// The remaining-piece strip

void frmTenall2::Pic3_MouseDown(int button, int shift, double x, double y) {
  (void)button;
  iNokoriPos = static_cast<int16_t>(fStripPos(x));
  // The press point is the origin for the distance test in Pic3_MouseMove.
  XonN = x;
  YonN = y;
  // The slot counts from 0 and Nstart is the first entry shown: Nstart 11 and slot 2 give entry
  // 13.
  if (sNokoriGrab(gTenall.Nstart + iNokoriPos, shift)) grid_.Disp0(0);
}

void frmTenall2::Pic3_MouseMove(int button, int shift, double x, double y) {
  (void)shift;
  if (x <= 0 || y <= 0) {
    Pic3->setToolTip(QString());
    return;
  }
  if (button == 1 && GrabInfo.Class != 0 && GrabInfo.Lesson != 0) {
    // The drag starts once the pointer is more than 10 away along either axis: pressed at x = 500,
    // it starts at 511 but not at 510.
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
  const auto& l = gData.NokoriList;
  // Entries count from 1 and element 0 carries the last valid index in Idx, so both that and the
  // vector's size are checked. The auxiliary row shows the other side of the piece: its class in
  // the teacher view, otherwise its teacher.
  if (pos >= 1 && !l.empty() && pos <= l[0].Idx && pos < static_cast<int>(l.size()))
    grid_.sHojoReDisp(gTenall.ViewKind == kTenallTeach ? l[pos].Class : l[pos].Teach, false);
}

void frmTenall2::Pic3_MouseUp(int button, int shift, double x, double y) {
  (void)shift;
  (void)y;
  Pic3->unsetCursor();
  iNokoriPos = static_cast<int16_t>(fStripPos(x));
  if (button == 2 && !tool_) sMainPopup("popITIRANN");
  // The grab ends with the release, after the menu, whether or not a drag was started.
  sKomaInfoCLR(GrabInfo);
}

void frmTenall2::Pic3_DragOver(QWidget* source, double x, double y, int state) {
  (void)source;
  (void)x;
  (void)y;
  (void)state;
  sDragIcon(fPieceDragIcon());
  const int row = gTenall.ViewKind == kTenallTeach ? GrabInfo.Class : GrabInfo.Teach;
  if (row > 0) grid_.sHojoReDisp(row, false);
  // Clears the edge-scroll state left from the grid, so it does not go on scrolling while the
  // pointer is over the strip.
  pointer_.edge = EdgeScroll{};
}

void frmTenall2::Pic3_DragDrop(QWidget* source, double x, double y) {
  (void)x;
  (void)y;
  if (tool_) {
    sToolDrop(source);
    return;
  }
  if (gData.BusyState > 0) return;
  ReentryGuard guard(nokoriDropFlag_);
  if (!guard) return;
  sDragEnd(source);
  // Only a piece coming from a grid can be taken off. One dropped back from the strip, or with no
  // source, just has its grab and drop data cleared.
  if (!source || source->objectName() != "Pic1") {
    GrabInfo.Class = GrabInfo.Teach = GrabInfo.Room = GrabInfo.Lesson = GrabInfo.RowAxis = 0;
    DropInfo.Class = DropInfo.Teach = DropInfo.Room = DropInfo.RowAxis = 0;
    return;
  }
  const DropResult res = sNokoriDrop(gTenall.ViewKind);
  if (res.hojoRow > 0) grid_.sHojoReDisp(res.hojoRow);
  Command10_Click();
}

void frmTenall2::sToolDrop(QWidget* source) {
  // The tool moves nothing: the drag ends, the grab and its verdicts go.
  sDragEnd(source);
  // The grab is cleared before the repaint, so the window is drawn without it.
  sKomaInfoCLR(GrabInfo);
  Form_Paint();
}

}  // namespace hm
