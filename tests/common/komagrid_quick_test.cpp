// The rebuilds that keep the tables or enter again only the changed lessons
// inside the placement passes, and the busy counts kept in step with the
// occupancy: random sequences of placements,
// removals, put-backs and direct record edits on generated schools must give,
// rebuild after rebuild, exactly what a full rebuild gives, and busy counts
// equal to a rescan of the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "bench/school_gen.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "tests/common/data_fixture.h"
#include "tests/common/slot_compare.h"

namespace hm {
namespace {

class KomaGridQuick : public DataTest {
protected:
  std::mt19937 rng{7};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  static int16_t blockLen(const JyugyoRec& r, int j) { return fJyuBlockLen(r, j); }
  static int16_t blockLen(const SJyugyoRec& r, int j) { return fSJyuBlockLen(r, j); }

  // A placed block of lesson or group: out of the tables and off the week.
  template <class Rec>
  static void takeOut(Rec& r, int16_t idx, int j, bool group) {
    int16_t len = 0;
    if (group)
      subKomaGridDelS(idx, static_cast<int16_t>(j), len, r.Day[j], r.Period[j]);
    else
      subKomaGridDelJ(idx, static_cast<int16_t>(j), len, r.Day[j], r.Period[j]);
    for (int q = j; q < j + len; ++q) r.Day[q] = r.Period[q] = 0;
  }
  template <class Rec>
  static void putIn(Rec& r, int16_t idx, int j, bool group, int day, int period) {
    const int16_t len = blockLen(r, j);
    for (int q = j; q < j + len; ++q) {
      r.Day[q] = static_cast<int16_t>(day);
      r.Period[q] = static_cast<int16_t>(period + q - j);
    }
    int16_t n = len;
    if (group)
      subKomaGridAddS(idx, static_cast<int16_t>(j), n, static_cast<int16_t>(day), static_cast<int16_t>(period));
    else
      subKomaGridAddJ(idx, static_cast<int16_t>(j), n, static_cast<int16_t>(day), static_cast<int16_t>(period),
                      r.BlockHead[j]);
  }

  // One random change: a block moved, taken out, put back where it stood
  // (the tables as they were, or with a slot's entries in another order),
  // a lesson's room changed without the tables, or a placed block made
  // fixed on its records alone (the rebuild enters it as fixed).
  void change() {
    TimetableData& d = gData;
    const bool group = d.SJyugyoCnt > 0 && pick(0, 4) == 0;
    const int16_t idx = static_cast<int16_t>(pick(1, group ? d.SJyugyoCnt : d.JyugyoCnt));
    const auto act = [&](auto& r) {
      if (r.KomaCnt < 1) return;
      int j = pick(1, std::min<int>(r.KomaCnt, kMaxKoma));
      while (j > 1 && r.BlockId[j - 1] == r.BlockId[j]) --j;  // the block's first piece
      if (r.Stat[j] >= (group ? kStatGroupFixed : kStatLessonFixed)) return;
      const int len = blockLen(r, j);
      const int what = pick(0, 9);
      if (what == 0 && !group) {
        d.JyugyoTbl[idx].Room = static_cast<int16_t>(pick(1, d.RoomCnt));
      } else if (what == 9 && !group && r.Day[j] > 0) {
        for (int q = j; q < j + len; ++q) r.Stat[q] = kStatLessonFixed;
      } else if (r.Day[j] > 0 && what <= 6) {
        const int day = r.Day[j], period = r.Period[j];
        takeOut(r, idx, j, group);
        if (what <= 4) putIn(r, idx, j, group, day, period);
      } else if (r.Day[j] == 0) {
        putIn(r, idx, j, group, pick(1, d.Nissuu), pick(1, std::max(1, d.Jigensuu - len + 1)));
      }
    };
    if (group)
      act(d.SJyugyoTbl[idx]);
    else
      act(d.JyugyoTbl[idx]);
  }

  static std::string busyDiff() {
    const BusyCounts* b = fBusyCounts();
    if (!b) return "counts off";
    const TimetableData& d = gData;
    for (int s = 0; s < kSlotCount; ++s) {
      int c = 0, t = 0;
      for (int e = 1; e <= b->ClassRows; ++e) c += d.KomaSlotC[e][s].SlotCnt > 0;
      for (int e = 1; e <= b->TeachRows; ++e) t += d.KomaSlotT[e][s].SlotCnt > 0;
      if (c != b->Class[s] || t != b->Teach[s]) return "slot " + std::to_string(s);
    }
    return "";
  }
};

TEST_F(KomaGridQuick, RebuildsAndBusyCountsMatchAFullRebuildAndARescan) {
  const int64_t keptBefore = fKomaGridKeptCount(), patchedBefore = fKomaGridPatchedCount();
  int fullRebuilds = 0;
  for (gen::Fill fill : {gen::Fill::Loose, gen::Fill::Full})
    for (uint64_t seed = 1; seed <= 2; ++seed) {
      resetGlobals();
      gen::sSchoolGen(6, seed, fill);
      sKomaGridSET();
      const KomaGridQuickScope quick;
      sKomaGridSET();
      DerivedSnapshot got, want;
      for (int round = 0; round < 150; ++round) {
        for (int k = pick(0, 3); k > 0; --k) {
          change();
          ASSERT_EQ(busyDiff(), "") << "round " << round;
        }
        const int64_t kept = fKomaGridKeptCount(), patched = fKomaGridPatchedCount();
        sKomaGridSET();
        fullRebuilds += fKomaGridKeptCount() == kept && fKomaGridPatchedCount() == patched;
        ASSERT_EQ(busyDiff(), "") << "round " << round;
        got.takeFrom();
        const int32_t komaSuu = gData.KomaSuu, nokoriSuu = gData.NokoriSuu;
        const std::vector<NokoriRec> nokori = gData.NokoriList;
        {
          const KomaGridQuickScope fresh;  // forgets the last rebuild: a full one
          sKomaGridSET();
          want.takeFrom();
        }
        ASSERT_EQ(derivedDiff(got, want, true), "") << "round " << round;
        ASSERT_EQ(komaSuu, gData.KomaSuu);
        ASSERT_EQ(nokoriSuu, gData.NokoriSuu);
        ASSERT_EQ(nokori.size(), gData.NokoriList.size());
        ASSERT_EQ(std::memcmp(nokori.data(), gData.NokoriList.data(), nokori.size() * sizeof(NokoriRec)), 0);
        sKomaGridSET();  // full again: the scope above forgot
      }
    }
  // All three ways were taken many times.
  EXPECT_GT(fKomaGridKeptCount() - keptBefore, 100);
  EXPECT_GT(fKomaGridPatchedCount() - patchedBefore, 100);
  EXPECT_GT(fullRebuilds, 50);
}

}  // namespace
}  // namespace hm
