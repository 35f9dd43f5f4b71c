// The lesson-group editor's edits of one group, without the window: the type
// list and hours count, the unit count, the appended member row, the switched
// part in one piece, the regrouping, the rename with what follows the name,
// the short names and IDs as stored, the member-row items and the repair of
// dangling references.
#include <gtest/gtest.h>

#include <string>

#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/edits/lessons/jyugyo_tani.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Hands out a reference into the global table, so a write through it changes the live record and a
// later read sees what an edit stored.
SJyugyoRec& S(int i) { return gData.SJyugyoTbl[i]; }

std::string marks(const SJyugyoRec& s, int row, int n) {
  std::string m;
  for (int j = 1; j <= n; ++j) m += std::string(s.Rows[row].KomaMark.charAt(j));
  return m;
}

// A blank follows each number, the last one included, so expected strings end with a blank.
std::string stats(const SJyugyoRec& s, int n) {
  std::string out;
  for (int j = 1; j <= n; ++j) out += std::to_string(s.Stat[j]) + " ";
  return out;
}

// Flattens a group into one string, so that a single comparison before and after an undo covers
// many fields at once. Lesson, TextB and TextC are not part of it; a test about those must compare
// them itself.
std::string recText(const SJyugyoRec& s) {
  std::string out = s.Name.str() + "|" + s.Ryaku1.str() + "|" + s.Ryaku2.str() + "|" + std::to_string(s.RowCnt) + "|" +
                    std::to_string(s.KomaCnt) + "|";
  // Runs over the whole row array from the header row 0, not just to RowCnt, so a value left
  // behind in a row beyond the count also shows as a difference.
  for (int r = 0; r <= kMaxSRows; ++r)
    out += s.TextA[r].str() + s.Rows[r].KomaMark.str() + std::to_string(s.Rows[r].Teach) + std::to_string(s.Rows[r].Class) +
           std::to_string(s.Rows[r].Room) + ";";
  for (int j = 0; j <= kMaxKoma; ++j)
    out += std::to_string(s.BlockId[j]) + "," + std::to_string(s.Day[j]) + "," + std::to_string(s.Period[j]) + "," +
           std::to_string(s.Stat[j]) + "," + std::to_string(s.BlockHead[j]) + ";";
  for (int16_t v : s.Grid.v) out += std::to_string(v) + ",";
  return out;
}

class SJyugyoEdit : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // The tests compare ItteStep with absolute numbers, so the undo memory has to start from
    // nothing.
    sItteInit();
    // The member was constructed before SetUp ran. Assigning a fresh builder here puts its work
    // after the reset in DataTest::SetUp.
    b = SchoolBuilder(5, 6);
    c1 = b.addClass();
    c2 = b.addClass();
    r1 = b.addRoom();
    l1 = b.addSubject();
    t1 = b.addTeacher();
    t2 = b.addTeacher();
  }
  SchoolBuilder b{5, 6};
  int16_t c1 = 0, c2 = 0, r1 = 0, l1 = 0, t1 = 0, t2 = 0;
};

// The text is compared without its surrounding blanks, so " 選択   " gives 6. An unknown or empty
// text gives 14, the same place as "その他".
TEST(SJyuType, TheTypeListItemOfATextIsItsPlaceOrTheLastNeverBlank) {
  struct Case {
    const char* text;
    int want;
  };
  for (const Case k : {Case{"同時展開", 1}, Case{" 選択   ", 6}, Case{"その他", 14}, Case{"行事", 13}, Case{"", 14},
                       Case{"自習", 14}})
    EXPECT_EQ(fSJyuTypeIndex(k.text), k.want) << k.text;
}

TEST_F(SJyugyoEdit, HoursCountEveryTakingPartMarkAndTheTypeIsStoredCleanOnlyForAGroup) {
  // In the mark masks bit 0 stands for piece 1, so this row takes part in pieces 1, 2 and 32
  // although the group has one block of two units. That is why three hours are expected.
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 0b11u | (1u << 31)}, {c2, r1, l1, t2, 0}}, {2});
  EXPECT_EQ(fSJyuHours(S(g).Rows[1]), 3) << "a mark past the units counts";
  EXPECT_EQ(fSJyuHours(S(g).Rows[2]), 0);

  gData.DataChanged = 0;
  EXPECT_FALSE(sSJyuTypeSET(-1, "選択"));
  EXPECT_FALSE(sSJyuTypeSET(0, "選択"));
  EXPECT_EQ(S(0).TextA[0].view().find("選択"), std::string_view::npos) << "never the empty record";
  EXPECT_EQ(gData.DataChanged, 0);
  // The type goes into TextA[0] and TextC[0] alike. The double quote becomes a single one, and
  // nothing of the line break is left after Trim.
  ASSERT_TRUE(sSJyuTypeSET(g, "合\"同\r\n"));
  EXPECT_EQ(Trim(S(g).TextA[0].view()), "合'同");
  EXPECT_EQ(Trim(S(g).TextC[0].view()), "合'同");
  EXPECT_EQ(gData.DataChanged, 1) << "a type change is a change of the timetable";
  EXPECT_EQ(gUndo.ItteStep, 0) << "no undo step";
}

