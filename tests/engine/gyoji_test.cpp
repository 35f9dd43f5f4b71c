// The school-event wizard without its window: marks, the event-group list and
// the registration with its scripted lesson-group chain.
#include "engine/edits/wizards/gyoji.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/datainit.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Each test marks cells in the form f, scripts what the lesson-group chain will choose, and calls
// fGyojiTouroku; the results are read from gData, from the chain's record of requests and from the
// recorded dialogs.
class Gyoji : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    // Unlimited undo is the base setting, so a registration can be taken back; the refusal cases
    // switch it off where they need that.
    gUndo.ItteMode = kItteUnlimited;
    build(5, 6);
  }
  void TearDown() override {
    sItteInit();
    DataTest::TearDown();
  }
  // Two classes, rooms, subjects and teachers; lesson 1 (class 1, teacher 1)
  // with a fixed single at day 1 period 2 and a two-period block at day 2
  // periods 1-2; lesson 2 (class 2, teacher 2) at day 1 period 2; group 1
  // (選択, class 1) at day 1 period 3; group 2 (行事, class 1) at day 1
  // period 4.
  void build(int days, int periods) {
    SchoolBuilder b(days, periods);
    // Records are numbered from 1, so class, room, subject and teacher 1 belong together below,
    // and so do those with number 2.
    for (int i = 0; i < 2; ++i) b.addClass(), b.addRoom(), b.addSubject(), b.addTeacher();
    gData.LessonTbl[1].Name = "国語";
    gData.LessonTbl[2].Name = "数学";
    // The list gives block lengths: piece 1 is a single, pieces 2 and 3 form a block. Placing
    // piece 2 at day 2 period 1 therefore fills period 2 with piece 3.
    b.addLesson(1, 1, 1, 1, {1, 2});
    b.placeJ(1, 1, 1, 2, true);
    b.placeJ(1, 2, 2, 1);
    b.addLesson(2, 2, 2, 2, {1});
    b.placeJ(2, 1, 1, 2);
    b.addGroup({{1, 1, 1, 1, 1u}}, {1});
    b.placeS(1, 1, 1, 3);
    gData.SJyugyoTbl[1].TextA[0] = "選択";
    b.addGroup({{1, 1, 1, 1, 1u}}, {1});
    b.placeS(2, 1, 1, 4, true);
    gData.SJyugyoTbl[2].TextA[0] = "行事";
    // Building is not an edit under test; the flag starts at 0 so that a later 1 can come only
    // from the registration.
    gData.DataChanged = 0;
    // Must follow the placements, as the grid is made from the pieces.
    sKomaGridSET();
  }
  // Comparing the whole data as text catches a change in records that a test does not look at by
  // name.
  static std::string text() { return fHmeDataText(); }
  void mark(std::initializer_list<std::pair<int, int>> cells, int16_t m = kGyojiEvent) {
    for (auto [d, p] : cells) f.Mark.at(d, p) = m;
  }
  // A new event is appended, so it is the record at the count. Take the reference after the
  // registration, because the count moves with it.
  SJyugyoRec& last() { return gData.SJyugyoTbl[gData.SJyugyoCnt]; }

  GyojiForm f;
  ScriptedSNameChain chain;
  // Holds the address of chain, so it must be declared after it: members are destroyed in reverse
  // order and the pointer never outlives its target.
  ScopedSNameChain scoped{&chain};
};

