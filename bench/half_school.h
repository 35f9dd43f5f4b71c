/*
 * Fills the global timetable state with a repeatable, half-placed school and returns the blocks
 * left to place. Each lesson is created first, then its blocks are tried at random slots against a
 * local occupancy record, which keeps class, teacher and room free of clashes. The result refers
 * to lessons by index, so it is only meaningful while the globals still hold this school.
 */
#pragma once
// The school of the proposal benchmarks: 40 classes, 60 teachers and 30
// pieces a class over 6 days of 6 periods, about half of the blocks placed
// without clashes (seeded), and the list of the blocks still remaining.
#include <random>
#include <vector>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/base/place_state.h"
#include "engine/base/search_nodes.h"
#include "tests/engine/school_builder.h"

namespace hm::bench {

constexpr int kDays = 6, kPeriods = 6, kClasses = 40, kTeachers = 60, kRooms = 10;

// Slots taken per class, teacher and room while the school is laid out.
struct Taken {
  // Indexed by the 1-based class, teacher and room numbers, so each vector needs one element more
  // than its count.
  std::vector<SlotGrid> c, t, r;
  bool free(int cls, int tea, int room, int day, int start, int len) const {
    for (int k = 0; k < len; ++k)
      if (c[cls].at(day, start + k) || t[tea].at(day, start + k) || (room > 0 && r[room].at(day, start + k)))
        return false;
    return true;
  }
  // Marks without checking, so free() must have accepted the same arguments first.
  void take(int cls, int tea, int room, int day, int start, int len) {
    for (int k = 0; k < len; ++k) {
      c[cls].at(day, start + k) = t[tea].at(day, start + k) = 1;
      if (room > 0) r[room].at(day, start + k) = 1;
    }
  }
};

// A lesson of n pieces, all single or (paired) with a two-period block first.
inline int16_t addLesson(int c, int room, int subject, int tea, int n, bool paired) {
  using school::addJyugyo;
  // Lessons of 1 or 2 pieces have no paired form here and fall through to the singles below, even
  // when paired is true.
  switch (paired ? n : 0) {
    case 3:
      return addJyugyo(c, room, subject, tea, {2, 1});
    case 4:
      return addJyugyo(c, room, subject, tea, {2, 1, 1});
    case 5:
      return addJyugyo(c, room, subject, tea, {2, 2, 1});
    default:
      break;
  }
  switch (n) {
    case 1:
      return addJyugyo(c, room, subject, tea, {1});
    case 2:
      return addJyugyo(c, room, subject, tea, {1, 1});
    case 3:
      return addJyugyo(c, room, subject, tea, {1, 1, 1});
    case 4:
      return addJyugyo(c, room, subject, tea, {1, 1, 1, 1});
    default:
      return addJyugyo(c, room, subject, tea, {1, 1, 1, 1, 1});
  }
}

inline std::vector<KomaNode> buildHalfSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  gPlace = PlaceRunState{};
  gSearch = SearchState{};
  gRun = RunState{};
  // The fixed seed makes runs of the same build comparable; adding, removing or reordering a draw
  // changes the school from that point on.
  std::mt19937 rng(4006);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

  school::week(kDays, kPeriods, 4);
  gOpt.ONAJI = 0;
  gPlace.SoftRiyuOff = 1;
  std::vector<int16_t> homeroom;
  for (int i = 0; i < kClasses; ++i) {
    school::addClass();
    homeroom.push_back(school::addRoom());
  }
  for (int i = 0; i < kRooms; ++i) school::addRoom();
  for (int i = 0; i < 15; ++i) school::addSubject();
  for (int i = 0; i < kTeachers; ++i) school::addTeacher();

  Taken taken;
  taken.c.assign(kClasses + 1, SlotGrid{});
  taken.t.assign(kTeachers + 1, SlotGrid{});
  taken.r.assign(kClasses + kRooms + 1, SlotGrid{});
  for (int16_t c = 1; c <= kClasses; ++c) {
    // Capping n at what is left makes each class end on exactly 36 - 6 = 30 pieces: with 2 left, a
    // draw of 5 becomes 2.
    int left = kDays * kPeriods - 6;
    while (left > 0) {
      const int n = std::min(left, rnd(1, 5));
      left -= n;
      // About one lesson in four uses a shared room, numbered 41 to 50 after the 40 homerooms.
      const int room = rnd(0, 3) == 0 ? kClasses + rnd(1, kRooms) : homeroom[c - 1];
      const int tea = rnd(1, kTeachers);
      const int16_t j = addLesson(c, room, rnd(1, 15), tea, n, rnd(0, 2) == 0);
      JyugyoRec& r = gData.JyugyoTbl[j];
      for (int k = 1; k <= r.KomaCnt; ++k) {
        // Only the head piece of a block is handled, so a double is placed once, as a whole; about
        // half the heads are skipped.
        if (r.BlockId[k] != k || rnd(0, 1) == 0) continue;
        const int len = fJyuBlockLen(r, k);
        // A block that finds no free slot in 20 tries stays unplaced and ends up in the remaining
        // list.
        for (int attempt = 0; attempt < 20; ++attempt) {
          // The upper bound keeps the block within the day: a length of 2 starts at period 5 at
          // the latest.
          const int day = rnd(1, kDays), start = rnd(1, kPeriods - len + 1);
          if (!taken.free(c, tea, room, day, start, len)) continue;
          taken.take(c, tea, room, day, start, len);
          school::placeJ(j, k, day, start);
          break;
        }
      }
    }
  }
  school::rebuild();

  std::vector<KomaNode> remaining;
  for (int j = 1; j <= gData.JyugyoCnt; ++j) {
    const JyugyoRec& r = gData.JyugyoTbl[j];
    for (int k = 1; k <= r.KomaCnt; ++k)
      if (r.BlockId[k] == k && r.Day[k] == 0) {
        KomaNode n;
        n.Kind = 1;
        n.Idx = static_cast<int16_t>(j);
        n.BlockHead = n.KomaNo = static_cast<int16_t>(k);
        n.BlockLen = fJyuBlockLen(r, k);
        remaining.push_back(n);
      }
  }
  return remaining;
}

}  // namespace hm::bench
