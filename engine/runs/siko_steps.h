#pragma once
// Steps every placement pass shares (engine internal): which rows a pass
// works on, the request of a block, drawing candidates from the candidate
// lists with draw cursors, the candidate loop of placement trials, the
// free-slot scan after a proposal search, replaying a chain of moves into the
// records and the occupancy tables, the two-piece rule and the count of
// unplaced pieces.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/runs/kouho_waku.h"
#include "engine/base/place_state.h"
#include "engine/base/search_nodes.h"

namespace hm::siko {

// Rows of the orders a pass may walk: the order's rows that exist.
int fJunRowsJ();
int fJunRowsS();
// The lesson / group of a row; 0 when the row names nothing valid.
int16_t fJunJ(int row);
int16_t fJunS(int row);

// A row is left out of the pass's work by the subject restriction or the
// chosen lessons (lesson groups: also the chosen groups of ShiteiMode 2).
bool fSkipJ(int16_t lesson);
bool fSkipS(int16_t group);

// Teacher of a lesson, 0 for an index outside the table.
int16_t fTeachOf(int16_t lesson);

// The request of block B (n pieces) of lesson (kind 1) or group (kind 2) idx.
inline KomaNode fReq(int kind, int idx, int B, int n, int day, int period) {
  KomaNode r;
  r.Kind = static_cast<int16_t>(kind);
  r.Idx = static_cast<int16_t>(idx);
  r.BlockHead = static_cast<int16_t>(B);
  r.KomaNo = static_cast<int16_t>(B);
  r.BlockLen = static_cast<int16_t>(n);
  r.Day = static_cast<int16_t>(day);
  r.Period = static_cast<int16_t>(period);
  return r;
}

// Draw cursors into KouhoTan and KouhoRen.
struct Cursors {
  int tan = 1, ren = 1;
  void reset() { tan = ren = 1; }
};

// The list a block of n pieces draws from.
inline const std::vector<KouhoWaku>& fListOf(int n) { return n == 1 ? gKouho.KouhoTan : gKouho.KouhoRen; }

// Rebuilds both lists: for the whole timetable (group 0) or for one group.
void sListRebuild(int16_t group);

// Takes the entry at the cursor of n's list and advances it; a cursor that
// passes the end rebuilds the lists and restarts both cursors (the drawn
// entry is still the candidate). False when the list has no entry.
bool fDraw(Cursors& c, int n, int16_t rebuildGroup, int16_t& day, int16_t& period);

// A single second piece of a two-piece lesson (group) is not tried on the
// day of the placed first piece or a neighbouring day.
template <class Rec>
bool fTwoPieceSkip(const Rec& r, int n, int B, int day) {
  return n == 1 && r.KomaCnt == 2 && B == 2 && r.Day[1] >= 1 && std::abs(day - r.Day[1]) <= 1;
}

// Pieces of the record whose day is 0.
template <class Rec>
int fUnplaced(const Rec& r) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  int c = 0;
  for (int j = 1; j <= n; ++j) c += r.Day[j] == 0 ? 1 : 0;
  return c;
}

// One placement trial (counted for the statistics).
void sTrial(KomaNode& req, int16_t& direct, int16_t& chain, int16_t day, int16_t period);

// The candidate loop: while no trial found a free slot, k = 1, 1 + step, ...
// below the entry count of the bounding list (read at every round), and no
// stop request (nor a chain flag when endOnChain), pick a candidate and try
// it. pick(day, period) returns false to leave a round without a trial. On
// success the slot tried last is in day / period and NodeList holds the move.
template <class Pick>
bool fCandLoop(KomaNode& req, const std::vector<KouhoWaku>& bound, int step, bool endOnChain, int16_t& day,
               int16_t& period, Pick&& pick) {
  int16_t direct = 0, chain = 0;
  for (int k = 1; direct == 0; k += step) {
    if (k >= fKouhoCount(bound) || gRun.StopReq != 0 || (endOnChain && chain == 1)) break;
    int16_t d = 0, p = 0;
    if (!pick(d, p)) continue;
    sTrial(req, direct, chain, d, p);
    day = d;
    period = p;
  }
  return direct == 1;
}

// Applies the one move a successful trial left in NodeList.
void sApplyDirect();
// Proposal search for an unplaced block (TeianMode 5), then the first entry of
// the block's candidate list that the verdicts mark reachable, and its chain
// applied. True when a chain was applied.
bool fFreeScan(KomaNode& req);

// One turn of the message loop during a pass: the countdown may tick, the
// stop may be requested, and the engine's copy of the time left follows it.
// sTurnDue, for the loops over candidates and lessons, turns only when a few
// milliseconds of work have passed since the last turn (DoEventsDue).
void sTurn();
void sTurnDue();
// Seconds left of the run, as the passes read it at their start.
int16_t fTimeLeft();

// Called at the end of a pass before its closing rebuild (the test seam).
void sPassEnd();
// The close of a pass: the proposal mode and the depth it changed put back,
// sPassEnd and the closing rebuild; the count of unplaced pieces as the
// pass's 16-bit result.
int16_t fPassClose(int16_t savedMode, int16_t savedSiko, int count);

// SIKO lowered for lack of time: 2 stays, 4 gives 3, 6 gives 4, 10 gives 8,
// above 16 by `high` more.
inline int16_t fSikoLowered(int siko, int high) {
  return static_cast<int16_t>(siko - (siko > 2) - (siko > 4) - high * (siko > 16));
}

}  // namespace hm::siko
