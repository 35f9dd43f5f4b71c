#pragma once
// Fixture of the search tests: the check fixture with the search state and
// mode reset, a run budget that keeps the depth adjustment out of the way,
// and a snapshot of the per-slot entries of all occupancy tables (sorted, as
// the searches may change the order within a slot).
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "engine/checks/verdict/verdict_grid.h"
#include "tests/engine/check_fixture.h"

namespace hm {

using SlotOccupants = std::vector<std::tuple<int, int, int, int>>;  // index, head, first piece, KomaStat

inline std::vector<SlotOccupants> fOccupancySnapshot() {
  std::vector<SlotOccupants> out;
  const TimetableData& d = gData;
  auto take = [&out](const KomaSlotRows& t, const KomaSlotNoRows& n) {
    for (std::size_t e = 0; e < t.size(); ++e)
      for (int s = 0; s < kSlotCount; ++s) {
        SlotOccupants v;
        for (int i = 1; i <= t[e][s].SlotCnt && i <= kSlotEntries; ++i)
          v.emplace_back(t[e][s].SlotIdx[i], t[e][s].SlotHead[i], n[e][s].FirstKoma[i], n[e][s].SlotStat[i]);
        std::sort(v.begin(), v.end());
        out.push_back(std::move(v));
      }
  };
  take(d.KomaSlotC, d.KomaSlotNoC);
  take(d.KomaSlotR, d.KomaSlotNoR);
  take(d.KomaSlotL, d.KomaSlotNoL);
  take(d.KomaSlotT, d.KomaSlotNoT);
  return out;
}

class SearchTest : public CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    TeianMode = 5;
    gPlace.TimeLeft = 3000;
    gPlace.SoftRiyuOff = 1;  // no random refusals in the one-slot check
    gSearch.SikoStart = gOpt.SIKO;
  }
  void TearDown() override {
    TeianMode = 0;
    CheckTest::TearDown();
  }
  // Request for a lesson's or group's block at its present place.
  static KomaNode placedReq(int kind, int idx, int koma) {
    KomaNode n = req(kind, idx, koma);
    if (kind == 1) {
      n.Day = gData.JyugyoTbl[idx].Day[koma];
      n.Period = gData.JyugyoTbl[idx].Period[koma];
    } else {
      n.Day = gData.SJyugyoTbl[idx].Day[koma];
      n.Period = gData.SJyugyoTbl[idx].Period[koma];
    }
    return n;
  }
  static std::vector<KomaNode> nodes() {
    const SearchState& s = gSearch;
    if (s.NodeCount <= 0) return {};
    return std::vector<KomaNode>(s.NodeList.begin() + 1, s.NodeList.begin() + 1 + s.NodeCount);
  }
};

}  // namespace hm
