/*
 * Google Test cases that build a small school by hand, pick a block up, drop it on a grid cell and
 * compare the records, dialogs and undo depth with fixed expectations. A typical case adds
 * classes, rooms, subjects and teachers, places lessons or groups, calls rebuild, may stub the
 * search's verdict, queues the dialog answers and then grabs and drops. All of it runs on shared
 * globals (gData, gOpt, gUndo, GrabInfo, the installed verdict function), so the fixture resets
 * them around each case. The order matters: rebuild comes after a hand placement and before the
 * grab, and answers are queued before the drop that asks. The derived fixture repeats the flow
 * with the auxiliary grids' drop rules.
 */
#include "engine/edits/koma/tenaosi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "engine/base/ido_list.h"
#include "engine/base/komainfo.h"
#include "engine/base/room_push.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// Returns a reference into the live table, so a test both reads a group after a drop and edits its
// member rows through it. A write here touches the record alone, so tests that edit a placed group
// call rebuild when the slot records must follow.
SJyugyoRec& S(int i) { return gData.SJyugyoTbl[i]; }

// Holds the common start state and small wrappers for grabbing and dropping. The helpers are
// static because the state they work on is global, not a member of the fixture.
class Tenaosi : public CheckTest {
protected:
  // Runs after the base set-up so that the undo, option and verdict settings below are the ones
  // the test body sees. Tests that compare the undo depth with a plain 0 or 1 rely on the history
  // starting empty here.
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    gUndo.ItteMode = 1;
    // Five days of six periods, so slots up to day 5, period 6 can be used as drop targets. Cell
    // 0,0 stands for the name cell, outside the week.
    week(5, 6);
    TeianMode = 0;
    gRiyuGrid.fill(0);
    // Lessons without a room or a teacher are complete (entered in the slots).
    gOpt.GCSFLG = gOpt.GCSFLG2 = 5;
  }
  // The verdict function and both info records are globals that outlive a test. Some cases end
  // with a piece still grabbed or a stub still installed, and either would leak into the next test
  // without this.
  void TearDown() override {
    setDropVerdictFn(nullptr);
    sKomaInfoCLR(GrabInfo);
    sKomaInfoCLR(DropInfo);
    CheckTest::TearDown();
  }
  // Every slot of the week gets the same verdict.
  static void stub(int code) {
    // The code is captured by value because the function runs long after stub has returned. It
    // stays installed until another stub replaces it or TearDown passes nullptr, so later drops in
    // the same test get the same verdict. The two output values are set to 0 on each call.
    setDropVerdictFn([code](KomaNode&, RiyuGrid& g, int16_t& f, int16_t& p) {
      g.fill(static_cast<int16_t>(code));
      f = p = 0;
    });
  }
  // Flattens the pieces into day, period pairs in piece order, so one comparison covers a whole
  // lesson. A two-period block from day 2, period 3 gives {2, 3, 2, 4}, and a remaining piece
  // shows as 0, 0.
  static std::vector<int> at(const JyugyoRec& r) {
    std::vector<int> v;
    for (int j = 1; j <= r.KomaCnt; ++j) v.insert(v.end(), {r.Day[j], r.Period[j]});
    return v;
  }
  // Grabs the remaining piece of lesson (kind 0) or group (kind 1) idx from
  // the remaining-piece list (a group's by its member row); false when it is
  // not listed.
  static bool grabRemaining(int kind, int idx, int shift, int row = 0) {
    // The list has to be made fresh, since its entries name what was unplaced when it was last
    // set. Entry 0 is no piece: its Idx holds the count, and real entries start at 1. Kind counts
    // from 0 here (lesson 0, group 1), while the move-list requests use 1 and 2.
    sNokoriListSET();
    for (int i = 1; i <= gData.NokoriList[0].Idx; ++i) {
      const NokoriRec& e = gData.NokoriList[i];
      // A row of 0 matches any member row, which is what lessons need. For a group, the row
      // decides which teacher's part is grabbed.
      if (e.Kind == kind && e.Idx == idx && (row == 0 || e.Row == row)) return sNokoriGrab(i, shift);
    }
    return false;
  }
  // Leaves the drop rules at their default, which gives the overview grid's behaviour.
  static DropResult drop(int view, int entity, int day, int period, int lane = 1) {
    return sKomaDrop(DropPlace{view, entity, lane, day, period});
  }
};

// --- grab ---------------------------------------------------------------

TEST_F(Tenaosi, GrabOfALaterPieceNamesTheBlockHeadUnlessCtrlOrAlt) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {3});
  // The block covers periods 2 to 4, so the press at period 3 below hits piece 2.
  placeJ(j, 1, 2, 2);
  rebuild();
  struct Case { int shift, piece; };
  // Shift values 0 and 1 resolve the press to the block's head, piece 1, while 2 and 4 keep the
  // pressed piece 2.
  for (const Case k : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{4, 2}}) {
    EXPECT_TRUE(sKomaGrab(kRowClass, c, 1, 2, 3, k.shift));
    // The period is the head's in all four cases, even when the pressed piece is kept. KomaHead
    // alone tells which piece was pressed, and a drop needs both to work out where the block
    // starts.
    EXPECT_EQ(GrabInfo.Period, 2) << k.shift;
    EXPECT_EQ(GrabInfo.KomaHead, k.piece) << k.shift;
    EXPECT_EQ(GrabInfo.BlockLen, 3);
    EXPECT_EQ(SelInfo.Index, j);
    EXPECT_EQ(ClickInfo.Period, 2);
  }
  // A single piece keeps its period and piece.
  const int s = addJyugyo(c, r, l, t, {1});
  placeJ(s, 1, 3, 4);
  rebuild();
  EXPECT_TRUE(sKomaGrab(kRowTeach, t, 1, 3, 4, 0));
  EXPECT_EQ(GrabInfo.Period, 4);
  EXPECT_EQ(GrabInfo.BlockLen, 1);
  // RowAxis remembers the view the grab came from, here the teacher rows instead of the class rows
  // used above.
  EXPECT_EQ(GrabInfo.RowAxis, kRowTeach);
}

TEST_F(Tenaosi, FixedOrMaskedPiecesAreKeptForThePopUpOnly) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int fixed = addJyugyo(c, r, l, t, {2});
  placeJ(fixed, 1, 1, 1, true);
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 2, 1);
  rebuild();
  // The press hits the second piece of the fixed block. The grab fails and leaves GrabInfo empty,
  // but ClickInfo still describes the whole block of two, so a caller must go by the return value
  // and not by ClickInfo.
  EXPECT_FALSE(sKomaGrab(kRowClass, c, 1, 1, 2, 0));
  EXPECT_EQ(GrabInfo.Class, 0);
  EXPECT_EQ(ClickInfo.Index, fixed);
  EXPECT_EQ(ClickInfo.BlockLen, 2);
  EXPECT_EQ(ClickInfo.KomaStat, 23);
  EXPECT_EQ(SelInfo.Index, 0);

  // A mask takes effect through the option together with the record's own flag. The press is on
  // the class row, which is not masked, so the refusal shows that the lesson's teacher is checked
  // as well.
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t].Mask = 1;
  EXPECT_FALSE(sKomaGrab(kRowClass, c, 1, 2, 1, 0));
  EXPECT_EQ(GrabInfo.Class, 0);
  EXPECT_EQ(ClickInfo.Index, j);
  EXPECT_EQ(ClickInfo.BlockLen, 1);
  EXPECT_EQ(SelInfo.Index, 0);
}

TEST_F(Tenaosi, RoomViewSecondOccupantGrabsTheSecondMemberRowOfTheRoom) {
  const int c = addClass(), r = addRoom(2), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  // Both member rows use the same room of two places, so the group fills lane 1 with row 1 and
  // lane 2 with row 2.
  const int g = addGroup({row(c, r, l, t1, {1}), row(c, r, l, t2, {1})}, {1});
  placeS(g, 1, 1, 1);
  rebuild();
  // Lane 2 of the room row must lead to the second teacher. Taking the first row that uses the
  // room would grab the wrong part of the group.
  ASSERT_TRUE(sKomaGrab(kRowRoom, r, 2, 1, 1, 0));
  EXPECT_EQ(GrabInfo.SRow, 2);
  EXPECT_EQ(GrabInfo.Teach, t2);
  // From a teacher row the lane is 1, and the member row is found by its teacher instead.
  ASSERT_TRUE(sKomaGrab(kRowTeach, t2, 1, 1, 1, 0));
  EXPECT_EQ(GrabInfo.SRow, 2);
  // A teacher without a member row taking part takes row 1.
  S(g).Rows[2].KomaMark = marks({});
  // There is no rebuild after the marks were cleared, so the slot records still show the group in
  // this teacher's cell and the grab finds it. Row 1 is the fallback when no marked row fits the
  // teacher.
  ASSERT_TRUE(sKomaGrab(kRowTeach, t2, 1, 1, 1, 0));
  EXPECT_EQ(GrabInfo.SRow, 1);
}

