#pragma once
// What the print windows tell one another beside the run state of the
// engine (gPrnRun): the caption and confirm caption the next target window
// takes, which header-date set the date window edits, and the beginner
// guides' shown-once flags of the print windows.
#include <cstdint>
#include <string>
#include <vector>

#include "common/guideflags.h"

namespace hm {

struct PrnWinState {
  std::string TaisyoCaption;  // caption of the next target window
  std::string TaisyoOK;       // its confirm caption: "Ｏ Ｋ", "出力" or "HTMLへ"
  int16_t DateSel = 0;        // 0 the print set's dates, 1 the text set's
  // The subjects ticked in the subject target window, kept through the run
  // (index 1..count; the window starts from them, not from PrnJunNo).
  std::vector<int16_t> LsnChosen;
};

inline PrnWinState gPrnWin;

// Confirm captions of the target windows.
inline constexpr const char* kTaisyoOKPrint = "Ｏ Ｋ";
inline constexpr const char* kTaisyoOKText = "出力";
inline constexpr const char* kTaisyoOKHtml = "HTMLへ";

// Window class names of the print windows.
inline constexpr const char* kFrmPrnSetteiT = "fmdcPrnSetteiT";
inline constexpr const char* kFrmDateSet = "frmDateSet";
inline constexpr const char* kFrmPrnSettei3 = "fmdcPrnSettei3";

}  // namespace hm
