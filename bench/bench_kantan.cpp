// Reading and registering an easy-setting file for a school of 60 classes:
// about 1,000 lessons and 60 lesson groups, with the duplicate count after it;
// and reading a large file whose every line names a new subject and teacher.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/kantan/kantan.h"
#include "common/kantan/kantanload.h"
#include "common/kantan/kantanreg.h"
#include "common/names/kantanchk.h"
#include "common/names/nameappend.h"
#include "common/runlog.h"
#include "platform/files.h"

namespace {

using namespace hm;

void setUpSchool() {
  sDataInit();
  gData.Nissuu = 5;
  gData.Jigensuu = 6;
  const char* grades[] = {"１年", "２年", "３年"};
  for (int g = 0; g < 3; ++g)
    for (int c = 1; c <= 20; ++c) {
      ClassRec& r = *fNameAppend(gData.ClassTbl, gData.ClassCnt);
      r.Name = std::to_string(g + 1) + "-" + std::to_string(c);
      r.Gakunen = grades[g];
      fNameAppend(gData.RoomTbl, gData.RoomCnt)->Name = r.Name;
    }
  sSlotRowsFit(gData.KomaSlotC, gData.KomaSlotNoC, gData.ClassCnt);
  sSlotRowsFit(gData.KomaSlotR, gData.KomaSlotNoR, gData.RoomCnt);
}

// Per grade: 17 subjects for every class, two group names of ten pairs.
std::string hmxText() {
  std::string t;
  const char* grades[] = {"１年", "２年", "３年"};
  for (const char* g : grades) {
    for (int s = 1; s <= 17; ++s)
      t += std::string(g) + ":科目" + std::to_string(s) + ":先生" + std::to_string(s) + ":" + (s % 3 ? "3" : "4②") +
           ":::\r\n";
    std::string pairs;
    for (int c = 1; c <= 20; c += 2) pairs += (c > 1 ? "," : "") + std::to_string(c) + "-" + std::to_string(c + 1);
    t += std::string(g) + ":音楽,美術:先生20,先生21:2②:芸術:" + pairs + ":\r\n";
    t += std::string(g) + ":体育:先生22,先生23:3:体育:" + pairs + ":\r\n";
  }
  return t;
}

void BM_KantanLoadAndRegister(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("hm_bench_kantan_" + std::to_string(::getpid()) + ".hmx")).string();
  fWriteTextCp932(path, hmxText());
  for (auto _ : state) {
    state.PauseTiming();
    setUpSchool();
    gKantanN = KantanSetting{};
    sLogSet("");
    state.ResumeTiming();
    sKantanLoad(path);
    gKantanN.JyufukuAns = 0;
    sKantanJyuSET();
    sKantanSJyuSET();
    benchmark::DoNotOptimize(fJyufukuCHK());
  }
  state.counters["lessons"] = gData.JyugyoCnt;
  state.counters["groups"] = gData.SJyugyoCnt;
  std::filesystem::remove(path);
}
BENCHMARK(BM_KantanLoadAndRegister)->Unit(benchmark::kMillisecond);

// 20,000 lines, each naming a subject and a teacher not met before, half of
// them in one group: every entry is looked up among all the names read so far.
// A cold read: every round starts from fresh tables, as the first read of a
// session does (tables a previous round grew would hide their growing).
void BM_KantanLoadLarge(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string path =
      (std::filesystem::temp_directory_path() / ("hm_bench_kantan_large_" + std::to_string(::getpid()) + ".hmx"))
          .string();
  std::string text;
  for (int i = 1; i <= lines; ++i)
    text += "１年:科目" + std::to_string(i) + ":先生" + std::to_string(i) + ":3:" + (i % 2 ? "選択" : "") + "::\r\n";
  fWriteTextCp932(path, text);
  for (auto _ : state) {
    state.PauseTiming();
    gData = TimetableData{};
    setUpSchool();
    gKantanN = KantanSetting{};
    state.ResumeTiming();
    sKantanLoad(path);
  }
  state.counters["rows"] = static_cast<double>(gKantanN.KantanN.size());
  state.counters["subjects"] = gData.LessonCnt;
  std::filesystem::remove(path);
}
BENCHMARK(BM_KantanLoadLarge)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
