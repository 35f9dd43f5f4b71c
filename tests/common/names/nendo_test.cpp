/*
 * Runs the yearly grade change, NendoCHG, on small schools built directly in gData and checks the
 * classes, rooms, teachers, lessons and undo memory it leaves behind. A test fills the tables
 * through the fixture's helpers, queues the user's replies in dialogs.inputAnswers and
 * dialogs.msgAnswers, calls NendoCHG, then compares gData and the recorded dialogs. The replies
 * have to be queued first, because NendoCHG asks while it runs. Tests that call it again on
 * another school reset the globals themselves, since SetUp runs once per test. The digit rule
 * behind the new names is also tested alone through fGakunenUpStr.
 */
#include "common/names/nendo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/itte.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Expected after a run that created classes; a count of 0 or below ends without it.
constexpr const char* kEnd = "年度変更（持ち上がり）の設定を終わりました。";
constexpr const char* kBadCount = "新しいクラス数は登録できる範囲の数字で入力してください";

class Nendo : public DataTest {
protected:
  // The helpers count up from an empty school, so the first cls() or room() returns 1. Undo
  // recording ends switched off; a test that needs a recorded step switches it on for that step.
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    SchoolBuilder b(5, 6);
    gData.SchoolGakuMark = "小　　　　　";
    gUndo.ItteMode = kItteOff;
  }
  void TearDown() override {
    sItteInit();
    DataTest::TearDown();
  }
  // Records are numbered from 1 and entry 0 stays unused, hence the size of count + 1. The
  // reference is taken after the resize, which may move the table. The name also serves as both
  // abbreviations, so a test can see each of them advance.
  static int16_t cls(const std::string& name, const std::string& grade) {
    TimetableData& d = gData;
    ++d.ClassCnt;
    d.ClassTbl.resize(d.ClassCnt + 1);
    ClassRec& c = d.ClassTbl[d.ClassCnt];
    c.No = d.ClassCnt;
    c.Name = name;
    c.Ryaku1 = name;
    c.Ryaku2 = name;
    c.Gakunen = grade;
    return d.ClassCnt;
  }
  static int16_t room(const std::string& name, const std::string& grade) {
    TimetableData& d = gData;
    ++d.RoomCnt;
    d.RoomTbl.resize(d.RoomCnt + 1);
    RoomRec& r = d.RoomTbl[d.RoomCnt];
    r.No = d.RoomCnt;
    r.Name = name;
    r.Gakunen = grade;
    return d.RoomCnt;
  }
  // Sets the homeroom as text. The number HomeClass keeps its default, so a test that follows the
  // reference has to set it as well.
  static int16_t teacher(const std::string& grade, const std::string& home) {
    TimetableData& d = gData;
    ++d.TeachCnt;
    d.TeachTbl.resize(d.TeachCnt + 1);
    TeachRec& t = d.TeachTbl[d.TeachCnt];
    t.No = d.TeachCnt;
    t.Name = "T" + std::to_string(d.TeachCnt);
    t.Gakunen = grade;
    t.HomeClassName = home;
    return d.TeachCnt;
  }
  static std::vector<std::string> classNames() {
    std::vector<std::string> v;
    for (int k = 1; k <= gData.ClassCnt; ++k) v.push_back(Trim(gData.ClassTbl[k].Name) + "/" + gData.ClassTbl[k].Gakunen);
    return v;
  }
  // Returns 0 when no class has the name, the same value a cleared class reference holds.
  static int16_t classNamed(const std::string& name) {
    for (int k = 1; k <= gData.ClassCnt; ++k)
      if (Trim(gData.ClassTbl[k].Name) == name) return static_cast<int16_t>(k);
    return 0;
  }
};

