// The lesson-group deletion and jump dialogs without their windows: the
// layout shared with the order dialog, the tiles, the search, the deletion
// as one undo step with the grids rebuilt after it, and the jump's choice.
#include "engine/edits/lessons/sjyupick.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/komagrid.h"
#include "common/renumber.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class SJyuPickTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    b = SchoolBuilder(5, 6);
    for (int i = 1; i <= 5; ++i) {
      b.addClass();
      b.addRoom();
      b.addSubject();
      b.addTeacher();
    }
  }
  // Group i: class, room, subject and teacher i, one piece placed on day i,
  // period 1.
  void groups(int n) {
    // With more than five groups the classes, rooms, subjects and teachers repeat: group 6 uses
    // number 1 again, and so does group 121. Only the first five are placed, since group i goes on
    // day i and the week has five days.
    for (int i = 1; i <= n; ++i) {
      const int16_t e = static_cast<int16_t>((i - 1) % 5 + 1);
      const int16_t g = b.addGroup({{e, e, e, e, 1u}}, {1});
      gData.SJyugyoTbl[g].Name = "群" + std::to_string(i);
      if (i <= 5) b.placeS(g, 1, i, 1);
    }
    sKomaGridSET();
  }
  // Gives the first group in the class's slot at period 1, or 0 when the slot is empty. Entries of
  // a slot start at 1. It reads the derived records, so sKomaGridSET must have run after the last
  // change.
  static int16_t classSlotGroup(int c, int day) {
    const KomaSlot& s = gData.KomaSlotC[c][slotIndex(day, 1)];
    return s.SlotCnt > 0 ? s.SlotIdx[1] : 0;
  }
  SchoolBuilder b{5, 6};
};

TEST_F(SJyuPickTest, LayoutOfTheTiles) {
  groups(121);
  SJyuPick p;
  sSJyuPickOpen(p, SJyuPickKind::Delete, 5400, 0);
  EXPECT_DOUBLE_EQ(p.Layout.Width, 7200) << "5068 raised to the smallest window";
  EXPECT_EQ(p.Layout.Columns, 2);
  // Tile 21 starts the second column, so a column holds 20 tiles and a page of two columns holds
  // 40. Three pages end at 120, and group 121 stands alone on page 4.
  EXPECT_EQ(p.Layout.Pages, 4);
  EXPECT_EQ(fSJyuPickTile(p, 121).page, 4);
  // The four calls go from page 1 to 2, 3 and 4 and then round to 1.
  for (int i = 0; i < 4; ++i) sSJyuPickNextPage(p);
  EXPECT_EQ(p.Layout.Page, 1) << "past the last page back to the first";
  EXPECT_DOUBLE_EQ(fSJyuPickTile(p, 1).width, 1600);
  EXPECT_DOUBLE_EQ(fSJyuPickTile(p, 1).top, 1400);
  EXPECT_DOUBLE_EQ(fSJyuPickTile(p, 21).left, 1700 + 700);
  // Names of 6, 7 and 10 characters: the scaled size, 2 and 3.5 points less.
  gData.SJyugyoTbl[1].Name = "一二三四五六";
  gData.SJyugyoTbl[2].Name = "一二三四五六七";
  gData.SJyugyoTbl[3].Name = "一二三四五六七八九十一二三";
  // Up to 6 characters the size is 7.8 points; 7 characters give 5.8 and the longest name gives
  // 4.3.
  EXPECT_DOUBLE_EQ(fSJyuPickTile(p, 1).points, 7.8);
  EXPECT_DOUBLE_EQ(fSJyuPickTile(p, 2).points, 5.8);
  EXPECT_DOUBLE_EQ(fSJyuPickTile(p, 3).points, 4.3);
  // The name has 13 characters. The caption is cut after 12, while the tooltip keeps the full
  // name.
  EXPECT_EQ(fSJyuPickTile(p, 3).caption, "一二三四五六七八九十一二");
  EXPECT_EQ(fSJyuPickTile(p, 3).tooltip, "一二三四五六七八九十一二三");
  sSJyuPickRatioSET(p, 7, 5400);
  EXPECT_EQ(fSJyuPickTile(p, 3).caption, "一二三四五六") << "6 characters after a re-layout";
  EXPECT_DOUBLE_EQ(fSJyuPickTile(p, 1).width, 1170);
  // The ratio chosen for the layout is also written to the settings.
  EXPECT_EQ(get("SIZE", "FontRatioS"), "7");
}

