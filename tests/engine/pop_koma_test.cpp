// The piece commands of the overview pop-up menus, on pieces grabbed the way
// the grid grabs them.
#include "engine/edits/koma/pop_koma.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/itte.h"
#include "engine/edits/koma/koma_del.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/tenaosi.h"
#include "engine/base/kanren.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;


// Form openings are caught by a hook that notes the form's name and keeps a StubForm alive, so a
// test can read both which form a command opened and the calls made on it. Messages are read from
// dialogs.shown, and ItteDepth tells whether a command recorded an undo step.
class PopKoma : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
    // The teacher's capacity is 2 so that two lessons can stand in one teacher slot, which the
    // take-off test needs.
    c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher(2);
    // A modal opening gets the suffix "(modal)", so an expected plain name such as "frmTEIAN" also
    // proves that the form was opened non-modally.
    setFormShowHook([this](const std::string& name, bool modal) {
      shown.push_back(name + (modal ? "(modal)" : ""));
      stubs.push_back(std::make_unique<StubForm>(name));
      return true;
    });
  }
  void TearDown() override {
    // The hook captures this fixture and must go before the fixture does. GrabInfo and ClickInfo
    // are globals and would carry a grabbed piece into the next test.
    setFormShowHook(nullptr);
    stubs.clear();
    sKomaInfoCLR(GrabInfo);
    sKomaInfoCLR(ClickInfo);
    CheckTest::TearDown();
  }
  std::string lastText() const { return dialogs.shown.empty() ? "" : dialogs.shown.back().text; }

  int c = 0, r = 0, l = 0, t = 0;
  std::vector<std::string> shown;
  std::vector<std::unique_ptr<StubForm>> stubs;
};

// Masks come first, in their order, with the command's own wording; a fixed
// piece is refused; otherwise the command goes on.
TEST_F(PopKoma, MaskAndRefusalTable) {
  const int j = addJyugyo(c, r, l, t, {1});
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> command;
    const char* text;  // "" = no message
    const char* title;
  };
  // Sets element (0, 0) together with the cell of day 2, period 2, where the loop puts the lesson.
  auto proposalMask = [] {
    gOpt.OptMaskGrid.at(0, 0) = 1;
    gOpt.OptMaskGrid.at(2, 2) = 1;
  };
  auto teacherMask = [this] {
    gOpt.OPTMASKT = 1;
    gData.TeachTbl[t].Mask = 1;
  };
  auto classMask = [this] {
    gOpt.OPTMASKC = 1;
    gData.ClassTbl[c].Mask = 1;
  };
  auto subjectMask = [this] {
    gOpt.OPTMASKL = 1;
    gData.LessonTbl[l].Mask = 1;
  };
  // Changes only the status of the piece; the plain placeJ at the start of the next round makes it
  // normal again.
  auto fixed = [j] { placeJ(j, 1, 2, 2, true); };
  auto huri = [] { sPopTeian(1); };
  const char* kMask = "マスクされています";
  const std::vector<Case> cases = {
      {"proposal mask, swap", proposalMask, huri, "提案マスクが有効なため、提案できません", kMask},
      {"proposal mask, take off", proposalMask, sPopHazusi, "提案マスクが有効なため、提案できません", kMask},
      {"proposal mask, forbidden", proposalMask, sPopKinsei, "提案マスクが有効なため、変更できません", kMask},
      {"teacher mask, fix", teacherMask, sPopKakutei, "先生マスクが有効なため、提案できません", kMask},
      {"teacher mask, forbidden", teacherMask, sPopKinsei, "先生マスクが有効なため、変更できません", kMask},
      {"class mask, take off", classMask, sPopHazusi, "クラスマスクが有効なため、提案できません", kMask},
      {"class mask, swap goes on", classMask, huri, "", ""},
      {"subject mask, take off", subjectMask, sPopHazusi, "科目マスクが有効なため、提案できません", kMask},
      {"fixed, swap", fixed, huri, "確定授業は提案できません。通常授業に変えてから作業して下さい", "確定授業です"},
      {"fixed, take off", fixed, sPopHazusi, "確定授業は駒はずしできません。通常授業に変えてから作業して下さい",
       "確定授業です"},
  };
  for (const Case& k : cases) {
    gOpt.OptMaskGrid.clear();
    // The Mask marks on the teacher, class and subject records stay set from earlier rounds.
    // Clearing the option switches is enough to silence them: the fixed cases at the end of the
    // table expect their own text, not that of a mask.
    gOpt.OPTMASKT = gOpt.OPTMASKC = gOpt.OPTMASKL = 0;
    placeJ(j, 1, 2, 2);
    k.setUp();
    // The set-up may have changed the piece's record, so the slot records are derived again before
    // the grab reads the slot.
    rebuild();
    sKomaGrab(kRowClass, c, 1, 2, 2, 0);
    dialogs.shown.clear();
    shown.clear();
    const int32_t depth = gUndo.ItteDepth;
    k.command();
    EXPECT_EQ(lastText(), k.text) << k.name;
    // The guard keeps back() from being called on an empty list in the one case without a message.
    if (*k.title) { EXPECT_EQ(dialogs.shown.back().title, k.title) << k.name; }
    if (std::string(k.title) == "確定授業です") { EXPECT_EQ(dialogs.shown.back().buttons, MsgButtons::OKCancel); }
    // A refused command records no undo step and leaves the piece on day 2.
    if (*k.text) {
      EXPECT_EQ(gUndo.ItteDepth, depth) << k.name;
      EXPECT_EQ(J(j).Day[1], 2) << k.name;
    }
    if (!*k.text) { EXPECT_EQ(shown, (std::vector<std::string>{"frmTEIAN"})) << k.name; }
  }
  // 確定-通常 on the fixed piece turns it normal.
  placeJ(j, 1, 2, 2, true);
  rebuild();
  sKomaGrab(kRowClass, c, 1, 2, 2, 0);
  sPopKakutei();
  EXPECT_EQ(J(j).Stat[1], kStatLesson);
}

