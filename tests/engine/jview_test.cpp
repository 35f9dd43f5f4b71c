/*
 * Checks the load tiles of teachers, classes, rooms and subjects, and the edits made from the
 * detail lines. For reading, fJLoad sums up the tables, fJTileLook turns such a sum into colour
 * and tooltip, and fJViewRows builds a line for each group row or lesson. The commit calls write
 * back into gData as one undo step, keep the slot tables in line, and return false without a step
 * when they refuse. Records placed by hand need a rebuild() before the slot tables are relied on.
 */
#include "engine/checks/jviews/jview.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "engine/edits/lessons/jview_commit.h"
#include "engine/edits/lessons/jyugyo_tani.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

SJyugyoRec& S(int i) { return gData.SJyugyoTbl[i]; }

class JView : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    week(5, 6);
  }
  // Texts of one column of the rows.
  static std::vector<std::string> col(const std::vector<JRow>& rows, int c) {
    std::vector<std::string> v;
    for (const JRow& r : rows) v.push_back(r[c].text);
    return v;
  }
};

TEST_F(JView, TileLooksFollowTheLoadCount) {
  // Teacher, 5 days of 6 periods: pink while the spare is within a day's need.
  struct Case {
    int16_t needed, avail, result;
    int32_t back;
    const char* tipStart;
  };
  // result is needed - avail, so a negative value is spare room. 20 periods over 5 days are 4 a
  // day: a spare of 4 is still tight and pink, a spare of 5 is grey. With 0 needed and 0
  // available, 0 is within 0 and the tile is pink.
  const Case cases[] = {
      {20, 24, -4, 0xCCCCFF, "余裕が少なく"},
      {20, 25, -5, 0xE0E0E0, "ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示、"},
      {24, 24, 0, 0xCCCCFF, "余裕が少なく"},
      {0, 0, 0, 0xCCCCFF, "余裕が少なく"},
      {0, 30, -30, 0xE0E0E0, "ﾀﾞﾌﾞﾙｸﾘｯｸで授業内容を詳細表示、"},
      {26, 24, 2, 0xCCCCFF, "割り当てされている授業時数が多すぎます"},
  };
  for (const Case& c : cases) {
    JLoad l;
    l.needed = c.needed, l.avail = c.avail, l.result = c.result;
    const JTileLook look = fJTileLook(JKind::Teach, l, 5, 6);
    EXPECT_EQ(look.back, c.back) << c.needed << "/" << c.avail;
    EXPECT_EQ(look.tip.rfind(c.tipStart, 0), 0u) << look.tip;
  }
  JLoad over, under, even;
  over.result = 1, under.result = -1;
  // Blue is the high byte, so 0xCCCCFF is pink and 0xFFCCCC a light blue. A class is marked both
  // above and below its hours, while a subject stays grey.
  EXPECT_EQ(fJTileLook(JKind::Class, over, 5, 6).back, 0xCCCCFF);
  EXPECT_EQ(fJTileLook(JKind::Class, under, 5, 6).back, 0xFFCCCC);
  EXPECT_EQ(fJTileLook(JKind::Class, even, 5, 6).back, 0xE0E0E0);
  EXPECT_EQ(fJTileLook(JKind::Lesson, over, 5, 6).back, 0xE0E0E0);
  EXPECT_TRUE(fJTileLook(JKind::Lesson, over, 5, 6).tip.empty());
  // The earlier form: pink exactly when overloaded, no tooltips.
  JLoad tight;
  tight.needed = 20, tight.avail = 24, tight.result = -4;
  EXPECT_EQ(fJTileLook(JKind::Teach, tight, 5, 6, true).back, 0xE0E0E0);
  EXPECT_EQ(fJTileLook(JKind::Teach, over, 5, 6, true).back, 0xCCCCFF);
  EXPECT_EQ(fJTileLook(JKind::Class, under, 5, 6, true).back, 0xFFCCCC);
  EXPECT_TRUE(fJTileLook(JKind::Teach, over, 5, 6, true).tip.empty());
  EXPECT_EQ(fJTileTotal(32), "合計:  32  時間");
  EXPECT_EQ(fJDetailTotal(0), "合計  0 時間");
  EXPECT_EQ(fJDetailTotalColor(JKind::Class, -1), 0xFF0000);
  EXPECT_EQ(fJDetailTotalColor(JKind::Teach, -1), -1);
  EXPECT_EQ(fJDetailTotalColor(JKind::Lesson, 3), -1);
}

