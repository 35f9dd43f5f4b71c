#pragma once
// Which occupant of a full room leaves when a proposal step moves a piece
// into it. A proposal is applied as a list of steps, one KomaNode per move,
// owned by the window that applies it; for a step whose room was full the
// step carries that room and its capacity (RoomCap, Room). With IDOSEL 1 the
// applying code calls sOsidasiRoomSEL for such a step (day and period above
// 0, capacity above 1) before carrying it out: the normal occupants of the
// room slot are listed in gSearch.RoomPushList, and when there are two or
// more the user chooses one, which then replaces the step.
//
// Periods follow the search nodes: a step's and an entry's Period is the
// period of its piece KomaNo (the piece at the room slot), so the block
// starts at Period - (KomaNo - BlockHead). The windows build their steps the
// same way, so that a pushed-out block is taken out at its own first period.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/search_nodes.h"

namespace hm {

// The dialog 押し出す授業の指定 (frmRSel), shown modally with the entries
// 1..RoomPushCount of gSearch.RoomPushList (two or more). It opens with the
// first entry chosen and has no cancel: the answer is the entry chosen when it
// closed (an answer outside the list counts as the first).
class RoomPushChooser {
public:
  virtual ~RoomPushChooser() = default;
  virtual int16_t chooseRoomPush() = 0;
};

// The option line of a candidate in frmRSel. A lesson:
// "基：" + lesson ID + teacher + "：" + class + "：" + subject; a lesson group
// one such text per member row, at most the first 4, "選：" + group name + ...,
// joined by a carriage return. Every part trimmed.
std::string fRSelCaption(const KomaNode& candidate);
// Height of the dialog in twips for count candidates.
inline int fRSelHeight(int count) { return count * 550 + 1600; }

// The chooser in use; without one (nullptr) the first entry is taken, as when
// the dialog is closed at once.
void setRoomPushChooser(RoomPushChooser* chooser);
RoomPushChooser* roomPushChooser();

// Lists the room slot's normal occupants (fixed ones are never offered), one
// entry per block; when there are two or more sets RoomPushStep to stepNo,
// asks the chooser and copies the chosen entry over the step. A step whose
// room is 0 or beyond the rooms, or whose room slot is not full, leaves the
// list empty. The message loop gets a turn at the end. The blocks of `moving`
// other than the step's own are moved by the same list anyway (the block
// moved by hand among them): they are not offered, as pushing one of them out
// instead would take it out twice and leave the room full.
void sOsidasiRoomSEL(KomaNode& step, int16_t stepNo, const std::vector<KomaNode>& moving = {});

// Test stand-in: answers from a queue (1 when it is empty) and keeps a copy
// of every list it was shown.
class ScriptedRoomPushChooser : public RoomPushChooser {
public:
  std::deque<int16_t> answers;
  std::vector<std::vector<KomaNode>> shown;
  int16_t chooseRoomPush() override;
};

// Installs a chooser for the life of a scope and restores the previous one.
class ScopedRoomPushChooser {
public:
  explicit ScopedRoomPushChooser(RoomPushChooser* chooser);
  ~ScopedRoomPushChooser();
  ScopedRoomPushChooser(const ScopedRoomPushChooser&) = delete;
  ScopedRoomPushChooser& operator=(const ScopedRoomPushChooser&) = delete;

private:
  RoomPushChooser* prev_;
};

}  // namespace hm
