/*
 * Checks the rules on when a subject may meet a class again: on the same day, on neighbouring
 * days, and in the morning. Pieces are placed by hand and rebuild() must follow before a check is
 * called, since placing changes only the lesson records. Each check answers with a reason code,
 * kRiyuOk if the rule does not object.
 */
#include "engine/checks/slot/same_day.h"

#include "engine/checks/slot/riyu_codes.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class SameDayTest : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6, 4);
    c = addClass();
    r = addRoom(), r2 = addRoom();
    s = addSubject();
    t = addTeacher(), t2 = addTeacher();
  }
  int16_t c = 0, r = 0, r2 = 0, s = 0, t = 0, t2 = 0;
};

// Occurrences on day 1: pieces 1 and 2 of a lesson and piece 1 of another
// lesson of the subject. The block id under test leaves out every entry
// whose first piece has that number, whichever lesson it belongs to.
TEST_F(SameDayTest, TwoPeriodsADayCountsOtherBlocks) {
  const int L1 = addJyugyo(c, r, s, t, {1, 1, 1});
  const int L2 = addJyugyo(c, r2, s, t2, {1});
  placeJ(L1, 1, 1, 1);
  placeJ(L1, 2, 1, 2);
  placeJ(L2, 1, 1, 3);
  rebuild();
  struct Case {
    int blockId, base;
    int16_t expected;
  };
  // Block 1 drops two of the three entries; the one left passes with base 0. Block 3 drops none,
  // and three fail with either base. Block 2 drops one, and two pass with base 1.
  for (const Case& k : {Case{1, 0, kRiyuOk}, Case{3, 0, kRiyuNido}, Case{3, 1, kRiyuNido}, Case{2, 1, kRiyuOk}})
    EXPECT_EQ(chkNidoJ(s, c, 1, k.blockId, k.base), k.expected) << "block " << k.blockId << " base " << k.base;
  EXPECT_EQ(chkNidoJ(s, c, 2, 3, 0), kRiyuOk);
}

TEST_F(SameDayTest, LessonAndGroupFormsLeaveTheOtherKindOutUnderOnajijs) {
  const int L = addJyugyo(c, r, s, t, {1});
  const int G = addGroup({row(c, r2, s, t2, {1})}, {1});
  placeJ(L, 1, 2, 1);
  placeS(G, 1, 2, 2);
  rebuild();
  // No block has id 9, so lesson and group both count: two occurrences fail with base 0.
  EXPECT_EQ(chkNidoJ(s, c, 2, 9, 0), kRiyuNido);
  EXPECT_EQ(chkNidoS(s, c, 2, 9, 0), kRiyuNido);
  gOpt.ONAJIJS = 1;
  EXPECT_EQ(chkNidoJ(s, c, 2, 9, 0), kRiyuOk);
  EXPECT_EQ(chkNidoS(s, c, 2, 9, 0), kRiyuOk);
}

TEST_F(SameDayTest, ConsecutiveDaysWrapAroundTheWeek) {
  gData.LessonTbl[s].NoRenzoku = 1;
  const int L = addJyugyo(c, r, s, t, {1, 1, 1});
  placeJ(L, 1, 5, 2);
  rebuild();
  // The only piece is on day 5, which neighbours day 1 across the week's end, but not day 3.
  EXPECT_EQ(chkRenjitsu(s, c, 1, 2), kRiyuRenjitsu);
  EXPECT_EQ(chkRenjitsu(s, c, 5, 2), kRiyuRenjitsu);
  EXPECT_EQ(chkRenjitsu(s, c, 3, 2), kRiyuOk);
  EXPECT_EQ(chkRenjitsu(s, c, 1, 1), kRiyuOk);  // no other occurrence
  placeJ(L, 2, 3, 2);
  rebuild();
  EXPECT_EQ(chkRenjitsu(s, c, 1, 9), kRiyuOk);  // two others
  week(2, 6, 4);
  EXPECT_EQ(chkRenjitsu(s, c, 1, 2), kRiyuOk);  // a two-day week
}

TEST_F(SameDayTest, MorningRuleNeedsALunchBreakAndNoBand) {
  gData.LessonTbl[s].Gozen = 1;
  const int L = addJyugyo(c, r, s, t, {1, 1});
  placeJ(L, 1, 1, 5);
  rebuild();
  EXPECT_EQ(chkGozen(s, c, 2), kRiyuGozen);
  gOpt.OBIFLG = 3;
  EXPECT_EQ(chkGozen(s, c, 2), kRiyuOk);
  gOpt.OBIFLG = -3;
  gData.HiruYasumi = 0;
  EXPECT_EQ(chkGozen(s, c, 2), kRiyuOk);
  gData.HiruYasumi = 4;
  // Period 2 lies before the lunch break at 4, so one piece is already in the morning.
  placeJ(L, 1, 1, 2);
  rebuild();
  EXPECT_EQ(chkGozen(s, c, 2), kRiyuOk);
}

}  // namespace
}  // namespace hm
