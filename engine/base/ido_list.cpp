/*
 * Plans and carries out the moves that dropping a block on a target slot sets off. sOsidasiListSET
 * walks the target periods and, through a Builder, lists in the globals IdoList and IdoCount the
 * blocks met in the class, teacher and room cells. sIdoListRun later works through that same list
 * and passes its entries to sIdoStepRun, which changes the records and the occupancy tables
 * together. The list has to be built before it is run, and a new build replaces the old one.
 */
#include "engine/base/ido_list.h"

#include <algorithm>

#include "common/globals.h"
#include "common/itte.h"
#include "common/occupancy.h"
#include "engine/base/room_push.h"

namespace hm {

namespace {

// States 10 to 13 are lessons and 30 to 33 groups, matching the split at 29 in add; an entry in
// another state is not pushed out of a room.
bool normalStat(int stat) { return (stat >= 10 && stat <= 13) || (stat >= 30 && stat <= 33); }

// Index 0 is unused, so 0 and numbers past the end give null, and the callers skip or stop.
const JyugyoRec* lessonAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx < static_cast<int>(d.JyugyoTbl.size()) ? &d.JyugyoTbl[idx] : nullptr;
}
const SJyugyoRec* groupAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx < static_cast<int>(d.SJyugyoTbl.size()) ? &d.SJyugyoTbl[idx] : nullptr;
}

// BlockId holds a piece's block as its head number: with 1, 1, 3, 3, 3 in pieces 1 to 5, block 3
// has length 3.
template <class Rec>
int16_t blockLen(const Rec& r, int block) {
  int16_t n = 0;
  for (int j = 1; j <= std::min<int>(r.KomaCnt, kMaxKoma); ++j)
    if (r.BlockId[j] == block) ++n;
  return n;
}

int16_t blockLenOf(int kind, int idx, int block) {
  if (kind == 1) {
    const JyugyoRec* j = lessonAt(idx);
    return j ? blockLen(*j, block) : int16_t{0};
  }
  const SJyugyoRec* g = groupAt(idx);
  return g ? blockLen(*g, block) : int16_t{0};
}

int roomCap(int room) {
  const TimetableData& d = gData;
  // An unknown room has capacity 0 and so counts as full.
  return room >= 1 && room <= d.RoomCnt && room < static_cast<int>(d.RoomTbl.size()) ? d.RoomTbl[room].Syuyou : 0;
}

class Builder {
public:
  explicit Builder(const KomaNode& req) {
    IdoList.assign(1, KomaNode{});
    IdoList.push_back(req);
    IdoCount = 1;
  }

  // Appends the block of entry k of a cell; false when it was listed already.
  bool add(const SlotRef& ref, int k, int day, int period, int cap = 0, int room = 0) {
    KomaNode e;
    const int stat = ref.no->SlotStat[k];
    e.Kind = stat > 29 ? 2 : 1;
    e.Idx = ref.slot->SlotIdx[k];
    e.BlockHead = ref.no->FirstKoma[k];
    // The search includes entry 1, so the moved block met in its own target cells is not listed as
    // pushed out by itself.
    for (int i = 1; i <= IdoCount; ++i) {
      const KomaNode& o = IdoList[i];
      if (o.Kind == e.Kind && o.Idx == e.Idx && o.BlockHead == e.BlockHead) return false;
    }
    // KomaNo is the piece found in this cell, which need not be the head. Piece 4 of a block
    // headed by 3, found in period 5, means a block starting in period 4.
    e.KomaNo = ref.slot->SlotHead[k];
    e.BlockLen = blockLenOf(e.Kind, e.Idx, e.BlockHead);
    e.Day = static_cast<int16_t>(day);
    e.Period = static_cast<int16_t>(period);
    // With room for one piece there is no occupant to choose, so the entry carries no room and
    // sIdoListRun asks nothing.
    if (gOpt.IDOSEL != 0 && cap != 1) {
      e.RoomCap = static_cast<int16_t>(cap);
      e.Room = static_cast<int16_t>(room);
    }
    IdoList.push_back(e);
    ++IdoCount;
    return true;
  }

