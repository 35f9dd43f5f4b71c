#pragma once
// The frame every run shares (engine internal): what it notes and suspends at
// its start, how it opens and closes the progress and log windows and starts
// the clock, and what it gives back at its end.
#include <cstdint>
#include <string>

#include "common/globals.h"
#include "common/runui.h"
#include "engine/base/place_state.h"

namespace hm::run {

constexpr const char* kLogCaption = "時間割作成処理のログ";

class RunFrame {
public:
  RunFrame();
  // Gives back TeianMode and SoftRiyuOff as they were at the start, and SIKO
  // as the user has it (held apart from the run's own depths, common/runui.h).
  ~RunFrame();
  RunFrame(const RunFrame&) = delete;
  RunFrame& operator=(const RunFrame&) = delete;

  void noteInfoView();  // whether the status window is to be shown at the end
  void masksOff();      // the masks held apart, and suspended unless SMASK is on
  void masksBack();     // the masks as the user has them: as kept, or as set during the run
  static void markRun();  // counters of the search, busy, StopReq 0
  static void open(const std::string& msgCaption, const std::string& logCaption, const std::string& label,
                   const std::string& firstLine);
  static void clockStart();  // TimeLeft from SEIGEN, countdown and progress
  static void liveView();    // the overview grid when SINTYOK asks for it
  static bool timedOut();
  static void closeProgress();
  static void lastLine();    // the remaining pieces, when some are left
  void infoView();           // the status window, when it was on at the start
  static void releaseNodes();

  // The rest of a run's end: masks, StopReq 0, status window, node list.
  void finish();

private:
  RunActiveScope active_;
  bool info_ = false;
  bool masksKept_ = false;
  int16_t teianMode_ = 0, soft_ = 0;
};

// The label of the progress window and the same text as a log line.
void sPhase(const std::string& text);
// The label and the text as a log line after an empty line.
void sPhaseSpaced(const std::string& text);
// A spaced log line without the label.
void sLogSpaced(const std::string& text);

// Calls pass() with SIKO at depth and sets SIKO back afterwards.
template <class F>
auto atDepth(int depth, F&& pass) {
  const int16_t saved = gOpt.SIKO;
  gOpt.SIKO = static_cast<int16_t>(depth);
  auto r = pass();
  gOpt.SIKO = saved;
  return r;
}

// SoftRiyuOff 1 around one relaxed call.
template <class F>
auto relaxed(F&& pass) {
  gPlace.SoftRiyuOff = 1;
  auto r = pass();
  gPlace.SoftRiyuOff = 0;
  return r;
}

// The eight occupancy tables re-created empty.
void sSlotTablesClear();

}  // namespace hm::run
