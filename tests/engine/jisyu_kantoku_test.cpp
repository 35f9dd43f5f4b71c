/*
 * Drives sJisyuKantokuSET, which puts a supervising teacher in charge of a slot, and reads the
 * result straight from the gData tables. A test fills the shared JisyuReq, whose Kind picks the
 * path: 0 for an empty cell, 1 for a block of an ordinary lesson, 2 for a row of a group. The call
 * sets Kantoku back to 0, even when it refuses, so the request has to be filled again before the
 * next call. Records are numbered from 1, and 0 stands for none.
 */
#include "engine/edits/koma/jisyu_kantoku.h"

#include <gtest/gtest.h>

#include <string>

#include "common/itte.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class JisyuKantoku : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    week(5, 6);
    // Names and order both matter to the room search: class 1 shares its name with room 1, class 2
    // has no namesake but there is a room 2, and class 3 has neither, so it ends with room 0.
    for (const char* name : {"1A", "2B", "3C"}) gData.ClassTbl[addClass()].Name = name;
    gData.RoomTbl[addRoom()].Name = "1A";
    gData.RoomTbl[addRoom()].Name = "理科室";
    kokugo = addSubject();
    gData.LessonTbl[kokugo].Name = "国語";
    t = addTeacher();
    kantoku = addTeacher();
    busy = addTeacher();
  }
  static JyugyoRec& J(int i) { return gData.JyugyoTbl[i]; }
  static std::string trimmed(std::string_view v) { return Trim(v); }
  int kokugo = 0, t = 0, kantoku = 0, busy = 0;
};

TEST_F(JisyuKantoku, AnEmptyCellGetsALessonOfTheSupervisionSubjectInTheClassesRoom) {
  struct Case {
    int cls, room, wantRoom;
  };
  // A room given, the room named like the class, the room with the class's
  // number, none.
  const Case cases[] = {{1, 2, 2}, {1, 0, 1}, {2, 0, 2}, {3, 0, 0}};
  for (const Case& k : cases) {
    JisyuReq = {};
    JisyuReq.Kind = 0;
    JisyuReq.Class = int16_t(k.cls);
    JisyuReq.Room = int16_t(k.room);
    // The four requests share this slot and supervisor, and all four lessons are expected to land
    // here. For an empty cell, a supervisor who already holds the slot does not leave the lesson
    // unplaced.
    JisyuReq.Day = 2;
    JisyuReq.Period = 3;
    JisyuReq.Kantoku = int16_t(kantoku);
    sJisyuKantokuSET();
    const JyugyoRec& r = J(gData.JyugyoCnt);
    EXPECT_EQ(r.Room, k.wantRoom) << k.cls << " " << k.room;
    EXPECT_EQ(r.Class, k.cls);
    EXPECT_EQ(r.Teach, kantoku);
    EXPECT_EQ(trimmed(r.Jid.view()), "補充");
    EXPECT_EQ((std::vector<int>{r.KomaCnt, r.Day[1], r.Period[1], r.BlockId[1], r.BlockHead[1], r.Stat[1]}),
              (std::vector<int>{1, 2, 3, 1, 1, 10}));
    EXPECT_EQ(JisyuReq.Kantoku, 0);  // the request is used up
  }
  // The subject is made once and found afterwards.
  EXPECT_EQ(gData.LessonCnt, 2);
  const LessonRec& s = gData.LessonTbl[2];
  EXPECT_EQ(trimmed(s.Name.view()) + trimmed(s.Ryaku1.view()) + trimmed(s.Ryaku2.view()), "自習監督自習自");
  EXPECT_EQ(J(gData.JyugyoCnt).Lesson, 2);
  EXPECT_EQ(gData.JyugyoCnt, 4);

  // Undoing a supervision takes away its lesson; undoing the first also its subject.
  for (int left = 3; left >= 0; --left) sItteModosu();
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(gData.LessonCnt, 1);
}

