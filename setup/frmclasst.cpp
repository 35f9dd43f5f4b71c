/*
 * Shows the exam timetable of one class and passes clicks on its grid to the exam engine. The
 * hidden label lblClass carries the class index: step writes it, Form_Paint reads it back into
 * iClass, and other sheets find this one through its published value. Form_Paint refreshes the
 * name and mode digits and calls Picture1_Paint, which draws the grid and keeps its geometry in
 * geom_. The mouse handlers use that geometry to turn a position into a day and a period. An index
 * with no class behind it makes the sheet close itself.
 */
#include "setup/frmclasst.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/shiken.h"
#include "engine/edits/sheets/sheet_edit.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "setup/shikendraw.h"

namespace hm {

namespace {

// Margins around the grid: the button column on the left, the name above.
constexpr double kAddW = 1500, kAddH = 1400;
// Applied to the stored size when a sheet opens. Resizing by hand may go below it, down to
// kFloorPic.
constexpr double kMinPicW = 3980, kMinPicH = 2720;
// Below this the grid would have no cells left to click.
constexpr double kFloorPic = 300;

// Returns the widget in its own type, so that creating, placing and assigning fit in one
// expression.
template <class W>
W* place(W* w, double l, double t, double wd, double h, double points = 7.8) {
  Twips::place(w, l, t, wd, h);
  w->setFont(fJapaneseFont(points));
  return w;
}

QLabel* label(QWidget* parent, const char* text, double l, double t, double w, double h) {
  auto* lb = place(new QLabel(QString::fromUtf8(text), parent), l, t, w, h);
  lb->setWordWrap(true);
  lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return lb;
}

// The open exam sheet other than self that shows class c; 0 when none.
int otherSheet(int self, int c) {
  for (const FormInfo& f : loadedForms()) {
    if (f.className != "frmClassT" || f.id == self) continue;
    std::string v;
    // Compares with what the other sheet shows now, so a sheet that has stepped on is found under
    // its new class.
    if (formProperty(f.id, "lblClass.Caption", v) && static_cast<int>(std::lround(Val(v))) == c) return f.id;
  }
  return 0;
}

}  // namespace

frmClassT::frmClassT() : Form("frmClassT") {
  // Must run before load, which writes to the widgets created here.
  design();
  load();
}

void frmClassT::design() {
  setCaption("試験時間割の指定");
  auto button = [this](const char* caption, double l, double t, double w, double h) {
    auto* b = place(new QPushButton(QString::fromUtf8(caption), this), l, t, w, h, 9);
    return b;
  };
  Command1 = button("閉じる", 60, 60, 972, 310);
  Command4 = button("次へ", 60, 420, 972, 270);
  Command5 = button("前へ", 60, 720, 972, 270);
  lblClass = new QLabel(QStringLiteral("0"), this);
  Twips::place(lblClass, 120, 1080, 300, 200);
  lblClass->hide();

  Frame2 = place(new QGroupBox(this), 20, 1020, 1092, 2460);
  Frame2->setToolTip(QString::fromUtf8("右の時間割をクリックして設定"));
  Label2[0] = label(Frame2, "試験", 360, 160, 600, 200);
  Label2[1] = label(Frame2, "あり / なし", 240, 360, 820, 200);
  Label2[2] = label(Frame2, "/", 516, 636, 120, 200);
  const char* tips[2] = {"試験を行わない時間", "試験を行う時間"};
  // Index 0 (no exam) sits on the right and 1 (exam) on the left, matching the caption above them.
  // load paints icon cells 0 and 1 into them by the same index.
  const double lefts[2] = {720, 120};
  for (int i = 0; i < 2; ++i) {
    Picture2[i] = new PictureBox(Frame2);
    Picture2[i]->Move(lefts[i], 600, 252, 220);
    Picture2[i]->AutoRedraw = true;
    Picture2[i]->setToolTip(QString::fromUtf8(tips[i]));
  }
  Label4 = label(Frame2, "－左クリック-", 120, 960, 940, 200);
  // Two lines of the legend's text need a little more than the layout's 400.
  Label1 = label(Frame2, "科目と待機教員の設定", 150, 1200, 860, 440);
  Line1 = new QFrame(Frame2);
  Line1->setFrameShape(QFrame::HLine);
  Twips::place(Line1, 120, 1672, 840, 16);
  Label5 = label(Frame2, "－右クリック-", 120, 1800, 940, 200);
  Label3 = label(Frame2, "試験あり／なしの設定", 60, 2040, 1020, 400);

  txtName[0] = place(new QLabel(this), 1200, 120, 3732, 372, 9);
  txtName[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The subtitle's place (156 high) is lower than one line of its face.
  txtName[1] = place(new QLabel(QString::fromUtf8("試験科目と時限、待機教員の設定"), this), 2600, 400, 2256, 200);

  Picture1 = new PictureBox(this);
  Picture1->AutoRedraw = true;
  Picture1->setMouseTracking(true);
  Picture1->setToolTip(QString::fromUtf8("クリックして学年ごとの試験科目と待機教員を設定します。"));
  Picture1->MouseDown = [this](int, int, double, double) { Picture1_MouseDown(); };
  Picture1->MouseMove = [this](int, int, double x, double y) { Picture1_MouseMove(x, y); };
  Picture1->MouseUp = [this](int b, int, double x, double y) { Picture1_MouseUp(b, x, y); };

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Form_DblClick", [this] { Form_DblClick(); });
  DblClick = [this] { Form_DblClick(); };
  publish("Picture1_Paint", [this] { Picture1_Paint(); });
  publishValue("lblClass.Caption", [this] { return lblClass->text().toStdString(); });
}

void frmClassT::nameShow() {
  const TimetableData& d = gData;
  // Class indexes start at 1, so 0 means no class and leaves the name and caption as they were.
  if (iClass < 1 || iClass >= static_cast<int>(d.ClassTbl.size())) return;
  const ClassRec& c = d.ClassTbl[iClass];
  const std::string name = Trim(c.Name.view());
  QPalette p = txtName[0]->palette();
  p.setColor(QPalette::WindowText, d.UseColorC >= 1 ? toQColor(c.Color) : QColor(Qt::black));
  txtName[0]->setPalette(p);
  txtName[0]->setText(QString::fromStdString(name));
  setCaption("試験時間割の詳細（" + name + ")");
}

void frmClassT::load() {
  // Form_Resize returns early on a disabled form. Without this, the Move below could save sizes
  // and repaint while the sheet is half set up.
  setEnabled(false);
  // The opener passes the class in this shared field, since the constructor takes no argument.
  iClass = gShiken.OpenClass;
  gData.DataChanged = 1;
  lblClass->setText(QString::number(iClass));
  nameShow();
  UiState& u = gUi;
  // A stored width of 3000 is raised to 3980 here, and the window then becomes 5480 wide with its
  // margin.
  if (u.ViewSXPic < kMinPicW) u.ViewSXPic = static_cast<int32_t>(kMinPicW);
  if (u.ViewSYPic < kMinPicH) u.ViewSYPic = static_cast<int32_t>(kMinPicH);
  Picture1->Move(1200, 600, u.ViewSXPic, u.ViewSYPic);
  Move(Left(), Top(), u.ViewSXPic + kAddW, u.ViewSYPic + kAddH);
  CellFont = fSheetCellFont(u.ViewSXPic, u.ViewSYPic, gData.Nissuu, gData.Jigensuu, 4.2, 2.5);
  for (int i = 0; i < 2; ++i) {
    Picture2[i]->PaintPicture(fPicClip1().GraphicCell(i), 0, 0, Picture2[i]->ScaleWidth(), Picture2[i]->ScaleHeight());
    Picture2[i]->update();
  }
  Picture1->setEnabled(true);
  setEnabled(true);
}

void frmClassT::Form_Resize() {
  if (!isEnabled() || WindowState() == WindowStateMinimized) return;
  const double h = std::max(kFloorPic, Height() - kAddH);
  const double w = std::max(kFloorPic, Width() - kAddW);
  Picture1->Move(Picture1->Left(), Picture1->Top(), w, h);
  // Only the normal state is remembered. A maximised sheet is laid out to its size without
  // replacing the saved one.
  if (WindowState() == WindowStateNormal) {
    UiState& u = gUi;
    u.ViewSXPic = static_cast<int32_t>(std::lround(w));
    u.ViewSYPic = static_cast<int32_t>(std::lround(h));
    SaveSetting(kAppName, "SIZE", "ViewSXPic", std::to_string(u.ViewSXPic));
    SaveSetting(kAppName, "SIZE", "ViewSYPic", std::to_string(u.ViewSYPic));
  }
  CellFont = fSheetCellFont(w, h, gData.Nissuu, gData.Jigensuu, 4.2, 2.5);
  Form_Paint();
}

void frmClassT::Form_Paint() {
  if (painting_) return;
  // The label, not the member, decides which class is shown, so a caller must set it before asking
  // for a paint.
  iClass = static_cast<int>(std::lround(Val(lblClass->text().toStdString())));
  const TimetableData& d = gData;
  if (iClass < 1 || iClass > d.ClassCnt || iClass >= static_cast<int>(d.ClassTbl.size())) {
    // Closing waits for the event loop, so the sheet is not unloaded while its own methods are
    // still running. With this as context, Qt drops the call if the sheet is destroyed first.
    QTimer::singleShot(0, this, [this] { Unload(); });
    return;
  }
  painting_ = true;
  QPointer<frmClassT> self(this);
  nameShow();
  const int16_t mode = d.ClassTbl[iClass].SheetMode;
  // A SheetMode of 23 splits into 2 and 3.
  TopDigit = static_cast<int16_t>(mode / 10);
  ModeDigit = static_cast<int16_t>(mode % 10);
  Picture1_Paint();
  DoEvents();
  // DoEvents may have destroyed the sheet, in which case the flag no longer exists.
  if (self) painting_ = false;
}

void frmClassT::Picture1_Paint() {
  // Kept from the latest drawing, so that clicks are measured against the cells on screen.
  geom_ = sShikenGridDraw(*Picture1, iClass, CellFont);
  Picture1->update();
}

void frmClassT::Form_DblClick() {
  iClass = static_cast<int>(std::lround(Val(lblClass->text().toStdString())));
  if (iClass < 1 || iClass > gData.ClassCnt) QTimer::singleShot(0, this, [this] { Unload(); });
}

void frmClassT::Command1_Click() { Unload(); }

void frmClassT::Command4_Click() { step(1); }
void frmClassT::Command5_Click() { step(-1); }

void frmClassT::step(int delta) {
  TimetableData& d = gData;
  const bool valid = iClass >= 1 && iClass <= d.ClassCnt && iClass < static_cast<int>(d.ClassTbl.size());
  const int16_t keep = valid ? d.ClassTbl[iClass].SheetMode : 0;
  int next = iClass + delta;
  // Going back wraps round and going forward does not. With 12 classes, back from 1 leads to 12,
  // while forward from 12 gives 13, which Form_Paint answers by closing the sheet.
  if (next <= 0) next = d.ClassCnt;
  // Past the last class nothing is written: the sheet closes at its refresh.
  const bool exists = next >= 1 && next <= d.ClassCnt && next < static_cast<int>(d.ClassTbl.size());
  // The next class takes over the current SheetMode, so the view stays the same while stepping.
  if (exists) d.ClassTbl[next].SheetMode = keep;
  if (const int other = exists ? otherSheet(formId(), next) : 0) {
    // The class already has a sheet: that one is restored and brought forward, and this one
    // closes, so stepping does not show a class twice.
    setFormWindowState(other, WindowStateNormal);
    formZOrder(other);
    Unload();
    return;
  }
  // Has to precede Form_Paint, which takes the index from the label.
  lblClass->setText(QString::number(next));
  Form_Paint();
}

void frmClassT::Picture1_MouseDown() { Pressed = true; }

void frmClassT::Picture1_MouseMove(double x, double y) {
  // The cell sizes are 0 until the first drawing and serve as divisors below.
  if (TipBusy || geom_.ColW == 0 || geom_.RowH == 0) return;
  TipBusy = true;
  // With columns 700 wide, x = 1500 gives floor(2.14) + 1 = day 3. Positions left of the grid
  // count as day 1.
  const int day = std::max(1, static_cast<int>(std::floor(x / geom_.ColW)) + 1);
  const int period = std::max(1, static_cast<int>(std::floor(y / geom_.RowH)) + 1);
  Picture1->setToolTip(QString::fromStdString(fShikenTip(iClass, day, period)));
  TipBusy = false;
}

void frmClassT::Picture1_MouseUp(int button, double x, double y) {
  const TimetableData& d = gData;
  if (iClass >= 1 && iClass < static_cast<int>(d.ClassTbl.size()) && d.ClassTbl[iClass].SheetMode == 10) return;
  // A release counts only after a press on the grid, and only once for each press.
  if (!Pressed) return;
  Pressed = false;
  int day = 0, period = 0;
  if (!fShikenSlotAt(geom_, x, y, day, period)) {
    gShiken.TestSJyuInfo.ReopenNo = 0;
    return;
  }
  QPointer<frmClassT> self(this);
  const int16_t g = sShikenRelease(iClass, button, day, period);
  // The release may have destroyed the sheet, hence self. A result of 0 or less keeps the previous
  // group.
  if (self && g > 0) CurrentSJyu = g;
}

}  // namespace hm
