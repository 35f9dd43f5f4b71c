/*
 * Checks which lessons and groups the current selection admits, and how a KomaInfo is filled from
 * them. The four selection lists in gData are the shared state: slot 0 holds how many are
 * selected, and slot n is set when number n is. The check functions want a selected class, room,
 * subject and teacher all at once. The fill functions find their record through info.Index, so it
 * has to be set before they are called.
 */
#include "engine/base/komainfo.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"
#include "tests/engine/school_builder.h"

namespace hm {
namespace {

using namespace school;

class TaisyoTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    week(5, 6);
    for (int i = 0; i < 4; ++i) {
      addClass();
      addRoom();
      addSubject();
      addTeacher();
    }
    for (auto* sel : {&gData.TaisyoSelC, &gData.TaisyoSelR, &gData.TaisyoSelL, &gData.TaisyoSelT}) sel->assign(6, 0);
  }
  // Compares addresses, so it must be given the list in gData itself. That list is left as it is,
  // all zero after SetUp.
  void selectAllBut(std::vector<int16_t>& keep) {
    for (auto* sel : {&gData.TaisyoSelC, &gData.TaisyoSelR, &gData.TaisyoSelL, &gData.TaisyoSelT})
      if (sel != &keep) sTaisyoAllSET(*sel, 4);
  }
};

TEST_F(TaisyoTest, ALessonWithoutTeacherIsOutsideEvenWithAllTeachersSelected) {
  selectAllBut(gData.TaisyoSelC);
  sTaisyoAllSET(gData.TaisyoSelC, 4);
  const int with = addJyugyo(1, 1, 1, 1, {1});
  const int without = addJyugyo(1, 1, 1, 0, {1});
  // Slot 0 holds the count 4, so a plain lookup of teacher 0 would find it selected; number 0 has
  // to be refused separately.
  EXPECT_EQ(gData.TaisyoSelT[0], 4);
  EXPECT_EQ(fJyuTaisyoCHK(with), 1);
  EXPECT_EQ(fJyuTaisyoCHK(without), 0);
  EXPECT_EQ(fJyuTaisyoCHK(99), 0);
}

TEST_F(TaisyoTest, ClassSheetSelectionAdmitsLessonsAndGroupsOfThatClass) {
  selectAllBut(gData.TaisyoSelC);
  gData.TaisyoSelC[3] = 1;
  gData.TaisyoSelC[0] = 1;
  EXPECT_EQ(fJyuTaisyoCHK(addJyugyo(3, 1, 2, 2, {1})), 1);
  EXPECT_EQ(fJyuTaisyoCHK(addJyugyo(2, 1, 2, 2, {1})), 0);
  EXPECT_EQ(fSJyuTaisyoCHK(addGroup({row(1, 1, 1, 1, {1}), row(3, 2, 2, 2, {1})}, {1})), 1);
  EXPECT_EQ(fSJyuTaisyoCHK(addGroup({row(1, 1, 1, 1, {1}), row(2, 2, 2, 2, {1})}, {1})), 0);
}

TEST_F(TaisyoTest, GroupNeedsEachKindSelectedInSomeRowNotTheSameRow) {
  sTaisyoAllSET(gData.TaisyoSelR, 4);
  sTaisyoAllSET(gData.TaisyoSelL, 4);
  gData.TaisyoSelC[3] = 1;
  gData.TaisyoSelT[2] = 1;
  // Class 3 sits in row 1, the selected teacher in row 2.
  const int g = addGroup({row(3, 1, 1, 4, {1}), row(1, 1, 1, 2, {1})}, {1});
  EXPECT_EQ(fSJyuTaisyoCHK(g), 1);
  // With one row counted, the teacher in row 2 is no longer seen; a negative count leaves no rows
  // at all.
  gData.SJyugyoTbl[g].RowCnt = 1;
  EXPECT_EQ(fSJyuTaisyoCHK(g), 0);
  gData.SJyugyoTbl[g].RowCnt = -1;
  EXPECT_EQ(fSJyuTaisyoCHK(g), 0);
}

TEST_F(TaisyoTest, AllSetWithZeroSelectsNothing) {
  sTaisyoAllSET(gData.TaisyoSelC, 0);
  EXPECT_EQ(gData.TaisyoSelC, std::vector<int16_t>(6, 0));
}

TEST_F(TaisyoTest, KomaInfoFillsFromLessonOrRowAndClearKeepsPositionAndRow) {
  const int j = addJyugyo(1, 2, 3, 4, {1});
  const int g = addGroup({row(1, 1, 1, 1, {1}), row(4, 3, 2, 1, {1})}, {1});
  KomaInfo info;
  info.Day = 2;
  info.Period = 3;
  info.Index = g;
  info.RoomLane = 3;
  sKomaInfoSJyu(info, 2);
  EXPECT_EQ(info.Kind, 2);
  EXPECT_EQ(info.SRow, 2);
  EXPECT_EQ(info.Class, 4);
  EXPECT_EQ(info.Room, 3);
  EXPECT_EQ(info.Lesson, 2);
  EXPECT_EQ(info.Teach, 1);
  // Filling resets the lane, which was 3 before the call.
  EXPECT_EQ(info.RoomLane, 1);

  sKomaInfoCLR(info);
  EXPECT_EQ(info.Index, 0);
  EXPECT_EQ(info.Class, 0);
  EXPECT_EQ(info.Day, 2);
  EXPECT_EQ(info.Period, 3);
  info.Index = j;
  sKomaInfoJyu(info);
  EXPECT_EQ(info.Kind, 1);
  EXPECT_EQ(info.SRow, 2);  // left from the group; the kind tells which is valid
  EXPECT_EQ(info.Class, 1);
  EXPECT_EQ(info.Room, 2);
  EXPECT_EQ(info.Lesson, 3);
  EXPECT_EQ(info.Teach, 4);
}

}  // namespace
}  // namespace hm
