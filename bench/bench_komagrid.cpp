// Cost of rebuilding the derived slot records, which nearly every edit ends
// with: a school of 40 classes, 80 teachers and 1200 pieces, most placed.
#include <benchmark/benchmark.h>

#include <random>

#include "common/globals.h"
#include "common/komagrid.h"
#include "tests/common/school_builder.h"

namespace {

using namespace hm;

constexpr int kDays = 6, kPeriods = 7;

void buildSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  std::mt19937 rng(20261217);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  SchoolBuilder b(kDays, kPeriods);
  for (int i = 0; i < 40; ++i) b.addClass();
  for (int i = 0; i < 50; ++i) b.addRoom(static_cast<int16_t>(rnd(1, 2)));
  for (int i = 0; i < 25; ++i) b.addSubject();
  for (int i = 0; i < 80; ++i) b.addTeacher();

  // Per class 24 pieces in lessons of 2 to 5 pieces (blocks of 1 or 2), and
  // 20 groups of 4 member rows with 3 pieces each: 40 * 24 + 20 * 3 * 4 = 1200.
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

  // Most blocks placed, one in ten fixed, one in ten left over.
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
}

void BM_KomaGridSET(benchmark::State& state) {
  buildSchool();
  sKomaGridSET();
  for (auto _ : state) sKomaGridSET();
  state.counters["blocks"] = gData.KomaSuu;
}
BENCHMARK(BM_KomaGridSET)->Unit(benchmark::kMicrosecond);

}  // namespace
