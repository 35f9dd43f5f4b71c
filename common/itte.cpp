#include "common/itte.h"

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/tileclip.h"
#include "common/refresh.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// One stack. Entry i (0..top) lives at v[base + i]; entry 0 is never used.
// Forgetting the oldest step moves base up instead of moving the entries, so
// a push in limited mode, which forgets about as much as it stores, reuses
// the storage it has; the entries are moved down only when the end of the
// storage is reached, and the storage grows by doubling.
template <class E>
struct Stack {
  std::vector<E> v;
  int32_t base = 0;
  int32_t top = 0;
  int32_t redoTop = 0;

  E& at(int32_t i) { return v[base + i]; }
  // Step of entry i; entry 0 counts as step 0 whatever its storage holds.
  int32_t stepAt(int32_t i) { return i <= 0 ? 0 : at(i).Step; }

  // Entries 0..top moved to the start of the storage.
  void compact() {
    if (base == 0) return;
    std::move(v.begin() + base + 1, v.begin() + base + top + 1, v.begin() + 1);
    base = 0;
  }

  // Room for entries 0..n. False when the storage cannot be had.
  bool reserveEntries(int32_t n) {
    const std::size_t want = static_cast<std::size_t>(n) + 1;
    if (static_cast<std::size_t>(base) + want <= v.size()) return true;
    try {
      // Moving down alone is enough while at least half the storage is free
      // afterwards; otherwise grow by doubling.
      if (2 * want <= v.size()) {
        compact();
        return true;
      }
      compact();
      std::size_t grown = std::max(want, 2 * v.size());
      try {
        v.resize(grown);
      } catch (const std::bad_alloc&) {
        v.resize(want);
      }
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
  }

  // Drops the storage above the remembered entries (and above the undone
  // ones that redo may still apply).
  void release() {
    compact();
    const std::size_t keep = static_cast<std::size_t>(std::max(top, redoTop)) + 1;
    try {
      v.resize(keep);
      v.shrink_to_fit();
    } catch (const std::bad_alloc&) {
      // The storage simply stays as it is.
    }
  }

  // Empty, with room for entries 0..room.
  void reset(int32_t room) {
    std::vector<E>().swap(v);
    base = top = redoTop = 0;
    try {
      v.resize(static_cast<std::size_t>(room) + 1);
    } catch (const std::bad_alloc&) {
      // Grows at the first push instead.
    }
  }
};

struct History {
  Stack<ItteOptEntry> opt;
  Stack<ItteMasterEntry<ClassRec>> cls;
  Stack<ItteMasterEntry<RoomRec>> room;
  Stack<ItteMasterEntry<LessonRec>> les;
  Stack<ItteMasterEntry<TeachRec>> tea;
  Stack<ItteEntry<SJyugyoRec>> sjyu;
  Stack<ItteEntry<JyugyoRec>> jyu;

