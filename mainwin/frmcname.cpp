#include "mainwin/frmcname.h"

#include <QKeyEvent>

#include "common/childwin.h"
#include "common/globals.h"
#include "common/runui.h"
#include "common/seigen.h"
#include "mainwin/combos.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmCName::frmCName() : Form("frmCName", Kind::Dialog) {
  if (mdi2018* m = mdi2018::instance()) setParent(m, Qt::Dialog);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption("時間割の作成");

  Label1[1] = new QLabel(this);
  Twips::place(Label1[1], 120, 120, 3700, 260);
  Label1[0] = new QLabel(QString::fromUtf8("試行時間の制限を秒単位で指定して下さい   （５～３２，０００秒）"), this);
  Label1[0]->setWordWrap(true);
  // Two lines of the window face need a little more than the layout's 372,
  // and the first line ends at the blanks only with 3420 of width, not 3252.
  Twips::place(Label1[0], 360, 440, 3420, 390);
  Text1 = new QLineEdit(QString::fromUtf8("300"), this);
  Twips::place(Text1, 1320, 924, 1212, 264);
  Text1->installEventFilter(this);
  Label1[2] = new QLabel(QString::fromUtf8("秒"), this);
  Twips::place(Label1[2], 2640, 960, 300, 240);
  CheckCHK = new QCheckBox(QString::fromUtf8("時間をかけて詳細に授業時数のチェックを行う"), this);
  CheckCHK->setFont(fJapaneseFont(7.8));
  Twips::place(CheckCHK, 240, 1400, 3640, 270);
  connect(CheckCHK, &QCheckBox::clicked, this, [this] { CheckCHK_Click(); });
  Command1[1] = new QPushButton(QString::fromUtf8("開　始"), this);
  Twips::place(Command1[1], 600, 1800, 1440, 320);
  setDefaultButton(Command1[1]);
  Command1[0] = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  Twips::place(Command1[0], 2400, 1800, 840, 320);
  for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

  // Load.
  setHeight(2700);
  setWidth(4000);
  subFormsUnloadHidden("frmCName");
  answer_ = 0;
  Label1[1]->setText(qs(gRunUi.SakuseiTarget + "時間割を作成します"));
  sFormPosSET(*this);
  if (gOpt.SEIGEN <= 0) gOpt.SEIGEN = 300;
  Text1->setText(qs(std::to_string(gOpt.SEIGEN)));
  CheckCHK->setChecked(false);
  gRun.DetailCheck = 0;
}

void frmCName::CheckCHK_Click() { gRun.DetailCheck = CheckCHK->isChecked() ? 1 : 0; }

void frmCName::Text1_LostFocus() {
  // The message box of a refused entry takes the focus away again.
  if (checking_ || closing_) return;
  checking_ = true;
  std::string text = Text1->text().toStdString();
  const bool ok = fSeigenSET(text);
  Text1->setText(qs(text));
  if (ok) DoEvents();
  else sTextSelFocus(*Text1);
  checking_ = false;
}

void frmCName::Command1_Click(int index) {
  // A close typed ahead of the button (in one batch with it) waits for its
  // road, which closes the window itself: the close box's question would
  // come in the middle of the start or cancel already asked for.
  const JobUnderWay job;
  DoEvents();
  Text1_LostFocus();
  // A refused entry does not stop the click: the run takes the stored limit.
  answer_ = index == 1 ? 2 : 1;
  closing_ = true;
  if (!Unload()) closing_ = false;
}

void frmCName::Form_Unload(int& cancel) {
  if (answer_ == 0) {
    const MsgAnswer a = MsgBox("時間割作成を実行しますか", MsgButtons::YesNoCancel, MsgIcon::None, "時間割の作成");
    if (a == MsgAnswer::Cancel) {
      cancel = 1;
      return;
    }
    closing_ = true;
    answer_ = a == MsgAnswer::Yes ? 2 : 1;
  }
  if (answer_ == 2) {
    gRunUi.TimeLeft = gOpt.SEIGEN;
    gData.DataChanged = 1;
  } else {
    gRunUi.TimeLeft = 0;
  }
}

bool frmCName::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) {
    if (event->type() == QEvent::FocusOut) {
      Text1_LostFocus();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Text1_LostFocus();
        return true;
      }
      if (key == Qt::Key_Escape) {
        Text1->setText(qs(std::to_string(gOpt.SEIGEN)));
        return true;
      }
    }
  }
  return Form::eventFilter(watched, event);
}

void frmCName::keyPressEvent(QKeyEvent* event) {
  // Esc during a run is the stop request, not the window's cancel button.
  if (event->key() == Qt::Key_Escape && gData.BusyState == kBusyRun) {
    gRun.StopReq = kStopRequested;
    return;
  }
  Form::keyPressEvent(event);
}

}  // namespace hm
