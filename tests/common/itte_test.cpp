/*
 * Drives the undo and redo history against small hand-built tables and checks the data, stack
 * heights and counters that result. The usual order is sItteStepOpen to start a step, an
 * sItteKioku push to remember a record before it is edited, then the edit; sItteModosu and
 * sItteModosiUndo walk back and forth over the steps. The data, the options and the history are
 * globals, so the fixture rebuilds its tables before a test and resets the history and hooks after
 * it. One hook collects what the menu is told, another makes chosen allocations fail.
 */
#include "common/itte.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/datainit.h"
#include "platform/forms.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// Records start at index 1. A push of index 0 stands for every record of its kind, so element 0 of
// a table is never a record here.
class Itte : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    // A Yes to the memory question is remembered beyond the step it was given in. Without this
    // reset it would silence the question in a later test.
    sItteFailStateReset();
    setItteMenuHook([this](bool on) { menu.push_back(on); });
    // With the mode off or the new-timetable dialog open, pushes store nothing, so both values are
    // set to let the history work.
    gData.AppState = kAppLoaded;
    gUndo.ItteMode = kItteUnlimited;
    TimetableData& d = gData;
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = 2;
    d.ClassTbl.assign(4, ClassRec{});
    d.RoomTbl.assign(4, RoomRec{});
    d.LessonTbl.assign(4, LessonRec{});
    d.TeachTbl.assign(4, TeachRec{});
    for (int i = 1; i <= 2; ++i) {
      d.ClassTbl[i].No = d.RoomTbl[i].No = d.LessonTbl[i].No = d.TeachTbl[i].No = static_cast<int16_t>(i);
      d.ClassTbl[i].Name = "組" + std::to_string(i);
    }
    d.JyugyoCnt = 0;
    d.JyugyoTbl.assign(2, JyugyoRec{});
    // Lessons 1, 2 and 3 get the classes 2, 1 and 2, so lesson 1 edited to class 1 can be told
    // from lesson 1 restored.
    for (int i = 1; i <= 3; ++i) addLesson(static_cast<int16_t>(i % 2 + 1));
    d.SJyugyoCnt = 1;
    d.SJyugyoTbl.assign(3, SJyugyoRec{});
    d.SJyugyoTbl[1].No = 1;
    d.SJyugyoTbl[1].RowCnt = 1;
    d.SJyugyoTbl[1].Rows[1] = SRow{1, 1, 1, 1, {}, 0};
  }
  void TearDown() override {
    // The hook captures this, so it has to go before the fixture does; a later call would write to
    // a dead vector.
    setItteMenuHook(nullptr);
    setItteAllocFailHook(nullptr);
    sItteInit();
    sItteFailStateReset();
    DataTest::TearDown();
  }

  // A lesson of class `cls` and subject 1 with one piece, not placed.
  void addLesson(int16_t cls) {
    TimetableData& d = gData;
    const int n = ++d.JyugyoCnt;
    // n + 2 elements cover the indexes 0 to n and one spare. The resize may move the table, so the
    // reference r is taken after it.
    d.JyugyoTbl.resize(n + 2);
    JyugyoRec& r = d.JyugyoTbl[n];
    r = JyugyoRec{};
    r.No = static_cast<int16_t>(n);
    r.Class = cls;
    r.Lesson = 1;
    r.Teach = 1;
    r.Room = 1;
    r.KomaCnt = 1;
    r.BlockId[1] = r.BlockHead[1] = 1;
    r.Stat[1] = kStatLesson;
  }

  JyugyoRec& jyu(int i) { return gData.JyugyoTbl[i]; }

  // One entry per hook call: empty means the menu was told nothing, and back() is the latest state
  // it was given.
  std::vector<bool> menu;
};

// One record kind as the table-driven cases see it.
struct Kind {
  const char* name;
  std::function<void(int32_t)> push;
  // Both accessors return references so that a test can write through them, and they look the
  // record up at the call, so a table resized in between leaves no stale address.
  std::function<int16_t&()> count;
  std::function<int16_t&(int)> no;   // the record's No field
  std::function<void(int)> grow;     // makes the table reach the index
};

