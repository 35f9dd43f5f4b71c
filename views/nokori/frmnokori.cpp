/*
 * Shows the remaining pieces in a grid where row r stands for entry r of view_, below one heading
 * row. The constructor fills view_ and sizes the grid. Later Form_Paint rewrites the rows from
 * view_, Command2_Click sorts view_ and paints, and Form_DblClick takes the global list in again
 * and reapplies the last sort. The grid must have count + 1 rows before writeRows runs. Painting,
 * sorting and the grid's double click each have a reentry flag that drops nested calls.
 */
#include "views/nokori/frmnokori.h"

#include <QPointer>
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "engine/edits/sheets/sheet_dblclick.h"
#include "platform/dialogs.h"
#include "platform/qt/first_focus.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "views/viewsutil.h"

namespace hm {

namespace {


// Headings and starting widths run in the column order of fNokoriRowText, so a column moved here
// must move there too.
constexpr const char* kHeads[9] = {"", "授業ID", "種別", "連単", "クラス", "教室", "科目", "先生", ""};
constexpr double kWidths[9] = {0, 980, 440, 440, 900, 900, 900, 900, 0};

QPushButton* button(QWidget* parent, const char* caption, const char* tip, double left, double width) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  if (tip) b->setToolTip(QString::fromUtf8(tip));
  Twips::place(b, left, 60, width, 360);
  return b;
}

}  // namespace