// An elementary school 1-1 … 6-3 with a room per class, the teachers of
// grades 6 and 5 and one without grade, a lesson of 5-2 and a group of 6-1.
TEST_F(Nendo, ElementarySchoolMovesUpAndGetsItsNewFirstGrade) {
  // Numbers run through the grades in order: class c of grade g gets (g - 1) * 3 + c, and its room
  // the same number. So 5-2 is (5 - 1) * 3 + 2 = 14 and 6-1 is 16.
  for (int g = 1; g <= 6; ++g)
    for (int c = 1; c <= 3; ++c) {
      const std::string name = std::to_string(g) + "-" + std::to_string(c);
      cls(name, gNames.GakunenName[g]);
      room(name, gNames.GakunenName[g]);
    }
  const int16_t t6 = teacher("６年", "6-1"), t5 = teacher("５年", "5-2"), t0 = teacher("", "3-1");
  gData.JyugyoTbl.assign(3, {});
  gData.JyugyoCnt = 1;
  gData.JyugyoTbl[1].Class = 14;  // 5-2
  gData.JyugyoTbl[1].Room = 14;
  gData.SJyugyoTbl.assign(3, {});
  gData.SJyugyoCnt = 1;
  gData.SJyugyoTbl[1].RowCnt = 1;
  gData.SJyugyoTbl[1].Rows[1].Class = 16;  // 6-1
  gData.ClassTbl[14].HomeRoom = 14;
  gData.TeachTbl[t5].HomeClass = 14;
  gData.TeachTbl[t6].HomeClass = 16;
  gData.LessonTbl.assign(2, {});
  gData.LessonCnt = 1;
  gData.LessonTbl[1].UseRoom = 14;

  // The count is typed as a full-width digit and must still be read as 4. Answering No keeps the
  // lessons, without which the references below could not be checked.
  dialogs.inputAnswers = {"４"};
  dialogs.msgAnswers = {MsgAnswer::No};
  NendoCHG();

  ASSERT_EQ(dialogs.shown[0].kind, "input");
  EXPECT_EQ(dialogs.shown[0].title, "年度変更（クラス数の入力）");
  EXPECT_EQ(dialogs.shown[0].text,
            "年度変更（持ち上がり）の処理を行います。一手戻しの記憶はクリアされます。\r\n"
            "６年を削除し、一学年持ち上がります。新１年のクラス数を入力してください。");
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{
                                    "あらたに授業を登録しなおす必要があります。\r\n現在登録されている授業を削除しますか？", kEnd}));

  // Of the 18 classes the three of grade 6 leave, 15 stay, and four new ones are put in front of
  // them.
  ASSERT_EQ(gData.ClassCnt, 4 + 15);
  ASSERT_EQ(gData.RoomCnt, 4 + 15);
  const std::vector<std::string> all = classNames();
  const std::vector<std::string> first(all.begin(), all.begin() + 5);
  EXPECT_EQ(first, (std::vector<std::string>{"1-１/１年", "1-２/１年", "1-３/１年", "1-４/１年", "2-1/２年"}));
  // A new class has its number full-width in the name, half-width in Ryaku1, and without the
  // separator in Ryaku2: 1-１, 1-1 and 11 for the first one.
  for (int k = 1; k <= 4; ++k) {
    const ClassRec& c = gData.ClassTbl[k];
    EXPECT_EQ(Trim(c.Ryaku1), "1-" + std::to_string(k));
    EXPECT_EQ(Trim(c.Ryaku2), "1" + std::to_string(k));
    EXPECT_EQ(c.GakuMark.str(), "小　　　　　");
    EXPECT_EQ(c.Syuyou, 1);
    EXPECT_EQ(c.Grid, gData.SchoolGrid);
    EXPECT_EQ(Trim(gData.RoomTbl[k].Name), "1-" + toWide(std::to_string(k)));
    EXPECT_EQ(gData.RoomTbl[k].Gakunen, "１年");
  }
  for (int k = 1; k <= gData.ClassCnt; ++k) EXPECT_EQ(gData.ClassTbl[k].No, k);
  // 6-1 would have become 7-1 had it been advanced instead of removed.
  EXPECT_EQ(classNamed("7-1"), 0);
  // The former 5-2. It is looked up by name because its number changed when the table was rebuilt.
  const int16_t c62 = classNamed("6-2");
  ASSERT_GT(c62, 0);
  EXPECT_EQ(gData.ClassTbl[c62].Gakunen, "６年");
  // A class that moves up has its abbreviations advanced in place, so 5-2 gives 6-2 and not the
  // short form 62 a new class would get.
  EXPECT_EQ(Trim(gData.ClassTbl[c62].Ryaku2), "6-2");
  // References follow their records; a reference to a leaving class is gone.
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(gData.JyugyoTbl[1].Class, c62);
  EXPECT_EQ(Trim(gData.RoomTbl[gData.JyugyoTbl[1].Room].Name), "6-2");
  EXPECT_EQ(gData.ClassTbl[c62].HomeRoom, gData.JyugyoTbl[1].Room);
  EXPECT_EQ(gData.SJyugyoTbl[1].Rows[1].Class, 0);
  EXPECT_EQ(gData.LessonTbl[1].UseRoom, gData.JyugyoTbl[1].Room);
  EXPECT_EQ(gData.TeachTbl[t5].HomeClass, c62);
  EXPECT_EQ(gData.TeachTbl[t6].HomeClass, 0);
  // Teachers: the leaving grade's go to the lowest grade, homerooms follow.
  EXPECT_EQ(gData.TeachTbl[t6].Gakunen, "１年");
  EXPECT_EQ(gData.TeachTbl[t6].HomeClassName, "");
  EXPECT_EQ(gData.TeachTbl[t5].Gakunen, "６年");
  EXPECT_EQ(gData.TeachTbl[t5].HomeClassName, "6-2");
  EXPECT_EQ(gData.TeachTbl[t0].Gakunen, "");
  // The homeroom text advances even for a teacher without a grade.
  EXPECT_EQ(gData.TeachTbl[t0].HomeClassName, "4-1");
  EXPECT_EQ(gData.DataChanged, 1);
}