TEST_F(Tenaosi, NoDragStartsWithoutSubjectOrWhileARunIsActive) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  EXPECT_TRUE(fDragAllowed());
  // 77 serves as a sentinel: if it is still there after the call, the proposal did not write to
  // the grid.
  gRiyuGrid.fill(77);
  gData.BusyState = kBusyRun;
  int16_t f = 0, p = 0;
  EXPECT_FALSE(fDragAllowed());
  EXPECT_FALSE(sDragTeian(f, p));
  EXPECT_EQ(gRiyuGrid[slotIndex(2, 2)], 77);  // the run's verdicts stay
  gData.BusyState = kBusyIdle;
  // With the run over, the same grab gives a proposal: the mode becomes 2 and the sentinel is
  // overwritten by a real verdict, 0 for this free slot.
  EXPECT_TRUE(sDragTeian(f, p));
  EXPECT_EQ(TeianMode, 2);
  EXPECT_EQ(gRiyuGrid[slotIndex(2, 2)], 0);
  // A lesson without a subject can still be grabbed, but dragging it is not allowed. A caller
  // therefore has to ask fDragAllowed after a successful grab and cannot rely on the grab alone.
  J(j).Lesson = 0;
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  EXPECT_FALSE(fDragAllowed());
}

// --- drop --------------------------------------------------------------

TEST_F(Tenaosi, EachVerdictGivesItsTextOrAction) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  // One verdict with the push-out option it is tried under. A code with no text and no move is
  // refused silently, which a caller can tell from success only by the result and the unchanged
  // slot.
  struct Case {
    int code;
    int osidasi;
    std::string text;  // "" = no message
    bool moves;
  };
  // Code 27 appears twice because its outcome hangs on OSIDASI: with 0 the block moves, with 1 the
  // drop is refused with a text. The other codes are tried with 1 only.
  const std::vector<Case> cases = {
      {0, 1, "", true},      {20, 1, "", true},     {22, 1, "", true},     {24, 1, "", true},
      {62, 1, "", true},     {63, 1, "", true},     {27, 0, "", true},     {27, 1, "選択授業があります", false},
      {10, 1, "先生の禁制時間です", false},        {11, 1, "科目の禁制時間です", false},
      {21, 1, "使用する教室に空きがありません", false}, {30, 1, "すでに同じ授業がこの日にあります", false},
      {31, 1, "同じ日に授業できない科目があるで指定された科目があります", false},
      {32, 1, "指定された授業時数の制限を越えます", false},
      {33, 1, "指定された連続する授業時数の制限を越えます", false},
      {34, 1, "帯(スライド)指定の授業間隔が確保できません", false},
      {35, 1, "指定された１日の空き時間が確保できません", false},
      {38, 1, "同じクラスの授業が連続します", false}, {39, 1, "同じクラスの授業がすでにあります", false},
      {40, 1, "２単位のうち一つは午前に配置しなければなりません", false},
      {42, 1, "同じ教科が連続するのでこの時間には配置できません", false},
      {52, 1, "先生マスクされています", false},      {99, 1, "ここには授業が入りません", false},
      {36, 1, "", false},    {51, 1, "", false},    {53, 1, "", false},    {98, 1, "", false}};
  for (const Case& k : cases) {
    // Codes that allow the move leave the lesson at day 3, period 4, so each round puts it back
    // before grabbing at day 1, period 1.
    placeJ(j, 1, 1, 1);
    rebuild();
    gOpt.OSIDASI = static_cast<int16_t>(k.osidasi);
    stub(k.code);
    // Cleared per round so that entry 0 below is this round's message and the size counts this
    // round alone.
    dialogs.shown.clear();
    // Steps pile up over the rounds, so the depth is compared with its value before the drop. A
    // move adds exactly one step and a refusal adds none.
    const int32_t depth = gUndo.ItteDepth;
    ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
    const DropResult res = drop(kRowClass, c, 3, 4);
    EXPECT_EQ(at(J(j)), (k.moves ? std::vector<int>{3, 4} : std::vector<int>{1, 1})) << k.code;
    EXPECT_EQ(gUndo.ItteDepth, depth + (k.moves ? 1 : 0)) << k.code;
    ASSERT_EQ(dialogs.shown.size(), k.text.empty() ? 0u : 1u) << k.code;
    if (!k.text.empty()) {
      EXPECT_EQ(dialogs.shown[0].text, k.text);
      EXPECT_EQ(dialogs.shown[0].title, "理由表示");
      EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
    }
    // The result names the lesson's teacher although the drop was on a class row, and it does so
    // for refused drops too.
    EXPECT_EQ(res.hojoRow, t);
    // The grab is used up by the drop whatever the verdict, which is why every round grabs again.
    EXPECT_EQ(GrabInfo.Class, 0);
  }
}

TEST_F(Tenaosi, FixedDuplicateAskedYesPlacesFixedNoChangesNothing) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  stub(25);
  // No is tried first because it must leave the lesson at day 1, period 1, where the second round
  // grabs it. After Yes it stands at day 2, period 2.
  for (MsgAnswer a : {MsgAnswer::No, MsgAnswer::Yes}) {
    // The answer is queued before the drop, since the question is asked and answered inside the
    // call.
    dialogs.msgAnswers.push_back(a);
    const int32_t depth = gUndo.ItteDepth;
    ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
    const DropResult res = drop(kRowClass, c, 2, 2);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text,
              "確定授業があります。ここに確定授業として重複配置しますか？　確定授業として重複配置すると同時展開と同様に扱われます。");
    EXPECT_EQ(dialogs.shown.back().buttons, MsgButtons::YesNo);
    if (a == MsgAnswer::No) {
      EXPECT_EQ(res.end, DropEnd::NoAction);
      EXPECT_EQ(gUndo.ItteDepth, depth);
      EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1}));
    } else {
      EXPECT_EQ(res.end, DropEnd::Duplicated);
      EXPECT_EQ(gUndo.ItteDepth, depth + 1);
      EXPECT_EQ(at(J(j)), (std::vector<int>{2, 2}));
      // Yes changes the state of the piece as well as its slot: it becomes a fixed lesson, as the
      // question announced.
      EXPECT_EQ(J(j).Stat[1], 20);
    }
  }
}

TEST_F(Tenaosi, MasksBusyOwnPlaceAndOwnNameCell) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  stub(0);
  const int32_t depth = gUndo.ItteDepth;

  // A grab is still possible while a run is active. The drop is what holds back, without a message
  // and without a step.
  gData.BusyState = kBusyRun;
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  EXPECT_EQ(drop(kRowClass, c, 2, 2).end, DropEnd::Ignored);
  gData.BusyState = kBusyIdle;
  EXPECT_TRUE(dialogs.shown.empty());

  // Cell 0,0 of the mask grid acts as the switch for the whole grid, and the slot's own cell says
  // whether that slot is masked. Both must be set for the refusal.
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 2) = 1;
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  EXPECT_EQ(drop(kRowClass, c, 2, 2).end, DropEnd::Refused);
  EXPECT_EQ(dialogs.messages().back(), "提案マスクされています");
  // Turning the switch off is enough: the mark at 2,2 stays, and the next drop there is refused
  // for the class mask instead.
  gOpt.OptMaskGrid.at(0, 0) = 0;

  // The grab has to come before the mask, because a masked piece cannot be grabbed at all. This
  // reaches the drop's own mask check, which the grab cannot stand in for.
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  gOpt.OPTMASKC = 1;
  gData.ClassTbl[c].Mask = 1;  // masked after the grab
  EXPECT_EQ(drop(kRowClass, c, 2, 2).end, DropEnd::Refused);
  EXPECT_EQ(dialogs.messages().back(), "クラスマスクされています");
  gData.ClassTbl[c].Mask = 0;

  const std::size_t shown = dialogs.shown.size();
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  // Dropping a block where it already stands is no move, so no step is opened and no text is
  // shown.
  EXPECT_EQ(drop(kRowClass, c, 1, 1).end, DropEnd::OwnPlace);
  EXPECT_FALSE(sKomaGrab(kRowClass, c, 1, 0, 0, 0));  // the name cell grabs nothing
  // The depth has not changed over the ignored, refused and own-place drops, so none of them left
  // an empty undo step behind.
  EXPECT_EQ(gUndo.ItteDepth, depth);
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1}));

  // Dropped on its own row's name cell: taken off in one undo step.
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  // The 0,0 cell of the block's own row acts as taking it off the timetable. It is reported as a
  // move, although the result is a remaining piece. The auxiliary rules treat the same cell
  // differently.
  EXPECT_EQ(drop(kRowClass, c, 0, 0).end, DropEnd::Moved);
  EXPECT_EQ(at(J(j)), (std::vector<int>{0, 0}));
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  EXPECT_EQ(dialogs.shown.size(), shown);
  // A row beyond the last is no place.
  placeJ(j, 1, 1, 1);
  rebuild();
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  // There is one class, so c + 1 is a row past the end of the list.
  EXPECT_EQ(drop(kRowClass, c + 1, 2, 2).end, DropEnd::NotLocated);
}

