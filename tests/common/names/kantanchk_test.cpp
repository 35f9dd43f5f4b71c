/*
 * Checks three tests made on timetable data before it is used: references that point past the
 * lists, texts that name classes by number, and lessons that look registered twice. sJyugyoRefCHK
 * repairs the records in gData, fKantanClassCHK repairs its text and leaves the split numbers in
 * KantanClassBun, and fJyufukuCHK returns a count and adds its findings to the run log. The static
 * helpers build the tables from index 1, and the counts they set are the limits that references
 * are held against.
 */
#include "common/names/kantanchk.h"

#include <gtest/gtest.h>

#include "common/runlog.h"
#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

class KantanChk : public NamesTest {
protected:
  void SetUp() override {
    NamesTest::SetUp();
    // The run log outlives a test, so it is emptied before and after each one; otherwise the exact
    // comparison of sLogText() could see lines from elsewhere.
    sLogSet("");
  }
  void TearDown() override {
    sLogSet("");
    NamesTest::TearDown();
  }
  // Classes with the given grade texts, named C1, C2, ...
  static void classes(const std::vector<std::string>& grades) {
    gData.ClassCnt = static_cast<int16_t>(grades.size());
    gData.ClassTbl.assign(grades.size() + 1, ClassRec{});
    for (std::size_t i = 0; i < grades.size(); ++i) {
      gData.ClassTbl[i + 1].Name = "C" + std::to_string(i + 1);
      gData.ClassTbl[i + 1].Gakunen = grades[i];
    }
  }
  // Resizing keeps records that are already there; the added ones are blank, which is enough where
  // just the range of a reference matters.
  static void counts(int c, int r, int l, int t) {
    gData.ClassCnt = static_cast<int16_t>(c);
    gData.RoomCnt = static_cast<int16_t>(r);
    gData.LessonCnt = static_cast<int16_t>(l);
    gData.TeachCnt = static_cast<int16_t>(t);
    gData.ClassTbl.resize(c + 1);
    gData.RoomTbl.resize(r + 1);
    gData.LessonTbl.resize(l + 1);
    gData.TeachTbl.resize(t + 1);
  }
  // Adds a lesson with two placed pieces, the second with a state one higher than the first. The
  // returned reference holds only until the next call, since the resize may move the records.
  // After JyugyoCnt is set to 0 the next call starts again at record 1.
  static JyugyoRec& lesson(int16_t cls, int16_t room, int16_t sub, int16_t tea, int16_t stat) {
    gData.JyugyoTbl.resize(++gData.JyugyoCnt + 1);
    JyugyoRec& j = gData.JyugyoTbl[gData.JyugyoCnt];
    j = JyugyoRec{};
    j.Class = cls, j.Room = room, j.Lesson = sub, j.Teach = tea;
    j.KomaCnt = 2;
    j.Day = {0, 1, 2};
    j.Period = {0, 3, 4};
    j.Stat = {0, stat, static_cast<int16_t>(stat + 1)};
    return j;
  }
  // Looks at the first piece as a sign for the whole lesson.
  static bool placed(const JyugyoRec& j) { return j.Day[1] != 0 || j.Period[1] != 0; }
};

TEST_F(KantanChk, ReferencesPastTheListsTakePiecesOff) {
  counts(9, 5, 5, 5);
  lesson(9, 1, 1, 1, 20);    // kept
  lesson(12, 1, 1, 1, 20);   // class beyond the list
  lesson(0, 1, 1, 1, 10);    // class already 0
  lesson(1, 0, 1, 1, 20);    // no room
  lesson(1, 1, 1, 0, 10);    // no teacher
  lesson(1, 9, 1, 1, 20);    // room beyond
  sJyugyoRefCHK();
  const auto& j = gData.JyugyoTbl;
  EXPECT_TRUE(placed(j[1]));
  EXPECT_EQ(j[1].Stat[1], 20);
  EXPECT_EQ(j[2].Class, 0);
  EXPECT_FALSE(placed(j[2]));
  // Losing its place also changes a piece's state: 20 and 21 become 10 and 11.
  EXPECT_EQ(j[2].Stat[1], 10);  // unfixed
  EXPECT_EQ(j[2].Stat[2], 11);
  EXPECT_FALSE(placed(j[3]));
  EXPECT_FALSE(placed(j[4]));
  EXPECT_FALSE(placed(j[5]));
  EXPECT_EQ(j[6].Room, 0);
  EXPECT_FALSE(placed(j[6]));

  // With lessons without room or teacher placed, those keep their pieces.
  gData.JyugyoCnt = 0;
  gOpt.GCSFLG2 = 5;
  gOpt.GCSFLG = 5;
  lesson(1, 0, 1, 1, 20);
  lesson(1, 1, 1, 0, 20);
  sJyugyoRefCHK();
  EXPECT_TRUE(placed(gData.JyugyoTbl[1]));
  EXPECT_TRUE(placed(gData.JyugyoTbl[2]));
}

