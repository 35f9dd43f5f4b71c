// Cost of the placement check at one slot, the question every search asks
// for every candidate slot: a school of 40 classes, 80 teachers and about
// 1000 lesson pieces, most placed, ONAJI on, a third of the subjects with the
// two-units rules (consecutive days, one in the morning) that count the
// class's week. Each iteration checks the first block of 100 lessons at all
// 42 slots of the week.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/checks/slot/komaire_check.h"
#include "engine/base/place_state.h"
#include "tests/engine/school_builder.h"

namespace {

using namespace hm;

constexpr int kDays = 6, kPeriods = 7;

void buildSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  gPlace = PlaceRunState{};
  std::mt19937 rng(20260607);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  school::week(kDays, kPeriods, 4);
  for (int i = 0; i < 40; ++i) school::addClass();
  for (int i = 0; i < 50; ++i) school::addRoom(static_cast<int16_t>(rnd(1, 2)));
  for (int i = 0; i < 25; ++i) {
    const int16_t s = school::addSubject();
    if (i % 3 == 0) gData.LessonTbl[s].NoRenzoku = gData.LessonTbl[s].Gozen = 1;
  }
  for (int i = 0; i < 80; ++i) school::addTeacher();
  for (int c = 1; c <= 40; ++c) {
    int left = 24;
    while (left > 0) {
      const int n = std::min(left, rnd(2, 4));
      left -= n;
      const int j = school::addJyugyo(c, rnd(1, 50), rnd(1, 25), rnd(1, 80), {});
      JyugyoRec& rec = gData.JyugyoTbl[j];
      for (int k = 1; k <= n; ++k) {
        rec.BlockId[k] = rec.BlockHead[k] = static_cast<int16_t>(k);
        rec.Stat[k] = kStatLesson;
      }
      rec.KomaCnt = static_cast<int16_t>(n);
      for (int k = 1; k <= n; ++k)
        if (rnd(0, 9) != 0) school::placeJ(j, k, rnd(1, kDays), rnd(1, kPeriods));
    }
  }
  school::rebuild();
}

void BM_ChkKomaireJ(benchmark::State& state) {
  buildSchool();
  std::vector<KomaNode> reqs;
  for (int j = 1; j <= 100; ++j) {
    KomaNode n;
    n.Kind = 1;
    n.Idx = static_cast<int16_t>(j);
    n.BlockHead = n.KomaNo = 1;
    n.BlockLen = 1;
    reqs.push_back(n);
  }
  int64_t sum = 0;
  for (auto _ : state) {
    for (const KomaNode& n : reqs)
      for (int d = 1; d <= kDays; ++d)
        for (int p = 1; p <= kPeriods; ++p) sum += chkKomaireJ(n, d, p);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reqs.size()) * kDays * kPeriods);
}
BENCHMARK(BM_ChkKomaireJ)->Unit(benchmark::kMicrosecond);

}  // namespace
