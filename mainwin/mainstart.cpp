/*
 * Brings the program from its command line to a usable main window, and holds the file reading
 * that the start-up dialog shares. sMainStart loads the settings, creates the main window,
 * initialises the data, reads a file if one was named, and then shows either the start-up dialog
 * or the main window alone. Its result tells the caller whether there is a main window to go on
 * with.
 */
#include "mainwin/mainstart.h"

#include <QPointer>
#include <filesystem>
#include <system_error>

#include "common/datainit.h"
#include "common/filecmd.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/hmdread.h"
#include "common/hmeread.h"
#include "common/print/prnsettings.h"
#include "common/recent.h"
#include "common/startup.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

// Chooses the reader by the file name alone and returns its code, 0 for success. The globals are
// set before the read, so a failure leaves traces: a current-format file empties DataFile but
// keeps DataName, and an older one keeps both. Callers therefore test DataFile and oldFormat as
// well as the code.
int sNamedFileRead(mdi2018& main, const std::string& path, bool& oldFormat) {
  TimetableData& d = gData;
  sPathDivide(path, d.DataFolder, d.DataName);
  d.DataFile = path;
  gFileCmd.NewNamePath.clear();
  oldFormat = !fIsHmeName(d.DataName);
  if (!oldFormat) {
    const int rc = fDataLoad(d.DataFile);
    if (rc == 0) {
      main.setCaption(kMainCaption + d.DataName);
      main.subRecentAdd(d.DataFolder + d.DataName);
    } else {
      main.setCaption(kMainCaption + d.DataName + "（エラー）");
      d.DataFile.clear();
    }
    return rc;
  }
  const int rc = fOldDataLoad(d.DataFile, "HCLTSJ");
  if (rc == 0) {
    // The next save writes the current format; the path read stays in DataFile.
    sOldFormatRename(d);
    main.setCaption(kMainCaption + d.DataName);
    MsgBox("このデータを新たに保存する際には、新しいファイル形式で保存されます。", MsgButtons::OK, MsgIcon::None, "確認");
    d.DataChanged = 1;
  }
  return rc;
}

void sStartMenusShow(mdi2018& main) {
  for (const char* n : {"menuOptionCS", "menuSjyugyoA", "menuHAZUSHIDH", "pop1Kakikae", "menuKantanG", "pop2komaDel"})
    main.menu(n).setVisible(true);
}

bool sMainStart(const std::string& commandLine) {
  TimetableData& d = gData;
  QPointer<mdi2018> main;
  // The main window is created inside the callback of sSettingsLoad. If the callback is not run,
  // main stays null and the start ends here.
  sSettingsLoad([&main] {
    main = new mdi2018;
    main->menu("pop1Kakikae").setVisible(true);
  });
  if (!main) return false;

  std::error_code ec;
  // With the error code given, a folder that cannot be entered does not throw, and the start goes
  // on.
  std::filesystem::current_path(d.AplPath, ec);
  sMousePtrSET(11);
  gUi.TeianHeight = 0;
  gUi.JyugyoHeight = 0;
  gUi.SJyugyoHeight = 0;
  sDataInit();
  DoEvents();

  const std::string path = fStartPath(commandLine);
  if (!path.empty() && fFileUmu(path)) {
    sMousePtrSET(11);
    bool oldFormat = false;
    const int rc = sNamedFileRead(*main, path, oldFormat);
    // The hourglass has been set twice by now, once for the start and once for the file, hence the
    // loop down to depth 0. A failed current-format file does not end the start; it goes on below
    // with no timetable.
    if (oldFormat && rc != 0) {
      // An older-format file that cannot be read ends the program.
      while (hourglassDepth() > 0) sMousePtrSET(0);
      return false;
    }
    sMousePtrSET(0);
    if (!d.DataFile.empty()) {
      main->setCaption(kMainCaption + d.DataName);
      if (sFormOpen("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
      d.AppState = kAppLoaded;
      main->subMenuSET();
    } else {
      // The failed read left its name behind. Without this, a backup file that could not be read
      // would still match the test below and bring up the save dialog.
      d.DataName.clear();
    }
  }

  if (d.DataName.find("自動バックアップ.hme") != std::string::npos) {
    MsgBox("自動バックアップファイルを開きました。名前を変えて保存して下さい", MsgButtons::OK, MsgIcon::Critical,
           "保存して下さい");
    main->menuSaveAs_Click();
  }

  prnSetteiLoad(false);
  sStartMenusShow(*main);
  // A command line that is not blank skips the start-up dialog, even if its file was not found or
  // not read.
  if (Trim(commandLine).empty()) {
    // The start-up window comes over the main window once that is active, and
    // so takes the activation from it; none comes for a program closed before.
    if (main->ShowActive())
      if (Form* k = fFormLoad("frmKidouCS")) k->Show();
  } else {
    main->show();
  }
  DoEvents();
  sMousePtrSET(0);
  // The user may have closed the main window while events were processed, so its presence is
  // checked once more.
  return main && main->isLoaded();
}

}  // namespace hm
