// Property: the searches change the timetable only tentatively. Over many
// seeded random schools, after every placement trial and proposal search (in
// modes 1, 2 and 5) each slot of every occupancy table holds the same entries
// as before, the request's record of mode 1 is unchanged, and the proposal
// trials are numbered without gaps, one per reachable slot.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/runs/haichi_sikou.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/search/teian.h"
#include "tests/engine/search_fixture.h"

namespace hm {
namespace {

using namespace school;

// Compares just the fields that say how a record is cut and where its pieces lie; lesson and group
// records share these names, so one template serves both.
template <class Rec>
bool samePlacement(const Rec& a, const Rec& b) {
  return a.Grid == b.Grid && a.KomaCnt == b.KomaCnt && a.Day == b.Day && a.Period == b.Period && a.Stat == b.Stat &&
         a.BlockId == b.BlockId && a.BlockHead == b.BlockHead;
}

// Builds a random school, lists a request for each block and compares the tables before and after
// a search call. The order matters: seed rng, then randomSchool, then blocks.
class SearchPropertyTest : public SearchTest {
 protected:
  // A seed repeats its school only within one build: the standard fixes neither the results of
  // uniform_int_distribution nor the order in which the arguments of one call draw.
  std::mt19937 rng;
  // Both ends are included.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  // Class slots already taken by the generator, so that no slot overflows.
  std::vector<SlotGrid> used;
  // True if each class has room in all len periods. A class with Syuyou 2 still passes at a count
  // of 1. The caller keeps the block inside the day.
  bool classesFree(const std::vector<int>& classes, int day, int start, int len) {
    for (int c : classes)
      for (int k = 0; k < len; ++k)
        if (used[c].at(day, start + k) >= gData.ClassTbl[c].Syuyou) return false;
    return true;
  }
  // Counts without checking, so it must follow a successful classesFree with the same arguments.
  void take(const std::vector<int>& classes, int day, int start, int len) {
    for (int c : classes)
      for (int k = 0; k < len; ++k) ++used[c].at(day, start + k);
  }

  template <class Rec>
  void placeSome(Rec& rec, const std::vector<int>& classes, bool group, int idx) {
    for (int j = 1; j <= rec.KomaCnt; ++j) {
      // Only the head piece of a block is placed, and the coin is thrown for heads alone. Blocks
      // left out here become the mode 5 requests.
      if (rec.BlockId[j] != j || pick(0, 1) == 0) continue;
      const int len = group ? fSJyuBlockLen(gData.SJyugyoTbl[idx], j) : fJyuBlockLen(gData.JyugyoTbl[idx], j);
      // A block that finds no room in six tries stays unplaced, so the generator ends even when
      // the classes are full.
      for (int attempt = 0; attempt < 6; ++attempt) {
        // The upper bound keeps the last piece in the day: with 5 periods and length 2 the start
        // is at most 4. Blocks here have at most 2 periods and days at least 3, so the range is
        // never empty.
        const int day = pick(1, gData.Nissuu), start = pick(1, gData.Jigensuu - len + 1);
        if (!classesFree(classes, day, start, len)) continue;
        take(classes, day, start, len);
        place(rec, j, day, start, pick(0, 9) == 0);
        break;
      }
    }
  }

