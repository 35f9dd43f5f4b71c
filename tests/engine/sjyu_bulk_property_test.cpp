// The bulk operations on generated schools, in random order with random
// choices: each is exactly one undo step (undo brings every record back,
// redo brings the change again), the derived slot records equal a fresh
// rebuild after each, and no block is left spread over days or periods.
#include <gtest/gtest.h>

#include <random>

#include "bench/school_gen.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/edits/koma/koma_shitei.h"
#include "engine/edits/lessons/sjyu_bulk.h"
#include "tests/common/data_fixture.h"
#include "tests/common/records_compare.h"
#include "tests/common/slot_compare.h"

namespace hm {
namespace {

// Runs random bulk operations on generated schools and checks the same promises after each one.
// school() builds and places a timetable, operation() draws one of six commands with random
// arguments, and the test compares record snapshots taken around it. Each round starts from what
// the previous one left, so the operations also meet timetables that are already cut and partly
// empty.
class SJyuBulkProperty : public DataTest {
 protected:
  // The fixed seed makes each run draw the same sequence, so a failure can be repeated.
  std::mt19937 rng{55};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  void school(uint64_t seed) {
    gen::sSchoolGen(6, seed);
    gen::sSchoolPlaceFirstFit();
    const char* grades[] = {"", "１年", "２年", "３年"};
    for (int k = 1; k <= 3; ++k) gNames.GakunenName[k] = grades[k];
    // Deals the classes out to the three grades in turn: class 1 gets １年, class 2 ２年, class 3 ３年,
    // and class 4 １年 again.
    for (int c = 1; c <= gData.ClassCnt; ++c) gData.ClassTbl[c].Gakunen = grades[1 + (c - 1) % 3];
    // Undo is initialised after the school is complete, so building it does not count as a step
    // that could be taken back.
    sItteInit();
    sKomaGridSET();
  }
  SlotGrid randomMarks() {
    SlotGrid m;
    const int cells = pick(0, 6);
    // No cell may be drawn at all, and the same cell may come up twice. An operation without marks
    // still has to count as one undo step.
    for (int k = 0; k < cells; ++k) m.at(pick(1, gData.Nissuu), pick(1, gData.Jigensuu)) = 1;
    return m;
  }
  // One random operation as its dialog would run it; its name.
  std::string operation() {
    TimetableData& d = gData;
    switch (pick(0, 5)) {
      case 0: {  // chosen groups: fix, unfix or take off (the chosen-group commands)
        // sShiteiSJyu handles one group per call, so the step is opened and the groups are
        // recorded once, before the loop. Doing it inside the loop would give a step for each
        // group.
        sItteStepOpen();
        sItteKiokuSJyu(0);
        HazusiMet met;
        const auto op = static_cast<ShiteiOp>(pick(3, 5));
        for (int g = 1; g <= d.SJyugyoCnt; ++g)
          if (pick(0, 2) == 0) sShiteiSJyu(static_cast<int16_t>(g), op, met);
        return "chosen groups";
      }
      case 1: {
        std::vector<SenItem> chosen(d.SJyugyoCnt + 2);
        std::vector<int16_t> counts(d.SJyugyoCnt + 2);
        for (int g = 1; g <= d.SJyugyoCnt; ++g) {
          chosen[g].ChkFlg = static_cast<int16_t>(pick(0, 1));
          counts[g] = static_cast<int16_t>(pick(0, 6));
        }
        sSJyuJisuApply(chosen, counts);
        return "group counts";
      }
      case 2: {
        std::vector<SenItem> lsn = fJunEmpty(d.LessonCnt), cls = fJunEmpty(d.ClassCnt);
        // Raises the count in entry 0 and writes the item at that index. Choosing subjects 2 and 5
        // leaves count 2, then 2 and 5 at entries 1 and 2. The list may also stay empty.
        for (int s = 1; s <= d.LessonCnt; ++s)
          if (pick(0, 3) == 0) lsn[++lsn[0].ItemNo].ItemNo = static_cast<int16_t>(s);
        for (int c = 1; c <= d.ClassCnt; ++c)
          if (pick(0, 1) == 0) cls[++cls[0].ItemNo].ItemNo = static_cast<int16_t>(c);
        std::vector<int16_t> counts(d.LessonCnt + 1);
        for (auto& n : counts) n = static_cast<int16_t>(pick(0, 7));
        sJyuJisuApply(lsn, cls, counts, pick(1, 3));
        return "lesson counts";
      }
      case 3: {
        std::array<bool, 20> ticks{};
        ticks[pick(1, 3)] = true;
        sNenDel(ticks);
        return "grade deletion";
      }
      case 4:
        sJDHDel(randomMarks());
        return "deletion at marks";
      default:
        gOpt.OPTMASKT = static_cast<int16_t>(pick(0, 1));
        // Without the check, a school with no teachers would call pick(1, 0), and
        // uniform_int_distribution requires the lower bound not to exceed the upper.
        if (d.TeachCnt > 0) d.TeachTbl[pick(1, d.TeachCnt)].Mask = 1;
        sJDHHaz(randomMarks(), pick(0, 1) == 1);
        return "take-off at marks";
    }
  }
};

TEST_F(SJyuBulkProperty, EveryOperationIsOneUndoStepAndKeepsTheSlotRecords) {
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    school(seed);
    for (int round = 0; round < 12; ++round) {
      const RecordSnap before = RecordSnap::take();
      const int32_t step = gUndo.ItteStep;
      const std::string what = operation();
      SCOPED_TRACE(what + " seed " + std::to_string(seed) + " round " + std::to_string(round));
      ASSERT_EQ(gUndo.ItteStep, step + 1);
      // The slot records are rebuilt from the changed records before the second snapshot, so both
      // snapshots describe a settled state.
      sKomaGridSET();
      const RecordSnap after = RecordSnap::take();
      for (int l = 1; l <= gData.JyugyoCnt; ++l) ASSERT_EQ(blocksBroken(gData.JyugyoTbl[l]), "") << "lesson " << l;
      for (int g = 1; g <= gData.SJyugyoCnt; ++g) ASSERT_EQ(blocksBroken(gData.SJyugyoTbl[g]), "") << "group " << g;

      // An empty text means no difference. The check goes back and forward again, and the step
      // number below confirms that the change is in force for the next round.
      ASSERT_EQ(fUndoRedoDiff(before, after), "");
      ASSERT_EQ(gUndo.ItteStep, step + 1);
    }
  }
}

}  // namespace
}  // namespace hm
