/*
 * Builds the lesson table window, a grid with one row per lesson and combos and a text box as its
 * cell editors. The constructor makes the controls, publishes the grid operations by name for
 * callers elsewhere, then fills the headings and restores the saved sizes. After an edit, the
 * published grid methods fit the row count and empty the markers in column 0, and the painting
 * writes the cells again. Row numbers equal lesson numbers, and the last row stays free below the
 * lessons.
 */
#include "editors/frmjyugyo.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <string>

#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "editors/editor_common.h"
#include "editors/jyugrid_mute.h"
#include "engine/checks/hours/jcount_label.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/lessons/jyugyo_cmd.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "platform/qt/appfont.h"
#include "platform/qt/first_focus.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Indexed by grid column. Column 0 holds the markers and has no heading; the columns from 7 on get
// numbers instead.
constexpr const char* kHeads[7] = {"", "授業ID", "先生", "科目", "クラス", "教室", "単位数"};
constexpr const double* kColW = kJyuColWidths;
constexpr double kUnitColW = kJyuUnitColWidth;
constexpr const char* kTip = "「○」を横にドラッグすると「＜＞」連続授業の設定";
constexpr const char* kSection = "JSIZE";

const char* const kGuide[] = {
    "授業の登録や修正、削除などを行います。",
    "一行で同一科目の授業を表します。",
    "「確定授業設定ウインドウ」をクリックして確定授業として配置したり、確定を解除したり、残り駒に戻したりできます。",
    "他の授業を表示するには、右横のスライダを操作したり、「先生サーチ」に続いて「次へ」「前へ」ボタンをクリックして下さい"};

QPushButton* button(QWidget* parent, const char* caption, double left, double top, double width) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  Twips::place(b, left, top, width, 360);
  return b;
}

QLabel* label(QWidget* parent, const char* caption, double left, double top, double width) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  Twips::place(l, left, top, width, 240);
  return l;
}


}  // namespace

frmJyugyo::frmJyugyo() : Form("frmJyugyo"), tool_(gEdition.tool) {
  // Has to come first: the published handlers and the load steps below all use the grid and the
  // combos made here.
  buildControls();
  new FormMouse(this, mintFormMouse);
  publish("subJCount", [this](const FormArgs& a) {
    // A missing argument or one of another type counts as lesson 0.
    const int32_t* j = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    subJCount(static_cast<int16_t>(j ? *j : 0));
  });
  publish("grdjyu_INS", [this] { grdjyu_INS(); });
  publish("grdjyu_DEL", [this] { grdjyu_DEL(); });
  publish("grdjyu_PASTE", [this] { grdjyu_PASTE(); });
  publish("grdJyu_ALL", [this] { grdJyu_ALL(); });
  publish("Form_DblClick", [this] { Form_DblClick(); });
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Form_Resize", [this] { Form_Resize(); });
  publish("Picture1_Paint", [this] { Picture1_Paint(); });
  publishValue("mintJyuNo", [] { return Str(mintJyuNo); });
  // The pop-up 授業設定を開く puts a piece's cell in view.
  auto gridArg = [](const FormArgs& a) {
    // Without a usable number the result is -1, which fails the range tests below, so the request
    // is dropped without moving the grid.
    const int32_t* v = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    return v ? *v : -1;
  };
  publish("grdJyu.Row", [this, gridArg](const FormArgs& a) {
    // The heading row is refused: with three lessons the grid has five rows, and 1 to 4 are
    // accepted.
    const int r = gridArg(a);
    if (r >= grdJyu->FixedRows() && r < grdJyu->Rows()) grdJyu->setRow(r);
  });
  publish("grdJyu.Col", [this, gridArg](const FormArgs& a) {
    const int c = gridArg(a);
    if (c >= grdJyu->FixedCols() && c < grdJyu->Cols()) grdJyu->setCol(c);
  });
  publish("grdJyu.TopRow", [this, gridArg](const FormArgs& a) {
    const int r = gridArg(a);
    if (r >= grdJyu->FixedRows() && r < grdJyu->Rows()) grdJyu->setTopRow(r);
  });
  publish("grdJyu.SetFocus", [this] { grdJyu->setFocus(); });

  // ---- load ----
  DoEvents();
  mintStampC = mintStampR = mintStampL = mintStampT = -1;
  mintFormMouse = 0;
  sComboClassSET(*comboC, mintStampC);
  sComboRoomSET(*comboR, mintStampR);
  sComboLessonSET(*comboL, mintStampL);
  sComboTeachSET(*comboT, mintStampT);
  for (CellCombo* b : {comboC, comboR, comboL, comboT}) b->hide();

  {
    JyuGridMute mute(grdJyu);
    grdJyu->setEnabled(false);
    grdJyu->setCols(kJyuCols);
    grdJyu->setFixedCols(1);
    // Heading, lessons and one free row: three lessons give five rows, with row 4 free. grdJyu_ALL
    // uses the same sum, so change both together.
    grdJyu->setRows(gData.JyugyoCnt + 2);
    grdJyu->setFixedRows(1);
    for (int c = 1; c <= 6; ++c) grdJyu->setTextMatrix(0, c, kHeads[c]);
    grdJyu->setToolTipText(kTip);
    ComboN->setEnabled(false);
    ComboN->clear();
    ComboN->AddItem("未設定");
    // Column k + 6 is headed k, so 1 stands in column 7. ComboN gets 未設定 first, which makes the
    // list index of each number equal to the number itself.
    for (int k = 1; k <= kMaxKoma; ++k) {
      grdJyu->setRow(0);
      grdJyu->setCol(k + 6);
      grdJyu->setCellAlignment(AlignCenterCenter);
      grdJyu->setText(Str(k));
      ComboN->AddItem(Str(k));
    }
    sComboHeight(*ComboN);
    for (int c = 0; c < kJyuCols; ++c) grdJyu->setColWidth(c, c <= 6 ? kColW[c] : kUnitColW);
    grdJyu->setRow(std::min(1, grdJyu->Rows() - 1));
    grdJyu->setCol(kJyuColTeach);
  }
  setWidth(kJyuFormWidth);
  // Form_Resize stores the height in gUi, so a window opened again starts at its last height; 5555
  // serves while none is stored.
  setHeight(gUi.JyugyoHeight > 0 ? gUi.JyugyoHeight : 5555);
  sJSizeLoad();
  ComboN->hide();
  ComboN->setEnabled(true);
  if (gData.JyugyoCnt > 0) subJCount(1);
  mintJyuNo = -1;
  mintCurCol = -1;
  // The window is not shown yet, so this only places the grid and works out mintDispRows. The
  // three paints below are therefore called directly, and Form_Paint follows from showEvent.
  Form_Resize();
  grdJyu->setEnabled(true);
  PicJ_Paint();
  PicY_Paint();
  Picture1_Paint();
  // The test of tool_ stands first, so the guide message is not even requested in the tool.
  if (!tool_ && sGuideMsgSET(kGuideFlgJyugyo, {std::string(kGuide[0]) + "\r\r" + kGuide[1] + "\r\r" + kGuide[2] + "\r\r" + kGuide[3]}))
    sInfoVisible();
}

