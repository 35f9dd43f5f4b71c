/*
 * Finds the lessons an entity has in each slot and turns them into the rows and items of the
 * all-details lists. fPrnAllWalk scans the tables for one slot, while PrnAllIndex gathers the same
 * elements for every slot in one pass. Both must yield the same order, because a row's Layer is a
 * position in it. buildRows sizes the rows with the index; fetch later fills a row's item through
 * the walk and sPrnAllItemOf.
 */
#include "print/engine/lists/prnallrows.h"

#include <algorithm>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Works on lesson records and on group member rows alike, as both carry these four fields. A kind
// other than the first three is read as a room.
template <class R>
int keyOf(const R& r, int kind) {
  switch (kind) {
    case kPrnTeach: return r.Teach;
    case kPrnLesson: return r.Lesson;
    case kPrnClass: return r.Class;
    default: return r.Room;
  }
}

// Records are numbered from 1, so the highest usable number is the table size less one, whatever
// the stored count says.
int lessonCount() { return std::clamp<int>(gData.JyugyoCnt, 0, static_cast<int>(gData.JyugyoTbl.size()) - 1); }
int groupCount() { return std::clamp<int>(gData.SJyugyoCnt, 0, static_cast<int>(gData.SJyugyoTbl.size()) - 1); }
// Caps the stored count so that the piece loops stay inside the Day and Period arrays.
int pieces(int16_t n) { return std::clamp<int>(n, 0, kMaxKoma); }
int rowsOf(const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); }
// Position j of the mark text belongs to piece j of the group.
bool takesPart(const SRow& r, int j) { return r.KomaMark.charAt(j) == "○"; }

// The group's piece in (day, period) through the first member row of the
// entity that takes part in one there; 0 when none.
int groupPiece(const SJyugyoRec& g, int kind, int entity, int day, int period) {
  const int n = pieces(g.KomaCnt);
  // Rows are searched before pieces, so the result need not be the lowest piece in the slot. If
  // pieces 1 and 2 share a slot and the entity's row is marked at 2 alone, the answer is 2.
  for (int r = 1; r <= rowsOf(g); ++r) {
    const SRow& row = g.Rows[static_cast<std::size_t>(r)];
    if (keyOf(row, kind) != entity) continue;
    for (int j = 1; j <= n; ++j)
      if (g.Day[static_cast<std::size_t>(j)] == day && g.Period[static_cast<std::size_t>(j)] == period &&
          takesPart(row, j))
        return j;
  }
  return 0;
}

// Lists the members at the one piece that groupPiece chose. Rows marked at another piece of the
// same slot do not appear.
void addGroupRows(std::vector<PrnAllElem>& out, const SJyugyoRec& g, int gi, int j) {
  for (int r = 1; r <= rowsOf(g); ++r)
    if (takesPart(g.Rows[static_cast<std::size_t>(r)], j))
      out.push_back({2, static_cast<int16_t>(gi), static_cast<int16_t>(j), static_cast<int16_t>(r)});
}

int countOf(const std::vector<int16_t>& list) {
  return list.empty() ? 0 : std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
}

// Builds the rows of a kind into AllRowList and, when copy is given, into it
// as well (an empty target list leaves the copy as it was).
void buildRows(int kind, const std::vector<int16_t>& targets, std::vector<AllRowRec>* copy) {
  PrintRunState& r = gPrnRun;
  // Reset before the test for targets, so an empty target list leaves a list whose row count reads
  // 0.
  r.AllRowList.assign(1, AllRowRec{});
  const int n = countOf(targets);
  if (n <= 0) return;
  const PrnAllIndex index(kind);
  const int days = std::clamp<int>(gData.Nissuu, 0, kMaxDays);
  const int periods = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  for (int i = 1; i <= n; ++i) {
    const int e = targets[static_cast<std::size_t>(i)];
    std::size_t k = 0;
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) k = std::max(k, index.at(e, d, p).size());
    // The busiest slot sets the number of rows: three lessons at once give layers 1, 2 and 3. An
    // entity with no lesson still gets one row and so stays visible in the list.
    for (std::size_t m = 1; m <= std::max<std::size_t>(k, 1); ++m)
      r.AllRowList.push_back({static_cast<int16_t>(e), static_cast<int16_t>(m)});
    DoEvents();
  }
  // Written before the copy is made, so that the copy carries the row count too.
  r.AllRowList[0].Entity = CIntClamp(static_cast<double>(r.AllRowList.size() - 1));
  if (copy) *copy = r.AllRowList;
}

