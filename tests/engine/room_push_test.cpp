#include "engine/base/room_push.h"

#include <gtest/gtest.h>

#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class RoomPush : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6);
    for (int i = 0; i < 4; ++i) addClass();
    for (int i = 0; i < 4; ++i) addTeacher();
    l = addSubject();
  }
  // The step of a proposal that moves a piece into room r at (day, period).
  static KomaNode stepInto(int r, int day, int period) {
    KomaNode s;
    s.Kind = 1;
    s.Idx = 99;
    s.Day = int16_t(day);
    s.Period = int16_t(period);
    s.Room = int16_t(r);
    s.RoomCap = gData.RoomTbl[r].Syuyou;
    return s;
  }
  int l = 0;
  ScriptedRoomPushChooser chooser;
  ScopedRoomPushChooser scoped{&chooser};
};

TEST_F(RoomPush, OnlyTheNormalOccupantsOfAFullRoomAreOfferedEachBlockOnce) {
  const int room = addRoom(3);
  // A two-period group block with two member rows in the room, entered twice.
  const int g = addGroup({row(1, room, l, 1, {1, 2}), row(2, room, l, 2, {1, 2})}, {2});
  const int j = addJyugyo(3, room, l, 3, {1});
  placeS(g, 1, 2, 2);
  placeJ(j, 1, 2, 3);
  rebuild();
  chooser.answers = {2};
  KomaNode step = stepInto(room, 2, 3);
  sOsidasiRoomSEL(step, 7);

  ASSERT_EQ(gSearch.RoomPushCount, 2);
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0].size(), 2u);
  EXPECT_EQ(gSearch.RoomPushStep, 7);
  // Lessons stand before groups. The group's second piece sits in the room
  // slot: its period is that of the piece, the block starting one earlier.
  KomaNode lesson;
  lesson.Kind = 1, lesson.Idx = int16_t(j), lesson.BlockHead = 1, lesson.KomaNo = 1, lesson.BlockLen = 1;
  lesson.Day = 2, lesson.Period = 3, lesson.RoomCap = 3, lesson.Room = int16_t(room);
  EXPECT_EQ(gSearch.RoomPushList[1], lesson);
  KomaNode group = lesson;
  group.Kind = 2, group.Idx = int16_t(g), group.KomaNo = 2, group.BlockLen = 2;
  EXPECT_EQ(gSearch.RoomPushList[2], group);
  EXPECT_EQ(step, group);  // the choice replaces the step
}

TEST_F(RoomPush, WithOneCandidateOrNoneTheStepStaysAndNoDialogOpens) {
  const int full = addRoom(2), roomy = addRoom(3);
  const int normal = addJyugyo(1, full, l, 1, {1});
  const int fixed = addJyugyo(2, full, l, 2, {1});
  const int alone = addJyugyo(3, roomy, l, 3, {1});
  placeJ(normal, 1, 1, 1);
  placeJ(fixed, 1, 1, 1, true);
  placeJ(alone, 1, 1, 1);
  rebuild();
  struct Case {
    int room, count;
  };
  for (const Case k : {Case{full, 1} /* the fixed lesson is never offered */, Case{roomy, 0} /* not full */,
                       Case{0, 0}, Case{9, 0}}) {
    KomaNode step = stepInto(k.room <= gData.RoomCnt ? k.room : 0, 1, 1);
    step.Room = int16_t(k.room);
    const KomaNode kept = step;
    sOsidasiRoomSEL(step, 1);
    EXPECT_EQ(gSearch.RoomPushCount, k.count) << k.room;
    EXPECT_EQ(step, kept);
  }
  EXPECT_TRUE(chooser.shown.empty());
}

TEST_F(RoomPush, WithoutAChooserTheFirstOccupantIsTaken) {
  const int room = addRoom(2);
  const int a = addJyugyo(1, room, l, 1, {1});
  const int b = addJyugyo(2, room, l, 2, {1});
  placeJ(a, 1, 3, 4);
  placeJ(b, 1, 3, 4);
  rebuild();
  setRoomPushChooser(nullptr);
  KomaNode step = stepInto(room, 3, 4);
  sOsidasiRoomSEL(step, 2);
  EXPECT_EQ(step.Idx, a);
  EXPECT_EQ(step.TDay, 0);
}

}  // namespace
}  // namespace hm
