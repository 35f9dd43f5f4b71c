// The new-timetable form's rules and the application of a frame, headless.
#include <gtest/gtest.h>

#include "common/datainit.h"
#include "common/filecmd.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/obino.h"
#include "common/shiken.h"
#include "common/sinkiapply.h"
#include "common/sinkiform.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Fixture that gives each test a freshly initialised data set. The exam records and the band table
// are globals that tests here fill, so they are emptied before and after each test and nothing
// carries over into the next one.
class Sinki : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    gShiken = ShikenState{};
    gObiTable = ObiTable{};
    sDataInit();
  }
  void TearDown() override {
    gShiken = ShikenState{};
    gObiTable = ObiTable{};
    DataTest::TearDown();
  }
  // Loads the form in the given mode and drops the dialogs that loading put up, so a test that
  // counts messages sees just those of its own calls. A test about the loading messages has to
  // call sSinkiLoad itself.
  SinkiForm load(int16_t mode) {
    SinkiForm f;
    f.Mode = mode;
    sSinkiLoad(f);
    dialogs.shown.clear();
    return f;
  }
};

TEST_F(Sinki, CountEntryChecks) {
  SinkiForm f = load(kSinkiNew);
  ASSERT_EQ(gData.Nissuu, 5);
  // box is the text the field must hold after the check and message the one dialog expected, null
  // for none. Accepted full-width digits come back as plain ones, while an accepted 12.5 stays as
  // typed.
  struct Case {
    const char* typed;
    bool ok;
    const char* box;
    const char* message;
  } cases[] = {
      {"１２", true, "12", nullptr},
      {"13", false, "5", "日数は１～１２の範囲で指定してください"},
      {"0", false, "5", "日数は１～１２の範囲で指定してください"},
      {"-1", false, "5", "日数は１～１２の範囲で指定してください"},
      {"－１", false, "5", "日数は１～１２の範囲で指定してください"},
      {"a", false, "5", "日数は数字で入力してください"},
      // Counts by their whole value: 12.6 would be 13 days, 0.4 none.
      {"12.6", false, "5", "日数は１～１２の範囲で指定してください"},
      {"0.4", false, "5", "日数は１～１２の範囲で指定してください"},
      {"12.5", true, "12.5", nullptr},
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    f.Count[0] = c.typed;
    EXPECT_EQ(fSinkiCountCHK(f, 0), c.ok) << c.typed;
    // A refused entry goes back to the 5 days of the frame, not to the last accepted text: "13"
    // gives "5" although "12" passed in the round before.
    EXPECT_EQ(f.Count[0], c.box) << c.typed;
    if (c.message) {
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.message}) << c.typed;
    } else {
      EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
    }
  }
  // Box 1 is the period count, with its own upper limit of 16 and the frame's 6 periods to fall
  // back to.
  f.Count[1] = "17";
  EXPECT_FALSE(fSinkiCountCHK(f, 1));
  EXPECT_EQ(dialogs.messages().back(), "時限数は１～１６の範囲で指定してください");
  EXPECT_EQ(f.Count[1], "6");
}

// Lunch after period n needs a later period, so with 4 periods option 3 stays open and 4 is
// already closed. A choice that becomes impossible drops to 0, and raising the count again opens
// the options without bringing the choice back.
TEST_F(Sinki, LunchOptionsFollowThePeriods) {
  SinkiForm f = load(kSinkiNew);
  f.Lunch = 5;
  f.Count[1] = "4";
  ASSERT_TRUE(fSinkiCountCHK(f, 1));
  EXPECT_TRUE(f.LunchEnabled[3]);
  EXPECT_FALSE(f.LunchEnabled[4]);
  EXPECT_FALSE(f.LunchEnabled[5]);
  EXPECT_FALSE(f.LunchEnabled[8]);
  EXPECT_EQ(f.Lunch, 0);
  f.Count[1] = "9";
  ASSERT_TRUE(fSinkiCountCHK(f, 1));
  for (int n : kLunchOptions) EXPECT_TRUE(f.LunchEnabled[n]) << n;
  EXPECT_EQ(f.Lunch, 0);
}

