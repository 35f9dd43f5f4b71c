/*
 * Keeps the slot lists of classes, rooms, subjects and teachers in step with the grids of lessons
 * and lesson groups as blocks are entered and removed. An add or delete resolves the four entity
 * rows of a lesson, or of each member row of a group, then walks the block piece by piece and
 * changes the grid and the lists together. Three states shared by the whole module follow these
 * writes: the journal, the busy counts and the slot extent. The journal must be started, and the
 * counts scanned, before the writes they are to follow, and a place is saved before it is changed.
 */
#include "common/occupancy.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cstring>
#include <string_view>

#include "common/globals.h"

namespace hm {

namespace {

constexpr std::string_view kMaru = "○";

// Kinds are 1 class, 2 room, 3 subject, 4 teacher, the same order as the references in EntityRows.
// Any other kind gives nullptr.
KomaSlotRows* slotTable(int kind) {
  TimetableData& d = gData;
  switch (kind) {
    case 1: return &d.KomaSlotC;
    case 2: return &d.KomaSlotR;
    case 3: return &d.KomaSlotL;
    case 4: return &d.KomaSlotT;
    default: return nullptr;
  }
}

KomaSlotNoRows* slotNoTable(int kind) {
  TimetableData& d = gData;
  switch (kind) {
    case 1: return &d.KomaSlotNoC;
    case 2: return &d.KomaSlotNoR;
    case 3: return &d.KomaSlotNoL;
    case 4: return &d.KomaSlotNoT;
    default: return nullptr;
  }
}

// Slot number of (day, period) when it lies in the grid, else -1.
int cellOf(int day, int period) {
  // Day 0 and period 0 belong to the grid. Callers skip a -1, so a block that runs past the last
  // period loses only the pieces outside.
  if (day < 0 || day >= kGridDays || period < 0 || period >= kGridPeriods) return -1;
  return slotIndex(day, period);
}

SlotExtent& slotExtent() {
  static SlotExtent e;
  return e;
}

// The write journal. A place is saved once per journal start: stamps equal
// to the serial mark the places saved since.
struct SlotSave {
  int16_t kind, e, s;
  // Full copies of both halves, so a rewind need not know which entry changed.
  KomaSlot slot;
  KomaSlotNo no;
};
struct GridSave {
  // Tells which table idx counts in: groups when true, lessons when false.
  bool group;
  int16_t idx;
  SlotGrid grid;
};
struct SlotJournal {
  bool on = false;
  // Once set, nothing more is saved, and both the comparison and the rewind answer false until the
  // next start.
  bool full = false;
  // At least 1 while a journal runs, so a stamp of 0 means the place was never saved.
  uint32_t serial = 0;
  std::array<std::vector<uint32_t>, 5> slotStamp;  // by kind, e * kSlotCount + s
  std::array<std::vector<uint32_t>, 2> gridStamp;  // lessons, groups
  std::vector<SlotSave> slots;
  std::vector<GridSave> grids;
};
// Beyond this many saved places a rebuild is cheaper than the comparison.
constexpr std::size_t kJournalMax = 4096;

SlotJournal gJournal;
SlotJournal& journal() { return gJournal; }

struct BusyState {
  // Until a rescan sets this, the counts are not kept up and fBusyCounts hands out nullptr.
  bool on = false;
  BusyCounts c;
};
BusyState gBusy;

// The count of slot s changes by `by` when row e of a kind the counts follow
// becomes busy (1) or free (-1).
void noteBusy(int kind, int e, int s, int by) {
  if (!gBusy.on || by == 0) return;
  BusyCounts& c = gBusy.c;
  // Only class and teacher rows are counted, and only rows 1 up to the number given to the last
  // rescan. Row 0, the row of an empty reference, never counts.
  if (kind == 1 && e >= 1 && e <= c.ClassRows) c.Class[s] = static_cast<int16_t>(c.Class[s] + by);
  if (kind == 4 && e >= 1 && e <= c.TeachRows) c.Teach[s] = static_cast<int16_t>(c.Teach[s] + by);
}

// Asks and marks in one go: the first call for a place in a journal run returns true, later ones
// false. New stamps start at 0, which no running serial equals.
bool firstTouch(std::vector<uint32_t>& stamps, std::size_t at, std::size_t size, uint32_t serial) {
  if (stamps.size() < size) stamps.resize(size, 0);
  if (stamps[at] == serial) return false;
  stamps[at] = serial;
  return true;
}

// Notes the first write to a slot list since the journal started (rows:
// the size of the kind's table).
void noteSlotAt(int kind, int e, int s, const KomaSlot& slot, const KomaSlotNo& no, std::size_t rows) {
  // Must be called before the slot is changed, because the copy taken here is the state a rewind
  // brings back.
  SlotJournal& j = journal();
  if (!j.on || j.full) return;
  if (!firstTouch(j.slotStamp[kind], static_cast<std::size_t>(e) * kSlotCount + s, rows * kSlotCount, j.serial)) return;
  // A partial journal could not prove or restore anything, so reaching the limit gives up the
  // whole run.
  if (j.slots.size() >= kJournalMax) {
    j.full = true;
    return;
  }
  j.slots.push_back({static_cast<int16_t>(kind), static_cast<int16_t>(e), static_cast<int16_t>(s), slot, no});
}

void noteGrid(bool group, int idx, const SlotGrid& grid) {
  // The same scheme for a whole lesson or group grid; it too has to come before the write.
  SlotJournal& j = journal();
  if (!j.on || j.full) return;
  const std::size_t size = group ? gData.SJyugyoTbl.size() : gData.JyugyoTbl.size();
  if (!firstTouch(j.gridStamp[group ? 1 : 0], static_cast<std::size_t>(idx), size, j.serial)) return;
  if (j.grids.size() >= kJournalMax) {
    j.full = true;
    return;
  }
  j.grids.push_back({group, static_cast<int16_t>(idx), grid});
}

// The lists are compared whole, unused positions included. This is why sSlotEntryDel clears the
// position it vacates.
bool sameSlot(const KomaSlot& a, const KomaSlot& b) {
  return a.SlotCnt == b.SlotCnt && a.SlotIdx == b.SlotIdx && a.SlotHead == b.SlotHead;
}
bool sameSlotNo(const KomaSlotNo& a, const KomaSlotNo& b) {
  return a.FirstKoma == b.FirstKoma && a.SlotStat == b.SlotStat && a.SlotFileInt == b.SlotFileInt &&
         a.SlotFileByte == b.SlotFileByte;
}

// A lesson entry carries 10..28, a group entry 29 and above.
bool isGroupEntry(int stat) { return stat >= 29; }

// The slot rows of the four entities of a lesson or member row, resolved
// once per block (nullptr where a reference lies beyond the tables).
struct EntityRows {
  // Index 0 is unused, so a kind serves directly as the index. The pointers lead into the tables
  // and must not be kept across a resize of them.
  KomaSlotRow* slot[5]{};
  KomaSlotNoRow* no[5]{};
  std::size_t rows[5]{};  // size of each kind's table
  int refs[5];
  EntityRows(int cls, int room, int subject, int teach) : refs{0, cls, room, subject, teach} {
    for (int kind = 1; kind <= 4; ++kind) {
      auto* t = slotTable(kind);
      auto* n = slotNoTable(kind);
      const int e = refs[kind];
      rows[kind] = t->size();
      // Both tables must have the row, since slot and number record are written as a pair. A
      // reference of 0 passes and uses row 0 like any other row.
      if (e >= 0 && e < static_cast<int>(t->size()) && e < static_cast<int>(n->size())) {
        slot[kind] = &(*t)[e];
        no[kind] = &(*n)[e];
      }
    }
  }
  void add(int s, int16_t idx, int16_t head, int16_t first, int16_t stat) const {
    sSlotExtentNoteSlot(s);
    // Saved before the loop below adds the entry; afterwards the old lists would be gone.
    if (journal().on)
      for (int kind = 1; kind <= 4; ++kind)
        if (slot[kind]) noteSlotAt(kind, refs[kind], s, (*slot[kind])[s], (*no[kind])[s], rows[kind]);
    for (int kind = 1; kind <= 4; ++kind)
      if (slot[kind]) {
        KomaSlot& k = (*slot[kind])[s];
        // Tested before the add: only the step from an empty slot to its first entry raises the
        // count, further entries do not.
        if (k.SlotCnt <= 0) noteBusy(kind, refs[kind], s, 1);
        sSlotEntryAdd(k, (*no[kind])[s], idx, head, first, stat);
      }
  }
  // Removes the entries of one block (index idx, first piece first) of one
  // kind of record from the slot list of a kind at slot s. Positions are
  // scanned once each as the list stood on entry: an entry that moves up
  // into a scanned position is not looked at again.
  void del(int kind, int s, int idx, int first, bool group) const {
    if (!slot[kind]) return;
    KomaSlot& sl = (*slot[kind])[s];
    KomaSlotNo& no1 = (*no[kind])[s];
    noteSlotAt(kind, refs[kind], s, sl, no1, rows[kind]);
    // Compared with the state after the loop, so the count falls by 1 only when the last entry has
    // gone, and otherwise changes by 0.
    const bool busy = sl.SlotCnt > 0;
    const int cnt = std::clamp<int>(sl.SlotCnt, 0, kSlotEntries);
    for (int pos = 1; pos <= cnt; ++pos) {
      // The count shrinks during the loop while cnt stands. With 3 entries and one removed at
      // position 1, the loop ends after position 2.
      if (pos > sl.SlotCnt) break;
      // The index alone is not enough: lesson 5 and group 5 can share a slot, and the status range
      // tells them apart. The first piece separates blocks of the same lesson.
      if (no1.FirstKoma[pos] == first && sl.SlotIdx[pos] == idx && isGroupEntry(no1.SlotStat[pos]) == group)
        sSlotEntryDel(sl, no1, pos);
    }
    noteBusy(kind, refs[kind], s, static_cast<int>(sl.SlotCnt > 0) - static_cast<int>(busy));
  }
};

// Piece koma + k goes to period + k: a block of 2 from piece 3 at period 4 puts piece 3 in period
// 4 and piece 4 in period 5. Both entries carry 3 as their first piece, which is how a delete
// finds them again. A piece outside the grid still gets its Stat but no entry.
void enterJ(int16_t jyu, int16_t koma, int16_t len, int16_t day, int16_t period, int base) {
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  const EntityRows rows(r.Class, r.Room, r.Lesson, r.Teach);
  for (int k = 0; k < len; ++k) {
    const int q = koma + k;
    if (q < 1 || q > kMaxKoma) continue;
    const auto stat = static_cast<int16_t>(base + komaPlaceOf(k, len));
    r.Stat[q] = stat;
    const int s = cellOf(day, period + k);
    if (s < 0) continue;
    noteGrid(false, jyu, r.Grid);
    r.Grid.v[s] = stat;
    rows.add(s, jyu, r.BlockHead[q], koma, stat);
  }
}

// Each member row has its own entities and its own marks, so the rows are resolved one by one and
// only the marked pieces are entered.
void enterS(int16_t sjyu, int16_t koma, int16_t len, int16_t day, int16_t period, int base) {
  SJyugyoRec& g = gData.SJyugyoTbl[sjyu];
  const int rowCnt = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int row = 1; row <= rowCnt; ++row) {
    const SRow& m = g.Rows[row];
    const uint64_t bits = fKomaMarkBits(m.KomaMark);
    const EntityRows rows(m.Class, m.Room, m.Lesson, m.Teach);
    for (int k = 0; k < len; ++k) {
      const int q = koma + k;
      if (!fKomaMarkOn(bits, q)) continue;
      const auto stat = static_cast<int16_t>(base + komaPlaceOf(k, len));
      g.Stat[q] = stat;
      const int s = cellOf(day, period + k);
      if (s < 0) continue;
      noteGrid(true, sjyu, g.Grid);
      g.Grid.v[s] = stat;
      rows.add(s, sjyu, g.BlockHead[q], koma, stat);
    }
  }
}

// Member references beyond the current counts become 0.
void repairRow(SRow& m, const TimetableData& d) {
  // Only references that are too high are cut; a negative one stays and finds no row in
  // EntityRows.
  if (m.Class > d.ClassCnt) m.Class = 0;
  if (m.Room > d.RoomCnt) m.Room = 0;
  if (m.Lesson > d.LessonCnt) m.Lesson = 0;
  if (m.Teach > d.TeachCnt) m.Teach = 0;
}

void repairRows(SJyugyoRec& g) {
  const TimetableData& d = gData;
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int row = 1; row <= rows; ++row) repairRow(g.Rows[row], d);
}

