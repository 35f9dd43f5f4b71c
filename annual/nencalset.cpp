/*
 * Shows the annual calendar month by month and edits its days in a working copy,
 * gNen.calendarWork, which frmCalSet opens when it is built and closes when it unloads. A click on
 * a day is matched against the month's grid, that day's values are prepared in gNen.st, and a
 * dialog is opened; the month is drawn again when the dialog returns. frmCalChilSet fills itself
 * from the prepared day and applies one set of values to a range of dates. The day must therefore
 * be prepared before that dialog is built.
 */
#include "annual/nencalset.h"

#include <QMouseEvent>
#include <QPainter>

#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenkikan.h"
#include "annual/nenwin.h"
#include "platform/dialogs.h"
#include "platform/color.h"
#include "platform/qt/color.h"
#include "platform/forms.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm::nen {

namespace {

// The weekday headings Monday to Sunday.
QImage weekdayHeading(int i) {
  static const char* const kNames[7] = {"月", "火", "水", "木", "金", "土", "日"};
  QImage img(40, 16, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared before the text is drawn.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(i == 6 ? QColor(192, 0, 0) : i == 5 ? QColor(0, 0, 192) : QColor(0, 0, 0));
  p.drawText(img.rect(), Qt::AlignCenter, QString::fromUtf8(kNames[i]));
  return img;
}

constexpr int32_t kStripRed = RGB(255, 0, 0), kStripCyan = RGB(0, 255, 255), kStripYellow = RGB(255, 255, 0);

int32_t stripColour(int status) {
  // A status that is neither none nor a lesson is drawn yellow, as events are.
  return status == kNenStatNone ? kStripRed : status == kNenStatLesson ? kStripCyan : kStripYellow;
}

// Kept within 1 to 8, so the strip has at least one box and stays within the eight periods that
// Form_Unload copies: 0 in the head gives 1, and 10 gives 8.
int periodCount() { return std::clamp<int>(gNen.head.periods, 1, 8); }

}  // namespace

void sNenCalBoxesDraw(DrawSurface& s, const std::vector<NenCalBox>& boxes) {
  const double size = s.FontSize;
  // Each text stays inside its box: a memo or an event name such as
  // 振り替え休日 is set smaller rather than cut, and cut only below 7 pt.
  const auto fitted = [&s, size](const std::string& text, double right, double of) {
    // The size is set back after each text, so a scaled or fitted one does not shrink the next.
    // The room is measured from CurrentX, so a text that follows another on its line gets only
    // what is left.
    s.FontSize = size * of;
    s.Print(fFontToFit(s, text, right - s.CurrentX), false);
    s.FontSize = size;
  };
  for (const NenCalBox& b : boxes) {
    // Columns are 1000 twips apart and rows 700. Column 2, row 1 gives a box from 2020 to 2920
    // across and 1170 to 1800 down, with its text lines at 1200, 1400 and 1600.
    const double x = b.col * 1000 + 20, y = b.row * 700, right = b.col * 1000 + 920;
    s.BoxFill(x, y + 470, right, y + 1100, b.color);
    s.CurrentX = x;
    s.CurrentY = y + 500;
    fitted(b.dayText, right, 1.0);
    // Goes on the day text's line: CurrentX is not set back, and the smaller size helps both fit.
    if (!b.minutes.empty()) fitted(b.minutes, right, 0.9);
    s.CurrentX = x;
    s.CurrentY = y + 700;
    fitted(b.memo, right, 1.0);
    s.CurrentX = x;
    s.CurrentY = y + 900;
    fitted(b.event, right, 1.0);
  }
}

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
  setDefaultButton(ComOkCancel[0]);
  picCalender = new PictureBox(this);
  picCalender->AutoRedraw = true;
  // The ground is the window's face, as a picture box has by default: the
  // white boxes of the school days stand out from it.
  picCalender->setBackColor(fromQColor(palette().color(QPalette::Window)));
  picCalender->Move(0, 480, 7000, 4680);
  picCalender->MouseDown = [this](int, int, double x, double y) { picCalender_MouseDown(x, y); };
  for (int i = 0; i < 2; ++i) connect(ComCal[i], &QPushButton::clicked, this, [this, i] { ComCal_Click(i); });
  for (int i = 0; i < 4; ++i) connect(ComOkCancel[i], &QPushButton::clicked, this, [this, i] { ComOkCancel_Click(i); });
  publish("MonthDraw", [this] { subpicCalenderDISP(); });
  publish("DayPrepare", [this](const FormArgs& a) {
    const int d = a.empty() ? 1 : static_cast<int>(std::get<int32_t>(a[0]));
    // No column was clicked here, so the weekday comes from the day's own record. An index outside
    // calendarWork gives weekday 0 instead of reading past the end.
    dayPrepare(d, d >= 1 && d < static_cast<int>(gNen.calendarWork.size()) ? gNen.calendarWork[d].weekday : 0);
  });

