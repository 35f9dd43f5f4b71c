// The verdict grid reads per-day tables built once per day and counts the
// subject's week once per call instead of walking the slot records at every
// slot. Its free cells must stay exactly the slots that the one-slot check
// finds free, for a block that is not placed, as long as none of the rules
// in which the two are meant to differ is in play (masks, band timetable,
// same-day subject table, fixed pieces, forbidden periods, two-period
// subjects, random refusals, the free periods of a block of a no-count
// subject).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/checks/komaire_check.h"
#include "engine/checks/verdict_grid.h"
#include "tests/common/school_builder.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

constexpr int kDays = 5, kPeriods = 6;

void buildSchool(std::mt19937& rng) {
  SchoolBuilder b(kDays, kPeriods);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  gData.HiruYasumi = 3;
  gOpt.ONAJI = 1;
  gOpt.ONAJIJS = static_cast<int16_t>(pick(0, 1));
  gOpt.NOTNDM = 1;
  gOpt.OPTREN = 3;
  gOpt.OPTRENBRK = static_cast<int16_t>(pick(0, 1));
  gOpt.OPT1JKN = 1;
  gOpt.OPTGOZEN = static_cast<int16_t>(pick(0, 1));
  gOpt.OPTMAX = 5;
  gPlace.SoftRiyuOff = 1;
  static const char* const kGroups[] = {"", "理科", "社会"};
  for (int i = 0; i < 6; ++i) b.addClass(static_cast<int16_t>(pick(1, 2)));
  for (int i = 0; i < 6; ++i) b.addRoom(static_cast<int16_t>(pick(1, 2)));
  for (int i = 0; i < 6; ++i) {
    const int16_t s = b.addSubject();
    gData.LessonTbl[s].NoCount = pick(0, 9) == 0 ? 1 : 0;
    gData.LessonTbl[s].Comment = kGroups[pick(0, 2)];
  }
  for (int i = 0; i < 6; ++i) {
    TeachRec& t = gData.TeachTbl[b.addTeacher(static_cast<int16_t>(pick(1, 2)))];
    t.DayMax = static_cast<int16_t>(pick(0, 1) * 4);
    t.MinFree = static_cast<int16_t>(pick(0, 1));
    t.NoSameClass = static_cast<int16_t>(pick(0, 1));
    t.Renzoku = static_cast<int16_t>(pick(0, 3) == 0);
    t.NoBreak = static_cast<int16_t>(pick(0, 3) == 0);
    t.Grid.at(pick(1, kDays), pick(1, kPeriods)) = 0;  // a period without lesson frame
  }
  for (int i = 0; i < 24; ++i) {
    const int len = pick(1, 2);
    const int16_t j = b.addLesson(static_cast<int16_t>(pick(1, 6)), static_cast<int16_t>(pick(1, 6)),
                                  static_cast<int16_t>(pick(1, 6)), static_cast<int16_t>(pick(1, 6)), {len, 1});
    if (pick(0, 2) > 0) SchoolBuilder::placeJ(j, 1, pick(1, kDays), pick(1, kPeriods - len + 1));
  }
  for (int i = 0; i < 3; ++i) {
    const int16_t g = b.addGroup({{static_cast<int16_t>(pick(1, 6)), static_cast<int16_t>(pick(1, 6)),
                                   static_cast<int16_t>(pick(1, 6)), static_cast<int16_t>(pick(1, 6)), 1u},
                                  {static_cast<int16_t>(pick(1, 6)), static_cast<int16_t>(pick(1, 6)),
                                   static_cast<int16_t>(pick(1, 6)), static_cast<int16_t>(pick(1, 6)), 1u}},
                                 {1});
    SchoolBuilder::placeS(g, 1, pick(1, kDays), pick(1, kPeriods));
  }
  sKomaGridSET();
}

class VerdictGridPropertyTest : public CheckTest {};

TEST_F(VerdictGridPropertyTest, FreeCellsAreTheSlotsTheOneSlotCheckFindsFree) {
  TeianMode = 5;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    std::mt19937 rng(seed);
    buildSchool(rng);
    RiyuGrid grid;
    for (int j = 1; j <= gData.JyugyoCnt; ++j) {
      const JyugyoRec& rec = gData.JyugyoTbl[j];
      for (int koma = 1; koma <= rec.KomaCnt; ++koma) {
        if (rec.BlockId[koma] != koma || rec.Day[koma] != 0 || gData.LessonTbl[rec.Lesson].NoCount) continue;
        const KomaNode q = req(1, j, koma);
        int free = 0;
        chkKomaireGridJ(q, grid);
        for (int d = 1; d <= kDays; ++d)
          for (int p = 1; p <= kPeriods; ++p) {
            const int one = chkKomaireJ(q, d, p);
            const int cell = grid[slotIndex(d, p)];
            free += cell == 0;
            ASSERT_EQ(cell == 0, one == 0) << "seed " << seed << " lesson " << j << " piece " << koma << " at " << d
                                           << "," << p << ": grid " << cell << ", one slot " << one;
          }
        EXPECT_EQ(chkKomaireGridJ(q, grid), free);
      }
    }
  }
}

}  // namespace
}  // namespace hm
