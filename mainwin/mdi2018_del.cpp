// 設定と表示 ▸ 登録済み授業の削除, 登録済み授業の単位数の変更 and
// 全授業の先生欄を未設定に. The commands that change data themselves confirm
// first and open one undo step; the others leave the work to their dialog.
#include <QPointer>

#include "common/globals.h"
#include "common/junlist.h"
#include "common/childwin.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "engine/edits/lessons/jyugyo_del.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/settings.h"

namespace hm {

namespace {

// Clears or changes registered lessons in gData, either in the handler itself or through a modal
// form. connectDelCommands ties each handler to its menu entry. A handler that deletes directly
// first tests that there is something to delete, then asks, opens the undo step, records the
// tables it will touch and only then changes them. The recording has to come before the change,
// since afterwards the old state is gone. The grid and the windows are brought up to date last.
void sInfo(const char* title, const char* text) { MsgBox(text, MsgButtons::OK, MsgIcon::Information, title); }
bool fAsk(const char* title, const char* text) {
  return MsgBox(text, MsgButtons::YesNo, MsgIcon::None, title) == MsgAnswer::Yes;
}

// Returns false only when the form was not shown; true says nothing about what the user did in it.
// The QPointer turns null if the form is destroyed during its own load, so the test below does not
// touch a dead object.
bool fModalShow(const char* name) {
  QPointer<Form> f = fFormLoad(name);
  // A dialog may close itself while loading (nothing to offer).
  if (!f || !f->isLoaded()) return false;
  f->Show(true);
  return true;
}

// The grid is set from the changed tables before the windows are redrawn.
void sEnd() {
  sKomaGridSET();
  sAllFormReDisp();
}

}  // namespace

void mdi2018::connectDelCommands() {
  menu("menuJugyoDelNokori").Click = [this] { menuJugyoDelNokori_Click(); };
  menu("menuJugyoDel").Click = [this] { menuJugyoDel_Click(); };
  menu("menuJugyoDel2").Click = [this] { menuJugyoDel2_Click(); };
  menu("menuJugyoDel3").Click = [this] { menuJugyoDel3_Click(); };
  menu("menuJugyoDelS").Click = [this] { menuJugyoDelS_Click(); };
  menu("menuJugyoDelJ").Click = [this] { menuJugyoDelJ_Click(); };
  menu("menuJugyoJisuJ").Click = [this] { menuJugyoJisuJ_Click(); };
  menu("menuJugyoJisuS").Click = [this] { menuJugyoJisuS_Click(); };
  menu("menuJugyoTTDel").Click = [this] { menuJugyoTTDel_Click(); };
}

void mdi2018::menuJugyoDelNokori_Click() {
  // Counted afresh, because the test below relies on NokoriSuu matching the present tables.
  sKomaCount();
  if (gData.NokoriSuu == 0) {
    sInfo("残り駒無し", "削除するべき残り駒がありません");
    return;
  }
  if (!fAsk("残り駒の全削除確認", "残り駒を全て削除して良いですか？")) return;
  sItteStepOpen();
  sItteKiokuJyu(0);
  sItteKiokuSJyu(0);
  sNokoriKomaDel();
  sEnd();
}

void mdi2018::menuJugyoDel_Click() {
  TimetableData& d = gData;
  // Refused only when both tables are empty: with JyugyoCnt 0 and SJyugyoCnt 2 the command goes
  // on.
  if (d.JyugyoCnt <= 0 && d.SJyugyoCnt <= 0) {
    sInfo("授業未登録", "登録されている授業や選択合同展開ＴＴ授業がありません");
    return;
  }
  if (!fAsk("全授業の削除確認", "登録されている授業や選択合同展開ＴＴ授業をすべて削除しますか？")) return;
  sItteStepOpen();
  sItteKiokuJyu(0);
  sItteKiokuSJyu(0);
  // Deleting here means setting the counts to zero; the entries are not wiped, so code reading the
  // tables must stay within the counts.
  d.JyugyoCnt = 0;
  d.SJyugyoCnt = 0;
  sEnd();
}

void mdi2018::menuJugyoDelS_Click() {
  TimetableData& d = gData;
  if (d.SJyugyoCnt <= 0) {
    sInfo("選択合同展開ＴＴ授業未登録", "登録されている選択合同展開ＴＴ授業がありません");
    return;
  }
  if (!fAsk("全選択合同展開ＴＴ授業の削除確認", "登録されている選択合同展開ＴＴ授業をすべて削除しますか？")) return;
  sItteStepOpen();
  // One table is recorded because only SJyugyoCnt changes below; clearing more here would need its
  // own record.
  sItteKiokuSJyu(0);
  d.SJyugyoCnt = 0;
  sEnd();
}

void mdi2018::menuJugyoDelJ_Click() {
  TimetableData& d = gData;
  if (d.JyugyoCnt <= 0) {
    sInfo("授業未登録", "登録されている授業がありません");
    return;
  }
  if (!fAsk("授業の削除確認", "選択合同展開ＴＴ授業以外の授業をすべて削除しますか？")) return;
  sItteStepOpen();
  sItteKiokuJyu(0);
  d.JyugyoCnt = 0;
  sEnd();
}

void mdi2018::menuJugyoDel2_Click() {
  if (gData.JyugyoCnt <= 0 && gData.SJyugyoCnt <= 0) {
    sInfo("授業未登録", "登録されている授業や選択合同展開ＴＴ授業がありません");
    return;
  }
  // The dialog confirms, deletes and enables the main window when it closes.
  setEnabled(false);
  // When no dialog came up, nothing else would enable the main window again, so it is done here.
  if (!fModalShow("frmJSNenDSEL")) setEnabled(true);
}

void mdi2018::menuJugyoDel3_Click() {
  if (gData.JyugyoCnt <= 0 && gData.SJyugyoCnt <= 0) {
    sInfo("授業未登録", "登録されている授業や選択合同展開ＴＴ授業がありません");
    return;
  }
  setEnabled(false);
  if (!fModalShow("frmJDHDel")) setEnabled(true);
}

void mdi2018::menuJugyoJisuJ_Click() {
  // Static, so a second call made while the form is still open sees the flag and returns at once.
  static ReentryFlag running;
  ReentryGuard guard(running);
  if (!guard) return;
  if (gData.JyugyoCnt <= 0) {
    sInfo("授業未登録", "登録されている授業がありません");
    return;
  }
  // The lesson chains' shared words start as the lesson table starts them.
  if (gJunList.NewTani == 0) gJunList.NewTani = 3;
  gUi.JyuAddRow = 0;
  fModalShow("frmJTLessonSEL");
  // Runs even if the form was not shown, as the result above is ignored.
  sEnd();
  sMousePtrSET(0);
}

void mdi2018::menuJugyoJisuS_Click() {
  if (gData.SJyugyoCnt <= 0) {
    sInfo("選択授業未登録", "登録されている選択・合同・展開・ＴＴ授業がありません");
    return;
  }
  fModalShow("frmSTChoice");
  sEnd();
}

void mdi2018::menuJugyoTTDel_Click() {
  const MsgAnswer a = MsgBox(
      "登録されている全授業の先生欄を残り駒にせず未設定にしますか？\r\rYesを選択すると先生欄を空白にし、NOを選択すると"
      "先生欄を空白にし配置済みの授業はすべて残り駒になります",
      MsgButtons::YesNoCancel, MsgIcon::None, "削除の確認");
  if (a == MsgAnswer::Cancel) return;
  // Yes gives keep = true and GCSFLG 5, No gives false and 0; the same choice is stored in the
  // settings and passed to sTeachAllClear.
  const bool keep = a == MsgAnswer::Yes;
  gOpt.GCSFLG = keep ? 5 : 0;
  SaveSetting(kAppName, "OPTION", "GCSFLG", keep ? "5" : "0");
  sItteStepOpen();
  sItteKiokuJyu(0);
  sItteKiokuSJyu(0);
  sTeachAllClear(keep);
  sKomaGridSET();
  sOtherFormReDisp(kMainFormName);
  setEnabled(true);
}

}  // namespace hm