TEST_F(JView, DetailLinesOfGroupsThenLessons) {
  const int c1 = addClass(), c2 = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  gData.ClassTbl[c1].Name = "1-1";
  gData.TeachTbl[t].Name = "山田";
  gData.LessonTbl[l].Name = "数学";
  gData.RoomTbl[r].Name = "1-1";
  // Group 1: the class's row takes part in all 3 pieces, a second row of it in
  // none; the other class's row lacks its teacher.
  const int g = addGroup({row(c1, r, l, t, {1, 2, 3}), row(c1, r, l, t, {}), row(c2, r, l, 0, {1})}, {1, 1, 1});
  S(g).Name = "選択A";
  S(g).TextA[1] = "A1";
  const int j = addJyugyo(c1, r, l, 0, {2, 1});
  J(j).Jid = "数学1";
  // The class has 3 lines: group rows 1 and 2 and the lesson. Row 2 counts although it takes part
  // in no piece. The teacher has 2, because the lesson's teacher is 0.
  EXPECT_EQ(fncClsJCount(static_cast<int16_t>(c1)), 3);
  EXPECT_EQ(fncClsJCount(0), 0);
  EXPECT_EQ(fncTeaJCount(static_cast<int16_t>(t)), 2);

  const auto single = fJViewRows(JKind::Class, static_cast<int16_t>(c1), false);
  ASSERT_EQ(single.size(), 3u);
  // Column 5 is the number of pieces, column 6 the row in the group or the lesson's own number,
  // and column 7 the group, empty for an ordinary lesson.
  EXPECT_EQ(col(single, 5), (std::vector<std::string>{" 3", " 0", " 3"}));
  EXPECT_EQ(col(single, 6), (std::vector<std::string>{" 1", " 2", " 1"}));
  EXPECT_EQ(col(single, 7), (std::vector<std::string>{" 1", " 1", ""}));
  EXPECT_EQ(single[0][0].text, "A1");
  EXPECT_EQ(single[0][0].back, kJColorMember);
  EXPECT_EQ(single[0][1].back, kJColorPink);  // incomplete through the other class's row
  EXPECT_EQ(single[0][2].text, "山田");
  EXPECT_EQ(single[2][0].text, "数学1");
  EXPECT_EQ(single[2][0].back, kJColorLesson);
  EXPECT_EQ(single[2][1].back, kJColorWindow);
  EXPECT_EQ(single[2][2].text, "未設定");  // the lesson's teacher
  EXPECT_EQ(single[2][2].back, kJColorPink);

  const auto multi = fJViewRows(JKind::Class, static_cast<int16_t>(c1), true);
  ASSERT_EQ(multi.size(), 4u);  // the group once, with all three rows
  EXPECT_EQ(col(multi, 6), (std::vector<std::string>{" 1", " 2", " 3", " 1"}));
  EXPECT_EQ(multi[2][1].back, kJColorPink);
  EXPECT_EQ(multi[2][2].text, "未設定");
  EXPECT_EQ(multi[2][2].back, kJColorPink);
  const auto other = fJViewRows(JKind::Class, static_cast<int16_t>(c2), false);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0][2].text, "");  // single-line: an unset teacher is an empty white cell
  EXPECT_EQ(other[0][2].back, kJColorName);
  EXPECT_EQ(other[0][1].back, kJColorPink);

  // A reference beyond its master list shows an empty cell, not a stray name.
  S(g).Rows[3].Teach = 7;
  EXPECT_EQ(fJViewRows(JKind::Class, static_cast<int16_t>(c2), false)[0][2].text, "");
  EXPECT_EQ(fJViewRows(JKind::Class, static_cast<int16_t>(c2), true)[2][2].text, "未設定");
}

