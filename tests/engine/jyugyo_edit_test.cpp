// The lesson table's edits of one lesson row, without the window: the unit
// count read and rewritten, the item choices with the room and ID that follow
// them, the typed ID, the appended blank lesson, the follow-on chain, the
// regrouping over selected rows, the twin lookup and the load labels.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/checks/hours/jcount_label.h"
#include "engine/checks/hours/jyugyo_dup.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/lessons/jyugyo_tani.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {


// Every field of a lesson as one text, for byte-equal comparisons.
std::string recText(const JyugyoRec& r) {
  std::string s = std::to_string(r.No) + "|" + r.Jid.str() + "|" + r.Jid2.str() + "|" + r.JidRyaku.str() + "|" +
                  std::to_string(r.Class) + "," + std::to_string(r.Room) + "," + std::to_string(r.Lesson) + "," +
                  std::to_string(r.Teach) + "|" + r.KomaMark.str() + "|" + std::to_string(r.KomaCnt) + "|";
  // The loop covers index 0 and the entries beyond KomaCnt as well, so a leftover in an unused
  // piece also makes two texts differ.
  for (int j = 0; j <= kMaxKoma; ++j)
    s += std::to_string(r.BlockId[j]) + "," + std::to_string(r.Day[j]) + "," + std::to_string(r.Period[j]) + "," +
         std::to_string(r.Stat[j]) + "," + std::to_string(r.BlockHead[j]) + ";";
  for (int16_t v : r.Grid.v) s += std::to_string(v) + ",";
  return s;
}

// States of pieces 1 to n, each followed by a blank, which is why the expected strings end in one.
// In these tests 10 is a single, 11 the head and 13 the end of a block, 20 and up a fixed piece,
// and 0 a piece beyond the count.
std::string stats(const JyugyoRec& r, int n) {
  std::string s;
  for (int j = 1; j <= n; ++j) s += std::to_string(r.Stat[j]) + " ";
  return s;
}

class JyugyoEdit : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    // The member was constructed before DataTest::SetUp ran, so the builder is made anew on the
    // data as set up. Tests that call SetUp inside a loop repeat this assignment for the same
    // week.
    b = SchoolBuilder(5, 6);
  }
  SchoolBuilder b{5, 6};
};

TEST(TaniRead, TypedCountsAreReadAsWholeUnitsFrom0To32) {
  struct Case {
    const char* text;
    int16_t want;
  };
  // The index -1 means that no list entry is chosen, so the text decides. Halves go to the even
  // number (2.5 gives 2, 3.5 gives 4), blanks inside are dropped ("1 2" gives 12), trailing text
  // is ignored, and the result is held between 0 and 32.
  for (const Case k : {Case{"３", 3}, Case{"40", 32}, Case{"99999", 32}, Case{"0", 0}, Case{"-2", 0},
                       Case{"2.5", 2}, Case{"3.5", 4}, Case{"abc", 0}, Case{" 12 ", 12}, Case{"1 2", 12},
                       Case{"５単位", 5}, Case{"&H10", 0}, Case{"", 0}})
    EXPECT_EQ(fTaniRead(-1, k.text), k.want) << k.text;
  EXPECT_EQ(fTaniRead(7, "99"), 7) << "a chosen entry wins over the text";
  EXPECT_EQ(fTaniRead(0, ""), 0);
}

TEST_F(JyugyoEdit, RaisingTheCountAddsUnplacedSinglesAndRebuildsNothing) {
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t j = b.addLesson(c, r, l, t, {2});
  // Placing the head places the whole block: piece 1 goes to day 2, period 3, and piece 2 follows
  // in period 4.
  b.placeJ(j, 1, 2, 3);
  sKomaGridSET();
  // An impossible total serves as a marker. Added pieces are unplaced and occupy no slot, so the
  // edit can leave the derived records alone, and 999 must survive.
  gData.KomaSuu = 999;  // a rebuild would recount it
  ASSERT_TRUE(sJyuTaniCHG(j, 4));
  EXPECT_EQ(gData.KomaSuu, 999);
  const JyugyoRec& x = J(j);
  EXPECT_EQ(x.KomaCnt, 4);
  // The block keeps its 11 and 13, the two new pieces are singles, and piece 5 is still beyond the
  // count.
  EXPECT_EQ(stats(x, 5), "11 13 10 10 0 ");
  EXPECT_EQ(x.Day[1], 2);
  EXPECT_EQ(x.Period[2], 4);
  for (int k : {3, 4}) {
    EXPECT_EQ(x.Day[k], 0);
    EXPECT_EQ(x.BlockId[k], k);
    EXPECT_EQ(x.BlockHead[k], k);
    EXPECT_EQ(x.KomaMark.charAt(k), "○");
  }
  EXPECT_EQ(x.KomaMark.charAt(5), "　");
  EXPECT_FALSE(sJyuTaniCHG(j, 4)) << "the same count opens no step";
  // Only the first call counted; a step opened for the repeated count would leave the user an undo
  // that changes nothing.
  EXPECT_EQ(gUndo.ItteStep, 1);
}