// A day dropped from the count is hidden, not erased. Saturday period 2 is set to ＬＨＲ, the count
// goes 6, 5, 6, and the mark is still there, so the second rise must not fill the day with plain
// lessons again.
TEST_F(Sinki, FilledDaysKeepTheirCellsWhenTheCountGoesDownAndUp) {
  SinkiForm f = load(kSinkiNew);
  f.Count[0] = "6";
  ASSERT_TRUE(fSinkiCountCHK(f, 0));
  EXPECT_EQ(f.Youbi[6], "土曜日");
  EXPECT_EQ(fSinkiYoubiSummary(f), "月,火,水,木,金,土");
  EXPECT_EQ(fSinkiJigenSummary(f), "１,２,３,４,５,６");
  EXPECT_TRUE(fSinkiClick(f, 6, 2, 2));  // no lesson
  EXPECT_TRUE(fSinkiClick(f, 6, 2, 2));  // ＬＨＲ
  f.Count[0] = "5";
  ASSERT_TRUE(fSinkiCountCHK(f, 0));
  f.Count[0] = "6";
  ASSERT_TRUE(fSinkiCountCHK(f, 0));
  EXPECT_EQ(f.Week.at(6, 2), kSlotLHR);
  EXPECT_EQ(f.Week.at(6, 1), kSlotLesson);
}

TEST_F(Sinki, ChangingTheFrameFillsNewPeriodsFromTheStoredWeek) {
  SchoolBuilder b(5, 6);
  gData.SchoolGrid.at(2, 7) = kSlotLHR;  // left from an earlier frame of 7 periods
  SinkiForm f = load(kSinkiChange);
  f.Week.at(0, 7) = 0;
  f.Count[1] = "7";
  ASSERT_TRUE(fSinkiCountCHK(f, 1));
  // The new period takes what the stored grid holds: the ＬＨＲ left on day 2, and no lesson on day
  // 1, where nothing was stored. A new day in a new timetable starts with lessons instead.
  EXPECT_EQ(f.Week.at(2, 7), kSlotLHR);
  EXPECT_EQ(f.Week.at(1, 7), kSlotNone);
}

TEST_F(Sinki, ClicksCycleThroughTheCodes) {
  SinkiForm f = load(kSinkiNew);
  // Button 1 steps forward through the five codes, so the fifth click is back at the lesson code
  // it began with. Button 2 walks the same ring backwards, which is why one click of each below
  // changes nothing.
  const int16_t left[] = {kSlotSatSource, kSlotSatTarget, kSlotLHR, kSlotNone, kSlotLesson};
  for (int16_t want : left) {
    EXPECT_TRUE(fSinkiClick(f, 1, 1, 1));
    EXPECT_EQ(f.Week.at(1, 1), want);
  }
  fSinkiClick(f, 1, 1, 1);
  fSinkiClick(f, 1, 1, 2);
  EXPECT_EQ(f.Week.at(1, 1), kSlotLesson);
  int d = 0, p = 0;
  // An area of 5000 by 6000 gives slots of 1000 by 1000. x = 4999 is the last position inside day
  // 5, and x = 5000 is already outside, so the right edge does not belong to the grid.
  ASSERT_TRUE(fSinkiSlotAt(f, 4999, 100, 5000, 6000, d, p));  // 5 days × 6 periods
  EXPECT_EQ(d, 5);
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(fSinkiSlotAt(f, 5000, 100, 5000, 6000, d, p));
}

// The first index is the day, and numbers run through all periods of a day before the next: with 6
// periods, day 2 starts at 7. A slot without lessons gets 0 and uses up no number, so closing day
// 1 period 3 moves period 4 from 4 to 3 and the last one from 30 to 29.
TEST_F(Sinki, BandNumbersRunDayByDayOverTheLessonSlots) {
  SinkiForm f = load(kSinkiNew);
  sObiNoSET(f.Week, 5, 6);
  EXPECT_EQ(gObiTable.ObiCount, 30);
  EXPECT_EQ(gObiTable.ObiNo[1][1], 1);
  EXPECT_EQ(gObiTable.ObiNo[1][6], 6);
  EXPECT_EQ(gObiTable.ObiNo[2][1], 7);
  EXPECT_EQ(gObiTable.ObiNo[5][6], 30);
  f.Week.at(1, 3) = kSlotNone;
  sObiNoSET(f.Week, 5, 6);
  EXPECT_EQ(gObiTable.ObiNo[1][3], 0);
  EXPECT_EQ(gObiTable.ObiNo[1][4], 3);
  EXPECT_EQ(gObiTable.ObiNo[5][6], 29);
  EXPECT_EQ(gObiTable.ObiCount, 29);
}

