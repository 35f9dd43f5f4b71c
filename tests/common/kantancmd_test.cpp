/*
 * Runs the commands for easy lesson setting, exam timetable, year change and timetable name
 * against scripted dialog answers. Window openings are caught by a hook and kept as a list of
 * names, so a test can tell how far a command got. The other evidence is global state: the undo
 * steps in gUndo, the change mark and busy state in gData, and the options in gOpt. Answers are
 * queued before the call, and an answer left in the queue shows that its question was never put.
 */
#include "common/kantancmd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/dlgreq.h"
#include "common/filecmd.h"
#include "common/itte.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class KantanCmd : public DataTest {
protected:
  // The base fixture comes first, then data and undo memory are initialised. Undo is set to
  // unlimited so that steps opened by a command can be counted.
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    gData.AppState = kAppLoaded;
    gUndo.ItteMode = kItteUnlimited;
    // Windows of other subsystems: recorded, shown only when listed.
    setFormShowHook([this](const std::string& name, bool modal) {
      shown.push_back(name + (modal ? " modal" : ""));
      return name == "frmJName" || name == "frmsinki";
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to go before the object does.
    setFormShowHook(nullptr);
    sItteInit();
    DataTest::TearDown();
  }
  // Makes one class, subject and teacher in a week of 5 days and 6 periods. Passing false leaves
  // the room as the one missing master.
  void masters(bool room = true, int groups = 0) {
    SchoolBuilder b(5, 6);
    b.addClass(), b.addSubject(), b.addTeacher();
    if (room) b.addRoom();
    for (int i = 0; i < groups; ++i) b.addGroup({}, {1});
  }
  std::vector<std::string> shown;
  // Plays the main window and records in calls the menu clicks sent to it.
  StubForm main{"mdi2018"};
};

TEST_F(KantanCmd, EasyLessonSettingNeedsEveryMaster) {
  masters(false);
  sKantanJyugyo();
  ASSERT_EQ(dialogs.messages(), (std::vector<std::string>{"簡単設定でクラス・教室・科目・先生などを登録してから使用してください"}));
  EXPECT_EQ(dialogs.shown[0].title, "名称が未登録です");
  // The refusal comes before an undo step is opened, so a refused command leaves nothing to undo.
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(KantanCmd, EasyLessonSettingOpensItsStepAndTheWizard) {
  masters();
  sKantanJyugyo();
  EXPECT_EQ(gUndo.ItteStep, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"frmSetteiWZ2"}));
  shown.clear();
  // Lessons registered: the choice of how to treat them comes first.
  gData.JyugyoCnt = 1;
  // Entry 0 is unused, so the table must be longer than the count.
  gData.JyugyoTbl.resize(3);
  sKantanJyugyo();
  EXPECT_EQ(shown, (std::vector<std::string>{"frmSetteiWZ2a modal"}));
}

TEST_F(KantanCmd, ExamTimetable) {
  masters();
  // A GUIDEMSG of 1 suppresses the guide question, and 0 lets it appear, as in the second half.
  gOpt.GUIDEMSG = 1;
  gData.DataChanged = 0;
  sKantanTest();
  EXPECT_TRUE(dialogs.shown.empty()) << "guide messages off and nothing to save: no question";
  EXPECT_EQ(gKantan.TestClassTop, 2);
  EXPECT_EQ(gFileCmd.SinkiMode, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"frmsinki"}));
  EXPECT_EQ(gData.DataChanged, 1);

  shown.clear();
  gOpt.GUIDEMSG = 0;
  gData.DataChanged = 0;
  gFileCmd.SinkiMode = 0;
  // Cancel at the guide question must leave everything as it was: no window, no change mark, and
  // the class still there.
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  sKantanTest();
  EXPECT_EQ(dialogs.messages().back(), "現在の時間割データをもとに試験時間割を作成しますか");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_EQ(gData.ClassCnt, 1);

  // Modified data: the save question, whose Yes saves through the main window.
  gData.DataChanged = 1;
  // Two questions follow each other here: OK accepts the guide question, Yes the one about saving.
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::Yes};
  sKantanTest();
  EXPECT_EQ(dialogs.messages().back(), "現在の編集内容をファイルに保存しますか");
  EXPECT_EQ(main.calls, (std::vector<std::string>{"menuSaveAs_Click"}));
}