  // Memory failures: a counter per push kind and the one-time Yes, both for
  // the life of the process.
  std::array<int16_t, kUndoKinds> failCount{};
  bool forgetWithoutAsking = false;
};

History& hist() {
  static History h;
  return h;
}

std::function<void(bool)>& menuHook() {
  static std::function<void(bool)> hook;
  return hook;
}

std::function<bool(UndoStackKind)>& allocFailHook() {
  static std::function<bool(UndoStackKind)> hook;
  return hook;
}

constexpr int32_t kStartRoom = 10;
constexpr int32_t kStartRoomJyu = 50;

void menuEnable(bool on) {
  if (menuHook()) menuHook()(on);
}

std::function<void()>& changeHook() {
  static std::function<void()> hook;
  return hook;
}

void historyChanged() {
  if (changeHook()) changeHook()();
}

// Calls f(stack, kind) for the seven stacks in their fixed order.
template <class F>
void forEachStack(F f) {
  History& h = hist();
  f(h.opt, kUndoOpt);
  f(h.cls, kUndoCls);
  f(h.room, kUndoRoom);
  f(h.les, kUndoLes);
  f(h.tea, kUndoTea);
  f(h.sjyu, kUndoSJyu);
  f(h.jyu, kUndoJyu);
}

void redoTopsToTops() {
  forEachStack([](auto& st, UndoStackKind) { st.redoTop = st.top; });
}

// Forgets the oldest remembered step. release gives back the storage above
// the surviving entries; the forgetting done by a push in limited mode keeps
// it for the entries that push is about to store.
void forgetOldest(bool release) {
  DoEvents();
  sMousePtrSET(11);
  if (gUndo.ItteDepth <= 0) {
    sMousePtrSET(0);
    return;
  }
  --gUndo.ItteDepth;
  const int32_t b = gUndo.ItteStep - gUndo.ItteDepth;  // steps up to b are forgotten
  sClipNoMapsDropUpTo(b);
  forEachStack([&](auto& st, UndoStackKind) {
    int32_t c = 1;
    while (c <= st.top && st.at(c).Step <= b) ++c;
    // Entries c..top become 1..top - c + 1: the old entry c - 1 is the new entry 0.
    st.base += c - 1;
    st.top -= c - 1;
    st.redoTop = st.top;
    if (release) st.release();
  });
  menuEnable(false);
  gUndo.ItteRedoStep = gUndo.ItteStep;
  gUndo.ItteRedoDepth = gUndo.ItteDepth;
  historyChanged();
  DoEvents();
  sMousePtrSET(0);
}

// Makes room for `extra` more entries on the stack of a push. Allocation
// failures take the memory road: four silent retries, then the question;
// Yes (or an earlier Yes) forgets the oldest step and tries again, No tries
// again. False when the push must end without storing: the user gave no
// answer, or memory is still short with no step left to forget.
template <class E>
bool sizeForPush(Stack<E>& st, UndoStackKind kind, int32_t extra) {
  History& h = hist();
  int16_t& fails = h.failCount[kind];
  for (;;) {
    bool forget = false;
    for (;;) {
      const bool failed = (allocFailHook() && allocFailHook()(kind)) || !st.reserveEntries(st.top + extra);
      if (!failed) break;
      if (fails < 32767) ++fails;
      if (fails < 5) continue;
      if (h.forgetWithoutAsking) {
        fails = 0;
        forget = true;
        DoEvents();
        break;
      }
      const MsgAnswer a = MsgBox(
          "メモリ不足で一手戻しの記憶領域が確保できません。古い手順を無効にしますか？　「いいえ」で再実行します。",
          MsgButtons::YesNo, MsgIcon::Critical, "作業領域が不足しました");
      if (a == MsgAnswer::Yes) {
        fails = 0;
        h.forgetWithoutAsking = true;
        forget = true;
        DoEvents();
        break;
      }
      if (a == MsgAnswer::No) {
        fails = 0;
        DoEvents();
        continue;
      }
      return false;
    }
    if (!forget) return true;
    // With nothing left to forget every stack is already empty: trying
    // again could only fail for ever.
    if (gUndo.ItteDepth <= 0) {
      forEachStack([](auto& s, UndoStackKind) { s.release(); });
      return false;
    }
    forgetOldest(true);
    DoEvents();
  }
}

// Start of every push: DataChanged, the change stamp, and whether anything is
// stored at all. Then the limit of limited mode and the end of redo.
template <class E>
bool pushPrologue(Stack<E>& st, UndoStackKind kind, int16_t* stamp) {
  gData.DataChanged = 1;
  if (stamp) sHenkouStampUp(*stamp);
  if (gUndo.ItteMode == kItteOff || gData.AppState == kAppNewDialog) return false;
  if (gUndo.ItteMode == kItteLimited && st.top > gUndo.UndoCap[kind]) forgetOldest(false);
  gUndo.ItteRedoDepth = gUndo.ItteDepth;
  gUndo.ItteRedoStep = gUndo.ItteStep;
  sClipNoMapsDropFrom(gUndo.ItteStep + 1);
  return true;
}

void pushEpilogue() {
  menuEnable(true);
  redoTopsToTops();
  historyChanged();
}

// The derived slot records of a master kind; null for lessons and groups.
struct SlotArrays {
  KomaSlotRows* slot = nullptr;
  KomaSlotNoRows* slotNo = nullptr;
};

template <class R>
void copySlots(ItteEntry<R>&, const SlotArrays&, int32_t) {}

template <class R>
void copySlots(ItteMasterEntry<R>& e, const SlotArrays& s, int32_t m) {
  if (m >= 0 && static_cast<std::size_t>(m) < s.slot->size()) e.Slot = (*s.slot)[m];
  else e.Slot = KomaSlotRow{};
  if (m >= 0 && static_cast<std::size_t>(m) < s.slotNo->size()) e.SlotNo = (*s.slotNo)[m];
  else e.SlotNo = KomaSlotNoRow{};
}

template <class E, class R>
void pushRecords(Stack<E>& st, UndoStackKind kind, std::vector<R>& tbl, int16_t count16, int32_t index,
                 SlotArrays slots, int16_t* stamp) {
  if (!pushPrologue(st, kind, stamp)) return;
  // Only records the table holds can be copied.
  const int32_t count = std::clamp<int32_t>(count16, 0, static_cast<int32_t>(tbl.size()) - 1);
  if (index < 0) index = 0;
  if (index > count + 1) index = count + 1;
  const int32_t first = index == 0 ? 1 : index;
  const int32_t last = index == 0 ? count : index;
  if (!sizeForPush(st, kind, last - first + 1)) return;

  for (int32_t m = first; m <= last; ++m) {
    E& e = st.at(st.top + 1);
    try {
      e.Step = gUndo.ItteStep;
      e.Count = count;
      e.Index = m;
      if (m <= count) e.Rec = tbl[m];
      else e.Rec = R{};
      copySlots(e, slots, m <= count ? m : -1);
      ++st.top;
    } catch (const std::bad_alloc&) {
      // A record that could not be copied whole is not remembered: putting a
      // half-copied record back would corrupt it.
    }
  }
  pushEpilogue();
}

// ---------------------------------------------------------------------------
// Exchange of an entry with the live state: after it the entry holds what was
// live, which is what the opposite direction puts back.

ItteOptEntry liveOptions() {
  const OptionData& o = gOpt;
  ItteOptEntry e;
  e.Step = gUndo.ItteStep;
  e.AbcRows = o.AbcCnt;
  for (int r = 0; r <= kAbcRows; ++r) e.AbcTable[r] = {o.AbcTbl[r].AbcMark, o.AbcTbl[r].A, o.AbcTbl[r].B, o.AbcTbl[r].C};
  e.SIKO = o.SIKO;
  e.ABC = o.ABC;
  e.ONAJI = o.ONAJI;
  e.OBIFLG = o.OBIFLG;
  e.OPTMAX = o.OPTMAX;
  e.OPTREN = o.OPTREN;
  e.OPTRENBRK = o.OPTRENBRK;
  e.OPTDBLV = o.OPTDBLV;
  e.OPTGOZEN = o.OPTGOZEN;
  e.OPTYOKO = o.OPTYOKO;
  e.OPTTCLSREN = o.OPTTCLSREN;
  e.OptMask = o.OptMaskGrid;
  return e;
}

void applyOptions(const ItteOptEntry& e) {
  OptionData& o = gOpt;
  o.AbcCnt = e.AbcRows;
  for (int r = 0; r <= kAbcRows; ++r) {
    o.AbcTbl[r].AbcMark = static_cast<int16_t>(e.AbcTable[r][0]);
    o.AbcTbl[r].A = static_cast<int16_t>(e.AbcTable[r][1]);
    o.AbcTbl[r].B = static_cast<int16_t>(e.AbcTable[r][2]);
    o.AbcTbl[r].C = static_cast<int16_t>(e.AbcTable[r][3]);
  }
  o.SIKO = e.SIKO;
  o.ABC = e.ABC;
  o.ONAJI = e.ONAJI;
  o.OBIFLG = e.OBIFLG;
  o.OPTMAX = e.OPTMAX;
  o.OPTREN = e.OPTREN;
  o.OPTRENBRK = e.OPTRENBRK;
  o.OPTDBLV = e.OPTDBLV;
  o.OPTGOZEN = e.OPTGOZEN;
  o.OPTYOKO = e.OPTYOKO;
  o.OPTTCLSREN = e.OPTTCLSREN;
  o.OptMaskGrid = e.OptMask;
}

void exchange(ItteOptEntry& e) {
  ItteOptEntry kept = liveOptions();
  applyOptions(e);
  e = kept;
}

template <class V>
void growTo(V& v, int32_t lastIndex) {
  if (v.size() <= static_cast<std::size_t>(lastIndex)) v.resize(static_cast<std::size_t>(lastIndex) + 1);
}

template <class R>
void exchangeRecord(ItteEntry<R>& e, std::vector<R>& tbl, int16_t& count) {
  // Records deleted after the push come back: the table must reach both the
  // entry's index and the count it restores.
  growTo(tbl, std::max(e.Index, e.Count + 1));
  std::swap(tbl[e.Index], e.Rec);
  const int16_t live = count;
  count = static_cast<int16_t>(e.Count);
  e.Count = live;
}

template <class R>
void exchangeMaster(ItteMasterEntry<R>& e, std::vector<R>& tbl, int16_t& count, KomaSlotRows& slot,
                    KomaSlotNoRows& slotNo) {
  const int32_t lastIndex = std::max(e.Index, e.Count + 1);
  growTo(tbl, lastIndex);
  growTo(slot, lastIndex);
  growTo(slotNo, lastIndex);
  // The detail sheet's state is not part of the history.
  const int16_t sheet = tbl[e.Index].SheetMode;
  exchangeRecord(e, tbl, count);
  tbl[e.Index].SheetMode = sheet;
  std::swap(slot[e.Index], e.Slot);
  std::swap(slotNo[e.Index], e.SlotNo);
}

// Exchanges entry i of the stack of the given kind.
void exchangeAt(UndoStackKind kind, int32_t i) {
  History& h = hist();
  TimetableData& d = gData;
  switch (kind) {
    case kUndoOpt: exchange(h.opt.at(i)); break;
    case kUndoCls: exchangeMaster(h.cls.at(i), d.ClassTbl, d.ClassCnt, d.KomaSlotC, d.KomaSlotNoC); break;
    case kUndoRoom: exchangeMaster(h.room.at(i), d.RoomTbl, d.RoomCnt, d.KomaSlotR, d.KomaSlotNoR); break;
    case kUndoLes: exchangeMaster(h.les.at(i), d.LessonTbl, d.LessonCnt, d.KomaSlotL, d.KomaSlotNoL); break;
    case kUndoTea: exchangeMaster(h.tea.at(i), d.TeachTbl, d.TeachCnt, d.KomaSlotT, d.KomaSlotNoT); break;
    case kUndoSJyu: exchangeRecord(h.sjyu.at(i), d.SJyugyoTbl, d.SJyugyoCnt); break;
    case kUndoJyu: exchangeRecord(h.jyu.at(i), d.JyugyoTbl, d.JyugyoCnt); break;
    case kUndoKinds: break;
  }
}

void growKind(UndoStackKind kind, int32_t lastIndex) {
  TimetableData& d = gData;
  auto master = [lastIndex](auto& tbl, auto& slot, auto& slotNo) {
    growTo(tbl, lastIndex);
    growTo(slot, lastIndex);
    growTo(slotNo, lastIndex);
  };
  switch (kind) {
    case kUndoCls: master(d.ClassTbl, d.KomaSlotC, d.KomaSlotNoC); break;
    case kUndoRoom: master(d.RoomTbl, d.KomaSlotR, d.KomaSlotNoR); break;
    case kUndoLes: master(d.LessonTbl, d.KomaSlotL, d.KomaSlotNoL); break;
    case kUndoTea: master(d.TeachTbl, d.KomaSlotT, d.KomaSlotNoT); break;
    case kUndoSJyu: growTo(d.SJyugyoTbl, lastIndex); break;
    case kUndoJyu: growTo(d.JyugyoTbl, lastIndex); break;
    default: break;
  }
}

// The only storage undo and redo take: the tables enlarged to the indexes and
// counts of the entries the step will exchange, before any is exchanged. When
// it cannot be had the step is left as it is, still remembered.
bool growForStep(int32_t step, bool redo) {
  bool ok = true;
  forEachStack([&](auto& st, UndoStackKind kind) {
    if constexpr (!std::is_same_v<std::decay_t<decltype(st)>, Stack<ItteOptEntry>>) {
      int32_t need = 0;
      auto take = [&](int32_t i) { need = std::max({need, st.at(i).Index, st.at(i).Count + 1}); };
      if (!redo) {
        for (int32_t i = st.top; i >= 1 && st.at(i).Step == step; --i) take(i);
      } else {
        for (int32_t i = st.top; i <= st.redoTop && st.stepAt(i) <= step; ++i)
          if (i >= 1 && st.at(i).Step == step) take(i);
      }
      if (need == 0 || !ok) return;
      if (allocFailHook() && allocFailHook()(kind)) {
        ok = false;
        return;
      }
      try {
        growKind(kind, need);
      } catch (const std::bad_alloc&) {
        ok = false;
      } catch (const std::length_error&) {
        ok = false;
      }
    }
  });
  return ok;
}

int16_t* stampOf(UndoStackKind kind) {
  switch (kind) {
    case kUndoCls: return &gUndo.HenkouStampC;
    case kUndoRoom: return &gUndo.HenkouStampR;
    case kUndoLes: return &gUndo.HenkouStampL;
    case kUndoTea: return &gUndo.HenkouStampT;
    default: return nullptr;
  }
}

// The master kinds among the stacks an undo or redo exchanged, in the order
// of ClipMaster.
std::array<bool, 4> masterKindsOf(const std::array<bool, kUndoKinds>& changed) {
  return {changed[kUndoCls], changed[kUndoRoom], changed[kUndoLes], changed[kUndoTea]};
}

// End of undo and redo: derived data rebuilt from the restored records, the
// views refreshed, the menu items off when nothing is left to undo.
void afterUndoRedo() {
  // Positions may have moved under the references a cut keeps to give back.
  sClipRefsDropAll();
  sKomaGridSET();
  sAllFormReDisp();
  if (gUndo.ItteDepth == 0 || gUndo.ItteStep == 0) menuEnable(false);
  historyChanged();
  DoEvents();
  gUndo.ItteBusy = 0;
  sMousePtrSET(0);
}

}  // namespace