  // Every entry of an entity's cell; returns the position of the first new
  // entry. roomUsers counts the appended lessons that use `room`.
  int addAll(int kind, int entity, int day, int period, int room = 0, int* roomUsers = nullptr) {
    // When nothing new is added this lies past IdoCount, and a loop from it runs zero times.
    const int first = IdoCount + 1;
    const SlotRef ref = fSlotRef(kind, entity, slotIndex(day, period));
    if (!ref) return first;
    const int cnt = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
    for (int k = 1; k <= cnt; ++k)
      if (add(ref, k, day, period) && roomUsers && IdoList[IdoCount].Kind == 1)
        if (const JyugyoRec* j = lessonAt(IdoList[IdoCount].Idx); j && j->Room == room) ++*roomUsers;
    return first;
  }

  // The first normal occupant of a room cell (the scan stops there, listed or not).
  void addRoomOccupant(const SlotRef& ref, int room, int day, int period) {
    const int cnt = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
    for (int k = 1; k <= cnt; ++k)
      if (normalStat(ref.no->SlotStat[k])) {
        add(ref, k, day, period, roomCap(room), room);
        return;
      }
  }
};

// Whether one of the entries from..IdoCount uses the room.
bool usesRoom(int from, int room) {
  for (int i = from; i <= IdoCount; ++i) {
    const KomaNode& e = IdoList[i];
    if (e.Kind == 1) {
      if (const JyugyoRec* j = lessonAt(e.Idx); j && j->Room == room) return true;
    } else if (const SJyugyoRec* g = groupAt(e.Idx)) {
      for (int m = 1; m <= std::clamp<int>(g->RowCnt, 0, kMaxSRows); ++m)
        if (g->Rows[m].Room == room) return true;
    }
  }
  return false;
}

// Rows of the group that use the room, counting rows whose class and teacher
// both differ from every earlier such row: a team in one room for one class
// needs one place.
int groupRoomDemand(const SJyugyoRec& g, int room) {
  // Rows with class 1 and teacher 5, class 1 and teacher 6, and class 2 and teacher 7 need two
  // places, as the second shares its class with the first.
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  int demand = 0;
  for (int m = 1; m <= rows; ++m) {
    if (g.Rows[m].Room != room) continue;
    bool fresh = true;
    for (int i = 1; i < m && fresh; ++i)
      if (g.Rows[i].Room == room && (g.Rows[i].Class == g.Rows[m].Class || g.Rows[i].Teach == g.Rows[m].Teach))
        fresh = false;
    if (fresh) ++demand;
  }
  return demand;
}

}  // namespace

void sOsidasiListSET(const KomaNode& reqIn, IdoRoomRule rule) {
  const bool aux = rule == IdoRoomRule::Aux;
  int roomUsers = 0;  // aux: lessons listed so far that use the lesson's room
  KomaNode req = reqIn;
  if (req.BlockLen <= 0) req.BlockLen = blockLenOf(req.Kind, req.Idx, req.BlockHead);
  // The builder resets the list before the target is checked, so a request without a target leaves
  // the moved block as the one entry.
  Builder b(req);
  const int day = req.TDay;
  // TPeriod belongs to piece KomaNo: with target period 4, piece 2 and head 1 the block starts in
  // period 3.
  const int start = req.TPeriod - (req.KomaNo - req.BlockHead);
  if (day < 1 || day > kMaxDays || req.TPeriod < 1) return;
  for (int i = 1; i <= req.BlockLen; ++i) {
    const int p = start + i - 1;
    if (p < 1 || p > kMaxPeriods) continue;
    const int s = slotIndex(day, p);
    if (req.Kind == 1) {
      const JyugyoRec* j = lessonAt(req.Idx);
      if (!j) return;
      int* users = aux ? &roomUsers : nullptr;
      const int fresh = b.addAll(1, j->Class, day, p, j->Room, users);
      if (j->Teach != 0) b.addAll(4, j->Teach, day, p, j->Room, users);
      if (j->Room != 0) {
        const SlotRef ref = fSlotRef(2, j->Room, s);
        // fresh marks this period's first new entry and the teacher's entries follow the class's,
        // so usesRoom sees both; roomUsers instead keeps adding up over the periods.
        const bool roomInUse = aux ? roomUsers > 0 : usesRoom(fresh, j->Room);
        if (ref && ref.slot->SlotCnt >= roomCap(j->Room) && !roomInUse) b.addRoomOccupant(ref, j->Room, day, p);
      }
      continue;
    }
    const SJyugyoRec* g = groupAt(req.Idx);
    if (!g) return;
    const int piece = req.BlockHead + i - 1;
    const int rows = std::clamp<int>(g->RowCnt, 0, kMaxSRows);
    for (int m = 1; m <= rows; ++m) {
      const SRow& row = g->Rows[m];
      if (!fKomaMarkOn(fKomaMarkBits(row.KomaMark), piece)) continue;
      b.addAll(1, row.Class, day, p);
      if (row.Teach != 0) b.addAll(4, row.Teach, day, p);
      if (row.Room == 0) continue;
      const SlotRef ref = fSlotRef(2, row.Room, s);
      if (!ref) continue;
      const int cap = roomCap(row.Room), cnt = ref.slot->SlotCnt;
      // With capacity 3, 2 entries and a demand of 2, Overview pushes an occupant out because 4
      // places are needed, while Aux does not because the room is not yet full. Rows sharing a
      // room find the same first occupant, which add refuses the second time.
      if (cnt >= cap || (!aux && cap < groupRoomDemand(*g, row.Room) + cnt)) b.addRoomOccupant(ref, row.Room, day, p);
    }
  }
}

