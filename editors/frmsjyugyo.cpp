/*
 * Runs the window in which one lesson group at a time is shown and edited. mintSJyuNo is the
 * current group: it indexes gData.SJyugyoTbl and is also the entry number in ComboS, whose entry 0
 * is blank. The constructor builds the controls, publishes the procedures other windows call by
 * name, then loads and paints. The grid procedures do not draw member data: they size the grid
 * from the group's record and empty the markers in column 0, and the next Form_Paint rewrites the
 * rows in view whose marker is missing. Painting moves the grid's current cell, so paintBody saves
 * and restores it.
 */
#include "editors/frmsjyugyo.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <string>

#include "common/dlgreq.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/komaglyph.h"
#include "editors/editor_common.h"
#include "editors/jyugrid_mute.h"
#include "engine/checks/hours/jcount_label.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/lessons/jyugyo_cmd.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Indexed by grid column. Entry 0 is blank because column 0 holds the row markers; the constructor
// writes headings from 1 on.
constexpr const char* kHeads[7] = {"", "授業ID", "先生", "科目", "クラス", "教室", "時数"};
constexpr const double* kColW = kSJyuColWidths;
constexpr double kUnitColW = kJyuUnitColWidth;
constexpr const char* kTip = "選択科目ごとに授業の組み合わせを設定します";
constexpr const char* kSection = "SSIZE";
constexpr int32_t kWindowBack = static_cast<int32_t>(0x80000005u);
constexpr int32_t kHighlight = 0xFFFFC0;
constexpr int32_t kPink = 0xFFC0FF;
constexpr int32_t kGrey = 0xE0E0E0;

constexpr const char* kGuide =
    "選択・合同・展開・ＴＴ授業の登録や修正、削除などを行います。"
    "\r\r"
    "一度に表示される明細の組み合わせが一緒に授業される授業になります、○印のありなしで授業のありなしとなります。"
    "\r\r"
    "「確定授業設定ウインドウ」をクリックして確定授業として配置したり、確定を解除したり、残り駒に戻したりできます。"
    "\r\r"
    "他の選択授業を表示するには、「選択授業Jump」や「次へ」「前へ」ボタンをクリックして下さい";

// The parent given to Qt owns the widget, so nothing here deletes it. Positions are in twips and
// the height is the same for each button.
QPushButton* button(QWidget* parent, const char* caption, double left, double top, double width) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  Twips::place(b, left, top, width, 360);
  return b;
}

QLabel* label(QWidget* parent, const char* caption, double left, double top, double width, double height = 240) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  Twips::place(l, left, top, width, height);
  return l;
}


// The text in column 0 of a row that is up to date. An emptied cell cannot equal it, which is how
// paintBody recognises a row to rewrite.
std::string marker(int r) { return Str(r); }

// Takes the colour with red in the low byte, then green, then blue: 0x0000FF gives pure red and
// 0xFF0000 pure blue.
void setFore(QWidget* w, int32_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
  w->setPalette(p);
}

}  // namespace

