/*
 * Checks that references follow when masters, lessons or groups are deleted, moved or copied. A
 * list edit shifts whole records, so each still carries its old own number in No; the renumbering
 * reads these to map old numbers to new positions, rewrites the references and then sets No to the
 * position. The tests therefore edit the table first and call the matching sub...NoSet afterwards.
 * The later tests cover the undo snapshots taken on the way.
 */
#include "common/renumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/forms.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class Renumber : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    gData.AppState = kAppLoaded;
    // Undo has to be on, since two of the tests count snapshots or take a step back.
    gUndo.ItteMode = kItteUnlimited;
  }
  void TearDown() override {
    sItteInit();
    DataTest::TearDown();
  }

  // Five of every master, one lesson per class k naming room, subject and
  // teacher k, and a group whose member row k names the same.
  void school() {
    // Number k refers to number k throughout, so after a renumbering the value at position k of a
    // reference list is simply the new number of old record k.
    SchoolBuilder b(5, 6);
    for (int i = 0; i < 5; ++i) b.addClass(), b.addRoom(), b.addSubject(), b.addTeacher();
    std::vector<SchoolBuilder::Row> rows;
    for (int16_t k = 1; k <= 5; ++k) {
      b.addLesson(k, k, k, k, {1});
      rows.push_back({k, k, k, k, 1u});
      gData.ClassTbl[k].HomeRoom = k;
      gData.LessonTbl[k].UseRoom = k;
      gData.TeachTbl[k].HomeClass = k;
    }
    b.addGroup(rows, {1});
    sKomaGridSET();
  }

  // Removes record `at` of a table as a list edit does, before the renumbering.
  template <class R>
  static void remove(std::vector<R>& tbl, int16_t& cnt, int at) {
    // Tables count from 1. The shifted records keep their old No, which the renumbering depends
    // on, and the last record stays behind as a leftover copy just past the reduced count.
    for (int i = at; i < cnt; ++i) tbl[i] = tbl[i + 1];
    --cnt;
  }

  // The values are widened to int so that they compare directly with the expected lists.
  static std::vector<int> lessonField(int16_t JyugyoRec::*f) {
    std::vector<int> v;
    for (int j = 1; j <= gData.JyugyoCnt; ++j) v.push_back(gData.JyugyoTbl[j].*f);
    return v;
  }
  static std::vector<int> rowField(int16_t SRow::*f) {
    std::vector<int> v;
    for (int r = 1; r <= gData.SJyugyoTbl[1].RowCnt; ++r) v.push_back(gData.SJyugyoTbl[1].Rows[r].*f);
    return v;
  }
};

