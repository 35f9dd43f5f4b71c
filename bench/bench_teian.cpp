// Opening the proposal window 提案の表示 on a placed piece of the 40-class
// half-filled school (bench/half_school.h), offscreen: the searches of the
// opening at SIKO 6 (a shallow and a deep pass; the shallow result is kept
// when the deep one finds fewer slots), the first paints of the grid and the
// texts, then the window closed. One iteration per placed block in turn, so
// that pieces of every kind of neighbourhood are measured.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <cstdlib>

#include "bench/half_school.h"
#include "common/autoreport.h"
#include "proposals/frmteian.h"
#include "platform/qt/twips.h"

namespace {

using namespace hm;

void ensureApp() {
  if (QApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "hm_bench_views";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  Twips::setDpiOverride(96);
}

std::vector<KomaNode> placedBlocks() {
  std::vector<KomaNode> out;
  for (int j = 1; j <= gData.JyugyoCnt; ++j) {
    const JyugyoRec& r = gData.JyugyoTbl[j];
    for (int k = 1; k <= r.KomaCnt; ++k)
      if (r.BlockId[k] == k && r.Day[k] > 0) {
        KomaNode n;
        n.Kind = 1;
        n.Idx = static_cast<int16_t>(j);
        n.BlockHead = n.KomaNo = static_cast<int16_t>(k);
        n.BlockLen = fJyuBlockLen(r, k);
        n.Day = r.Day[k];
        n.Period = r.Period[k];
        out.push_back(n);
      }
  }
  return out;
}

void BM_TeianOpen(benchmark::State& state) {
  ensureApp();
  hm::bench::buildHalfSchool();
  gOpt.SIKO = 6;
  gOpt.TEIANV = 0;
  gUi.GuideFlg.fill(1);
  gPlace.TimeLeft = 30000;
  const std::vector<KomaNode> pieces = placedBlocks();
  size_t next = 0;
  for (auto _ : state) {
    TeianMode = 1;
    gSearch.TeianKoma = pieces[next++ % pieces.size()];
    QPointer<frmTEIAN> w = new frmTEIAN;
    w->Show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w->state().iTeianSu);
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["pieces"] = static_cast<double>(pieces.size());
  TeianMode = 0;
  gStatus.TeianState = 0;
}
BENCHMARK(BM_TeianOpen)->Unit(benchmark::kMillisecond);

}  // namespace
