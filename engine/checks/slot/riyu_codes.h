#pragma once
// Reason codes (RiyuCode): the answer of every check whether a piece block
// may go to a slot, and the texts the two views show for them. 0 = free;
// 20, 22 (and 24) = reachable by pushing pieces out; 62/63 = the block's own
// place or its own lesson; 98 and 999 = no check was made; the rest name the
// rule that refuses the slot. 28, 29 and 999 never reach a grid or a view.
#include <cstdint>
#include <string_view>

namespace hm {

enum RiyuCode : int16_t {
  kRiyuOk = 0,
  kRiyuTeachKinsei = 10,  // teacher's forbidden period
  kRiyuLsnKinsei = 11,    // subject's forbidden period
  kRiyuClsFull = 20,      // class slot full (push out)
  kRiyuRoomFull = 21,     // room full or not available
  kRiyuTeachFull = 22,    // teacher slot full (push out)
  kRiyuRoomPush = 24,     // room full, its first occupant may be pushed out
  kRiyuKakutei = 25,      // a fixed piece is in the way
  kRiyuSentaku = 27,      // an unfixed lesson-group piece is in the way
  kRiyuSoftTeach = 28,    // random soft refusal: teacher busy in this period nearly every day
  kRiyuSoftSame = 29,     // random soft refusal: same lesson in this period on other days
  kRiyuOnaji = 30,        // same subject on the day
  kRiyuAbc = 31,          // subjects that may not meet on one day
  kRiyuDayMax = 32,       // teacher's daily limit
  kRiyuRenzoku = 33,      // teacher's consecutive limit
  kRiyuObi = 34,          // band interval
  kRiyuAki = 35,          // teacher's free periods
  kRiyuNido = 36,         // subject already twice on the day
  kRiyuRenjitsu = 37,     // two-unit subject on consecutive days
  kRiyuTclsRen = 38,      // teacher with the same class in consecutive periods
  kRiyuSameCls = 39,      // teacher already teaches the class that day
  kRiyuGozen = 40,        // one of two units must be in the morning
  kRiyuNotndm = 42,       // same subject group consecutive for the class
  kRiyuTeianMask = 51,    // proposal mask
  kRiyuTeaMask = 52,      // teacher masked
  kRiyuClsMask = 53,      // class masked
  kRiyuLsnMask = 54,      // subject masked
  kRiyuMoto = 62,         // the block's own present position
  kRiyuSameJyu = 63,      // the teacher's slot holds this same lesson
  kRiyuNotHead = 98,      // request is not the first piece of its block, or a stop
  kRiyuNoFrame = 99,      // no lesson can lie in this slot
  kRiyuStop = 999,        // stop requested during a lesson-group check
};

// Tooltip of a slot in the proposal window. teianMode: 1 swap proposal,
// 2 move proposal, 5 placement. Reads OSIDASI for 27. "" = no text.
std::string_view fRiyuTipText(int code, int teianMode);

// Cell of the icon strip that shows a slot code or piece state (KomaStat)
// as the background of a slot.
int fBackCell(int state);

// Mark (cell of the picture strip) of a slot's verdict, the one table of the
// proposal window's grid, the overview grid, the auxiliary grid and the
// related-information grid. Every mask (51..54) shows the mask cell 24, and a
// slot refused to any piece (98, 99) the plain cell 0. A 24 outside modes 2
// and 5 shows 25: the caller then reads it as 21.
int fTeianMark(int code, int teianMode, int osidasi);
// Reason printed under the grid when a refused slot is clicked; "" for the
// codes that print nothing of their own.
std::string_view fRiyuDispText(int code);

// What the drop of a piece on the overview grid does with the code of its slot.
enum class RiyuDrop { Place, AskKakutei, Refuse };
RiyuDrop fRiyuDropAction(int code);  // reads OSIDASI for 27
// Message of a refused drop (or the question of 25); "" when the drop has no text.
std::string_view fRiyuDropText(int code);
inline constexpr std::string_view kRiyuDropTitle = "理由表示";

}  // namespace hm
