// The fixed-lesson window of the lesson table: its geometry, the mark and
// explanation of each slot, the label texts, and the click that fixes,
// releases or takes off a block of the lesson.
#include <gtest/gtest.h>

#include <functional>

#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/checks/jviews/kakutei_view.h"
#include "engine/edits/koma/kakutei_click.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// The names set here turn up in the message texts the tests compare. The second teacher serves for
// lessons that clash through the class alone.
class Kakutei : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    // Some tests call TearDown and SetUp again for each case on the same fixture object, where the
    // member initialiser does not run a second time; the builder has to be made anew here.
    b = SchoolBuilder(5, 6);
    c = b.addClass(3);
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
    t2 = b.addTeacher();
    gData.ClassTbl[c].Name = "1A";
    gData.RoomTbl[r].Name = "理科室";
    gData.LessonTbl[l].Name = "国語";
    gData.TeachTbl[t].Name = "山田";
    gData.TeachTbl[t2].Name = "佐藤";
  }
  // The lesson under test: a single piece and a 2-block.
  int16_t lesson(std::vector<int> blocks = {1, 2}) { return b.addLesson(c, r, l, t, std::move(blocks)); }
  SchoolBuilder b{5, 6};
  int16_t c = 0, r = 0, l = 0, t = 0, t2 = 0;
};

TEST_F(Kakutei, GeometryAndTheSlotUnderThePointer) {
  const KakuteiGeom g = fKakuteiGeom(2240, 1760, 5, 6);
  EXPECT_EQ(g.cellW, 440);
  EXPECT_EQ(g.cellH, 287);
  EXPECT_EQ(g.imgW, 367);
  EXPECT_EQ(g.imgH, 246);
  // The picture of a slot is inset by 10 from its cell: day 2 starts at 1 × 440 + 10 and period 3
  // at 2 × 287 + 10. The pointer lookup works with the bare cells, so x = 440 already belongs to
  // day 2.
  EXPECT_EQ(fKakuteiX(g, 2), 450);
  EXPECT_EQ(fKakuteiY(g, 3), 584);
  EXPECT_EQ(fKakuteiSlotAt(439, 0, 440, 287).day, 1);
  EXPECT_EQ(fKakuteiSlotAt(440, 0, 440, 287).day, 2);
  // Positions outside the week (a release dragged out of the window, or
  // beyond the last day or period) stand for no slot.
  for (auto [x, y] : {std::pair{-1.0, 10.0}, {10.0, -1.0}, {5 * 440.0, 10.0}, {10.0, 6 * 287.0}, {13 * 440.0, 17 * 287.0}})
    EXPECT_FALSE(fKakuteiSlotAt(x, y, 440, 287).inWeek) << x << "," << y;
  // A cell width of 0 must give no slot rather than a division result.
  EXPECT_FALSE(fKakuteiSlotAt(10, 10, 0, 287).inWeek);
}

