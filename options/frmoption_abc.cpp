// The same-day subject table panel of frmOption: the grid grdABC over the
// table of gOpt.AbcTbl and the subject list ComboL that opens over a cell.
#include <QPalette>

#include "common/helpers.h"
#include "common/refresh.h"
#include "mainwin/combos.h"
#include "options/frmoption.h"
#include "platform/qt/twips.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr int32_t kSilver = 12632256;  // RGB(192, 192, 192)

// The panel starts hidden and disabled. Its filled background keeps the option controls beneath
// from showing through once it covers them.
QFrame* coverPanel(QWidget* parent) {
  auto* p = new QFrame(parent);
  p->setAutoFillBackground(true);
  p->hide();
  p->setEnabled(false);
  return p;
}

}  // namespace

void frmOption::buildAbcPanel() {
  Picture2 = coverPanel(this);
  Command2 = new QPushButton(QString::fromUtf8("戻 る"), Picture2);
  Twips::place(Command2, 3900, 100, 1140, 360);
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

  grdABC = new FlexGrid(Picture2);
  Twips::place(grdABC, 120, 560, 4920, 6560);
  grdABC->setCols(5);
  grdABC->setFixedRows(1);
  grdABC->setFixedCols(0);
  const char* const heads[5] = {"行削除", "無効", "Ａ科目", "Ｂ科目", "Ｃ科目"};
  // The header "行削除" needs 615, a little more than the layout's 580.
  const double widths[5] = {615, 580, 1080, 1080, 1080};
  for (int c = 0; c < 5; ++c) {
    grdABC->setColWidth(c, widths[c]);
    grdABC->setTextMatrix(0, c, heads[c]);
  }
  grdABC->setToolTipText("ダブルクリックで科目のコンボボックスが開きます");
  grdABC->DblClick = [this] { grdABC_DblClick(); };

  ComboL = new QComboBox(Picture2);
  Twips::place(ComboL, 0, 0, 1080, 300);
  ComboL->hide();
  ComboL->installEventFilter(this);

  const char* const notes[4] = {
      "[A科目][B科目][C科目]のセルをダブルクリックして、同じ日に配置しない科目を同じ行に登録します",
      "[行削除]のセルをダブルクリックすると行削除",
      "[無効]のセルをダブルクリックすると設定を無効に、もう一度ダブルクリックで有効",
      "Ｃ科目を空欄にするとＡＢの２科目のみ指定となります"};
  const double tops[4] = {7240, 7840, 8160, 8760};
  const double heights[4] = {560, 280, 560, 280};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(QString::fromUtf8(notes[i]), Picture2);
    l->setWordWrap(true);
    Twips::place(l, 120, tops[i], 4920, heights[i]);
    LabelABC[i] = l;
  }
}

// The subject list and the grid are filled again on each opening, so neither can show what was
// left from the last time.
void frmOption::CommandABC_Click() {
  showPanel(Picture2);
  LessonCHG();
  Picture2_Paint();
}

// Refills the subject list and closes it. ListOpen is cleared without going through ComboL_Commit,
// so a choice still open over a cell is dropped and not stored: its index belonged to the old
// list.
void frmOption::LessonCHG() {
  ComboL->setEnabled(false);
  ComboL->clear();
  for (const std::string& item : fAbcListItems()) ComboL->addItem(qs(item));
  ComboL->hide();
  abc_.ListOpen = false;
  sComboHeight(*ComboL);
  ComboL->setEnabled(true);
}

// Writes the whole table into the grid. Row 0 holds the headings, so the table rows run from 1 to
// rows - 1. The loop moves the current cell as it goes, which is why the selection is remembered
// first and put back at the end.
void frmOption::Picture2_Paint() {
  FlexGrid& g = *grdABC;
  const int rows = fAbcGridRows();
  const int keepRow = g.Row(), keepCol = g.Col();
  g.setEnabled(false);
  g.setRedraw(false);
  g.setRows(rows);
  for (int r = 1; r < rows; ++r) {
    const std::array<std::string, 5> texts = fAbcRowTexts(r);
    for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c, texts[c]);
    // setCellBackColor takes no position and colours the current cell, so that cell is moved to
    // column 0 of the row first.
    g.setRow(r);
    g.setCol(0);
    g.setCellBackColor(kSilver);
  }
  // The table may have become shorter. With row 7 selected and 5 rows now, the selection goes to
  // row 4; with the heading alone it goes to row 0.
  g.setRow(std::min(keepRow, rows - 1));
  g.setCol(keepCol);
  g.setRedraw(true);
  g.setEnabled(true);
}

void frmOption::grdABC_DblClick() {
  // The open choice is stored before the double-click is handled, since abc_ holds one open cell
  // at a time. ComboL_Commit puts the current cell back, so the row and column read next are still
  // those of the double-clicked cell.
  if (abc_.ListOpen) ComboL_Commit();
  const int r = grdABC->Row(), c = grdABC->Col();
  const AbcAction a = sAbcDblClick(abc_, r, c);
  if (a.Redraw) Picture2_Paint();
  // A positive Toggled writes the mark into column 1, a negative one clears it, and zero leaves
  // the cell alone.
  if (a.Toggled != 0) grdABC->setTextMatrix(r, 1, a.Toggled > 0 ? "無効" : "");
  if (a.ListOpened) {
    // CellLeft, CellTop and CellWidth describe the current cell, so the cell to edit has to be
    // selected before they are read.
    grdABC->setRow(abc_.Row);
    grdABC->setCol(abc_.Col);
    // ComboL is a child of the panel, not of the grid, so the grid's own position is added. With
    // the grid at 120 twips and the cell 1195 into it, the list opens at 1315.
    const double left = Twips::fromPixelsF(grdABC->x()) + grdABC->CellLeft();
    const double top = Twips::fromPixelsF(grdABC->y()) + grdABC->CellTop();
    Twips::place(ComboL, left, top, grdABC->CellWidth(), 300);
    ComboL->setCurrentIndex(abc_.ListIndex);
    ComboL->show();
    ComboL->raise();
    ComboL->setFocus();
  }
}

void frmOption::ComboL_Commit() {
  if (!abc_.ListOpen) return;
  const int keepRow = grdABC->Row(), keepCol = grdABC->Col();
  // sAbcCommit works on abc_, so the list's choice is copied there first. It hands back the cell
  // in r and c, and only the subject columns, 2 and up, are rewritten.
  abc_.ListIndex = ComboL->currentIndex();
  int r = 0, c = 0;
  if (sAbcCommit(abc_, r, c) && c >= 2) grdABC->setTextMatrix(r, c, fAbcCellText(r, c));
  ComboL->hide();
  grdABC->setRow(keepRow);
  grdABC->setCol(keepCol);
}

// Esc sets the list back to abc_.OpenValue and then closes it by the ordinary commit, so there is
// one way of closing to maintain.
void frmOption::ComboL_Esc() {
  if (!abc_.ListOpen) return;
  ComboL->setCurrentIndex(abc_.OpenValue);
  ComboL_Commit();
}

void frmOption::Command2_Click() {
  // An open choice goes into the table before the panel hides and the other windows refresh, so
  // that they do not draw the table without it.
  if (abc_.ListOpen) ComboL_Commit();
  hidePanel(Picture2);
  sOtherFormReDisp("frmOption");
}

}  // namespace hm