TEST_F(Tenaosi, OneUndoRestoresTheMovedAndThePushedOutBlocks) {
  const int c = addClass(), r1 = addRoom(), r2 = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  const int a = addJyugyo(c, r1, l, t1, {1});
  const int b = addJyugyo(c, r2, l, t2, {2});
  placeJ(a, 1, 1, 1);
  // The second lesson covers periods 3 and 4 of day 2. The drop at period 4 meets its later piece,
  // so the whole block has to be found and pushed out from there.
  placeJ(b, 1, 2, 3);
  rebuild();
  gOpt.ONAJI = 0;
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  int16_t f = 0, p = 0;
  // No verdict is stubbed in this test: the 20 comes from the real search and is one of the codes
  // that allow a move.
  ASSERT_TRUE(sDragTeian(f, p));
  ASSERT_EQ(gRiyuGrid[slotIndex(2, 4)], 20);
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  EXPECT_EQ(drop(kRowClass, c, 2, 4).end, DropEnd::Moved);
  EXPECT_EQ(at(J(a)), (std::vector<int>{2, 4}));
  EXPECT_EQ(at(J(b)), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(J(b).Stat[1], 11);  // states kept
  // The move and the push-out share one undo step. If they had a step each, this single undo would
  // bring back one lesson and leave the other changed.
  sItteModosu();
  EXPECT_EQ(at(J(a)), (std::vector<int>{1, 1}));
  EXPECT_EQ(at(J(b)), (std::vector<int>{2, 3, 2, 4}));
}

TEST_F(Tenaosi, CtrlGrabOfALaterPieceMovesTheBlockWhereItsPieceLands) {
  const int c = addClass(), r = addRoom(), r2 = addRoom(), l = addSubject(), t = addTeacher(), t2 = addTeacher();
  const int j = addJyugyo(c, r, l, t, {3});
  const int before = addJyugyo(c, r2, l, t2, {1});
  const int inside = addJyugyo(c, r2, l, t2, {1});
  placeJ(j, 1, 1, 2);       // periods 2..4
  placeJ(before, 1, 2, 2);  // outside the landing periods
  placeJ(inside, 1, 2, 5);
  rebuild();
  gOpt.ONAJI = 0;
  // Pressed piece 3 with Ctrl and dropped at period 2: the block would start at 0.
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 4, 2));
  // The block starts at the drop period minus (KomaHead - 1). Dropped at period 2 that is 2 - 2 =
  // 0, before the first period, so the drop is refused. Dropped at period 5 it is 5 - 2 = 3, and
  // the block fills periods 3 to 5.
  ASSERT_EQ(GrabInfo.KomaHead, 3);
  EXPECT_EQ(drop(kRowClass, c, 2, 2).end, DropEnd::Refused);
  EXPECT_EQ(dialogs.messages().back(), "ここには授業が入りません");
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 2, 1, 3, 1, 4}));
  // Dropped at period 5: pieces at 3, 4, 5; only the occupant there leaves.
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 4, 2));
  EXPECT_EQ(drop(kRowClass, c, 2, 5).end, DropEnd::Moved);
  EXPECT_EQ(at(J(j)), (std::vector<int>{2, 3, 2, 4, 2, 5}));
  // This lesson shares the class and stands at period 2, the cell just before the landing block.
  // It would be pushed out if the start were worked out wrongly by one.
  EXPECT_EQ(at(J(before)), (std::vector<int>{2, 2}));
  EXPECT_EQ(at(J(inside)), (std::vector<int>{0, 0}));
}

// --- move list ---------------------------------------------------------

TEST_F(Tenaosi, MoveListPushesWhatStandsInTheWayOnce) {
  const int c1 = addClass(), c2 = addClass(), c3 = addClass(), l = addSubject();
  const int t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  const int rFull = addRoom(1), rFixed = addRoom(1), rTwo = addRoom(2), rTeam = addRoom(2), rOther = addRoom();
  const int mover = addJyugyo(c1, rOther, l, t1, {2});      // moved from day 1, periods 1..2
  const int byClass = addJyugyo(c1, rOther, l, t2, {1});    // day 2 period 1
  const int byTeach = addJyugyo(c2, 0, l, t1, {1});         // day 2 period 2
  placeJ(mover, 1, 1, 1);
  placeJ(byClass, 1, 2, 1);
  placeJ(byTeach, 1, 2, 2);
  // Day 3: a full room of capacity 1 with a normal occupant.
  const int full = addJyugyo(c2, rFull, l, t3, {1});
  placeJ(full, 1, 3, 1);
  // Day 4: full room with only a fixed occupant.
  const int fixedIn = addJyugyo(c3, rFixed, l, t3, {1});
  placeJ(fixedIn, 1, 4, 1, true);
  // Day 5: room of capacity 2 holding one lesson.
  const int half = addJyugyo(c2, rTwo, l, t3, {1});
  placeJ(half, 1, 5, 1);
  rebuild();

  // Builds the move list for one lesson and returns the record numbers of what must leave. The
  // room given is written into the lesson and stays there for later calls, so each call sets it
  // again and rebuilds before the list is made.
  auto list = [&](int idx, int room, int day, int period) {
    J(idx).Room = static_cast<int16_t>(room);
    rebuild();
    KomaNode q = CheckTest::req(1, idx, 1);
    // The request carries both the present slot and the target, which lets the list tell the
    // block's own pieces from those standing in its way.
    q.Day = J(idx).Day[1];
    q.Period = J(idx).Period[1];
    q.TDay = static_cast<int16_t>(day);
    q.TPeriod = static_cast<int16_t>(period);
    sOsidasiListSET(q);
    std::vector<int> out;
    // Entry 1 is the block being moved, so what it pushes out starts at 2. An IdoCount of 1
    // therefore means that nothing is in the way.
    for (int i = 2; i <= IdoCount; ++i) out.push_back(IdoList[i].Idx);
    return out;
  };
  // The two-period block lands on periods 1 and 2. Period 1 is held by a lesson of its class and
  // period 2 by one of its teacher, so both are listed, in period order.
  EXPECT_EQ(list(mover, rOther, 2, 1), (std::vector<int>{byClass, byTeach}));
  // Starting at period 2 of day 1, the block would cover periods 2 and 3, while its own second
  // piece stands at period 2. It must not push itself out.
  EXPECT_EQ(list(mover, rOther, 1, 2), (std::vector<int>{}));  // overlaps its own place
  // The occupant has another class and another teacher, so the full room is the one reason it is
  // listed.
  EXPECT_EQ(list(mover, rFull, 3, 1), (std::vector<int>{full}));
  // A fixed occupant is not listed for the room's sake, even though the room is full.
  EXPECT_EQ(list(mover, rFixed, 4, 1), (std::vector<int>{}));
  // One of the two places is free, so the occupant can stay.
  EXPECT_EQ(list(mover, rTwo, 5, 1), (std::vector<int>{}));

  // With IDOSEL a room occupant carries a room of more than one place.
  gOpt.IDOSEL = 1;
  const int other = addJyugyo(c3, rTwo, l, t2, {1});
  placeJ(other, 1, 5, 1);
  // A second lesson now fills the room, so one occupant has to go. The entry carries the room and
  // its capacity, which marks it as one that could be exchanged for another occupant.
  EXPECT_EQ(list(mover, rTwo, 5, 1), (std::vector<int>{half}));
  EXPECT_EQ(IdoList[2].RoomCap, 2);
  EXPECT_EQ(IdoList[2].Room, rTwo);
  // A class collision that uses the full room: no further room occupant.
  J(other).Class = static_cast<int16_t>(c1);
  // The lesson now in the mover's class has to leave anyway, and that frees a place in the room.
  // Listing a room occupant on top would push out one lesson too many.
  EXPECT_EQ(list(mover, rTwo, 5, 1), (std::vector<int>{other}));
  J(other).Class = static_cast<int16_t>(c3);

  // Group: a team in one room for one class needs one place; two classes two.
  const int team = addGroup({row(c3, rTeam, l, t2, {1}), row(c3, rTeam, l, t3, {1})}, {1});
  // Two classes in the room need two places, so the lesson standing there has to leave.
  const int pair = addGroup({row(c2, rTeam, l, t2, {1}), row(c3, rTeam, l, t3, {1})}, {1});
  const int lone = addJyugyo(c1, rTeam, l, t1, {1});
  placeJ(lone, 1, 3, 6);
  rebuild();
  // Requests for groups use kind 2. The groups are not placed, so the request names a target but
  // no present slot.
  auto listS = [&](int g) {
    KomaNode q = CheckTest::req(2, g, 1);
    q.TDay = 3;
    q.TPeriod = 6;
    sOsidasiListSET(q);
    std::vector<int> out;
    for (int i = 2; i <= IdoCount; ++i) out.push_back(IdoList[i].Idx);
    return out;
  };
  EXPECT_EQ(listS(team), (std::vector<int>{}));
  EXPECT_EQ(listS(pair), (std::vector<int>{lone}));
  // A member row without teacher or room pushes no teacher or room occupant.
  S(pair).Rows[1] = row(c2, 0, l, 0, {1});
  S(pair).Rows[2] = row(c2, 0, l, 0, {1});
  // What is left of the group is one class, which the lesson in the slot does not share. No
  // rebuild is needed after editing the rows, as the group stands in no slot.
  EXPECT_EQ(listS(pair), (std::vector<int>{}));
}

// --- change by drop ----------------------------------------------------

