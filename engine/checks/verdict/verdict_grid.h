#pragma once
// engine/checks/verdict/ owns the verdict grids of a lesson or lesson group
// (a reason code per slot of the week, over the slot checks) and their memo.
// Read only.
//
// Verdict grids: for one piece block of a lesson or lesson group, a reason
// code (riyu_codes.h) for every slot of the week at which the block could
// start — 0 free, 20 / 22 / 24 / 27 reachable by pushing pieces out, 62 the
// block's own present place, 63 its own lesson, anything else refused — and
// the number of slots left free. The proposal search, the push-out search and
// the lesson item change read them; what a code means to them is theirs.
//
// The steps run slot by slot, days outer, into one grid in a fixed order: a
// later step may replace an earlier code, many steps act only while the
// slot's code is one of a set, and the same-subject and subject-table steps
// mark whole days at once. Order and sets are behaviour. The proposal mask
// (51) is applied at the start and again at the end; there are no random
// refusals.
//
// Whole-grid answers (result 0): 52 / 53 / 54 a masked teacher, class or
// subject; 98 a request that does not name the first piece of its block, or a
// stop request (StopReq 1) — for a lesson group also one seen between member
// rows, so that no cell is left reading free; 99 a member row of a group
// without class or subject, or with a negative room or teacher.
//
// A lesson or member row without teacher or room (reference 0) shares
// nothing with other such lessons: the teacher's and room's rules skip it.
//
// The grids keep nothing between calls (but see VerdictMemoScope). The one lasting
// change is the repair of a negative room entry count to 0.
#include <array>
#include <cstdint>

#include "common/records.h"
#include "engine/base/search_nodes.h"

namespace hm {

// One reason code per slot, at slotIndex(day, period).
using RiyuGrid = std::array<int16_t, kSlotCount>;

// The search mode in front of the grid: 1 swap proposal of a placed piece,
// 2 move proposal (and the drag preview and drop of the grid views),
// 5 placement of remaining pieces and creation runs. Set by the callers of
// the searches; the grids read it (and the tooltip texts depend on it).
inline int16_t TeianMode = 0;

// The verdicts of the last proposal search made for the grid windows (the
// drag preview and the drop read them); its mode is TeianMode.
inline RiyuGrid gRiyuGrid{};

// The request: Idx, BlockHead (block id), KomaNo, BlockLen (0 = count it)
// and the block's present Day and Period (0 = not placed). Reads
// gSearch.SearchDepth and gSearch.TeianKoma.
int16_t chkKomaireGridJ(const KomaNode& req, RiyuGrid& grid);
int16_t chkKomaireGridS(const KomaNode& req, RiyuGrid& grid);

// The searches of the placement passes ask for the grid of the same block
// again and again while only a day or two of its class, teacher and room
// changed in between. While a VerdictMemoScope lives, the lesson grid keeps
// the rows it computed per request and computes again only the days whose
// slot records (of the block's class, teacher and room) or subject week
// differ from the last time; the answers are the same as without it. Only
// the slot records may change while a scope lives: records, options and the
// entity grids stay as they are (the placement passes). Its start and end
// forget everything. Not used with the band timetable or for move proposals.
class VerdictMemoScope {
public:
  VerdictMemoScope();
  ~VerdictMemoScope();
  VerdictMemoScope(const VerdictMemoScope&) = delete;
  VerdictMemoScope& operator=(const VerdictMemoScope&) = delete;
};
// Days taken from the memo since the program started (for the tests).
int64_t fVerdictMemoHits();

}  // namespace hm