TEST_F(JyugyoEdit, LoweringTheCountGivesPlacedSlotsBackRebuildsAndUndoesByteEqual) {
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t j = b.addLesson(c, r, l, t, {1, 1, 1, 1});
  b.placeJ(j, 3, 1, 1);
  // The last argument fixes the piece, which the lesson's own grid shows as 20 in that slot.
  // Pieces 3 and 4 are the ones cut off below, one placed and one fixed, so both ways of freeing a
  // slot are covered.
  b.placeJ(j, 4, 2, 2, true);
  sKomaGridSET();
  const std::string before = recText(J(j));
  ASSERT_EQ(J(j).Grid.at(2, 2), 20);
  ASSERT_TRUE(sJyuTaniCHG(j, 2));
  const JyugyoRec& x = J(j);
  // A freed slot takes its value from the school grid again; leaving the old mark would keep the
  // slot occupied for this lesson.
  EXPECT_EQ(x.Grid.at(1, 1), gData.SchoolGrid.at(1, 1));
  EXPECT_EQ(x.Grid.at(2, 2), gData.SchoolGrid.at(2, 2));
  EXPECT_EQ(stats(x, 4), "10 10 0 0 ");
  // All four values are zero only if day, period and block data of the cut pieces are wiped, not
  // just their state.
  EXPECT_EQ(x.Day[3] + x.Period[3] + x.BlockId[3] + x.BlockHead[4], 0);
  EXPECT_EQ(x.KomaMark.charAt(3), "　");
  EXPECT_EQ(gData.KomaSlotT[t][slotIndex(2, 2)].SlotCnt, 0) << "derived records rebuilt";
  sItteModosu();
  EXPECT_EQ(recText(J(j)), before);
}

TEST_F(JyugyoEdit, ACountThatCutsAFixedBlockKeepsItsFirstPiece) {
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t j = b.addLesson(c, r, l, t, {3});
  b.placeJ(j, 1, 1, 2, true);
  sKomaGridSET();
  // The cut runs through the block, from three pieces to one. The head must stay in day 1, period
  // 2 and keep its fixed state instead of being taken off with the rest.
  sJyuTaniCHG(j, 1);
  EXPECT_GE(J(j).Stat[1], 20) << "still fixed";
  EXPECT_EQ(J(j).Day[1], 1);
  EXPECT_EQ(J(j).Period[1], 2);
}

