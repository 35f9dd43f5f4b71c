// Cost of refreshing every open view (sAllFormReDisp) with the four master
// tile lists open in their attribute view, on a school of 60 classes, 60
// rooms, 24 subjects and 40 teachers with a week of 6 days × 7 periods and
// most pieces placed. Each tile of a page is laid out and drawn, with its
// lesson-load count. Target: under 50 ms.
//
// And the class detail sheet's grid in adjust mode on a full week of 12 days
// × 16 periods: every cell drawn with its texts and rated for its frame.
// Target: under 20 ms.
//
// And the teacher sheet's grid repainted as the hover changes, with the
// change frames of all 400 remembered undo steps (ITTEVIEW 2). Target:
// under 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/refresh.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "master/sheetdraw.h"
#include "platform/qt/image_surface.h"
#include "platform/qt/twips.h"
#include "tests/engine/school_builder.h"

namespace {

using namespace hm;
using namespace hm::school;

void ensureApp() {
  if (QApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "hm_bench_master";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  Twips::setDpiOverride(96);
}

void buildSchool() {
  sDataInit();
  week(6, 7);
  for (int i = 1; i <= 60; ++i) {
    gData.ClassTbl[addClass()].Name = std::to_string(i / 10 + 1) + "年" + std::to_string(i) + "組";
    gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
  }
  for (int i = 1; i <= 24; ++i) gData.LessonTbl[addSubject()].Name = "科目" + std::to_string(i);
  for (int i = 1; i <= 40; ++i) gData.TeachTbl[addTeacher()].Name = "先生" + std::to_string(i);
  // Per class six lessons of five single pieces, placed day by day.
  for (int c = 1; c <= 60; ++c)
    for (int k = 0; k < 6; ++k) {
      const int16_t j = addJyugyo(c, c, 1 + (c + k) % 24, 1 + (c * 3 + k) % 40, {1, 1, 1, 1, 1});
      for (int p = 1; p <= 5; ++p) placeJ(j, p, p, k + 1);
    }
  rebuild();
  UiState& u = gUi;
  u.ZokuseiC = u.ZokuseiR = u.ZokuseiL = u.ZokuseiT = 1;
  for (int f : {11, 12, 13, 14}) u.GuideFlg[f] = 1;
}

void BM_AllFormReDispFourLists(benchmark::State& state) {
  ensureApp();
  buildSchool();
  sMainwinInit();
  sMasterInit();
  auto* main = new mdi2018;
  main->resize(1600, 1000);
  main->show();
  for (const char* n : {"frmClassA", "frmRoomA", "frmLessonA", "frmTeachA"}) sFormOpen(n);
  for (auto _ : state) sAllFormReDisp();
  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2018") unloadForm(f.id);
  delete main;
}
BENCHMARK(BM_AllFormReDispFourLists)->Unit(benchmark::kMillisecond);

void BM_ClassSheetAdjustPaint(benchmark::State& state) {
  ensureApp();
  sDataInit();
  week(12, 16);
  const int16_t c = addClass();
  for (int i = 1; i <= 12; ++i) {
    gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
    gData.LessonTbl[addSubject()].Name = "科目" + std::to_string(i);
    gData.TeachTbl[addTeacher()].Name = "先生" + std::to_string(i);
  }
  // Twelve lessons of sixteen single pieces, one a day each: every cell holds a piece.
  for (int k = 1; k <= 12; ++k) {
    const int16_t j = addJyugyo(c, k, k, k, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int p = 1; p <= 16; ++p) placeJ(j, p, 1 + (k + p) % 12, p);
  }
  rebuild();
  gOpt.JOHOV = 0;
  ImageSurface s(QSize(Twips::toPixels(3980), Twips::toPixels(2720)));
  SheetPaint p;
  p.rec = c;
  p.adjust = true;
  p.cellFont = 4;
  for (auto _ : state) sSheetGridDraw(s, p);
}
BENCHMARK(BM_ClassSheetAdjustPaint)->Unit(benchmark::kMillisecond);

void BM_TeachSheetHoverPaint(benchmark::State& state) {
  ensureApp();
  sDataInit();
  sItteInit();
  week(12, 16);
  const int16_t t = addTeacher();
  for (int i = 1; i <= 16; ++i) {
    gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
    gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
    gData.LessonTbl[addSubject()].Name = "科目" + std::to_string(i);
  }
  std::vector<int16_t> lessons;
  for (int k = 1; k <= 16; ++k) {
    const int16_t j = addJyugyo(k, k, k, t, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int d = 1; d <= 12; ++d) placeJ(j, d, d, k);
    lessons.push_back(j);
  }
  rebuild();
  gUndo.ItteMode = kItteUnlimited;
  gUndo.ItteView = 2;
  for (int i = 0; i < 400; ++i) {
    sItteStepOpen();
    sItteKiokuJyu(lessons[i % lessons.size()]);
  }
  gOpt.JOHOV = 0;
  ImageSurface s(QSize(Twips::toPixels(3980), Twips::toPixels(2720)));
  SheetPaint p;
  p.kind = SheetKind::Teach;
  p.rec = t;
  p.adjust = true;
  p.cellFont = 4;
  int i = 0;
  for (auto _ : state) {
    p.hoverNo = lessons[++i % lessons.size()];  // the piece under the mouse changed
    p.hoverKind = 1;
    sSheetGridDraw(s, p);
  }
}
BENCHMARK(BM_TeachSheetHoverPaint)->Unit(benchmark::kMillisecond);

}  // namespace
