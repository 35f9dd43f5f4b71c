// Bulk commands of the main window on a small timetable: taking off and
// fixing with their messages and undo steps, deleting lessons, clearing the
// teacher column.
#include "common/komagrid.h"
#include "tests/common/school_builder.h"
#include "tests/mainwin/mainwin_fixture.h"

namespace hm::test {
namespace {

// The three lessons share one class, room, subject and teacher but stand on different days, so a
// test can tell from the day alone which of them a command moved.
class Bulk : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    SchoolBuilder b(5, 6);
    const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
    single = b.addLesson(c, r, l, t, {1});
    block = b.addLesson(c, r, l, t, {2});
    group = b.addGroup({{c, r, l, t, 0b1}}, {1});
    SchoolBuilder::placeJ(single, 1, 1, 1);
    // The last argument fixes the block: it is the one piece that taking off must leave in place.
    SchoolBuilder::placeJ(block, 1, 2, 1, true);
    SchoolBuilder::placeS(group, 1, 3, 1);
    // Run after the placements, so that the grids are built from all three.
    sKomaGridSET();
    gData.AppState = kAppLoaded;
  }
  JyugyoRec& J(int16_t i) { return gData.JyugyoTbl[i]; }
  int16_t single = 0, block = 0, group = 0;
};

TEST_F(Bulk, TakeOffAllKeepsFixedPiecesSaysSoAndUndoes) {
  mdi2018& w = makeMain();
  w.menu("menuHAZUSHIZ").Click();
  EXPECT_EQ(J(single).Day[1], 0);
  EXPECT_EQ(gData.SJyugyoTbl[group].Day[1], 0);
  EXPECT_EQ(J(block).Day[1], 2);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "確定授業があります");
  EXPECT_EQ(dialogs.shown[0].text, "確定授業は駒はずしできませんでした。通常授業に変えてから作業して下さい");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  // The single and the group's one piece are now off the timetable; the fixed block does not
  // count.
  EXPECT_EQ(gData.NokoriSuu, 2);
  w.menuItteModosi_Click();
  EXPECT_EQ(J(single).Day[1], 1);
}

TEST_F(Bulk, FixAllThenUnfixSingles) {
  mdi2018& w = makeMain();
  w.menu("menuSHITEIA").Click();
  EXPECT_EQ(J(single).Stat[1], 20);
  EXPECT_EQ(gData.SJyugyoTbl[group].Stat[1], 40);
  w.menu("menuSHITEIC").Click();
  EXPECT_EQ(J(single).Stat[1], 10);
  // The block of two stays fixed, since this command reaches single periods only: 20 went back to
  // 10, but 21 stays 21.
  EXPECT_EQ(J(block).Stat[1], 21);
  // Each of the two commands left its own undo step.
  EXPECT_EQ(gUndo.ItteDepth, 2);
  EXPECT_TRUE(dialogs.shown.empty());
}

// Without a chosen teacher the command ends quietly, without an undo step.
TEST_F(Bulk, TargetCommandWithNothingChosenChangesNothing) {
  mdi2018& w = makeMain();
  w.menu("menuSHITEI5").Click();
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(J(single).Day[1], 1);
}

TEST_F(Bulk, DeleteAllLessonsAsksAndUndoBringsThemBack) {
  mdi2018& w = makeMain();
  dialogs.msgAnswers = {MsgAnswer::No};
  w.menu("menuJugyoDel").Click();
  EXPECT_EQ(gData.JyugyoCnt, 2);
  // An answer of No must not leave an empty undo step behind.
  EXPECT_EQ(gUndo.ItteDepth, 0);
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w.menu("menuJugyoDel").Click();
  EXPECT_EQ(dialogs.shown.back().title, "全授業の削除確認");
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(gData.SJyugyoCnt, 0);
  w.menuItteModosi_Click();
  EXPECT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(gData.SJyugyoCnt, 1);

  // Nothing left to delete among the remaining pieces.
  w.menu("menuJugyoDelNokori").Click();
  // The undo also restored the places, so no piece is left over and the command ends with this
  // message.
  EXPECT_EQ(dialogs.shown.back().text, "削除するべき残り駒がありません");
}

TEST_F(Bulk, TeacherColumnClearedAnswerDecidesTheOption) {
  mdi2018& w = makeMain();
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  w.menu("menuJugyoTTDel").Click();
  EXPECT_EQ(J(single).Teach, 1);
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w.menu("menuJugyoTTDel").Click();
  EXPECT_EQ(gOpt.GCSFLG, 5);
  EXPECT_EQ(GetSetting(kAppName, "OPTION", "GCSFLG", ""), "5");
  EXPECT_EQ(J(single).Teach, 0);
  // With Yes the lesson loses its teacher but keeps its place.
  EXPECT_EQ(J(single).Day[1], 1);
  // The teachers are already cleared here, yet the question comes again and No resets the option
  // from 5 to 0.
  dialogs.msgAnswers = {MsgAnswer::No};
  w.menu("menuJugyoTTDel").Click();
  EXPECT_EQ(gOpt.GCSFLG, 0);
  EXPECT_EQ(J(block).Day[1], 0);
  // Taken off even though it was fixed: the status falls from 21 to 11 along with the day going to
  // 0.
  EXPECT_EQ(J(block).Stat[1], 11);
}

}  // namespace
}  // namespace hm::test