TEST_F(KantanChk, OneIncompleteRowTakesTheGroupOff) {
  counts(3, 3, 3, 3);
  gData.SJyugyoCnt = 2;
  gData.SJyugyoTbl.assign(3, SJyugyoRec{});
  for (int g = 1; g <= 2; ++g) {
    SJyugyoRec& s = gData.SJyugyoTbl[g];
    s.RowCnt = 2;
    s.Rows[1] = {1, 1, 1, 1, {}, 0};
    s.Rows[2] = {2, 2, 2, 2, {}, 0};
    s.KomaCnt = 1;
    s.Day[1] = 3;
    s.Period[1] = 2;
    s.Stat[1] = 41;
  }
  // There are three teachers, so 7 is out of range. Day, period and state belong to the group and
  // not to a row, so this one row costs the group its piece.
  gData.SJyugyoTbl[2].Rows[2].Teach = 7;
  sJyugyoRefCHK();
  const SJyugyoRec& ok = gData.SJyugyoTbl[1];
  const SJyugyoRec& bad = gData.SJyugyoTbl[2];
  EXPECT_EQ(ok.Day[1], 3);
  EXPECT_EQ(ok.Stat[1], 41);
  EXPECT_EQ(bad.Day[1], 0);
  EXPECT_EQ(bad.Period[1], 0);
  // The state drops by 10 here too, from 41 to 31.
  EXPECT_EQ(bad.Stat[1], 31);
  EXPECT_EQ(bad.Rows[2].Teach, 0);
  EXPECT_EQ(bad.Rows[1].Teach, 1);  // the other row keeps its references
}

TEST_F(KantanChk, ClassSplit) {
  classes({"１年", "１年", "１年", "２年"});
  struct Case {
    const char* in;
    int16_t join;
    const char* out;
    int16_t result;
  };
  // Result 0 accepts the text, 2 says that something was changed or dropped, and 9 that nothing is
  // left. Grade 1 has three classes, so 1,4,2 loses its 4 and returns 2. With join 0 a hyphen
  // becomes a comma, also with 2. An empty item in the middle or at the end goes without notice,
  // as 1,,2, returns 0.
  const Case cases[] = {
      {"1-2,3", 0, "1,2,3", 2}, {"1-2,3", 1, "1-2,3", 0}, {"1,4,2", 0, "1,2", 2}, {"5", 0, "", 9},
      {"0", 0, "0", 0},         {"1,,2,", 0, "1,2", 0},   {",1", 0, ",1", 0},     {"1--2", 1, "1-2", 2},
      {"1-x-3", 1, "1-3", 2},   {"x-3", 1, "-3", 2},      {"1-x,3", 1, "1-,3", 2}, {"", 1, "", 9},
      {",", 0, "", 9},          {"1.4", 0, "1.4", 0},     {"99999999999", 0, "", 9},
      // A blank left at the end by a dropped item goes with it.
      {"1 ,x", 0, "1", 2},      {"1 -x", 1, "1", 2},      {"2 ,, 3 ,x", 0, "2 , 3", 2},
  };
  for (const Case& c : cases) {
    // The check rewrites the text it is given, so it works on a copy of the case.
    std::string t = c.in;
    EXPECT_EQ(fKantanClassCHK(t, 1, c.join), c.result) << c.in;
    EXPECT_EQ(t, c.out) << c.in;
  }
  std::string t = "1-3,,2-x";
  fKantanClassCHK(t, 1, 1);
  // Element 0 holds the number of items, and each item has an entry that starts with its number of
  // parts. The split keeps what the text loses: the empty second item counts with 0 parts, and the
  // x of 2-x remains as a part with value 0.
  ASSERT_EQ(KantanClassBun.size(), 4u);
  EXPECT_EQ(KantanClassBun[0][0], 3);
  EXPECT_EQ((std::vector<int16_t>(KantanClassBun[1].begin(), KantanClassBun[1].begin() + 3)),
            (std::vector<int16_t>{2, 1, 3}));
  EXPECT_EQ(KantanClassBun[2][0], 0);
  EXPECT_EQ((std::vector<int16_t>(KantanClassBun[3].begin(), KantanClassBun[3].begin() + 3)),
            (std::vector<int16_t>{2, 2, 0}));
  // Grade 0 counts the classes without a grade: none here.
  t = "1";
  EXPECT_EQ(fKantanClassCHK(t, 0, 0), 9);
}

