// Reading and writing the timetable file of a school of 60 classes, 30
// rooms, 40 subjects, 120 teachers, about 700 lessons and 40 lesson groups
// with 3000 pieces in all, most of them placed, on a week of 6 days and 7
// periods. The file is about 1 MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/files.h"

namespace hm {
namespace {

template <class Rec>
void placeBlocks(Rec& r, int pieces, int stat0, std::mt19937& rng) {
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  r.KomaCnt = static_cast<int16_t>(pieces);
  for (int j = 1; j <= pieces;) {
    const int len = j < pieces && rnd(0, 4) == 0 ? 2 : 1;
    const bool placed = rnd(0, 9) != 0;
    const int day = placed ? rnd(1, gData.Nissuu) : 0;
    const int period = placed ? rnd(1, gData.Jigensuu - len + 1) : 0;
    for (int k = 0; k < len; ++k, ++j) {
      r.BlockId[j] = static_cast<int16_t>(j - k);
      r.BlockHead[j] = static_cast<int16_t>(j);
      r.Stat[j] = static_cast<int16_t>(stat0 + komaPlaceOf(k, len));
      r.Day[j] = static_cast<int16_t>(day);
      r.Period[j] = static_cast<int16_t>(placed ? period + k : 0);
      if (placed) r.Grid.at(day, period + k) = r.Stat[j];
    }
  }
}

// A seeded school whose derived slot records are rebuilt from its pieces.
void buildSchool() {
  std::mt19937 rng(3000);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  sDataInit();
  sItteInit();
  TimetableData& d = gData;
  d.Nissuu = 6;
  d.Jigensuu = 7;
  for (int dd = 1; dd <= d.Nissuu; ++dd)
    for (int p = 1; p <= d.Jigensuu; ++p) d.SchoolGrid.at(dd, p) = 1;
  for (int k = 1; k <= 6; ++k) d.YoubiLabel[k] = std::string("月火水木金土").substr(3 * (k - 1), 3);
  for (int k = 1; k <= 7; ++k) d.JigenLabel[k] = std::to_string(k);
  d.SchoolName = "ベンチ高等学校";

  auto master = [&](auto& tbl, int16_t& cnt, int n, const std::string& stem) {
    cnt = static_cast<int16_t>(n);
    tbl.assign(n + 2, {});
    for (int i = 1; i <= n; ++i) {
      tbl[i].No = static_cast<int16_t>(i);
      tbl[i].Name = stem + std::to_string(i);
      tbl[i].Ryaku1 = stem + std::to_string(i);
      tbl[i].Ryaku2 = std::to_string(i);
      tbl[i].Syuyou = 1;
      tbl[i].Grid = d.SchoolGrid;
      tbl[i].Color = rnd(0, 0xFFFFFF);
      tbl[i].Comment = "コメント" + std::to_string(i % 7);
    }
  };
  master(d.ClassTbl, d.ClassCnt, 60, "クラス");
  master(d.RoomTbl, d.RoomCnt, 30, "教室");
  master(d.LessonTbl, d.LessonCnt, 40, "科目");
  master(d.TeachTbl, d.TeachCnt, 120, "先生");
  for (int t = 1; t <= d.TeachCnt; ++t) {
    d.TeachTbl[t].HomeClass = static_cast<int16_t>(t <= 60 ? t : 0);
    d.TeachTbl[t].Memo = "メモ";
  }

  int pieces = 0;
  d.SJyugyoTbl.assign(1, SJyugyoRec{});
  for (int g = 1; g <= 40; ++g) {
    SJyugyoRec r;
    r.No = static_cast<int16_t>(g);
    r.Name = "選択" + std::to_string(g);
    r.Grid = d.SchoolGrid;
    r.RowCnt = static_cast<int16_t>(rnd(2, 6));
    r.TextA[0] = "選択";
    for (int k = 1; k <= r.RowCnt; ++k) {
      r.Rows[k] = SRow{static_cast<int16_t>(rnd(1, 60)), static_cast<int16_t>(rnd(1, 30)),
                       static_cast<int16_t>(rnd(1, 40)), static_cast<int16_t>(rnd(1, 120)), "○○○○○○", 0};
      r.TextA[k] = "選" + std::to_string(k);
    }
    placeBlocks(r, 3, kStatGroup, rng);
    pieces += 3;
    d.SJyugyoTbl.push_back(r);
  }
  d.SJyugyoCnt = 40;
  d.JyugyoTbl.assign(1, JyugyoRec{});
  while (pieces < 3000) {
    JyugyoRec r;
    r.No = static_cast<int16_t>(d.JyugyoTbl.size());
    r.Jid = "授業" + std::to_string(r.No);
    r.Grid = d.SchoolGrid;
    r.Class = static_cast<int16_t>(rnd(1, 60));
    r.Room = static_cast<int16_t>(rnd(1, 30));
    r.Lesson = static_cast<int16_t>(rnd(1, 40));
    r.Teach = static_cast<int16_t>(rnd(1, 120));
    const int n = std::min(rnd(1, 6), 3000 - pieces);
    placeBlocks(r, n, kStatLesson, rng);
    pieces += n;
    d.JyugyoTbl.push_back(r);
  }
  d.JyugyoCnt = static_cast<int16_t>(d.JyugyoTbl.size() - 1);
  d.JyugyoTbl.emplace_back();
  d.SJyugyoTbl.emplace_back();
  sKomaGridSET();
}

std::string benchFile() {
  static const std::string path = [] {
    char tmpl[] = "/tmp/hm-bench-hme-XXXXXX";
    const char* dir = ::mkdtemp(tmpl);
    return std::string(dir ? dir : "/tmp") + "/school.hme";
  }();
  return path;
}

void BM_HmeSave(benchmark::State& state) {
  buildSchool();
  const std::string path = benchFile();
  for (auto _ : state) {
    if (fDataSave(path) != 0) state.SkipWithError("save failed");
  }
  std::string bytes;
  fReadBytes(path, bytes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_HmeSave)->Unit(benchmark::kMillisecond);

// The text alone, without the disk.
void BM_HmeText(benchmark::State& state) {
  buildSchool();
  std::string text;
  for (auto _ : state) {
    fHmeText(false, text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_HmeText)->Unit(benchmark::kMillisecond);

void BM_HmeLoad(benchmark::State& state) {
  buildSchool();
  const std::string path = benchFile();
  if (fDataSave(path) != 0) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (fDataLoad(path) != 0) state.SkipWithError("load failed");
  }
  state.counters["pieces"] = 3000;
}
BENCHMARK(BM_HmeLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
