// The year change on a school of 60 classes (grades 1-3, 20 each), 60 rooms,
// 120 teachers and 3,000 pieces (500 lessons of 6): the move-up, the removal
// of the leaving grade, 20 new classes and rooms, the lessons kept. Target:
// under 0.3 s.
#include <benchmark/benchmark.h>

#include <string>

#include "common/datainit.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/names/nendo.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"

namespace {

using namespace hm;

// Builds the whole school anew for each round. Slots are derived from the placed pieces, so
// sKomaGridSET comes last, after every placeJ.
void setUpSchool() {
  sDataInit();
  sItteInit();
  gUndo.ItteMode = kItteOff;
  SchoolBuilder b(5, 6);
  const char* grades[] = {"１年", "２年", "３年"};
  for (int g = 0; g < 3; ++g)
    for (int c = 1; c <= 20; ++c) {
      const std::string name = std::to_string(g + 1) + "-" + std::to_string(c);
      const int16_t k = b.addClass(), r = b.addRoom();
      gData.ClassTbl[k].Name = name;
      gData.ClassTbl[k].Gakunen = grades[g];
      gData.ClassTbl[k].HomeRoom = r;
      gData.RoomTbl[r].Name = name;
      gData.RoomTbl[r].Gakunen = grades[g];
    }
  for (int s = 0; s < 10; ++s) b.addSubject();
  for (int t = 0; t < 120; ++t) {
    const int16_t i = b.addTeacher();
    gData.TeachTbl[i].Gakunen = grades[t % 3];
    // Teachers 1 to 60 get the class of the same number as home class; t counts from 0 and
    // ClassTbl from 1, hence t + 1. The grade above cycles by t % 3 while classes change grade
    // every 20, so the two often differ: t = 1 has the second grade but class 1-2.
    if (t < 60) gData.TeachTbl[i].HomeClassName = Trim(gData.ClassTbl[t + 1].Name);
  }
  for (int j = 0; j < 500; ++j) {
    const int16_t cls = static_cast<int16_t>(j % 60 + 1);
    // 500 lessons over 60 classes give classes 1 to 20 nine lessons and the others eight.
    const int16_t l = b.addLesson(cls, cls, static_cast<int16_t>(j % 10 + 1), static_cast<int16_t>(j % 120 + 1),
                                  {1, 1, 1, 1, 1, 1});
    // The period moves on by one after each pass over the 60 classes and wraps after six: lessons
    // 0 to 59 take period 1, lessons 480 to 499 take 8 % 6 + 1 = 3.
    for (int k = 1; k <= 6; ++k) SchoolBuilder::placeJ(l, k, k <= 5 ? k : 1, (j / 60) % 6 + 1);
  }
  sKomaGridSET();
}

// Lets the year change run unattended: every question is answered No and every text prompt gets
// 20, whatever it asks.
class Answers : public DialogService {
public:
  MsgAnswer msgBox(const MsgBoxRequest&) override { return MsgAnswer::No; }
  std::string inputBox(const std::string&, const std::string&, const std::string&) override { return "20"; }
  std::string fileDialog(const FileDialogRequest&) override { return ""; }
  bool colorDialog(int32_t&) override { return false; }
};

void BM_NendoCHG(benchmark::State& state) {
  Answers answers;
  // Declared after answers, so it is destroyed first and never outlives the object it points to.
  ScopedDialogService scoped(&answers);
  for (auto _ : state) {
    state.PauseTiming();
    // The year change alters the tables it works on, so a second round without this would start
    // from a school already moved up.
    setUpSchool();
    state.ResumeTiming();
    NendoCHG();
    sKomaGridSET();
    benchmark::DoNotOptimize(gData.ClassCnt);
  }
  // 40 moved up and 20 new.
  state.counters["classes"] = gData.ClassCnt;
}
BENCHMARK(BM_NendoCHG)->Unit(benchmark::kMillisecond);

}  // namespace
