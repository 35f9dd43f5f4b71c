/*
 * Holds the state and texts of a run and routes its window calls to the RunUi set as current, or
 * to a headless one that records each call as an event. Opening a window marks the program busy
 * and clears the stop request; closing it or running out of time sets StopReq. RunActiveScope
 * counts nested runs, and option holds keep the user's value aside while a run works with another.
 */
#include "common/runui.h"


#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

RunUi*& current() {
  static RunUi* ui = nullptr;
  return ui;
}

template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int i) {
  if (i < 0 || i >= static_cast<int>(tbl.size())) return "";
  return Trim(tbl[i].Name.view());
}

// Empty while no record or block is being tried. A group is described by its first member row,
// with "～" after the teacher.
std::string trying() {
  const RunUiState& r = gRunUi;
  if (r.SikoIdx == 0 || r.SikoBlock == 0) return "";
  const TimetableData& d = gData;
  if (r.SikoKind == 1 && r.SikoIdx > 0 && r.SikoIdx < static_cast<int>(d.JyugyoTbl.size())) {
    const JyugyoRec& j = d.JyugyoTbl[r.SikoIdx];
    return " (" + nameOf(d.LessonTbl, j.Lesson) + "・" + nameOf(d.ClassTbl, j.Class) + "・" +
           nameOf(d.TeachTbl, j.Teach) + "）を試行中";
  }
  if (r.SikoKind == 2 && r.SikoIdx > 0 && r.SikoIdx < static_cast<int>(d.SJyugyoTbl.size())) {
    const SJyugyoRec& s = d.SJyugyoTbl[r.SikoIdx];
    const SRow& m = s.Rows[1];
    return " (" + Trim(s.Name.view()) + "・" + nameOf(d.LessonTbl, m.Lesson) + "・" + nameOf(d.ClassTbl, m.Class) +
           "・" + nameOf(d.TeachTbl, m.Teach) + "～）を試行中";
  }
  return "";
}

}  // namespace

// Falls back to one shared headless object, so callers get a usable RunUi even before setRunUi()
// or after a null was set.
RunUi& runUi() {
  static HeadlessRunUi headless;
  return current() ? *current() : headless;
}

void setRunUi(RunUi* ui) { current() = ui; }

