// The lesson-hour checks before a run on a school of 60 classes, 120
// teachers, 40 subjects, about 900 lessons and 100 lesson groups, with every
// option that makes them look at lessons and groups switched on.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "common/globals.h"
#include "common/runlog.h"
#include "engine/checks/hours/jisuchk.h"

namespace hm {
namespace {

void buildSchool() {
  std::mt19937 rng(60120);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  TimetableData& d = gData;
  d = TimetableData{};
  d.Nissuu = 5;
  d.Jigensuu = 6;
  d.ClassCnt = 60;
  d.TeachCnt = 120;
  d.LessonCnt = 40;
  d.RoomCnt = 20;
  d.ClassTbl.assign(d.ClassCnt + 2, ClassRec{});
  d.TeachTbl.assign(d.TeachCnt + 2, TeachRec{});
  d.LessonTbl.assign(d.LessonCnt + 2, LessonRec{});
  d.RoomTbl.assign(d.RoomCnt + 2, RoomRec{});
  for (int c = 1; c <= d.ClassCnt; ++c) d.ClassTbl[c].Name = std::to_string(c / 10 + 1) + "年" + std::to_string(c) + "組";
  for (int s = 1; s <= d.LessonCnt; ++s) {
    d.LessonTbl[s].Name = "科目" + std::to_string(s);
    d.LessonTbl[s].TwoPerDay = static_cast<int16_t>(s % 7 == 0);
  }
  for (int t = 1; t <= d.TeachCnt; ++t) {
    d.TeachTbl[t].Name = "先生" + std::to_string(t);
    const int days = t % 10 == 0 ? 3 : 5;
    for (int dd = 1; dd <= days; ++dd)
      for (int p = 1; p <= 6; ++p) d.TeachTbl[t].Grid.at(dd, p) = 1;
  }
  auto blocks = [&](auto& r, int pieces) {
    r.KomaCnt = static_cast<int16_t>(pieces);
    for (int j = 1; j <= pieces; ++j) {
      r.BlockHead[j] = static_cast<int16_t>(j);
      r.BlockId[j] = static_cast<int16_t>(j % 2 == 0 && rnd(0, 3) == 0 ? j - 1 : j);
    }
  };
  d.JyugyoTbl.assign(1, JyugyoRec{});
  for (int c = 1; c <= d.ClassCnt; ++c)
    for (int k = 0; k < 15; ++k) {
      JyugyoRec r;
      r.Class = static_cast<int16_t>(c);
      r.Lesson = static_cast<int16_t>(rnd(1, d.LessonCnt));
      r.Teach = static_cast<int16_t>(rnd(1, d.TeachCnt));
      r.Room = static_cast<int16_t>(rnd(0, d.RoomCnt));
      blocks(r, rnd(1, 6));
      d.JyugyoTbl.push_back(r);
    }
  d.JyugyoCnt = static_cast<int16_t>(d.JyugyoTbl.size() - 1);
  d.SJyugyoTbl.assign(1, SJyugyoRec{});
  for (int g = 1; g <= 100; ++g) {
    SJyugyoRec r;
    r.Name = "選択" + std::to_string(g);
    blocks(r, rnd(1, 4));
    r.RowCnt = static_cast<int16_t>(rnd(2, 10));
    const int cls = rnd(1, d.ClassCnt - 4);
    for (int k = 1; k <= r.RowCnt; ++k) {
      SRow& row = r.Rows[k];
      row.Class = static_cast<int16_t>(cls + rnd(0, 3));
      row.Lesson = static_cast<int16_t>(rnd(1, d.LessonCnt));
      row.Teach = static_cast<int16_t>(rnd(1, d.TeachCnt));
      row.Room = static_cast<int16_t>(rnd(1, d.RoomCnt));
      for (int j = 1; j <= r.KomaCnt; ++j) row.KomaMark.setChar(j, "○");
    }
    d.SJyugyoTbl.push_back(r);
  }
  d.SJyugyoCnt = static_cast<int16_t>(d.SJyugyoTbl.size() - 1);

  gOpt.ONAJI = 1;
  gOpt.ONAJIJSEN = 0;
  gOpt.ABC = 1;
  gOpt.AbcCnt = 10;
  for (int r = 1; r <= 10; ++r)
    gOpt.AbcTbl[r] = {0, static_cast<int16_t>(r), static_cast<int16_t>(r + 10), static_cast<int16_t>(r % 3 ? r + 20 : 0)};
  gRun.DetailCheck = 1;
  gRun.StopReq = kStopGoOn;
}

// Arg: ONAJIJS (1 lessons and groups apart, 0 together).
void BM_ClsJisuCHK(benchmark::State& state) {
  buildSchool();
  gOpt.ONAJIJS = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    sLogSet("");
    fClsJisuCHK();  // ends with the same-day check
  }
  state.counters["log_bytes"] = static_cast<double>(sLogText().size());
  sLogSet("");
}
BENCHMARK(BM_ClsJisuCHK)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TeaJisuCHK(benchmark::State& state) {
  buildSchool();
  gOpt.ONAJIJS = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    sLogSet("");
    fTeaJisuCHK();
  }
  state.counters["log_bytes"] = static_cast<double>(sLogText().size());
  sLogSet("");
}
BENCHMARK(BM_TeaJisuCHK)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
