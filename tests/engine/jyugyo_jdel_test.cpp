// The lesson-deletion wizard's logic: tickable items, the match, the
// deletion in one undo step with the survivors closing up.
#include "engine/edits/wizards/jyugyo_jdel.h"

#include <gtest/gtest.h>

#include <array>

#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"
#include "tests/common/slot_compare.h"

namespace hm {
namespace {

// A by-index result list over count items with the given ones chosen.
std::vector<SenItem> byIndex(int count, std::vector<int> items) {
  JunModel m(count);
  for (int i : items) m.tick(i);
  return m.fHandOverByIndex();
}

class JyugyoJDel : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    for (const char* n : {"C1", "C2", "C3"}) gData.ClassTbl[b.addClass()].Name = n;
    b.addRoom();
    b.addRoom();
    for (const char* n : {"国語", "数学", "英語"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"T1", "T2", "T3"}) gData.TeachTbl[b.addTeacher()].Name = n;
    // The chosen lists are global, so choices left by an earlier test are cleared here.
    gJunList = JunResultLists{};
  }
  // Lessons (class, room, subject, teacher), one single piece each.
  void lessons(std::vector<std::array<int16_t, 4>> v) {
    for (auto& l : v) b.addLesson(l[0], l[1], l[2], l[3], {1});
    // Lessons added by the builder reach the derived slot records only through this rebuild, and
    // the undo test compares those records.
    sKomaGridSET();
  }
  // The order is teachers, subjects, classes, as in the wizard's steps, and differs from the order
  // in lessons().
  void choose(std::vector<int> t, std::vector<int> s, std::vector<int> c) {
    gJunList.JunTea = byIndex(3, t);
    gJunList.JunLsn = byIndex(3, s);
    gJunList.JunCls = byIndex(3, c);
  }
  SchoolBuilder b{5, 6};
};

TEST_F(JyugyoJDel, TickableItemsFollowTheChosenLists) {
  lessons({{1, 1, 1, 1}, {2, 1, 2, 1}, {3, 2, 3, 2}, {1, 1, 0, 3}});
  // The flags are indexed by table number, and entry 0 stays false.
  EXPECT_EQ(fJDelTeachersTickable(), (std::vector<bool>{false, true, true, true}));
  choose({1, 3}, {}, {});
  EXPECT_EQ(fJDelSubjectsTickable(), (std::vector<bool>{false, true, true, false}));  // T3's lesson has no subject
  choose({1, 3}, {2, 3}, {});
  // Each list is narrowed by the ones before it: of the chosen teachers and subjects only T1 with
  // 数学 has a lesson, and it is in class 2. The 英語 lesson in class 3 belongs to T2, who is not
  // chosen.
  EXPECT_EQ(fJDelClassesTickable(), (std::vector<bool>{false, false, true, false}));
  // The label with teachers alone keeps its closing separator; once subjects follow, the last one
  // is dropped.
  EXPECT_EQ(fJDelLblTeach(), " T1、T3、");
  EXPECT_EQ(fJDelLblTeachLessons(), " T1、T3、数学、英語");
}

TEST_F(JyugyoJDel, EveryCombinationOfTheChosenIsDeletedAndTheRestCloseUp) {
  // 1..6: lessons 3 and 4 match, as does every T1/T2 × 国語/数学 pair in C1.
  lessons({{2, 1, 1, 1}, {1, 1, 3, 1}, {1, 1, 1, 1}, {1, 2, 2, 2}, {1, 1, 1, 3}, {1, 1, 0, 1}});
  // Each lesson is stamped with its original position, which shows afterwards who survived and in
  // what order.
  for (int j = 1; j <= 6; ++j) gData.JyugyoTbl[j].No = static_cast<int16_t>(j);
  choose({1, 2}, {1, 2}, {1});
  EXPECT_EQ(sJyugyoDelete(), 2);
  ASSERT_EQ(gData.JyugyoCnt, 4);
  std::vector<int> nos;
  for (int j = 1; j <= 4; ++j) nos.push_back(gData.JyugyoTbl[j].No);
  // Missing one of the three lists is enough to survive: 1 has another class, 2 another subject, 5
  // another teacher and 6 no subject.
  EXPECT_EQ(nos, (std::vector<int>{1, 2, 5, 6}));  // renumbering is the lesson table's
}

TEST_F(JyugyoJDel, ReferencesOutsideTheTablesNeverMatch) {
  lessons({{1, 1, 1, 1}});
  choose({1}, {1}, {1});
  JyugyoRec r = gData.JyugyoTbl[1];
  EXPECT_TRUE(fJDelMatch(r));
  // The unary plus turns each lambda into a plain function pointer; without it the list would hold
  // four different types and not compile.
  for (auto set : {+[](JyugyoRec& x) { x.Class = 9; }, +[](JyugyoRec& x) { x.Lesson = -1; },
                   +[](JyugyoRec& x) { x.Teach = 4; }, +[](JyugyoRec& x) { x.Teach = 0; }}) {
    JyugyoRec y = r;
    set(y);
    EXPECT_FALSE(fJDelMatch(y));
  }
  gJunList.JunTea.resize(2);  // a short list reads as not chosen beyond its end
  r.Teach = 3;
  EXPECT_FALSE(fJDelMatch(r));
}

TEST_F(JyugyoJDel, OneUndoRestoresEveryLessonAndSlotsMatchARebuild) {
  lessons({{1, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 2, 2}, {1, 1, 1, 1}});
  // Record 0 is given a text to show that the deletion blanks it.
  gData.JyugyoTbl[0].Jid = "X";
  const DerivedSnapshot before = DerivedSnapshot::take();
  const std::vector<JyugyoRec> old(gData.JyugyoTbl.begin(), gData.JyugyoTbl.begin() + 5);
  choose({1}, {1}, {1});
  EXPECT_EQ(sJyugyoDelete(), 3);
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(gData.JyugyoTbl[1].Teach, 2);
  EXPECT_EQ(Trim(gData.JyugyoTbl[0].Jid.view()), "");
  // The records as the deletion left them are taken first and then compared with a full rebuild;
  // taken after the rebuild, the comparison would prove nothing.
  const DerivedSnapshot now = DerivedSnapshot::take();
  sKomaGridSET();
  EXPECT_EQ(derivedDiff(now, DerivedSnapshot::take(), false), "");
  sItteModosu();
  ASSERT_EQ(gData.JyugyoCnt, 4);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(gData.JyugyoTbl[j].Teach, old[j].Teach) << j;
    EXPECT_EQ(gData.JyugyoTbl[j].Class, old[j].Class) << j;
  }
  // The undo has to bring back the derived slots too, not just the lessons.
  EXPECT_EQ(derivedDiff(before, DerivedSnapshot::take(), false), "");
}

TEST_F(JyugyoJDel, NothingMatchedStillLeavesItsUndoStep) {
  lessons({{1, 1, 1, 1}});
  gData.DataChanged = 0;
  const int32_t step = gUndo.ItteStep;
  // T2 has no lesson here, so nothing matches; the step is opened and the data marked as changed
  // all the same.
  choose({2}, {1}, {1});
  EXPECT_EQ(sJyugyoDelete(), 0);
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(gData.DataChanged, 1);
}

}  // namespace
}  // namespace hm