// tool_ is set in the initialiser list because buildControls already reads it, and the rest of the
// constructor needs the controls buildControls makes.
frmSJyugyo::frmSJyugyo() : Form("frmSJyugyo"), tool_(gEdition.tool) {
  buildControls();
  new FormMouse(this, mintFormMouse, [this] { Form_Click(); });
  publish("subSJCount", [this](const FormArgs& a) {
    // A missing argument, or one that is not an int32_t, counts as row 0; subSJCount does the
    // range check.
    const int32_t* r = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    subSJCount(static_cast<int16_t>(r ? *r : 0));
  });
  publish("grdSJyu_INS", [this] { grdSJyu_INS(); });
  publish("grdSJyu_DEL", [this] { grdSJyu_DEL(); });
  publish("grdSJyu_PASTE", [this] { grdSJyu_PASTE(); });
  publish("grdSJyu_ALL", [this] { grdSJyu_ALL(); });
  publish("SentakuCHG", [this] { SentakuCHG(); });
  publish("SentakuCHG2", [this] { SentakuCHG2(); });
  publish("Form_DblClick", [this] { Form_DblClick(); });
  publish("Form_Paint", [this] { Form_Paint(); });
  publishValue("mintSJyuNo", [] { return Str(mintSJyuNo); });
  // A window that appends a group names it here at its place in the list.
  publish("ComboS_AddItem", [this](const FormArgs& a) {
    const std::string* name = a.empty() ? nullptr : std::get_if<std::string>(&a[0]);
    // The position is optional. Without one, or with one outside 0 to the entry count, the name
    // goes to the end of the list.
    const int32_t* pos = a.size() < 2 ? nullptr : std::get_if<int32_t>(&a[1]);
    if (!name) return;
    // Inserting at or before the chosen entry shifts its index, and Qt reports that as a change;
    // the flag keeps ComboS_Click from running on it. The old value is put back rather than false,
    // so a call during a refill leaves the refill's flag up.
    const bool keep = fillingS_;
    fillingS_ = true;
    if (pos && *pos >= 0 && *pos <= ComboS->ListCount()) ComboS->insertItem(*pos, QString::fromStdString(*name));
    else ComboS->AddItem(*name);
    fillingS_ = keep;
  });
  // Other windows switch the editor to a group by choosing it here.
  publishValue("ComboS.ListIndex", [this] { return std::to_string(ComboS->ListIndex()); });
  publish("ComboS.ListIndex", [this](const FormArgs& a) {
    const int32_t* g = a.empty() ? nullptr : std::get_if<int32_t>(&a[0]);
    // An index outside the list is ignored, so a caller cannot clear the choice with -1.
    if (g && *g >= 0 && *g < ComboS->ListCount()) ComboS->setListIndex(*g);
  });

  // ---- load ----
  DoEvents();
  // The stamps are static and outlive a closed window, whereas the combos they go with are new and
  // empty, so they are reset before the four fill calls.
  mintStampC = mintStampR = mintStampL = mintStampT = -1;
  mintFormMouse = 0;
  SentakuCHG();
  sComboClassSET(*comboC, mintStampC);
  sComboRoomSET(*comboR, mintStampR);
  sComboLessonSET(*comboL, mintStampL);
  sComboTeachSET(*comboT, mintStampT);
  for (CellCombo* b : {comboC, comboR, comboL, comboT}) b->hide();
  {
    JyuGridMute mute(grdSJyu);
    grdSJyu->setCols(kJyuCols);
    grdSJyu->setFixedCols(1);
    // Only the heading row for now; the member rows are added once the group is known.
    grdSJyu->setRows(1);
    grdSJyu->setRow(0);
    for (int c = 1; c <= 6; ++c) grdSJyu->setTextMatrix(0, c, kHeads[c]);
    grdSJyu->setToolTipText(kTip);
    ComboN->clear();
    ComboN->AddItem("未設定");
    // Unit k sits in column k + 6, so unit 1 is column 7. In ComboN the entry "未設定" comes first,
    // which makes the entry index equal to the unit count; paintBody relies on that.
    for (int k = 1; k <= kMaxKoma; ++k) {
      grdSJyu->setCol(k + 6);
      grdSJyu->setCellAlignment(AlignCenterCenter);
      // The number alone: with the sign's blank, "10" and above do not fit
      // the unit column.
      grdSJyu->setText(Trim(Str(k)));
      ComboN->AddItem(Str(k));
    }
    sComboHeight(*ComboN);
    // Columns 0 to 6 have widths of their own and the units share one. Column 0 has width 0 by
    // default, which hides the row markers.
    for (int c = 0; c < kJyuCols; ++c) grdSJyu->setColWidth(c, c <= 6 ? kColW[c] : kUnitColW);
  }
  setWidth(kJyuFormWidth);
  // Form_Resize keeps the last height in gUi; zero or less means there is none yet.
  setHeight(gUi.SJyugyoHeight > 0 ? gUi.SJyugyoHeight : 5700);
  ComboN->show();
  ComboN->setEnabled(true);
  if (gData.SJyugyoCnt < 1) {
    JyuGridMute mute(grdSJyu);
    grdSJyu->setCol(kJyuColTeach);
    grdSJyu->setRow(0);
    // With no groups the number is negative, and SentakuCHG2 then selects nothing.
    mintSJyuNo = -1;
  } else {
    mintSJyuNo = 1;
    {
      JyuGridMute mute(grdSJyu);
      // One heading row, the members and the entry row: 3 members give 5 rows, with the entry row
      // at index 4.
      grdSJyu->setRows(gData.SJyugyoTbl[1].RowCnt + 2);
      grdSJyu->setCol(kJyuColTeach);
      grdSJyu->setRow(1);
    }
    ComboS->setListIndex(1);
    // The clamp keeps a stored count outside the list from selecting an entry that does not exist.
    ComboN->setListIndex(std::clamp<int>(gData.SJyugyoTbl[1].KomaCnt, 0, kMaxKoma));
  }
  // The order matters: Form_Resize works out mintDispRows, which tells Form_Paint how many rows to
  // draw. It paints nothing itself while the window is not visible, so the paints are called here.
  sSSizeLoad();
  Form_Resize();
  PicJ_Paint();
  PicY_Paint();
  Form_Paint();
  grdSJyu_SelChange();
  if (!tool_ && gSNameReq.Mode < 8 &&
      sGuideMsgSET(kGuideFlgSJyugyo, {kGuide}))
    sInfoVisible();
}

