#pragma once
// Builds a small timetable in the global data, in code: masters whose grids
// allow every slot of the frame, lessons and lesson groups with given block
// lengths, pieces placed or not. Plain C++ so the benchmarks can use it too.
//
//   SchoolBuilder b(5, 6);                          // 5 days, 6 periods
//   int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
//   int16_t j = b.addLesson(c, r, l, t, {2, 1});     // a 2-block and a single
//   b.placeJ(j, 1, 3, 2);                           // block of piece 1 at day 3, period 2
//   sKomaGridSET();
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "common/globals.h"

namespace hm {

class SchoolBuilder {
public:
  SchoolBuilder(int days, int periods) {
    TimetableData& d = gData;
    d.Nissuu = static_cast<int16_t>(days);
    d.Jigensuu = static_cast<int16_t>(periods);
    d.SchoolGrid.clear();
    for (int day = 1; day <= days; ++day)
      for (int p = 1; p <= periods; ++p) d.SchoolGrid.at(day, p) = kSlotLesson;
    d.ClassTbl.assign(2, {});
    d.RoomTbl.assign(2, {});
    d.LessonTbl.assign(2, {});
    d.TeachTbl.assign(2, {});
    d.JyugyoTbl.assign(2, {});
    d.SJyugyoTbl.assign(2, {});
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = d.JyugyoCnt = d.SJyugyoCnt = 0;
    d.RoomTbl[0].Syuyou = 10;
    d.TeachTbl[0].Syuyou = 10;
  }

  int16_t addClass(int16_t syuyou = 1) { return add(gData.ClassTbl, gData.ClassCnt, syuyou); }
  int16_t addRoom(int16_t syuyou = 1) { return add(gData.RoomTbl, gData.RoomCnt, syuyou); }
  int16_t addSubject() { return add(gData.LessonTbl, gData.LessonCnt, 1); }
  int16_t addTeacher(int16_t syuyou = 1) { return add(gData.TeachTbl, gData.TeachCnt, syuyou); }

  // A lesson whose pieces form blocks of the given lengths, all unplaced.
  int16_t addLesson(int16_t cls, int16_t room, int16_t subject, int16_t teach, std::vector<int> blocks) {
    TimetableData& d = gData;
    const int16_t i = grow(d.JyugyoTbl, d.JyugyoCnt);
    JyugyoRec& r = d.JyugyoTbl[i];
    r.No = i;
    r.Class = cls;
    r.Room = room;
    r.Lesson = subject;
    r.Teach = teach;
    r.Grid = d.SchoolGrid;
    setBlocks(r, blocks, kStatLesson);
    for (int j = 1; j <= r.KomaCnt; ++j) r.KomaMark.setChar(j, "○");
    return i;
  }

  struct Row {
    int16_t Class, Room, Lesson, Teach;
    uint32_t Marks;  // bit j-1 set: the row takes part in piece j
  };
  int16_t addGroup(std::vector<Row> rows, std::vector<int> blocks) {
    TimetableData& d = gData;
    const int16_t i = grow(d.SJyugyoTbl, d.SJyugyoCnt);
    SJyugyoRec& g = d.SJyugyoTbl[i];
    g.No = i;
    g.Grid = d.SchoolGrid;
    g.RowCnt = static_cast<int16_t>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      SRow& m = g.Rows[k + 1];
      m.Class = rows[k].Class;
      m.Room = rows[k].Room;
      m.Lesson = rows[k].Lesson;
      m.Teach = rows[k].Teach;
      for (int j = 1; j <= kMaxKoma; ++j) m.KomaMark.setChar(j, (rows[k].Marks >> (j - 1)) & 1u ? "○" : "　");
    }
    setBlocks(g, blocks, kStatGroup);
    return i;
  }

  // Puts the block starting at piece first at (day, period...), fixed or not,
  // in the records only (states by position); the caller rebuilds.
  template <class Rec>
  static void place(Rec& r, int first, int day, int period, bool fixed, int normalBase) {
    int len = 0;
    for (int j = 1; j <= r.KomaCnt; ++j) len += r.BlockId[j] == r.BlockId[first];
    for (int k = 0; k < len; ++k) {
      r.Day[first + k] = static_cast<int16_t>(day);
      r.Period[first + k] = static_cast<int16_t>(period + k);
      r.Stat[first + k] = static_cast<int16_t>(normalBase + (fixed ? 10 : 0) + komaPlaceOf(k, len));
    }
  }
  static void placeJ(int16_t j, int first, int day, int period, bool fixed = false) {
    place(gData.JyugyoTbl[j], first, day, period, fixed, kStatLesson);
  }
  static void placeS(int16_t g, int first, int day, int period, bool fixed = false) {
    place(gData.SJyugyoTbl[g], first, day, period, fixed, kStatGroup);
  }

private:
  template <class Rec>
  static int16_t grow(std::vector<Rec>& tbl, int16_t& cnt) {
    ++cnt;
    if (static_cast<int>(tbl.size()) < cnt + 2) tbl.resize(cnt + 2);
    return cnt;
  }
  template <class Rec>
  static int16_t add(std::vector<Rec>& tbl, int16_t& cnt, int16_t syuyou) {
    const int16_t i = grow(tbl, cnt);
    Rec& r = tbl[i];
    r.No = i;
    r.Syuyou = syuyou;
    r.Grid = gData.SchoolGrid;
    return i;
  }
  template <class Rec>
  static void setBlocks(Rec& r, const std::vector<int>& blocks, int base) {
    int j = 0;
    for (int len : blocks)
      for (int k = 0; k < len && j < kMaxKoma; ++k) {
        ++j;
        r.BlockHead[j] = static_cast<int16_t>(j);
        r.BlockId[j] = static_cast<int16_t>(j - k);
        r.Stat[j] = static_cast<int16_t>(base + komaPlaceOf(k, len));
      }
    r.KomaCnt = static_cast<int16_t>(j);
  }
};

}  // namespace hm
