// The lesson-group editor's editors and grid events: the group chooser and
// renamer ComboS, the type, unit count and short names, the member cell
// editors (ID, teacher, subject, class, room), and the member grid's
// double-click, regrouping drag, pop-up and scroll.
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komaglyph.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "editors/editor_common.h"
#include "editors/frmsjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/lessons/jyugyo_tani.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "mainwin/combos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Turns the key, focus and mouse events of the group editor into edits of the current group
// mintSJyuNo and its member row mintGyoNo. Enter and Escape do not store anything themselves: they
// swallow the key and call the control's LostFocus method, which does, and Escape puts the stored
// value back first. A double-click on the grid closes open editors, fixes the row, then opens a
// cell editor or toggles a unit. When a cell editor is stored, showFollowOn may open the next one,
// unless mintEditStop is 1. Cursor moves made by code run under JyuGridMute.
constexpr const char* kNoGroup = "[新規]ボタンをクリックして、選択科目を登録して下さい";
constexpr const char* kNoGroupTitle = "選択科目が存在しません";
constexpr const char* kFixedWarn =
    "この変更を行うと配置済みの確定授業が外れます。\r\n変更後に確定授業としてもう一度配置し直しててください。\r\n\r\n"
    "表示＆その他オプションの「ガイドメッセージを表示しない」にチェックを付けるとメッセージ表示を省略できます";

// Turns a typed double quote, straight or curly, into the matching single one; other keys pass
// unchanged.
void quoteKey(int& key) {
  if (key == '"') key = '\'';
  else if (key == 0x201D) key = 0x2019;  // ” → ’
}

}  // namespace

// ---------------------------------------------------------------------------
// Group chooser and renamer

void frmSJyugyo::ComboS_Click() {
  // Handling a choice pumps events and may set the list index again, so a nested click is dropped
  // here.
  ReentryGuard guard(clickFlag_);
  if (!guard) return;
  DoEvents();
  ComboS_LostFocus();
}

void frmSJyugyo::ComboS_KeyPress(int& key) {
  if (key == 13) {
    key = 0;
    ComboS_LostFocus();
  } else if (key == 27) {
    // Selecting the current group again makes the index equal mintSJyuNo, so the typed text is not
    // taken as a rename.
    ComboS->setListIndex(mintSJyuNo);
    key = 0;
    ComboS_LostFocus();
  } else {
    quoteKey(key);
  }
}

void frmSJyugyo::ComboS_LostFocus() {
  // The index decides the meaning. With group 3 current, 5 switches to group 5, -1 with typed text
  // renames group 3, 0 is no group and puts 3 back, and 3 changes nothing.
  const int s = ComboS->ListIndex();
  if (s != mintSJyuNo && s != 0) {
    if (!ComboS->Text().empty() && mintSJyuNo >= 1 && s == -1) {
      std::string ry1, ry2;
      // On success the short names come back through ry1 and ry2, so the boxes show what the
      // rename produced.
      if (sSJyuRename(mintSJyuNo, ComboS->Text(), TextRY1->Text(), TextRY2->Text(), &ry1, &ry2)) {
        TextRY1->setTextU8(ry1);
        TextRY2->setTextU8(ry2);
      }
      SentakuCHG();
      ComboN->setFocus();
    } else if (s >= 1) {
      mintSJyuNo = static_cast<int16_t>(s);
    }
    // Reached after a rename and after a switch alike, so the boxes and the grid are reloaded from
    // the record in both cases.
    if (hasGroup()) {
      const SJyugyoRec& g = gData.SJyugyoTbl[mintSJyuNo];
      TextRY1->setTextU8(Trim(g.Ryaku1.view()));
      TextRY2->setTextU8(Trim(g.Ryaku2.view()));
      ComboN->setListIndex(std::clamp<int>(g.KomaCnt, 0, kMaxKoma));
      {
        JyuGridMute mute(grdSJyu);
        grdSJyu->setRows(1);
        grdSJyu->setRows(g.RowCnt + 2);
        for (int i = 1; i < grdSJyu->Rows() - 1; ++i) grdSJyu->setTextMatrix(i, 0, "");
        grdSJyu->setCol(kJyuColId);
        if (grdSJyu->Rows() > 1) grdSJyu->setRow(1);
      }
      // Runs once the mute has ended, with the cursor already on the ID cell of the first row.
      grdSJyu_SelChange();
    }
  } else if (gData.SJyugyoCnt >= 1 && s == 0) {
    ComboS->setListIndex(mintSJyuNo);
    // The index is set only once the list holds all entries from 0 to kMaxKoma.
    if (hasGroup() && ComboN->count() > kMaxKoma)
      ComboN->setListIndex(std::clamp<int>(gData.SJyugyoTbl[mintSJyuNo].KomaCnt, 0, kMaxKoma));
    Form_Paint();
  }
  DoEvents();
}