// Creates the controls, places them and connects their handlers. Form_Resize may be called before
// the grid exists, so it tests for that.
void frmSJyugyo::buildControls() {
  setCaption("選択・合同・展開・TT授業の設定");
  // Three rows of buttons left of the fixed-lesson window, the group's name,
  // counts and loads below them, its type, units and short names beside.
  Command1 = button(this, "閉じる", 120, 60, 620);
  Command2 = button(this, "ヘルプ", 760, 60, 620);
  Command5 = button(this, "マークヘルプ", 1400, 60, 1080);
  Command6 = button(this, "一手戻し", 2500, 60, 880);
  Command7 = button(this, "一手戻しUndo", 3400, 60, 1240);
  Command9 = button(this, "カラー設定", 4660, 60, 1060);
  const char* caps[6] = {"変更", "追加登録", "選択授業削除", "全複写", "全貼付", "選択授業Jump"};
  const double lefts[6] = {120, 740, 1660, 2880, 3600, 4320};
  const double widths[6] = {600, 900, 1200, 700, 700, 1400};
  for (int i = 0; i < 6; ++i) Command3[i] = button(this, caps[i], lefts[i], 420, widths[i]);
  Command4[0] = button(this, "次へ", 120, 780, 600);
  Command4[1] = button(this, "前へ", 740, 780, 600);
  Command8 = button(this, "並べ替え", 1360, 780, 900);
  Command10 = button(this, "未設定チェック", 2280, 780, 1300);
  Command11 = button(this, "授業ＩＤ設定", 3600, 780, 1300);
  Command12 = button(this, "表示幅を戻す", 4920, 780, 1300);
  buildKakutei();

  Frame1 = new QGroupBox(this);
  Twips::place(Frame1, 120, 1130, 3440, 1025);
  label(Frame1, "選択授業名", 60, 140, 960);
  ComboS = new CellCombo(Frame1);
  ComboS->setEditable(true);
  Twips::place(ComboS, 1040, 100, 2340, 300);
  // In these label pairs index 0 is the caption and index 1 the figure. paintBody fills the group
  // total; subSJCount fills the teacher and class pairs.
  lblK[0] = label(Frame1, "選択授業登録数", 60, 390, 1300, 210);
  lblK[1] = label(Frame1, "0", 1380, 390, 600, 210);
  lblT[0] = label(Frame1, "", 60, 605, 2300, 210);
  lblT[1] = label(Frame1, "0/0", 2380, 605, 960, 210);
  lblC[0] = label(Frame1, "", 60, 805, 2300, 200);
  lblC[1] = label(Frame1, "0/0", 2380, 805, 960, 200);
  lblT[0]->setToolTip(QString::fromUtf8(
      "先生の授業がオプションなどを考慮して残り駒が非常に出やすいと判断されると赤い字で表示されます"));
  lblC[0]->setToolTip(QString::fromUtf8("クラスの授業可能時間数を超過すると赤い字で表示されます"));

  QLabel* typeLabel = label(this, "授業タイプ", 3640, 1180, 820);
  ComboZ = new CellCombo(this);
  ComboZ->setEditable(true);
  Twips::place(ComboZ, 4480, 1140, 1740, 300);
  label(this, "単位", 3640, 1500, 380);
  ComboN = new CellCombo(this);
  ComboN->setEditable(true);
  Twips::place(ComboN, 4040, 1460, 960, 300);
  // As wide as the row leaves short name 2, up to the fixed-lesson window
  // (the units box left of it widens itself to "未設定"), and smaller than
  // the window's face: a short name of its full length in mixed widths
  // ("1年体育1") in view.
  QLabel* ry2Label = label(this, "略称２", 5010, 1500, 540);
  TextRY2 = new CellText(this);
  Twips::place(TextRY2, 5550, 1460, 690, 300);
  TextRY2->setFont(fJapaneseFont(7));
  TextRY2->setTextU8("略称２");
  QLabel* ry1Label = label(this, "略称１", 3640, 1820, 560);
  TextRY1 = new CellText(this);
  Twips::place(TextRY1, 4480, 1780, 1740, 300);
  TextRY1->setTextU8("略称１");
  // The boxes show the short names padded to their fields: a character typed
  // beyond the field would be shown and then cut by the commit without a
  // word, so the boxes take no more than the field holds (the field counts
  // characters, half- or full-width alike, as the box does), the padding
  // giving way to what is typed.
  TextRY1->setPaddedField(decltype(SJyugyoRec::Ryaku1)::kChars);
  TextRY2->setPaddedField(decltype(SJyugyoRec::Ryaku2)::kChars);
  // Fixed controls of the window, not cell editors.
  TextRY1->show();
  TextRY2->show();
  buildCommands();
  if (tool_) {
    // The tool chooses and shows groups: no type, short names, editing,
    // undo, colour or set-up commands, and no typed group names.
    for (QWidget* w : std::initializer_list<QWidget*>{Command6, Command7, Command9, Command8, Command10, Command11,
                                                      Command12, Label4, typeLabel, ComboZ, ry1Label, ry2Label,
                                                      TextRY1, TextRY2})
      w->hide();
    for (QPushButton* b : Command3) b->hide();
    ComboS->setEditable(false);
  }

  // Choosing an entry, by the user or from code (other windows choose a
  // group so), runs the Click; refilling the list does not.
  connect(ComboS, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
    if (!fillingS_) ComboS_Click();
  });
  ComboS->KeyPress = [this](int& k) { ComboS_KeyPress(k); };
  ComboS->LostFocus = [this] { ComboS_LostFocus(); };
  // Only typing stores a type at once; the drawing's selection does not.
  connect(ComboZ->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { ComboZ_Change(); });
  // Enter and Esc are consumed and run the same handler as leaving the box. A double quote,
  // straight or curly, is turned into the matching single one before it enters the type text.
  ComboZ->KeyPress = [this](int& k) {
    if (k == 13 || k == 27) {
      k = 0;
      ComboZ_LostFocus();
    } else if (k == '"') {
      k = '\'';
    } else if (k == 0x201D) {
      k = 0x2019;
    }
  };
  ComboZ->LostFocus = [this] { ComboZ_LostFocus(); };
  ComboN->KeyPress = [this](int& k) { ComboN_KeyPress(k); };
  ComboN->LostFocus = [this] { ComboN_LostFocus(); };
  TextRY1->KeyPress = [this](int& k) { TextRY_KeyPress(1, k); };
  TextRY1->LostFocus = [this] { TextRY_LostFocus(1); };
  TextRY2->KeyPress = [this](int& k) { TextRY_KeyPress(2, k); };
  TextRY2->LostFocus = [this] { TextRY_LostFocus(2); };

  grdSJyu = new FlexGrid(this);
  const QFont gridFont = fJapaneseFont(9, "MS UI Gothic");
  grdSJyu->setFont(gridFont);
  Twips::place(grdSJyu, 40, 2160, 7640, 2940);
  grdSJyu->DblClick = [this] { grdSJyu_DblClick(); };
  grdSJyu->KeyPress = [this](int& k) { grdSJyu_KeyPress(k); };
  grdSJyu->SelChange = [this] { grdSJyu_SelChange(); };
  grdSJyu->MouseUp = [this](int b, int s, double x, double y) { grdSJyu_MouseUp(b, s, x, y); };
  grdSJyu->Scroll = [this] { grdSJyu_Scroll(); };

  // The four member combos share these two handlers, which tell them apart by the grid column
  // passed in.
  sItemCombosMake(
      this, gridFont, [this](int col, int& k) { comboItem_KeyPress(col, k); },
      [this](int col) { comboItem_LostFocus(col); });
  TextName = new CellText(this);
  TextName->setFont(gridFont);
  Twips::place(TextName, 0, 0, 1080, 300);
  TextName->hide();
  TextName->KeyPress = [this](int& k) { TextName_KeyPress(k); };
  TextName->LostFocus = [this] { TextName_LostFocus(); };
  // The member rows' editors; the group's own boxes above are controls of their own.
  for (CellCombo* b : {comboT, comboL, comboC, comboR}) b->Grid = grdSJyu;
  TextName->Grid = grdSJyu;
}

