// Continue runs (subSakuseiZoku, subSakuseiAkagoma) and the lesson check (subJyugyoCHK).
#include "common/komagrid.h"
#include "common/runlog.h"
#include "common/sheetstate.h"
#include "engine/checks/hours/jisuchk.h"
#include "engine/runs/run_frame.h"
#include "engine/runs/sakusei.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/runs/siko.h"
#include "engine/runs/siko_steps.h"

namespace hm {

using namespace run;

namespace {

// The subject restriction: 1 or more asks for the subject (false when the
// choice was cancelled); a restricted run starts its change record at 3, 1, 1, 1.
bool restrict(int16_t arg) {
  PlaceRunState& p = gPlace;
  if (arg >= 1) {
    p.SubjectFilter = runUi().fRunSubjectAsk();
    if (p.SubjectFilter == 0) {
      gData.BusyState = kBusyIdle;
      return false;
    }
    p.ChangeRec = {3, 1, 1, 1};
  } else {
    p.SubjectFilter = 0;
    if (p.ShiteiMode > 0) p.ChangeRec = {3, 1, 1, 1};
  }
  return true;
}

// The retry cycles of both continue runs; true when done (nothing left, or
// nothing left inside the restriction).
bool cycles() {
  const PlaceRunState& p = gPlace;
  bool done = false;
  while (gRun.StopReq == 0 && !done) {
    atDepth(3, [] { return subSaisikoS(2); });
    if (p.ShiteiMode < 2) {
      atDepth(3, [] { return subSikoRenJ(2); });
      atDepth(3, [] { return subSaisikoJ(2); });
    }
    subSaisikoS(2);
    if (p.ShiteiMode < 2) {
      subSikoRenJ(2);
      subSaisikoJ(2);
      done = gData.NokoriSuu == 0;
    }
    if (p.ChangeRec[0] == 0 && (p.SubjectFilter > 0 || p.ShiteiMode > 0)) done = true;
  }
  return done;
}

// The occupancy tables rebuilt from the records as they stand.
void rebuildTables(bool sheets) {
  if (sheets) sSyousaiModeSET(21, "");
  sSlotTablesClear();
  sKomaGridSET();
  siko::sTurn();
}

// The end of a continue run: result by what remains and by the clock.
int16_t endOfCycles(RunFrame& f, bool done, bool nothingLeft) {
  const bool timedOut = RunFrame::timedOut();
  RunFrame::closeProgress();
  RunFrame::lastLine();
  int32_t r = nothingLeft ? -10 : gData.NokoriSuu;
  if (!timedOut && done)
    r = 0;
  else if (r == 0)
    r = 0;
  else if (!timedOut && r > 0)
    r = -1;
  f.finish();
  siko::sTurn();
  return static_cast<int16_t>(std::min<int32_t>(r, 32767));
}

}  // namespace

int16_t subSakuseiZoku(int16_t arg) {
  RunFrame f;
  f.noteInfoView();
  if (runUi().fRunTimeAsk(gRunUi.SakuseiTarget) == 0) return -1;
  RunFrame::markRun();
  if (!restrict(arg)) return -1;
  f.masksOff();
  RunFrame::open("時間割作成（続き）", kLogCaption, "時間割の作成を続けます（準備中）", "時間割の作成（続き）を始めました");
  sPhase("授業の評価をしています");
  fClsJisuCHK();
  fTeaJisuCHK();
  if (subSakuseiCHK() == 2 || gRun.StopReq > 0) {
    RunFrame::closeProgress();
    f.masksBack();
    gRun.StopReq = kStopGoOn;
    return -2;
  }
  rebuildTables(true);
  RunFrame::clockStart();
  const bool nothingLeft = gData.NokoriSuu <= 0;
  if (!nothingLeft) {
    sPhase("駒の再評価と残り駒の再試行を繰り返しています");
  } else {
    sPhase("残り駒がありません。駒入れを終了します");
    gRun.StopReq = kStopNothingToDo;
  }
  RunFrame::liveView();
  const bool done = cycles();
  return endOfCycles(f, done, nothingLeft);
}

int16_t subSakuseiAkagoma(int16_t arg) {
  RunFrame f;
  RunFrame::markRun();
  if (!restrict(arg)) return -1;
  f.noteInfoView();
  f.masksOff();
  RunFrame::open("時間割作成（続き　赤駒の自動振替）", kLogCaption, "時間割の作成を続けます（準備中）",
                 "時間割の作成（続き　赤駒の自動振替）を始めました");
  if (subSakuseiCHK() == 2 || gRun.StopReq > 0) {
    RunFrame::closeProgress();
    f.masksBack();
    gRun.StopReq = kStopGoOn;
    return -2;
  }
  rebuildTables(false);
  // A limit of 0 or less would end the run at its first tick.
  if (gOpt.SEIGEN <= 0) gOpt.SEIGEN = 300;
  RunFrame::clockStart();
  sPhase("駒の再評価と赤駒の振替の試行を繰り返しています");
  RunFrame::liveView();
  const bool done = cycles();
  return endOfCycles(f, done, false);
}

int16_t subJyugyoCHK() {
  RunActiveScope active;
  gRun.DetailCheck = 1;
  RunFrame::open("授業のチェック", "授業のチェックメッセージ", "登録済み授業のチェックを始めました",
                 "登録済み授業のチェックを始めました");
  sLogAdd("授業のチェックをしています");
  const int16_t r = subJyugyoCHK1();
  if (r == 99) {
    gRun.DetailCheck = 0;
    RunFrame::closeProgress();
    gRun.StopReq = kStopGoOn;
    return 0;
  }
  if (r == 0) {
    sLogAdd("登録済み授業が多すぎるクラスや先生は見つかりませんでした");
    sLogAdd("引き続き詳細なチェックを行います");
  }
  fClsJisuCHK();
  fTeaJisuCHK();
  gRun.DetailCheck = 0;
  sLogAdd("授業のチェックを終了しました");
  RunFrame::closeProgress();
  siko::sTurn();
  gRun.StopReq = kStopGoOn;
  return 0;
}

}  // namespace hm