// ---------------------------------------------------------------------------
// Type, unit count, short names

void frmSJyugyo::ComboZ_Change() {
  // A change that arrives while drawingType_ is set, or while the box is disabled, is not stored
  // as a user's choice.
  if (drawingType_ || !ComboZ->isEnabled()) return;
  ComboZ_LostFocus();
}

void frmSJyugyo::ComboZ_LostFocus() {
  if (drawingType_) return;
  sSJyuTypeSET(mintSJyuNo, ComboZ->Text());
}

void frmSJyugyo::ComboN_KeyPress(int& key) {
  if (key == 13) {
    key = 0;
    ComboN_LostFocus();
  } else if (key == 27) {
    if (hasGroup()) ComboN->setListIndex(gData.SJyugyoTbl[mintSJyuNo].KomaCnt);
    key = 0;
    ComboN_LostFocus();
  }
}

void frmSJyugyo::ComboN_LostFocus() {
  if (!ComboN->isEnabled()) return;
  if (!hasGroup()) {
    MsgBox(tool_ ? "選択科目は登録されていません" : kNoGroup, MsgButtons::OK, MsgIcon::None, kNoGroupTitle);
    return;
  }
  if (tool_) {
    // The tool stores no unit count: the box shows the group's again.
    ComboN->setListIndex(std::clamp<int>(gData.SJyugyoTbl[mintSJyuNo].KomaCnt, 0, kMaxKoma));
    return;
  }
  const int idx = ComboN->ListIndex();
  const std::string text = ComboN->Text();
  const int16_t oldN = gData.SJyugyoTbl[mintSJyuNo].KomaCnt;
  // An unchanged index with no text means nothing was entered. With 4 units stored, index 4 and
  // empty text return here, while any text goes on to fTaniRead.
  if (idx == oldN && text.empty()) return;
  const int16_t newN = fTaniRead(idx, text);
  // The cursor is noted before the edit, because it is put back after the rows have been redrawn.
  const int c = grdSJyu->Col(), r = grdSJyu->Row();
  sSJyuTaniCHG(mintSJyuNo, newN);
  {
    JyuGridMute mute(grdSJyu);
    const int m = gData.SJyugyoTbl[mintSJyuNo].RowCnt;
    for (int i = 1; i <= m && i < grdSJyu->Rows(); ++i) grdSJyu->setTextMatrix(i, 0, "");
    grdSJyu->setCol(c);
    // The old row is restored only if the grid still has it.
    if (r < grdSJyu->Rows()) grdSJyu->setRow(r);
  }
  Form_Paint();
  sOtherFormReDisp("frmSJyugyo");
  DoEvents();
}

void frmSJyugyo::TextRY_KeyPress(int which, int& key) {
  CellText* box = which == 1 ? TextRY1 : TextRY2;
  if (key == 13) {
    key = 0;
    TextRY_LostFocus(which);
  } else if (key == 27) {
    // With the stored short name back in the box, the commit below writes the same value again.
    if (hasGroup()) {
      const SJyugyoRec& g = gData.SJyugyoTbl[mintSJyuNo];
      box->setTextU8(Trim(which == 1 ? g.Ryaku1.view() : g.Ryaku2.view()));
    }
    key = 0;
    TextRY_LostFocus(which);
  } else {
    quoteKey(key);
  }
}

