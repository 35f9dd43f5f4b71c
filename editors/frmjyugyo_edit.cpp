// The lesson table's cell editors: the teacher, subject, class and room
// lists (columns 2..5), the unit count (column 6) and the lesson ID (column
// 1). Each commits in its LostFocus, which Enter runs directly and Esc runs
// after putting the stored value back; a commit of a new lesson opens the
// editor of its next empty field.
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "editors/frmjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/lessons/jyugyo_tani.h"
#include "mainwin/combos.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Rejects the initial -1, 0 and the entry row: with 12 lessons, 1 to 12 pass and 13 does not. The
// handlers test this before they index JyugyoTbl with mintJyuNo.
bool isLesson(int jyu) {
  return jyu >= 1 && jyu <= gData.JyugyoCnt && jyu < static_cast<int>(gData.JyugyoTbl.size());
}

}  // namespace

// Adds the current cell's offset to the grid's position in twips and converts the sum to pixels,
// so the grid's row and column must be set beforehand. With widen the box may grow to the column's
// width plus 100 twips, but it never shrinks.
void frmJyugyo::placeEditor(QWidget* box, bool widen) {
  const double left = Twips::fromPixelsF(grdJyu->x()) + grdJyu->CellLeft();
  const double top = Twips::fromPixelsF(grdJyu->y()) + grdJyu->CellTop();
  box->move(Twips::toPixels(left), Twips::toPixels(top));
  if (!widen) return;
  const double colW = grdJyu->ColWidth(grdJyu->Col());
  if (colW > Twips::fromPixelsF(box->width())) box->resize(Twips::toPixels(colW + 100), box->height());
}

// Opens the next editor in the chain for a lesson being filled in. The row must be that of
// mintJyuNo, which both callers check, because the cell comes from row and the values from
// mintJyuNo.
void frmJyugyo::showFollowOn(int col, int row) {
  {
    JyuGridMute mute(grdJyu);
    grdJyu->setCol(col);
    grdJyu->setRow(row);
  }
  const JyugyoRec& r = gData.JyugyoTbl[mintJyuNo];
  if (col == kJyuColTani) {
    placeEditor(ComboN, false);
    ComboN->show();
    // Entry 1 is preselected, so Enter alone commits it whenever the stored count is not 1.
    ComboN->setListIndex(1);
    ComboN->setFocus();
    return;
  }
  CellCombo* box = comboOf(col);
  placeEditor(box, false);
  box->show();
  const int16_t v = fJyuItemOf(mintJyuNo, col);
  if (col == kJyuColTeach) {
    // An empty teacher field is offered the teacher found by fJyuPrevTeach; 0 leaves the list as
    // it is. The other columns select their stored value only if the list has such an entry.
    if (const int16_t t = fJyuPrevTeach(mintJyuNo)) box->setListIndex(t);
  } else if (v >= 1 && v < box->count()) {
    box->setListIndex(v);
  }
  (void)r;
  box->setFocus();
}

// ---------------------------------------------------------------------------
// Teacher, subject, class, room

void frmJyugyo::comboItem_KeyPress(int col, int& key) {
  CellCombo* box = comboOf(col);
  if (key == 13) {
    key = 0;
    comboItem_LostFocus(col);
  } else if (key == 27) {
    if (isLesson(mintJyuNo)) box->setListIndex(fJyuItemOf(mintJyuNo, col));
    key = 0;
    // Esc in the teacher list ends the chain there.
    if (col == kJyuColTeach) mintEditStop = 1;
    comboItem_LostFocus(col);
    if (col == kJyuColTeach) mintEditStop = 0;
  }
}

void frmJyugyo::comboItem_LostFocus(int col) {
  CellCombo* box = comboOf(col);
  // Closed by its own keys, the list gives them back to the grid (hidden, it
  // would pass them on to a button, which the next Return presses).
  const bool keys = box->hasFocus();
  // Cell and lesson are saved first, because the repaint below can change mintJyuNo.
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row();
  const int16_t jyu = mintJyuNo;
  if (isLesson(jyu)) {
    const JyuItemResult res = sJyuItemSET(jyu, col, static_cast<int16_t>(box->ListIndex()));
    if (res.changed) {
      // The cleared marker makes the paint rewrite this lesson's row.
      grdJyu->setTextMatrix(jyu, 0, "");
      Form_DblClick();
      sKomaGridSET();
      if (col != kJyuColLesson) Form_Paint();
    }
  }
  box->hide();
  // The chain goes on only if the row is still that of the current lesson; 0 means no further
  // field to open.
  const int next = mintEditStop == 0 && r1 == mintJyuNo ? fJyuNextCol(jyu, col) : 0;
  if (next != 0) {
    showFollowOn(next, r1);
  } else {
    if (mintEditStop == 0) grdJyu->setEnabled(true);
    if (keys || (mintEditStop == 0 && col != kJyuColTeach)) grdJyu->setFocus();
    JyuGridMute mute(grdJyu);
    grdJyu->setCol(c1);
    grdJyu->setRow(r1);
  }
  DoEvents();
}

