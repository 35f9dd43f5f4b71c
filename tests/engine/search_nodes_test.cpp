/*
 * Exercises the search's node list and the helpers that read or apply its nodes, on global state
 * and without running a search. sKomaNodeADD stamps depth, serial and target into a list that
 * starts at index 1, and the growth, limit and repeat tests read the outcome back. The swap test
 * works on the occupancy tables of a small school instead. The tests set gSearch counters by hand
 * and rely on starting from an empty list.
 */
#include "engine/base/search_nodes.h"

#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

using SearchNodeTest = CheckTest;

TEST_F(SearchNodeTest, NodeListGrowsBy200AndKeepsItsNodes) {
  KomaNode n;
  n.Kind = 1;
  gSearch.SearchDepth = 1;
  for (int i = 1; i <= 200; ++i) {
    n.Idx = static_cast<int16_t>(i);
    gSearch.NodeSerial = static_cast<int16_t>(i);
    sKomaNodeADD(n, 2, 3);
    if (i == 1) {
      EXPECT_EQ(gSearch.NodeCapacity, 201);
      EXPECT_EQ(gSearch.NodeList.size(), 203u);
    }
  }
  // Node 200 still fits; node 201 reaches the capacity, which becomes 201 + 200 = 401, with two
  // more entries in the vector.
  EXPECT_EQ(gSearch.NodeCapacity, 201);
  n.Idx = 201;
  sKomaNodeADD(n, 4, 5);
  EXPECT_EQ(gSearch.NodeCapacity, 401);
  EXPECT_EQ(gSearch.NodeList.size(), 403u);
  for (int i = 1; i <= 200; ++i) {
    const KomaNode& k = gSearch.NodeList[i];
    ASSERT_EQ(k.Idx, i);
    ASSERT_EQ(k.Serial, i);
    ASSERT_EQ(k.TDay, 2);
    ASSERT_EQ(k.TPeriod, 3);
    ASSERT_EQ(k.Depth, 1);
  }
  // An add at depth 1 also leaves its node in MoveStack[1], so the latest one stands there.
  EXPECT_EQ(gSearch.MoveStack[1], gSearch.NodeList[201]);
  sNodeListRelease();
  EXPECT_EQ(gSearch.NodeCapacity, 0);
  EXPECT_TRUE(gSearch.NodeList.empty());
}

// Near the 16-bit limit the list grows only up to index 32767 and a full list
// records nothing, whatever the caller checked.
TEST_F(SearchNodeTest, NodeListStopsAtTheSixteenBitLimit) {
  KomaNode n;
  n.Kind = 1;
  n.Idx = 5;
  // State just before a growth step: index 32601 equals the capacity, and 32601 + 200 would pass
  // 32767, so the growth is cut there.
  gSearch.NodeCount = 32600;
  gSearch.NodeCapacity = 32601;
  gSearch.NodeList.resize(32603);
  ASSERT_TRUE(sKomaNodeADD(n, 1, 2));
  EXPECT_EQ(gSearch.NodeCount, 32601);
  EXPECT_EQ(gSearch.NodeCapacity, 32767);
  EXPECT_EQ(gSearch.NodeList.size(), 32769u);
  EXPECT_EQ(gSearch.NodeList[32601].Idx, 5);

  gSearch.NodeCount = 32766;
  n.Idx = 6;
  ASSERT_TRUE(sKomaNodeADD(n, 1, 2));
  EXPECT_EQ(gSearch.NodeCount, 32767);
  EXPECT_EQ(gSearch.NodeList[32767].Idx, 6);
  EXPECT_EQ(gSearch.NodeCapacity, 32767);

  n.Idx = 7;
  EXPECT_FALSE(sKomaNodeADD(n, 1, 2));
  EXPECT_EQ(gSearch.NodeCount, 32767);
  EXPECT_EQ(gSearch.NodeList[32767].Idx, 6);
  EXPECT_EQ(gSearch.NodeList.size(), 32769u);

  // A negative count, as a wrapped counter would give, is refused and left as it is.
  gSearch.NodeCount = -1;
  EXPECT_FALSE(sKomaNodeADD(n, 1, 2));
  EXPECT_EQ(gSearch.NodeCount, -1);
  sNodeListRelease();
}