TEST_F(SJyuPickTest, DeletionKeepsTheOthersWithTheirPiecesAsOneUndoStep) {
  groups(5);
  SJyuPick p;
  sSJyuPickOpen(p, SJyuPickKind::Delete, 20000, 2);
  EXPECT_TRUE(p.Ticked[2]) << "the opener's group ticked";
  p.Ticked[4] = true;
  p.Result = 1;
  dialogs.msgAnswers = {MsgAnswer::OK};
  // The count has to be taken before the deletion lowers it, because the renumbering afterwards
  // needs to know how many groups there were.
  const int16_t before = gData.SJyugyoCnt;
  ASSERT_TRUE(sSJyuDeleteClose(p));
  EXPECT_EQ(dialogs.shown.back().text, "指定の選択合同展開TT授業を削除します");
  EXPECT_EQ(dialogs.shown.back().title, "削除確認");
  // Renumbering and rebuilding are done by the caller after the dialog has closed. The slot
  // records name groups by number, so they have to be rebuilt once the numbers are final.
  subSJyuNoSet(before);
  sKomaGridSET();
  ASSERT_EQ(gData.SJyugyoCnt, 3);
  const char* const kept[] = {"群1", "群3", "群5"};
  const int classes[] = {1, 3, 5};
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Name), kept[g - 1]);
    EXPECT_EQ(gData.SJyugyoTbl[g].No, g);
    // Groups 1, 3 and 5 move up to 1, 2 and 3. Class 3 on day 3, for example, must now show group
    // 2.
    EXPECT_EQ(classSlotGroup(classes[g - 1], classes[g - 1]), g) << "its piece still placed";
  }
  EXPECT_EQ(classSlotGroup(2, 2), 0) << "the deleted pieces are nowhere";
  EXPECT_EQ(classSlotGroup(4, 4), 0);
  for (int g = 4; g <= 5; ++g) EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Name), "") << "nothing left behind";
  EXPECT_EQ(gUndo.ItteStep, 1);
  sItteModosu();
  // The undo is followed by a rebuild, so that the slot records match the five restored groups
  // before they are compared.
  sKomaGridSET();
  ASSERT_EQ(gData.SJyugyoCnt, 5);
  for (int g = 1; g <= 5; ++g) {
    EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Name), "群" + std::to_string(g));
    EXPECT_EQ(classSlotGroup(g, g), g);
  }
}

TEST_F(SJyuPickTest, DeletionCancelledEmptyOrEverything) {
  groups(3);
  SJyuPick p;
  sSJyuPickOpen(p, SJyuPickKind::Delete, 20000, 0);
  p.Ticked[1] = true;
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(sSJyuDeleteClose(p));
  // Cancel at the question turns the result into 2, the same value that stands for a cancelled
  // dialog.
  EXPECT_EQ(p.Result, 2);
  EXPECT_EQ(gData.SJyugyoCnt, 3);
  EXPECT_EQ(gUndo.ItteStep, 0) << "no undo step at Cancel";
  sSJyuPickOpen(p, SJyuPickKind::Delete, 20000, 0);
  dialogs.msgAnswers = {MsgAnswer::OK};
  // With OK and no tick the close still returns true, so the caller goes on as after a real
  // deletion.
  EXPECT_TRUE(sSJyuDeleteClose(p));
  EXPECT_EQ(gUndo.ItteStep, 1) << "nothing ticked still records a step";
  EXPECT_EQ(gData.SJyugyoCnt, 3);
  sSJyuPickOpen(p, SJyuPickKind::Delete, 20000, 9);  // no such group: none ticked
  EXPECT_EQ(std::count(p.Ticked.begin(), p.Ticked.end(), true), 0);
  // Four flags for three groups: they are indexed by group number, and place 0 belongs to no
  // group.
  p.Ticked.assign(4, true);
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_TRUE(sSJyuDeleteClose(p));
  EXPECT_EQ(gData.SJyugyoCnt, 0);
}

