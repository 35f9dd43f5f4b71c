/*
 * Shows the lessons of one class, teacher, subject or room in a grid with their total, and steps
 * to its neighbours. The item's number lives in the hidden lblIndex, which is published so that
 * sJDetailOpen and stepTo can find a window that already shows an item. sJDetailOpen leaves the
 * number in fJOpenNo, the constructor moves it to the label, and Form_Paint reads it there and has
 * prnJYUGYO fill the rows. early_ selects a plainer form without undo buttons or stored sizes;
 * loading_ holds Form_Paint back until the grid is set up.
 */
#include "views/lessons/jdetail.h"

#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "platform/qt/appfont.h"
#include "platform/qt/first_focus.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// A pt of 0 leaves the button the font it would have anyway.
QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h, double pt = 0) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  if (pt > 0) b->setFont(fJapaneseFont(pt));
  Twips::place(b, l, t, w, h);
  return b;
}

CellCombo* combo(QWidget* parent, const char* name, double width, bool editable = false) {
  auto* c = new CellCombo(parent);
  c->setObjectName(name);
  c->setEditable(editable);
  Twips::place(c, 0, 0, width, 276);
  c->hide();
  return c;
}

// Indexed by the JKind value, so the order here must follow that of the enum.
constexpr const char* kFillers[] = {"prnClsJYUGYO", "prnTeaJYUGYO", "prnLsnJYUGYO", "prnRomJYUGYO"};

}  // namespace