void frmSJyugyo::TextRY_LostFocus(int which) {
  CellText* box = which == 1 ? TextRY1 : TextRY2;
  if (sSJyuRyakuSET(mintSJyuNo, which, box->Text())) DoEvents();
  // Leaving the first short name leads on to the second; leaving the second moves no focus.
  if (which == 1) TextRY2->setFocus();
}

// ---------------------------------------------------------------------------
// Member cell editors

void frmSJyugyo::placeEditor(QWidget* box) {
  // The grid's position is in pixels and the cell's offset in twips, so both are added in twips
  // and converted once at the end.
  const double left = Twips::fromPixelsF(grdSJyu->x()) + grdSJyu->CellLeft();
  const double top = Twips::fromPixelsF(grdSJyu->y()) + grdSJyu->CellTop();
  box->move(Twips::toPixels(left), Twips::toPixels(top));
  const double colW = grdSJyu->ColWidth(grdSJyu->Col());
  // The box is only ever widened here: a 1200-twip column under a 1000-twip box makes it 1300
  // twips wide.
  if (colW > Twips::fromPixelsF(box->width())) box->resize(Twips::toPixels(colW + 100), box->height());
}

// Opens the editor of another column in the same row without a double-click. The grid cursor has
// to move first, since placeEditor takes the position from the current cell.
void frmSJyugyo::showFollowOn(int col, int row) {
  {
    JyuGridMute mute(grdSJyu);
    grdSJyu->setCol(col);
    grdSJyu->setRow(row);
  }
  CellCombo* box = comboOf(col);
  placeEditor(box);
  box->show();
  if (col == kJyuColTeach) {
    // For a teacher the proposal comes from fSJyuPrevTeach, and 0 proposes nothing. The other
    // columns show the row's own stored item if the list has an entry for it.
    if (const int16_t t = fSJyuPrevTeach(mintSJyuNo, mintGyoNo)) box->setListIndex(t);
  } else if (const int16_t v = fSJyuItemOf(mintSJyuNo, mintGyoNo, col); v >= 1 && v < box->count()) {
    box->setListIndex(v);
  }
  box->setFocus();
}

void frmSJyugyo::comboItem_KeyPress(int col, int& key) {
  if (key == 13) {
    key = 0;
    comboItem_LostFocus(col);
  } else if (key == 27) {
    // The stored item is selected again, so the commit below hands back the value already in the
    // record.
    comboOf(col)->setListIndex(fSJyuItemOf(mintSJyuNo, mintGyoNo, col));
    key = 0;
    comboItem_LostFocus(col);
  }
}

void frmSJyugyo::comboItem_LostFocus(int col) {
  CellCombo* box = comboOf(col);
  // The box is hidden once its value is stored, so a second call for the same edit, by key and
  // then by focus loss, ends here.
  if (!box->isVisible()) return;
  const int c1 = grdSJyu->Col(), r1 = grdSJyu->Row();
  const JyuItemResult res = sSJyuItemSET(mintSJyuNo, mintGyoNo, col, static_cast<int16_t>(box->ListIndex()));
  if (res.changed) {
    grdSJyu_ALL();
    // The cell text is written after the full redraw; an index of -1 has no list text and is left
    // out.
    if (box->ListIndex() >= 0) grdSJyu->setTextMatrix(mintGyoNo, col, Trim(box->ListText(box->ListIndex())));
  }
  box->hide();
  // The chain goes on only if no one asked it to stop and the cursor is still on the edited row. A
  // result of 0 means there is no further column to open.
  const int next = mintEditStop == 0 && r1 == mintGyoNo ? fSJyuNextCol(mintSJyuNo, mintGyoNo, col) : 0;
  if (next != 0) {
    showFollowOn(next, r1);
  } else {
    if (mintEditStop == 0 || col == kJyuColClass || col == kJyuColRoom) grdSJyu->setFocus();
    // Keeps some rows in view below the cursor. With 10 displayed rows and top row 1, row 9 gives
    // 8 > 7 and scrolls by one, while row 8 gives 7 and does not.
    if (col == kJyuColClass && windowState() == Qt::WindowNoState &&
        grdSJyu->Row() - grdSJyu->TopRow() > mintDispRows - 3)
      grdSJyu->setTopRow(grdSJyu->TopRow() + 1);
    JyuGridMute mute(grdSJyu);
    grdSJyu->setCol(c1);
    if (r1 < grdSJyu->Rows()) grdSJyu->setRow(r1);
  }
  sKomaGridSET();
  sAllFormReDisp();
  DoEvents();
}

