/*
 * Keeps the shared state of the adjustment searches: it logs moves, spots repeats, describes the
 * piece in a slot and swaps blocks tentatively in the occupancy tables. Recorded nodes go to
 * NodeList and, by depth, to MoveStack, and the repeat test reads the ends of that log. Each
 * tentative swap has a matching undo that must get the same nodes, day and period.
 */
#include "engine/base/search_nodes.h"

#include <algorithm>
#include <cstdint>

#include "common/globals.h"
#include "common/occupancy.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// Turns the period of piece KomaNo into that of the block's first piece: KomaNo 4 in a block
// headed by 3, at period 5, starts at period 4.
int blockStart(const KomaNode& n, int period) { return period - (n.KomaNo - n.BlockHead); }

void takeOut(KomaNode& n, int16_t day, int16_t period) {
  const auto start = static_cast<int16_t>(blockStart(n, period));
  if (n.Kind == 1)
    subKomaGridDelJ(n.Idx, n.BlockHead, n.BlockLen, day, start);
  else
    subKomaGridDelS(n.Idx, n.BlockHead, n.BlockLen, day, start);
}

// Only the lesson call passes KomaNo.
void putIn(KomaNode& n, int16_t day, int16_t period) {
  const auto start = static_cast<int16_t>(blockStart(n, period));
  if (n.Kind == 1)
    subKomaGridAddJ(n.Idx, n.BlockHead, n.BlockLen, day, start, n.KomaNo);
  else
    subKomaGridAddS(n.Idx, n.BlockHead, n.BlockLen, day, start);
}

}  // namespace

bool sKomaNodeADD(const KomaNode& node, int16_t toDay, int16_t toPeriod) {
  SearchState& s = gSearch;
  // The count and the capacity are 16-bit: 32767 is the last index a node can
  // take, and the list never grows beyond it.
  if (s.NodeCount < 0 || s.NodeCount >= INT16_MAX) return false;
  const int next = s.NodeCount + 1;
  s.NodeCount = static_cast<int16_t>(next);
  // The first recording finds capacity 0 and allocates 201, a vector of 203 elements; node 201
  // triggers the next growth, to 401.
  if (next >= s.NodeCapacity || next >= static_cast<int>(s.NodeList.size())) {
    const int capacity = std::min<int>(next + kNodeGrowStep, INT16_MAX);
    s.NodeCapacity = static_cast<int16_t>(capacity);
    s.NodeList.resize(static_cast<size_t>(capacity) + 2);
    DoEvents();
  }
  // Taken only after the resize, which can move the elements.
  KomaNode& n = s.NodeList[next];
  n = node;
  n.TDay = toDay;
  n.TPeriod = toPeriod;
  n.TrialNo = s.TrialNo;
  n.Serial = s.NodeSerial;
  n.Depth = s.SearchDepth;
  // A move at a depth beyond the stack is still logged in NodeList; only the stack copy is
  // skipped.
  if (s.SearchDepth >= 0 && s.SearchDepth <= kMoveStackMax) s.MoveStack[s.SearchDepth] = n;
  return true;
}

void sNodeListRelease() {
  // Swapping with an empty vector gives the memory back, which clear() need not do. NodeCount is
  // left alone.
  std::vector<KomaNode>().swap(gSearch.NodeList);
  gSearch.NodeCapacity = 0;
}

int16_t fJyunkanCHK(const KomaNode& piece) {
  const SearchState& s = gSearch;
  // Also covers a released list, where NodeCount may still be above 0 but there are no elements to
  // read.
  if (s.NodeCount < 1 || s.NodeCount >= static_cast<int>(s.NodeList.size())) return 0;
  const KomaNode& last = s.NodeList[s.NodeCount];
  if (last.Idx == piece.Idx && last.BlockHead == piece.BlockHead) return 1;
  const KomaNode& first = s.NodeList[1];
  // The block head is not compared, so if the first node moved one block of lesson 7, any other
  // block of lesson 7 also counts as a repeat.
  if (first.Idx == piece.Idx && first.Kind == piece.Kind) return 1;
  return 0;
}

void sKomaNodeSET(KomaNode& node, const KomaSlotRow& slots, const KomaSlotNoRow& slotNos, int16_t day,
                  int16_t period) {
  // A slot outside the grid leaves node untouched.
  if (day < 0 || day >= kGridDays || period < 0 || period >= kGridPeriods) return;
  const int cell = slotIndex(day, period);
  node.TrialNo = 0;
  node.Kind = fKomaSyurui(slotNos[cell].SlotStat[1]);
  node.Idx = slots[cell].SlotIdx[1];
  node.KomaNo = slots[cell].SlotHead[1];
  node.BlockHead = slotNos[cell].FirstKoma[1];
  // Needs Kind, Idx and BlockHead, so it follows their assignment.
  sRenKomaSuuSET(node);
  node.TDay = 0;
  node.TPeriod = 0;
  node.Day = day;
  node.Period = period;
}

void sRenKomaSuuSET(KomaNode& node) {
  node.BlockLen = 0;
  auto count = [&node](const auto& tbl) {
    if (node.Idx < 0 || node.Idx >= static_cast<int>(tbl.size())) return;
    const auto& rec = tbl[node.Idx];
    const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (rec.BlockId[j] == node.BlockHead) ++node.BlockLen;
  };
  if (node.Kind == 1)
    count(gData.JyugyoTbl);
  else
    count(gData.SJyugyoTbl);
}

// All nodes are given the same cell, but each finds its own block start. At period 4 a single q
// leaves period 4, while p with KomaNo 2 and BlockHead 1 enters from period 3.
void sKariIrekae(KomaNode& p, KomaNode& q, int16_t day, int16_t period) {
  takeOut(q, day, period);
  putIn(p, day, period);
}

void sKariIrekae2(KomaNode& p, KomaNode& q, KomaNode& r, int16_t day, int16_t period) {
  takeOut(q, day, period);
  takeOut(r, day, period);
  putIn(p, day, period);
}

void sKariModosu(KomaNode& p, KomaNode& q, int16_t day, int16_t period) {
  takeOut(p, day, period);
  putIn(q, day, period);
}

void sKariModosu2(KomaNode& p, KomaNode& q, KomaNode& r, int16_t day, int16_t period) {
  takeOut(p, day, period);
  // Blocks return in the reverse of the order in which sKariIrekae2 took them out.
  putIn(r, day, period);
  putIn(q, day, period);
}

int16_t fKomaKubun(int stat) {
  switch (stat) {
    case 0: return 0;
    case 10: return 1;
    case 11: case 12: case 13: return 3;
    case 20: return 5;
    case 21: case 22: case 23: return 7;
    case 30: return 2;
    case 31: case 32: case 33: return 4;
    case 40: return 6;
    case 41: case 42: case 43: return 8;
    // Codes 90..99 share class 9; unlisted values fall to 0.
    default: return stat >= 90 && stat <= 99 ? 9 : 0;
  }
}

int16_t fKomaSyurui(int stat) {
  // Status 0 yields kind 1 here although fKomaKubun gives it class 0, so sKomaNodeSET on an empty
  // slot produces a node of kind 1.
  if (stat == 0 || (stat >= 10 && stat <= 13) || (stat >= 20 && stat <= 23)) return 1;
  if ((stat >= 30 && stat <= 33) || (stat >= 40 && stat <= 43)) return 2;
  return 0;
}

}  // namespace hm