void sIdoStepRun(KomaNode& e) {
  int16_t len = e.BlockLen;
  const int16_t start = static_cast<int16_t>(e.Period - (e.KomaNo - e.BlockHead));
  const bool placed = e.Day > 0 && e.Period > 0;
  const bool target = e.TDay > 0 && e.TPeriod > 0;
  const auto tstart = static_cast<int16_t>(e.TPeriod - (e.KomaNo - e.BlockHead));
  auto move = [&](auto& rec, int fixedBase) {
    for (int k = e.BlockHead; k < e.BlockHead + len && k <= kMaxKoma; ++k) {
      if (k < 1) continue;
      rec.Day[k] = target ? e.TDay : int16_t{0};
      rec.Period[k] = target ? static_cast<int16_t>(tstart + k - e.BlockHead) : int16_t{0};
      // A fixed piece put back among the remaining ones is no longer fixed.
      if (!target && rec.Stat[k] >= fixedBase && rec.Stat[k] < fixedBase + 10) rec.Stat[k] = static_cast<int16_t>(rec.Stat[k] - 10);
    }
  };
  if (e.Kind == 1) {
    if (!lessonAt(e.Idx)) return;
    // The undo copy is taken before any change, and the old cells are cleared while the record
    // still has its old places.
    sItteKiokuJyu(e.Idx);
    if (len <= 0) len = blockLenOf(1, e.Idx, e.BlockHead);
    if (placed) subKomaGridDelJ(e.Idx, e.BlockHead, len, e.Day, start);
    move(gData.JyugyoTbl[e.Idx], kStatLessonFixed);
    if (target) subKomaGridAddJ(e.Idx, e.BlockHead, len, e.TDay, tstart, e.BlockHead);
  } else if (e.Kind == 2) {
    if (!groupAt(e.Idx)) return;
    sItteKiokuSJyu(e.Idx);
    if (len <= 0) len = blockLenOf(2, e.Idx, e.BlockHead);
    if (placed) subKomaGridDelS(e.Idx, e.BlockHead, len, e.Day, start);
    move(gData.SJyugyoTbl[e.Idx], kStatGroupFixed);
    if (target) subKomaGridAddS(e.Idx, e.BlockHead, len, e.TDay, tstart);
  }
  e.BlockLen = len;
}

void sIdoListRun() {
  // Going backwards clears the pushed-out blocks from the target cells before entry 1 is entered
  // there.
  for (int i = IdoCount; i >= 1 && i < static_cast<int>(IdoList.size()); --i) {
    KomaNode& e = IdoList[i];
    if (e.Day > 0 && e.Period > 0 && e.RoomCap > 1 && gOpt.IDOSEL == 1) {
      // The other entries move anyway; the room gives up one of its own.
      std::vector<KomaNode> moving;
      for (int k = 1; k <= IdoCount && k < static_cast<int>(IdoList.size()); ++k)
        if (k != i) moving.push_back(IdoList[k]);
      sOsidasiRoomSEL(e, static_cast<int16_t>(i), moving);
    }
    sIdoStepRun(e);
  }
}

}  // namespace hm
