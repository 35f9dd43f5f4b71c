// The fixed-lesson window of the group editor: the marks and explanations
// of a group's slots, and the click that fixes, releases or takes off a
// block of the group.
#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/checks/jviews/kakutei_view.h"
#include "engine/edits/koma/kakutei_click.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class KakuteiSJ : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    b = SchoolBuilder(5, 6);
    for (int i = 0; i < 3; ++i) {
      c[i] = b.addClass(3);
      r[i] = b.addRoom();
      l[i] = b.addSubject();
      t[i] = b.addTeacher();
    }
  }
  SchoolBuilder::Row row(int i, uint32_t marks) { return {c[i], r[i], l[i], t[i], marks}; }
  int16_t mark(int16_t g, int col, int d, int p) {
    return fKakuteiMarkSJ(g, fKakuteiBlockSJ(g, col - 6), d, p).mark;
  }
  SchoolBuilder b{5, 6};
  int16_t c[3]{}, r[3]{}, l[3]{}, t[3]{};
};

TEST_F(KakuteiSJ, MarksOverTheRowsAndTheSelectedBlock) {
  // Rows 1 and 2 take part in piece 1, row 3 does not.
  const int16_t g1 = b.addGroup({row(0, 1u), row(1, 1u), row(2, 0u)}, {1});
  gData.TeachTbl[t[2]].Grid.at(1, 1) = 90;
  gData.ClassTbl[c[2]].Grid.at(2, 1) = 0;
  // One row, a 2-block at pieces 3 and 4 (after two singles).
  const int16_t both = b.addGroup({row(0, 0b1100u)}, {1, 1, 2});
  const int16_t one = b.addGroup({row(1, 0b0100u)}, {1, 1, 2});
  gData.LessonTbl[l[0]].Grid.at(3, 2) = 90;
  gData.TeachTbl[t[0]].Grid.at(3, 2) = 90;
  gData.LessonTbl[l[1]].Grid.at(3, 2) = 90;
  gData.TeachTbl[t[1]].Grid.at(3, 2) = 90;
  sKomaGridSET();
  struct Case {
    const char* what;
    int16_t g;
    int col, d, p, mark;
  } cases[] = {
      {"only a non-taking row's teacher forbidden", g1, 7, 1, 1, 1},
      {"a non-taking row's class unavailable", g1, 7, 2, 1, 0},
      {"2-block, subject and teacher forbidden, row in both pieces", both, 9, 3, 2, 41},
      {"the same through column 10", both, 10, 3, 2, 41},
      {"2-block, the row in one piece", one, 9, 3, 2, 49},
  };
  for (const Case& k : cases) EXPECT_EQ(mark(k.g, k.col, k.d, k.p), k.mark) << k.what;
  // The hover looks only at the rows in the start piece.
  EXPECT_EQ(fKakuteiHoverSJ(g1, 1, 2, 1).text, kKakuteiHoverDefault);
  EXPECT_EQ(fKakuteiStartPieceSJ(both, 12), 1) << "beyond the pieces: piece 1";
}

TEST_F(KakuteiSJ, OwnPiecesUnderForbiddenSubjectAndTeacher) {
  // own single unfixed piece 3 → 33 / 41 / 49; fixed single 4 keeps 4 under
  // a teacher alone; another unfixed lesson of the teacher gives 2.
  struct Case {
    const char* what;
    bool fixed, subject, teacher;
    int mark;
  } cases[] = {
      {"unfixed, subject", false, true, false, 33}, {"unfixed, teacher", false, false, true, 41},
      {"unfixed, both", false, true, true, 49},     {"fixed, teacher", true, false, true, 4},
      {"fixed, subject", true, true, false, 33},    {"fixed, both", true, true, true, 49},
  };
  for (const Case& k : cases) {
    TearDown();
    SetUp();
    const int16_t g = b.addGroup({row(0, 1u)}, {1});
    b.placeS(g, 1, 1, 1, k.fixed);
    if (k.subject) gData.LessonTbl[l[0]].Grid.at(1, 1) = 90;
    if (k.teacher) gData.TeachTbl[t[0]].Grid.at(1, 1) = 90;
    sKomaGridSET();
    EXPECT_EQ(mark(g, 7, 1, 1), k.mark) << k.what;
    EXPECT_EQ(fKakuteiMarkSJ(g, fKakuteiBlockSJ(g, 1), 1, 1).piece, 1) << k.what;
  }
  TearDown();
  SetUp();
  const int16_t g = b.addGroup({row(0, 1u)}, {1});
  const int16_t o = b.addLesson(c[1], r[1], l[1], t[0], {1});
  b.placeJ(o, 1, 2, 2);
  sKomaGridSET();
  EXPECT_EQ(mark(g, 7, 2, 2), 2) << "another unfixed lesson of the teacher";
  EXPECT_EQ(fKakuteiHoverSJ(g, 1, 2, 2).text, kKakuteiHoverDefault);
  b.placeS(g, 1, 3, 3);
  sKomaGridSET();
  EXPECT_EQ(fKakuteiHoverSJ(g, 1, 3, 3).text, "選択授業が配置されています");
}

