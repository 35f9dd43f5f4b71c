// Bulk fixing, unfixing and taking off of placed pieces; deleting remaining
// pieces and clearing the teacher column; the closing report of the runs.
#include <gtest/gtest.h>

#include <optional>

#include "engine/edits/lessons/jyugyo_del.h"
#include "engine/edits/koma/koma_shitei.h"
#include "engine/runs/sakusei_report.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// A school with one class, room, subject and teacher, rebuilt before each test; c, r, l and t keep
// their numbers.
class KomaShitei : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // Emplaced here because a plain member would be constructed before DataTest::SetUp has
    // prepared the globals.
    sb.emplace(5, 6);
    SchoolBuilder& b = *sb;
    c = b.addClass();
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
  }
  JyugyoRec& J(int16_t i) { return gData.JyugyoTbl[i]; }
  SJyugyoRec& S(int16_t i) { return gData.SJyugyoTbl[i]; }
  std::optional<SchoolBuilder> sb;
  int16_t c = 0, r = 0, l = 0, t = 0;
};

// A block with one piece on a masked slot stays whole; the block next to it
// goes off whole; a remaining piece never counts as masked through the slot mask.
TEST_F(KomaShitei, TakeOffKeepsOrTakesWholeBlocks) {
  SchoolBuilder& b = *sb;
  const int16_t j = b.addLesson(c, r, l, t, {2, 2, 1});
  SchoolBuilder::placeJ(j, 1, 1, 1);  // periods 1 and 2 of day 1
  SchoolBuilder::placeJ(j, 3, 2, 3);  // periods 3 and 4 of day 2
  // Cell (0, 0) switches the mask grid on; the other cells go by day and period, so (1, 2) below
  // is day 1, period 2.
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(1, 2) = 1;  // the second piece of the first block
  HazusiMet met;
  sShiteiJyu(j, ShiteiOp::TakeOff, met);
  EXPECT_TRUE(met.masked);
  EXPECT_FALSE(met.fixed);
  // Piece 1 lies on an open slot, yet it stays because piece 2 of its block is masked.
  EXPECT_EQ(J(j).Day[1], 1);
  EXPECT_EQ(J(j).Day[2], 1);
  EXPECT_EQ(J(j).Day[3], 0);
  EXPECT_EQ(J(j).Day[4], 0);

  // Only the unplaced piece 5 and the now remaining block: nothing masked.
  gOpt.OptMaskGrid.at(1, 2) = 0;
  HazusiMet again;
  SchoolBuilder::placeJ(j, 1, 1, 1, true);
  sShiteiJyu(j, ShiteiOp::TakeOff, again);
  EXPECT_FALSE(again.masked);
  EXPECT_TRUE(again.fixed);
  EXPECT_EQ(J(j).Day[1], 1);
}

TEST_F(KomaShitei, TakeOffOfAGroupHonoursTheTeacherMaskOfItsMembers) {
  SchoolBuilder& b = *sb;
  const int16_t t2 = b.addTeacher();
  gData.TeachTbl[t2].Mask = 1;
  gOpt.OPTMASKT = 1;
  // Row 2 (masked teacher) takes part in piece 2 only.
  const int16_t g = b.addGroup({{c, r, l, t, 0b11}, {c, r, l, t2, 0b10}}, {1, 1});
  // The masks count pieces from the lowest bit: 0b11 is pieces 1 and 2, 0b10 is piece 2 alone.
  // Piece 1 therefore has no masked teacher and comes off, while row 2 keeps piece 2 on day 2.
  SchoolBuilder::placeS(g, 1, 1, 1);
  SchoolBuilder::placeS(g, 2, 2, 1);
  HazusiMet met;
  sShiteiSJyu(g, ShiteiOp::TakeOff, met);
  EXPECT_TRUE(met.masked);
  EXPECT_EQ(S(g).Day[1], 0);
  EXPECT_EQ(S(g).Day[2], 2);
}

