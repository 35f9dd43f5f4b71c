/*
 * Puts blocks on slots and takes them off, keeping three views in step: day, period and state in
 * the record, the record's own grid, and the slot lists of class, room, subject and teacher (kinds
 * 1 to 4). Placing a fixed block first clears the way in the target slots, then takes the block
 * off its old place, then writes record, grid and lists. Where a method has an undo argument, 1
 * opens a step and remembers the record, 2 remembers it in the step already open, and 0 does
 * neither. Some routines lift blocks from the records and leave the slot lists as they were.
 */
#include "engine/edits/koma/komaope.h"

#include <algorithm>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/occupancy.h"

namespace hm {

namespace {

// Tests against the table size and not the lesson count, and index 0 passes. A method that must
// not touch record 0 needs a test of its own, as in sJyuKomaAllHazusi.
bool validJ(int i) { return i >= 0 && i < static_cast<int>(gData.JyugyoTbl.size()); }
bool validS(int i) { return i >= 0 && i < static_cast<int>(gData.SJyugyoTbl.size()); }

// Slot number of (day, period) when it lies in the grid, else -1.
int cellOf(int day, int period) {
  // Day 0 and period 0 count as inside the grid, so an unplaced piece at (0, 0) yields a slot
  // number and not -1. Callers that must leave out unplaced pieces have to test for 0 themselves.
  if (day < 0 || day >= kGridDays || period < 0 || period >= kGridPeriods) return -1;
  return slotIndex(day, period);
}

// A freed cell gets the school grid's value back, not 0, so what the school has set for that slot
// shows again in the record's own grid.
void restoreCell(SlotGrid& own, int day, int period) {
  const int s = cellOf(day, period);
  if (s >= 0) own.v[s] = gData.SchoolGrid.v[s];
}

// Removes the first entry of one block (record idx, first piece first) of a
// lesson (group = false, states up to 28) or a group (states 30 and above).
void removeFirst(int kind, int e, int s, int idx, int first, bool group) {
  SlotRef r = fSlotRef(kind, e, s);
  if (!r) return;
  const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  for (int pos = 1; pos <= cnt; ++pos) {
    const int st = r.no->SlotStat[pos];
    // Lessons and groups are numbered separately, so lesson 5 and group 5 can both be listed in a
    // slot under index 5; the state tells them apart. The return after the deletion also ends the
    // walk before it can go on over a changed list.
    if (r.no->FirstKoma[pos] == first && r.slot->SlotIdx[pos] == idx && (group ? st >= 30 : st <= 28)) {
      sSlotEntryDel(*r.slot, *r.no, pos);
      return;
    }
  }
}

void append(int kind, int e, int s, int16_t idx, int16_t head, int16_t first, int16_t stat) {
  if (SlotRef r = fSlotRef(kind, e, s)) {
    sSlotExtentNoteSlot(s);
    sSlotEntryAdd(*r.slot, *r.no, idx, head, first, stat);
  }
}

// Takes the pieces of one block off where they lie; states and slot lists stay.
template <class Rec>
void liftBlock(Rec& r, int16_t blockId) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j) {
    if (r.BlockId[j] != blockId) continue;
    // Must come before the next line, because it needs the day and period that are then set to 0.
    restoreCell(r.Grid, r.Day[j], r.Period[j]);
    r.Day[j] = r.Period[j] = 0;
  }
}

int16_t syuyouOf(int kind, int e) {
  const TimetableData& d = gData;
  // Subjects (kind 3) and entities beyond their table give 0.
  switch (kind) {
    case 1: return e < static_cast<int>(d.ClassTbl.size()) ? d.ClassTbl[e].Syuyou : 0;
    case 2: return e < static_cast<int>(d.RoomTbl.size()) ? d.RoomTbl[e].Syuyou : 0;
    case 4: return e < static_cast<int>(d.TeachTbl.size()) ? d.TeachTbl[e].Syuyou : 0;
    default: return 0;
  }
}

// Makes room for one more entry in a full slot list: the first unfixed
// block listed there is taken off.
void pushOutOne(int kind, int e, int s) {
  SlotRef r = fSlotRef(kind, e, s);
  // Acts once the list has reached the limit: with a limit of 2, one entry returns here, while two
  // entries lead to a push-out.
  if (!r || r.slot->SlotCnt < syuyouOf(kind, e)) return;
  const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  for (int pos = 1; pos <= cnt; ++pos) {
    const int st = r.no->SlotStat[pos];
    // Copied out before the take-off, which deletes entries from this same list.
    const int16_t idx = r.slot->SlotIdx[pos], first = r.no->FirstKoma[pos];
    // States 20 and up for lessons and 40 and up for groups are fixed and passed over. If the list
    // holds nothing but fixed entries, nothing is pushed out.
    if (st >= 10 && st <= 19) {
      sKomaHazusi(2, idx, first, 0);
      return;
    }
    if (st >= 30 && st <= 39) {
      sKomaHazusiSJ(2, idx, first, 0);
      return;
    }
  }
}

}  // namespace

