/*
 * Checks which pieces fItteHenkouCHK reports as changed by the remembered steps. The tests push a
 * lesson or group, edit it and ask by kind (1 for a lesson, 2 for a group), index and either a
 * piece number or a day and period. The answer depends on the history and the current tables
 * together, so the fixture sets up both, and undo and redo change the marks along with the data.
 */
#include "common/itteview.h"

#include <gtest/gtest.h>

#include "common/datainit.h"
#include "common/itte.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// Two lessons of two pieces each and one group of one piece; the pieces are
// placed by hand (the rebuild after undo keeps Day and Period as they are).
class ChangeMarks : public DataTest {
protected:
  // Piece j of lesson i stands on day j in period i, and the group's piece on day 3 in period 3.
  // No two pieces share a place, so a day and period name one piece.
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    gData.AppState = kAppLoaded;
    gUndo.ItteMode = kItteUnlimited;
    gUndo.ItteView = kItteViewAll;
    TimetableData& d = gData;
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = 2;
    d.ClassTbl.assign(4, ClassRec{});
    d.RoomTbl.assign(4, RoomRec{});
    d.LessonTbl.assign(4, LessonRec{});
    d.TeachTbl.assign(4, TeachRec{});
    d.JyugyoCnt = 2;
    d.JyugyoTbl.assign(4, JyugyoRec{});
    for (int i = 1; i <= 2; ++i) {
      JyugyoRec& r = d.JyugyoTbl[i];
      r.No = static_cast<int16_t>(i);
      r.Class = r.Room = r.Lesson = r.Teach = static_cast<int16_t>(i);
      r.KomaCnt = 2;
      for (int j = 1; j <= 2; ++j) {
        r.BlockId[j] = r.BlockHead[j] = static_cast<int16_t>(j);
        r.Day[j] = static_cast<int16_t>(j);
        r.Period[j] = static_cast<int16_t>(i);
      }
    }
    d.SJyugyoCnt = 1;
    d.SJyugyoTbl.assign(3, SJyugyoRec{});
    SJyugyoRec& g = d.SJyugyoTbl[1];
    g.RowCnt = 2;
    g.Rows[1] = SRow{1, 1, 1, 1, {}, 0};
    g.Rows[2] = SRow{2, 2, 2, 2, {}, 0};
    g.KomaCnt = 1;
    g.BlockId[1] = g.BlockHead[1] = 1;
    g.Day[1] = 3;
    g.Period[1] = 3;
  }
  void TearDown() override {
    sItteInit();
    DataTest::TearDown();
  }
  JyugyoRec& jyu(int i) { return gData.JyugyoTbl[i]; }
  // Moves piece 1 of lesson i to day 5 in a step of its own.
  void moveInNewStep(int i) {
    // The push has to come before the edit; it remembers day 1, the state the mark is later judged
    // against.
    sItteStepOpen();
    sItteKiokuJyu(i);
    jyu(i).Day[1] = 5;
  }
};

TEST_F(ChangeMarks, ScopeByItteView) {
  moveInNewStep(1);  // older step
  moveInNewStep(2);  // newest step
  struct Case {
    int16_t view;
    int16_t lesson1, lesson2;
  };
  for (const Case& c : {Case{kItteViewNone, 0, 0}, Case{kItteViewLast, 0, 1}, Case{kItteViewAll, 1, 1}}) {
    gUndo.ItteView = c.view;
    // Piece 0 makes the call look for the piece by its place: lesson 1 now stands on day 5 in
    // period 1, lesson 2 on day 5 in period 2.
    EXPECT_EQ(fItteHenkouCHK(1, 1, 0, 5, 1), c.lesson1) << c.view;
    EXPECT_EQ(fItteHenkouCHK(1, 2, 0, 5, 2), c.lesson2) << c.view;
    EXPECT_EQ(fItteHenkouCHK(1, 2, 2, 0, 0), 0) << "piece 2 did not move";
  }
}

