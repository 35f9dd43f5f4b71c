// Double-clicks on the grid and its two strips: the window finds the cell,
// the strip's row or the remaining piece and keeps its re-entry flags; the
// sheets opened are chosen by the engine (engine/edits/sheets/sheet_dblclick.h).
#include "common/globals.h"
#include "engine/edits/sheets/sheet_dblclick.h"
#include "platform/runtime.h"
#include "views/grids/frmtenall2.h"

namespace hm {

void frmTenall2::wireDblClick() {
  Pic1->DblClick = [this] { Pic1_DblClick(); };
  Pic2->DblClick = [this] { Pic2_DblClick(); };
  Pic3->DblClick = [this] { Pic3_DblClick(); };
}

void frmTenall2::Pic1_DblClick() {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(pic1DblFlag_);
  if (!guard) return;
  Pic1->setEnabled(false);
  const DropPlace at = fCellPlace(pointer_.upCol, pointer_.upRow);
  sTenallDblClick(at.view, at.entity, at.lane, at.day, at.period);
  Pic1->setEnabled(true);
  DoEvents();
}

void frmTenall2::Pic2_DblClick() {
  ReentryGuard guard(pic2DblFlag_);
  if (!guard) return;
  Pic2->setEnabled(false);
  // The strip shows, and a double-click opens, the row it was asked for last.
  grid_.sHojoReDisp(0);
  sHojoDblClick(gTenall.ViewKind, gTenall.iLastHojoRow);
  Pic2->setEnabled(true);
  DoEvents();
}

void frmTenall2::Pic3_DblClick() {
  if (gData.BusyState > 0) return;
  ReentryGuard guard(pic3DblFlag_);
  if (!guard) return;
  sNokoriDblClick(gTenall.Nstart + iNokoriPos);
}

}  // namespace hm
