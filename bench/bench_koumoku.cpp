// Cost of carrying a subject's new used room through its lessons, as the
// subject sheet does after its question: a school of 40 classes with 1200
// pieces, most placed, where one subject has 80 lessons (two a class) and its
// room changes. One rebuild per lesson against one batch with a single
// rebuild; both end with the same timetable.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "common/globals.h"
#include "common/komagrid.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "tests/common/school_builder.h"

namespace {

using namespace hm;

constexpr int kDays = 6, kPeriods = 7, kSubject = 1;

struct Saved {
  std::vector<JyugyoRec> jyu;
  std::vector<SJyugyoRec> sjyu;
};

Saved buildSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  gUndo = UndoState{};
  gUndo.ItteMode = kItteOff;  // the batch pushes, the loop below does not
  std::mt19937 rng(20261217);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  SchoolBuilder b(kDays, kPeriods);
  for (int i = 0; i < 40; ++i) b.addClass();
  for (int i = 0; i < 50; ++i) b.addRoom(static_cast<int16_t>(rnd(1, 2)));
  for (int i = 0; i < 25; ++i) b.addSubject();
  for (int i = 0; i < 80; ++i) b.addTeacher();
  for (int16_t c = 1; c <= 40; ++c) {
    for (int k = 0; k < 2; ++k)
      b.addLesson(c, static_cast<int16_t>(rnd(1, 50)), kSubject, static_cast<int16_t>(rnd(1, 80)), {2, 1});
    int left = 18;
    while (left > 0) {
      const int n = std::min(left, rnd(2, 4));
      left -= n;
      std::vector<int> blocks(n, 1);
      b.addLesson(c, static_cast<int16_t>(rnd(1, 50)), static_cast<int16_t>(rnd(2, 25)),
                  static_cast<int16_t>(rnd(1, 80)), blocks);
    }
  }
  for (int g = 0; g < 20; ++g) {
    std::vector<SchoolBuilder::Row> rows;
    for (int k = 0; k < 4; ++k)
      rows.push_back({static_cast<int16_t>(rnd(1, 40)), static_cast<int16_t>(rnd(1, 50)),
                      static_cast<int16_t>(rnd(1, 25)), static_cast<int16_t>(rnd(1, 80)), 0b111});
    b.addGroup(rows, {1, 2});
  }
  auto placeAll = [&](auto& rec, bool group) {
    for (int j = 1; j <= rec.KomaCnt; ++j) {
      if (rec.BlockId[j] != j || rnd(0, 9) == 0) continue;
      int len = 0;
      for (int k = 1; k <= rec.KomaCnt; ++k) len += rec.BlockId[k] == j;
      SchoolBuilder::place(rec, j, rnd(1, kDays), rnd(1, kPeriods - len + 1), rnd(0, 9) == 0,
                           group ? kStatGroup : kStatLesson);
    }
  };
  for (int i = 1; i <= gData.JyugyoCnt; ++i) placeAll(gData.JyugyoTbl[i], false);
  for (int i = 1; i <= gData.SJyugyoCnt; ++i) placeAll(gData.SJyugyoTbl[i], true);
  gData.RoomTbl[7].Syuyou = 10;
  gData.LessonTbl[kSubject].UseRoom = 7;
  sKomaGridSET();
  return {gData.JyugyoTbl, gData.SJyugyoTbl};
}

void restore(const Saved& s) {
  gData.JyugyoTbl = s.jyu;
  gData.SJyugyoTbl = s.sjyu;
  sKomaGridSET();
}

void BM_UseRoomRebuildPerLesson(benchmark::State& state) {
  const Saved saved = buildSchool();
  for (auto _ : state) {
    for (int i = 1; i <= gData.JyugyoCnt; ++i) {
      const JyugyoRec& r = gData.JyugyoTbl[i];
      if (r.Lesson == kSubject) sJyuKoumokuCHG(static_cast<int16_t>(i), kItemRoom, r.Room, 7);
    }
    state.PauseTiming();
    restore(saved);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UseRoomRebuildPerLesson)->Unit(benchmark::kMicrosecond);

void BM_UseRoomBatched(benchmark::State& state) {
  const Saved saved = buildSchool();
  for (auto _ : state) {
    sLessonUseRoomCHG(kSubject);
    state.PauseTiming();
    restore(saved);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UseRoomBatched)->Unit(benchmark::kMicrosecond);

}  // namespace