TEST_F(JyugyoEdit, NewLessonChainSetsIdFromSubjectRoomLikeTheClassAndOffersOneUnit) {
  struct Case {
    const char* what;
    const char* roomName;  // the second room's name; the class is class 2 "1B"
    int16_t wantRoom;
  };
  // The class is number 2, named "1B". A room of that name is taken first; with only "理科室" as room
  // 2 the equal number decides; with a single room there is nothing to follow and the room becomes
  // 0.
  for (const Case k : {Case{"room named like the class", "1B", 2}, Case{"numbered like the class", "理科室", 2},
                       Case{"no room of that number", nullptr, 0}}) {
    // Each case needs fresh tables and a fresh undo count, because the step total is checked at
    // the end of every round.
    SetUp();
    b = SchoolBuilder(5, 6);
    b.addClass();
    const int16_t c2 = b.addClass();
    gData.ClassTbl[1].Name = "1A";
    gData.ClassTbl[c2].Name = "1B";
    b.addRoom();
    gData.RoomTbl[1].Name = "講堂";
    if (k.roomName) gData.RoomTbl[b.addRoom()].Name = k.roomName;
    const int16_t l = b.addSubject(), t = b.addTeacher();
    gData.LessonTbl[l].Name = "数学";
    gData.LessonTbl[l].Ryaku1 = "数";
    gData.LessonTbl[l].Ryaku2 = "ス";
    const int16_t j = sJyuAddBlank();
    // The next column is the next item still to be filled in: teacher, subject, class, then the
    // unit count. The room is not offered, since it is set along with the class.
    EXPECT_EQ(fJyuNextCol(j, kJyuColId), kJyuColTeach);
    EXPECT_TRUE(sJyuItemSET(j, kJyuColTeach, t).changed);
    EXPECT_EQ(fJyuNextCol(j, kJyuColTeach), kJyuColLesson) << k.what;
    sJyuItemSET(j, kJyuColLesson, l);
    EXPECT_EQ(Trim(J(j).Jid.view()), "数学");
    EXPECT_EQ(Trim(J(j).Jid2.view()), "数");
    EXPECT_EQ(Trim(J(j).JidRyaku.view()), "ス");
    EXPECT_EQ(fJyuNextCol(j, kJyuColLesson), kJyuColClass);
    // roomFollowed is true even where no room was found and Room ends as 0.
    EXPECT_TRUE(sJyuItemSET(j, kJyuColClass, c2).roomFollowed);
    EXPECT_EQ(J(j).Room, k.wantRoom) << k.what;
    EXPECT_EQ(fJyuNextCol(j, kJyuColClass), kJyuColTani);
    // Four steps: the blank lesson, teacher, subject and class. The IDs and the room that follow
    // an item belong to that item's step.
    EXPECT_EQ(gUndo.ItteStep, 4);
  }
}

TEST_F(JyugyoEdit, TypedIdSurvivesASubjectChangeAndUsedRoomMovesPlacedBlocks) {
  const int16_t c = b.addClass(), r = b.addRoom(), lab = b.addRoom(), l = b.addSubject(), l2 = b.addSubject(),
                t = b.addTeacher();
  gData.LessonTbl[l].Name = "理科";
  gData.LessonTbl[l2].Name = "化学";
  gData.LessonTbl[l2].UseRoom = lab;
  gData.RoomTbl[lab].Grid.at(1, 1) = kSlotNone;  // the new room cannot take the placed piece
  const int16_t j = b.addLesson(c, r, l, t, {1, 1});
  // The ID differs from the subject's name, which marks it as typed; an ID equal to the name or
  // blank would be replaced by the new subject's.
  J(j).Jid = "理科A";
  b.placeJ(j, 1, 1, 1);
  b.placeJ(j, 2, 2, 1);
  sKomaGridSET();
  // The new subject brings its own room, so both placed pieces are tested against that room's
  // grid. Piece 1 sits in the forbidden slot and comes off, while piece 2 stays and its slot count
  // moves from the old room to the new one.
  sJyuItemSET(j, kJyuColLesson, l2);
  EXPECT_EQ(Trim(J(j).Jid.view()), "理科A");
  EXPECT_EQ(J(j).Room, lab);
  EXPECT_EQ(J(j).Day[1], 0) << "the forbidden slot of the new room takes the piece off";
  EXPECT_EQ(J(j).Day[2], 2);
  EXPECT_EQ(gData.KomaSlotR[lab][slotIndex(2, 1)].SlotCnt, 1);
  EXPECT_EQ(gData.KomaSlotR[r][slotIndex(2, 1)].SlotCnt, 0);
}

