/*
 * Builds small schools and checks what sKomaGridSET derives from their lesson and group records:
 * the slot tables by class, room, subject and teacher, the grids, the piece counts and the list of
 * remaining pieces. Tests place blocks on the records first and then rebuild, since the tables
 * follow from the records. Several tests rebuild a second time over emptied tables and compare
 * snapshots, so that leftovers of earlier contents show up. The narrower calls for recounting,
 * listing, numbering and taking off are tested on the same kind of data. Entry 0 of the record
 * tables is not a record.
 */
#include "common/komagrid.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/occupancy.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"
#include "tests/common/slot_compare.h"

namespace hm {
namespace {

class KomaGrid : public DataTest {};

const KomaSlot& slotC(int c, int day, int p) { return gData.KomaSlotC[c][slotIndex(day, p)]; }

// Each lesson has its own room and teacher, so the slot overflows for the shared class and
// subject.
TEST_F(KomaGrid, EleventhLessonInOneSlotReplacesTheTenth) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), l = b.addSubject();
  for (int i = 1; i <= 11; ++i) {
    const int16_t j = b.addLesson(c, b.addRoom(), l, b.addTeacher(), {1});
    SchoolBuilder::placeJ(j, 1, 2, 3);
  }
  sKomaGridSET();
  EXPECT_EQ(slotC(c, 2, 3).SlotCnt, 10);
  EXPECT_EQ(slotC(c, 2, 3).SlotIdx[9], 9);
  // A slot holds ten entries. Lesson 11 took the place of lesson 10, while lesson 9 before it is
  // untouched.
  EXPECT_EQ(slotC(c, 2, 3).SlotIdx[10], 11);
  EXPECT_EQ(gData.KomaSlotL[l][slotIndex(2, 3)].SlotCnt, 10);
  // The total counts all eleven blocks, including the one that lost its slot entry.
  EXPECT_EQ(gData.KomaSuu, 11);
  EXPECT_EQ(gData.NokoriSuu, 0);
}

TEST_F(KomaGrid, OnlyCompleteLessonsAreEnteredCountedAndListed) {
  struct Case {
    int16_t gcsflg2;
    bool entered;
  };
  for (const Case& k : {Case{0, false}, Case{5, true}}) {
    // Each case starts from empty globals, so the lesson of the case before cannot add to the
    // counts.
    resetGlobals();
    gOpt.GCSFLG2 = k.gcsflg2;
    SchoolBuilder b(5, 6);
    // Room 0 makes the lesson incomplete. GCSFLG2 of 0 keeps it out of the tables, 5 lets it in.
    // It has two one-piece blocks, of which one is placed and one remains.
    const int16_t j = b.addLesson(b.addClass(), 0, b.addSubject(), b.addTeacher(), {1, 1});
    SchoolBuilder::placeJ(j, 1, 1, 2);
    sKomaGridSET();
    const JyugyoRec& r = gData.JyugyoTbl[j];
    // A lesson that is left out shows the plain school grid, without its own placement.
    EXPECT_EQ(r.Grid == gData.SchoolGrid, !k.entered) << k.gcsflg2;
    EXPECT_EQ(gData.KomaSlotR[0][slotIndex(1, 2)].SlotCnt, k.entered ? 1 : 0);
    EXPECT_EQ(gData.KomaSlotC[1][slotIndex(1, 2)].SlotCnt, k.entered ? 1 : 0);
    EXPECT_EQ(gData.KomaSuu, k.entered ? 2 : 0);
    EXPECT_EQ(gData.NokoriSuu, k.entered ? 1 : 0);
    // Idx of entry 0 holds the number of listed entries; the entries themselves start at 1.
    EXPECT_EQ(gData.NokoriList[0].Idx, k.entered ? 1 : 0);
    EXPECT_EQ(gData.NokoriListSuu, k.entered ? 1 : 0);
    // The recount applies no completeness test.
    sKomaCount();
    EXPECT_EQ(gData.KomaSuu, 2);
    EXPECT_EQ(gData.NokoriSuu, 1);
  }
}

