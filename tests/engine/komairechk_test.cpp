/*
 * Checks the code that fKomaIreCHK gives a lesson, and fKomaIreCHKSJ a group, for putting a block
 * of n periods at a day and period. 0 means nothing stands against the place, 1 to 4 rate long
 * runs, and larger values name an obstacle. The tests write straight into the grids and slot
 * counts once sKomaGridSET has run.
 */
#include "engine/checks/slot/komairechk.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/komagrid.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Public because the lambdas below reach the members through a KomaIreCHK&, which protected access
// would not allow from a test's derived class.
class KomaIreCHK : public DataTest {
public:
  void SetUp() override {
    DataTest::SetUp();
    b = SchoolBuilder(5, 6);  // after the globals were reset
    c = b.addClass(2);
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
    gData.HiruYasumi = 4;
    sKomaGridSET();
  }
  SchoolBuilder b{5, 6};
  int16_t c = 0, r = 0, l = 0, t = 0;
  SlotGrid& cg() { return gData.ClassTbl[c].Grid; }
  SlotGrid& tg() { return gData.TeachTbl[t].Grid; }
};

TEST_F(KomaIreCHK, LessonCodesAndPenalties) {
  struct Case {
    const char* what;
    std::function<void(KomaIreCHK&)> setup;
    int16_t n, day, period, want;
  };
  // Periods are tested in order, class before teacher within one: teacher at 1 and class at 2 give
  // 10, both at 1 give 30. A fixed piece gives 55 while the class, made for two, holds one, and 40
  // once it holds two. Three periods cost 2, four cost 3, and four from period 1 to the lunch
  // break cost 4.
  const Case cases[] = {
      {"single at the last period", {}, 1, 2, 6, 0},
      {"block ending at P + 1", {}, 2, 2, 6, 30},
      {"no pieces", {}, 0, 2, 1, 30},
      {"teacher forbidden first, class second",
       [](KomaIreCHK& f) { f.tg().at(2, 1) = 90, f.cg().at(2, 2) = 90; }, 2, 2, 1, 10},
      {"class forbidden before the teacher", [](KomaIreCHK& f) { f.cg().at(2, 1) = 91, f.tg().at(2, 1) = 90; }, 1,
       2, 1, 30},
      {"class without a frame", [](KomaIreCHK& f) { f.cg().at(2, 3) = 0; }, 1, 2, 3, 30},
      {"room forbidden", [](KomaIreCHK& f) { gData.RoomTbl[f.r].Grid.at(2, 3) = 99; }, 1, 2, 3, 30},
      {"subject forbidden at the first period", [](KomaIreCHK& f) { gData.LessonTbl[f.l].Grid.at(2, 1) = 90; }, 2,
       2, 1, 20},
      {"subject forbidden only at the second", [](KomaIreCHK& f) { gData.LessonTbl[f.l].Grid.at(2, 2) = 90; }, 2,
       2, 1, 0},
      {"fixed piece, class with room left",
       [](KomaIreCHK& f) { f.cg().at(2, 2) = 21, gData.KomaSlotC[f.c][slotIndex(2, 2)].SlotCnt = 1; }, 1, 2, 2, 55},
      {"fixed piece, class full",
       [](KomaIreCHK& f) { f.cg().at(2, 2) = 21, gData.KomaSlotC[f.c][slotIndex(2, 2)].SlotCnt = 2; }, 1, 2, 2, 40},
      {"unfixed piece of the teacher", [](KomaIreCHK& f) { f.tg().at(2, 2) = 12; }, 1, 2, 2, 5},
      {"fixed piece of the teacher", [](KomaIreCHK& f) { f.tg().at(2, 2) = 40; }, 1, 2, 2, 40},
      {"three periods", {}, 3, 2, 2, 2},
      {"four periods", {}, 4, 2, 2, 3},
      {"four from period 1 to the lunch break", {}, 4, 2, 1, 4},
      {"four from period 1 ending before the lunch break", [](KomaIreCHK&) { gData.HiruYasumi = 5; }, 4, 2, 1, 3},
      {"a neighbouring piece lengthens and counts", [](KomaIreCHK& f) { f.tg().at(2, 2) = 11; }, 2, 2, 3, 2},
      {"a neighbouring other value lengthens only", [](KomaIreCHK& f) { f.tg().at(2, 2) = 57; }, 1, 2, 3, 0},
      {"one neighbouring piece", [](KomaIreCHK& f) { f.tg().at(2, 4) = 30; }, 1, 2, 3, 1},
  };
  for (const Case& k : cases) {
    // The framework has already run SetUp, so each case closes that state and starts anew;
    // otherwise its grid edits would reach the next case.
    TearDown();
    SetUp();
    if (k.setup) k.setup(*this);
    EXPECT_EQ(fKomaIreCHK({c, r, l, t}, 1, k.n, k.day, k.period), k.want) << k.what;
  }
  EXPECT_STREQ(fKomaIreCHKMsg(30), "クラスや教室の授業時間からはみ出します");
}

TEST_F(KomaIreCHK, GroupTestsEachRowAtItsOwnPiecesOnly) {
  const int16_t t2 = b.addTeacher();
  const int16_t g = b.addGroup({{c, r, l, t, 0b01}, {c, r, l, t2, 0b10}}, {2});
  const int16_t none = b.addGroup({{c, r, l, t, 0}}, {1});
  sKomaGridSET();
  EXPECT_EQ(fKomaIreCHKSJ(0, 1, 0, 2, 1), 0);
  EXPECT_EQ(fKomaIreCHKSJ(g, 1, 0, 2, 1), 30);
  gData.TeachTbl[t2].Grid.at(2, 1) = 90;  // row 2 is not in piece 1
  EXPECT_EQ(fKomaIreCHKSJ(g, 1, 2, 2, 1), 0);
  gData.TeachTbl[t2].Grid.at(2, 2) = 90;
  // Piece 2 falls on period 2, so only now does the ban on t2 meet the row that teaches there.
  EXPECT_EQ(fKomaIreCHKSJ(g, 1, 2, 2, 1), 10);
  gData.ClassTbl[c].Grid.at(4, 1) = 0;
  // The class has no frame here, but the row takes part in no piece, so it is not tested.
  EXPECT_EQ(fKomaIreCHKSJ(none, 1, 1, 4, 1), 0);
  gData.TeachTbl[t].Grid.at(3, 1) = 11;
  EXPECT_EQ(fKomaIreCHKSJ(g, 1, 2, 3, 1), 5);  // no run penalty for groups
}

}  // namespace
}  // namespace hm
