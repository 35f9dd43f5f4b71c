// Cost of remembering records for undo. Limited mode at its limit forgets
// about one step per push, so these are the steady-state costs of an edit.
#include <benchmark/benchmark.h>

#include "common/globals.h"
#include "common/itte.h"

namespace {

using namespace hm;

void setUpData(int lessons, int teachers) {
  gData = TimetableData{};
  gUndo = UndoState{};
  gData.AppState = kAppLoaded;
  gUndo.ItteMode = kItteLimited;
  gData.JyugyoCnt = static_cast<int16_t>(lessons);
  gData.JyugyoTbl.assign(lessons + 2, JyugyoRec{});
  gData.TeachCnt = static_cast<int16_t>(teachers);
  gData.TeachTbl.assign(teachers + 2, TeachRec{});
  gData.KomaSlotT.assign(teachers + 2, KomaSlotRow{});
  gData.KomaSlotNoT.assign(teachers + 2, KomaSlotNoRow{});
  sItteInit();
}

// One lesson per step, lesson stack at its limit of 2500.
void BM_IttePushOneLesson(benchmark::State& state) {
  setUpData(500, 0);
  int i = 0;
  for (auto _ : state) {
    sItteStepOpen();
    sItteKiokuJyu(i % 500 + 1);
    ++i;
  }
  sItteInit();
}
BENCHMARK(BM_IttePushOneLesson);

// Every teacher with its slot records per step (the costliest push).
void BM_IttePushAllTeachers(benchmark::State& state) {
  setUpData(0, 60);
  for (auto _ : state) {
    sItteStepOpen();
    sItteKiokuTea(0);
  }
  sItteInit();
}
BENCHMARK(BM_IttePushAllTeachers);

}  // namespace
