/*
 * Splits a block or a single piece off a lesson and checks what both lessons hold afterwards, then
 * checks the order of lesson groups and the homeroom texts. The split functions take the lesson
 * and the block or piece by reference and leave them pointing at the part that moved. Lessons live
 * in gData and count from 1, as do their pieces. The caller opens the undo step and records the
 * lesson before splitting, so that one undo takes back the whole action.
 */
#include "common/jyugyobun.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/tannin.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class JyugyoBun : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    b = SchoolBuilder(5, 6);
    c = b.addClass();
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
  }
  // The tens of stat tell normal (1) from fixed (2). The units are 0 for a piece alone, 1 for one
  // joined to the next and 3 for the last of a block. id is the number of the block's first piece.
  struct Piece {
    int day, period, stat, id;
  };
  static void expectPieces(const JyugyoRec& rec, const std::vector<Piece>& want, const char* what) {
    // A failed ASSERT leaves this helper but not the test; it keeps the loop from reading past the
    // end of want.
    ASSERT_EQ(rec.KomaCnt, static_cast<int>(want.size())) << what;
    for (int j = 1; j <= rec.KomaCnt; ++j) {
      const Piece& w = want[j - 1];
      EXPECT_EQ(rec.Day[j], w.day) << what << " piece " << j;
      EXPECT_EQ(rec.Period[j], w.period) << what << " piece " << j;
      EXPECT_EQ(rec.Stat[j], w.stat) << what << " piece " << j;
      EXPECT_EQ(rec.BlockId[j], w.id) << what << " piece " << j;
    }
  }
  SchoolBuilder b{5, 6};
  int16_t c = 0, r = 0, l = 0, t = 0;
};

TEST_F(JyugyoBun, BlockSplitMovesTheBlockToANewLessonAndTheLaterBlocksUp) {
  const int16_t j = b.addLesson(c, r, l, t, {2, 2, 1});
  SchoolBuilder::placeJ(j, 3, 4, 2, true);
  SchoolBuilder::placeJ(j, 5, 1, 6);
  sItteStepOpen();
  sItteKiokuJyu(j);
  int32_t lesson = j;
  // The blocks of 2, 2 and 1 pieces start at pieces 1, 3 and 5, so 3 names the second block.
  int16_t block = 3;
  ASSERT_EQ(fJyugyoBunGroup(lesson, block), 0);
  EXPECT_EQ(lesson, 2);
  EXPECT_EQ(block, 1);
  EXPECT_EQ(gData.JyugyoCnt, 2);
  expectPieces(gData.JyugyoTbl[2], {{4, 2, 21, 1}, {4, 3, 23, 1}}, "new");
  EXPECT_EQ(gData.JyugyoTbl[2].BlockHead[2], 2);
  EXPECT_EQ(gData.JyugyoTbl[2].Teach, t);
  // The single piece moves up from place 5 to 3, and its block number changes with it.
  expectPieces(gData.JyugyoTbl[j], {{0, 0, 11, 1}, {0, 0, 13, 1}, {1, 6, 10, 3}}, "old");

  // The split is one undo step with the caller's push.
  sItteModosu();
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(gData.JyugyoTbl[j].KomaCnt, 5);

  int32_t whole = j;
  int16_t only = 1;
  const int16_t single = b.addLesson(c, r, l, t, {3});
  whole = single;
  // A lesson of one block has nothing to split off: the result is 1 and the lesson number stays.
  EXPECT_EQ(fJyugyoBunGroup(whole, only), 1);
  EXPECT_EQ(whole, single);
}

