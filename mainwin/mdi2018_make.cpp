// The creation runs of 作成と手直し ▸ 時間割の作成（駒入れ）, the red-piece swap
// and the lesson check. Each run command prepares the data inside one undo
// step, hands over to its driver and closes with the report of its result.
#include "common/autoreport.h"
#include "common/childwin.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/refresh.h"
#include "common/runlog.h"
#include "common/sheetstate.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/sakusei.h"
#include "engine/runs/sakusei_report.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// A report line: the text gains a blank line before it.
void sReportLog(const std::string& line) { sLogSet(sLogText() + "\r\n" + line + "\r\n"); }

}  // namespace

void mdi2018::connectMakeCommands() {
  menu("menuSMake").Click = [this] { menuSMake_Click(); };
  menus().array("menuSMake2")->Click = [this](int index) { menuSMake2_Click(index); };
  menus().array("menuSMake3")->Click = [this](int index) { menuSMake2_Click(index); };
  menus().array("menuDMake")->Click = [this](int index) { menuDMake_Click(index); };
  menus().array("menuDMake2")->Click = [this](int index) { menuDMake_Click(index); };
  menu("menuSMake4").Click = [this] { menuSMake4_Click(); };
  menu("menuchekSJ").Click = [] { subJyugyoCHK(); };
}

int16_t mdi2018::fSakuseiRun(int family, int16_t arg) {
  const auto fam = static_cast<SakuseiFamily>(family);
  const bool infoWas = menu("menuView").Checked();
  runCommand_ = true;
  gData.BusyState = kBusyRun;
  gStatus.NokoriHold = 1;
  subFormsUnloadSakusei();
  // The step is opened before any dialog of the run, so that a cancelled run
  // still leaves one step with the records unchanged.
  const int16_t changedBefore = gData.DataChanged;
  sItteStepOpen();
  sItteKiokuSJyu(0);
  sItteKiokuJyu(0);
  // Noting the records changes none of them: a run with a time question
  // marks the timetable once the question is answered, and the homeroom
  // set-up when it moves a piece, so a run cancelled at its question leaves
  // the mark as it was. The red-piece swap asks nothing and runs at once.
  if (fam != SakuseiFamily::Akagoma) gData.DataChanged = changedBefore;
  int16_t result = 0;
  switch (fam) {
    case SakuseiFamily::Scratch:
    case SakuseiFamily::Partial:
      subLHRSet();
      sKouhoWakuSET();
      result = subSakusei(arg);
      break;
    case SakuseiFamily::Zoku:
      sKouhoWakuSET();
      subLHRSet();
      result = subSakuseiZoku(arg);
      break;
    case SakuseiFamily::Akagoma:
      sKouhoWakuSET();
      subLHRSet();
      result = subSakuseiAkagoma(arg);
      break;
  }

  const SakuseiReport r = fSakuseiReport(fam, result, gOpt.GUIDEMSG, gOpt.SINTYOK);
  if (!r.log.empty()) sReportLog(r.log);
  bool overview = r.overview;
  if (!r.box.empty()) {
    const MsgAnswer a = MsgBox(r.box, r.yesNo ? MsgButtons::YesNo : MsgButtons::OK, MsgIcon::None, "時間割作成");
    if (r.yesNo && a != MsgAnswer::Yes) overview = false;
  }

  // Whatever the run's nesting left behind, the user gets the plain pointer back.
  sMousePtrShow(0);
  gData.BusyState = kBusyIdle;
  if (infoWas && sFormOpen("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
  if (overview) {
    if (fam != SakuseiFamily::Akagoma) {
      sSyousaiModeSET(21, "");
      sKouhoWakuSET();
      sFormOpen("frmTenall2");
      if (gData.NokoriSuu > 0) sFormOpen("frmNOKORI");
    } else {
      sFormOpen("frmTenall2");
    }
  }
  sAllFormReDisp();
  runCommand_ = false;
  return result;
}

void mdi2018::menuSMake_Click() { fSakuseiRun(static_cast<int>(SakuseiFamily::Scratch), 0); }

void mdi2018::menuSMake2_Click(int index) {
  fSakuseiRun(static_cast<int>(SakuseiFamily::Partial), static_cast<int16_t>(index));
}

void mdi2018::menuDMake_Click(int index) {
  fSakuseiRun(static_cast<int>(SakuseiFamily::Zoku), static_cast<int16_t>(index));
}

void mdi2018::menuSMake4_Click() { fSakuseiRun(static_cast<int>(SakuseiFamily::Akagoma), 1); }

}  // namespace hm