TEST_F(Kakutei, MarksAndExplanationsOfSlots) {
  // These fetch the grid at the moment of the call. The table of cases is built once, but the data
  // is set up again for each case, so a stored reference could point at old data.
  auto cg = [&]() -> SlotGrid& { return gData.ClassTbl[c].Grid; };
  auto rg = [&]() -> SlotGrid& { return gData.RoomTbl[r].Grid; };
  auto lg = [&]() -> SlotGrid& { return gData.LessonTbl[l].Grid; };
  auto tg = [&]() -> SlotGrid& { return gData.TeachTbl[t].Grid; };
  struct Case {
    const char* what;
    std::function<void()> setup;
    int d, p;
    int mark, piece, reason;
    const char* text;
  };
  // The mark drawn and the explanation are worked out separately and may differ. A teacher grid of
  // 91 draws 41 but keeps the default text. With class grid 0 a forbidden teacher raises the mark
  // from 0 to 41, yet the text stays the same. When several things are unusable, the text depends
  // on the combination: room 0 with subject 90 and teacher 99 names the teacher, room 90 with
  // teacher 90 names the room.
  const Case cases[] = {
      {"free slot", {}, 4, 4, 1, 0, 1, kKakuteiHoverDefault},
      {"single piece, subject forbidden", [&] { lg().at(1, 1) = 90; }, 1, 1, 33, 1, 400, "科目の禁制時間です"},
      {"block piece, subject forbidden", [&] { lg().at(2, 1) = 90; }, 2, 1, 58, 2, 400, "科目の禁制時間です"},
      {"single piece, teacher forbidden", [&] { tg().at(1, 1) = 90; }, 1, 1, 41, 1, 800, "先生の禁制時間です"},
      {"subject and teacher forbidden", [&] { lg().at(1, 1) = 90, tg().at(1, 1) = 90; }, 1, 1, 49, 1, 840,
       "先生と科目の禁制時間です"},
      {"class grid 0", [&] { cg().at(4, 4) = 0, rg().at(4, 4) = 90, lg().at(4, 4) = 90; }, 4, 4, 0, 0, 430,
       "ここには授業が配置できません"},
      {"class grid 0, teacher forbidden", [&] { cg().at(4, 4) = 0, tg().at(4, 4) = 90; }, 4, 4, 41, 0, 810,
       "ここには授業が配置できません"},
      {"teacher grid 91 is forbidden in the drawing only", [&] { tg().at(4, 4) = 91; }, 4, 4, 41, 0, 1,
       kKakuteiHoverDefault},
      {"room, subject and teacher unusable", [&] { rg().at(4, 4) = 0, lg().at(4, 4) = 90, tg().at(4, 4) = 99; }, 4,
       4, 41, 0, 800, "先生の禁制時間です"},
      {"room and teacher unusable", [&] { rg().at(4, 4) = 90, tg().at(4, 4) = 90; }, 4, 4, 41, 0, 820,
       "指定された教室が使用できません"},
      {"class fixed lesson, teacher unfixed group", {}, 3, 1, 27, 0, 27, "先生に他の選択授業が配置されています"},
  };
  for (const Case& k : cases) {
    TearDown();
    SetUp();
    // Each case starts from the same week: the lesson's single piece on day 1, its 2-block from
    // day 2 period 1, and on day 3 a fixed lesson of the class together with an unfixed group of
    // the teacher. Day 4 is left free for the cases that change grids.
    const int16_t j2 = lesson();
    const int16_t o2 = b.addLesson(c, b.addRoom(), b.addSubject(), t2, {1});
    const int16_t g2 = b.addGroup({{b.addClass(), b.addRoom(), b.addSubject(), t, 1}}, {1});
    b.placeJ(j2, 1, 1, 1);
    b.placeJ(j2, 2, 2, 1);
    b.placeJ(o2, 1, 3, 1, true);
    b.placeS(g2, 1, 3, 1);
    sKomaGridSET();
    // The grids are changed after the rebuild, so both functions are tested on exactly these
    // values. The free slot and the last case have no setup, and calling an empty std::function
    // would throw.
    if (k.setup) k.setup();
    const KakuteiMark m = fKakuteiMark(j2, k.d, k.p);
    const KakuteiHover h = fKakuteiHover(j2, k.d, k.p);
    EXPECT_EQ(m.mark, k.mark) << k.what;
    EXPECT_EQ(m.piece, k.piece) << k.what;
    EXPECT_EQ(h.reason, k.reason) << k.what;
    EXPECT_EQ(h.text, k.text) << k.what;
  }
}

