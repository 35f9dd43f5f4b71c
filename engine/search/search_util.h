#pragma once
// What the push-out search, the placement trial and the proposal search share
// (engine internal): the first entry of a slot and its tests, occupant nodes,
// recording and dropping moves, taking blocks out and putting them back, the
// pending list, and the bounds that keep every depth-indexed table and 16-bit
// counter inside its range. Everything works in place and allocates nothing.
#include <algorithm>
#include <array>
#include <cstdint>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/base/search_nodes.h"

namespace hm::srch {

// Deepest level whose move may be recorded: MoveStack and PendList hold 0..40.
constexpr int kMaxLevel = kMoveStackMax;
// NodeCount never reaches a value at which the list's growth (NodeCount + 200)
// would leave the 16-bit range.
constexpr int kNodeHardCap = 32767 - kNodeGrowStep - 1;
constexpr int kNodeCapPush = 22000;   // push-out moves and room/teacher trials
constexpr int kNodeCapClass = 32000;  // class trials of the proposal search

// SIKO as the searches may hold it: never beyond what the move stack holds.
inline int16_t fSikoClamp(int v) { return static_cast<int16_t>(std::clamp(v, -kMaxLevel, kMaxLevel)); }
inline void sSikoSet(int v) { gOpt.SIKO = fSikoClamp(v); }

// Counter + 1 without leaving the 16-bit range.
inline void incSat(int16_t& v) {
  if (v < INT16_MAX) ++v;
}

// Set while this search has shown the long-thinking pointer; the top-level
// searches clear it at entry, the push-out search never sets the pointer back.
inline bool gLongThinkPointer = false;

// ---------------------------------------------------------------------------
// Slots

// Entity kinds of fSlotRef.
enum Ent : int { kCls = 1, kRoom = 2, kTea = 4 };

// The first entry of one entity's slot. Reference 0 (no teacher, no room, or
// a member row's duplicate made none) shares nothing: it reads as empty.
struct SlotView {
  int kind = 0, ent = 0, day = 0, period = 0;
  int cnt = 0;
  int idx = 0, head = 0, first = 0, stat = 0;  // head: the piece's marker; first: its block id
  int idx2 = 0;                                // index of entry 2

  bool empty() const { return cnt == 0; }
  bool atHead() const { return head == first; }  // an empty slot counts as at its head
  bool movable() const { return stat < 20; }
  bool singleNormal() const { return stat == 10 || stat == 30; }
  bool singleNormalOrNothing() const { return cnt == 0 || singleNormal(); }
  bool normalGroup() const { return stat >= 30 && stat <= 33; }
  bool doubled() const { return cnt == 2 && idx == idx2; }
};

inline SlotView fSlotView(int kind, int ent, int day, int period) {
  SlotView v;
  v.kind = kind, v.ent = ent, v.day = day, v.period = period;
  if (ent < 1 || day < 1 || day >= kGridDays || period < 1 || period >= kGridPeriods) return v;
  const SlotRef r = fSlotRef(kind, ent, slotIndex(day, period));
  if (!r) return v;
  v.cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  if (v.cnt == 0) return v;
  v.idx = r.slot->SlotIdx[1];
  v.head = r.slot->SlotHead[1];
  v.first = r.no->FirstKoma[1];
  v.stat = r.no->SlotStat[1];
  v.idx2 = v.cnt >= 2 ? r.slot->SlotIdx[2] : 0;
  return v;
}

// Two first entries are the same piece: index, block id and KomaStat equal.
inline bool samePiece(const SlotView& a, const SlotView& b) {
  return a.idx == b.idx && a.first == b.first && a.stat == b.stat;
}

// The occupant node of a slot's first entry, filled as sKomaNodeSET does.
inline KomaNode fOccupant(const SlotView& v) {
  KomaNode n;
  n.TrialNo = 0;
  n.Kind = fKomaSyurui(v.stat);
  n.Idx = static_cast<int16_t>(v.idx);
  n.KomaNo = static_cast<int16_t>(v.head);
  n.BlockHead = static_cast<int16_t>(v.first);
  sRenKomaSuuSET(n);
  n.Day = static_cast<int16_t>(v.day);
  n.Period = static_cast<int16_t>(v.period);
  return n;
}

// ---------------------------------------------------------------------------
// Blocks in and out of the occupancy tables

// First period of node n's block when its own piece stands at period p.
inline int16_t fBlockStart(const KomaNode& n, int p) { return static_cast<int16_t>(p - (n.KomaNo - n.BlockHead)); }

// Takes the block out / puts it in as not fixed, its first piece at (day, start).
inline void sBlockOut(KomaNode& n, int day, int start) {
  if (n.Kind == 1)
    subKomaGridDelJ(n.Idx, n.BlockHead, n.BlockLen, static_cast<int16_t>(day), static_cast<int16_t>(start));
  else
    subKomaGridDelS(n.Idx, n.BlockHead, n.BlockLen, static_cast<int16_t>(day), static_cast<int16_t>(start));
}
inline void sBlockIn(KomaNode& n, int day, int start) {
  if (n.Kind == 1)
    subKomaGridAddJ(n.Idx, n.BlockHead, n.BlockLen, static_cast<int16_t>(day), static_cast<int16_t>(start), n.KomaNo);
  else
    subKomaGridAddS(n.Idx, n.BlockHead, n.BlockLen, static_cast<int16_t>(day), static_cast<int16_t>(start));
}

// The blocks one attempt has taken out, by (kind, index, block head). A block
// that a rule names twice (as primary and as further piece, or from two
// slots) is taken out once and put back once: putting it back twice would
// enter it twice wherever the occupancy routines cannot see it is there (a
// block named by a later piece, a class of capacity above 1).
class OutSet {
 public:
  bool has(const KomaNode& n) const { return find(n) >= 0; }
  // Takes n's block out at (day, start) unless this attempt already has.
  void takeOut(KomaNode& n, int day, int start) {
    if (has(n) || cnt_ >= kMax) return;
    sBlockOut(n, day, start);
    out_[cnt_++] = {n.Kind, n.Idx, n.BlockHead, static_cast<int16_t>(day), static_cast<int16_t>(start)};
  }
  // Notes a block that a tentative swap takes out (and puts back itself).
  void note(const KomaNode& n, int day, int start) {
    if (has(n) || cnt_ >= kMax) return;
    out_[cnt_++] = {n.Kind, n.Idx, n.BlockHead, static_cast<int16_t>(day), static_cast<int16_t>(start)};
  }
  // The swap that noted n has put it back: it is in again.
  void forget(const KomaNode& n) {
    const int i = find(n);
    if (i >= 0) out_[i] = out_[--cnt_];
  }
  // Puts n's block back where this attempt took it out, once.
  void putBack(KomaNode& n) {
    const int i = find(n);
    if (i < 0) return;
    const Id id = out_[i];
    out_[i] = out_[--cnt_];
    sBlockIn(n, id.day, id.start);
  }