TEST_F(JyugyoEdit, SpecialRoomStaysAndReferencesOutsideTheirTablesReadAsUnset) {
  const int16_t c = b.addClass(), c2 = b.addClass(), r = b.addRoom(), r2 = b.addRoom(), lab = b.addRoom();
  const int16_t l = b.addSubject(), t = b.addTeacher();
  gData.RoomTbl[lab].Name = "理科室";
  const int16_t j = b.addLesson(c, lab, l, t, {1});
  // The lesson's room matches its class neither by name nor by number, so it counts as a special
  // room and a change of class leaves it alone.
  EXPECT_FALSE(sJyuItemSET(j, kJyuColClass, c2).roomFollowed);
  EXPECT_EQ(J(j).Room, lab);
  (void)r;
  (void)r2;
  // A subject beyond the table: its name reads empty, so a blank ID follows the new subject.
  const int16_t k = b.addLesson(c, r, 40, t, {1});
  gData.LessonTbl[l].Name = "国語";
  sJyuItemSET(k, kJyuColLesson, l);
  EXPECT_EQ(Trim(J(k).Jid.view()), "国語");
  // With one teacher in the table, -1 and 2 lie just outside the range and are refused.
  EXPECT_FALSE(sJyuItemSET(k, kJyuColTeach, -1).changed);
  EXPECT_FALSE(sJyuItemSET(k, kJyuColTeach, 2).changed) << "past the teacher table";
}

TEST_F(JyugyoEdit, TypedIdLosesQuotesAndLineBreaksAndIsCutToItsFields) {
  const int16_t j = sJyuAddBlank();
  std::string shown;
  // The double quotes become single ones of the same width, and CR and LF turn into one blank
  // each, hence two blanks before d.
  EXPECT_TRUE(sJyuIDSET(j, "a\"b”c\r\nd", true, &shown));
  EXPECT_EQ(shown, "a'b’c  d");
  EXPECT_EQ(Trim(J(j).Jid.view()), "a'b’c  d");
  EXPECT_FALSE(sJyuIDSET(j, "  a'b’c  d ", true)) << "blanks at the ends change nothing";
  // Twenty digits are cut to 16 for both IDs and to 8 for the short one.
  EXPECT_TRUE(sJyuIDSET(j, "12345678901234567890", true));
  EXPECT_EQ(J(j).Jid.str(), "1234567890123456");
  EXPECT_EQ(J(j).Jid2.str(), "1234567890123456");
  EXPECT_EQ(J(j).JidRyaku.str(), "12345678");
  // The blank lesson and two real changes make three steps; the entry that differed only by outer
  // blanks adds none.
  EXPECT_EQ(gUndo.ItteStep, 3);
}

TEST_F(JyugyoEdit, BlankLessonIsOneUndoStepThatRemovesItAgain) {
  b.addClass();
  const int16_t j = sJyuAddBlank();
  EXPECT_EQ(j, 1);
  // Index 0, the lesson and one further record behind it, so the table stays one longer than its
  // last lesson.
  EXPECT_EQ(gData.JyugyoTbl.size(), 3u);
  EXPECT_EQ(J(j).Grid, gData.SchoolGrid);
  EXPECT_EQ(J(j).KomaCnt, 0);
  // The count is 0, yet piece 1 is already prepared as a single with its mark.
  EXPECT_EQ(J(j).Stat[1], 10);
  EXPECT_EQ(J(j).KomaMark.charAt(1), "○");
  EXPECT_EQ(fJyuPrevTeach(j), 0);
  sItteModosu();
  EXPECT_EQ(gData.JyugyoCnt, 0);
}

TEST_F(JyugyoEdit, RegroupJoinsSplitsAndUndoRestoresEverySelectedRow) {
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  const int16_t a = b.addLesson(c, r, l, t, {1, 1, 1});
  const int16_t x = b.addLesson(c, r, l, t, {3});
  const int16_t f = b.addLesson(c, r, l, t, {1, 1});
  b.placeJ(f, 1, 1, 1, true);
  b.placeJ(f, 2, 3, 3, true);
  sKomaGridSET();
  // The range covers pieces 2 and 3. Singles are joined into a block, and the same call on that
  // block splits it again.
  sJyuRenTanRows(a, a, a, 2, 3);
  EXPECT_EQ(stats(J(a), 3), "10 11 13 ");
  sJyuRenTanRows(a, a, a, 2, 3);
  EXPECT_EQ(stats(J(a), 3), "10 10 10 ");
  sJyuRenTanRows(x, x, x, 2, 3);
  EXPECT_EQ(stats(J(x), 3), "10 10 10 ") << "a cut block leaves its head a single";
  // The two pieces lie on different days and cannot stand as one block, so joining them takes both
  // off the timetable and drops the fixed state.
  sJyuRenTanRows(f, f, f, 1, 2);
  EXPECT_EQ(stats(J(f), 2), "11 13 ");
  EXPECT_EQ(J(f).Day[1] + J(f).Day[2], 0) << "fixed singles come off as one unplaced block";

  // Two rows at once, none of them placed: one step restores both.
  const std::string ta = recText(J(a)), tx = recText(J(x));
  const int32_t step = gUndo.ItteStep;
  sJyuRenTanRows(a, x, a, 1, 2);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_NE(recText(J(x)), tx);
  sItteModosu();
  EXPECT_EQ(recText(J(a)), ta);
  EXPECT_EQ(recText(J(x)), tx);

  // A drag on the entry row regroups nothing but still opens a step.
  const std::string tf = recText(J(f));
  // The range starts on the last lesson, but the current row is the entry row behind it, so even
  // that lesson stays untouched. The step number is again step + 1 because the undo above had
  // brought it back to step.
  sJyuRenTanRows(gData.JyugyoCnt, gData.JyugyoCnt + 1, gData.JyugyoCnt + 1, 1, 2);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(recText(J(f)), tf);
}

