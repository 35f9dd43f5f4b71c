// Cost of the proposal search as the retry passes run it: a school of 40
// classes, 60 teachers and 30 pieces a class, about half of them placed
// without clashes, and one placement proposal (TeianMode 5) for every block
// still remaining, at search depth (SIKO) 6 and 18. The run budget is ample
// so the depth is not lowered. items_per_second is proposals per second;
// nodes_per_second counts the moves the searches leave recorded.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/base/place_state.h"
#include "engine/search/teian.h"
#include "bench/half_school.h"

namespace {

using namespace hm;
using hm::bench::buildHalfSchool;

void BM_TeianSakuseiRemaining(benchmark::State& state) {
  const std::vector<KomaNode> remaining = buildHalfSchool();
  gOpt.SIKO = static_cast<int16_t>(state.range(0));
  gPlace.TimeLeft = 30000;
  TeianMode = 5;
  RiyuGrid grid{};
  int64_t nodes = 0, calls = 0;
  for (auto _ : state) {
    for (KomaNode w : remaining) {
      int16_t reach = 0, push = 0;
      sTeianSakusei(w, grid, reach, push);
      nodes += gSearch.NodeCount;
      ++calls;
    }
    benchmark::DoNotOptimize(grid);
  }
  state.SetItemsProcessed(calls);
  state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["remaining"] = static_cast<double>(remaining.size());
  TeianMode = 0;
}
BENCHMARK(BM_TeianSakuseiRemaining)->Arg(6)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace
