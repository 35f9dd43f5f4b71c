#pragma once
// The extra placement and adjustment options window frmOptionCS
// (キャンパスセット・オプション設定) without its window: its eight check
// boxes, the load that ticks them (writing nothing), the clicks that write
// their keys in section OPTION at once, and the enabled state of the two mask
// buttons. The GCSFLG family is written 5 or 0.
//
// A stored value the window never writes (a GCSFLG-family value other than
// 0 and 5, a mask switch outside 0 and 1) shows ticked when not 0 and stays
// as it is until its box is clicked.
#include <array>

#include "common/guideflags.h"

namespace hm {

enum OptCSCtl : int {
  kCSCheckTNULL, kCSCheckRNULL, kCSCheckBUNKATU, kCSCheckMASKC, kCSCheckMASKL, kCSCheckDGuide,
  kCSCheckIdoSel, kCSCheckv3, kOptCSCheckCount
};


struct OptCSForm {
  std::array<bool, kOptCSCheckCount> Checked{};
  bool MaskCEnabled = false;  // CommandMASKC
  bool MaskLEnabled = false;  // CommandMASKL
  bool GuideQueued = false;
};

const char* fOptCSCheckKey(OptCSCtl c);

void sOptCSLoad(OptCSForm& f);

// A user's click: the option, its key, the mask buttons. True when the
// other views are to be redrawn (a mask switch that changed).
bool fOptCSCheckClick(OptCSForm& f, OptCSCtl c, bool ticked);

// Checkv3 from CSv3 (the related-information views switched it); when that
// changes the box, CSv3 is written as after a click. True when it changed.
bool fOptCSv3set(OptCSForm& f);

}  // namespace hm
