// Creation run from scratch (subSakusei).
#include "engine/runs/sakusei.h"

#include "common/komagrid.h"
#include "common/runlog.h"
#include "common/sheetstate.h"
#include "engine/checks/hours/jisuchk.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/runs/run_frame.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/runs/sakusei_jyunbi.h"
#include "engine/runs/siko.h"
#include "engine/runs/siko_steps.h"
#include "platform/text.h"

namespace hm {

using namespace run;

namespace {

// Lesson-group phase: the count left by the group passes.
int16_t groupPhase(int16_t mode) {
  const int16_t d = gOpt.SIKO;
  if (gRun.StopReq == 0) sPhaseSpaced("選択授業の駒入れ中です");
  // This pass works at depth 2; atDepth then restores SIKO, so the following ones use the user's
  // own depth.
  int16_t e = atDepth(2, [] { return subSikoS(0); });
  if (subSikoS(0) > 0) {
    const int16_t t = subSikoS(2);
    if (t > 0 && gRun.StopReq == 0) {
      e = subSikoS(1);
      if (e > 0) e = subSikoS(2);
    }
  }
  if (e > 0) {
    gPlace.SoftRiyuOff = 1;
    // These starting values only get the loop entered; it ends when a round leaves as many as the
    // one before. Starting from 5 left, a round leaving 4 is compared with 0 and goes on, and a
    // second round leaving 4 ends it.
    int32_t p = e + 1;
    e = 0;
    int k = d;
    while (e != p && gRun.StopReq == 0) {
      p = e;
      e = subSikoS(2);
      if (mode == 4) {
        e = subSikoS(1);
        // Continuing runs give the groups up to SIKO - 4 more cycles while pieces remain.
        if (e > 0 && k > 4) {
          // Raising p keeps it apart from an unchanged e, which forces another round. With SIKO 8,
          // k goes 8, 7, 6, 5, so four rounds are prolonged this way.
          p += k;
          --k;
        }
      }
    }
    e = subSikoS(0);
    gPlace.SoftRiyuOff = 0;
    if (e > 0) {
      runUi().sRunLabel("選択授業に残り駒があります");
      sLogSpaced("選択授業に残り駒が、" + Str(e) + "駒あります");
    }
  }
  return e;
}

// Consecutive-block phase: the count left by the block pass (every lesson
// piece left, singles included); e is the group count, updated.
int16_t blockPhase(int16_t& e) {
  if (gRun.StopReq == 0) sPhase("基本授業(連駒）の駒入れ中です");
  int16_t b = atDepth(3, [] { return subSikoRenJ(0); });
  // The earlier block passes are called for what they place; only the count of the last one is
  // kept.
  b = subSikoRenJ(0);
  b = subSikoRenJ(2);
  // With SEIGEN at 5 or more the passes are not repeated here. Below that, groups and blocks take
  // turns until both counts are 0 or a stop is requested.
  if (gOpt.SEIGEN < 5)
    while ((e != 0 || b != 0) && gRun.StopReq == 0) {
      e = subSikoS(0);
      b = subSikoRenJ(0);
    }
  // e is the caller's variable, so the improved group count also reaches the total that modes 3
  // and 4 return.
  if (e > 0) e = relaxed([] { return subSikoS(0); });
  if (b > 0) {
    b = subSikoRenJ(0);
    if (b > 0) {
      runUi().sRunLabel("基本授業(連駒）に残り駒があります");
      sLogSpaced("基本授業(連駒）に残り駒が、" + Str(b) + "駒あります");
    }
  }
  return b;
}

// Single-piece phase and the improvement loop of a run from scratch.
void singlePhase() {
  const int16_t d = gOpt.SIKO;
  if (gRun.StopReq == 0) sPhase("基本授業の駒入れ中です");
  int16_t s = atDepth(3, [] { return subSikoJ(0); });
  // Depth grows only while many pieces are left: 12 left brings the depth 4 pass, and if 8 remain
  // the depth 6 pass follows, whereas 5 left skips both.
  if (s > 10) s = atDepth(4, [] { return subSikoJ(2); });
  if (s > 6) s = atDepth(6, [] { return subSikoJ(2); });
  if (subSikoJ(0) > 0 && gRun.StopReq == 0) {
    runUi().sRunLabel("基本授業の駒入れ中です");
    if (subSikoJ(1) > 0 && gRun.StopReq == 0 && siko::fTimeLeft() > 60) {
      runUi().sRunLabel("基本授業の駒入れ中です");
      s = subSikoJ(3);
    }
  }
  if (s > 0) relaxed([] { return subSikoJ(0); });

  if (gRun.StopReq == 0) sPhase("駒の再評価と残り駒の再試行を繰り返しています");
  // SIKO up to 6 gives 4, SIKO 9 gives 6 and SIKO 17 or more gives 8.
  const int retryDepth = 4 + (d > 6) + (d > 8) + (d > 10) + (d > 16);
  bool done = false;
  // Only an empty remainder sets done, so a timetable that cannot be completed leaves this loop
  // through StopReq alone.
  while (gRun.StopReq == 0 && !done) {
    subSaisikoS(2);
    s = atDepth(4, [] { return subSikoJ(0); });
    atDepth(retryDepth, [] { return subSaisikoJ(2); });
    done = gData.NokoriSuu == 0;
  }
  if (s > 0) subSikoJ(0);
}

}  // namespace

int16_t subSakusei(int16_t mode) {
  RunFrame f;
  f.noteInfoView();
  f.masksOff();
  gPlace.SubjectFilter = 0;
  if (mode == 1) {
    if (gOpt.SEIGEN <= 0) gOpt.SEIGEN = 300;
    gRunUi.TimeLeft = gOpt.SEIGEN;
    gData.DataChanged = 1;
  } else {
    runUi().fRunTimeAsk("");
  }
  gPlace.TimeLeft = gRunUi.TimeLeft;
  // Zero stands for a cancelled time question. No window is open yet, so the masks and the frame's
  // destructor are all that has to be undone.
  if (gRunUi.TimeLeft == 0) {
    f.masksBack();
    return -1;
  }

  RunFrame::markRun();
  RunFrame::open("時間割作成", kLogCaption, "時間割の作成を始めました（準備中）", "時間割の作成を始めました");
  sPhase("授業のチェックと評価をしています");
  // A result of 1, overloads accepted by the user, goes on.
  if (subSakuseiCHK() == 2 || gRun.StopReq > 0) {
    RunFrame::closeProgress();
    gRun.StopReq = kStopGoOn;
    f.masksBack();
    return -2;
  }

  sSyousaiModeSET(21, "");
  sSlotTablesClear();
  // Mode 4 skips the preparation and so keeps the pieces already placed. In the other modes it
  // runs before sKomaGridSET, so the tables are filled from the prepared records.
  if (mode >= 0 && mode <= 3) {
    sPhase("駒を外して駒入れの準備をしています");
    subSakuseiJyunbi();
  }
  sKomaGridSET();
  siko::sTurn();

  if (mode == 1) {
    RunFrame::closeProgress();
    f.finish();
    return 0;
  }
  if (BasicErrCount > 0 || GroupErrCount > 0) {
    const std::string text =
        "基本授業エラー：" + Str(BasicErrCount) + " 件、選択授業エラー" + Str(GroupErrCount) + " 件";
    runUi().sRunPicText(text);
    sLogAdd(text);
  }
  if (gRun.StopReq > 0) {
    RunFrame::closeProgress();
    gRun.StopReq = kStopGoOn;
    f.masksBack();
    return -3;
  }

  fClsJisuCHK();
  fTeaJisuCHK();
  RunFrame::clockStart();
  RunFrame::liveView();
  const VerdictMemoScope memo;

  int16_t e = 0, b = 0;
  // The phases build on each other: mode 2 returns after the groups, modes 3 and 4 after the
  // blocks, and only mode 0 reaches the single pieces.
  if (mode == 0 || (mode >= 2 && mode <= 4)) e = groupPhase(mode);
  if (mode == 2) {
    RunFrame::closeProgress();
    f.finish();
    return e;
  }
  if (mode == 0 || mode == 3 || mode == 4) b = blockPhase(e);
  if (mode == 3 || mode == 4) {
    RunFrame::closeProgress();
    f.finish();
    return static_cast<int16_t>(b + e);
  }
  if (mode == 0) singlePhase();

  // Read before the progress window and its clock are closed, because the result below depends on
  // it.
  const bool timedOut = RunFrame::timedOut();
  RunFrame::closeProgress();
  RunFrame::lastLine();
  // What remains decides: a run stopped with pieces left has not completed,
  // however its last pass of single pieces ended.
  const int32_t r = gData.NokoriSuu;
  // With 3 pieces left, a time-out returns 3 and a stop with time remaining returns -1. The cap
  // keeps a large count from turning negative in 16 bits.
  const int16_t result = r == 0 ? 0 : !timedOut ? -1 : static_cast<int16_t>(std::min<int32_t>(r, 32767));
  f.finish();
  siko::sTurn();
  return result;
}

}  // namespace hm
