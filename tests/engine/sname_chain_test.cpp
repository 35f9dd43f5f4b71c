// The lesson-group registration chain without its windows: every step driven
// by a scripted stand-in for its dialog, through the real controller.
#include "engine/edits/wizards/sname_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// What the user does in each step. Ticks replace the pre-ticks when given.
struct Plan {
  // Receives the answer already filled with what the dialog would show, so a test sets just the
  // fields it cares about.
  std::function<void(SNameAnswer&)> naming;
  std::optional<std::vector<int16_t>> teachers, subjects, rooms, classes;
  bool roomNext = false;
  SClassAnswer cls;
  // With the default value the script cancels at none of the five dialog steps.
  SNameStep cancelAt = SNameStep::Done;
  bool refused = false;  // set when 完 了 was refused
  std::vector<SNameStep> seen;
  // Indexed by order of appearance. Without the room step, entry 1 is the subject choice and entry
  // 2 the class choice.
  std::vector<std::vector<int16_t>> preTicks;  // per choice step shown
  SNameView view;
};

// Stands in for the dialogs of the chain. For a step it takes the defaults the controller offers,
// applies the plan, and then calls the same cancel or next function a dialog would, so the
// controller alone decides which step follows.
class ScriptUi : public SNameStepUi {
public:
  Plan p;
  bool sShowStep(SNameStep step) override {
    p.seen.push_back(step);
    if (step == SNameStep::Naming) {
      p.view = fSNameLoad();
      if (p.cancelAt == step) return sSNameCancel(), true;
      // Copies the loaded view into the answer, which is what a user who changes nothing would
      // send.
      SNameAnswer a;
      a.name = p.view.name;
      a.ryaku1 = p.view.ryaku1;
      a.ryaku2 = p.view.ryaku2;
      a.unitsPos = p.view.unitsPos;
      a.refChecked = p.view.refChecked;
      a.refPos = p.view.refPos;
      a.typeText = fSNameTypeText(p.view.typePos);
      a.kaigi = p.view.kaigiValue != 0;
      if (p.naming) p.naming(a);
      sSNameNext(a);
      return true;
    }
    const SNameList kind = step == SNameStep::Teacher ? SNameList::Teacher
                           : step == SNameStep::Subject ? SNameList::Subject
                           : step == SNameStep::Room    ? SNameList::Room
                                                        : SNameList::Class;
    // Loading comes before the counts and the pre-ticks are read, so both reflect the state that
    // the load leaves.
    if (kind == SNameList::Subject) sSLessonLoad();
    if (kind == SNameList::Room) sSRoomLoad();
    if (kind == SNameList::Class) sSClassLoad();
    const int n = kind == SNameList::Teacher ? gData.TeachCnt
                  : kind == SNameList::Subject ? gData.LessonCnt
                  : kind == SNameList::Room    ? gData.RoomCnt
                                               : gData.ClassCnt;
    JunModel m(n);
    const std::vector<int16_t> pre = fSNamePreTicks(kind);
    p.preTicks.push_back(pre);
    for (int16_t i : pre) m.tick(i);
    const auto& own = kind == SNameList::Teacher ? p.teachers
                      : kind == SNameList::Subject ? p.subjects
                      : kind == SNameList::Room    ? p.rooms
                                                   : p.classes;
    // The pre-ticks are removed first, because the order of ticking becomes the order of the rows:
    // ticking 3, 2, 1 puts teacher 3 in row 1.
    if (own) {
      m.clearAll();
      for (int16_t i : *own) m.tick(i);
    }
    if (p.cancelAt == step) return sSNameCancel(), true;
    switch (kind) {
      case SNameList::Teacher: sSTeachNext(m); break;
      // The change notice goes before the next call, as the ticks were set directly on the model
      // and nothing else has reported them.
      case SNameList::Subject: sSLessonChanged(m), sSLessonNext(m, p.roomNext); break;
      case SNameList::Room: sSRoomChanged(m), sSRoomNext(m); break;
      case SNameList::Class:
        // The class step can refuse the answer. The script then notes it and cancels, so that the
        // chain comes to an end.
        if (!fSClassNext(m, p.cls)) {
          p.refused = true;
          sSNameCancel();
        }
        break;
    }
    return true;
  }
};

class SNameChainTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    gUndo.ItteMode = kItteUnlimited;
    // The chain's state and request are globals that outlive a test, so they are reset here.
    gSName = SNameChainState{};
    gSNameReq = SNameReq{};
  }
  void TearDown() override {
    sItteInit();
    DataTest::TearDown();
  }
  // classes C1.., rooms R1.., subjects S1.., teachers T1..
  void school(int classes, int rooms, int subjects, int teachers) {
    // The builder is created at this point and not in SetUp, so that a test can build a fresh
    // school after calling SetUp again.
    sb.emplace(5, 6);
    SchoolBuilder& b = *sb;
    for (int i = 1; i <= classes; ++i) gData.ClassTbl[b.addClass()].Name = "C" + std::to_string(i);
    for (int i = 1; i <= rooms; ++i) gData.RoomTbl[b.addRoom()].Name = "R" + std::to_string(i);
    for (int i = 1; i <= subjects; ++i) gData.LessonTbl[b.addSubject()].Name = "S" + std::to_string(i);
    for (int i = 1; i <= teachers; ++i) gData.TeachTbl[b.addTeacher()].Name = "T" + std::to_string(i);
    sKomaGridSET();
  }
  // The whole data as file text, so one string comparison shows whether a cancelled chain left
  // anything behind.
  static std::string text() { return fHmeDataText(); }
  SJyugyoRec& grp(int g) { return gData.SJyugyoTbl.at(static_cast<std::size_t>(g)); }

  std::optional<SchoolBuilder> sb;
  // The order of these members matters. They are destroyed in reverse, so each scoped registration
  // ends before the object it points to is gone.
  ScriptedDialogs dlg;
  ScopedDialogService scopedDlg{&dlg};
  ScriptUi ui;
  SNameChainSteps chain{ui};
  ScopedSNameChain scoped{&chain};
};

// Reads just the pieces within KomaCnt; whatever lies past the count has to be checked separately.
std::vector<int> stats(const SJyugyoRec& g) {
  std::vector<int> v;
  for (int j = 1; j <= g.KomaCnt; ++j) v.push_back(g.Stat[j]);
  return v;
}
std::vector<int> blocks(const SJyugyoRec& g) {
  std::vector<int> v;
  for (int j = 1; j <= g.KomaCnt; ++j) v.push_back(g.BlockId[j]);
  return v;
}
std::vector<int> classesOf(const SJyugyoRec& g) {
  std::vector<int> v;
  for (int r = 1; r <= g.RowCnt; ++r) v.push_back(g.Rows[r].Class);
  return v;
}

// ------------------------------------------------------------------ naming