// ---------------------------------------------------------------------------

void sItteInit() {
  forEachStack([](auto& st, UndoStackKind kind) { st.reset(kind == kUndoJyu ? kStartRoomJyu : kStartRoom); });
  sClipNoMapsDropFrom(0);
}

void sItteStepOpen() {
  ++gUndo.ItteStep;
  ++gUndo.ItteDepth;
  sClipNoMapsDropFrom(gUndo.ItteStep);
  gData.DataChanged = 1;
  // A step opened after undos replaces the undone ones, also when it ends up
  // pushing nothing: redo would otherwise apply undone steps on top of it.
  gUndo.ItteRedoDepth = gUndo.ItteDepth;
  gUndo.ItteRedoStep = gUndo.ItteStep;
  redoTopsToTops();
  historyChanged();
}

void sItteKiokuOpt() {
  Stack<ItteOptEntry>& st = hist().opt;
  if (!pushPrologue(st, kUndoOpt, nullptr)) return;
  if (!sizeForPush(st, kUndoOpt, 1)) return;
  st.at(st.top + 1) = liveOptions();
  ++st.top;
  pushEpilogue();
}

void sItteKiokuCls(int32_t index) {
  TimetableData& d = gData;
  pushRecords(hist().cls, kUndoCls, d.ClassTbl, d.ClassCnt, index, {&d.KomaSlotC, &d.KomaSlotNoC},
              &gUndo.HenkouStampC);
}