// Counterpart to the last case above: with no group of the lesson's teacher in the slot, the
// class's fixed lesson gives 30 instead of 27.
TEST_F(Kakutei, ClassFixedLessonMarksThirtyBeforeTheTeacherStep) {
  const int16_t j = lesson({1});
  const int16_t other = b.addLesson(c, b.addRoom(), b.addSubject(), t2, {1});
  b.placeJ(other, 1, 3, 1, true);
  sKomaGridSET();
  EXPECT_EQ(fKakuteiMark(j, 3, 1).mark, 30);
  EXPECT_EQ(fKakuteiHover(j, 3, 1).text, "クラスに他の確定授業が配置されています");
  EXPECT_FALSE(fKakuteiShowable(0));
  EXPECT_TRUE(fKakuteiShowable(j));
  // A lesson without a teacher is not showable, unless GCSFLG is 5 as set below.
  gData.JyugyoTbl[j].Teach = 0;
  EXPECT_FALSE(fKakuteiShowable(j));
  gOpt.GCSFLG = 5;
  EXPECT_TRUE(fKakuteiShowable(j));
}

TEST_F(Kakutei, PeriodAndDayLabels) {
  // Flattens each label row to "text@fromRight " so that a whole row compares as one string.
  auto texts = [](const std::vector<std::vector<KakuteiLabel>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
      std::string s;
      for (const KakuteiLabel& x : row) s += x.text + "@" + std::to_string(x.fromRight) + " ";
      out.push_back(s);
    }
    return out;
  };
  gData.Jigensuu = 4;
  gData.JigenLabel = {"", "1", "2", "３限", "４限"};
  // A label drawn as one character sits at 20; one drawn as two has its characters at 32 and 19
  // from the right.
  EXPECT_EQ(texts(fKakuteiPeriodLabels(4, false)),
            (std::vector<std::string>{"1@20 ", "2@20 ", "３@32 限@19 ", "４@32 限@19 "}));
  gData.JigenLabel = {"", "１限", "１限", "朝", ""};
  // The same １限 is cut to １ in period 1 but drawn in full in period 2, so the result depends on
  // the period as well as the text. With true the labels are ignored and plain numbers appear.
  EXPECT_EQ(texts(fKakuteiPeriodLabels(3, false)), (std::vector<std::string>{"１@20 ", "１@32 限@19 ", "朝@20 "}));
  EXPECT_EQ(texts(fKakuteiPeriodLabels(3, true)), (std::vector<std::string>{"1@20 ", "2@20 ", "3@20 "}));
  // A count of 17 periods yields no labels at all.
  EXPECT_TRUE(fKakuteiPeriodLabels(17, false).empty());
  // Lengths count characters, not bytes: two characters are cut to one, three stay whole and four
  // are cut to three.
  EXPECT_EQ(fKakuteiDayLabel("月曜"), "月");
  EXPECT_EQ(fKakuteiDayLabel("Ａ週目"), "Ａ週目");
  EXPECT_EQ(fKakuteiDayLabel("第一週目"), "第一週");
}

// ---------------------------------------------------------------------------
// The click

TEST_F(Kakutei, HomeroomSlotTakesOnlyHomeroomSubjects) {
  for (const char* name : {"学活", "学級活動"}) {
    TearDown();
    SetUp();
    gData.SchoolGrid.at(1, 6) = kSlotLHR;
    gData.LessonTbl[l].Name = name;
    const int16_t j = lesson({1});
    sKomaGridSET();
    // The column is 6 plus the first piece of the block, so 7 means piece 1. A successful click
    // turns the single from 10, unfixed, to 20, fixed.
    const KakuteiClick k = sKakuteiClick(j, 7, 1, 6);
    const bool ok = std::string(name) == "学活";
    EXPECT_EQ(k.changed, ok) << name;
    EXPECT_EQ(gData.JyugyoTbl[j].Stat[1], ok ? 20 : 10) << name;
    if (!ok) {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].text, "ＬＨＲの時間に他の授業を配置することはできません");
      EXPECT_EQ(dialogs.shown[0].title, "確定授業の配置エラー");
      EXPECT_FALSE(k.moveOn);
    }
  }
}

