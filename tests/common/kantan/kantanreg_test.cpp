// Registering easy-setting rows as lessons and lesson groups.
#include <gtest/gtest.h>

#include "common/kantan/kantanreg.h"
#include "tests/common/kantan/kantan_fixture.h"

namespace hm {
namespace {

// Holds hand-built setting rows for the two registering calls: sKantanJyuSET takes the plain ones,
// sKantanSJyuSET those that belong to a group.
class KantanReg : public KantanTest {
protected:
  // A sno of 0 makes a plain row; another value is an index into gKantanN.KantanSName, whose entry
  // 0 stays empty. TaniText is kept in step with tani, and every row gets the same Jid.
  KantanNRec row(int16_t grade, int16_t subj, int16_t teach, int16_t tani, int16_t block, const char* split,
                 int16_t sno = 0) {
    KantanNRec r;
    r.Gakunen = grade;
    r.Lesson = subj;
    r.Teach = teach;
    r.Tani = tani;
    r.TaniText = std::to_string(tani);
    r.BlockLen = block;
    r.ClassBun = split;
    r.SNo = sno;
    r.Jid = "ID";
    return r;
  }
  // Entry 0 of Stat is unused, so the copy runs from Stat[1] to Stat[KomaCnt].
  static std::vector<int16_t> stats(const JyugyoRec& j) { return {j.Stat.begin() + 1, j.Stat.begin() + 1 + j.KomaCnt}; }
  std::size_t logCount(const std::string& part) {
    std::size_t n = 0;
    for (std::size_t p = sLogText().find(part); p != std::string::npos; p = sLogText().find(part, p + 1)) ++n;
    return n;
  }
};

// The last digit of a state tells the place in the block: 1 first, 2 middle, 3 last, 0 a piece on
// its own. Five units in blocks of two become 2+2+1, hence 11, 13, 11, 13, 10. A block length of 0
// gives single pieces, as 1 does.
TEST_F(KantanReg, PiecesAndBlocks) {
  struct Case {
    int16_t tani, block;
    std::vector<int16_t> stat;
  } cases[] = {{4, 2, {11, 13, 11, 13}}, {5, 2, {11, 13, 11, 13, 10}}, {3, 3, {11, 12, 13}},
               {2, 2, {11, 13}},         {3, 1, {10, 10, 10}},         {2, 0, {10, 10}}};
  for (const Case& c : cases) {
    // Starts the table again at entry 1, and leaves no counted lesson that the next row could
    // duplicate.
    gData.JyugyoCnt = 0;
    rows() = {row(1, 1, 1, c.tani, c.block, "1,3")};
    sKantanJyuSET();
    // The split "1,3" makes two lessons, one for class 1 and one for class 3.
    ASSERT_EQ(gData.JyugyoCnt, 2) << c.tani;
    EXPECT_EQ(stats(gData.JyugyoTbl[1]), c.stat) << c.tani << "/" << c.block;
  }
  gData.JyugyoCnt = 0;
  rows() = {row(1, 1, 1, 4, 2, "1,3")};
  sKantanJyuSET();
  const JyugyoRec& j = gData.JyugyoTbl[2];
  EXPECT_EQ(j.Class, 3);
  EXPECT_EQ(j.Room, 3);
  // BlockId is the number of the block's first piece, so the second block of 2+2 carries 3, not 2.
  EXPECT_EQ((std::vector<int16_t>{j.BlockId[1], j.BlockId[2], j.BlockId[3], j.BlockId[4]}),
            (std::vector<int16_t>{1, 1, 3, 3}));
  EXPECT_EQ(Trim(j.Jid), "ID");
  EXPECT_NE(sLogText().find("授業を登録：1-1、1-1、国語、先生Ａ、 4単位"), std::string::npos);
}

TEST_F(KantanReg, RoomsAndJoinedPlainRows) {
  // The room of a class no room is named after: the room of its index, or none.
  gData.RoomTbl[2].Name = "別室";
  gData.RoomCnt = 2;
  // In a plain row "-" separates classes just as "," does: "1-2,3" makes three lessons.
  rows() = {row(1, 1, 1, 2, 1, "1-2,3")};
  sKantanJyuSET();
  ASSERT_EQ(gData.JyugyoCnt, 3);
  // Class 2 falls back to room 2, which lost its matching name above; class 3 lies past RoomCnt
  // and gets 0.
  EXPECT_EQ(gData.JyugyoTbl[2].Room, 2);
  EXPECT_EQ(gData.JyugyoTbl[3].Room, 0);
  // UseRoom of the subject goes before the room of the class, so both lessons of the second grade
  // get room 1. They are entries 4 and 5 because the count was not reset.
  gData.LessonTbl[2].UseRoom = 1;
  rows() = {row(2, 2, 1, 2, 1, "1,2")};
  sKantanJyuSET();
  EXPECT_EQ(gData.JyugyoTbl[4].Room, 1);
  EXPECT_EQ(gData.JyugyoTbl[5].Room, 1);
}

TEST_F(KantanReg, GroupsAreNamedPerItemAndTakeTheirMembers) {
  // The three rows with SNo 1 form one setting whose split comes from its first row. Its two items
  // "1-2" and "3-4" make two groups, numbered 1 and 2 in their names.
  gKantanN.KantanSName = {"", "選択", "TT"};
  rows() = {row(1, 1, 1, 2, 2, "1-2,3-4", 1), row(1, 2, 2, 2, 2, "", 1), row(1, 1, 3, 2, 2, "", 1),
            row(2, 1, 1, 3, 1, "1-2", 2)};
  rows()[2].ClassBun = "";
  sKantanSJyuSET();
  ASSERT_EQ(gData.SJyugyoCnt, 3);
  const SJyugyoRec& a = gData.SJyugyoTbl[1];
  EXPECT_EQ(Trim(a.Name), "１年選択1");
  EXPECT_EQ(Trim(gData.SJyugyoTbl[2].Name), "１年選択2");
  EXPECT_EQ(Trim(a.Ryaku2), "選択1");
  ASSERT_EQ(a.RowCnt, 3);
  // The classes of item "1-2" are dealt to the rows in order; the third row finds none left and
  // keeps the last one, class 2.
  EXPECT_EQ((std::vector<int16_t>{a.Rows[1].Class, a.Rows[2].Class, a.Rows[3].Class}), (std::vector<int16_t>{1, 2, 2}));
  // Group pieces use the thirties where lessons use the tens: 31 opens the block of two and 33
  // closes it.
  EXPECT_EQ(a.Stat[1], 31);
  EXPECT_EQ(a.Stat[2], 33);
  // One row, item 1-2: two members with the row's subject and teacher.
  const SJyugyoRec& b = gData.SJyugyoTbl[3];
  EXPECT_EQ(Trim(b.Name), "２年TT1");
  ASSERT_EQ(b.RowCnt, 2);
  // Class numbers run on across grades, so the second class of the second grade is 6.
  EXPECT_EQ(b.Rows[2].Class, 6);
  EXPECT_EQ(b.Rows[2].Lesson, 1);
  EXPECT_EQ(b.Rows[2].Teach, 1);
  EXPECT_NE(sLogText().find("選択合同展開ＴＴ授業を登録：１年選択1、 2単位"), std::string::npos);

  // With AUTONUM set the group takes the bare setting name, without grade and number. One row
  // split "1-2-3" still gives three members.
  gOpt.AUTONUM = 1;
  gData.SJyugyoCnt = 0;
  rows() = {row(1, 1, 1, 1, 1, "1-2-3", 1)};
  sKantanSJyuSET();
  ASSERT_EQ(gData.SJyugyoCnt, 1);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[1].Name), "選択");
  EXPECT_EQ(gData.SJyugyoTbl[1].RowCnt, 3);
}