void sKomaHazusi(int16_t undo, int16_t lesson, int16_t firstPiece, int16_t n, int16_t, int16_t) {
  if (!validJ(lesson)) return;
  if (undo == 1) sItteStepOpen();
  if (undo >= 1) sItteKiokuJyu(lesson);
  JyugyoRec& r = gData.JyugyoTbl[lesson];
  // A length of 0 means the caller leaves it to be counted from the block's first piece.
  if (n == 0) n = fJyuBlockLen(r, firstPiece);
  const int refs[5] = {0, r.Class, r.Room, r.Lesson, r.Teach};
  for (int i = 1; i <= n; ++i) {
    const int q = firstPiece + i - 1;
    if (q < 1 || q > kMaxKoma) continue;
    // Kept before the record is cleared, since the grid and the four slot lists still have to be
    // found by the old position.
    const int d = r.Day[q], p = r.Period[q];
    // Taking off also unfixes: the state is built anew from the lesson base and the piece's place
    // in the block, whatever it was before.
    r.Stat[q] = static_cast<int16_t>(kStatLesson + komaPlaceOf(i - 1, n));
    r.Day[q] = r.Period[q] = 0;
    restoreCell(r.Grid, d, p);
    const int s = cellOf(d, p);
    if (s < 0) continue;
    // Entries are looked up by the block's first piece, not by q. For a block of pieces 3 and 4,
    // the entries in both slots carry 3.
    for (int kind = 1; kind <= 4; ++kind) removeFirst(kind, refs[kind], s, lesson, firstPiece, false);
  }
}

void sKomaHazusiSJ(int16_t undo, int16_t group, int16_t firstPiece, int16_t n, int16_t, int16_t) {
  if (!validS(group)) return;
  if (undo == 1) sItteStepOpen();
  if (undo >= 1) sItteKiokuSJyu(group);
  SJyugyoRec& g = gData.SJyugyoTbl[group];
  if (n == 0) n = fSJyuBlockLen(g, firstPiece);
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int i = 1; i <= n; ++i) {
    const int q = firstPiece + i - 1;
    if (q < 1 || q > kMaxKoma) continue;
    const int d = g.Day[q], p = g.Period[q];
    g.Stat[q] = static_cast<int16_t>(kStatGroup + komaPlaceOf(i - 1, n));
    g.Day[q] = g.Period[q] = 0;
    restoreCell(g.Grid, d, p);
    const int s = cellOf(d, p);
    if (s < 0) continue;
    for (int row = 1; row <= rows; ++row) {
      const SRow& m = g.Rows[row];
      // Just the rows marked for this piece were entered in the slot lists, so the others have
      // nothing to remove.
      if (!fKomaMarkOn(fKomaMarkBits(m.KomaMark), q)) continue;
      const int refs[5] = {0, m.Class, m.Room, m.Lesson, m.Teach};
      for (int kind = 1; kind <= 4; ++kind) removeFirst(kind, refs[kind], s, group, firstPiece, true);
    }
  }
}

// Lifts the unfixed blocks listed for the class, room or teacher in one slot. It remembers each
// changed record in the current undo step without asking, and opens no step itself.
void sKomaOsidasi(int16_t cls, int16_t room, int16_t subject, int16_t teach, int16_t day, int16_t period) {
  if (cls > 0) sItteKiokuCls(cls);
  if (room > 0) sItteKiokuRoom(room);
  if (subject > 0) sItteKiokuLes(subject);
  if (teach > 0) sItteKiokuTea(teach);
  const int s = cellOf(day, period);
  if (s < 0) return;
  // Subject lists are left out, so sharing just the subject does not push a block off.
  const int kinds[3][2] = {{1, cls}, {2, room}, {4, teach}};
  for (const auto& [kind, e] : kinds) {
    if (e <= 0) continue;
    SlotRef r = fSlotRef(kind, e, s);
    if (!r) continue;
    const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
    for (int pos = 1; pos <= cnt; ++pos) {
      const int st = r.no->SlotStat[pos];
      const int16_t idx = r.slot->SlotIdx[pos], first = r.no->FirstKoma[pos];
      if (st >= 10 && st <= 13 && validJ(idx)) {
        sItteKiokuJyu(idx);
        // The slot lists are not changed here, which keeps the positions steady during the walk. A
        // block found again through the room or teacher is lifted a second time, which leaves its
        // day and period at 0. Its entries stay listed until the lists are rebuilt.
        liftBlock(gData.JyugyoTbl[idx], first);
      } else if (st >= 30 && st <= 33 && validS(idx)) {
        sItteKiokuSJyu(idx);
        liftBlock(gData.SJyugyoTbl[idx], first);
      }
    }
  }
}