  // Load.
  subNenPointer(11);
  fmdiNenkan* main = fmdiNenkan::instance();
  // Copied once: a later change of calendarMode does not alter an open view. Without a main window
  // the mode is 0.
  mode_ = main ? main->calendarMode : 0;
  setCaption(recordMode() ? "授業実績の入力" : "カレンダ設定");
  help_ = recordMode() ? 6700 : 6500;
  sHelpTopicSET(this, help_);
  Move(0, 0, 7104, 5552);
  // Opens the working copy before the first month is drawn below; Form_Unload closes it.
  sNenCalWorkOpen(mode_);
  cmbNenGetu->setEnabled(false);
  // The months are numbered from 1 and the list from 0, so the code adds 1 to the list index
  // wherever it needs a month. The signal is connected only after the filling, since the first
  // item added to an empty QComboBox already changes its index.
  for (int m = 1; m <= 12; ++m) cmbNenGetu->addItem(QString::fromStdString(gNen.head.months[m].label));
  cmbNenGetu->setEnabled(true);
  connect(cmbNenGetu, &QComboBox::currentIndexChanged, this, [this] { cmbNenGetu_Click(); });
  const int at = std::clamp<int>(gNen.st.calendarMonth, 0, 11);
  // Setting the index a QComboBox already has sends no signal. After the filling it stands at 0,
  // so for the first month the handler is called directly; otherwise nothing would be drawn.
  if (cmbNenGetu->currentIndex() == at) cmbNenGetu_Click();
  else cmbNenGetu->setCurrentIndex(at);
  subNenPointer(0);
}

void frmCalSet::cmbNenGetu_Click() {
  // The drawing runs DoEvents, so the list is switched off meanwhile to keep another month from
  // being chosen halfway through. A disabled widget loses the focus, which is why it is given back
  // at the end.
  cmbNenGetu->setEnabled(false);
  sNenMonthGrid(cmbNenGetu->currentIndex() + 1, grid);
  subpicCalenderDISP();
  cmbNenGetu->setEnabled(true);
  if (cmbNenGetu->isVisible()) cmbNenGetu->setFocus();
}

void frmCalSet::ComCal_Click(int index) {
  const int at = cmbNenGetu->currentIndex();
  // Stops at the first and the last month without wrapping round. The changed index starts
  // cmbNenGetu_Click through its signal, so nothing is drawn here.
  if (index == 0 && at > 0) cmbNenGetu->setCurrentIndex(at - 1);
  if (index == 1 && at < 11) cmbNenGetu->setCurrentIndex(at + 1);
}

void frmCalSet::subpicCalenderDISP() {
  PictureBox& pic = *picCalender;
  pic.Cls();
  DoEvents();
  // The headings use the same 1000-twip columns as the day boxes: 水, with i = 2, is placed at
  // 2250.
  for (int i = 0; i < 7; ++i) pic.PaintPicture(weekdayHeading(i), i * 1000 + 250, 20);
  sNenCalBoxesDraw(pic, fNenMonthBoxes(grid, recordMode()));
  pic.update();
  DoEvents();
}

