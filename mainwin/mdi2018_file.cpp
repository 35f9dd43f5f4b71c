// The File menu: 新規, 開く, 上書き保存, 名前を付けて保存 (also run by the close
// and the start-up), the auto-backup interval, the recent-file list and 終了.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/childwin.h"
#include "common/datainit.h"
#include "common/filecmd.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/hmdread.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/recent.h"
#include "common/runui.h"
#include "common/startup.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kSaveAsk = "現在の編集内容をファイルに保存しますか";
constexpr const char* kAutoTitle = "自動バックアップの設定";

// Reading a file forgets every undo step, whatever the undo mode.
void sUndoForget() {
  const int16_t mode = gUndo.ItteMode;
  gUndo.ItteMode = kItteOff;
  sItteKiokuClear();
  gUndo.ItteMode = mode;
}

bool fNoMasters() {
  const TimetableData& d = gData;
  return d.ClassCnt <= 0 && d.RoomCnt <= 0 && d.LessonCnt <= 0 && d.TeachCnt <= 0;
}

// The overview grid after a read, when lessons exist and the option asks for it.
void sOverviewAfterRead() {
  if (gData.JyugyoCnt + gData.SJyugyoCnt <= 0 || gOpt.AIRENDO == 0) return;
  if (Form* t = fFormLoad("frmTenall2")) {
    t->Show();
    t->setWindowState(WindowStateNormal);
    t->setEnabled(true);
  }
}

// A file that could not be read leaves no current name: a later 上書き保存
// must not write the empty or partial data over the unreadable file.
void sForgetFileName() {
  gData.DataName.clear();
  gData.DataFile.clear();
}

// True when anything at all stands at the path: a file, a folder, a link
// (also one that points nowhere). A path that cannot be looked at (a name
// too long) counts as free: the writer then reports why it cannot write.
bool fPathTaken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The save question before the data are replaced. False when the user asked
// to save and nothing was written: the caller then keeps the data.
bool fSaveBeforeReplace(mdi2018& w) {
  if (gData.DataChanged == 0) return true;
  if (MsgBox(kSaveAsk, MsgButtons::YesNo, MsgIcon::None, "保存の確認") != MsgAnswer::Yes) return true;
  return w.menuSaveAs_Click();
}

}  // namespace

void mdi2018::connectFileCommands() {
  menu("menuShinki").Click = [this] { menuShinki_Click(); };
  menu("menuOpen").Click = [this] { menuOpen_Click(); };
  menu("menuSave").Click = [this] { menuSave_Click(); };
  menu("menuSaveAs").Click = [this] { menuSaveAs_Click(); };
  menu("menuSaveAuto").Click = [this] { menuSaveAuto_Click(); };
  menu("menuEnd").Click = [this] { menuEnd_Click(); };
  menus().array("menuRecent")->Click = [this](int index) { menuRecent_Click(index); };
}

void mdi2018::subRecentLoad() { syncRecentMenu(); }

void mdi2018::subRecentAdd(const std::string& path) {
  sRecentAdd(path);
  syncRecentMenu();
}

void mdi2018::subRecentDel(const std::string& path) {
  if (sRecentDel(path)) syncRecentMenu();
}

void mdi2018::menuShinki_Click() {
  // As with 開く: a save asked for and not made keeps the timetable, and the
  // form does not open.
  if (!fSaveBeforeReplace(*this)) return;
  if (subFormsUnload() != 0) return;
  // The form discards the current data itself once the user confirms.
  gFileCmd.SinkiMode = 0;
  sFormOpen("frmsinki");
}

