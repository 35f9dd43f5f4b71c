#pragma once
// The first-level push-out rules of the proposal search (engine internal):
// at a slot the verdict grid marks as blocked in a curable way, which pieces
// are pushed out and whether an attempt is made at all. Each rule either
// drops the slot's trial or makes one attempt: further pieces wait on
// PendList and leave the occupancy tables, the primary piece leaves and the
// moving piece takes its place, the push-out search looks for the primary,
// and everything is put back. A block that a rule names twice leaves and
// comes back once (OutSet).
#include <cstdint>

#include "engine/search/osidasi.h"
#include "engine/base/search_nodes.h"
#include "engine/search/search_rows.h"
#include "engine/search/search_util.h"
#include "engine/checks/verdict/verdict_grid.h"

namespace hm::srch {

// One trial of the proposal search at slot (d, p), its root node recorded.
struct TeianTrial {
  TeianTrial(KomaNode& w, RiyuGrid& g) : W(w), G(g) {}
  KomaNode& W;  // the moving piece
  RiyuGrid& G;
  int d = 0, p = 0;
  int16_t count0 = 0;  // NodeCount just after the root node
  int16_t trial0 = 0;  // TrialNo of this trial
  // A lesson's class, room and teacher; a group's taking-part rows.
  int c = 0, r = 0, t = 0;
  const TakingRows* rows = nullptr;
  OutSet out;

  void drop() const {
    SearchState& s = gSearch;
    if (s.NodeCount > 0) --s.NodeCount;
    s.TrialNo = static_cast<int16_t>(trial0 - 1);
  }
  // After the search: the slot becomes reachable, or the trial goes.
  void result() {
    if (gSearch.NodeCount == count0)
      drop();
    else
      G[slotIndex(d, p)] = 0;
  }
  void search(KomaNode& primary) {
    ++gSearch.SearchDepth;
    sOsidasiTansaku(primary);
    --gSearch.SearchDepth;
  }
  // A further piece waits on PendList and leaves the tables at its block start.
  void pend(KomaNode& n) {
    fPendPush(n);
    out.takeOut(n, d, fBlockStart(n, n.Period));
  }
  SlotView cls(int e, int period) const { return fSlotView(kCls, e, d, period); }
  SlotView tea(int e, int period) const { return fSlotView(kTea, e, d, period); }
  SlotView cls(int e) const { return cls(e, p); }
  SlotView tea(int e) const { return tea(e, p); }
};

// The rules for a lesson (Kind 1) and for a lesson group, by the slot's code.
void sTeianRuleJ(TeianTrial& x, int code);
void sTeianRuleS(TeianTrial& x, int code);

}  // namespace hm::srch
