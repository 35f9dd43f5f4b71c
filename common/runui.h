#pragma once
// What a long operation (a creation run, the lesson check, the remaining-piece
// runs) says to the windows, and hears back:
//
//   progress   the progress window frmMsg: caption, one-line label, the
//              countdown of the time limit, the progress bar, the stop button
//   log        the log window fmLOG, whose text is the creation log (runlog.h)
//   questions  the time limit asked before a run (frmCName); the overload
//              questions are ordinary message boxes (dialogs.h) after which
//              the operation opens a lesson view
//   stop       gRun.StopReq, set by the stop button, Esc in the two windows,
//              the end of the countdown and the closing of the main window;
//              the operation polls it between units of work and yields with
//              DoEvents (runtime.h)
//
// The windows install their implementation with setRunUi; without one a
// headless implementation is in use, which keeps the same state rules and
// counts the time limit down on the wall clock when polled (the harness and
// the tests).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hm {

struct RunUiState {
  int16_t TimeLeft = 0;  // seconds left of the time limit; the caller sets it before the countdown
  bool TimeUp = false;   // the countdown ran out; cleared when the progress window opens
  // The piece the placement search is trying (kind 1 lesson, 2 lesson group;
  // 0 index or block = none), shown in the progress text.
  int16_t SikoKind = 0, SikoIdx = 0, SikoBlock = 0;
  int16_t SweepClassNo = 0;  // the class the red-piece sweep examines
  std::string SakuseiTarget; // what the pre-run dialog says will be created ("" the whole timetable)
  int32_t SakuseiLimit = 0;  // pieces a limited continue run covers; 0 = all (reset when 作成と手直し opens)
};
inline RunUiState gRunUi;

// How the countdown runs: a creation run (progress bar shown), the red-piece
// sweep (the bar follows the swept class), or a search with a try limit (no bar).
enum class RunClock { Run, Sweep, Quiet };

// Lesson views an operation opens after an overload question.
enum class LessonView { Class, Room, Teach };

class RunUi {
public:
  virtual ~RunUi() = default;
  // Shows the progress and log windows (BusyState 1, StopReq 0, TimeUp off),
  // sets both captions and the label, shows the stop button and brings the log
  // window and then the progress window to the front. An empty log caption
  // shows the progress window alone, enabled also when the others are not.
  virtual void sRunWinOpen(const std::string& msgCaption, const std::string& logCaption,
                           const std::string& label) = 0;
  virtual void sRunLabel(const std::string& text) = 0;
  virtual const std::string& fRunLabel() const = 0;
  // Starts the countdown from gRunUi.TimeLeft, one tick a second.
  virtual void sRunClockStart(RunClock clock) = 0;
  virtual void sRunClockStop() = 0;
  // Closes the progress window (StopReq 1, BusyState 0); the log window stays.
  virtual void sRunWinClose() = 0;
  // Hides the progress window when it is open. A closed one is not loaded
  // for it: loading marks the program busy, and nothing would end that.
  virtual void sRunWinHide() = 0;
  // Asks the time limit of a run; target is the text put before
  // "時間割を作成します" ("" for the whole timetable). Sets gRunUi.TimeLeft
  // (0 = cancelled) and returns it.
  virtual int16_t fRunTimeAsk(const std::string& target) = 0;
  virtual void sLessonViewShow(LessonView view) = 0;
  // Whether the status window is wanted (情報表示 ticked), and showing it.
  virtual bool fInfoViewOn() const = 0;
  virtual void sInfoViewShow() = 0;
  // Asks which subject a continue run is restricted to (作成する科目の指定);
  // returns the subject index, 0 when cancelled.
  virtual int16_t fRunSubjectAsk() { return 0; }
  // Text printed into the progress window's picture (the error counts of the
  // preparation).
  virtual void sRunPicText(const std::string& text) { (void)text; }
  // Shows the overview grid during a run, on the class list or the teacher
  // list, repainting every second while the run works.
  virtual void sLiveViewShow(bool classList) { (void)classList; }
  // Runs the countdown ticks that are due. A window implementation ticks in
  // the message loop and needs nothing here; the runs call it at each turn so
  // that a headless run stops at its time limit too.
  virtual void sRunPoll() {}
};

