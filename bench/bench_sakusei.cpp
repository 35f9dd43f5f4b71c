// A creation run from scratch (mode 0, SIKO 4, seeded) over generated schools
// of 12 and 30 classes, as the menu starts it after the homeroom set-up and
// the candidate lists. The school is generated afresh outside the timing for
// every iteration. BM_SakuseiFromScratch runs the schools with free periods
// to the end (items_per_second counts their piece blocks); BM_SakuseiTrials
// stops runs after a fixed number of placement trials, the same work on any
// machine, on both kinds of school (items_per_second = trials per second; the
// full schools spend most of it in the improvement loop). hm-harness create
// gives the per-phase figures (bench/README.md).
#include <benchmark/benchmark.h>

#include "bench/school_gen.h"
#include "common/komagrid.h"
#include "common/runui.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/base/place_state.h"
#include "engine/runs/sakusei.h"
#include "engine/runs/siko.h"
#include "engine/base/search_nodes.h"
#include "platform/runtime.h"

namespace {

using namespace hm;

// A generated school, seeded, with the homeroom set-up and candidate lists
// made, ready for subSakusei.
void sFreshSchool(int classes, gen::Fill fill) {
  gData = TimetableData{};
  gOpt = OptionData{};
  gPlace = PlaceRunState{};
  gSearch = SearchState{};
  gen::sSchoolGen(classes, 1, fill);
  sKomaGridSET();
  setRandomSeedOverride(1);
  Randomize();
  subLHRSet();
  sKouhoWakuSET();
}

void BM_SakuseiFromScratch(benchmark::State& state) {
  const int classes = static_cast<int>(state.range(0));
  HeadlessRunUi ui;
  ScopedRunUi scoped(&ui);
  setDoEventsHook([&ui] { ui.poll(); });
  int64_t blocks = 0, left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sFreshSchool(classes, gen::Fill::Loose);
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

// Args: classes, full (1) or with free periods (0). 200 000 trials.
void BM_SakuseiTrials(benchmark::State& state) {
  constexpr int64_t kTrials = 200000;
  const int classes = static_cast<int>(state.range(0));
  const gen::Fill fill = state.range(1) == 1 ? gen::Fill::Full : gen::Fill::Loose;
  HeadlessRunUi ui;
  ScopedRunUi scoped(&ui);
  setDoEventsHook([&ui] { ui.poll(); });
  int64_t trials = 0, left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sFreshSchool(classes, fill);
    gOpt.SEIGEN = 32000;
    gSikoStats = SikoStats{};
    gSikoStats.TrialLimit = kTrials;
    state.ResumeTiming();
    benchmark::DoNotOptimize(subSakusei(0));
    trials += gSikoStats.Trials;
    left += gData.NokoriSuu;
  }
  gSikoStats = SikoStats{};
  setDoEventsHook(nullptr);
  clearRandomSeedOverride();
  state.SetItemsProcessed(trials);
  state.counters["left"] = benchmark::Counter(static_cast<double>(left), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SakuseiTrials)
    ->Args({6, 0})
    ->Args({12, 0})
    ->Args({30, 0})
    ->Args({6, 1})
    ->Args({12, 1})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
