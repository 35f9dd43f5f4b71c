#pragma once
// The display and other options window frmOptionV (オプション(表示他))
// without its window: the state of its check boxes and option buttons, the
// load that sets them from the options in force (writing nothing), and the
// clicks that set an option and write its key in section OPTION at once.
// AUTONUM travels in the timetable file and is set in memory only; the
// option buttons of the live grid change SINTYOK in memory only.
//
// A stored value the window never writes (a flag other than 0 or 1, an
// SSName kind outside 1 to 3) shows as its nearest state and stays as it is
// until its control is clicked.
#include <array>
#include <cstdint>

#include "common/guideflags.h"

namespace hm {

enum OptVCtl : int {
  kVCheckRENDO, kVCheckTEIANV, kVCheck1T, kVCheck1C, kVCheck1R, kVCheck1L, kVCheckColor,
  kVCheckItteVA, kVCheckItteV, kVCheckRY,
  kVCheckLCNT, kVCheckDBL, kVCheckSSName,
  kVCheckSINTYOK, kVCheckTenAll,
  kVCheckAutoNum, kVCheckGuide, kVCheckGuideB,
  kOptVCheckCount
};

struct OptVForm {
  std::array<bool, kOptVCheckCount> Checked{};
  std::array<bool, kOptVCheckCount> Enabled;
  int Option3 = 1;  // the selected name kind button 1..3, 0 none
  bool Option3Enabled = true;
  int Option2 = -1;  // the selected live-grid button: 0 先生一覧, 1 クラス一覧, -1 none
  bool Option2Enabled = true;
  bool GuideQueued = false;  // the last load queued the window's guide

  OptVForm() { Enabled.fill(true); }
};

// The settings key a check box writes ("" for CheckAutoNum).
const char* fOptVCheckKey(OptVCtl c);

// The load: every control from its option, and the guide queued once.
void sOptVLoad(OptVForm& f);

// A user's click that leaves the box ticked or not. True when the other
// views are to be redrawn. After CheckItteVA or CheckItteV the caller sets
// the undo menu's check marks from ItteView.
bool fOptVCheckClick(OptVForm& f, OptVCtl c, bool ticked);

// The name kind button k (1..3) clicked: SSName := k, written; redraw.
void sOptVOption3Click(OptVForm& f, int k);

// The live-grid button clicked (0 先生一覧, 1 クラス一覧): SINTYOK in memory
// only, and only while it is on.
void sOptVOption2Click(OptVForm& f, int index);

// The two blue-frame boxes from ItteView, without their clicks (the undo
// menu changed it).
void sOptVItteViewSET(OptVForm& f);

}  // namespace hm