// To be asked before mintSJyuNo is used as an index, since it is -1 when there are no groups.
bool frmSJyugyo::hasGroup() const { return fSJyuValid(mintSJyuNo); }

// ---------------------------------------------------------------------------
// Size settings

void frmSJyugyo::sSSizeLoad() { sEditorSizeLoad(*this, *grdSJyu, kSection, 5700, kColW, kUnitColW); }

void frmSJyugyo::sSSizeSave() { sEditorSizeSave(*this, *grdSJyu, kSection); }

// cancel is left as it came, so nothing here holds up the close. The size is saved under the same
// section that sSSizeLoad reads.
void frmSJyugyo::Form_Unload(int& cancel) {
  (void)cancel;
  sSSizeSave();
}

void frmSJyugyo::Form_Resize() {
  // The grid's height is the window's less 2760, so the lower limit of 2900 leaves it at least
  // 140. The null test covers a resize that arrives before buildControls has made the grid.
  if (!grdSJyu || Height() < 2900 || Width() < 3000) return;
  Twips::place(grdSJyu, 40, 2160, Width() - 260, Height() - 2760);
  // Qt gives -1 as the point size of a font set in pixels; the floor of 1 keeps the division below
  // positive.
  const double pt = std::max(grdSJyu->font().pointSizeF(), 1.0);
  // The number of rows a paint covers. At height 5700 with a 9 point font, 2940 / 9 / 22 is 14.8,
  // cut to 14, less one is 13.
  mintDispRows = static_cast<int16_t>(static_cast<int>((Height() - 2760) / pt / 22) - 1);
  gUi.SJyugyoHeight = static_cast<int32_t>(Height());
  if (Visible()) {
    PicY_Paint();
    PicJ_Paint();
    Form_Paint();
  }
}

