/*
 * Runs the two repair commands over a timetable that already exists. Both refuse while busy, open
 * an undo step, make the pre-run check, rebuild the occupancy tables, start the clock, call their
 * passes, close the progress window and report. The passes are reached through one replaceable
 * table, which the check, the retry run and the sweep all read. The tables have to be rebuilt
 * before a pass runs, and the outcome has to be picked up around the close of the window in the
 * order written here.
 */
#include "engine/runs/nokori_run.h"

#include <algorithm>
#include <string>

#include "common/autobackup.h"
#include "common/childwin.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/refresh.h"
#include "common/runui.h"
#include "engine/checks/slot/hyoka.h"
#include "engine/runs/kouho_waku.h"
#include "engine/base/place_state.h"
#include "engine/runs/run_frame.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/runs/siko.h"
#include "engine/base/search_nodes.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kNokoriTitle = "残り駒処理";
constexpr const char* kCheckError = "授業の設定にエラーがあります";
// A second pass is worth its time only with this much left.
constexpr int kSecondPassSeconds = 100;

// Fills each entry on its own, so a test can replace one pass and keep the engine's others.
// Afterwards no entry is empty; calling an empty std::function would throw.
NokoriPasses withDefaults(NokoriPasses p) {
  if (!p.check) p.check = [] { return subSakuseiCHK(); };
  if (!p.groups) p.groups = [](int16_t mode) { subSaisikoS(mode); };
  if (!p.lessons) p.lessons = [](int16_t mode) { subSaisikoJ(mode); };
  if (!p.one) p.one = [](int16_t mode, int16_t& l, int16_t& k) { return subSaisikoOneJ(mode, l, k); };
  return p;
}

// Built on first use and kept for the life of the program, so a replaced pass stays in force until
// setNokoriPasses is called again.
NokoriPasses& passes() {
  static NokoriPasses p = withDefaults({});
  return p;
}

// A run holding the tables refuses through the edit gate, with its busy
// message, as every command that rewrites the tables; any other busy state
// (a wizard or dialog holding the busy mark) quietly.
bool busy() { return !fEditAllowed() || gData.BusyState != kBusyIdle || fRunActive(); }

void say(const std::string& text, const char* title) { MsgBox(text, MsgButtons::OK, MsgIcon::None, title); }

// Has to come before the tables and pieces are touched, so that the undo step holds the records as
// they were. The modified flag goes up here too, and so is set even when the run ends up moving
// nothing.
void stepOpen() {
  sItteStepOpen();
  gData.DataChanged = 1;
  sItteKiokuSJyu(0);
  sItteKiokuJyu(0);
}

// The pre-run check; a cancel or a stop meanwhile is reported and stops the passes.
void check(const char* title) {
  // Only 2 counts as a refusal; a result of 1, an overload the user accepted, lets the run go on.
  // The outcome travels through StopReq, so callers have no return value to look at.
  if (passes().check() == 2 || gRun.StopReq != kStopGoOn) {
    gRun.StopReq = kStopRequested;
    say(kCheckError, title);
  }
}

// Candidate lists, empty occupancy tables sized to the counts, the target
// selections following the counts, and the tables rebuilt from the records.
void tablesSet() {
  TimetableData& d = gData;
  sKouhoWakuSET();
  run::sSlotTablesClear();
  // Resizing keeps the selections of entries that still exist. Numbering starts at 1, so 12
  // classes need 13 elements, and the max keeps a negative count from turning into a huge size.
  d.TaisyoSelC.resize(std::max<int>(d.ClassCnt, 0) + 1);
  d.TaisyoSelR.resize(std::max<int>(d.RoomCnt, 0) + 1);
  d.TaisyoSelL.resize(std::max<int>(d.LessonCnt, 0) + 1);
  d.TaisyoSelT.resize(std::max<int>(d.TeachCnt, 0) + 1);
  // Fills the tables from the records, so it must follow the clearing above.
  sKomaGridSET();
}