namespace {
int& runDepth() {
  static int depth = 0;
  return depth;
}
std::function<void()>& runEndHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

bool fRunActive() { return runDepth() > 0; }
void setRunEndHook(std::function<void()> hook) { runEndHook() = std::move(hook); }
RunActiveScope::RunActiveScope() { ++runDepth(); }
RunActiveScope::~RunActiveScope() {
  // Runs only when the outermost scope ends; the depth is already 0, so fRunActive() is false
  // inside the hook.
  if (--runDepth() == 0 && runEndHook()) runEndHook()();
}

void sBusyMessage() { MsgBox("駒入れの作業中は他の操作を行わないでください", MsgButtons::OK, MsgIcon::Information); }

namespace {
// One option under hold: its address serves as key, kept is the value to restore, depth counts the
// nested holds.
struct HeldOption {
  int16_t* at;
  int16_t kept;
  int depth;
};
std::vector<HeldOption>& heldOptions() {
  static std::vector<HeldOption> held;
  return held;
}
HeldOption* heldOf(const int16_t* option) {
  for (HeldOption& h : heldOptions())
    if (h.at == option) return &h;
  return nullptr;
}
}  // namespace

// While the option is held, writes through this reference change the kept value and reach the
// option at its last release. Use it at once: a later hold or release may move the entries.
int16_t& fOptUserValue(int16_t& option) {
  HeldOption* h = heldOf(&option);
  return h ? h->kept : option;
}

// Only the first hold saves the value. With an option at 3 held, then set to 0 and held again, 3
// stays kept and comes back at the second release.
void sOptHold(int16_t& option) {
  if (HeldOption* h = heldOf(&option)) ++h->depth;
  else heldOptions().push_back({&option, option, 1});
}

void sOptRelease(int16_t& option) {
  auto& held = heldOptions();
  for (auto it = held.begin(); it != held.end(); ++it) {
    if (it->at != &option) continue;
    if (--it->depth > 0) return;
    option = it->kept;
    held.erase(it);
    return;
  }
}

// The pointer is not owned, and nested scopes must end in reverse order for the right one to
// return.
ScopedRunUi::ScopedRunUi(RunUi* ui) : prev_(current()) { current() = ui; }
ScopedRunUi::~ScopedRunUi() { current() = prev_; }

void sRunWinLoaded() {
  gData.BusyState = kBusyRun;
  gRun.StopReq = kStopGoOn;
  gRunUi.TimeUp = false;
}

void sRunWinUnloaded() {
  gRun.StopReq = kStopRequested;
  gData.BusyState = kBusyIdle;
}

// True on the tick that brings the time to 0 or below: from 2, the first tick returns false and
// the second true.
bool fRunClockTick() {
  gRunUi.TimeLeft = static_cast<int16_t>(gRunUi.TimeLeft - 1);
  if (gRunUi.TimeLeft > 0) return false;
  gRunUi.TimeUp = true;
  gRun.StopReq = kStopRequested;
  return true;
}

std::string fRunCaption() {
  return gOpt.gstrOptReg == "4" ? "ハルモのルカノ時間割  ★全体オプションを解除中★" : "ハルモのルカノ時間割";
}

std::string fTimeLeftText() { return "残り時間 " + Str(gRunUi.TimeLeft) + " 秒"; }

std::string fProgressText(bool sweep) {
  if (sweep) {
    const int c = gRunUi.SweepClassNo;
    return "現在、 クラス「" + nameOf(gData.ClassTbl, c) + "」を精査中 ";
  }
  return "残り " + Str(gData.NokoriSuu) + " 駒 " + trying();
}

// A share of -1 means there is nothing to measure. The sweep share grows as the class number
// falls: of 9 classes, class 9 gives 0.1 and class 1 gives 0.9.
double fProgressShare(bool sweep) {
  if (sweep) {
    if (gData.ClassCnt <= 0 || gRunUi.SweepClassNo <= 0) return -1;
    return 1.0 - static_cast<double>(gRunUi.SweepClassNo) / (gData.ClassCnt + 1);
  }
  if (gData.KomaSuu <= 0) return -1;
  return 1.0 - static_cast<double>(gData.NokoriSuu) / (static_cast<double>(gData.KomaSuu) + 1);
}

// ---- HeadlessRunUi ----

void HeadlessRunUi::sRunWinOpen(const std::string& msgCaption, const std::string& logCaption,
                                const std::string& label) {
  (void)msgCaption;
  (void)logCaption;
  // Opening again while open must not clear a stop request already made.
  if (!open) sRunWinLoaded();
  open = true;
  label_ = label;
  events.push_back("open");
}

void HeadlessRunUi::sRunLabel(const std::string& text) {
  label_ = text;
  events.push_back("label:" + text);
}

void HeadlessRunUi::sRunClockStart(RunClock clock) {
  (void)clock;
  clock_ = true;
  next_ = MonotonicCoarseSeconds() + 1.0;
  events.push_back("clock");
}

void HeadlessRunUi::sRunClockStop() {
  clock_ = false;
  events.push_back("clockstop");
}

void HeadlessRunUi::sRunWinClose() {
  clock_ = false;
  if (open) sRunWinUnloaded();
  open = false;
  events.push_back("close");
}

void HeadlessRunUi::sRunWinHide() { events.push_back("hide"); }

int16_t HeadlessRunUi::fRunTimeAsk(const std::string& target) {
  events.push_back("timeask:" + target);
  gRunUi.SakuseiTarget = target;
  if (timeAnswer >= 0) {
    gRunUi.TimeLeft = static_cast<int16_t>(timeAnswer);
  } else {
    // A limit of 0 or less is replaced in the option itself, so the 300 stays there for later
    // runs.
    if (gOpt.SEIGEN <= 0) gOpt.SEIGEN = 300;
    gRunUi.TimeLeft = gOpt.SEIGEN;
  }
  if (gRunUi.TimeLeft != 0) gData.DataChanged = 1;
  return gRunUi.TimeLeft;
}

void HeadlessRunUi::sLessonViewShow(LessonView view) {
  static const char* const kNames[] = {"frmClassJA", "frmRoomJA", "frmTeachJA"};
  events.push_back(std::string("view:") + kNames[static_cast<int>(view)]);
}

int16_t HeadlessRunUi::fRunSubjectAsk() {
  events.push_back("subjectask");
  return static_cast<int16_t>(subjectAnswer);
}

void HeadlessRunUi::poll() {
  while (clock_ && open && MonotonicCoarseSeconds() >= next_) {
    // Advancing from the due time, not from now, lets a late poll catch up: 3 seconds late means
    // several ticks in one call. Closing clears clock_, which ends the loop.
    next_ += 1.0;
    if (fRunClockTick()) sRunWinClose();
  }
}

}  // namespace hm
