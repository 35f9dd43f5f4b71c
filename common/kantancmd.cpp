#include "common/kantancmd.h"

#include "common/childwin.h"
#include "common/dlgreq.h"
#include "common/filecmd.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/kantan/kantan.h"
#include "common/komagrid.h"
#include "common/names/nendo.h"
#include "common/refresh.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kStatus = "frmAutoReport";

void sPushAll() {
  sItteKiokuCls(0);
  sItteKiokuLes(0);
  sItteKiokuTea(0);
  sItteKiokuRoom(0);
  sItteKiokuJyu(0);
  sItteKiokuSJyu(0);
}

void sStatusShow() {
  if (fFormShow(kStatus, false)) callForms(kStatus, "Form_Paint");
}

}  // namespace

void sKantanWizard(const std::string& wizard, bool closeAll) {
  // The name set-up windows hold the user by disabling the main window while
  // they are open, as they do when the set-up chain opens them. Shown modal,
  // the main window's close would never reach it: the window manager's close
  // of a window under a modal one is dropped, and the set-up's own question
  // (its entries apply only as it closes) would not be asked.
  const bool modal = !closeAll;
  if (!closeAll || subFormsUnload() == 0) fFormShow(wizard, modal);
  DoEvents();
}

void sKantanJyugyo() {
  const TimetableData& d = gData;
  if (d.ClassCnt < 1 || d.RoomCnt < 1 || d.LessonCnt < 1 || d.TeachCnt < 1) {
    MsgBox("簡単設定でクラス・教室・科目・先生などを登録してから使用してください", MsgButtons::OK, MsgIcon::Information,
           "名称が未登録です");
    return;
  }
  // The setting's discard puts these records back whatever the undo mode;
  // the wizard's cancel also takes this step back.
  sKantanKeepStart();
  sItteStepOpen();
  sPushAll();
  // The choice of how to treat the registered lessons is a modal dialog; the
  // easy lesson setting holds the user as the name set-ups do (sKantanWizard).
  const bool lessons = d.JyugyoCnt > 0 || d.SJyugyoCnt > 0;
  const bool shown = subFormsUnload() == 0 && fFormShow(lessons ? "frmSetteiWZ2a" : "frmSetteiWZ2", lessons);
  // The setting's end (or the choice not to start it) lets go of the noted
  // records; without a window nothing else would.
  if (!shown) gKantanN.Keep = KantanKeep{};
  DoEvents();
}

void sKantanTest() {
  TimetableData& d = gData;
  if (d.ClassCnt < 1) {
    MsgBox("クラスを登録してから使用してください", MsgButtons::OK, MsgIcon::Information, "クラス未登録");
    return;
  }
  gKantan.TestClassTop = static_cast<int16_t>(d.ClassCnt + 1);
  if (d.TeachCnt < 1) {
    MsgBox("先生を登録してから使用してください", MsgButtons::OK, MsgIcon::Information, "先生未登録");
    return;
  }
  if (gOpt.GUIDEMSG != 1 &&
      MsgBox("現在の時間割データをもとに試験時間割を作成しますか", MsgButtons::OKCancel, MsgIcon::None, "確認") ==
          MsgAnswer::Cancel)
    return;
  const int left = subFormsUnload();
  if (d.DataChanged != 0 &&
      MsgBox("現在の編集内容をファイルに保存しますか", MsgButtons::YesNo, MsgIcon::None, "保存の確認") == MsgAnswer::Yes)
    callForms(kMainFormName, "menuSaveAs_Click");
  d.DataChanged = 1;
  if (left == 0) {
    gFileCmd.SinkiMode = 2;
    fFormShow("frmsinki", false);
  }
  DoEvents();
}

void sKantanNendo() {
  const int16_t mode = gUndo.ItteMode;
  gUndo.ItteMode = kItteOff;
  // A window that keeps itself open (its own question answered キャンセル)
  // stops the year change, as it stops 新規 and 開く: the change would
  // rewrite the classes under it.
  subFormsUnloadExcept(kMainFormName);
  if (fChildWindowsStay()) {
    gUndo.ItteMode = mode;
    return;
  }
  NendoCHG();
  gUndo.ItteMode = mode;
  sKomaGridSET();
  sAllFormReDisp();
}

void sJNameOpen(bool basic) {
  gData.BusyState = kBusyRun;
  callForms(kStatus, "Hide");
  bool shown = false;
  if (subFormsUnload() == 0) {
    if (basic) gFileCmd.SinkiMode = 1;
    shown = fFormShow(basic ? "frmsinki" : "frmJName", false);
  }
  // Without the dialog nothing would clear the busy mark.
  if (!shown) {
    gData.BusyState = kBusyIdle;
    sStatusShow();
  }
  DoEvents();
}

void sJNameLoad() {
  if (gOpt.SEIGEN <= 0) gOpt.SEIGEN = 180;
}

std::string fJNameFit(const std::string& typed) {
  std::string s = Replace(typed, "\"", "'");
  s = Replace(s, "”", "’");
  s = Replace(s, "\r\n", " ");
  s = Replace(s, "\r", " ");
  return Replace(s, "\n", " ");
}

void sJNameTake(const std::string& typed) {
  const std::string name = fJNameFit(typed);
  if (name == gData.JikanwariName) return;
  gData.JikanwariName = name;
  gData.DataChanged = 1;
}

void sJNameClosed() {
  gData.BusyState = kBusyIdle;
  sStatusShow();
}

}  // namespace hm
