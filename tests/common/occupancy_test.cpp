/*
 * Tests how lessons (the J functions) and groups (the S functions) are entered into and removed
 * from the slot tables kept per class, room, subject and teacher. A slot holds a count and entries
 * numbered from 1, each with a state; the record's own Grid has to agree with them. The fixture
 * adds one record of each kind, and its helpers call sKomaGridSET after each addition, so records
 * are added before anything is placed.
 */
#include "common/occupancy.h"

#include <gtest/gtest.h>

#include "common/komagrid.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class Occupancy : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // The member's initializer ran before DataTest::SetUp, so the builder is made anew here.
    b = SchoolBuilder(5, 6);  // after the globals were reset
    c = b.addClass(3);
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
    sKomaGridSET();
  }
  // Adds the records and sizes the derived tables for them.
  int16_t lesson(std::vector<int> blocks, int16_t room = 0) {
    // Room 0 stands for the fixture's own room.
    const int16_t j = b.addLesson(c, room ? room : r, l, t, std::move(blocks));
    sKomaGridSET();
    return j;
  }
  int16_t group(std::vector<SchoolBuilder::Row> rows, std::vector<int> blocks) {
    const int16_t g = b.addGroup(std::move(rows), std::move(blocks));
    sKomaGridSET();
    return g;
  }
  const KomaSlot& cs(int day, int p) { return gData.KomaSlotC[c][slotIndex(day, p)]; }
  const KomaSlotNo& cn(int day, int p) { return gData.KomaSlotNoC[c][slotIndex(day, p)]; }
  SchoolBuilder b{5, 6};
  int16_t c = 0, r = 0, l = 0, t = 0;
};

TEST_F(Occupancy, StatesFollowThePlaceInTheBlock) {
  struct Case {
    bool fixed;
    int len;
    std::vector<int> states;
  };
  // The tens tell normal (1) from fixed (2). The units give the place in the block: 0 for a single
  // piece, otherwise 1 first, 2 middle, 3 last.
  const Case cases[] = {{false, 3, {11, 12, 13}}, {false, 1, {10}}, {true, 3, {21, 22, 23}}, {true, 1, {20}}};
  for (const Case& k : cases) {
    // The leading one-piece block makes the tested block start at piece 2, so a mix-up of piece
    // and place in the block would show. The count of 1 expected in every round relies on lesson()
    // leaving the slot tables empty.
    const int16_t j = lesson({1, k.len});
    int16_t len = 0;  // counted and written back
    if (k.fixed) subKakuteiGridAddJ(j, 2, len, 3, 2);
    else subKomaGridAddJ(j, 2, len, 3, 2, 2);
    EXPECT_EQ(len, k.len);
    const JyugyoRec& rec = gData.JyugyoTbl[j];
    for (int i = 0; i < k.len; ++i) {
      EXPECT_EQ(rec.Stat[2 + i], k.states[i]);
      EXPECT_EQ(rec.Grid.at(3, 2 + i), k.states[i]);
      for (const auto* tbl : {&gData.KomaSlotNoC, &gData.KomaSlotNoR, &gData.KomaSlotNoL, &gData.KomaSlotNoT}) {
        const KomaSlotNo& n = (*tbl)[1][slotIndex(3, 2 + i)];
        EXPECT_EQ(n.SlotStat[1], k.states[i]);
        EXPECT_EQ(n.FirstKoma[1], 2);
      }
      EXPECT_EQ(gData.KomaSlotT[1][slotIndex(3, 2 + i)].SlotHead[1], 2 + i);
      EXPECT_EQ(gData.KomaSlotC[1][slotIndex(3, 2 + i)].SlotCnt, 1);
    }
  }
}

TEST_F(Occupancy, NormalEntryIsNotRepeatedFixedEntryIs) {
  const int16_t j = lesson({1});
  int16_t len = 1;
  subKomaGridAddJ(j, 1, len, 2, 2, 1);
  subKomaGridAddJ(j, 1, len, 2, 2, 1);
  EXPECT_EQ(cs(2, 2).SlotCnt, 1);
  // The fixed variant appends without looking for an entry of the same lesson.
  subKakuteiGridAddJ(j, 1, len, 3, 3);
  subKakuteiGridAddJ(j, 1, len, 3, 3);
  EXPECT_EQ(cs(3, 3).SlotCnt, 2);
}