JDetailWindow::JDetailWindow(JKind kind) : Form(fJKindInfo(kind).detail), kind_(kind), early_(fJViewEarly()) {
  const JKindInfo& info = fJKindInfo(kind);
  setCaption(info.detailCaption);
  Command1 = button(this, "閉じる", 60, 60, 840, 300);
  Command4 = button(this, "次へ", 960, 60, 600, 270);
  Command5 = button(this, "前へ", 1600, 60, 600, 270);
  Command12 = button(this, "幅を戻す", 2220, 60, 750, 270, 7.8);
  Command12->setToolTip(QString::fromUtf8("未設定項目（空欄）のある行をチェックします"));
  Label1 = new QLabel(QString::fromUtf8("合計授業時間"), this);
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Twips::place(Label1, 3080, 120, 1500, 240);
  Command9 = button(this, "一手戻し", 4680, 60, 972, 260, 7.8);
  Command10 = button(this, "一手戻しUndo", 4680, 360, 972, 260, 6);
  CheckSS = new QCheckBox(QString::fromUtf8("選択合同展開ＴＴ授業の内訳を複数行で全て表示する"), this);
  CheckSS->setFont(fJapaneseFont(7.8));
  Twips::place(CheckSS, 180, 400, kind == JKind::Teach || kind == JKind::Room ? 4332 : 4452, 252);
  grdJyu = new FlexGrid(this);
  Twips::place(grdJyu, 60, 720, 5640, 3612);
  grdJyu->setToolTipText("ダブルクリックで設定変更");
  lblIndex = new QLabel(QStringLiteral("0"), this);
  lblIndex->setObjectName(info.label);
  Twips::place(lblIndex, 240, 840, 132, 132);
  lblIndex->hide();
  // A window gets no editor for its own kind, so one of these four pointers stays null and the
  // loops over them test for it.
  if (kind != JKind::Room) comboR = combo(this, "comboR", 1332);
  if (kind != JKind::Lesson) comboL = combo(this, "comboL", 1452);
  if (kind != JKind::Teach) comboT = combo(this, "comboT", 1452);
  if (kind != JKind::Class) comboC = combo(this, "comboC", 1452);
  ComboN = combo(this, "ComboN", 732, true);
  // The early form moves controls already placed and hides four instead of leaving them out, so
  // Form_Paint can set the undo buttons in either form.
  if (early_) {
    Twips::place(Command1, 60, 60, 972, 300);
    Twips::place(Command4, 1200, 60, 660, 270);
    Twips::place(Command5, 1920, 60, 660, 270);
    Twips::place(Label1, 2880, 120, 1500, 240);
    Twips::place(grdJyu, 57, 480, 5639, 3612);
    grdJyu->setToolTipText("");
    Twips::place(lblIndex, 120, 480, 132, 132);
    for (QWidget* c : std::initializer_list<QWidget*>{Command12, Command9, Command10, CheckSS}) c->hide();
  }

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
  connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
  connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
  connect(CheckSS, &QCheckBox::clicked, this, [this] { CheckSS_Click(); });
  grdJyu->DblClick = [this] { grdJyu_DblClick(); };
  grdJyu->KeyPress = [this](int& key) { grdJyu_KeyPress(key); };
  grdJyu->MouseUp = [this](int, int, double, double y) { grdJyu_MouseUp(y); };
  grdJyu->Scroll = [this] { grdJyu_Scroll(); };
  // Lets eventFilter see the grid lose the focus.
  grdJyu->installEventFilter(this);
  for (CellCombo* b : {comboR, comboL, comboT, comboC, ComboN}) {
    if (!b) continue;
    b->KeyPress = [this, b](int& key) { combo_KeyPress(b, key); };
    b->LostFocus = [this, b] { combo_LostFocus(b); };
    b->Grid = grdJyu;
  }
  // The window opens with the keys on the line the grid draws current, not
  // on 閉じる.
  sTabFirstSET(this, grdJyu);
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Form_DblClick", [this] { Form_DblClick(); });
  // Each kind publishes the same fill under a name of its own.
  publish(kFillers[static_cast<int>(kind)], [this] { prnJYUGYO(); });
  publishValue(std::string(info.label) + ".Caption", [this] { return lblIndex->text().toStdString(); });
  // The refreshers of the teacher views read the label under this spelling.
  if (kind == JKind::Teach) publishValue("LblTeach.Caption", [this] { return lblIndex->text().toStdString(); });

  // Load.
  const int index = fJOpenNo(kind);
  if (!early_) gData.DataChanged = 1;
  // The label must hold the number before the first Form_Paint, which takes it from there.
  setIndex(index);
  Move(Left(), Top(), 5860, 4720);
  setCaption(std::string(info.detailCaption) + "（" + fJKindName(kind, index) + ")");
  LineCount = fncJCount(kind, static_cast<int16_t>(index));
  if (!early_)
    for (CellCombo* b : {comboR, comboL, comboT, comboC}) fillCombo(b);
  grdJyu->setEnabled(false);
  grdJyu->setCols(early_ ? 8 : 9);
  grdJyu->setFixedCols(0);
  grdJyu->setRows(LineCount + 1);
  grdJyu->setFixedRows(1);
  grdJyu->setRow(0);
  grdJyu->setCol(0);
  const char* const heads[] = {"授業ID", "選択授業", info.heads[0], info.heads[1], info.heads[2], "単位数", "JJ", "SS", ""};
  for (int c = 0; c < 9; ++c) grdJyu->setTextMatrix(0, c, heads[c]);
  for (int c = 0; c <= 4; ++c) grdJyu->setColAlignment(c, AlignLeftCenter);
  grdJyu->setColAlignment(5, AlignRightCenter);
  for (int c = 6; c <= 8; ++c) grdJyu->setColWidth(c, 0);
  if (early_) {
    for (int c = 0; c <= 5; ++c) grdJyu->setColWidth(c, 900);
    // Cleared only now that the grid has its columns and heading; until then Form_Paint returns at
    // once.
    loading_ = false;
    Form_Paint();
    // Form_Paint unloads the window when its number is out of range, and nothing more may be done
    // to it then.
    if (!isLoaded()) return;
    if (grdJyu->Rows() > 1) {
      grdJyu->setRow(1);
      grdJyu->setCol(1);
    }
    grdJyu->setEnabled(true);
    return;
  }
  ComboN->setEnabled(false);
  ComboN->clear();
  // The unset choice is entry 0, so count n stands at entry n.
  ComboN->AddItem("未設定");
  // The room window writes its counts with the sign's blank, as in its grid.
  for (int n = 1; n <= kMaxKoma; ++n) ComboN->AddItem(kind_ == JKind::Room ? Str(n) : std::to_string(n));
  sComboHeight(*ComboN);
  // The stored widths go in before the fill, because the fill may widen a column to its texts and
  // that has to last.
  sSizeLoad();
  ComboN->hide();
  ComboN->setEnabled(true);
  loading_ = false;
  Form_Paint();
  if (!isLoaded()) return;
  if (grdJyu->Rows() > 1) {
    grdJyu->setRow(1);
    grdJyu->setCol(1);
  }
  grdJyu->setEnabled(true);
  if (sGuideMsgSET(info.guideDetail, {fJDetailGuide(kind)})) sInfoVisible();
}

