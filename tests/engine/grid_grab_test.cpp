// The grab, the cell reading and the drag icon's row test of the auxiliary
// grid, and the member row a room seat shows, on small schools built in code.
#include <gtest/gtest.h>

#include "common/occupancy.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/tenaosi.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// The school is a week of five days with six periods, with both grid options at 5. The tests grab
// through sKomaGrab and then read global records, so TearDown has to empty these before the base
// class takes the rest down.
class GridGrab : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6);
    gOpt.GCSFLG = gOpt.GCSFLG2 = 5;
  }
  void TearDown() override {
    // These four records outlive a test; without the clearing, a grab of one test would still be
    // there when the next one reads Class or Index.
    sKomaInfoCLR(GrabInfo);
    sKomaInfoCLR(DropInfo);
    sKomaInfoCLR(ClickInfo);
    sKomaInfoCLR(SelInfo);
    CheckTest::TearDown();
  }
};

TEST_F(GridGrab, StateByteDecidesGrabClickOrNothing) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  const int g = addGroup({row(c, r, l, t, {1})}, {1});
  placeS(g, 1, 2, 1);
  rebuild();
  struct Case {
    int stat, day;
    bool grabbed, clicked;
  };
  // Lesson pieces on Monday, group pieces on Tuesday; the state byte is set
  // in the slot record as the pieces' states would.
  for (const Case k : {Case{10, 1, true, true}, Case{18, 1, true, true}, Case{19, 1, false, true},
                       Case{28, 1, false, true}, Case{29, 2, false, true}, Case{30, 2, true, true},
                       Case{38, 2, true, true}, Case{39, 2, false, true}, Case{48, 2, false, true},
                       Case{49, 2, false, false}, Case{90, 2, false, false}}) {
    // The state byte is written straight into the slot record below, so the slots are built anew
    // for each case; otherwise day 2 would keep the byte of the case before.
    rebuild();
    fSlotRef(1, c, slotIndex(k.day, 1)).no->SlotStat[1] = static_cast<int16_t>(k.stat);
    sKomaInfoCLR(ClickInfo);
    // 77 is a marker that belongs to no piece here; finding it again proves that the call did not
    // write the selection.
    SelInfo.Index = 77;
    sKomaGrab(kRowClass, c, 1, k.day, 1, 0, false);
    // GrabInfo is not cleared between the cases. State 19 follows the grabbed state 18, so Class
    // is 0 there only if a refused grab itself empties the record.
    EXPECT_EQ(GrabInfo.Class != 0, k.grabbed) << k.stat;
    EXPECT_EQ(ClickInfo.Index != 0, k.clicked) << k.stat;
    EXPECT_EQ(SelInfo.Index, 77) << "the auxiliary grid leaves the selection, state " << k.stat;
  }
}

TEST_F(GridGrab, CtrlOnThirdPieceOfFourKeepsItFromTheFirstPeriod) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {4});
  placeJ(j, 1, 3, 2);  // periods 2..5
  rebuild();
  // Period 4 of a block that starts at period 2 is piece 3. With 2 as the sixth argument KomaHead
  // becomes that piece, while Period stays at the block's first period and BlockLen at the full 4;
  // with 0 KomaHead goes back to piece 1.
  ASSERT_TRUE(sKomaGrab(kRowTeach, t, 1, 3, 4, 2, false));
  EXPECT_EQ(GrabInfo.KomaHead, 3);
  EXPECT_EQ(GrabInfo.Period, 2);
  EXPECT_EQ(GrabInfo.BlockLen, 4);
  ASSERT_TRUE(sKomaGrab(kRowTeach, t, 1, 3, 4, 0, false));
  EXPECT_EQ(GrabInfo.KomaHead, 1);
  EXPECT_EQ(GrabInfo.Period, 2);
}

TEST_F(GridGrab, RoomSeatsOfOneGroupShowTheirOwnMemberRows) {
  const int c1 = addClass(), c2 = addClass(), r = addRoom(2), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  const int g = addGroup({row(c1, r, l, t1, {1}), row(c2, r, l, t2, {1})}, {1});
  placeS(g, 1, 1, 1);
  rebuild();
  // The first argument picks the slot table: 1 goes with a class number, 2 with a room and 4 with
  // a teacher in these tests.
  const SlotRef ref = fSlotRef(2, r, slotIndex(1, 1));
  // The group has a single piece, but both of its rows use the room, so the slot holds two
  // entries, one for each seat.
  ASSERT_EQ(ref.slot->SlotCnt, 2);
  const SJyugyoRec& grp = gData.SJyugyoTbl[g];
  EXPECT_EQ(fRoomSeatMember(grp, *ref.slot, *ref.no, r, 1), 1);
  EXPECT_EQ(fRoomSeatMember(grp, *ref.slot, *ref.no, r, 2), 2);
  // A seat above ten reads as an empty entry.
  EXPECT_EQ(fRoomSeatMember(grp, *ref.slot, *ref.no, r, 11), 0);
  // The grab, the drag-over reading and the cell share the rule.
  ASSERT_TRUE(sKomaGrab(kRowRoom, r, 2, 1, 1, 0, false));
  // Seat 2 leads to member row 2, so the teacher is t2; taking the first row of the group for any
  // seat would give t1.
  EXPECT_EQ(GrabInfo.SRow, 2);
  EXPECT_EQ(GrabInfo.Teach, t2);
  const CellPiece seat11 = fDragOverCell(kRowRoom, r, 11, 1, 1, 1);
  EXPECT_EQ(seat11.group, 0);
  EXPECT_EQ(seat11.cls, 0);
}