TEST_F(Occupancy, RemovalClosesUpAndClearsTheFreedEntry) {
  int16_t j[4];
  for (int i = 1; i <= 3; ++i) j[i] = lesson({1});
  for (int i = 1; i <= 3; ++i) {
    int16_t len = 0;
    subKomaGridAddJ(j[i], 1, len, 1, 1, 1);
  }
  int16_t len = 0;
  // Removing the middle of three entries moves the third into place 2, and place 3 must read 0
  // afterwards.
  subKomaGridDelJ(j[2], 1, len, 1, 1);
  EXPECT_EQ(cs(1, 1).SlotCnt, 2);
  EXPECT_EQ(cs(1, 1).SlotIdx[1], j[1]);
  EXPECT_EQ(cs(1, 1).SlotIdx[2], j[3]);
  EXPECT_EQ(cs(1, 1).SlotIdx[3], 0);
  EXPECT_EQ(cn(1, 1).SlotStat[3], 0);
  EXPECT_EQ(gData.JyugyoTbl[j[2]].Grid.at(1, 1), gData.SchoolGrid.at(1, 1));
  // A block never placed: nothing happens.
  subKomaGridDelJ(j[1], 1, len, 0, 0);
  EXPECT_EQ(cs(1, 1).SlotCnt, 2);
}

TEST_F(Occupancy, TakingOutALessonLeavesTheGroupOfTheSameNumber) {
  const int16_t j = lesson({1});
  // Lessons and groups are numbered separately, so both get the same number and a slot entry is
  // told apart by its state: 30 for the group, 10 for the lesson. The group is entered first, so
  // removal by number alone would take out the wrong entry.
  const int16_t g = group({{c, r, l, t, 1}}, {1});
  ASSERT_EQ(j, g);
  int16_t len = 0;
  subKomaGridAddS(g, 1, len, 2, 2);
  subKomaGridAddJ(j, 1, len, 2, 2, 1);
  EXPECT_EQ(cs(2, 2).SlotCnt, 2);
  subKomaGridDelJ(j, 1, len, 2, 2);
  ASSERT_EQ(cs(2, 2).SlotCnt, 1);
  EXPECT_EQ(cn(2, 2).SlotStat[1], 30);
  subKomaGridDelS(g, 1, len, 2, 2);
  EXPECT_EQ(cs(2, 2).SlotCnt, 0);
}

TEST_F(Occupancy, GroupRowsAreEnteredOnlyAtTheirPieces) {
  const int16_t c2 = b.addClass();
  // The last value of a row is a bit mask of pieces: 0b11 takes part in both, 0b10 in the second
  // alone. Both rows use room r, so in period 2 the room holds two entries.
  const int16_t g = group({{c, r, l, t, 0b11}, {c2, r, l, t, 0b10}}, {2});
  int16_t len = 0;
  subKomaGridAddS(g, 1, len, 4, 1);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(gData.KomaSlotC[c2][slotIndex(4, 1)].SlotCnt, 0);
  EXPECT_EQ(gData.KomaSlotC[c2][slotIndex(4, 2)].SlotCnt, 1);
  EXPECT_EQ(gData.KomaSlotNoC[c2][slotIndex(4, 2)].SlotStat[1], 33);
  EXPECT_EQ(gData.KomaSlotR[r][slotIndex(4, 2)].SlotCnt, 2);
  subKomaGridDelS(g, 1, len, 4, 1);
  EXPECT_EQ(gData.KomaSlotR[r][slotIndex(4, 2)].SlotCnt, 0);
  EXPECT_EQ(gData.SJyugyoTbl[g].Grid.at(4, 2), gData.SchoolGrid.at(4, 2));
}

TEST_F(Occupancy, StaleReferencesAreRepaired) {
  b.addRoom();
  // Two rooms exist, so room 7 is cut back to 2, the last one. The group's teacher 9 is set to 0
  // instead, and its entry goes to table 0.
  const int16_t j = lesson({1}, 7);  // room beyond the count
  const int16_t g = group({{c, r, l, 9, 1}}, {1});
  int16_t len = 0;
  subKakuteiGridAddJ(j, 1, len, 1, 1);
  EXPECT_EQ(gData.JyugyoTbl[j].Room, gData.RoomCnt);
  EXPECT_EQ(gData.KomaSlotR[gData.RoomCnt][slotIndex(1, 1)].SlotCnt, 1);
  subKomaGridAddS(g, 1, len, 1, 2);
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[1].Teach, 0);
  EXPECT_EQ(gData.KomaSlotT[0][slotIndex(1, 2)].SlotCnt, 1);
}

}  // namespace
}  // namespace hm
