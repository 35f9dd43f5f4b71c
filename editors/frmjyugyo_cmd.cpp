// The lesson table's command buttons and the teacher picker of 先生サーチ.
// The work on the lesson array is engine/edits/lessons/jyugyo_cmd.h; the picker's
// layout common/tea_picker.h. The registration, deletion and lesson-ID
// dialogs belong to other windows and are opened by class name: while one
// does not exist its button does nothing.
#include <QPushButton>

#include "common/childwin.h"
#include "common/globals.h"
#include "common/junlist.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/renumber.h"
#include "common/tea_picker.h"
#include "editors/editor_common.h"
#include "editors/frmjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/lessons/jyugyo_cmd.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Shows a dialog of another window modally; false when it does not exist.
bool showModal(const char* className) {
  if (!fFormFactoryHas(className)) return false;
  Form* f = fFormLoad(className);
  if (!f) return false;
  f->Show(true);
  return true;
}

// Returns true after telling the user that the table is empty, so the caller can simply stop.
// Command4_Click needs this before it makes row 1 and lesson 1 current.
bool noLessons() {
  if (gData.JyugyoCnt > 0) return false;
  MsgBox("授業が未登録です", MsgButtons::OK, MsgIcon::Exclamation, kSearchTitle);
  return true;
}

}  // namespace

// Expects the buttons to exist already, since it sets their tooltips and connections through the
// pointers. Of Command3 just the indices 1, 3 and 4 are touched, so a loop over the whole array
// would meet entries that this code never uses.
void frmJyugyo::buildCommands() {
  Command1->setToolTip(QString::fromUtf8("授業の設定を閉じます"));
  Command2->setToolTip(QString::fromUtf8("ヘルプを開きます"));
  Command3[1]->setToolTip(QString::fromUtf8("授業をクラスの登録順に並べ替えます"));
  Command3[3]->setToolTip(QString::fromUtf8("授業を科目の登録順に並べ替えます"));
  Command3[4]->setToolTip(QString::fromUtf8("授業を先生の登録順に並べ替えます"));
  Command4[0]->setToolTip(QString::fromUtf8("指定した先生の授業を探します"));
  Command4[1]->setToolTip(QString::fromUtf8("次の授業を探します"));
  Command4[2]->setToolTip(QString::fromUtf8("前の授業を探します"));
  Command5->setToolTip(QString::fromUtf8("マーク一覧を表示します"));
  Command7->setToolTip(QString::fromUtf8("対話的に指定して末尾に授業を追加登録します"));
  Command8->setToolTip(QString::fromUtf8("対象の範囲を指定して授業を削除します"));
  Command10->setToolTip(QString::fromUtf8("未設定項目（空欄）のある行をチェックします"));
  Command11->setToolTip(QString::fromUtf8("授業ＩＤ欄を自動設定します"));
  // Next and previous wait for a teacher to be picked. mintSearchTea is static and may still hold
  // a teacher from an earlier window, but the buttons start disabled all the same.
  Command4[1]->setEnabled(false);
  Command4[2]->setEnabled(false);

  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  sHelpTopicSET(this, 2400);
  for (int i : {1, 3, 4}) connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
  for (int i : {0, 1, 2}) connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
  connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });

  Picture3 = new PictureBox(this);
  Picture3->AutoRedraw = true;
  Picture3->setBackColor(RGB(255, 255, 255));
  Picture3->setFocusPolicy(Qt::StrongFocus);
  Picture3->setToolTip(QString::fromUtf8("サーチする先生をクリックして下さい"));
  Picture3->hide();
  Picture3->MouseUp = [this](int b, int s, double x, double y) { Picture3_MouseUp(b, s, x, y); };
}

void frmJyugyo::Command2_Click() {
  sHelpDisp(2400);
  DoEvents();
}

void frmJyugyo::Command5_Click() {
  if (Form* f = fFormLoad("frmMark")) f->Show();
}

void frmJyugyo::Command6_Click() { sEditorUndoClick(undoFlag_, false); }

void frmJyugyo::Command9_Click() { sEditorUndoClick(redoFlag_, true); }

void frmJyugyo::Command11_Click() {
  // The dialog is opened by class name and takes no arguments, so the current lesson is handed
  // over in gUi. Both values must be set before showModal, which returns only after the dialog has
  // closed.
  gUi.JIDKind = 0;
  gUi.JIDJyuNo = mintJyuNo;
  showModal("frmJID");
  DoEvents();
}

