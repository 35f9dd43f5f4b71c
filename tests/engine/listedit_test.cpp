/*
 * Runs single list commands on small schools and checks the exact outcome: positions, references,
 * item states, captions and messages. A cut or copy fills a clip that starts out pending. While it
 * is pending, an insert or paste of a master brings the old record back with its references;
 * afterwards a paste hands over the settings alone. Stub forms record the calls that reach open
 * windows, and the fixture's dialogs supply answers and keep the messages shown.
 */
#include "engine/edits/lessons/listedit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/engine/listedit_fixture.h"

namespace hm {
namespace {

using ListEdit = ListEditTest;

// Lesson i starts in class i. Cutting class 3 turns 1,2,3,4,5 into 1,2,0,3,4; putting it back at
// position 1 moves the others up by one and gives lesson 3 its class again: 2,3,1,4,5.
TEST_F(ListEdit, CutClassRenumbersAtOnceAndInsertGivesItsReferencesBack) {
  school();
  StubForm sheet("frmClassS");
  sheet.properties["lblClass.Caption"] = " 5";
  pop("popCCUT", 3);
  EXPECT_EQ(gData.ClassCnt, 4);
  // Nothing names a class by a stale number while the clip waits.
  EXPECT_EQ(lessonClasses(), (std::vector<int>{1, 2, 0, 3, 4}));
  EXPECT_EQ(gData.SJyugyoTbl[2].Rows[1].Class, 0);
  EXPECT_EQ(gData.TeachTbl[3].HomeClass, 0);
  // The open sheet showed class 5, which is number 4 once class 3 is gone.
  EXPECT_EQ(std::get<std::string>(sheet.callArgs[0][0]), " 4");
  EXPECT_FALSE(fPopItemEnabled("popCCUT"));
  EXPECT_TRUE(fPopItemEnabled("popCPASTE"));
  // The caption tells the two inserts apart: this one puts the pending clip in, while 新規挿入 makes a
  // new record.
  EXPECT_EQ(fPopItemCaption("popCINS"), "挿入");

  pop("popCINS", 1);
  EXPECT_EQ(Trim(gData.ClassTbl[1].Name), "組3");
  EXPECT_EQ(Trim(gData.ClassTbl[2].Name), "組1");
  EXPECT_EQ(lessonClasses(), (std::vector<int>{2, 3, 1, 4, 5}));
  EXPECT_EQ(gData.SJyugyoTbl[2].Rows[1].Class, 1);
  EXPECT_EQ(gData.TeachTbl[3].HomeClass, 1);
  EXPECT_EQ(gClip.C.Pending, 0);
  EXPECT_TRUE(fPopItemEnabled("popCCUT"));
  EXPECT_EQ(fPopItemCaption("popCINS"), "新規挿入");
  EXPECT_TRUE(fPopItemEnabled("popCPASTE")) << "stays available once something was copied";
}

// The references are cleared at the cut itself, so a file saved while the clip waits already holds
// 0 for lesson 3. After the read that class cannot come back: the insert shifts the other numbers
// and leaves the 0 alone.
TEST_F(ListEdit, CutClassSavedAndReadBackHoldsNoStaleReference) {
  school();
  pop("popCCUT", 3);
  const std::string path = ::testing::TempDir() + "listedit_cut.hme";
  ASSERT_EQ(fDataSave(path), 0);
  sDataInit();
  ASSERT_EQ(fDataLoad(path), 0);
  std::remove(path.c_str());
  EXPECT_EQ(gData.ClassCnt, 4);
  EXPECT_EQ(lessonClasses(), (std::vector<int>{1, 2, 0, 3, 4}));
  EXPECT_EQ(gClip.C.Pending, 0) << "a read drops the pending clip";
  // After a read the insert item makes a new class, whatever it reads.
  pop("popCINS", 1);
  EXPECT_EQ(Trim(gData.ClassTbl[1].Name), "新規");
  EXPECT_EQ(lessonClasses(), (std::vector<int>{2, 3, 0, 4, 5}));
}

TEST_F(ListEdit, CopyInsertAndPastesFollowTheTwoKindsOfPaste) {
  school(7);
  pop("popCCOPY", 2);
  EXPECT_EQ(fPopItemCaption("popCINS"), "挿入");
  EXPECT_TRUE(fPopItemEnabled("popCCUT"));
  // The copy goes in at 4, so the old class 4 becomes 5. Lesson 2 follows the copy to 4, and
  // lesson 4 follows its own class to 5.
  pop("popCINS", 4);
  // Two records carried number 2: the references go to the higher position.
  EXPECT_EQ(Trim(gData.ClassTbl[4].Name), "組2");
  EXPECT_EQ(gData.JyugyoTbl[2].Class, 4);
  EXPECT_EQ(gData.JyugyoTbl[4].Class, 5);

  sDataInit();
  sItteInit();
  school(7);
  pop("popCCOPY", 2);
  // The first paste after a copy is the pending kind: class 5 is replaced by the copied record,
  // and lesson 2 moves along to it.
  pop("popCPASTE", 5);
  EXPECT_EQ(Trim(gData.ClassTbl[5].Name), "組2");
  EXPECT_EQ(gData.JyugyoTbl[2].Class, 5);
  EXPECT_EQ(gData.JyugyoTbl[5].Class, 0) << "the overwritten class is gone";
  // Not pending any more: the settings go over under class 6's own identity.
  gData.ClassTbl[2].Name = "1234567890123";
  pop("popCCOPY", 2);
  // Uses up the pending state, so that the next paste, on class 6, is the kind that keeps No and
  // the lessons of its target.
  pop("popCPASTE", 5);
  pop("popCPASTE", 6);
  EXPECT_EQ(std::string(std::string_view(gData.ClassTbl[6].Name)), "1234567890123(複写");
  EXPECT_EQ(gData.JyugyoTbl[6].Class, 6);
  EXPECT_EQ(gData.ClassTbl[6].No, 6);
}

TEST_F(ListEdit, PasteIsOfferedOnlyAfterCopyOrCut) {
  school();
  for (const char* item : {"popCPASTE", "popRPASTE", "popLPASTE", "popTPASTE", "popSAPASTE", "popJPASTE", "popJCINS",
                           "popKPASTE", "popKCINS"})
    EXPECT_FALSE(fPopItemEnabled(item)) << item;
  sPopMenuOpening("popupSentakuA");
  EXPECT_FALSE(fPopItemEnabled("popSAPASTE"));
  pop("popSACOPY", 1);
  // The group item's state is refreshed when the menu opens, not by the copy or paste, hence an
  // opening before each check.
  sPopMenuOpening("popupSentakuA");
  EXPECT_TRUE(fPopItemEnabled("popSAPASTE"));
  pop("popSAPASTE", 2);
  sPopMenuOpening("popupSentakuA");
  EXPECT_FALSE(fPopItemEnabled("popSAPASTE")) << "a group is pasted only whole, while pending";
}

TEST_F(ListEdit, DeleteDropsThePendingClipAndPagesBack) {
  school();
  StubForm list("frmClassA");
  // The list page starts at class 5, the last one. Once that class is deleted the page would be
  // empty, so the form is told to go back to 1.
  gUi.PopPageTop = 5;
  pop("popCCOPY", 1);
  // Class 1 was copied and class 5 is deleted, yet the clip is dropped all the same; the later
  // insert therefore makes a new class with the school's grid.
  pop("popCDEL", 5);
  EXPECT_EQ(gClip.C.Pending, 0);
  EXPECT_EQ(fPopItemCaption("popCINS"), "新規挿入");
  ASSERT_GE(list.calls.size(), 2u);
  EXPECT_EQ(list.calls[0], "Picture1_Unload");
  EXPECT_EQ(list.calls[1], "Command3_Click");
  EXPECT_EQ(std::get<int32_t>(list.callArgs[1][0]), 1);
  pop("popCINS", 1);
  EXPECT_EQ(Trim(gData.ClassTbl[1].Name), "新規");
  EXPECT_EQ(gData.ClassTbl[1].Syuyou, 1);
  EXPECT_TRUE(gData.ClassTbl[1].Grid == gData.SchoolGrid);
}

TEST_F(ListEdit, LessonCutAndCopyInsertMovesTheRowWithItsPieces) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  for (int i = 0; i < 8; ++i) b.addLesson(c, r, l, t, {1});
  // Lesson 5 has its piece on day 3, period 4. The cut must empty that slot, and the insert at row
  // 2 must fill it again under the new row number 2.
  SchoolBuilder::placeJ(5, 1, 3, 4);
  sKomaGridSET();
  pop("popJCUT", 5);
  EXPECT_EQ(gData.JyugyoCnt, 7);
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(3, 4)].SlotCnt, 0) << "the derived records follow the cut at once";
  EXPECT_TRUE(fPopItemEnabled("popJPASTE"));
  EXPECT_TRUE(fPopItemEnabled("popJCINS"));
  sPopMenuOpening("popupKmenu");
  EXPECT_TRUE(fPopItemEnabled("popKPASTE")) << "a cut lesson row is offered to the easy setting";
  pop("popJCINS", 2);
  EXPECT_EQ(gData.JyugyoCnt, 8);
  EXPECT_EQ(gData.JyugyoTbl[2].Day[1], 3);
  EXPECT_EQ(gData.JyugyoTbl[2].Period[1], 4);
  const KomaSlot& s = gData.KomaSlotC[c][slotIndex(3, 4)];
  ASSERT_EQ(s.SlotCnt, 1);
  EXPECT_EQ(s.SlotIdx[1], 2);
  sPopMenuOpening("popupKmenu");
  EXPECT_FALSE(fPopItemEnabled("popKPASTE"));
}

