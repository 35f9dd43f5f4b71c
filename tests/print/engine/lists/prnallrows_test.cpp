/*
 * Tests fill the shared global tables through SchoolBuilder or the generator, then compare what
 * the all-details row code derives from them. A row is an entity plus a layer, and prnAllItemCls
 * reads the item that such a row shows in one slot. In the hand-built schools sKomaGridSET runs
 * after the last placement and before the row lists are made. The final test checks PrnAllIndex
 * against a direct walk of the same data.
 */
#include "print/engine/lists/prnallrows.h"

#include <gtest/gtest.h>

#include "bench/school_gen.h"
#include "common/komagrid.h"
#include "print/engine/prnrun.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnAllRowsTest : public PrnEngineTest {
protected:
  std::vector<std::pair<int, int>> rows() const {
    std::vector<std::pair<int, int>> out;
    // Element 0 holds the row count in its Entity, so real rows start at 1.
    for (std::size_t i = 1; i < gPrnRun.AllRowList.size(); ++i)
      out.emplace_back(gPrnRun.AllRowList[i].Entity, gPrnRun.AllRowList[i].Layer);
    return out;
  }
};

TEST_F(PrnAllRowsTest, AGroupPieceGivesEveryMemberClassAllItsRows) {
  SchoolBuilder b(5, 6);
  int16_t c[5], t[5];
  for (int i = 0; i < 5; ++i) {
    c[i] = b.addClass();
    t[i] = b.addTeacher();
  }
  const int16_t r = b.addRoom(), s = b.addSubject();
  // Four classes in piece 1; class 1's second row takes no part in it.
  const int16_t g = b.addGroup({{c[0], r, s, t[0], 1u}, {c[1], r, s, t[1], 1u}, {c[2], r, s, t[2], 1u},
                                {c[3], r, s, t[3], 1u}, {c[0], r, s, t[4], 2u}},
                               {1, 1});
  b.placeS(g, 1, 2, 3, true);
  b.placeS(g, 2, 4, 4);
  const int16_t j = b.addLesson(c[0], r, s, t[0], {1});
  // The outer spaces are deliberate: the item read back below must give "K1".
  gData.JyugyoTbl[j].Jid = " K1 ";
  b.placeJ(j, 1, 2, 3);
  sKomaGridSET();
  gPrnSet.PRNStar = 1;
  // A target list leads with its count, here 5, followed by the entities.
  prnAllRowsCls({5, c[0], c[1], c[2], c[3], c[4]});
  const auto got = rows();
  // Class 1: its own lesson and the four members; the others four; class 5 one empty row.
  int want = 0;
  for (const auto& [e, layer] : got) want += e == c[0];
  // Rows follow the fullest slot, not the sum: day 2 period 3 needs 1 + 4 = 5, and piece 2 on day
  // 4 adds none.
  EXPECT_EQ(want, 5);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [&](const auto& x) { return x.first == c[i]; }), 4) << i;
  EXPECT_EQ(got.back(), std::make_pair(int{c[4]}, 1));
  // 5 rows for the first class, 4 for each of the next three and 1 for the empty one: 5 + 12 + 1 =
  // 18.
  EXPECT_EQ(gPrnRun.AllRowList[0].Entity, 18);
  EXPECT_EQ(gPrnRun.AllRowListCls.size(), gPrnRun.AllRowList.size());

  std::vector<int> teachers;
  for (int16_t layer = 1; layer <= 4; ++layer) {
    AllItemRec item;
    // c[2] itself is taught by t[2] only, yet its four layers must show all four teachers of the
    // piece.
    prnAllItemCls(2, 3, {c[2], layer}, item);
    EXPECT_EQ(item.SrcKind, 2);
    EXPECT_EQ(item.Star, "☆");
    teachers.push_back(item.Teach);
  }
  EXPECT_EQ(teachers, (std::vector<int>{t[0], t[1], t[2], t[3]}));  // every member, in row order
  AllItemRec item;
  prnAllItemCls(2, 3, {c[0], 1}, item);
  EXPECT_EQ(item.SrcKind, 1);  // the ordinary lesson comes first
  EXPECT_EQ(item.Jid, "K1");
  EXPECT_EQ(item.Star, "");    // not fixed
  prnAllItemCls(2, 3, {c[4], 1}, item);
  EXPECT_EQ(item.SrcKind, 0);
  // 7 is a marker that shows whether the next call writes to the item.
  item.Teach = 7;
  prnAllItemCls(2, 3, {0, 1}, item);
  EXPECT_EQ(item.Teach, 7);  // a row without an entity leaves the item alone
}

TEST_F(PrnAllRowsTest, AnEmptyTargetListLeavesTheCopies) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), t = b.addTeacher();
  sKomaGridSET();
  prnAllRowsCls({1, c});
  prnAllRowsTea({1, t});
  // Both calls fill the same AllRowList, so the teacher rows have replaced the class rows.
  EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{t, 1}}));
  prnAllRowsCls({0});
  prnAllRowsTea({});
  EXPECT_EQ(gPrnRun.AllRowList.size(), 1u);
  EXPECT_EQ(gPrnRun.AllRowList[0].Entity, 0);
  // The per-kind copies still hold the rows of the last non-empty call.
  EXPECT_EQ(gPrnRun.AllRowListCls[1].Entity, c);
  EXPECT_EQ(gPrnRun.AllRowListTea[1].Entity, t);
}

TEST_F(PrnAllRowsTest, TheIndexGivesWhatTheWalkFinds) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    gen::sSchoolGen(6 + static_cast<int>(seed % 5), seed);
    gen::sSchoolPlaceFirstFit();
    for (int kind : {kPrnTeach, kPrnLesson, kPrnClass, kPrnRoom}) {
      const PrnAllIndex index(kind);
      const int n = kind == kPrnTeach ? gData.TeachCnt
                    : kind == kPrnLesson ? gData.LessonCnt
                    : kind == kPrnClass ? gData.ClassCnt
                                        : gData.RoomCnt;
      int elements = 0;
      for (int e = 1; e <= n; ++e)
        for (int d = 1; d <= gData.Nissuu; ++d)
          for (int p = 1; p <= gData.Jigensuu; ++p) {
            const auto walk = fPrnAllWalk(kind, e, d, p);
            const auto& got = index.at(e, d, p);
            // ASSERT stops here on a size mismatch, before the loop below could index past the end
            // of got.
            ASSERT_EQ(got.size(), walk.size()) << seed << " " << kind << " " << e << " " << d << " " << p;
            for (std::size_t i = 0; i < walk.size(); ++i) {
              EXPECT_EQ(got[i].kind, walk[i].kind);
              EXPECT_EQ(got[i].index, walk[i].index);
              EXPECT_EQ(got[i].piece, walk[i].piece);
              EXPECT_EQ(got[i].row, walk[i].row);
            }
            elements += static_cast<int>(walk.size());
          }
      // Two empty results also agree, so each kind must have yielded at least one element.
      EXPECT_GT(elements, 0) << seed << " " << kind;
    }
  }
}

}  // namespace
}  // namespace hm