// ---------------------------------------------------------------------------
// Group list and grid procedures

void frmSJyugyo::SentakuCHG2() {
  // Refills the group names. The blank entry 0 keeps each entry's index equal to its group number.
  ComboS->setEnabled(false);
  fillingS_ = true;
  ComboS->clear();
  ComboS->AddItem("");
  // The second bound stops the loop at the table's end should the count be larger than the table.
  for (int i = 1; i <= gData.SJyugyoCnt && i < static_cast<int>(gData.SJyugyoTbl.size()); ++i)
    ComboS->AddItem(Trim(gData.SJyugyoTbl[i].Name.view()));
  // Cleared while the flag is still up, so the selection below is a change of index even for the
  // same group, and ComboS_Click runs for it.
  ComboS->setListIndex(-1);
  fillingS_ = false;
  // After the last group is deleted the number would point past the end: 5 with 4 groups left
  // becomes 4. With none left it becomes 0, the blank entry.
  if (mintSJyuNo > gData.SJyugyoCnt) mintSJyuNo = gData.SJyugyoCnt;
  if (mintSJyuNo >= 0) ComboS->setListIndex(mintSJyuNo);
  ComboS->show();
  ComboS->setEnabled(true);
}

void frmSJyugyo::SentakuCHG() {
  SentakuCHG2();
  // Marks that the type list is being changed by code and not by the user.
  drawingType_ = true;
  ComboZ->setEnabled(false);
  ComboZ->clear();
  ComboZ->AddItem("");
  for (const char* t : kSJyugyoTypes) ComboZ->AddItem(t);
  drawingType_ = false;
  // The tool's window hid this box in buildControls, and a refill must not bring it back.
  if (!tool_) ComboZ->show();
  sComboHeight(*ComboS);
  ComboZ->setEnabled(true);
}

// Makes each row below the heading stale without touching its other cells; they keep their old
// text until a paint reaches them.
void frmSJyugyo::clearMarkers() {
  for (int i = 1; i < grdSJyu->Rows(); ++i) grdSJyu->setTextMatrix(i, 0, "");
}

void frmSJyugyo::resetRows(int rows) {
  // Setting one row first discards every row's contents.
  grdSJyu->setRows(1);
  grdSJyu->setRows(rows);
}

