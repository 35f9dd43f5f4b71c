#pragma once
// Swap proposals and re-tries of a placed piece (TeianMode 1) regard the
// piece as taken out while they search (engine internal): its record is kept
// whole, its block's pieces read as not placed and its block leaves the
// occupancy tables; afterwards the block is entered again where it stood, in
// the state it had, and the record comes back byte for byte. A block the
// tables do not hold (an incomplete lesson is never entered) is neither taken
// out nor entered.
#include "common/globals.h"
#include "engine/base/search_nodes.h"
#include "engine/search/search_util.h"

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
    const int16_t start = fBlockStart(req, req.Period);
    entered_ = fEntered(req, req.Day, start);
    if (entered_) sBlockOut(req, req.Day, start);
  }
  // Enters the block again at its day and start, in the state it had (a
  // fixed block stays fixed), and brings the record back byte for byte.
  void putBack(KomaNode& req) {
    if (!active_) return;
    active_ = false;
    const int16_t day = req.Day, start = fBlockStart(req, req.Period);
    const bool placed = entered_ && day >= 1 && start >= 1;
    if (req.Kind == 1) {
      const bool fixed = req.BlockHead >= 1 && req.BlockHead <= kMaxKoma && komaStatIsFixed(jyu_.Stat[req.BlockHead]);
      if (placed && fixed)
        subKakuteiGridAddJ(req.Idx, req.BlockHead, req.BlockLen, day, start);
      else if (entered_)
        sBlockIn(req, day, start);
      gData.JyugyoTbl[req.Idx] = jyu_;
    } else {
      const bool fixed = req.BlockHead >= 1 && req.BlockHead <= kMaxKoma && komaStatIsFixed(sjyu_.Stat[req.BlockHead]);
      if (placed && fixed)
        subKakuteiGridAddS(req.Idx, req.BlockHead, req.BlockLen, day, start);
      else if (entered_)
        sBlockIn(req, day, start);
      gData.SJyugyoTbl[req.Idx] = sjyu_;
    }
  }

 private:
  // Whether a class slot of the block holds its entry: the lesson's class at
  // the first period, or a taking-part member row's class at its piece.
  static bool fEntered(const KomaNode& req, int day, int start) {
    if (day < 1 || day >= kGridDays || start < 1) return false;
    auto holds = [&](int cls, int period, bool group) {
      if (period >= kGridPeriods) return false;
      const SlotRef r = fSlotRef(1, cls, slotIndex(day, period));
      if (!r) return false;
      for (int i = 1; i <= r.slot->SlotCnt && i <= kSlotEntries; ++i)
        if (r.slot->SlotIdx[i] == req.Idx && r.no->FirstKoma[i] == req.BlockHead && (r.no->SlotStat[i] >= 29) == group)
          return true;
      return false;
    };
    if (req.Kind == 1) return holds(gData.JyugyoTbl[req.Idx].Class, start, false);
    const SJyugyoRec& g = gData.SJyugyoTbl[req.Idx];
    const int rows = g.RowCnt < 0 ? 0 : g.RowCnt > kMaxSRows ? kMaxSRows : g.RowCnt;
    const int len = req.BlockLen > 0 ? req.BlockLen : fSJyuBlockLen(g, req.BlockHead);
    for (int row = 1; row <= rows; ++row) {
      const uint64_t bits = fKomaMarkBits(g.Rows[row].KomaMark);
      for (int k = 0; k < len; ++k)
        if (fKomaMarkOn(bits, req.BlockHead + k) && holds(g.Rows[row].Class, start + k, true)) return true;
    }
    return false;
  }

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
  bool entered_ = false;
};

}  // namespace hm::srch