TEST_F(Gyoji, EventPiecesFormOneBlockPerRunOfADay) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> cells;
    std::vector<int> stat, block, day, period;
  };
  // A run of one period gets state 40. In a longer run the first piece gets 41, the last 43 and
  // those between 42. The end of a day ends a run: day 3 period 6 and day 4 period 1 are
  // neighbours in the list but belong to blocks 1 and 2.
  const Case cases[] = {
      {"periods 2-3", {{3, 2}, {3, 3}}, {41, 43}, {1, 1}, {3, 3}, {2, 3}},
      {"periods 1-3", {{3, 1}, {3, 2}, {3, 3}}, {41, 42, 43}, {1, 1, 1}, {3, 3, 3}, {1, 2, 3}},
      {"two days", {{3, 6}, {4, 1}, {4, 2}}, {40, 41, 43}, {1, 2, 2}, {3, 4, 4}, {6, 1, 2}},
      {"a gap", {{3, 1}, {3, 3}}, {40, 40}, {1, 2}, {3, 3}, {1, 3}},
  };
  for (const Case& c : cases) {
    // Marks stay in the form after a registration, so each case starts with a new one.
    f = GyojiForm{};
    for (auto [d, p] : c.cells) f.Mark.at(d, p) = kGyojiEvent;
    chain.classes = {1};
    ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done) << c.what;
    const SJyugyoRec& g = last();
    ASSERT_EQ(g.KomaCnt, static_cast<int>(c.cells.size())) << c.what;
    EXPECT_EQ(chain.seen.back().Mode, 9);
    EXPECT_EQ(chain.seen.back().Tani, g.KomaCnt);
    for (int k = 1; k <= g.KomaCnt; ++k) {
      EXPECT_EQ(g.Stat[k], c.stat[k - 1]) << c.what << " piece " << k;
      EXPECT_EQ(g.BlockId[k], c.block[k - 1]) << c.what << " piece " << k;
      // The head number is the piece's own, even inside a block; only BlockId ties the pieces of a
      // run together.
      EXPECT_EQ(g.BlockHead[k], k) << c.what;
      EXPECT_EQ(g.Day[k], c.day[k - 1]) << c.what;
      EXPECT_EQ(g.Period[k], c.period[k - 1]) << c.what;
    }
    EXPECT_EQ(Trim(g.TextA[0]), "行事");
    // The form was given no name, so this is the name it starts with, and the subject takes it
    // over.
    EXPECT_EQ(Trim(g.Name), "新規行事");
    EXPECT_EQ(Trim(gData.LessonTbl[g.Rows[1].Lesson].Name), "新規行事");
  }
  // Two subjects come from build and one from the first of the four registrations.
  EXPECT_EQ(gData.LessonCnt, 3) << "the event subject is added once, then found by name";
  // A name longer than a subject's 16 characters finds its subject too.
  for (int run = 0; run < 2; ++run) {
    f = GyojiForm{};
    // The name has 19 characters, so the subject can hold only a part of it. The lookup has to
    // allow for that, or the second run would add a fifth subject.
    f.Name = "とても長い名前の学校行事を登録してみる";
    f.Mark.at(5, 6) = kGyojiEvent;
    ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  }
  EXPECT_EQ(gData.LessonCnt, 4);
}

TEST_F(Gyoji, MarkedPeriodsOfChosenClassesAndTeachersComeOff) {
  // Day 1 periods 2 to 4 cover the fixed single of lesson 1, lesson 2, group 1 and group 2, so one
  // registration shows which of them give way.
  mark({{1, 2}, {1, 3}, {1, 4}});
  mark({{2, 2}}, kGyojiCut);
  chain.classes = {1};
  ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  const JyugyoRec& j1 = gData.JyugyoTbl[1];
  EXPECT_EQ(j1.Day[1], 0) << "fixed piece taken off";
  EXPECT_EQ(j1.Stat[1], 20) << "and still fixed";
  // Only period 2 of day 2 is marked, but pieces 2 and 3 are one block and a block is not split.
  EXPECT_EQ(j1.Day[2], 0) << "the unmarked half of the block goes with it";
  EXPECT_EQ(j1.Day[3], 0);
  EXPECT_EQ(gData.JyugyoTbl[2].Day[1], 1) << "class and teacher not chosen";
  EXPECT_EQ(gData.SJyugyoTbl[1].Day[1], 0) << "a group of a chosen class";
  EXPECT_EQ(gData.SJyugyoTbl[2].Day[1], 1) << "groups of type 行事 stay";
  // Availability: the event opens, the cut closes, for the chosen class only.
  EXPECT_EQ(gData.ClassTbl[1].Grid.at(2, 2), kSlotNone);
  EXPECT_EQ(gData.ClassTbl[2].Grid.at(2, 2), kSlotLesson);
  // Teacher 1 lost lessons through class 1 but was not chosen, so the teacher's own availability
  // stays as it was.
  EXPECT_EQ(gData.TeachTbl[1].Grid.at(2, 2), kSlotLesson);

  // Chosen by teacher only: teacher 2's lesson goes, class 2 untouched.
  f = GyojiForm{};
  gData.JyugyoTbl[2].Day[1] = 1;
  mark({{1, 2}});
  mark({{5, 6}}, kGyojiCut);
  // With no class chosen, lesson 2 can be reached only through its teacher; a match on either side
  // is enough to take a lesson off.
  chain.classes = {};
  chain.teachers = {2};
  ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  EXPECT_EQ(gData.JyugyoTbl[2].Day[1], 0);
  // A cut is stored differently by record: a teacher's cell becomes forbidden, a class's cell
  // becomes none.
  EXPECT_EQ(gData.TeachTbl[2].Grid.at(5, 6), kSlotForbidden);
  EXPECT_EQ(gData.ClassTbl[2].Grid.at(5, 6), kSlotLesson);
}