TEST_F(Tenaosi, DropOnAnotherRowChangesTheItem) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  const int j = addJyugyo(c, r, l, t1, {1});
  placeJ(j, 1, 1, 2);
  rebuild();
  stub(0);

  // No: nothing, no undo step.
  dialogs.msgAnswers.push_back(MsgAnswer::No);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 1, 2, 0));
  // The drop is on another teacher's row, so the question is about changing the teacher. Declining
  // it is an outcome of its own and opens no step.
  EXPECT_EQ(drop(kRowTeach, t2, 3, 3).end, DropEnd::Declined);
  EXPECT_EQ(dialogs.shown.back().text, "授業の受け持ち先生や対象クラスまたは使用教室を変更しますか？");
  EXPECT_EQ(dialogs.shown.back().title, "ＡＩ手直し");
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(J(j).Teach, t1);

  // Yes: the teacher changes, the piece keeps its slot.
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 1, 2, 0));
  // For a placed piece the row decides and the cell does not: it was dropped at day 3, period 3
  // and stays at day 1, period 2.
  EXPECT_EQ(drop(kRowTeach, t2, 3, 3).end, DropEnd::Changed);
  EXPECT_EQ(J(j).Teach, t2);
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 2}));
  EXPECT_EQ(gUndo.ItteDepth, 1);

  // A group of two teachers, no split: the grabbed teacher's rows change.
  const int g = addGroup({row(c, r, l, t1, {1}), row(c, 0, l, t2, {1})}, {1});
  placeS(g, 1, 2, 1);
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 2, 1, 0));
  EXPECT_EQ(drop(kRowTeach, t3, 4, 4).end, DropEnd::Changed);
  // The change follows the teacher that was grabbed. The row of the other teacher in the same
  // group keeps its own.
  EXPECT_EQ(S(g).Rows[1].Teach, t3);
  EXPECT_EQ(S(g).Rows[2].Teach, t2);

  // A remaining piece changes hands, then goes to the slot: two undo steps.
  const int rest = addJyugyo(c, r, l, t1, {1});
  rebuild();
  // A remaining piece has no slot to keep, so after the change of teacher it goes on to the cell
  // it was dropped on. Undoing everything therefore takes two undos, one for the move and one for
  // the change.
  ASSERT_TRUE(grabRemaining(0, rest, 0));
  const int32_t depth = gUndo.ItteDepth;
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(drop(kRowTeach, t3, 5, 6).end, DropEnd::Moved);
  EXPECT_EQ(J(rest).Teach, t3);
  EXPECT_EQ(at(J(rest)), (std::vector<int>{5, 6}));
  EXPECT_EQ(gUndo.ItteDepth, depth + 2);
}

TEST_F(Tenaosi, ShiftOrCtrlSplitsThePartThatChangesHands) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  gOpt.GCSFLGS = 5;
  stub(0);
  // Shift on a lesson of three singles: the grabbed block alone changes teacher.
  const int j = addJyugyo(c, r, l, t1, {1, 1, 1});
  J(j).KomaMark = marks({1, 2, 3});
  placeJ(j, 1, 1, 1);
  placeJ(j, 2, 2, 1);
  placeJ(j, 3, 3, 1);
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  // The press is on day 2, which is piece 2 of the three singles, with Shift held.
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 2, 1, 1));
  EXPECT_EQ(drop(kRowTeach, t2, 4, 4).end, DropEnd::Changed);
  // A split of a lesson appends a new record for the part that changes hands, and the old one
  // shrinks from three pieces to two. The old record keeps its number, so indexes held elsewhere
  // still point at the remaining part.
  ASSERT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(J(j).Teach, t1);
  EXPECT_EQ(J(j).KomaCnt, 2);
  EXPECT_EQ(J(2).Teach, t2);
  EXPECT_EQ(J(2).KomaCnt, 1);
  EXPECT_EQ(at(J(2)), (std::vector<int>{2, 1}));  // the split piece keeps its slot

  // Ctrl on a piece of a two-period block: that piece alone.
  const int k = addJyugyo(c, r, l, t1, {2});
  J(k).KomaMark = marks({1, 2});
  placeJ(k, 1, 4, 1);
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  // The press hits period 2 of the block, piece 2. With Ctrl that piece alone is cut off, where
  // Shift would have taken the block.
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 4, 2, 2));
  EXPECT_EQ(drop(kRowTeach, t2, 5, 5).end, DropEnd::Changed);
  // The earlier split already made two lessons and this one is the third, so the new part becomes
  // number 4.
  ASSERT_EQ(gData.JyugyoCnt, 4);
  EXPECT_EQ(J(k).KomaCnt, 1);
  EXPECT_EQ(J(k).Teach, t1);
  EXPECT_EQ(J(4).Teach, t2);
  EXPECT_EQ(J(4).KomaCnt, 1);
  EXPECT_EQ(at(J(4)), (std::vector<int>{4, 2}));
  // Both halves keep their slots: the old lesson stays at period 1 and the new one at period 2,
  // now with different teachers.
  EXPECT_EQ(at(J(k)), (std::vector<int>{4, 1}));
}

TEST_F(Tenaosi, ShiftSplitOfAGroupMovesTheGrabbedBlockToANewMemberRow) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  gOpt.GCSFLGS = 5;
  stub(0);
  const int g = addGroup({row(c, r, l, t1, {1, 2})}, {1, 1});
  placeS(g, 1, 1, 1);
  placeS(g, 2, 2, 1);
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 1, 1, 1));
  EXPECT_EQ(drop(kRowTeach, t2, 3, 3).end, DropEnd::Changed);
  // A group is split by adding a member row, not by making a new group. The pieces stay shared and
  // the marks say who takes part in which.
  ASSERT_EQ(S(g).RowCnt, 2);
  EXPECT_EQ(S(g).Rows[1].Teach, t1);
  // The mark of piece 1 moves from row 1 to the new row, so after the split each piece is taught
  // by one of the two teachers. A full-width space stands for no mark.
  EXPECT_EQ(S(g).Rows[1].KomaMark.charAt(1), "　");
  EXPECT_EQ(S(g).Rows[1].KomaMark.charAt(2), "○");
  EXPECT_EQ(S(g).Rows[2].Teach, t2);
  EXPECT_EQ(S(g).Rows[2].KomaMark.charAt(1), "○");
  EXPECT_EQ(S(g).Rows[2].KomaMark.charAt(2), "　");
  EXPECT_EQ(S(g).Day[1], 1);  // stays placed, now taught by the new teacher
  // The test calls no rebuild after the drop, so this count shows that the drop itself brought the
  // slot records up to date.
  EXPECT_EQ(gData.KomaSlotT[t2][slotIndex(1, 1)].SlotCnt, 1);
}

TEST_F(Tenaosi, ShiftSplitOfARowOfOnlyTheGrabbedBlockChangesTheRowWholeCtrlSplitsThePiece) {
  // Expected outcome for one modifier key: the number of member rows afterwards and which pieces
  // row 1 still takes part in.
  struct Case {
    int shift;
    int rows;
    const char* kept;  // row 1's marks of pieces 1 and 2 afterwards
  };
  // With Shift the grabbed block is all that row 1 teaches, so splitting it off would leave a row
  // without marks, and the row changes teacher in place instead. With Ctrl piece 1 is cut off and
  // row 1 keeps piece 2, so a second row appears.
  for (const Case k : {Case{1, 1, "○○"}, Case{2, 2, "　○"}}) {
    SCOPED_TRACE(k.shift);
    // Each case needs a fresh school, and the reset also discards what SetUp prepared. The undo,
    // week and option settings are therefore repeated here.
    resetGlobals();
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
    gOpt.GCSFLG = gOpt.GCSFLG2 = 5;
    const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
    gOpt.GCSFLGS = 5;
    stub(0);
    const int g = addGroup({row(c, r, l, t1, {1, 2})}, {2});  // one block of two
    placeS(g, 1, 1, 1);
    rebuild();
    dialogs.msgAnswers.push_back(MsgAnswer::Yes);
    ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 1, 1, k.shift));
    EXPECT_EQ(drop(kRowTeach, t2, 3, 3).end, DropEnd::Changed);
    ASSERT_EQ(S(g).RowCnt, k.rows);
    EXPECT_EQ(std::string(S(g).Rows[1].KomaMark.charAt(1)) + std::string(S(g).Rows[1].KomaMark.charAt(2)), k.kept);
    // The new teacher is looked for in the last row, which is row 1 itself when the row changed
    // whole and row 2 when it was split.
    EXPECT_EQ(S(g).Rows[k.rows].Teach, t2);
    // The mask 0b110 covers bits 1 and 2, the marks of the two pieces. A row with neither would be
    // a leftover that teaches nothing.
    for (int m = 1; m <= S(g).RowCnt; ++m) EXPECT_NE(fKomaMarkBits(S(g).Rows[m].KomaMark) & 0b110u, 0u) << "row " << m;
  }
}