// ---------------------------------------------------------------------------
// Unit count

void frmJyugyo::ComboN_KeyPress(int& key) {
  if (key == 13) {
    key = 0;
    ComboN_LostFocus();
  } else if (key == 27) {
    // The stored count serves directly as the list index, so the commit sees no difference and
    // changes nothing.
    if (isLesson(mintJyuNo)) ComboN->setListIndex(gData.JyugyoTbl[mintJyuNo].KomaCnt);
    key = 0;
    ComboN_LostFocus();
  }
}

void frmJyugyo::ComboN_LostFocus() {
  const int16_t jyu = mintJyuNo;
  const bool keys = ComboN->hasFocus();
  if (isLesson(jyu)) {
    const int16_t oldN = gData.JyugyoTbl[jyu].KomaCnt;
    const int idx = ComboN->ListIndex();
    if (idx != oldN) {
      const int16_t newN = fTaniRead(idx, ComboN->Text());
      // When the change is refused, the row and its marker stay as they were.
      if (sJyuTaniCHG(jyu, newN)) {
        {
          JyuGridMute mute(grdJyu);
          grdJyu->setRow(jyu);
        }
        grdJyu->setTextMatrix(jyu, 0, "");
        // Called directly because the row was set while the grid was muted.
        grdJyu_SelChange();
        if (newN < oldN) Picture1_Paint();
      }
    }
  }
  ComboN->hide();
  grdJyu->setEnabled(true);
  if (keys) grdJyu->setFocus();
  if (isLesson(jyu) && jyu == gData.JyugyoCnt) {
    JyuGridMute mute(grdJyu);
    grdJyu->setCol(kJyuColId);
    // After the last lesson the view moves down one row when the cursor is near its lower edge.
    // With 10 rows shown from row 1 the limit is 8, so row 9 makes row 2 the top and row 8 leaves
    // the view alone.
    if (grdJyu->Row() > grdJyu->TopRow() + mintDispRows - 3) grdJyu->setTopRow(grdJyu->TopRow() + 1);
  }
  DoEvents();
}

// ---------------------------------------------------------------------------
// Lesson ID

void frmJyugyo::TextName_KeyPress(int& key) {
  if (key == 13) {
    key = 0;
    TextName_LostFocus();
  } else if (key == 27) {
    if (isLesson(mintJyuNo)) TextName->setTextU8(gData.JyugyoTbl[mintJyuNo].Jid.str());
    key = 0;
    TextName_LostFocus();
  } else if (key == '"') {
    key = '\'';
  } else if (key == 0x201D) {  // ” → ’
    key = 0x2019;
  }
}

void frmJyugyo::appendLesson() {
  sMousePtrSET(11);
  // The array must grow before grdjyu_INS, which fits the grid to it.
  sJyuAddBlank();
  grdjyu_INS();
  sMousePtrSET(0);
  DoEvents();
}

void frmJyugyo::TextName_LostFocus() {
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row();
  bool opened = false;
  // On the entry row the lesson does not exist yet. With 12 lessons mintJyuNo is 13, and only
  // after the append does isLesson accept it.
  if (mintJyuNo > gData.JyugyoCnt) {
    appendLesson();
    opened = true;
  }
  const int16_t jyu = mintJyuNo;
  if (isLesson(jyu)) {
    std::string shown;
    if (sJyuIDSET(jyu, TextName->Text(), !opened, &shown)) {
      // The cell takes the text handed back by sJyuIDSET, not the text as typed.
      grdJyu->setTextMatrix(jyu, kJyuColId, shown);
    }
  }
  TextName->hide();
  if (isLesson(jyu) && gData.JyugyoTbl[jyu].Teach == 0 && mintEditStop == 0 && r1 == jyu) {
    showFollowOn(kJyuColTeach, r1);
  } else {
    if (mintEditStop == 0) {
      grdJyu->setEnabled(true);
      grdJyu->setFocus();
    }
    JyuGridMute mute(grdJyu);
    grdJyu->setCol(c1);
    grdJyu->setRow(r1);
  }
  DoEvents();
}

}  // namespace hm