// Which grade and name each class gets; 0 new classes ends quietly.
TEST_F(Nendo, GradesAndNamesMoveOneUp) {
  struct Case {
    const char* name;
    const char* grade;
    const char* wantName;  // "" = left the school
    const char* wantGrade;
  };
  // The highest grade present leaves, here ２ of 短; the others go to the next grade across school
  // levels, such as 中３年 to 高１年. The name advances by its own digit whatever the level, so 中3-1
  // becomes 中4-1 in 高１年. Grades outside that sequence (ほか, ７年, 特別 and none) keep both grade and
  // name.
  const Case cases[] = {
      {"6-1", "６年", "7-1", "中１年"},      {"中3-1", "中３年", "中4-1", "高１年"},
      {"高4-1", "高４年", "高5-1", "短１年"}, {"9組", "中１年", "0組", "中２年"},
      {"９組", "中１年", "０組", "中２年"},   {"Ⅸ組", "中２年", "Ⅹ組", "中３年"},
      {"A2組", "中２年", "A3組", "中３年"},  {"T2A", "短２年", "", ""},
      {"A組", "ほか", "A組", "ほか"},         {"7組", "７年", "7組", "７年"},
      {"X1", "", "X1", ""},                  {"Y1", "特別", "Y1", "特別"},
      {"T1A", "短１年", "T2A", "短２年"},
  };
  for (const Case& c : cases) cls(c.name, c.grade);
  room("", "");  // already without a name: removed as well
  room("R1", "中１年");
  const int16_t tTop = teacher("短２年", "T2A"), tMid = teacher("中３年", "中3-1");
  // A leading blank in the answer is accepted.
  dialogs.inputAnswers = {" 0"};
  NendoCHG();
  EXPECT_TRUE(dialogs.messages().empty()) << "0 new classes: no lesson question and no closing message";
  // The classes that stay keep their order, so the expected list is the table without the leaving
  // T2A.
  std::vector<std::string> want;
  for (const Case& c : cases)
    if (*c.wantName) want.push_back(std::string(c.wantName) + "/" + c.wantGrade);
  EXPECT_EQ(classNames(), want);
  ASSERT_EQ(gData.RoomCnt, 1);
  EXPECT_EQ(Trim(gData.RoomTbl[1].Name), "R2");
  EXPECT_EQ(gData.TeachTbl[tTop].Gakunen, "６年");  // the lowest grade before the move
  EXPECT_EQ(gData.TeachTbl[tTop].HomeClassName, "");
  EXPECT_EQ(gData.TeachTbl[tMid].Gakunen, "高１年");
  EXPECT_EQ(gData.TeachTbl[tMid].HomeClassName, "中4-1");
}