TEST_F(Tenaosi, AFullRoomOffersOnlyItsOwnOccupantsNotTheBlockBeingMoved) {
  const int c1 = addClass(), c2 = addClass(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  const int two = addRoom(2);
  gOpt.IDOSEL = 1;
  stub(0);
  const int occ = addJyugyo(c2, two, l, t2, {1});
  const int mover = addJyugyo(c1, two, l, t1, {2});
  // This lesson stands at period 2 and the mover at periods 1 and 2, so the room's two places are
  // both taken at period 2, one of them by the mover itself.
  placeJ(occ, 1, 1, 2);
  placeJ(mover, 1, 1, 1);  // periods 1 and 2: the room is full at period 2
  rebuild();
  ScriptedRoomPushChooser chooser;
  ScopedRoomPushChooser scoped(&chooser);
  ASSERT_TRUE(sKomaGrab(kRowClass, c1, 1, 1, 1, 0));
  // Moving on by one period overlaps the mover's own second piece. If the mover were offered as an
  // occupant too, there would be two to choose from and the chooser would open.
  EXPECT_EQ(drop(kRowClass, c1, 1, 2).end, DropEnd::Moved);  // one period on
  EXPECT_TRUE(chooser.shown.empty()) << "the room's one other occupant needs no choice";
  EXPECT_EQ(at(J(mover)), (std::vector<int>{1, 2, 1, 3}));
  EXPECT_EQ(J(occ).Day[1], 0);
  // After the drop the mover is alone in the room at period 2, since the other lesson was taken
  // off.
  EXPECT_EQ(gData.KomaSlotR[two][slotIndex(1, 2)].SlotCnt, 1);
}

// The editor lets a group grow to 50 member rows, beyond what a split may
// reach: a group of 45 rows made there is placed, pushed out, refused a
// split, and saved and read back whole.
TEST_F(Tenaosi, AGroupOfFortyFiveRowsFromTheEditorWorksEverywhere) {
  const int c1 = addClass(), c2 = addClass(), c3 = addClass(), r = addRoom(), l = addSubject();
  std::vector<int> t;
  // One teacher more than there are rows: t[m - 1] belongs to row m, and the 46th is kept free as
  // the target of the split further down.
  for (int m = 1; m <= 46; ++m) t.push_back(addTeacher());
  const int g = addGroup({row(c1, r, l, t[0], {1, 2})}, {1, 1});
  for (int m = 2; m <= 45; ++m) {
    ASSERT_TRUE(sSJyuAppendRow(static_cast<int16_t>(g), m)) << m;
    SRow& x = S(g).Rows[m];
    // Odd rows get the first class and even rows the second, which is why row 44 is expected in
    // the second class after loading.
    x.Class = static_cast<int16_t>(m % 2 ? c1 : c2);
    x.Room = static_cast<int16_t>(r);
    x.Lesson = static_cast<int16_t>(l);
    x.Teach = static_cast<int16_t>(t[m - 1]);
  }
  ASSERT_EQ(S(g).RowCnt, 45);
  placeS(g, 1, 1, 1);
  rebuild();
  // Every row enters the slot records, the last one too.
  EXPECT_EQ(gData.KomaSlotT[t[44]][slotIndex(1, 1)].SlotCnt, 1);

  // Push-out: a lesson of the 45th row's teacher moved there pushes the group out.
  const int j = addJyugyo(c3, 0, l, t[44], {1});
  rebuild();
  KomaNode q = CheckTest::req(1, j, 1);
  q.TDay = 1;
  q.TPeriod = 1;
  sOsidasiListSET(q);
  // Two entries: the lesson being moved and the group, listed once although it has 45 rows in the
  // slot.
  ASSERT_EQ(IdoCount, 2);
  EXPECT_EQ(IdoList[2].Kind, 2);
  EXPECT_EQ(IdoList[2].Idx, g);

  // Split: refused, the group keeps its rows.
  gOpt.GCSFLGS = 5;
  stub(0);
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t[44], 1, 1, 1, 1));
  // The verdict is stubbed to allow the move and the question is answered with Yes, so the row
  // limit is what remains to refuse the drop.
  EXPECT_EQ(drop(kRowTeach, t[45], 3, 3).end, DropEnd::Refused);
  EXPECT_EQ(dialogs.shown.back().text, "これ以上分割できません。処理を中断します");
  EXPECT_EQ(S(g).RowCnt, 45);
  EXPECT_EQ(S(g).Rows[45].Teach, t[44]);

  // Save and read back.
  const std::string path = ::testing::TempDir() + "rows45.hme";
  ASSERT_EQ(fDataSave(path), 0);
  // Loading replaces the data in place, so the checks below read what came from the file and not
  // what was built above.
  ASSERT_EQ(fDataLoad(path), 0);
  // Deleted before the checks so that a failing one does not leave the file behind.
  std::remove(path.c_str());
  ASSERT_EQ(S(g).RowCnt, 45);
  EXPECT_EQ(S(g).Rows[45].Teach, t[44]);
  EXPECT_EQ(S(g).Rows[44].Class, c2);
  EXPECT_EQ(S(g).Day[1], 1);
  // The slot records are there straight after loading, with no rebuild by the test.
  EXPECT_EQ(gData.KomaSlotT[t[44]][slotIndex(1, 1)].SlotCnt, 1);

  // The editor goes on to 50 rows and no further.
  for (int m = 46; m <= 50; ++m) EXPECT_TRUE(sSJyuAppendRow(static_cast<int16_t>(g), m)) << m;
  EXPECT_FALSE(sSJyuAppendRow(static_cast<int16_t>(g), 51));
  EXPECT_EQ(S(g).RowCnt, 50);
}

TEST_F(Tenaosi, GroupSplitRefusedAtFortyRowsLeavesARemainingBlockUnplaced) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  gOpt.GCSFLGS = 5;
  stub(0);
  const int g = addGroup({row(c, r, l, t1, {1, 2})}, {1, 1});
  // The row count is set directly and rows 2 to 40 get no teacher, room or marks. Row 1 is
  // therefore the only one taking part in the pieces, and a new row would be number 41.
  S(g).RowCnt = 40;
  for (int m = 2; m <= 40; ++m) S(g).Rows[m] = row(c, 0, l, 0, {});
  rebuild();
  // Kind 1 is a group in this list, and the last argument picks the entry of member row 1.
  ASSERT_TRUE(grabRemaining(1, g, 1, 1));
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(drop(kRowTeach, t2, 2, 2).end, DropEnd::Refused);
  EXPECT_EQ(dialogs.shown.back().text, "これ以上分割できません。処理を中断します");
  EXPECT_EQ(dialogs.shown.back().title, "分割可能数を超過しました");
  EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::Exclamation);
  // The stubbed verdict would have let the block be placed at day 2, period 2. That it is still
  // unplaced shows that a refused split ends the whole drop.
  EXPECT_EQ(S(g).Day[1], 0);
  EXPECT_EQ(S(g).Day[2], 0);
  EXPECT_EQ(S(g).RowCnt, 40);
}

// --- the remaining-piece strip -----------------------------------------

TEST_F(Tenaosi, StripPicksUpAndAPlacedBlockDroppedOnItIsTakenOff) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {2, 1});
  placeJ(j, 1, 1, 1);
  rebuild();
  sNokoriListSET();
  // Blocks count here, not pieces: the two-period block is placed and the single one is left,
  // which makes one entry.
  ASSERT_EQ(gData.NokoriList[0].Idx, 1);
  // Asking for an entry past the end fails and leaves the grab empty.
  EXPECT_FALSE(sNokoriGrab(2, 0));
  EXPECT_EQ(GrabInfo.Class, 0);
  ASSERT_TRUE(sNokoriGrab(1, 0));
  EXPECT_EQ(GrabInfo.RowAxis, kRowNokori);
  // The remaining block starts at piece 3, as pieces 1 and 2 form the placed block. A day of 0
  // marks it as having no slot.
  EXPECT_EQ(GrabInfo.FirstKoma, 3);
  EXPECT_EQ(GrabInfo.Day, 0);
  EXPECT_EQ(SelInfo.Index, j);

  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 2, 0));
  const DropResult res = sNokoriDrop(kRowClass);
  EXPECT_EQ(res.hojoRow, t);
  // The press was on the second piece, yet both pieces of the block are taken off. The block that
  // was already remaining stays as it was.
  EXPECT_EQ(at(J(j)), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(J(j).Stat[1], 11);
  EXPECT_EQ(J(j).Stat[2], 13);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(GrabInfo.Class, 0);
  sItteModosu();
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1, 1, 2, 0, 0}));
}

// --- room-change guide -------------------------------------------------