void frmSJyugyo::TextName_KeyPress(int& key) {
  if (key == 13) {
    key = 0;
    TextName_LostFocus();
  } else if (key == 27) {
    // mintGyoNo indexes TextA, so its range is checked before the stored ID is read back.
    if (hasGroup() && mintGyoNo >= 0 && mintGyoNo <= kMaxSRows)
      TextName->setTextU8(Trim(gData.SJyugyoTbl[mintSJyuNo].TextA[mintGyoNo].view()));
    key = 0;
    TextName_LostFocus();
  } else {
    quoteKey(key);
  }
}

void frmSJyugyo::TextName_LostFocus() {
  if (!TextName->isVisible()) return;
  const int c1 = grdSJyu->Col(), r1 = grdSJyu->Row();
  std::string shown;
  // The grid shows the text returned in shown, not the raw input.
  if (sSJyuIDSET(mintSJyuNo, mintGyoNo, TextName->Text(), &shown))
    grdSJyu->setTextMatrix(mintGyoNo, kJyuColId, shown);
  TextName->hide();
  // An ID leads on to the teacher only while the row has none; with a teacher set, the cursor goes
  // back to where it was.
  if (hasGroup() && fSJyuItemOf(mintSJyuNo, mintGyoNo, kJyuColTeach) == 0 && mintEditStop == 0 && r1 == mintGyoNo) {
    showFollowOn(kJyuColTeach, r1);
  } else {
    if (mintEditStop == 0) grdSJyu->setFocus();
    JyuGridMute mute(grdSJyu);
    grdSJyu->setCol(c1);
    grdSJyu->setRow(r1);
  }
  DoEvents();
}

// ---------------------------------------------------------------------------
// Member grid events

void frmSJyugyo::closeEditors() {
  // Set before the commits below, so that none of them opens a follow-on editor. It stays 1 until
  // the caller clears it.
  mintEditStop = 1;
  if (comboC->isVisible()) comboItem_LostFocus(kJyuColClass);
  if (comboL->isVisible()) comboItem_LostFocus(kJyuColLesson);
  if (comboR->isVisible()) comboItem_LostFocus(kJyuColRoom);
  if (comboT->isVisible()) comboItem_LostFocus(kJyuColTeach);
  if (TextName->isVisible()) TextName_LostFocus();
}

void frmSJyugyo::openEditor(int col) {
  if (col == kJyuColId) {
    // An empty ID cell is offered the ID of the row above, from row 2 on: with "A1" in row 2,
    // opening an empty row 3 proposes "A1".
    const std::string cell = grdSJyu->TextMatrix(grdSJyu->Row(), kJyuColId);
    if (!cell.empty()) {
      TextName->setTextU8(cell);
    } else if (mintGyoNo > 1) {
      const std::string prev = Trim(gData.SJyugyoTbl[mintSJyuNo].TextA[mintGyoNo - 1].view());
      if (!prev.empty()) TextName->setTextU8(prev);
    }
    placeEditor(TextName);
    TextName->show();
    sTextSelFocus(*TextName);
  } else if (col >= kJyuColTeach && col <= kJyuColRoom) {
    CellCombo* box = comboOf(col);
    // Each of the four lists has its own stamp, so filling one column's list does not touch the
    // state of another.
    int16_t* stamp = col == kJyuColTeach ? &mintStampT : col == kJyuColLesson ? &mintStampL
                   : col == kJyuColClass ? &mintStampC : &mintStampR;
    sCellListFill(*box, col, *stamp);
    placeEditor(box);
    box->show();
    const int16_t v = fSJyuItemOf(mintSJyuNo, mintGyoNo, col);
    // The list must be filled before this test, as the stored item is compared with the number of
    // entries.
    if (v >= 1 && v < box->count()) box->setListIndex(v);
    box->setFocus();
  }
}

