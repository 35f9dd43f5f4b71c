// The sharing of exam supervision for 30 classes of three grades over an exam
// week of 5 days × 6 periods with 60 chosen teachers and a source timetable
// of 900 lessons: the restricted and the spread method.
#include <benchmark/benchmark.h>

#include <string>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/senlist.h"
#include "common/shiken.h"
#include "engine/exam/kantoku.h"

namespace {

using namespace hm;

// Both benchmarks start from this state, which lives in globals. The tables count from 1: in
// MotoJyugyo, MotoSJyugyo and the SenList tables, entry 0 carries the number of entries in use, so
// a changed size must be written there as well as in assign.
void setUp() {
  sDataInit();
  TimetableData& d = gData;
  d.Nissuu = 5;
  d.Jigensuu = 6;
  d.SchoolGrid.clear();
  for (int day = 1; day <= 5; ++day)
    for (int p = 1; p <= 6; ++p) d.SchoolGrid.at(day, p) = kSlotLesson;
  const char* grades[] = {"１年", "２年", "３年"};
  d.ClassTbl.assign(31, {});
  d.ClassCnt = 30;
  for (int c = 1; c <= 30; ++c) {
    d.ClassTbl[c].Name = std::to_string(c) + "組";
    // Ten classes to a grade: class 10 gives 9 / 10 = 0, the first grade, and class 11 gives 1,
    // the second. The teachers below go by twenties in the same way.
    d.ClassTbl[c].Gakunen = grades[(c - 1) / 10];
    d.ClassTbl[c].Grid = d.SchoolGrid;
  }
  d.RoomTbl.assign(31, {});
  d.RoomCnt = 30;
  d.TeachTbl.assign(61, {});
  d.TeachCnt = 60;
  for (int t = 1; t <= 60; ++t) d.TeachTbl[t].Gakunen = grades[(t - 1) / 20];
  auto& mj = gShiken.MotoJyugyo;
  mj.assign(902, {});
  mj[0].No = 900;
  for (int i = 1; i <= 900; ++i) {
    mj[i].Class = static_cast<int16_t>((i - 1) % 30 + 1);
    // As 7 and 60 share no factor, the 900 rows reach every teacher 15 times. A class meets just
    // two of them: class 1 has rows 1, 31, 61 and so on, which give teachers 8 and 38 in turn.
    mj[i].Teach = static_cast<int16_t>((i * 7) % 60 + 1);
  }
  auto& ms = gShiken.MotoSJyugyo;
  ms.assign(3, {});
  ms[0].No = 1;
  ms[1].RowCnt = 2;
  ms[1].Rows[1] = {1, 1, 1, 1, {}, 0};
  ms[1].Rows[2] = {2, 2, 1, 2, {}, 0};
  gSen.SenListT.assign(62, {});
  gSen.SenListT[0].ItemNo = 60;
  for (int k = 1; k <= 60; ++k) gSen.SenListT[k].ItemNo = static_cast<int16_t>(k);
  gSen.SenListC.assign(32, {});
  gSen.SenListC[0].ItemNo = 30;
  for (int k = 1; k <= 30; ++k) gSen.SenListC[k] = {static_cast<int16_t>(k), static_cast<int16_t>(k), 1, 0};
}

template <void (*Method)()>
void BM_Kantoku(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    // Without this, a round would start from the lesson count the previous one left.
    gData.JyugyoCnt = 0;
    Method();
    benchmark::DoNotOptimize(gData.JyugyoCnt);
  }
}

BENCHMARK(BM_Kantoku<sKantokuGenteiSET>)->Name("BM_KantokuGentei")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kantoku<sKantokuSET>)->Name("BM_KantokuSpread")->Unit(benchmark::kMillisecond);

}  // namespace