TEST_F(KantanChk, ClassSplitRemaindersStayInTheLastItemOrPart) {
  // Forty classes make every single number valid, so a result of 2 can come only from the limits
  // of 32 parts and 100 items.
  classes(std::vector<std::string>(40, "１年"));
  std::string parts;
  for (int i = 1; i <= 34; ++i) parts += (i > 1 ? "-" : "") + std::to_string(i % 3 + 1);
  std::string t = parts;
  EXPECT_EQ(fKantanClassCHK(t, 1, 1), 2);  // the 32nd part holds "x-y-z" and is removed
  EXPECT_EQ(KantanClassBun[1][0], 32);
  EXPECT_EQ(KantanClassBun[1][32], 0);
  std::string items;
  // With 102 items the 100th is left holding "1,1,1", which is no class number.
  for (int i = 1; i <= 102; ++i) items += (i > 1 ? "," : "") + std::string("1");
  t = items;
  EXPECT_EQ(fKantanClassCHK(t, 1, 0), 2);
  EXPECT_EQ(KantanClassBun[0][0], 100);
}

TEST_F(KantanChk, SuspectedDoubleRegistrations) {
  EXPECT_EQ(fJyufukuCHK(), 0);
  counts(2, 1, 2, 3);
  gData.ClassTbl[1].Name = "1-1";
  gData.LessonTbl[1].Name = " 国語 ";
  lesson(1, 1, 1, 1, 10);
  lesson(1, 1, 1, 2, 10);  // another teacher: still suspected
  lesson(1, 1, 1, 3, 10);
  lesson(1, 1, 1, 1, 10).KomaCnt = 3;  // another number of pieces: not
  lesson(2, 1, 1, 1, 10);
  gData.SJyugyoCnt = 1;
  gData.SJyugyoTbl.assign(2, SJyugyoRec{});
  gData.SJyugyoTbl[1].Name = "選択国語";
  gData.SJyugyoTbl[1].KomaCnt = 3;
  gData.SJyugyoTbl[1].RowCnt = 1;
  gData.SJyugyoTbl[1].Rows[1] = {1, 1, 1, 1, {}, 0};
  sLogSet("前の行");
  // The first three lessons agree in class, subject and number of pieces and form 3 pairs; the
  // group with its 3 pieces adds one more, 3 + 1 = 4.
  EXPECT_EQ(fJyufukuCHK(), 4);
  const std::string tail = "登録内容を確認して余分な登録を削除してください。";
  const std::string pair = "\r\nクラス（1-1）に、授業（国語）が重複して登録されていると思われます。" + tail;
  // Findings are added after the text already in the log, each opening with its own line break,
  // and the subject name is shown trimmed.
  EXPECT_EQ(sLogText(), "前の行" + pair + pair + pair +
                            "\r\nクラス（1-1）に、授業と選択授業（選択国語）に同じ科目（国語）が重複して登録されていると思われます。" +
                            tail);
}

}  // namespace
}  // namespace hm
