// Writing and reading a year's annual record of 60 classes with 8 periods a
// day: every school day filled for every class.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenttread.h"

namespace {

using namespace hm;

std::string tempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

void makeYear(const std::string& timetable) {
  gNen = NenData{};
  sNenRecordClear();
  sNenTimetableLoad(timetable);
  gNen.head.year = 2024;
  gNen.head.ttPath = timetable;
  gNen.head.days = 5;
  gNen.head.periods = 8;
  for (int d = 1; d <= 5; ++d) gNen.week.weekday[d] = static_cast<int16_t>(d - 1);
  subNenCalendarMake(2024);
  gNen.head.kikan = {"2024/4", "01", "2025/3", "31"};
  NenNameList& l = gNen.names;
  for (int c = 1; c <= 60; ++c) l.cls.push_back("クラス" + std::to_string(c));
  l.clsCount = static_cast<int16_t>(l.cls.size() - 1);
  for (int s = 1; s <= 30; ++s) l.subject.push_back("科目" + std::to_string(s));
  l.subjectCount = static_cast<int16_t>(l.subject.size() - 1);
  for (int t = 1; t <= 90; ++t) l.teacher.push_back("先生" + std::to_string(t));
  l.teacherCount = static_cast<int16_t>(l.teacher.size() - 1);
  for (int d = 1; d <= kNenDayMax; ++d) {
    if (gNen.calendar[d].ttDay <= 0) continue;
    JissekiDayRec& day = gNen.jisseki[d];
    day.source = timetable;
    day.entryCount = 60;
    day.entries.assign(61, {});
    for (int e = 1; e <= 60; ++e)
      for (int p = 1; p <= 8; ++p) {
        day.entries[e].cls = static_cast<int16_t>(e);
        day.entries[e].subject[p] = static_cast<int16_t>((e + p + d) % 30 + 1);
        day.entries[e].teacher[p] = static_cast<int16_t>((e * 3 + p) % 90 + 1);
      }
  }
}

void BM_NenFileWrite(benchmark::State& state) {
  makeYear(std::string(HM_BENCH_DATA) + "/golden.hme");
  const std::string path = tempPath("_year.hmj");
  for (auto _ : state) {
    gNen.st.workPath = path;
    benchmark::DoNotOptimize(subNenFileWrite());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_NenFileWrite)->Unit(benchmark::kMillisecond);

void BM_NenFileRead(benchmark::State& state) {
  makeYear(std::string(HM_BENCH_DATA) + "/golden.hme");
  const std::string path = tempPath("_year_r.hmj");
  gNen.st.workPath = path;
  subNenFileWrite();
  for (auto _ : state) {
    gNen.st.workPath = path;
    subNenFileRead();
    benchmark::DoNotOptimize(gNen.jisseki[8].entries.size());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_NenFileRead)->Unit(benchmark::kMillisecond);

}  // namespace
