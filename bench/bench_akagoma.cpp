// The red-piece sweep of 赤駒自動振替 over a generated school of 60 classes,
// placed once by a creation run (seeded) outside the timing; every iteration
// starts again from that timetable. Target: under 10 s on one core.
// items_per_second counts the red blocks tried; "red" is the red count left.
#include <benchmark/benchmark.h>

#include "bench/school_gen.h"
#include "common/komagrid.h"
#include "common/runui.h"
#include "engine/checks/hyoka.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/nokori_run.h"
#include "engine/runs/place_state.h"
#include "engine/runs/sakusei.h"
#include "engine/search/search_nodes.h"
#include "platform/runtime.h"

namespace {

using namespace hm;

const TimetableData& placedSchool(int classes) {
  static TimetableData placed;
  static int made = 0;
  if (made != classes) {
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
    gOpt.SEIGEN = 60;
    subSakusei(0);
    placed = gData;
    made = classes;
  }
  return placed;
}

void BM_AkagomaSweep(benchmark::State& state) {
  const int classes = static_cast<int>(state.range(0));
  HeadlessRunUi ui;
  ScopedRunUi scoped(&ui);
  setDoEventsHook([&ui] { ui.poll(); });
  int64_t tried = 0, red = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gData = placedSchool(classes);
    gPlace = PlaceRunState{};
    gSearch = SearchState{};
    setRandomSeedOverride(1);
    Randomize();
    sKouhoWakuSET();
    sKomaGridSET();
    gRun.StopReq = kStopGoOn;
    gRunUi.TimeLeft = gPlace.TimeLeft = 600;
    state.ResumeTiming();
    tried += fAkagomaSweep();
    state.PauseTiming();
    int16_t lessons = 0, groups = 0;
    red += subAkagomaCount(lessons, groups);
    state.ResumeTiming();
  }
  setDoEventsHook(nullptr);
  clearRandomSeedOverride();
  state.SetItemsProcessed(tried);
  state.counters["red"] = benchmark::Counter(static_cast<double>(red), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AkagomaSweep)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
