/*
 * Shows the progress of a long operation in frmMsg and the text of the creation log in fmLOG.
 * frmMsg computes no progress itself: its timers fetch the share, the texts and the clock from the
 * run interface and draw them. Stopping goes the other way, through gRun.StopReq, which the stop
 * button and Esc set for the operation to notice. Both windows filter Esc through the same two
 * helpers.
 */
#include "mainwin/frmmsg.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

#include "common/globals.h"
#include "common/runlog.h"
#include "common/runui.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

constexpr int32_t kBarGreen = 0x00FF00;  // colour 10 of the 16-colour palette

// A strip of 8 animation cells: a dial whose hand turns one eighth per cell.
QImage animationStrip(bool lit) {
  constexpr int kCell = 32;
  QImage img(kCell * 8, kCell, QImage::Format_RGB32);
  img.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int n = 0; n < 8; ++n) {
    // The inset of 3 pixels keeps the 2-pixel outline inside its own cell; cell 1, for example,
    // spans x 32 to 63 and its dial 35 to 61.
    const QRectF r(n * kCell + 3, 3, kCell - 6, kCell - 6);
    p.setPen(QPen(QColor(40, 90, 160), 2));
    p.setBrush(lit ? QColor(200, 230, 255) : QColor(230, 230, 230));
    p.drawEllipse(r);
    p.setBrush(QColor(40, 90, 160));
    // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock, so the
    // negative span runs clockwise. Cell 0 covers 90 down to 45 degrees, starting at twelve
    // o'clock, and cell 2 starts at 0, three o'clock.
    p.drawPie(r, (90 - n * 45) * 16, -45 * 16);
  }
  return img;
}

bool isEsc(QEvent* e) {
  return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
}

// Outside a run Esc requests nothing, yet the event filters still swallow the key.
void escStops() {
  if (gData.BusyState == kBusyRun) gRun.StopReq = kStopRequested;
}

}  // namespace

// ---- frmMsg ----

frmMsg::frmMsg()
    : Form("frmMsg"), Timer1(this), Timer2(this, 1000, false), Timer3(this, 300, false), Timer4(this, 1000, false) {
  setCaption("ハルモのルカノ時間割");
  noControlBox();
  // A run repaints the live overview every second and the user may click it;
  // the countdown and 中 断 stay in view above it for the whole run.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->setWindowFlags(sub->windowFlags() | Qt::WindowStaysOnTopHint);

  lblMessage = new QLabel(QString::fromUtf8("実行中です。そのままお待ち下さい。"), this);
  lblMessage->setWordWrap(true);
  lblMessage->setFont(fJapaneseFont(10.8));
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Twips::place(lblMessage, 804, 240, 4452, 440);

  Pict1 = new PictureBox(this);
  Pict1->Move(120, 240, 492, 492);

  Label1 = new QLabel(this);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Twips::place(Label1, 840, 720, 2292, 252);

  comCHUDAN = new QPushButton(QString::fromUtf8("中 断"), this);
  Twips::place(comCHUDAN, 4440, 700, 852, 300);
  comCHUDAN->hide();
  connect(comCHUDAN, &QPushButton::clicked, this, [this] { comCHUDAN_Click(); });

  picBox = new PictureBox(this);
  picBox->AutoRedraw = true;
  picBox->Move(200, 1080, 5196, 372);
  picBox->hide();

  // A key press goes to the widget that has the focus, so the filter is put on the children as
  // well as on the form.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(comCHUDAN), static_cast<QWidget*>(Pict1),
                     static_cast<QWidget*>(picBox), static_cast<QWidget*>(lblMessage)})
    w->installEventFilter(this);

  // Timer2 and Timer4 share one countdown handler. Which of them is running matters elsewhere too:
  // Timer1_Timer takes an enabled Timer4 to mean the sweep.
  Timer1.Timer = [this] { Timer1_Timer(); };
  Timer2.Timer = [this] { countdownTick(Timer2); };
  Timer4.Timer = [this] { countdownTick(Timer4); };
  Timer3.Timer = [this] { Timer3_Timer(); };

  // Load.
  sRunWinLoaded();
  setWindowState(WindowStateNormal);
  Move(0, 0, 5620, 2000);
  PicClipm[0].setPicture(animationStrip(false));
  PicClipm[0].setCut(1, 8);
  PicClipm[1].setPicture(animationStrip(true));
  PicClipm[1].setCut(1, 8);
  frame_ = 0;
  // The unlit strip supplies only this first, still picture; from the first tick of Timer3 the
  // cells come from the lit one.
  Pict1->PaintPicture(PicClipm[0].GraphicCell(0), 0, 0, Pict1->ScaleWidth(), Pict1->ScaleHeight());
  Timer3.setEnabled(true);

  publish("comCHUDAN_Click", [this] { comCHUDAN_Click(); });
}

