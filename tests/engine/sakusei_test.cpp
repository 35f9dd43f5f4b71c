// Creation runs, continue runs, the run preparation, the pre-run order and the
// homeroom set-up, driven headless through the run interface.
#include "engine/runs/sakusei.h"

#include <gtest/gtest.h>

#include <string>

#include "bench/run_check.h"
#include "bench/school_gen.h"
#include "common/komagrid.h"
#include "common/runlog.h"
#include "common/runui.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/run_frame.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/runs/sakusei_jyunbi.h"
#include "engine/runs/siko.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/runtime.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class SakuseiTest : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    gRunUi = RunUiState{};
    gJun = SakuseiChkState{};
    TeianMode = 0;  // earlier tests of the same process may leave a proposal mode
    sLogSet("");
  }
  void TearDown() override {
    setDoEventsHook(nullptr);
    setSikoPassEndHook(nullptr);
    clearClockOverride();
    ChoiceList.clear();
    TeianMode = 0;
    CheckTest::TearDown();
  }
  bool logHas(const std::string& line) const { return sLogText().find(line + "\r\n") != std::string::npos; }
  // What the menu command does before a run.
  static void commandRoad() {
    subLHRSet();
    sKouhoWakuSET();
  }
  // Values every run gives back.
  void expectRestored(int16_t siko) const {
    EXPECT_EQ(gRun.StopReq, kStopGoOn);
    EXPECT_EQ(gOpt.SIKO, siko);
    EXPECT_EQ(gPlace.SoftRiyuOff, 0);
    EXPECT_EQ(TeianMode, 0);
    EXPECT_FALSE(fRunActive());
  }

  HeadlessRunUi ui;
  ScopedRunUi scopedUi{&ui};
};

// A week of 5 x 4, one class with three singles and a two-period block, one
// of them fixed.
void smallSchool() {
  week(5, 4);
  const int c = addClass(), r = addRoom(), l = addSubject(), l2 = addSubject(), t = addTeacher();
  addJyugyo(c, r, l, t, {1, 1, 1});
  addJyugyo(c, r, l2, t, {2});
  placeJ(1, 1, 2, 3, true);
  placeJ(1, 2, 4, 1);
  rebuild();
}

