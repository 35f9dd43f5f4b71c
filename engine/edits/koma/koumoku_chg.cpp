/*
 * Changes one item of a lesson or member row and carries the change through its blocks. Both entry
 * points keep a copy of the old items, write the new ones, and let reseat take each block out of
 * the slot tables under the old items and judge it under the new ones. finish then rebuilds the
 * tables, or inside a batch tidies just the touched slot lists and notes that a rebuild is due.
 * The batch depth and that note are file-wide state, so nested batches share one rebuild.
 */
#include "engine/edits/koma/koumoku_chg.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/text.h"

namespace hm {

namespace {

struct Items {
  int16_t Class = 0, Room = 0, Lesson = 0, Teach = 0;
};
template <class T>
Items itemsOf(const T& x) {
  return {x.Class, x.Room, x.Lesson, x.Teach};
}
template <class T>
void setItems(T& x, const Items& v) {
  x.Class = v.Class;
  x.Room = v.Room;
  x.Lesson = v.Lesson;
  x.Teach = v.Teach;
}

template <class Rec>
std::string trimmedName(const std::vector<Rec>& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? Trim(tbl[i].Name.view()) : std::string();
}

int16_t useRoomOf(int subject) {
  const auto& t = gData.LessonTbl;
  return subject >= 0 && subject < static_cast<int>(t.size()) ? t[subject].UseRoom : 0;
}

// Changes one item of a lesson or member row with the room rules; false for
// an unknown item code.
template <class T>
bool changeItem(T& x, int16_t item, int16_t value) {
  switch (item) {
    case kItemClass:
      // Tested before Class is overwritten, because the rule asks whether the room matches the old
      // class. A lesson of class 1A in room 1A goes along to room 1B; one held in a laboratory
      // stays there.
      if (trimmedName(gData.ClassTbl, x.Class) == trimmedName(gData.RoomTbl, x.Room)) {
        x.Class = value;
        x.Room = fClassNameRoom(value);
      } else {
        x.Class = value;
      }
      return true;
    case kItemRoom:
      x.Room = value;
      return true;
    case kItemSubject: {
      const int16_t next = useRoomOf(value);
      // A subject without a used room counts as 0, so a lesson with no room also takes the new
      // subject's used room. If the new subject has none, the present room stays.
      if (useRoomOf(x.Lesson) == x.Room && next != 0) x.Room = next;
      x.Lesson = value;
      return true;
    }
    case kItemTeach:
      x.Teach = value;
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// Batch state: open batches and whether a change inside them asked for the
// rebuild.
int gBatchDepth = 0;
bool gBatchRebuild = false;

// The slots of the blocks a change took out and put back (at most one per piece).
struct Cells {
  std::array<int16_t, kMaxKoma + 1> s{};
  int n = 0;
  void add(int day, int period) {
    // Slots outside the grid are dropped, so slotIndex is given valid positions only. A slot may
    // be entered twice; that merely sorts its list again.
    if (day < 1 || period < 1 || day >= kGridDays || period >= kGridPeriods || n > kMaxKoma) return;
    s[n++] = static_cast<int16_t>(slotIndex(day, period));
  }
};

// Puts one slot list in the order the rebuild enters it: lessons before
// groups, by index, then by block.
void sortSlot(KomaSlot& s, KomaSlotNo& n) {
  // The keys compare from left to right: a lesson with index 9 comes before a group with index 2,
  // and within one record the lower FirstKoma comes first.
  auto key = [&](int e) {
    return std::array<int, 3>{n.SlotStat[e] >= 29 ? 1 : 0, s.SlotIdx[e], n.FirstKoma[e]};
  };
  const int cnt = std::clamp<int>(s.SlotCnt, 0, kSlotEntries);
  for (int i = 2; i <= cnt; ++i)
    for (int e = i; e > 1 && key(e - 1) > key(e); --e) {
      // The two structures describe the same entry side by side, so all four fields must move
      // together.
      std::swap(s.SlotIdx[e - 1], s.SlotIdx[e]);
      std::swap(s.SlotHead[e - 1], s.SlotHead[e]);
      std::swap(n.FirstKoma[e - 1], n.FirstKoma[e]);
      std::swap(n.SlotStat[e - 1], n.SlotStat[e]);
    }
}

void sortEntities(const Items& it, const Cells& cells) {
  // The position in this array is the kind number fSlotRef expects: 1 class, 2 room, 3 subject, 4
  // teacher. Position 0 is a filler.
  const int refs[5] = {0, it.Class, it.Room, it.Lesson, it.Teach};
  for (int k = 0; k < cells.n; ++k)
    for (int kind = 1; kind <= 4; ++kind)
      if (SlotRef r = fSlotRef(kind, refs[kind], cells.s[k])) sortSlot(*r.slot, *r.no);
}

// What the rebuild would have made of the tables after one change: the
// touched slot lists in entry order, an incomplete record left out.
void tidyLesson(int16_t jyu, const Items& before, const Cells& cells) {
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  // The change may have left the record incomplete, for instance without a teacher. Its placed
  // blocks then leave the slot lists, each addressed once through its first piece, where BlockId
  // equals BlockHead.
  if (!fJyugyoKanzen(r)) {
    const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (r.BlockId[j] == r.BlockHead[j] && r.Day[j] >= 1 && r.Period[j] >= 1) {
        int16_t len = 0;
        subKomaGridDelJ(jyu, static_cast<int16_t>(j), len, r.Day[j], r.Period[j]);
      }
  }
  // The lists of the old items lost entries and those of the new items may have gained some, so
  // both sets are put in order.
  sortEntities(before, cells);
  sortEntities(itemsOf(r), cells);
}

void tidyGroup(int16_t sjyu, const Items& before, const Cells& cells) {
  SJyugyoRec& g = gData.SJyugyoTbl[sjyu];
  if (!fSJyugyoKanzen(g)) {
    const int n = std::clamp<int>(g.KomaCnt, 0, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (g.BlockId[j] == g.BlockHead[j] && g.Day[j] >= 1 && g.Period[j] >= 1) {
        int16_t len = 0;
        subKomaGridDelS(sjyu, static_cast<int16_t>(j), len, g.Day[j], g.Period[j]);
      }
  }
  sortEntities(before, cells);
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  // A block goes out and back in for the group as a whole, so the lists of all member rows are
  // sorted, not just those of the changed row.
  for (int m = 1; m <= rows; ++m) sortEntities(itemsOf(g.Rows[m]), cells);
}

// ---------------------------------------------------------------------------
// Carries the change through the pieces of a lesson (row 0) or of member row
// `row` of a group. `before` holds the items the tables know the blocks by;
// the record (row) holds the new ones.
template <class Rec>
void reseat(Rec& rec, int16_t idx, int16_t row, const Items& before, int16_t newValue, Cells& cells) {
  constexpr bool group = std::is_same_v<Rec, SJyugyoRec>;
  constexpr int fixedLow = group ? kStatGroupFixed : kStatLessonFixed;
  auto holder = [&]() -> auto& {
    if constexpr (group) return rec.Rows[row];
    else return rec;
  };
  // Kept aside because the record switches between old and new items for each block in turn.
  Items after = itemsOf(holder());
  // A block without the new item may stay only where an option allows lessons
  // without a teacher or room.
  const bool zeroRefused = newValue + (gOpt.GCSFLG == 5 ? 1 : 0) + (gOpt.GCSFLG2 == 5 ? 1 : 0) <= 0;
  RiyuGrid grid;
  const int n = std::clamp<int>(rec.KomaCnt, 0, kMaxKoma);
  for (int i = 1; i <= n; ++i) {
    if (rec.BlockId[i] == rec.BlockHead[i]) {
      const int16_t day = rec.Day[i], period = rec.Period[i];
      const bool placed = day >= 1 && period >= 1 && day < kGridDays && period < kGridPeriods;
      const auto koma = static_cast<int16_t>(i);
      int16_t len = 0;
      for (int j = 1; j <= n; ++j) len += rec.BlockId[j] == rec.BlockId[i] ? 1 : 0;

      // The tables still know this block by the old items, so these must be back in the record
      // while it is taken out. Otherwise the lists of the new items would be searched and the old
      // entry would stay behind.
      setItems(holder(), before);
      if constexpr (group) subKomaGridDelS(idx, koma, len, day, period);
      else subKomaGridDelJ(idx, koma, len, day, period);
      setItems(holder(), after);
      // Cleared before the verdict, so the block is judged as a remaining piece and not as one
      // already lying at this slot. If it is refused, these zeros are also what its following
      // pieces go by.
      rec.Day[i] = rec.Period[i] = 0;

      bool refused = zeroRefused;
      if (!refused && placed) {
        KomaNode req;
        req.Kind = group ? 2 : 1;
        req.Idx = idx;
        req.BlockHead = req.KomaNo = koma;
        req.BlockLen = len;
        if constexpr (group) chkKomaireGridS(req, grid);
        else chkKomaireGridJ(req, grid);
        // Of the whole verdict grid only the cell of the block's own slot counts; no other place
        // is tried.
        refused = grid[slotIndex(day, period)] != 0;
      }
      if (refused) {
        if (placed) rec.Grid.at(day, period) = 1;
        // Taking 10 off keeps the position within the block: a fixed first piece 21 becomes an
        // unfixed first piece 11.
        if (rec.Stat[i] >= fixedLow && rec.Stat[i] <= fixedLow + 3) rec.Stat[i] -= 10;
      } else if (placed) {
        // A block without a slot has nothing to go back to: it stays a remaining piece.
        if (rec.Stat[i] >= fixedLow - 1) {
          if constexpr (group) subKakuteiGridAddS(idx, koma, len, day, period);
          else subKakuteiGridAddJ(idx, koma, len, day, period);
        } else {
          if constexpr (group) subKomaGridAddS(idx, koma, len, day, period);
          else subKomaGridAddJ(idx, koma, len, day, period, rec.BlockHead[i]);
        }
        rec.Day[i] = day;
        rec.Period[i] = period;
      }
      // Noted for refused blocks too, since taking them out has already changed the old lists.
      if (placed)
        for (int k = 0; k < len; ++k) cells.add(day, period + k);
      after = itemsOf(holder());
    } else if (i > 1 && rec.Period[i - 1] > 0) {
      // A following piece goes on after its predecessor; a group's keeps its day.
      if constexpr (!group) rec.Day[i] = rec.Day[i - 1];
      // With the first piece put back at period 3, the next two get 4 and 5.
      rec.Period[i] = static_cast<int16_t>(rec.Period[i - 1] + 1);
    } else {
      // Reached when the first piece was refused or never placed: its zero period passes down the
      // block, and each following piece loses its fixing as well.
      rec.Day[i] = rec.Period[i] = 0;
      if (rec.Stat[i] >= fixedLow && rec.Stat[i] <= fixedLow + 3) rec.Stat[i] -= 10;
    }
  }
}

void finish(bool group, int16_t idx, const Items& before, const Cells& cells) {
  if (gBatchDepth > 0) {
    // The next change in the batch judges by these tables, so they cannot wait for the closing
    // rebuild.
    if (group) tidyGroup(idx, before, cells);
    else tidyLesson(idx, before, cells);
    gBatchRebuild = true;
    return;
  }
  sKomaGridSET();
}

}  // namespace

int16_t fClassNameRoom(int16_t cls) {
  const TimetableData& d = gData;
  const std::string name = trimmedName(d.ClassTbl, cls);
  const int rooms = std::min<int>(d.RoomCnt, static_cast<int>(d.RoomTbl.size()) - 1);
  for (int r = 1; r <= rooms; ++r)
    if (Trim(d.RoomTbl[r].Name.view()) == name) return static_cast<int16_t>(r);
  // With no room of that name, class 7 gets room 7 if there are 10 rooms, and 0 if there are 5.
  return cls >= 0 && cls <= d.RoomCnt ? cls : 0;
}

void sJyuKoumokuCHG(int16_t jyu, int16_t item, int16_t oldValue, int16_t newValue) {
  if (oldValue < 0 || newValue < 0 || oldValue == newValue) return;
  TimetableData& d = gData;
  if (jyu < 1 || jyu > d.JyugyoCnt || jyu >= static_cast<int>(d.JyugyoTbl.size())) return;
  JyugyoRec& r = d.JyugyoTbl[jyu];
  // Must be copied before changeItem, which may change the room along with the class or subject.
  const Items before = itemsOf(r);
  if (!changeItem(r, item, newValue)) return;
  // Without pieces the slot tables hold nothing of this lesson, so the new items alone are enough.
  if (r.KomaCnt < 1) return;
  Cells cells;
  reseat(r, jyu, 0, before, newValue, cells);
  finish(false, jyu, before, cells);
}

void sSJyuKoumokuCHG(int16_t sjyu, int16_t item, int16_t oldValue, int16_t newValue, int16_t row) {
  if (oldValue < 0 || newValue < 0 || oldValue == newValue) return;
  TimetableData& d = gData;
  if (sjyu < 1 || sjyu > d.SJyugyoCnt || sjyu >= static_cast<int>(d.SJyugyoTbl.size())) return;
  SJyugyoRec& g = d.SJyugyoTbl[sjyu];
  if (row < 0 || row > kMaxSRows) return;
  const Items before = itemsOf(g.Rows[row]);
  if (!changeItem(g.Rows[row], item, newValue)) return;
  if (g.KomaCnt < 1) return;
  Cells cells;
  reseat(g, sjyu, row, before, newValue, cells);
  finish(true, sjyu, before, cells);
}

KoumokuBatch::KoumokuBatch() { ++gBatchDepth; }

KoumokuBatch::~KoumokuBatch() {
  // An inner batch only lowers the depth; the outermost one rebuilds, and only if a change reached
  // finish.
  if (--gBatchDepth > 0 || !gBatchRebuild) return;
  gBatchRebuild = false;
  sKomaGridSET();
}

void sLessonUseRoomCHG(int16_t subject) {
  TimetableData& d = gData;
  if (subject < 1 || subject >= static_cast<int>(d.LessonTbl.size())) return;
  const int16_t use = d.LessonTbl[subject].UseRoom;
  // May yield 0 when no room fits the class. The change to 0 then takes blocks off unless an
  // option allows it, as zeroRefused decides.
  auto target = [use](int16_t cls) { return use != 0 ? use : fClassNameRoom(cls); };
  KoumokuBatch batch;
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= lessons; ++i) {
    const JyugyoRec& r = d.JyugyoTbl[i];
    if (r.Lesson != subject) continue;
    // Pushed before the change so that undo gets the old room back. A lesson already in the target
    // room is pushed too, and the change then returns at once.
    sItteKiokuJyu(i);
    sJyuKoumokuCHG(static_cast<int16_t>(i), kItemRoom, r.Room, target(r.Class));
  }
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int g = 1; g <= groups; ++g) {
    sItteKiokuSJyu(g);
    const int rows = std::clamp<int>(d.SJyugyoTbl[g].RowCnt, 0, kMaxSRows);
    for (int m = 1; m <= rows; ++m) {
      const SRow& row = d.SJyugyoTbl[g].Rows[m];
      if (row.Lesson != subject) continue;
      sSJyuKoumokuCHG(static_cast<int16_t>(g), kItemRoom, row.Room, target(row.Class), static_cast<int16_t>(m));
    }
  }
}

}  // namespace hm
