/*
 * Empties the easy setting's lists, and notes and restores the timetable's record tables around
 * its window. sKantanKeepStart copies tables and counts from gData into gKantanN.Keep;
 * fKantanKeepRestore moves them back, which works once per note.
 */
#include "common/kantan/kantan.h"

#include "common/globals.h"
#include "common/names/nameappend.h"

namespace hm {

void sKantanClear() {
  gKantanN.KantanN.clear();
  // Entry 0 must remain, since plain rows point to it with SNo 0.
  gKantanN.KantanSName.assign(1, "");
}

void sKantanKeepStart() {
  const TimetableData& d = gData;
  KantanKeep& k = gKantanN.Keep;
  k.Kept = true;
  k.ClassTbl = d.ClassTbl;
  k.RoomTbl = d.RoomTbl;
  k.LessonTbl = d.LessonTbl;
  k.TeachTbl = d.TeachTbl;
  k.JyugyoTbl = d.JyugyoTbl;
  k.SJyugyoTbl = d.SJyugyoTbl;
  k.ClassCnt = d.ClassCnt;
  k.RoomCnt = d.RoomCnt;
  k.LessonCnt = d.LessonCnt;
  k.TeachCnt = d.TeachCnt;
  k.JyugyoCnt = d.JyugyoCnt;
  k.SJyugyoCnt = d.SJyugyoCnt;
  gKantanN.StartAppState = d.AppState;
}

bool fKantanKeepRestore() {
  KantanKeep& k = gKantanN.Keep;
  if (!k.Kept) return false;
  TimetableData& d = gData;
  d.ClassTbl = std::move(k.ClassTbl);
  d.RoomTbl = std::move(k.RoomTbl);
  d.LessonTbl = std::move(k.LessonTbl);
  d.TeachTbl = std::move(k.TeachTbl);
  d.JyugyoTbl = std::move(k.JyugyoTbl);
  d.SJyugyoTbl = std::move(k.SJyugyoTbl);
  d.ClassCnt = k.ClassCnt;
  d.RoomCnt = k.RoomCnt;
  d.LessonCnt = k.LessonCnt;
  d.TeachCnt = k.TeachCnt;
  d.JyugyoCnt = k.JyugyoCnt;
  d.SJyugyoCnt = k.SJyugyoCnt;
  // The slot tables follow the restored counts, so this comes after the counts are set.
  sSlotRowsFit(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
  sSlotRowsFit(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
  sSlotRowsFit(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
  sSlotRowsFit(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
  // Drops the moved-from vectors and clears Kept, so a second restore returns false instead of
  // emptying the tables.
  k = KantanKeep{};
  return true;
}

}  // namespace hm