void frmSJyugyo::piecesOff() { sSJyuPiecesOff(mintSJyuNo); }

void frmSJyugyo::subSJCount(int16_t row) {
  // The row is checked against the table's limit and not against the group's member count, so the
  // entry row is accepted too.
  if (!hasGroup() || row < 0 || row > kMaxSRows) return;
  sMousePtrSET(11);
  const SRow& m = gData.SJyugyoTbl[mintSJyuNo].Rows[row];
  const JCountLabel tea = fTeaJCountLabel(m.Teach, true);
  const JCountLabel cls = fClsJCountLabel(m.Class, true);
  sJCountLabelsShow(lblT, lblC, tea, cls);
  sMousePtrSET(0);
}

// Expects the group's record to be changed already, since the new row count is read from it. The
// current cell is noted first because resetRows drops the grid to its heading row.
void frmSJyugyo::grdSJyu_INS() {
  JyuGridMute mute(grdSJyu);
  const int c = grdSJyu->Col(), r = grdSJyu->Row();
  piecesOff();
  const int m = hasGroup() ? gData.SJyugyoTbl[mintSJyuNo].RowCnt : 0;
  // A full group has no entry row: its grid is the heading plus kMaxSRows members. Otherwise the
  // entry row makes it m + 2.
  resetRows(m >= kMaxSRows ? kMaxSRows + 1 : m + 2);
  clearMarkers();
  grdSJyu->setCol(c);
  if (r < grdSJyu->Rows()) grdSJyu->setRow(r);
}

void frmSJyugyo::grdSJyu_DEL() {
  JyuGridMute mute(grdSJyu);
  // Form_Paint returns at once while the grid is hidden, so no paint runs on the half-built rows.
  grdSJyu->hide();
  const int c = grdSJyu->Col();
  int r = grdSJyu->Row();
  piecesOff();
  resetRows(hasGroup() ? gData.SJyugyoTbl[mintSJyuNo].RowCnt + 2 : 1);
  clearMarkers();
  if (r >= grdSJyu->Rows()) r = grdSJyu->Rows() - 1;
  grdSJyu->setCol(c);
  if (r < grdSJyu->Rows() - 1) grdSJyu->setRow(r);
  grdSJyu->show();
}

// Keeps the number of rows as it is, makes the contents stale and moves to the last row.
void frmSJyugyo::grdSJyu_PASTE() {
  JyuGridMute mute(grdSJyu);
  const int c = grdSJyu->Col();
  piecesOff();
  clearMarkers();
  grdSJyu->setRow(grdSJyu->Rows() - 1);
  grdSJyu->setCol(c);
}

// Rebuilds the rows from the record as the insert does, but does not call piecesOff.
void frmSJyugyo::grdSJyu_ALL() {
  JyuGridMute mute(grdSJyu);
  const int c = grdSJyu->Col(), r = grdSJyu->Row();
  resetRows(hasGroup() ? gData.SJyugyoTbl[mintSJyuNo].RowCnt + 2 : 1);
  clearMarkers();
  grdSJyu->setCol(c);
  if (r < grdSJyu->Rows()) grdSJyu->setRow(r);
}

// Forces a full redraw: with each marker gone, the paint takes no row as current. The inner block
// ends the mute before Form_Paint, which sets up its own.
void frmSJyugyo::Form_DblClick() {
  {
    JyuGridMute mute(grdSJyu);
    const int c = grdSJyu->Col(), r = grdSJyu->Row();
    clearMarkers();
    grdSJyu->setCol(c);
    grdSJyu->setRow(r);
  }
  Form_Paint();
}

void frmSJyugyo::Form_Click() {
  grdSJyu->setFocus();
  DoEvents();
}

// Resizes made before the window was visible did not paint, so the contents are drawn when it is
// shown.
void frmSJyugyo::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  Form_Paint();
}

void frmSJyugyo::mouseDoubleClickEvent(QMouseEvent* e) {
  Form_DblClick();
  Form::mouseDoubleClickEvent(e);
}

// ---------------------------------------------------------------------------
// The paint: the only routine that writes the grid's cells.

