// Cost of the verdict grids, which the proposal and push-out searches fill for
// every tentative move: a school of 40 classes, 80 teachers, about 1000
// lesson pieces and 20 lesson groups of 4 member rows, most placed, with the
// options a school usually sets (same subject once a day, consecutive and
// free-period limits, a daily maximum, a third of the subjects with the
// two-unit rules). Each iteration fills the grid of every block once;
// items_per_second is grids per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/globals.h"
#include "common/komagrid.h"
#include "engine/base/place_state.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "tests/common/school_builder.h"

namespace {

using namespace hm;

constexpr int kDays = 6, kPeriods = 7;

void buildSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  gPlace = PlaceRunState{};
  gSearch = SearchState{};
  gRun = RunState{};
  TeianMode = 5;
  std::mt19937 rng(20261217);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  SchoolBuilder b(kDays, kPeriods);
  gData.HiruYasumi = 4;
  gOpt.OPTREN = 4;
  gOpt.OPT1JKN = 1;
  gOpt.OPTMAX = 5;
  for (int i = 0; i < 40; ++i) b.addClass();
  for (int i = 0; i < 50; ++i) b.addRoom(static_cast<int16_t>(rnd(1, 2)));
  for (int i = 0; i < 25; ++i) {
    const int16_t s = b.addSubject();
    if (i % 3 == 0) gData.LessonTbl[s].NoRenzoku = gData.LessonTbl[s].Gozen = 1;
  }
  for (int i = 0; i < 80; ++i) b.addTeacher();

  for (int16_t c = 1; c <= 40; ++c) {
    int left = 24;
    while (left > 0) {
      std::vector<int> blocks;
      int n = std::min(left, rnd(2, 5));
      left -= n;
      while (n > 0) {
        blocks.push_back(std::min(n, rnd(1, 2)));
        n -= blocks.back();
      }
      b.addLesson(c, static_cast<int16_t>(rnd(1, 50)), static_cast<int16_t>(rnd(1, 25)),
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
  auto placeAll = [&](auto& rec, int base) {
    for (int j = 1; j <= rec.KomaCnt; ++j) {
      if (rec.BlockId[j] != j || rnd(0, 9) == 0) continue;
      int len = 0;
      for (int k = 1; k <= rec.KomaCnt; ++k) len += rec.BlockId[k] == j;
      SchoolBuilder::place(rec, j, rnd(1, kDays), rnd(1, kPeriods - len + 1), false, base);
    }
  };
  for (int i = 1; i <= gData.JyugyoCnt; ++i) placeAll(gData.JyugyoTbl[i], kStatLesson);
  for (int i = 1; i <= gData.SJyugyoCnt; ++i) placeAll(gData.SJyugyoTbl[i], kStatGroup);
  sKomaGridSET();
}

// The request of every block of the lessons (kind 1) or lesson groups (kind 2), at its present place.
template <class Rec>
std::vector<KomaNode> blocksOf(const std::vector<Rec>& tbl, int count, int kind) {
  std::vector<KomaNode> reqs;
  for (int i = 1; i <= count; ++i) {
    const Rec& r = tbl[i];
    for (int j = 1; j <= r.KomaCnt; ++j) {
      if (r.BlockId[j] != j) continue;
      KomaNode n;
      n.Kind = static_cast<int16_t>(kind);
      n.Idx = static_cast<int16_t>(i);
      n.BlockHead = n.KomaNo = static_cast<int16_t>(j);
      n.Day = r.Day[j];
      n.Period = r.Period[j];
      reqs.push_back(n);
    }
  }
  return reqs;
}

void BM_ChkKomaireGridJ(benchmark::State& state) {
  buildSchool();
  const std::vector<KomaNode> reqs = blocksOf(gData.JyugyoTbl, gData.JyugyoCnt, 1);
  RiyuGrid grid;
  int64_t free = 0;
  for (auto _ : state) {
    for (const KomaNode& n : reqs) free += chkKomaireGridJ(n, grid);
    benchmark::DoNotOptimize(free);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reqs.size()));
  state.counters["blocks"] = static_cast<double>(reqs.size());
}
BENCHMARK(BM_ChkKomaireGridJ)->Unit(benchmark::kMillisecond);

void BM_ChkKomaireGridS(benchmark::State& state) {
  buildSchool();
  const std::vector<KomaNode> reqs = blocksOf(gData.SJyugyoTbl, gData.SJyugyoCnt, 2);
  RiyuGrid grid;
  int64_t free = 0;
  for (auto _ : state) {
    for (const KomaNode& n : reqs) free += chkKomaireGridS(n, grid);
    benchmark::DoNotOptimize(free);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reqs.size()));
  state.counters["blocks"] = static_cast<double>(reqs.size());
}
BENCHMARK(BM_ChkKomaireGridS)->Unit(benchmark::kMicrosecond);

}  // namespace
