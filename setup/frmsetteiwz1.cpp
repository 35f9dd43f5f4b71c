/*
 * Builds a dialog of four rows, each a tick box, a path box and a browse button, and runs it for
 * two kinds of source file told apart by jikan_. The controls hold the user's choices until
 * gather() copies them into w_, once for the check behind 完了 and again as the window closes.
 * Reading the names is left to Form_Unload, which passes sMeisyoUnloadUI the exit code and a
 * reader that works on w_. The derived constructors run after the shared one, so the controls
 * exist when they fill in paths.
 */
#include "setup/frmsetteiwz1.h"

#include <QApplication>

#include "common/childwin.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/names/gakuji.h"
#include "common/names/meisyoread.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/twips.h"
#include "setup/meisyoui.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr double kFormWidth = 6200;
constexpr double kFormHeight = 4200;

}  // namespace

SetteiWZ1Form::SetteiWZ1Form(const char* className, bool jikan) : Form(className, Kind::Dialog), jikan_(jikan) {
  // The lambda looks at w_ when it is called, so the value follows the exit code: "1" while that
  // is kMeisyoExitOpen, "0" otherwise.
  publishValue(kEntriesAtCloseValue, [this] { return w_.ExitCode == kMeisyoExitOpen ? "1" : "0"; });
  if (jikan)
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  FClass = new QGroupBox(
      QString::fromUtf8(jikan ? "時間割ファイルから名称を簡単設定" : "エクセルの出力ファイルから名称を簡単設定"), this);
  Twips::place(FClass, 0, 0, 6040, 3740);
  FClass->setToolTip(QString::fromUtf8("Ｆ１キーでヘルプ表示"));
  const char* const caps[2][4] = {
      {"クラスデータを読み込む", "科目データを読み込む", "先生データを読み込む", "教室データを読み込む"},
      {"時間割ファイルからクラスデータを読み込む", "時間割ファイルから科目データを読み込む",
       "時間割ファイルから先生データを読み込む", "時間割ファイルから教室データを読み込む"}};
  const int row[4] = {0, 2, 3, 1};  // top to bottom: classes, rooms, subjects, teachers
  for (int i = 0; i < 4; ++i) {
    // Boxes are indexed by kind but placed by row: rooms are index 3 in row 1, so their tick box
    // stands at 300 + 660 = 960, and teachers, index 2 in row 3, at 2280.
    const double top = 300 + 660 * row[i];
    Chk[i] = new QCheckBox(QString::fromUtf8(caps[jikan ? 1 : 0][i]), FClass);
    Twips::place(Chk[i], 120, top, jikan ? 4400 : 2600, 280);
    connect(Chk[i], &QCheckBox::clicked, this, [this, i] { Chk_Click(i); });
    TextCSVFile[i] = new QLineEdit(FClass);
    Twips::place(TextCSVFile[i], 400, top + 310, 4440, 300);
    TextCSVFile[i]->installEventFilter(this);
    ComCSVFile[i] = new QPushButton(QString::fromUtf8("参 照"), FClass);
    Twips::place(ComCSVFile[i], 4960, top + 295, 840, 330);
    ComCSVFile[i]->setToolTip(QString::fromUtf8("テキストファイルを参照して指定します"));
    connect(ComCSVFile[i], &QPushButton::clicked, this, [this, i] { ComCSVFile_Click(i); });
    ComCSVFile[i]->setEnabled(false);
    // Classes and rooms are open to typing from the start in the text set-up.
    TextCSVFile[i]->setEnabled(!jikan && (i == 0 || i == 3));
  }
  if (!jikan) {
    chkRoomOP1 = new QCheckBox(QString::fromUtf8("ﾎｰﾑﾙｰﾑ教室をクラスから読み込む"), FClass);
    // On the rooms line: the tick box to its left ends at 120 + 2600 = 2720 in this variant, so
    // 2800 just clears it.
    Twips::place(chkRoomOP1, 2800, 300 + 660, 3100, 280);
    chkRoomOP1->setChecked(true);
  }
  Label1 = new QLabel(QString::fromUtf8(jikan ? "※保存してある時間割ファイルを指定して名称などを読み込みます。"
                                              : "※名称簡単設定エクセルブックの出力ファイルを指定して読み込みます。"),
                      FClass);
  Label1->setWordWrap(true);
  Twips::place(Label1, 120, 2960, 3000, 680);
  ComMae0 = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), FClass);
  Twips::place(ComMae0, 3300, 3160, 1200, 380);
  connect(ComMae0, &QPushButton::clicked, this, [this] { ComMae_Click(); });
  ComTUGI2 = new QPushButton(QString::fromUtf8("完 了"), FClass);
  Twips::place(ComTUGI2, 4600, 3160, 1200, 380);
  ComTUGI2->setToolTip(QString::fromUtf8("簡単設定を終了します"));
  connect(ComTUGI2, &QPushButton::clicked, this, [this] { ComTUGI_Click(); });
  Move(Left(), Top(), kFormWidth, kFormHeight);

  w_.AppStateAtOpen = gData.AppState;
  sFormPosSET(*this);
  sMeisyoOpenUI(*this, true);
}

void SetteiWZ1Form::Chk_Click(int index) {
  const bool on = Chk[index]->isChecked();
  w_.Kind[index] = on;
  TextCSVFile[index]->setEnabled(on);
  ComCSVFile[index]->setEnabled(on);
  // Null in the timetable variant. Disabling the box leaves its tick in place, and gather() reads
  // the tick alone.
  if (chkRoomOP1 && (index == 0 || index == 3)) chkRoomOP1->setEnabled(Chk[0]->isChecked() && Chk[3]->isChecked());
  if (jikan_ && on) ComCSVFile[index]->setFocus();
}