// The new names follow the first class of the lowest grade, cut after its
// last separator; with a single grade every class leaves and the new ones
// take that grade.
TEST_F(Nendo, NewNamesFollowTheLowestGradesPattern) {
  struct Case {
    const char* pattern;
    const char* name1;
    const char* ryaku1;
    const char* ryaku2;
  };
  // Ryaku2 is the half-width text before the separator plus the number: Aの1 gives A1. Without a
  // separator the whole name becomes the stem and Ryaku2 is just the number, as for ABC. A
  // separator in first place stays, so -1 gives -1.
  const Case cases[] = {
      {"1-1", "1-１", "1-1", "11"},     {"1年3組", "1年１", "1年1", "11"}, {"Aの1", "Aの１", "Aの1", "A1"},
      {"１－２", "１－１", "1-1", "11"}, {"ABC", "ABC１", "ABC1", "1"},     {"-1", "-１", "-1", "-1"},
  };
  for (const Case& c : cases) {
    DataTest::resetGlobals();
    sDataInit();
    SchoolBuilder b(5, 6);
    gUndo.ItteMode = kItteOff;
    cls(c.pattern, "１年");
    // The second class has another pattern than most cases; new names built from it would all
    // start with 1-.
    cls("1-9", "１年");
    // Grade 1 is both the leaving and the lowest grade here, so the teacher ends where he began.
    const int16_t t = teacher("１年", "");
    dialogs.inputAnswers = {"2"};
    dialogs.msgAnswers = {MsgAnswer::No};
    NendoCHG();
    ASSERT_EQ(gData.ClassCnt, 2) << c.pattern;
    EXPECT_EQ(Trim(gData.ClassTbl[1].Name), c.name1) << c.pattern;
    EXPECT_EQ(Trim(gData.ClassTbl[1].Ryaku1), c.ryaku1) << c.pattern;
    EXPECT_EQ(Trim(gData.ClassTbl[1].Ryaku2), c.ryaku2) << c.pattern;
    EXPECT_EQ(gData.ClassTbl[2].Gakunen, "１年");
    EXPECT_EQ(gData.TeachTbl[t].Gakunen, "１年");
  }
}

// Detection reads 1組 as grade 1, 2組 as grade 2 and A組 as ほか. The original 2組 then leaves, and the
// 2組 in the result is the former 1組. New classes are named １－１ and １－２ instead of following 1組.
TEST_F(Nendo, DetectedGradesNameTheNewClassesFromTheDefault) {
  cls("1組", "");
  cls("2組", "");
  cls("A組", "");
  // Replies are taken in order: OK accepts the detection, Yes deletes the lessons.
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::Yes};
  dialogs.inputAnswers = {"2"};
  gData.JyugyoCnt = 1;
  gData.SJyugyoCnt = 1;
  NendoCHG();
  EXPECT_EQ(dialogs.shown[0].text, "クラスに学年が登録されていません。学年を自動判別してよろしいですか？");
  EXPECT_EQ(dialogs.shown[0].title, "学年が未設定");
  EXPECT_EQ(classNames(),
            (std::vector<std::string>{"１－１/１年", "１－２/１年", "2組/２年", "A組/ほか"}));
  EXPECT_EQ(Trim(gData.ClassTbl[2].Ryaku1), "1-2");
  EXPECT_EQ(Trim(gData.ClassTbl[2].Ryaku2), "12");
  // Yes to the lesson question: the lessons and groups are gone.
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(gData.SJyugyoCnt, 0);
  EXPECT_EQ(dialogs.messages().back(), kEnd);
}