TEST_F(KantanReg, DayCountWarnings) {
  // Six days are the measure. Seven single units do not fit one a day, which brings the two-a-day
  // advice; 8 units in twos are four blocks and fit. 13 units in twos need seven blocks, which
  // brings the advice to divide the subject.
  gData.Nissuu = 6;
  const std::string opt = "一日に２単位まで配置する", split = "複数の科目に分割する";
  struct Case {
    int16_t tani, block;
    std::size_t opt, split;
  } cases[] = {{7, 1, 1, 0}, {8, 2, 0, 0}, {13, 2, 0, 1}, {6, 1, 0, 0}};
  for (const Case& c : cases) {
    // The log gathers over calls, so it is emptied before each case is counted.
    sLogSet("");
    gData.JyugyoCnt = 0;
    rows() = {row(1, 1, 1, c.tani, c.block, "1")};
    sKantanJyuSET();
    EXPECT_EQ(logCount(opt), c.opt) << c.tani;
    EXPECT_EQ(logCount(split), c.split) << c.tani;
  }
}

TEST_F(KantanReg, DuplicateQuestionIsAskedOnce) {
  for (MsgAnswer ans : {MsgAnswer::Yes, MsgAnswer::No}) {
    gData.JyugyoCnt = 0;
    // Forgets the answer of the previous round; a remembered one would keep the question from
    // being asked again.
    gKantanN.JyufukuAns = 0;
    rows() = {row(1, 1, 1, 2, 1, "1,2")};
    sKantanJyuSET();
    dialogs.shown.clear();
    sLogSet("");
    dialogs.msgAnswers = {ans};
    // The second run meets both lessons of the first as duplicates, yet asks once. Yes leaves the
    // two lessons, No adds two more beside them.
    sKantanJyuSET();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(gData.JyugyoCnt, ans == MsgAnswer::Yes ? 2 : 4);
    if (ans == MsgAnswer::Yes) {
      EXPECT_NE(sLogText().find("はいで元の授業をのこして、授業の簡単設定分の登録は行いません。いいえで元の授業を残して、さらに授業の簡単設定分の登録を行います。（はい）"),
                std::string::npos);
    } else {
      EXPECT_EQ(logCount("簡単設定と登録済み授業の重複：1-"), 2u);
      EXPECT_NE(sLogText().find("はいで元の授業を残して、授業の簡単設定分の登録は行いません。いいえで元の授業を残して、さらに授業の簡単設定分の登録を行います。（いいえ）"),
                std::string::npos);
    }
  }
}