void frmCalSet::dayPrepare(int d, int c) {
  dayOpened = 1;
  gNen.st.captionPrefix = fNenCalCaptionPrefix(d, c);
  sNenCalDayPrepare(d, recordMode());
}

void frmCalSet::picCalender_MouseDown(double x, double y) {
  // The dialog below runs the event loop while it is open, so a second click can arrive before the
  // first is done; it is dropped.
  if (clickBusy_) {
    DoEvents();
    return;
  }
  clickBusy_ = true;
  int c = 0;
  const int d = fNenCalHit(grid, static_cast<int>(x), static_cast<int>(y), &c);
  // 0 means the click hit no day. The busy flag has to be cleared on this way out too, or later
  // clicks would be ignored.
  if (d == 0) {
    clickBusy_ = false;
    return;
  }
  dayPrepare(d, c);
  fFormShow(recordMode() ? "frmCalChilSet2" : "frmCalChilSet", true);
  // The view may have been unloaded while the dialog was up; then there is nothing left to draw.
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
      // 1 stands for O K and 2 for ｷｬﾝｾﾙ. It is set before Unload, because Form_Unload reads it.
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
  // Only ｷｬﾝｾﾙ passes true. Closing the window without a button counts as O K. The month goes
  // along as the list's index, 0 to 11.
  sNenCalWorkClose(result == 2, cmbNenGetu->currentIndex());
}