// Val skips the blank that Str puts before a number in setIndex.
int JDetailWindow::entity() const { return static_cast<int>(Val(lblIndex->text().toStdString())); }

void JDetailWindow::setIndex(int index) { lblIndex->setText(QString::fromStdString(Str(index))); }

void JDetailWindow::Form_Paint() {
  ReentryGuard guard(paintFlag_);
  if (!guard || loading_) return;
  const int row = grdJyu->Row(), col = grdJyu->Col();
  const int index = entity();
  // An item can vanish while its window is open: with 30 classes left, a window on class 31 closes
  // itself at the next paint.
  if (index <= 0 || index > fJKindCount(kind_)) {
    Unload();
    return;
  }
  setCaption(std::string(fJKindInfo(kind_).detailCaption) + "（" + fJKindName(kind_, index) + ")");
  if (!early_) {
    CheckSS->setEnabled(false);
    const QSignalBlocker block(CheckSS);
    // The tick follows the shared SVIEWFLG, which is not this window's own.
    CheckSS->setChecked(gUi.SVIEWFLG != 0);
    CheckSS->setEnabled(true);
  }
  const JLoad load = fJLoad(kind_, static_cast<int16_t>(index));
  if (kind_ == JKind::Room && !early_) roomOverGuide(load.result);
  // A negative value means the normal text colour; otherwise the low byte is red, so 0x0000FF
  // gives pure red.
  const int32_t color = fJDetailTotalColor(kind_, load.result);
  QPalette pal = Label1->palette();
  pal.setColor(QPalette::WindowText, color < 0 ? palette().color(QPalette::ButtonText)
                                               : QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
  Label1->setPalette(pal);
  Label1->setText(QString::fromStdString(fJDetailTotal(load.needed)));
  Label1->adjustSize();
  prnJYUGYO();
  // A name wider than its column widens the column (never narrows it).
  sColumnsToTexts(*grdJyu);
  // prnJYUGYO moves the current cell through the whole grid, so the one noted at the start is put
  // back, or the heading row made current if the rows no longer reach that far.
  if (col < grdJyu->Cols() && row < grdJyu->Rows()) {
    grdJyu->setRow(row);
    grdJyu->setCol(col);
  } else {
    grdJyu->setRow(0);
    grdJyu->setCol(1);
  }
  const UndoState& u = gUndo;
  Command9->setEnabled(u.ItteDepth > 0);
  // The second button works only while a redo depth is set and differs from the present depth: 3
  // against 2 enables it, 3 against 3 does not.
  Command10->setEnabled(u.ItteRedoDepth != 0 && u.ItteRedoDepth != u.ItteDepth);
}

void JDetailWindow::prnJYUGYO() {
  const int index = entity();
  const bool wasEnabled = grdJyu->isEnabled();
  grdJyu->setEnabled(false);
  grdJyu->setRedraw(false);
  // This fill can be called by its published name without Form_Paint, so it brings the caption and
  // the count up to date itself.
  setCaption(std::string(fJKindInfo(kind_).detailCaption) + "（" + fJKindName(kind_, index) + ")");
  LineCount = fncJCount(kind_, static_cast<int16_t>(index));
  const std::vector<JRow> rows = fJViewRows(kind_, static_cast<int16_t>(index), gUi.SVIEWFLG != 0, early_);
  // The grid's size comes from the rows built, not from LineCount.
  grdJyu->setRows(static_cast<int>(rows.size()) + 1);
  const int fill = grdJyu->FillStyle;
  // With FillSingle each text and colour goes to one cell, not to a whole selection; the former
  // setting is put back after the loop.
  grdJyu->FillStyle = FillSingle;
  for (size_t n = 0; n < rows.size(); ++n) {
    const int r = static_cast<int>(n) + 1;
    for (int c = 0; c < 8; ++c) {
      const JCell& cell = rows[n][c];
      grdJyu->setTextMatrix(r, c, cell.text);
      grdJyu->setRow(r);
      grdJyu->setCol(c);
      // kJColorWindow is a mark for the grid's own back colour and is not passed on as a colour.
      grdJyu->setCellBackColor(cell.back == kJColorWindow ? grdJyu->BackColor() : cell.back);
    }
  }
  grdJyu->FillStyle = fill;
  grdJyu->setRedraw(true);
  // The grid stays off only if it was off on entry and the window is still loading.
  grdJyu->setEnabled(wasEnabled || !loading_);
}

// A room over capacity queues its two-text guide once for every room window;
// after it the introduction is not queued any more.
void JDetailWindow::roomOverGuide(int result) {
  int16_t& flag = gUi.GuideFlg[fJKindInfo(kind_).guideDetail];
  // The flag sits in the shared gUi, which is why one room window's guide silences the others.
  if (flag == kJRoomOverGuided || result <= 0) return;
  sGuideMsgQueue(fJRoomOverGuide());
  flag = kJRoomOverGuided;
  sInfoVisible();
}

// Closes the window only if its item is gone; otherwise a double click does nothing.
void JDetailWindow::Form_DblClick() {
  const int index = entity();
  if (index <= 0 || index > fJKindCount(kind_)) Unload();
}

void JDetailWindow::mouseDoubleClickEvent(QMouseEvent* e) {
  Form::mouseDoubleClickEvent(e);
  Form_DblClick();
}

bool JDetailWindow::eventFilter(QObject* watched, QEvent* e) {
  // Column widths can change without a resize of the window, so they are also saved when the focus
  // leaves the grid.
  if (watched == grdJyu && e->type() == QEvent::FocusOut && isLoaded() && !early_) sSizeSave();
  return Form::eventFilter(watched, e);
}

void JDetailWindow::Command1_Click() { Unload(); }

void JDetailWindow::Command4_Click() { stepTo(entity() + 1); }

void JDetailWindow::Command5_Click() { stepTo(entity() - 1); }

// 次へ / 前へ: the entity beyond either end wraps round; a window that shows
// it already comes to the front in place of this one.
void JDetailWindow::stepTo(int index) {
  setWindowState(WindowStateNormal);
  const int count = fJKindCount(kind_);
  // With 12 items, 13 becomes 1 and 0 becomes 12. With no items left the result is out of range
  // either way, and Form_Paint closes the window.
  if (index > count) index = 1;
  if (index <= 0) index = count;
  for (const FormInfo& f : loadedForms()) {
    // The window must pass over itself: with a single item the step wraps to the same number, and
    // it would find itself and unload.
    if (f.className != ClassName() || f.id == formId()) continue;
    std::string v;
    if (!formProperty(f.id, std::string(fJKindInfo(kind_).label) + ".Caption", v) || Val(v) != index) continue;
    setFormWindowState(f.id, WindowStateNormal);
    formZOrder(f.id);
    Unload();
    return;
  }
  setIndex(index);
  Form_Paint();
}

void JDetailWindow::Command9_Click() {
  // A click that arrives while an earlier one is still at work, or while BusyState is above 0, is
  // dropped.
  if (undoFlag_.isSet() || gData.BusyState > 0) return;
  ReentryGuard guard(undoFlag_);
  sItteModosu();
}

void JDetailWindow::Command10_Click() {
  if (redoFlag_.isSet() || gData.BusyState > 0) return;
  ReentryGuard guard(redoFlag_);
  sItteModosiUndo();
}

void JDetailWindow::Command12_Click() {
  // A resize raised by this Move still saves the old column widths; those set below are saved at
  // the next resize, focus loss or unload.
  Move(Left(), Top(), 5860, 4720);
  for (int c = 0; c <= 5; ++c) grdJyu->setColWidth(c, 900);
  for (int c = 6; c <= 8; ++c) grdJyu->setColWidth(c, 0);
}

void JDetailWindow::CheckSS_Click() {
  // The choice is stored before the paint, because Form_Paint sets the tick again from the shared
  // flag.
  sJViewFlagSET(CheckSS->isChecked());
  Form_Paint();
  DoEvents();
}

void JDetailWindow::Form_Resize() {
  if (!grdJyu) return;
  if (early_) {
    if (WindowState() == WindowStateMinimized) return;
    // Width and height are set apart, each keeping the grid's other measure, so a window too small
    // one way still follows the other way.
    if (Width() > 400) Twips::place(grdJyu, 57, 480, Width() - 120, Twips::fromPixelsF(grdJyu->height()));
    if (Height() > 1020) Twips::place(grdJyu, 57, 480, Twips::fromPixelsF(grdJyu->width()), Height() - 860);
    return;
  }
  // Before the window is shown a resize saves nothing; otherwise the constructor's Move to 5860 by
  // 4720 could overwrite the stored size before sSizeLoad reads it.
  if (!Visible()) return;
  if (WindowState() != WindowStateMinimized) {
    // A window of 5860 by 4720 gives a grid of 5660 by 3440.
    if (Width() > 500) Twips::place(grdJyu, 60, 720, Width() - 200, Twips::fromPixelsF(grdJyu->height()));
    if (Height() > 1300) Twips::place(grdJyu, 60, 720, Twips::fromPixelsF(grdJyu->width()), Height() - 1280);
  }
  sSizeSave();
}

void JDetailWindow::Form_Unload(int& cancel) {
  (void)cancel;
  if (!early_) sSizeSave();
}

void JDetailWindow::sSizeSave() {
  JDetailSize s;
  s.width = static_cast<int32_t>(std::lround(Width()));
  s.height = static_cast<int32_t>(std::lround(Height()));
  for (int c = 0; c < 6; ++c) s.colW[c] = static_cast<int32_t>(std::lround(grdJyu->ColWidth(c)));
  sJDetailSizeSave(kind_, s);
}

void JDetailWindow::sSizeLoad() {
  const JDetailSize s = fJDetailSizeLoad(kind_, static_cast<int32_t>(std::lround(Height())));
  Move(Left(), Top(), s.width, s.height);
  // Eight widths are read back although sSizeSave fills six; columns 6 and 7 take what
  // fJDetailSizeLoad supplies.
  for (int c = 0; c < 8; ++c) grdJyu->setColWidth(c, s.colW[c]);
}

// Makes the row under the pointer current by taking row heights off y. With a heading of 300, rows
// of 240 and top row 1, y = 700 leaves 400, then 160, then -80, so row 2 is chosen. Below the last
// row the last one is taken.
void JDetailWindow::grdJyu_MouseUp(double y) {
  double d = y - grdJyu->RowHeight(0);
  if (d <= 0 || grdJyu->Rows() <= 1) return;
  int r = grdJyu->TopRow();
  iTopRow = static_cast<int16_t>(r);
  grdJyu->setRow(r);
  while (d > 0 && r < grdJyu->Rows()) {
    d -= grdJyu->RowHeight(r);
    ++r;
  }
  grdJyu->setRow(r - 1);
}

// An open editor lies over one cell and would stay in place while the rows move beneath it.
void JDetailWindow::grdJyu_Scroll() { hideEditors(); }

void JDetailWindow::hideEditors() {
  for (CellCombo* b : {comboR, comboL, comboT, comboC, ComboN})
    if (b && b->isVisible()) b->hide();
}

// Returns true when a window already showing the item was brought forward, and false after making
// a new one, even if that one closed itself while loading.
bool sJDetailOpen(JKind kind, int index) {
  // Set before a window is made, because the constructors take no number and read it from here.
  fJOpenNo(kind) = index;
  const JKindInfo& info = fJKindInfo(kind);
  for (const FormInfo& f : loadedForms()) {
    if (f.className != info.detail) continue;
    std::string v;
    if (!formProperty(f.id, std::string(info.label) + ".Caption", v) || Val(v) != index) continue;
    setFormWindowState(f.id, WindowStateNormal);
    formZOrder(f.id);
    return true;
  }
  // The constructor can unload its own window, and so can events during Show; a QPointer turns
  // null if the window is deleted, so it is tested before each call.
  QPointer<JDetailWindow> w;
  switch (kind) {
    case JKind::Class: w = new frmClassJS; break;
    case JKind::Teach: w = new frmTeachJS; break;
    case JKind::Lesson: w = new frmLessonJS; break;
    case JKind::Room: w = new frmRoomJS; break;
  }
  if (w && w->isLoaded()) w->Show();
  if (w && w->isLoaded()) w->ZOrder();
  return false;
}

}  // namespace hm