TEST_F(KakuteiSJ, HomeroomSlotAndTheLessonTimeCheck) {
  gData.SchoolGrid.at(1, 6) = kSlotLHR;
  for (int i = 0; i < 3; ++i) {
    gData.ClassTbl[c[i]].Grid.at(1, 6) = kSlotLHR;
    gData.LessonTbl[l[i]].Name = "ＬＨＲ";
  }
  gData.LessonTbl[l[2]].Name = "国語";
  const int16_t ok = b.addGroup({row(0, 1u), row(1, 1u)}, {1});
  const int16_t refused = b.addGroup({row(0, 1u), row(2, 0u)}, {1});
  // A room that is no lesson room at the LHR slot makes the check give 30,
  // which the LHR slot waives.
  gData.RoomTbl[r[0]].Grid.at(1, 6) = 0;
  const int16_t pastDay = b.addGroup({row(0, 0b11u)}, {2});
  for (int16_t g : {ok, refused, pastDay}) gData.SJyugyoTbl[g].Grid.at(1, 6) = kSlotLHR;
  sKomaGridSET();
  KakuteiClick k = sKakuteiClickSJ(ok, 7, 1, 6);
  EXPECT_TRUE(k.changed);
  EXPECT_EQ(gData.SJyugyoTbl[ok].Stat[1], 40);
  k = sKakuteiClickSJ(refused, 7, 1, 6);
  EXPECT_FALSE(k.changed);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, "ＬＨＲの時間に授業を配置することはできません");
  // A 2-block from the last period would run past the day: refused, never
  // fixed beyond the week.
  k = sKakuteiClickSJ(pastDay, 7, 1, 6);
  EXPECT_FALSE(k.changed);
  EXPECT_EQ(dialogs.shown.back().text, "クラスや教室の授業時間からはみ出します");
  EXPECT_TRUE(k.moveOn);
  EXPECT_EQ(gData.SJyugyoTbl[pastDay].Day[1], 0);
}

TEST_F(KakuteiSJ, RoomListAndRowsOutsideTheFirstPiece) {
  // Rooms A, B, A full with a fixed lesson each: listed three times.
  gData.RoomTbl[r[0]].Name = "A";
  gData.RoomTbl[r[1]].Name = "B";
  auto fixedIn = [&](int16_t room) {
    const int16_t o = b.addLesson(b.addClass(), room, b.addSubject(), b.addTeacher(), {1});
    b.placeJ(o, 1, 2, 2, true);
  };
  fixedIn(r[0]);
  fixedIn(r[1]);
  const int16_t aba = b.addGroup({row(0, 1u), row(1, 1u), {c[2], r[0], l[2], t[2], 1u}}, {1});
  const int16_t aa = b.addGroup({row(0, 1u), {c[2], r[0], l[2], t[2], 1u}}, {1});
  const int16_t outside = b.addGroup({row(2, 1u), row(0, 0b10u)}, {2});
  const int16_t o2 = b.addLesson(c[0], b.addRoom(), b.addSubject(), b.addTeacher(), {1});
  b.placeJ(o2, 1, 3, 2, true);
  sKomaGridSET();
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  sKakuteiClickSJ(aba, 7, 2, 2);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "A、B、Aの教室の同時収容数がすでに一杯です。同じ時間に重複して授業を配置してよろしいですか？。");
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  sKakuteiClickSJ(aa, 7, 2, 2);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text.rfind("Aの教室", 0), 0u) << dialogs.shown[0].text;
  // Row 2 takes part only in piece 2 of the block: the fixed lesson of its
  // class there adds nothing.
  dialogs.shown.clear();
  const KakuteiClick k = sKakuteiClickSJ(outside, 7, 3, 1);
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
  EXPECT_TRUE(k.changed);
}

TEST_F(KakuteiSJ, ClassTextWithoutTheTrailingStopAndTakeOffIsOneStep) {
  gData.ClassTbl[c[0]].Name = "1A";
  gData.TeachTbl[t[1]].Name = "佐藤";
  gData.LessonTbl[l[1]].Name = "数学";
  const int16_t o = b.addLesson(c[0], b.addRoom(), l[1], t[1], {1});
  b.placeJ(o, 1, 2, 1, true);
  const int16_t g = b.addGroup({row(0, 1u)}, {1});
  sKomaGridSET();
  dialogs.msgAnswers = {MsgAnswer::OK};
  KakuteiClick k = sKakuteiClickSJ(g, 7, 2, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "1Aクラスに佐藤先生の数学の確定授業がすでに配置されています。同じ時間に重複して授業を配置してよろしいですか？");
  ASSERT_TRUE(k.changed);
  // Release, then take off; one undo puts the block back.
  k = sKakuteiClickSJ(g, 7, 2, 1);
  EXPECT_EQ(gData.SJyugyoTbl[g].Stat[1], 30);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 2);
  const int32_t step = gUndo.ItteStep;
  k = sKakuteiClickSJ(g, 7, 2, 1);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 0);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  sItteModosu();
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 2);
  EXPECT_EQ(gData.SJyugyoTbl[g].Stat[1], 30);
}

}  // namespace
}  // namespace hm
