/*
 * Checks the edits made from one slot of a class, room or teacher: emptying it, switching its
 * first block between fixed and normal, and bringing up a teacher's sheet. The timetable is placed
 * first and then rebuilt, because the edits find their lessons through the derived slot records.
 * Results are read back from the lesson and group records, mostly as day, period and state of each
 * piece. The last argument of the emptying calls governs undo: 0 remembers nothing, 1 opens a step
 * and 2 joins the caller's.
 */
#include "engine/edits/koma/slot_hazusi.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/itte.h"
#include "platform/forms.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class SlotHazusi : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    week(5, 6);
    c1 = addClass(), c2 = addClass(), r1 = addRoom(), r2 = addRoom(), l = addSubject();
    t1 = addTeacher(), t2 = addTeacher();
  }
  // Lists day, period and Stat for each piece in turn. Being a template, it serves lessons and
  // groups alike.
  template <class Rec>
  static std::vector<int> places(const Rec& r) {
    std::vector<int> v;
    for (int j = 1; j <= r.KomaCnt; ++j) v.insert(v.end(), {r.Day[j], r.Period[j], r.Stat[j]});
    return v;
  }
  static JyugyoRec& J(int i) { return gData.JyugyoTbl[i]; }
  int c1 = 0, c2 = 0, r1 = 0, r2 = 0, l = 0, t1 = 0, t2 = 0;
};

TEST_F(SlotHazusi, TakingOutReturnsEveryBlockAtTheSlotWholeAndUnfixed) {
  const int normal = addJyugyo(c1, r1, l, t1, {2, 1});
  const int fixed = addJyugyo(c2, r2, l, t2, {2});
  const int g = addGroup({row(c1, r1, l, t1, {1}), row(c2, r2, l, t2, {1})}, {1});
  placeJ(normal, 1, 2, 3);
  placeJ(normal, 3, 4, 1);
  placeJ(fixed, 1, 2, 3, true);
  placeS(g, 1, 5, 2, true);
  rebuild();

  subKomaHazusiCls(int16_t(c1), 2, 4, 0);  // the block's second period
  // The block began at period 3 and was reached through period 4, yet both its pieces are off. The
  // single on day 4 stays placed.
  EXPECT_EQ(places(J(normal)), (std::vector<int>{0, 0, 11, 0, 0, 13, 4, 1, 10}));
  subKomaHazusiRom(int16_t(r2), 2, 3, 0);
  EXPECT_EQ(places(J(fixed)), (std::vector<int>{0, 0, 11, 0, 0, 13}));
  subKomaHazusiTea(int16_t(t2), 5, 2, 0);  // the group leaves for both its classes
  EXPECT_EQ(places(gData.SJyugyoTbl[g]), (std::vector<int>{0, 0, 30}));
  EXPECT_EQ(gData.KomaSlotC[c1][slotIndex(5, 2)].SlotCnt, 0);
  // Three blocks are now off the timetable; the group counts once despite its two classes. The
  // edits refreshed this number themselves, as no rebuild was called in between.
  EXPECT_EQ(gData.NokoriSuu, 3);
}

TEST_F(SlotHazusi, UndoFlagsOpenAStepJoinTheCallersOrRememberNothing) {
  const int a = addJyugyo(c1, r1, l, t1, {2});
  const int b = addJyugyo(c2, r2, l, t2, {1});
  placeJ(a, 1, 1, 1, true);
  placeJ(b, 1, 3, 3);
  rebuild();
  const std::vector<int> placedA = places(J(a)), placedB = places(J(b));

  // An empty slot: no step, no rebuild.
  gData.KomaSuu = 999;
  // The 999 set just before is a marker: a rebuild would count afresh and overwrite it.
  subKomaHazusiRom(int16_t(r1), 4, 4, 1);
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_EQ(gData.KomaSuu, 999);

  subKomaHazusiCls(int16_t(c1), 1, 1, 1);
  EXPECT_EQ(gUndo.ItteStep, 1);
  sItteModosu();
  EXPECT_EQ(places(J(a)), placedA);  // fixed again

  sItteStepOpen();  // the caller's step, with a change of its own
  // The lesson has to be remembered before its teacher changes, or the undo would bring back the
  // new teacher.
  sItteKiokuJyu(b);
  J(b).Teach = int16_t(t1);
  subKomaHazusiTea(int16_t(t2), 3, 3, 2);
  // Flag 2 adds to the open step, so one undo returns both the caller's teacher change and the
  // removal.
  EXPECT_EQ(gUndo.ItteStep, 1);
  sItteModosu();
  EXPECT_EQ(places(J(b)), placedB);
  EXPECT_EQ(J(b).Teach, t2);

  subKomaHazusiCls(int16_t(c1), 1, 1, 0);
  EXPECT_EQ(J(a).Day[1], 0);
  EXPECT_EQ(gUndo.ItteDepth, 0);
}

TEST_F(SlotHazusi, FixedAndNormalSwitchTheFirstBlockAtTheTeachersSlot) {
  const int g = addGroup({row(c1, r1, l, t1, {1, 2}), row(c2, r2, l, t2, {1, 2})}, {2});
  const int j = addJyugyo(c2, r2, l, t1, {1});
  placeS(g, 1, 2, 1, true);
  // Teacher t1 has the group in periods 1 and 2 and this lesson in period 2 as well, so the slot
  // chosen decides which of the two is switched.
  placeJ(j, 1, 2, 2);  // first in the teacher's slot there, before the group
  rebuild();
  subKakuteiCHGTea(int16_t(t1), 2, 1, 0);
  EXPECT_EQ(places(gData.SJyugyoTbl[g]), (std::vector<int>{2, 1, 31, 2, 2, 33}));
  subKakuteiCHGTea(int16_t(t1), 2, 2, 0);
  // The state goes from 10 to 20, the fixed form of a single lesson piece.
  EXPECT_EQ(J(j).Stat[1], 20);
  EXPECT_EQ(places(gData.SJyugyoTbl[g]), (std::vector<int>{2, 1, 31, 2, 2, 33}));
  subKakuteiCHGTea(int16_t(t1), 2, 1, 0);
  EXPECT_EQ(places(gData.SJyugyoTbl[g]), (std::vector<int>{2, 1, 41, 2, 2, 43}));
}

TEST_F(SlotHazusi, TeacherSheetIsFrontedWhenOpenElseOpenedInAdjustmentMode) {
  std::vector<int16_t> opened;
  setTeachSheetOpener([&](int16_t t) { opened.push_back(t); });
  StubForm other("frmTeachS"), mine("frmTeachS");
  other.properties["LblTeach.Caption"] = "1";
  // The sheet is recognised by the teacher number in its label. The leading blank must not keep it
  // from matching teacher 2.
  mine.properties["LblTeach.Caption"] = " 2";
  mine.windowState = WindowStateMinimized;

  subTeachSOpen(int16_t(t2));
  EXPECT_EQ(mine.windowState, WindowStateNormal);
  EXPECT_EQ(mine.zOrderCount, 1);
  EXPECT_EQ(other.zOrderCount, 0);
  EXPECT_TRUE(opened.empty());

  const int t3 = addTeacher();
  subTeachSOpen(int16_t(t3));
  EXPECT_EQ(opened, (std::vector<int16_t>{int16_t(t3)}));
  EXPECT_EQ(gData.TeachTbl[t3].SheetMode, 1);
  // The opener refers to the local list, so it has to be removed before the list goes out of
  // scope.
  setTeachSheetOpener(nullptr);
}

}  // namespace
}  // namespace hm