// Undo has to give back the placement and the slot entry that points at row 2, besides the saved
// data.
TEST_F(ListEdit, UndoOfALessonCutBringsItBackPlaced) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  for (int i = 0; i < 3; ++i) b.addLesson(c, r, l, t, {1});
  SchoolBuilder::placeJ(2, 1, 1, 1);
  sKomaGridSET();
  const std::string before = fileText();
  pop("popJCUT", 2);
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[2].Day[1], 1);
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(1, 1)].SlotIdx[1], 2);
  EXPECT_EQ(fileText(), before);
}

TEST_F(ListEdit, LessonCopyPasteAndEmptyRow) {
  school();
  // Five lessons are registered, so row 6 is the empty last row.
  pop("popJCOPY", 6);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"空白の授業はコピーできません"}));
  EXPECT_EQ(dialogs.shown[0].title, "授業のコピー");
  pop("popJCOPY", 2);
  pop("popJPASTE", 4);
  EXPECT_EQ(Trim(gData.JyugyoTbl[4].Jid), "J2(複写)");
  EXPECT_EQ(gData.JyugyoTbl[4].Class, 2);
  EXPECT_EQ(gData.JyugyoTbl[4].No, 4);
  // On the empty last row the paste appends the clip as it is.
  pop("popJPASTE", 6);
  EXPECT_EQ(gData.JyugyoCnt, 6);
  EXPECT_EQ(Trim(gData.JyugyoTbl[6].Jid), "J2");
  // A class deleted after the copy is none in the pasted lesson.
  pop("popCDEL", 2);
  pop("popJPASTE", 1);
  EXPECT_EQ(gData.JyugyoTbl[1].Class, 0);
}

