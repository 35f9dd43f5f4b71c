// 残り駒処理 and 赤駒自動振替 of the overview grid, headless, with stand-in
// passes where the test is about the run's frame.
#include "engine/runs/nokori_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/itte.h"
#include "common/runui.h"
#include "engine/checks/slot/hyoka.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class NokoriRun : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
    c = addClass(), c2 = addClass(), r = addRoom(2), l = addSubject(), l2 = addSubject(), t = addTeacher(2);
    t2 = addTeacher(2);
    gOpt.ONAJI = 1;  // the same subject twice a day makes red pieces here
    // The red-piece run writes its backup first: into the test's own folder.
    put("OPTION", "SAVEPATH", ::testing::TempDir() + "nokori_run_backup.hme");
  }
  void TearDown() override {
    setNokoriPasses({});
    CheckTest::TearDown();
  }
  // Stand-in passes that note their calls and change nothing.
  void stubPasses(int16_t checkAnswer = 0) {
    setNokoriPasses({[checkAnswer] { return checkAnswer; }, [this](int16_t m) { calls.push_back("S" + std::to_string(m)); },
                     [this](int16_t m) { calls.push_back("J" + std::to_string(m)); }, {}});
  }
  NokoriRunSpec overview() const {
    NokoriRunSpec s;
    s.keepWindow = "frmTenall2";
    s.limit = 600;
    s.twoRounds = true;
    s.liveGrid = true;
    return s;
  }
  std::string last() const { return dialogs.shown.empty() ? "" : dialogs.shown.back().text; }

  HeadlessRunUi ui;
  ScopedRunUi scopedUi{&ui};
  std::vector<std::string> calls;
  int c = 0, c2 = 0, r = 0, l = 0, l2 = 0, t = 0, t2 = 0;
};

TEST_F(NokoriRun, NothingRemainingIsSaidAndIsStillOneUndoStep) {
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  stubPasses();
  const int32_t depth = gUndo.ItteDepth;
  sNokoriRun(overview());
  EXPECT_EQ(last(), "残り駒がありませんでした");
  EXPECT_EQ(dialogs.shown.back().title, "残り駒処理");
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_EQ(gRun.StopReq, kStopGoOn);
  EXPECT_FALSE(fRunActive());
}

TEST_F(NokoriRun, SecondPassOnlyForTheKindLeftAndWithTimeToSpare) {
  addJyugyo(c, r, l, t, {1});
  rebuild();
  stubPasses();
  sNokoriRun(overview());
  EXPECT_EQ(calls, (std::vector<std::string>{"S1", "J1", "J2"}));
  EXPECT_EQ(last(), "残り駒処理を一巡しました（残り駒　 1）");
  calls.clear();
  gOpt.OPTTRYLIMIT = 5;
  int16_t limit = 0;
  setNokoriPasses({[] { return int16_t{0}; }, [&](int16_t m) { calls.push_back("S" + std::to_string(m)); },
                   [&](int16_t m) {
                     limit = gRunUi.TimeLeft;
                     calls.push_back("J" + std::to_string(m));
                   },
                   {}});
  sNokoriRun(overview());
  EXPECT_EQ(limit, 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"S1", "J1"}));
  // Nothing starts inside a run.
  calls.clear();
  gData.BusyState = kBusyRun;
  sNokoriRun(overview());
  sAkagomaRun();
  gData.BusyState = kBusyIdle;
  EXPECT_TRUE(calls.empty());
}

TEST_F(NokoriRun, RedSweepWithTheBandTimetableFindsNothing) {
  const int a = addJyugyo(c, r, l, t, {1}), b = addJyugyo(c, r, l, t2, {1});
  placeJ(a, 1, 1, 1);
  placeJ(b, 1, 1, 3);  // the same subject twice a day: red
  rebuild();
  gOpt.OBIFLG = 2;
  sAkagomaRun();
  EXPECT_EQ(last(), "対象の赤駒がありませんでした");
  EXPECT_EQ(dialogs.shown.back().title, "赤駒自動振替");
}

TEST_F(NokoriRun, OnlyRedGroupsAreLeftAlone) {
  const int g = addGroup({row(c, r, l, t, {1, 2})}, {1, 1});
  placeS(g, 1, 1, 1);
  placeS(g, 2, 1, 3);
  rebuild();
  int16_t lr = 0, gr = 0;
  ASSERT_GT(subAkagomaCount(lr, gr), 0);
  ASSERT_EQ(lr, 0);
  int tried = 0;
  setNokoriPasses({[] { return int16_t{0}; }, {}, {}, [&](int16_t, int16_t&, int16_t&) {
                     ++tried;
                     return int16_t{0};
                   }});
  sAkagomaRun();
  EXPECT_EQ(tried, 0);
  EXPECT_EQ(last(), "赤駒自動振替を一巡しました\r\n赤駒の数は変わりませんでした（" + std::to_string(gr) + "駒）");
}

// A red block that finds a better place moves; a block that finds none stays
// exactly where it was; one undo step takes the whole run back.
TEST_F(NokoriRun, RedBlocksMoveAsWholeBlocksAndOneUndoRestores) {
  const int a = addJyugyo(c, r, l, t, {2}), b = addJyugyo(c, r, l, t2, {1});
  placeJ(a, 1, 1, 1);
  placeJ(b, 1, 1, 4);
  rebuild();
  int16_t lr = 0, gr = 0;
  ASSERT_EQ(subAkagomaCount(lr, gr), 2);
  const JyugyoRec before = gData.JyugyoTbl[a];
  const int32_t depth = gUndo.ItteDepth;
  std::vector<int> lengthsOut;
  setNokoriPasses({[] { return int16_t{0}; }, {}, {}, [&](int16_t, int16_t& lesson, int16_t&) {
                     // The whole block is out of the class's slots while the search looks.
                     const auto& slot = gData.KomaSlotC[c];
                     lengthsOut.push_back(slot[slotIndex(1, 1)].SlotCnt + slot[slotIndex(1, 2)].SlotCnt);
                     (void)lesson;
                     return int16_t{0};
                   }});
  sAkagomaRun();
  EXPECT_EQ(lengthsOut.front(), 0);
  const JyugyoRec& after = gData.JyugyoTbl[a];
  EXPECT_EQ((std::vector<int>{after.Day[1], after.Period[1], after.Period[2], after.Stat[1], after.Stat[2]}),
            (std::vector<int>{1, 1, 2, 11, 13}));
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(1, 2)].SlotCnt, 1);
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);

  // With the engine's own retry the red pieces go elsewhere.
  setNokoriPasses({});
  sAkagomaRun();
  EXPECT_LT(subAkagomaCount(lr, gr), 2);
  EXPECT_NE(last().find("赤駒は2駒から"), std::string::npos) << last();
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[a].Day, before.Day);
  EXPECT_EQ(gData.JyugyoTbl[a].Period, before.Period);
}

}  // namespace
}  // namespace hm