// The first piece decides for the whole block: 21 there turns the states behind it into 22 and 23.
TEST_F(KomaGrid, FixedBlockFollowsItsFirstPieceAndNeverRemains) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass();
  const int16_t j = b.addLesson(c, b.addRoom(), b.addSubject(), b.addTeacher(), {3});
  SchoolBuilder::placeJ(j, 1, 2, 3);
  JyugyoRec& r = gData.JyugyoTbl[j];
  r.Stat[1] = 21;  // later pieces still carry normal states
  sKomaGridSET();
  EXPECT_EQ(r.Stat[1], 21);
  EXPECT_EQ(r.Stat[2], 22);
  EXPECT_EQ(r.Stat[3], 23);
  EXPECT_EQ(r.Grid.at(2, 5), 23);
  EXPECT_EQ(gData.KomaSlotNoC[c][slotIndex(2, 4)].SlotStat[1], 22);
  // The slot of the second piece still points to piece 1, the head of its block.
  EXPECT_EQ(gData.KomaSlotNoC[c][slotIndex(2, 4)].FirstKoma[1], 1);
  // Three pieces in one block count as 1, because the total counts blocks.
  EXPECT_EQ(gData.KomaSuu, 1);
  EXPECT_EQ(gData.NokoriSuu, 0);
}

TEST_F(KomaGrid, RemainingPieceListTakesGroupsByRowThenLessons) {
  // In the masks of the member rows bit 0 stands for piece 1. Row 2 has 0b10, so it joins at the
  // second piece only and gets no entry for this block.
  SchoolBuilder b(5, 6);
  const int16_t c1 = b.addClass(), c2 = b.addClass(), c3 = b.addClass(), r = b.addRoom(), l = b.addSubject(),
                t = b.addTeacher();
  // Rows 1 and 3 take part in the first piece of the two-piece block.
  const int16_t g = b.addGroup({{c1, r, l, t, 0b11}, {c2, r, l, t, 0b10}, {c3, r, l, t, 0b01}}, {2});
  // A lesson piece with a day but no period is a remaining block.
  const int16_t j = b.addLesson(c1, r, l, t, {1, 1});
  gData.JyugyoTbl[j].Day[2] = 3;
  SchoolBuilder::placeJ(j, 1, 1, 1);
  sKomaGridSET();
  const auto& L = gData.NokoriList;
  ASSERT_EQ(L[0].Idx, 3);
  // The list has three entries but the count is 2: the group's block counts once, however many
  // rows it fills.
  EXPECT_EQ(gData.NokoriListSuu, 2);
  struct Want {
    int16_t kind, idx, koma, blockId, len, row, cls;
  };
  // Group entries come first, one per row taking part, then the lesson. The lesson's block starts
  // at piece 2, so its block id is 2, and it has row 0.
  const Want want[] = {{1, g, 1, 1, 2, 1, c1}, {1, g, 1, 1, 2, 3, c3}, {0, j, 2, 2, 1, 0, c1}};
  for (int e = 1; e <= 3; ++e) {
    const Want& w = want[e - 1];
    EXPECT_EQ(L[e].Kind, w.kind) << e;
    EXPECT_EQ(L[e].Idx, w.idx) << e;
    EXPECT_EQ(L[e].Koma, w.koma) << e;
    EXPECT_EQ(L[e].BlockId, w.blockId) << e;
    EXPECT_EQ(L[e].BlockLen, w.len) << e;
    EXPECT_EQ(L[e].Row, w.row) << e;
    EXPECT_EQ(L[e].Class, w.cls) << e;
    EXPECT_EQ(L[e].IttePos, 0) << e;
  }
}