TEST_F(SakuseiTest, ModeOneShowsNoDialogKeepsFixedPiecesAndUnplacesTheRest) {
  smallSchool();
  gOpt.SEIGEN = 0;
  EXPECT_EQ(subSakusei(1), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  for (const std::string& e : ui.events) EXPECT_EQ(e.rfind("timeask", 0), std::string::npos) << e;
  EXPECT_EQ(gOpt.SEIGEN, 300);
  const JyugyoRec& j = gData.JyugyoTbl[1];
  EXPECT_EQ(j.Day[1], 2);
  EXPECT_EQ(j.Period[1], 3);
  EXPECT_EQ(j.Day[2], 0);
  EXPECT_EQ(gData.NokoriSuu, 3);
  EXPECT_TRUE(logHas("時間割の作成を始めました"));
  EXPECT_TRUE(logHas("駒を外して駒入れの準備をしています"));
  expectRestored(4);
}

TEST_F(SakuseiTest, ContinueRunOnACompleteTimetableEndsWithNothingLeft) {
  smallSchool();
  placeJ(1, 3, 5, 4);
  placeJ(2, 1, 1, 1);
  rebuild();
  ASSERT_EQ(gData.NokoriSuu, 0);
  EXPECT_EQ(subSakuseiZoku(0), -10);
  EXPECT_TRUE(logHas("残り駒がありません。駒入れを終了します"));
  EXPECT_EQ(gPlace.SubjectFilter, 0);
  expectRestored(4);

  // The red-piece run has no nothing-left test: one cycle, then done.
  EXPECT_EQ(subSakuseiAkagoma(0), 0);
  EXPECT_TRUE(logHas("駒の再評価と赤駒の振替の試行を繰り返しています"));
  expectRestored(4);
}

TEST_F(SakuseiTest, CancelledSubjectChoiceEndsTheContinueRunNotBusy) {
  smallSchool();
  ui.subjectAnswer = 0;
  EXPECT_EQ(subSakuseiZoku(1), -1);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_FALSE(fRunActive());
}

TEST_F(SakuseiTest, HomeroomSetUpTwiceEqualsOnce) {
  week(5, 4);
  gData.SchoolGrid.at(1, 4) = gData.SchoolGrid.at(3, 4) = kSlotLHR;
  for (int k = 0; k < 3; ++k) addClass(), addRoom();
  addTeacher();
  const int lhr = addSubject();
  gData.LessonTbl[lhr].Name = " ｌｈｒ ";
  // Class 1 has a homeroom lesson with five pieces placed elsewhere.
  addJyugyo(1, 1, lhr, 1, {1, 1, 1, 1, 1});
  for (int j = 1; j <= 5; ++j) placeJ(1, j, j, 1);
  rebuild();

  subLHRSet();
  const auto lessons = gData.JyugyoTbl;
  const auto teachers = gData.TeachCnt;
  const auto slotsC = gData.KomaSlotC;
  const auto slotsT = gData.KomaSlotT;
  EXPECT_EQ(gData.LessonCnt, 1);   // the subject was found, not created
  EXPECT_EQ(gData.JyugyoCnt, 3);   // classes 2 and 3 got new lessons
  EXPECT_EQ(gData.TeachCnt, 2);    // and the teacher 担任 was created for them
  const JyugyoRec& j = gData.JyugyoTbl[1];
  EXPECT_EQ(j.KomaCnt, 2);
  EXPECT_EQ(j.Stat[1], kStatLessonFixed);
  EXPECT_EQ(j.Day[2], 3);
  EXPECT_EQ(j.Period[2], 4);
  EXPECT_EQ(j.Day[3], 0);
  EXPECT_EQ(j.KomaMark.charAt(3), "　");

  subLHRSet();
  EXPECT_EQ(gData.TeachCnt, teachers);
  ASSERT_EQ(gData.JyugyoCnt, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(gData.JyugyoTbl[i].Day, lessons[i].Day) << i;
    EXPECT_EQ(gData.JyugyoTbl[i].Stat, lessons[i].Stat) << i;
    EXPECT_EQ(gData.JyugyoTbl[i].KomaMark.view(), lessons[i].KomaMark.view()) << i;
  }
  for (std::size_t c = 0; c < slotsC.size(); ++c)
    for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(gData.KomaSlotC[c][s].SlotCnt, slotsC[c][s].SlotCnt);
  for (std::size_t t = 0; t < slotsT.size(); ++t)
    for (int s = 0; s < kSlotCount; ++s) EXPECT_EQ(gData.KomaSlotT[t][s].SlotCnt, slotsT[t][s].SlotCnt);
  // What the slot records hold is what a rebuild enters.
  EXPECT_TRUE(check::fRebuildMatches());
}

// A class's homeroom, a lesson or a lesson group of two classes, whose pieces
// already stand on the homeroom periods (as the set-up put them, the file
// opened again) is left alone: records and slot tables as they were, and the
// timetable not marked changed.
TEST_F(SakuseiTest, HomeroomSetUpLeavesAHomeroomInPlaceAlone) {
  for (const bool group : {false, true}) {
    resetGlobals();
    week(5, 4);
    gData.SchoolGrid.at(2, 3) = gData.SchoolGrid.at(4, 1) = kSlotLHR;
    for (int k = 0; k < 2; ++k) addClass(), addRoom();
    const int t = addTeacher(2), lhr = addSubject();
    gData.LessonTbl[lhr].Name = "学活";
    if (group) {
      addGroup({row(1, 1, lhr, t, {1, 2}), row(2, 2, lhr, t, {1, 2})}, {1, 1});
    } else {
      addJyugyo(1, 1, lhr, t, {1, 1});
      addJyugyo(2, 2, lhr, t, {1, 1});
    }
    rebuild();
    subLHRSet();
    // The group takes the homeroom, not a new lesson.
    ASSERT_EQ(gData.JyugyoCnt, group ? 0 : 2) << group;
    rebuild();
    gData.DataChanged = 0;
    const TimetableData before = gData;
    subLHRSet();
    EXPECT_EQ(gData.DataChanged, 0) << group;
    EXPECT_EQ(gData.JyugyoCnt, before.JyugyoCnt) << group;
    EXPECT_EQ(gData.TeachCnt, before.TeachCnt) << group;
    for (int c = 1; c <= 2; ++c)
      for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 4; ++p) {
          const int sl = slotIndex(d, p);
          const KomaSlot &now = gData.KomaSlotC[c][sl], &was = before.KomaSlotC[c][sl];
          EXPECT_EQ(now.SlotCnt, was.SlotCnt) << group << " class " << c << " slot " << d << "/" << p;
          EXPECT_EQ(now.SlotIdx, was.SlotIdx) << group << " class " << c << " slot " << d << "/" << p;
        }
    EXPECT_TRUE(check::fRebuildMatches()) << group;
  }
}