TEST_F(JyugyoBun, PieceSplitRebuildsTheBlocksThatAreLeft) {
  const int16_t j = b.addLesson(c, r, l, t, {3});
  SchoolBuilder::placeJ(j, 1, 2, 1);
  int32_t lesson = j;
  int16_t piece = 2;
  ASSERT_EQ(fJyugyoBunKoma(lesson, piece), 0);
  EXPECT_EQ(piece, 1);
  expectPieces(gData.JyugyoTbl[lesson], {{2, 2, 10, 1}}, "new");
  // Without the middle piece, periods 1 and 3 no longer touch, so each becomes a block of its own.
  expectPieces(gData.JyugyoTbl[j], {{2, 1, 10, 1}, {2, 3, 10, 2}}, "old");

  // Adjacent pieces join; where normal meets fixed the later piece decides.
  const int16_t k = b.addLesson(c, r, l, t, {1, 1, 1, 1});
  SchoolBuilder::placeJ(k, 1, 3, 1);
  SchoolBuilder::placeJ(k, 2, 3, 2, true);
  SchoolBuilder::placeJ(k, 3, 3, 3);
  lesson = k;
  piece = 4;
  ASSERT_EQ(fJyugyoBunKoma(lesson, piece), 0);
  // Piece 1 takes the fixed mark of piece 2, and piece 2 the normal mark of piece 3. The last
  // piece has no later one and keeps its own.
  expectPieces(gData.JyugyoTbl[k], {{3, 1, 21, 1}, {3, 2, 11, 1}, {3, 3, 13, 1}}, "joined");

  const int16_t one = b.addLesson(c, r, l, t, {1});
  lesson = one;
  piece = 1;
  EXPECT_EQ(fJyugyoBunKoma(lesson, piece), 1);
}

TEST_F(JyugyoBun, GroupsSortByTheirDistinctMemberKeys) {
  auto group = [&](std::vector<int16_t> teachers, int16_t no) {
    SJyugyoRec g;
    g.No = no;
    g.RowCnt = static_cast<int16_t>(teachers.size());
    for (std::size_t i = 0; i < teachers.size(); ++i) g.Rows[i + 1].Teach = teachers[i];
    return g;
  };
  struct Case {
    std::vector<int16_t> a, b;
    int16_t noA, noB, want;
  };
  std::vector<int16_t> many, manyOther;
  // The two lists agree in 44 keys and differ in the last, 45 against 46.
  for (int16_t x = 1; x <= 45; ++x) many.push_back(x), manyOther.push_back(x == 45 ? 46 : x);
  // want is 1 when the first group belongs behind the second. Order and repeats within a group do
  // not matter: 5 3 5 counts as 3 5. A list that ends early goes first.
  const Case cases[] = {
      {{5, 3}, {3, 5, 7}, 1, 2, 0},
      {{3, 5, 7}, {5, 3}, 1, 2, 1},
      {{3, 5}, {3, 6}, 1, 2, 0},
      {{5, 3, 5}, {3, 5}, 2, 1, 1},  // equal lists go by No
      {{3, 5}, {3, 5}, 1, 2, 0},
      {{0, 3}, {1}, 1, 2, 0},  // a row without the key stands first
      // Keys beyond the fortieth still count.
      {manyOther, many, 1, 2, 1},
      {many, manyOther, 1, 2, 0},
  };
  for (const Case& k : cases)
    EXPECT_EQ(fSentakuCmp(group(k.a, k.noA), group(k.b, k.noB), 1), k.want)
        << k.a.size() << " vs " << k.b.size() << " rows, first " << k.a[0];
}

TEST_F(JyugyoBun, HomeroomTextListsTheTeachersInOrder) {
  const int16_t c2 = b.addClass();
  const int16_t t2 = b.addTeacher(), t3 = b.addTeacher();
  gData.TeachTbl[t].Name = "佐藤";
  gData.TeachTbl[t3].Name = " 鈴木";
  gData.TeachTbl[t].HomeClass = c;
  gData.TeachTbl[t3].HomeClass = c;
  // This teacher's class is neither c nor c2, so the text of c2 must come out empty and replace
  // the old one.
  gData.TeachTbl[t2].HomeClass = c2 + 1;
  int16_t cls = c;
  sTanninStrSET(cls);
  EXPECT_EQ(gData.ClassTbl[c].Tannin, "佐藤、鈴木");
  cls = c2;
  gData.ClassTbl[c2].Tannin = "old";
  sTanninStrSET(cls);
  EXPECT_EQ(gData.ClassTbl[c2].Tannin, "");

  struct Name {
    const char* name;
    bool homeroom;
  };
  // Blanks at the end do not matter, but a further character or small letters do.
  for (const Name& n : {Name{"ＬＨＲ ", true}, Name{"LHR", true}, Name{"総合的学習", true}, Name{"ＬＨＲ1", false},
                        Name{"ＨＲ", true}, Name{"数学", false}, Name{"ｌｈｒ", false}})
    EXPECT_EQ(fTanninKamokuName(n.name), n.homeroom) << n.name;
}

}  // namespace
}  // namespace hm
