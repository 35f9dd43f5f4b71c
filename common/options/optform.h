#pragma once
// The placement option window frmOption (オプション（駒入れ・手直し）) without
// its window: the state of its check boxes, number boxes, search-depth
// buttons and set buttons, the load that sets them from the options in force,
// the clicks that store an option and write its key in section OPTION at
// once, the band option and the rule of which controls are enabled.
//
// The window keeps one OptForm, mirrors it into its controls and calls these
// procedures from its event procedures, so every rule runs headless. Setting
// a control from the load is no click: only the procedures below change
// options.
//
//   optform.h    load, check boxes, search depth, enabled states, band option
//   optnumbox.h  the five number boxes
//   optsetsel.h  the numbered option sets and the release-all
//   abctable.h   the same-day subject table
//   optmask.h    the proposal mask grid
#include <array>
#include <cstdint>
#include <string>

#include "common/guideflags.h"

namespace hm {

// The controls with a state of their own. The check boxes come first.
enum OptCtl : int {
  kCheckNIDO, kCheckNIDOJS, kCheckNIDOSEN, kCheckABC, kCheckNoTndm,
  kCheckJIKAN, kCheckREN, kCheckRENBRK, kCheck1Jikan, kCheck1JKin, kCheckGOZEN, kCheckCLREN, kCheckNARABI,
  kCheckMASK, kCheckMASKT, kCheckSMASK,
  kCheckObi, kCheckNIDOBI,
  kCheckOSIDASI, kCheckOSIDASIRoom, kCheckTEIAN, kCheckChoukou, kCheckTryLIMIT,
  kOptCheckCount,
  // Number boxes, in the order of OptBox (optnumbox.h).
  kText1JKN = kOptCheckCount, kTextDAY, kTextRen, kTextObi, kTextTRY,
  kCommandABC, kCommandMASK, kCommandMASKT,
  kLabel2_0, kLabel2_1,  // 時間まで after TextDAY and TextRen
  kOptCtlCount
};

// The search-depth values of the buttons Option1 (試行方針).
inline constexpr std::array<int16_t, 4> kSikoButtons = {2, 6, 10, 18};

struct OptForm {
  std::array<bool, kOptCheckCount> Checked{};
  std::array<bool, kOptCtlCount> Enabled;
  // Texts of the number boxes Text1JKN, TextDAY, TextRen, TextObi, TextTRY.
  std::array<std::string, 5> BoxText = {"1", "", "", "", "30"};
  int16_t Siko = 6;      // the selected Option1 button: 2, 6, 10 or 18
  int16_t SetMarked = 0; // the marked Option2 button 0..4
  std::array<std::string, 4> SetCaption;  // [1..3] captions of Option2(1..3)
  bool GuideQueued = false;  // the last load queued the window's guide

  OptForm() { Enabled.fill(true); }
};

// The settings key a check box writes (OPTMASK for CheckMASK).
const char* fOptCheckKey(OptCtl c);

// The load: current set from USER gstrOptReg and the set captions, SIKO to
// its button, every box from its option (OPT1JKN 0 first becomes -1), the
// enabled states, and with OBIFLG above 0 the band option's tick effects.
// Queues the window's guide once (GuideQueued says so; the caller shows the
// status window).
void sOptFormLoad(OptForm& f);

// A user's click that leaves the box ticked or not: stores the option,
// writes its key, updates the dependent box texts and the enabled states.
// True when the other views are to be refreshed.
bool fOptCheckClick(OptForm& f, OptCtl c, bool ticked);

// A click on the search-depth button of value v (2, 6, 10, 18): SIKO := v,
// saved; no refresh.
void sOptSikoClick(OptForm& f, int16_t v);

// The enabled states as the ticks and the lunch break give them.
void sOptEnableRule(OptForm& f);

}  // namespace hm
