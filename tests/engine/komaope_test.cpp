/*
 * Checks how blocks are taken off the timetable, fixed into a slot and brought back by undo, for
 * lessons and for lesson groups. A test enters records through the builder, gives them places,
 * then calls sKomaGridSET so that the slot lists in gData agree with the records. After the
 * operation it compares both sides: day, period and state in the record, and the entries in the
 * class, room, subject or teacher lists.
 */
#include "engine/edits/koma/komaope.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/komagrid.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class KomaOpe : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    // The member was constructed before DataTest::SetUp ran, so the builder is made anew before
    // anything is added through it.
    b = SchoolBuilder(5, 6);
    c = b.addClass();
    c2 = b.addClass();
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
    t2 = b.addTeacher();
  }
  static const KomaSlot& slot(const KomaSlotRows& tbl, int e, int day, int p) {
    return tbl[e][slotIndex(day, p)];
  }
  // Pieces count from 1. For an unfixed lesson 10 is a single piece and 11, 12, 13 are the first,
  // middle and last piece of a block. Being fixed adds 10 and belonging to a group adds 20, so a
  // fixed single piece of a group reads 40.
  static std::vector<int> states(const auto& rec) {
    std::vector<int> v;
    for (int j = 1; j <= rec.KomaCnt; ++j) v.push_back(rec.Stat[j]);
    return v;
  }
  SchoolBuilder b{5, 6};
  int16_t c = 0, c2 = 0, r = 0, l = 0, t = 0, t2 = 0;
};

TEST_F(KomaOpe, TakingOffABlockUnfixesItByPositionAndEmptiesItsSlots) {
  const int16_t j = b.addLesson(c, r, l, t, {3, 1});
  SchoolBuilder::placeJ(j, 1, 2, 2, true);
  // Bit 0 of a row's mask stands for piece 1 and bit 1 for piece 2. The first row therefore fills
  // room r at period 1, and the second fills the list of room 0 at period 2.
  const int16_t g = b.addGroup({{c2, r, l, t2, 0b01}, {c2, 0, l, t2, 0b10}}, {2});
  SchoolBuilder::placeS(g, 1, 4, 1);
  gOpt.GCSFLG2 = 5;
  sKomaGridSET();
  sKomaHazusi(0, j, 1, 0);  // 0: the whole block
  const JyugyoRec& rec = gData.JyugyoTbl[j];
  EXPECT_EQ(states(rec), (std::vector<int>{11, 12, 13, 10}));
  EXPECT_EQ(rec.Day[3], 0);
  EXPECT_EQ(rec.Grid, gData.SchoolGrid);
  // Placed from period 2, the block of three covered periods 2 to 4. Period 3 held its middle
  // piece, so an empty list here shows that more than the head was removed.
  for (const auto* tbl : {&gData.KomaSlotC, &gData.KomaSlotR, &gData.KomaSlotL, &gData.KomaSlotT})
    EXPECT_EQ(slot(*tbl, 1, 2, 3).SlotCnt, 0);
  // An unplaced block only has its states reset.
  gData.JyugyoTbl[j].Stat[1] = 21;
  sKomaHazusi(0, j, 1, 3);
  EXPECT_EQ(states(gData.JyugyoTbl[j]), (std::vector<int>{11, 12, 13, 10}));

  // A group block leaves the lists of the rows that take part in each piece.
  EXPECT_EQ(slot(gData.KomaSlotR, r, 4, 1).SlotCnt, 1);
  EXPECT_EQ(slot(gData.KomaSlotR, 0, 4, 2).SlotCnt, 1);
  sKomaHazusiSJ(0, g, 1, 0);
  EXPECT_EQ(states(gData.SJyugyoTbl[g]), (std::vector<int>{31, 33}));
  EXPECT_EQ(slot(gData.KomaSlotR, r, 4, 1).SlotCnt, 0);
  EXPECT_EQ(slot(gData.KomaSlotR, 0, 4, 2).SlotCnt, 0);
  EXPECT_EQ(slot(gData.KomaSlotC, c2, 4, 2).SlotCnt, 0);
}

TEST_F(KomaOpe, FixingALessonPushesOutUnfixedBlocksOfItsTeacherAndKeepsFixedOnes) {
  const int16_t a = b.addLesson(c, r, l, t, {1});
  const int16_t other = b.addLesson(c2, b.addRoom(), l, t, {2});  // same teacher
  const int16_t fixed = b.addLesson(c, b.addRoom(), l, t2, {1});  // same class, fixed
  // This block covers periods 2 and 3, while the lesson being fixed needs period 2 alone.
  SchoolBuilder::placeJ(other, 1, 3, 2);
  SchoolBuilder::placeJ(fixed, 1, 3, 2, true);
  sKomaGridSET();
  sKomaIreKakutei(1, a, 1, 1, 3, 2);
  const JyugyoRec& o = gData.JyugyoTbl[other];
  EXPECT_EQ(o.Day[1], 0);
  EXPECT_EQ(o.Day[2], 0);  // the whole block, beyond the slot
  EXPECT_EQ(states(o), (std::vector<int>{11, 13}));
  EXPECT_EQ(gData.JyugyoTbl[a].Stat[1], 20);
  EXPECT_EQ(gData.JyugyoTbl[fixed].Day[1], 3);
  // After the rebuild the lower lesson number comes first, which gives the order a, fixed expected
  // below.
  sKomaGridSET();
  const KomaSlot& s = slot(gData.KomaSlotC, c, 3, 2);
  ASSERT_EQ(s.SlotCnt, 2);
  EXPECT_EQ(s.SlotIdx[1], a);
  EXPECT_EQ(s.SlotIdx[2], fixed);
  EXPECT_EQ(slot(gData.KomaSlotT, t, 3, 3).SlotCnt, 0);
}

