#pragma once
// The runs the overview grid and the remaining-pieces window start on the
// current timetable, besides the creation commands:
//
//   sNokoriRun    残り駒処理: the pre-run check, then the retry passes of the
//                 lesson groups and of the lessons within a time limit
//   sAkagomaRun   赤駒自動振替: every class swept for red blocks of ordinary
//                 lessons (severity 7 and above, not fixed), each taken out
//                 and re-placed by the single-block retry where it finds a
//                 better place, else put back as it was
//
// Each is one undo step holding every lesson and lesson group, runs under the
// progress window alone (its countdown and 中断), disables the other windows
// meanwhile, ends with one message box and refreshes every view. Nothing
// happens while a long run is busy. The closing message is chosen from the
// stop request as the passes left it, before the progress window's close
// resets it.
#include <cstdint>
#include <functional>

namespace hm {

// The passes the runs call: the pre-run check (2 = cancelled at an overload
// question), the retry passes of lesson groups and of lessons with a mode,
// and the single-block retry (1 = placed elsewhere). An empty entry is the
// engine's own (subSakuseiCHK, subSaisikoS, subSaisikoJ, subSaisikoOneJ);
// tests put theirs.
struct NokoriPasses {
  std::function<int16_t()> check;
  std::function<void(int16_t mode)> groups;
  std::function<void(int16_t mode)> lessons;
  std::function<int16_t(int16_t mode, int16_t& lesson, int16_t& piece)> one;
};
void setNokoriPasses(NokoriPasses passes);

// How a 残り駒処理 differs between its two buttons.
struct NokoriRunSpec {
  // Hidden windows other than this one (and the main and status windows) are
  // closed first; null: none.
  const char* keepWindow = nullptr;
  // The time limit when OPTTRYLIMIT is below 5.
  int16_t limit = 300;
  // true: both passes in mode 1, then a second pass in mode 2 for the kind
  // that left pieces while more than 100 seconds remain; false: each pass
  // once in mode 2.
  bool twoRounds = false;
  const char* timeUpText = "タイムオーバーで、処理を中断しました";
  // The overview grid repaints itself every second while the run works.
  bool liveGrid = false;
};
void sNokoriRun(const NokoriRunSpec& asked);

void sAkagomaRun();

// The sweep itself: every class, day and period in turn; returns the blocks
// tried. Reads OBIFLG and the ratings, moves blocks through the passes above.
int32_t fAkagomaSweep();

}  // namespace hm