TEST_F(SJyugyoEdit, LoweringTheUnitsClearsTheMarksOfEveryRowRebuildsAndUndoes) {
  // Four single pieces; row 2 takes part in pieces 1 and 3 only. After lowering to two units it
  // holds pieces 1 and 2, so the marks are written anew and not merely cut off at the new count.
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 0b1111u}, {c2, r1, l1, t2, 0b0101u}}, {1, 1, 1, 1});
  b.placeS(g, 4, 2, 2);
  sKomaGridSET();
  const std::string before = recText(S(g));
  // Checked before the edit, because the zero expected afterwards would prove nothing if piece 4
  // had not been in the teacher's slot record.
  ASSERT_EQ(gData.KomaSlotT[t1][slotIndex(2, 2)].SlotCnt, 1);
  ASSERT_TRUE(sSJyuTaniCHG(g, 2));
  EXPECT_EQ(marks(S(g), 1, 4), "○○　　");
  EXPECT_EQ(marks(S(g), 2, 4), "○○　　") << "a lower count marks every kept piece";
  // The tens digit of Stat is 3 for a normal group piece and 4 for a fixed one. The last digit is
  // 0 for a single piece, 1 for the first of a block, 2 for a middle one and 3 for the last.
  EXPECT_EQ(stats(S(g), 4), "30 30 0 0 ");
  EXPECT_EQ(S(g).BlockId[3] + S(g).BlockHead[4], 0);
  EXPECT_EQ(gData.KomaSlotT[t1][slotIndex(2, 2)].SlotCnt, 0) << "derived records rebuilt";
  EXPECT_EQ(gUndo.ItteStep, 1);
  EXPECT_TRUE(sSJyuTaniCHG(g, 2)) << "leaving the box with an entry chosen is a step even unchanged";
  EXPECT_EQ(gUndo.ItteStep, 2);
  // Two steps were opened, the second without a change, so it takes two undos to get back to the
  // four-unit state.
  sItteModosu();
  sItteModosu();
  EXPECT_EQ(recText(S(g)), before);

  // BlockId holds the number of the block's first piece, so the third single piece has 3, and it
  // keeps that value when the count goes down to 1.
  const int16_t empty = b.addGroup({}, {1, 1, 1});
  sSJyuTaniCHG(empty, 1);
  EXPECT_EQ(S(empty).BlockId[3], 3) << "without member rows the block fields stay";
  EXPECT_FALSE(sSJyuTaniCHG(-1, 2));
}

TEST_F(SJyugyoEdit, AppendingAMemberRowTakesThePlacedPiecesOffThroughThePieceOperation) {
  // The block sizes {2, 1} make pieces 1 and 2 one block and piece 3 a single. The block is placed
  // as fixed and the single as normal, so both kinds have to be taken off.
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 0b111u}}, {2, 1});
  b.placeS(g, 1, 1, 1, true);
  b.placeS(g, 3, 3, 4);
  sKomaGridSET();
  const std::string before = recText(S(g));
  // The row asked for must be the one right after the last, here RowCnt 1 plus 1. It starts with
  // marks for the group's three pieces.
  ASSERT_TRUE(sSJyuAppendRow(g, 2));
  const SJyugyoRec& s = S(g);
  EXPECT_EQ(s.RowCnt, 2);
  EXPECT_EQ(marks(s, 2, 5), "○○○　　");
  EXPECT_EQ(stats(s, 3), "31 33 30 ") << "the fixed block became normal";
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(s.Day[j] + s.Period[j], 0) << j;
  EXPECT_EQ(s.Grid.at(1, 1), gData.SchoolGrid.at(1, 1)) << "its own grid freed";
  EXPECT_EQ(gData.KomaSlotT[t1][slotIndex(1, 1)].SlotCnt, 0) << "slot records no longer hold it";
  EXPECT_EQ(gData.KomaSlotT[t1][slotIndex(3, 4)].SlotCnt, 0);
  EXPECT_EQ(gUndo.ItteStep, 1) << "one step";
  sItteModosu();
  EXPECT_EQ(recText(S(g)), before);

  // The undo brought RowCnt back to 1, so row 1 exists already and cannot be appended.
  EXPECT_FALSE(sSJyuAppendRow(g, 1)) << "not past the member rows";
  S(g).RowCnt = kMaxSRows;
  EXPECT_FALSE(sSJyuAppendRow(g, kMaxSRows + 1)) << "a full group";
}

