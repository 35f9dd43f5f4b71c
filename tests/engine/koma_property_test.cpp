// Placing, taking off and regrouping keep the derived slot records in step
// with the pieces: after every operation they equal a fresh rebuild. Take-offs
// and regroupings keep even the order of the entries; placements append, so
// their entries are compared as sets, and the callers rebuild after them.
// Every operation pushes what it changes: undoing its step brings back the
// pieces of every lesson and group as they were.
#include <gtest/gtest.h>

#include <random>

#include "common/itte.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "engine/edits/koma/komaope.h"
#include "engine/edits/koma/komarentan.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"
#include "tests/common/slot_compare.h"

namespace hm {
namespace {

constexpr int kDays = 5, kPeriods = 6;

// A school where no entity is named by more than ten pieces, so no slot list
// can overflow (an eleventh entry overwrites the tenth and cannot be kept in step).
void buildSchool(std::mt19937& rng) {
  SchoolBuilder b(kDays, kPeriods);
  gOpt.GCSFLG = 5;
  gOpt.GCSFLG2 = 5;
  for (int i = 0; i < 8; ++i) b.addClass(static_cast<int16_t>(1 + i % 2));
  for (int i = 0; i < 10; ++i) b.addRoom(static_cast<int16_t>(1 + i % 3));
  for (int i = 0; i < 10; ++i) b.addSubject();
  for (int i = 0; i < 12; ++i) b.addTeacher();
  std::array<std::vector<int>, 5> used;
  used[1].assign(9, 0), used[2].assign(11, 0), used[3].assign(11, 0), used[4].assign(13, 0);
  auto pick = [&](int kind, int count, int pieces, int from) {
    for (int tries = 0; tries < 50; ++tries) {
      const int e = std::uniform_int_distribution<int>(from, count)(rng);
      if (used[kind][e] + pieces <= 10) {
        used[kind][e] += pieces;
        return static_cast<int16_t>(e);
      }
    }
    return int16_t{-1};
  };
  auto blocks = [&](int maxPieces) {
    std::vector<int> v;
    int n = std::uniform_int_distribution<int>(1, maxPieces)(rng);
    while (n > 0) {
      const int len = std::min(n, std::uniform_int_distribution<int>(1, 3)(rng));
      v.push_back(len);
      n -= len;
    }
    return v;
  };
  for (int i = 0; i < 18; ++i) {
    const std::vector<int> bl = blocks(5);
    int pieces = 0;
    for (int x : bl) pieces += x;
    const int16_t c = pick(1, 8, pieces, 1), r = pick(2, 10, pieces, i == 0 ? 0 : 1), l = pick(3, 10, pieces, 1),
                  t = pick(4, 12, pieces, i == 1 ? 0 : 1);
    if (c < 0 || r < 0 || l < 0 || t < 0) continue;
    b.addLesson(c, r, l, t, bl);
  }
  for (int i = 0; i < 4; ++i) {
    const std::vector<int> bl = blocks(4);
    int pieces = 0;
    for (int x : bl) pieces += x;
    const uint32_t all = (1u << pieces) - 1;
    std::vector<SchoolBuilder::Row> rows;
    const int nrows = std::uniform_int_distribution<int>(2, 3)(rng);
    for (int k = 0; k < nrows; ++k) {
      // The first row takes part in every piece, the others in some.
      const uint32_t marks = k == 0 ? all : (std::uniform_int_distribution<uint32_t>(0, all)(rng) | 1u);
      const int16_t c = pick(1, 8, pieces, 1), r = pick(2, 10, pieces, 1), l = pick(3, 10, pieces, 1),
                    t = pick(4, 12, pieces, 1);
      if (c < 0 || r < 0 || l < 0 || t < 0) continue;
      rows.push_back({c, r, l, t, marks});
    }
    if (!rows.empty()) b.addGroup(rows, bl);
  }
}

template <class Rec>
int blockLen(const Rec& r, int first) {
  int n = 0;
  for (int j = 1; j <= r.KomaCnt; ++j) n += r.BlockId[j] == first;
  return n;
}

// A random block (its first piece) of a record, 0 when it has none.
template <class Rec>
int randomBlock(const Rec& r, std::mt19937& rng) {
  if (r.KomaCnt < 1) return 0;
  const int j = std::uniform_int_distribution<int>(1, r.KomaCnt)(rng);
  return r.BlockId[j];
}

// A target where no other piece of the same record lies, so the record's own
// grid has one piece per cell.
template <class Rec>
bool targetFree(const Rec& r, int first, int len, int day, int period) {
  for (int j = 1; j <= r.KomaCnt; ++j)
    if (r.BlockId[j] != first && r.Day[j] == day && r.Period[j] >= period && r.Period[j] < period + len) return false;
  return true;
}

// Whether fixing a lesson block there takes unfixed pieces off (their
// entries then stay until the caller's rebuild).
bool pushesOut(const JyugyoRec& r, int day, int period, int len) {
  const int refs[5] = {0, r.Class, r.Room, 0, r.Teach};
  for (int p = period; p < period + len; ++p)
    for (int kind : {1, 2, 4}) {
      if (refs[kind] <= 0) continue;
      SlotRef s = fSlotRef(kind, refs[kind], slotIndex(day, p));
      for (int e = 1; s && e <= s.slot->SlotCnt; ++e) {
        const int st = s.no->SlotStat[e];
        if ((st >= 10 && st <= 13) || (st >= 30 && st <= 33)) return true;
      }
    }
  return false;
}

// The pieces of every lesson and group, for comparing before and after undo.
std::vector<std::array<int16_t, 4 * (kMaxKoma + 1) + 1>> pieceState() {
  std::vector<std::array<int16_t, 4 * (kMaxKoma + 1) + 1>> v;
  auto add = [&](const auto& r) {
    auto& a = v.emplace_back();
    a[0] = r.KomaCnt;
    for (int j = 0; j <= kMaxKoma; ++j) {
      a[1 + 4 * j] = r.Day[j], a[2 + 4 * j] = r.Period[j], a[3 + 4 * j] = r.Stat[j], a[4 + 4 * j] = r.BlockId[j];
    }
  };
  for (int i = 1; i <= gData.JyugyoCnt; ++i) add(gData.JyugyoTbl[i]);
  for (int i = 1; i <= gData.SJyugyoCnt; ++i) add(gData.SJyugyoTbl[i]);
  return v;
}

class KomaProperty : public DataTest {};

TEST_F(KomaProperty, OperationsKeepTheSlotRecordsEqualToARebuild) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    resetGlobals();
    sItteInit();
    gUndo.ItteMode = kItteUnlimited;
    buildSchool(rng);
    TimetableData& d = gData;
    auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 1; i <= d.JyugyoCnt; ++i)
      for (int j = 1; j <= d.JyugyoTbl[i].KomaCnt; ++j) {
        JyugyoRec& r = d.JyugyoTbl[i];
        if (r.BlockId[j] != j || rnd(0, 9) < 4) continue;
        const int len = blockLen(r, j), day = rnd(1, kDays), p = rnd(1, kPeriods - len + 1);
        if (targetFree(r, j, len, day, p)) SchoolBuilder::placeJ(static_cast<int16_t>(i), j, day, p, rnd(0, 4) == 0);
      }
    sKomaGridSET();

