/*
 * Ends the exam set-up in one of two ways. A completed one turns the working class picks into an
 * ordered list, leaves it in shared state for one of the two supervision methods, and only then
 * changes options and teacher limits. A cancelled one skips that block and goes straight to the
 * clean-up both share.
 */
#include "engine/exam/shiken_end.h"

#include <algorithm>
#include <cstdlib>

#include "common/childwin.h"
#include "common/filecmd.h"
#include "common/globals.h"
#include "common/komagrid.h"
#include "common/optset.h"
#include "common/senlist.h"
#include "engine/exam/kantoku.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm {

namespace {

// Switched off, the number kept: a value already off stays off, 0 stays 0.
int16_t off(int16_t v) { return static_cast<int16_t>(-std::abs(v)); }

void mainEnable() {
  for (const FormInfo& f : loadedForms())
    if (f.className == kMainFormName) setFormEnabled(f.id, true);
}

void statusShow() {
  fFormShow("frmAutoReport", false);
  callForms("frmAutoReport", "Form_Paint");
}

}  // namespace

void sShikenOptSET() {
  OptionData& o = gOpt;
  sOptSetSave();
  o.SIKO = 6;
  o.ABC = 0;
  o.ONAJI = 0;
  o.NOTNDM = 0;
  o.OPTYOKO = 0;
  // The sign carries the switch: a maximum of 3 becomes -3, and a second run leaves -3 as it is.
  o.OPTMAX = off(o.OPTMAX);
  o.OPTREN = off(o.OPTREN);
  o.OPT1JKN = off(o.OPT1JKN);
  o.gstrOptReg = '0';
  SaveSetting(kAppName, "USER", "gstrOptReg", "0");
  // This second save runs with gstrOptReg at '0' and the exam values in place; the first ran
  // before either change.
  sOptSetSave();
  TimetableData& d = gData;
  const int nt = std::clamp<int>(d.TeachCnt, 0, static_cast<int>(d.TeachTbl.size()) - 1);
  for (int t = 1; t <= nt; ++t) {
    TeachRec& r = d.TeachTbl[t];
    r.DayMax = off(r.DayMax);
    r.MinFree = off(r.MinFree);
    r.NoSameClass = 0;
  }
}

void sShikenKanryou(int exitMode, int16_t n, bool restricted) {
  TimetableData& d = gData;
  if (exitMode == 1) {
    // Positions start at 1, so a SenWorkC of size 0 or 1 gives a count of 0, and one of size 31 at
    // most 30.
    const int count = std::clamp<int>(n, 0, std::max<int>(0, static_cast<int>(gSen.SenWorkC.size()) - 1));
    gSen.SenListC = fSenOrdered(gSen.SenWorkC, count, d.ClassCnt + 2);
    if (restricted) sKantokuGenteiSET();
    else sKantokuSET();
    sShikenOptSET();
    sKomaGridSET();
  }
  d.BusyState = kBusyIdle;
  mainEnable();
  statusShow();
  gFileCmd.SinkiMode = 0;
  gSen.SenWorkC.clear();
  gSen.SenWorkT.clear();
  DoEvents();
  MsgBox("試験時間割のデータを登録しました。作成をおこなって時間割を完成させてください", MsgButtons::OK, MsgIcon::None,
         "登録終了");
  DoEvents();
}

}  // namespace hm