void clockStart(int16_t limit, RunClock clock, bool liveGrid) {
  // An OPTTRYLIMIT of 120 gives 120 seconds whatever the caller asked; 4 or 0 gives the caller's
  // limit. gPlace gets the same starting value, and both are set before the clock starts.
  gRunUi.TimeLeft = gOpt.OPTTRYLIMIT >= 5 ? gOpt.OPTTRYLIMIT : limit;
  gPlace.TimeLeft = gRunUi.TimeLeft;
  runUi().sRunClockStart(clock);
  if (liveGrid) callForms("frmTenall2", "Timer1_Enable");
}

void closeProgress() {
  runUi().sRunClockStop();
  runUi().sRunWinClose();
}

}  // namespace

void setNokoriPasses(NokoriPasses p) { passes() = withDefaults(std::move(p)); }

void sNokoriRun(const NokoriRunSpec& asked) {
  TimetableData& d = gData;
  if (busy()) return;
  // Taken after busy() has been asked, since busy() also refuses while a run is active.
  RunActiveScope active;
  // Noted before windows are closed or disabled, so that the end of the run can show the status
  // window again.
  const bool infoOn = runUi().fInfoViewOn();
  if (asked.keepWindow) subFormsUnloadHidden(asked.keepWindow);
  subFormsEnabled(false);
  stepOpen();
  d.BusyState = kBusyRun;
  gRun.StopReq = kStopGoOn;
  runUi().sRunWinOpen(kNokoriTitle, "", "残り駒の処理（準備中）");
  check(kNokoriTitle);
  tablesSet();
  clockStart(asked.limit, RunClock::Run, asked.liveGrid);
  if (d.NokoriSuu != 0) {
    runUi().sRunLabel("駒の再評価と残り駒の再試行中です");
  } else {
    runUi().sRunLabel("残り駒がありません。駒入れを終了します");
    // Besides marking that there is nothing to place, this value selects the closing message
    // further down.
    gRun.StopReq = kStopNothingToDo;
  }
  gPlace.SubjectFilter = 0;
  const NokoriPasses& run = passes();
  if (asked.twoRounds) {
    run.groups(1);
    // Each count is taken right after its own mode 1 pass and decides whether that kind gets a
    // second one. The time is tested anew before each: with 140 seconds left the groups go again,
    // and if that leaves 80 the lessons do not.
    const int32_t groupsLeft = fNokoriCountS();
    run.lessons(1);
    const int32_t lessonsLeft = fNokoriCountJ();
    if (groupsLeft > 0 && gRunUi.TimeLeft > kSecondPassSeconds) run.groups(2);
    if (lessonsLeft > 0 && gRunUi.TimeLeft > kSecondPassSeconds) run.lessons(2);
  } else {
    run.groups(2);
    run.lessons(2);
  }

  // The close of the progress window sets the stop request to 1.
  const int16_t stopped = gRun.StopReq;
  closeProgress();
  // Running out of time takes precedence over the stop request; a stop by hand has no text of its
  // own and ends in the last message with the remaining count.
  if (gRunUi.TimeUp) say(asked.timeUpText, kNokoriTitle);
  else if (stopped == kStopNothingToDo) say("残り駒がありませんでした", kNokoriTitle);
  else say("残り駒処理を一巡しました（残り駒　" + Str(d.NokoriSuu) + "）", kNokoriTitle);

  // Must follow closeProgress, because closing the window raises the request again.
  gRun.StopReq = kStopGoOn;
  if (infoOn) runUi().sInfoViewShow();
  d.BusyState = kBusyIdle;
  subFormsEnabled(true);
  sAllFormReDisp();
  sNodeListRelease();
}