TEST_F(Tenaosi, RoomGuideMarksFollowTheVerdictTable) {
  // The lesson has two singles, on day 1 and day 2. The blocker fills the second room at the day 2
  // slot, so at the slot under test one room is free and the other taken.
  const int c = addClass(), own = addRoom(), freeRoom = addRoom(), fullRoom = addRoom(), l = addSubject(),
            t = addTeacher();
  const int j = addJyugyo(c, own, l, t, {1, 1});
  const int blocker = addJyugyo(addClass(), fullRoom, l, addTeacher(), {1});
  placeJ(j, 1, 1, 1);
  placeJ(j, 2, 2, 1);
  placeJ(blocker, 1, 2, 1);
  rebuild();
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0));
  gOpt.GCSFLGDG = 5;
  struct Case {
    // One row of the table: the verdict in the slot, the proposal mode, the push-out option, the
    // room asked about and the mark expected for it.
    int code, context, osidasi, room, mark;
  };
  const int at = slotIndex(2, 1);
  // Some codes depend on more than the verdict. Code 30 gives 10 for the free room and 25 for the
  // full one, code 24 gives 22 in mode 5 but 25 in mode 1, and code 27 gives 18 or 3 depending on
  // OSIDASI.
  for (const Case k : {Case{0, 2, 1, freeRoom, 10},   Case{10, 2, 1, freeRoom, 33},  Case{20, 2, 1, freeRoom, 18},
                       Case{22, 1, 1, freeRoom, 26},  Case{21, 2, 1, own, 0},        Case{62, 2, 1, freeRoom, 10},
                       Case{63, 2, 1, fullRoom, 25},  Case{24, 5, 1, freeRoom, 22},  Case{24, 1, 1, freeRoom, 25},
                       Case{25, 2, 1, freeRoom, 6},   Case{27, 2, 0, freeRoom, 18},  Case{27, 2, 1, freeRoom, 3},
                       Case{30, 2, 1, freeRoom, 10},       Case{30, 2, 1, fullRoom, 25},  Case{31, 2, 1, freeRoom, 34},
                       Case{42, 2, 1, freeRoom, 34},  Case{35, 2, 1, freeRoom, 35},  Case{52, 2, 1, freeRoom, 24},
                       Case{99, 2, 1, freeRoom, 0},   Case{34, 2, 1, freeRoom, 34},  Case{54, 2, 1, freeRoom, 24},
                       Case{98, 2, 1, freeRoom, 0}}) {
    // Written anew for every row, because the guide may change the verdict in the grid and the
    // next case would then start from another code.
    gRiyuGrid[at] = static_cast<int16_t>(k.code);
    TeianMode = static_cast<int16_t>(k.context);
    gOpt.OSIDASI = static_cast<int16_t>(k.osidasi);
    EXPECT_EQ(fRoomGuideMark(k.room, 2, 1, 1, j), k.mark) << k.code << " " << k.context << " " << k.room;
  }
  // 24 outside a move turns the verdict into 21.
  gRiyuGrid[at] = 24;
  TeianMode = 1;
  fRoomGuideMark(freeRoom, 2, 1, 1, j);
  // Asking for a mark is thus not a pure read: it writes to the shared verdict grid, and code that
  // reads the slot afterwards sees the new value.
  EXPECT_EQ(gRiyuGrid[at], 21);
  // Only the grabbed slot and the lesson's own slots; only with the option on.
  gRiyuGrid[slotIndex(3, 1)] = 0;
  // The verdict here is 0, which gives 10 in the lesson's own slots. Day 3 is neither the grabbed
  // slot nor one of the lesson's, so no mark is given.
  EXPECT_EQ(fRoomGuideMark(freeRoom, 3, 1, 1, j), 0);
  gRiyuGrid[slotIndex(1, 1)] = 0;
  EXPECT_EQ(fRoomGuideMark(freeRoom, 1, 1, 1, j), 10);
  gOpt.GCSFLGDG = 0;
  EXPECT_EQ(fRoomGuideMark(freeRoom, 1, 1, 1, j), 0);
}

}  // namespace
}  // namespace hm

// --- the auxiliary grids' rules and the drop's mended paths -------------

namespace hm {
namespace {

using namespace school;

// Inherits the set-up and helpers and adds a drop under the auxiliary rules. The plain drop stays
// available, so one test can compare both sets of rules.
class TenaosiAux : public Tenaosi {
protected:
  // Sets the one flag that selects the auxiliary rules and uses lane 1 throughout.
  static DropResult dropAux(int view, int entity, int day, int period) {
    return sKomaDrop(DropPlace{view, entity, 1, day, period}, DropRules{.aux = true});
  }
};

TEST_F(TenaosiAux, VerdictsThatDifferFromTheOverviewGrid) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  struct Case {
    int code, osidasi;
    std::string text;
    bool moves;
  };
  // Code 42 is refused silently here but with a text on the overview grid, and code 39 has another
  // wording. Codes 27 and 0 end as they do there.
  for (const Case& k : {Case{42, 1, "", false}, Case{39, 1, "同じクラスの授業がこの日にあります", false},
                        Case{27, 0, "", true}, Case{27, 1, "選択授業があります", false}, Case{37, 1, "", false},
                        Case{54, 1, "", false}, Case{0, 1, "", true}}) {
    placeJ(j, 1, 1, 1);
    rebuild();
    gOpt.OSIDASI = static_cast<int16_t>(k.osidasi);
    stub(k.code);
    dialogs.shown.clear();
    ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0, false));
    dropAux(kRowClass, c, 3, 4);
    EXPECT_EQ(at(J(j)), (k.moves ? std::vector<int>{3, 4} : std::vector<int>{1, 1})) << k.code;
    ASSERT_EQ(dialogs.shown.size(), k.text.empty() ? 0u : 1u) << k.code;
    if (!k.text.empty()) {
      EXPECT_EQ(dialogs.shown[0].text, k.text);
    }
  }
}

TEST_F(TenaosiAux, DropOnACellWithoutSlotOrOfNoRecordChangesNothing) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {2});
  placeJ(j, 1, 2, 3);
  rebuild();
  stub(0);
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 2, 3, 0, false));
  // The overview rules take a block off when it is dropped on its own row's 0,0 cell. Under the
  // auxiliary rules the same drop does nothing.
  EXPECT_EQ(dropAux(kRowClass, c, 0, 0).end, DropEnd::NoAction);
  EXPECT_EQ(at(J(j)), (std::vector<int>{2, 3, 2, 4}));
  EXPECT_EQ(gUndo.ItteDepth, 0);
  // A grab that names no lesson or group: nothing written, record 0 included.
  const JyugyoRec zero = J(0);
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 2, 3, 0));
  GrabInfo.Index = 0;
  EXPECT_EQ(drop(kRowClass, c, 4, 1).end, DropEnd::NoAction);
  GrabInfo = {};
  // The index and class are valid, so the kind, neither 1 nor 2, is what has to stop the drop.
  GrabInfo.Kind = 3;
  GrabInfo.Index = static_cast<int16_t>(j);
  GrabInfo.Class = static_cast<int16_t>(c);
  EXPECT_EQ(drop(kRowClass, c, 4, 1).end, DropEnd::NoAction);
  EXPECT_EQ(at(J(j)), (std::vector<int>{2, 3, 2, 4}));
  EXPECT_EQ(J(0).Day, zero.Day);
  EXPECT_EQ(gUndo.ItteDepth, 0);
}

TEST_F(TenaosiAux, DropOnNoRowTellsTheProposalMaskAndForgetsTheGrabOnlyInTheTeacherList) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  stub(0);
  // A row that does not exist, and whether the piece is still held after the drop on it.
  struct Case {
    int view, entity;
    bool grabKept;
  };
  // Each list is tried with 0 or with one past its last entry. On the teacher list the grab is
  // dropped; elsewhere it survives, so the user could go on dragging the same piece.
  for (const Case k : {Case{kRowNone, 0, true}, Case{kRowClass, c + 1, true}, Case{kRowRoom, 0, true},
                       Case{kRowSubject, l + 1, true}, Case{kRowTeach, t + 1, false}, Case{kRowTeach, 0, false}}) {
    ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0, false));
    EXPECT_EQ(dropAux(k.view, k.entity, 2, 2).end, DropEnd::NotLocated) << k.view;
    EXPECT_EQ(GrabInfo.Index != 0, k.grabKept) << k.view;
    // The drop target is cleared in every case, also when the grab is kept.
    EXPECT_EQ(DropInfo.Index, 0) << k.view;
  }
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1}));
  // The proposal mask comes first, whatever the row.
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 2) = 1;
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0, false));
  // The same drop on no row gave NotLocated above. Refused shows that the mask is looked at before
  // the row is worked out.
  EXPECT_EQ(dropAux(kRowNone, 0, 2, 2).end, DropEnd::Refused);
  EXPECT_EQ(dialogs.messages().back(), "提案マスクされています");
  EXPECT_EQ(gUndo.ItteDepth, 0);
}

TEST_F(TenaosiAux, APushedOutFixedBlockBecomesARemainingPieceAndOneUndoRestores) {
  const int c = addClass(), r1 = addRoom(), r2 = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  const int mover = addJyugyo(c, r1, l, t1, {1});
  const int fixedIn = addJyugyo(c, r2, l, t2, {2});
  placeJ(mover, 1, 1, 1);
  placeJ(fixedIn, 1, 3, 1, true);
  rebuild();
  const JyugyoRec before = J(fixedIn);
  // Noted before the drop, because the lesson pushed out must raise the count by one, for its
  // block and not for its two pieces. The moved lesson goes from slot to slot and adds nothing.
  const int32_t left = gData.NokoriSuu;
  stub(0);
  ASSERT_TRUE(sKomaGrab(kRowClass, c, 1, 1, 1, 0, false));
  // Found through its second piece only.
  EXPECT_EQ(dropAux(kRowClass, c, 3, 2).end, DropEnd::Moved);
  EXPECT_EQ(at(J(fixedIn)), (std::vector<int>{0, 0, 0, 0}));
  // The fixed state is gone: 11 and 13 are the states an ordinary two-period block has after being
  // taken off through the strip.
  EXPECT_EQ(J(fixedIn).Stat[1], 11);
  EXPECT_EQ(J(fixedIn).Stat[2], 13);
  EXPECT_EQ(gData.NokoriSuu, left + 1);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  sItteModosu();
  rebuild();
  EXPECT_EQ(at(J(fixedIn)), at(before));
  // Undo must bring back the fixed state along with the slots, or the lesson would return as an
  // ordinary one.
  EXPECT_EQ(J(fixedIn).Stat[1], before.Stat[1]);
  EXPECT_EQ(at(J(mover)), (std::vector<int>{1, 1}));
}

