#include "mainwin/frmautoreport.h"

#include <QPointer>

#include "common/autoreport.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// The second line of the mask line.
constexpr double kMaskLineExtra = 240;
constexpr double kFrameH = 1932 + kMaskLineExtra;

QLabel* line(QWidget* parent, double top) {
  auto* l = new QLabel(parent);
  // Thirteen lines in a small window: a small face.
  l->setFont(fJapaneseFont(8));
  Twips::place(l, 120, top, 2400, 240);
  return l;
}

void setLine(QLabel* l, const std::string& text, bool red) {
  l->setText(QString::fromStdString(text));
  l->setStyleSheet(red ? QStringLiteral("color: rgb(240, 0, 0);") : QString());
}

}  // namespace

frmAutoReport::frmAutoReport() : Form("frmAutoReport"), Timer1(this, 1500, false) {
  setCaption("時間割情報");
  Frame1 = new QGroupBox(this);
  Frame2 = new QGroupBox(this);
  Frame3 = new QGroupBox(this);
  Twips::place(Frame1, 0, 0, 5532, 972);
  Twips::place(Frame2, 0, 960, 2766, kFrameH);
  Twips::place(Frame3, 2766, 960, 2766, kFrameH);
  for (int i = 0; i < 3; ++i) Label1[i] = line(Frame1, 180 + 240 * i);
  for (int i = 0; i < 7; ++i) Label2[i] = line(Frame2, 180 + 240 * i);
  // The mask line names up to four masks: it takes a second line when they
  // do not fit in one (see showMaskLine).
  Twips::place(Label2[6], 120, 180 + 240 * 6, 2400, 480);
  const double y3[] = {240, 500, 1120};
  for (int i = 0; i < 3; ++i) Label3[i] = line(Frame3, y3[i]);
  for (int i = 1; i < 3; ++i) {
    Label3[i]->setWordWrap(true);
    Label3[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(Label3[i], 120, y3[i], 2586, i == 1 ? 600 : 780);
  }
  Timer1.Timer = [this] { Timer1_Timer(); };
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("Hide", [this] { Hide(); });

  // Load. The longest line of the empty timetable ("　基本設定：未設定
  // [ファイル]-[新規]で設定") needs 6600 twips of window width at 8 pt, a
  // little more than the 5800 the layout gives; the mask line's second line
  // needs 240 twips more height than the layout's 3326.
  Move(0, 0, 6600, 3326 + kMaskLineExtra);
  if (mdi2018* m = mdi2018::instance()) m->menu("menuView").setChecked(true);
  gStatus.JohoFlag = -1;
  gStatus.InfoView = -1;
  Timer1.setEnabled(true);
  Form_Resize();
  Form_Paint();
}

void frmAutoReport::Form_Unload(int& cancel) {
  (void)cancel;
  Timer1.setEnabled(false);
  if (mdi2018* m = mdi2018::instance()) m->menu("menuView").setChecked(false);
  gStatus.JohoFlag = 0;
  gStatus.InfoView = 0;
}

void frmAutoReport::Form_Paint() {
  // The counts of the data shown, also right after an open: the tick would
  // bring them only later, and not at all while a box that the opening
  // raised (the overview's first tip) is open. A run keeps its own counts.
  if (gData.BusyState == kBusyIdle) sKomaCount();
  bool jyugyoOn = true, backup = false;
  if (mdi2018* m = mdi2018::instance()) {
    jyugyoOn = m->menu("menuJyugyo").Enabled();
    backup = m->menu("menuFile").Caption() == "自動バックアップ中";
  }
  const ReportLines r = fReportLines(jyugyoOn, backup);
  setCaption(r.caption);
  for (int i = 0; i < 3; ++i) setLine(Label1[i], r.label1[i], false);
  fileLine_ = QString::fromStdString(r.label1[0]);
  showFileLine();
  for (int i = 0; i < 7; ++i) setLine(Label2[i], r.label2[i], r.label2Red[i]);
  maskLine_ = QString::fromStdString(r.label2[6]);
  showMaskLine();
  for (int i = 0; i < 3; ++i) setLine(Label3[i], r.label3[i], false);
  DoEvents();
}

void frmAutoReport::Form_Resize() {
  if (!Frame1) return;
  const double w = Width();
  const double half = (w - 120) / 2;
  auto resize = [](QWidget* c, double width) {
    const double left = Twips::fromPixelsF(c->x()), top = Twips::fromPixelsF(c->y());
    Twips::place(c, left, top, width, Twips::fromPixelsF(c->height()));
  };
  resize(Frame1, w - 120);
  for (QLabel* l : Label1) resize(l, w - 336);
  resize(Frame2, half);
  resize(Frame3, half);
  Twips::place(Frame3, half + 6, 960, half, kFrameH);
  for (QLabel* l : Label2) resize(l, half - 180);
  for (QLabel* l : Label3) resize(l, half - 180);
  showFileLine();
  showMaskLine();
}

void frmAutoReport::showMaskLine() {
  // Too long for one line, the line breaks after the last "と" that leaves
  // the first line whole, so no mask's name is cut in two.
  QLabel* l = Label2[6];
  const QFontMetrics& fm = l->fontMetrics();
  const int room = l->contentsRect().width();
  QString shown = maskLine_;
  if (fm.horizontalAdvance(maskLine_) > room) {
    for (qsizetype k = maskLine_.lastIndexOf(QChar(0x3068)); k > 0; k = maskLine_.lastIndexOf(QChar(0x3068), k - 1))
      if (fm.horizontalAdvance(maskLine_.left(k + 1)) <= room) {
        shown = maskLine_.left(k + 1) + QLatin1Char('\n') + maskLine_.mid(k + 1);
        break;
      }
  }
  l->setText(shown);
}

void frmAutoReport::showFileLine() {
  QLabel* l = Label1[0];
  const QString shown = l->fontMetrics().elidedText(fileLine_, Qt::ElideMiddle, l->contentsRect().width());
  l->setText(shown);
  l->setToolTip(shown == fileLine_ ? QString() : fileLine_);
}

void frmAutoReport::Timer1_Timer() {
  ++gStatus.SearchTickCount;
  ++gStatus.RunTickCount;
  // While a message box is open the procedure behind it is halfway: the tick
  // only counts.
  if (!Visible() || gData.BusyState >= 1 || fModalOpen()) {
    DoEvents();
    return;
  }
  QPointer<frmAutoReport> self(this);
  Form_Paint();  // recounts
  if (!self) return;
  if (gOpt.GUIDEMSGB == 1) sGuideMsgDisp();
  mdi2018* m = mdi2018::instance();
  if (!m) return;
  if (!m->isEnabled() && gStatus.TeianState == 1) {
    m->setEnabled(true);
    gStatus.TeianState = 0;
  }
  if (!m->isEnabled() && gStatus.TeianState == 2) {
    if (Form* teian = fFormFind("frmTEIAN")) {
      teian->ZOrder();
      teian->setWindowState(WindowStateNormal);
      teian->Show();
    }
  }
}

}  // namespace hm