TEST_F(SakuseiTest, PreparationLogsUnsetItemsAndClearsTheLesson) {
  week(5, 4);
  gOpt.ONAJI = 1;
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  gData.ClassTbl[c].Name = "1年1組";
  gData.LessonTbl[l].Name = "数学";
  for (int k = 0; k < 4; ++k) addJyugyo(c, r, l, t, {1});
  addJyugyo(c, 0, l, 0, {1, 1});  // lesson 5: no room, no teacher
  placeJ(5, 1, 2, 2, true);
  addJyugyo(c, r, l, t, {1, 1, 1, 1, 1, 1});  // six pieces on a five-day week
  run::sSlotTablesClear();
  subSakuseiJyunbi();
  EXPECT_TRUE(logHas("教室、先生が未設定(空白)の授業があります（ 5行目： クラス=1年1組：科目=数学）")) << sLogText();
  EXPECT_EQ(BasicErrCount, 1);
  const JyugyoRec& j = gData.JyugyoTbl[5];
  EXPECT_EQ(j.Day[1], 0);
  EXPECT_EQ(j.Stat[1], kStatLesson);
  EXPECT_NE(sLogText().find("授業時数が多いため、配置できない授業があります。配置するためにはオプションを変更してください（ 6行目： "),
            std::string::npos);
}

TEST_F(SakuseiTest, PlacementOrderFollowsTheScores) {
  week(5, 6);
  const int c = addClass(), c2 = addClass(), r = addRoom(10), l = addSubject(), t = addTeacher();
  addJyugyo(c, r, l, t, {1, 1, 1, 1});  // A: 4 + 10 basic pieces of its teacher = 14
  addJyugyo(c2, r, l, t, {2});          // B: (2 + 10) x 2 = 24
  addJyugyo(c, r, l, 0, {1});           // no teacher: 0
  for (int k = 0; k < 4; ++k) addJyugyo(c2, r, l, t, {1});  // 1 + 10 = 11 each
  addGroup({}, {1});                                         // no member rows: 0
  addGroup({row(c, r, l, t, {1, 2})}, {2});                  // (2 + 12 + 2 + 2) x 2
  EXPECT_EQ(subSakuseiCHK(), 0);
  std::vector<int> order, scores;
  for (int i = 1; i <= 7; ++i) order.push_back(gJun.JyuJun[i].Idx), scores.push_back(gJun.JyuJun[i].Score);
  EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 6, 7, 1, 2}));
  EXPECT_EQ(scores, (std::vector<int>{0, 11, 11, 11, 11, 14, 24}));
  EXPECT_EQ(gJun.SJyuJun[1].Idx, 2);
  EXPECT_EQ(gJun.SJyuJun[1].Score, 36);
  EXPECT_EQ(gJun.SJyuJun[2].Idx, 1);
}

TEST_F(SakuseiTest, OverloadQuestionsLogTheAnswerAndCancelStops) {
  week(1, 2);
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher(), t2 = addTeacher();
  gData.TeachTbl[t].Name = "A";
  gData.TeachTbl[t2].Name = "B";
  gData.ClassTbl[c].Name = "1組";
  addJyugyo(c, r, l, t, {1, 1, 1});
  addJyugyo(c, r, l, t2, {1, 1, 1});
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::Cancel};
  EXPECT_EQ(subSakuseiCHK(), 2);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "授業の多すぎる先生がいます、処理を継続しますか？　（A,B）\r\n先生別授業確認で授業時数をチェックしてください");
  EXPECT_TRUE(logHas("授業の多すぎる先生がいますが、処理を継続します。（A,B）\r\n先生別授業確認で授業時数をチェックしてください"));
  EXPECT_TRUE(logHas("授業の多すぎるクラスがあったので、処理を中断しました。（1組）\r\nクラス別授業確認で授業時数をチェックしてください"));
  EXPECT_EQ(ui.events.back(), "view:frmClassJA");
}