TEST_F(TenaosiAux, MoveListRoomRulesOfTheAuxiliaryGrids) {
  const int c1 = addClass(), c2 = addClass(), c3 = addClass(), l = addSubject();
  const int t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  const int room = addRoom(1), rTeam = addRoom(2);
  // A two-period lesson of room `room`; at period 1 its class holds a lesson
  // of the same room, at period 2 the room holds a lesson of another class.
  const int mover = addJyugyo(c1, room, l, t1, {2});
  const int sameRoom = addJyugyo(c1, room, l, t2, {1});
  const int roomOnly = addJyugyo(c2, room, l, t3, {1});
  placeJ(sameRoom, 1, 2, 1);
  placeJ(roomOnly, 1, 2, 2);
  rebuild();
  // Takes the rule as a parameter so that the same request can be listed under both sets of room
  // rules and the results compared.
  auto list = [&](int kind, int idx, IdoRoomRule rule) {
    KomaNode q = CheckTest::req(static_cast<int16_t>(kind), idx, 1);
    q.TDay = 2;
    q.TPeriod = 1;
    sOsidasiListSET(q, rule);
    std::vector<int> out;
    for (int i = 2; i <= IdoCount; ++i) out.push_back(IdoList[i].Idx);
    return out;
  };
  // The same-room collision stops room entries for the later period too.
  EXPECT_EQ(list(1, mover, IdoRoomRule::Aux), (std::vector<int>{sameRoom}));
  // The overview rules judge the room period by period: the collision at period 1 settles that
  // period only, so the room's occupant at period 2 is listed as well.
  EXPECT_EQ(list(1, mover, IdoRoomRule::Overview), (std::vector<int>{sameRoom, roomOnly}));

  // A group takes the first normal occupant of a full room whatever its rows need.
  const int pair = addGroup({row(c2, rTeam, l, t2, {1}), row(c3, rTeam, l, t3, {1})}, {1});
  const int lone = addJyugyo(c1, rTeam, l, t1, {1});
  const int other = addJyugyo(c1, rTeam, l, t1, {1});
  placeJ(lone, 1, 2, 1);
  placeJ(other, 1, 2, 1);
  J(sameRoom).Class = static_cast<int16_t>(c3);
  // This lesson shares a teacher with the group, so it is taken off day 2 first. Otherwise it
  // would be listed for the teacher and hide the room rule under test.
  J(sameRoom).Day[1] = 0;
  rebuild();
  const std::vector<int> aux = list(2, pair, IdoRoomRule::Aux);
  // The group needs both places for its two classes, and two lessons hold them. The first one
  // alone is listed.
  EXPECT_EQ(aux, (std::vector<int>{lone}));
}

TEST_F(TenaosiAux, MoveListListsABlockOnceAndRoomChoiceOnlyForRoomsOfMorePlaces) {
  const int c1 = addClass(), c2 = addClass(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  const int one = addRoom(1), other = addRoom();
  const int mover = addJyugyo(c1, other, l, t1, {2});
  // Lesson x meets the mover's class in both periods of the target.
  const int x = addJyugyo(c1, 0, l, t2, {2});
  placeJ(x, 1, 2, 3);
  // A room of one place, full at day 3 period 1.
  const int full = addJyugyo(c2, one, l, t3, {1});
  placeJ(full, 1, 3, 1);
  rebuild();
  gOpt.IDOSEL = 1;
  auto list = [&](int day, int period) {
    KomaNode q = CheckTest::req(1, mover, 1);
    q.TDay = static_cast<int16_t>(day);
    q.TPeriod = static_cast<int16_t>(period);
    sOsidasiListSET(q, IdoRoomRule::Aux);
    std::vector<int> out;
    for (int i = 2; i <= IdoCount; ++i) out.push_back(IdoList[i].Idx);
    return out;
  };
  // The lesson in the way shares the class at periods 3 and 4. It is found twice but listed once,
  // with the length of its whole block.
  EXPECT_EQ(list(2, 3), (std::vector<int>{x}));
  EXPECT_EQ(IdoList[2].BlockLen, 2);
  J(mover).Room = static_cast<int16_t>(one);
  rebuild();
  EXPECT_EQ(list(3, 1), (std::vector<int>{full}));
  EXPECT_EQ(IdoList[2].RoomCap, 0);  // one place: nothing to choose from
  EXPECT_EQ(IdoList[2].Room, 0);
}

TEST_F(TenaosiAux, ChangeOfTeacherKeepsThePiecesTheNewTeacherCanTake) {
  const int c = addClass(), c2 = addClass(), r = addRoom(), r2 = addRoom(), l = addSubject();
  const int a = addTeacher(), b = addTeacher();
  const int j = addJyugyo(c, r, l, a, {1, 1});
  placeJ(j, 1, 1, 1);
  placeJ(j, 2, 2, 1);
  const int busy = addJyugyo(c2, r2, l, b, {1});  // teacher b is taken on day 2
  placeJ(busy, 1, 2, 1);
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, a, 1, 1, 1, 0, false));
  // The new teacher is free on day 1 but taken on day 2, so the first piece keeps its slot and the
  // second becomes a remaining piece. The other lesson of that teacher is not pushed out.
  EXPECT_EQ(dropAux(kRowTeach, b, 4, 4).end, DropEnd::Changed);
  EXPECT_EQ(J(j).Teach, b);
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(at(J(busy)), (std::vector<int>{2, 1}));
  EXPECT_EQ(gUndo.ItteDepth, 1);
  // The change of teacher and the piece it took off are one step, so a single undo restores both.
  sItteModosu();
  EXPECT_EQ(J(j).Teach, a);
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1, 2, 1}));
}

TEST_F(TenaosiAux, ShiftSplitsOneOfTwoBlocks) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  gOpt.GCSFLGS = 5;
  const int j = addJyugyo(c, r, l, t1, {2, 2});
  // Pieces 1 and 2 form the first block and pieces 3 and 4 the second, so piece 3 is the head used
  // to place the latter.
  placeJ(j, 1, 1, 1);  // periods 1..2
  placeJ(j, 3, 2, 3);  // periods 3..4
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  // The press is on period 4, the later piece of the second block. Shift resolves it to that whole
  // block, so the split takes two pieces and not one.
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 2, 4, 1, false));
  EXPECT_EQ(dropAux(kRowTeach, t2, 5, 1).end, DropEnd::Changed);
  ASSERT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(J(j).Teach, t1);
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(J(2).Teach, t2);
  EXPECT_EQ(at(J(2)), (std::vector<int>{2, 3, 2, 4}));
  // Period 4 is checked because it is the later piece: the new teacher must be entered for the
  // full block.
  EXPECT_EQ(gData.KomaSlotT[t2][slotIndex(2, 4)].SlotCnt, 1);
}

TEST_F(TenaosiAux, GroupDroppedOnAnotherClassRowChangesEveryRowOfTheOldClass) {
  const int c1 = addClass(), c2 = addClass(), c3 = addClass(), r = addRoom(), l = addSubject();
  const int t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  const int g = addGroup({row(c1, r, l, t1, {1}), row(c2, 0, l, t2, {1}), row(c1, 0, l, t3, {1})}, {1});
  placeS(g, 1, 1, 1);
  rebuild();
  stub(0);
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowClass, c1, 1, 1, 1, 0, false));
  EXPECT_EQ(dropAux(kRowClass, c3, 4, 4).end, DropEnd::Changed);
  // One press names one member row, but rows 1 and 3 both belong to the class that was grabbed,
  // and both change. Changing row 1 alone would leave the group still teaching the old class.
  EXPECT_EQ(S(g).Rows[1].Class, c3);
  EXPECT_EQ(S(g).Rows[2].Class, c2);
  EXPECT_EQ(S(g).Rows[3].Class, c3);
  EXPECT_EQ(S(g).RowCnt, 3);
  EXPECT_EQ(S(g).Day[1], 1);  // class 3 is free there: the piece stays
  EXPECT_GE(gData.KomaSlotC[c3][slotIndex(1, 1)].SlotCnt, 1);
}