TEST_F(GridGrab, CellReadingTakesEntryOneLast) {
  const int c = addClass(), r1 = addRoom(), r2 = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  const int a = addJyugyo(c, r1, l, t1, {1});
  const int b = addJyugyo(c, r2, l, t2, {1});
  placeJ(a, 1, 1, 1);
  placeJ(b, 1, 1, 1);
  rebuild();
  const SlotRef ref = fSlotRef(1, c, slotIndex(1, 1));
  ASSERT_EQ(ref.slot->SlotCnt, 2);
  CellPiece p;
  // The entries are read downwards, so entry 1 writes last and its values stand over those of
  // entry 2. Which lesson became entry 1 is not assumed: the expected values come from SlotIdx[1].
  sCellKomaGET(*ref.slot, *ref.no, 3, p);
  EXPECT_EQ(p.lesson, ref.slot->SlotIdx[1]);
  EXPECT_EQ(p.teach, gData.JyugyoTbl[ref.slot->SlotIdx[1]].Teach);
  // An empty slot leaves what came in.
  CellPiece q;
  // The reading does not reset the piece it is given, so a caller that wants an empty result must
  // pass a fresh CellPiece.
  q.teach = 9;
  const SlotRef empty = fSlotRef(1, c, slotIndex(2, 2));
  sCellKomaGET(*empty.slot, *empty.no, 3, q);
  EXPECT_EQ(q.teach, 9);
}

// Needs no school: the answer depends only on the row kind of the view, the piece in the cell and
// the grab record.
TEST(GridDragIcon, RowTestByRowKindOfTheGrab) {
  KomaInfo grab;
  grab.Teach = 1;
  grab.Class = 2;
  grab.Room = 3;
  auto cell = [](int t, int c, int r) {
    CellPiece p;
    p.teach = t, p.cls = c, p.room = r;
    return p;
  };
  struct Case {
    int axis, view;
    CellPiece cell;
    bool accepted;
  };
  for (const Case k : {
           // The grab is teacher 1, class 2, room 3. Taken from a teacher row and held over a
           // class view, it is accepted at class 2 although room 9 differs, and refused at class 5
           // although teacher and room agree. Over a room view teacher 1 is enough. A RowAxis of 5
           // is accepted with nothing in common.
           Case{kRowTeach, kRowTeach, cell(1, 5, 5), true},  Case{kRowTeach, kRowTeach, cell(4, 2, 3), false},
           Case{kRowTeach, kRowClass, cell(1, 2, 9), true},  Case{kRowTeach, kRowClass, cell(1, 5, 3), false},
           Case{kRowTeach, kRowRoom, cell(1, 5, 9), true},   Case{kRowClass, kRowClass, cell(4, 2, 9), true},
           Case{kRowClass, kRowTeach, cell(4, 2, 3), false}, Case{kRowRoom, kRowRoom, cell(4, 5, 3), true},
           Case{kRowRoom, kRowRoom, cell(1, 2, 4), false},   Case{kRowRoom, kRowTeach, cell(4, 2, 3), false},
           Case{kRowNokori, kRowRoom, cell(4, 5, 4), false}, Case{kRowNokori, kRowRoom, cell(4, 5, 3), true},
           Case{kRowNokori, kRowClass, cell(4, 2, 0), true}, Case{kRowNokori, kRowClass, cell(1, 6, 3), false},
           Case{5, kRowTeach, cell(9, 9, 9), true}}) {
    grab.RowAxis = static_cast<int16_t>(k.axis);
    EXPECT_EQ(fDragRowAccepted(k.view, k.cell, grab), k.accepted) << k.axis << " over " << k.view;
  }
}

TEST_F(GridGrab, SubjectRowsGrabTheirBlockFromItsFirstPeriod) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  // Pieces 3..5 are one block, at periods 2..4 of Wednesday.
  const int j = addJyugyo(c, r, l, t, {1, 1, 3});
  // The second argument is the piece the block starts with, counted through the lesson: the two
  // singles are pieces 1 and 2 and stay unplaced.
  placeJ(j, 3, 3, 2);
  rebuild();
  ASSERT_TRUE(sKomaGrab(kRowSubject, l, 1, 3, 3, 0, false));
  EXPECT_EQ(GrabInfo.Period, 2);
  // KomaHead counts within the lesson and not within the block, so the block's first piece is 3.
  // The grab at period 3 hits the second piece of the block, which is why the call with 2 as sixth
  // argument gives 4.
  EXPECT_EQ(GrabInfo.KomaHead, 3);
  EXPECT_EQ(GrabInfo.BlockLen, 3);
  EXPECT_EQ(GrabInfo.RowAxis, kRowSubject);
  ASSERT_TRUE(sKomaGrab(kRowSubject, l, 1, 3, 3, 2, false));
  EXPECT_EQ(GrabInfo.KomaHead, 4);
  // An empty teacher cell: the pop-up record names the slot and the teacher.
  EXPECT_FALSE(sKomaGrab(kRowTeach, t, 1, 1, 1, 0, false));
  // A refused grab still fills ClickInfo; Index 0 marks that there is no piece in the cell.
  EXPECT_EQ(ClickInfo.Teach, t);
  EXPECT_EQ(ClickInfo.RowAxis, kRowTeach);
  EXPECT_EQ(ClickInfo.Index, 0);
}

