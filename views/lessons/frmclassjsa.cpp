/*
 * Fills a grid with a row per class and a column per subject and opens a class's detail window
 * from the row picked. Form_Paint fetches the whole table into table_, then steps current_ through
 * the classes and has prnClsJYUGYO write the row current_ names. Grid row n is class n, below the
 * heading, and subject s stands in column s + 1, behind the name and the total. Called by its
 * published name, prnClsJYUGYO rewrites the last class filled, from the table of the last fill.
 */
#include "views/lessons/frmclassjsa.h"

#include <QFontMetrics>
#include <QPointer>
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "mainwin/formopen.h"
#include "platform/color.h"
#include "platform/qt/appfont.h"
#include "platform/qt/first_focus.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "views/lessons/jdetail.h"

namespace hm {

namespace {
constexpr int32_t kGroupTint = 0xC0FFFF;
}  // namespace

frmClassJSA::frmClassJSA() : Form("frmClassJSA") {
  setCaption("全クラス授業時数一覧表");
  Command1 = new QPushButton(QString::fromUtf8("閉じる"), this);
  Twips::place(Command1, 60, 60, 972, 300);
  Command2 = new QPushButton(QString::fromUtf8("表示を更新"), this);
  Twips::place(Command2, 1200, 60, 1300, 300);
  Command2->hide();
  grdJyu = new FlexGrid(this);
  Twips::place(grdJyu, 60, 420, 11800, 3612);
  grdJyu->setFont(fJapaneseFont(9));
  grdJyu->setToolTipText("ダブルクリックで詳細表示");
  grdJyu->setFixedRows(1);
  grdJyu->setFixedCols(2);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  grdJyu->DblClick = [this] { grdJyu_DblClick(); };
  grdJyu->KeyPress = [this](int& key) { grdJyu_KeyPress(key); };
  grdJyu->MouseUp = [this](int, int, double, double y) { grdJyu_MouseUp(y); };
  // The window opens with the keys on the class the grid draws current.
  sTabFirstSET(this, grdJyu);
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("prnClsJYUGYO", [this] { prnClsJYUGYO(); });

  Move(Left(), Top(), 12000, 5400);
  Form_Paint();
  if (sGuideMsgSET(kGuideFlgClassJSA, {fClassJSAGuide()})) sInfoVisible();
}

void frmClassJSA::Form_Paint() {
  ReentryGuard guard(fillFlag_);
  if (!guard) return;
  // The fill moves the current cell about to colour cells, so the user's cell is noted first and
  // put back at the end.
  const int row = grdJyu->Row(), col = grdJyu->Col();
  grdJyu->setRedraw(false);
  grdJyu->setEnabled(false);
  // prnClsJYUGYO sets a tint but never takes one off, so the old rows are cut away before the new
  // fill.
  grdJyu->setRows(1);
  table_ = fClassJSATable();
  // Element 0 of both lists is passed over: 12 subjects come as a list of 13 and take 14 columns.
  const int subjects = static_cast<int>(table_.subjects.size()) - 1;
  const int classes = static_cast<int>(table_.rows.size()) - 1;
  grdJyu->setCols(subjects + 2);
  grdJyu->setRows(classes + 1);
  grdJyu->setFixedCols(std::min(2, grdJyu->Cols()));
  grdJyu->setTextMatrix(0, 0, "クラス名");
  grdJyu->setColWidth(0, 800);
  grdJyu->setColAlignment(0, AlignLeftCenter);
  grdJyu->setTextMatrix(0, 1, "合計");
  grdJyu->setColWidth(1, 500);
  for (int s = 1; s <= subjects; ++s) {
    grdJyu->setTextMatrix(0, s + 1, table_.subjects[s]);
    // A subject that is not counted keeps a column of width 0, so that column s + 1 stays subject
    // s throughout.
    grdJyu->setColWidth(s + 1, table_.counted[s] ? 600 : 0);
  }
  const QColor buttonText = palette().color(QPalette::ButtonText);
  const int32_t plain = RGB(buttonText.red(), buttonText.green(), buttonText.blue());
  for (int c = 1; c <= classes; ++c) {
    current_ = static_cast<int16_t>(c);
    const ClassJSARow& r = table_.rows[c];
    grdJyu->setTextMatrix(c, 0, r.name);
    grdJyu->setTextMatrix(c, 1, Str(r.needed));
    grdJyu->setRow(c);
    grdJyu->setCol(1);
    // A negative colour means the total has none of its own and takes the button text colour.
    const int32_t color = fClassJSATotalColor(r.result);
    grdJyu->setCellForeColor(color < 0 ? plain : color);
    prnClsJYUGYO();
  }
  // A subject column is 600 wide, or as wide as its name or its longest
  // count with the group names needs.
  const QFontMetrics fm(grdJyu->font());
  for (int s = 1; s <= subjects; ++s) {
    // Without this skip the least width of 600 would bring a hidden column into view.
    if (!table_.counted[s]) continue;
    int need = 0;
    for (int r = 0; r <= classes; ++r)
      need = std::max(need, fm.horizontalAdvance(QString::fromStdString(grdJyu->TextMatrix(r, s + 1))));
    // The grid keeps 5 pixels beside a cell's text.
    grdJyu->setColWidth(s + 1, std::max(600.0, Twips::fromPixelsF(need + 5)));
  }
  // When the noted cell no longer exists, the heading row becomes current, and a double click then
  // opens nothing.
  if (row < grdJyu->Rows() && col < grdJyu->Cols()) {
    grdJyu->setRow(row);
    grdJyu->setCol(col);
  } else {
    grdJyu->setRow(0);
    grdJyu->setCol(std::min(1, grdJyu->Cols() - 1));
  }
  grdJyu->setRedraw(true);
  grdJyu->setEnabled(true);
}

void frmClassJSA::prnClsJYUGYO() {
  const int c = current_;
  // current_ is 0 until the first fill.
  if (c < 1 || c >= static_cast<int>(table_.rows.size())) return;
  const ClassJSARow& r = table_.rows[c];
  for (int s = 1; s < static_cast<int>(r.cells.size()); ++s) {
    const ClassJSACell& cell = r.cells[s];
    grdJyu->setTextMatrix(c, s + 1, fClassJSACellText(cell));
    if (!cell.tinted) continue;
    grdJyu->setRow(c);
    grdJyu->setCol(s + 1);
    grdJyu->setCellBackColor(kGroupTint);
  }
}

void frmClassJSA::Command1_Click() { Unload(); }

void frmClassJSA::Command2_Click() { Form_Paint(); }

void frmClassJSA::grdJyu_KeyPress(int& key) {
  if (key != 13 && key != 32) return;
  key = 0;
  grdJyu_DblClick();
}

// The class's detail window comes to the front with the keys on its own
// control; the table stays behind it, its grid's current cell kept.
void frmClassJSA::grdJyu_DblClick() {
  const int c = grdJyu->Row();
  // Checked against the present class count, as a row may outlast its class until the next fill.
  if (c < 1 || c > gData.ClassCnt) return;
  setWindowState(WindowStateNormal);
  sJDetailOpen(JKind::Class, c);
  DoEvents();
}

// Finds the row under the pointer by taking row heights off y from the top visible row on. With a
// heading and rows of 240 and top row 3, y = 600 leaves 360, then 120, then -120, so row 4 becomes
// current. A release on the heading changes nothing, and one below the last row picks the last.
void frmClassJSA::grdJyu_MouseUp(double y) {
  double d = y - grdJyu->RowHeight(0);
  if (d <= 0 || grdJyu->Rows() <= 1) return;
  int r = grdJyu->TopRow();
  while (d > 0 && r < grdJyu->Rows()) {
    d -= grdJyu->RowHeight(r);
    ++r;
  }
  grdJyu->setRow(r - 1);
}

void frmClassJSA::Form_Resize() {
  if (!grdJyu || WindowState() == WindowStateMinimized) return;
  // A window 12000 wide and 5400 high gives a grid of 11800 by 4520; in a direction too small for
  // that the grid keeps its size.
  const double w = Width() > 500 ? Width() - 200 : Twips::fromPixelsF(grdJyu->width());
  const double h = Height() > 1300 ? Height() - 880 : Twips::fromPixelsF(grdJyu->height());
  Twips::place(grdJyu, 60, 420, w, h);
}

void frmClassJSA::Form_Unload(int& cancel) {
  (void)cancel;
  DoEvents();
}

}  // namespace hm
