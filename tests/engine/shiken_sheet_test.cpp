// The exam timetable without its windows: the grade table and exam classes
// made from a timetable, the exam sheet's releases (exam periods of a grade,
// exam-period groups), its tooltips and its geometry off the grid.
#include "engine/exam/shiken_sheet.h"

#include <gtest/gtest.h>

#include "common/datainit.h"
#include "common/itte.h"
#include "common/kantancmd.h"
#include "common/komagrid.h"
#include "common/shiken.h"
#include "common/sinkiapply.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// Works the exam sheet by calling sShikenRelease with a class, a button (1 left, 2 right), a day
// and a period, as the grid would. create() first makes the exam classes and rooms, and the tests
// take their numbers from gShiken.ShikenGakunen. A right click changes class grids and the undo
// history; a left click adds or reopens a group in gData.SJyugyoTbl and runs a dialog through the
// form-show hook. Messages collect in dialogs, where the tests read them.
class ShikenSheet : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sDataInit();
    sItteInit();
    gShiken = ShikenState{};
    week(3, 4);
    const char* grades[3] = {"１年", "２年", "３年"};
    // Classes are numbered grade by grade, four to each: 1 to 4, 5 to 8 and 9 to 12. The tests
    // rely on 5 to 8 being the second grade.
    for (const char* g : grades)
      for (int k = 1; k <= 4; ++k) {
        const int16_t c = addClass();
        gData.ClassTbl[c].Gakunen = g;
        gData.ClassTbl[c].Name = std::string(g) + std::to_string(k) + "組";
      }
    r1 = addRoom();
    l1 = addSubject();
    t1 = addTeacher();
    gData.LessonTbl[l1].Name = "数学";
    gData.TeachTbl[t1].Name = "山田";
    gData.RoomTbl[r1].Name = "理科室";
    addJyugyo(1, r1, l1, t1, {1});
    // Entry 0 is not a group, so one group needs a table of two. Together with the lesson above it
    // gives the creation one record of each kind to set aside.
    gData.SJyugyoTbl.resize(2);
    gData.SJyugyoCnt = 1;
    gData.SJyugyoTbl[1].RowCnt = 1;
  }
  void TearDown() override {
    setFormShowHook(nullptr);
    gShiken = ShikenState{};
    CheckTest::TearDown();
  }
  // The exam frame as the new-timetable dialog leaves it.
  void create() {
    sShikenGakunenSET();
    sKomaGridSET();
    sMotoJyugyoSET();
  }
  // Looks the class up afresh at each use, because addClass() and create() add classes and a kept
  // reference might not survive that.
  static ClassRec& C(int i) { return gData.ClassTbl[i]; }
  int16_t r1 = 0, l1 = 0, t1 = 0;
};

TEST_F(ShikenSheet, CreationMakesOneExamClassAndRoomPerGrade) {
  // One class has the grade ほか and one has a blank grade. The first gets an exam class like the
  // numbered grades, the second belongs to no grade at all.
  const int16_t other = addClass(), none = addClass();
  C(other).Gakunen = "ほか";
  C(none).Gakunen = "";
  const int classes = gData.ClassCnt, rooms = gData.RoomCnt;
  create();
  const char* names[4] = {"１年試験時間割", "２年試験時間割", "３年試験時間割", "ほか試験時間割"};
  ASSERT_EQ(gData.ClassCnt, classes + 4);
  ASSERT_EQ(gData.RoomCnt, rooms + 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Trim(C(classes + 1 + k).Name.view()), names[k]);
    EXPECT_EQ(Trim(gData.RoomTbl[rooms + 1 + k].Name.view()), names[k]);
  }
  // ほか has the fixed place 16 in the grade table rather than the next free one, although its exam
  // class directly follows that of the third grade.
  const int grades[4] = {1, 2, 3, 16};
  for (int k = 0; k < 4; ++k) {
    const ShikenRec& g = gShiken.ShikenGakunen[grades[k]];
    EXPECT_EQ(g.Used, 1);
    EXPECT_EQ(g.ShikenCls, classes + 1 + k);
    EXPECT_EQ(g.ShikenRoom, rooms + 1 + k);
    EXPECT_EQ(fShikenGradeOf(classes + 1 + k), grades[k]);
  }
  EXPECT_EQ(gShiken.ShikenGakunen[1].Cls.Cnt, 4);
  EXPECT_EQ(gShiken.ShikenGakunen[16].Cls.Cnt, 1);
  for (int i = 1; i <= 19; ++i)
    for (int k = 1; k <= gShiken.ShikenGakunen[i].Cls.Cnt; ++k)
      EXPECT_NE(gShiken.ShikenGakunen[i].Cls.Idx[k], none);
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(gData.SJyugyoCnt, 0);
  // The live tables are empty after the creation. The source records have moved to the Moto
  // tables, whose entry 0 holds their count in No.
  EXPECT_EQ(gShiken.MotoJyugyo[0].No, 1);
  EXPECT_EQ(gShiken.MotoSJyugyo[0].No, 1);

  // A second creation adds no class or room, since the exam names are already there. The grade is
  // then left with exam class 0, so the existing exam classes no longer belong to a grade.
  create();
  EXPECT_EQ(gData.ClassCnt, classes + 4);
  EXPECT_EQ(gData.RoomCnt, rooms + 4);
  EXPECT_EQ(gShiken.ShikenGakunen[1].ShikenCls, 0);
}

