#include "annual/nenforms.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>

#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenout.h"
#include "annual/core/nenrecord.h"
#include "annual/fmdinenkan.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm::nen {

namespace {

// Frame n (1..5) of the progress animation: an hourglass whose sand runs down.
QImage animationFrame(int n) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(96, 64, 32), 2));
  p.drawLine(6, 3, 26, 3);
  p.drawLine(6, 29, 26, 29);
  p.drawPolyline(QPolygon({QPoint(8, 3), QPoint(16, 16), QPoint(8, 29)}));
  p.drawPolyline(QPolygon({QPoint(24, 3), QPoint(16, 16), QPoint(24, 29)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(224, 176, 64));
  const int top = 4 + 2 * n, bottom = 28 - 2 * n;
  p.drawPolygon(QPolygon({QPoint(8 + (top - 3) * 8 / 13, top), QPoint(24 - (top - 3) * 8 / 13, top), QPoint(16, 16)}));
  p.drawPolygon(QPolygon({QPoint(16, bottom), QPoint(24 - (28 - bottom) * 8 / 13, 28), QPoint(8 + (28 - bottom) * 8 / 13, 28)}));
  return img;
}

}  // namespace

// ---- frmMsg ----

frmMsg::frmMsg() : Form("frmMsg"), Timer2(this, 0, false) {
  setCaption("年間実績");
  noControlBox();
  Pict1 = new PictureBox(this);
  Pict1->Move(120, 240, 492, 492);
  lblMessage = label(this, "実行中です。そのままお待ち下さい。", 600, 240, 3492, 600);
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage->setFont(fJapaneseFont(10.2));
  picBOX = new PictureBox(this);
  picBOX->Move(120, 1080, 4000, 372);
  picBOX->AutoRedraw = true;
  picBOX->hide();
  Timer2.Timer = [this] { Timer2_Timer(); };
  Move(0, 0, 4320, 1900);
  drawFrame(5);
}

void frmMsg::setMessage(const std::string& text) {
  lblMessage->setText(QString::fromStdString(text));
  lblMessage->adjustSize();
  lblMessage->setFixedWidth(Twips::toPixels(3492));
  repaint();
}

void frmMsg::drawFrame(int frame) {
  Pict1->Cls();
  Pict1->PaintPicture(animationFrame(frame), 15, 15);
  Pict1->repaint();
}

void frmMsg::Timer2_Timer() {
  NenPrnRun& pr = gNenPrn;
  picBOX->Cls();
  int total = pr.NenPrnTotal, done = pr.NenPrnDone;
  const std::string text = fNenProgressText(total, done, pr.NenPrnUnit);
  // The bar is drawn from the count before it is capped.
  picBOX->BoxFill(0, 0, static_cast<double>(pr.NenPrnDone) / std::max(total, 1) * 4000, 372, 0x008000);
  picBOX->CurrentX = 40;
  picBOX->CurrentY = 120;
  picBOX->Print(text);
}

// ---- frmReport ----

frmReport::frmReport() : Form("frmReport") {
  setCaption("現在の設定状況");
  Command1 = button(this, "ﾍﾙﾌﾟ", 2880, 120, 720, 300, QColor());
  Command2 = button(this, "閉じる", 2880, 480, 720, 300, QColor());
  setDefaultButton(Command2);
  connect(Command1, &QPushButton::clicked, this, [] { subNenHelp(0); });
  connect(Command2, &QPushButton::clicked, this, [this] { Unload(); });
  publish("Form_Paint", [this] { update(); });
  Move(0, 0, 3800, 2880);
  // Behind the other child windows.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->lower();
}

void frmReport::paintEvent(QPaintEvent* e) {
  Form::paintEvent(e);
  QPainter p(this);
  p.setFont(fJapaneseFont(kFormFontPoints));
  const int ascent = p.fontMetrics().ascent();
  for (const NenReportLine& l : fNenReportLines())
    p.drawText(Twips::toPixels(l.x), Twips::toPixels(l.y) + ascent, QString::fromStdString(l.text));
}

// ---- frmKidou ----