TEST_F(Sinki, TheBandBoxIsForJuniorHighAloneAndWritesItsOptionsAtOnce) {
  gOpt.OBIFLG = -4;
  gOpt.ONAJI = 1;
  gOpt.OPTMAX = -5;
  SinkiForm f = load(kSinkiNew);
  f.Kind[1] = 1;
  fSinkiKindRule(f);
  EXPECT_TRUE(f.ObiEnabled);
  f.ObiChecked = true;
  // The sign of OBIFLG tells on from off and its size survives the switch: -4 becomes 4 and later
  // -4 again. ONAJI takes the opposite sign, and the lunch options are closed as long as the band
  // box is ticked.
  sSinkiObiSwitch(f);
  EXPECT_EQ(gOpt.OBIFLG, 4);
  EXPECT_EQ(gOpt.ONAJI, -1);
  EXPECT_EQ(gOpt.OPTMAX, -5);
  for (int n : kLunchOptions) EXPECT_FALSE(f.LunchEnabled[n]);
  // A second school kind makes the band box unavailable, so the rule also unticks it and reverses
  // the options. OPTMAX does not return to its starting -5 but ends at 5.
  f.Kind[2] = 1;
  EXPECT_TRUE(fSinkiKindRule(f));
  EXPECT_FALSE(f.ObiEnabled);
  EXPECT_FALSE(f.ObiChecked);
  EXPECT_EQ(gOpt.OBIFLG, -4);
  EXPECT_EQ(gOpt.ONAJI, 1);
  EXPECT_EQ(gOpt.OPTMAX, 5);
  // The settings are read while the form is still open: the options are stored by the switch
  // itself and do not wait for the form to be applied.
  EXPECT_EQ(get("OPTION", "OBIFLG"), "-4");
  EXPECT_EQ(get("OPTION", "ONAJI"), "1");
  EXPECT_EQ(get("OPTION", "OPTMAX"), "5");
}

TEST_F(Sinki, TheBandNumberIsLimitedByThePeriods) {
  SinkiForm f;
  // The limit is one less than the periods but never below 5: 6 periods allow 5, 1 period still
  // allows 5, and 9 allow the full 8. The periods come from the global data here, since the form
  // was never loaded.
  for (auto [periods, want] : {std::pair{6, 5}, std::pair{1, 5}, std::pair{9, 8}}) {
    gData.Jigensuu = static_cast<int16_t>(periods);
    // The switch writes the limited number back, so the 8 has to be set again for each round.
    gOpt.OBIFLG = -8;
    f.ObiChecked = true;
    sSinkiObiSwitch(f);
    EXPECT_EQ(gOpt.OBIFLG, want) << periods;
  }
}

TEST_F(Sinki, LoadingANewFrameTakesTheStoredSettings) {
  put("USER", "CNAME", "北中学校");
  put("USER", "TYUU", "1");
  put("USER", "NISSUU", "6");
  put("USER", "YOUBI06", "土");
  put("USER", "JIGENSUU", "20");
  SinkiForm f;
  // Called directly and not through load(), which would throw away the message about the stored
  // period count that is checked below.
  sSinkiLoad(f);
  EXPECT_EQ(f.SchoolName, "北中学校");
  EXPECT_EQ(f.Kind[1], 1);
  EXPECT_TRUE(f.ObiEnabled);
  EXPECT_EQ(f.Count[0], "6");
  EXPECT_EQ(f.Youbi[6], "土");
  // The stored 20 periods are refused and the box takes the frame's count.
  EXPECT_EQ(dialogs.messages().at(0), "時限数は１～１６の範囲で指定してください");
  EXPECT_EQ(f.Count[1], "6");
  // While the form is open the program state says so and undo is off. fSinkiUnload has to put both
  // back, as the closing tests check.
  EXPECT_EQ(gData.AppState, kAppNewDialog);
  EXPECT_EQ(gData.BusyState, kBusyRun);
  EXPECT_EQ(gUndo.ItteMode, kItteOff);
  EXPECT_TRUE(f.GuideQueued);
  EXPECT_FALSE(load(kSinkiNew).GuideQueued);  // once per run of the program
}