void frmJyugyo::Command12_Click() {
  setWidth(kJyuFormWidth);
  // A stored height of 0 or less falls back to 5555. Columns 0 to 6 each have their own width, and
  // the unit columns from 7 on share one.
  setHeight(gUi.JyugyoHeight > 0 ? gUi.JyugyoHeight : 5555);
  for (int c = 0; c < kJyuCols; ++c) grdJyu->setColWidth(c, c <= 6 ? kJyuColWidths[c] : kJyuUnitColWidth);
}

// ---------------------------------------------------------------------------
// 追加登録 and 授業削除

void frmJyugyo::bringIntoView() {
  const int t = fJyuViewTop(grdJyu->Row(), grdJyu->Rows(), mintDispRows, grdJyu->TopRow());
  // The top row is set only when it really changes, and a result below 1 is ignored.
  if (t != grdJyu->TopRow() && t >= 1) grdJyu->setTopRow(t);
}

void frmJyugyo::dialogChain(const char* first, ReentryFlag& flag, bool deletion) {
  DoEvents();
  // The flag stays set while the modal dialog runs, so a second click on the same button returns
  // here instead of starting another chain.
  ReentryGuard guard(flag);
  if (!guard) return;
  if (gJunList.NewTani == 0) gJunList.NewTani = 3;
  // Cleared first so that a row left from an earlier dialog is not taken for a new one. A value
  // above 0 afterwards names the row to make current; with 11 grid rows, 10 is accepted and 11 is
  // ignored.
  gUi.JyuAddRow = 0;
  const int16_t before = gData.JyugyoCnt;
  // The undo step is kept beside the lesson count because the count alone would miss a change that
  // leaves the number of lessons the same.
  const int32_t step = gUndo.ItteStep;
  showModal(first);
  if (gUi.JyuAddRow > 0 && gUi.JyuAddRow < grdJyu->Rows()) grdJyu->setRow(gUi.JyuAddRow);
  bringIntoView();
  // Renumbered only when the dialog deleted something: a cancelled chain
  // leaves the previous undo step and the redo history as they were.
  if (deletion && (gData.JyugyoCnt != before || gUndo.ItteStep != step)) subJyuNoSet();
  Form_Paint();
  sMousePtrSET(0);
  DoEvents();
}

void frmJyugyo::Command7_Click() { dialogChain("frmJTeachSEL", addFlag_, false); }
void frmJyugyo::Command8_Click() { dialogChain("frmJTeachDSEL", delFlag_, true); }

// ---------------------------------------------------------------------------
// 並べ替え and 未設定チェック

void frmJyugyo::Command3_Click(int index) {
  ReentryGuard guard(sortFlag_);
  if (!guard) return;
  sMousePtrSET(11);
  // Index 1 sorts by class and 3 by subject; any other index, in practice 4, sorts by teacher.
  const JyuSortKey key = index == 1 ? JyuSortKey::Class : index == 3 ? JyuSortKey::Subject : JyuSortKey::Teacher;
  // Sorting gives lessons other numbers, so the other windows are unloaded before the array is
  // reordered, while this one is kept by its class name.
  subFormsUnloadExcept(ClassName());
  sJyuSort(key);
  subJyuNoSet();
  {
    JyuGridMute mute(grdJyu);
    grdJyu->setEnabled(false);
    // After a sort row 5 still carries marker 5 but holds another lesson. Without clearing, the
    // paint would find the marker matching and leave the old text in place.
    for (int i = 1; i <= gData.JyugyoCnt && i < grdJyu->Rows(); ++i) grdJyu->setTextMatrix(i, 0, "");
    grdJyu->setCol(1);
    // A grid with nothing but its heading row gives 0 here, not a row that does not exist.
    grdJyu->setRow(std::min(1, grdJyu->Rows() - 1));
    grdJyu->setEnabled(true);
  }
  Form_Paint();
  sMousePtrSET(0);
  DoEvents();
}

void frmJyugyo::Command10_Click() {
  // The search for an unset field starts from the current row, and 0 means that none was found.
  // Otherwise the result is used directly as a grid row, since row k shows lesson k.
  const int16_t k = fJyuMisetteiFind(static_cast<int16_t>(grdJyu->Row()));
  if (k == 0) {
    MsgBox(kMisetteiNone, MsgButtons::OK, MsgIcon::None, kMisetteiTitle);
    return;
  }
  grdJyu->setTopRow(k);
  grdJyu->setRow(k);
  grdJyu_SelChange();
}

// ---------------------------------------------------------------------------
// 先生サーチ, 次へ, 前へ and the teacher picker