TEST_F(GridGrab, SlotReadingByCodeKeepsWhatTheCodeLeaves) {
  const int c = addClass(), r1 = addRoom(), r2 = addRoom(), l1 = addSubject(), l2 = addSubject();
  const int t1 = addTeacher(), t2 = addTeacher();
  const int g = addGroup({row(c, r1, l1, t2, {1})}, {1});
  const int j = addJyugyo(c, r2, l2, t1, {1});
  placeS(g, 1, 1, 1);
  placeJ(j, 1, 1, 1);
  rebuild();
  const SlotRef ref = fSlotRef(4, t1, slotIndex(1, 1));
  // The teacher of the group's row is t2, so the built slot of t1 holds the lesson alone. The
  // mixed slot of two entries therefore has to be put together by hand.
  ASSERT_EQ(ref.slot->SlotCnt, 1);
  // Entry 1 the group, entry 2 the lesson, asked as a teacher row (code 1).
  KomaSlot s{};
  KomaSlotNo no{};
  s.SlotCnt = 2;
  s.SlotIdx[1] = static_cast<int16_t>(g), s.SlotHead[1] = 1, no.SlotStat[1] = 30;
  s.SlotIdx[2] = static_cast<int16_t>(j), s.SlotHead[2] = 1, no.SlotStat[2] = 10;
  CellPiece p;
  p.teach = 9;
  // Entry 2 is read first and sets lesson j and teacher t1. Entry 1, the group, then sets lesson
  // back to 0 and writes class, room and subject, but code 1 keeps it from writing the teacher, so
  // t1 stays and not t2.
  sCellKomaGET(s, no, 1, p);
  EXPECT_EQ(p.lesson, 0);
  EXPECT_EQ(p.group, g);
  EXPECT_EQ(p.cls, c);
  EXPECT_EQ(p.room, r1);
  EXPECT_EQ(p.subject, l1);
  EXPECT_EQ(p.teach, t1);  // from the lesson of entry 2
  // Code 2 (a subject row) leaves the four entities of a group piece.
  s.SlotCnt = 1;
  CellPiece q;
  q.cls = 7, q.room = 7, q.subject = 7, q.teach = 7;
  sCellKomaGET(s, no, 2, q);
  EXPECT_EQ(q.group, g);
  EXPECT_EQ(q.lesson, 0);
  // Four untouched sevens make 28.
  EXPECT_EQ(q.cls + q.room + q.subject + q.teach, 28);
}

TEST(GridDragIcon, RelatedGridWarnsByTheGrabsRowKind) {
  KomaInfo grab;
  grab.Teach = 1, grab.Class = 2, grab.Room = 3, grab.Lesson = 4;
  auto cell = [](int t, int c, int r, int s) {
    CellPiece p;
    p.teach = t, p.cls = c, p.room = r, p.subject = s;
    return p;
  };
  struct Case {
    int axis, kind;
    CellPiece cell;
    bool warn;
  };
  // The grab is teacher 1, class 2, room 3, subject 4. From a teacher row, kind 3 warns for
  // subject 8 although teacher, class and room agree. From a room row, kind 4 stays silent for
  // teacher 9 in the grab's own room 3. From a subject row, kind 4 stays silent although nothing
  // agrees.
  for (const Case k : {Case{kRowTeach, 4, cell(5, 2, 3, 4), true}, Case{kRowTeach, 4, cell(1, 9, 9, 9), false},
                       Case{kRowTeach, 3, cell(1, 2, 3, 8), true}, Case{kRowClass, 1, cell(9, 2, 9, 9), false},
                       Case{kRowClass, 2, cell(9, 2, 8, 9), true}, Case{kRowRoom, 4, cell(9, 9, 3, 9), false},
                       Case{kRowRoom, 1, cell(9, 5, 3, 9), true}, Case{kRowRoom, 3, cell(9, 9, 0, 9), true},
                       Case{kRowSubject, 4, cell(9, 9, 9, 9), false}, Case{kRowNokori, 3, cell(9, 9, 9, 5), true},
                       Case{kRowNokori, 3, cell(9, 9, 9, 4), false}}) {
    grab.RowAxis = static_cast<int16_t>(k.axis);
    EXPECT_EQ(fKanrenDragWarn(k.kind, k.cell, grab), k.warn) << k.axis << " over kind " << k.kind;
  }
}

}  // namespace
}  // namespace hm
