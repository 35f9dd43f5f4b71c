// The bulk input of lesson records over a whole school year: 60 classes,
// 5 days of 8 periods, every slot filled, from a current-format and from an
// old-format timetable.
#include <benchmark/benchmark.h>

#include <string>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenjisu.h"
#include "annual/core/nenout.h"
#include "annual/core/nenprint.h"
#include "annual/core/nenrange.h"
#include "annual/core/nenttread.h"
#include "common/records.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace {

using namespace hm;

constexpr int kClasses = 60, kDays = 5, kPeriods = 8;

// Answers the end message of a print without a window.
ScriptedDialogs quiet;

// Resets the annual globals and fills them with one timetable, in the current or the old format.
// The names, maps and calendar are the same for both, so the two runs differ only in how the
// lessons are stored.
void makeYear(bool current) {
  gNen = NenData{};
  gNenTt = NenTtData{};
  sNenRecordClear();
  gNen.head.year = 2024;
  gNen.head.days = kDays;
  gNen.head.periods = kPeriods;
  for (int d = 1; d <= kDays; ++d) gNen.week.weekday[d] = static_cast<int16_t>(d - 1);
  sNenSlotTableSET([](int d, int p) { return d <= kDays && p <= kPeriods; });
  subNenCalendarMake(2024);
  NenNameList& l = gNen.names;
  // Names are read by number from 1, as l.cls[c] is below, so these push_backs count on a fresh
  // list already holding an entry 0.
  for (int c = 1; c <= kClasses; ++c) l.cls.push_back("クラス" + std::to_string(c));
  l.clsCount = kClasses;
  for (int s = 1; s <= 30; ++s) l.subject.push_back("科目" + std::to_string(s));
  l.subjectCount = 30;
  for (int t = 1; t <= 90; ++t) l.teacher.push_back("先生" + std::to_string(t));
  l.teacherCount = 90;
  // The maps send each number to itself, so timetable numbers and name list numbers agree. The
  // extra element is for the unused index 0.
  l.mapCls.assign(kClasses + 1, 0);
  for (int c = 1; c <= kClasses; ++c) l.mapCls[c] = static_cast<int16_t>(c);
  l.mapSubject.assign(31, 0);
  for (int s = 1; s <= 30; ++s) l.mapSubject[s] = static_cast<int16_t>(s);
  l.mapTeacher.assign(91, 0);
  for (int t = 1; t <= 90; ++t) l.mapTeacher[t] = static_cast<int16_t>(t);
  if (current) {
    gNen.week.format = NenTtFormat::Current;
    gNenTt.clsCount = kClasses;
    gNenTt.cls.resize(kClasses + 2);
    for (int c = 1; c <= kClasses; ++c) gNenTt.cls[c].name = l.cls[c];
    gNenTt.lessons.resize(31);
    for (int k = 1; k <= 30; ++k) {
      gNenTt.lessons[k].subject = static_cast<int16_t>(k);
      // Lesson k goes to teacher 3k, so the 30 lessons use teachers 3, 6 and so on up to 90, the
      // last one in the list.
      gNenTt.lessons[k].teacher = static_cast<int16_t>(k * 3);
    }
    gNenTt.clsPlace.resize(kClasses + 2);
    for (int c = 1; c <= kClasses; ++c)
      for (int d = 1; d <= kDays; ++d)
        for (int p = 1; p <= kPeriods; ++p) {
          NenKomaCell& cell = gNenTt.clsPlace[c][slotIndex(d, p)];
          cell.v[0] = 1;
          // Stays within 1 to 30, the filled part of lessons. Class 1 on day 1, period 1 gives 3 %
          // 30 + 1 = 4, thus subject 4 with teacher 12; the next class has lesson 5 in that slot.
          cell.v[1] = static_cast<int16_t>((c + d + p) % 30 + 1);
          cell.stat[1] = 10;
        }
  } else {
    gNen.week.format = NenTtFormat::Old;
    for (int c = 1; c <= kClasses; ++c)
      for (int code = 1; code <= kDays * 8; ++code)
        gNen.koma.push_back({0, 0, 0, 0, static_cast<int16_t>(c), static_cast<int16_t>((c + code) % 30 + 1),
                             static_cast<int16_t>((c + code) % 90 + 1), static_cast<int16_t>(code)});
  }
}

void BM_BulkInputYear(benchmark::State& state) {
  const bool current = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    // The input writes into gNen, so each round needs an empty year; otherwise it would run over
    // the records of the round before.
    makeYear(current);
    state.ResumeTiming();
    sNenKikanRun(NenKikanKind::Input, {1, 1, 12, 31});
    benchmark::DoNotOptimize(gNen.jisseki[2].entries.data());
  }
}
BENCHMARK(BM_BulkInputYear)->Arg(1)->Arg(0)->ArgNames({"current"})->Unit(benchmark::kMillisecond);

// The teacher matrix of a year of records: 120 teachers (ten of them group
// texts), 60 classes, every period of every lesson day recorded.
void BM_TeacherMatrixYear(benchmark::State& state) {
  makeYear(true);
  sNenKikanRun(NenKikanKind::Input, {1, 1, 12, 31});
  NenNameList& l = gNen.names;
  // The lists grow only after the input has run, so the recorded lessons still name teachers up to
  // 90 and the added entries just widen the matrix.
  for (int t = 91; t <= 110; ++t) l.teacher.push_back("先生" + std::to_string(t));
  for (int g = 0; g < 10; ++g)
    l.teacher.push_back("(先生" + std::to_string(g * 3 + 1) + "、先生" + std::to_string(g * 3 + 2) + ")");
  l.teacherCount = 120;
  // Stops before the ten group texts, which take numbers 111 to 120, while the list's own count
  // above includes them.
  gNen.week.teacherCount = 110;
  gNen.head.kikan.StartIndex = 1;
  gNen.head.kikan.EndIndex = 365;
  for (auto _ : state) {
    NenJisuMatrix m = fNenTeacherMatrix();
    benchmark::DoNotOptimize(m.figure.data());
  }
}
BENCHMARK(BM_TeacherMatrixYear)->Unit(benchmark::kMillisecond);

// The class records of 60 classes over a year, printed on the recording
// target, and the class CSV text of the same classes.
void yearForReports() {
  // Shared by the two report benchmarks and run once before their loops, so neither counts the
  // input in its time.
  makeYear(true);
  sNenKikanRun(NenKikanKind::Input, {1, 1, 12, 31});
  gNen.head.kikan.StartIndex = 1;
  gNen.head.kikan.EndIndex = 365;
  // Marks every class as chosen; the flags are indexed by class number.
  gNen.st.NenSelCls.assign(kClasses + 2, 1);
}

void BM_ClassRecordsYear(benchmark::State& state) {
  yearForReports();
  setDialogService(&quiet);
  for (auto _ : state) {
    // A new target each round keeps the recorded items from piling up over the rounds.
    RecordingPrintTarget t;
    prnNenCls(t);
    benchmark::DoNotOptimize(t.items.data());
  }
  // Takes the scripted answers out again, so they do not stay in force for the benchmarks that
  // follow.
  setDialogService(nullptr);
}
BENCHMARK(BM_ClassRecordsYear)->Unit(benchmark::kMillisecond);

void BM_ClassCsvYear(benchmark::State& state) {
  yearForReports();
  for (auto _ : state) {
    std::string text = fNenCsvClsText();
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ClassCsvYear)->Unit(benchmark::kMillisecond);

}  // namespace