frmKidou::frmKidou() : Form("frmKidou", Kind::Dialog), Timer2(this, 1000, false) {
  // A dialog of the main window: the manager keeps it above that window
  // only, never above another program's windows (a message box there would
  // wait under it for an answer the user cannot see).
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  Command1[0] = button(this, "新規年間実績ファイルの作成", 120, 61, 2700, 400, QColor(192, 255, 255),
                       "あたらしく年間実績ファイルを作ります");
  Command1[1] = button(this, "直前の実績ファイルを開く", 2840, 61, 2640, 400, QColor(255, 224, 192));
  Command1[2] = button(this, "実績ファイルを指定して開く", 5500, 61, 2580, 400, QColor(192, 192, 255),
                       "年間実績ファイルを選択してオープンします");
  Combo1 = new QComboBox(this);
  Twips::place(Combo1, 120, 523, 4960, 330);
  Combo1->setFont(fJapaneseFont(10.8));
  Combo1->setToolTip(QStringLiteral("クリックしてファイルを選択します"));
  Command1[3] = button(this, "閉じる", 5160, 480, 2920, 400, QColor(255, 192, 192), "このウインドウを閉じます");
  for (int i = 0; i < 4; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  Picture1 = new PictureBox(this);
  Picture1->AutoSize = true;
  Picture1->Move(20, 960);
  Picture1->setPicture(fStartPicture(QStringLiteral("ハルモのルカノ時間割\n年間実績")));
  // No timer brings it to the front again: the manager keeps it above its
  // own window already, and a raise of the program's own came over another
  // program's window (and its message box) whenever it fell just after the
  // user went there, while this program still counted itself active.
  Timer2.Timer = [this] {
    Timer2.setEnabled(false);
    Hide();
    Unload();
  };

  // Load.
  const int num = GetSettingInt(kNenAppName, "Recent", "Num", 0);
  if (num <= 0) {
    Combo1->hide();
  } else {
    Combo1->setEnabled(false);
    Combo1->addItem(QStringLiteral("以前の年間実績ファイルを指定"));
    for (int k = 1; k <= num; ++k)
      Combo1->addItem(QString::fromStdString(GetSetting(kNenAppName, "Recent", std::to_string(k), "")));
    lastFile = Combo1->itemText(1).toStdString();
    Combo1->setCurrentIndex(0);
    DoEvents();
    Combo1->setEnabled(true);
  }
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
  Move(Left(), Top(), Picture1->Width() + 140, Picture1->Height() + 140 + Picture1->Top());
  subNenFormCenter(*this);
  ZOrder();
  Command1[1]->setEnabled(!lastFile.empty());
  if (!lastFile.empty()) Command1[1]->setToolTip(QString::fromStdString(lastFile + "を開きます"));
}

void frmKidou::paintEvent(QPaintEvent* e) {
  Form::paintEvent(e);
  QPainter p(this);
  p.setPen(QPen(QColor(128, 128, 255), 4));
  p.drawRect(QRectF(Twips::toPixelsF(30) + 2, 2, Twips::toPixelsF(8140) - 4, Twips::toPixelsF(975) - 4));
}

void frmKidou::Command1_Click(int index) {
  // The road turns the loop before the window it opens comes: a close of the
  // main window asked meanwhile waits until that window is up, and asks then.
  const JobUnderWay job;
  fmdiNenkan* main = fmdiNenkan::instance();
  Hide();
  DoEvents();
  if (index != 3) DoEvents();
  if (main) {
    if (index == 0) main->fmdiFileItem_Click(0);
    else if (index == 1) main->menuRecent_Click(1);
    else if (index == 2) main->fmdiFileItem_Click(1);
  }
  Unload();
}

void frmKidou::Combo1_Click() {
  const int index = Combo1->currentIndex();
  if (!Combo1->isEnabled() || index <= 0) return;
  lastFile = Trim(Combo1->currentText().toStdString());
  Hide();
  // The file is opened once the list's change is behind it: the open unloads
  // every window, this one and its list with it, and Qt still works on the
  // list as the change's signal returns.
  QTimer::singleShot(0, fmdiNenkan::instance(), [index] {
    if (fmdiNenkan* main = fmdiNenkan::instance()) main->menuRecent_Click(index);
  });
  Timer2.setEnabled(true);
}

void frmKidou::Form_Unload(int& cancel) {
  (void)cancel;
  subNenPointer(0);
}

// ---- frmSinki ----

frmSinki::frmSinki() : Form("frmSinki", Kind::Dialog) {
  setCaption("年間実績の設定");
  // The right-aligned labels reach left of 120 so that their texts fit.
  Label1 = label(this, "年度（西暦４桁）", 40, 156, 1240, 240, true);
  txtNendo = new QLineEdit(this);
  Twips::place(txtNendo, 1320, 120, 1092, 264);
  Label3 = label(this, "(1901～2099)", 2520, 156, 1200, 240);
  Label2 = label(this, "時間割ファイル", 40, 516, 1240, 240, true);
  txtJikanFile = new QLineEdit(this);
  Twips::place(txtJikanFile, 1320, 480, 2892, 264);
  Check1 = new QCheckBox(QStringLiteral("帯（スライド）時間割で運用する"), this);
  Twips::place(Check1, 240, 900, 3600, 252);
  ComOkCan[0] = button(this, "Ｏ　Ｋ", 360, 1260, 1092, 336, QColor());
  ComOkCan[1] = button(this, "ｷｬﾝｾﾙ", 1680, 1260, 1092, 336, QColor());
  ComOkCan[2] = button(this, "参　照", 3000, 1260, 1092, 336, QColor());
  setDefaultButton(ComOkCan[0]);
  for (int i = 0; i < 3; ++i) connect(ComOkCan[i], &QPushButton::clicked, this, [this, i] { ComOkCan_Click(i); });
  connect(Check1, &QCheckBox::toggled, this, [](bool on) { gNen.st.obiDefault = on ? 1 : 0; });

  // Load.
  Move(Left(), Top(), 4344, 1716);
  subNenFormCenter(*this);
  if (Form* r = fFormFind("frmReport")) r->Hide();
  txtJikanFile->setText(QString::fromStdString(gNen.head.ttPath));
  txtNendo->setText(QString::fromStdString(fNenSinkiYear()));
  Check1->setChecked(gNen.st.obiDefault == 1);
}

void frmSinki::ComOkCan_Click(int index) {
  if (index == 2) {
    const QString kept = txtJikanFile->text();
    const std::string path = fncNenkanFileDlg(1);
    txtJikanFile->setText(path.empty() ? kept : QString::fromStdString(path));
    return;
  }
  result = index == 0 ? 1 : 2;
  if (!Unload()) result = 0;
}

void frmSinki::Form_Unload(int& cancel) {
  // A record built, by O K or by はい to the question, is a record to be
  // saved: the close or command that follows asks to save it.
  if (result == 0) {
    result = fNenCloseAsk("設定内容を保存しますか？", "年間実績の設定");
    if (result == 0) {
      cancel = 1;
      return;
    }
  }
  if (result == 2) return;
  bool focusYear = true;
  const std::string path = txtJikanFile->text().toStdString();
  const std::string message = fNenSinkiCheck(txtNendo->text().toStdString(), path, focusYear);
  if (!message.empty()) {
    MsgBox(message, MsgButtons::OK, MsgIcon::Critical, "年間実績の設定（入力エラー）");
    if (focusYear) txtNendo->setFocus();
    else ComOkCan[2]->setFocus();
    cancel = 1;
    result = 0;
    return;
  }
  // The build turns the loop (its progress window): a main close asked
  // meanwhile waits for the record built, and so asks to save it.
  const JobUnderWay job;
  sNenSinkiBuild(static_cast<int>(Val(Trim(txtNendo->text().toStdString()))), path, gNen.st.obiDefault == 1);
  gNen.st.modified = 1;
  subNenMenuEnable();
  if (fmdiNenkan* main = fmdiNenkan::instance()) main->setCaption(std::string(kNenCaption) + " (新規)");
  if (Form* r = fFormLoad("frmReport")) r->Show();
}

}  // namespace hm::nen