void frmSJyugyo::unitBacks(int r, int m) {
  // The last grid row is normally the entry row and gets no highlight. In a full group it is a
  // member, which r == m catches: with 3 members in 5 rows, row 4 is neither below the last row
  // nor equal to 3.
  const bool member = r > 0 && (r < grdSJyu->Rows() - 1 || r == m);
  for (int j = 1; j <= kMaxKoma; ++j) {
    grdSJyu->setRow(r);
    grdSJyu->setCol(kJyuColTani + j);
    grdSJyu->setCellBackColor(member && kJyuColTani + j == mintCurCol ? kHighlight : kWindowBack);
  }
}

void frmSJyugyo::writeRow(int r, int m, bool stale) {
  const TimetableData& d = gData;
  // A row that is up to date still gets its unit backgrounds, because the highlighted column can
  // move without any change in the row's data.
  if (!stale) {
    unitBacks(r, m);
    return;
  }
  grdSJyu->setTextMatrix(r, 0, marker(r));
  // The entry row has no member behind it, so it is blanked here, before any record is read for
  // it.
  if (r > m) {
    for (int c = 1; c <= kJyuColRoom; ++c) grdSJyu->setTextMatrix(r, c, "");
    for (int j = 1; j <= kMaxKoma; ++j) grdSJyu->setTextMatrix(r, kJyuColTani + j, "");
    unitBacks(r, m);
    return;
  }
  // Runs before the names are looked up by the row's numbers. Bit n of the result belongs to grid
  // column n, which is painted pink below: for column 3 the mask is 8.
  const unsigned bad = sSJyuRefRepair(mintSJyuNo, r);
  const SJyugyoRec& s = d.SJyugyoTbl[mintSJyuNo];
  const SRow& row = s.Rows[r];
  // Returns the colour and puts the name in the second argument, so the ID column can borrow a
  // colour and drop the name.
  auto nameColor = [&](int col, std::string& name) -> int32_t {
    switch (col) {
      case kJyuColTeach: name = Trim(d.TeachTbl[row.Teach].Name.view()); return d.TeachTbl[row.Teach].Color;
      case kJyuColLesson: name = Trim(d.LessonTbl[row.Lesson].Name.view()); return d.LessonTbl[row.Lesson].Color;
      case kJyuColClass: name = Trim(d.ClassTbl[row.Class].Name.view()); return d.ClassTbl[row.Class].Color;
      default: name = Trim(d.RoomTbl[row.Room].Name.view()); return d.RoomTbl[row.Room].Color;
    }
  };
  // In the order of the grid columns from kJyuColTeach to kJyuColRoom, since it is indexed by the
  // distance from the first of them.
  const int32_t switches[4] = {d.UseColorT, d.UseColorL, d.UseColorC, d.UseColorR};
  grdSJyu->setRow(r);
  grdSJyu->setCol(kJyuColId);
  grdSJyu->setCellAlignment(AlignLeftCenter);
  grdSJyu->setText(Trim(s.TextA[r].view()));
  {
    // The colour source counts in its own order, not the grid's: 1 class, 2 room, 3 subject, 4
    // teacher. 0 means black, and a value outside 0 to 4 leaves the colour alone.
    static const int kColOfRule[5] = {0, kJyuColClass, kJyuColRoom, kJyuColLesson, kJyuColTeach};
    const int16_t rule = gOpt.JidColorSrc;
    std::string ignored;
    if (rule == 0) grdSJyu->setCellForeColor(0);
    else if (rule >= 1 && rule <= 4) grdSJyu->setCellForeColor(nameColor(kColOfRule[rule], ignored));
  }
  for (int col = kJyuColTeach; col <= kJyuColRoom; ++col) {
    std::string name;
    const int32_t color = nameColor(col, name);
    grdSJyu->setRow(r);
    grdSJyu->setCol(col);
    grdSJyu->setCellBackColor(bad & (1u << col) ? kPink : kWindowBack);
    grdSJyu->setCellForeColor(switches[col - kJyuColTeach] > 0 ? color : 0);
    grdSJyu->setText(name);
  }
  unitBacks(r, m);
  for (int j = 1; j <= kMaxKoma; ++j) {
    // The mark is the member's own, but the state below is the group's, so members that take part
    // in the same unit show the same sign.
    if (row.KomaMark.charAt(j) != "○") {
      grdSJyu->setTextMatrix(r, kJyuColTani + j, "");
      continue;
    }
    const int16_t st = s.Stat[j];
    if (st == 1) grdSJyu->setTextMatrix(r, kJyuColTani + j, "");
    else if (const char* g = fKomaGlyph(st)) grdSJyu->setTextMatrix(r, kJyuColTani + j, g);
  }
  grdSJyu->setRow(r);
  grdSJyu->setCol(kJyuColTani);
  grdSJyu->setCellBackColor(kGrey);
  grdSJyu->setText(" " + std::to_string(fSJyuHours(row)));
}

