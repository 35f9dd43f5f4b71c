// Cost of a full repaint of the overview grid ＡＩ一覧表示: a school of 60
// classes with a week of 6 days × 7 periods, nearly every slot placed (single
// pieces, two-period blocks and lesson groups), all 60 class rows and 42
// slot columns shown at once. Each iteration draws every cell (the piece
// lookup, the severity rating and the change test per piece, background
// picture, texts, frames), the remaining-piece strip and the auxiliary
// strip, as the window's paint does.
//
//   BM_TenallRepaintRecording   the drawing logic alone (recording surface)
//   BM_TenallRepaintImage       painted into the window's backing images
//   BM_TenallRepaintImagePart   the same for the partial view of 10 rows and
//                               18 columns in a window of the default size
//
// Manual adjustment on the same school, partial view:
//   BM_TenallDragStart          press on a placed piece, the proposal search of
//                               the drag start and the preview of its row
//   BM_TenallDropRepaint        press, drop on a slot where the piece moves
//                               (pushing out what stands there), rebuild and
//                               full repaint; the undo between runs is not timed
//
// The auxiliary grid 補助一覧表示 over the same drawer and school:
//   BM_TenavRepaintTeachWhole   full repaint of the whole teacher list, every
//                               column (its paint: the grid alone)
//   BM_TenavPointerMove         a pointer move with nothing grabbed: the
//                               tooltip of the cell; counter "drawn" is what
//                               it drew (nothing)
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "common/globals.h"
#include "common/itte.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/tenaosi.h"
#include "common/komagrid.h"
#include "platform/qt/image_surface.h"
#include "platform/qt/twips.h"
#include "tests/common/school_builder.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall.h"
#include "views/grids/tenav.h"

