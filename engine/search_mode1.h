#pragma once
// Swap proposals and re-tries of a placed piece (TeianMode 1) regard the
// piece as taken out while they search (engine internal): its record is kept
// whole, its block's pieces read as not placed and its block leaves the
// occupancy tables; afterwards the block is entered again where it stood, in
// the state it had, and the record comes back byte for byte.
#include "common/globals.h"
#include "engine/search_nodes.h"
#include "engine/search_util.h"

namespace hm::srch {

class RequestOut {
 public:
  // Takes the request's block out; nothing for an index outside the tables.
  void takeOut(KomaNode& req) {
    active_ = false;
    if (req.Kind == 1) {
      if (req.Idx < 0 || req.Idx >= static_cast<int>(gData.JyugyoTbl.size())) return;
      JyugyoRec& r = gData.JyugyoTbl[req.Idx];
      jyu_ = r;
      clearPlace(r, req.BlockHead);
    } else {
      if (req.Idx < 0 || req.Idx >= static_cast<int>(gData.SJyugyoTbl.size())) return;
      SJyugyoRec& g = gData.SJyugyoTbl[req.Idx];
      sjyu_ = g;
      clearPlace(g, req.BlockHead);
    }
    active_ = true;
    sBlockOut(req, req.Day, fBlockStart(req, req.Period));
  }
  // Enters the block again at its day and start, in the state it had (a
  // fixed block stays fixed), and brings the record back byte for byte.
  void putBack(KomaNode& req) {
    if (!active_) return;
    active_ = false;
    const int16_t day = req.Day, start = fBlockStart(req, req.Period);
    const bool placed = day >= 1 && start >= 1;
    if (req.Kind == 1) {
      const bool fixed = req.BlockHead >= 1 && req.BlockHead <= kMaxKoma && komaStatIsFixed(jyu_.Stat[req.BlockHead]);
      if (placed && fixed)
        subKakuteiGridAddJ(req.Idx, req.BlockHead, req.BlockLen, day, start);
      else
        sBlockIn(req, day, start);
      gData.JyugyoTbl[req.Idx] = jyu_;
    } else {
      const bool fixed = req.BlockHead >= 1 && req.BlockHead <= kMaxKoma && komaStatIsFixed(sjyu_.Stat[req.BlockHead]);
      if (placed && fixed)
        subKakuteiGridAddS(req.Idx, req.BlockHead, req.BlockLen, day, start);
      else
        sBlockIn(req, day, start);
      gData.SJyugyoTbl[req.Idx] = sjyu_;
    }
  }

 private:
  template <class Rec>
  static void clearPlace(Rec& r, int head) {
    const int n = r.KomaCnt < 0 ? 0 : r.KomaCnt > kMaxKoma ? kMaxKoma : r.KomaCnt;
    for (int j = 1; j <= n; ++j)
      if (r.BlockId[j] == head) r.Day[j] = r.Period[j] = 0;
  }
  // Kept with the search state so that a call copies into storage that exists.
  static inline JyugyoRec jyu_{};
  static inline SJyugyoRec sjyu_{};
  bool active_ = false;
};

}  // namespace hm::srch
