// The red-piece sweep of 赤駒自動振替 over a generated school of 60 classes
// whose single pieces were laid in hastily (many red pieces), once, outside
// the timing; every iteration starts again from that timetable. Target: under 10 s on one core.
// items_per_second counts the red blocks tried; "before" and "red" are the
// red counts before and after the sweep.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/school_gen.h"
#include "common/komagrid.h"
#include "common/runui.h"
#include "engine/checks/slot/hyoka.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/nokori_run.h"
#include "engine/base/place_state.h"
#include "engine/base/search_nodes.h"
#include "platform/runtime.h"

namespace {

using namespace hm;

// The single pieces of every class laid into its lesson slots in lesson
// order, day by day, as a hasty hand would: a subject's units crowd into one
// day, so many pieces are red. Blocks and lesson groups stay remaining.
void sHastyFill() {
  TimetableData& d = gData;
  for (int c = 1; c <= d.ClassCnt; ++c) {
    std::vector<std::pair<int, int>> free;
    for (int day = 1; day <= d.Nissuu; ++day)
      for (int p = 1; p <= d.Jigensuu; ++p)
        if (d.ClassTbl[c].Grid.at(day, p) == kSlotLesson) free.emplace_back(day, p);
    std::size_t next = 0;
    for (int i = 1; i <= d.JyugyoCnt && next < free.size(); ++i) {
      JyugyoRec& r = d.JyugyoTbl[i];
      if (r.Class != c) continue;
      for (int j = 1; j <= r.KomaCnt && next < free.size(); ++j) {
        if (r.BlockId[j] != j || (j < r.KomaCnt && r.BlockId[j + 1] == j) || r.Day[j] != 0) continue;
        r.Day[j] = static_cast<int16_t>(free[next].first);
        r.Period[j] = static_cast<int16_t>(free[next].second);
        r.Stat[j] = kStatLesson;
        ++next;
      }
    }
  }
}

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
    subLHRSet();
    sHastyFill();
    sKomaGridSET();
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
  int64_t tried = 0, red = 0, redBefore = 0;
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
    int16_t lessonRed = 0, groupRed = 0;
    redBefore += subAkagomaCount(lessonRed, groupRed);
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
  state.counters["before"] =
      benchmark::Counter(static_cast<double>(redBefore), benchmark::Counter::kAvgIterations);
  state.counters["red"] = benchmark::Counter(static_cast<double>(red), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AkagomaSweep)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
