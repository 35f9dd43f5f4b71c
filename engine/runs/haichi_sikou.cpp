/*
 * Tests whether a block can stand at a target slot and leaves the moves that lead there in
 * gSearch. The entry function empties the node list, takes a verdict on the slot, then records a
 * root move alone or also searches a new place for the one lesson in the way. TrialNo carries the
 * result between the steps: it stays above 0 only while a root move stands, and the two flags are
 * set from it at the end.
 */
#include "engine/runs/haichi_sikou.h"

#include "common/globals.h"
#include "engine/checks/slot/komaire_check.h"
#include "engine/search/osidasi.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/search/search_mode1.h"
#include "engine/search/search_util.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/runtime.h"

namespace hm {

namespace {

using namespace srch;

void dropRoot() {
  SearchState& s = gSearch;
  if (s.NodeCount > 0) --s.NodeCount;
  --s.TrialNo;
}

// O out and W in at the target, search for O one level deeper, drop the root
// when the search found nothing, then W out and O back.
void pushOut(KomaNode& W, KomaNode& O, int day, int period) {
  SearchState& s = gSearch;
  const int16_t oStart = fBlockStart(O, O.Period);
  const int16_t wStart = fBlockStart(W, period);
  sBlockOut(O, day, oStart);
  sBlockIn(W, day, wStart);
  // The count already includes the root, so growth during the search means a chain was found. If
  // it is 1 here and still 1 afterwards, dropRoot brings NodeCount and TrialNo to 0 and chain
  // stays 0.
  const int16_t before = s.NodeCount;
  ++s.SearchDepth;
  sOsidasiTansaku(O);
  --s.SearchDepth;
  if (s.NodeCount == before) dropRoot();
  sBlockOut(W, day, wStart);
  sBlockIn(O, day, oStart);
}

bool maskedAt(int day, int period) {
  // Cell (0, 0) switches the mask on. The range test also keeps day or period 0, an unplaced
  // piece, from counting as masked.
  const SlotGrid& m = gOpt.OptMaskGrid;
  return m.at(0, 0) > 0 && day >= 1 && day < kGridDays && period >= 1 && period < kGridPeriods && m.at(day, period) > 0;
}

}  // namespace

void sHaichiSikou(KomaNode& request, int16_t& direct, int16_t& chain, int16_t& targetDay, int16_t& targetPeriod) {
  SearchState& s = gSearch;
  KomaNode W = request;
  direct = 0;
  chain = 0;
  s.NodeCount = 0;
  s.TrialNo = 0;
  s.SearchDepth = 1;
  s.MoveStack[1] = W;
  sSikoSet(gOpt.SIKO);
  gLongThinkPointer = false;
  DoEvents();

  RequestOut mode1;
  if (TeianMode == 1) mode1.takeOut(W);

  const int day = targetDay, period = targetPeriod;
  int16_t v = W.Kind == 1 ? chkKomaireJ(W, day, period) : chkKomaireS(W, day, period);
  if (maskedAt(day, period)) v = kRiyuTeianMask;
  if (W.Day < 0) W.Day = 0;
  if (W.Period < 0) W.Period = 0;
  if (maskedAt(W.Day, W.Period)) v = kRiyuTeianMask;  // a piece in a masked slot stays
  s.CurRequest = W;

  if (v == kRiyuOk) {
    fRootRecord(W, day, period);
  } else if (v == kRiyuClsFull || v == kRiyuTeachFull) {
    // The root is recorded before the occupant is known, so each branch below that starts no
    // search must drop it again.
    fRootRecord(W, day, period);
    const JyugyoRec* j = W.Kind == 1 && W.Idx >= 1 && W.Idx < static_cast<int>(gData.JyugyoTbl.size())
                             ? &gData.JyugyoTbl[W.Idx]
                             : nullptr;
    if (!j) {
      dropRoot();
    } else {
      const SlotView C = fSlotView(kCls, j->Class, day, period);
      const SlotView T = fSlotView(kTea, j->Teach, day, period);
      if (v == kRiyuClsFull) {
        if (T.empty() && C.cnt == 1 && W.BlockLen == 1 && C.stat < 20 && C.atHead() && C.idx != W.Idx) {
          KomaNode O = fOccupant(C);
          pushOut(W, O, day, period);
        } else {
          dropRoot();
        }
      } else {
        if (C.empty() && T.cnt == 1 && W.BlockLen == 1 && T.stat < 20) {
          KomaNode O = fOccupant(T);
          pushOut(W, O, day, period);
        } else {
          dropRoot();
        }
      }
    }
  }

  request = W;
  if (s.TrialNo > 0) {
    if (v == kRiyuOk) direct = 1;
    if (v == kRiyuClsFull || v == kRiyuTeachFull) chain = 1;
  }
  mode1.putBack(W);
  // request was copied before putBack, so a length changed there reaches the caller only through
  // this line.
  request.BlockLen = W.BlockLen;
}

}  // namespace hm
