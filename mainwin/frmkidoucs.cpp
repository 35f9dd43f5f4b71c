/*
 * Offers the ways to begin work at start-up. A new timetable and a chosen file go to the main
 * window's menu handlers, while the previous file and an entry of the list are read here by
 * sLastFileOpen, which takes its path from gRecent.LastFile. The dialog hides before the work and
 * unloads after it, in the list's case through Timer2. Events are processed in between, so the
 * click handlers hold a QPointer and test it before they touch the form again.
 */
#include "mainwin/frmkidoucs.h"

#include <QPainter>
#include <QPointer>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/recent.h"
#include "common/startup.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mainstart.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Creates one coloured button; position and width are in twips, the height is fixed at 400, and a
// null tip leaves the button without a tooltip.
QPushButton* button(QWidget* parent, const char* caption, const char* tip, const char* back, double left,
                    double top, double width) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  if (tip) b->setToolTip(QString::fromUtf8(tip));
  b->setStyleSheet(QString::fromUtf8("background-color: %1;").arg(back));
  Twips::place(b, left, top, width, 400);
  return b;
}

}  // namespace

frmKidouCS::frmKidouCS() : Form("frmKidouCS", Kind::Dialog), Timer1(this, 1000, false), Timer2(this, 1000, false) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  if (mdi2018* m = mdi2018::instance()) {
    // setParent with flags replaces the window flags, so the frameless flag has to be given again
    // here.
    setParent(m, Qt::Dialog | Qt::FramelessWindowHint);
  }
  setCaption("");

  Shape1 = new QFrame(this);
  Shape1->setStyleSheet("QFrame { border: 4px solid rgb(128, 128, 255); background-color: rgb(232, 232, 255); }");
  Twips::place(Shape1, 0, 0, 8260, 972);
  Command1[0] = button(this, "新規時間割の作成", "あたらしく時間割を作ります", "rgb(192, 255, 255)", 120, 70, 2952);
  Command1[1] = button(this, "直前の時間割を開く", nullptr, "rgb(255, 224, 192)", 3120, 61, 2472);
  Command1[2] = button(this, "時間割を指定して開く", "時間割ファイルを選択してオープンします", "rgb(192, 192, 255)",
                       5640, 70, 2508);
  Command1[3] = button(this, "閉じる", "このウインドウを閉じます", "rgb(255, 192, 192)", 5640, 480, 2508);
  for (int i = 0; i < 4; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  Combo1 = new QComboBox(this);
  Combo1->setEditable(false);
  Combo1->setToolTip(QString::fromUtf8("クリックしてファイルを選択します"));
  Combo1->setFont(fJapaneseFont(10.8));
  Twips::place(Combo1, 120, 523, 5532, 312);
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
  Picture1 = new QLabel(this);
  Picture1->setPixmap(QPixmap::fromImage(fStartPicture(QString::fromUtf8("ハルモのルカノ時間割\n2018 Pro"))));
  Picture1->adjustSize();
  Picture1->move(Twips::toPixels(20), Twips::toPixels(980));
  Timer1.Timer = [this] { Timer1_Timer(); };
  Timer2.Timer = [this] { Timer2_Timer(); };
  publish("Command1_Click", [this](const FormArgs& a) {
    if (!a.empty())
      if (const auto* i = std::get_if<int32_t>(&a[0])) Command1_Click(*i);
  });

  // Load.
  const std::vector<std::string> recent = fRecentList();
  if (recent.empty()) {
    Combo1->hide();
  } else {
    // Adding the first row moves the current index from -1 to 0 and so calls Combo1_Click, which
    // is already connected; it returns at once while the box is disabled. Row 0 is only the
    // prompt, and the files start at row 1.
    Combo1->setEnabled(false);
    Combo1->addItem(QString::fromUtf8("以前の時間割ファイルを指定"));
    for (const std::string& p : recent) Combo1->addItem(QString::fromStdString(p));
    Combo1->setCurrentIndex(0);
    DoEvents();
    Combo1->setEnabled(true);
  }
  const double picW = Twips::fromPixelsF(Picture1->width()), picH = Twips::fromPixelsF(Picture1->height());
  // The extra 980 is the strip above the picture that holds the buttons and the list.
  resize(Twips::toPixels(picW + 240), Twips::toPixels(picH + 240 + 980));
  const double shapeW = Twips::fromPixelsF(Shape1->width());
  if (shapeW < picW) {
    // A picture wider than the frame stretches the two right-hand buttons and the frame with it.
    // With a picture of 9000 and a frame of 8260, grow is 690, and the buttons' right edge moves
    // from 8148 to 8838, still inside the new frame width of 9000.
    const double grow = picW - shapeW - 50;
    for (int i : {2, 3}) Command1[i]->resize(Command1[i]->width() + Twips::toPixels(grow), Command1[i]->height());
    Shape1->resize(Twips::toPixels(picW), Shape1->height());
  }
  sFormPosSET(*this);
  ZOrder();
  Timer1.setEnabled(true);
  if (!gRecent.LastFile.empty()) {
    Command1[1]->setToolTip(QString::fromStdString(gRecent.LastFile + "を開きます"));
    Command1[1]->setEnabled(true);
  } else {
    Command1[1]->setEnabled(false);
  }
  if (gOpt.GUIDEMSGB == 1) {
    // The texts are stored from index 1, so GuideCnt is also the index of the last one. GuidePos
    // goes back to 0 before sGuideMsgDisp is called.
    UiState& u = gUi;
    u.GuideMsg[1] = "ハルモのルカノ時間割キャンパスセットを起動します。初心者用ガイドメッセージ表示がオンになっています";
    u.GuideMsg[2] =
        "新たに時間割を作成する場合は、「新規時間割の作成」を既存の時間割を開く場合は「直前の時間割を開く」または「時間割を"
        "指定して開く」をクリックします。\r\rコンボボックスを開いて履歴の中から選んで時間割を開くこともできます";
    u.GuideCnt = 2;
    u.GuidePos = 0;
    sGuideMsgDisp();
  }
}

