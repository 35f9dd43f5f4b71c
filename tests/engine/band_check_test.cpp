#include "engine/checks/slot/band_check.h"

#include <array>

#include "engine/checks/slot/riyu_codes.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// Five days of six periods, every cell a lesson cell; band interval 2.
class BandTest : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6);
    c = addClass(), c2 = addClass();
    r = addRoom(), s = addSubject(), s2 = addSubject(), t = addTeacher();
    gOpt.OBIFLG = 2;
    gOpt.NIDOBI = 0;
    L = addJyugyo(c, r, s, t, {1, 1});
  }
  int16_t chk(int d, int p) { return chkObiKomaire(req(1, L, 2), d, p); }

  int16_t c = 0, c2 = 0, r = 0, s = 0, s2 = 0, t = 0;
  int L = 0;
};

TEST_F(BandTest, CellsWithinTheIntervalOfAnotherLessonOfTheSubject) {
  const int other = addJyugyo(c, r, s, t, {1});
  placeJ(other, 1, 1, 5);
  struct Case {
    int d, p;
    int16_t expected;
  };
  for (const Case& k : {Case{1, 3, kRiyuObi}, Case{1, 4, kRiyuObi}, Case{1, 6, kRiyuObi}, Case{2, 1, kRiyuObi},
                        Case{1, 2, kRiyuOk}, Case{2, 2, kRiyuOk}, Case{1, 5, kRiyuOk}})
    EXPECT_EQ(chk(k.d, k.p), k.expected) << "day " << k.d << " period " << k.p;
  gOpt.OBIFLG = -2;  // band timetable off
  EXPECT_EQ(chk(1, 4), kRiyuOk);
}

TEST_F(BandTest, CellsWithoutLessonAreNoStepsAndTheWeekIsARing) {
  const int other = addJyugyo(c, r, s, t, {1, 1});
  placeJ(other, 1, 1, 5);
  placeJ(other, 2, 5, 6);  // the last cell of the week
  gData.SchoolGrid.at(1, 6) = kSlotLHR;
  gData.SchoolGrid.at(2, 1) = kSlotSatTarget;
  gData.SchoolGrid.at(2, 2) = kSlotNone;
  EXPECT_EQ(chk(2, 3), kRiyuObi);  // first lesson cell after (1, 5)
  EXPECT_EQ(chk(2, 4), kRiyuObi);
  EXPECT_EQ(chk(2, 5), kRiyuOk);
  EXPECT_EQ(chk(1, 1), kRiyuObi);  // wraps from the last day to the first
  EXPECT_EQ(chk(1, 2), kRiyuObi);
  EXPECT_EQ(chk(1, 3), kRiyuObi);  // two cells before (1, 5)
}

TEST_F(BandTest, WhichPiecesAreCompared) {
  const int sameSubject = addJyugyo(c, r, s, t, {1});
  placeJ(sameSubject, 1, 1, 1);
  placeJ(L, 1, 3, 1);  // another block of the lesson itself
  const int grp = addGroup({row(c, r, s2, t, {1}), row(c2, r, s, t, {1})}, {1});
  placeS(grp, 1, 5, 1);
  EXPECT_EQ(chk(1, 2), kRiyuObi);
  EXPECT_EQ(chk(3, 2), kRiyuObi);
  EXPECT_EQ(chk(5, 2), kRiyuObi);  // class and subject in different rows of the group
  gOpt.NIDOBI = 1;                 // only the lesson's own other blocks
  EXPECT_EQ(chk(1, 2), kRiyuOk);
  EXPECT_EQ(chk(3, 2), kRiyuObi);
  EXPECT_EQ(chk(5, 2), kRiyuOk);
  // The request's own block is never compared.
  EXPECT_EQ(chkObiKomaire(req(1, L, 1), 3, 2), kRiyuOk);
}

TEST_F(BandTest, GridMarksShrinkForTwoPeriodSubjectsAndKeepOtherCodes) {
  gOpt.OBIFLG = 4;
  gOpt.NIDOBI = 1;
  gData.LessonTbl[s].TwoPerDay = 1;
  placeJ(L, 1, 2, 3);
  std::array<int16_t, kSlotCount> grid{};
  grid[slotIndex(2, 6)] = kRiyuTeianMask;
  chkObiKomaireGrid(req(1, L, 2), grid.data());
  EXPECT_EQ(grid[slotIndex(2, 3)], kRiyuMoto);
  for (const auto& [d, p] : {std::pair{2, 1}, {2, 2}, {2, 4}, {2, 5}}) EXPECT_EQ(grid[slotIndex(d, p)], kRiyuObi);
  EXPECT_EQ(grid[slotIndex(1, 6)], kRiyuOk);
  EXPECT_EQ(grid[slotIndex(3, 1)], kRiyuOk);
  // The one-slot check keeps the full interval of 4.
  EXPECT_EQ(chkObiKomaire(req(1, L, 2), 1, 5), kRiyuObi);
  EXPECT_EQ(chkObiKomaire(req(1, L, 2), 1, 4), kRiyuOk);
  // A masked cell keeps its code; a compared piece's cell becomes 62 whatever it held.
  gData.LessonTbl[s].TwoPerDay = 0;
  grid.fill(0);
  grid[slotIndex(2, 5)] = kRiyuTeianMask;
  grid[slotIndex(2, 3)] = kRiyuTeianMask;
  chkObiKomaireGrid(req(1, L, 2), grid.data());
  EXPECT_EQ(grid[slotIndex(2, 5)], kRiyuTeianMask);
  EXPECT_EQ(grid[slotIndex(2, 3)], kRiyuMoto);
  EXPECT_EQ(grid[slotIndex(1, 5)], kRiyuObi);
}

// A week without a single lesson cell has no ring to walk: the checks answer
// at once, 0 and no marks.
TEST_F(BandTest, EmptyRingGivesNothing) {
  const int other = addJyugyo(c, r, s, t, {1});
  placeJ(other, 1, 1, 5);
  for (int d = 1; d <= 5; ++d)
    for (int p = 1; p <= 6; ++p) gData.SchoolGrid.at(d, p) = kSlotLHR;
  EXPECT_EQ(chk(1, 4), kRiyuOk);
  std::array<int16_t, kSlotCount> grid{};
  chkObiKomaireGrid(req(1, L, 2), grid.data());
  EXPECT_EQ(grid, (std::array<int16_t, kSlotCount>{}));
}

}  // namespace
}  // namespace hm