// A 2-block from period 6 would need a period 7 in a day of six. The refusal leaves no undo step,
// but the cursor still goes to the next block, which starts at piece 3 and so has column 9.
TEST_F(Kakutei, BlockRunningPastTheDayIsRefusedAndTheCursorMovesOn) {
  const int16_t j = lesson({2, 1});
  sKomaGridSET();
  const int32_t step = gUndo.ItteStep;
  const KakuteiClick k = sKakuteiClick(j, 7, 1, 6);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "クラスや教室の授業時間からはみ出します");
  EXPECT_EQ(dialogs.shown[0].title, "確定授業");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
  EXPECT_FALSE(k.changed);
  EXPECT_TRUE(k.moveOn);
  EXPECT_EQ(k.nextCol, 9);
  EXPECT_EQ(gUndo.ItteStep, step);
}

// Two fixed lessons occupy the slot, but there is one question: it names the first and covers the
// other with など.
TEST_F(Kakutei, FixedLessonsOfTheClassAskOnceWithNadoAndCancelChangesNothing) {
  const int16_t j = lesson({1});
  const int16_t s2 = b.addSubject();
  gData.LessonTbl[s2].Name = "数学";
  const int16_t a = b.addLesson(c, b.addRoom(), s2, t2, {1});
  const int16_t o = b.addLesson(c, b.addRoom(), b.addSubject(), b.addTeacher(), {1});
  b.placeJ(a, 1, 2, 1, true);
  b.placeJ(o, 1, 2, 1, true);
  sKomaGridSET();
  // This is a copy, not a reference, so it keeps the state before the click for the comparison at
  // the end.
  const JyugyoRec before = gData.JyugyoTbl[j];
  const int32_t step = gUndo.ItteStep;
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  const KakuteiClick k = sKakuteiClick(j, 7, 2, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "1Aクラスに佐藤先生の数学の確定授業などがすでに配置されています。"
            "同じ時間に重複して授業を配置してよろしいですか？。");
  EXPECT_EQ(dialogs.shown[0].title, "確定授業の重複配置");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OKCancel);
  EXPECT_FALSE(k.changed || k.repaint || k.moveOn);
  EXPECT_EQ(gUndo.ItteStep, step);
  EXPECT_EQ(gData.JyugyoTbl[j].Stat, before.Stat);
  EXPECT_EQ(gData.JyugyoTbl[j].Day, before.Day);
}

TEST_F(Kakutei, ClassAndTeacherTextsJoinInOneQuestionAndOkFixes) {
  const int16_t j = lesson({1});
  const int16_t c2 = b.addClass();
  gData.ClassTbl[c2].Name = "1B";
  const int16_t s2 = b.addSubject();
  gData.LessonTbl[s2].Name = "数学";
  const int16_t o = b.addLesson(c2, b.addRoom(), s2, t, {1});
  // The group meets the class only through its second row. The question must therefore name 国語
  // from that row and not 数学 from the first.
  const int16_t g = b.addGroup({{c2, b.addRoom(), s2, t2, 1}, {c, b.addRoom(), l, t2, 1}}, {1});
  b.placeJ(o, 1, 2, 1, true);
  b.placeS(g, 1, 2, 1, true);
  sKomaGridSET();
  dialogs.msgAnswers = {MsgAnswer::OK};
  const KakuteiClick k = sKakuteiClick(j, 7, 2, 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "1Aクラスに佐藤先生の国語の確定の選択授業と、山田先生に1Bクラスの数学の確定授業"
            "がすでに配置されています。同じ時間に重複して授業を配置してよろしいですか？");
  EXPECT_TRUE(k.changed);
  EXPECT_EQ(gData.JyugyoTbl[j].Stat[1], 20);
}