TEST_F(SNameChainTest, UnitCountRewritesPiecesAndHeaderMarks) {
  school(2, 2, 2, 2);
  struct Case {
    int from, to;
    std::vector<int> stat, block;
    int marks;
  };
  const Case cases[] = {
      {5, 3, {30, 30, 30}, {1, 2, 3}, 3},
      {1, 3, {30, 30, 30}, {1, 2, 3}, 3},
      {2, 0, {}, {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<int> ones(static_cast<std::size_t>(c.from), 1);
    // The member row has all 32 marks set, more than the group has units.
    const int16_t g = sb->addGroup({{1, 1, 1, 1, 0xFFFFFFFFu}}, ones);
    SchoolBuilder::placeS(g, 1, 1, 1);
    sKomaGridSET();
    // Filled by hand because the steps are run directly here, without the entry that would
    // normally prepare the request. The last value, 1, is the mode for changing an existing group.
    gSNameReq = {"G", "G", "G", static_cast<int16_t>(c.from), g, 1};
    ui.p = Plan{};
    ui.p.naming = [&](SNameAnswer& a) { a.unitsPos = c.to; };
    fSNameChainSteps(ui);
    const SJyugyoRec& s = grp(g);
    EXPECT_EQ(s.KomaCnt, c.to);
    EXPECT_EQ(stats(s), c.stat) << c.from << "->" << c.to;
    EXPECT_EQ(blocks(s), c.block);
    for (int j = 1; j <= 5; ++j) {
      // Row 0 is the header. Going from 1 unit to 3 must add marks, going from 5 to 3 must remove
      // them, and 0 units leaves none.
      EXPECT_EQ(s.Rows[0].KomaMark.charAt(j), j <= c.marks ? "○" : "　") << j;
      if (j > c.to) { EXPECT_EQ(s.Stat[j] + s.BlockId[j] + s.BlockHead[j] + s.Day[j] + s.Period[j], 0) << j; }
    }
    EXPECT_EQ(s.Day[1], 0) << "the reset takes every piece off";
  }
}

TEST_F(SNameChainTest, TypedUnitsAcceptOnlyWholeNumbersUpTo32) {
  school(1, 1, 1, 1);
  const int16_t g = sb->addGroup({{1, 1, 1, 1, 1u}}, {1, 1});
  // The full-width digit is read as 7 and 32 is still accepted. 33, an empty text and a letter
  // leave the 2 units of the request.
  for (auto [typed, want] : std::vector<std::pair<std::string, int>>{{"７", 7}, {"33", 2}, {"", 2}, {"a", 2}, {"32", 32}}) {
    gSNameReq = {"G", "G", "G", 2, g, 1};
    ui.p = Plan{};
    ui.p.naming = [&](SNameAnswer& a) { a.unitsPos = -1, a.unitsText = typed; };
    // Stopping at the next step lets the test read the request as the naming step left it.
    ui.p.cancelAt = SNameStep::Teacher;
    fSNameChainSteps(ui);
    EXPECT_EQ(gSNameReq.Tani, want) << typed;
  }
}

TEST_F(SNameChainTest, ReferenceListAndTypePresets) {
  school(1, 1, 1, 1);
  // The first group: only 参照しない, Check1 keeps it, type 同時展開.
  const int16_t g1 = sb->addGroup({}, {1});
  gSNameReq = {"選択 1", "", "", 1, g1, 0};
  SNameView v = fSNameLoad();
  ASSERT_EQ(v.refList.size(), 1u);
  // The list holds just the entry for no reference, so there is nothing to switch to.
  EXPECT_EQ(fSNameCheck1(0), 0);
  EXPECT_EQ(gSName.RefNo, 0);
  EXPECT_EQ(v.typePos, 1);
  // A blank-typed reference presets 同時展開; change mode of a blank group:
  // the blank entry.
  const int16_t g2 = sb->addGroup({}, {1});
  gSNameReq = {"選択 2", "", "", 1, g2, 0};
  v = fSNameLoad();
  // Entry 0 means no reference and entry 1 is group g1. The group being named is not offered to
  // itself.
  ASSERT_EQ(v.refList.size(), 2u);
  EXPECT_EQ(fSNameCheck1(0), 1) << "the most recent other group";
  EXPECT_EQ(fSNameRefApply(1), 1);
  // With a type set in the referenced group, the preset becomes that type's place in the list, 7.
  grp(g1).TextA[0] = "合同";
  EXPECT_EQ(fSNameRefApply(1), 7);
  EXPECT_EQ(fSNameRefApply(-1), -1);
  EXPECT_EQ(gSName.RefNo, 1) << "a typed text leaves the reference";
  gSNameReq = {"選択 2", "", "", 1, g2, 1};
  v = fSNameLoad();
  EXPECT_EQ(v.typePos, 0);
  // In change mode the group serves as its own reference, so its present rows are the starting
  // point.
  EXPECT_EQ(gSName.RefNo, g2);
  EXPECT_TRUE(v.refChecked);
}

TEST_F(SNameChainTest, ShortNamesFollowTheRecordAsTheChainFoundIt) {
  school(1, 1, 1, 1);
  const int16_t g = sb->addGroup({}, {1});
  grp(g).Name = "選択 1";
  grp(g).Ryaku1 = "選択 1";
  grp(g).Ryaku2 = "別";
  gSNameReq = {"選択 1", "選択 1", "別", 1, g, 1};
  ui.p.naming = [&](SNameAnswer& a) {
    // Short name 1 equals the recorded name and follows; short name 2 is different and stays. The
    // answer comes from the record, before the new name is typed.
    const auto [r1, r2] = fSNameShortFollow();
    EXPECT_TRUE(r1);
    EXPECT_FALSE(r2);
    // Contains a half-width and a full-width double quote; each becomes the single quote of its
    // own width.
    a.name = "英\"語”";
    a.ryaku1 = a.name;
  };
  ui.p.cancelAt = SNameStep::Teacher;
  fSNameChainSteps(ui);
  EXPECT_EQ(gSNameReq.Name, "英'語’");
}

TEST_F(SNameChainTest, CloseBoxCancelStaysNoCancelsYesGoesOn) {
  school(1, 1, 1, 1);
  // The answers are used up in this order, one for each of the three questions below.
  dlg.msgAnswers = {MsgAnswer::Cancel, MsgAnswer::No, MsgAnswer::Yes};
  EXPECT_EQ(fSNameCloseAsk(), 0);
  EXPECT_EQ(fSNameCloseAsk(), 1);
  EXPECT_EQ(fSNameCloseAsk(), 2);
  EXPECT_EQ(dlg.shown[0].title, "選択授業の設定");
  EXPECT_EQ(dlg.shown[0].text, "続いて先生の設定を行いますか");
  // No is a cancel: the new group goes again, Result 1.
  const std::string before = text();
  dlg.msgAnswers = {MsgAnswer::OK};
  ui.p.cancelAt = SNameStep::Naming;
  EXPECT_EQ(fSNameChainRun(SNameEntry::EditorAdd), 1);
  EXPECT_EQ(text(), before);
}

// ----------------------------------------------------------------- meeting

TEST_F(SNameChainTest, MeetingEntryRefusesAsksAndNamesTheNewGroup) {
  ui.p.cancelAt = SNameStep::Naming;
  // No class exists yet, so the entry gives up with -1 before the naming step is reached.
  EXPECT_EQ(fSNameChainRun(SNameEntry::Kaigi), -1);
  EXPECT_EQ(dlg.shown.back().title, "クラス未登録");
  EXPECT_EQ(dlg.shown.back().text, "簡単設定でクラスなどを登録してから使用してください");
  school(1, 1, 1, 1);
  // Four groups come first, so the new one gets number 5, which the editor's list shows right
  // after the name.
  for (int i = 0; i < 4; ++i) sb->addGroup({}, {1});
  StubForm editor("frmSJyugyo");
  dlg.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_EQ(fSNameChainRun(SNameEntry::Kaigi), -1);
  EXPECT_EQ(gUndo.ItteStep, 0) << "Cancel opens no step";
  EXPECT_EQ(dlg.shown.back().text, "会議を選択授業として登録します");
  dlg.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(fSNameChainRun(SNameEntry::Kaigi), 1);
  EXPECT_EQ(gSNameReq.Mode, 8);
  EXPECT_EQ(gSNameReq.Name, "会議");
  EXPECT_EQ(ui.p.view.name, "会議");
  EXPECT_EQ(ui.p.view.caption, "会議");
  ASSERT_FALSE(editor.callArgs.empty());
  EXPECT_EQ(editor.calls[0], "ComboS_AddItem");
  EXPECT_EQ(std::get<std::string>(editor.callArgs[0][0]), "会議5");
  EXPECT_EQ(gData.SJyugyoCnt, 4) << "the naming step's cancel takes the group back";
}

TEST_F(SNameChainTest, MeetingEndToEndCreatesSubjectRoomAndClass) {
  school(2, 2, 2, 3);
  sb->addGroup({}, {1});
  sb->addGroup({}, {1});
  dlg.msgAnswers = {MsgAnswer::OK};
  // Two groups exist, so the new one is number 3.
  ui.p.naming = [](SNameAnswer& a) { a.name = "会議 3"; };
  ui.p.teachers = std::vector<int16_t>{1, 2, 3};
  EXPECT_EQ(fSNameChainRun(SNameEntry::Kaigi), 0);
  const SJyugyoRec& g = grp(3);
  EXPECT_EQ(Trim(g.Name), "会議 3");
  // The school had two subjects, two rooms and two classes; the chain adds one of each, and they
  // become number 3.
  ASSERT_EQ(gData.LessonCnt, 3);
  ASSERT_EQ(gData.RoomCnt, 3);
  ASSERT_EQ(gData.ClassCnt, 3);
  EXPECT_EQ(Trim(gData.LessonTbl[3].Name), "会議 3");
  EXPECT_EQ(Trim(gData.RoomTbl[3].Name), "会議室");
  EXPECT_EQ(gData.RoomTbl[3].Syuyou, 1);
  EXPECT_EQ(gData.LessonTbl[3].UseRoom, 3);
  EXPECT_EQ(Trim(gData.ClassTbl[3].Name), "会議 3");
  EXPECT_EQ(ui.p.preTicks[1], std::vector<int16_t>{3}) << "the meeting subject ticked first";
  // The plan leaves the room step out, so the third choice shown is the class. The meeting room is
  // still created and reaches the rows.
  EXPECT_EQ(ui.p.preTicks[2], std::vector<int16_t>{3}) << "the meeting class";
  EXPECT_EQ(Trim(g.TextA[0]), "会議");
  ASSERT_EQ(g.RowCnt, 3);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(g.Rows[r].Teach, r);
    EXPECT_EQ(g.Rows[r].Lesson, 3);
    EXPECT_EQ(g.Rows[r].Class, 3);
    EXPECT_EQ(g.Rows[r].Room, 3);
  }
  EXPECT_EQ(dlg.shown.back().title, "登録終了");
}

// 会議科目を授業にカウントしない reaches the subjects ticked in the chain, and
// only with the tick.
TEST_F(SNameChainTest, TheMeetingsNoCountTickMarksTheTickedSubjects) {
  for (bool kaigi : {true, false}) {
    // The second pass needs a school without the first pass's meeting, so the fixture is set up
    // again inside the loop.
    SetUp();
    school(2, 2, 2, 3);
    dlg.msgAnswers = {MsgAnswer::OK};
    ui.p.naming = [kaigi](SNameAnswer& a) {
      a.name = "会議 3";
      a.kaigi = kaigi;
    };
    ui.p.teachers = std::vector<int16_t>{1, 2, 3};
    ASSERT_EQ(fSNameChainRun(SNameEntry::Kaigi), 0);
    EXPECT_EQ(gData.LessonTbl[3].NoCount, kaigi ? 1 : 0) << "ticked: " << kaigi;
    EXPECT_EQ(gData.LessonTbl[1].NoCount, 0) << "a subject not ticked in the chain";
  }
}

TEST_F(SNameChainTest, MeetingCancelAtEveryStepRemovesWhatItMade) {
  // With the undo memory off, the chain has no remembered steps to go back to, yet it must still
  // restore the data exactly.
  for (int16_t memory : {kItteUnlimited, kItteOff})
    for (SNameStep at : {SNameStep::Naming, SNameStep::Teacher, SNameStep::Subject, SNameStep::Room,
                         SNameStep::Class}) {
      SetUp();
      school(2, 2, 2, 2);
      gUndo.ItteMode = memory;
      const std::string before = text();
      dlg.msgAnswers = {MsgAnswer::OK};
      ui.p = Plan{};
      // Without this the room step would not be shown, and cancelling there would go untested.
      ui.p.roomNext = true;
      ui.p.cancelAt = at;
      ui.p.teachers = std::vector<int16_t>{1};
      EXPECT_NE(fSNameChainRun(SNameEntry::Kaigi), 0) << memory << " " << static_cast<int>(at);
      EXPECT_EQ(text(), before) << "memory " << memory << " step " << static_cast<int>(at);
      EXPECT_EQ(gData.SJyugyoCnt, 0);
      TearDown();
    }
}

// ---------------------------------------------------------- teacher step

TEST_F(SNameChainTest, TeacherRowsFromReferenceAndBeyondTheChoice) {
  school(5, 5, 5, 5);
  // Teacher 1 stands in rows 1 and 3, so the pre-ticks list that teacher once.
  const int16_t g = sb->addGroup({{1, 1, 1, 1, 1u}, {2, 2, 2, 2, 1u}, {3, 3, 3, 1, 1u}, {4, 4, 4, 4, 1u},
                                {5, 5, 5, 5, 1u}},
                               {1, 1});
  // The reverse order tells tick order from number order: row 1 must get teacher 3 and row 3
  // teacher 1.
  ui.p.teachers = std::vector<int16_t>{3, 2, 1};
  ui.p.subjects = std::vector<int16_t>{1};
  ui.p.classes = std::vector<int16_t>{1};
  EXPECT_EQ(fSNameChainRun(SNameEntry::EditorChange, g), 0);
  // the reference: teacher 1 (rows 1 and 3) once, numbered 1
  EXPECT_EQ(ui.p.preTicks[0], (std::vector<int16_t>{1, 2, 4, 5}));
  const SJyugyoRec& s = grp(g);
  EXPECT_EQ(s.Rows[1].Teach, 3);
  EXPECT_EQ(s.Rows[3].Teach, 1);
  EXPECT_EQ(gJunList.JunRows, 3);
  EXPECT_EQ(s.RowCnt, 3) << "the class step keeps the largest count of the chain";
}

TEST_F(SNameChainTest, TeacherStepLeavesLaterRowsWithoutTeacher) {
  school(5, 5, 5, 5);
  const int16_t g = sb->addGroup({{1, 1, 1, 1, 1u}, {2, 2, 2, 2, 1u}, {3, 3, 3, 3, 1u}, {4, 4, 4, 4, 1u},
                                {5, 5, 5, 5, 1u}},
                               {1});
  gSNameReq = {"G", "G", "G", 1, g, 1};
  // The steps are called by hand in this test, so the controller has to be told which one it
  // stands at.
  gSName.Step = SNameStep::Naming;
  fSNameLoad();
  SNameAnswer a;
  a.name = "G", a.unitsPos = 1, a.refChecked = true, a.refPos = g;
  sSNameNext(a);
  JunModel m(5);
  // Three ticks for five rows, in descending order: rows 1 to 3 receive teachers 5, 4 and 3.
  m.tick(5), m.tick(4), m.tick(3);
  sSTeachNext(m);
  const SJyugyoRec& s = grp(g);
  EXPECT_EQ(s.Rows[1].Teach, 5);
  EXPECT_EQ(s.Rows[3].Teach, 3);
  // Rows past the number of teachers chosen lose their teacher but keep the class and subject
  // taken from the reference.
  for (int r : {4, 5}) {
    EXPECT_EQ(s.Rows[r].Teach, 0);
    EXPECT_EQ(s.Rows[r].Class, r);
    EXPECT_EQ(s.Rows[r].Lesson, r);
  }
  EXPECT_EQ(gSName.Step, SNameStep::Subject);
}

TEST_F(SNameChainTest, SubjectLabelAndRowsRepeatTheLastSubject) {
  school(3, 3, 3, 3);
  JunModel t(3);
  t.tick(1);
  gJunList.JunTea = t.fHandOver(50);
  gJunList.JunRows = 1;
  JunModel s(3);
  for (int i : {1, 2, 3}) s.tick(i);
  sSLessonChanged(s);
  // One teacher and three subjects make three rows, since the longer list sets the count.
  EXPECT_EQ(gJunList.JunRows, 3);
  // The teacher is named once; the further subjects follow in brackets without a name.
  EXPECT_EQ(fSLessonLabel(), " T1(S1)、(S2)、(S3)");
}

// ------------------------------------------------------------ class step

class SClassStep : public SNameChainTest {
protected:
  // A new group of `units` pieces, teachers 1..t, subject 1, classes given.
  SJyugyoRec& run(int units, int t, std::vector<int16_t> classes, SClassAnswer ans, int16_t idMode = 0) {
    // Runs a whole chain for a new group and returns group 1. That is the new one only in a school
    // without groups, so a test that runs it repeatedly resets the fixture in between.
    dlg.msgAnswers = {};
    std::vector<int16_t> ts;
    for (int i = 1; i <= t; ++i) ts.push_back(static_cast<int16_t>(i));
    ui.p.teachers = ts;
    ui.p.subjects = std::vector<int16_t>{1};
    ui.p.classes = classes;
    ui.p.cls = ans;
    ui.p.naming = [=](SNameAnswer& a) {
      a.unitsPos = units;
      a.idMode = idMode;
    };
    fSNameChainRun(SNameEntry::EditorAdd);
    return grp(1);
  }
};

TEST_F(SClassStep, BlocksOfTwoAndThree) {
  school(2, 2, 2, 2);
  SJyugyoRec& g = run(5, 1, {1}, {0, "", 2});
  // Five units in blocks of two give 2 + 2 + 1: the fifth piece is left over and stays single, as
  // its own block head.
  EXPECT_EQ(stats(g), (std::vector<int>{31, 33, 31, 33, 30}));
  EXPECT_EQ(blocks(g), (std::vector<int>{1, 1, 3, 3, 5}));
  EXPECT_EQ(g.BlockHead[5], 5);
  TearDown(), SetUp(), school(2, 2, 2, 2);
  SJyugyoRec& h = run(7, 1, {1}, {0, "", 3});
  // Seven units in blocks of three give 3 + 3 + 1. State 32 marks the middle piece of each block.
  EXPECT_EQ(stats(h), (std::vector<int>{31, 32, 33, 31, 32, 33, 30}));
  EXPECT_EQ(blocks(h), (std::vector<int>{1, 1, 1, 4, 4, 4, 7}));
}

TEST_F(SClassStep, SplitGroups) {
  struct Case {
    int option, classes, groups;
    std::vector<std::vector<int>> rows;  // classes of rows 1.. of each group (first rows)
  };
  const Case cases[] = {
      {1, 2, 1, {{1, 2}}},
      {1, 5, 3, {{1, 2}, {3, 4}, {5, 5}}},
      {2, 4, 2, {{1, 2, 3}, {4, 4, 4}}},
      {3, 3, 3, {{1}, {2}, {3}}},
      {0, 3, 1, {{1, 2, 3}}},
  };
  // Option 1 puts two classes in a group, option 2 three, option 3 one, and option 0 keeps them
  // together. A group that is not filled repeats its last class: five classes in pairs end with
  // {5, 5}.
  for (const Case& c : cases) {
    TearDown(), SetUp(), school(6, 6, 2, 1);
    std::vector<int16_t> cl;
    for (int i = 1; i <= c.classes; ++i) cl.push_back(static_cast<int16_t>(i));
    run(2, 1, cl, {c.option, "", 1});
    ASSERT_EQ(gData.SJyugyoCnt, c.groups) << c.option << "/" << c.classes;
    for (int k = 0; k < c.groups; ++k) {
      const SJyugyoRec& g = grp(1 + k);
      std::vector<int> got = classesOf(g);
      // Compares just the leading rows. If the group had fewer, the padding zeros would make the
      // comparison fail.
      got.resize(c.rows[static_cast<std::size_t>(k)].size());
      EXPECT_EQ(got, c.rows[static_cast<std::size_t>(k)]) << c.option << " group " << k;
      // The split number is appended to the name, which gives "選択 11", "選択 12" and so on.
      if (c.groups > 1) { EXPECT_EQ(Trim(g.Name), "選択 1" + std::to_string(k + 1)); }
      for (int r = 1; r <= g.RowCnt; ++r) EXPECT_EQ(Trim(g.TextA[r]), Trim(g.Name)) << "IDs by the split name";
    }
  }
  TearDown(), SetUp(), school(3, 3, 2, 1);
  // With this option set, the split groups keep the same name without a number.
  gOpt.AUTONUM = 1;
  run(1, 1, {1, 2, 3}, {3, "", 1});
  ASSERT_EQ(gData.SJyugyoCnt, 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Trim(grp(k).Name), "選択 1");
    EXPECT_EQ(Trim(grp(k).TextA[0]), "ＴＴ(ﾁｰﾑﾃｨｰﾁﾝｸﾞ)");
  }
}