TEST_F(SJyugyoEdit, SwitchingAPartTakesOnlyThatPieceOffAndRefusesBeyondTheUnits) {
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 0b111u}, {c2, r1, l1, t2, 0b111u}}, {1, 1, 1});
  b.placeS(g, 1, 1, 1);
  b.placeS(g, 2, 2, 2, true);
  sKomaGridSET();
  // Row 1 leaves piece 2, which loses its day and its fixed state for the whole group, while row 2
  // keeps its own mark for it.
  ASSERT_EQ(sSJyuToggle(g, 1, 2), SJyuToggle::Done);
  EXPECT_EQ(marks(S(g), 1, 3), "○　○");
  EXPECT_EQ(marks(S(g), 2, 3), "○○○");
  EXPECT_EQ(S(g).Stat[2], 30) << "the fixed piece became normal";
  EXPECT_EQ(S(g).Day[2], 0);
  EXPECT_EQ(S(g).Day[1], 1) << "the other pieces stay";
  ASSERT_EQ(sSJyuToggle(g, 1, 2), SJyuToggle::Done);
  EXPECT_EQ(marks(S(g), 1, 3), "○○○");
  EXPECT_EQ(gUndo.ItteStep, 2);

  const std::string before = recText(S(g));
  // Piece 4 lies past the three units. The step is opened before the refusal, so the undo count
  // rises although the record is the same.
  EXPECT_EQ(sSJyuToggle(g, 2, 4), SJyuToggle::BeyondUnits);
  EXPECT_EQ(recText(S(g)), before);
  EXPECT_EQ(gUndo.ItteStep, 3) << "the step stays, holding the unchanged group";
  EXPECT_EQ(sSJyuToggle(g, 3, 1), SJyuToggle::NoRow);
}

TEST_F(SJyugyoEdit, DraggingOverTwoSinglesMakesOneBlockForTheWholeGroup) {
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 0b11u}, {c2, r1, l1, t2, 0b01u}}, {1, 1, 1});
  sKomaGridSET();  // the remaining-piece list as the editor finds it
  // The larger column comes first, yet pieces 1 and 2 are joined with piece 1 as the head, so the
  // order of the two columns does not matter here.
  sSJyuRenTan(g, 8, 7);
  EXPECT_EQ(stats(S(g), 3), "31 33 30 ");
  EXPECT_EQ(S(g).BlockId[2], 1);
  EXPECT_EQ(gUndo.ItteStep, 1);
  // The remaining-piece list names the new block, once per member row taking
  // part, and no longer its second piece on its own.
  std::string remaining;
  // Entry 0 of the list carries the number of entries in its Idx, so the entries proper start at
  // 1.
  for (int i = 1; i <= gData.NokoriList[0].Idx; ++i) {
    const NokoriRec& n = gData.NokoriList[i];
    if (n.Kind == 1 && n.Idx == g) remaining += std::to_string(n.Koma) + "x" + std::to_string(n.BlockLen) + " ";
  }
  // Both entries read piece 1 with length 2. Row 2 was marked for piece 1 alone and is still
  // listed with the full length of the block.
  EXPECT_EQ(remaining, "1x2 1x2 ");
  sSJyuRenTan(g, 7, 7);
  EXPECT_EQ(gUndo.ItteStep, 1) << "one column is no drag";
}

TEST_F(SJyugyoEdit, RenamingCarriesTheOldNameOnlyWithMemberRowsAndCleansTheText) {
  b.addGroup({}, {1});
  b.addGroup({}, {1});
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 1u}, {c2, r1, l1, t2, 1u}}, {1});
  // TextA[1] equals the old name and follows the rename; TextA[2] differs from it and must stay as
  // it is.
  S(g).Name = "数学選択";
  S(g).TextA[1] = "数学選択";
  S(g).TextA[2] = "数学α";
  std::string ry1, ry2;
  // Both short-name boxes hold the old name, so both take over the cleaned new one. It has 6
  // characters and therefore fits short name 2 whole.
  ASSERT_TRUE(sSJyuRename(g, "理科\"選択\"\n", "数学選択", "数学選択", &ry1, &ry2));
  EXPECT_EQ(Trim(S(g).Name.view()), "理科'選択'");
  EXPECT_EQ(ry1, "理科'選択'");
  EXPECT_EQ(ry2, "理科'選択'") << "short name 2 is cut to 8 characters";
  EXPECT_EQ(Trim(S(g).TextA[1].view()), "理科'選択'");
  EXPECT_EQ(Trim(S(g).TextA[2].view()), "数学α");
  EXPECT_EQ(gUndo.ItteStep, 1);

  const int16_t e = b.addGroup({}, {1});
  S(e).Name = "会議";
  ASSERT_TRUE(sSJyuRename(e, "職員会議", "会議", "打合"));
  // The box text equals the old name here too, but the group has no member rows, so it does not
  // turn into "職員会議".
  EXPECT_EQ(Trim(S(e).Ryaku1.view()), "会議") << "without member rows the boxes are taken as typed";
  EXPECT_EQ(Trim(S(e).Ryaku2.view()), "打合");
  EXPECT_FALSE(sSJyuRename(-1, "x", "", ""));
}