    DerivedSnapshot kept;
    for (int step = 0; step < 120; ++step) {
      const int op = rnd(0, 6);
      const int16_t undo = static_cast<int16_t>(rnd(0, 2));
      const auto before = pieceState();
      const int32_t stepBefore = gUndo.ItteStep;
      if (undo == 2) sItteStepOpen();
      std::string why;
      bool keepIncremental = true;
      if (op == 0 || op == 1) {
        const bool lesson = op == 0;
        const int idx = lesson ? rnd(1, d.JyugyoCnt) : rnd(1, d.SJyugyoCnt);
        const int first = lesson ? randomBlock(d.JyugyoTbl[idx], rng) : randomBlock(d.SJyugyoTbl[idx], rng);
        if (first == 0) continue;
        const int len = lesson ? blockLen(d.JyugyoTbl[idx], first) : blockLen(d.SJyugyoTbl[idx], first);
        const int day = rnd(1, kDays), p = rnd(1, kPeriods - len + 1);
        const bool free = lesson ? targetFree(d.JyugyoTbl[idx], first, len, day, p)
                                 : targetFree(d.SJyugyoTbl[idx], first, len, day, p);
        if (!free) continue;
        const bool stale = lesson && pushesOut(d.JyugyoTbl[idx], day, p, len);
        if (lesson)
          sKomaIreKakutei(undo, static_cast<int16_t>(idx), static_cast<int16_t>(first), static_cast<int16_t>(len),
                          static_cast<int16_t>(day), static_cast<int16_t>(p));
        else
          sKomaIreKakuteiSJ(undo, static_cast<int16_t>(idx), static_cast<int16_t>(first), static_cast<int16_t>(len),
                            static_cast<int16_t>(day), static_cast<int16_t>(p));
        if (!stale) why = diffAgainstRebuild(false);
        else sKomaGridSET();
        keepIncremental = false;
      } else if (op == 2) {
        const int idx = rnd(1, d.JyugyoCnt);
        if (const int first = randomBlock(d.JyugyoTbl[idx], rng))
          sKomaHazusi(undo, static_cast<int16_t>(idx), static_cast<int16_t>(first), 0);
      } else if (op == 3) {
        const int idx = rnd(1, d.SJyugyoCnt);
        if (const int first = randomBlock(d.SJyugyoTbl[idx], rng))
          sKomaHazusiSJ(undo, static_cast<int16_t>(idx), static_cast<int16_t>(first), 0);
      } else if (op == 4 || op == 5) {
        const bool lesson = op == 4;
        const int idx = lesson ? rnd(1, d.JyugyoCnt) : rnd(1, d.SJyugyoCnt);
        const int cnt = lesson ? d.JyugyoTbl[idx].KomaCnt : d.SJyugyoTbl[idx].KomaCnt;
        if (cnt < 2) continue;
        const int from = rnd(1, cnt - 1), to = rnd(from + 1, cnt);
        // As the editors call it: their own step, the record pushed, undo 2.
        if (undo != 2) sItteStepOpen();
        if (lesson) {
          sItteKiokuJyu(idx);
          sKomaRenTanCHG(static_cast<int16_t>(idx), static_cast<int16_t>(from), static_cast<int16_t>(to), 2);
        } else {
          sItteKiokuSJyu(idx);
          sKomaRenTanCHGSJ(static_cast<int16_t>(idx), static_cast<int16_t>(from), static_cast<int16_t>(to), 2);
        }
      } else {
        // Whole blocks: a range that cuts a block leaves its other pieces
        // placed, and the rebuild enters a block by its first piece.
        const int idx = rnd(1, d.SJyugyoCnt);
        const SJyugyoRec& g = d.SJyugyoTbl[idx];
        const int from = randomBlock(g, rng);
        if (from == 0) continue;
        int to = from + blockLen(g, from) - 1;
        while (to < g.KomaCnt && rnd(0, 1)) to += blockLen(g, g.BlockId[to + 1]);
        if (undo == 2) sItteKiokuSJyu(idx);  // its callers push
        sSJKomaReset(static_cast<int16_t>(idx), static_cast<int16_t>(from), static_cast<int16_t>(to));
      }
      if (keepIncremental) {
        // Carry on from the incrementally kept state, as the editors do.
        kept.takeFrom();
        why = diffAgainstRebuild(true);
        kept.restore();
      }
      ASSERT_EQ(why, "") << "seed " << seed << " step " << step << " op " << op;
      // Undo the step the operation ran in, now and then.
      if (gUndo.ItteStep == stepBefore + 1 && rnd(0, 2) == 0) {
        sItteModosu();
        ASSERT_TRUE(pieceState() == before) << "undo: seed " << seed << " step " << step << " op " << op;
      }
    }
  }
}

}  // namespace
}  // namespace hm