void mdi2018::menuOpen_Click() {
  static ReentryFlag running;
  ReentryGuard guard(running);
  if (!guard) return;
  TimetableData& d = gData;
  sMousePtrSET(11);
  // Asked before anything is forgotten: an open given up for a save that did
  // not happen leaves the timetable and its undo steps as they were.
  if (!fSaveBeforeReplace(*this)) {
    sMousePtrSET(0);
    return;
  }
  // A window that stays open (a dialog whose close was cancelled) still holds
  // this timetable: it would apply its work to the one read in its place.
  if (subFormsUnload() != 0) {
    sMousePtrSET(0);
    return;
  }
  sUndoForget();
  const std::string path = fFileDlg(3, "");
  if (path.empty()) {
    sMousePtrSET(0);
    return;
  }
  if (fNameEndsCI(gDlg.DlgName, "hmx")) {
    // The easy lesson setting reads it into the timetable in memory, which
    // keeps its own file name: a later 上書き保存 must not write over the .hmx.
    sMousePtrSET(0);
    gFileCmd.KantanFile = gDlg.DlgFolder + gDlg.DlgName;
    if (MenuItem* k = menus().item("menuKantanJ"))
      if (k->Click) {
        auto run = k->Click;
        run();
      }
    return;
  }
  d.DataName = gDlg.DlgName;
  d.DataFolder = gDlg.DlgFolder;
  const std::string full = d.DataFolder + d.DataName;
  sMousePtrSET(11);
  DoEvents();

  sDataInit();
  gFileCmd.NewNamePath.clear();
  setCaption(std::string(kMainCaption) + "(新規)");
  if (fNameEndsCI(d.DataName, "hme")) {
    if (fDataLoad(full) == 0) {
      d.DataFile = full;
      subRecentAdd(full);
      setCaption(kMainCaption + d.DataName);
    } else {
      setCaption(std::string(kMainCaption) + "(新規)");
      sForgetFileName();
    }
  } else {
    if (fOldDataLoad(full, "HCLTSJ") == 0) {
      subRecentAdd(full);
      sOldFormatRename(d);
      d.DataFile = d.DataFolder + d.DataName;
      setCaption(kMainCaption + d.DataName);
      MsgBox("このデータを新たに保存する際には、新しいファイル形式で保存されます。", MsgButtons::OK, MsgIcon::None,
             "確認");
    } else {
      sForgetFileName();
    }
    d.DataChanged = 1;
  }
  if (d.DataName.find("自動バックアップ.hme") != std::string::npos) {
    MsgBox("自動バックアップファイルを開きました。名前を変えて保存して下さい", MsgButtons::OK, MsgIcon::Critical,
           "保存して下さい");
    menuSaveAs_Click();
  }
  sMousePtrSET(0);
  d.AppState = kAppLoaded;
  subMenuSET();
  sInfoShow();
  sOverviewAfterRead();
  sMousePtrSET(0);
  DoEvents();
}

void mdi2018::menuRecent_Click(int index) {
  static ReentryFlag running;
  ReentryGuard guard(running);
  if (!guard) return;
  TimetableData& d = gData;
  sMousePtrSET(11);
  const std::string path = GetSetting(kAppName, "Recent", std::to_string(index), "");
  // As with 開く, nothing is given up before the save question is settled.
  if (!fSaveBeforeReplace(*this)) {
    sMousePtrSET(0);
    return;
  }
  if (subFormsUnload() != 0) {
    sMousePtrSET(0);
    return;
  }
  sUndoForget();
  sPathDivide(path, d.DataFolder, d.DataName);
  sDataInit();
  gFileCmd.NewNamePath.clear();
  if (fNameEndsCI(d.DataName, "hme")) {
    if (fDataLoad(path) == 0) {
      d.DataFile = path;
      subRecentAdd(path);
      setCaption(kMainCaption + d.DataName);
      d.AppState = kAppLoaded;
    } else {
      setCaption(kMainCaption + d.DataName + "(エラー)");
      sForgetFileName();
      subRecentDel(path);
      d.AppState = kAppNoData;
    }
  } else {
    if (fOldDataLoad(path, "HCLTSJ") != 0) {
      sForgetFileName();
      d.AppState = kAppNoData;
    } else {
      sOldFormatRename(d);
      d.DataFile = d.DataFolder + d.DataName;
      setCaption(kMainCaption + d.DataName);
      d.AppState = kAppLoaded;
      MsgBox("このデータを新たに保存する際には、２０１８ Ｐｒｏの新しいファイル形式で保存されます。", MsgButtons::OK,
             MsgIcon::None, "確認");
    }
    d.DataChanged = 1;
  }
  subMenuSET();
  sInfoShow();
  sOverviewAfterRead();
  sMousePtrSET(0);
  DoEvents();
}

