#include "engine/runs/kouho_waku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime.h"
#include "tests/common/data_fixture.h"
#include "tests/engine/school_builder.h"

namespace hm {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs entries(const std::vector<KouhoWaku>& list) {
  Pairs out;
  for (int i = 1; i <= fKouhoCount(list); ++i) out.emplace_back(list[i].Day, list[i].Period);
  return out;
}

Pairs lessonSlots() {
  Pairs out;
  for (int d = 1; d <= gData.Nissuu; ++d)
    for (int p = 1; p <= gData.Jigensuu; ++p)
      if (gData.SchoolGrid.at(d, p) == kSlotLesson || gData.SchoolGrid.at(d, p) == kSlotSatSource)
        out.emplace_back(d, p);
  return out;
}

Pairs sorted(Pairs v) {
  std::sort(v.begin(), v.end());
  return v;
}

class KouhoTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    gKouho = KouhoState{};
    setRandomSeedOverride(77);
  }
  void TearDown() override {
    clearRandomSeedOverride();
    DataTest::TearDown();
  }
};

TEST_F(KouhoTest, EmptyTimetableListsEveryLessonSlotTwiceAndSameForAGroup) {
  school::week(5, 6, 4);
  gData.SchoolGrid.at(5, 6) = kSlotLHR;  // not a lesson slot
  const int16_t c = school::addClass(), r = school::addRoom(), l = school::addSubject(), t = school::addTeacher();
  const int16_t g = school::addGroup({school::row(c, r, l, t, {1})}, {1});
  school::rebuild();

  sKouhoWakuSET();
  const Pairs slots = lessonSlots();
  const Pairs tan = entries(gKouho.KouhoTan);
  ASSERT_EQ(tan.size(), 2 * slots.size());
  EXPECT_EQ(gKouho.KouhoTan[0].Period, gKouho.KouhoTan[0].Day);
  EXPECT_EQ(Pairs(tan.begin(), tan.begin() + slots.size()), slots);  // tight ones in day order
  EXPECT_EQ(sorted(Pairs(tan.begin() + slots.size(), tan.end())), slots);
  EXPECT_EQ(gKouho.KouhoTan.size(), slots.size() + 30 + 1);
  const Pairs ren = entries(gKouho.KouhoRen);
  EXPECT_EQ(sorted(ren), slots);  // every slot once, none repeated

  // The group build shuffles once before it finds its member teachers equally
  // free and falls back to the whole build: the same lists as a whole build
  // made one re-seed later in the seeded sequence.
  setRandomSeedOverride(77);
  Randomize();
  sKouhoWakuSET();
  const auto tanAll = gKouho.KouhoTan;
  const auto renAll = gKouho.KouhoRen;
  setRandomSeedOverride(77);
  sKouhoWakuSETSJ(g);
  EXPECT_EQ(gKouho.KouhoTan, tanAll);
  EXPECT_EQ(gKouho.KouhoRen, renAll);
}

// Preferred block starts by lunch break: each day's starts in their order,
// days with more lesson slots first. In an empty timetable every lesson slot
// is tight, so the perturbation never reaches the starts.
TEST_F(KouhoTest, PreferredStartsFollowTheLunchBreakAndTheDayRanking) {
  struct Case {
    int days, periods, lunch;
    Pairs starts;
  };
  const Case cases[] = {
      {2, 6, 5, {{1, 4}, {1, 1}, {1, 6}, {1, 2}, {1, 3}, {2, 4}, {2, 1}, {2, 6}, {2, 2}, {2, 3}}},
      {2, 4, 0, {{1, 1}, {1, 3}, {2, 1}, {2, 3}}},
      {1, 5, 3, {{1, 2}, {1, 1}, {1, 4}}},
  };
  for (const Case& k : cases) {
    resetGlobals();
    school::week(k.days, k.periods, k.lunch);
    sKouhoWakuSET();
    const Pairs ren = entries(gKouho.KouhoRen);
    ASSERT_GE(ren.size(), k.starts.size()) << k.lunch;
    EXPECT_EQ(Pairs(ren.begin(), ren.begin() + k.starts.size()), k.starts) << k.lunch;
    EXPECT_EQ(sorted(ren), lessonSlots()) << k.lunch;
  }

  // A short day (periods 1 and 2 only) ranks last and loses its start 3.
  resetGlobals();
  school::week(3, 4, 0);
  gData.SchoolGrid.at(1, 3) = gData.SchoolGrid.at(1, 4) = kSlotNone;
  sKouhoWakuSET();
  const Pairs ren = entries(gKouho.KouhoRen);
  EXPECT_EQ(Pairs(ren.begin(), ren.begin() + 5), (Pairs{{2, 1}, {2, 3}, {3, 1}, {3, 3}, {1, 1}}));
}