// Index 0 is accepted, and the limit is the size of the table, not the count of lessons in use.
bool validJ(int jyu) { return jyu >= 0 && jyu < static_cast<int>(gData.JyugyoTbl.size()); }
bool validS(int sjyu) { return sjyu >= 0 && sjyu < static_cast<int>(gData.SJyugyoTbl.size()); }

}  // namespace

// ---------------------------------------------------------------------------

int16_t fJyuBlockLen(const JyugyoRec& rec, int koma) {
  if (koma < 1 || koma > kMaxKoma) return 0;
  const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
  const int16_t b = rec.BlockId[koma];
  int16_t c = 0;
  // Counts every piece with the same block id, adjacent or not: ids 1, 1, 2 give 2 for pieces 1
  // and 2, and 1 for piece 3.
  for (int j = 1; j <= n; ++j)
    if (rec.BlockId[j] == b) ++c;
  return c;
}

// Works like fJyuBlockLen on a group's own block ids; a piece number out of range gives 0.
int16_t fSJyuBlockLen(const SJyugyoRec& rec, int koma) {
  if (koma < 1 || koma > kMaxKoma) return 0;
  const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
  const int16_t b = rec.BlockId[koma];
  int16_t c = 0;
  for (int j = 1; j <= n; ++j)
    if (rec.BlockId[j] == b) ++c;
  return c;
}

