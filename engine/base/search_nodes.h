#pragma once
// engine/search/ owns the adjustment searches: the move nodes and their
// logs, the push-out search with its rules, the proposal search, the room
// pushes of applied proposals and the related-information list.
//
// The vocabulary the adjustment searches share: the piece descriptor KomaNode
// (also the request record of the placement checks and verdict grids), the log
// of recorded moves NodeList, the chain being built (MoveStack), the pieces
// waiting for a place (PendList), the search counters, and the small
// operations on them: recording a move, the repeat test, filling a node from
// an occupied slot, the block length, the tentative swaps that change only the
// occupancy tables (never Day/Period of the pieces), and two KomaStat decoders.
//
// A node's period and target period always refer to its own piece (KomaNo), so
// its block starts at Period - (KomaNo - BlockHead).
#include <array>
#include <cstdint>
#include <vector>

#include "common/records.h"

namespace hm {

// One piece block, or one move of a piece block: 14 Integers in this order.
struct KomaNode {
  int16_t TrialNo = 0;   // TrialNo when recorded; 0 in a plain descriptor
  int16_t Serial = 0;    // NodeSerial when recorded (0 = root move of the trial)
  int16_t Kind = 0;      // 1 lesson, 2 lesson group
  int16_t Idx = 0;       // lesson or lesson-group index
  int16_t BlockHead = 0; // first piece of the block (the block id of its pieces)
  int16_t KomaNo = 0;    // the piece this node is about
  int16_t BlockLen = 0;  // pieces of the block
  int16_t Day = 0;       // current day (0 = not placed)
  int16_t Period = 0;    // current period of piece KomaNo
  int16_t TDay = 0;      // target day (0 in a descriptor)
  int16_t TPeriod = 0;   // target period of piece KomaNo
  int16_t Depth = 0;     // SearchDepth when recorded
  int16_t RoomCap = 0;   // capacity of a full room an applied proposal step moves into
  int16_t Room = 0;      // that room
  friend bool operator==(const KomaNode&, const KomaNode&) = default;
};
static_assert(sizeof(KomaNode) == 14 * sizeof(int16_t));

constexpr int kMoveStackMax = 40;   // MoveStack and PendList: 0..40
constexpr int kRoomPushMax = 10;    // RoomPushList: 0..10
constexpr int kNodeGrowStep = 200;

// Process-wide search state; gSearch = SearchState{} empties it.
struct SearchState {
  std::vector<KomaNode> NodeList;   // used 1..NodeCount; size NodeCapacity + 2 while allocated
  int16_t NodeCount = 0;
  int16_t NodeCapacity = 0;         // 0 while the list is released
  int16_t TrialNo = 0;
  int16_t NodeSerial = 0;
  std::array<KomaNode, kMoveStackMax + 1> MoveStack{};  // index = SearchDepth
  int16_t SearchDepth = 0;          // 1 = the requested piece; 1 between searches
  // Entry 0 is not a piece: its Idx is the push index.
  std::array<KomaNode, kMoveStackMax + 1> PendList{};
  int16_t PendCount = 0;
  std::array<KomaNode, kRoomPushMax + 1> RoomPushList{};
  int16_t RoomPushCount = 0;
  int16_t RoomPushStep = 0;
  KomaNode CurRequest;              // the piece being tried (progress window)
  KomaNode TeianKoma;               // request of the current proposal, at its present position
  int16_t ChainHitTotal = 0;
  int16_t ChainHitSlot = 0;
  int32_t SearchTickSlot = 0;
  int32_t SearchTickTotal = 0;
  int16_t SikoStart = 0;
  int16_t TeianDay = 0;
};
inline SearchState gSearch;

// Records a move of node to (toDay, toPeriod): NodeCount + 1 (the list grows
// by 200 entries at a time and gives the message loop a turn when it grows),
// the stored copy gets the target, TrialNo, NodeSerial and SearchDepth, and
// becomes MoveStack[SearchDepth]. False, recording nothing, when NodeCount is
// negative or already at the 16-bit limit (32767).
bool sKomaNodeADD(const KomaNode& node, int16_t toDay, int16_t toPeriod);
// Releases NodeList (NodeCapacity 0); the next recording allocates it again.
void sNodeListRelease();

// 1 when the last recorded node has the piece's index and block head, or the
// first recorded node has its index and kind; else 0.
int16_t fJyunkanCHK(const KomaNode& piece);

// Fills node from entry 1 of slot (day, period) of one entity's slot records.
// Fields Serial, Depth, RoomCap and Room are left as they were.
void sKomaNodeSET(KomaNode& node, const KomaSlotRow& slots, const KomaSlotNoRow& slotNos, int16_t day,
                  int16_t period);
// BlockLen = pieces of the lesson (kind 1) or group (other kinds) whose block
// id equals BlockHead; 0 for an index outside the table.
void sRenKomaSuuSET(KomaNode& node);

// Tentative swaps at a slot. Take-outs and put-ins use each node's BlockLen
// (0 is counted and written back); put-ins always enter as not fixed.
void sKariIrekae(KomaNode& p, KomaNode& q, int16_t day, int16_t period);                   // q out, p in
void sKariIrekae2(KomaNode& p, KomaNode& q, KomaNode& r, int16_t day, int16_t period);     // q, r out, p in
void sKariModosu(KomaNode& p, KomaNode& q, int16_t day, int16_t period);                   // p out, q back
void sKariModosu2(KomaNode& p, KomaNode& q, KomaNode& r, int16_t day, int16_t period);     // p out, r, q back

// Class code of a KomaStat byte: 1 lesson, 3 lesson block, 5/7 fixed lesson
// single/block, 2/4 group single/block, 6/8 fixed group, 9 forbidden, else 0.
int16_t fKomaKubun(int stat);
// Kind of a KomaStat byte: 1 lesson (0 included), 2 group, else 0.
int16_t fKomaSyurui(int stat);

}  // namespace hm