// The implementation in use (never null).
RunUi& runUi();
void setRunUi(RunUi* ui);

// State rules shared by every implementation.
void sRunWinLoaded();    // BusyState 1, StopReq 0, TimeUp off
void sRunWinUnloaded();  // StopReq 1, BusyState 0
// One tick of the countdown: TimeLeft - 1; at 0 or below TimeUp and StopReq 1,
// and true (the window then closes).
bool fRunClockTick();
// The texts the progress window shows.
std::string fRunCaption();     // product caption, with the release-all mark
std::string fTimeLeftText();   // "残り時間 n 秒"
std::string fProgressText(bool sweep);
// Filled share of the progress bar, 0..1; negative = no bar.
double fProgressShare(bool sweep);

// Headless implementation: keeps the state rules, records what was asked,
// answers the time question with timeAnswer (negative: SEIGEN, as if 開始
// was pressed) and counts down on MonotonicSeconds when poll() is called.
class HeadlessRunUi : public RunUi {
public:
  std::vector<std::string> events;  // "open", "label:<text>", "clock", "clockstop", "close", "hide", ...
  int timeAnswer = -1;
  int subjectAnswer = 0;  // the subject chosen for a restricted run, 0 = cancel
  bool infoView = false;
  bool open = false;

  void sRunWinOpen(const std::string& msgCaption, const std::string& logCaption, const std::string& label) override;
  void sRunLabel(const std::string& text) override;
  const std::string& fRunLabel() const override { return label_; }
  void sRunClockStart(RunClock clock) override;
  void sRunClockStop() override;
  void sRunWinClose() override;
  void sRunWinHide() override;
  int16_t fRunTimeAsk(const std::string& target) override;
  void sLessonViewShow(LessonView view) override;
  bool fInfoViewOn() const override { return infoView; }
  void sInfoViewShow() override { events.push_back("infoview"); }
  int16_t fRunSubjectAsk() override;
  void sRunPicText(const std::string& text) override { events.push_back("pic:" + text); }
  void sLiveViewShow(bool classList) override { events.push_back(classList ? "live:class" : "live:teacher"); }
  void sRunPoll() override { poll(); }

  // Runs the countdown ticks that are due by the wall clock.
  void poll();

private:
  std::string label_;
  bool clock_ = false;
  double next_ = 0;
};

// A run is active from the start of a creation run, continue run or lesson
// check until its end, also after a time-out or a stop has closed the progress
// window while the run walks through its last phases. During a run a block
// may stand tentatively out of the occupancy tables inside a search, so the
// data must not be saved or replaced then: closing the main window sets
// StopReq and waits, saving (by hand or automatic) waits for the end. The end
// hook is called when the outermost run ends; a window posts its waiting work
// to the message loop from there rather than doing it inside the hook.
bool fRunActive();
// "駒入れの作業中は他の操作を行わないでください": the one message of a
// command or a window refused while a run (or the band slide) holds the
// timetable.
void sBusyMessage();
void setRunEndHook(std::function<void()> hook);
class RunActiveScope {
public:
  RunActiveScope();
  ~RunActiveScope();
  RunActiveScope(const RunActiveScope&) = delete;
  RunActiveScope& operator=(const RunActiveScope&) = delete;
};

// The options a run sets to values of its own while it works (試行方針 at the
// depth it tries, the masks suspended) are held by it: the value in force
// before the run is kept apart, and that kept value is the user's. The windows
// show and change the user's value (fOptUserValue), so a choice made during
// the run neither sees nor disturbs the run's own value, and the run's end
// (sOptRelease) puts the user's value back, the one chosen meanwhile
// included. A hold nests: an inner run holding the option again keeps the
// outer run's kept value, and only the outermost release writes it back.
int16_t& fOptUserValue(int16_t& option);
void sOptHold(int16_t& option);
void sOptRelease(int16_t& option);

// Installs a RunUi for the life of a scope and restores the previous one.
class ScopedRunUi {
public:
  explicit ScopedRunUi(RunUi* ui);
  ~ScopedRunUi();
  ScopedRunUi(const ScopedRunUi&) = delete;
  ScopedRunUi& operator=(const ScopedRunUi&) = delete;

private:
  RunUi* prev_;
};

}  // namespace hm