// Walks the live grid while blocks move in it. A block moved to a slot the walk has yet to reach
// can be met again there, so the result counts tries rather than distinct blocks.
int32_t fAkagomaSweep() {
  const TimetableData& d = gData;
  int32_t tried = 0;
  HyokaRec res;
  for (int c = 1; c <= d.ClassCnt && c < static_cast<int>(d.ClassTbl.size()); ++c) {
    gRunUi.SweepClassNo = static_cast<int16_t>(c);
    for (int day = 1; day <= d.Nissuu; ++day)
      for (int period = 1; period <= d.Jigensuu; ++period) {
        const int code = d.ClassTbl[c].Grid.at(day, period);
        if (code != kSlotLesson && code != kSlotSatSource && code != kSlotLHR) continue;
        const SlotRef ref = fSlotRef(1, c, slotIndex(day, period));
        if (!ref || ref.slot->SlotCnt < 1) continue;
        const int stat = ref.no->SlotStat[1];
        if (stat == 0) continue;
        int16_t lesson = ref.slot->SlotIdx[1];
        int16_t piece = ref.slot->SlotHead[1];
        // A block of pieces 5 and 6 in periods 3 and 4 is taken up at period 3, where piece and
        // block are both 5, and passed over at period 4, where piece is 6.
        const int16_t block = ref.no->FirstKoma[1];
        // Only at the slot of the block's first piece, and ordinary lessons not fixed.
        if (block != piece || stat < kStatLesson || stat > kStatLesson + int{kPlaceLast}) continue;
        if (lesson < 1 || lesson > d.JyugyoCnt || lesson >= static_cast<int>(d.JyugyoTbl.size())) continue;
        int16_t severity = 0;
        // With OBIFLG above 0 nothing is rated, severity stays 0 and no block gets past the
        // threshold below.
        if (gOpt.OBIFLG <= 0) {
          KomaNode req;
          req.Kind = 1;
          req.Idx = lesson;
          req.BlockHead = block;
          req.KomaNo = piece;
          req.BlockLen = 1;
          // Both pairs of day and period name the same slot, so the piece is rated where it
          // stands.
          req.Day = req.TDay = static_cast<int16_t>(day);
          req.Period = req.TPeriod = static_cast<int16_t>(period);
          subKomaHyokaJ(req, res);
          severity = res.w[kHyokaSeverity];
        }
        if (severity <= kAkagomaSeverity) continue;
        ++tried;
        // The whole block leaves the tables; the search may put it elsewhere.
        int16_t len = 0;
        subKomaGridDelJ(lesson, block, len, static_cast<int16_t>(day), static_cast<int16_t>(period));
        // The retry takes piece by reference and may change it, so the head is kept apart for
        // putting the block back.
        const int16_t head = piece;
        // On 0 the block found no other place and is still out of the tables; without the add
        // below it would be lost from the timetable.
        if (passes().one(1, lesson, piece) == 0) {
          len = 0;
          subKomaGridAddJ(lesson, block, len, static_cast<int16_t>(day), static_cast<int16_t>(period), head);
        }
      }
  }
  return tried;
}

void sAkagomaRun() {
  if (busy()) return;
  TimetableData& d = gData;
  sAutoBackup();
  RunActiveScope active;
  stepOpen();
  runUi().sRunWinOpen("時間割作成（赤駒の自動振替）", "", "赤駒の処理（準備中）");
  check("赤駒処理");
  tablesSet();
  int16_t lessonRed = 0, groupRed = 0;
  // Counted once the tables are rebuilt and before the sweep starts, so that the second count
  // after the sweep can be compared with it.
  const int16_t s = subAkagomaCount(lessonRed, groupRed);
  clockStart(600, RunClock::Sweep, true);
  runUi().sRunLabel("赤駒の自動振替の試行中です。\r処理開始時の赤駒数＝" + std::to_string(s));
  gPlace.SubjectFilter = 0;
  const int32_t tried = fAkagomaSweep();
  const int16_t e = subAkagomaCount(lessonRed, groupRed);
  const std::string r = e == s ? "赤駒の数は変わりませんでした（" + std::to_string(e) + "駒）"
                               : "赤駒は" + std::to_string(s) + "駒から" + std::to_string(e) + "駒になりました";
  closeProgress();
  constexpr const char* kTitle = "赤駒自動振替";
  if (gRunUi.TimeUp) say("タイムオーバーで、処理を中断しました\r\n" + r, kTitle);
  else if (tried == 0 && s == 0) say("対象の赤駒がありませんでした", kTitle);
  else say("赤駒自動振替を一巡しました\r\n" + r, kTitle);
  gRun.StopReq = kStopGoOn;
  d.BusyState = kBusyIdle;
  subFormsEnabled(true);
  sAllFormReDisp();
}

}  // namespace hm