void sKomaIreKakutei(int16_t undo, int16_t lesson, int16_t c, int16_t n, int16_t day, int16_t period) {
  if (!validJ(lesson)) return;
  if (n == 0) n = fJyuBlockLen(gData.JyugyoTbl[lesson], c);
  const JyugyoRec& r0 = gData.JyugyoTbl[lesson];
  const int16_t cls = r0.Class, room = r0.Room, subject = r0.Lesson, teach = r0.Teach;
  if (undo == 1) {
    sItteStepOpen();
    sItteKiokuJyu(lesson);
  }
  if (undo >= 1) {
    if (cls > 0) sItteKiokuCls(cls);
    if (room > 0) sItteKiokuRoom(room);
    if (subject > 0) sItteKiokuLes(subject);
    if (teach > 0) sItteKiokuTea(teach);
  }
  // Clears every period the block will cover: two pieces from period 3 clear periods 3 and 4.
  for (int p = period; p <= period + n - 1; ++p) sKomaOsidasi(cls, room, subject, teach, day, static_cast<int16_t>(p));
  // The block's old entries must go before the new ones are added, or the lesson would stay listed
  // at its former place too.
  sKomaHazusi(2, lesson, c, n);

  JyugyoRec& r = gData.JyugyoTbl[lesson];
  const int refs[5] = {0, r.Class, r.Room, r.Lesson, r.Teach};
  for (int i = 1; i <= n; ++i) {
    const int q = c + i - 1, p = period + i - 1;
    if (q < 1 || q > kMaxKoma) continue;
    const auto stat = static_cast<int16_t>(kStatLessonFixed + komaPlaceOf(i - 1, n));
    r.Stat[q] = stat;
    r.Day[q] = day;
    r.Period[q] = static_cast<int16_t>(p);
    const int s = cellOf(day, p);
    if (s < 0) continue;
    r.Grid.v[s] = stat;
    // The entry carries c as its first piece, the key by which removeFirst finds it again.
    for (int kind = 1; kind <= 4; ++kind) append(kind, refs[kind], s, lesson, r.BlockHead[q], c, stat);
  }
}

void sKomaIreKakuteiSJ(int16_t undo, int16_t group, int16_t c, int16_t n, int16_t day, int16_t period) {
  if (!validS(group)) return;
  if (n == 0) n = fSJyuBlockLen(gData.SJyugyoTbl[group], c);
  if (undo == 1) sItteStepOpen();
  // Pushed with undo 2 as well: the blocks pushed out below are pushed into
  // the caller's step, and undo must take the group back off with them.
  if (undo >= 1) sItteKiokuSJyu(group);
  {
    const SJyugyoRec& g = gData.SJyugyoTbl[group];
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    // The entities are remembered here just when the step was opened above; with undo 2 that is
    // left to the caller.
    for (int row = 1; row <= rows && undo == 1; ++row) {
      const SRow& m = g.Rows[row];
      if (!fKomaMarkOn(fKomaMarkBits(m.KomaMark), c)) continue;
      if (m.Class > 0) sItteKiokuCls(m.Class);
      if (m.Room > 0) sItteKiokuRoom(m.Room);
      if (m.Lesson > 0) sItteKiokuLes(m.Lesson);
      if (m.Teach > 0) sItteKiokuTea(m.Teach);
    }
  }
  // Undo 0, because the group has already been remembered above where that was asked for.
  sKomaHazusiSJ(0, group, c, n);

  // Visits each pair of member row and piece that is marked, writing the piece's state and
  // position before fn runs. Both passes write the same values, so the repeat does no harm. A
  // piece that no row takes part in is never visited and stays off the timetable.
  auto forEachPiece = [&](auto&& fn) {
    SJyugyoRec& g = gData.SJyugyoTbl[group];
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    for (int row = 1; row <= rows; ++row) {
      const uint64_t bits = fKomaMarkBits(g.Rows[row].KomaMark);
      for (int i = 1; i <= n; ++i) {
        const int q = c + i - 1;
        if (!fKomaMarkOn(bits, q)) continue;
        SJyugyoRec& gg = gData.SJyugyoTbl[group];
        const auto stat = static_cast<int16_t>(kStatGroupFixed + komaPlaceOf(i - 1, n));
        const int p = period + i - 1;
        gg.Stat[q] = stat;
        gg.Day[q] = day;
        gg.Period[q] = static_cast<int16_t>(p);
        const int s = cellOf(day, p);
        if (s < 0) continue;
        gg.Grid.v[s] = stat;
        fn(gg.Rows[row], q, s, stat);
      }
    }
  };
  // Capacity first, for every row and piece, then the entries.
  forEachPiece([&](const SRow& m, int, int s, int16_t) {
    const SRow row = m;  // a push-out may touch the group's records
    // No entry of this group is added during this pass. If two rows share a teacher with limit 1
    // in an empty slot, both checks see 0 entries; adding row by row would let the second check
    // count the first row's entry.
    pushOutOne(1, row.Class, s);
    pushOutOne(2, row.Room, s);
    pushOutOne(4, row.Teach, s);
  });
  forEachPiece([&](const SRow& m, int q, int s, int16_t stat) {
    const SJyugyoRec& g = gData.SJyugyoTbl[group];
    const int refs[5] = {0, m.Class, m.Room, m.Lesson, m.Teach};
    for (int kind = 1; kind <= 4; ++kind) append(kind, refs[kind], s, group, g.BlockHead[q], c, stat);
  });
}

