#pragma once
// How a creation command closes a run: the log line, the message box (title
// "時間割作成") and whether the overview grid follows, from the run's result,
// the guide-message option GUIDEMSG (1: most boxes left out) and the live
// display SINTYOK (above 0: the grid was shown during the run, so the box only
// informs).
#include <cstdint>
#include <string>

namespace hm {

enum class SakuseiFamily { Scratch, Partial, Zoku, Akagoma };

struct SakuseiReport {
  std::string log;          // "" = no line
  std::string box;          // "" = no box
  bool yesNo = false;       // the box asks whether to show the overview
  bool overview = false;    // the overview follows (after OK or Yes when there is a box)
};

SakuseiReport fSakuseiReport(SakuseiFamily family, int16_t result, int16_t guideMsg, int16_t sintyok);

}  // namespace hm