TEST_F(KomaShitei, FixAndUnfixTouchPlacedPiecesOnly) {
  SchoolBuilder& b = *sb;
  const int16_t j = b.addLesson(c, r, l, t, {3, 1});
  const int16_t g = b.addGroup({{c, r, l, t, 0b1}}, {1});
  SchoolBuilder::placeJ(j, 1, 1, 1);
  SchoolBuilder::placeS(g, 1, 3, 1);
  HazusiMet met;
  sShiteiJyu(j, ShiteiOp::Fix, met);
  sShiteiSJyu(g, ShiteiOp::Fix, met);
  // The tens of Stat tell the kind: 1 and 2 for a normal and a fixed lesson piece, 3 and 4 for the
  // same in a group. The last digit is the position in a longer block and 0 for a single, so the
  // block of three reads 21, 22, 23 and later goes back to 12 in its second piece.
  EXPECT_EQ(J(j).Stat[1], 21);
  EXPECT_EQ(J(j).Stat[2], 22);
  EXPECT_EQ(J(j).Stat[3], 23);
  EXPECT_EQ(J(j).Stat[4], 10);  // remaining piece kept normal
  EXPECT_EQ(S(g).Stat[1], 40);

  SchoolBuilder::placeJ(j, 4, 2, 1, true);  // a fixed single
  sTanKomaKaijo();
  EXPECT_EQ(J(j).Stat[4], 10);
  EXPECT_EQ(J(j).Stat[1], 21);  // fixed blocks stay
  EXPECT_EQ(S(g).Stat[1], 40);  // groups untouched

  sShiteiJyu(j, ShiteiOp::Unfix, met);
  sShiteiSJyu(g, ShiteiOp::Unfix, met);
  EXPECT_EQ(J(j).Stat[2], 12);
  EXPECT_EQ(S(g).Stat[1], 30);
}

TEST_F(KomaShitei, SingleTakeOffReportsBlockPiecesEvenWhenUnplaced) {
  SchoolBuilder& b = *sb;
  const int16_t a = b.addLesson(c, r, l, t, {1});
  const int16_t blk = b.addLesson(c, r, l, t, {2});
  SchoolBuilder::placeJ(a, 1, 1, 1);
  HazusiMet met;
  // Lesson blk is there only to raise met.other: its two pieces form a block, and the flag is set
  // although neither is placed.
  sTanKomaHazusi(met);
  EXPECT_EQ(J(a).Day[1], 0);
  EXPECT_TRUE(met.other);
  EXPECT_FALSE(met.masked);
  (void)blk;
}

TEST_F(KomaShitei, RemainingPieceDeletionShiftsPiecesAndDropsEmptyRecords) {
  SchoolBuilder& b = *sb;
  const int16_t empty = b.addLesson(c, r, l, t, {});
  const int16_t four = b.addLesson(c, r, l, t, {1, 1, 1, 1});
  SchoolBuilder::placeJ(four, 1, 1, 1);
  SchoolBuilder::placeJ(four, 3, 2, 2);
  const int16_t noRows = b.addGroup({}, {1});
  // The row takes part in pieces 2 and 3, and only piece 3 gets placed. Pieces 1 and 2 go, so its
  // mark must move from position 3 to position 1.
  const int16_t g = b.addGroup({{c, r, l, t, 0b0110}}, {1, 1, 1});
  SchoolBuilder::placeS(g, 3, 4, 4);
  (void)empty;
  (void)noRows;
  sNokoriKomaDel();
  ASSERT_EQ(gData.JyugyoCnt, 1);  // the lesson without pieces is gone
  // The lesson with four pieces moved up from number 2 to 1. Its pieces 1 and 3 were placed, so
  // piece 3 becomes piece 2: it keeps day 2, but its block number and head are rewritten from 3 to
  // 2.
  const JyugyoRec& k = J(1);
  EXPECT_EQ(k.No, 1);
  EXPECT_EQ(k.KomaCnt, 2);
  EXPECT_EQ(k.Day[1], 1);
  EXPECT_EQ(k.Day[2], 2);
  EXPECT_EQ(k.BlockId[2], 2);
  EXPECT_EQ(k.BlockHead[2], 2);
  EXPECT_EQ(k.Day[3], 0);
  ASSERT_EQ(gData.SJyugyoCnt, 2);
  EXPECT_EQ(S(1).KomaCnt, 1);  // no member rows: unchanged
  EXPECT_EQ(S(2).KomaCnt, 1);
  EXPECT_EQ(S(2).Day[1], 4);
  EXPECT_EQ(S(2).Rows[1].KomaMark.charAt(1), "○");  // the old third mark
  EXPECT_EQ(S(2).Rows[1].KomaMark.charAt(3), "　");
}

