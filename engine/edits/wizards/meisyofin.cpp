/*
 * Applies or discards a name set-up and then settles what happens to the lessons that existed.
 * Both functions share one MeisyoFin: fMeisyoClose fills LessonsBefore and LeftEmpty, which
 * fMeisyoFollow reads, so the follow-up belongs after a close that returned Applied. The exit code
 * is changed through the pointer, which must not be null.
 */
#include "engine/edits/wizards/meisyofin.h"

#include "common/childwin.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/names/kantanchk.h"
#include "common/names/setteiwz.h"
#include "engine/runs/lhr_set.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"

namespace hm {

MeisyoClose fMeisyoClose(MeisyoFin& f) {
  int16_t& exit = *f.ExitCode;
  // The question comes only while no exit code is set; on Cancel the code stays open, so the next
  // close asks again.
  if (exit == kMeisyoExitOpen) {
    const MsgAnswer a =
        MsgBox("簡単設定の内容を有効にして終了しますか", MsgButtons::YesNoCancel, MsgIcon::None, "簡単設定の終了");
    if (a == MsgAnswer::Cancel) return MeisyoClose::Stay;
    exit = a == MsgAnswer::Yes ? kMeisyoExitYes : kMeisyoExitNo;
  }
  TimetableData& d = gData;
  if (exit == kMeisyoExitCancel || exit == kMeisyoExitNo) {
    d.AppState = f.AppStateAtOpen;
    callForms(kMainFormName, "subMenuSET");
    d.BusyState = kBusyIdle;
    return MeisyoClose::Discarded;
  }
  sMousePtrSET(11);
  const int16_t mode = gUndo.ItteMode;
  // The mode is off only during the clearing and gets its former value back.
  gUndo.ItteMode = kItteOff;
  sItteKiokuClear();
  gUndo.ItteMode = mode;
  // The reading comes before the counts below, which must describe the data just read.
  if (f.Read) f.Read();
  f.LessonsBefore = static_cast<int32_t>(d.SJyugyoCnt) + d.JyugyoCnt;
  if (f.Kind != MeisyoSetUp::Wizard)
    f.LeftEmpty = d.ClassCnt == 0 || d.RoomCnt == 0 || d.LessonCnt == 0 || d.TeachCnt == 0 ? 1 : 0;
  // The homeroom lessons enter the slot records of the names just read.
  sKomaGridSET();
  subLHRSet();
  DoEvents();
  sMousePtrSET(0);
  d.AppState = kAppLoaded;
  callForms(kMainFormName, "subMenuSET");
  d.DataChanged = 1;
  return MeisyoClose::Applied;
}

bool fMeisyoFollow(MeisyoFin& f) {
  TimetableData& d = gData;
  int16_t& exit = *f.ExitCode;
  const bool wizard = f.Kind == MeisyoSetUp::Wizard;
  // A wizard without a LaterMask counts as having left nothing for later.
  const bool later = wizard ? (f.LaterMask && f.LaterMask() != 0) : f.LeftEmpty != 0;
  if (later) {
    if (!wizard || gOpt.GUIDEMSG != 1)
      MsgBox("設定を終わったあとで、授業の簡単設定を行うと、学年単位に授業を一括登録できます。", MsgButtons::OK,
             MsgIcon::None, "簡単設定");
    exit = kMeisyoExitDone;
  } else {
    const MsgAnswer a =
        MsgBox("引き続き、授業の簡単設定をおこないますか？", MsgButtons::YesNo, MsgIcon::None, "問い合わせ");
    exit = a == MsgAnswer::Yes ? kMeisyoExitYes : kMeisyoExitNo;
  }
  if (exit == kMeisyoExitYes) {
    // For the wizard BusyState stays untouched on this path.
    if (!wizard) d.BusyState = kBusyIdle;
    return true;
  }
  if (f.LessonsBefore > 0) {
    const MsgAnswer a = MsgBox("現在登録されている授業を削除しますか", MsgButtons::YesNo, MsgIcon::None, "確認");
    if (a == MsgAnswer::Yes) {
      // The counts go to zero before the rebuild, so the slot records no longer see the dropped
      // lessons.
      d.JyugyoCnt = 0;
      d.SJyugyoCnt = 0;
      sKomaGridSET();
      subLHRSet();
    } else {
      sJyugyoRefCHK();
    }
    sKomaGridSET();
  }
  d.BusyState = kBusyIdle;
  return false;
}

}  // namespace hm
