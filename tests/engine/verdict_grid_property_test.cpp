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

#include "engine/checks/slot/komaire_check.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/checks/verdict/verdict_memo.h"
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

// The memo of the lesson grids keeps a day's row while the slot records of
// the block's class, teacher and room on that day are as they were. Its
// grids must be those of a full computation whatever changed in between:
// blocks entered and taken out by the occupancy routines, entries written
// straight into the slot records, requests at other levels and places, the
// week of a two-unit subject.
TEST_F(VerdictGridPropertyTest, MemoGivesTheGridsOfAFullComputation) {
  const int64_t hits0 = fVerdictMemoHits();
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    buildSchool(rng);
    gOpt.OPTTCLSREN = static_cast<int16_t>(pick(0, 1));
    for (int s = 1; s <= gData.LessonCnt; ++s) {
      LessonRec& l = gData.LessonTbl[s];
      l.NoRenzoku = static_cast<int16_t>(pick(0, 2) == 0);
      l.Gozen = static_cast<int16_t>(pick(0, 2) == 0);
      l.TwoPerDay = static_cast<int16_t>(pick(0, 3) == 0);
    }
    // The blocks of the lessons, and where each stands (day 0: not placed).
    struct Block {
      int16_t jyu, koma, len, day, period;
    };
    std::vector<Block> blocks;
    for (int j = 1; j <= gData.JyugyoCnt; ++j) {
      const JyugyoRec& r = gData.JyugyoTbl[j];
      for (int k = 1; k <= r.KomaCnt; ++k)
        if (r.BlockId[k] == k)
          blocks.push_back({static_cast<int16_t>(j), static_cast<int16_t>(k), fJyuBlockLen(r, k), r.Day[k], r.Period[k]});
    }
    const VerdictMemoScope scope;
    RiyuGrid withMemo, full;
    for (int step = 0; step < 600; ++step) {
      const int what = pick(0, 9);
      Block& b = blocks[pick(0, static_cast<int>(blocks.size()) - 1)];
      if (what < 6) {
        KomaNode q = req(1, b.jyu, b.koma);
        if (pick(0, 1) == 1) q.Day = b.day, q.Period = b.period;
        gSearch.SearchDepth = static_cast<int16_t>(pick(1, 3));
        TeianMode = static_cast<int16_t>(pick(0, 3) == 0 ? 1 : 5);
        const int16_t freeMemo = chkKomaireGridJ(q, withMemo);
        int16_t freeFull = 0;
        {
          const vg::VerdictMemoOff off;
          freeFull = chkKomaireGridJ(q, full);
        }
        ASSERT_EQ(withMemo, full) << "seed " << seed << " step " << step << " lesson " << b.jyu << " piece " << b.koma;
        ASSERT_EQ(freeMemo, freeFull);
      } else if (what < 9) {
        int16_t len = b.len;
        if (b.day > 0) {
          subKomaGridDelJ(b.jyu, b.koma, len, b.day, b.period);
          b.day = b.period = 0;
        } else {
          b.day = static_cast<int16_t>(pick(1, kDays));
          b.period = static_cast<int16_t>(pick(1, kPeriods - b.len + 1));
          subKomaGridAddJ(b.jyu, b.koma, len, b.day, b.period, b.koma);
        }
      } else {
        // A write past the occupancy routines: an entry added to, or the last
        // one taken from, one slot of a class, room or teacher.
        const int kind = std::array{1, 2, 4}[pick(0, 2)];
        const SlotRef r = fSlotRef(kind, pick(1, 6), slotIndex(pick(1, kDays), pick(1, kPeriods)));
        if (r.slot->SlotCnt > 0 && pick(0, 1) == 0)
          sSlotEntryDel(*r.slot, *r.no, r.slot->SlotCnt);
        else
          sSlotEntryAdd(*r.slot, *r.no, b.jyu, b.koma, b.koma, static_cast<int16_t>(pick(0, 1) == 0 ? 10 : 20));
      }
    }
  }
  EXPECT_GT(fVerdictMemoHits() - hits0, 1000);
}

}  // namespace
}  // namespace hm