void frmJyugyo::Command4_Click(int index) {
  if (noLessons()) return;
  if (index == 0) {
    Picture3->show();
    Picture3->raise();
    // The search run after the pick starts from mintJyuNo, so choosing a teacher begins again at
    // the first lesson, wherever the cursor was.
    grdJyu->setRow(1);
    mintJyuNo = 1;
    Picture3_GotFocus();
    Picture3->setFocus();
    return;
  }
  searchStep(index == 1 ? 1 : -1);
}

void frmJyugyo::searchStep(int step) {
  const int16_t k = fJyuTeachFind(mintJyuNo, mintSearchTea, step);
  // A negative result ends the search silently, while 0 means the end in that direction was
  // reached and is reported. A positive result is the lesson found.
  if (k < 0) return;
  if (k == 0) {
    MsgBox(step > 0 ? "最後までサーチしました" : "先頭までサーチしました", MsgButtons::OK, MsgIcon::None,
           kSearchTitle);
    return;
  }
  grdJyu->setTopRow(k);
  grdJyu->setRow(k);
  grdJyu->setCol(kJyuColTeach);
  // Remembered so that the next press of 次へ or 前へ goes on from this lesson.
  mintJyuNo = k;
  if (grdJyu->isEnabled()) grdJyu->setFocus();
}

void frmJyugyo::Picture3_GotFocus() {
  // The picker is laid exactly over the grid before its layout is computed, because the layout is
  // taken from the picture's scale size.
  Twips::place(Picture3, Twips::fromPixelsF(grdJyu->x()), Twips::fromPixelsF(grdJyu->y()),
               Twips::fromPixelsF(grdJyu->width()), Twips::fromPixelsF(grdJyu->height()));
  const TeaPickerLayout l = fTeaPickerLayout(Picture3->ScaleWidth(), Picture3->ScaleHeight(), gData.TeachCnt,
                                             mintTeaCols);
  DoEvents();
  mintTeaCols = static_cast<int16_t>(l.cols);
  mintTeaRows = static_cast<int16_t>(l.rows);
  Picture3->FontSize = std::max(l.fontSize, 1);
  // There are 20 twips to a point, so a cell is seven characters wide and one high: at font size
  // 10 that is 1400 by 200 twips. Names are cut to six characters, which leaves a gap of about
  // one. Both sizes must be set before drawTeachers, and the hit test uses them too.
  msngTeaCellW = 20.0 * 7 * Picture3->FontSize;
  msngTeaCellH = 20.0 * Picture3->FontSize;
  Picture3->Cls();
  drawTeachers();
  DoEvents();
}

void frmJyugyo::Picture3_Paint() { drawTeachers(); }

void frmJyugyo::drawTeachers() {
  // Before the first layout there are no columns to place names in, so nothing is drawn.
  if (mintTeaCols <= 0) return;
  const auto& tbl = gData.TeachTbl;
  // Teachers count from 1, and the loop is held to the table's real size as well as to TeachCnt.
  for (int k = 1; k <= gData.TeachCnt && k < static_cast<int>(tbl.size()); ++k) {
    Picture3->ForeColor = gData.UseColorT > 0 ? tbl[k].Color : 0;
    Picture3->CurrentX = fTeaPickerX(k, mintTeaCols, msngTeaCellW);
    Picture3->CurrentY = fTeaPickerY(k, mintTeaCols, msngTeaCellH);
    Picture3->Print(hm::Left(Trim(tbl[k].Name.view()), 6), false);
  }
  Picture3->update();
}

void frmJyugyo::Picture3_MouseUp(int, int, double x, double y) {
  const int k = fTeaPickerHit(x, y, msngTeaCellW, msngTeaCellH, mintTeaCols, gData.TeachCnt);
  // A click that hits no name also forgets the teacher searched before: the picker closes and both
  // step buttons are disabled. A hit on teacher 5 stores 5, closes the picker, searches forward
  // and enables them, even if no lesson is found.
  if (k == 0) {
    MsgBox("先生の名前をクリックして下さい", MsgButtons::OK, MsgIcon::Exclamation, kSearchTitle);
    mintSearchTea = 0;
  } else {
    mintSearchTea = static_cast<int16_t>(k);
  }
  // Hidden before the search, which may move the focus to the grid underneath.
  Picture3->hide();
  const bool picked = mintSearchTea > 0;
  if (picked) searchStep(1);
  Command4[1]->setEnabled(picked);
  Command4[2]->setEnabled(picked);
}

}  // namespace hm