TEST_F(ChangeMarks, NothingWithoutHistory) {
  moveInNewStep(1);
  gUndo.ItteMode = kItteOff;
  EXPECT_EQ(fItteHenkouCHK(1, 1, 1, 0, 0), 0);
  gUndo.ItteMode = kItteUnlimited;
  // The entry is still on the stack; a depth of 0 is enough to switch the marks off.
  gUndo.ItteDepth = 0;
  EXPECT_EQ(fItteHenkouCHK(1, 1, 1, 0, 0), 0);
}

// A push alone marks nothing. What counts is whether the remembered state differs from the present
// one, and day 1 against day 1 does not.
TEST_F(ChangeMarks, MovedBackWithinTheStepIsNotMarked) {
  sItteStepOpen();
  sItteKiokuJyu(1);
  jyu(1).Day[1] = 5;
  jyu(1).Day[1] = 1;
  EXPECT_EQ(fItteHenkouCHK(1, 1, 1, 0, 0), 0);
}

TEST_F(ChangeMarks, ChangedAttributesMarkEveryPiece) {
  struct Case {
    const char* name;
    int16_t kind;
    void (*change)(TimetableData&);
  };
  const Case cases[] = {
      {"lesson teacher", 1, [](TimetableData& d) { d.JyugyoTbl[1].Teach = 2; }},
      {"lesson class", 1, [](TimetableData& d) { d.JyugyoTbl[1].Class = 2; }},
      {"lesson number", 1, [](TimetableData& d) { d.JyugyoTbl[1].No = 9; }},
      {"group member count", 2, [](TimetableData& d) { d.SJyugyoTbl[1].RowCnt = 1; }},
      {"group member room", 2, [](TimetableData& d) { d.SJyugyoTbl[1].Rows[2].Room = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clear at the end forgets the step without undoing the edit, so the whole data is copied
    // here and put back for the next case.
    const TimetableData saved = gData;
    sItteStepOpen();
    if (c.kind == 1) sItteKiokuJyu(1);
    else sItteKiokuSJyu(1);
    c.change(gData);
    if (c.kind == 1) {
      EXPECT_EQ(fItteHenkouCHK(1, 1, 1, 0, 0), 1);
      // Piece 2, on day 2 in period 1, did not move but is marked too, because the changed
      // attribute belongs to the whole lesson.
      EXPECT_EQ(fItteHenkouCHK(1, 1, 0, 2, 1), 1);
      EXPECT_EQ(fItteHenkouCHK(1, 2, 1, 0, 0), 0) << "other lesson";
    } else {
      EXPECT_EQ(fItteHenkouCHK(2, 1, 0, 3, 3), 1);
    }
    gUndo.ItteMode = kItteOff;
    sItteKiokuClear();
    gUndo.ItteMode = kItteUnlimited;
    gData = saved;
  }
}

TEST_F(ChangeMarks, UndoneStepMarksNothingUntilRedone) {
  moveInNewStep(1);
  gUndo.ItteView = kItteViewLast;
  sItteModosu();
  // The undo puts the piece back to day 1 and leaves the entry above ItteTop.
  EXPECT_EQ(jyu(1).Day[1], 1);
  EXPECT_EQ(fItteHenkouCHK(1, 1, 1, 0, 0), 0);
  sItteModosiUndo();
  EXPECT_EQ(jyu(1).Day[1], 5);
  EXPECT_EQ(fItteHenkouCHK(1, 1, 1, 0, 0), 1);
}

TEST_F(ChangeMarks, OutOfRangeArgumentsGiveZero) {
  // With a real change on record, a 0 below comes from the bad argument and not from an empty
  // history.
  moveInNewStep(1);
  EXPECT_EQ(fItteHenkouCHK(3, 1, 1, 0, 0), 0) << "kind";
  EXPECT_EQ(fItteHenkouCHK(1, 999, 1, 0, 0), 0) << "index";
  EXPECT_EQ(fItteHenkouCHK(1, -1, 1, 0, 0), 0) << "index";
  EXPECT_EQ(fItteHenkouCHK(1, 1, 33, 0, 0), 0) << "piece";
}

}  // namespace
}  // namespace hm