TEST_F(SJyuPickTest, SearchTicksEveryMatchOrSelectsTheFirst) {
  groups(10);
  gData.SJyugyoTbl[3].Name = "数学選択";
  gData.SJyugyoTbl[9].Name = "一二三四五六七八数";  // only in the whole name
  SJyuPick p;
  sSJyuPickOpen(p, SJyuPickKind::Delete, 20000, 1);
  dialogs.inputAnswers = {"数"};
  // In deletion mode the matches are added to the existing ticks. Group 1 was ticked by the
  // opener, and groups 3 and 9 contain the text, which makes three.
  sSJyuPickSearch(p);
  EXPECT_TRUE(p.Ticked[1]) << "ticked tiles stay ticked";
  EXPECT_TRUE(p.Ticked[3]);
  EXPECT_TRUE(p.Ticked[9]);
  EXPECT_EQ(std::count(p.Ticked.begin(), p.Ticked.end(), true), 3);
  EXPECT_EQ(dialogs.shown.back().text,
            "検索する選択授業名を入力してください\r\r選択授業名に検索文字列が含まれている選択合同展開TT授業を選択します");
  dialogs.inputAnswers = {" 理科"};
  sSJyuPickSearch(p);
  // The message shows the search text as typed, with its leading blank.
  EXPECT_EQ(dialogs.messages().back(), "[ 理科]を含む選択合同展開TT授業が見つかりませんでした");
  sSJyuPickOpen(p, SJyuPickKind::Select, 20000, 5);
  EXPECT_EQ(p.Selected, 5);
  dialogs.inputAnswers = {"数"};
  sSJyuPickSearch(p);
  // In selection mode the choice moves from the opener's group 5 to the lowest match, 3, and not
  // on to 9.
  EXPECT_EQ(p.Selected, 3);
}

TEST_F(SJyuPickTest, JumpPinkTilesAndTheChoice) {
  groups(4);
  gData.SJyugyoTbl[2].KomaCnt = 0;      // no pieces
  gData.SJyugyoTbl[3].Rows[1].Room = 0;  // a row without room
  // The fixture has five teachers, so number 6 refers to nobody.
  gData.SJyugyoTbl[4].Rows[1].Teach = 6; // beyond the teachers
  SJyuPick p;
  sSJyuPickOpen(p, SJyuPickKind::Select, 20000, 0);
  const bool pink[] = {false, true, true, true};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(fSJyuPickTile(p, i).pink, pink[i - 1]) << i;
  p.Result = 1;
  EXPECT_EQ(fSJyuSelectChoice(p), 0) << "nothing selected";
  p.Selected = 4;
  EXPECT_EQ(fSJyuSelectChoice(p), 4);
  p.Result = 2;
  EXPECT_EQ(fSJyuSelectChoice(p), 0) << "cancelled";
  // Groups deleted since opening: the tile is no longer a group.
  p.Result = 0;
  // Lowering the count alone is enough to make tile 4 stale, and the choice then gives 0.
  gData.SJyugyoCnt = 3;
  EXPECT_EQ(fSJyuSelectChoice(p), 0);
  // Groups added since opening have no tile and are never chosen.
  gData.SJyugyoCnt = 4;
  b.addGroup({{1, 1, 1, 1, 1u}}, {1});
  gData.SJyugyoTbl[5].Name = "新しい数";
  dialogs.inputAnswers = {"新しい"};
  sSJyuPickSearch(p);
  // The search goes over the tiles made at opening, so the matching group 5 is not found and the
  // selection stays where it was.
  EXPECT_EQ(p.Selected, 4);
  EXPECT_EQ(fSJyuPickTile(p, 5).caption, "");
}

}  // namespace
}  // namespace hm