void mdi2018::menuSave_Click() {
  TimetableData& d = gData;
  // During a run the save waits for its end, as 名前を付けて保存 does; the
  // run marks the program busy, so this comes before the busy test.
  if (fRunHolds()) {
    savePending_ = true;
    return;
  }
  if (d.BusyState >= 1) return;
  static ReentryFlag running;
  ReentryGuard guard(running);
  if (!guard) return;
  sMousePtrSET(11);
  if (fNoMasters()) {
    MsgBox("保存すべきデータがありません。クラス、教室、科目、先生などの設定を行ってください。");
    sMousePtrSET(0);
    return;
  }
  if (d.DataName.empty()) {
    menuSaveAs_Click();
    sMousePtrSET(0);
    return;
  }
  const std::string path = d.DataFolder + d.DataName;
  // The name an older-format file took may be another timetable's: until a
  // save has written it, a file of that name is never replaced unasked.
  // 名前を付けて保存 offers the name, and its dialog asks before overwriting.
  if (path == gFileCmd.NewNamePath && fPathTaken(path)) {
    menuSaveAs_Click();
    sMousePtrSET(0);
    return;
  }
  if (fDataSave(path) == 0) {
    d.DataChanged = 0;
    d.DataFile = path;
    gFileCmd.NewNamePath.clear();
    subRecentAdd(path);
  }
  setCaption(kMainCaption + d.DataName);
  subRecentAdd(path);
  subMaxFormGET();
  sInfoShow();
  subMaxFormSET();
  sMousePtrSET(0);
  DoEvents();
}

bool mdi2018::menuSaveAs_Click() {
  if (fRunHolds()) {
    saveAsPending_ = true;
    return false;
  }
  static ReentryFlag running;
  ReentryGuard guard(running);
  if (!guard) return false;
  // A close asked once the file name is given comes after the write.
  const JobUnderWay job;
  sMousePtrSET(11);
  TimetableData& d = gData;
  const std::string keptName = d.DataName, keptFolder = d.DataFolder, keptFile = d.DataFile;
  std::string path;
  if (fNoMasters()) {
    MsgBox("保存すべきデータがありません。クラス、教室、科目、先生などの設定を行ってください。");
  } else {
    // The name is offered where its file is: a save over a file of that name
    // is then the one the dialog asks about.
    path = fFileDlg(-2, d.DataName, d.DataName.empty() ? "" : d.DataFolder);
  }
  if (path.empty()) {
    sMousePtrSET(0);
    // The close of the main window reads this as "nothing was saved".
    gRun.StopReq = kStopGoOn;
    return false;
  }
  d.DataName = gDlg.DlgName;
  d.DataFolder = gDlg.DlgFolder;
  DoEvents();
  const bool written = fDataSave(path) == 0;
  if (!written) {
    d.DataName = keptName;
    d.DataFolder = keptFolder;
    d.DataFile = keptFile;
  } else {
    d.DataChanged = 0;
    d.DataFile = d.DataFolder + d.DataName;
    gFileCmd.NewNamePath.clear();
    setCaption(kMainCaption + d.DataName);
    subRecentAdd(path);
  }
  if (!d.DataName.empty()) subRecentAdd(d.DataFolder + d.DataName);
  subMaxFormGET();
  sInfoShow();
  subMaxFormSET();
  sMousePtrSET(0);
  DoEvents();
  return written;
}

void mdi2018::menuSaveAuto_Click() {
  OptionData& o = gOpt;
  if (o.SAVEAUTO > 0) {
    // Off for this session only: the stored interval is kept for the next start.
    o.SAVEAUTO = static_cast<int16_t>(-o.SAVEAUTO);
    MsgBox("自動バックアップは解除されました", MsgButtons::OK, MsgIcon::None, kAutoTitle);
    return;
  }
  const std::string answer =
      InputBox("自動バックアップのおよその間隔を分単位で指定してください。\rバクアップ先はオプションの「表示＆その他オプション」で指定できます",
               kAutoTitle, std::to_string(std::abs(int{o.SAVEAUTO})));
  const std::string t = Trim(answer);
  if (t.empty() || !IsNumeric(t)) return;
  int16_t n = 0;
  // An interval outside 16 bits changes nothing.
  if (!CInt(Val(t), n)) return;
  Timer1.setEnabled(true);
  if (n <= 0) MsgBox("自動バックアップは解除されました", MsgButtons::OK, MsgIcon::None, kAutoTitle);
  o.SAVEAUTO = n;
  SaveSetting(kAppName, "OPTION", "SAVEAUTO", std::to_string(n));
}

void mdi2018::menuEnd_Click() {
  if (subFormsUnload() == 0) Unload();
}

}  // namespace hm