// Finds the member row behind one entry of a room's slot list. The seat less the entries of other
// records is its rank within this group. While that rank is above 1 and the entry before has the
// same first piece, each marked row uses up one rank. With two entries of the group, seat 2 starts
// at rank 2: marked row 1 lowers it to 1, then row 2 is returned if it is marked and uses the
// room.
int16_t fRoomSeatMember(const SJyugyoRec& g, const KomaSlot& s, const KomaSlotNo& no, int room, int seat) {
  if (seat < 1 || seat > kSlotEntries) return 0;
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  const int idx = s.SlotIdx[seat];
  const int piece = s.SlotHead[seat];
  int others = 0;
  for (int e = 1; e <= seat; ++e)
    if (s.SlotIdx[e] != idx) ++others;
  int k = seat;
  const bool continues = seat > 1 && no.FirstKoma[seat] == no.FirstKoma[seat - 1];
  for (int m = 1; m <= rows; ++m) {
    const bool marked = fKomaMarkOn(fKomaMarkBits(g.Rows[m].KomaMark), piece);
    if (k - others > 1 && continues && marked) {
      --k;
      continue;
    }
    if (marked && g.Rows[m].Room == room) return static_cast<int16_t>(m);
  }
  // Without a match the last row is returned, or 0 for a group without rows.
  return static_cast<int16_t>(rows);
}

