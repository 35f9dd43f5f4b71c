#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/runs/haichi_sikou.h"
#include "engine/checks/slot/komaire_check.h"
#include "engine/search/osidasi.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/search/teian.h"
#include "tests/engine/search_fixture.h"

namespace hm {
namespace {

using namespace school;

struct Trial {
  int16_t direct = -1, chain = -1;
};

Trial haichi(KomaNode& w, int day, int period) {
  Trial t;
  int16_t d = static_cast<int16_t>(day), p = static_cast<int16_t>(period);
  sHaichiSikou(w, t.direct, t.chain, d, p);
  return t;
}

TEST_F(SearchTest, TrialAtAFreeSlotRecordsTheDirectMoveOnly) {
  week(1, 3);
  const int16_t c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int16_t w = addJyugyo(c, r, l, t, {1});
  rebuild();
  KomaNode W = req(1, w, 1);
  const Trial res = haichi(W, 1, 2);
  EXPECT_EQ(res.direct, 1);
  EXPECT_EQ(res.chain, 0);
  ASSERT_EQ(gSearch.NodeCount, 1);
  const KomaNode& n = gSearch.NodeList[1];
  EXPECT_EQ(n.TrialNo, 1);
  EXPECT_EQ(n.Serial, 0);
  EXPECT_EQ(n.Depth, 1);
  EXPECT_EQ(n.TDay, 1);
  EXPECT_EQ(n.TPeriod, 2);
  EXPECT_EQ(W, req(1, w, 1));
}

// The class slot holds one ordinary lesson whose only other free slot is
// (1, 2): the trial pushes it out there and leaves the timetable as it was.
TEST_F(SearchTest, TrialPushesOutOneOccupantAlongAChainOfTwo) {
  week(1, 2);
  const int16_t c = addClass(), r1 = addRoom(), r2 = addRoom(), l1 = addSubject(), l2 = addSubject();
  const int16_t t1 = addTeacher(), t2 = addTeacher();
  const int16_t w = addJyugyo(c, r1, l1, t1, {1});
  const int16_t x = addJyugyo(c, r2, l2, t2, {1});
  placeJ(x, 1, 1, 1);
  rebuild();
  const auto before = fOccupancySnapshot();

  KomaNode W = req(1, w, 1);
  const Trial res = haichi(W, 1, 1);
  EXPECT_EQ(res.direct, 0);
  EXPECT_EQ(res.chain, 1);
  const auto list = nodes();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Idx, w);
  EXPECT_EQ(list[0].Depth, 1);
  EXPECT_EQ(list[0].TPeriod, 1);
  EXPECT_EQ(list[1].Idx, x);
  EXPECT_EQ(list[1].Depth, 2);
  EXPECT_EQ(list[1].TrialNo, 1);
  EXPECT_EQ(list[1].Serial, 1);
  EXPECT_EQ(list[1].TDay, 1);
  EXPECT_EQ(list[1].TPeriod, 2);
  EXPECT_EQ(fOccupancySnapshot(), before);
  EXPECT_EQ(gSearch.SearchDepth, 1);
}

// Slots refused for a reason that pushing cannot cure get no node, neither
// from the trial nor from the proposal search.
TEST_F(SearchTest, RefusedSlotsRecordNoNode) {
  struct Case {
    int16_t code;
    std::function<void(int16_t c, int16_t t)> setUp;
  };
  const Case cases[] = {
      {kRiyuRoomPush,
       [](int16_t c, int16_t) {
         // The lesson's room (room 1) is taken by another class's lesson.
         const int16_t y = addJyugyo(addClass(), 1, addSubject(), addTeacher(), {1});
         placeJ(y, 1, 1, 1);
         (void)c;
       }},
      {kRiyuKakutei,
       [](int16_t c, int16_t) {
         const int16_t y = addJyugyo(c, addRoom(), addSubject(), addTeacher(), {1});
         placeJ(y, 1, 1, 1, true);
       }},
      {kRiyuSoftTeach,
       [](int16_t, int16_t t) {
         // The teacher teaches in period 1 on the other day.
         gPlace.SoftRiyuOff = 0;
         const int16_t y = addJyugyo(addClass(), addRoom(), addSubject(), t, {1});
         placeJ(y, 1, 2, 1);
       }},
      {kRiyuTeianMask,
       [](int16_t, int16_t) {
         gOpt.OptMaskGrid.at(0, 0) = 1;
         gOpt.OptMaskGrid.at(1, 1) = 1;
       }},
      {kRiyuNoFrame, [](int16_t c, int16_t) { gData.ClassTbl[c].Grid.at(1, 1) = kSlotNone; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    resetGlobals();
    gSearch = SearchState{};
    gPlace.SoftRiyuOff = 1;
    week(2, 3);
    const int16_t c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
    const int16_t w = addJyugyo(c, r, l, t, {1});
    k.setUp(c, t);
    rebuild();
    KomaNode W = req(1, w, 1);
    Randomize();
    ASSERT_EQ(chkKomaireJ(W, 1, 1) == k.code || k.code == kRiyuTeianMask, true) << chkKomaireJ(W, 1, 1);
    Randomize();
    const Trial res = haichi(W, 1, 1);
    EXPECT_EQ(res.direct, 0);
    EXPECT_EQ(res.chain, 0);
    EXPECT_EQ(gSearch.NodeCount, 0);
    if (k.code == kRiyuSoftTeach) continue;  // the verdict grid has no soft refusals

    RiyuGrid g{};
    int16_t reach = 0, push = 0;
    sTeianSakusei(W, g, reach, push);
    EXPECT_EQ(g[slotIndex(1, 1)], k.code);
    for (const KomaNode& n : nodes()) EXPECT_FALSE(n.TDay == 1 && n.TPeriod == 1);
  }
}

// Every reachable slot gets one trial, in slot order, numbered without gaps:
// a slot whose push-out finds no chain gives its number back.
TEST_F(SearchTest, ProposalTrialsAreNumberedWithoutGaps) {
  week(1, 4);
  const int16_t l = addSubject(), t = addTeacher();
  const int16_t c1 = addClass(), c2 = addClass(), c3 = addClass();
  const int16_t w = addJyugyo(c1, addRoom(), l, t, {1});
  const int16_t x = addJyugyo(c2, addRoom(), l, t, {1});  // at (1, 1), free to move
  const int16_t z = addJyugyo(c3, addRoom(), l, t, {1});  // at (1, 3), its class full elsewhere
  const int16_t f = addJyugyo(c3, addRoom(), l, addTeacher(), {1, 1, 1});
  placeJ(x, 1, 1, 1);
  placeJ(z, 1, 1, 3);
  placeJ(f, 1, 1, 1, true);
  placeJ(f, 2, 1, 2, true);
  placeJ(f, 3, 1, 4, true);
  rebuild();
  const auto before = fOccupancySnapshot();

  KomaNode W = req(1, w, 1);
  RiyuGrid g{};
  int16_t reach = 0, push = 0;
  sTeianSakusei(W, g, reach, push);
  EXPECT_EQ(g[slotIndex(1, 1)], kRiyuOk);
  EXPECT_EQ(g[slotIndex(1, 2)], kRiyuOk);
  EXPECT_EQ(g[slotIndex(1, 3)], kRiyuTeachFull);
  EXPECT_EQ(g[slotIndex(1, 4)], kRiyuOk);
  EXPECT_EQ(reach, 3);
  EXPECT_EQ(push, 1);

  std::vector<int> heads;  // targets of the depth-1 nodes
  int trial = 0;
  for (const KomaNode& n : nodes()) {
    if (n.Depth == 1) {
      EXPECT_EQ(n.TrialNo, ++trial);
      EXPECT_EQ(n.Serial, 0);
      heads.push_back(n.TPeriod);
    } else {
      EXPECT_EQ(n.TrialNo, trial);
    }
  }
  EXPECT_EQ(heads, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(fOccupancySnapshot(), before);
  EXPECT_EQ(gOpt.SIKO, 4);
}

// A two-period block whose teacher holds another two-period lesson of the
// same class (capacity 2) at h and h + 1 names that lesson four times: as the
// primary piece and as the waiting occupants of both periods. It leaves the
// tables once and comes back once.
TEST_F(SearchTest, BlockNamedByItsSecondPieceIsPutBackOnce) {
  week(1, 4);
  const int16_t c = addClass(2), l = addSubject(), t = addTeacher();
  const int16_t w = addJyugyo(c, addRoom(), l, t, {2});
  const int16_t z = addJyugyo(c, addRoom(), addSubject(), t, {2});
  placeJ(z, 1, 1, 1);
  rebuild();
  const auto before = fOccupancySnapshot();

  KomaNode W = req(1, w, 1);
  RiyuGrid g{};
  int16_t reach = 0, push = 0;
  sTeianSakusei(W, g, reach, push);
  EXPECT_EQ(g[slotIndex(1, 1)], kRiyuTeachFull);
  EXPECT_EQ(fOccupancySnapshot(), before);
}

// However long the search runs, the node count stays below the point where
// the list's growth would leave the 16-bit range, and depth-indexed tables
// are never read beyond their 40 entries.
TEST_F(SearchTest, CountersAndDepthStayInsideTheirTables) {
  week(1, 16);
  const int16_t c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int16_t w = addJyugyo(c, r, l, t, {1});
  placeJ(w, 1, 1, 1);
  rebuild();
  const auto before = fOccupancySnapshot();

  KomaNode P = placedReq(1, w, 1);
  gSearch.NodeCount = 32560;
  gSearch.SearchDepth = 2;
  gSearch.MoveStack[1] = KomaNode{};
  sOsidasiTansaku(P);
  EXPECT_GT(gSearch.NodeCount, 32560);
  EXPECT_LE(gSearch.NodeCount, 32767 - 201);
  EXPECT_GT(gSearch.NodeCapacity, 0);

  gSearch = SearchState{};
  gOpt.SIKO = 30000;
  gSearch.SikoStart = 30000;
  gSearch.SearchDepth = 41;
  sOsidasiTansaku(P);
  EXPECT_EQ(gSearch.NodeCount, 0);

  gSearch = SearchState{};
  KomaNode W = P;
  RiyuGrid g{};
  int16_t reach = 0, push = 0;
  TeianMode = 2;
  sTeianSakusei(W, g, reach, push);
  EXPECT_EQ(gOpt.SIKO, 30000);
  EXPECT_EQ(gSearch.SikoStart, 40);
  EXPECT_EQ(reach, 15);
  EXPECT_EQ(fOccupancySnapshot(), before);
}

}  // namespace
}  // namespace hm
