// The lesson grid's own events: the double-click on the row under the
// pointer (and Enter or Space on the current cell) that opens the cell
// editors, the sideways selection over unit columns that regroups pieces, the
// twin tooltip, the right-click pop-up and scrolling.
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/refresh.h"
#include "editors/editor_common.h"
#include "editors/frmjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/checks/hours/jyugyo_dup.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "mainwin/combos.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/menus.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kTip = "「○」を横にドラッグすると「＜＞」連続授業の設定";
constexpr const char* kTwinTip = "この授業が重複している可能性があります。登録内容を確認してください";
constexpr const char* kFixedWarn =
    "この変更を行うと配置済みの確定授業が外れます。\r\n変更後に確定授業としてもう一度配置し直しててください。\r\n\r\n"
    "表示＆その他オプションの「ガイドメッセージを表示しない」にチェックを付けるとメッセージ表示を省略できます";

}  // namespace

void frmJyugyo::closeEditors() {
  mintEditStop = 1;
  if (comboC->isVisible()) comboItem_LostFocus(kJyuColClass);
  if (comboL->isVisible()) comboItem_LostFocus(kJyuColLesson);
  if (comboR->isVisible()) comboItem_LostFocus(kJyuColRoom);
  if (comboT->isVisible()) comboItem_LostFocus(kJyuColTeach);
  if (ComboN->isVisible()) ComboN_LostFocus();
  if (TextName->isVisible()) TextName_LostFocus();
  DoEvents();
  mintEditStop = 0;
}

void frmJyugyo::fillCombo(int col) {
  int16_t* stamp = col == kJyuColTeach ? &mintStampT : col == kJyuColLesson ? &mintStampL
                 : col == kJyuColClass ? &mintStampC : &mintStampR;
  sCellListFill(*comboOf(col), col, *stamp);
}

void frmJyugyo::openEditor(int col) {
  if (mintJyuNo < 1) return;
  const JyugyoRec& r = gData.JyugyoTbl[mintJyuNo];
  if (col == kJyuColId) {
    const std::string cell = grdJyu->TextMatrix(grdJyu->Row(), kJyuColId);
    if (!cell.empty()) {
      TextName->setTextU8(cell);
    } else if (mintJyuNo != 1) {
      const std::string prev = Trim(gData.JyugyoTbl[mintJyuNo - 1].Jid.view());
      if (!prev.empty()) TextName->setTextU8(prev);
    }
    placeEditor(TextName, true);
    TextName->show();
    sTextSelFocus(*TextName);
  } else if (col >= kJyuColTeach && col <= kJyuColRoom) {
    CellCombo* box = comboOf(col);
    fillCombo(col);
    placeEditor(box, true);
    box->show();
    const int16_t v = fJyuItemOf(mintJyuNo, col);
    if (v >= 1 && v < box->count()) box->setListIndex(v);
    box->setFocus();
  } else if (col == kJyuColTani) {
    placeEditor(ComboN, false);
    ComboN->show();
    if (r.KomaCnt >= 1) ComboN->setListIndex(std::min<int>(r.KomaCnt, kMaxKoma));
    ComboN->setFocus();
  }
}

void frmJyugyo::grdJyu_DblClick() {
  {
    JyuGridMute mute(grdJyu);
    grdJyu->setRow(grdJyu->MouseRow());
  }
  openCurrentCell();
}

void frmJyugyo::openCurrentCell() {
  if (tool_) {
    // The tool only remembers the row.
    mintJyuNo = static_cast<int16_t>(grdJyu->Row());
    return;
  }
  closeEditors();
  mintJyuNo = static_cast<int16_t>(grdJyu->Row());
  bool fixed = false;
  if (mintJyuNo > gData.JyugyoCnt) {
    appendLesson();
    mintJyuNo = gData.JyugyoCnt;
  } else if (mintJyuNo >= 0 && mintJyuNo < static_cast<int>(gData.JyugyoTbl.size())) {
    const JyugyoRec& r = gData.JyugyoTbl[mintJyuNo];
    for (int j = 1; j <= std::min<int>(r.KomaCnt, kMaxKoma); ++j) fixed = fixed || r.Stat[j] >= 20;
  }
  sJyuRec0Clear();
  if (mintJyuNo < 0 || mintJyuNo >= static_cast<int>(gData.JyugyoTbl.size())) return;
  const int col = grdJyu->Col();
  if (col > kJyuColTani && col - kJyuColTani > gData.JyugyoTbl[mintJyuNo].KomaCnt) {
    JyuGridMute mute(grdJyu);
    grdJyu->setCol(kJyuColKoma1);
    return;
  }
  if (col >= kJyuColTeach && col <= kJyuColRoom && fixed && gOpt.GUIDEMSG == 0) MsgBox(kFixedWarn);
  openEditor(col);
}