// Character j of the mark sets bit j, and bit 0 stays clear: circles at places 1 and 3 give 2 + 8
// = 10. Characters of other kinds are stepped over by their own byte length, so places count
// characters, not bytes. kMaxKoma has to stay below 64 for the shift.
uint64_t fKomaMarkBits(const FixStr<32>& mark) {
  uint64_t bits = 0;
  const std::string_view v = mark.view();
  const char* p = v.data();
  const char* const end = p + v.size();
  for (int j = 1; j <= kMaxKoma && p < end; ++j) {
    if (end - p >= 3 && std::memcmp(p, kMaru.data(), 3) == 0) {
      bits |= uint64_t{1} << j;
      p += 3;
    } else {
      p += fixstr_detail::charBytes(std::string_view(p, end - p));
    }
  }
  return bits;
}

// Anything outside the tables or the grid gives an empty reference, which tests as false. A filled
// one points into the tables and is good only until they are resized.
SlotRef fSlotRef(int kind, int e, int s) {
  auto* t = slotTable(kind);
  auto* n = slotNoTable(kind);
  if (!t || !n || s < 0 || s >= kSlotCount || e < 0) return {};
  if (e >= static_cast<int>(t->size()) || e >= static_cast<int>(n->size())) return {};
  return {&(*t)[e][s], &(*n)[e][s]};
}