TEST_F(KomaShitei, TeacherColumnClearedWithOrWithoutThePlacedPieces) {
  SchoolBuilder& b = *sb;
  const int16_t j = b.addLesson(c, r, l, t, {1});
  const int16_t g = b.addGroup({{c, r, l, t, 0b1}}, {1});
  // Both pieces are placed fixed, so the second call shows that false takes off fixed pieces too
  // and returns them to the normal states 10 and 30.
  SchoolBuilder::placeJ(j, 1, 1, 1, true);
  SchoolBuilder::placeS(g, 1, 2, 1, true);
  sTeachAllClear(true);
  EXPECT_EQ(J(j).Teach, 0);
  EXPECT_EQ(S(g).Rows[1].Teach, 0);
  EXPECT_EQ(J(j).Day[1], 1);
  sTeachAllClear(false);
  EXPECT_EQ(J(j).Day[1], 0);
  EXPECT_EQ(J(j).Stat[1], 10);
  EXPECT_EQ(S(g).Day[1], 0);
  EXPECT_EQ(S(g).Stat[1], 30);
}

TEST(SakuseiReport, ClosingBoxesFollowResultGuideAndLiveDisplay) {
  struct Case {
    SakuseiFamily fam;
    int16_t result, guide, sintyok;
    const char* log;
    const char* box;
    bool yesNo, overview;
  };
  // A set guide silences the box for results 0 and -1, while -10 and 5 in the Zoku rows still show
  // theirs. With sintyok 0, a box that leads to the overview ends in the question and sets yesNo;
  // with sintyok 1 it only informs. The overview does not depend on a box: Scratch with result 0
  // and guide 1 has none and still gets it.
  const Case cases[] = {
      {SakuseiFamily::Scratch, -1, 0, 0, "時間割作成を中断しました", "時間割作成を中断しました", false, false},
      {SakuseiFamily::Scratch, -1, 1, 0, "時間割作成を中断しました", "", false, false},
      {SakuseiFamily::Scratch, 0, 1, 0, "時間割作成を完了しました", "", false, true},
      {SakuseiFamily::Scratch, 0, 0, 1, "時間割作成を完了しました", "時間割作成を完了しました。", false, true},
      {SakuseiFamily::Scratch, 3, 0, 0, "指定時間になりましたので、時間割作成を中断しました",
       "指定時間になりましたので、時間割作成を中断しました。一覧表示をおこないますか？", true, true},
      {SakuseiFamily::Partial, 2, 0, 1, "指定の駒入れを試行しました。", "指定の駒入れを試行しました。", false, true},
      {SakuseiFamily::Zoku, -10, 1, 0, "残り駒がありません。作成を終了しました",
       "残り駒がありません。作成を終了しました。一覧表示をおこないますか？", true, true},
      {SakuseiFamily::Zoku, -1, 1, 0, "時間割作成を中断しました", "", false, true},
      {SakuseiFamily::Zoku, 0, 1, 0, "", "", false, true},
      {SakuseiFamily::Zoku, 5, 1, 1, "指定時間になりましたので、時間割作成を中断しました",
       "指定時間になりましたので、時間割作成を中断しました。", false, true},
      {SakuseiFamily::Akagoma, -2, 0, 0, "赤駒の自動振替を中断しました", "赤駒の自動振替を中断しました", false, false},
      {SakuseiFamily::Akagoma, 0, 0, 0, "赤駒の自動振替を試行しました",
       "赤駒の自動振替を試行しました。一覧表示をおこないますか？", true, true},
  };
  for (const Case& c : cases) {
    const SakuseiReport r = fSakuseiReport(c.fam, c.result, c.guide, c.sintyok);
    EXPECT_EQ(r.log, c.log) << c.result;
    EXPECT_EQ(r.box, c.box) << c.result;
    EXPECT_EQ(r.yesNo, c.yesNo) << c.result;
    EXPECT_EQ(r.overview, c.overview) << c.result;
  }
}

}  // namespace
}  // namespace hm