TEST_F(Gyoji, CutPeriodsOnlyRegisterAnEmptyEvent) {
  // Closed beforehand, so that the test can tell a cut, which leaves the school week closed, from
  // an event, which opens it.
  gData.SchoolGrid.at(5, 6) = kSlotNone;
  mark({{1, 5}, {5, 6}}, kGyojiCut);
  chain.classes = {2};
  chain.teachers = {1};
  dialogs.msgAnswers = {MsgAnswer::Yes};
  ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"行事時間の指定が有りません。授業カットのみ設定しますか？"}));
  EXPECT_EQ(last().KomaCnt, 0);
  for (auto [d, p] : {std::pair{1, 5}, std::pair{5, 6}}) {
    EXPECT_EQ(gData.ClassTbl[2].Grid.at(d, p), kSlotNone);
    EXPECT_EQ(gData.TeachTbl[1].Grid.at(d, p), kSlotForbidden);
    EXPECT_EQ(gData.ClassTbl[1].Grid.at(d, p), kSlotLesson);
  }
  EXPECT_EQ(gData.SchoolGrid.at(5, 6), kSlotNone) << "a cut does not open the school week";

  // An event cell opens the school week and the chosen records.
  f = GyojiForm{};
  // The chain still chooses class 2 and teacher 1 from the first half, so the cells closed by the
  // cut are the ones that open again here.
  mark({{5, 6}});
  ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  EXPECT_EQ(gData.SchoolGrid.at(5, 6), kSlotLesson);
  EXPECT_EQ(gData.ClassTbl[2].Grid.at(5, 6), kSlotLesson);
  EXPECT_EQ(gData.TeachTbl[1].Grid.at(5, 6), kSlotLesson);
}