TEST_F(KomaGrid, RemainingPieceListGrowsBy200) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  for (int i = 0; i < 110; ++i) b.addLesson(c, r, l, t, {1});
  sNokoriListSET();
  // The list starts with 101 places besides entry 0. The 110 lessons need one enlargement by 200,
  // so 1 + 101 + 200 = 302.
  EXPECT_EQ(gData.NokoriList.size(), 302u);
  EXPECT_EQ(gData.NokoriList[0].Idx, 110);
  EXPECT_EQ(gData.NokoriList[101].Idx, 101);
  EXPECT_EQ(gData.NokoriList[110].Idx, 110);
  EXPECT_EQ(gData.NokoriList[111].Idx, 0);
  // A shorter list afterwards starts again at 101 places.
  gData.JyugyoCnt = 1;
  sNokoriListSET();
  EXPECT_EQ(gData.NokoriList.size(), 102u);
  // The entries left by the longer list are blank again, not merely beyond the count.
  EXPECT_EQ(gData.NokoriList[2].Idx, 0);
}

TEST_F(KomaGrid, RemainingPiecesCarryTheNewestStepThatRemembersTheirRecord) {
  sItteInit();
  gUndo.ItteMode = kItteUnlimited;
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t j1 = b.addLesson(c, r, l, t, {1});
  const int16_t j2 = b.addLesson(c, r, l, t, {1});
  const int16_t g = b.addGroup({{c, r, l, t, 1}}, {1});
  // Steps 1 and 3 remember lesson 1, step 2 remembers lesson 2. The group is remembered after the
  // loop, while step 3 is still the newest.
  for (int step = 1; step <= 3; ++step) {
    sItteStepOpen();
    sItteKiokuJyu(step == 2 ? j2 : j1);
  }
  sItteKiokuSJyu(g);
  sNokoriListSET();
  // A reference, so the check after the second listing reads the new contents.
  const auto& L = gData.NokoriList;
  ASSERT_EQ(L[0].Idx, 3);
  EXPECT_EQ(L[1].IttePos, 3);  // the group
  EXPECT_EQ(L[2].IttePos, 3);  // lesson 1, pushed in steps 1 and 3
  EXPECT_EQ(L[3].IttePos, 2);
  // With undo off the remembered steps are ignored and the position is 0, although they are still
  // stored.
  gUndo.ItteMode = kItteOff;
  sNokoriListSET();
  EXPECT_EQ(L[2].IttePos, 0);
  sItteKiokuClear();
}

TEST_F(KomaGrid, RebuildOverOldStorageGivesTheSameTablesAsOverNone) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t j = b.addLesson(c, r, l, t, {2, 1});
  SchoolBuilder::placeJ(j, 1, 4, 2);
  // Old tables: larger, with entries everywhere and file-only bytes set.
  KomaSlotRow junk;
  KomaSlotNoRow junkNo;
  // Every slot claims three entries for number 7, so anything the rebuild fails to clear shows in
  // the comparison.
  for (auto& s : junk) s.SlotCnt = 3, s.SlotIdx.fill(7), s.SlotHead.fill(7);
  for (auto& n : junkNo) n.FirstKoma.fill(7), n.SlotFileInt = 5, n.SlotFileByte.fill(1);
  for (auto* v : {&gData.KomaSlotC, &gData.KomaSlotR, &gData.KomaSlotL, &gData.KomaSlotT}) v->assign(9, junk);
  for (auto* v : {&gData.KomaSlotNoC, &gData.KomaSlotNoR, &gData.KomaSlotNoL, &gData.KomaSlotNoT})
    v->assign(9, junkNo);
  sSlotExtentNote(kGridDays - 1, kGridPeriods - 1);  // written everywhere, as every writer notes
  const KomaSlotRow* storage = gData.KomaSlotC.data();
  sKomaGridSET();
  // The same address means the rebuild reused the table instead of allocating another.
  EXPECT_EQ(gData.KomaSlotC.data(), storage);
  const DerivedSnapshot over = DerivedSnapshot::take();
  // With no rows left, the next rebuild makes them anew; its result is the measure for the one
  // over old contents.
  for (auto* v : {&gData.KomaSlotC, &gData.KomaSlotR, &gData.KomaSlotL, &gData.KomaSlotT}) *v = {};
  for (auto* v : {&gData.KomaSlotNoC, &gData.KomaSlotNoR, &gData.KomaSlotNoL, &gData.KomaSlotNoT}) *v = {};
  sKomaGridSET();
  EXPECT_EQ(derivedDiff(over, DerivedSnapshot::take(), true), "");
  EXPECT_EQ(gData.KomaSlotNoC[0][0].SlotFileInt, 0);
  EXPECT_EQ(gData.KomaSlotC.size(), 3u);
}