void frmSJyugyo::grdSJyu_DblClick() {
  // Open editors are stored while mintGyoNo still names their row; only then does it take the row
  // just clicked.
  closeEditors();
  mintGyoNo = static_cast<int16_t>(grdSJyu->Row());
  // The unit number counted from kJyuColTani: column kJyuColTani + 3 is unit 3. It is used only if
  // the click turns out to be on a unit column.
  const int u = grdSJyu->Col() - kJyuColTani;
  mintEditStop = 0;
  if (tool_) {
    // The tool only remembers the row.
    if (!hasGroup()) MsgBox("選択の授業は登録されていません", MsgButtons::OK, MsgIcon::None, "存在しません");
    return;
  }
  if (!hasGroup()) {
    MsgBox(kNoGroup, MsgButtons::OK, MsgIcon::None, kNoGroupTitle);
    DoEvents();
    return;
  }
  bool fixed = false;
  const SJyugyoRec& g = gData.SJyugyoTbl[mintSJyuNo];
  if (mintGyoNo < 1) return;
  // A double-click below the last member appends one. With 3 members, row 4 becomes the new member
  // and the grid grows to 6 rows; at kMaxSRows no blank row follows.
  if (mintGyoNo > g.RowCnt) {
    if (g.RowCnt >= kMaxSRows) return;
    sMousePtrSET(11);
    sSJyuAppendRow(mintSJyuNo, mintGyoNo);
    JyuGridMute mute(grdSJyu);
    grdSJyu->setTextMatrix(grdSJyu->Row(), 0, "");
    // The cursor is noted before the row count changes and put back afterwards.
    const int r = grdSJyu->Row(), c = grdSJyu->Col();
    grdSJyu->setRows(mintGyoNo >= kMaxSRows ? kMaxSRows + 1 : mintGyoNo + 2);
    grdSJyu->setRow(r);
    grdSJyu->setCol(c);
    sMousePtrSET(0);
  } else {
    // One fixed unit is enough to mark the whole group; the bound keeps j inside the unit range.
    for (int j = 1; j <= std::min<int>(g.KomaCnt, kMaxKoma); ++j) fixed = fixed || g.Stat[j] >= kStatGroupFixed;
  }
  const int col = grdSJyu->Col();
  // The warning only informs: it has no choice to make, and the editor opens after it.
  if (col >= kJyuColTeach && col <= kJyuColRoom && fixed && gOpt.GUIDEMSG == 0) MsgBox(kFixedWarn);
  if (col < kJyuColKoma1) {
    openEditor(col);
    return;
  }
  // Two outcomes change nothing on screen: going beyond the group's units brings a message, and
  // any other result but Done ends quietly.
  const SJyuToggle t = sSJyuToggle(mintSJyuNo, mintGyoNo, u);
  if (t == SJyuToggle::BeyondUnits) {
    MsgBox("指定した単位数を超えています", MsgButtons::OK, MsgIcon::Critical, "警告");
    return;
  }
  if (t != SJyuToggle::Done) return;
  {
    JyuGridMute mute(grdSJyu);
    if (mintGyoNo < grdSJyu->Rows()) grdSJyu->setRow(mintGyoNo);
    grdSJyu->setTextMatrix(grdSJyu->Row(), 0, "");
    grdSJyu->setCol(u + kJyuColTani);
  }
  Form_Paint();
}

void frmSJyugyo::grdSJyu_KeyPress(int& key) {
  // Enter and Space act as a double-click on the current cell.
  if (key != 13 && key != 32) return;
  key = 0;
  grdSJyu_DblClick();
}