TEST_F(PopKoma, ForbiddenTimeTogglesAnEmptyTeacherCell) {
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 2, 2);
  rebuild();
  const int32_t depth = gUndo.ItteDepth;
  // The teacher's only piece stands at (2, 2), so (3, 3) is an empty cell that starts as a lesson
  // slot, copied from the school week.
  sKomaGrab(kRowTeach, t, 1, 3, 3, 0);
  sPopKinsei();
  EXPECT_EQ(gData.TeachTbl[t].Grid.at(3, 3), kSlotForbidden);
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  // The earlier grab still holds, so the second call toggles the same cell back. Each toggle is
  // one undo step; undoing the second one brings the forbidden mark back.
  sPopKinsei();
  EXPECT_EQ(gData.TeachTbl[t].Grid.at(3, 3), kSlotLesson);
  EXPECT_EQ(gUndo.ItteDepth, depth + 2);
  sItteModosu();
  EXPECT_EQ(gData.TeachTbl[t].Grid.at(3, 3), kSlotForbidden);

  // A complete piece there: told, nothing changes; under the proposal mask the mask is told first.
  sKomaGrab(kRowTeach, t, 1, 2, 2, 0);
  sPopKinsei();
  EXPECT_EQ(lastText(), "この時限には授業があります");
  EXPECT_EQ(dialogs.shown.back().title, "禁制の変更ができません");
  EXPECT_EQ(gData.TeachTbl[t].Grid.at(2, 2), kSlotLesson);
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 2) = 1;
  sKomaGrab(kRowTeach, t, 1, 2, 2, 0);
  sPopKinsei();
  EXPECT_EQ(lastText(), "提案マスクが有効なため、変更できません");
}