  void randomSchool() {
    week(pick(2, 5), pick(3, 7), std::array{0, 3, 4}[pick(0, 2)]);
    const int nc = pick(2, 4), nr = pick(2, 3), nl = pick(2, 4), nt = pick(2, 4);
    for (int i = 0; i < nc; ++i) addClass(static_cast<int16_t>(pick(1, 2)));
    for (int i = 0; i < nr; ++i) addRoom(static_cast<int16_t>(pick(1, 2)));
    for (int i = 0; i < nl; ++i) addSubject();
    for (int i = 0; i < nt; ++i) addTeacher(static_cast<int16_t>(pick(1, 2)));
    // Class numbers start at 1, hence the extra entry. The counts of the previous seed are cleared
    // as well.
    used.assign(static_cast<std::size_t>(nc) + 1, SlotGrid{});

    const int nj = pick(5, 12);
    for (int i = 0; i < nj; ++i) {
      const int c = pick(1, nc);
      const int16_t j = addJyugyo(c, pick(0, 4) == 0 ? 0 : pick(1, nr), pick(1, nl), pick(1, nt), {1});
      JyugyoRec& r = gData.JyugyoTbl[j];
      // The lesson was added as one single piece, which the default case keeps; the others cut it
      // anew, {1, 2} into a single piece and a two-period block.
      switch (pick(0, 4)) {
        case 0:
          cutBlocks(r, {1, 1}, kStatLesson);
          break;
        case 1:
          cutBlocks(r, {2}, kStatLesson);
          break;
        case 2:
          cutBlocks(r, {1, 2}, kStatLesson);
          break;
        case 3:
          cutBlocks(r, {1, 1, 1}, kStatLesson);
          break;
        default:
          break;
      }
      // Must come after the cut, as it walks the block heads. Groups are placed later, in what the
      // lessons leave free.
      placeSome(r, {c}, false, j);
    }
    const int ng = pick(0, 2);
    for (int i = 0; i < ng; ++i) {
      const int rows = pick(1, 3);
      std::vector<int> classes;
      std::vector<SRow> members;
      for (int k = 0; k < rows; ++k) {
        const int c = pick(1, nc);
        // Rows may draw the same class; listing it once makes take count the group once there.
        if (std::find(classes.begin(), classes.end(), c) == classes.end()) classes.push_back(c);
        members.push_back(row(c, pick(1, nr), pick(1, nl), pick(1, nt), {1, 2, 3}));
      }
      // Places beyond the drawn rows repeat the first row only to fill the array; the choice below
      // uses no more than rows of them.
      SRow m[3] = {members[0], members.size() > 1 ? members[1] : members[0],
                   members.size() > 2 ? members[2] : members[0]};
      const int16_t g = rows == 1   ? addGroup({m[0]}, {1, 2})
                        : rows == 2 ? addGroup({m[0], m[1]}, {1, 1, 1})
                                    : addGroup({m[0], m[1], m[2]}, {1, 1, 1});
      placeSome(gData.SJyugyoTbl[g], classes, true, g);
    }
    // Comes last so that the occupancy tables are built from the finished records.
    rebuild();
  }

  // Block heads of every lesson and group, placed or not.
  std::vector<KomaNode> blocks() {
    std::vector<KomaNode> out;
    for (int j = 1; j <= gData.JyugyoCnt; ++j)
      for (int k = 1; k <= gData.JyugyoTbl[j].KomaCnt; ++k)
        if (gData.JyugyoTbl[j].BlockId[k] == k) out.push_back(placedReq(1, j, k));
    for (int g = 1; g <= gData.SJyugyoCnt; ++g)
      for (int k = 1; k <= gData.SJyugyoTbl[g].KomaCnt; ++k)
        if (gData.SJyugyoTbl[g].BlockId[k] == k) out.push_back(placedReq(2, g, k));
    return out;
  }