TEST_F(SJyugyoEdit, ShortNamesAndIdsAreStoredCleanAndOnlyAChangeIsAStep) {
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 1u}}, {1});
  S(g).Ryaku1 = "数";
  // The comparison ignores surrounding blanks, so this counts as no change and opens no step.
  EXPECT_FALSE(sSJyuRyakuSET(g, 1, " 数 "));
  EXPECT_EQ(gUndo.ItteStep, 0);
  ASSERT_TRUE(sSJyuRyakuSET(g, 2, "A\"B\r\nC"));
  EXPECT_EQ(Trim(S(g).Ryaku2.view()), "A'B  C") << "each line-break character a blank";
  std::string shown;
  // The full-width double quote becomes a full-width single one, and shown receives the text as
  // stored, ready to be put back into the box.
  ASSERT_TRUE(sSJyuIDSET(g, 1, "ID”1", &shown));
  EXPECT_EQ(shown, "ID’1");
  EXPECT_EQ(Trim(S(g).TextB[1].view()), "ID’1");
  EXPECT_FALSE(sSJyuIDSET(g, 1, " ID’1 "));
  EXPECT_EQ(gUndo.ItteStep, 2);
  // Row 2 lies beyond RowCnt 1, so storing its ID appends the row again, marked for the group's
  // one piece. That is a step even though the ID is empty.
  ASSERT_TRUE(sSJyuIDSET(g, 2, "")) << "a row removed while the box was open comes back";
  EXPECT_EQ(S(g).RowCnt, 2);
  EXPECT_EQ(marks(S(g), 2, 1), "○");
  EXPECT_EQ(gUndo.ItteStep, 3);
}

TEST_F(SJyugyoEdit, MemberItemsAreOneStepAndTheRoomFollowsTheClass) {
  const int16_t r2 = b.addRoom();
  // Class and room are tied together by nothing but the same name.
  gData.ClassTbl[c2].Name = "2A";
  gData.RoomTbl[r2].Name = "2A";
  const int16_t g = b.addGroup({{c1, 0, l1, t1, 1u}}, {1});
  EXPECT_FALSE(sSJyuItemSET(g, 1, kJyuColTeach, t1).changed) << "the same teacher";
  EXPECT_FALSE(sSJyuItemSET(g, 1, kJyuColTeach, 99).changed) << "past the teachers";
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_TRUE(sSJyuItemSET(g, 1, kJyuColTeach, t2).changed);
  EXPECT_EQ(S(g).Rows[1].Teach, t2);
  // The class and the room that follows it are stored in the same step: the teacher change was
  // step 1 and this is step 2.
  const JyuItemResult res = sSJyuItemSET(g, 1, kJyuColClass, c2);
  EXPECT_TRUE(res.roomFollowed);
  EXPECT_EQ(S(g).Rows[1].Room, r2);
  EXPECT_EQ(gUndo.ItteStep, 2);
  EXPECT_EQ(fSJyuNextCol(g, 1, kJyuColTeach), 0) << "the subject is set";
  S(g).Rows[1].Lesson = 0;
  EXPECT_EQ(fSJyuNextCol(g, 1, kJyuColTeach), kJyuColLesson);
  EXPECT_EQ(fSJyuNextCol(g, 1, kJyuColClass), 0) << "the chain ends at the class";
}

TEST_F(SJyugyoEdit, DanglingReferencesAreMarkedAndResetNeverUsed) {
  const int16_t g = b.addGroup({{c1, r1, l1, t1, 1u}}, {1});
  SRow& m = S(g).Rows[1];
  m.Teach = 9;
  m.Class = -3;
  m.Room = 0;
  // The result has one bit per faulty column. A room of 0 is reported like the out-of-range
  // teacher and class, while the valid subject is neither reported nor touched.
  const unsigned bad = sSJyuRefRepair(g, 1);
  EXPECT_EQ(bad, (1u << kJyuColTeach) | (1u << kJyuColClass) | (1u << kJyuColRoom));
  EXPECT_EQ(m.Teach, 0);
  EXPECT_EQ(m.Class, 0);
  EXPECT_EQ(m.Lesson, l1);
  EXPECT_EQ(gUndo.ItteStep, 0);
}

}  // namespace
}  // namespace hm