TEST_F(Renumber, DeletedClassLeavesItsReferencesNoneAndSheetsFollow) {
  school();
  StubForm sheet5("frmClassS"), sheet3("frmClassS");
  sheet5.properties["lblClass.Caption"] = " 5";
  sheet3.properties["lblClass.Caption"] = " 3";
  remove(gData.ClassTbl, gData.ClassCnt, 3);
  // Positions 3 and 4 now hold the records numbered 4 and 5, so references 4 and 5 become 3 and 4.
  // No record carries number 3 any more, so references to it become 0.
  subClsNoSet();

  EXPECT_EQ(lessonField(&JyugyoRec::Class), (std::vector<int>{1, 2, 0, 3, 4}));
  EXPECT_EQ(rowField(&SRow::Class), (std::vector<int>{1, 2, 0, 3, 4}));
  std::vector<int> home;
  for (int t = 1; t <= 5; ++t) home.push_back(gData.TeachTbl[t].HomeClass);
  EXPECT_EQ(home, (std::vector<int>{1, 2, 0, 3, 4}));
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(gData.ClassTbl[c].No, c);
  // Each sheet is relabelled, then re-reads its index (0 closes it).
  ASSERT_EQ(sheet5.calls, (std::vector<std::string>{"lblClass.Caption", "Form_DblClick"}));
  EXPECT_EQ(std::get<std::string>(sheet5.callArgs[0][0]), " 4");
  EXPECT_EQ(std::get<std::string>(sheet3.callArgs[0][0]), " 0");
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

TEST_F(Renumber, EachKindRewritesItsReferences) {
  struct Case {
    const char* name;
    void (*edit)();
    std::vector<int> lessons, rows;
    int16_t JyugyoRec::*lf;
    int16_t SRow::*rf;
  };
  const Case cases[] = {
      {"room 2 deleted",
       [] {
         remove(gData.RoomTbl, gData.RoomCnt, 2);
         subRomNoSet();
       },
       {1, 0, 2, 3, 4}, {1, 0, 2, 3, 4}, &JyugyoRec::Room, &SRow::Room},
      {"subject 5 moved to 1",
       [] {
         // The last record goes to the front and the others move down one, so old 5 becomes 1 and
         // old 1 to 4 become 2 to 5.
         const LessonRec last = gData.LessonTbl[5];
         for (int i = 5; i > 1; --i) gData.LessonTbl[i] = gData.LessonTbl[i - 1];
         gData.LessonTbl[1] = last;
         subLsnNoSet();
       },
       {2, 3, 4, 5, 1}, {2, 3, 4, 5, 1}, &JyugyoRec::Lesson, &SRow::Lesson},
      {"teacher 1 deleted",
       [] {
         remove(gData.TeachTbl, gData.TeachCnt, 1);
         subTeaNoSet();
       },
       {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, &JyugyoRec::Teach, &SRow::Teach},
      {"nothing moved", [] { subClsNoSet(); }, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, &JyugyoRec::Class, &SRow::Class},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new school, because the one before has already rewritten the shared
    // global data.
    sDataInit();
    school();
    c.edit();
    EXPECT_EQ(lessonField(c.lf), c.lessons);
    EXPECT_EQ(rowField(c.rf), c.rows);
  }
  // The room deletion also moved the home rooms and used rooms.
  sDataInit();
  school();
  remove(gData.RoomTbl, gData.RoomCnt, 2);
  subRomNoSet();
  std::vector<int> home, used;
  for (int i = 1; i <= 5; ++i) home.push_back(gData.ClassTbl[i].HomeRoom), used.push_back(gData.LessonTbl[i].UseRoom);
  EXPECT_EQ(home, (std::vector<int>{1, 0, 2, 3, 4}));
  EXPECT_EQ(used, (std::vector<int>{1, 0, 2, 3, 4}));
}

TEST_F(Renumber, DuplicateOwnNumberGoesToTheHigherPosition) {
  school();
  SchoolBuilder::placeJ(1, 1, 1, 1);
  gData.ClassCnt = 6;
  // Six records counted from 1 need seven elements; the eighth is a spare.
  gData.ClassTbl.resize(8);
  gData.ClassTbl[6] = gData.ClassTbl[3];  // a copy of class 3 at position 6
  // Number 3 is now claimed at positions 2 and 6, and number 2 at position 3. References to 3 go
  // to the higher claimant, 6, and references to 2 go to 3.
  gData.ClassTbl[2].No = 3;
  gData.ClassTbl[3].No = 2;
  subClsNoSet();
  EXPECT_EQ(gData.ClassTbl[2].No, 2);
  EXPECT_EQ(gData.ClassTbl[6].No, 6);
  EXPECT_EQ(gData.JyugyoTbl[3].Class, 6);
  EXPECT_EQ(gData.JyugyoTbl[2].Class, 3);
}

TEST_F(Renumber, ReferencesOutsideTheTableBecomeNone) {
  school();
  gData.JyugyoTbl[1].Class = -3;
  // 30000 is carried by no record and becomes 0, whereas 200 below is the own number of the record
  // at position 4 and so becomes 4.
  gData.JyugyoTbl[2].Class = 30000;
  gData.ClassTbl[4].No = 200;  // the table grows to hold it
  gData.JyugyoTbl[3].Class = 200;
  subClsNoSet();
  EXPECT_EQ(gData.JyugyoTbl[1].Class, 0);
  EXPECT_EQ(gData.JyugyoTbl[2].Class, 0);
  EXPECT_EQ(gData.JyugyoTbl[3].Class, 4);
}

TEST_F(Renumber, SameDayRowKeepsItsSignAndComesBackWithUndo) {
  school();
  gOpt.AbcCnt = 1;
  // A holds subject 4 with a minus sign, B holds 5 and C holds 3. Moving 4 to position 2 turns -4
  // into -2 and 3 into 4, and leaves 5 alone.
  gOpt.AbcTbl[1] = AbcRec{1, -4, 5, 3};
  // The step must be open before the renumbering, so that the sItteModosu below takes back the
  // same-day row together with the lessons.
  sItteStepOpen();
  // Subject 4 moves to position 2.
  const LessonRec four = gData.LessonTbl[4];
  for (int i = 4; i > 2; --i) gData.LessonTbl[i] = gData.LessonTbl[i - 1];
  gData.LessonTbl[2] = four;
  subLsnNoSet();
  EXPECT_EQ(gOpt.AbcTbl[1].A, -2);
  EXPECT_EQ(gOpt.AbcTbl[1].B, 5);
  EXPECT_EQ(gOpt.AbcTbl[1].C, 4);
  sItteModosu();
  EXPECT_EQ(gOpt.AbcTbl[1].A, -4);
  EXPECT_EQ(gOpt.AbcTbl[1].C, 3);
  EXPECT_EQ(gData.JyugyoTbl[4].Lesson, 4);
}

TEST_F(Renumber, SnapshotsJoinTheStepExceptDuringReplay) {
  school();
  struct Kinds {
    int32_t cls, tea, jyu, sjyu;
  };
  auto tops = [] {
    return Kinds{fItteTop(kUndoCls), fItteTop(kUndoTea), fItteTop(kUndoJyu), fItteTop(kUndoSJyu)};
  };
  sItteStepOpen();
  const int32_t step = gUndo.ItteStep;
  const Kinds before = tops();
  subClsNoSet();
  Kinds after = tops();
  // One snapshot is taken per record: five classes, five teachers, five lessons and the single
  // group.
  EXPECT_EQ(after.cls - before.cls, 5);
  EXPECT_EQ(after.tea - before.tea, 5);
  EXPECT_EQ(after.jyu - before.jyu, 5);
  EXPECT_EQ(after.sjyu - before.sjyu, 1);
  EXPECT_EQ(gUndo.ItteStep, step) << "no step of its own";
  subJyuNoSet();
  subSJyuNoSet(gData.SJyugyoCnt);
  EXPECT_EQ(fItteTop(kUndoJyu) - after.jyu, 5);

  // Setting the flag by hand puts the code in the state of a replay, where renumbering must add no
  // snapshots. The tops are read again because the calls above have pushed more since.
  gUndo.ItteBusy = 1;
  after = tops();
  subClsNoSet();
  subJyuNoSet();
  const Kinds replay = tops();
  EXPECT_EQ(replay.cls, after.cls);
  EXPECT_EQ(replay.jyu, after.jyu);
  gUndo.ItteBusy = 0;
}

}  // namespace
}  // namespace hm
