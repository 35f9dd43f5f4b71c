// Cost of the class list (print kind 8) of a generated school of 60 classes
// over 6 days × 7 periods, lessons placed first-fit, with the elective and
// physical-education groups across classes: plain and with all details.
// The drawing logic on the recording target, the whole document printed to
// a PDF file, and the preview of the last page (which draws pages 1..n).
#include "bench/school_gen.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "common/globals.h"
#include "common/komagrid.h"
#include "common/print/prnsettings.h"
#include "platform/qt/qt_printer.h"
#include "print/engine/lists/prnlist.h"
#include "print/engine/lists/prnlistall.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"
#include "tests/platform_qt/qt_app.h"

namespace {

using namespace hm;

void school() {
  static bool built = false;
  if (built) return;
  built = true;
  gen::sSchoolGen(60, 7);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
  gPrnSet = PrintSettings{};
  prnSetteiLoad(false);
  gPrnSet.Orientation = 2;
  gPrnSet.PrnBANGO = 8;
  gPrnRun.TargetList[kPrnClass] = {gData.ClassCnt};
  for (int16_t c = 1; c <= gData.ClassCnt; ++c) gPrnRun.TargetList[kPrnClass].push_back(c);
  sPrnSlotNoSET();
  gPrnRun.PageTitle = "生成時間割( 未保存 )";
}

// A4 landscape in twips, as the PDF printer has it.
RecordingPrintTarget page() { return RecordingPrintTarget(16838 - 720, 11906 - 720, 16838, 11906); }

void drawRecording(benchmark::State& state, bool all) {
  school();
  gPrnSet.PrnALL = all ? 1 : 0;
  gPrnRun.Mode = kPrnToPrinter;
  int pages = 0;
  for (auto _ : state) {
    RecordingPrintTarget t = page();
    all ? prnClsListAll(t, 0) : prnClsList(t, 0);
    pages = gPrnRun.PageNo;
    benchmark::DoNotOptimize(t.items.size());
  }
  state.counters["pages"] = pages;
}
void BM_ClassListDraw(benchmark::State& s) { drawRecording(s, false); }
void BM_ClassListAllDraw(benchmark::State& s) { drawRecording(s, true); }

void printPdf(benchmark::State& state, bool all) {
  school();
  test::ensureQtApp();
  auto prn = std::make_unique<QtPrinters>();
  prn->setCurrent(kPdfPrinterName);
  setPrinterService(prn.get());
  prn->setOrientation(2);
  gPrnSet.PrnALL = all ? 1 : 0;
  gPrnRun.Mode = kPrnToPrinter;
  const QString file = QDir::temp().filePath("hm_bench_prnlist.pdf");
  for (auto _ : state) {
    prn->setPdfFile(file);
    prnPreviewPage(prn->target(), 0);
  }
  setPrinterService(nullptr);
  QFile::remove(file);
}
void BM_ClassListPdf(benchmark::State& s) { printPdf(s, false); }
void BM_ClassListAllPdf(benchmark::State& s) { printPdf(s, true); }

void previewLast(benchmark::State& state, bool all) {
  school();
  gPrnSet.PrnALL = all ? 1 : 0;
  gPrnRun.Mode = kPrnToPrinter;
  RecordingPrintTarget t = page();
  all ? prnClsListAll(t, 0) : prnClsList(t, 0);
  const int16_t last = gPrnRun.PageNo;
  gPrnRun.Mode = kPrnToPreview;
  for (auto _ : state) {
    RecordingPrintTarget picture(16838 - 720, 11906 - 720, 9000, 6400);
    gPrnRun.WantedPage = last;
    gPrnRun.LastPage = last;
    prnPreviewPage(picture, last);
    benchmark::DoNotOptimize(picture.items.size());
  }
  gPrnRun.Mode = kPrnToPrinter;
  state.counters["page"] = last;
}
void BM_ClassListPreviewLast(benchmark::State& s) { previewLast(s, false); }
void BM_ClassListAllPreviewLast(benchmark::State& s) { previewLast(s, true); }

BENCHMARK(BM_ClassListDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassListAllDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassListPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassListAllPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassListPreviewLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassListAllPreviewLast)->Unit(benchmark::kMillisecond);

}  // namespace