TEST_F(TenaosiAux, CtrlSplitsTheMiddlePieceOfThree) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  gOpt.GCSFLGS = 5;
  const int j = addJyugyo(c, r, l, t1, {3});
  placeJ(j, 1, 1, 2);  // periods 2..4
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 1, 3, 2, false));
  // The block covers periods 2 to 4, so the press at period 3 is piece 2, the middle one.
  ASSERT_EQ(GrabInfo.KomaHead, 2);
  EXPECT_EQ(dropAux(kRowTeach, t2, 5, 5).end, DropEnd::Changed);
  ASSERT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(J(2).Teach, t2);
  EXPECT_EQ(J(2).KomaCnt, 1);
  // The piece cut out keeps period 3. The old lesson is left with two pieces that were not next to
  // each other.
  EXPECT_EQ(at(J(2)), (std::vector<int>{1, 3}));
  EXPECT_EQ(J(j).Teach, t1);
  EXPECT_EQ(J(j).KomaCnt, 2);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  sItteModosu();
  // One undo has to remove the added record and also join the old lesson back into a block of
  // three.
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 2, 1, 3, 1, 4}));
}

TEST_F(TenaosiAux, APieceSplitOffARemainingBlockLeavesTheRestRemaining) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  gOpt.GCSFLGS = 5;
  // Code 0 lets the new part be placed and code 10 refuses it. In both rounds the split itself
  // stays, as it is done before the verdict is applied.
  for (const int code : {0, 10}) {
    const int j = addJyugyo(c, r, l, t1, {2});
    rebuild();
    ASSERT_TRUE(grabRemaining(0, j, 2));  // Ctrl: the piece alone
    stub(code);
    dialogs.msgAnswers.push_back(MsgAnswer::Yes);
    // Counted after this round's lesson was added, so the part split off is expected at the next
    // number. The lessons of the first round are still in the table in the second.
    const int lessons = gData.JyugyoCnt;
    EXPECT_EQ(dropAux(kRowTeach, t2, 3, 3).end, code == 0 ? DropEnd::Moved : DropEnd::Refused);
    ASSERT_EQ(gData.JyugyoCnt, lessons + 1) << code;
    EXPECT_EQ(J(j).Teach, t1);
    EXPECT_EQ(at(J(j)), (std::vector<int>{0, 0})) << code;
    EXPECT_EQ(J(lessons + 1).Teach, t2);
    EXPECT_EQ(at(J(lessons + 1)), (code == 0 ? std::vector<int>{3, 3} : std::vector<int>{0, 0}));
  }
}

TEST_F(TenaosiAux, SplitRefusedAtFortyRowsChangesNoRecordAndKeepsItsStep) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  gOpt.GCSFLGS = 5;
  stub(0);
  const int g = addGroup({row(c, r, l, t1, {1, 2})}, {1, 1});
  S(g).RowCnt = 40;
  for (int m = 2; m <= 40; ++m) S(g).Rows[m] = row(c, 0, l, 0, {});
  placeS(g, 1, 1, 1);
  placeS(g, 2, 2, 1);
  rebuild();
  // A full copy of the group, since the refused split may not alter a teacher, a mark, a slot or a
  // state in any of the 40 rows.
  const SJyugyoRec before = S(g);
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 1, 1, 1, false));
  EXPECT_EQ(dropAux(kRowTeach, t2, 3, 3).end, DropEnd::Refused);
  EXPECT_EQ(dialogs.shown.back().text, "これ以上分割できません。処理を中断します");
  // The refusal comes when the step has already been opened, and the step stays. The undo depth is
  // thus no proof that a record changed.
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(S(g).RowCnt, 40);
  for (int m = 1; m <= 40; ++m) {
    EXPECT_EQ(S(g).Rows[m].Teach, before.Rows[m].Teach) << m;
    EXPECT_EQ(S(g).Rows[m].KomaMark.view(), before.Rows[m].KomaMark.view()) << m;
  }
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(S(g).Day[k], before.Day[k]);
    EXPECT_EQ(S(g).Period[k], before.Period[k]);
    EXPECT_EQ(S(g).Stat[k], before.Stat[k]);
  }
}

TEST_F(TenaosiAux, IdoselLetsTheUserChooseWhoLeavesAFullRoomOfMorePlacesOnly) {
  ScriptedRoomPushChooser chooser;
  ScopedRoomPushChooser scoped(&chooser);
  const int c1 = addClass(), c2 = addClass(), c3 = addClass(), l = addSubject();
  const int t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  const int two = addRoom(2), one = addRoom(1);
  const int mover = addJyugyo(c1, two, l, t1, {1});
  const int first = addJyugyo(c2, two, l, t2, {1});
  const int second = addJyugyo(c3, two, l, t3, {1});
  placeJ(mover, 1, 1, 1);
  placeJ(first, 1, 2, 2);
  placeJ(second, 1, 2, 2);
  rebuild();
  gOpt.IDOSEL = 1;
  stub(0);
  // Answers count from 1, so 2 picks the second of the two occupants offered.
  chooser.answers = {2};
  ASSERT_TRUE(sKomaGrab(kRowClass, c1, 1, 1, 1, 0, false));
  EXPECT_EQ(dropAux(kRowClass, c1, 2, 2).end, DropEnd::Moved);
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0].size(), 2u);
  EXPECT_EQ(at(J(mover)), (std::vector<int>{2, 2}));
  // With nobody to choose, the first occupant would be the natural one to go. It stays because the
  // answer named the other.
  EXPECT_EQ(at(J(first)), (std::vector<int>{2, 2}));
  EXPECT_EQ(at(J(second)), (std::vector<int>{0, 0}));  // the one chosen
  EXPECT_EQ(gUndo.ItteDepth, 1);

  // A room of one place: its occupant leaves without a question.
  J(mover).Room = static_cast<int16_t>(one);
  // This lesson is still at day 2, period 2 from the first part, so moving it to the room of one
  // place makes that room full in the target slot.
  J(first).Room = static_cast<int16_t>(one);
  placeJ(mover, 1, 1, 1);
  rebuild();
  ASSERT_TRUE(sKomaGrab(kRowClass, c1, 1, 1, 1, 0, false));
  EXPECT_EQ(dropAux(kRowClass, c1, 2, 2).end, DropEnd::Moved);
  // The count is still the one from the first drop, so the chooser was not opened again although
  // IDOSEL is on.
  EXPECT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(at(J(first)), (std::vector<int>{0, 0}));
}

TEST_F(TenaosiAux, DropOnAnotherSubjectRowChangesTheSubject) {
  const int c = addClass(), r = addRoom(), l1 = addSubject(), l2 = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l1, t, {1});
  placeJ(j, 1, 1, 2);
  rebuild();
  stub(0);
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowSubject, l1, 1, 1, 2, 0, false));
  // A subject row works like a teacher row: the subject changes, and the placed piece stays at day
  // 1, period 2 in spite of the cell it was dropped on.
  EXPECT_EQ(dropAux(kRowSubject, l2, 3, 3).end, DropEnd::Changed);
  EXPECT_EQ(J(j).Lesson, l2);
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 2}));
  EXPECT_EQ(gUndo.ItteDepth, 1);
}

TEST_F(TenaosiAux, SplitRowTakesTheGrabbedRowsMarksAndARefusedVerdictLeavesTheChangedPieceRemaining) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
  gOpt.GCSFLGS = 5;
  stub(0);
  // Block 1 = pieces 1 and 2, block 2 = piece 3; t1 teaches pieces 1 and 3 only.
  const int g = addGroup({row(c, r, l, t1, {1, 3}), row(c, 0, l, t3, {1, 2, 3})}, {2, 1});
  placeS(g, 1, 1, 1);
  placeS(g, 3, 2, 1);
  rebuild();
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t1, 1, 1, 1, 1, false));
  EXPECT_EQ(dropAux(kRowTeach, t2, 3, 3).end, DropEnd::Changed);
  ASSERT_EQ(S(g).RowCnt, 3);
  EXPECT_EQ(S(g).Rows[3].Teach, t2);
  // Shift takes block 1, pieces 1 and 2, but the new row copies what the old row had there: a mark
  // for piece 1 and none for piece 2. Marking the whole block would give the new teacher a piece
  // that the old one never taught.
  EXPECT_EQ(S(g).Rows[3].KomaMark.charAt(1), "○");
  EXPECT_EQ(S(g).Rows[3].KomaMark.charAt(2), "　");  // row 1 had no mark there
  EXPECT_EQ(S(g).Rows[1].KomaMark.charAt(1), "　");
  EXPECT_EQ(S(g).Rows[1].KomaMark.charAt(3), "○");

  // A remaining lesson dropped on another teacher's row with a refused verdict:
  // the change stays, the piece stays among the remaining ones.
  const int rest = addJyugyo(c, r, l, t1, {1});
  rebuild();
  ASSERT_TRUE(grabRemaining(0, rest, 0));
  // Stubbed after the grab, so the refusal meets the placing that follows the change of teacher.
  stub(10);
  const int32_t depth = gUndo.ItteDepth;
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(dropAux(kRowTeach, t3, 5, 6).end, DropEnd::Refused);
  EXPECT_EQ(J(rest).Teach, t3);
  EXPECT_EQ(at(J(rest)), (std::vector<int>{0, 0}));
  // One step, for the change of teacher alone. When the verdict allows the placing as well, the
  // same kind of drop opens two.
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
}

}  // namespace
}  // namespace hm