// Every refusal, and a cancel in the chain (or a chain that is not there),
// leaves the data, the modified flag and the undo counters as they were.
TEST_F(Gyoji, RefusalsAndCancelsChangeNothing) {
  struct Case {
    const char* what;
    std::string name;
    int events, cuts;
    std::vector<MsgAnswer> answers;
    bool cancel, missing, undoOff, modify;
    std::string message;
  };
  const Case cases[] = {
      {"no name", "  ", 1, 0, {}, false, false, false, false, "行事名を入力してください"},
      {"no marks", "体育祭", 0, 0, {}, false, false, false, false, "行事の時間をクリックして設定してください"},
      {"cuts only, No", "体育祭", 0, 2, {MsgAnswer::No}, false, false, false, false,
       "行事時間の指定が有りません。授業カットのみ設定しますか？"},
      {"33 event periods", "体育祭", 33, 0, {}, false, false, false, false, "行事の時間は３２時限以内で指定してください"},
      {"chain cancelled", "体育祭", 3, 1, {}, true, false, false, false, ""},
      {"chain cancelled, modifying", "体育祭", 3, 1, {}, true, false, false, true, ""},
      {"chain cancelled, undo off", "体育祭", 3, 1, {}, true, false, true, false, ""},
      {"chain cancelled, undo off, modifying", "体育祭", 3, 1, {}, true, false, true, true, ""},
      {"no chain window", "体育祭", 3, 1, {}, false, true, false, false, ""},
  };
  for (const Case& c : cases) {
    // Each case needs untouched data and undo counters, and SetUp runs only once per test, so the
    // whole start is repeated here.
    DataTest::resetGlobals();
    sDataInit();
    sItteInit();
    // 33 event periods do not fit into the 30 cells of a five-day week; six days give 36.
    build(6, 6);
    gUndo.ItteMode = c.undoOff ? kItteOff : kItteUnlimited;
    // An earlier step, to see that the counters come back and not only to 0.
    sItteStepOpen();
    sItteKiokuJyu(1);
    gData.DataChanged = 0;
    const int32_t step = gUndo.ItteStep, depth = gUndo.ItteDepth;
    const std::string before = text();
    f = GyojiForm{};
    f.Name = c.name;
    f.Modify = c.modify;
    // Group 2 is the 行事 group, the one a modifying case would overwrite.
    f.GyojiNo = 2;
    // Counts cells day by day: the first ones become events, the next ones cuts. With 3 and 1, day
    // 1 gets events at periods 1 to 3 and a cut at period 4; with 33 the events end at day 6
    // period 3.
    int n = 0;
    for (int d = 1; d <= 6; ++d)
      for (int p = 1; p <= 6; ++p) {
        if (n < c.events) f.Mark.at(d, p) = kGyojiEvent;
        else if (n < c.events + c.cuts) f.Mark.at(d, p) = kGyojiCut;
        ++n;
      }
    // Assigned in place, so the pointer held by scoped stays valid while the requests recorded by
    // the last case disappear.
    chain = ScriptedSNameChain{};
    chain.cancel = c.cancel;
    chain.missing = c.missing;
    chain.classes = {1};
    dialogs.shown.clear();
    dialogs.msgAnswers.assign(c.answers.begin(), c.answers.end());
    const GyojiResult r = fGyojiTouroku(f);
    EXPECT_NE(r, GyojiResult::Done) << c.what;
    EXPECT_EQ(text(), before) << c.what;
    EXPECT_EQ(gData.DataChanged, 0) << c.what;
    EXPECT_EQ(gUndo.ItteStep, step) << c.what;
    EXPECT_EQ(gUndo.ItteDepth, depth) << c.what;
    EXPECT_EQ(gUndo.ItteRedoDepth, depth) << c.what;
    EXPECT_EQ(dialogs.messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.what;
    // Too many periods are refused before the chain is asked, so it has seen no request.
    if (c.events > 32) {
      EXPECT_TRUE(chain.seen.empty());
      EXPECT_EQ(dialogs.shown[0].title, "行事時間の指定が多すぎます");
      EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    }
  }
}

// One undo takes the whole registration back: lessons, groups, the added
// subject and the availability of the chosen classes and teachers.
TEST_F(Gyoji, OneUndoRestoresEverything) {
  const std::string before = text();
  mark({{1, 2}, {1, 3}});
  mark({{2, 2}, {4, 4}}, kGyojiCut);
  chain.classes = {1, 2};
  chain.teachers = {1};
  ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  // Without this check the test would also pass if the registration had done nothing.
  ASSERT_NE(text(), before);
  sItteModosu();
  EXPECT_EQ(text(), before);
}

TEST_F(Gyoji, ModifyingTakesTheChosenEventAndAnExistingSubject) {
  // 数学 is the name of subject 2, so the registration has to reuse it and the subject count stays
  // at 2.
  f.Name = "数学";
  f.Modify = true;
  gSNameReq.Mode = 9;
  // Picks the event by its type 行事, so it has to run before the type of group 2 is overwritten
  // below.
  sGyojiComboSET(f);
  ASSERT_EQ(f.GyojiNo, 2);
  gData.SJyugyoTbl[2].TextA[0] = "選択";  // the chain writes 行事 again in any case
  mark({{5, 1}, {5, 2}});
  chain.classes = {2};
  ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  EXPECT_EQ(gData.SJyugyoCnt, 2);
  EXPECT_EQ(gData.LessonCnt, 2) << "数学 is the event subject";
  // A changed event asks the chain with mode 10 and its group number; a new one asks with mode 9.
  EXPECT_EQ(chain.seen.back().Mode, 10);
  EXPECT_EQ(chain.seen.back().Group, 2);
  const SJyugyoRec& g = gData.SJyugyoTbl[2];
  EXPECT_EQ(Trim(g.TextA[0]), "行事");
  EXPECT_EQ(g.KomaCnt, 2);
  EXPECT_EQ(g.Day[1], 5);
  EXPECT_EQ(g.Stat[1], 41);
  EXPECT_EQ(g.Stat[2], 43);
}

TEST_F(Gyoji, EventGroupListPreselectsTheLastEventAndRefusesOthers) {
  gSNameReq.Mode = 9;
  sGyojiComboSET(f);
  // Entry 0 stands for no reference and the groups follow in order, so a position in the list
  // equals the group number. The groups were built without names, hence the empty texts.
  EXPECT_EQ(f.ComboList, (std::vector<std::string>{"参照しない", "", ""}));
  EXPECT_EQ(f.GyojiNo, 2);
  // Group 1 is of type 選択. The refusal puts the position back to group 2, so the form never keeps
  // a group that is not an event.
  EXPECT_FALSE(fGyojiComboPick(f, 1));
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"行事を選択してください。行事以外は指定できません。"}));
  EXPECT_EQ(dialogs.shown[0].title, "行事以外が選択されています");
  EXPECT_EQ(f.ComboPos, 2);
  EXPECT_TRUE(fGyojiComboPick(f, 2));
  // While the chain is set up for a new group its last group is not offered.
  gSNameReq.Mode = 0;
  sGyojiComboSET(f);
  EXPECT_EQ(f.ComboList.size(), 2u);
  // Only group 1 is left on offer and it is no event, so nothing can be preselected.
  EXPECT_EQ(f.GyojiNo, 0);
}