void sSJKomaReset(int16_t group, int16_t from, int16_t to, int16_t) {
  if (!validS(group)) return;
  SJyugyoRec& g = gData.SJyugyoTbl[group];
  const int lo = std::max<int>(from, 1), hi = std::min<int>(to, kMaxKoma);
  // The grid cells are restored in a loop of their own, while all days and periods are still
  // there; the next loop sets them to 0.
  for (int q = lo; q <= hi; ++q)
    if (g.Day[q] >= 1 && g.Period[q] >= 1) restoreCell(g.Grid, g.Day[q], g.Period[q]);
  for (int q = lo; q <= hi; ++q) {
    const int st = g.Stat[q];
    const bool placedQ = g.Day[q] >= 1 && g.Period[q] >= 1;
    if (placedQ && (st == 30 || st == 40)) {
      // A single piece passes length 1, a piece of a longer block passes 0.
      int16_t len = 1;
      subKomaGridDelS(group, g.BlockId[q], len, g.Day[q], g.Period[q]);
    } else if (placedQ && ((st >= 31 && st <= 33) || (st >= 41 && st <= 43))) {
      int16_t len = 0;
      subKomaGridDelS(group, g.BlockId[q], len, g.Day[q], g.Period[q]);
    }
    // Fixed states fall back to the unfixed ones, 42 to 32 for example, also for pieces that lie
    // nowhere.
    if (st >= 40 && st <= 43) g.Stat[q] = static_cast<int16_t>(st - 10);
    g.Day[q] = g.Period[q] = 0;
  }
  sKomaGridSET();
}

// Remembers the four entities but not the lesson record itself, and opens no step; both are up to
// the caller.
void sJyuKomaAllHazusi(int16_t lesson) {
  if (!validJ(lesson) || lesson < 1) return;
  JyugyoRec& r0 = gData.JyugyoTbl[lesson];
  if (r0.KomaCnt < 1) return;
  const int16_t cls = r0.Class, room = r0.Room, subject = r0.Lesson, teach = r0.Teach;
  if (cls > 0) sItteKiokuCls(cls);
  if (room > 0) sItteKiokuRoom(room);
  if (subject > 0) sItteKiokuLes(subject);
  if (teach > 0) sItteKiokuTea(teach);
  JyugyoRec& r = gData.JyugyoTbl[lesson];
  const int refs[5] = {0, cls, room, subject, teach};
  const int n = std::min<int>(r.KomaCnt, kMaxKoma);
  for (int q = 1; q <= n; ++q) {
    const int d = r.Day[q], p = r.Period[q];
    r.Day[q] = r.Period[q] = 0;
    // Unfixes by 10, so 21 becomes 11. This stands before the slot test and so reaches unplaced
    // pieces as well.
    if (r.Stat[q] > 19) r.Stat[q] = static_cast<int16_t>(r.Stat[q] - 10);
    const int s = cellOf(d, p);
    // Here unplaced pieces are left out explicitly, as cellOf alone would accept day 0 and period
    // 0.
    if (d <= 0 || p <= 0 || s < 0) continue;
    for (int kind = 1; kind <= 4; ++kind) {
      if (refs[kind] <= 0) continue;
      // Every entry of the lesson in this slot goes, whichever block it belongs to. The walk below
      // runs from the last entry down, so closing a gap cannot move an entry that is still to be
      // checked.
      SlotRef sr = fSlotRef(kind, refs[kind], s);
      if (!sr) continue;
      // Entries are matched by the lesson's index, which is what they carry.
      for (int pos = std::clamp<int>(sr.slot->SlotCnt, 0, kSlotEntries); pos >= 1; --pos)
        if (sr.no->SlotStat[pos] <= 28 && sr.slot->SlotIdx[pos] == lesson) sSlotEntryDel(*sr.slot, *sr.no, pos);
    }
  }
}

}  // namespace hm