TEST_F(KantanCmd, YearChangeRunsWithoutUndo) {
  masters();
  gData.ClassTbl[1].Name = "1-1";
  gData.ClassTbl[1].Gakunen = "１年";
  // Two steps, each remembering a class record, give the undo memory a depth of 2 to lose.
  sItteStepOpen();
  sItteKiokuCls(0);
  sItteStepOpen();
  sItteKiokuCls(0);
  // Cancel: the memory is kept whole.
  dialogs.inputAnswers = {""};
  sKantanNendo();
  EXPECT_EQ(gUndo.ItteDepth, 2);
  // An answer: every step is gone, not only the oldest as with the memory on.
  dialogs.inputAnswers = {"0"};
  sKantanNendo();
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(fItteTop(kUndoCls), 0);
  // The undo mode in force before the year change is back afterwards.
  EXPECT_EQ(gUndo.ItteMode, kItteUnlimited);
}

// A window that keeps itself open (基本設定の変更 answered キャンセル) stops
// the year change before its first question; the status window stays open
// and stops nothing.
TEST_F(KantanCmd, YearChangeStopsWhenAWindowStaysOpen) {
  masters();
  gData.ClassTbl[1].Name = "1-1";
  gData.ClassTbl[1].Gakunen = "１年";
  StubForm status("frmAutoReport");
  {
    // Lives in this inner scope only, so it is gone before the second call and no longer holds the
    // year change up.
    StubForm basic("frmsinki");
    basic.refuseUnload = true;
    dialogs.inputAnswers = {"0"};
    sKantanNendo();
    EXPECT_TRUE(basic.loaded());
    EXPECT_TRUE(dialogs.shown.empty()) << "no question of the year change";
    // The queued answer is still there, so no input was asked for.
    EXPECT_EQ(dialogs.inputAnswers.size(), 1u);
    EXPECT_EQ(gUndo.ItteMode, kItteUnlimited);
  }
  dialogs.inputAnswers = {""};
  sKantanNendo();
  EXPECT_TRUE(status.loaded());
  EXPECT_EQ(dialogs.inputAnswers.size(), 0u) << "with the status window alone the year change asks";
}

TEST_F(KantanCmd, NameDialogsKeepTheProgramBusyOnlyWhileOpen) {
  sJNameOpen(false);
  EXPECT_EQ(shown, (std::vector<std::string>{"frmJName"}));
  // The program stays busy after the call returns; sJNameClosed has to follow to make it idle
  // again.
  EXPECT_EQ(gData.BusyState, kBusyRun);
  sJNameClosed();
  EXPECT_EQ(gData.BusyState, kBusyIdle);

  // A window that refuses to close: no dialog, not busy, status window back.
  shown.clear();
  StubForm stubborn("frmJyugyo");
  stubborn.refuseUnload = true;
  sJNameOpen(true);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_EQ(shown, (std::vector<std::string>{"frmAutoReport"}));
}

TEST_F(KantanCmd, TimetableNameIsFitForTheFileAndMarksTheChange) {
  // Straight and closing curly double quotes become their single forms. CR LF turns into one
  // space, not two, and a lone LF into one as well.
  EXPECT_EQ(fJNameFit("a\"b”c\r\nd\n"), "a'b’c d ");
  // A limit of 0 is replaced by 180 on loading.
  gOpt.SEIGEN = 0;
  sJNameLoad();
  EXPECT_EQ(gOpt.SEIGEN, 180);
  gData.JikanwariName = "2026年度";
  gData.DataChanged = 0;
  // Taking the name already held is no change, so the data are not marked as needing a save.
  sJNameTake("2026年度");
  EXPECT_EQ(gData.DataChanged, 0);
  sJNameTake("2027年度");
  EXPECT_EQ(gData.JikanwariName, "2027年度");
  EXPECT_EQ(gData.DataChanged, 1);
}

}  // namespace
}  // namespace hm