TEST_F(JyugyoEdit, TwinIndexGivesTheSameFirstTwinAsTheScan) {
  // A constant seed repeats the same number sequence on every run, so a failing round can be
  // reproduced.
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    SetUp();
    b = SchoolBuilder(5, 6);
    for (int i = 0; i < 3; ++i) b.addClass(), b.addSubject();
    const int n = static_cast<int>(rng() % 40);
    // Classes and subjects are drawn from 0 to 3 and counts from 0 to 2, so twins are frequent and
    // unset references occur too.
    for (int i = 0; i < n; ++i)
      b.addLesson(static_cast<int16_t>(rng() % 4), 0, static_cast<int16_t>(rng() % 4), 0,
                  std::vector<int>(rng() % 3, 1));
    JyugyoDupIndex idx;
    idx.build();
    // The loop runs one past both ends: index 0 and n + 1 name no lesson, and index and scan must
    // agree there as well.
    for (int16_t i = 0; i <= n + 1; ++i) ASSERT_EQ(idx.find(i), fJyugyoDupFind(i)) << round << " " << i;
  }
  SetUp();
  b = SchoolBuilder(5, 6);
  const int16_t c = b.addClass(), l = b.addSubject(), t = b.addTeacher(), t2 = b.addTeacher();
  const int16_t one = b.addLesson(c, 0, l, t, {1, 1});
  EXPECT_EQ(fJyugyoDupFind(one), 0) << "one lesson has no twin";
  // Same class, subject and count but another teacher: the teacher plays no part in the match, and
  // each lesson finds the other.
  const int16_t two = b.addLesson(c, 0, l, t2, {1, 1});
  EXPECT_EQ(fJyugyoDupFind(one), two);
  EXPECT_EQ(fJyugyoDupFind(two), one);
  EXPECT_EQ(fJyugyoDupFind(3), 0);
}

TEST_F(JyugyoEdit, LoadLabelsNameTheTeacherAndClassAndTurnRedWhenOverloaded) {
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  gData.TeachTbl[t].Name = "山田 ";
  gData.ClassTbl[c].Name = "1A";
  b.addLesson(c, r, l, t, {2, 1, 2});
  sKomaGridSET();
  // The pieces add up to 2 + 1 + 2 = 5 for both labels. The blank at the end of the teacher's name
  // is trimmed before the suffix is added.
  JCountLabel tl = fTeaJCountLabel(t), cl = fClsJCountLabel(c);
  EXPECT_EQ(tl.caption, "山田先生の授業");
  EXPECT_EQ(tl.count, " 5 /  5");
  EXPECT_EQ(cl.caption, "1A の授業");
  EXPECT_FALSE(cl.red);
  // 28 more singles bring the class to 33 units, over the 30 periods of the week.
  b.addLesson(c, r, l, t, std::vector<int>(28, 1));
  EXPECT_TRUE(fClsJCountLabel(c).red);
  // Teacher 0 is nobody: empty caption, zero counts and no red, rather than the values of record
  // 0.
  const JCountLabel none = fTeaJCountLabel(0);
  EXPECT_EQ(none.caption, "");
  EXPECT_EQ(none.count, " 0 /  0");
  EXPECT_FALSE(none.red);
}

}  // namespace
}  // namespace hm