frmCalChilSet::frmCalChilSet() : Form("frmCalChilSet", Kind::Dialog) {
  setCaption("休業・行事の一括設定");
  sHelpTopicSET(this, 6500);
  const int periods = periodCount();
  // Keeps cmbNenGetu_Click from resetting the day lists while the constructor fills them.
  filling_ = true;
  ComOkCancel[0] = button(this, "O K", 0, 20, 800, 360, QColor());
  ComOkCancel[1] = button(this, "ｷｬﾝｾﾙ", 820, 20, 800, 360, QColor());
  ComOkCancel[2] = button(this, "ﾍﾙﾌﾟ", 1640, 20, 800, 360, QColor());
  setDefaultButton(ComOkCancel[0]);
  for (int i = 0; i < 3; ++i) connect(ComOkCancel[i], &QPushButton::clicked, this, [this, i] { ComOkCancel_Click(i); });
  struct Legend {
    int index;
    const char* text;
    // The index is also the status that a click on the legend gives to the periods, and the one
    // its colour is taken from. There is no entry for 2.
    double boxX, labelX;
  } const legends[3] = {{1, "授業", 2480, 2700}, {0, "休業", 3101, 3316}, {3, "行事", 3723, 3960}};
  for (const Legend& l : legends) {
    picBOX[l.index] = new PictureBox(this);
    picBOX[l.index]->AutoRedraw = true;
    picBOX[l.index]->Move(l.boxX, 100, 200, 240);
    picBOX[l.index]->setBackColor(stripColour(l.index));
    picBOX[l.index]->Click = [this, i = l.index] { picBOX_Click(i); };
    Label1[l.index] = label(this, l.text, l.labelX, 120, 560, 240);
    // A QLabel has no click signal, so eventFilter catches the mouse press and treats it as a
    // click on the coloured box.
    Label1[l.index]->installEventFilter(this);
  }
  Label3[0] = label(this, "メモ", 120, 510, 460, 240);
  txtGyoji[0] = new QLineEdit(this);
  // Ends before the label "行事" of the event box.
  Twips::place(txtGyoji[0], 600, 480, 1620, 300);
  Label2[0] = label(this, "行事", 2280, 510, 460, 240);
  txtGyoji[1] = new QLineEdit(this);
  Twips::place(txtGyoji[1], 2760, 480, 1800, 300);
  picDaySet = new PictureBox(this);
  picDaySet->AutoRedraw = true;
  picDaySet->Move(0, 840, periods * 600 + 100, 850);
  picDaySet->MouseDown = [this](int, int, double x, double y) { picDaySet_MouseDown(x, y); };
  Label2[2] = label(this, "設定開始日付", 120, 1800, 1320, 240);
  Label2[1] = label(this, "設定終了日付", 1920, 1800, 1320, 240);
  const double left[2] = {240, 1920};
  for (int k = 0; k < 2; ++k) {
    cmbNenGetu[k] = new QComboBox(this);
    Twips::place(cmbNenGetu[k], left[k], 2040, 1200, 300);
    hinichi[k] = new QComboBox(this);
    Twips::place(hinichi[k], left[k], 2400, 1200, 300);
  }
  Label3[2] = label(this, "－", 1440, 2100, 480, 240);
  Label3[1] = label(this, "－", 1440, 2460, 480, 240);
  Label3[1]->setAlignment(Qt::AlignCenter);
  Label3[2]->setAlignment(Qt::AlignCenter);
  struct Opt {
    int code;
    const char* text;
    // The code is the lesson length divided by five: 9 for 45 minutes, 6 for 30, 5 for 25 and 3
    // for 15. 0 stands for the normal length.
    double top;
  } const options[5] = {{0, "通常授業", 1800}, {9, "４５分授業", 2040}, {6, "３０分授業", 2280}, {5, "２５分授業", 2520},
                        {3, "１５分授業", 2760}};
  for (const Opt& o : options) {
    Option1[o.code] = new QRadioButton(QString::fromUtf8(o.text), this);
    Twips::place(Option1[o.code], 3240, o.top, 1400, 240);
    connect(Option1[o.code], &QRadioButton::toggled, this, [this] { changed = true; });
  }
  Option1[0]->setChecked(true);
  Check1 = new QCheckBox(QStringLiteral("土曜と日曜は設定を行わない"), this);
  Twips::place(Check1, 240, 2760, 2900, 300);

  // Load.
  Move(Left(), Top(), periods * 600 + 180 < 4600 ? 4660 : periods * 600 + 180, 3620);
  for (int k = 0; k < 2; ++k)
    for (int m = 1; m <= 12; ++m) cmbNenGetu[k]->addItem(QString::fromStdString(gNen.head.months[m].label));
  const int d = gNen.st.currentDay;
  // A day outside calendarWork gives a default record, and the limits on month and day below keep
  // the list indexes from going negative.
  const NenDayRec day = d >= 1 && d < static_cast<int>(gNen.calendarWork.size()) ? gNen.calendarWork[d] : NenDayRec{};
  const int m = std::clamp<int>(day.monthIndex, 1, 12);
  for (int k = 0; k < 2; ++k) {
    cmbNenGetu[k]->setCurrentIndex(m - 1);
    // The day list depends on the month, so it is filled before the day is chosen in it. Both
    // dates start on the prepared day.
    sNenDayListFill(hinichi[k], m);
    hinichi[k]->setCurrentIndex(std::max<int>(day.day, 1) - 1);
    connect(cmbNenGetu[k], &QComboBox::currentIndexChanged, this, [this, k] { cmbNenGetu_Click(k); });
    connect(hinichi[k], &QComboBox::currentIndexChanged, this, [this] { changed = true; });
  }
  subNenFormCenter(*this);
  drawStrip();
  txtGyoji[0]->setText(QString::fromStdString(Trim(day.memo)));
  txtGyoji[1]->setText(QString::fromStdString(Trim(day.event)));
  // Only these five codes have a button, so another length falls back to 0, the normal lesson.
  const int code = day.length == 3 || day.length == 5 || day.length == 6 || day.length == 9 ? day.length : 0;
  Option1[code]->setChecked(true);
  for (QLineEdit* t : txtGyoji) connect(t, &QLineEdit::textChanged, this, [this] { changed = true; });
  filling_ = false;
  // Loading itself counts as a change: closing by the close box always asks.
  changed = true;
}

// Returning true ends the press here once a legend label has taken it; other events go on to the
// base class.
bool frmCalChilSet::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress)
    for (int i : {0, 1, 3})
      if (o == Label1[i]) {
        picBOX_Click(i);
        return true;
      }
  return Form::eventFilter(o, e);
}