const SlotExtent& fSlotExtent() { return slotExtent(); }

void sSlotExtentNote(int day, int period) {
  SlotExtent& e = slotExtent();
  // The extent only widens here and is cut to the grid. sBusyCountsRescan looks no further than
  // this, so a slot entered without being noted would be missed.
  e.Days = std::clamp(std::max(e.Days, day), 0, kGridDays - 1);
  e.Periods = std::clamp(std::max(e.Periods, period), 0, kGridPeriods - 1);
}

// The four lists move up together so that a position keeps describing one entry. Deleting position
// 1 of 3 moves entries 2 and 3 to 1 and 2, clears position 3 and leaves a count of 2. A position
// outside the list changes nothing.
void sSlotEntryDel(KomaSlot& s, KomaSlotNo& n, int pos) {
  const int cnt = std::clamp<int>(s.SlotCnt, 0, kSlotEntries);
  if (pos < 1 || pos > cnt) return;
  for (int e = pos; e < cnt; ++e) {
    s.SlotIdx[e] = s.SlotIdx[e + 1];
    s.SlotHead[e] = s.SlotHead[e + 1];
    n.FirstKoma[e] = n.FirstKoma[e + 1];
    n.SlotStat[e] = n.SlotStat[e + 1];
  }
  s.SlotIdx[cnt] = 0;
  s.SlotHead[cnt] = 0;
  n.FirstKoma[cnt] = 0;
  n.SlotStat[cnt] = 0;
  s.SlotCnt = static_cast<int16_t>(cnt - 1);
}

// ---------------------------------------------------------------------------

void subKakuteiGridAddJ(int16_t jyu, int16_t koma, int16_t& len, int16_t day, int16_t period) {
  if (!validJ(jyu)) return;
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  if (r.Room > gData.RoomCnt) r.Room = gData.RoomCnt;
  // A length of 0 asks for the block's own length, and the caller gets the value back through the
  // reference.
  if (len == 0) len = fJyuBlockLen(r, koma);
  enterJ(jyu, koma, len, day, period, kStatLessonFixed);
}

void subKomaGridAddJ(int16_t jyu, int16_t koma, int16_t& len, int16_t day, int16_t period, int16_t head) {
  // Day 0 and period 0 are refused here, while the fixed add above lets them through to the grid
  // check.
  if (day <= 0 || period <= 0 || !validJ(jyu)) return;
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  // The block is already entered when it is the only entry of its class slot.
  if (SlotRef c = fSlotRef(1, r.Class, cellOf(day, period))) {
    // All of these must agree before the add is skipped. On this return len is left as it was
    // passed, even when it is 0.
    if (c.slot->SlotCnt == 1 && c.no->SlotStat[1] < 30 && c.no->FirstKoma[1] == koma && c.slot->SlotIdx[1] == jyu &&
        c.slot->SlotHead[1] == head)
      return;
  }
  if (len == 0) len = fJyuBlockLen(r, koma);
  enterJ(jyu, koma, len, day, period, kStatLesson);
}