TEST_F(JisyuKantoku, ALessonPieceBecomesALessonOfItsOwnUnlessItsBlockIsTheWholeLesson) {
  struct Case {
    int pieces;   // one block of this many pieces, or 0: four single pieces
    int clicked;  // first piece of the clicked block
    bool busy;    // the supervisor teaches elsewhere then
  };
  const Case cases[] = {{1, 1, false}, {2, 1, false}, {3, 1, false}, {0, 2, false}, {0, 4, true}};
  const int other = addJyugyo(2, 2, kokugo, busy, {3});
  // Makes the last case collide: its block 4 sits on day 4, period 1, where this lesson already
  // holds the busy teacher. The split-off lesson still gets that teacher and the changed Jid, but
  // its Day[1] stays 0.
  placeJ(other, 1, 4, 1);
  for (const Case& k : cases) {
    for (int i = 1; i <= gData.JyugyoCnt; ++i)  // the earlier cases leave the class's slots
      if (i != other) J(i).Class = 0;
    const int j = k.pieces == 0 ? addJyugyo(1, 1, kokugo, t, {1, 1, 1, 1}) : addJyugyo(1, 1, kokugo, t, {k.pieces});
    J(j).Jid = "国語1A";
    // BlockId[b] == b holds at the first piece of a block, so a block of three is placed once, on
    // day 1, and four single pieces go to days 1 to 4. The clicked piece number can therefore
    // serve as the request's Day.
    for (int b = 1; b <= J(j).KomaCnt; ++b)
      if (J(j).BlockId[b] == b) placeJ(j, b, b, 1);  // block b on day b
    rebuild();
    const int before = gData.JyugyoCnt;
    const int supervisor = k.busy ? busy : kantoku;
    JisyuReq = {};
    JisyuReq.Kind = 1;
    JisyuReq.Index = int16_t(j);
    JisyuReq.FirstKoma = int16_t(k.clicked);
    JisyuReq.Day = int16_t(k.clicked);
    JisyuReq.Period = 1;
    JisyuReq.Teach = int16_t(t);
    JisyuReq.Kantoku = int16_t(supervisor);
    sJisyuKantokuSET();

    const bool split = k.pieces == 0;
    const int changed = split ? before + 1 : j;
    EXPECT_EQ(gData.JyugyoCnt, split ? before + 1 : before) << k.pieces;
    EXPECT_EQ(J(changed).Teach, supervisor);
    EXPECT_EQ(trimmed(J(changed).Jid.view()), "補:国語1A");
    EXPECT_EQ(J(changed).Day[1], k.busy ? 0 : k.clicked) << "placed unless the supervisor is busy";
    if (split) {
      EXPECT_EQ(J(changed).KomaCnt, 1);
      EXPECT_EQ(J(j).KomaCnt, 3);
      EXPECT_EQ(J(j).Teach, t);
      EXPECT_EQ(trimmed(J(j).Jid.view()), "国語1A");
    }
  }
}

TEST_F(JisyuKantoku, AGroupPieceGetsANewRowThatTakesTheWholeClickedBlock) {
  const int t2 = addTeacher();
  // Blocks {2, 1} make pieces 1 and 2 a double and piece 3 a single. Rows 4 and 5 take part in no
  // piece, yet the supervision goes into a new row 6 instead of reusing one of them.
  const int g = addGroup({row(1, 1, kokugo, t, {1, 2, 3}), row(2, 2, kokugo, t2, {1, 2, 3}),
                          row(3, 0, kokugo, busy, {1, 2, 3}), row(1, 1, kokugo, t, {}), row(2, 2, kokugo, t, {})},
                         {2, 1});
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  s.TextA[2] = "選択国語";
  gOpt.GCSFLG2 = 5;  // row 3 has no room
  placeS(g, 1, 2, 2);
  placeS(g, 3, 4, 1);
  rebuild();
  JisyuReq = {};
  JisyuReq.Kind = 2;
  JisyuReq.Index = int16_t(g);
  JisyuReq.SRow = 2;
  JisyuReq.FirstKoma = 1;
  JisyuReq.KomaHead = 2;  // the second period was clicked
  JisyuReq.Day = 2;
  JisyuReq.Period = 2;
  JisyuReq.Teach = int16_t(t2);
  JisyuReq.Kantoku = int16_t(kantoku);
  sJisyuKantokuSET();

  ASSERT_EQ(s.RowCnt, 6);
  EXPECT_EQ(s.Rows[6].Teach, kantoku);
  EXPECT_EQ(s.Rows[6].Class, 2);
  // A full-width mark takes three bytes in UTF-8, so nine bytes show pieces 1 to 3. Both periods
  // of the double move although KomaHead named the second.
  EXPECT_EQ(s.Rows[6].KomaMark.view().substr(0, 9), "○○　");
  EXPECT_EQ(s.Rows[2].KomaMark.view().substr(0, 9), "　　○");
  EXPECT_EQ(s.Rows[2].Teach, t2);
  EXPECT_EQ(trimmed(s.TextA[6].view()), "補:選択国語");
  EXPECT_EQ((std::vector<int>{s.Day[1], s.Day[2], s.Day[3]}), (std::vector<int>{2, 2, 4}));
  EXPECT_EQ(gData.KomaSlotT[kantoku][slotIndex(2, 3)].SlotCnt, 1);
}

TEST_F(JisyuKantoku, AGroupOfFortyRowsIsRefusedAndNothingChanges) {
  std::vector<SRow> rows(kMaxSRowsSplit, row(1, 1, kokugo, t, {1}));
  const int g = addGroup({row(1, 1, kokugo, t, {1})}, {1});
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  for (int m = 1; m <= kMaxSRowsSplit; ++m) s.Rows[m] = rows[m - 1];
  s.RowCnt = kMaxSRowsSplit;
  // The refusal has to come before anything is recorded, so the undo step, the row count and
  // DataChanged must all stay as they were.
  const int32_t step = gUndo.ItteStep;
  JisyuReq = {};
  JisyuReq.Kind = 2;
  JisyuReq.Index = int16_t(g);
  JisyuReq.SRow = 1;
  JisyuReq.FirstKoma = 1;
  JisyuReq.Teach = int16_t(t);
  JisyuReq.Kantoku = int16_t(kantoku);
  sJisyuKantokuSET();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "これ以上分割できません。処理を中断します");
  EXPECT_EQ(dialogs.shown[0].title, "分割可能数を超過しました");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(s.RowCnt, kMaxSRowsSplit);
  EXPECT_EQ(gUndo.ItteStep, step);
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_EQ(JisyuReq.Kantoku, 0);
}

}  // namespace
}  // namespace hm