// A build keeps what it can from the last one (the working copy of the week,
// the day ranking, the lists' storage); after the week lost slots between
// two builds the lists must still be those of a build from nothing, entries
// past the count included.
TEST_F(KouhoTest, ABuildAfterTheWeekChangedMatchesABuildFromNothing) {
  school::week(3, 4, 0);
  sKouhoWakuSET();
  gData.SchoolGrid.at(1, 3) = gData.SchoolGrid.at(1, 4) = kSlotNone;
  gData.SchoolGrid.at(2, 2) = kSlotLHR;
  setRandomSeedOverride(77);
  sKouhoWakuSET();
  const auto tan = gKouho.KouhoTan;
  const auto ren = gKouho.KouhoRen;
  gKouho = KouhoState{};
  setRandomSeedOverride(77);
  sKouhoWakuSET();
  EXPECT_EQ(tan, gKouho.KouhoTan);
  EXPECT_EQ(ren, gKouho.KouhoRen);
  // Day 3 keeps all its slots and now ranks first, day 1 last.
  const Pairs starts = entries(ren);
  EXPECT_EQ(Pairs(starts.begin(), starts.begin() + 5), (Pairs{{3, 1}, {3, 3}, {2, 1}, {2, 3}, {1, 1}}));
}

TEST_F(KouhoTest, WeekWithoutLessonSlotsKeepsOnlyTheUnconditionalStarts) {
  school::week(2, 6, 4);
  gData.SchoolGrid.clear();
  sKouhoWakuSET();
  EXPECT_EQ(fKouhoCount(gKouho.KouhoTan), 0);
  // With no tight slot the perturbation may move them about.
  EXPECT_EQ(sorted(entries(gKouho.KouhoRen)), (Pairs{{1, 1}, {1, 3}, {2, 1}, {2, 3}}));
}

// A seeded build of a half-filled week is repeatable; this list pins the
// order of the draws, the tight slots and the perturbation.
TEST_F(KouhoTest, SeededBuildMatchesTheGoldenList) {
  // A group of four classes with one teacher fills days 1 and 2: those slots
  // have three classes more busy than teachers and are not tight, so only day
  // 3 leads KouhoTan and the perturbation reaches the preferred starts.
  school::week(3, 4, 0);
  const int16_t r = school::addRoom(10), l = school::addSubject(), t = school::addTeacher();
  school::addTeacher();
  std::vector<SRow> rows;
  for (int k = 0; k < 4; ++k) rows.push_back(school::row(school::addClass(), r, l, t, {1, 2, 3, 4, 5, 6, 7, 8}));
  const int16_t g = school::addGroup({rows[0], rows[1], rows[2], rows[3]}, {1, 1, 1, 1, 1, 1, 1, 1});
  for (int j = 1; j <= 8; ++j) school::placeS(g, j, (j - 1) / 4 + 1, (j - 1) % 4 + 1);
  school::rebuild();

  setRandomSeedOverride(26);  // a seed under which one preferred start moves
  sKouhoWakuSET();
  EXPECT_EQ(entries(gKouho.KouhoTan), (Pairs{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {1, 1}, {1, 2}, {1, 3}, {3, 1},
                                             {2, 4}, {3, 4}, {3, 2}, {3, 3}, {2, 2}, {1, 4}, {2, 1}, {2, 3}}));
  EXPECT_EQ(entries(gKouho.KouhoRen),
            (Pairs{{1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 3}, {3, 1}, {3, 4}, {1, 4}, {1, 2}, {2, 4}, {3, 2}, {2, 2}}));

  // The group's own teacher is busy on days 1 and 2 only: every slot is tight
  // (fewer than three member teachers free), and no start is preferred. The
  // build goes on with the seeded sequence, so its shuffles are new ones.
  sKouhoWakuSETSJ(g);
  EXPECT_EQ(entries(gKouho.KouhoTan),
            (Pairs{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4},
                   {2, 2}, {1, 4}, {2, 1}, {1, 2}, {3, 1}, {3, 3}, {3, 2}, {2, 4}, {3, 4}, {1, 3}, {2, 3}, {1, 1}}));
  EXPECT_EQ(entries(gKouho.KouhoRen),
            (Pairs{{1, 2}, {2, 1}, {3, 2}, {1, 4}, {2, 4}, {3, 4}, {1, 1}, {3, 1}, {1, 3}, {2, 2}, {2, 3}, {3, 3}}));
}

}  // namespace
}  // namespace hm
