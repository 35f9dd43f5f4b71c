#pragma once
// Run-wide values of the automatic placement. gPlace = PlaceRunState{}
// resets them. The piece counts KomaCount / NokoriCount are gData.KomaSuu /
// gData.NokoriSuu; BasicErrCount / GroupErrCount live with the rebuild
// (common/komagrid.h).
#include <array>
#include <cstdint>

namespace hm {

struct PlaceRunState {
  int16_t TimeLeft = 0;       // seconds left in the current run
  int16_t SubjectFilter = 0;  // subject a run is restricted to, 0 = all
  int16_t ShiteiMode = 0;     // 0 none, 1 chosen lessons, 2 chosen lesson groups
  // Restricted run: [1..3] kept by the passes, [0] their sum.
  std::array<int16_t, 4> ChangeRec{};
  // 1 while a relaxed pass runs: the soft refusals 28 and 29 are off.
  int16_t SoftRiyuOff = 0;
  int16_t DetailCheck = 0;    // detailed hour checks of the time dialog
};
inline PlaceRunState gPlace;

}  // namespace hm