void frmCalChilSet::cmbNenGetu_Click(int index) {
  if (filling_) return;
  filling_ = true;
  sNenDayListFill(hinichi[index], cmbNenGetu[index]->currentIndex() + 1);
  // A new start month begins at its first day and a new end month at its last, so choosing the
  // same month twice covers the whole month.
  hinichi[index]->setCurrentIndex(index == 0 ? 0 : hinichi[index]->count() - 1);
  filling_ = false;
  changed = true;
}

void frmCalChilSet::drawStrip() {
  PictureBox& pic = *picDaySet;
  pic.Cls();
  for (int b = 1; b <= periodCount(); ++b) {
    // Each period has 600 twips, of which 540 are coloured: period 3 runs from 1220 to 1760.
    pic.BoxFill(b * 600 - 580, 240, b * 600 - 40, 750, stripColour(gNen.st.dayStatus[b]));
    pic.CurrentX = b * 600 - 580;
    pic.CurrentY = 20;
    pic.Print(std::to_string(b) + "時限");
  }
  pic.update();
}

void frmCalChilSet::picDaySet_MouseDown(double x, double y) {
  // The top 240 twips hold the period names and take no clicks.
  if (y <= 240) return;
  // x = 1300 gives 1300 / 600 = 2, plus 1: period 3. The picture is 100 twips wider than its
  // cells, so with six periods x = 3650 gives 7, which the next line rejects.
  const int a = static_cast<int>(x / 600) + 1;
  if (a < 1 || a > periodCount()) return;
  changed = true;
  // The new status goes into gNen.st at once, but it reaches the calendar only when Form_Unload
  // applies it.
  gNen.st.dayStatus[a] = static_cast<int16_t>(fNenStripNext(gNen.st.dayStatus[a]));
  drawStrip();
}

void frmCalChilSet::picBOX_Click(int index) {
  changed = true;
  // index is the status itself, 0, 1 or 3. Periods beyond those shown keep their value.
  for (int p = 1; p <= periodCount(); ++p) gNen.st.dayStatus[p] = static_cast<int16_t>(index);
  drawStrip();
}

void frmCalChilSet::ComOkCancel_Click(int index) {
  if (index == 2) {
    subNenHelp(6500);
    return;
  }
  // Set before Unload: Form_Unload takes 0 to mean that no button was pressed and would ask.
  result = index == 0 ? 1 : 2;
  Unload();
}

void frmCalChilSet::Form_Unload(int& cancel) {
  if (result == 0) {
    // Reached when the window is closed without O K or ｷｬﾝｾﾙ. An answer of 0 keeps the dialog
    // open, and since result is then still 0, the next attempt asks again. Only 1 goes on to apply
    // the values.
    result = fNenCloseAsk("指定期間のカレンダに設定しますか？", "カレンダ設定入力");
    if (result == 0) {
      cancel = 1;
      return;
    }
  }
  if (result != 1) return;
  NenCalChilValues v;
  for (int code : {0, 3, 5, 6, 9})
    if (Option1[code]->isChecked()) v.length = code;
  // Copies all eight periods, not just those on the strip; the ones not shown carry what gNen.st
  // already held.
  for (int p = 1; p <= 8; ++p) v.status[p] = gNen.st.dayStatus[p];
  v.memo = txtGyoji[0]->text().toStdString();
  v.event = txtGyoji[1]->text().toStdString();
  v.skipWeekend = Check1->isChecked();
  // The lists count from 0, months and days from 1: the fourth month with its tenth day has the
  // indexes 3 and 9 and is passed as 4 and 10.
  const NenRange r{cmbNenGetu[0]->currentIndex() + 1, hinichi[0]->currentIndex() + 1, cmbNenGetu[1]->currentIndex() + 1,
                   hinichi[1]->currentIndex() + 1};
  sNenCalChilApply(r, v);
}

}  // namespace hm::nen
