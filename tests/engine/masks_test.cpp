/*
 * Checks when a mask set on a class, subject or teacher applies to a piece of a lesson or group.
 * The mask counts only with its option on, and in a group only through rows that take part in the
 * piece asked about.
 */
#include "engine/checks/slot/masks.h"

#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class MaskTest : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6);
    c = addClass(), c2 = addClass();
    r = addRoom(), s = addSubject(), s2 = addSubject();
    t = addTeacher(), tm = addTeacher();
    gData.TeachTbl[tm].Mask = 1;
    gData.ClassTbl[c2].Mask = 1;
    L = addJyugyo(c2, r, s, tm, {1});
    // The masked teacher's row takes part in pieces 1 and 2 only.
    G = addGroup({row(c, r, s, t, {1, 2, 3}), row(c, r, s2, tm, {1, 2})}, {1, 1, 1});
  }
  int16_t c = 0, c2 = 0, r = 0, s = 0, s2 = 0, t = 0, tm = 0;
  int L = 0, G = 0;
};

TEST_F(MaskTest, TeacherMaskOfLessonsAndGroupRows) {
  EXPECT_EQ(chkTeaMASK(L, kStatLesson, 1), 0);  // option off
  gOpt.OPTMASKT = 1;
  struct Case {
    int idx, stat, pos;
    int16_t expected;
  };
  const Case cases[] = {
      {L, kStatLesson, 1, 1},    {L, kStatLessonFixed, 1, 1},
      {G, kStatGroup, 0, 1},     {G, kStatGroup, 2, 1},
      {G, kStatGroup, 3, 0},     {G, kStatGroup, 33, 0},  // not taking part / beyond the marks
      {L, 0, 1, 0},              {0, kStatLesson, 1, 0},
      {L + 1, kStatLesson, 1, 0}, {G + 1, kStatGroup, 1, 0},
  };
  for (const Case& k : cases)
    EXPECT_EQ(chkTeaMASK(k.idx, k.stat, k.pos), k.expected) << k.idx << " " << k.stat << " " << k.pos;
}

TEST_F(MaskTest, ClassAndSubjectMasksAtATeachersSlot) {
  EXPECT_EQ(chkClsMASKKoma(L, kStatLesson, 1), 0);
  gOpt.OPTMASKC = 1;
  EXPECT_EQ(chkClsMASKKoma(L, kStatLesson, 1), 1);
  // The masked class c2 is in the lesson alone; both group rows use c.
  EXPECT_EQ(chkClsMASK(G, kStatGroup, 0), 0);
  gOpt.OPTMASKL = 1;
  // s2 is in the second group row, which has no part in piece 3.
  gData.LessonTbl[s2].Mask = 1;
  EXPECT_EQ(chkLsnMASKKoma(G, kStatGroupFixed, 2), 1);
  EXPECT_EQ(chkLsnMASKKoma(G, kStatGroupFixed, 3), 0);
  EXPECT_EQ(chkLsnMASK(L, kStatLesson, 1), 0);
}

}  // namespace
}  // namespace hm