void frmJyugyo::buildControls() {
  setCaption("授業の設定");
  Command1 = button(this, "閉じる", 120, 60, 800);
  Command2 = button(this, "ヘルプ", 960, 60, 800);
  Command5 = button(this, "マークヘルプ", 1800, 60, 1200);
  Command6 = button(this, "一手戻し", 3040, 60, 1000);
  Command9 = button(this, "一手戻しUndo", 4080, 60, 1300);
  Command7 = button(this, "追加登録", 120, 480, 1000);
  Command8 = button(this, "授業削除", 1160, 480, 1000);
  Command10 = button(this, "未設定チェック", 2200, 480, 1300);
  Command11 = button(this, "授業ＩＤ設定", 3540, 480, 1300);
  Command12 = button(this, "表示幅を戻す", 4880, 480, 1300);
  Frame1 = new QGroupBox(QString::fromUtf8("並べ替え"), this);
  Twips::place(Frame1, 120, 880, 3060, 700);
  // Only the indices 1, 3 and 4 are filled here, so a loop over Command3 must not take every entry
  // for a button. The positions count from the frame, not from the window.
  Command3[1] = button(Frame1, "クラス順", 60, 280, 960);
  Command3[3] = button(Frame1, "科目順", 1050, 280, 960);
  Command3[4] = button(Frame1, "先生順", 2040, 280, 960);
  Command4[0] = button(this, "先生サーチ", 120, 1650, 1100);
  Command4[1] = button(this, "次へ", 1260, 1650, 700);
  Command4[2] = button(this, "前へ", 2000, 1650, 700);
  Frame2 = new QGroupBox(this);
  Twips::place(Frame2, 3300, 900, 2900, 1100);
  lblK[0] = label(Frame2, "授業登録数", 60, 120, 1200);
  lblK[1] = label(Frame2, "0", 1300, 120, 900);
  // Room for a name of six characters before "先生の授業".
  lblT[0] = label(Frame2, "先生", 60, 420, 1960);
  lblT[1] = label(Frame2, "0/0", 2030, 420, 820);
  lblC[0] = label(Frame2, "クラス", 60, 720, 1960);
  lblC[1] = label(Frame2, "0/0", 2030, 720, 820);
  lblT[0]->setToolTip(QString::fromUtf8(
      "先生の授業がオプションなどを考慮して残り駒が非常に出やすいと判断されると赤い字で表示されます"));
  lblC[0]->setToolTip(QString::fromUtf8("クラスの授業可能時間数を超過すると赤い字で表示されます"));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  buildKakutei();
  buildCommands();
  if (tool_) {
    // The tool shows the table: no editing, sorting, undo or set-up commands.
    setCaption("授業の設定内容");
    // The controls are made and then hidden, not left out, so code that uses their pointers works
    // in both modes. Hiding Frame1 takes its three sort buttons along.
    for (QWidget* w : std::initializer_list<QWidget*>{Command6, Command9, Command7, Command8, Command10, Command11,
                                                      Command12, Frame1, Label4})
      w->hide();
  }

  grdJyu = new FlexGrid(this);
  // The grid and its cell editors in the proportional UI face, the rest of
  // the window in the window face.
  const QFont gridFont = fJapaneseFont(9, "MS UI Gothic");
  grdJyu->setFont(gridFont);
  Twips::place(grdJyu, 120, 2080, 7580, 2975);
  grdJyu->DblClick = [this] { grdJyu_DblClick(); };
  grdJyu->KeyPress = [this](int& k) { grdJyu_KeyPress(k); };
  grdJyu->SelChange = [this] { grdJyu_SelChange(); };
  grdJyu->MouseMove = [this](int b, int s, double x, double y) { grdJyu_MouseMove(b, s, x, y); };
  grdJyu->MouseUp = [this](int b, int s, double x, double y) { grdJyu_MouseUp(b, s, x, y); };
  grdJyu->Scroll = [this] { grdJyu_Scroll(); };

  // One pair of handlers serves all the item combos; the column passed in tells them which one was
  // used.
  sItemCombosMake(
      this, gridFont, [this](int col, int& k) { comboItem_KeyPress(col, k); },
      [this](int col) { comboItem_LostFocus(col); });
  ComboN = new CellCombo(this);
  ComboN->setEditable(true);
  ComboN->setFont(gridFont);
  Twips::place(ComboN, 0, 0, 900, 300);
  ComboN->KeyPress = [this](int& k) { ComboN_KeyPress(k); };
  ComboN->EnterOnChoice = true;
  ComboN->LostFocus = [this] { ComboN_LostFocus(); };
  TextName = new CellText(this);
  TextName->setFont(gridFont);
  Twips::place(TextName, 0, 0, 1080, 300);
  TextName->KeyPress = [this](int& k) { TextName_KeyPress(k); };
  TextName->LostFocus = [this] { TextName_LostFocus(); };
  // Needs both the grid and the finished editors, so it has to stay below their creation.
  for (CellCombo* b : {comboT, comboL, comboC, comboR, ComboN}) b->Grid = grdJyu;
  TextName->Grid = grdJyu;
  // The window opens with the keys on the lesson the grid draws current: a
  // user walking the lessons by the keyboard would walk the buttons instead,
  // and a Return would press one.
  sTabFirstSET(this, grdJyu);
}