frmNOKORI::frmNOKORI() : Form("frmNOKORI") {
  setCaption("現在の残り駒");
  Command1 = button(this, "閉じる", nullptr, 60, 720);
  setDefaultButton(Command1);
  Command3 = button(this, "残り駒処理", "残り駒の駒入れを一巡だけ試行します", 840, 960);
  Command4 = button(this, "ｵﾌﾟｼｮﾝ", nullptr, 1860, 720);
  // Entry 0 is a blank so that the index equals the sort key 1 to 4; Command2[0] stays null.
  const char* const sorts[] = {"", "クラス順", "教室順", "科目順", "先生順"};
  const char* const tips[] = {"", "残り駒をクラス順に並べ替えます", "残り駒を教室順に並べ替えます",
                              "残り駒を科目順に並べ替えます", "残り駒を先生順に並べ替えます"};
  for (int k = 1; k <= 4; ++k) {
    // A step of 780 against a width of 760 leaves 20 twips between buttons: the first starts at
    // 2640, the fourth at 4980.
    Command2[k] = button(this, sorts[k], tips[k], 2640 + 780.0 * (k - 1), 760);
    connect(Command2[k], &QPushButton::clicked, this, [this, k] { Command2_Click(k); });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  grdNokori = new FlexGrid(this);
  Twips::place(grdNokori, 60, 540, 5700, 3300);
  grdNokori->DblClick = [this] { grdNokori_DblClick(); };
  publish("Form_DblClick", [this] { Form_DblClick(); });
  DblClick = [this] { Form_DblClick(); };
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Form_Resize", [this] { Form_Resize(); });

  // Load.
  DoEvents();
  iNokoriSort = 0;
  sMainMenuCheck("menuNOKORIKOMA", true);
  sNokoriViewSET(view_);
  const int count = fNokoriViewCount(view_);
  grdNokori->setCols(9);
  grdNokori->setFixedCols(0);
  // The extra row holds the headings, so an empty list still gives one row.
  grdNokori->setRows(count + 1);
  grdNokori->setFixedRows(1);
  for (int c = 0; c < 9; ++c) {
    grdNokori->setTextMatrix(0, c, kHeads[c]);
    grdNokori->setColWidth(c, kWidths[c]);
  }
  grdNokori->setToolTipText("ダブルクリックで先生のＡＩ手直し画面を開きます");
  grdNokori->setCol(2);
  if (count > 0) grdNokori->setRow(1);
  Move(Left(), Top(), 6020, 4524);
  Form_Resize();
  // Form_Paint returns at once on a disabled grid, so enabling comes before it.
  grdNokori->setEnabled(true);
  Form_Paint();
  // The window is its list: it opens with the keys on the row the grid
  // draws current, so that the first Down walks the pieces, not the buttons.
  sTabFirstSET(this, grdNokori);
}

void frmNOKORI::Form_Resize() {
  // Below these limits the grid keeps its last size; above them it gets at least 2700 by 900
  // twips. The null test covers a resize that arrives before the constructor has made the grid.
  if (Height() < 2100 || Width() < 3000 || !grdNokori) return;
  Twips::place(grdNokori, 60, 540, Width() - 300, Height() - 1200);
  // The floor of 1 keeps the division below from meeting a zero row height.
  const double rowH = std::max(grdNokori->RowHeight(0), 1.0);
  // One row is taken off for the headings: a height of 4524 with rows of 300 gives 3324 / 300 =
  // 11.08, less 1, cut to 10.
  iNokoriRows = static_cast<int16_t>(std::max(0.0, (Height() - 1200) / rowH) - 1);
  Form_Paint();
}

void frmNOKORI::writeRows() {
  const int count = fNokoriViewCount(view_);
  grdNokori->setRedraw(false);
  for (int r = 1; r <= count; ++r) {
    const auto texts = fNokoriRowText(view_[r], r);
    for (int c = 0; c < 9; ++c) grdNokori->setTextMatrix(r, c, texts[c]);
  }
  // A name wider than its column widens the column (never narrows it).
  sColumnsToTexts(*grdNokori);
  grdNokori->setRedraw(true);
}

void frmNOKORI::Form_Paint() {
  if (!grdNokori || !grdNokori->isEnabled() || gData.BusyState >= 1) return;
  ReentryGuard guard(paintFlag_);
  if (!guard) return;
  // The list is written while the program counts as busy, so no run starts meanwhile.
  gData.BusyState = kBusyRun;
  // The grid is compared with view_, not with the global list, so 12 entries need 13 rows. Data
  // changed elsewhere comes in through Form_DblClick.
  if (grdNokori->Rows() != fNokoriViewCount(view_) + 1) {
    sNokoriViewSET(view_);
    grdNokori->setRows(fNokoriViewCount(view_) + 1);
  }
  const int col = grdNokori->Col(), row = grdNokori->Row();
  sMousePtrSET(11);
  const int top = grdNokori->TopRow();
  writeRows();
  grdNokori->setCol(col);
  // The row the keys moved to stays current through a redraw, the last row
  // shown and a row the view has not followed to yet among them: a resize
  // or a sort's paint never sends the user back to the top row.
  if (row >= grdNokori->FixedRows() && row < grdNokori->Rows()) grdNokori->setRow(row);
  else if (!(fNokoriViewCount(view_) == 0 && row < top)) grdNokori->setRow(top);
  sMousePtrSET(0);
  gData.BusyState = kBusyIdle;
}

// The rebuild returns view_ to list order, so the sort has to follow it and precede writeRows. The
// column is kept, but the current row moves to the top visible one, unlike in Form_Paint.
void frmNOKORI::Form_DblClick() {
  const int col = grdNokori->Col();
  sMousePtrSET(11);
  sNokoriViewSET(view_);
  const int count = fNokoriViewCount(view_);
  grdNokori->setRows(count + 1);
  for (int r = 1; r <= count; ++r) grdNokori->setTextMatrix(r, 0, "");
  sNokoriSort(view_, iNokoriSort);
  writeRows();
  grdNokori->setCol(col);
  if (grdNokori->TopRow() < grdNokori->Rows()) grdNokori->setRow(grdNokori->TopRow());
  sMousePtrSET(0);
}

void frmNOKORI::Command1_Click() { Unload(); }

void frmNOKORI::Command2_Click(int key) {
  if (fNokoriViewCount(view_) < 2) return;
  ReentryGuard guard(sortFlag_);
  if (!guard) return;
  // Remembered so that the next Form_DblClick sorts the rebuilt list by the same key.
  iNokoriSort = static_cast<int16_t>(key);
  sMousePtrSET(11);
  sNokoriSort(view_, key);
  grdNokori->setCol(1);
  // Set before the paint, which keeps the current row, so the selection ends on the first piece of
  // the new order.
  grdNokori->setRow(1);
  Form_Paint();
  sMousePtrSET(0);
  // Runs with the guard still held, so another sort click delivered here is dropped.
  DoEvents();
}

void frmNOKORI::Command4_Click() { sViewOpen("frmOption"); }

void frmNOKORI::grdNokori_DblClick() {
  const int row = grdNokori->Row();
  // Row 0 is the heading row and entry 0 of view_ holds the count, so only rows 1 to count name a
  // piece.
  if (gData.NokoriSuu == 0 || row < 1 || row > fNokoriViewCount(view_)) return;
  ReentryGuard guard(dblFlag_);
  if (!guard) return;
  sNokoriSheetsOpen(view_[row]);
  DoEvents();
}

void frmNOKORI::Command3_Click() {
  NokoriRunSpec asked;
  // Only the message is set here; the other fields keep the defaults of NokoriRunSpec.
  asked.timeUpText = "３００秒を超えたので、処理を中断しました";
  sNokoriRun(asked);
}

void frmNOKORI::Form_Unload(int& cancel) {
  (void)cancel;
  sMainMenuCheck("menuNOKORIKOMA", false);
}

}  // namespace hm