void sItteKiokuRoom(int32_t index) {
  TimetableData& d = gData;
  pushRecords(hist().room, kUndoRoom, d.RoomTbl, d.RoomCnt, index, {&d.KomaSlotR, &d.KomaSlotNoR},
              &gUndo.HenkouStampR);
}

void sItteKiokuLes(int32_t index) {
  TimetableData& d = gData;
  pushRecords(hist().les, kUndoLes, d.LessonTbl, d.LessonCnt, index, {&d.KomaSlotL, &d.KomaSlotNoL},
              &gUndo.HenkouStampL);
}

void sItteKiokuTea(int32_t index) {
  TimetableData& d = gData;
  pushRecords(hist().tea, kUndoTea, d.TeachTbl, d.TeachCnt, index, {&d.KomaSlotT, &d.KomaSlotNoT},
              &gUndo.HenkouStampT);
}

void sItteKiokuSJyu(int32_t index) {
  pushRecords(hist().sjyu, kUndoSJyu, gData.SJyugyoTbl, gData.SJyugyoCnt, index, {}, nullptr);
}

void sItteKiokuJyu(int32_t index) {
  pushRecords(hist().jyu, kUndoJyu, gData.JyugyoTbl, gData.JyugyoCnt, index, {}, nullptr);
}

void sItteKiokuClear() {
  if (gUndo.ItteMode != kItteOff) {
    forgetOldest(true);
    return;
  }
  DoEvents();
  sMousePtrSET(11);
  gUndo.ItteStep = 0;
  gUndo.ItteDepth = 0;
  forEachStack([](auto& st, UndoStackKind) { st.reset(0); });
  sClipNoMapsDropFrom(0);
  menuEnable(false);
  gUndo.ItteRedoStep = 0;
  gUndo.ItteRedoDepth = 0;
  historyChanged();
  DoEvents();
  sMousePtrSET(0);
}