TEST_F(ListEdit, MemberRows) {
  school();
  pop("popSJCOPY", 1, 1);
  pop("popSJPASTE", 1, 2);
  const SJyugyoRec& g = gData.SJyugyoTbl[1];
  for (const auto* t : {&g.TextA, &g.TextB, &g.TextC}) EXPECT_EQ(Trim((*t)[2]), "ID1");
  EXPECT_EQ(g.Rows[2].Class, 1);
  sPopMenuOpening("popupSJyugyo");
  EXPECT_TRUE(fPopItemEnabled("popSJCINS"));

  // Fifty rows: no more inserts, a paste over a row still goes.
  SJyugyoRec& full = gData.SJyugyoTbl[2];
  // Set by hand to reach the limit at once. The two refused inserts give one message each; the
  // paste needs no further row and goes through.
  full.RowCnt = 50;
  pop("popSJNINS", 2, 3);
  pop("popSJCINS", 2, 3);
  EXPECT_EQ(full.RowCnt, 50);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>(2, "一つの選択合同展開ＴＴ授業に登録できるのは、50明細以下です")));
  EXPECT_EQ(dialogs.shown[0].title, "これ以上挿入できません");
  pop("popSJPASTE", 2, 3);
  EXPECT_EQ(full.Rows[3].Class, 1);

  // Insert, cut and delete leave the group's pieces off.
  SchoolBuilder::placeS(1, 1, 2, 2);
  sKomaGridSET();
  pop("popSJNINS", 1, 1);
  EXPECT_EQ(gData.SJyugyoTbl[1].RowCnt, 3);
  EXPECT_EQ(gData.SJyugyoTbl[1].Day[1], 0);
  // The new row is marked as taking part in the group's pieces, here the second.
  EXPECT_EQ(gData.SJyugyoTbl[1].Rows[1].KomaMark.charAt(2), "○");
  EXPECT_EQ(Trim(gData.SJyugyoTbl[1].TextA[2]), "ID1");
}

TEST_F(ListEdit, SplitHandsOnOnlyACountAbove0) {
  StubForm wizard("frmSetteiWZ2");
  // Nine answers for nine calls, used in order. Of these, "3" and "3,3,4" alone reach the wizard,
  // and they arrive as typed.
  for (const char* answer : {"0", "-2", "abc", "", "40000", "3", "3,3,4", ",", "0,0"})
    dialogs.inputAnswers.push_back(answer);
  for (int i = 0; i < 9; ++i) pop("popkbun", 0);
  ASSERT_EQ(wizard.calls, (std::vector<std::string>{"grdjyu_BUN", "grdjyu_BUN"}));
  EXPECT_EQ(std::get<std::string>(wizard.callArgs[0][0]), "3");
  EXPECT_EQ(std::get<std::string>(wizard.callArgs[1][0]), "3,3,4");
  EXPECT_EQ(dialogs.shown[0].text, "何クラス毎に分割しますか？");
  EXPECT_EQ(dialogs.shown[0].title, "行の分割");
}

}  // namespace
}  // namespace hm