TEST_F(SClassStep, SmallGroupsMultiplyPiecesAndRefuseAbove32) {
  school(2, 2, 2, 3);
  SJyugyoRec& g = run(2, 3, {1, 2}, {6, "", 1});
  EXPECT_EQ(gData.SJyugyoCnt, 2);
  // Two units times three teachers make six pieces, and the two classes make two groups.
  EXPECT_EQ(g.KomaCnt, 6);
  for (int r = 0; r <= g.RowCnt; ++r)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(g.Rows[r].KomaMark.charAt(j), "○") << r << "/" << j;
  EXPECT_EQ(Trim(g.TextA[0]), "少人数指導");

  TearDown(), SetUp(), school(2, 2, 2, 3);
  const std::string before = text();
  // 11 units times 3 teachers are 33, one above the limit of 32; with 10 units it would be 30 and
  // pass.
  run(11, 3, {1}, {6, "", 1});
  EXPECT_TRUE(ui.p.refused);
  EXPECT_EQ(dlg.shown.back().text, "単位数と先生の数の積が３２を超えるため登録できません。");
  EXPECT_EQ(dlg.shown.back().icon, MsgIcon::Exclamation);
  EXPECT_EQ(text(), before);
}

TEST_F(SClassStep, RoomRulesAAndC) {
  // Class C1 has a room named like it (room 2 "C1"); subject 1 uses room 3.
  school(4, 3, 1, 2);
  gData.RoomTbl[2].Name = "C1";
  gData.LessonTbl[1].UseRoom = 3;
  // One group with two rows, since two classes were ticked against one teacher and one subject.
  SJyugyoRec& a = run(1, 1, {1, 4}, {0, "", 1});
  EXPECT_EQ(a.Rows[1].Room, 3) << "rule A: the subject's room first";
  EXPECT_EQ(a.Rows[2].Room, 0) << "row 2 has no subject yet when its room is chosen; class 4 has no room";
  TearDown(), SetUp(), school(4, 3, 1, 2);
  // The reset replaced the school, so the room name and the subject's room have to be set again.
  gData.RoomTbl[2].Name = "C1";
  gData.LessonTbl[1].UseRoom = 3;
  run(1, 1, {1, 4}, {3, "", 1});
  EXPECT_EQ(grp(1).Rows[1].Room, 2) << "rule C: the room named like the class";
  EXPECT_EQ(grp(2).Rows[1].Room, 0) << "class 4 above the room count: no room";
  TearDown(), SetUp(), school(4, 3, 1, 2);
  run(1, 1, {4}, {0, "", 1});
  EXPECT_EQ(grp(1).Rows[1].Room, 0) << "rule A: class 4 above the room count";
}

