#include "annual/nencalset.h"

#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include <QPainter>
#include "platform/forms.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm::nen {

namespace {

// The weekday headings Monday to Sunday.
QImage weekdayHeading(int i) {
  static const char* const kNames[7] = {"月", "火", "水", "木", "金", "土", "日"};
  QImage img(40, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(i == 6 ? QColor(192, 0, 0) : i == 5 ? QColor(0, 0, 192) : QColor(0, 0, 0));
  p.drawText(img.rect(), Qt::AlignCenter, QString::fromUtf8(kNames[i]));
  return img;
}

}  // namespace

frmCalSet::frmCalSet() : Form("frmCalSet") {
  Label1 = label(this, "年／月", 60, 180, 620, 240);
  ComCal[0] = button(this, "▲", 700, 120, 372, 276, QColor());
  cmbNenGetu = new QComboBox(this);
  Twips::place(cmbNenGetu, 1100, 120, 1332, 276);
  ComCal[1] = button(this, "▼", 2460, 120, 372, 276, QColor());
  ComOkCancel[0] = button(this, "O K", 2900, 100, 972, 330, QColor());
  ComOkCancel[1] = button(this, "ｷｬﾝｾﾙ", 3900, 96, 972, 330, QColor());
  ComOkCancel[2] = button(this, "ヘルプ", 4900, 96, 972, 330, QColor());
  ComOkCancel[3] = button(this, "計算期間", 5900, 96, 972, 330, QColor());
  ComOkCancel[0]->setDefault(true);
  picCalender = new PictureBox(this);
  picCalender->AutoRedraw = true;
  picCalender->Move(0, 480, 7000, 4680);
  picCalender->MouseDown = [this](int, int, double x, double y) { picCalender_MouseDown(x, y); };
  for (int i = 0; i < 2; ++i) connect(ComCal[i], &QPushButton::clicked, this, [this, i] { ComCal_Click(i); });
  for (int i = 0; i < 4; ++i) connect(ComOkCancel[i], &QPushButton::clicked, this, [this, i] { ComOkCancel_Click(i); });
  publish("MonthDraw", [this] { subpicCalenderDISP(); });
  publish("DayPrepare", [this](const FormArgs& a) {
    const int d = a.empty() ? 1 : static_cast<int>(std::get<int32_t>(a[0]));
    dayPrepare(d, d >= 1 && d < static_cast<int>(gNen.calendarWork.size()) ? gNen.calendarWork[d].weekday : 0);
  });

  // Load.
  subNenPointer(11);
  fmdiNenkan* main = fmdiNenkan::instance();
  mode_ = main ? main->calendarMode : 0;
  setCaption(recordMode() ? "授業実績の入力" : "カレンダ設定");
  help_ = recordMode() ? 6700 : 6500;
  Move(0, 0, 7104, 5552);
  sNenCalWorkOpen();
  cmbNenGetu->setEnabled(false);
  for (int m = 1; m <= 12; ++m) cmbNenGetu->addItem(QString::fromStdString(gNen.head.months[m].label));
  cmbNenGetu->setEnabled(true);
  connect(cmbNenGetu, &QComboBox::currentIndexChanged, this, [this] { cmbNenGetu_Click(); });
  const int at = std::clamp<int>(gNen.st.calendarMonth, 0, 11);
  if (cmbNenGetu->currentIndex() == at) cmbNenGetu_Click();
  else cmbNenGetu->setCurrentIndex(at);
  subNenPointer(0);
}

void frmCalSet::cmbNenGetu_Click() {
  cmbNenGetu->setEnabled(false);
  sNenMonthGrid(cmbNenGetu->currentIndex() + 1, grid);
  subpicCalenderDISP();
  cmbNenGetu->setEnabled(true);
  if (cmbNenGetu->isVisible()) cmbNenGetu->setFocus();
}

void frmCalSet::ComCal_Click(int index) {
  const int at = cmbNenGetu->currentIndex();
  if (index == 0 && at > 0) cmbNenGetu->setCurrentIndex(at - 1);
  if (index == 1 && at < 11) cmbNenGetu->setCurrentIndex(at + 1);
}

void frmCalSet::subpicCalenderDISP() {
  PictureBox& pic = *picCalender;
  pic.Cls();
  DoEvents();
  for (int i = 0; i < 7; ++i) pic.PaintPicture(weekdayHeading(i), i * 1000 + 250, 20);
  const double size = pic.FontSize;
  for (const NenCalBox& b : fNenMonthBoxes(grid, recordMode())) {
    const double x = b.col * 1000 + 20, y = b.row * 700;
    pic.BoxFill(x, y + 470, b.col * 1000 + 920, y + 1100, b.color);
    pic.CurrentX = x;
    pic.CurrentY = y + 500;
    pic.Print(b.dayText, b.minutes.empty());
    if (!b.minutes.empty()) {
      pic.FontSize = size * 0.9;
      pic.Print(b.minutes);
      pic.FontSize = size;
    }
    pic.CurrentX = x;
    pic.CurrentY = y + 700;
    pic.Print(b.memo);
    pic.CurrentX = x;
    pic.CurrentY = y + 900;
    pic.Print(b.event);
  }
  pic.update();
  DoEvents();
}

void frmCalSet::dayPrepare(int d, int c) {
  dayOpened = 1;
  gNen.st.captionPrefix = fNenCalCaptionPrefix(d, c);
  sNenCalDayPrepare(d, recordMode());
}

void frmCalSet::picCalender_MouseDown(double x, double y) {
  if (clickBusy_) {
    DoEvents();
    return;
  }
  clickBusy_ = true;
  int c = 0;
  const int d = fNenCalHit(grid, static_cast<int>(x), static_cast<int>(y), &c);
  if (d == 0) {
    clickBusy_ = false;
    return;
  }
  dayPrepare(d, c);
  fFormShow(recordMode() ? "frmCalChilSet2" : "frmCalChilSet", true);
  if (!isLoaded()) return;
  DoEvents();
  subpicCalenderDISP();
  clickBusy_ = false;
  ZOrder();
  DoEvents();
}

void frmCalSet::ComOkCancel_Click(int index) {
  switch (index) {
    case 0:
    case 1:
      result = index + 1;
      Unload();
      break;
    case 2: subNenHelp(help_); break;
    case 3: fFormShow("frmKikan", true); break;
    default: break;
  }
}

void frmCalSet::Form_Unload(int& cancel) {
  (void)cancel;
  sNenCalWorkClose(result == 2, cmbNenGetu->currentIndex(), mode_);
}

}  // namespace hm::nen