// A cancelled dialog changes nothing. In the timetable variant the chosen path also goes into the
// other boxes that are still empty, ticked or not; a path already there stays.
void SetteiWZ1Form::ComCSVFile_Click(int index) {
  const int16_t mode = jikan_ ? 3 : index == 3 ? 9 : 8;
  const std::string path = fFileDlg(mode, TextCSVFile[index]->text().toStdString());
  if (path.empty()) return;
  TextCSVFile[index]->setText(qs(path));
  // One timetable file usually serves every kind.
  if (jikan_)
    for (auto* box : TextCSVFile)
      if (box->text().isEmpty()) box->setText(qs(path));
}

void SetteiWZ1Form::gather() {
  for (int i = 0; i < 4; ++i) {
    w_.Kind[i] = Chk[i]->isChecked();
    w_.CSVFile[i] = TextCSVFile[i]->text().toStdString();
  }
  w_.RoomOP1 = chkRoomOP1 && chkRoomOP1->isChecked();
}

void SetteiWZ1Form::ComTUGI_Click() {
  gather();
  int box = 0;
  // While the check runs, a path box that loses the focus must not start its own check;
  // TextCSVFile_LostFocus returns at once on this flag.
  checking_ = true;
  const bool done = fSetteiWZ1Done(w_, jikan_, box);
  checking_ = false;
  if (!done) {
    ComCSVFile[box]->setFocus();
    return;
  }
  Unload();
}

void SetteiWZ1Form::ComMae_Click() {
  // Set before Unload(), since Form_Unload hands on a pointer to this code.
  w_.ExitCode = kMeisyoExitCancel;
  Unload();
}

void SetteiWZ1Form::TextCSVFile_LostFocus(int index) {
  // Qt has moved the focus by the time FocusOut arrives, so focusWidget() is the control being
  // entered. Only a move to 完了 from a ticked row is checked; going to ｷｬﾝｾﾙ or to a browse button
  // stays free even with a bad path.
  if (checking_ || QApplication::focusWidget() != ComTUGI2 || !Chk[index]->isChecked()) return;
  checking_ = true;
  QLineEdit* box = TextCSVFile[index];
  if (!fSetteiWZ1FileCHK(box->text().toStdString(), jikan_)) {
    if (!box->text().isEmpty()) box->selectAll();
    box->setFocus();
  }
  checking_ = false;
}

bool SetteiWZ1Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    for (int i = 0; i < 4; ++i)
      if (watched == TextCSVFile[i]) TextCSVFile_LostFocus(i);
  return Form::eventFilter(watched, event);
}

void SetteiWZ1Form::Form_Resize() {
  if (WindowState() != WindowStateNormal) return;
  // Move can bring another resize; comparing first stops that from going round without end.
  if (Width() != kFormWidth || Height() != kFormHeight) Move(Left(), Top(), kFormWidth, kFormHeight);
}

void SetteiWZ1Form::Form_Unload(int& cancel) {
  // The window can also be closed from its title bar, past ComTUGI_Click, so the choices are
  // copied again here.
  gather();
  MeisyoFin f;
  f.Kind = jikan_ ? MeisyoSetUp::FromJikan : MeisyoSetUp::FromText;
  f.ExitCode = &w_.ExitCode;
  f.AppStateAtOpen = w_.AppStateAtOpen;
  if (jikan_)
    f.Read = [this] { subMeisyoSET1b(w_); };
  else
    f.Read = [this] { subMeisyoSET1a(w_); };
  sMeisyoUnloadUI(*this, f, cancel);
}

frmSetteiWZ1a::frmSetteiWZ1a() : SetteiWZ1Form("frmSetteiWZ1a", false) {
  setCaption("エクセル出力からの簡単設定");
  GakujiIniLoad();
  if (gOut.GakujiAuto == 1) {
    const GakujiIniRec& g = gOut.GakujiIni;
    const std::string* paths[4] = {&g.CLASS, &g.LESSON, &g.TEACH, &g.ROOM};
    for (int i : {0, 3, 1, 2}) {
      if (paths[i]->empty()) continue;
      Chk[i]->setChecked(true);
      // setChecked does not emit clicked, so the handler is called by hand to enable the row's
      // path box and button.
      Chk_Click(i);
      TextCSVFile[i]->setText(qs(*paths[i]));
    }
  }
  if (sGuideMsgSET(kGuideFlgSetteiWZ1,
                   {std::string("授業を構成する四つの要素、「クラス・教室・科目・先生」を登録します。") + "\r\r" +
                    "エクセルで作成したテキストファイルから読み込みます。" + "\r\r" +
                    "エクセルから出力したファイルが必要です。"}))
    sInfoVisible();
}

frmSetteiWZ1b::frmSetteiWZ1b() : SetteiWZ1Form("frmSetteiWZ1b", true) {
  setCaption("時間割ファイルからの簡単設定");
  if (sGuideMsgSET(kGuideFlgSetteiWZ1,
                   {std::string("授業を構成する四つの要素、「クラス・教室・科目・先生」を登録します。") + "\r\r" +
                    "ハルモのルカノ時間割ファイルから読み込みます。" + "\r\r" +
                    "ハルモのルカノ時間割で作成して保存してある時間割ファイルが必要です。"}))
    sInfoVisible();
}

}  // namespace hm
