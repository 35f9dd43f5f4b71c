#pragma once
// Checks before a run: does any teacher, class or room have more lessons than
// periods to hold them, and in which order do the placement passes take up
// the lesson groups and the lessons?
//
//   subSakuseiCHK   asks about each kind that is overloaded (OK goes on,
//                   Cancel stops and opens the matching lesson view), logs
//                   the answer, and when the run goes on builds SJyuJun (most
//                   demanding group first) and JyuJun (least demanding
//                   lesson first). 0 nothing overloaded (or no lessons at
//                   all), 1 overloaded but the user went on, 2 cancelled.
//   subJyugyoCHK1   the same counts, reported in the log without asking; the
//                   orders stay all zero. 99 no lessons at all, 0 nothing
//                   overloaded, 1 something overloaded.
//
// The tables are re-created by every call that finds lessons and kept until
// the next one; a pass must follow a subSakuseiCHK of its own run.
#include <array>
#include <cstdint>
#include <vector>

namespace hm {

struct JunRow {
  int16_t Idx = 0;     // lesson or lesson-group index
  int32_t Score = 0;   // order score (wider than the stored 16 bits; same order)
};

struct SakuseiChkState {
  // Per teacher 0..count + 1: [0] the teacher, [1] load result less its group
  // pieces, [2] basic pieces, [3] group pieces, [4] slots needed. Row 0 and the
  // last row stay 0, so a reference 0 reads zeros.
  std::vector<std::array<int16_t, 5>> TeaJCnt;
  std::vector<JunRow> JyuJun;   // rows 1..lesson count after subSakuseiCHK
  std::vector<JunRow> SJyuJun;  // rows 1..group count after subSakuseiCHK
};
inline SakuseiChkState gJun;

int16_t subSakuseiCHK();
int16_t subJyugyoCHK1();

}  // namespace hm
