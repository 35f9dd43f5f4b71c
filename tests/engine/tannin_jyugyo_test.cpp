#include "engine/edits/lessons/tannin_jyugyo.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class TanninJyugyo : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    week(5, 6);
    a = addClass();
    b = addClass();
    ra = addRoom();
    rb = addRoom();
    lhr = addSubject();
    math = addSubject();
    moral = addSubject();
    gData.LessonTbl[lhr].Name = "ＬＨＲ ";  // a trailing blank still makes it homeroom-type
    gData.LessonTbl[math].Name = "数学";
    gData.LessonTbl[moral].Name = "道徳";
    t = addTeacher();
    u = addTeacher();
  }
  static JyugyoRec& J(int i) { return gData.JyugyoTbl[i]; }
  int a = 0, b = 0, ra = 0, rb = 0, lhr = 0, math = 0, moral = 0, t = 0, u = 0;
};

TEST_F(TanninJyugyo, TheTeacherLeavesTheOldClassesHomeroomLessonsAndTakesTheNewOnes) {
  // Every class has its LHR at the same period: the teacher's old LHR must not
  // keep the new one off its slot.
  const int lhrA = addJyugyo(a, ra, lhr, t, {1});
  const int lhrB = addJyugyo(b, rb, lhr, u, {1});
  const int mathA = addJyugyo(a, ra, math, t, {1});
  const int g = addGroup({row(a, ra, moral, t, {1}), row(b, rb, moral, u, {1})}, {1});
  placeJ(lhrA, 1, 1, 6);
  placeJ(lhrB, 1, 1, 6);
  placeJ(mathA, 1, 2, 1);
  placeS(g, 1, 3, 6);
  rebuild();

  sItteStepOpen();
  sTanninJyugyoCHG(t, int16_t(a), int16_t(b));
  EXPECT_EQ(J(lhrA).Teach, 0);
  EXPECT_EQ(J(lhrA).Day[1], 1);  // its piece stays where it is
  EXPECT_EQ(J(lhrB).Teach, t);
  EXPECT_EQ(J(lhrB).Day[1], 1);
  EXPECT_EQ(J(mathA).Teach, t);
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  EXPECT_EQ(s.Rows[1].Teach, 0);
  EXPECT_EQ(s.Rows[2].Teach, t);
  EXPECT_EQ(s.Day[1], 3);

  // One undo brings back every lesson and group.
  sItteModosu();
  EXPECT_EQ(J(lhrA).Teach, t);
  EXPECT_EQ(J(lhrB).Teach, u);
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[2].Teach, u);
}

TEST_F(TanninJyugyo, AClassOfZeroMatchesNothing) {
  const int mine = addJyugyo(0, ra, lhr, t, {1});
  const int other = addJyugyo(0, rb, lhr, u, {1});
  sTanninJyugyoCHG(t, 0, 0);
  EXPECT_EQ(J(mine).Teach, t);
  EXPECT_EQ(J(other).Teach, u);
}

}  // namespace
}  // namespace hm