TEST_F(Sinki, ChangingTheFrameCautionsUnlessGuideMessagesAreOff) {
  SchoolBuilder b(5, 6);
  for (int16_t off : {0, 1}) {
    gOpt.GUIDEMSG = off;
    dialogs.shown.clear();
    SinkiForm f;
    f.Mode = kSinkiChange;
    sSinkiLoad(f);
    int cautions = 0;
    // Counted by title, so that other dialogs shown during loading do not disturb the result.
    for (const auto& d : dialogs.shown) cautions += d.title == "基本設定変更の注意";
    EXPECT_EQ(cautions, off ? 0 : 1) << off;
  }
}

TEST_F(Sinki, TheClosingQuestion) {
  gData.AppState = kAppLoaded;
  gUndo.ItteMode = kItteLimited;
  SinkiForm f = load(kSinkiNew);
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_EQ(fSinkiUnload(f), SinkiClose::Stay);
  EXPECT_EQ(f.ExitCode, kSinkiExitOpen);
  EXPECT_EQ(dialogs.shown.at(0).title, "新規時間割の終了");
  // Loading switched undo off. The first closing attempt already restores the mode from before,
  // even though the user cancels and the form stays open.
  EXPECT_EQ(gUndo.ItteMode, kItteLimited);
  // A step remembered meanwhile: a second キャンセル (a year change or the
  // main close stopped by it) forgets nothing; the closing itself does.
  SchoolBuilder b(5, 6);
  b.addClass();
  sItteStepOpen();
  sItteKiokuCls(1);
  const int32_t depth = gUndo.ItteDepth;
  // Without a remembered step the comparison after the second cancel would prove nothing.
  ASSERT_GT(depth, 0);
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_EQ(fSinkiUnload(f), SinkiClose::Stay);
  EXPECT_EQ(gUndo.ItteDepth, depth);
  EXPECT_EQ(gUndo.ItteMode, kItteLimited);
  // Answering No closes the form without applying it. Only now are the remembered steps dropped,
  // and the program state returns to the one it had before the form was loaded.
  dialogs.msgAnswers = {MsgAnswer::No};
  EXPECT_EQ(fSinkiUnload(f), SinkiClose::Discarded);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(gUndo.ItteMode, kItteLimited);
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

TEST_F(Sinki, ANewFrameEmptiesTheDataAndStoresTheFrame) {
  SchoolBuilder b(5, 6);
  b.addClass();
  put("USER", "JNAME", "前年度");
  SinkiForm f = load(kSinkiNew);
  f.SchoolName = "南高校";
  f.JikanName = "";
  f.Kind = {0, 1, 1, 0, 0};
  f.Count[1] = "7";
  // The check fills period 7 with lessons, and two backward clicks then take Wednesday's slot from
  // lesson through no lesson to ＬＨＲ.
  ASSERT_TRUE(fSinkiCountCHK(f, 1));
  f.Lunch = 4;
  fSinkiClick(f, 3, 7, 2);
  fSinkiClick(f, 3, 7, 2);
  f.ExitCode = kSinkiExitEnd;
  ASSERT_EQ(fSinkiUnload(f), SinkiClose::Applied);
  const TimetableData& d = gData;
  EXPECT_EQ(d.ClassCnt, 0);
  EXPECT_EQ(d.Jigensuu, 7);
  EXPECT_EQ(d.HiruYasumi, 4);
  EXPECT_EQ(d.SchoolGrid.at(3, 7), kSlotLHR);
  EXPECT_EQ(d.SchoolName, "南高校");
  EXPECT_EQ(d.JikanwariName, "");
  // Each ticked kind puts its character at its own place and an unticked one leaves a full-width
  // blank, so the length of the mark does not depend on the choice.
  EXPECT_EQ(d.SchoolGakuMark.view(), "　中高　　　");
  EXPECT_EQ(d.AppState, kAppLoaded);
  EXPECT_EQ(d.DataChanged, 1);
  // The empty timetable name reaches the data, but it does not overwrite the name kept in the
  // settings.
  EXPECT_EQ(get("USER", "JNAME"), "前年度");
  EXPECT_EQ(get("USER", "KOUK"), "1");
  EXPECT_EQ(get("USER", "JIGENSUU"), "7");
  EXPECT_EQ(get("USER", "JIGEN07"), "７");
  EXPECT_EQ(get("USER", "HIRUYASUMI"), "4");
}

// A school of 5 days × 7 periods with one teacher's lessons placed about.
class SinkiChange : public Sinki {
protected:
  void SetUp() override {
    Sinki::SetUp();
    SchoolBuilder b(5, 7);
    c = b.addClass();
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
    jt = b.addLesson(c, r, l, t, {1, 1, 1, 1});
    jn = b.addLesson(c, r, l, 0, {1});
    g = b.addGroup({{c, r, l, t, 0x3}}, {1, 1});
    // The arguments are the lesson, its piece, the day, the period and whether the piece is fixed.
    // The pieces are spread so that cutting period 7 hits fixed and free ones, one without a
    // teacher and one of a group.
    SchoolBuilder::placeJ(jt, 1, 1, 7, true);   // fixed, period 7
    SchoolBuilder::placeJ(jt, 2, 2, 7, false);  // not fixed, period 7
    SchoolBuilder::placeJ(jt, 3, 3, 6, true);   // Wednesday 6
    SchoolBuilder::placeJ(jt, 4, 4, 2, false);
    SchoolBuilder::placeJ(jn, 1, 5, 7, true);   // fixed, no teacher
    SchoolBuilder::placeS(g, 1, 1, 6, true);
    SchoolBuilder::placeS(g, 2, 2, 7, true);
    // Marks of the teacher's and the class's own, on slots that survive a cut to 6 periods. They
    // show whether applying a frame overwrites them.
    gData.TeachTbl[t].Grid.at(2, 6) = kSlotForbidden;
    gData.ClassTbl[c].Grid.at(3, 6) = kSlotForbidden;
    // Has to follow the placements, because it derives the slot records from the lessons and
    // groups as they stand at that moment.
    sKomaGridSET();
    gData.AppState = kAppLoaded;
  }
  // Closes the form as finished. A failed ASSERT leaves only this helper, so the calling test
  // still runs on to its own checks.
  void apply(SinkiForm& f) {
    f.ExitCode = kSinkiExitEnd;
    ASSERT_EQ(fSinkiUnload(f), SinkiClose::Applied);
  }
  int16_t c = 0, r = 0, l = 0, t = 0, jt = 0, jn = 0, g = 0;
};

TEST_F(SinkiChange, FewerPeriodsMakeEveryPieceBeyondThemARemainingPiece) {
  SinkiForm f = load(kSinkiChange);
  f.Count[1] = "6";
  ASSERT_TRUE(fSinkiCountCHK(f, 1));
  f.Week.at(3, 6) = kSlotNone;  // Wednesday period 6
  f.Week.at(4, 2) = kSlotSatSource;
  apply(f);
  const JyugyoRec& a = gData.JyugyoTbl[jt];
  // Pieces 1 and 2 stood in period 7 and piece 3 on the closed Wednesday slot. Being taken off
  // also costs a piece its fixed state.
  for (int j : {1, 2, 3}) {
    EXPECT_EQ(a.Day[j], 0) << j;
    EXPECT_EQ(a.Stat[j], kStatLesson) << j;
  }
  EXPECT_EQ(a.Day[4], 4);  // a swap source keeps its piece
  EXPECT_EQ(gData.JyugyoTbl[jn].Day[1], 0);
  EXPECT_EQ(gData.JyugyoTbl[jn].Stat[1], kStatLesson);
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  EXPECT_EQ(s.Day[1], 1);
  EXPECT_EQ(s.Stat[1], kStatGroupFixed);
  EXPECT_EQ(s.Day[2], 0);
  EXPECT_EQ(s.Stat[2], kStatGroup);
  // The closed Wednesday slot is passed on to the teacher and the room, but a forbidden mark is
  // stronger: the class keeps its own on that very slot, and the teacher keeps the one on Tuesday.
  EXPECT_EQ(gData.TeachTbl[t].Grid.at(2, 6), kSlotForbidden);
  EXPECT_EQ(gData.TeachTbl[t].Grid.at(3, 6), kSlotNone);
  EXPECT_EQ(gData.ClassTbl[c].Grid.at(3, 6), kSlotForbidden);
  EXPECT_EQ(gData.RoomTbl[r].Grid.at(3, 6), kSlotNone);
  EXPECT_EQ(gData.Jigensuu, 6);
  EXPECT_EQ(gUndo.ItteStep, 0);
}

// Only piece 4 lies in the dropped period 7, yet piece 3 in period 6 goes with it, since a block
// cannot stand in part. Both lose the fixed state but keep their first and last places, so they
// remain one block.
TEST_F(SinkiChange, ABlockThatLosesOnePieceIsTakenOffWhole) {
  SchoolBuilder::placeJ(jt, 1, 5, 6, true);  // so that piece 2 is free
  // A reference into the table, so the checks after apply read the record as the application left
  // it.
  JyugyoRec& a = gData.JyugyoTbl[jt];
  // Pieces 3 and 4 as one block at Thursday 6-7.
  a.BlockId[4] = 3;
  SchoolBuilder::placeJ(jt, 3, 4, 6, true);
  ASSERT_EQ(a.Stat[3], kStatLessonFixed + int{kPlaceFirst});
  SinkiForm f = load(kSinkiChange);
  f.Count[1] = "6";
  ASSERT_TRUE(fSinkiCountCHK(f, 1));
  apply(f);
  EXPECT_EQ(a.Day[3], 0);
  EXPECT_EQ(a.Day[4], 0);
  EXPECT_EQ(a.Stat[3], kStatLesson + int{kPlaceFirst});
  EXPECT_EQ(a.Stat[4], kStatLesson + int{kPlaceLast});
  EXPECT_EQ(a.Day[1], 5);  // a single piece on a kept slot stays
}

TEST_F(SinkiChange, SlotCodesDecideWhichPiecesStay) {
  for (auto [code, stays] : {std::pair{kSlotSatSource, true}, std::pair{kSlotSatTarget, false},
                             std::pair{kSlotLHR, false}, std::pair{kSlotLesson, true}}) {
    // Placed again each round because the round before may have taken it off. Each round also
    // starts from the code the previous one stored, so neighbouring codes in the list must differ:
    // a slot whose code does not change keeps its pieces whatever the code is.
    SchoolBuilder::placeJ(jt, 4, 4, 2, true);
    SinkiForm f = load(kSinkiChange);
    f.Week.at(4, 2) = code;
    apply(f);
    const JyugyoRec& a = gData.JyugyoTbl[jt];
    EXPECT_EQ(a.Day[4], stays ? 4 : 0) << code;
    EXPECT_EQ(a.Stat[4], stays ? kStatLessonFixed : kStatLesson) << code;
  }
}

// A slot the change leaves with its code keeps what stands on it, fixed or
// not, whatever the code: the homeroom pieces on their ＬＨＲ period stay
// through a change of the names alone. A slot turned to ＬＨＲ is emptied.
TEST_F(SinkiChange, ASlotWhoseCodeStaysKeepsItsPieces) {
  gData.SchoolGrid.at(1, 7) = kSlotLHR;        // piece 1 of jt, fixed
  gData.SchoolGrid.at(1, 6) = kSlotLHR;        // the group's piece 1, fixed
  gData.SchoolGrid.at(5, 7) = kSlotSatTarget;  // jn, fixed
  gData.SchoolGrid.at(2, 7) = kSlotNone;       // jt's piece 2 (not fixed) and the group's piece 2
  // The codes above were put under pieces that already stand there, so the slot records are
  // rebuilt before the remaining pieces are counted.
  sKomaGridSET();
  const int32_t nokori = gData.NokoriSuu;
  SinkiForm f = load(kSinkiChange);
  f.JikanName = "後期";
  f.Week.at(3, 6) = kSlotLHR;  // turned: jt's piece 3 goes
  apply(f);
  const JyugyoRec& a = gData.JyugyoTbl[jt];
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  EXPECT_EQ(gData.JikanwariName, "後期");
  const struct {
    const char* what;
    int16_t day, stat, wantDay, wantStat;
  } cases[] = {
      {"fixed on an ＬＨＲ slot", a.Day[1], a.Stat[1], 1, kStatLessonFixed},
      {"not fixed on a slot without lessons", a.Day[2], a.Stat[2], 2, kStatLesson},
      {"fixed on a slot turned to ＬＨＲ", a.Day[3], a.Stat[3], 0, kStatLesson},
      {"fixed on a swap target", gData.JyugyoTbl[jn].Day[1], gData.JyugyoTbl[jn].Stat[1], 5, kStatLessonFixed},
      {"a group's, fixed on an ＬＨＲ slot", s.Day[1], s.Stat[1], 1, kStatGroupFixed},
      {"a group's, fixed on a slot without lessons", s.Day[2], s.Stat[2], 2, kStatGroupFixed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.day, c.wantDay) << c.what;
    EXPECT_EQ(c.stat, c.wantStat) << c.what;
  }
  // Of all the pieces only jt's third one has become a remaining piece.
  EXPECT_EQ(gData.NokoriSuu, nokori + 1);
}

TEST_F(Sinki, AnExamFrameMakesAClassAndARoomPerGradeOnce) {
  SchoolBuilder b(5, 6);
  const int16_t c1 = b.addClass(), c2 = b.addClass(), c3 = b.addClass(), r = b.addRoom();
  // Three classes in two grades, so two exam classes and two exam rooms are expected: 3 + 2 = 5
  // classes and 1 + 2 = 3 rooms.
  gData.ClassTbl[c1].Gakunen = "１年";
  gData.ClassTbl[c2].Gakunen = "２年";
  gData.ClassTbl[c3].Gakunen = "１年";
  const int16_t l = b.addSubject(), t = b.addTeacher();
  const int16_t j = b.addLesson(c1, r, l, t, {1, 1});
  SchoolBuilder::placeJ(j, 1, 2, 3, true);
  b.addGroup({{c2, r, l, t, 0x1}}, {1});
  sKomaGridSET();
  gData.AppState = kAppLoaded;
  put("USER", "NISSUU", "5");
  SinkiForm f = load(kSinkiExam);
  f.Count[0] = "3";
  ASSERT_TRUE(fSinkiCountCHK(f, 0));
  f.ExitCode = kSinkiExitEnd;
  ASSERT_EQ(fSinkiUnload(f), SinkiClose::Applied);
  // A reference to the global data, so the counts read after the second application further down
  // are the new ones.
  const TimetableData& d = gData;
  EXPECT_EQ(d.Nissuu, 3);
  // The 3 days of the exam frame go into the data alone. The settings keep the 5 days of the
  // normal timetable.
  EXPECT_EQ(get("USER", "NISSUU"), "5");
  ASSERT_EQ(d.ClassCnt, 5);
  ASSERT_EQ(d.RoomCnt, 3);
  EXPECT_EQ(Trim(d.ClassTbl[4].Name.view()), "１年試験時間割");
  EXPECT_EQ(Trim(d.ClassTbl[5].Name.view()), "２年試験時間割");
  EXPECT_EQ(Trim(d.RoomTbl[2].Name.view()), "１年試験時間割");
  EXPECT_EQ(d.ClassTbl[4].Syuyou, 1);
  EXPECT_EQ(d.RoomTbl[2].Syuyou, 1);
  EXPECT_EQ(d.ClassTbl[4].Grid, d.SchoolGrid);
  const ShikenRec& g1 = gShiken.ShikenGakunen[1];
  EXPECT_EQ(g1.Used, 1);
  EXPECT_EQ(g1.Cls.Cnt, 2);
  // The grade's class list counts from 1 and skips the class of the other grade: entry 2 is the
  // third class.
  EXPECT_EQ(g1.Cls.Idx[2], c3);
  EXPECT_EQ(g1.ShikenCls, 4);
  EXPECT_EQ(g1.ShikenRoom, 2);
  EXPECT_EQ(d.JyugyoCnt, 0);
  EXPECT_EQ(d.SJyugyoCnt, 0);
  // The lessons and groups are moved out of the timetable into these tables, where element 0 holds
  // the count. The lesson arrives unplaced, although its piece 1 stood on Tuesday period 3.
  ASSERT_EQ(gShiken.MotoJyugyo[0].No, 1);
  EXPECT_EQ(gShiken.MotoJyugyo[1].Class, c1);
  EXPECT_EQ(gShiken.MotoJyugyo[1].Day[1], 0);
  EXPECT_EQ(gShiken.MotoSJyugyo[0].No, 1);

  // Applying an exam frame again adds no second set of classes and rooms, and the grade records
  // are left unused.
  SinkiForm again = load(kSinkiExam);
  again.ExitCode = kSinkiExitEnd;
  ASSERT_EQ(fSinkiUnload(again), SinkiClose::Applied);
  EXPECT_EQ(d.ClassCnt, 5);
  EXPECT_EQ(d.RoomCnt, 3);
  EXPECT_EQ(gShiken.ShikenGakunen[1].Used, 0);
  EXPECT_EQ(gShiken.ShikenGakunen[2].Used, 0);
}

}  // namespace
}  // namespace hm