void sItteModosu() {
  DoEvents();
  if (gUndo.ItteMode == kItteOff || gUndo.ItteDepth <= 0) return;
  if (!growForStep(gUndo.ItteStep, false)) return;
  sMousePtrSET(11);
  --gUndo.ItteDepth;
  gUndo.ItteBusy = 1;
  const ClipNames names = fClipNamesTake();
  std::array<bool, kUndoKinds> changed{};
  forEachStack([&changed](auto& st, UndoStackKind kind) {
    if (int16_t* stamp = stampOf(kind); stamp && st.top > 0) sHenkouStampUp(*stamp);
    while (st.top >= 1 && st.at(st.top).Step == gUndo.ItteStep) {
      exchangeAt(kind, st.top);
      changed[kind] = true;
      --st.top;
    }
  });
  sClipFollowStep(gUndo.ItteStep, false, names, masterKindsOf(changed));
  --gUndo.ItteStep;
  afterUndoRedo();
}

void sItteModosiUndo() {
  DoEvents();
  if (gUndo.ItteMode == kItteOff || gUndo.ItteRedoDepth == 0 || gUndo.ItteRedoDepth == gUndo.ItteDepth ||
      gUndo.ItteRedoStep == gUndo.ItteStep)
    return;
  const int32_t step = gUndo.ItteStep < gUndo.ItteRedoStep ? gUndo.ItteStep + 1 : gUndo.ItteStep;
  if (!growForStep(step, true)) return;
  sMousePtrSET(11);
  ++gUndo.ItteDepth;
  gUndo.ItteBusy = 1;
  gUndo.ItteStep = step;
  const ClipNames names = fClipNamesTake();
  std::array<bool, kUndoKinds> changed{};
  forEachStack([step, &changed](auto& st, UndoStackKind kind) {
    if (st.top >= st.redoTop) return;
    if (int16_t* stamp = stampOf(kind)) sHenkouStampUp(*stamp);
    int32_t i = st.top;
    while (i <= st.redoTop && st.stepAt(i) <= step) {
      if (i >= 1 && st.at(i).Step == step) {
        exchangeAt(kind, i);
        changed[kind] = true;
      }
      ++i;
    }
    if (i > st.redoTop) i = st.redoTop;
    if (st.stepAt(i) > step) --i;
    st.top = i;
  });
  sClipFollowStep(step, true, names, masterKindsOf(changed));
  afterUndoRedo();
}

