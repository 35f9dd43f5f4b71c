#include "engine/runs/run_frame.h"

#include <algorithm>

#include "common/runlog.h"
#include "engine/base/search_nodes.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/text.h"

namespace hm::run {

RunFrame::RunFrame() : teianMode_(TeianMode), soft_(gPlace.SoftRiyuOff), siko_(gOpt.SIKO) {}

RunFrame::~RunFrame() {
  if (masksKept_) masksBack();
  TeianMode = teianMode_;
  gPlace.SoftRiyuOff = soft_;
  gOpt.SIKO = siko_;
}

void RunFrame::noteInfoView() { info_ = runUi().fInfoViewOn(); }

void RunFrame::masksOff() {
  OptionData& o = gOpt;
  maskT_ = o.OPTMASKT;
  maskC_ = o.OPTMASKC;
  maskL_ = o.OPTMASKL;
  masksKept_ = true;
  if (o.SMASK == 0) {
    o.OPTMASKT = o.OPTMASKC = o.OPTMASKL = 0;
    o.OptMaskGrid.at(0, 0) = 0;
  }
}

void RunFrame::masksBack() {
  OptionData& o = gOpt;
  if (!masksKept_) return;
  o.OPTMASKT = maskT_;
  o.OPTMASKC = maskC_;
  o.OPTMASKL = maskL_;
  o.OptMaskGrid.at(0, 0) = o.OptMaskGrid.at(0, 1);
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