TEST_F(KomaGrid, TakingEverythingOffEmptiesThePieceCounts) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t j = b.addLesson(c, r, l, t, {2});
  SchoolBuilder::placeJ(j, 1, 1, 1, true);
  const int16_t g = b.addGroup({{c, r, l, t, 0b1}}, {1});
  SchoolBuilder::placeS(g, 1, 2, 2);
  // Set to a nonzero value so that the reset to 0 can be seen.
  BasicErrCount = 3;
  sKomaAllDel();
  EXPECT_EQ(BasicErrCount, 0);
  EXPECT_EQ(gData.JyugyoTbl[j].KomaCnt, 0);
  EXPECT_EQ(gData.JyugyoTbl[j].Stat[2], 0);
  EXPECT_EQ(gData.JyugyoTbl[j].BlockId[2], 1);  // kept, no longer read
  EXPECT_EQ(gData.SJyugyoTbl[g].KomaCnt, 0);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 0);
  // With both piece counts at 0 the rebuild finds nothing to enter, and the slot of the former
  // placement is empty.
  sKomaGridSET();
  EXPECT_EQ(gData.KomaSuu, 0);
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(1, 1)].SlotCnt, 0);
}

TEST_F(KomaGrid, SubjectSequenceNumbersLessonsBeforeMemberRows) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), t = b.addTeacher();
  b.addSubject();
  b.addSubject();
  const int16_t s3 = b.addSubject();
  // The group is made before the lessons, yet its row with the third subject gets number 3, after
  // lessons j1 and j3. Its other row counts within subject 1 and gets 1.
  const int16_t g = b.addGroup({{c, r, 1, t, 1}, {c, r, s3, t, 1}}, {1});
  const int16_t j1 = b.addLesson(c, r, s3, t, {1});
  b.addLesson(c, r, 2, t, {1});
  const int16_t j3 = b.addLesson(c, r, s3, t, {1});
  sLessonSeqSET();
  EXPECT_EQ(gData.JyugyoTbl[j1].KamokuJun, 1);
  EXPECT_EQ(gData.JyugyoTbl[j3].KamokuJun, 2);
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[2].RowNo, 3);
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[1].RowNo, 1);
}


// A rebuild clears only the part of the grid anything was written to, so a
// block once entered beyond the week must still be gone after it moved back.
TEST_F(KomaGrid, RebuildClearsWhatAnEarlierPlacementBeyondTheWeekLeft) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t j = b.addLesson(c, r, l, t, {1});
  // The last day and period of the grid lie outside the week of 5 days and 6 periods, but are
  // still entered.
  SchoolBuilder::placeJ(j, 1, kGridDays - 1, kGridPeriods - 1);
  sKomaGridSET();
  ASSERT_EQ(gData.KomaSlotC[c][slotIndex(kGridDays - 1, kGridPeriods - 1)].SlotCnt, 1);
  SchoolBuilder::placeJ(j, 1, 2, 3);
  sKomaGridSET();
  const DerivedSnapshot moved = DerivedSnapshot::take();
  // Emptying the tables gives a rebuild that cannot have leftovers; the moved state must equal it.
  for (auto* v : {&gData.KomaSlotC, &gData.KomaSlotR, &gData.KomaSlotL, &gData.KomaSlotT}) *v = {};
  for (auto* v : {&gData.KomaSlotNoC, &gData.KomaSlotNoR, &gData.KomaSlotNoL, &gData.KomaSlotNoT}) *v = {};
  sKomaGridSET();
  EXPECT_EQ(derivedDiff(moved, DerivedSnapshot::take(), true), "");
}

}  // namespace
}  // namespace hm
