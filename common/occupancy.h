#pragma once
// Occupancy: entering one piece block of a lesson or lesson group into the
// derived slot records (KomaSlotC/R/L/T and their KomaSlotNo twins) and
// taking it out again. Besides the full rebuild (komagrid.h) these six
// routines are the only writers of those tables, so every caller that moves a
// block keeps them in step by calling them.
//
// All six take the record index, the number of the block's first piece, the
// block length, the day and the period of the first piece. The length is in
// and out: 0 makes the routine count the pieces of the record that carry the
// first piece's BlockId and write that count back. They never set Day and
// Period of the pieces: the caller does.
//
//   subKakuteiGridAddJ/S  enter as fixed (20..23 / 40..43), no day guard
//   subKomaGridAddJ/S     enter as normal (10..13 / 30..33); nothing when day
//                         or period is below 1
//   subKomaGridDelJ/S     take out; nothing when day is 0 and period below 1
//
// A group block is entered, per member row, only at the pieces the row takes
// part in ("○" in its KomaMark). Reference 0 enters element 0 of that kind;
// a reference beyond the tables is passed over.
#include <array>
#include <cstdint>

#include "common/records.h"

namespace hm {

void subKakuteiGridAddJ(int16_t jyu, int16_t koma, int16_t& len, int16_t day, int16_t period);
void subKomaGridAddJ(int16_t jyu, int16_t koma, int16_t& len, int16_t day, int16_t period, int16_t head);
void subKakuteiGridAddS(int16_t sjyu, int16_t koma, int16_t& len, int16_t day, int16_t period);
void subKomaGridAddS(int16_t sjyu, int16_t koma, int16_t& len, int16_t day, int16_t period);
void subKomaGridDelJ(int16_t jyu, int16_t koma, int16_t& len, int16_t day, int16_t period);
void subKomaGridDelS(int16_t sjyu, int16_t koma, int16_t& len, int16_t day, int16_t period);

// Pieces 1..KomaCnt of the record whose BlockId equals that of piece koma
// (0 when koma lies outside 1..32).
int16_t fJyuBlockLen(const JyugyoRec& rec, int koma);
int16_t fSJyuBlockLen(const SJyugyoRec& rec, int koma);

// Bit j (1..32) set when character j of the marks is "○".
uint64_t fKomaMarkBits(const FixStr<32>& mark);
inline bool fKomaMarkOn(uint64_t bits, int j) { return j >= 1 && j <= kMaxKoma && ((bits >> j) & 1u) != 0; }

// The member row of lesson group g that seat `seat` of room `room` shows in
// the room slot list (s, no), when the group holds several seats there. The
// group's entries are entered one per member row using the room, in row
// order; k counts the group's entries among seats 1..seat. While k is above
// 1 and the seat continues the block of the seat before it, each member row
// taking part in the piece stands for one of the earlier seats and is passed
// over; then the first row taking part and using the room is the one. None:
// the last member row (0 for a group without rows). A seat outside 1..10
// reads as an empty entry: 0.
int16_t fRoomSeatMember(const SJyugyoRec& g, const KomaSlot& s, const KomaSlotNo& no, int room, int seat);

// The slot list of entity e of a kind at slot s (slotIndex), or nullptr when
// e lies outside the derived tables. Kinds: 1 class, 2 room, 3 subject, 4 teacher.
struct SlotRef {
  KomaSlot* slot = nullptr;
  KomaSlotNo* no = nullptr;
  explicit operator bool() const { return slot != nullptr; }
};
SlotRef fSlotRef(int kind, int e, int s);

// Removes entry pos (1..SlotCnt) of a slot list: later entries move up, the
// freed last position is cleared, the count falls by one.
void sSlotEntryDel(KomaSlot& s, KomaSlotNo& n, int pos);

// The part of the slot grid that may hold anything in the derived tables:
// days 0..Days and periods 0..Periods. Every writer that adds slot entries
// notes the slots it writes, the file readers note the week they read, and
// the rebuild (komagrid.h) clears no further. It only grows while the
// program runs.
struct SlotExtent {
  int Days = 0;
  int Periods = 0;
};
const SlotExtent& fSlotExtent();
void sSlotExtentNote(int day, int period);
inline void sSlotExtentNoteSlot(int s) { sSlotExtentNote(s % kGridDays, s / kGridDays); }

// Write journal, for the rebuild's quick check (komagrid.h). While it is on,
// the first write to a slot list (entity, slot) or to the own Grid of a
// lesson or group after sSlotJournalStart saves what it held; later writes
// there save nothing. fSlotJournalRestored tells whether every saved place
// holds again what it held at the start, i.e. whether the occupancy routines
// left the tables as they found them (a trial puts back what it took out).
// Only the six routines above note their writes.
void sSlotJournalStart();
void sSlotJournalStop();
// False when the journal is off or ran out of room.
bool fSlotJournalRestored();
// Writes back what every saved place held at the start, so that the tables
// and own grids are again as they were then; false (some places perhaps
// written back) when the journal is off or ran out of room.
bool sSlotJournalRewind();

// Busy counts: per slot, how many classes (rows 1..ClassRows of KomaSlotC)
// and teachers (rows 1..TeachRows of KomaSlotT) hold an entry there. A
// rescan counts them from the tables and switches them on; from then on the
// occupancy routines keep them in step with every entry they add or take
// out, until sBusyCountsOff. Writers other than the six routines do not, so
// the counts are on only where those are the only writers (komagrid.h).
struct BusyCounts {
  int ClassRows = 0, TeachRows = 0;
  std::array<int16_t, kSlotCount> Class{}, Teach{};
};
void sBusyCountsRescan(int classRows, int teachRows);
void sBusyCountsOff();
// nullptr while the counts are off.
const BusyCounts* fBusyCounts();

}  // namespace hm