void subKakuteiGridAddS(int16_t sjyu, int16_t koma, int16_t& len, int16_t day, int16_t period) {
  if (!validS(sjyu)) return;
  if (len == 0) len = fSJyuBlockLen(gData.SJyugyoTbl[sjyu], koma);
  enterS(sjyu, koma, len, day, period, kStatGroupFixed);
}

void subKomaGridAddS(int16_t sjyu, int16_t koma, int16_t& len, int16_t day, int16_t period) {
  if (day < 1 || period < 1 || !validS(sjyu)) return;
  SJyugyoRec& g = gData.SJyugyoTbl[sjyu];
  if (len == 0) len = fSJyuBlockLen(g, koma);
  // Has to come first, because enterS picks the slot rows by these references. The repair changes
  // the stored group itself.
  repairRows(g);
  enterS(sjyu, koma, len, day, period, kStatGroup);
}

void subKomaGridDelJ(int16_t jyu, int16_t koma, int16_t& len, int16_t day, int16_t period) {
  // Day 0 is refused only together with a period of 0 or less, so an entry at day 0 with a real
  // period can be removed.
  if ((day == 0 && period <= 0) || !validJ(jyu)) return;
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  if (len == 0) len = fJyuBlockLen(r, koma);
  const EntityRows rows(r.Class, r.Room, r.Lesson, r.Teach);
  for (int k = 0; k < len; ++k) {
    const int s = cellOf(day, period + k);
    if (s < 0) continue;
    noteGrid(false, jyu, r.Grid);
    // The slot falls back to the value of the school week rather than to 0. The Stat of the pieces
    // is not changed.
    r.Grid.v[s] = gData.SchoolGrid.v[s];
    for (int kind = 1; kind <= 4; ++kind) rows.del(kind, s, jyu, koma, false);
  }
}

void subKomaGridDelS(int16_t sjyu, int16_t koma, int16_t& len, int16_t day, int16_t period) {
  if ((day == 0 && period <= 0) || !validS(sjyu)) return;
  SJyugyoRec& g = gData.SJyugyoTbl[sjyu];
  if (len == 0) len = fSJyuBlockLen(g, koma);
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int row = 1; row <= rows; ++row) {
    SRow& m = g.Rows[row];
    // The same repair as before a subKomaGridAddS, so that the entries are looked for under the
    // references they were entered with.
    repairRow(m, gData);
    const uint64_t bits = fKomaMarkBits(m.KomaMark);
    const EntityRows ents(m.Class, m.Room, m.Lesson, m.Teach);
    for (int k = 0; k < len; ++k) {
      // Pieces this row does not take part in were not entered for it, so there is nothing to
      // remove.
      if (!fKomaMarkOn(bits, koma + k)) continue;
      const int s = cellOf(day, period + k);
      if (s < 0) continue;
      noteGrid(true, sjyu, g.Grid);
      g.Grid.v[s] = gData.SchoolGrid.v[s];
      for (int kind = 1; kind <= 4; ++kind) ents.del(kind, s, sjyu, koma, true);
    }
  }
}

// ---------------------------------------------------------------------------

void sSlotJournalStart() {
  // Starting while a journal runs drops its saves and makes the present state the new base.
  // Raising the serial outdates all stamps at once, without clearing them.
  SlotJournal& j = journal();
  j.on = true;
  j.full = false;
  j.slots.clear();
  j.grids.clear();
  if (++j.serial == 0) {
    // After a wrap-around old stamps could pass for new ones.
    for (auto& v : j.slotStamp) std::fill(v.begin(), v.end(), 0);
    for (auto& v : j.gridStamp) std::fill(v.begin(), v.end(), 0);
    j.serial = 1;
  }
}