int32_t fItteTop(UndoStackKind kind) {
  int32_t top = 0;
  forEachStack([&](auto& st, UndoStackKind k) {
    if (k == kind) top = st.top;
  });
  return top;
}

int32_t fItteRedoTop(UndoStackKind kind) {
  int32_t top = 0;
  forEachStack([&](auto& st, UndoStackKind k) {
    if (k == kind) top = st.redoTop;
  });
  return top;
}

const ItteEntry<JyugyoRec>& fItteJyuEntry(int32_t i) { return hist().jyu.at(i); }
const ItteEntry<SJyugyoRec>& fItteSJyuEntry(int32_t i) { return hist().sjyu.at(i); }

int32_t fItteLastStep(UndoStackKind kind, int32_t index) {
  if (gUndo.ItteMode == kItteOff) return 0;
  int32_t found = 0;
  forEachStack([&](auto& st, UndoStackKind k) {
    if constexpr (!std::is_same_v<std::decay_t<decltype(st)>, Stack<ItteOptEntry>>) {
      if (k != kind) return;
      // Steps never decrease upwards: the first match from the top is the highest.
      for (int32_t i = st.top; i >= 1; --i) {
        if (st.at(i).Index == index) {
          found = st.at(i).Step;
          return;
        }
      }
    }
  });
  return found;
}

void sHenkouStampUp(int16_t& stamp) {
  const int next = stamp + 1;
  stamp = static_cast<int16_t>(next > 10000 ? 1 : next);
}

void setItteMenuHook(std::function<void(bool)> hook) { menuHook() = std::move(hook); }
void setItteChangeHook(std::function<void()> hook) { changeHook() = std::move(hook); }
void setItteAllocFailHook(std::function<bool(UndoStackKind)> hook) { allocFailHook() = std::move(hook); }

void sItteFailStateReset() {
  hist().failCount.fill(0);
  hist().forgetWithoutAsking = false;
}

}  // namespace hm
