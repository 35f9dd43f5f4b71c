// A creation run from scratch (mode 0, SIKO 4, seeded) over generated schools
// of 12 and 30 classes, as the menu starts it after the homeroom set-up and
// the candidate lists. The school is generated afresh outside the timing for
// every iteration. items_per_second counts the piece blocks of the school.
// hm-harness create gives the per-phase figures (bench/README.md).
#include <benchmark/benchmark.h>

#include "bench/school_gen.h"
#include "common/komagrid.h"
#include "common/runui.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/place_state.h"
#include "engine/runs/sakusei.h"
#include "engine/search/search_nodes.h"
#include "platform/runtime.h"

namespace {

using namespace hm;

void BM_SakuseiFromScratch(benchmark::State& state) {
  const int classes = static_cast<int>(state.range(0));
  HeadlessRunUi ui;
  ScopedRunUi scoped(&ui);
  setDoEventsHook([&ui] { ui.poll(); });
  int64_t blocks = 0, left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gData = TimetableData{};
    gOpt = OptionData{};
    gPlace = PlaceRunState{};
    gSearch = SearchState{};
    gen::sSchoolGen(classes, 1);
    sKomaGridSET();
    setRandomSeedOverride(1);
    Randomize();
    subLHRSet();
    sKouhoWakuSET();
    state.ResumeTiming();
    benchmark::DoNotOptimize(subSakusei(0));
    blocks += gData.KomaSuu;
    left += gData.NokoriSuu;
  }
  setDoEventsHook(nullptr);
  clearRandomSeedOverride();
  state.SetItemsProcessed(blocks);
  state.counters["left"] = benchmark::Counter(static_cast<double>(left), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SakuseiFromScratch)->Arg(12)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
