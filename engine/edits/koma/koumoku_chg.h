#pragma once
// Changing the class, room, subject or teacher of a lesson, or of one member
// row of a lesson group, while its pieces are placed. The occupancy tables
// hold the placed blocks under the old items, and the new items may not fit
// at their slots: each placed block is taken out under the old items, judged
// at its own slot under the new ones with the verdict grid, and put back in
// the same state (fixed or normal) when it still fits; otherwise it becomes a
// remaining piece, and a fixed one loses its fixing.
//
// Two rules travel with a change: a lesson held in the room named like its
// class follows a class change to the room named like the new class, and a
// lesson held in its subject's used room follows a subject change to the new
// subject's used room.
//
// The callers open the undo step, push the record and refresh the views; the
// changes push nothing and show nothing. Each ends with the rebuild of the
// derived slot records (sKomaGridSET) when the record has pieces — or, inside
// a KoumokuBatch, leaves that rebuild to the end of the batch.
#include <cstdint>

namespace hm {

// Item codes.
enum KoumokuItem : int16_t { kItemClass = 1, kItemRoom = 2, kItemSubject = 3, kItemTeach = 4 };

// A split that hands part of a member row to another teacher, class or room
// (a drop with Shift or Ctrl, a proposal's change of teacher, a self-study
// supervision) appends a member row; a group of this many rows or more
// refuses it, while the editor may give a group rows up to kMaxSRows.
inline constexpr int kMaxSRowsSplit = 40;

// Nothing happens when a value is negative or the two are equal, or for an
// unknown item. The old value is read once, at entry, so the caller may pass
// the record's own field; the lesson's present items are what the tables hold.
void sJyuKoumokuCHG(int16_t jyu, int16_t item, int16_t oldValue, int16_t newValue);
// The same for member row `row` (0..50) of a lesson group.
void sSJyuKoumokuCHG(int16_t sjyu, int16_t item, int16_t oldValue, int16_t newValue, int16_t row);

// The room a lesson of the class is held in by default: the first room whose
// trimmed name equals the class's trimmed name, else the room with the
// class's number when there are that many rooms, else 0 (no room).
int16_t fClassNameRoom(int16_t cls);

// Several item changes in a row with one rebuild: while a batch is open the
// changes keep the occupancy tables exactly as the rebuild would leave them
// (entry order included, blocks of incomplete records left out), so each
// judges its blocks as it would after a rebuild; the own grids of the
// records, the piece counts and the remaining-piece list wait for the
// rebuild that closing the outermost batch runs when a change asked for one.
// Open a batch only on tables in step with the records (every edit leaves
// them so); only the item changes may change pieces inside it.
class KoumokuBatch {
public:
  KoumokuBatch();
  ~KoumokuBatch();
  KoumokuBatch(const KoumokuBatch&) = delete;
  KoumokuBatch& operator=(const KoumokuBatch&) = delete;
};

// The lessons and member rows of a subject follow its used room (UseRoom,
// already stored): each lesson of the subject is pushed into the caller's
// undo step and moved to the used room — or, for 0 (普通教室), to the room
// named like its class (fClassNameRoom) — every lesson group is pushed and
// each of its member rows of the subject moved the same way. One rebuild at
// the end; the caller refreshes the views.
void sLessonUseRoomCHG(int16_t subject);

}  // namespace hm
