/*
 * Takes the name of a timetable or text file, checks it, and imports names from it while the
 * dialog closes. The buttons only record the outcome in exit_ and source_ and call Unload.
 * Form_Unload then does the import or the cancelling and enables the main window again. The hidden
 * label Meisyou supplies the kind of name, so the opener has to set it before the user presses OK.
 */
#include "setup/frmmeisyoadd.h"

#include <QApplication>

#include "common/childwin.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/names/meisyoread.h"
#include "common/names/setteiwz.h"
#include "common/refresh.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "setup/meisyoui.h"

namespace hm {

frmMeisyoAdd::frmMeisyoAdd() : Form("frmMeisyoAdd", Kind::Dialog) {
  setCaption("ファイルからの名称取込");
  const char* const opts[3] = {"", "時間割ファイルから読込む", "テキストファイルから読込む"};
  const char* const tips[3] = {"", "ここをクリックしてから参照ボタンで時間割ファイルを指定",
                               "ここをクリックしてから参照ボタンでテキストファイルを指定"};
  // Counting starts at 1 so that the index equals source_; slot 0 stays null.
  for (int i = 1; i <= 2; ++i) {
    OptClass[i] = new QRadioButton(QString::fromUtf8(opts[i]), this);
    Twips::place(OptClass[i], 120, 120 + 700 * (i - 1), 3000, 280);
    OptClass[i]->setToolTip(QString::fromUtf8(tips[i]));
  }
  OptClass[1]->setChecked(true);
  TextJikanFile = new QLineEdit(this);
  Twips::place(TextJikanFile, 360, 420, 4680, 300);
  ComJikanFile = new QPushButton(QString::fromUtf8("参 照"), this);
  Twips::place(ComJikanFile, 5160, 405, 840, 330);
  ComJikanFile->setToolTip(QString::fromUtf8("時間割ファイルを参照して指定します"));
  TextCSVFile = new QLineEdit(this);
  Twips::place(TextCSVFile, 360, 1120, 4680, 300);
  ComCSVFile = new QPushButton(QString::fromUtf8("参 照"), this);
  Twips::place(ComCSVFile, 5160, 1105, 840, 330);
  ComCSVFile->setToolTip(QString::fromUtf8("テキストファイルを参照して指定します"));
  ComMae0 = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  Twips::place(ComMae0, 3480, 1580, 1200, 380);
  ComTUGI0 = new QPushButton(QString::fromUtf8("O K"), this);
  Twips::place(ComTUGI0, 4800, 1580, 1200, 380);
  Meisyou = new QLabel(QString::fromUtf8("名称"), this);
  Twips::place(Meisyou, 120, 1620, 1000, 260);
  Meisyou->setVisible(false);
  // The tile list that opens the dialog names its kind here first.
  publish("Meisyou", [this](const FormArgs& a) {
    // Anything but a string as first argument is ignored and the kind stays as it was.
    if (!a.empty() && std::holds_alternative<std::string>(a[0]))
      Meisyou->setText(QString::fromStdString(std::get<std::string>(a[0])));
  });
  TextJikanFile->installEventFilter(this);
  TextCSVFile->installEventFilter(this);
  connect(ComJikanFile, &QPushButton::clicked, this, [this] { ComJikanFile_Click(); });
  connect(ComCSVFile, &QPushButton::clicked, this, [this] { ComCSVFile_Click(); });
  connect(ComTUGI0, &QPushButton::clicked, this, [this] { ComTUGI_Click(); });
  connect(ComMae0, &QPushButton::clicked, this, [this] { ComMae_Click(); });
  Move(Left(), Top(), 6270, 2500);
  sFormPosOverMain(*this);
  // Taken before sMeisyoOpenUI, so that cancelling restores the value from before that call.
  appStateAtOpen_ = gData.AppState;
  sMeisyoOpenUI(*this, false);
}

void frmMeisyoAdd::ComJikanFile_Click() {
  const std::string path = fFileDlg(3, TextJikanFile->text().toStdString());
  // An empty result leaves the path already typed untouched.
  if (!path.empty()) TextJikanFile->setText(QString::fromStdString(path));
}

void frmMeisyoAdd::ComCSVFile_Click() {
  const std::string path = fFileDlg(8, TextCSVFile->text().toStdString());
  if (!path.empty()) TextCSVFile->setText(QString::fromStdString(path));
}

void frmMeisyoAdd::ComTUGI_Click() {
  source_ = OptClass[1]->isChecked() ? 1 : 2;
  const bool jikan = source_ == 1;
  QLineEdit* box = jikan ? TextJikanFile : TextCSVFile;
  QPushButton* browse = jikan ? ComJikanFile : ComCSVFile;
  const std::string path = box->text().toStdString();
  // The message box and the check can move the focus. The flag keeps eventFilter from starting a
  // second check meanwhile.
  checking_ = true;
  bool ok = true;
  if (path.empty()) {
    MsgBox(jikan ? "読み込む時間割ファイルを指定してください。" : "読み込むテキストファイルを指定してください。",
           MsgButtons::OK, MsgIcon::None, "ファイル名が未入力");
    ok = false;
  } else {
    ok = fSetteiWZFileCHK(path, jikan);
  }
  checking_ = false;
  if (!ok) {
    // The dialog stays open and the focus goes to the browse button of the chosen source.
    browse->setFocus();
    return;
  }
  exit_ = 0;
  Unload();
}

void frmMeisyoAdd::ComMae_Click() {
  exit_ = 2;
  Unload();
}

bool frmMeisyoAdd::eventFilter(QObject* watched, QEvent* event) {
  // When FocusOut arrives, Qt already reports the new focus widget. A path is therefore checked on
  // the way to OK, but not when the user goes to browse or cancel.
  if (event->type() == QEvent::FocusOut && !checking_ && QApplication::focusWidget() == ComTUGI0) {
    const bool jikan = watched == TextJikanFile;
    // The box of the source that is not selected may hold anything and is left alone.
    if ((jikan || watched == TextCSVFile) && OptClass[jikan ? 1 : 2]->isChecked()) {
      auto* box = static_cast<QLineEdit*>(watched);
      checking_ = true;
      if (!fSetteiWZFileCHK(box->text().toStdString(), jikan)) {
        if (!box->text().isEmpty()) box->selectAll();
        box->setFocus();
      }
      checking_ = false;
    }
  }
  // The event is passed on even after a failed check, so the line edit still handles its own loss
  // of focus.
  return Form::eventFilter(watched, event);
}

void frmMeisyoAdd::Form_Unload(int& cancel) {
  (void)cancel;
  TimetableData& d = gData;
  // exit_ is 0 for import and 2 for cancel. It starts as 1, so a dialog closed without either
  // button imports nothing but still goes through the general refresh at the end.
  if (exit_ == 2) {
    Hide();
    d.AppState = appStateAtOpen_;
    callForms(kMainFormName, "subMenuSET");
    sMainEnabled(true);
    d.BusyState = kBusyIdle;
    sInfoShow();
    return;
  }
  if (exit_ == 0) {
    sMousePtrSET(11);
    // The boxes still exist during unload, so the path is read here and not stored by
    // ComTUGI_Click.
    const std::string path = (source_ == 1 ? TextJikanFile : TextCSVFile)->text().toStdString();
    const bool imported = fMeisyoAdd(Meisyou->text().toStdString(), source_, path);
    DoEvents();
    sMousePtrSET(0);
    Hide();
    if (imported) {
      // Set before subMenuSET is called, so that the menu update runs with the new state. A failed
      // import leaves the state and the changed flag alone.
      d.AppState = kAppLoaded;
      callForms(kMainFormName, "subMenuSET");
      d.DataChanged = 1;
    }
  }
  d.BusyState = kBusyIdle;
  sMainEnabled(true);
  sAllFormReDisp();
  sInfoShow();
  DoEvents();
}

}  // namespace hm