TEST_F(ShikenSheet, RightClickSwitchesTheGradeAndUndoTakesBackTheExamClass) {
  create();
  const int x = gShiken.ShikenGakunen[2].ShikenCls;
  // Closes the cell for the exam class and its four ordinary classes, so the first click has to
  // open all five and the second has to close them again.
  C(x).Grid.at(2, 3) = 0;
  for (int c = 5; c <= 8; ++c) C(c).Grid.at(2, 3) = 0;
  sShikenRelease(x, 2, 2, 3);
  EXPECT_EQ(C(x).Grid.at(2, 3), 1);
  for (int c = 5; c <= 8; ++c) EXPECT_EQ(C(c).Grid.at(2, 3), 1) << c;
  EXPECT_EQ(C(1).Grid.at(2, 3), 1);  // another grade's class untouched (it was 1)
  sShikenRelease(x, 2, 2, 3);
  EXPECT_EQ(C(x).Grid.at(2, 3), 0);
  for (int c = 5; c <= 8; ++c) EXPECT_EQ(C(c).Grid.at(2, 3), 0) << c;

  // Any value other than 0 counts as open for the switch, so 9 turns into 0 and not into 1.
  C(x).Grid.at(1, 1) = 9;
  const int32_t before = gUndo.ItteStep;
  sShikenRelease(x, 2, 1, 1);
  EXPECT_EQ(gUndo.ItteStep, before + 1);
  EXPECT_EQ(C(x).Grid.at(1, 1), 0);
  EXPECT_EQ(C(5).Grid.at(1, 1), 0);
  sItteModosu();
  EXPECT_EQ(C(x).Grid.at(1, 1), 9);
  // The undo step covers the exam class only. Its 9 comes back, while class 5 keeps the 0 that the
  // same click wrote.
  EXPECT_EQ(C(5).Grid.at(1, 1), 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ShikenSheet, RightClickOnAClassOfNoGradeWarnsEveryTimeAndChangesItAlone) {
  create();
  const int16_t plain = addClass();
  C(plain).Name = "２年試験時間割";  // made before this creation: no grade's exam class
  // Two clicks close the cell and open it again, so it ends at 1. Each click brings its own
  // warning, which gives two messages.
  for (int k = 0; k < 2; ++k) sShikenRelease(plain, 2, 1, 2);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  for (const auto& s : dialogs.shown) {
    EXPECT_EQ(s.title, "時間割のデータが試験時間割作成には不適切です");
    EXPECT_EQ(s.icon, MsgIcon::Exclamation);
    // rfind with start 0 can match only at the very beginning, so this checks how the text starts
    // and leaves the rest open.
    EXPECT_EQ(s.text.rfind("この時間割は設定されているデータが不十分です。", 0), 0u);
  }
  EXPECT_EQ(C(plain).Grid.at(1, 2), 1);
  EXPECT_EQ(C(5).Grid.at(1, 2), 1);
}

TEST_F(ShikenSheet, LeftClickCreatesAWaitingGroupAndReopensIt) {
  create();
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  const int room = gShiken.ShikenGakunen[1].ShikenRoom;
  std::vector<std::string> shown;
  setFormShowHook([&](const std::string& name, bool modal) {
    shown.push_back(name + (modal ? " modal" : ""));
    return false;  // the dialog is not there: taken as cancelled
  });
  const int16_t g = sShikenRelease(x, 1, 2, 2);
  ASSERT_EQ(g, 1);
  ASSERT_EQ(gData.SJyugyoCnt, 1);
  // The reference is used only up to the next click. That click appends another group, which may
  // move the table.
  const SJyugyoRec& grp = gData.SJyugyoTbl[g];
  EXPECT_EQ(grp.RowCnt, 1);
  EXPECT_EQ(grp.KomaCnt, 1);
  EXPECT_EQ(grp.Stat[1], kStatGroupFixed);
  EXPECT_EQ(grp.Day[1], 2);
  EXPECT_EQ(grp.Period[1], 2);
  // 待機 is the standby text of a group that has no subject or teacher yet. The cancelled dialog
  // does not remove the group.
  EXPECT_EQ(Trim(grp.TextA[0].view()), "待機");
  EXPECT_EQ(Trim(grp.TextC[1].view()), "待機");
  EXPECT_EQ(Trim(grp.Name.view()), "１年");
  EXPECT_EQ(grp.Rows[1].Class, x);
  EXPECT_EQ(grp.Rows[1].Room, room);
  EXPECT_EQ(grp.Rows[1].KomaMark.charAt(1), "○");
  EXPECT_EQ(shown, (std::vector<std::string>{"frmTSLessonSEL modal"}));
  const TestSJyuInfoRec& info = gShiken.TestSJyuInfo;
  EXPECT_EQ(info.SJyuNo, 1);
  EXPECT_EQ(info.Existing, 0);
  EXPECT_EQ(info.Name, "１年");
  // Incomplete, it stays out of the slot records: the next click makes another.
  EXPECT_EQ(gData.KomaSlotC[x][slotIndex(2, 2)].SlotCnt, 0);
  EXPECT_EQ(sShikenRelease(x, 1, 2, 2), 2);

  // A dialog that fills the rows: the group enters the grid and is reopened.
  setFormShowHook([&](const std::string&, bool) {
    // A dialog learns which group it edits from TestSJyuInfo.SJyuNo, so the hook takes the same
    // path to the record.
    SJyugyoRec& s = gData.SJyugyoTbl[gShiken.TestSJyuInfo.SJyuNo];
    s.Rows[1].Lesson = l1;
    s.Rows[1].Teach = t1;
    s.Name = "１年数学";
    return true;
  });
  const int16_t g3 = sShikenRelease(x, 1, 3, 1);
  ASSERT_EQ(g3, 3);
  EXPECT_EQ(gData.KomaSlotC[x][slotIndex(3, 1)].SlotCnt, 1);
  // With a subject and a teacher the group is complete and stands in the slot records, so the same
  // click finds it and returns 3 again instead of making group 4.
  EXPECT_EQ(sShikenRelease(x, 1, 3, 1), 3);
  EXPECT_EQ(gData.SJyugyoCnt, 3);
  EXPECT_EQ(gShiken.TestSJyuInfo.Existing, 1);
  EXPECT_EQ(gShiken.TestSJyuInfo.ReopenNo, 3);
  EXPECT_EQ(gShiken.TestSJyuInfo.Name, "１年");  // reset before the dialog ran again
}

TEST_F(ShikenSheet, LeftClickOnANoExamPeriodOnlyTellsTheUser) {
  create();
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  // Closing the exam class's own cell is enough to refuse the click. The 0 it returns means that
  // no group was made.
  C(x).Grid.at(1, 1) = 0;
  EXPECT_EQ(sShikenRelease(x, 1, 1, 1), 0);
  EXPECT_EQ(gData.SJyugyoCnt, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "この時間は試験を行わない時間です。右クリックで試験時間に変更してから設定してください。");
  EXPECT_EQ(dialogs.shown[0].title, "登録できません");
}

TEST_F(ShikenSheet, PositionsOffTheWeekReadAndWriteNothing) {
  create();
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  const int32_t step = gUndo.ItteStep;
  struct Case {
    int day, period;
  } cases[] = {{0, 1}, {1, 0}, {4, 1}, {1, 5}, {-3, -3}, {13, 17}};
  // The week has 3 days of 4 periods, so day 4 and period 5 are the first values past the end, and
  // 0 the first below the start.
  for (const Case& c : cases) {
    for (int button : {1, 2}) EXPECT_EQ(sShikenRelease(x, button, c.day, c.period), 0);
    EXPECT_EQ(fShikenTip(x, c.day, c.period), "");
  }
  EXPECT_EQ(sShikenRelease(gData.ClassCnt + 1, 1, 1, 1), 0);
  // A refused click must not open an undo step either, or the user's next undo would appear to do
  // nothing.
  EXPECT_EQ(gUndo.ItteStep, step);
  EXPECT_EQ(gData.SJyugyoCnt, 0);

  const ShikenGeom g = fShikenGeom(3980, 2720, 3, 4);
  int d = 0, p = 0;
  // Two and a half columns across lies in the third day, and half a row down in the first period.
  // Days and periods count from 1.
  EXPECT_TRUE(fShikenSlotAt(g, g.ColW * 2.5, g.RowH * 0.5, d, p));
  EXPECT_EQ(d, 3);
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(fShikenSlotAt(g, g.ColW * 3 + 5, 10, d, p));  // the strip right of the last day
  EXPECT_FALSE(fShikenSlotAt(g, -1, 10, d, p));
  // A window without usable size still has to give positive cell sizes.
  const ShikenGeom tiny = fShikenGeom(-200, 5, 3, 4);
  EXPECT_GT(tiny.ColW, 0);
  EXPECT_GT(tiny.RowH, 0);
  EXPECT_GT(tiny.KomaW, 0);
}

TEST_F(ShikenSheet, TooltipNamesTheFirstEntryAndCountsTheOthers) {
  create();
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  // All three entries share teacher, subject and room, so the text does not depend on which comes
  // first. ほか2 is the three entries less the one named.
  for (int k = 0; k < 3; ++k) {
    const int16_t j = addJyugyo(x, r1, l1, t1, {1});
    placeJ(j, 1, 2, 3, true);
  }
  // The lessons were placed directly in their records, so the derived slot records are rebuilt
  // before the tip is read.
  sKomaGridSET();
  EXPECT_EQ(fShikenTip(x, 2, 3), "先生:山田、科目:数学、教室:理科室、ほか2");
  EXPECT_EQ(fShikenTip(x, 1, 1), "");
}

TEST_F(ShikenSheet, IconTableAndTheFirstExamClass) {
  struct Case {
    // Kind 1 covers the lesson states in the tens and twenties, kind 2 the group states in the
    // thirties and forties. With state 0 the availability value itself becomes the icon, so 57
    // gives 57.
    int stat, avail, icon, kind;
  } cases[] = {{10, 1, 2, 1},  {12, 1, 58, 1}, {20, 1, 6, 1},  {23, 1, 62, 1}, {30, 1, 3, 2}, {33, 1, 59, 2},
               {40, 1, 4, 2},  {41, 1, 60, 2}, {91, 1, 41, 0}, {99, 1, 49, 0}, {0, 57, 57, 0}, {14, 0, 0, 0}};
  for (const Case& c : cases) {
    const ShikenIcon i = fShikenIcon(c.stat, c.avail);
    EXPECT_EQ(i.icon, c.icon) << c.stat;
    EXPECT_EQ(i.kind, c.kind) << c.stat;
  }
  // This is the number the first exam class will get. Before the creation no class has it and the
  // answer is 0; afterwards it is the first grade's exam class.
  gKantan.TestClassTop = static_cast<int16_t>(gData.ClassCnt + 1);
  EXPECT_EQ(fShikenFirstClass(), 0);  // no exam class was made
  create();
  EXPECT_EQ(fShikenFirstClass(), gShiken.ShikenGakunen[1].ShikenCls);
}

}  // namespace
}  // namespace hm