void frmSJyugyo::Form_Paint() {
  // Nothing is lost by returning early: the markers stay empty, so the next paint that gets
  // through still rewrites those rows. The flag also stops a paint from starting inside another.
  if (grdSJyu->isHidden() || grdSJyu->Rows() <= 1 || !hasGroup() || paintFlag_.isSet()) return;
  {
    ReentryGuard guard(paintFlag_);
    paintBody();
  }
  // The yield comes after the flag is down, so a paint that arrived meanwhile
  // draws again.
  DoEvents();
}

void frmSJyugyo::paintBody() {
  JyuGridMute mute(grdSJyu);
  // writeRow moves the current cell from one cell to the next, so the cell and the far corner of
  // the selection are kept here and put back at the end.
  const int c0 = grdSJyu->Col();
  int r0 = grdSJyu->Row();
  const int cs = grdSJyu->ColSel(), rs = grdSJyu->RowSel();
  // The highlight belongs in a unit column. The starting value -1, or a column up to the hours,
  // falls back to the first unit.
  if (mintCurCol <= kJyuColTani) mintCurCol = kJyuColKoma1;
  sMousePtrSET(11);
  const SJyugyoRec& s = gData.SJyugyoTbl[mintSJyuNo];
  const int units = std::clamp<int>(s.KomaCnt, 0, kMaxKoma);
  // The list is touched only when the count differs, so an ordinary repaint leaves the box alone.
  if (ComboN->ListIndex() != units) {
    ComboN->setEnabled(false);
    ComboN->setListIndex(units);
    ComboN->setEnabled(true);
  }
  TextRY1->setTextU8(s.Ryaku1.str());
  TextRY2->setTextU8(s.Ryaku2.str());
  const bool colored = gData.UseColorS > 0;
  Command9->setEnabled(colored);
  setFore(ComboS, colored ? s.Color : 0);
  grdSJyu->setRedraw(false);
  drawingType_ = true;
  ComboZ->setListIndex(fSJyuTypeIndex(s.TextA[0].view()));
  drawingType_ = false;

  // Limits the member count to what the Rows array is meant to hold, whatever the record says,
  // since writeRow indexes by it.
  const int m = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
  const int t = std::max(grdSJyu->TopRow(), 1);
  // Only the rows in view are written. With top row 3 and 13 rows shown this is 15, or the last
  // row if that comes first. Rows outside keep their empty markers until a scroll brings them in.
  int b = t + mintDispRows - 1;
  if (b >= grdSJyu->Rows() - 1) b = grdSJyu->Rows() - 1;
  for (int r = t; r <= b; ++r) writeRow(r, m, grdSJyu->TextMatrix(r, 0) != marker(r));
  // A name longer than its column's width widens the column.
  sColumnsToTexts(*grdSJyu);
  grdSJyu->setRedraw(true);
  grdSJyu->setCol(c0);
  // The row the keys moved to stays current, above the top row shown too
  // before the view has followed: an Up onto the row above the view goes on
  // to that row. Only a scroll by the wheel or the bar that leaves the
  // current row out of the view makes the top row current.
  if (scrollFlag_.isSet() && !grdSJyu->RowIsVisible(r0)) r0 = t;
  grdSJyu->setRow(r0);
  lblK[1]->setText(QString::fromStdString(Str(gData.SJyugyoCnt)));
  grdSJyu->setCol(c0);
  grdSJyu->setRow(r0);
  grdSJyu->setColSel(cs);
  grdSJyu->setRowSel(rs);
  Picture1_Paint();
  const UndoState& u = gUndo;
  Command6->setEnabled(u.ItteDepth > 0);
  // Redo is offered when its depth is neither zero nor equal to the undo depth: 3 against 2
  // enables the button, 3 against 3 does not.
  Command7->setEnabled(u.ItteRedoDepth != 0 && u.ItteRedoDepth != u.ItteDepth);
  sMousePtrSET(0);
}

}  // namespace hm
