/*
 * Checks how the two-digit sheet state of classes, rooms, subjects and teachers is changed, for
 * one kind or for all. Each case gives the four records the same state, calls one of the setters
 * and compares the four results. The tens and the units digit change independently of each other.
 */
#include "common/sheetstate.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class SheetState : public DataTest {
protected:
  // One record of each kind, all with the same state; element 0 holds 5.
  void setAll(int16_t s) {
    TimetableData& d = gData;
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = 1;
    d.ClassTbl.assign(2, ClassRec{});
    d.RoomTbl.assign(2, RoomRec{});
    d.LessonTbl.assign(2, LessonRec{});
    d.TeachTbl.assign(2, TeachRec{});
    d.ClassTbl[1].SheetMode = d.RoomTbl[1].SheetMode = d.LessonTbl[1].SheetMode = d.TeachTbl[1].SheetMode = s;
    // Element 0 is not a record. Its 5 would show if a setter wrote there by mistake.
    d.ClassTbl[0].SheetMode = d.TeachTbl[0].SheetMode = 5;
    d.DataChanged = 0;
  }
  std::array<int16_t, 4> states() const {
    const TimetableData& d = gData;
    return {d.ClassTbl[1].SheetMode, d.RoomTbl[1].SheetMode, d.LessonTbl[1].SheetMode, d.TeachTbl[1].SheetMode};
  }
};

TEST_F(SheetState, ModeSetByKind) {
  struct Case {
    int16_t before, value;
    const char* kind;
    std::array<int16_t, 4> after;
  };
  // The value carries one instruction per digit: 0 or 1 sets the digit, while 9, or 2 in the tens,
  // keeps it. So 21 turns 10 into 11, and 19 turns 1 into 11. An empty kind means all four tables;
  // "X" matches none, yet the data is still marked as changed.
  const Case cases[] = {
      {10, 21, "", {11, 11, 11, 11}}, {0, 21, "", {1, 1, 1, 1}},      {11, 20, "R", {11, 10, 11, 11}},
      {11, 20, "X", {11, 11, 11, 11}}, {11, 99, "C", {11, 11, 11, 11}}, {1, 19, "C", {11, 1, 1, 1}},
      {10, 91, "C", {11, 10, 10, 10}}, {0, 21, "T", {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    setAll(c.before);
    sSyousaiModeSET(c.value, c.kind);
    EXPECT_EQ(states(), c.after) << c.before << " " << c.value << " " << c.kind;
    EXPECT_EQ(gData.DataChanged, 1);
    EXPECT_EQ(gData.ClassTbl[0].SheetMode, 5);
  }
}

TEST_F(SheetState, HideAndModeForAll) {
  // The tens digit is set to 1 and a units digit of 1 survives, but 12 becomes 10.
  const std::pair<int16_t, int16_t> hide[] = {{0, 10}, {1, 11}, {11, 11}, {12, 10}};
  for (auto [before, after] : hide) {
    setAll(before);
    sSyousaiKakusuALL(10);
    EXPECT_EQ(states()[0], after) << before;
  }
  const std::pair<int16_t, int16_t> mode[] = {{0, 1}, {10, 11}, {11, 11}};
  for (auto [before, after] : mode) {
    setAll(before);
    sSyousaiTenaosiALL(1);
    EXPECT_EQ(states()[3], after) << before;
  }
  setAll(11);
  // The arguments 5 and 7 leave the states at 11.
  sSyousaiKakusuALL(5);
  sSyousaiTenaosiALL(7);
  EXPECT_EQ(states(), (std::array<int16_t, 4>{11, 11, 11, 11}));
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gData.TeachTbl[0].SheetMode, 5);
}

}  // namespace
}  // namespace hm