// ---------------------------------------------------------------------------
// Size settings

void frmJyugyo::sJSizeLoad() { sEditorSizeLoad(*this, *grdJyu, kSection, 5555, kColW, kUnitColW); }

// Writes under the section that sJSizeLoad reads; the two must keep the same kSection.
void frmJyugyo::sJSizeSave() { sEditorSizeSave(*this, *grdJyu, kSection); }

// Leaves cancel untouched, so this window never refuses to close, and the sizes are saved each
// time.
void frmJyugyo::Form_Unload(int& cancel) {
  (void)cancel;
  sJSizeSave();
}

void frmJyugyo::Form_Resize() {
  // Leaving here also keeps the last usable height in gUi, so a window shrunk very small does not
  // open that small next time.
  if (!grdJyu || Height() < 2100 || Width() < 3000) return;
  Twips::place(grdJyu, 120, 2080, Width() - 320, Height() - 2580);
  // The lower bound of 1 avoids a division by zero when the heading row has no height.
  const double rowH = std::max(grdJyu->RowHeight(0), 1.0);
  // One row is taken off for the heading: at height 5555 and a row height of 255, 2975 / 255 gives
  // 11, so 10 lessons fit.
  mintDispRows = static_cast<int16_t>(static_cast<int>((Height() - 2580) / rowH) - 1);
  gUi.JyugyoHeight = static_cast<int32_t>(Height());
  if (Visible()) {
    PicJ_Paint();
    PicY_Paint();
    Form_Paint();
  }
}

// ---------------------------------------------------------------------------
// Grid maintenance: resize and clear markers; the paint rewrites.