TEST_F(SearchNodeTest, KomaStatDecoders) {
  struct Case {
    int stat;
    int16_t kubun, syurui;
  };
  // Codes between the known ones count too: 14, 25 and 100 give 0 twice, while 0 itself still has
  // syurui 1.
  const Case cases[] = {{0, 0, 1},  {10, 1, 1}, {12, 3, 1}, {20, 5, 1}, {23, 7, 1}, {25, 0, 0}, {30, 2, 2},
                        {31, 4, 2}, {40, 6, 2}, {43, 8, 2}, {90, 9, 0}, {95, 9, 0}, {14, 0, 0}, {100, 0, 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(fKomaKubun(k.stat), k.kubun) << k.stat;
    EXPECT_EQ(fKomaSyurui(k.stat), k.syurui) << k.stat;
  }
}

TEST_F(SearchNodeTest, RepeatTestLooksAtTheLastAndTheFirstNode) {
  KomaNode first;
  first.Kind = 1, first.Idx = 7, first.BlockHead = 1;
  KomaNode last;
  last.Kind = 2, last.Idx = 3, last.BlockHead = 4;
  KomaNode piece;
  piece.Kind = 1, piece.Idx = 9, piece.BlockHead = 4;
  EXPECT_EQ(fJyunkanCHK(piece), 0);  // empty list
  gSearch.TrialNo = 1;
  sKomaNodeADD(first, 1, 1);
  gSearch.TrialNo = 2;
  sKomaNodeADD(last, 1, 2);
  EXPECT_EQ(fJyunkanCHK(piece), 0);
  // The piece is of kind 1 and the last node of kind 2, so this match rests on index and block
  // head alone.
  piece.Idx = 3;  // the last node's index and block head
  EXPECT_EQ(fJyunkanCHK(piece), 1);
  piece.Idx = 7;  // another block of the first node's lesson, from an earlier trial
  piece.BlockHead = 5;
  EXPECT_EQ(fJyunkanCHK(piece), 1);
  // The first node is compared by kind and index, so changing the kind ends the match.
  piece.Kind = 2;
  EXPECT_EQ(fJyunkanCHK(piece), 0);
}

// A node filled from the middle piece of a three-period block swaps the whole
// block out from one period earlier, and back in again.
TEST_F(SearchNodeTest, TentativeSwapMovesWholeBlocksThroughTheOccupancy) {
  week(5, 6);
  const int16_t c = addClass(), r = addRoom(), r2 = addRoom(), s = addSubject(), t = addTeacher(),
                t2 = addTeacher();
  const int A = addJyugyo(c, r, s, t, {3});
  const int B = addJyugyo(c, r2, s, t2, {1});
  placeJ(A, 1, 1, 2);
  rebuild();
  const auto before = gData.KomaSlotC[c];

  KomaNode q;
  // The block lies at periods 2 to 4. The node keeps the period asked for, 3, and KomaNo 2 against
  // BlockHead 1 gives the one period to step back.
  sKomaNodeSET(q, gData.KomaSlotC[c], gData.KomaSlotNoC[c], 1, 3);
  EXPECT_EQ(q.Kind, 1);
  EXPECT_EQ(q.Idx, A);
  EXPECT_EQ(q.BlockHead, 1);
  EXPECT_EQ(q.KomaNo, 2);
  EXPECT_EQ(q.BlockLen, 3);
  EXPECT_EQ(q.Day, 1);
  EXPECT_EQ(q.Period, 3);

  KomaNode p;
  p.Kind = 1, p.Idx = static_cast<int16_t>(B), p.BlockHead = 1, p.KomaNo = 1;
  sRenKomaSuuSET(p);
  EXPECT_EQ(p.BlockLen, 1);
  sKariIrekae(p, q, 1, 3);
  const auto& cs = gData.KomaSlotC[c];
  EXPECT_EQ(cs[slotIndex(1, 2)].SlotCnt, 0);
  EXPECT_EQ(cs[slotIndex(1, 4)].SlotCnt, 0);
  ASSERT_EQ(cs[slotIndex(1, 3)].SlotCnt, 1);
  EXPECT_EQ(cs[slotIndex(1, 3)].SlotIdx[1], B);
  EXPECT_EQ(gData.JyugyoTbl[A].Day[1], 1);  // the records are not touched

  sKariModosu(p, q, 1, 3);
  for (int k = 0; k < kSlotCount; ++k) {
    ASSERT_EQ(gData.KomaSlotC[c][k].SlotCnt, before[k].SlotCnt) << k;
    for (int e = 1; e <= before[k].SlotCnt; ++e) ASSERT_EQ(gData.KomaSlotC[c][k].SlotIdx[e], before[k].SlotIdx[e]);
  }
  // The loop above compares counts and indexes only; the middle piece's status must come back as
  // well.
  EXPECT_EQ(gData.KomaSlotNoC[c][slotIndex(1, 3)].SlotStat[1], 12);

  KomaNode none;
  none.Kind = 1, none.Idx = static_cast<int16_t>(addJyugyo(c, r, s, t, {})), none.BlockHead = 1;
  // A stale length must be overwritten with 0 for a lesson without pieces.
  none.BlockLen = 9;
  sRenKomaSuuSET(none);
  EXPECT_EQ(none.BlockLen, 0);
}

}  // namespace
}  // namespace hm
