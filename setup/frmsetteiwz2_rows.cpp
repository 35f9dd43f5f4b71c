// The row operations of the easy lesson-setting grid, called by the main
// window's pop-up menu: insert an empty row, delete, copy into the row
// buffer, paste it, and split a row by its classes. They work on the row the
// menu opened on and change only the grid. The entry row (the empty last
// row) is never deleted, cut or copied: a right click below all rows and
// 行削除 must not take the last lesson row with it.
#include "common/globals.h"
#include "common/kantan/kantan.h"
#include "common/popitems.h"
#include "common/tileclip.h"
#include "setup/frmsetteiwz2.h"

namespace hm {

int frmSetteiWZ2::popRow() const {
  const int r = std::max<int>(gKantanN.PopRow, 1);
  return std::min(r, lastRow());
}

void frmSetteiWZ2::opBegin(int& c1, int& r1) {
  gKantanN.Changed = 1;
  c1 = grdJyu->Col();
  r1 = grdJyu->Row();
  grdJyu->hide();
  grdJyu->setEnabled(false);
}

void frmSetteiWZ2::opEnd(int c1, int r1) {
  // The entry row is never painted as incomplete.
  const int last = lastRow();
  for (int c = 0; c < kKantanCols; ++c) cellSet(last, c, cell(last, c), false);
  gridAt(std::min(c1, kKantanCols - 1), std::min(r1, last));
  grdJyu->setEnabled(true);
  grdJyu->show();
}

void frmSetteiWZ2::rowMove(int from, int to) {
  for (int c = 0; c < kKantanCols; ++c) cellSet(to, c, cell(from, c), true);
}

void frmSetteiWZ2::grdjyu_INS() {
  ReentryGuard guard(insFlag_);
  if (!guard) return;
  int c1 = 0, r1 = 0;
  opBegin(c1, r1);
  const int r = popRow();
  grdJyu->setRows(grdJyu->Rows() + 1);
  for (int g = lastRow(); g > r; --g) rowMove(g - 1, g);
  for (int c = 0; c < kKantanCols; ++c) cellSet(r, c, "", true);
  opEnd(c1, r1);
}

void frmSetteiWZ2::sKantanPickRow(const KantanGridRow& row) {
  grdJyu->setRows(grdJyu->Rows() + 1);
  const int r = lastRow() - 1;
  for (int c = 0; c < kKantanCols; ++c) {
    grdJyu->setTextMatrix(r, c, row[static_cast<std::size_t>(c)]);
    if (c == 0 || c == 2 || c == 4 || c == 7 || c == 8) cellNormal(r, c, row[static_cast<std::size_t>(c)]);
  }
  TextName->setTextU8(row[5]);
}

void frmSetteiWZ2::grdjyu_DEL() {
  ReentryGuard guard(delFlag_);
  if (!guard) return;
  const int r = popRow();
  if (r >= lastRow()) return;
  int c1 = 0, r1 = 0;
  opBegin(c1, r1);
  for (int i = r; i < lastRow(); ++i) rowMove(i + 1, i);
  if (grdJyu->Rows() > 2) grdJyu->setRows(grdJyu->Rows() - 1);
  opEnd(c1, r1);
}

void frmSetteiWZ2::grdjyu_PASTE() {
  ReentryGuard guard(pasteFlag_);
  if (!guard) return;
  int c1 = 0, r1 = 0;
  opBegin(c1, r1);
  const int r = popRow();
  if (r == lastRow()) grdJyu->setRows(grdJyu->Rows() + 1);
  for (int c = 0; c < kKantanCols; ++c) cellSet(r, c, gKantanN.RowBuf[c], true);
  opEnd(c1, r1);
}

void frmSetteiWZ2::grdjyu_COPY() {
  ReentryGuard guard(copyFlag_);
  if (!guard) return;
  const int r = popRow();
  if (r >= lastRow()) return;
  int c1 = 0, r1 = 0;
  opBegin(c1, r1);
  gClip.CutJ = 1;
  sPopItemEnable("popKPASTE", true);
  sPopItemEnable("popKCINS", true);
  for (int c = 0; c < kKantanCols; ++c) {
    gKantanN.RowBuf[c] = cell(r, c);
    cellSet(r, c, cell(r, c), true);
  }
  opEnd(c1, r1);
}

void frmSetteiWZ2::grdjyu_BUN(const std::string& answer) {
  ReentryGuard guard(bunFlag_);
  if (!guard) return;
  int c1 = 0, r1 = 0;
  opBegin(c1, r1);
  int r = popRow();
  KantanGridRow work;
  for (int c = 0; c < kKantanCols; ++c) {
    work[c] = cell(r, c);
    cellSet(r, c, work[c], true);
  }
  const std::vector<std::string> groups = fKantanBunGroups(work[7], answer);
  for (std::size_t k = 0; k < groups.size(); ++k) {
    if (k > 0) {
      ++r;
      grdJyu->setRows(grdJyu->Rows() + 1);
      for (int g = lastRow(); g > r; --g) rowMove(g - 1, g);
    }
    work[7] = groups[k];
    for (int c = 0; c < kKantanCols; ++c) cellSet(r, c, work[c], true);
  }
  opEnd(c1, r1);
}

}  // namespace hm