// A generated school of 12 classes is placed completely; after every pass the
// tables kept move by move equal a rebuild, and the fixed homeroom pieces stay.
TEST_F(SakuseiTest, GeneratedSchoolIsPlacedCompletelyAndConsistently) {
  gen::sSchoolGen(12, 3);
  rebuild();
  commandRoad();
  const auto fixed = check::fFixedPieces();
  ASSERT_FALSE(fixed.empty());
  int passes = 0;
  std::string why;
  setSikoPassEndHook([&] {
    ++passes;
    if (why.empty()) check::fRebuildMatches(&why);
  });
  EXPECT_EQ(subSakusei(0), 0);
  EXPECT_GT(passes, 5);
  EXPECT_EQ(why, "");
  EXPECT_TRUE(check::fRebuildMatches(&why)) << why;
  EXPECT_TRUE(check::fFixedKept(fixed, &why)) << why;
  const check::Remaining rest = check::fRemaining();
  EXPECT_EQ(rest.groups + rest.blocks + rest.singles, 0);
  EXPECT_EQ(gData.NokoriSuu, 0);
  expectRestored(4);
}

// A lesson group whose teacher can never teach stays unplaced; every other
// piece is placed. Stopping the improvement loop then reports the stop, not
// completion, and the log ends with the count left.
TEST_F(SakuseiTest, StopWithPiecesLeftIsNoCompletion) {
  week(5, 4);
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher(), t2 = addTeacher();
  addJyugyo(c, r, l, t, {1, 1});
  for (int d = 1; d <= 5; ++d)
    for (int p = 1; p <= 4; ++p) gData.TeachTbl[t2].Grid.at(d, p) = kSlotForbidden;
  addGroup({row(c, r, l, t2, {1})}, {1});
  rebuild();
  commandRoad();
  bool stopped = false;
  setDoEventsHook([this, &stopped] {
    if (!stopped && ui.fRunLabel() == "駒の再評価と残り駒の再試行を繰り返しています") {
      gRun.StopReq = kStopRequested;  // the stop button
      stopped = true;
    }
  });
  EXPECT_EQ(subSakusei(0), -1);
  EXPECT_EQ(gData.NokoriSuu, 1);
  EXPECT_EQ(check::fRemaining().singles, 0);
  EXPECT_TRUE(sLogText().ends_with("\r\n残り駒が、 1駒あります\r\n")) << sLogText();
  expectRestored(4);
}

// The countdown runs on the clock: a run that cannot finish stops at its
// time limit and returns what is left.
TEST_F(SakuseiTest, HeadlessRunStopsAtItsTimeLimit) {
  week(5, 4);
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  addJyugyo(c, r, l, t, {1});
  for (int d = 1; d <= 5; ++d)
    for (int p = 1; p <= 4; ++p) gData.TeachTbl[t].Grid.at(d, p) = kSlotForbidden;
  rebuild();
  commandRoad();
  double now = 0;
  setClockOverride(nullptr, [&now] { return now += 0.001; });
  // The countdown closes the progress window (not busy any more) while the
  // run still walks through its last phases: the run stays active till its end.
  bool activeAfterTimeUp = false;
  setDoEventsHook([&] {
    if (gRunUi.TimeUp && gData.BusyState == kBusyIdle) activeAfterTimeUp = fRunActive();
  });
  gOpt.SEIGEN = 3;
  gOpt.SIKO = 6;
  EXPECT_EQ(subSakusei(0), 1);
  EXPECT_TRUE(activeAfterTimeUp);
  EXPECT_TRUE(gRunUi.TimeUp);
  EXPECT_LE(gRunUi.TimeLeft, 0);
  EXPECT_GE(now, 3.0);
  expectRestored(6);
}

}  // namespace
}  // namespace hm