void frmJyugyo::grdJyu_KeyPress(int& key) {
  if (key != 13 && key != 32) return;
  key = 0;
  // The keys act on the cell the user reached with them, drawn current with
  // its focus frame, wherever the pointer happens to rest.
  openCurrentCell();
}

void frmJyugyo::grdJyu_SelChange() {
  ReentryGuard guard(selFlag_);
  if (!guard) return;
  const int r = grdJyu->Row();
  mintCurCol = static_cast<int16_t>(grdJyu->Col());
  const int16_t a = static_cast<int16_t>(std::min<int>(r, gData.JyugyoCnt));
  const int units = a >= 0 && a < static_cast<int>(gData.JyugyoTbl.size()) ? gData.JyugyoTbl[a].KomaCnt : 0;
  {
    JyuGridMute mute(grdJyu);
    if (grdJyu->Col() - kJyuColTani > units) grdJyu->setCol(units + kJyuColTani);
    if (grdJyu->ColSel() - kJyuColTani > units) grdJyu->setColSel(units + kJyuColTani);
  }
  const int c = grdJyu->Col(), cs = grdJyu->ColSel();
  if (!tool_ && c != cs && c > kJyuColTani && cs > kJyuColTani) {
    const int16_t from = static_cast<int16_t>(std::min(c, cs) - kJyuColTani);
    const int16_t to = static_cast<int16_t>(std::max(c, cs) - kJyuColTani);
    const int r1 = std::min(r, grdJyu->RowSel()), r2 = std::max(r, grdJyu->RowSel());
    sMousePtrSET(11);
    sJyuRenTanRows(a, r1, r2, from, to);
    for (int i = std::max(r1, 1); i <= std::min<int>(r2, gData.JyugyoCnt); ++i) grdJyu->setTextMatrix(i, 0, "");
    sMousePtrSET(0);
    // The selection collapses onto the current cell, so a drag that goes on
    // does not regroup again.
    JyuGridMute mute(grdJyu);
    const int endC = grdJyu->ColSel(), endR = grdJyu->RowSel();
    grdJyu->setCol(0);
    grdJyu->setCol(endC);
    grdJyu->setRow(endR);
  }
  sMousePtrSET(11);
  if (a >= 0) subJCount(a);
  sOtherFormReDisp("frmJyugyo");
  Form_Paint();
  sMousePtrSET(0);
}

void frmJyugyo::grdJyu_MouseMove(int, int, double, double) {
  const int row = grdJyu->MouseRow();
  grdJyu->setToolTipText(fJyugyoDupFind(static_cast<int16_t>(row)) != 0 ? kTwinTip : kTip);
}

void frmJyugyo::grdJyu_MouseUp(int button, int, double, double y) {
  if (button != 2 || tool_) return;
  y -= grdJyu->RowHeight(0);
  if (y <= 0) return;
  int row = grdJyu->TopRow();
  {
    JyuGridMute mute(grdJyu);
    grdJyu->setRow(row);
    while (y > 0 && row < grdJyu->Rows()) {
      y -= grdJyu->RowHeight(grdJyu->Row());
      ++row;
      if (row < grdJyu->Rows()) grdJyu->setRow(row);
    }
  }
  const int clicked = row - 1;
  if (clicked > gData.JyugyoCnt + 1) return;
  {
    JyuGridMute mute(grdJyu);
    grdJyu->setRow(clicked);
  }
  // The row the menu acts on is the current row the user sees: its
  // highlight and its teacher's and class's labels, before the menu opens.
  grdJyu_SelChange();
  gUi.PopLessonRow = static_cast<int16_t>(clicked);
  // The pop-up's entries act on that row and redraw the table themselves.
  if (mdi2018* m = mdi2018::instance())
    if (MenuItem* pop = m->menus().item("popupJyugyo")) m->menus().PopupMenu(pop);
}

void frmJyugyo::grdJyu_Scroll() {
  ReentryGuard guard(scrollFlag_);
  if (!guard) return;
  for (QWidget* w : {static_cast<QWidget*>(comboT), static_cast<QWidget*>(comboC), static_cast<QWidget*>(comboR),
                     static_cast<QWidget*>(comboL), static_cast<QWidget*>(ComboN), static_cast<QWidget*>(TextName)})
    if (w->isVisible()) w->hide();
  grdJyu_SelChange();
}

}  // namespace hm
