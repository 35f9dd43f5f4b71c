// Paint of the lesson table 授業の設定 with 1200 lessons (60 classes of 20
// lessons, 1 to 6 units each, a third of the pieces placed), in a window of
// the default size, offscreen:
//
//   BM_JyugyoFullRedraw   every row marker cleared and every row rewritten
//                         (Form_DblClick, as the refresh after an edit runs)
//   BM_JyugyoRepaint      a paint with no stale row: every row's backgrounds
//                         and its twin test, no text written
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <cstdlib>
#include <random>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "editors/frmjyugyo.h"
#include "platform/qt/twips.h"
#include "tests/common/school_builder.h"

namespace {

using namespace hm;

constexpr int kClasses = 60, kPerClass = 20;

void ensureApp() {
  if (QApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "hm_bench_views";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  Twips::setDpiOverride(96);
}

void buildSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  gUndo = UndoState{};
  gUi = UiState{};
  gUi.GuideFlg[0] = 1;
  gOpt.GUIDEMSG = 1;
  std::mt19937 rng(20261217);
  SchoolBuilder b(6, 7);
  for (int c = 0; c < kClasses; ++c) gData.ClassTbl[b.addClass()].Name = std::to_string(c + 1) + "組";
  for (int r = 0; r < kClasses; ++r) gData.RoomTbl[b.addRoom()].Name = std::to_string(r + 1) + "組";
  for (int l = 0; l < 25; ++l) gData.LessonTbl[b.addSubject()].Name = "科目" + std::to_string(l + 1);
  for (int t = 0; t < 90; ++t) gData.TeachTbl[b.addTeacher()].Name = "先生" + std::to_string(t + 1);
  for (int c = 1; c <= kClasses; ++c)
    for (int k = 0; k < kPerClass; ++k) {
      const int16_t j = b.addLesson(static_cast<int16_t>(c), static_cast<int16_t>(c),
                                    static_cast<int16_t>(1 + (k + c) % 25), static_cast<int16_t>(1 + rng() % 90),
                                    std::vector<int>(1 + rng() % 6, 1));
      gData.JyugyoTbl[j].Jid = "ID" + std::to_string(j);
      if (rng() % 3 == 0) SchoolBuilder::placeJ(j, 1, 1 + rng() % 6, 1 + rng() % 7, rng() % 2 == 0);
    }
  sItteInit();
  sKomaGridSET();
}

frmJyugyo* openWindow() {
  ensureApp();
  buildSchool();
  auto* w = new frmJyugyo;
  w->Show();
  QApplication::processEvents();
  return w;
}

void BM_JyugyoFullRedraw(benchmark::State& state) {
  QPointer<frmJyugyo> w = openWindow();
  const int64_t before = w->cellWrites();
  for (auto _ : state) w->Form_DblClick();
  state.counters["lessons"] = gData.JyugyoCnt;
  state.counters["cells_per_paint"] =
      static_cast<double>(w->cellWrites() - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  w->Unload();
}
BENCHMARK(BM_JyugyoFullRedraw)->Unit(benchmark::kMillisecond);

void BM_JyugyoRepaint(benchmark::State& state) {
  QPointer<frmJyugyo> w = openWindow();
  w->Form_Paint();
  const int64_t before = w->cellWrites();
  for (auto _ : state) w->Form_Paint();
  state.counters["cells_per_paint"] =
      static_cast<double>(w->cellWrites() - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  w->Unload();
}
BENCHMARK(BM_JyugyoRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