TEST_F(Gyoji, ClicksAndLinesCycleTheMarks) {
  sGyojiCellClick(f, 2, 3);
  EXPECT_EQ(f.Mark.at(2, 3), kGyojiEvent);
  sGyojiCellClick(f, 2, 3);
  EXPECT_EQ(f.Mark.at(2, 3), kGyojiCut);
  sGyojiCellClick(f, 2, 3);
  EXPECT_EQ(f.Mark.at(2, 3), kGyojiNormal);
  sGyojiCellClick(f, 6, 1);  // beyond the five days
  EXPECT_EQ(f.Mark.at(6, 1), kGyojiNormal);

  auto day = [&](int d) {
    std::string s;
    // The marks print as digits: 0 normal, 1 event, 2 cut.
    for (int p = 1; p <= 6; ++p) s += std::to_string(f.Mark.at(d, p));
    return s;
  };
  for (const char* want : {"111111", "222222", "000000"}) {
    sGyojiDaySET(f, 4);
    EXPECT_EQ(day(4), want);
  }
  // The first marked cell decides.
  f.Mark.at(1, 3) = kGyojiCut;
  f.Mark.at(1, 5) = kGyojiEvent;
  // Period 3 comes before period 5, so the cut decides; what follows a cut is normal, and the
  // whole day is cleared instead of being moved on cell by cell.
  sGyojiDaySET(f, 1);
  EXPECT_EQ(day(1), "000000");
  f.Mark.at(3, 2) = kGyojiEvent;
  sGyojiJigenSET(f, 2);
  // Day 3 holds the only mark of period 2, an event, so the period becomes a cut on all five days.
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(f.Mark.at(d, 2), kGyojiCut);
  sGyojiAllClear(f);
  EXPECT_EQ(f.Mark, SlotGrid{});
}

}  // namespace
}  // namespace hm