TEST_F(KantanReg, TanninAndOverflowingMembers) {
  TeachRec& t = *fNameAppend(gData.TeachTbl, gData.TeachCnt);
  t.Name = "担任";
  // Teacher 4 is the placeholder 担任. For class 1 it is replaced by the teacher named here, number
  // 3.
  gData.ClassTbl[1].Tannin = "先生Ｃ";
  gKantanN.KantanSName = {"", "多"};
  rows() = {row(1, 1, 4, 2, 1, "1,2")};
  // 41 rows of one class each, one more than a group holds; the last has teacher 2 so that it can
  // be recognised.
  for (int i = 0; i < 41; ++i) rows().push_back(row(1, 1, i == 40 ? 2 : 1, 1, 1, "1", 1));
  sKantanJyuSET();
  EXPECT_EQ(gData.JyugyoTbl[1].Teach, 3);
  EXPECT_EQ(gData.JyugyoTbl[2].Teach, 4);  // no homeroom teacher: stays 担任
  sKantanSJyuSET();
  ASSERT_EQ(gData.SJyugyoCnt, 1);
  EXPECT_EQ(gData.SJyugyoTbl[1].RowCnt, 40);
  // The 41st member has overwritten the 40th instead of being dropped, and the error dialog
  // reports the overflow.
  EXPECT_EQ(gData.SJyugyoTbl[1].Rows[40].Teach, 2);
  EXPECT_EQ(dialogs.shown.at(0).title, "選択合同展開ＴＴ授業の設定エラー");
}

}  // namespace
}  // namespace hm