TEST_F(KomaOpe, FixingAGroupPushesOutOnlyWhatAFullRoomCannotHold) {
  const int16_t first = b.addLesson(c, r, l, t, {1});
  const int16_t second = b.addLesson(c2, r, l, t2, {1});
  const int16_t g = b.addGroup({{b.addClass(), r, l, b.addTeacher(), 1}}, {1});
  SchoolBuilder::placeJ(first, 1, 4, 1);
  SchoolBuilder::placeJ(second, 1, 4, 1);
  sKomaGridSET();
  ASSERT_EQ(slot(gData.KomaSlotR, r, 4, 1).SlotCnt, 2);
  // The room holds two entries before and after: the first one listed gives way, the second stays
  // and the group is added behind it.
  sKomaIreKakuteiSJ(1, g, 1, 1, 4, 1);
  EXPECT_EQ(gData.JyugyoTbl[first].Day[1], 0);
  EXPECT_EQ(gData.JyugyoTbl[second].Day[1], 4);
  const KomaSlot& s = slot(gData.KomaSlotR, r, 4, 1);
  ASSERT_EQ(s.SlotCnt, 2);
  EXPECT_EQ(s.SlotIdx[1], second);
  EXPECT_EQ(s.SlotIdx[2], g);
  // Lessons and groups are numbered in separate tables, so the index alone does not tell which
  // kind an entry is. State 40 shows that it is the fixed group.
  EXPECT_EQ(gData.KomaSlotNoR[r][slotIndex(4, 1)].SlotStat[2], 40);
}

TEST_F(KomaOpe, UndoOfAGroupFixedIntoTheCallersStepTakesItBackWithWhatItPushedOut) {
  const int16_t lesson = b.addLesson(c, r, l, t, {1});
  const int16_t g = b.addGroup({{c2, r, l, t2, 1}}, {1});
  SchoolBuilder::placeJ(lesson, 1, 4, 1);
  SchoolBuilder::placeS(g, 1, 2, 2);
  sKomaGridSET();
  sItteStepOpen();  // the caller's step
  sKomaIreKakuteiSJ(2, g, 1, 1, 4, 1);
  // Without this push-out the undo checks on the lesson would pass with nothing undone.
  ASSERT_EQ(gData.JyugyoTbl[lesson].Day[1], 0);
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[lesson].Day[1], 4);
  const SJyugyoRec& back = gData.SJyugyoTbl[g];
  EXPECT_EQ(back.Day[1], 2);
  EXPECT_EQ(back.Period[1], 2);
  EXPECT_EQ(back.Stat[1], 30);
  // No rebuild follows the undo, so the undo itself must have put the slot list right.
  EXPECT_EQ(slot(gData.KomaSlotR, r, 4, 1).SlotCnt, 1);
}

TEST_F(KomaOpe, TakingEveryPieceOfALessonOffKeepsTheOtherEntriesInOrder) {
  const int16_t before = b.addLesson(c, r, l, t2, {1});
  const int16_t j = b.addLesson(c, r, l, t, {2});
  const int16_t after = b.addLesson(c, r, l, t2, {1});
  // All three start in the same slot with j in the middle, so taking it off leaves a gap that the
  // later entry has to fill.
  for (int16_t x : {before, j, after}) SchoolBuilder::placeJ(x, 1, 1, 1, x == j);
  sKomaGridSET();
  sJyuKomaAllHazusi(j);
  const JyugyoRec& rec = gData.JyugyoTbl[j];
  EXPECT_EQ(states(rec), (std::vector<int>{11, 13}));
  EXPECT_EQ(rec.Day[1], 0);
  for (const auto* tbl : {&gData.KomaSlotC, &gData.KomaSlotR, &gData.KomaSlotL}) {
    const KomaSlot& s = slot(*tbl, 1, 1, 1);
    ASSERT_EQ(s.SlotCnt, 2);
    EXPECT_EQ(s.SlotIdx[1], before);
    EXPECT_EQ(s.SlotIdx[2], after);
    // The place freed at the end of the list must be cleared, not left with a copy of the last
    // entry.
    EXPECT_EQ(s.SlotIdx[3], 0);
  }
  EXPECT_EQ(slot(gData.KomaSlotT, t, 1, 2).SlotCnt, 0);
}

TEST_F(KomaOpe, ResettingGroupPiecesUnfixesAndRebuilds) {
  const int16_t g = b.addGroup({{c, r, l, t, 0b111}}, {2, 1});
  SchoolBuilder::placeS(g, 1, 3, 1, true);
  SchoolBuilder::placeS(g, 3, 3, 5);
  sKomaGridSET();
  sSJKomaReset(g, 1, 2);
  const SJyugyoRec& rec = gData.SJyugyoTbl[g];
  EXPECT_EQ(states(rec), (std::vector<int>{31, 33, 30}));
  EXPECT_EQ(rec.Day[1], 0);
  EXPECT_EQ(rec.Day[3], 3);
  EXPECT_EQ(slot(gData.KomaSlotC, c, 3, 1).SlotCnt, 0);
  EXPECT_EQ(slot(gData.KomaSlotC, c, 3, 5).SlotCnt, 1);
  // Two pieces came off but the expected count is 1, as they form one block.
  EXPECT_EQ(gData.NokoriSuu, 1);
}

}  // namespace
}  // namespace hm
