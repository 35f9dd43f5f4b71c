// The label editor panel of the new-timetable form: the day and period
// labels in two grids, each cell edited in place by an edit box laid over it.
#include <QKeyEvent>
#include <algorithm>

#include "platform/qt/appfont.h"

#include "platform/qt/input_codes.h"
#include "platform/qt/twips.h"
#include "setup/frmsinki.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The labels are counted from 1, so the array must reach element n and element 0 is not read; grid
// row r shows labels[r] beside its number. With n = 5 the grid gets 6 rows, row 0 being the
// header.
void fillGrid(FlexGrid* g, const std::string& header, const std::string* labels, int n) {
  g->setRows(n + 1);
  g->setCols(2);
  g->setFixedRows(1);
  g->setFixedCols(1);
  g->setColWidth(0, 300);
  g->setColWidth(1, 1800);
  g->setTextMatrix(0, 1, header);
  g->setRow(0);
  g->setCol(1);
  g->setCellAlignment(AlignCenterCenter);
  for (int r = 1; r <= n; ++r) {
    g->setTextMatrix(r, 0, std::to_string(r));
    g->setTextMatrix(r, 1, labels[r]);
    g->setRow(r);
    g->setCellAlignment(AlignLeftCenter);
  }
  // The loop leaves row n current, so the first label is made current again. With n = 0 the header
  // stays current, and labelEditStart refuses to edit it.
  if (n >= 1) g->setRow(1);
}

}  // namespace

void frmsinki::buildLabelPanel() {
  Picture3 = new QFrame(this);
  Picture3->setFrameShape(QFrame::Panel);
  Picture3->setAutoFillBackground(true);
  Twips::place(Picture3, 0, 0, 5640, 5640);
  Label3 = new QLabel(QString::fromUtf8("曜日と時限の設定"), Picture3);
  Label3->setFont(fJapaneseFont(12));
  Twips::place(Label3, 240, 120, 3000, 360);
  Label4 = new QLabel(QString::fromUtf8("修正する箇所をダブルクリックして、入力してください"), Picture3);
  Twips::place(Label4, 240, 520, 5160, 260);
  GridYoubi = new FlexGrid(Picture3);
  Twips::place(GridYoubi, 240, 900, 2400, 4020);
  GridJigen = new FlexGrid(Picture3);
  Twips::place(GridJigen, 2880, 900, 2400, 4020);
  Text3 = new QLineEdit(Picture3);
  Text4 = new QLineEdit(Picture3);
  for (QLineEdit* box : {Text3, Text4}) {
    box->hide();
    box->installEventFilter(this);
  }
  GridYoubi->DblClick = [this] { GridYoubi_DblClick(); };
  GridJigen->DblClick = [this] { GridJigen_DblClick(); };
  GridYoubi->KeyDown = [this](int& key, int) {
    if (key == KeyCodeSpace || key == KeyCodeReturn) GridYoubi_DblClick();
  };
  GridJigen->KeyDown = [this](int& key, int) {
    if (key == KeyCodeSpace || key == KeyCodeReturn) GridJigen_DblClick();
  };
  Command2[1] = new QPushButton(QString::fromUtf8("設定終了"), Picture3);
  Twips::place(Command2[1], 1320, 5100, 1320, 360);
  Command2[2] = new QPushButton(QString::fromUtf8("キャンセル"), Picture3);
  Twips::place(Command2[2], 2880, 5100, 1320, 360);
  for (int i = 1; i < 3; ++i) connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  Picture3->hide();
}

void frmsinki::Command2_Click(int index) {
  // Both counts are held within the maximum sizes before they serve as array and row limits; a
  // negative count becomes 0 and gives a grid without labels.
  const int D = std::clamp(fSinkiDays(f_), 0, int{kMaxDays});
  const int P = std::clamp(fSinkiPeriods(f_), 0, int{kMaxPeriods});
  if (index == 0) {
    fillGrid(GridYoubi, "曜日の設定", f_.Youbi.data(), D);
    fillGrid(GridJigen, "時限の設定", f_.Jigen.data(), P);
    Picture3->move(0, 0);
    Picture3->raise();
    Picture3->show();
    GridYoubi->setFocus();
    return;
  }
  // Edits live in the grids until this point, so index 2 drops them simply by skipping the copy.
  if (index == 1) {
    for (int d = 1; d <= D; ++d) f_.Youbi[d] = GridYoubi->TextMatrix(d, 1);
    for (int p = 1; p <= P; ++p) f_.Jigen[p] = GridJigen->TextMatrix(p, 1);
  }
  Picture3->hide();
  redrawAll();
}

void frmsinki::GridYoubi_DblClick() { labelEditStart(GridYoubi, Text3); }
void frmsinki::GridJigen_DblClick() { labelEditStart(GridJigen, Text4); }
void frmsinki::Text3_KeyDown(int key) { labelEditKey(GridYoubi, Text3, key); }
void frmsinki::Text4_KeyDown(int key) { labelEditKey(GridJigen, Text4, key); }
void frmsinki::Text3_LostFocus() { labelEditEnd(GridYoubi, Text3); }
void frmsinki::Text4_LostFocus() { labelEditEnd(GridJigen, Text4); }

void frmsinki::labelEditStart(FlexGrid* grid, QLineEdit* box) {
  if (grid->Row() < 1 || grid->Col() < 1) return;
  editOld_ = grid->Text();
  box->setText(qs(editOld_));
  // The box is a sibling of the grid, not its child, so the grid's own position, turned from
  // pixels into twips, is added to the cell's offset.
  Twips::place(box, Twips::fromPixels(grid->x()) + grid->CellLeft(), Twips::fromPixels(grid->y()) + grid->CellTop(),
               grid->CellWidth(), grid->CellHeight());
  box->show();
  box->raise();
  // labelEditEnd writes into whatever cell is current, so the grid is disabled to keep the user
  // from moving to another cell during the edit.
  grid->setEnabled(false);
  box->setFocus();
  if (!box->text().isEmpty()) box->selectAll();
}

void frmsinki::labelEditKey(FlexGrid* grid, QLineEdit* box, int key) {
  // Escape refills the box with the cell's text, which the edit has not touched, so the write in
  // labelEditEnd changes nothing. The grid is enabled before it gets the focus because a disabled
  // widget cannot take it.
  if (key == KeyCodeEscape) box->setText(qs(grid->Text()));
  grid->setEnabled(true);
  grid->setFocus();
  // Without a focus change (no active window) the box still closes.
  if (!box->isHidden()) labelEditEnd(grid, box);
}

void frmsinki::labelEditEnd(FlexGrid* grid, QLineEdit* box) {
  // A hidden box means the edit is already closed. Both the loss of focus and the key handler can
  // lead here, and the second call must not write again.
  if (box->isHidden()) return;
  grid->setText(box->text().toStdString());
  box->hide();
  grid->setEnabled(true);
}

}  // namespace hm