void fetch(int kind, int16_t day, int16_t period, const AllRowRec& row, AllItemRec& item) {
  // Such a row leaves the item as the caller passed it. For other rows the item is cleared first,
  // so a layer beyond the slot's lessons comes back blank.
  if (row.Entity < 1) return;
  item = AllItemRec{};
  const std::vector<PrnAllElem> el = fPrnAllWalk(kind, row.Entity, day, period);
  if (row.Layer >= 1 && row.Layer <= static_cast<int>(el.size()))
    sPrnAllItemOf(el[static_cast<std::size_t>(row.Layer - 1)], item);
}

}  // namespace

std::vector<PrnAllElem> fPrnAllWalk(int kind, int entity, int day, int period) {
  const TimetableData& d = gData;
  std::vector<PrnAllElem> out;
  for (int i = 1; i <= lessonCount(); ++i) {
    const JyugyoRec& j = d.JyugyoTbl[static_cast<std::size_t>(i)];
    if (keyOf(j, kind) != entity) continue;
    // The search goes on after a hit: two pieces of one lesson in the same slot give two elements.
    for (int k = 1; k <= pieces(j.KomaCnt); ++k)
      if (j.Day[static_cast<std::size_t>(k)] == day && j.Period[static_cast<std::size_t>(k)] == period)
        out.push_back({1, static_cast<int16_t>(i), static_cast<int16_t>(k), 0});
  }
  for (int gi = 1; gi <= groupCount(); ++gi) {
    const SJyugyoRec& g = d.SJyugyoTbl[static_cast<std::size_t>(gi)];
    // A group adds the rows of one piece per slot, even when several of its pieces lie there.
    if (const int j = groupPiece(g, kind, entity, day, period)) addGroupRows(out, g, gi, j);
  }
  return out;
}

void sPrnAllItemOf(const PrnAllElem& e, AllItemRec& item) {
  const TimetableData& d = gData;
  const bool star = gPrnSet.PRNStar == 1;
  // The piece number is not tested, so an element should come from the walk or the index.
  const auto pieceStat = [&](const auto& rec) { return rec.Stat[static_cast<std::size_t>(e.piece)]; };
  // An element of another kind, or with an index outside its table, leaves the item unchanged.
  if (e.kind == 1 && e.index >= 0 && e.index < static_cast<int>(d.JyugyoTbl.size())) {
    const JyugyoRec& j = d.JyugyoTbl[static_cast<std::size_t>(e.index)];
    item = {j.Class, j.Room, j.Lesson, j.Teach, "", Trim(j.Jid.view()), 1, e.index};
    // Fixed pieces have the states 20 to 23 in lessons and 40 to 43 in groups, so each branch
    // tests its own range.
    const int s = pieceStat(j);
    if (star && s >= 20 && s <= 23) item.Star = "☆";
  } else if (e.kind == 2 && e.index >= 0 && e.index < static_cast<int>(d.SJyugyoTbl.size())) {
    const SJyugyoRec& g = d.SJyugyoTbl[static_cast<std::size_t>(e.index)];
    const SRow& r = g.Rows[static_cast<std::size_t>(e.row)];
    item = {r.Class, r.Room, r.Lesson, r.Teach, "", Trim(g.TextA[static_cast<std::size_t>(e.row)].view()), 2,
            e.index};
    const int s = pieceStat(g);
    if (star && s >= 40 && s <= 43) item.Star = "☆";
  }
}