void frmKidouCS::Form_Unload(int& cancel) {
  (void)cancel;
  sMousePtrSET(0);
  Timer1.setEnabled(false);
}

// Index 0 is a new timetable, 1 the previous file, 2 a chosen file and 3 just close, which falls
// through to the unload.
void frmKidouCS::Command1_Click(int index) {
  // The road turns the loop before the window it opens comes: a close asked
  // meanwhile (of this window, of the main window) waits until that window is
  // up, and is taken then.
  const JobUnderWay job;
  // DoEvents can let the form go before the work starts. Case 1 calls a member and so tests self
  // first; cases 0 and 2 look the main window up among the loaded forms and do not need this one.
  QPointer<frmKidouCS> self(this);
  auto mainCall = [](const char* proc) {
    for (const FormInfo& f : loadedForms())
      if (f.className == "mdi2018") callForm(f.id, proc);
  };
  Hide();
  DoEvents();
  if (index != 3) DoEvents();
  switch (index) {
    case 0: mainCall("menuShinki_Click"); break;
    case 1:
      if (self) sLastFileOpen();
      break;
    case 2: mainCall("menuOpen_Click"); break;
    default: break;
  }
  if (self) Unload();
}

void frmKidouCS::Combo1_Click() {
  // Leaves out the filling of the list, when the box is disabled, and the prompt in row 0 or no
  // selection at all.
  if (!Combo1->isEnabled() || Combo1->currentIndex() < 1) return;
  QPointer<frmKidouCS> self(this);
  gRecent.LastFile = Trim(Combo1->currentText().toStdString());
  // Stopped before the file is opened, so that the timer does not bring this dialog to the front
  // over the windows that come up.
  Timer1.setEnabled(false);
  Hide();
  sLastFileOpen();
  DoEvents();
  // The unload waits for a tick of Timer2, so it happens after this signal handler of the list has
  // returned.
  if (self) Timer2.setEnabled(true);
}

void frmKidouCS::Timer1_Timer() {
  // Never in front of a message box that is open.
  if (fModalOpen()) return;
  ZOrder();
}

void frmKidouCS::Timer2_Timer() {
  Hide();
  Unload();
}

// Reads the file named in gRecent.LastFile and brings the main window into the loaded state. If
// the file is not there, the user is told so and the main window's open command takes over.
void frmKidouCS::sLastFileOpen() {
  mdi2018* main = mdi2018::instance();
  if (!main) return;
  TimetableData& d = gData;
  const std::string last = Trim(gRecent.LastFile);
  if (!fFileUmu(gRecent.LastFile)) {
    MsgBox("ファイルを指定して開いて下さい");
    callForms("mdi2018", "menuOpen_Click");
    return;
  }
  sMousePtrSET(11);
  bool oldFormat = false;
  const int rc = sNamedFileRead(*main, last, oldFormat);
  // A failed older-format read goes on with what the reader left, marked modified.
  if (oldFormat) d.DataChanged = 1;
  (void)rc;
  sMousePtrSET(0);
  // DataFile, not the return code, decides whether there is a timetable: sNamedFileRead empties it
  // when a current-format file fails. The name it had set is then cleared too, and AppState stays
  // as it was.
  if (d.DataFile.empty()) {
    d.DataName.clear();
    return;
  }
  main->setCaption(kMainCaption + d.DataName);
  if (sFormOpen("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
  d.AppState = kAppLoaded;
  main->subMenuSET();
  // The frmTenall2 window opens along with the file only if the option is on and the two counts
  // are not both zero.
  if (d.JyugyoCnt + d.SJyugyoCnt > 0 && gOpt.AIRENDO != 0) {
    if (Form* t = fFormLoad("frmTenall2")) {
      t->Show();
      t->setWindowState(WindowStateNormal);
      t->setEnabled(true);
    }
  }
}

}  // namespace hm
