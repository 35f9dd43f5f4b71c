// The File menu parts the main window itself needs: the recent-file list,
// 名前を付けて保存 (also run by the close and the start-up) and 終了.
#include "common/childwin.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/hmewrite.h"
#include "common/recent.h"
#include "common/startup.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"

namespace hm {

void mdi2018::subRecentLoad() { syncRecentMenu(); }

void mdi2018::subRecentAdd(const std::string& path) {
  sRecentAdd(path);
  syncRecentMenu();
}

void mdi2018::subRecentDel(const std::string& path) {
  if (sRecentDel(path)) syncRecentMenu();
}

void mdi2018::menuSaveAs_Click() {
  static ReentryFlag running;
  ReentryGuard guard(running);
  if (!guard) return;
  sMousePtrSET(11);
  TimetableData& d = gData;
  const std::string keptName = d.DataName, keptFolder = d.DataFolder, keptFile = d.DataFile;
  std::string path;
  if (d.ClassCnt <= 0 && d.RoomCnt <= 0 && d.LessonCnt <= 0 && d.TeachCnt <= 0) {
    MsgBox("保存すべきデータがありません。クラス、教室、科目、先生などの設定を行ってください。");
  } else {
    path = fFileDlg(-2, d.DataName);
  }
  if (path.empty()) {
    sMousePtrSET(0);
    // The close of the main window reads this as "nothing was saved".
    gRun.StopReq = kStopGoOn;
    return;
  }
  d.DataName = gDlg.DlgName;
  d.DataFolder = gDlg.DlgFolder;
  DoEvents();
  if (fDataSave(path) != 0) {
    d.DataName = keptName;
    d.DataFolder = keptFolder;
    d.DataFile = keptFile;
  } else {
    d.DataChanged = 0;
    d.DataFile = d.DataFolder + d.DataName;
    setCaption(kMainCaption + d.DataName);
    subRecentAdd(path);
  }
  if (!d.DataName.empty()) subRecentAdd(d.DataFolder + d.DataName);
  subMaxFormGET();
  if (sFormOpen("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
  subMaxFormSET();
  sMousePtrSET(0);
  DoEvents();
}

void mdi2018::menuEnd_Click() {
  if (subFormsUnload() == 0) Unload();
}

}  // namespace hm
