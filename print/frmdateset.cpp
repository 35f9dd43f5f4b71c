/*
 * Shows one row per model day in two one-column grids, the basic weekday labels on the left and
 * the texts to print on the right, and lets the right ones be changed. The constructor loads the
 * model; the quick buttons and the reset change the model and fillRight then copies it to the
 * grid, while a cell edit goes from Text4 through Text4_Store into both. Closing ends in
 * Form_Unload, which takes the grid into the model and passes it to sDateSetClose with the mode
 * the buttons set.
 */
#include "print/frmdateset.h"

#include <QGroupBox>

#include "common/edition.h"
#include "common/globals.h"
#include "mainwin/formopen.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "print/core/prnwinstate.h"

namespace hm {

frmDateSet::frmDateSet() : Form("frmDateSet", Kind::Dialog) {
  setCaption("日付の設定");
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  label(this, "基本設定の曜日", 120, 360, 1812, 240);
  label(this, "使用する日付と曜日", 2040, 360, 1932, 240);
  GridYoubi = new FlexGrid(this);
  Twips::place(GridYoubi, 120, 600, 1812, 4188);
  GridJigen = new FlexGrid(this);
  Twips::place(GridJigen, 2040, 600, 1932, 4188);
  GridJigen->setToolTipText("ダブルクリックして入力");
  for (FlexGrid* g : {GridYoubi, GridJigen}) {
    g->setCols(1);
    g->setFixedCols(0);
    g->setFixedRows(1);
  }
  label(this, "修正する箇所をダブルクリックして入力してください", 120, 4880, 3900, 240);
  Text4 = new CellText(this);
  Text4->setMaxLength(40);
  Text4->hide();
  auto* f = new QGroupBox("日付の簡単設定", this);
  Twips::place(f, 4080, 480, 1700, 2580);
  static const char* const kCap[3] = {"日", "日(曜日)", "月/日(曜日)"};
  static const char* const kTip[3] = {"日付のみを自動設定", "日付と曜日を自動設定", "月と日付と曜日を自動設定"};
  for (int k = 0; k < 3; ++k) {
    Command[k] = button(f, kCap[k], 120, 300 + 420 * k, 1420, 340, QColor(), kTip[k]);
    connect(Command[k], &QPushButton::clicked, this, [this, k] { Command_Click(k); });
  }
  for (const auto& [text, top] : {std::pair{"日付のみ: 　30", 1600}, {"日付+曜日:  30(火)", 1860}, {"月日+曜日: 11/30(火)", 2120}})
    label(f, text, 80, top, 1580, 240)->setFont(fJapaneseFont(7.8));
  static const char* const kClose[3] = {"設定終了", "キャンセル", "基本設定に戻して終了"};
  for (int i = 1; i <= 3; ++i) {
    Command2[i] = button(this, kClose[i - 1], 4080, 3240 + 480 * (i - 1), 1700, 400, QColor());
    Command2[i]->setFont(fJapaneseFont(8));
    connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  }
  setDefaultButton(Command2[1]);
  if (gEdition.tool) Command2[3]->hide();  // the tool keeps no basic dates to go back to
  GridJigen->DblClick = [this] { GridJigen_DblClick(); };
  GridJigen->KeyDown = [this](int& key, int) {
    if (key == 32 || key == 13) GridJigen_DblClick();
  };
  // Both keys end in Text4_Store, which hides the box and enables the grid again. Escape first
  // puts the grid's text back in the box, so the store writes the old value.
  Text4->KeyPress = [this](int& key) {
    if (key == 13) {
      key = 0;
      Text4_Store();
    } else if (key == 27) {
      key = 0;
      Text4->setTextU8(GridJigen->TextMatrix(editRow_, 0));
      Text4_Store();
    }
  };
  Text4->LostFocus = [this] {
    if (Text4->isVisible()) Text4_Store();
  };
  Text4->Grid = GridJigen;

  // Load.
  Move(Left(), Top(), 5900, 6148);
  if (Left() - 400 < screenTwips().width) setLeft(0);
  if (Top() - 400 < screenTwips().height) setTop(0);
  sDateSetLoad(model);
  const int days = model.days;
  GridYoubi->setRows(days + 1);
  GridYoubi->setColWidth(0, 1800);
  GridYoubi->setTextMatrix(0, 0, "基本設定の曜日");
  for (int d = 1; d <= days; ++d) GridYoubi->setTextMatrix(d, 0, gData.YoubiLabel[static_cast<std::size_t>(d)]);
  // Runs before fillRight so that the texts it makes reach the grid; 2 is the kind of the third
  // quick button, 月/日(曜日).
  if (fDateSetAskAtLoad()) sDateSetEasy(model, 2);
  fillRight();
}

// Row 0 is the heading, so day d sits in row d and the grid needs days + 1 rows: 6 days take rows
// 0 to 6.
void frmDateSet::fillRight() {
  const int days = model.days;
  GridJigen->setRows(days + 1);
  GridJigen->setColWidth(0, 1960);
  GridJigen->setTextMatrix(0, 0, "出力する日付と曜日");
  for (int d = 1; d <= days; ++d) GridJigen->setTextMatrix(d, 0, model.grid[static_cast<std::size_t>(d)]);
}

void frmDateSet::Command_Click(int k) {
  if (sDateSetEasy(model, k)) fillRight();
}

void frmDateSet::GridJigen_DblClick() {
  const int r = GridJigen->Row();
  // The heading row and rows past the last day open no editor.
  if (r < 1 || r > model.days) return;
  editRow_ = r;
  Text4->setTextU8(GridJigen->TextMatrix(r, 0));
  const QPoint at = GridJigen->pos();
  // CellLeft and CellTop count from the grid, but Text4 is a child of the window, so the grid's
  // own position is added.
  Twips::place(Text4, Twips::fromPixelsF(at.x()) + GridJigen->CellLeft(), Twips::fromPixelsF(at.y()) + GridJigen->CellTop(),
               GridJigen->CellWidth(), GridJigen->CellHeight());
  Text4->show();
  Text4->raise();
  Text4->setFocus();
  Text4->selectAll();
  // Keeps the row from changing under the open editor; Text4_Store enables the grid again.
  GridJigen->setEnabled(false);
}

void frmDateSet::Text4_Store() {
  if (editRow_ < 1) return;
  GridJigen->setRow(editRow_);
  sDateSetCellStore(model, editRow_, Text4->Text());
  GridJigen->setTextMatrix(editRow_, 0, Text4->Text());
  Text4->hide();
  GridJigen->setEnabled(true);
  GridJigen->setFocus();
}

void frmDateSet::Command2_Click(int index) {
  model.mode = kDateCloseStore;
  switch (index) {
    case 1: sDateSetGridTake(model); break;
    case 2: model.mode = kDateCloseDiscard; break;
    case 3:
      // The reset changes the model alone, so the grid must be filled again before Unload;
      // otherwise Form_Unload would take the old cell texts back over it.
      sDateSetReset(model);
      fillRight();
      if (gPrnWin.DateSel == 0) {
        if (Form* t = fFormLoad(kFrmPrnSetteiT)) {
          t->Show();
          t->call("CheckDATE_Off", {});
        }
      }
      sDateSwitchesShow();
      DoEvents();
      break;
    default: return;
  }
  Unload();
}

void frmDateSet::Form_Unload(int& cancel) {
  // A close during a cell edit ends just the edit: the text is stored and the window stays, and
  // the next close goes through.
  if (Text4->isVisible()) {
    Text4_Store();
    cancel = 1;
    return;
  }
  Hide();
  // A close by the title bar keeps the cell edits too, as 設定終了 does.
  sDateSetGridTake(model);
  sDateSetClose(model);
}

}  // namespace hm
