/*
 * Ends the easy setting by one of two roads, chosen by gKantanN.EndMode. Accepting offers a save,
 * registers the lessons, rebuilds the grid and only then empties the undo memory; discarding
 * restores the application state, the undo step and the noted records. Both roads then meet in one
 * closing step that resets the busy state, while a cancelled question returns before any of this.
 */
#include "engine/runs/kantan_end.h"

#include "common/childwin.h"
#include "common/filedlg.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanreg.h"
#include "common/kantan/kantansave.h"
#include "common/komagrid.h"
#include "common/names/kantanchk.h"
#include "engine/runs/lhr_set.h"
#include "platform/dialogs.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/runtime.h"

namespace hm {

namespace {

constexpr const char* kStatus = "frmAutoReport";

void mainEnable() {
  for (const FormInfo& f : loadedForms())
    if (f.className == kMainFormName) setFormEnabled(f.id, true);
}

void finish() {
  gData.BusyState = kBusyIdle;
  mainEnable();
  if (fFormShow(kStatus, false)) callForms(kStatus, "Form_Paint");
  DoEvents();
}

void offerSave() {
  KantanSetting& k = gKantanN;
  if (k.Changed != 1) return;
  if (MsgBox("簡単設定の内容をファイルに保存しますか？", MsgButtons::YesNo, MsgIcon::Question,
             "授業の簡単設定の保存") == MsgAnswer::Yes) {
    if (k.FileName.empty()) k.FileName = gData.AplPath;
    // An empty path skips the write and keeps the file name, but accept still goes on to register
    // the lessons.
    const std::string path = fFileDlg(-4, k.FileName);
    if (!path.empty()) {
      k.FileName = path;
      // A failed write was shown; the registration goes on all the same.
      fKantanSave(path);
    }
  }
  DoEvents();
}

void accept() {
  TimetableData& d = gData;
  KantanSetting& k = gKantanN;
  offerSave();
  sMousePtrSET(11);
  callFormLoading("fmLOG", "SetCaption", {std::string("授業の簡単設定のログ")});
  k.JyufukuAns = 0;
  sKantanJyuSET();
  sKantanSJyuSET();
  if (fJyufukuCHK() >= 1)
    MsgBox("登録した授業の中に重複登録があった可能性があります。簡単設定のログメッセージを確認して必要な修正を行ってください",
           MsgButtons::OK, MsgIcon::Critical, "重複登録チェック");
  // Must follow the registration: it looks for a homeroom lesson of each class and appends one
  // where it finds none, so run earlier it could add lessons beside those about to be registered.
  subLHRSet();
  sKomaGridSET();
  sNokoriListSET();
  DoEvents();
  sMousePtrSET(0);

  callForms(kKantanForm, "Hide");
  mainEnable();
  d.AppState = kAppLoaded;
  callForms(kMainFormName, "subMenuSET");

  const int16_t mode = gUndo.ItteMode;
  // The undo mode is off only while the change flag is set and the memory emptied; the user's own
  // value comes back right after.
  gUndo.ItteMode = kItteOff;
  d.DataChanged = 1;
  sItteKiokuClear();
  gUndo.ItteMode = mode;
  k.Keep = KantanKeep{};

  callForms(kMainFormName, "menuCJyugyo_Click");
  callForms(kMainFormName, "menuTJyugyo_Click");
  if (gOpt.GUIDEMSG != 1) {
    MsgBox("授業の簡単設定を行いました。作成した授業の時数をクラス毎、先生毎に確認して下さい。合計時間数欄のダブルクリックで詳細表示のウインドウが開きます。",
           MsgButtons::OK, MsgIcon::None, "授業の簡単設定終了");
    DoEvents();
  }
  // Step 1 becomes 2 at the end of this block, so a later accept does not set up the guide again
  // while the step stays 2.
  if (k.KantanGuideStep == 1) {
    UiState& u = gUi;
    for (std::string& m : u.GuideMsg) m.clear();
    u.GuideMsg[1] =
        " 作成した授業の次数と内容を「設定と表示」－「授業の確認」－「全クラス授業次数一覧表」や「クラス別授業確認」などを使って確認します。"
        "\r\r修正が必要な場合、明細行をダブルクリックして修正して下さい。\r\r"
        "正しく授業が登録できたら「作成と手直し」－「時間割の作成（駒入れ）」から、駒入れを始めてください。";
    u.GuideCnt = 1;
    u.GuidePos = 0;
    fFormShow(kStatus, false);
    k.KantanGuideStep = 2;
  }
}

void discard() {
  TimetableData& d = gData;
  callForms(kKantanForm, "Hide");
  d.AppState = gKantanN.StartAppState;
  callForms(kMainFormName, "subMenuSET");
  mainEnable();
  sItteModosu();
  gUndo.ItteRedoDepth = gUndo.ItteDepth;
  if (fKantanKeepRestore()) sKomaGridSET();
}

}  // namespace

bool fKantanEnd() {
  // The road turns the loop (the save's file dialog, its messages, the
  // registration): a close asked meanwhile comes after the road has ended,
  // the file written and the lessons registered.
  const JobUnderWay job;
  KantanSetting& k = gKantanN;
  if (k.EndMode == 1) {
    const MsgAnswer a = MsgBox("簡単設定の内容を有効にして終了しますか", MsgButtons::YesNoCancel, MsgIcon::Question,
                               "簡単設定の終了");
    if (a == MsgAnswer::Cancel) return false;
    // The answer is stored as 6 or 7 for the test below. After Cancel the mode is still 1, so the
    // next close asks again.
    k.EndMode = a == MsgAnswer::Yes ? 6 : 7;
  }
  if (k.EndMode == 0 || k.EndMode == 6) {
    accept();
  } else {
    discard();
  }
  finish();
  return true;
}

}  // namespace hm