TEST_F(PopKoma, TakeOffTakesEveryBlockAtTheTeachersSlotFixToggleTheFirst) {
  const int c2 = addClass();
  const int a = addJyugyo(c, r, l, t, {1}), b = addJyugyo(c2, r, l, t, {1});
  placeJ(a, 1, 2, 2);
  placeJ(b, 1, 2, 2);
  rebuild();
  // The grab is made in the row of c2, whose lesson is b, yet the toggle reaches a: with a teacher
  // on the piece, the teacher's slot decides, and a was entered there first.
  sKomaGrab(kRowClass, c2, 1, 2, 2, 0);
  sPopKakutei();
  EXPECT_EQ(J(a).Stat[1], kStatLessonFixed);  // the first listed at the teacher's slot
  EXPECT_EQ(J(b).Stat[1], kStatLesson);
  // Turns a normal again, since a fixed piece refuses to be taken off. The depth is read only
  // afterwards, so the later check counts the take-off alone: two blocks, one step.
  sPopKakutei();
  const int32_t depth = gUndo.ItteDepth;
  sKomaGrab(kRowClass, c2, 1, 2, 2, 0);
  sPopHazusi();
  EXPECT_EQ(J(a).Day[1], 0);
  EXPECT_EQ(J(b).Day[1], 0);
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  EXPECT_EQ(gData.NokoriSuu, 2);
}

TEST_F(PopKoma, FixToggleOfAPieceWithoutTeacherTogglesTheClickedBlock) {
  gOpt.GCSFLG = 5;
  const int c2 = addClass();
  // Teacher 0 means none, so there is no teacher's slot through which the click on b could reach
  // a.
  const int a = addJyugyo(c, r, l, 0, {1}), b = addJyugyo(c2, r, l, 0, {1});
  // Both lessons use room r in the same period, so it gets room for two.
  gData.RoomTbl[r].Syuyou = 2;
  placeJ(a, 1, 2, 2);
  placeJ(b, 1, 2, 2);
  rebuild();
  sKomaGrab(kRowClass, c2, 1, 2, 2, 0);
  sPopKakutei();
  EXPECT_EQ(J(a).Stat[1], kStatLesson);
  EXPECT_EQ(J(b).Stat[1], kStatLessonFixed);
  // Taken off through the class's slot.
  sPopKakutei();
  sKomaGrab(kRowClass, c2, 1, 2, 2, 0);
  sPopHazusi();
  EXPECT_EQ(J(b).Day[1], 0);
  EXPECT_EQ(J(a).Day[1], 2);
}

TEST_F(PopKoma, LessonEditorOpensOnTheClickedPiece) {
  // Eleven fillers make the lesson under test number 12, so its row cannot be mistaken for the
  // piece number 5 or the column 11.
  for (int i = 1; i < 12; ++i) addJyugyo(c, r, l, t, {1});
  const int j = addJyugyo(c, r, l, t, {1, 1, 1, 1, 1, 1});
  ASSERT_EQ(j, 12);
  placeJ(j, 5, 4, 3);
  rebuild();
  sKomaGrab(kRowClass, c, 1, 4, 3, 0);
  sPopJyugyo();
  // Asserted rather than expected, because stubs.back() needs an opened form; the check of the
  // calls likewise guards the indexing of callArgs.
  ASSERT_EQ(shown, (std::vector<std::string>{"frmJyugyo"}));
  const StubForm& f = *stubs.back();
  ASSERT_EQ(f.calls, (std::vector<std::string>{"grdJyu.Row", "grdJyu.Col", "grdJyu.TopRow", "grdJyu.SetFocus"}));
  // callArgs runs parallel to calls. Lesson 12 gives Row and TopRow 12, piece 5 gives Col 11;
  // std::get throws if an argument was passed as another type than int32_t.
  EXPECT_EQ(std::get<int32_t>(f.callArgs[0][0]), 12);
  EXPECT_EQ(std::get<int32_t>(f.callArgs[1][0]), 11);
  EXPECT_EQ(std::get<int32_t>(f.callArgs[2][0]), 12);
}