std::vector<Kind> kinds() {
  // d is bound to the global, not to a local object, so the lambdas that capture it stay valid
  // after kinds() has returned.
  TimetableData& d = gData;
  // Grows to i + 2 elements and never shrinks: a table of 4 asked for index 3 becomes 5 long.
  auto growOf = [](auto& tbl) { return [&tbl](int i) { if (static_cast<int>(tbl.size()) <= i + 1) tbl.resize(i + 2); }; };
  // The lambdas spell out their reference return type; without it they would return a copy, which
  // does not convert to the int16_t& the Kind fields promise.
  return {
      {"class", sItteKiokuCls, [&]() -> int16_t& { return d.ClassCnt; }, [&](int i) -> int16_t& { return d.ClassTbl[i].No; },
       growOf(d.ClassTbl)},
      {"room", sItteKiokuRoom, [&]() -> int16_t& { return d.RoomCnt; }, [&](int i) -> int16_t& { return d.RoomTbl[i].No; },
       growOf(d.RoomTbl)},
      {"subject", sItteKiokuLes, [&]() -> int16_t& { return d.LessonCnt; },
       [&](int i) -> int16_t& { return d.LessonTbl[i].No; }, growOf(d.LessonTbl)},
      {"teacher", sItteKiokuTea, [&]() -> int16_t& { return d.TeachCnt; },
       [&](int i) -> int16_t& { return d.TeachTbl[i].No; }, growOf(d.TeachTbl)},
      {"group", sItteKiokuSJyu, [&]() -> int16_t& { return d.SJyugyoCnt; },
       [&](int i) -> int16_t& { return d.SJyugyoTbl[i].No; }, growOf(d.SJyugyoTbl)},
      {"lesson", sItteKiokuJyu, [&]() -> int16_t& { return d.JyugyoCnt; },
       [&](int i) -> int16_t& { return d.JyugyoTbl[i].No; }, growOf(d.JyugyoTbl)},
  };
}

TEST_F(Itte, ChangeAndAddThenUndoAndRedoForEveryKind) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    const int16_t n = k.count();
    // Step 1 changes record 1; step 2 adds record n + 1.
    sItteStepOpen();
    k.push(1);
    k.no(1) = 77;
    sItteStepOpen();
    // Index n + 1 is one past the last record, so this push remembers an addition, and its undo
    // lowers the count to n again. With two classes the new record is number 3.
    k.push(n + 1);
    k.grow(n + 1);
    k.count() = n + 1;
    k.no(n + 1) = 88;

    // Steps come back newest first: this undo drops the added record and leaves 77 in record 1,
    // the next one restores the 1.
    sItteModosu();
    EXPECT_EQ(k.count(), n) << "added record dropped";
    EXPECT_EQ(k.no(1), 77);
    sItteModosu();
    EXPECT_EQ(k.no(1), 1);
    sItteModosu();  // nothing left: ignored
    EXPECT_EQ(gUndo.ItteDepth, 0);
    EXPECT_EQ(gUndo.ItteStep, 0);

    // 77 and 88 were written after their pushes, so redo can bring them back just because the undo
    // kept the state it replaced.
    sItteModosiUndo();
    EXPECT_EQ(k.no(1), 77);
    EXPECT_EQ(k.count(), n);
    sItteModosiUndo();
    EXPECT_EQ(k.count(), n + 1);
    EXPECT_EQ(k.no(n + 1), 88) << "added record back with its contents";
    sItteModosiUndo();  // nothing left to redo: ignored
    EXPECT_EQ(gUndo.ItteDepth, 2);
    EXPECT_EQ(gUndo.ItteStep, 2);
    EXPECT_EQ(gUndo.ItteBusy, 0);

    // Put the kind back for the next case.
    gUndo.ItteMode = kItteOff;
    sItteKiokuClear();
    gUndo.ItteMode = kItteUnlimited;
    k.count() = n;
    k.no(1) = 1;
  }
}

// Lesson 2 goes 1, 2, 3 within one step, with a push before each edit. Undo has to end at 1, the
// state before the first push, and not at the 2 seen by the second; redo has to end at 3.
TEST_F(Itte, RecordPushedTwiceInOneStepUndoesToFirstState) {
  sItteStepOpen();
  sItteKiokuJyu(2);
  jyu(2).Teach = 2;
  sItteKiokuJyu(0);  // every lesson, lesson 2 among them, already changed
  jyu(2).Teach = 3;
  jyu(1).Class = 1;

  sItteModosu();
  EXPECT_EQ(jyu(2).Teach, 1);
  EXPECT_EQ(jyu(1).Class, 2);
  sItteModosiUndo();
  EXPECT_EQ(jyu(2).Teach, 3);
  EXPECT_EQ(jyu(1).Class, 1);
}