// The block lies on periods 3 and 4 and is fixed again on 2 and 3. Period 3 is taken by the block
// itself, which must not count as a clash.
TEST_F(Kakutei, OwnFixedBlockMovesOnePeriodEarlierWithoutAQuestion) {
  const int16_t j = lesson({2});
  b.placeJ(j, 1, 2, 3, true);
  sKomaGridSET();
  const KakuteiClick k = sKakuteiClick(j, 7, 2, 2);
  // The text after << is evaluated only when the check fails, and then the list has an entry to
  // read.
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text;
  EXPECT_TRUE(k.changed);
  const JyugyoRec& L = gData.JyugyoTbl[j];
  EXPECT_EQ(L.Period[1], 2);
  EXPECT_EQ(L.Period[2], 3);
  EXPECT_EQ(L.Stat[1], 21);
  EXPECT_EQ(L.Stat[2], 23);
  // The period given up at the end of the old place is open again.
  EXPECT_EQ(L.Grid.at(2, 4), 1);
}

TEST_F(Kakutei, MiddlePieceTakesTheWholeBlockOffAndReleaseKeepsThePlace) {
  const int16_t j = lesson({3, 1});
  b.placeJ(j, 1, 3, 2);
  b.placeJ(j, 4, 1, 1, true);
  sKomaGridSET();
  // The clicked slot holds piece 2 of a block on periods 2 to 4. The block is unfixed, so the
  // click takes it off, and all three pieces must go together.
  KakuteiClick k = sKakuteiClick(j, 7, 3, 3);
  // L refers to the record in the table, so the checks after the second click see its new state.
  const JyugyoRec& L = gData.JyugyoTbl[j];
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(L.Day[p], 0) << p;
  EXPECT_EQ(L.Stat[1], 11);
  EXPECT_EQ(L.Stat[3], 13);
  EXPECT_TRUE(k.changed);
  EXPECT_EQ(k.nextCol, 10);
  // Piece 4 is fixed, so this click only releases it: the status falls back to 10 while day and
  // period stay. After the last block the cursor wraps round to column 7.
  k = sKakuteiClick(j, k.nextCol, 1, 1);
  EXPECT_EQ(L.Stat[4], 10);
  EXPECT_EQ(L.Day[4], 1);
  EXPECT_EQ(L.Grid.at(1, 1), 10);
  EXPECT_EQ(k.nextCol, 7);
}

// The 2-block moves from day 4 to periods 1 and 2 of day 1 and pushes off the lesson in period 2,
// which shares its class and teacher. One undo must put both back, including the unfixed status
// 11.
TEST_F(Kakutei, UndoAfterAFixRestoresTheBlockAndWhatItPushedOff) {
  const int16_t j = lesson({2});
  const int16_t other = b.addLesson(c, b.addRoom(), b.addSubject(), t, {1});
  b.placeJ(j, 1, 4, 1);
  b.placeJ(other, 1, 1, 2);
  sKomaGridSET();
  sKakuteiClick(j, 7, 1, 1);
  EXPECT_EQ(gData.JyugyoTbl[j].Stat[1], 21);
  EXPECT_EQ(gData.JyugyoTbl[other].Day[1], 0);
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[j].Day[1], 4);
  EXPECT_EQ(gData.JyugyoTbl[j].Stat[1], 11);
  EXPECT_EQ(gData.JyugyoTbl[other].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[other].Period[1], 2);
}

// A slot of this kind is refused with a message, whereas positions outside the week do nothing,
// not even a repaint. None of the three clicks may leave an undo step.
TEST_F(Kakutei, SlotsThatTakeNothing) {
  const int16_t j = lesson({1});
  gData.SchoolGrid.at(2, 2) = kSlotSatTarget;
  sKomaGridSET();
  const int32_t step = gUndo.ItteStep;
  KakuteiClick k = sKakuteiClick(j, 7, 2, 2);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "振替先に授業を配置することはできません");
  EXPECT_FALSE(k.moveOn);
  k = sKakuteiClick(j, 7, 6, 1);  // beyond the last day
  EXPECT_FALSE(k.changed || k.repaint);
  k = sKakuteiClick(j, 7, 13, 17);
  EXPECT_FALSE(k.changed || k.repaint);
  EXPECT_EQ(gUndo.ItteStep, step);
}

}  // namespace
}  // namespace hm
