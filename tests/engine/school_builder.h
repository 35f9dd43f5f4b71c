#pragma once
// A small school built in code for the engine tests and benchmarks: a week of
// days × periods lesson slots, masters with grids copied from the school week,
// lessons and lesson groups cut into blocks, pieces placed by hand, and the
// derived slot records rebuilt. Plain C++ (no test framework), so the
// benchmarks can use it too. Start from empty globals (DataTest does that).
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "common/globals.h"
#include "common/komagrid.h"

namespace hm::school {

inline void week(int days, int periods, int lunch = 0) {
  TimetableData& d = gData;
  d.Nissuu = static_cast<int16_t>(days);
  d.Jigensuu = static_cast<int16_t>(periods);
  d.HiruYasumi = static_cast<int16_t>(lunch);
  d.SchoolGrid.clear();
  for (int day = 1; day <= days; ++day)
    for (int p = 1; p <= periods; ++p) d.SchoolGrid.at(day, p) = kSlotLesson;
  if (d.ClassTbl.empty()) d.ClassTbl.resize(1);
  if (d.RoomTbl.empty()) d.RoomTbl.resize(1);
  if (d.LessonTbl.empty()) d.LessonTbl.resize(1);
  if (d.TeachTbl.empty()) d.TeachTbl.resize(1);
  if (d.JyugyoTbl.empty()) d.JyugyoTbl.resize(1);
  if (d.SJyugyoTbl.empty()) d.SJyugyoTbl.resize(1);
}

template <class Rec>
int16_t append(std::vector<Rec>& tbl, int16_t& cnt, Rec r) {
  tbl.resize(static_cast<std::size_t>(cnt) + 1);
  tbl.push_back(std::move(r));
  return ++cnt;
}

inline int16_t addClass(int16_t cap = 1) {
  ClassRec r;
  r.Grid = gData.SchoolGrid;
  r.Syuyou = cap;
  return append(gData.ClassTbl, gData.ClassCnt, r);
}
inline int16_t addRoom(int16_t cap = 1) {
  RoomRec r;
  r.Grid = gData.SchoolGrid;
  r.Syuyou = cap;
  return append(gData.RoomTbl, gData.RoomCnt, r);
}
inline int16_t addSubject() {
  LessonRec r;
  r.Grid = gData.SchoolGrid;
  r.Syuyou = 1;
  return append(gData.LessonTbl, gData.LessonCnt, r);
}
inline int16_t addTeacher(int16_t cap = 1) {
  TeachRec r;
  r.Grid = gData.SchoolGrid;
  r.Syuyou = cap;
  return append(gData.TeachTbl, gData.TeachCnt, r);
}

// Cuts pieces 1..n into consecutive blocks of the given lengths, unplaced.
template <class Rec>
void cutBlocks(Rec& r, std::initializer_list<int> blocks, int base) {
  int j = 0;
  for (int len : blocks) {
    const int head = j + 1;
    for (int k = 0; k < len; ++k) {
      ++j;
      r.BlockId[j] = static_cast<int16_t>(head);
      r.BlockHead[j] = static_cast<int16_t>(j);
      r.Stat[j] = static_cast<int16_t>(base + komaPlaceOf(k, len));
    }
  }
  r.KomaCnt = static_cast<int16_t>(j);
}

inline int16_t addJyugyo(int c, int r, int l, int t, std::initializer_list<int> blocks) {
  JyugyoRec j;
  j.Class = static_cast<int16_t>(c);
  j.Room = static_cast<int16_t>(r);
  j.Lesson = static_cast<int16_t>(l);
  j.Teach = static_cast<int16_t>(t);
  cutBlocks(j, blocks, kStatLesson);
  return append(gData.JyugyoTbl, gData.JyugyoCnt, j);
}

// "○" at each listed piece.
inline FixStr<32> marks(std::initializer_list<int> pieces) {
  FixStr<32> m = "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　";
  for (int j : pieces) m.setChar(j, "○");
  return m;
}

inline SRow row(int c, int r, int l, int t, std::initializer_list<int> pieces) {
  SRow m;
  m.Class = static_cast<int16_t>(c);
  m.Room = static_cast<int16_t>(r);
  m.Lesson = static_cast<int16_t>(l);
  m.Teach = static_cast<int16_t>(t);
  m.KomaMark = marks(pieces);
  return m;
}

inline int16_t addGroup(std::initializer_list<SRow> rows, std::initializer_list<int> blocks) {
  SJyugyoRec g;
  int n = 0;
  for (const SRow& m : rows) g.Rows[++n] = m;
  g.RowCnt = static_cast<int16_t>(n);
  cutBlocks(g, blocks, kStatGroup);
  return append(gData.SJyugyoTbl, gData.SJyugyoCnt, g);
}

// Places the block that starts with piece koma at (day, period); fixed makes
// it a fixed block. sKomaGridSET (rebuild) enters it.
template <class Rec>
void place(Rec& r, int koma, int day, int period, bool fixed = false) {
  const int base = std::is_same_v<Rec, JyugyoRec> ? (fixed ? kStatLessonFixed : kStatLesson)
                                                  : (fixed ? kStatGroupFixed : kStatGroup);
  const int n = r.KomaCnt;
  int len = 0;
  for (int j = 1; j <= n; ++j) len += r.BlockId[j] == koma ? 1 : 0;
  for (int k = 0; k < len; ++k) {
    r.Day[koma + k] = static_cast<int16_t>(day);
    r.Period[koma + k] = static_cast<int16_t>(period + k);
    r.Stat[koma + k] = static_cast<int16_t>(base + komaPlaceOf(k, len));
  }
}
inline void placeJ(int jyu, int koma, int day, int period, bool fixed = false) {
  place(gData.JyugyoTbl[jyu], koma, day, period, fixed);
}
inline void placeS(int sjyu, int koma, int day, int period, bool fixed = false) {
  place(gData.SJyugyoTbl[sjyu], koma, day, period, fixed);
}

inline void rebuild() { sKomaGridSET(); }

}  // namespace hm::school
