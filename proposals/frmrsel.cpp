/*
 * Offers the candidates of gSearch as radio buttons in a modal dialog and returns the number of
 * the chosen one. Each click stores the number at file level as well as in the window, and
 * chooseRoomPush reads it from there after Show. The main window is disabled by the constructor
 * and enabled again by Form_Unload.
 */
#include "proposals/frmrsel.h"

#include <QPointer>

#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"

namespace hm {

namespace {

// Candidate i stands at 960 + (i - 1) * 550 twips, so the third is at 2060; the OK button follows
// the last one.
constexpr double kLineTop = 960, kLineStep = 550;

// The choice of the last dialog (the window is gone when Show returns).
int16_t gLastChoice = 1;

void mainEnabled(bool on) {
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(on);
}

}  // namespace

frmRSel::frmRSel() : Form("frmRSel", Kind::Dialog) {
  if (mdi2018* m = mdi2018::instance()) setParent(m, Qt::Dialog);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption("押し出す授業の指定");
  Label1[1] = new QLabel(QString::fromUtf8("押し出す授業を指定して下さい"), this);
  Twips::place(Label1[1], 240, 120, 4500, 240);
  Label1[0] = new QLabel(QString::fromUtf8("授業は「基：授業ID：先生名：クラス名：科目名」"), this);
  Twips::place(Label1[0], 240, 420, 4600, 220);
  Label1[2] = new QLabel(QString::fromUtf8("選択は「選：選択授業名：先生名：クラス名：科目名」"), this);
  Twips::place(Label1[2], 240, 660, 4600, 220);

  // Load: one line per candidate below the hidden template line.
  const int count = std::clamp<int>(gSearch.RoomPushCount, 0, kRoomPushMax);
  setHeight(fRSelHeight(count));
  setWidth(5000);
  for (int i = 1; i <= count; ++i) {
    // Qt breaks lines at a line feed, so the carriage returns of the caption are exchanged.
    auto* o = new QRadioButton(QString::fromStdString(fRSelCaption(gSearch.RoomPushList[static_cast<size_t>(i)])).replace(QChar(13), QChar(10)), this);
    o->setFont(fJapaneseFont(7.8));
    Twips::place(o, 240, kLineTop + (i - 1) * kLineStep, 4572, 480);
    connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    Option1[i] = o;
  }
  Command1 = new QPushButton(QString::fromUtf8("O　K"), this);
  Twips::place(Command1, 1800, kLineTop + count * kLineStep + 60, 1200, 360);
  setDefaultButton(Command1);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  sFormPosOverMain(*this);
  mainEnabled(false);
  // Disabling the main window reaches its child dialog too, so the dialog has to be enabled after
  // it.
  setEnabled(true);
  if (count >= 1) {
    Option1[1]->setChecked(true);
    Option1_Click(1);
  }
}

void frmRSel::Option1_Click(int index) {
  chosen_ = static_cast<int16_t>(index);
  gLastChoice = chosen_;
}

void frmRSel::Command1_Click() { Unload(); }

void frmRSel::Form_Unload(int& cancel) {
  (void)cancel;
  Hide();
  mainEnabled(true);
}

// The choice starts at 1, which is also the answer when the list is empty. The QPointer turns null
// if the dialog was destroyed during Show, so Unload is called only on a living one.
int16_t RSelChooser::chooseRoomPush() {
  gLastChoice = 1;
  QPointer<frmRSel> f = new frmRSel;
  f->Show(true);
  if (f) f->Unload();
  return gLastChoice;
}

}  // namespace hm