TEST_F(JView, DetailSizesAreHeldToTheirMinimums) {
  struct Case {
    const char* w;
    const char* h;
    int32_t wantW, wantH;
  };
  // A height below 4000 falls back to the 4720 passed in, not to 4000, so 4000 itself is kept
  // although it is smaller than the fallback. A width that is too small becomes 5860.
  for (const Case& c : {Case{"3000", "3999", 5860, 4720}, Case{"7000", "4000", 7000, 4000}}) {
    put("TSIZE", "MeW", c.w);
    put("TSIZE", "MeH", c.h);
    const JDetailSize s = fJDetailSizeLoad(JKind::Teach, 4720);
    EXPECT_EQ(s.width, c.wantW);
    EXPECT_EQ(s.height, c.wantH);
  }
  const JDetailSize none = fJDetailSizeLoad(JKind::Class, 4720);
  EXPECT_EQ(none.width, 5860);
  EXPECT_EQ(none.height, 4720);
  EXPECT_EQ(none.colW[0], 900);
  EXPECT_EQ(none.colW[6], 0);
  JDetailSize s;
  // Column 6 is stored as 0 even when it holds a width, while the untouched column 5 goes out with
  // its default of 900.
  s.colW[6] = 300;
  sJDetailSizeSave(JKind::Class, s);
  EXPECT_EQ(get("CSIZE", "COLW06"), "0");
  EXPECT_EQ(get("CSIZE", "COLW05"), "900");
  sJViewFlagSET(true);
  EXPECT_EQ(get("OPTION", "SVIEWFLG"), "1");
  EXPECT_EQ(gUi.SVIEWFLG, 1);
}

TEST_F(JView, TypedUnitsAreReadAsACountFromOneTo32) {
  struct Case {
    int index;
    const char* text;
    int16_t want;
  };
  // Index -1 means typed text instead of a list entry. Halves round to the even number (2.5 to 2,
  // 3.5 to 4), full-width digits count as digits, and 99999, too big for int16_t, must be limited
  // to 32 before it is narrowed. Typed text gives at least 1, so the 0 here comes from the list
  // entry 未設定.
  const Case cases[] = {{-1, "0", 1},   {-1, "-3", 1}, {-1, "40", 32}, {-1, "99999", 32}, {-1, "２", 2},
                        {-1, "2.5", 2}, {-1, "3.5", 4}, {-1, "０", 1}, {-1, "２.５", 2}, {-1, "abc", 1}, {-1, "", 1},      {0, "未設定", 0},
                        {5, "5", 5}};
  for (const Case& c : cases) EXPECT_EQ(fJViewTaniRead(c.index, c.text), c.want) << c.text;
}

TEST_F(JView, LoweringUnitsTakesDroppedPiecesOutInOneUndoStep) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1, 1, 1, 1});
  // Piece k goes to day k, period 2, so cutting to 2 pieces must free days 3 and 4 and leave days
  // 1 and 2 alone.
  for (int k = 1; k <= 4; ++k) placeJ(j, k, k, 2);
  rebuild();
  const auto before = J(j);
  const int32_t depth = gUndo.ItteDepth;
  ASSERT_TRUE(sJViewTaniCommit(static_cast<int16_t>(j), 2));
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  EXPECT_EQ(J(j).KomaCnt, 2);
  EXPECT_EQ(J(j).Day[3], 0);
  EXPECT_EQ(J(j).Day[2], 2);  // staying pieces keep their places
  EXPECT_EQ(J(j).KomaMark.charAt(3), "　");
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(3, 2)].SlotCnt, 0);
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(2, 2)].SlotCnt, 1);
  // The undo has to bring back pieces and slot counts together, as no rebuild() follows it.
  sItteModosu();
  EXPECT_EQ(J(j).KomaCnt, 4);
  EXPECT_EQ(J(j).Day[4], 4);
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(4, 2)].SlotCnt, 1);
  (void)before;
}

