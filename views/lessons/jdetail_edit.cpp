// Editing a line of a lesson detail window in place: the double click that
// brings the line's record up and opens a combo over the cell, and the
// combos' keys and commits.
#include <QPointer>

#include "common/globals.h"
#include "common/refresh.h"
#include "engine/edits/lessons/jview_commit.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "views/lessons/jdetail.h"

namespace hm {

namespace {

constexpr const char* kTaniRefused = "ここからは変更できません。選択授業の設定を使って変更して下さい";

}  // namespace

const char* JDetailWindow::cautionTitle() const {
  return kind_ == JKind::Teach || kind_ == JKind::Room ? "注意" : "注意!!";
}

CellCombo* JDetailWindow::comboOfCol(int col) const {
  if (col == 5) return ComboN;
  if (col < 2 || col > 4) return nullptr;
  switch (fJKindInfo(kind_).items[col - 2]) {
    case 1: return comboC;
    case 2: return comboR;
    case 3: return comboL;
    case 4: return comboT;
  }
  return nullptr;
}

int16_t JDetailWindow::itemOfCombo(const CellCombo* box) const {
  if (box == comboC) return 1;
  if (box == comboR) return 2;
  if (box == comboL) return 3;
  if (box == comboT) return 4;
  return 0;
}

void JDetailWindow::fillCombo(CellCombo* box) {
  if (!box) return;
  if (box == comboR) sComboRoomSET(*box, stampR_);
  else if (box == comboL) sComboLessonSET(*box, stampL_);
  else if (box == comboT) sComboTeachSET(*box, stampT_);
  else if (box == comboC) sComboClassSET(*box, stampC_);
}

void JDetailWindow::openCombo(CellCombo* box, int16_t value) {
  fillCombo(box);
  box->MoveTwips(Twips::fromPixelsF(grdJyu->x()) + grdJyu->CellLeft(), Twips::fromPixelsF(grdJyu->y()) + grdJyu->CellTop());
  box->show();
  box->raise();
  // An unset reference opens on 未設定, never on an earlier line's choice.
  box->setListIndex(value >= 0 && value < box->ListCount() ? value : 0);
  box->setFocus();
}

void JDetailWindow::bringUpEditor(int16_t group, int16_t no) {
  QPointer<JDetailWindow> self(this);
  // The editor comes up in front in its normal state, which takes the
  // workspace out of its maximised mode: a window the user maximised comes
  // back to the front maximised, as it was.
  const bool maximised = WindowState() == WindowStateMaximized;
  if (group != 0) {
    if (sFormOpen("frmSJyugyo")) callForms("frmSJyugyo", "ComboS.ListIndex", {static_cast<int32_t>(group)});
  } else {
    if (sFormOpen("frmJyugyo")) callForms("frmJyugyo", "grdJyu.TopRow", {static_cast<int32_t>(no)});
  }
  if (!self) return;
  ZOrder();
  if (maximised) setWindowState(WindowStateMaximized);
  DoEvents();
  // The editor came up and went behind: the keys are the grid's again, not
  // left with whichever control the window's activation falls on.
  if (self) keysToGrid();
}

void JDetailWindow::keysToGrid() {
  if (grdJyu->isVisible() && grdJyu->isEnabled()) grdJyu->setFocus();
}

void JDetailWindow::grdJyu_KeyPress(int& key) {
  if (key != 13 && key != 32) return;
  key = 0;
  grdJyu_DblClick();
}

void JDetailWindow::grdJyu_DblClick() {
  QPointer<JDetailWindow> self(this);
  const int C = grdJyu->Col(), R = grdJyu->Row();
  if (grdJyu->Rows() < 2) return;
  // A line opens its record's editor, where the tables can be changed: the
  // edit gate decides first. The tool's earlier form only shows the record in
  // its view-only table, which a slide under way leaves untouched.
  if (!early_ && !fEditAllowed()) return;
  DoEvents();
  if (!self || R < 1 || R >= grdJyu->Rows()) return;
  const int16_t G = fJCellNo(grdJyu->TextMatrix(R, 7));
  const int16_t N = fJCellNo(grdJyu->TextMatrix(R, 6));
  grdJyu->setRow(R);
  grdJyu->setCol(C);
  if (early_) {
    // Nothing is edited here: the record only comes up in its editor.
    if (G > gData.SJyugyoCnt || (G == 0 && (N < 1 || N > gData.JyugyoCnt))) return;
    bringUpEditor(G, N);
    return;
  }
  if (G != 0) {
    EditSJyuNo = G;
    EditNo = N;
    if (G > gData.SJyugyoCnt || G < 1) {
      EditSJyuNo = EditNo = 0;
      return;
    }
    bringUpEditor(G, N);
    if (!self) return;
    if (fJViewItemOf(EditSJyuNo, EditNo, 1) < 0) return;
    if (C >= 2 && C <= 4) {
      const int16_t item = fJKindInfo(kind_).items[C - 2];
      openCombo(comboOfCol(C), fJViewItemOf(EditSJyuNo, EditNo, item));
    } else if (C == 5) {
      MsgBox(kTaniRefused, MsgButtons::OK, MsgIcon::None, "注意");
    }
    return;
  }
  EditSJyuNo = 0;
  EditNo = N;
  if (N < 1 || N > gData.JyugyoCnt) {
    EditNo = 0;
    return;
  }
  bringUpEditor(0, N);
  if (!self) return;
  if (C >= 2 && C <= 4) {
    const int16_t item = fJKindInfo(kind_).items[C - 2];
    openCombo(comboOfCol(C), fJViewItemOf(0, EditNo, item));
  } else if (C == 5) {
    openCombo(ComboN, fJViewTaniOf(EditNo));
  }
}

void JDetailWindow::combo_KeyPress(CellCombo* box, int& key) {
  if (key == 13) {
    key = 0;
    combo_LostFocus(box);
  } else if (key == 27) {
    const int16_t stored = box == ComboN ? (EditSJyuNo == 0 ? fJViewTaniOf(EditNo) : -1)
                                         : fJViewItemOf(EditSJyuNo, EditNo, itemOfCombo(box));
    box->setListIndex(stored >= 0 && stored < box->ListCount() ? stored : 0);
    key = 0;
    combo_LostFocus(box);
  }
}

void JDetailWindow::combo_LostFocus(CellCombo* box) {
  QPointer<JDetailWindow> self(this);
  // Closed by its Return or Escape, the list gives the keys back to the grid's
  // current cell (hidden, it would pass them on to 次へ); left by a click, the
  // keys are where the click put them.
  const bool keys = box->hasFocus();
  bool changed = false;
  if (box == ComboN) {
    if (EditSJyuNo != 0) {
      box->hide();
      MsgBox(kTaniRefused, MsgButtons::OK, MsgIcon::None, cautionTitle());
      if (self) DoEvents();
      if (self && keys) keysToGrid();
      return;
    }
    const int16_t cur = fJViewTaniOf(EditNo);
    const int idx = box->ListIndex();
    const std::string text = box->Text();
    box->hide();
    const int16_t want = fJViewTaniRead(idx, text);
    // The room window takes a typed present count as no change, rather than
    // a step that only renumbers the blocks.
    const bool same = idx == cur || (kind_ == JKind::Room && want == cur);
    if (cur >= 0 && !same) changed = sJViewTaniCommit(EditNo, want);
  } else {
    const int v = box->ListIndex();
    box->hide();
    changed = sJViewItemCommit(EditSJyuNo, EditNo, itemOfCombo(box), v);
    // The room window moves on to what the change brings next: the units
    // after a subject with its own room, the teacher column of the top line
    // after a lesson's teacher.
    if (changed && kind_ == JKind::Room) {
      if (box == comboL && gData.LessonTbl[static_cast<std::size_t>(v)].UseRoom > 0) {
        grdJyu->setCol(5);
      } else if (box == comboT && EditSJyuNo == 0 && iTopRow < grdJyu->Rows()) {
        grdJyu->setRow(iTopRow);
        grdJyu->setCol(2);
      }
    }
  }
  if (changed) sAllFormReDisp();
  if (self) DoEvents();
  if (self && keys) keysToGrid();
}

}  // namespace hm
