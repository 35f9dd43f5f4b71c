// The six cell editors of the easy lesson-setting grid: the subject, teacher
// and units lists and the group-name, class-split and lesson-ID boxes. An
// editor opens over its cell, writes back into the grid when it loses the
// focus or on Enter / Esc, and carries the units and the class split over to
// every row of the same group. The rows reach the row table when the page is
// stored.
#include <QLineEdit>
#include <functional>

#include "common/globals.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanrow.h"
#include "mainwin/combos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/color.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "setup/frmsetteiwz2.h"

namespace hm {

namespace {

// A row belongs to a group when column 6 holds a number other than "0"; TextName_LostFocus writes
// "0" there for an emptied name. g is filled even when the answer is false.
bool groupOf(const std::string& cell6, std::string& g) {
  g = Trim(cell6);
  return !g.empty() && g != "0";
}

// The list entry whose text is t, -1 when none.
int entryOf(const CellCombo& box, const std::string& t) {
  // Compares the whole text untrimmed, and the first of equal entries wins.
  for (int i = 0; i < box.ListCount(); ++i)
    if (box.ListText(i) == t) return i;
  return -1;
}

}  // namespace

// The text goes to the cell by its position, but the back colour applies to the grid's current
// cell. So the current cell is moved to (r, c) and put back afterwards, and callers may loop over
// rows without losing the user's position.
void frmSetteiWZ2::cellSet(int r, int c, const std::string& text, bool pinkRule) {
  grdJyu->setTextMatrix(r, c, text);
  const int32_t color = pinkRule && r != lastRow() && fKantanCellPink(c, text) ? kKantanPink : -1;
  const int r0 = grdJyu->Row(), c0 = grdJyu->Col();
  grdJyu->setRow(r);
  grdJyu->setCol(c);
  grdJyu->setCellBackColor(color);
  grdJyu->setRow(r0);
  grdJyu->setCol(c0);
}

void frmSetteiWZ2::cellNormal(int r, int c, const std::string& text) { cellSet(r, c, text, false); }

void frmSetteiWZ2::gridAt(int col, int row) {
  grdJyu->setCol(col);
  grdJyu->setRow(row);
}

// Calls f for row r too when it lies above the entry row. For a row without a group f never runs,
// so callers write row r themselves first. The group number is copied before the loop, so f may
// change cells.
template <class F>
void frmSetteiWZ2::forGroup(int r, F f) {
  std::string g;
  if (!groupOf(cell(r, 6), g)) return;
  for (int i = 1; i < lastRow(); ++i)
    if (Trim(cell(i, 6)) == g) f(i);
}

// CellLeft and CellTop belong to the current cell, so this must run before the caller moves the
// column away from the clicked cell.
void frmSetteiWZ2::placeEditor(QWidget* box) {
  const double left = Twips::fromPixelsF(grdJyu->x()) + grdJyu->CellLeft();
  const double top = Twips::fromPixelsF(grdJyu->y()) + grdJyu->CellTop();
  box->move(Twips::toPixels(left), Twips::toPixels(top));
  box->raise();
  box->show();
}

bool frmSetteiWZ2::commitOpen() {
  if (comboL->isVisible()) comboL_LostFocus();
  if (comboT->isVisible()) comboT_LostFocus();
  if (ComboN->isVisible() && !ComboN_LostFocus()) return false;
  if (TextName->isVisible()) TextName_LostFocus();
  if (textID->isVisible()) textID_LostFocus();
  if (textClass->isVisible()) textClass_LostFocus();
  return true;
}

// ---------------------------------------------------------------------------
// Opening

void frmSetteiWZ2::grdJyu_DblClick() {
  DoEvents();
  // The commit has to come before editRow_ changes, because the LostFocus handlers write to
  // editRow_, not to the grid's current row. When the units are refused, their box stays open and
  // no second editor appears.
  if (!commitOpen()) return;
  DoEvents();
  editRow_ = grdJyu->Row();
  const int r = editRow_;
  if (r < 1) return;
  // An empty entry row always stays last.
  if (r == lastRow()) grdJyu->setRows(grdJyu->Rows() + 1);
  const TimetableData& d = gData;
  switch (grdJyu->Col()) {
    case 0:
    case 2: {
      const bool subj = grdJyu->Col() == 0;
      CellCombo* box = subj ? comboL : comboT;
      placeEditor(box);
      grdJyu->setCol(subj ? 1 : 3);
      // Columns 1 and 3 hold the list index of the subject or teacher shown in columns 0 and 2. A
      // number outside the master count or the list leaves the box's selection as it was.
      const double n = Val(cell(r, subj ? 1 : 3));
      if (n >= 1 && n <= (subj ? d.LessonCnt : d.TeachCnt) && n < box->ListCount()) box->setListIndex(static_cast<int>(n));
      box->setFocus();
      break;
    }
    case 4: {
      placeEditor(ComboN);
      const double n = Val(cell(r, 4));
      if (n >= 1 && n <= kMaxKoma) {
        // Looked up by text, not used as an index: a number typed by hand may be no entry, and
        // then the selection stays unchanged.
        const int i = entryOf(*ComboN, cell(r, 4));
        if (i >= 0) ComboN->setListIndex(i);
      }
      ComboN->setFocus();
      break;
    }
    case 5:
    case 7:
    case 8: {
      const int c = grdJyu->Col();
      CellText* box = c == 5 ? TextName : c == 7 ? textClass : textID;
      // For an empty cell the box keeps the text of its previous use, so the last name, split or
      // ID is offered again for the next row. The grade's default classes come in when the split
      // box is empty as well.
      if (!cell(r, c).empty()) {
        box->setTextU8(cell(r, c));
      } else if (c == 7 && box->text().isEmpty()) {
        box->setTextU8(fKantanDefaultClass(page_, 0));
      }
      placeEditor(box);
      sTextSelFocus(*box);
      break;
    }
    default:
      break;
  }
}

void frmSetteiWZ2::grdJyu_KeyPress(int& key) {
  if (key != 13 && key != 32) return;
  key = 0;
  grdJyu_DblClick();
}

void frmSetteiWZ2::grdJyu_Scroll() {
  // The grid takes the focus, which commits an open editor.
  grdJyu->setFocus();
}

void frmSetteiWZ2::grdJyu_MouseUp(int button, int, double, double y) {
  if (button != 2) return;
  // Takes off the header, then the height of each visible row until y is used up. With all heights
  // 300, TopRow 5 and y 700: 400 is left after the header, 100 after row 5, -200 after row 6, so
  // row 6 is hit. Below all rows the loop ends at Rows() and the result is cut to the entry row.
  y -= grdJyu->RowHeight(0);
  if (y <= 0) return;
  int row = grdJyu->TopRow();
  while (row < grdJyu->Rows()) {
    y -= grdJyu->RowHeight(row);
    if (y <= 0) break;
    ++row;
  }
  row = std::min(row, lastRow());
  grdJyu->setRow(row);
  // popRow() reads this for the row operations, so it must be set before the menu opens.
  gKantanN.PopRow = static_cast<int16_t>(row);
  if (mdi2018* m = mdi2018::instance())
    if (MenuItem* pop = m->menus().item("popupKmenu")) m->menus().PopupMenu(pop);
}

// ---------------------------------------------------------------------------
// Subject and teacher

void frmSetteiWZ2::comboL_LostFocus() {
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row(), r = editRow_;
  const int idx = comboL->ListIndex();
  if (idx >= 0 && r >= 1 && r < grdJyu->Rows()) {
    gKantanN.Changed = 1;
    grdJyu->setTextMatrix(r, 1, std::to_string(idx));
    // Read before column 0 is overwritten, since the ID is compared with the former name: with 数学
    // in both cells, picking 英語 changes both, while an ID 数学A stays.
    const std::string old = cell(r, 0);
    const std::string name = Trim(comboL->ListText(idx));
    cellNormal(r, 0, name);
    // An ID that only repeated the subject's name follows the new name.
    if (cell(r, 8).empty() || cell(r, 8) == old) cellNormal(r, 8, name);
  }
  comboL->hide();
  gridAt(c1, r1);
  DoEvents();
}

void frmSetteiWZ2::comboT_LostFocus() {
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row(), r = editRow_;
  // Index 0 counts as a choice and is stored as "0"; with no selection (-1) the row stays as it
  // was.
  const int idx = comboT->ListIndex();
  if (idx >= 0 && r >= 1 && r < grdJyu->Rows()) {
    gKantanN.Changed = 1;
    grdJyu->setTextMatrix(r, 3, std::to_string(idx));
    cellNormal(r, 2, Trim(comboT->ListText(idx)));
  }
  comboT->hide();
  gridAt(c1, r1);
  DoEvents();
}

// Esc also runs the commit, because that is what hides the editor. The column is set after the
// commit, which puts back the column it found on entry.
void frmSetteiWZ2::editorKey(int& key, int col, int enterCol, const std::function<void()>& restore,
                             const std::function<void()>& commit) {
  if (key != 13 && key != 27) return;
  const bool enter = key == 13;
  key = 0;
  if (!enter) restore();
  commit();
  grdJyu->setCol(enter ? enterCol : col);
  grdJyu->setFocus();
}

void frmSetteiWZ2::comboL_KeyPress(int& key) {
  editorKey(
      key, 0, 2, [this] { comboL->setListIndex(static_cast<int>(Val(cell(editRow_, 1)))); },
      [this] { comboL_LostFocus(); });
}

void frmSetteiWZ2::comboT_KeyPress(int& key) {
  editorKey(
      key, 2, 4, [this] { comboT->setListIndex(static_cast<int>(Val(cell(editRow_, 3)))); },
      [this] { comboT_LostFocus(); });
}

// ---------------------------------------------------------------------------
// Units

bool frmSetteiWZ2::ComboN_LostFocus() {
  // The current cell may already be another one when the focus leaves, so the write goes to
  // editRow_ and the current cell is restored at the end.
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row(), r = editRow_;
  if (r >= 1 && r < grdJyu->Rows()) {
    const int idx = ComboN->ListIndex();
    const std::string typed = Trim(ComboN->Text());
    if (idx <= 0 && !typed.empty()) {
      // A lesson holds at most 32 pieces: a larger number typed by hand is
      // refused, not changed behind the user's back, and the box keeps the
      // keys with its text selected so that the next key replaces it.
      if (fKantanTaniOver(typed)) {
        MsgBox(kKantanTaniOverMsg, MsgButtons::OK, MsgIcon::None, "入力エラー");
        if (ComboN->isVisible()) {
          if (QLineEdit* e = ComboN->lineEdit()) e->selectAll();
          ComboN->setFocus();
        }
        // Leaves before the box is hidden; commitOpen and ComboN_KeyPress stop on this false.
        return false;
      }
      int16_t n = 0;
      // A typed "0" or "-3" is dropped and the cell keeps its units; text that is not numeric is
      // stored as typed.
      const bool notAbove0 = IsNumeric(typed) && CInt(Val(typed), n) && n <= 0;
      if (!notAbove0) {
        grdJyu->setTextMatrix(r, 4, typed);
        gKantanN.Changed = 1;
      }
    }
    // Runs after the typed text was stored, so with a selected entry, index 0 included, the
    // entry's text wins.
    if (idx >= 0) {
      gKantanN.Changed = 1;
      cellNormal(r, 4, Trim(ComboN->ListText(idx)));
    }
    // Every row of a group carries the same units.
    const std::string units = cell(r, 4);
    forGroup(r, [&](int i) { cellNormal(i, 4, units); });
  }
  ComboN->hide();
  gridAt(c1, r1);
  DoEvents();
  return true;
}

// Does not use editorKey, because Enter can be refused here and Esc may have to close the box
// without a commit.
void frmSetteiWZ2::ComboN_KeyPress(int& key) {
  if (key != 13 && key != 27) return;
  const bool enter = key == 13;
  key = 0;
  if (enter) {
    if (!ComboN_LostFocus()) return;
  } else {
    const std::string t = cell(editRow_, 4);
    const int i = t.empty() || Val(t) == 0 ? 0 : entryOf(*ComboN, t);
    if (i >= 0) {
      ComboN->setListIndex(i);
      ComboN_LostFocus();
    } else {
      // A value that is no entry (typed by hand) stays as it is.
      ComboN->hide();
      DoEvents();
    }
  }
  grdJyu->setCol(enter ? 5 : 4);
  grdJyu->setFocus();
}

// ---------------------------------------------------------------------------
// Group name, class split, lesson ID

void frmSetteiWZ2::TextName_LostFocus() {
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row(), r = editRow_;
  if (r >= 1 && r < grdJyu->Rows()) {
    const std::string name = Trim(TextName->Text());
    if (name.empty()) {
      if (!cell(r, 5).empty()) gKantanN.Changed = 1;
      grdJyu->setTextMatrix(r, 5, "");
      grdJyu->setTextMatrix(r, 6, "0");
    } else {
      KantanSetting& k = gKantanN;
      k.Changed = 1;
      grdJyu->setTextMatrix(r, 5, name);
      // The group number is the name's index in KantanSName, searched from 1 because 0 means no
      // group. A known name gives its old number and so joins that group; with slots 0 to 2
      // filled, a new name is added as 3. Units and split are not copied on joining; they spread
      // at the next commit of column 4 or 7.
      std::size_t j = 1;
      while (j < k.KantanSName.size() && k.KantanSName[j] != name) ++j;
      if (j == k.KantanSName.size()) k.KantanSName.push_back(name);
      grdJyu->setTextMatrix(r, 6, std::to_string(j));
    }
  }
  TextName->hide();
  gridAt(c1, r1);
  DoEvents();
}

void frmSetteiWZ2::textClass_LostFocus() {
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row(), r = editRow_;
  if (r >= 1 && r < grdJyu->Rows()) {
    const std::string typed = Trim(textClass->Text());
    if (!typed.empty()) {
      gKantanN.Changed = 1;
      // A row with a group name allows joined classes (1), one without does not (0). The text is
      // narrowed for the '-' test alone; fKantanClassTyped gets it as typed.
      const int16_t join = cell(r, 5).empty() ? 0 : 1;
      if (join == 0 && toNarrow(typed).find('-') != std::string::npos)
        MsgBox("「選択・合同・展開・ＴＴ授業」の欄に授業の名前を入れてから、クラスを'-'で結んで選択や合同授業の指定をしてください。'-'の指定は無視されます。",
               MsgButtons::OK, MsgIcon::Information, "選択・合同・展開・ＴＴ授業名が空欄です");
      std::string value = fKantanClassTyped(typed, page_, join);
      if (value.empty()) value = fKantanDefaultClass(page_, join);
      textClass->setTextU8(value);
      cellNormal(r, 7, value);
      forGroup(r, [&](int i) { cellNormal(i, 7, value); });
    } else {
      // An emptied split takes the split of the group's row above it, else
      // the grade's classes.
      std::string value = fKantanDefaultClass(page_, 0);
      cellNormal(r, 7, value);
      // Rows above r overwrite value in turn, so the nearest one counts. With rows 2, 4 and 6 in
      // one group and row 4 emptied, row 2's split goes into 4 and 6. When r is the group's first
      // row, all its rows get the default.
      forGroup(r, [&](int i) {
        if (i < r) value = cell(i, 7);
        else cellNormal(i, 7, value);
      });
    }
  }
  textClass->hide();
  gridAt(c1, r1);
  DoEvents();
}

void frmSetteiWZ2::textID_LostFocus() {
  const int c1 = grdJyu->Col(), r1 = grdJyu->Row(), r = editRow_;
  if (r >= 1 && r < grdJyu->Rows()) {
    gKantanN.Changed = 1;
    // An empty ID is accepted; the next subject commit on this row fills it with the subject's
    // name.
    grdJyu->setTextMatrix(r, 8, Trim(textID->Text()));
  }
  textID->hide();
  gridAt(c1, r1);
  DoEvents();
}

void frmSetteiWZ2::TextName_KeyPress(int& key) {
  editorKey(key, 5, 7, [this] { TextName->setTextU8(cell(editRow_, 5)); }, [this] { TextName_LostFocus(); });
}

// Enter closes the round here: columns 0, 2, 4, 5, 7 and back to 0 of the same row. The ID column
// 8 is not on that path, and Enter there leads to 7.
void frmSetteiWZ2::textClass_KeyPress(int& key) {
  editorKey(key, 7, 0, [this] { textClass->setTextU8(cell(editRow_, 7)); }, [this] { textClass_LostFocus(); });
}

void frmSetteiWZ2::textID_KeyPress(int& key) {
  editorKey(key, 8, 7, [this] { textID->setTextU8(cell(editRow_, 8)); }, [this] { textID_LostFocus(); });
}

}  // namespace hm
