/*
 * Takes the blocks at one slot out of the timetable, or switches one block between fixed and
 * normal, by editing the lesson and group records in gData. The slot is copied first; each entry's
 * stat tells whether its index points into JyugyoTbl or SJyugyoTbl, and its first piece names the
 * block there. With undo on, a record is remembered before it changes, and sKomaGridSET runs last
 * because the slot records derive from the edited ones. Teacher sheets open through a shared
 * callback.
 */
#include "engine/edits/koma/slot_hazusi.h"

#include <algorithm>
#include <string>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/sheetopen.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

namespace {

// The function-local static is built on first use, so an opener can be installed even during
// another file's static initialization.
std::function<void(int16_t)>& teachSheetOpener() {
  static std::function<void(int16_t)> opener;
  return opener;
}

// The entries of one slot as they stood before the command.
struct SlotCopy {
  KomaSlot slot;
  KomaSlotNo no;
  int n = 0;
};

// False for an index outside the grid, a slot fSlotRef cannot give, or a slot without entries.
bool readSlot(int kind, int e, int day, int period, SlotCopy& out) {
  if (e < 0 || day < 0 || day >= kGridDays || period < 0 || period >= kGridPeriods) return false;
  const SlotRef ref = fSlotRef(kind, e, slotIndex(day, period));
  if (!ref) return false;
  out.slot = *ref.slot;
  out.no = *ref.no;
  out.n = std::clamp<int>(ref.slot->SlotCnt, 0, kSlotEntries);
  return out.n > 0;
}

// Clears day and period of the whole block, not just the piece in the slot. Fixed states lose 10:
// with fixedAbove 19 a lesson piece goes from 21 to 11, while 11 stays.
template <class Rec>
void takeOut(Rec& r, int first, int fixedAbove) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j) {
    if (r.BlockId[j] != first) continue;
    r.Day[j] = r.Period[j] = 0;
    if (r.Stat[j] > fixedAbove) r.Stat[j] -= 10;
  }
}

// Each piece is switched by its own state, not by that of the block's first piece.
template <class Rec>
void toggleFixed(Rec& r, int first, int fixedFrom) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= n; ++j)
    if (r.BlockId[j] == first) r.Stat[j] = static_cast<int16_t>(r.Stat[j] + (r.Stat[j] < fixedFrom ? 10 : -10));
}

// A fixed state is the normal one plus 10: 12 and 22 for a lesson, 32 and 42 for a group. States
// outside both tests are passed over.
bool lessonEntry(int stat) { return (stat >= 10 && stat <= 13) || (stat >= 20 && stat <= 23); }
bool groupEntry(int stat) { return (stat >= 30 && stat <= 33) || (stat >= 40 && stat <= 43); }

void komaHazusi(int kind, int e, int day, int period, int16_t undo) {
  SlotCopy c;
  if (!readSlot(kind, e, day, period, c)) return;
  TimetableData& d = gData;
  // Opened only once the slot has proved non-empty, so an empty one leaves no undo step.
  if (undo == 1) sItteStepOpen();
  for (int i = 1; i <= c.n; ++i) {
    const int stat = c.no.SlotStat[i], idx = c.slot.SlotIdx[i], first = c.no.FirstKoma[i];
    if (lessonEntry(stat)) {
      if (idx < 0 || idx >= static_cast<int>(d.JyugyoTbl.size())) continue;
      if (undo > 0) sItteKiokuJyu(idx);
      takeOut(d.JyugyoTbl[idx], first, 19);
    } else if (groupEntry(stat)) {
      if (idx < 0 || idx >= static_cast<int>(d.SJyugyoTbl.size())) continue;
      if (undo > 0) sItteKiokuSJyu(idx);
      takeOut(d.SJyugyoTbl[idx], first, 39);
    }
  }
  sKomaGridSET();
}

}  // namespace

void subKomaHazusiRom(int16_t room, int16_t day, int16_t period, int16_t undo) { komaHazusi(2, room, day, period, undo); }
void subKomaHazusiTea(int16_t teacher, int16_t day, int16_t period, int16_t undo) {
  komaHazusi(4, teacher, day, period, undo);
}
void subKomaHazusiCls(int16_t cls, int16_t day, int16_t period, int16_t undo) { komaHazusi(1, cls, day, period, undo); }

void subKakuteiCHGTea(int16_t teacher, int16_t day, int16_t period, int16_t undo) {
  SlotCopy c;
  if (!readSlot(4, teacher, day, period, c)) return;
  TimetableData& d = gData;
  if (undo == 1) sItteStepOpen();
  const int stat = c.no.SlotStat[1], idx = c.slot.SlotIdx[1], first = c.no.FirstKoma[1];
  if (lessonEntry(stat) && idx >= 0 && idx < static_cast<int>(d.JyugyoTbl.size())) {
    if (undo > 0) sItteKiokuJyu(idx);
    toggleFixed(d.JyugyoTbl[idx], first, kStatLessonFixed);
  } else if (groupEntry(stat) && idx >= 0 && idx < static_cast<int>(d.SJyugyoTbl.size())) {
    if (undo > 0) sItteKiokuSJyu(idx);
    toggleFixed(d.SJyugyoTbl[idx], first, kStatGroupFixed);
  }
  sKomaGridSET();
}

void subKakuteiCHGKoma(int16_t kind, int16_t idx, int16_t firstKoma, int16_t undo) {
  TimetableData& d = gData;
  auto has = [firstKoma](const auto& r) {
    const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (r.BlockId[j] == firstKoma) return true;
    return false;
  };
  const bool lesson = kind == 1 && idx >= 1 && idx <= d.JyugyoCnt && idx < static_cast<int>(d.JyugyoTbl.size()) &&
                      has(d.JyugyoTbl[idx]);
  const bool group = kind == 2 && idx >= 1 && idx <= d.SJyugyoCnt && idx < static_cast<int>(d.SJyugyoTbl.size()) &&
                     has(d.SJyugyoTbl[idx]);
  // Decided before the undo step opens, so a missing record or block leaves no trace.
  if (!lesson && !group) return;
  if (undo == 1) sItteStepOpen();
  if (lesson) {
    if (undo > 0) sItteKiokuJyu(idx);
    toggleFixed(d.JyugyoTbl[idx], firstKoma, kStatLessonFixed);
  } else {
    if (undo > 0) sItteKiokuSJyu(idx);
    toggleFixed(d.SJyugyoTbl[idx], firstKoma, kStatGroupFixed);
  }
  sKomaGridSET();
}

void subTeachSOpen(int16_t teacher) {
  if (fSheetBringUp(SheetKind::Teach, teacher)) return;
  const auto& opener = teachSheetOpener();
  if (!opener) return;
  TimetableData& d = gData;
  // Set before the opener runs; with no opener installed the teacher's record stays untouched.
  if (teacher >= 0 && teacher < static_cast<int>(d.TeachTbl.size())) d.TeachTbl[teacher].SheetMode = 1;
  opener(teacher);
}

void setTeachSheetOpener(std::function<void(int16_t teacher)> opener) { teachSheetOpener() = std::move(opener); }

}  // namespace hm
