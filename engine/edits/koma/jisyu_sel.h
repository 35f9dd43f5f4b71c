#pragma once
// The self-study supervisor dialog 自習監督（補充）する先生の設定 without its
// window: the pages of teacher buttons for a font size, which teachers can
// take the slot and how each is shown, and the closing that records the
// chosen supervisor. The dialog keeps its own copy of the request taken at
// its opening: JisyuReq may be filled again for another slot meanwhile (a
// second opening, a piece rewrite).
#include <cstdint>
#include <string>

#include "engine/edits/koma/jisyu_kantoku.h"

namespace hm {

// Font size of the teacher lists (SIZE/FontRatioT): 7, 10 or 13; any other
// stored value reads as 10.
int16_t fFontRatioT(int stored);

struct JisyuLayout {
  int R = 20;        // rows per column
  double colW = 0;   // column width
  double width = 0, height = 0;
  int pages = 1;
  int C = 1;         // columns per page
  int P = 20;        // teachers per page
  bool topLeft = false;  // the dialog moves to the screen's top left corner
};
// count teachers at font size `size`; maxWidth the widest width allowed.
JisyuLayout fJisyuLayout(int count, int size, double maxWidth);
// Top and left of the button of teacher t (1..count).
double fJisyuTop(const JisyuLayout& l, int t);
double fJisyuLeft(const JisyuLayout& l, int size, int t);

// 1 when teacher t already teaches the request's class.
int16_t UkemotiCHK(const JisyuReqRec& q, int t);

struct JisyuCategory {
  bool enabled = true;
  int32_t color = -1;  // -1 = the default text colour
  std::string tip;
};
JisyuCategory fJisyuCategory(const JisyuReqRec& q, int t);

// Records teacher t as the supervisor of the request with the options of
// JisyuOptionsOff switched off.
void sJisyuSelApply(const JisyuReqRec& q, int16_t t);

}  // namespace hm
