// Finishing the easy lesson setting: accept, discard and the first question.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/itte.h"
#include "common/kantan/kantanload.h"
#include "engine/runs/kantan_end.h"
#include "platform/forms.h"
#include "tests/common/kantan/kantan_fixture.h"

namespace hm {
namespace {

// Runs fKantanEnd on one entered row, with EndMode choosing between the question, accepting and
// discarding. BusyState starts as running, which lets the tests tell a finished setting from a
// cancelled one.
class KantanEnd : public KantanTest {
protected:
  void SetUp() override {
    KantanTest::SetUp();
    sItteInit();
    gData.AppState = kAppLoaded;
    gData.BusyState = kBusyRun;
    gKantanN.KantanN = {KantanNRec{1, 1, 1, 2, "2", 1, 0, "1,2", "国語", 0}};
  }
  // Looks for the procedure anywhere in the recorded calls, so neither order nor repetition
  // matters.
  static bool called(const StubForm& f, const std::string& proc) {
    return std::find(f.calls.begin(), f.calls.end(), proc) != f.calls.end();
  }
  StubForm mdi{"mdi2018"};
};

TEST_F(KantanEnd, CancelAtTheQuestionKeepsEverything) {
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(fKantanEnd());
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(gKantanN.EndMode, 1);
  EXPECT_EQ(gData.BusyState, kBusyRun);
}

TEST_F(KantanEnd, AcceptRegistersEmptiesTheUndoMemoryAndGuidesOnce) {
  // Opening a step and pushing the lessons gives the undo memory something to lose. Without this,
  // the later check for depth 0 would prove nothing.
  sItteStepOpen();
  sItteKiokuJyu(0);
  gKantanN.EndMode = 0;
  gKantanN.KantanGuideStep = 1;
  mdi.enabled = false;
  EXPECT_TRUE(fKantanEnd());
  EXPECT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(mdi.enabled);
  EXPECT_TRUE(called(mdi, "menuCJyugyo_Click"));
  EXPECT_TRUE(called(mdi, "menuTJyugyo_Click"));
  EXPECT_EQ(dialogs.shown.back().title, "授業の簡単設定終了");
  EXPECT_EQ(gKantanN.KantanGuideStep, 2);
  EXPECT_EQ(gUi.GuideCnt, 1);
  // rfind from position 0 gives 0 exactly when the message begins with this text.
  EXPECT_EQ(gUi.GuideMsg[1].rfind(" 作成した授業の次数と内容を", 0), 0u);

  // With guide messages off: no closing message, the views still open.
  dialogs.shown.clear();
  // Records of the first run are wiped, since its closing title and menu calls would otherwise
  // decide the checks below.
  mdi.calls.clear();
  gOpt.GUIDEMSG = 1;
  gKantanN.EndMode = 6;
  gKantanN.JyufukuAns = 0;
  dialogs.msgAnswers = {MsgAnswer::No};  // the duplicate question: register as well
  EXPECT_TRUE(fKantanEnd());
  // The one row yields two lessons again, added to the two already registered: 2 + 2 = 4.
  EXPECT_EQ(gData.JyugyoCnt, 4);
  EXPECT_TRUE(called(mdi, "menuTJyugyo_Click"));
  for (const auto& s : dialogs.shown) EXPECT_NE(s.title, "授業の簡単設定終了");
}

TEST_F(KantanEnd, ChangedRowsAreOfferedForSaving) {
  gKantanN.EndMode = 0;
  gKantanN.Changed = 1;
  const std::string path = (dir / "s.hmx").string();
  // Two dialogs are answered in turn: Yes to saving, then the file path. Saving does not replace
  // accepting, as the lessons are registered too.
  dialogs.msgAnswers = {MsgAnswer::Yes};
  dialogs.fileAnswers = {path};
  EXPECT_TRUE(fKantanEnd());
  EXPECT_EQ(lines(path), (std::vector<std::string>{"１年:国語:先生Ａ:2::1,2:国語"}));
  EXPECT_EQ(gKantanN.FileName, path);
  EXPECT_EQ(gData.JyugyoCnt, 2);
}

TEST_F(KantanEnd, DiscardPutsBackTheRecordsWhateverTheUndoMode) {
  // With undo off or limited, the discard cannot lean on the undo memory. It has to work from what
  // sKantanKeepStart noted.
  for (int16_t mode : {kItteOff, kItteLimited}) {
    gUndo.ItteMode = mode;
    gData.JyugyoCnt = 1;
    gData.JyugyoTbl.resize(2);
    gData.JyugyoTbl[1].Class = 1;
    const int16_t subjects = gData.LessonCnt, teachers = gData.TeachCnt;
    // This must precede the deletion and the load. Noted later, the state put back would lack the
    // lesson and contain the loaded subject.
    sKantanKeepStart();              // what the menu notes before its windows open
    sItteStepOpen();
    sItteKiokuLes(0);
    sItteKiokuTea(0);
    sItteKiokuJyu(0);
    gData.JyugyoCnt = 0;             // the first option of the choice window deleted the lessons
    sKantanLoad(file("n.hmx", {"１年:理科:先生Ｘ:3:::"}));
    // Confirms that the load really added a subject, so that the restored count below means
    // something.
    ASSERT_EQ(gData.LessonCnt, subjects + 1);
    gKantanN.EndMode = 2;
    EXPECT_TRUE(fKantanEnd()) << mode;
    EXPECT_EQ(gData.LessonCnt, subjects) << mode;
    EXPECT_EQ(gData.TeachCnt, teachers) << mode;
    EXPECT_EQ(gData.JyugyoCnt, 1) << mode;
    EXPECT_EQ(gData.AppState, kAppLoaded);
    EXPECT_EQ(gData.BusyState, kBusyIdle);
  }
}

}  // namespace
}  // namespace hm