// Every way of stopping before the answer is taken changes nothing, the
// undo memory included; a bad answer asks again.
TEST_F(Nendo, StopsAndBadAnswersChangeNothing) {
  struct Case {
    const char* what;
    bool graded;
    std::vector<MsgAnswer> msg;
    std::vector<std::string> input;
    std::vector<std::string> wantMessages;
  };
  const std::string detect = "クラスに学年が登録されていません。学年を自動判別してよろしいですか？";
  // Each refused count adds one message and asks again until the empty answer cancels. In the last
  // case the detection was accepted, so the cancel must also leave the grades empty again.
  const Case cases[] = {
      {"cancel at the count", true, {}, {""}, {}},
      {"not a number, too many, then cancel", true, {}, {"abc", "99999", "1.5", ""}, {kBadCount, kBadCount, kBadCount}},
      {"cancel at the detection question", false, {MsgAnswer::Cancel}, {}, {detect}},
      {"detection, then cancel at the count", false, {MsgAnswer::OK}, {""}, {detect}},
  };
  for (const Case& c : cases) {
    DataTest::resetGlobals();
    sDataInit();
    sItteInit();
    SchoolBuilder b(5, 6);
    cls("1-1", c.graded ? "１年" : "");
    cls("2-1", c.graded ? "２年" : "");
    // Recording is switched on just long enough to store one class step, which NendoCHG must leave
    // in place. DataChanged is then zeroed so that a later 1 could come only from NendoCHG.
    gUndo.ItteMode = kItteUnlimited;
    sItteStepOpen();
    sItteKiokuCls(0);
    gData.DataChanged = 0;
    gUndo.ItteMode = kItteOff;
    const std::vector<std::string> before = classNames();
    dialogs.shown.clear();
    dialogs.msgAnswers.assign(c.msg.begin(), c.msg.end());
    dialogs.inputAnswers.assign(c.input.begin(), c.input.end());
    NendoCHG();
    EXPECT_EQ(classNames(), before) << c.what;
    EXPECT_EQ(gUndo.ItteDepth, 1) << c.what;
    EXPECT_EQ(fItteTop(kUndoCls), 2) << c.what;
    EXPECT_EQ(gData.DataChanged, 0) << c.what;
    EXPECT_EQ(dialogs.messages(), c.wantMessages) << c.what;
    for (const auto& s : dialogs.shown)
      if (s.text == kBadCount) {
        EXPECT_EQ(s.title, "入力エラー");
        EXPECT_EQ(s.icon, MsgIcon::Exclamation);
      }
  }
}

// A negative count is accepted and acts like 0. The old 2-1 leaves, so the 2-1 that remains is the
// former 1-1.
TEST_F(Nendo, NegativeAnswerMovesUpButCreatesNothing) {
  cls("1-1", "１年");
  cls("2-1", "２年");
  dialogs.inputAnswers = {"-3"};
  NendoCHG();
  EXPECT_EQ(classNames(), (std::vector<std::string>{"2-1/２年"}));
  EXPECT_TRUE(dialogs.messages().empty());
}

// ほか alone does not count as a detected grade, so the run stops before asking for a count. The
// second half has no classes at all and ends with its message, without the detection question.
TEST_F(Nendo, UndetectableGradesStopWithTheirMessage) {
  cls("A組", "");
  dialogs.msgAnswers = {MsgAnswer::OK};
  NendoCHG();
  EXPECT_EQ(dialogs.messages().back(),
            "学年を自動判別できませんでした。クラスに学年を登録してから年度変更を行ってください。");
  EXPECT_EQ(gData.ClassTbl[1].Gakunen, "") << "the detection's ほか is taken back";
  EXPECT_EQ(gData.ClassCnt, 1);

  DataTest::resetGlobals();
  sDataInit();
  dialogs.shown.clear();
  NendoCHG();
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"年度変更するクラスが登録されていません"}));
}

// One digit changes, the first in the text, and it stays half-width, full-width or Roman: A1-9
// gives A2-9. There is no carry, so 9 turns into 0, while 0 and Ⅹ are ends that stay as they are.
TEST(GakunenUpStr, AdvancesTheFirstDigitInItsOwnForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"1-1", "2-1"},   {"中3-1", "中4-1"}, {"9組", "0組"},   {"９組", "０組"},
      {"Ⅸ組", "Ⅹ組"}, {"Ⅰ年A組", "Ⅱ年A組"}, {"A組", "A組"},   {"0組", "0組"},   {"Ⅹ組", "Ⅹ組"},
      {"A1-9", "A2-9"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(fGakunenUpStr(in), want) << in;
}

}  // namespace
}  // namespace hm