PrnAllIndex::PrnAllIndex(int kind) : kind_(kind) {
  const TimetableData& d = gData;
  // Makes room on demand: slots_ grows up to the entity, and its slots are allocated at first use.
  // A negative entity, or a day or period outside the table, gives null and is skipped.
  const auto slotOf = [&](int entity, int day, int period) -> std::vector<PrnAllElem>* {
    if (entity < 0 || day < 0 || day > kMaxDays || period < 0 || period > kMaxPeriods) return nullptr;
    if (static_cast<int>(slots_.size()) <= entity) slots_.resize(static_cast<std::size_t>(entity) + 1);
    auto& s = slots_[static_cast<std::size_t>(entity)];
    if (s.empty()) s.resize(kSlotCount);
    return &s[static_cast<std::size_t>(slotIndex(day, period))];
  };
  for (int i = 1; i <= lessonCount(); ++i) {
    const JyugyoRec& j = d.JyugyoTbl[static_cast<std::size_t>(i)];
    for (int k = 1; k <= pieces(j.KomaCnt); ++k)
      if (auto* s = slotOf(keyOf(j, kind), j.Day[static_cast<std::size_t>(k)], j.Period[static_cast<std::size_t>(k)]))
        s->push_back({1, static_cast<int16_t>(i), static_cast<int16_t>(k), 0});
  }
  std::vector<int> seen;
  for (int gi = 1; gi <= groupCount(); ++gi) {
    const SJyugyoRec& g = d.SJyugyoTbl[static_cast<std::size_t>(gi)];
    // Every entity of the group's rows, once, at every slot the group uses.
    seen.clear();
    for (int r = 1; r <= rowsOf(g); ++r) {
      const int e = keyOf(g.Rows[static_cast<std::size_t>(r)], kind);
      // groupPiece looks through all rows of an entity, so an entity in two member rows would
      // otherwise get the group's elements twice.
      if (std::find(seen.begin(), seen.end(), e) != seen.end()) continue;
      seen.push_back(e);
      for (int k = 1; k <= pieces(g.KomaCnt); ++k) {
        const int day = g.Day[static_cast<std::size_t>(k)], period = g.Period[static_cast<std::size_t>(k)];
        // A slot that two pieces share is entered once, by its first piece.
        bool earlier = false;
        for (int q = 1; q < k && !earlier; ++q)
          earlier = g.Day[static_cast<std::size_t>(q)] == day && g.Period[static_cast<std::size_t>(q)] == period;
        if (earlier) continue;
        // The piece found may be a later one than k, when the entity takes part in the slot
        // through that one.
        if (const int j = groupPiece(g, kind, e, day, period))
          if (auto* s = slotOf(e, day, period)) addGroupRows(*s, g, gi, j);
      }
    }
  }
}

// Entities beyond the last one with a lesson, and slots out of range, read as an empty list, so
// callers can ask without testing first.
const std::vector<PrnAllElem>& PrnAllIndex::at(int entity, int day, int period) const {
  static const std::vector<PrnAllElem> kNone;
  if (entity < 0 || entity >= static_cast<int>(slots_.size()) || day < 0 || day > kMaxDays || period < 0 ||
      period > kMaxPeriods)
    return kNone;
  const auto& s = slots_[static_cast<std::size_t>(entity)];
  return s.empty() ? kNone : s[static_cast<std::size_t>(slotIndex(day, period))];
}

// Classes and teachers also keep a copy, because each build overwrites AllRowList and the combined
// list needs both results.
void prnAllRowsCls(const std::vector<int16_t>& t) { buildRows(kPrnClass, t, &gPrnRun.AllRowListCls); }
void prnAllRowsLsn(const std::vector<int16_t>& t) { buildRows(kPrnLesson, t, nullptr); }
void prnAllRowsRom(const std::vector<int16_t>& t) { buildRows(kPrnRoom, t, nullptr); }
void prnAllRowsTea(const std::vector<int16_t>& t) { buildRows(kPrnTeach, t, &gPrnRun.AllRowListTea); }
void prnAllItemCls(int16_t d, int16_t p, const AllRowRec& row, AllItemRec& item) { fetch(kPrnClass, d, p, row, item); }
void prnAllItemLsn(int16_t d, int16_t p, const AllRowRec& row, AllItemRec& item) { fetch(kPrnLesson, d, p, row, item); }
void prnAllItemRom(int16_t d, int16_t p, const AllRowRec& row, AllItemRec& item) { fetch(kPrnRoom, d, p, row, item); }
void prnAllItemTea(int16_t d, int16_t p, const AllRowRec& row, AllItemRec& item) { fetch(kPrnTeach, d, p, row, item); }

}  // namespace hm
