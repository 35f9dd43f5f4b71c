/*
 * Finds which blocks could leave a full room and lets a chooser pick the one that replaces a
 * proposal step. Candidates pass through gSearch.RoomPushList, which sOsidasiRoomSEL fills before
 * it asks and which the chooser reads for itself, answering with a position in it. The active
 * chooser is one process-wide pointer, swapped directly or for the length of a scope.
 */
#include "engine/base/room_push.h"

#include <algorithm>

#include "common/globals.h"
#include "common/namelist.h"
#include "common/occupancy.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Not owned: whoever installs a chooser must keep it alive until it is replaced.
RoomPushChooser* gChooser = nullptr;

bool normalStat(int stat) { return (stat >= 10 && stat <= 13) || (stat >= 30 && stat <= 33); }

// Any kind other than 1 is looked up as a lesson group; an index outside the table gives length 0.
int16_t blockLenOf(int kind, int idx, int first) {
  const TimetableData& d = gData;
  if (kind == 1) {
    if (idx < 0 || idx >= static_cast<int>(d.JyugyoTbl.size())) return 0;
    return fJyuBlockLen(d.JyugyoTbl[idx], first);
  }
  if (idx < 0 || idx >= static_cast<int>(d.SJyugyoTbl.size())) return 0;
  return fSJyuBlockLen(d.SJyugyoTbl[idx], first);
}

}  // namespace

void setRoomPushChooser(RoomPushChooser* chooser) { gChooser = chooser; }
RoomPushChooser* roomPushChooser() { return gChooser; }

void sOsidasiRoomSEL(KomaNode& step, int16_t stepNo, const std::vector<KomaNode>& moving) {
  SearchState& st = gSearch;
  // Emptied before the early returns, so a step that needs no choice cannot leave the candidates
  // of an earlier one behind.
  st.RoomPushList.fill(KomaNode{});
  st.RoomPushCount = 0;

  const TimetableData& d = gData;
  const int room = step.Room;
  const int day = step.Day, period = step.Period;
  if (room < 1 || room > d.RoomCnt || room >= static_cast<int>(d.RoomTbl.size())) return;
  if (day < 0 || day >= kGridDays || period < 0 || period >= kGridPeriods) return;
  const SlotRef ref = fSlotRef(2, room, slotIndex(day, period));
  if (!ref) return;
  const int cap = d.RoomTbl[room].Syuyou;
  const int cnt = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
  // With capacity 3 and two occupants nothing has to leave.
  if (cnt < cap) return;

  for (int i = 1; i <= cnt; ++i) {
    const int stat = ref.no->SlotStat[i];
    if (!normalStat(stat)) continue;
    KomaNode e;
    // normalStat has passed only 10..13 and 30..33, so one comparison separates lessons from
    // groups.
    e.Kind = stat < 30 ? 1 : 2;
    e.Idx = ref.slot->SlotIdx[i];
    e.BlockHead = ref.no->FirstKoma[i];
    // Compares whole blocks; KomaNo is left out, so two pieces of one block count as the same
    // candidate.
    auto same = [&e](const KomaNode& o) { return o.Kind == e.Kind && o.Idx == e.Idx && o.BlockHead == e.BlockHead; };
    bool seen = false;  // the same block once more, as for several member rows of a group
    for (int k = 1; k <= st.RoomPushCount && !seen; ++k) seen = same(st.RoomPushList[k]);
    // The step's own block is exempt, as it may itself be in moving and must stay on offer.
    if (!same(step))
      for (const KomaNode& o : moving) seen = seen || same(o);
    if (seen || st.RoomPushCount >= kRoomPushMax) continue;
    // KomaNo and Period describe the same cell, which lets the block start be derived: KomaNo 6,
    // BlockHead 5 and period 4 give a start at period 3.
    e.KomaNo = ref.slot->SlotHead[i];
    e.BlockLen = blockLenOf(e.Kind, e.Idx, e.BlockHead);
    e.Day = static_cast<int16_t>(day);
    e.Period = static_cast<int16_t>(period);
    e.RoomCap = static_cast<int16_t>(cap);
    e.Room = static_cast<int16_t>(room);
    st.RoomPushList[++st.RoomPushCount] = e;
  }

  // A single candidate leaves the step, and RoomPushStep, unchanged.
  if (st.RoomPushCount > 1) {
    st.RoomPushStep = stepNo;
    int16_t chosen = gChooser ? gChooser->chooseRoomPush() : 1;
    if (chosen < 1 || chosen > st.RoomPushCount) chosen = 1;
    // Replaces every field, including those not set above: TDay and TPeriod become 0. It comes
    // after the last use of moving, which may contain this very step.
    step = st.RoomPushList[chosen];
  }
  DoEvents();
}

// Copies the list at once, because the next sOsidasiRoomSEL call clears it.
int16_t ScriptedRoomPushChooser::chooseRoomPush() {
  shown.emplace_back(gSearch.RoomPushList.begin() + 1, gSearch.RoomPushList.begin() + 1 + gSearch.RoomPushCount);
  if (answers.empty()) return 1;
  const int16_t a = answers.front();
  answers.pop_front();
  return a;
}

// The previous chooser is saved before the new one is installed, so nested scopes unwind in the
// right order.
ScopedRoomPushChooser::ScopedRoomPushChooser(RoomPushChooser* chooser) : prev_(roomPushChooser()) {
  setRoomPushChooser(chooser);
}
ScopedRoomPushChooser::~ScopedRoomPushChooser() { setRoomPushChooser(prev_); }

std::string fRSelCaption(const KomaNode& c) {
  const TimetableData& d = gData;
  if (c.Kind == 1) {
    if (c.Idx < 1 || c.Idx > d.JyugyoCnt || c.Idx >= static_cast<int>(d.JyugyoTbl.size())) return "";
    const JyugyoRec& j = d.JyugyoTbl[c.Idx];
    return "基：" + Trim(j.Jid.view()) + fMasterName(4, j.Teach) + "：" + fMasterName(1, j.Class) + "：" +
           fMasterName(3, j.Lesson);
  }
  if (c.Idx < 1 || c.Idx > d.SJyugyoCnt || c.Idx >= static_cast<int>(d.SJyugyoTbl.size())) return "";
  const SJyugyoRec& g = d.SJyugyoTbl[c.Idx];
  std::string out;
  // A group with 7 member rows gives 4 lines, one with none an empty text.
  const int rows = std::min<int>(std::clamp<int>(g.RowCnt, 0, kMaxSRows), 4);
  for (int m = 1; m <= rows; ++m) {
    const SRow& r = g.Rows[m];
    if (m > 1) out += "\r";
    out += "選：" + Trim(g.Name.view()) + fMasterName(4, r.Teach) + "：" + fMasterName(1, r.Class) + "：" +
           fMasterName(3, r.Lesson);
  }
  return out;
}

}  // namespace hm
