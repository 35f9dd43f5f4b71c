// Creating lessons at the end of the new-lesson wizard: pairs and shares,
// rooms, pieces and blocks, labels, and the one undo step.
#include "engine/edits/wizards/jyugyo_new.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"
#include "tests/common/slot_compare.h"

namespace hm {
namespace {

// Builds a result list by hand: chosen(3, {2}) puts item 2 into slot 1 with order 1. There must
// not be more items than the slots that fJunEmpty(count) provides.
std::vector<SenItem> chosen(int count, std::vector<int> items) {
  std::vector<SenItem> v = fJunEmpty(count);
  for (std::size_t j = 0; j < items.size(); ++j)
    v[j + 1] = SenItem{static_cast<int16_t>(items[j]), static_cast<int16_t>(j + 1), 1, 0};
  // Slot 0 holds no choice but the number of choices, so it has to agree with the slots filled
  // above.
  v[0].ItemNo = static_cast<int16_t>(items.size());
  return v;
}

class JyugyoNew : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    b = SchoolBuilder(5, 6);
    for (const char* n : {"C1", "C2", "C3", "C4"}) gData.ClassTbl[b.addClass()].Name = n;
    // The names steer the room matching: room 3 is called like class C3, while rooms 1 and 2 can
    // match a class by number alone. Class 4 has neither, so it ends up without a room.
    for (const char* n : {"R1", "R2", "C3"}) gData.RoomTbl[b.addRoom()].Name = n;
    const int16_t s = b.addSubject();
    gData.LessonTbl[s].Name = "数学";
    gData.LessonTbl[s].Ryaku1 = "数";
    for (const char* n : {"T1", "T2"}) gData.TeachTbl[b.addTeacher()].Name = n;
    // One lesson exists beforehand, so the tests can tell appended lessons from the old one and
    // check what undo leaves behind.
    j0 = b.addLesson(1, 1, 1, 1, {1});
    sKomaGridSET();
    gJunList = JunResultLists{};
    gJunList.SenJisu.assign(4, 0);
    gJunList.SenJisu[1] = 4;
    gJunList.JunTea = chosen(2, {1, 2});
    gJunList.JunLsn = chosen(1, {1});
    gJunList.JunRom = fJunEmpty(3);
    gJunList.JunCls = chosen(4, {1, 2, 3, 4});
  }
  SchoolBuilder b{5, 6};
  int16_t j0 = 0;
};

TEST_F(JyugyoNew, SharesDealClassesToThePairs) {
  // The shares are asked with 2 teachers, 1 subject and 4 classes. A second subject, or a single
  // class that leaves nothing to divide, drops the question.
  EXPECT_TRUE(fSharesAsked(2, 1, 4));
  EXPECT_FALSE(fSharesAsked(2, 2, 4));
  EXPECT_FALSE(fSharesAsked(2, 1, 1));
  // T1 takes class 1 and T2 classes 2 to 4, which makes four lessons. The 4 at the end of v[0] is
  // the units from SenJisu[1].
  const std::vector<NewLesson> v = fNewLessonPlan(fShareAnswer("1,3", 4).shares);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], (NewLesson{1, 1, 1, 1, 4}));  // class C1 → room 1 by number
  EXPECT_EQ(v[1].Teach, 2);
  EXPECT_EQ(v[3].Class, 4);
  EXPECT_EQ(v[2].Room, 3);  // named like class C3
  EXPECT_EQ(v[3].Room, 0);  // no room named or numbered like class 4
  EXPECT_EQ(fNewLessonPlan(fShareAnswer("", 4).shares).size(), 8u);  // both teachers take every class
  const std::vector<NewLesson> w = fNewLessonPlan(fShareAnswer(",4", 4).shares);
  EXPECT_EQ(w.size(), 4u);  // 99 for the first: all four; then none left
  gJunList.JunRom = chosen(3, {2});
  // Only one room is chosen. Entry 0 takes it, while entry 4, past the first teacher's four
  // classes, comes out as room 1, just as v[0] did with no room chosen.
  EXPECT_EQ(fNewLessonPlan({4})[0].Room, 2);
  EXPECT_EQ(fNewLessonPlan({4})[4].Room, 1);
  EXPECT_EQ(fLblTeachSubjects(), " T1(数学)、T2(数学)");
  gJunList.JunRom = chosen(3, {1, 2});
  EXPECT_EQ(fLblTeachRooms(), " T1(数学:R1)、T2(数学:R2)");
}

TEST_F(JyugyoNew, PiecesAndBlocks) {
  struct C {
    int units, block;
    std::vector<int> stat, id;
  };
  // Whole blocks come first and the leftover units become singles: 5 units in twos make two blocks
  // and one single. Stat is 11 for the first piece of a block, 12 for a middle one, 13 for the
  // last and 10 for a single. The id is the number of the block's first piece, hence 1, 1, 3, 3,
  // 5.
  const C cases[] = {{5, 2, {11, 13, 11, 13, 10}, {1, 1, 3, 3, 5}},
                     {7, 3, {11, 12, 13, 11, 12, 13, 10}, {1, 1, 1, 4, 4, 4, 7}},
                     {1, 3, {10}, {1}},
                     {4, 1, {10, 10, 10, 10}, {1, 2, 3, 4}}};
  for (const C& c : cases) {
    const JyugyoRec r = fNewLessonRec({1, 1, 2, 1, static_cast<int16_t>(c.units)}, c.block);
    std::vector<int> stat, id;
    for (int i = 1; i <= r.KomaCnt; ++i) stat.push_back(r.Stat[i]), id.push_back(r.BlockId[i]);
    EXPECT_EQ(stat, c.stat) << c.units << "/" << c.block;
    EXPECT_EQ(id, c.id) << c.units << "/" << c.block;
    EXPECT_EQ(Left(r.KomaMark.view(), c.units), String(c.units, "○"));
  }
  const JyugyoRec r = fNewLessonRec({1, 1, 2, 1, 4}, 1);
  EXPECT_EQ(Trim(r.Jid.view()), "数学");
  EXPECT_EQ(Trim(r.Jid2.view()), "数");
  EXPECT_EQ(r.Grid, gData.SchoolGrid);
}

TEST_F(JyugyoNew, OneUndoStepAndFreshSlots) {
  // Slot 0 is dirtied on purpose, to see that creating the lessons clears it.
  gData.JyugyoTbl[0].Jid = "X";
  const DerivedSnapshot before = DerivedSnapshot::take();
  const int16_t last = sNewLessonsCreate(fNewLessonPlan({1, 3}), 1);
  EXPECT_EQ(gData.JyugyoCnt, j0 + 4);
  EXPECT_EQ(last, j0 + 4);
  EXPECT_EQ(Trim(gData.JyugyoTbl[0].Jid.view()), "");
  // T1 has one class, so the second new lesson is the first of T2.
  EXPECT_EQ(gData.JyugyoTbl[j0 + 2].Teach, 2);
  const DerivedSnapshot now = DerivedSnapshot::take();
  // A full rebuild must give the same derived tables as the creation left behind.
  sKomaGridSET();
  EXPECT_EQ(derivedDiff(now, DerivedSnapshot::take(), false), "");
  // A single undo removes all four lessons. The tables are compared without another rebuild, so
  // the undo itself has to restore them.
  sItteModosu();
  EXPECT_EQ(gData.JyugyoCnt, j0);
  EXPECT_EQ(derivedDiff(before, DerivedSnapshot::take(), false), "");
}

}  // namespace
}  // namespace hm