namespace {

using namespace hm;

constexpr int kDays = 6, kPeriods = 7, kClasses = 60;

void ensureGuiApp() {
  if (QGuiApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "hm_bench_views";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
  Twips::setDpiOverride(96);
  // The surfaces draw in the window face (platform/qt/appfont.h) on their own.
}

void buildSchool() {
  gData = TimetableData{};
  gOpt = OptionData{};
  gUndo = UndoState{};
  std::mt19937 rng(20261217);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  SchoolBuilder b(kDays, kPeriods);
  for (int p = 1; p <= kPeriods; ++p) gData.JigenLabel[p] = std::to_string(p);
  const char* const days[] = {"", "月", "火", "水", "木", "金", "土"};
  for (int d = 1; d <= kDays; ++d) gData.YoubiLabel[d] = days[d];
  for (int i = 0; i < kClasses; ++i) gData.ClassTbl[b.addClass(2)].Name = std::to_string(i / 10 + 1) + "年" + std::to_string(i % 10 + 1) + "組";
  for (int i = 0; i < 60; ++i) gData.RoomTbl[b.addRoom(2)].Name = "教室" + std::to_string(i + 1);
  for (int i = 0; i < 20; ++i) gData.LessonTbl[b.addSubject()].Name = "科目" + std::to_string(i + 1);
  for (int i = 0; i < 120; ++i) gData.TeachTbl[b.addTeacher(2)].Name = "先生" + std::to_string(i + 1);

  // Every class: 3 slots for a lesson group shared with its neighbour, the
  // rest single pieces and two-period blocks, placed day by day.
  for (int16_t c = 1; c <= kClasses; ++c) {
    int d = 1, p = 1;
    auto next = [&](int len) {
      if (p + len - 1 > kPeriods) {
        ++d;
        p = 1;
      }
      const int at = p;
      p += len;
      return at;
    };
    while (d <= kDays) {
      const int len = rnd(1, 3) == 1 ? 2 : 1;
      const int at = next(len);
      if (d > kDays) break;
      const int16_t j = b.addLesson(c, static_cast<int16_t>(rnd(1, 60)), static_cast<int16_t>(rnd(1, 20)),
                                    static_cast<int16_t>(rnd(1, 120)), {len});
      if (rnd(1, 10) > 1) b.placeJ(j, 1, d, at);  // a few stay unplaced
    }
  }
  for (int16_t c = 1; c + 1 <= kClasses; c += 2) {
    const uint32_t piece1 = 1;
    const int16_t g = b.addGroup({{c, static_cast<int16_t>(rnd(1, 60)), 1, static_cast<int16_t>(rnd(1, 120)), piece1},
                                  {static_cast<int16_t>(c + 1), static_cast<int16_t>(rnd(1, 60)), 2,
                                   static_cast<int16_t>(rnd(1, 120)), piece1}},
                                 {1});
    gData.SJyugyoTbl[g].Name = "選択" + std::to_string(g);
  }
  sKomaGridSET();
  sNarabiSET();
  sSlotNoSET();
}

void setView(TenallGrid& grid, bool whole = true) {
  TenallVars& v = gTenall;
  v = TenallVars{};
  v.ViewKind = kTenallClass;
  v.Xdiff = whole ? 14170 / 43 : 14170 / 19;
  v.Ydiff = whole ? 5400 / 61 : 454;
  v.aida = whole ? 4 : 18;
  v.XMAX = static_cast<int16_t>(whole ? kDays * kPeriods : 18);
  v.YMAX = static_cast<int16_t>(whole ? kClasses : 10);
  v.Check1 = {1, 1, 0, 0};
  v.iLcnt = 2;
  gGrid.DISP2 = 1;
  grid.sRoomRowsSET();
}

void repaint(TenallGrid& grid) {
  grid.sGridDisp();
  grid.Disp0(0);
  grid.sHojoReDisp(1);
}

void BM_TenallRepaintRecording(benchmark::State& state) {
  ensureGuiApp();
  buildSchool();
  RecordingSurface pic1(14170, 5400), pic2(14170, 400), pic3(4622, 500);
  TenallGrid grid(gTenall, pic1, pic2, pic3);
  setView(grid);
  for (auto _ : state) {
    pic1.clear();
    pic2.clear();
    pic3.clear();
    repaint(grid);
    benchmark::DoNotOptimize(pic1.items.data());
  }
  state.SetItemsProcessed(state.iterations() * (kDays * kPeriods + 1) * (kClasses + 1));
}
BENCHMARK(BM_TenallRepaintRecording)->Unit(benchmark::kMillisecond);

void BM_TenallRepaintImage(benchmark::State& state) {
  ensureGuiApp();
  buildSchool();
  ImageSurface pic1(QSize(14170 / 15, 5400 / 15)), pic2(QSize(14170 / 15, 400 / 15)), pic3(QSize(4622 / 15, 500 / 15));
  TenallGrid grid(gTenall, pic1, pic2, pic3);
  setView(grid);
  pic1.FontSize = grid.fStdFont();
  for (auto _ : state) {
    repaint(grid);
    benchmark::DoNotOptimize(pic1.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * (kDays * kPeriods + 1) * (kClasses + 1));
}
BENCHMARK(BM_TenallRepaintImage)->Unit(benchmark::kMillisecond);

// The window's backing images of the partial view in a window of the default size.
struct PartView {
  ImageSurface pic1{QSize(14170 / 15, 5450 / 15)}, pic2{QSize(14170 / 15, 1830 / 15)}, pic3{QSize(7480 / 15, 809 / 15)};
  TenallGrid grid{gTenall, pic1, pic2, pic3};
  PartView() {
    setView(grid, false);
    pic1.FontSize = grid.fStdFont();
  }
};

void BM_TenallRepaintImagePart(benchmark::State& state) {
  ensureGuiApp();
  buildSchool();
  PartView view;
  TenallGrid& grid = view.grid;
  ImageSurface& pic1 = view.pic1;
  for (auto _ : state) {
    repaint(grid);
    benchmark::DoNotOptimize(pic1.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * 19 * 11);
}
BENCHMARK(BM_TenallRepaintImagePart)->Unit(benchmark::kMillisecond);

// A placed single piece of a class near the middle of the list: its class,
// day and period.
struct Pressed {
  int cls = 0, day = 0, period = 0;
};
Pressed fPlacedPiece() {
  for (int c = kClasses / 2; c <= kClasses; ++c)
    for (int d = 1; d <= kDays; ++d)
      for (int p = 1; p <= kPeriods; ++p) {
        const KomaSlotNo& n = gData.KomaSlotNoC[c][slotIndex(d, p)];
        if (n.SlotStat[1] == 10) return {c, d, p};
      }
  return {};
}

void BM_TenallDragStart(benchmark::State& state) {
  ensureGuiApp();
  buildSchool();
  PartView view;
  TenallGrid& grid = view.grid;
  ImageSurface& pic1 = view.pic1;
  const Pressed at = fPlacedPiece();
  gTenall.Ystart = static_cast<int16_t>(at.cls);
  gTenall.DragIconSet = true;
  int16_t f = 0, p = 0;
  for (auto _ : state) {
    sKomaGrab(kRowClass, at.cls, 1, at.day, at.period, 0);
    sDragTeian(f, p);
    grid.sDragPreview();
    benchmark::DoNotOptimize(pic1.image().constBits());
  }
  state.counters["free"] = f;
  state.counters["push"] = p;
}
BENCHMARK(BM_TenallDragStart)->Unit(benchmark::kMillisecond);

void BM_TenallDropRepaint(benchmark::State& state) {
  ensureGuiApp();
  buildSchool();
  sItteInit();
  gUndo.ItteMode = 1;
  PartView view;
  TenallGrid& grid = view.grid;
  ImageSurface& pic1 = view.pic1;
  const Pressed at = fPlacedPiece();
  gTenall.Ystart = static_cast<int16_t>(at.cls);
  // A slot of its row where the piece moves, pushing out what is there.
  sKomaGrab(kRowClass, at.cls, 1, at.day, at.period, 0);
  int16_t f = 0, p = 0;
  sDragTeian(f, p);
  DropPlace to{kRowClass, at.cls, 1, 0, 0};
  for (int d = 1; d <= kDays && to.day == 0; ++d)
    for (int q = 1; q <= kPeriods && to.day == 0; ++q)
      if ((d != at.day || q != at.period) && (gRiyuGrid[slotIndex(d, q)] == 0 || gRiyuGrid[slotIndex(d, q)] == 20))
        to.day = d, to.period = q;
  if (to.day == 0) {
    state.SkipWithError("no slot to move to");
    return;
  }
  for (auto _ : state) {
    sKomaGrab(kRowClass, at.cls, 1, at.day, at.period, 0);
    const DropResult r = sKomaDrop(to);
    repaint(grid);
    benchmark::DoNotOptimize(pic1.image().constBits());
    state.PauseTiming();
    if (r.end == DropEnd::Moved) sItteModosu();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TenallDropRepaint)->Unit(benchmark::kMillisecond);

void setTenavTeachWhole(TenallGrid& grid) {
  TenallVars& v = gTenav.grid;
  v = TenavVars{}.grid;
  v.ViewKind = kTenallTeach;
  v.XMAX = static_cast<int16_t>(kDays * kPeriods);
  v.YMAX = static_cast<int16_t>(gData.TeachCnt);
  v.Xdiff = 14170 / (v.XMAX + 1);
  v.Ydiff = std::max(6210 / (v.YMAX + 1), 1);
  v.aida = 2;
  v.Check1 = {1, 1, 0, 0};
  v.iLcnt = 2;
  grid.sRoomRowsSET();
}

void BM_TenavRepaintTeachWhole(benchmark::State& state) {
  ensureGuiApp();
  buildSchool();
  ImageSurface pic1(QSize(14170 / 15, 6210 / 15)), unused2(QSize(1, 1)), unused3(QSize(1, 1));
  TenallGrid grid(gTenav.grid, pic1, unused2, unused3);
  setTenavTeachWhole(grid);
  pic1.FontSize = grid.fStdFont();
  for (auto _ : state) {
    grid.sGridDisp();
    benchmark::DoNotOptimize(pic1.image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * (kDays * kPeriods + 1) * (gData.TeachCnt + 1));
}
BENCHMARK(BM_TenavRepaintTeachWhole)->Unit(benchmark::kMillisecond);

void BM_TenavPointerMove(benchmark::State& state) {
  ensureGuiApp();
  buildSchool();
  RecordingSurface pic1(14170, 6210), pic2(1, 1), pic3(1, 1);
  TenallGrid grid(gTenav.grid, pic1, pic2, pic3);
  setTenavTeachWhole(grid);
  TenallVars& v = gTenav.grid;
  int16_t c = 1;
  for (auto _ : state) {
    v.iDropCol = c;
    v.iDropRow = static_cast<int16_t>(1 + c % v.YMAX);
    c = static_cast<int16_t>(c % v.XMAX + 1);
    benchmark::DoNotOptimize(grid.fPic1TipText());
  }
  state.counters["drawn"] = static_cast<double>(pic1.items.size() + pic2.items.size() + pic3.items.size());
}
BENCHMARK(BM_TenavPointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
