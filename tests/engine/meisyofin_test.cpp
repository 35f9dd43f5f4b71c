/*
 * Drives the closing of the name set-up windows in two stages. fMeisyoClose() applies, discards or
 * keeps the window open, depending on the exit code and the answers given; fMeisyoFollow() then
 * asks about the lessons. The fixture's finishing brings its own Read, which replaces the masters
 * in gData, and shares its exit code with the test.
 */
#include "engine/edits/wizards/meisyofin.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/names/setteiwz.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class MeisyoFinTest : public CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    gUndo.ItteMode = kItteUnlimited;
    week(5, 6);
    // A homeroom slot on day 5, period 6 is what makes applying add one homeroom lesson per class.
    gData.SchoolGrid.at(5, 6) = kSlotLHR;
    gData.AppState = kAppLoaded;
    gData.BusyState = kBusyRun;
  }
  // A finishing whose reading leaves `classes` classes with their rooms, one
  // subject and one teacher (or keeps them for later).
  MeisyoFin fin(MeisyoSetUp kind, int classes, int16_t later = 0) {
    MeisyoFin f;
    f.Kind = kind;
    f.ExitCode = &exit;
    f.AppStateAtOpen = kAppNoData;
    f.Read = [classes] {
      TimetableData& d = gData;
      d.ClassCnt = d.RoomCnt = 0;
      for (int c = 0; c < classes; ++c) {
        addClass();
        addRoom();
      }
      d.LessonCnt = d.TeachCnt = 0;
      addSubject();
      addTeacher();
    };
    f.LaterMask = [later] { return later; };
    return f;
  }
  int16_t exit = kMeisyoExitDone;
};

TEST_F(MeisyoFinTest, ApplyLeavesNoUndoStepAndHomeroomLessons) {
  addClass();
  // Opens an undo step beforehand, so that the zeros below show the history being emptied while
  // the undo mode stays as it was.
  sItteStepOpen();
  sItteKiokuCls(0);
  MeisyoFin f = fin(MeisyoSetUp::Wizard, 3);
  dialogs.msgAnswers = {MsgAnswer::No};
  ASSERT_EQ(fMeisyoClose(f), MeisyoClose::Applied);
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(gUndo.ItteMode, kItteUnlimited);
  EXPECT_EQ(gData.ClassCnt, 3);
  EXPECT_EQ(gData.JyugyoCnt, 3);  // one homeroom lesson per class
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_FALSE(fMeisyoFollow(f));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"引き続き、授業の簡単設定をおこないますか？"});
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

TEST_F(MeisyoFinTest, KindsLeftForLaterSkipTheEasySettingQuestion) {
  MeisyoFin f = fin(MeisyoSetUp::Wizard, 0, 7);
  ASSERT_EQ(fMeisyoClose(f), MeisyoClose::Applied);
  EXPECT_FALSE(fMeisyoFollow(f));
  EXPECT_EQ(
      dialogs.messages(),
      std::vector<std::string>{"設定を終わったあとで、授業の簡単設定を行うと、学年単位に授業を一括登録できます。"});
  EXPECT_EQ(exit, kMeisyoExitDone);
  // With the guide messages off the wizard says nothing; the set-ups from files always do.
  dialogs.shown.clear();
  // The value 1 switches the guide messages off.
  gOpt.GUIDEMSG = 1;
  MeisyoFin g = fin(MeisyoSetUp::Wizard, 0, 4);
  fMeisyoClose(g);
  EXPECT_FALSE(fMeisyoFollow(g));
  EXPECT_TRUE(dialogs.shown.empty());
  MeisyoFin h = fin(MeisyoSetUp::FromText, 0);
  fMeisyoClose(h);
  EXPECT_EQ(h.LeftEmpty, 1);
  EXPECT_FALSE(fMeisyoFollow(h));
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(MeisyoFinTest, LessonsRegisteredBeforeAreDeletedOrCut) {
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    gData = TimetableData{};
    week(5, 6);
    gData.SchoolGrid.at(5, 6) = kSlotLHR;
    const int16_t c1 = addClass(), c2 = addClass();
    const int16_t r1 = addRoom(), r2 = addRoom();
    const int16_t l = addSubject();
    const int16_t t = addTeacher();
    addJyugyo(c1, r1, l, t, {1});
    const int16_t far = addJyugyo(c2, r2, l, t, {1});
    placeJ(far, 1, 1, 1, true);
    rebuild();
    exit = kMeisyoExitDone;
    MeisyoFin f = fin(MeisyoSetUp::Wizard, 1);
    dialogs.shown.clear();
    // Answers are used in order: first No to the easy setting, then the reply about deleting the
    // lessons already registered.
    dialogs.msgAnswers = {MsgAnswer::No, answer};
    ASSERT_EQ(fMeisyoClose(f), MeisyoClose::Applied);
    EXPECT_FALSE(fMeisyoFollow(f));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "現在登録されている授業を削除しますか");
    // The reading leaves one class. Yes removes both old lessons, and only the new homeroom lesson
    // on day 5 is left; No keeps them, but the one in class 2 loses its class and its place.
    if (answer == MsgAnswer::Yes) {
      ASSERT_EQ(gData.JyugyoCnt, 1);  // the homeroom lesson made anew
      EXPECT_EQ(gData.JyugyoTbl[1].Day[1], 5);
    } else {
      EXPECT_EQ(gData.JyugyoTbl[far].Class, 0);  // its class is gone
      EXPECT_EQ(gData.JyugyoTbl[far].Day[1], 0);
    }
  }
}

TEST_F(MeisyoFinTest, TheCloseBoxAsksAndCancelKeepsTheWindow) {
  exit = kMeisyoExitOpen;
  MeisyoFin f = fin(MeisyoSetUp::Wizard, 2);
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_EQ(fMeisyoClose(f), MeisyoClose::Stay);
  // Staying open leaves the exit code as it was, so the second close asks again. No reads nothing
  // in and puts AppState back to the value held when the window opened.
  dialogs.msgAnswers = {MsgAnswer::No};
  EXPECT_EQ(fMeisyoClose(f), MeisyoClose::Discarded);
  EXPECT_EQ(exit, kMeisyoExitNo);
  EXPECT_EQ(gData.ClassCnt, 0);
  EXPECT_EQ(gData.AppState, kAppNoData);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

}  // namespace
}  // namespace hm
