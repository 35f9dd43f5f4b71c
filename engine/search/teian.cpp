/*
 * Classifies each cell of the week for one piece, then walks the cells day by day. A free cell
 * gets a lone root move; a cell blocked by a class, room or teacher gets a root move that the rule
 * functions work on through the shared trial state. Search state and SIKO are global, so both are
 * set up before the walk, and SIKO is restored after it.
 */
#include "engine/search/teian.h"

#include <algorithm>

#include "common/globals.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/search/search_mode1.h"
#include "engine/search/search_util.h"
#include "engine/search/teian_rules.h"
#include "platform/runtime.h"

namespace hm {

namespace {

using namespace srch;

// Empties the pending list: no piece waiting, push index 0.
void pendClear() {
  SearchState& s = gSearch;
  s.PendCount = 0;
  s.PendList[0].Idx = 0;
  s.PendList[1].Idx = 0;
}

}  // namespace

void sTeianSakusei(KomaNode& piece, RiyuGrid& grid, int16_t& reachable, int16_t& pushable) {
  SearchState& s = gSearch;
  DoEventsDue();
  KomaNode W = piece;
  s.NodeCount = 0;
  s.TrialNo = 0;
  s.SearchDepth = 1;
  pendClear();
  const int16_t saved = gOpt.SIKO;
  const int16_t siko = fSikoClamp(saved);
  s.SikoStart = siko;
  s.MoveStack[1] = W;
  gLongThinkPointer = false;

  RequestOut mode1;
  // Must precede the verdict grid, or the piece's own block would still count as an occupant.
  if (TeianMode == 1) mode1.takeOut(W);

  RiyuGrid G;
  TakingRows rows;
  TeianTrial x(W, G);
  if (W.Kind == 1) {
    chkKomaireGridJ(W, G);
    if (W.Idx >= 1 && W.Idx < static_cast<int>(gData.JyugyoTbl.size())) {
      const JyugyoRec& j = gData.JyugyoTbl[W.Idx];
      x.c = j.Class, x.r = j.Room, x.t = j.Teach;
    }
  } else {
    chkKomaireGridS(W, G);
    rows.build(W.Idx, W.KomaNo);
  }
  x.rows = &rows;
  s.CurRequest = W;
  s.SearchTickTotal = 0;
  s.ChainHitSlot = 0;

  const SlotGrid& mask = gOpt.OptMaskGrid;
  const int D = std::clamp<int>(gData.Nissuu, 0, kMaxDays);
  const int P = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  for (int d = 1; d <= D; ++d) {
    s.TeianDay = static_cast<int16_t>(d);
    for (int p = 1; p <= P; ++p) {
      s.ChainHitTotal = 0;
      s.SearchTickSlot = 0;
      pendClear();
      // Each cell starts from the same clamped depth, whatever the previous cell's rules left.
      gOpt.SIKO = siko;
      int16_t& cell = G[slotIndex(d, p)];
      // Cell (0, 0) switches the mask on; a masked cell then matches no branch below, even if it
      // was free.
      if (mask.at(0, 0) > 0 && mask.at(d, p) > 0) cell = kRiyuTeianMask;
      const int code = cell;

      if (code == kRiyuOk) {
        incSat(s.ChainHitTotal);
        incSat(s.ChainHitSlot);
        fRootRecord(W, d, p);
        continue;
      }
      const bool classBusy = code == kRiyuClsFull || code == kRiyuSentaku;
      const bool otherBusy = code == kRiyuRoomFull || code == kRiyuTeachFull;
      // With 25000 nodes, for example, room and teacher cells are skipped while class cells are
      // still tried.
      if (!(classBusy && s.NodeCount < kNodeCapClass) && !(otherBusy && s.NodeCount < kNodeCapPush)) continue;
      if (!fRootRecord(W, d, p)) continue;
      x.d = d, x.p = p;
      // Taken after the root is recorded, so the count includes it.
      x.count0 = s.NodeCount;
      x.trial0 = s.TrialNo;
      x.out = OutSet{};
      if (W.Kind == 1)
        sTeianRuleJ(x, code);
      else
        sTeianRuleS(x, code);
    }
  }

  piece = W;
  grid = G;
  int free = 0, push = 0;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      // Counted only after the walk, because the rules work on G through x and can change
      // verdicts.
      const int v = G[slotIndex(d, p)];
      free += v == kRiyuOk ? 1 : 0;
      push += v == kRiyuClsFull || v == kRiyuTeachFull || (v == kRiyuSentaku && gOpt.OSIDASI == 0) ? 1 : 0;
    }
  reachable = static_cast<int16_t>(free);
  pushable = static_cast<int16_t>(TeianMode == 2 || TeianMode == 5 ? push : 0);

  mode1.putBack(W);
  // piece was copied before putBack ran on W, so the block length is carried over again.
  piece.BlockLen = W.BlockLen;
  gOpt.SIKO = saved;
  s.CurRequest.Idx = 0;
  s.CurRequest.BlockHead = 0;
  s.CurRequest.KomaNo = 0;
}

}  // namespace hm
