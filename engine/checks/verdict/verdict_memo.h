#pragma once
// The verdict memo of the lesson grids (engine internal): per request, the
// rows of the days last computed and the slot records of the block's class,
// teacher and room that those days read. A day of a lesson grid reads, of
// the slot records, only its own day of those three entities; all else it
// reads (records, options, entity grids, the subject's week counted once per
// call) does not change while a VerdictMemoScope lives, the week apart,
// which the memo compares as well. So a row whose records are as they were
// is the row the steps would write again.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/checks/verdict/verdict_grid_run.h"

namespace hm::vg {

// The slot records of day d read for member m, one word per entry (one for
// an empty slot), so that two days compare as one block of memory.
struct DaySnap {
  std::array<uint64_t, 3 * kMaxPeriods * kSlotEntries> v;  // the first n only
  int n = 0;
  // False when a record cannot be kept (a room count below 0, which the
  // steps repair where they read it).
  bool take(const Member& m, int d, int P);
  bool sameAs(const std::vector<uint64_t>& kept) const;
};

struct MemoKey {
  int16_t idx = 0, bid = 0, koma = 0, v = 0, day = 0, period = 0, komaCnt = 0, mode = 0;
  bool top = false;
  friend bool operator==(const MemoKey&, const MemoKey&) = default;
};

struct MemoDay {
  bool valid = false;
  std::vector<uint64_t> snap;
  std::array<int16_t, kGridPeriods> row{};
};

struct MemoEntry {
  MemoKey key;
  SubjWeekCount week;
  bool weekCounted = false;
  std::array<MemoDay, kGridDays> days{};
};

// The entry of the request of run x, or nullptr when no scope lives or the
// grid reads more than its day (band timetable, the move proposal's own
// piece). A new request, or the same with another week, starts with no day.
MemoEntry* fVerdictMemo(const Run& x, const KomaNode& req, const Member& m);
// Counts a day taken from the memo (for the tests).
void sVerdictMemoHit();

// While one lives, the grids compute every day afresh and leave the memo as
// it is (the tests compare the two).
class VerdictMemoOff {
public:
  VerdictMemoOff();
  ~VerdictMemoOff();
  VerdictMemoOff(const VerdictMemoOff&) = delete;
  VerdictMemoOff& operator=(const VerdictMemoOff&) = delete;
};

}  // namespace hm::vg