void frmSJyugyo::grdSJyu_SelChange() {
  if (mintSJyuNo < 1 || !hasGroup()) return;
  // Events pumped further down could bring another selection change, which must not start over
  // inside this one.
  ReentryGuard guard(selFlag_);
  if (!guard) return;
  const int r = grdSJyu->Row();
  mintCurCol = static_cast<int16_t>(grdSJyu->Col());
  const SJyugyoRec& g = gData.SJyugyoTbl[mintSJyuNo];
  const int m = g.RowCnt, units = g.KomaCnt;
  {
    JyuGridMute mute(grdSJyu);
    if (r <= m) {
      // On member rows the cursor cannot stand beyond the group's units: with 3 units, a click on
      // the fifth unit column is pulled back to the third.
      if (grdSJyu->Col() - kJyuColTani > units) grdSJyu->setCol(units + kJyuColTani);
      if (grdSJyu->ColSel() - kJyuColTani > units) grdSJyu->setColSel(units + kJyuColTani);
    }
    const int c = grdSJyu->Col(), cs = grdSJyu->ColSel();
    // A drag across different unit columns, say from unit 2 to unit 4, regroups the units between
    // them. The loop then redraws each member row through column 0.
    if (!tool_ && c > kJyuColTani && cs > kJyuColTani && c != cs) {
      sSJyuRenTan(mintSJyuNo, c, cs);
      grdSJyu->setCol(0);
      for (int i = 1; i <= m && i < grdSJyu->Rows(); ++i) {
        grdSJyu->setRow(i);
        grdSJyu->setText("");
      }
    }
    // The cursor ends at the far end of the selection, and mintCurCol follows it, since the
    // fixed-lesson picture takes its unit from there.
    const int endC = grdSJyu->ColSel(), endR = grdSJyu->RowSel();
    grdSJyu->setCol(endC);
    mintCurCol = static_cast<int16_t>(grdSJyu->Col());
    grdSJyu->setRow(endR);
  }
  // The blank row stands for no member, so there is nothing to count or repaint.
  if (r > m) return;
  sMousePtrSET(11);
  subSJCount(static_cast<int16_t>(r));
  Form_Paint();
  sOtherFormReDisp("frmSJyugyo");
  sMousePtrSET(0);
  DoEvents();
}

void frmSJyugyo::grdSJyu_MouseUp(int button, int, double, double y) {
  if (button != 2 || tool_) return;
  grdSJyu->setFocus();
  // Without the header's height, y is measured from the first visible row; zero or less means the
  // header was clicked.
  y -= grdSJyu->RowHeight(0);
  if (y <= 0 || !hasGroup()) return;
  int row = grdSJyu->TopRow();
  // Subtracts row heights until y is used up. With rows of 300, top row 2 and y = 500, it passes
  // rows 2 and 3 and stops at row = 4, so row 3 was clicked.
  while (y > 0 && row < grdSJyu->Rows()) {
    y -= grdSJyu->RowHeight(row);
    ++row;
  }
  const int clicked = std::min(row - 1, grdSJyu->Rows() - 1);
  // The blank row after the last member still gets the menu; rows below it do not.
  if (clicked > gData.SJyugyoTbl[mintSJyuNo].RowCnt + 1) return;
  {
    JyuGridMute mute(grdSJyu);
    grdSJyu->setRow(clicked);
  }
  // The target row and group are set before the menu opens, so that its commands can find them.
  gUi.PopMemberRow = static_cast<int16_t>(clicked);
  gUi.PopMemberGroup = mintSJyuNo;
  if (mdi2018* w = mdi2018::instance())
    if (MenuItem* pop = w->menus().item("popupSJyugyo")) w->menus().PopupMenu(pop);
}

void frmSJyugyo::grdSJyu_Scroll() {
  ReentryGuard guard(scrollFlag_);
  if (!guard) return;
  // An editor is placed over a cell's position and does not move with the grid, so after a scroll
  // it would cover a different row.
  for (QWidget* w : {static_cast<QWidget*>(comboT), static_cast<QWidget*>(comboC), static_cast<QWidget*>(comboR),
                     static_cast<QWidget*>(comboL), static_cast<QWidget*>(TextName)})
    if (w->isVisible()) w->hide();
  Form_Paint();
}

}  // namespace hm
