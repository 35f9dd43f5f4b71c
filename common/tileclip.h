#pragma once
// The copy buffers of list editing (TileClip), one set for the process, not
// saved:
//
//   C, R, L, T  a class, room, subject or teacher with its two derived slot
//               grids, pending from a コピー or 切り取り until an insert or
//               paste places it or a delete of the kind drops it
//   SA          a lesson group (member rows and pieces), pending likewise
//   J           a lesson with its pieces; CutJ is 1 after a lesson row was cut
//   Row, RowId  one member row of a group with the first of its ID texts;
//               CopiedRow is 1 once a member row was copied or cut
//
// A master cut renumbers its kind at once, so no reference names a record
// by a stale number. The references that named the cut record read as none
// meanwhile; the clip keeps where they were (Refs) and the next insert or
// paste of the clip points them at the place where it lands. They are dropped
// by a delete, copy or another cut of the kind, by a renumbering of the kind
// that holds them or an edit of member rows (their positions changed), by an
// undo or redo, and when data are created or read. A reference is given back only where it still reads
// none, so a choice the user made meanwhile stands.
//
// The buffers name masters by number like the records do, so the renumbering
// of a kind rewrites them too (sClipRenumber): a pasted lesson or member row
// names the same class it named when it was copied, or none when that class
// is gone, and a copied master still duplicates the record it was copied from.
//
// Undo and redo carry the buffers' references along as well
// (sClipFollowStep). sDataInit clears the flags and the kept references, and the
// buffers' references to masters: they name records of the data the buffers
// were filled from, and new data hold other records at those places. The rest
// of the buffers stays and may be pasted.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/records.h"

namespace hm {

// The kinds of record that hold references to masters.
enum class ClipReferrer : int8_t { Lesson, MemberRow, Class, Room, Subject, Teacher, SameDay };

// One kept reference: lesson Index, member row Row of group Index, master
// Index, or row Index of the same-day subject table with Field 0 (A, whose
// sign is kept), 1 (B) or 2 (C).
struct ClipRef {
  ClipReferrer Kind = ClipReferrer::Lesson;
  int16_t Index = 0;
  int16_t Row = 0;
  int8_t Field = 0;
};

template <class R>
struct MasterClip {
  R Rec{};
  KomaSlotRow Slot{};
  KomaSlotNoRow SlotNo{};
  int16_t Pending = 0;
  bool Cut = false;             // the pending record came from a cut
  std::vector<ClipRef> Refs;    // where the cut record was named
};

struct TileClipSet {
  MasterClip<ClassRec> C;
  MasterClip<RoomRec> R;
  MasterClip<LessonRec> L;
  MasterClip<TeachRec> T;
  SJyugyoRec SA{};
  int16_t PendingSA = 0;
  JyugyoRec J{};
  int16_t CutJ = 0;
  SRow Row{};
  FixStr<16> RowId;
  int16_t CopiedRow = 0;
};
inline TileClipSet gClip;

// Clears every flag and kept reference (data created or read).
void sClipFlagsClear();

// Drops the kept references held in records of the kind (its positions moved).
void sClipRefsDrop(ClipReferrer holder);
// Drops every kept reference.
void sClipRefsDropAll();

// The master kinds a renumbering rewrites.
enum class ClipMaster : int8_t { Class, Room, Subject, Teacher };
// Rewrites the buffers' references to the kind, and the own number of a
// copied (not cut) record of the kind, through map (old number → new).
void sClipRenumber(ClipMaster kind, const std::function<int16_t(int)>& map);

// Undo and redo move records under the buffers as well. A renumbering keeps,
// with the undo step it belongs to, the own number each position held before
// it (before[p], p = 1..count); the undo history drops the tables of the
// steps it forgets or can no longer redo (from `step` on, up to `step`).
void sClipNoMapKeep(ClipMaster kind, int32_t step, std::vector<int16_t> before);
void sClipNoMapsDropFrom(int32_t step);
void sClipNoMapsDropUpTo(int32_t step);
// The trimmed master names, in the order of ClipMaster, taken before a step
// is undone or redone.
using ClipNames = std::array<std::vector<std::string>, 4>;
ClipNames fClipNamesTake();
// After `step` was undone (redo false) or redone: the references to a kind
// the step renumbered follow its tables; to a kind the step changed
// otherwise (changed, in the order of ClipMaster) they stay only where the
// name that stood there before still stands, else they become none.
void sClipFollowStep(int32_t step, bool redo, const ClipNames& before, const std::array<bool, 4>& changed);

}  // namespace hm