TEST_F(PopKoma, DeletingTheMiddleBlockMovesTheLaterPiecesDown) {
  // The blocks start at pieces 1, 3 and 5. Only the last is placed, on day 1 in periods 1 and 2,
  // so blocks 1 and 3 are in the unplaced list.
  const int j = addJyugyo(c, r, l, t, {2, 2, 2});
  J(j).KomaMark = marks({1, 2, 3, 4, 5, 6});
  placeJ(j, 5, 1, 1);
  rebuild();
  int pos = 0;
  // Entry 0 of the list holds the number of entries in Idx; the entries themselves start at 1.
  for (int i = 1; i <= gData.NokoriList[0].Idx; ++i)
    if (gData.NokoriList[i].BlockId == 3) pos = i;
  ASSERT_GT(pos, 0);
  ASSERT_TRUE(sNokoriGrab(pos, 0));
  const int32_t depth = gUndo.ItteDepth;
  sPopKomaDel();
  const JyugyoRec& x = J(j);
  EXPECT_EQ(x.KomaCnt, 4);
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  // Pieces 5 and 6 became 3 and 4. Their block id is renumbered from 5 to 3, not just copied,
  // because it names the first piece of the block.
  EXPECT_EQ((std::vector<int>{x.BlockId[3], x.BlockId[4], x.BlockHead[3], x.BlockHead[4]}),
            (std::vector<int>{3, 3, 3, 4}));
  EXPECT_EQ((std::vector<int>{x.Day[3], x.Period[3], x.Period[4], x.Stat[3], x.Stat[4]}),
            (std::vector<int>{1, 1, 2, 11, 13}));
  // The vacated places 5 and 6 are emptied, and their marks go back to a full-width blank, so
  // nothing stale stays behind KomaCnt.
  EXPECT_EQ((std::vector<int>{x.Day[5], x.BlockId[5], x.BlockId[6], x.Stat[6]}), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(x.KomaMark.charAt(5), "　");
  EXPECT_EQ(x.KomaMark.charAt(4), "○");
  sItteModosu();
  // The undo also puts block 5 back on day 1, which the direct call below relies on.
  EXPECT_EQ(J(j).KomaCnt, 6);
  // A placed block is not deleted: the slot tables still hold it.
  subNokoriKomaDel(1, static_cast<int16_t>(j), 5, 5, 2);
  EXPECT_EQ(J(j).KomaCnt, 6);
}

// A click below the last row, or during a run, changes nothing.
TEST_F(PopKoma, BeyondTheListsOrDuringARunNothingHappens) {
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 2, 2);
  rebuild();
  const int32_t depth = gUndo.ItteDepth;
  // Only one teacher exists, so row t + 1 lies below the last one.
  sKomaGrab(kRowTeach, t + 1, 1, 3, 3, 0);
  sPopKinsei();
  sPopJisyu();
  EXPECT_EQ(gUndo.ItteDepth, depth);
  EXPECT_TRUE(shown.empty());
  sKomaGrab(kRowClass, c, 1, 2, 2, 0);
  // The piece is grabbed before the state changes, so the busy state alone must stop the commands.
  // sPopTeian takes an argument and cannot join the list.
  gData.BusyState = kBusyRun;
  for (auto cmd : {sPopHazusi, sPopKakutei, sPopKinsei, sPopJisyu, sPopKakikae, sPopKomaDel}) cmd();
  sPopTeian(2);
  gData.BusyState = kBusyIdle;
  EXPECT_EQ(J(j).Day[1], 2);
  EXPECT_EQ(J(j).Stat[1], kStatLesson);
  EXPECT_EQ(gUndo.ItteDepth, depth);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PopKoma, MenuStatesFollowTheViewAndTheRowKind) {
  EXPECT_FALSE(fPopKinseiEnabled());  // no overview grid
  // Constructing the stub is enough for the command to find the view; its Option1 then decides.
  StubForm grid("frmTenall2");
  grid.properties["Option1"] = "0";
  EXPECT_TRUE(fPopKinseiEnabled());
  grid.properties["Option1"] = "1";
  EXPECT_FALSE(fPopKinseiEnabled());
  // The related-lesson items read the row kind from GrabInfo, while the unplaced-piece item
  // further down reads ClickInfo.
  GrabInfo.KanrenKind = 3;
  EXPECT_FALSE(fPopKanrenItemsEnabled());
  EXPECT_FALSE(fPopKanrenKinseiEnabled());
  GrabInfo.KanrenKind = 4;
  EXPECT_TRUE(fPopKanrenItemsEnabled());
  EXPECT_TRUE(fPopKanrenKinseiEnabled());
  sKomaInfoCLR(ClickInfo);
  EXPECT_FALSE(fPopNokoriEnabled());
  ClickInfo.Room = 1;
  EXPECT_TRUE(fPopNokoriEnabled());
}

}  // namespace
}  // namespace hm