TEST_F(JView, UnitsCommitKeepsNoHalfBlockAndLeavesTheUnplacedGridCell) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  // One block of three: cutting it to two would leave part of a block, so the two remaining pieces
  // become blocks of their own, each its own head.
  const int j = addJyugyo(c, r, l, t, {3});
  placeJ(j, 1, 1, 1);
  rebuild();
  ASSERT_TRUE(sJViewTaniCommit(static_cast<int16_t>(j), 2));
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(J(j).BlockId[k], k);
    EXPECT_EQ(J(j).BlockHead[k], k);
    EXPECT_EQ(J(j).Stat[k], kStatLesson) << k;
  }
  // A dropped piece that was never placed gives back no cell of the own grid.
  const int j2 = addJyugyo(c, r, l, t, {1, 1});
  // An unplaced piece has day 0 and period 0, so giving back its cell would write to Grid (0, 0).
  // The 77 is a marker that must survive.
  J(j2).Grid.at(0, 0) = 77;
  sJyuTaniSET(static_cast<int16_t>(j2), 1);
  EXPECT_EQ(J(j2).Grid.at(0, 0), 77);
  // Raising brings new pieces in unplaced, each a block of its own; 0 is a
  // change too (未設定), and an equal typed count still opens a step.
  ASSERT_TRUE(sJViewTaniCommit(static_cast<int16_t>(j), 4));
  EXPECT_EQ(J(j).Stat[4], kStatLesson);
  EXPECT_EQ(J(j).BlockId[4], 4);
  EXPECT_EQ(J(j).Day[4], 0);
  const int32_t depth = gUndo.ItteDepth;
  ASSERT_TRUE(sJViewTaniCommit(static_cast<int16_t>(j), 0));
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  EXPECT_EQ(J(j).KomaCnt, 0);
  EXPECT_FALSE(sJViewTaniCommit(99, 2));
}

TEST_F(JView, ReferenceCommitsAreOneStepAndNeverClearOrWriteOutOfRange) {
  const int c = addClass(), r1 = addRoom(), r2 = addRoom(), l1 = addSubject(), l2 = addSubject();
  const int t1 = addTeacher(), t2 = addTeacher();
  gData.LessonTbl[l2].UseRoom = static_cast<int16_t>(r2);
  const int j = addJyugyo(c, r1, l1, t1, {1});
  const int g = addGroup({row(c, r1, l1, t1, {1})}, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  int32_t depth = gUndo.ItteDepth;
  // 未設定, the stored value, a value past the list: nothing, no step.
  EXPECT_FALSE(sJViewItemCommit(0, static_cast<int16_t>(j), 4, 0));
  EXPECT_FALSE(sJViewItemCommit(0, static_cast<int16_t>(j), 4, t1));
  EXPECT_FALSE(sJViewItemCommit(0, static_cast<int16_t>(j), 4, 9));
  EXPECT_EQ(gUndo.ItteDepth, depth);
  ASSERT_TRUE(sJViewItemCommit(0, static_cast<int16_t>(j), 4, t2));
  EXPECT_EQ(J(j).Teach, t2);
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  EXPECT_EQ(gData.KomaSlotT[t2][slotIndex(1, 1)].SlotCnt, 1);
  // A subject with a used room takes the line there through the carry.
  ASSERT_TRUE(sJViewItemCommit(0, static_cast<int16_t>(j), 3, l2));
  EXPECT_EQ(J(j).Lesson, l2);
  EXPECT_EQ(J(j).Room, r2);
  EXPECT_EQ(gData.KomaSlotR[r2][slotIndex(1, 1)].SlotCnt, 1);
  ASSERT_TRUE(sJViewItemCommit(static_cast<int16_t>(g), 1, 4, t2));
  EXPECT_EQ(S(g).Rows[1].Teach, t2);
  sItteModosu();
  EXPECT_EQ(S(g).Rows[1].Teach, t1);
  // A line whose record went meanwhile changes nothing.
  depth = gUndo.ItteDepth;
  // Group g has one row, so there is no row 2, and neither lesson 5 nor group 3 exists. All three
  // are refused before a step opens.
  EXPECT_FALSE(sJViewItemCommit(static_cast<int16_t>(g), 2, 4, t1));
  EXPECT_FALSE(sJViewItemCommit(0, 5, 4, t1));
  EXPECT_FALSE(sJViewItemCommit(3, 1, 4, t1));
  EXPECT_EQ(gUndo.ItteDepth, depth);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

using namespace school;

class JRoomView : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    week(5, 6);
  }
};

