/*
 * Checks how a range of pieces is joined into one block or split into singles, on a lesson and a
 * group with the same blocks. The case table gives the expected states and block ids, and the last
 * test covers what is recorded for undo.
 */
#include "engine/edits/koma/komarentan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/itte.h"
#include "common/komagrid.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class KomaRenTan : public DataTest {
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
  SchoolBuilder b{5, 6};
  int16_t c = 0, r = 0, l = 0, t = 0;
};

TEST_F(KomaRenTan, JoinsSinglesAndSplitsEverythingElse) {
  struct Case {
    const char* what;
    std::vector<int> blocks;
    // A block is named here by its first piece, so {1} fixes the whole block of three in the last
    // case.
    std::vector<int> fixedPieces;  // placed as fixed; all others placed unfixed
    int from, to;
    std::vector<int> states, ids;
  };
  // With a block of four and the range 1 to 2, pieces 1 and 2 become singles with their own ids.
  // Pieces 3 and 4 stay together as a new block with id 3 and states 11 and 13.
  const Case cases[] = {
      {"singles 2 to 4", {1, 1, 1, 1}, {}, 2, 4, {10, 11, 12, 13}, {1, 2, 2, 2}},
      {"fixed singles", {1, 1}, {1, 2}, 1, 2, {11, 13}, {1, 1}},
      {"head of a block", {4}, {}, 1, 2, {10, 10, 11, 13}, {1, 2, 3, 3}},
      {"middle of a block", {4}, {}, 2, 3, {10, 10, 10, 10}, {1, 2, 3, 4}},
      {"fixed and unfixed single", {1, 1}, {1}, 1, 2, {10, 10}, {1, 2}},
      {"tail of a fixed block", {3}, {1}, 2, 3, {10, 10, 10}, {1, 2, 3}},
  };
  for (const Case& k : cases) {
    // Both record counts and places must start afresh for each case.
    SetUp();
    const int16_t j = b.addLesson(c, r, l, t, k.blocks);
    const int16_t g = b.addGroup({{c, r, l, t, 0xFF}}, k.blocks);
    int p = 1;
    for (int x = 1; x <= gData.JyugyoTbl[j].KomaCnt; ++x) {
      if (gData.JyugyoTbl[j].BlockId[x] != x) continue;
      const bool fixed = std::find(k.fixedPieces.begin(), k.fixedPieces.end(), x) != k.fixedPieces.end();
      SchoolBuilder::placeJ(j, x, 1, p, fixed);
      // The group shares the lesson's class, room and teacher, so it goes on day 2 to keep clear
      // of it.
      SchoolBuilder::placeS(g, x, 2, p, fixed);
      // Moves p on to the next block's first piece, so a block starts at the period equal to its
      // piece number and blocks never overlap.
      p += 1;
      while (p <= gData.JyugyoTbl[j].KomaCnt && gData.JyugyoTbl[j].BlockId[p] != p) ++p;
    }
    sKomaGridSET();
    sKomaRenTanCHG(j, static_cast<int16_t>(k.from), static_cast<int16_t>(k.to), 2);
    sKomaRenTanCHGSJ(g, static_cast<int16_t>(k.from), static_cast<int16_t>(k.to), 2);
    const JyugyoRec& rec = gData.JyugyoTbl[j];
    const SJyugyoRec& grp = gData.SJyugyoTbl[g];
    for (int x = 1; x <= rec.KomaCnt; ++x) {
      EXPECT_EQ(rec.Stat[x], k.states[x - 1]) << k.what << " piece " << x;
      EXPECT_EQ(grp.Stat[x], k.states[x - 1] + 20) << k.what << " group piece " << x;
      EXPECT_EQ(rec.BlockId[x], k.ids[x - 1]) << k.what << " piece " << x;
      EXPECT_EQ(grp.BlockId[x], k.ids[x - 1]) << k.what << " group piece " << x;
      if (x >= k.from && x <= k.to) {
        EXPECT_EQ(rec.Day[x], 0) << k.what << " piece " << x;
      }
    }
  }
}

TEST_F(KomaRenTan, UndoZeroOpensOneStepAtTheFirstTakeOff) {
  const int16_t j = b.addLesson(c, r, l, t, {1, 1, 1});
  sKomaGridSET();
  sKomaRenTanCHG(j, 1, 3, 0);  // nothing placed: no step, no push
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_EQ(fItteTop(kUndoJyu), 0);
  // The pieces are joined even though no undo entry was needed.
  EXPECT_EQ(gData.JyugyoTbl[j].Stat[3], 13);

  const int16_t k = b.addLesson(c, r, l, t, {1, 1});
  SchoolBuilder::placeJ(k, 1, 1, 1);
  SchoolBuilder::placeJ(k, 2, 1, 2);
  sKomaGridSET();
  sKomaRenTanCHG(k, 1, 2, 0);
  EXPECT_EQ(gUndo.ItteStep, 1);
  EXPECT_EQ(fItteTop(kUndoJyu), 2);
  // The second take-off must share the step opened by the first, so that one undo covers both.
  EXPECT_EQ(fItteJyuEntry(2).Step, 1);
}

}  // namespace
}  // namespace hm