  // Runs f for the request in the given mode and checks the occupancy and,
  // in mode 1, the request's record afterwards.
  template <class F>
  void check(KomaNode w, int mode, F&& f, const char* what) {
    // The request is passed by value, so f may change it without touching the caller's block.
    TeianMode = static_cast<int16_t>(mode);
    const auto before = fOccupancySnapshot();
    // Copies, not references, or the comparison would set the record against itself. The record of
    // the other kind stays empty and is not compared.
    const JyugyoRec jyu = w.Kind == 1 ? gData.JyugyoTbl[w.Idx] : JyugyoRec{};
    const SJyugyoRec sjyu = w.Kind == 2 ? gData.SJyugyoTbl[w.Idx] : SJyugyoRec{};
    f(w);
    const auto after = fOccupancySnapshot();
    // Finds the first differing slot for the message: i % kSlotCount is the slot, i / kSlotCount
    // the row, counted through the C, R, L and T tables in turn.
    std::size_t i = 0;
    while (i < after.size() && i < before.size() && after[i] == before[i]) ++i;
    EXPECT_EQ(after, before) << what << " mode " << mode << " kind " << w.Kind << " idx " << w.Idx
                             << ": first difference in slot record " << i;
    if (mode == 1) {
      if (w.Kind == 1) {
        EXPECT_TRUE(samePlacement(gData.JyugyoTbl[w.Idx], jyu)) << what;
      } else {
        EXPECT_TRUE(samePlacement(gData.SJyugyoTbl[w.Idx], sjyu)) << what;
      }
    }
    // Each search must bring the depth back to 1, where the next one starts.
    EXPECT_EQ(gSearch.SearchDepth, 1);
  }
};

TEST_F(SearchPropertyTest, SearchesLeaveTheTimetableAsTheyFoundIt) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    resetGlobals();
    gSearch = SearchState{};
    rng.seed(seed);
    randomSchool();
    // Options are drawn after the school, so a change here leaves the school of a seed as it was.
    gOpt.ONAJI = static_cast<int16_t>(pick(0, 1));
    gOpt.OSIDASIR = static_cast<int16_t>(pick(0, 1));
    gOpt.TEIAN = static_cast<int16_t>(pick(0, 1));
    gOpt.SIKO = static_cast<int16_t>(std::array{1, 3, 4, 6, 60}[pick(0, 4)]);
    // gSearch was replaced above, which wiped the value from SetUp; it has to follow the budget
    // just drawn.
    gSearch.SikoStart = gOpt.SIKO;
    const int16_t siko = gOpt.SIKO;

    for (const KomaNode& b : blocks()) {
      const bool placed = b.Day > 0;
      for (int mode : {1, 2, 5}) {
        if ((mode == 5) == placed) continue;  // remaining pieces in mode 5, placed ones in 1 and 2
        check(
            b, mode,
            [](KomaNode& w) {
              RiyuGrid g{};
              int16_t reach = -1, push = -1;
              sTeianSakusei(w, g, reach, push);
              int trial = 0, heads = 0;
              for (const KomaNode& n : nodes()) {
                // A depth 1 node opens a trial and the deeper nodes after it belong to it: depths
                // 1, 2, 1 must carry trial numbers 1, 1, 2.
                if (n.Depth == 1) {
                  ++heads;
                  EXPECT_EQ(n.TrialNo, ++trial);
                  EXPECT_EQ(g[slotIndex(n.TDay, n.TPeriod)], kRiyuOk);
                } else {
                  EXPECT_EQ(n.TrialNo, trial);
                  EXPECT_GT(n.Depth, 1);
                }
              }
              EXPECT_EQ(heads, reach);
            },
            "proposal");
        EXPECT_EQ(gOpt.SIKO, siko);
        // A trial right after the proposal search meets what it left waiting.
        const int day = pick(1, gData.Nissuu), period = pick(1, gData.Jigensuu);
        check(
            b, mode,
            [day, period](KomaNode& w) {
              // The trial takes the slot by reference, so it gets local copies of the captured
              // values.
              int16_t direct = -1, chain = -1, d = static_cast<int16_t>(day), p = static_cast<int16_t>(period);
              sHaichiSikou(w, direct, chain, d, p);
              // A trial succeeds directly or through a chain, not both.
              EXPECT_LE(direct + chain, 1);
              // A failed trial must also leave none of the nodes from the proposal search before
              // it.
              if (direct + chain == 0) {
                EXPECT_EQ(gSearch.NodeCount, 0);
              }
            },
            "trial");
        // Puts the budget back, so that the next mode and block start from the same value whatever
        // the trial did to it.
        gOpt.SIKO = siko;
      }
    }
  }
}

}  // namespace
}  // namespace hm