 private:
  struct Id {
    int16_t kind, idx, head, day, start;
  };
  static constexpr int kMax = 16;
  int find(const KomaNode& n) const {
    for (int i = 0; i < cnt_; ++i)
      if (out_[i].kind == n.Kind && out_[i].idx == n.Idx && out_[i].head == n.BlockHead) return i;
    return -1;
  }
  std::array<Id, kMax> out_{};
  int cnt_ = 0;
};

// ---------------------------------------------------------------------------
// Recording

// Records the move of n to (day, period) under the current trial: NodeSerial
// + 1 and sKomaNodeADD. False (nothing recorded) when the list is full or the
// level lies beyond the move stack.
inline bool fMoveRecord(const KomaNode& n, int day, int period) {
  SearchState& s = gSearch;
  if (s.NodeCount < 0 || s.NodeCount >= kNodeHardCap || s.SearchDepth < 0 || s.SearchDepth > kMaxLevel) return false;
  incSat(s.NodeSerial);
  sKomaNodeADD(n, static_cast<int16_t>(day), static_cast<int16_t>(period));
  return true;
}

// Takes back the last node, recorded when NodeSerial became serialAfter.
inline void sMoveDrop(int16_t serialAfter) {
  SearchState& s = gSearch;
  if (s.NodeCount > 0) --s.NodeCount;
  s.NodeSerial = static_cast<int16_t>(serialAfter - 1);
}

// The root move of a trial: TrialNo + 1, serial 0, depth of the caller.
inline bool fRootRecord(const KomaNode& n, int day, int period) {
  SearchState& s = gSearch;
  if (s.NodeCount < 0 || s.NodeCount >= kNodeHardCap) return false;
  incSat(s.TrialNo);
  s.NodeSerial = 0;
  sKomaNodeADD(n, static_cast<int16_t>(day), static_cast<int16_t>(period));
  return true;
}

// The pending list: pushes n at the push index (entry 0's Idx) and raises
// PendCount; false, pushing nothing, when the list is full.
inline bool fPendPush(const KomaNode& n) {
  SearchState& s = gSearch;
  const int at = s.PendList[0].Idx + 1;
  if (at < 1 || at > kMoveStackMax || s.PendCount < 0 || s.PendCount >= kMoveStackMax) return false;
  s.PendList[0].Idx = static_cast<int16_t>(at);
  s.PendList[at] = n;
  ++s.PendCount;
  return true;
}

}  // namespace hm::srch
