#pragma once
// Placement passes of the automatic placement. Each walks a placement order
// (JyuJun / SJyuJun of the pre-run check, sakusei_chk.h), takes up piece
// block after block, draws candidate slots from the candidate lists
// (kouho_waku.h) and, for a slot it takes, replays the move or the push-out
// chain a search recorded there into the records and the occupancy tables.
//
// Lesson groups:
//   subSikoS(type)      places unplaced group blocks on free slots; a type
//                       above 0 first retries them with slot memory and moves
//                       placed group pieces. Returns the group pieces left.
//   subSaisikoS(arg)    retry: a proposal search for every remaining group
//                       block, push-out chains included. Returns 0.
// Lessons:
//   subSikoRenJ(type)   places consecutive blocks (type 2: a first section at
//                       depth 3 with slot memory). Returns the lesson pieces left.
//   subSikoJ(type)      places every unplaced block on free slots (types 2, 3:
//                       a first section that also moves placed singles).
//                       Returns the lesson pieces left.
//   subSaisikoJ(mode)   retry with proposal searches. Returns 0.
//   subSaisikoOneJ(mode, lesson, piece)
//                       re-places one block the caller has taken out of the
//                       tables; 1 placed, 0 not (the caller re-enters it).
//
// The caller sets SIKO, gPlace.SoftRiyuOff and the run values; every pass
// reads StopReq as it goes, gives SIKO and TeianMode back (the retry passes
// of lesson groups leave TeianMode 0) and ends with the slot records rebuilt.
// The passes show nothing and log nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace hm {

// Improvement counters the continue runs read; the lesson retry passes zero them.
inline int32_t KaizenCnt1 = 0;
inline int32_t KaizenCnt2 = 0;

// The lesson-group choice of 指定選択授業を駒入れ: one entry of four Integers
// per group 0..count; word 2 of entry g is 1 when group g was chosen (read
// while ShiteiMode is 2), word 0 of entry 0 the number chosen.
inline std::vector<std::array<int16_t, 4>> ChoiceList;

int16_t subSikoS(int16_t type);
int16_t subSaisikoS(int16_t arg);
int16_t subSikoRenJ(int16_t type);
int16_t subSikoJ(int16_t type);
int16_t subSaisikoJ(int16_t mode);
int16_t subSaisikoOneJ(int16_t mode, int16_t& lesson, int16_t& piece);

// Work counters of the passes since the last reset, for the harness and the
// benchmarks: placement trials, proposal searches, the largest node list a
// search left, and the passes run. A trial limit above 0 asks the run to stop
// (StopReq) at the trial that reaches it, so that a run does the same work on
// any machine whatever its clock.
struct SikoStats {
  int64_t TrialLimit = 0;
  int64_t Trials = 0;
  int64_t Proposals = 0;
  int32_t PeakNodes = 0;
  int64_t Passes = 0;
};
inline SikoStats gSikoStats;

// Test seam: called at the end of every pass, before its closing rebuild of
// the slot records, while the tables are still the ones the pass kept move by
// move (the harness and the property tests compare them with a rebuild).
void setSikoPassEndHook(std::function<void()> hook);

}  // namespace hm
