// The all-class hours table 全クラス授業時数一覧表 of a generated school of 60
// classes (lessons and lesson groups, placed first-fit): the tally of every
// class against every subject with the load count of each class, as one fill
// of the window computes it, and the cell texts built from it. Under 10 ms.
#include <benchmark/benchmark.h>

#include "bench/school_gen.h"
#include "common/globals.h"
#include "common/komagrid.h"
#include "engine/checks/jviews/hours_table.h"

namespace {

using namespace hm;

void buildSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  gUndo = UndoState{};
  gen::sSchoolGen(60, 20261217);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
}

void BM_HoursTableTally(benchmark::State& state) {
  buildSchool();
  size_t chars = 0;
  for (auto _ : state) {
    const ClassJSATable t = fClassJSATable();
    for (size_t c = 1; c < t.rows.size(); ++c)
      for (size_t s = 1; s < t.rows[c].cells.size(); ++s) chars += fClassJSACellText(t.rows[c].cells[s]).size();
    benchmark::DoNotOptimize(chars);
  }
  state.counters["classes"] = gData.ClassCnt;
  state.counters["lessons"] = gData.JyugyoCnt;
  state.counters["groups"] = gData.SJyugyoCnt;
}
BENCHMARK(BM_HoursTableTally)->Unit(benchmark::kMillisecond);

}  // namespace