void frmMsg::Form_Unload(int& cancel) {
  (void)cancel;
  sRunWinUnloaded();
  Timer3.setEnabled(false);
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
  Timer4.setEnabled(false);
}

bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
  if (isEsc(event)) {
    escStops();
    return true;
  }
  return Form::eventFilter(watched, event);
}

void frmMsg::comCHUDAN_Click() { gRun.StopReq = kStopRequested; }

void frmMsg::Timer1_Timer() {
  // The box keeps its drawing, so the old bar and text must be wiped before each update.
  picBox->Cls();
  if (WindowState() != WindowStateNormal) setWindowState(WindowStateNormal);
  const bool sweep = Timer4.Enabled();
  const double share = fProgressShare(sweep);
  // A negative share means there is no bar to draw, only the text. A share of 0.25 fills the left
  // quarter of the box. The text is printed afterwards so that it lies on top of the bar.
  if (share >= 0) picBox->BoxFill(0, 0, picBox->ScaleWidth() * share, picBox->ScaleHeight(), kBarGreen);
  picBox->CurrentX = 40;
  picBox->CurrentY = 120;
  picBox->Print(fProgressText(sweep));
  DoEvents();
}

// One tick of the clock. fRunClockTick comes before the label is written, so the label shows the
// time after this tick. When it reports the time as used up, the window unloads itself, and
// Form_Unload tells the run interface through sRunWinUnloaded.
void frmMsg::countdownTick(FormTimer& timer) {
  setCaption(fRunCaption());
  if (WindowState() != WindowStateNormal) setWindowState(WindowStateNormal);
  const bool out = fRunClockTick();
  Label1->setText(QString::fromStdString(fTimeLeftText()));
  if (out) {
    timer.setInterval(0);
    Hide();
    Unload();
    // Leaves directly after Unload, so nothing more is done with a window that has been closed.
    return;
  }
  DoEvents();
}

void frmMsg::Timer2_Timer() { countdownTick(Timer2); }

void frmMsg::Timer3_Timer() {
  if (WindowState() != WindowStateNormal) setWindowState(WindowStateNormal);
  // Runs 0 to 7 and back to 0, one cell per tick. The constructor has already drawn cell 0, so the
  // first tick shows cell 1.
  frame_ = frame_ >= 7 ? 0 : frame_ + 1;
  Pict1->PaintPicture(PicClipm[1].GraphicCell(frame_), 0, 0, Pict1->ScaleWidth(), Pict1->ScaleHeight());
  DoEvents();
}

// ---- fmLOG ----

fmLOG::fmLOG() : Form("fmLOG") {
  setCaption("時間割作成のログ");
  Command1 = new QPushButton(QString::fromUtf8("閉じる"), this);
  Twips::place(Command1, 120, 60, 972, 300);
  connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
  Text1 = new QPlainTextEdit(this);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Text1)})
    w->installEventFilter(this);
  // The viewport is a widget of its own inside the text box, and the filter on the box does not
  // see its events.
  Text1->viewport()->installEventFilter(this);

  // Load: the text the log holds (empty unless a line was just written).
  showText(sLogText());
  Move(120, Top(), 5648, 4326);
  // Text1 has been given no place up to here; this call lays it out for the size just set.
  Form_Resize();
  publishValue("Text1.Text", [this] { return Text1->toPlainText().toStdString(); });
  // A call without an argument, or with one that is not a string, leaves the caption alone.
  publish("SetCaption", [this](const FormArgs& a) {
    if (const std::string* c = a.empty() ? nullptr : std::get_if<std::string>(&a[0])) setCaption(*c);
  });
}

// Line ends are reduced to \n first because toPlainText returns them that way; text with \r\n
// would otherwise never compare equal. Equal text returns early and so keeps the user's cursor and
// selection. New text puts the cursor at the end, where the latest lines are.
void fmLOG::showText(const std::string& text) {
  QString t = QString::fromStdString(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (Text1->toPlainText() == t) return;
  Text1->setPlainText(t);
  Text1->moveCursor(QTextCursor::End);
}

void fmLOG::Form_Unload(int& cancel) {
  (void)cancel;
  // The text lives in the window: the next line written starts a new log.
  sLogSet("");
}

void fmLOG::Form_Resize() {
  if (!Text1 || WindowState() != WindowStateNormal) return;
  // The margins leave room for the button above and the frame around. The starting size of 5648 by
  // 4326 gives a text box of 5328 by 3376; a window too small for a positive size keeps the last
  // layout.
  const double w = Width() - 320, h = Height() - 950;
  if (w > 0 && h > 0) Twips::place(Text1, 120, 480, w, h);
}

bool fmLOG::eventFilter(QObject* watched, QEvent* event) {
  if (isEsc(event)) {
    escStops();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace hm
