// Cost of the school-administration export with all 21 fields over the
// generated school of 60 classes (6 days × 7 periods, lessons placed
// first-fit, groups across classes): the lines of every class, without the
// file.
#include "bench/school_gen.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "common/globals.h"
#include "common/komagrid.h"
#include "print/engine/text/txtexport.h"

namespace {

using namespace hm;

void BM_GakujiExport60(benchmark::State& state) {
  gen::sSchoolGen(60, 7);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
  sLessonSeqSET();
  for (int k = 1; k <= kGakujiFields; ++k) {
    gOut.GakujiPos[static_cast<std::size_t>(k)] = static_cast<int16_t>(k);
    gOut.GakujiSel[static_cast<std::size_t>(k)] = 1;
  }
  gOut.GakujiCnt = kGakujiFields;
  std::vector<int> classes;
  for (int c = 1; c <= gData.ClassCnt; ++c) classes.push_back(c);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = fGakujiText(classes);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GakujiExport60)->Unit(benchmark::kMillisecond);

}  // namespace