void frmJyugyo::clearMarkers() {
  // Starts at 1 to spare the heading row. The other cells keep their old text until the painting
  // reaches them.
  for (int i = 1; i < grdJyu->Rows(); ++i) grdJyu->setTextMatrix(i, 0, "");
}

// Shows the hour counts of the teacher and the class of lesson jyu. A number outside the table
// leaves the labels as they were.
void frmJyugyo::subJCount(int16_t jyu) {
  const auto& t = gData.JyugyoTbl;
  if (jyu < 0 || jyu >= static_cast<int>(t.size())) return;
  const JCountLabel tea = fTeaJCountLabel(t[jyu].Teach);
  const JCountLabel cls = fClsJCountLabel(t[jyu].Class);
  sJCountLabelsShow(lblT, lblC, tea, cls);
}

void frmJyugyo::grdjyu_INS() {
  JyuGridMute mute(grdJyu);
  grdJyu->setEnabled(false);
  // The free row at the end survives because the grid grows by one along with the lessons.
  grdJyu->setRows(grdJyu->Rows() + 1);
  const int r = grdJyu->Row(), c = grdJyu->Col();
  clearMarkers();
  // The count follows the row at once, as 時間割情報 does (the paint that
  // writes it comes only after an edit that changes a cell).
  lblK[1]->setText(QString::fromStdString(Str(gData.JyugyoCnt)));
  grdJyu->setCol(c);
  grdJyu->setRow(r);
  // On the free row there is no lesson to count, so the labels keep their last values.
  if (r <= gData.JyugyoCnt) subJCount(static_cast<int16_t>(r));
  grdJyu->setEnabled(true);
}

void frmJyugyo::grdjyu_DEL() {
  JyuGridMute mute(grdJyu);
  const int16_t count = gData.JyugyoCnt;
  grdJyu->setEnabled(false);
  // Read before the rows are cut, because the current row may be among those that go.
  const int c = grdJyu->Col(), top = grdJyu->TopRow();
  int r = grdJyu->Row();
  // Two rows off and one on makes one fewer, with a fresh last row. With three lessons, five rows
  // become three and then four: heading, two lessons and an empty row that carries no text of the
  // old last lesson.
  grdJyu->setRows(std::max(grdJyu->Rows() - 2, 1));
  grdJyu->setRows(grdJyu->Rows() + 1);
  grdJyu->setTopRow(top);
  clearMarkers();
  // When the cursor stood on the old last row, it moves up to the new one.
  if (r >= grdJyu->Rows()) r = grdJyu->Rows() - 1;
  grdJyu->setCol(c);
  grdJyu->setRow(r);
  if (r <= count) subJCount(static_cast<int16_t>(r));
  grdJyu->setEnabled(true);
}

// The row count stays the same and only the current row changed, so its marker alone is emptied
// and the other rows need no rewriting.
void frmJyugyo::grdjyu_PASTE() {
  grdJyu->setEnabled(false);
  grdJyu->setTextMatrix(grdJyu->Row(), 0, "");
  grdJyu->setEnabled(true);
}

void frmJyugyo::grdJyu_ALL() {
  JyuGridMute mute(grdJyu);
  grdJyu->setEnabled(false);
  const int c = grdJyu->Col();
  int r = grdJyu->Row();
  // Takes the count from the data instead of adding or removing one row, so it fits after a change
  // of any number of lessons.
  grdJyu->setRows(gData.JyugyoCnt + 2);
  clearMarkers();
  grdJyu->setCol(c);
  // A cursor past the end goes to the last lesson, not to the free row: with five lessons there
  // are seven rows, and row 5 is chosen.
  if (r >= grdJyu->Rows()) r = grdJyu->Rows() - 2;
  grdJyu->setRow(r);
  grdJyu->setEnabled(true);
}

void frmJyugyo::Form_DblClick() {
  {
    // The inner block ends the mute before Form_Paint runs; the cursor is put back while it still
    // holds.
    JyuGridMute mute(grdJyu);
    const int c = grdJyu->Col(), r = grdJyu->Row();
    clearMarkers();
    grdJyu->setCol(c);
    grdJyu->setRow(r);
    if (r <= gData.JyugyoCnt) subJCount(static_cast<int16_t>(r));
  }
  Form_Paint();
}

void frmJyugyo::Command1_Click() { Unload(); }

void frmJyugyo::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  // Form_Resize skips its painting while the window is hidden, so the first full painting has to
  // come from here, after the base class has handled the event.
  Form_Paint();
}

void frmJyugyo::mouseDoubleClickEvent(QMouseEvent* e) {
  // A double click on the window itself thus serves as a full redraw by hand.
  Form_DblClick();
  Form::mouseDoubleClickEvent(e);
}

}  // namespace hm