TEST_F(JRoomView, RoomTileIsPinkOnlyAboveItsCapacityOverItsSlots) {
  // Capacity 2 over 10 usable slots holds 20 periods.
  const int c = addClass(), r = addRoom(2), l = addSubject(), t = addTeacher();
  RoomRec& room = gData.RoomTbl[r];
  // A 0 in the grid closes a cell. With periods 3 to 6 closed, periods 1 and 2 remain on 5 days,
  // which are the 10 slots.
  for (int d = 1; d <= 5; ++d)
    for (int p = 3; p <= 6; ++p) room.Grid.at(d, p) = 0;
  struct Case {
    int pieces;
    int32_t back;
    const char* total;
    int32_t detailColor;
  };
  // Against the 20 periods, result runs 1, 0, -1. The tile is pink at 21 and grey at 20 and 19,
  // while the detail total is red above, uncoloured when exact and blue below.
  for (const Case& k : {Case{21, 0xCCCCFF, "合計:  21  時間", 0x0000FF}, Case{20, 0xE0E0E0, "合計:  20  時間", -1},
                        Case{19, 0xE0E0E0, "合計:  19  時間", 0xFF0000}}) {
    // Empties the lesson table before each case; entry 0 stays because lessons are numbered from
    // 1. The added pieces are not placed, so the load counts what is assigned to the room, not
    // what sits in a slot.
    gData.JyugyoCnt = 0;
    gData.JyugyoTbl.resize(1);
    for (int n = 0; n < k.pieces; ++n) addJyugyo(c, r, l, t, {1});
    rebuild();
    const JLoad load = fJLoad(JKind::Room, static_cast<int16_t>(r));
    EXPECT_EQ(load.needed, k.pieces);
    const JTileLook look = fJTileLook(JKind::Room, load, 5, 6);
    EXPECT_EQ(look.back, k.back) << k.pieces;
    EXPECT_FALSE(look.tip.empty());
    EXPECT_EQ(fJTileTotal(load.needed), k.total);
    EXPECT_EQ(fJDetailTotalColor(JKind::Room, load.result), k.detailColor);
  }
}

TEST_F(JRoomView, RoomLinesMarkAnIncompleteGroupOnTheIdInOneLineMode) {
  const int c = addClass(), r = addRoom(), r2 = addRoom(), l = addSubject(), t = addTeacher();
  gData.TeachTbl[t].Name = "山田";
  // Rows 1 and 3 use the room; row 3 has no teacher.
  const int g = addGroup({row(c, r, l, t, {1}), row(c, r2, l, t, {1}), row(c, r, l, 0, {1})}, {1});
  const auto one = fJViewRows(JKind::Room, static_cast<int16_t>(r), false);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0][6].text, " 1");
  EXPECT_EQ(one[1][6].text, " 3");
  EXPECT_EQ(one[1][7].text, Str(g));
  // In one-line mode the room view marks the incomplete group in column 0, where the class view
  // uses column 1. With all rows shown, the mark is in column 1 of the row that lacks its teacher.
  EXPECT_EQ(one[1][0].back, kJColorPink);
  EXPECT_EQ(one[1][1].back, kJColorMember);
  EXPECT_EQ(one[1][2].text, "");  // the empty name of entry 0, on white
  EXPECT_EQ(one[1][2].back, kJColorName);
  const auto multi = fJViewRows(JKind::Room, static_cast<int16_t>(r), true);
  // The whole group is listed, including row 2 in the other room, while fncRomJCount counts just
  // rows 1 and 3.
  ASSERT_EQ(multi.size(), 3u);
  EXPECT_EQ(multi[2][0].back, kJColorMember);
  EXPECT_EQ(multi[2][1].back, kJColorPink);
  EXPECT_EQ(multi[2][2].text, "未設定");
  EXPECT_EQ(fncRomJCount(static_cast<int16_t>(r)), 2);
}

TEST_F(JRoomView, RoomDetailSizesAreStoredUnderRSIZE) {
  struct Case {
    const char* w;
    const char* h;
    int32_t wantW, wantH;
  };
  // Width and height are judged apart: 6100 is kept while the 3999 beside it is replaced. Text
  // that is no number ends at the fallbacks too.
  for (const Case& c : {Case{"5000", "4200", 5860, 4200}, Case{"6100", "3999", 6100, 4720}, Case{"x", "y", 5860, 4720}}) {
    put("RSIZE", "MeW", c.w);
    put("RSIZE", "MeH", c.h);
    const JDetailSize s = fJDetailSizeLoad(JKind::Room, 4720);
    EXPECT_EQ(s.width, c.wantW) << c.w;
    EXPECT_EQ(s.height, c.wantH) << c.h;
  }
}

}  // namespace
}  // namespace hm