TEST_F(Itte, NewWorkAfterUndoEndsRedo) {
  struct Case {
    const char* name;
    std::function<void()> work;
  };
  const Case cases[] = {
      {"push into the current step", [] { sItteKiokuJyu(1); }},
      {"push into a new step", [] { sItteStepOpen(); sItteKiokuCls(1); }},
      // A step that ends up pushing nothing still replaces the undone ones;
      // redo would otherwise apply them on top of it.
      {"new step without any push", [] { sItteStepOpen(); }},
      {"new step without any push, undone", [] { sItteStepOpen(); sItteModosu(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int16_t t = 2; t <= 4; ++t) {
      sItteStepOpen();
      sItteKiokuJyu(1);
      jyu(1).Teach = t;
    }
    // The three steps leave Teach at 4. Two undos take it to 2, with one step still to undo and
    // two waiting for redo.
    sItteModosu();
    sItteModosu();
    ASSERT_EQ(jyu(1).Teach, 2);
    c.work();
    // In the last case this redo repeats the empty step just undone, which changes no data. Equal
    // depths mean that nothing is left to redo.
    sItteModosiUndo();
    EXPECT_EQ(jyu(1).Teach, 2) << "redo refused";
    EXPECT_EQ(gUndo.ItteRedoDepth, gUndo.ItteDepth);

    gUndo.ItteMode = kItteOff;
    sItteKiokuClear();
    gUndo.ItteMode = kItteUnlimited;
    jyu(1).Teach = 1;
  }
}

TEST_F(Itte, UndoAndRedoRefreshTheOpenViews) {
  StubForm grid("frmTenall2");
  sItteStepOpen();
  sItteKiokuJyu(1);
  sItteModosu();
  sItteModosiUndo();
  // One repaint for the undo and one for the redo; opening a step and pushing cause none.
  EXPECT_EQ(grid.calls, (std::vector<std::string>{"Form_Paint", "Form_Paint"}));
}

// The empty step takes one undo and one redo of its own, so the first undo moves ItteStep from 2
// to 1 and leaves Teach at 2.
TEST_F(Itte, StepWithoutPushIsUndoneAndRedoneOnItsOwn) {
  sItteStepOpen();
  sItteKiokuJyu(1);
  jyu(1).Teach = 2;
  sItteStepOpen();  // nothing pushed
  sItteModosu();
  EXPECT_EQ(jyu(1).Teach, 2);
  EXPECT_EQ(gUndo.ItteStep, 1);
  sItteModosu();
  EXPECT_EQ(jyu(1).Teach, 1);
  sItteModosiUndo();
  EXPECT_EQ(jyu(1).Teach, 2);
  sItteModosiUndo();
  EXPECT_EQ(gUndo.ItteStep, 2);
  EXPECT_EQ(gUndo.ItteDepth, 2);
}

// A stamp runs from 1 to 10000 and then starts at 1 again. 0 occurs before the first change and
// does not come back.
TEST_F(Itte, ChangeStampsWrapFrom10000To1) {
  struct Case {
    int16_t before, after;
  };
  for (const Case& c : {Case{0, 1}, Case{9999, 10000}, Case{10000, 1}}) {
    int16_t s = c.before;
    sHenkouStampUp(s);
    EXPECT_EQ(s, c.after) << c.before;
  }
  gUndo.HenkouStampT = 10000;
  sItteStepOpen();
  sItteKiokuTea(1);
  EXPECT_EQ(gUndo.HenkouStampT, 1) << "push";
  gUndo.HenkouStampT = 10000;
  // The undo raises the stamps of the kinds it has entries for. The step holds one teacher, so the
  // class stamp keeps its 5.
  gUndo.HenkouStampC = 5;
  sItteModosu();
  EXPECT_EQ(gUndo.HenkouStampT, 1) << "undo";
  EXPECT_EQ(gUndo.HenkouStampC, 5) << "nothing remembered of classes";
}

// SheetMode is left out of the exchange: class 1 was pushed with 0, is switched to 11 and still
// has 11 after the undo, while its name returns.
TEST_F(Itte, UndoKeepsSheetModeOfMasterRecords) {
  TimetableData& d = gData;
  d.ClassTbl[1].SheetMode = 0;
  d.TeachTbl[2].SheetMode = 10;
  sItteStepOpen();
  sItteKiokuCls(1);
  sItteKiokuTea(2);
  d.ClassTbl[1].Name = "変更";
  d.ClassTbl[1].SheetMode = 11;  // the user switches the sheet meanwhile
  d.TeachTbl[2].SheetMode = 1;
  sItteModosu();
  EXPECT_EQ(d.ClassTbl[1].Name, FixStr<16>("組1"));
  EXPECT_EQ(d.ClassTbl[1].SheetMode, 11);
  EXPECT_EQ(d.TeachTbl[2].SheetMode, 1);
  // Set to a value other than the 11 present at the undo, so that the redo is seen to keep the
  // current mode and not the one from then.
  d.ClassTbl[1].SheetMode = 0;
  sItteModosiUndo();
  EXPECT_EQ(d.ClassTbl[1].Name, FixStr<16>("変更"));
  EXPECT_EQ(d.ClassTbl[1].SheetMode, 0);
}

TEST_F(Itte, DeletedRecordComesBackAtItsIndex) {
  TimetableData& d = gData;
  sItteStepOpen();
  // Remembers both classes, hence the height of 2 that the refused undo below must leave in place.
  sItteKiokuCls(0);
  d.ClassCnt = 1;
  d.ClassTbl.resize(2);  // class 2 gone, table shrunk
  // Without memory for the table the step stays remembered, nothing changed.
  setItteAllocFailHook([](UndoStackKind k) { return k == kUndoCls; });
  sItteModosu();
  setItteAllocFailHook(nullptr);
  EXPECT_EQ(d.ClassCnt, 1);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(fItteTop(kUndoCls), 2);
  sItteModosu();
  ASSERT_EQ(d.ClassCnt, 2);
  ASSERT_GE(d.ClassTbl.size(), 3u);
  EXPECT_EQ(d.ClassTbl[2].Name, FixStr<16>("組2"));
  // The slot table of the classes has to reach index 2 again as well, not just the class table.
  EXPECT_GE(d.KomaSlotC.size(), 3u);
}

// The limit is tested before an entry is stored, so the height can pass it: the third push finds
// 2, which is not above 2, and makes it 3.
TEST_F(Itte, LimitedModeForgetsOneOldStepPerPush) {
  gUndo.ItteMode = kItteLimited;
  gUndo.UndoCap[kUndoJyu] = 2;
  for (int16_t t = 2; t <= 5; ++t) {  // four steps of one entry each
    sItteStepOpen();
    sItteKiokuJyu(1);
    jyu(1).Teach = t;
  }
  // The fourth push found 3 entries above the limit of 2 and forgot step 1.
  EXPECT_EQ(fItteTop(kUndoJyu), 3);
  EXPECT_EQ(gUndo.ItteDepth, 3);
  // A push of every lesson goes past the limit; one push forgets one step.
  sItteStepOpen();
  sItteKiokuJyu(0);
  EXPECT_EQ(fItteTop(kUndoJyu), 2 + 3);
  EXPECT_EQ(gUndo.ItteDepth, 3);
  // Three steps are left, so the last two undos do nothing. Undoing step 3 gives back the value
  // step 2 wrote, 3.
  for (int i = 0; i < 5; ++i) sItteModosu();
  EXPECT_EQ(jyu(1).Teach, 3) << "steps 1 and 2 are forgotten";
  EXPECT_EQ(gUndo.ItteDepth, 0);
}

// Many steps in limited mode: the stack keeps forgetting and reusing its
// storage; every step still remembered undoes to its own state.
TEST_F(Itte, LongRunInLimitedModeUndoesEveryRememberedStep) {
  gUndo.ItteMode = kItteLimited;
  gUndo.UndoCap[kUndoJyu] = 7;
  for (int16_t t = 1; t <= 300; ++t) {
    sItteStepOpen();
    // Each step edits all three lessons but pushes all of them just when t is a multiple of 4.
    // Otherwise it pushes one: t = 299 pushes lesson 1 + 299 % 3 = 3.
    sItteKiokuJyu(t % 4 == 0 ? 0 : 1 + t % 3);
    for (int i = 1; i <= 3; ++i) jyu(i).Teach = static_cast<int16_t>(t * 10 + i);
  }
  const int32_t depth = gUndo.ItteDepth;
  ASSERT_GT(depth, 2);
  ASSERT_LE(fItteTop(kUndoJyu), 7 + 3);
  for (int32_t k = 1; k <= depth; ++k) {
    sItteModosu();
    // The second undo has k = 2 and t = 298. It takes back step 299, which remembered lesson 3, so
    // that lesson must read 2983.
    const int16_t t = static_cast<int16_t>(300 - k);  // the state after step t
    const int changed = (t + 1) % 4 == 0 ? 0 : 1 + (t + 1) % 3;
    for (int i = 1; i <= 3; ++i) {
      if (changed != 0 && changed != i) continue;  // changed in that step but not remembered
      EXPECT_EQ(jyu(i).Teach, t * 10 + i) << k << " " << i;
    }
  }
  EXPECT_EQ(gUndo.ItteDepth, 0);
  for (int32_t k = 1; k <= depth; ++k) sItteModosiUndo();
  // Step 300 pushed every lesson, so its redo sets all three, to 3001, 3002 and 3003.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(jyu(i).Teach, 3000 + i);
}

TEST_F(Itte, ModeOffOrNewTimetableDialogStoresNothing) {
  for (int16_t appState : {kAppLoaded, kAppNewDialog}) {
    // Each pass switches off one of the two conditions and leaves the other in order, so either
    // must be enough to stop the storing.
    gUndo.ItteMode = appState == kAppLoaded ? kItteOff : kItteUnlimited;
    gData.AppState = appState;
    gData.DataChanged = 0;
    gUndo.HenkouStampR = 0;
    sItteStepOpen();
    sItteKiokuRoom(1);
    sItteKiokuJyu(0);
    sItteKiokuOpt();
    // A push still reports the change when it stores nothing: the data counts as changed and the
    // room stamp goes up.
    EXPECT_EQ(gData.DataChanged, 1);
    EXPECT_EQ(gUndo.HenkouStampR, 1);
    for (UndoStackKind k : {kUndoOpt, kUndoRoom, kUndoJyu}) EXPECT_EQ(fItteTop(k), 0);
    jyu(1).Teach = 2;
    sItteModosu();
    EXPECT_EQ(jyu(1).Teach, 2);
    jyu(1).Teach = 1;
  }
  EXPECT_TRUE(menu.empty());
}

TEST_F(Itte, ForgettingAndClearing) {
  sItteKiokuClear();  // nothing remembered: nothing changes, menu untouched
  EXPECT_TRUE(menu.empty());

  sItteStepOpen();
  sItteKiokuJyu(1);
  sItteKiokuCls(1);
  sItteStepOpen();
  sItteKiokuJyu(2);
  EXPECT_EQ(menu.back(), true);
  sItteKiokuClear();  // forgets step 1
  EXPECT_EQ(menu.back(), false);
  EXPECT_EQ(fItteTop(kUndoCls), 0) << "every class entry was of step 1";
  EXPECT_EQ(fItteTop(kUndoJyu), 1);
  // Entries are counted from the oldest one still remembered, so entry 1 is now the one of step 2.
  // The step number itself stays 2 while the depth falls to 1.
  EXPECT_EQ(fItteJyuEntry(1).Index, 2);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(gUndo.ItteStep, 2);

  gUndo.ItteMode = kItteOff;
  sItteKiokuClear();
  gUndo.ItteMode = kItteUnlimited;
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(fItteTop(kUndoJyu), 0);
}

TEST_F(Itte, OptionsUndoAndRedo) {
  gOpt.SIKO = 4;
  gOpt.AbcCnt = 1;
  gOpt.AbcTbl[1] = AbcRec{1, 1, 2, 0};
  sItteStepOpen();
  sItteKiokuOpt();
  gOpt.SIKO = 2;
  gOpt.AbcCnt = 2;
  gOpt.AbcTbl[2] = AbcRec{1, 2, 1, 0};
  gOpt.OptMaskGrid.at(1, 1) = 1;
  gOpt.TEIAN = 5;  // not part of the history
  sItteModosu();
  EXPECT_EQ(gOpt.SIKO, 4);
  EXPECT_EQ(gOpt.AbcCnt, 1);
  // Undo also restores the row above the old AbcCnt of 1, so no trace of the added row is left
  // behind.
  EXPECT_EQ(gOpt.AbcTbl[2].A, 0);
  EXPECT_EQ(gOpt.OptMaskGrid.at(1, 1), 0);
  EXPECT_EQ(gOpt.TEIAN, 5);
  sItteModosiUndo();
  EXPECT_EQ(gOpt.SIKO, 2);
  EXPECT_EQ(gOpt.AbcTbl[2].A, 2);
  EXPECT_EQ(gOpt.OptMaskGrid.at(1, 1), 1);
}

TEST_F(Itte, MenuItemsFollowTheHistory) {
  sItteStepOpen();
  sItteKiokuJyu(0);
  // A push of three lessons tells the menu once, not once per lesson.
  EXPECT_EQ(menu, std::vector<bool>{true});
  sItteModosu();
  EXPECT_EQ(menu.back(), false);
  // A push of every record with no records stores nothing but still counts.
  gData.SJyugyoCnt = 0;
  sItteStepOpen();
  sItteKiokuSJyu(0);
  EXPECT_EQ(menu.back(), true);
  EXPECT_EQ(fItteTop(kUndoSJyu), 0);
}

// A push of index 0 counts for each lesson, so lesson 1 was last touched in step 2. 0 means no
// entry, and it is also the answer with the mode off.
TEST_F(Itte, LastStepOfARecord) {
  sItteStepOpen();
  sItteKiokuJyu(1);
  sItteStepOpen();
  sItteKiokuJyu(0);
  sItteStepOpen();
  sItteKiokuJyu(2);
  EXPECT_EQ(fItteLastStep(kUndoJyu, 1), 2);
  EXPECT_EQ(fItteLastStep(kUndoJyu, 2), 3);
  EXPECT_EQ(fItteLastStep(kUndoSJyu, 1), 0);
  gUndo.ItteMode = kItteOff;
  EXPECT_EQ(fItteLastStep(kUndoJyu, 2), 0);
}

// The memory question. The hook fails the sizing of the lesson stack the
// first `fails` times; the answers come from the scripted dialogs.
TEST_F(Itte, MemoryShortageRoad) {
  const std::string question =
      "メモリ不足で一手戻しの記憶領域が確保できません。古い手順を無効にしますか？　「いいえ」で再実行します。";
  struct Case {
    const char* name;
    int fails;
    std::vector<MsgAnswer> answers;
    int questions;
    bool stored;
    int32_t depthAfter;  // one older step is remembered before the push
  };
  const Case cases[] = {
      {"four silent retries", 4, {}, 0, true, 2},
      {"No tries again", 6, {MsgAnswer::No}, 1, true, 2},
      {"Yes forgets the oldest step", 5, {MsgAnswer::Yes}, 1, true, 1},
      {"another answer ends the push", 5, {MsgAnswer::Cancel}, 1, false, 2},
      {"memory never comes: gives up once nothing is left", 1000, {MsgAnswer::Yes}, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sItteFailStateReset();
    dialogs.shown.clear();
    dialogs.msgAnswers.assign(c.answers.begin(), c.answers.end());
    sItteStepOpen();
    sItteKiokuCls(1);  // the older step
    int calls = 0;
    // The kind is compared first, so sizings of other stacks neither fail nor use up the count.
    setItteAllocFailHook([&](UndoStackKind k) { return k == kUndoJyu && ++calls <= c.fails; });
    sItteStepOpen();
    sItteKiokuJyu(1);
    setItteAllocFailHook(nullptr);

    EXPECT_EQ(static_cast<int>(dialogs.shown.size()), c.questions);
    if (!dialogs.shown.empty()) {
      EXPECT_EQ(dialogs.shown[0].text, question);
      EXPECT_EQ(dialogs.shown[0].title, "作業領域が不足しました");
      EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
      EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    }
    EXPECT_EQ(fItteTop(kUndoJyu), c.stored ? 1 : 0);
    EXPECT_EQ(gUndo.ItteDepth, c.depthAfter);

    gUndo.ItteMode = kItteOff;
    sItteKiokuClear();
    gUndo.ItteMode = kItteUnlimited;
  }
}

TEST_F(Itte, AfterYesLaterShortagesForgetWithoutAsking) {
  dialogs.msgAnswers = {MsgAnswer::Yes};
  int calls = 0;
  int failUpTo = 5;
  // Counts the sizings of all kinds. The first teacher push uses up the five failures, and the two
  // steps after it get their memory at once.
  setItteAllocFailHook([&](UndoStackKind) { return ++calls <= failUpTo; });
  for (int i = 0; i < 3; ++i) {
    sItteStepOpen();
    sItteKiokuTea(1);
  }
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(gUndo.ItteDepth, 2);  // the first step forgot itself
  // Another kind fails five times: it forgets a step silently.
  calls = 0;
  sItteStepOpen();
  sItteKiokuRoom(1);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(gUndo.ItteDepth, 2);
  EXPECT_EQ(fItteTop(kUndoRoom), 1);
}

}  // namespace
}  // namespace hm