TEST_F(SClassStep, LessonIdsByMode) {
  for (int16_t mode : {0, 1, 2}) {
    TearDown(), SetUp(), school(2, 2, 2, 2);
    SJyugyoRec& g = run(1, 2, {1, 2}, {0, "", 1}, mode);
    // Indexed by mode: 0 takes the group's name as ID, 1 the subject's name, and 2 leaves it
    // blank.
    const std::string want[] = {"選択 1", "S1", ""};
    EXPECT_EQ(Trim(g.TextA[1]), want[mode]) << mode;
  }
}

// -------------------------------------------------------------- property

TEST_F(SNameChainTest, RandomChainsRebuildOrRestore) {
  // A fixed seed, so a failing run can be repeated by its number.
  std::mt19937 rng(53);
  for (int run = 0; run < 40; ++run) {
    SetUp();
    // Every third run has the undo memory off, so restoring is tried both with and without it.
    gUndo.ItteMode = run % 3 == 0 ? kItteOff : kItteUnlimited;
    school(2 + static_cast<int>(rng() % 5), 1 + static_cast<int>(rng() % 4), 1 + static_cast<int>(rng() % 4),
           1 + static_cast<int>(rng() % 5));
      const int16_t g0 = sb->addGroup({{1, 1, 1, 1, 3u}}, {1, 1});
    SchoolBuilder::placeS(g0, 1, 2, 2);
    sKomaGridSET();
    const std::string before = text();
    auto pick = [&](int n) {
      std::vector<int16_t> v;
      for (int i = 1; i <= n; ++i)
        if (rng() % 2) v.push_back(static_cast<int16_t>(i));
      // An empty choice falls back to number 1, which exists because each count is at least 1.
      if (v.empty()) v.push_back(1);
      std::shuffle(v.begin(), v.end(), rng);
      return v;
    };
    ui.p = Plan{};
    ui.p.teachers = pick(gData.TeachCnt);
    ui.p.subjects = pick(gData.LessonCnt);
    ui.p.rooms = pick(gData.RoomCnt);
    ui.p.classes = pick(gData.ClassCnt);
    ui.p.roomNext = rng() % 2;
    const int opts[] = {0, 1, 2, 3, 5, 6, 9};
    ui.p.cls = {opts[rng() % 7], "研修", 1 + static_cast<int>(rng() % 3)};
    // At most 4 units and 5 teachers give 20 pieces, so the limit of 32 cannot be exceeded here.
    const int u = static_cast<int>(rng() % 5);
    ui.p.naming = [&, u](SNameAnswer& a) { a.unitsPos = u; };
    const bool cancel = rng() % 2;
    if (cancel) ui.p.cancelAt = static_cast<SNameStep>(rng() % 5);
    const SNameEntry entry = std::array{SNameEntry::EditorAdd, SNameEntry::EditorChange, SNameEntry::Kaigi,
                                        SNameEntry::TileAdd}[rng() % 4];
    dlg.msgAnswers = {MsgAnswer::OK};
    const int16_t r = fSNameChainRun(entry, g0);
    // Decided by the result and not by the cancel flag: a cancel planned for the room step does
    // not happen when that step is skipped.
    if (r != 0) {
      EXPECT_EQ(text(), before) << "run " << run;
    } else {
      // The file carries the derived slot grids: a fresh rebuild changes nothing.
      const std::string after = text();
      sKomaGridSET();
      EXPECT_EQ(text(), after) << "run " << run;
    }
    TearDown();
  }
}

}  // namespace
}  // namespace hm