// The stamps may stay, since the next start raises the serial past them.
void sSlotJournalStop() {
  SlotJournal& j = journal();
  j.on = false;
  j.slots.clear();
  j.grids.clear();
}

bool fSlotJournalRestored() {
  const SlotJournal& j = journal();
  // False also when the journal is off or overflowed: without a full record, the state has to be
  // taken as changed.
  if (!j.on || j.full) return false;
  for (const SlotSave& v : j.slots) {
    const SlotRef r = fSlotRef(v.kind, v.e, v.s);
    if (!r || !sameSlot(*r.slot, v.slot) || !sameSlotNo(*r.no, v.no)) return false;
  }
  const TimetableData& d = gData;
  for (const GridSave& v : j.grids) {
    const bool inTable = v.group ? v.idx < static_cast<int>(d.SJyugyoTbl.size()) : v.idx < static_cast<int>(d.JyugyoTbl.size());
    if (!inTable) return false;
    const SlotGrid& now = v.group ? d.SJyugyoTbl[v.idx].Grid : d.JyugyoTbl[v.idx].Grid;
    if (!(now == v.grid)) return false;
  }
  return true;
}

// Each place was saved once, with its state at the start, so the order of writing back does not
// matter. The journal stays on and keeps its saves.
bool sSlotJournalRewind() {
  SlotJournal& j = journal();
  if (!j.on || j.full) return false;
  for (const SlotSave& v : j.slots) {
    const SlotRef r = fSlotRef(v.kind, v.e, v.s);
    if (!r) return false;
    *r.slot = v.slot;
    *r.no = v.no;
  }
  TimetableData& d = gData;
  for (const GridSave& v : j.grids) {
    const bool inTable = v.group ? v.idx < static_cast<int>(d.SJyugyoTbl.size()) : v.idx < static_cast<int>(d.JyugyoTbl.size());
    if (!inTable) return false;
    (v.group ? d.SJyugyoTbl[v.idx].Grid : d.JyugyoTbl[v.idx].Grid) = v.grid;
  }
  return true;
}

// ---------------------------------------------------------------------------

void sBusyCountsRescan(int classRows, int teachRows) {
  const TimetableData& d = gData;
  BusyCounts& c = gBusy.c;
  c.ClassRows = std::clamp<int>(classRows, 0, static_cast<int>(d.KomaSlotC.size()) - 1);
  c.TeachRows = std::clamp<int>(teachRows, 0, static_cast<int>(d.KomaSlotT.size()) - 1);
  c.Class.fill(0);
  c.Teach.fill(0);
  // Beyond the slot extent nothing was ever entered.
  const SlotExtent& ex = slotExtent();
  // Adds 1 to a slot for each row with at least one entry there, however many it holds: two busy
  // classes out of three give 2.
  const auto count = [&](const KomaSlotRows& tbl, int rows, std::array<int16_t, kSlotCount>& out) {
    for (int e = 1; e <= rows; ++e) {
      const KomaSlotRow& row = tbl[e];
      for (int p = 0; p <= ex.Periods; ++p)
        for (int day = 0; day <= ex.Days; ++day) {
          const int s = slotIndex(day, p);
          out[s] = static_cast<int16_t>(out[s] + static_cast<int>(row[s].SlotCnt > 0));
        }
    }
  };
  count(d.KomaSlotC, c.ClassRows, c.Class);
  count(d.KomaSlotT, c.TeachRows, c.Teach);
  // Switched on after the scan, so that noteBusy carries on from complete counts.
  gBusy.on = true;
}

// The old numbers remain but go stale with the next write; only a rescan makes them usable again.
void sBusyCountsOff() { gBusy.on = false; }

// Points at the live counts, which move with every later add or delete.
const BusyCounts* fBusyCounts() { return gBusy.on ? &gBusy.c : nullptr; }

}  // namespace hm
