/*
 * Supplies the steps that placement runs share around their passes. Construction notes the state a
 * run disturbs and destruction gives it back, so a run may return early at any point. In between,
 * a run suspends the masks, marks itself busy, opens the windows, starts the clock, and at the end
 * closes the progress window before calling finish. The free functions write progress texts and
 * empty the occupancy tables.
 */
#include "engine/runs/run_frame.h"

#include <algorithm>
#include <array>

#include "common/runlog.h"
#include "engine/base/search_nodes.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/text.h"

namespace hm::run {

RunFrame::RunFrame() : teianMode_(TeianMode), soft_(gPlace.SoftRiyuOff) {
  // The run tries at depths of its own; the user's 試行方針 is held apart.
  sOptHold(gOpt.SIKO);
}

RunFrame::~RunFrame() {
  // Covers a run that returned without finish or masksBack; after either of them the flag is down
  // and nothing is released twice.
  if (masksKept_) masksBack();
  TeianMode = teianMode_;
  gPlace.SoftRiyuOff = soft_;
  sOptRelease(gOpt.SIKO);
}

void RunFrame::noteInfoView() { info_ = runUi().fInfoViewOn(); }

namespace {
// The switches of the masks a run suspends: teacher, class and subject masks
// and the proposal mask in force.
std::array<int16_t*, 4> maskSwitches() {
  OptionData& o = gOpt;
  // These are pointers to the live options, so holding, zeroing and releasing all act on the same
  // four switches.
  return {&o.OPTMASKT, &o.OPTMASKC, &o.OPTMASKL, &o.OptMaskGrid.at(0, 0)};
}
}  // namespace

void RunFrame::masksOff() {
  // A second call must do nothing, or the zeros set by the first would be held as the user's
  // values.
  if (masksKept_) return;
  for (int16_t* m : maskSwitches()) sOptHold(*m);
  masksKept_ = true;
  if (gOpt.SMASK == 0)
    for (int16_t* m : maskSwitches()) *m = 0;
}

void RunFrame::masksBack() {
  if (!masksKept_) return;
  // The switches as the user has them: as before the run, or as set since.
  for (int16_t* m : maskSwitches()) sOptRelease(*m);
  masksKept_ = false;
}

void RunFrame::markRun() {
  gSearch.SearchTickTotal = 0;
  gSearch.ChainHitSlot = 0;
  gData.BusyState = kBusyRun;
  gRun.StopReq = kStopGoOn;
}

void RunFrame::open(const std::string& msgCaption, const std::string& logCaption, const std::string& label,
                    const std::string& firstLine) {
  runUi().sRunWinOpen(msgCaption, logCaption, label);
  sLogSet(firstLine + "\r\n");
}

void RunFrame::clockStart() {
  gRunUi.TimeLeft = gOpt.SEIGEN;
  gPlace.TimeLeft = gRunUi.TimeLeft;
  runUi().sRunClockStart(RunClock::Run);
}

void RunFrame::liveView() {
  if (gOpt.SINTYOK > 0) runUi().sLiveViewShow(gOpt.SINTYOK == 1);
}

bool RunFrame::timedOut() { return gRunUi.TimeLeft <= 0; }

void RunFrame::closeProgress() {
  runUi().sRunClockStop();
  runUi().sRunWinClose();
}

void RunFrame::lastLine() {
  if (gData.NokoriSuu > 0) sLogSpaced("残り駒が、" + Str(gData.NokoriSuu) + "駒あります");
}

void RunFrame::infoView() {
  if (info_) runUi().sInfoViewShow();
}

void RunFrame::releaseNodes() { sNodeListRelease(); }

void RunFrame::finish() {
  gRunUi.SikoKind = gRunUi.SikoIdx = gRunUi.SikoBlock = 0;
  masksBack();
  // Comes after closeProgress in a run's end, since closing that window raises the stop request.
  gRun.StopReq = kStopGoOn;
  infoView();
  releaseNodes();
}

void sPhase(const std::string& text) {
  runUi().sRunLabel(text);
  sLogAdd(text);
}

void sPhaseSpaced(const std::string& text) {
  runUi().sRunLabel(text);
  sLogSpaced(text);
}

void sLogSpaced(const std::string& text) {
  sLogAdd("");
  sLogAdd(text);
}

void sSlotTablesClear() {
  TimetableData& d = gData;
  // Twelve classes give 14 rows, indices 0 to 13; a negative count still gives 2. Unlike a resize,
  // the assign calls also drop the old contents.
  const auto size = [](int cnt) { return static_cast<std::size_t>(std::max(cnt, 0)) + 2; };
  d.KomaSlotC.assign(size(d.ClassCnt), {});
  d.KomaSlotR.assign(size(d.RoomCnt), {});
  d.KomaSlotL.assign(size(d.LessonCnt), {});
  d.KomaSlotT.assign(size(d.TeachCnt), {});
  d.KomaSlotNoC.assign(size(d.ClassCnt), {});
  d.KomaSlotNoR.assign(size(d.RoomCnt), {});
  d.KomaSlotNoL.assign(size(d.LessonCnt), {});
  d.KomaSlotNoT.assign(size(d.TeachCnt), {});
}

}  // namespace hm::run
