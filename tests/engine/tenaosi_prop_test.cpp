// Random drops on generated schools, as the grid windows make them: a piece
// grabbed at a random cell of a random row (or from the remaining pieces)
// with random modifier keys, dropped on a random cell of the overview grid,
// the auxiliary grid or the related-information grid, with random answers to
// the questions. After every drop the slot records equal a fresh rebuild,
// every block stands whole in the week or is wholly among the remaining
// pieces, and undoing the steps the drop opened gives back the records as
// they were; redoing them gives back the drop's result.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/school_gen.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/base/ido_list.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/tenaosi.h"
#include "engine/base/room_push.h"
#include "engine/search/teian.h"
#include "engine/checks/slot/riyu_codes.h"
#include "tests/common/slot_compare.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

// The records a drop may change, with their counts.
struct Records {
  int16_t lessons = 0, groups = 0;
  std::vector<JyugyoRec> j;
  std::vector<SJyugyoRec> s;
  static Records take() { return {gData.JyugyoCnt, gData.SJyugyoCnt, gData.JyugyoTbl, gData.SJyugyoTbl}; }
};

template <class Rec>
std::string piecesDiff(const Rec& a, const Rec& b) {
  if (a.KomaCnt != b.KomaCnt) return "piece count";
  for (int k = 1; k <= kMaxKoma; ++k)
    if (a.BlockId[k] != b.BlockId[k] || a.Day[k] != b.Day[k] || a.Period[k] != b.Period[k] || a.Stat[k] != b.Stat[k] ||
        a.BlockHead[k] != b.BlockHead[k])
      return "piece " + std::to_string(k);
  return "";
}

// "" when the records of a and b agree in everything a drop may change.
std::string recordsDiff(const Records& a, const Records& b) {
  if (a.lessons != b.lessons) return "lesson count";
  if (a.groups != b.groups) return "group count";
  for (int i = 0; i <= a.lessons; ++i) {
    const JyugyoRec &x = a.j[i], &y = b.j[i];
    if (x.Class != y.Class || x.Room != y.Room || x.Lesson != y.Lesson || x.Teach != y.Teach ||
        x.KomaMark.view() != y.KomaMark.view() || x.Jid.view() != y.Jid.view())
      return "lesson " + std::to_string(i) + " items";
    if (std::string p = piecesDiff(x, y); !p.empty()) return "lesson " + std::to_string(i) + " " + p;
  }
  for (int i = 0; i <= a.groups; ++i) {
    const SJyugyoRec &x = a.s[i], &y = b.s[i];
    if (x.RowCnt != y.RowCnt) return "group " + std::to_string(i) + " rows";
    for (int m = 1; m <= std::clamp<int>(x.RowCnt, 0, kMaxSRows); ++m) {
      const SRow &p = x.Rows[m], &q = y.Rows[m];
      if (p.Class != q.Class || p.Room != q.Room || p.Lesson != q.Lesson || p.Teach != q.Teach ||
          p.KomaMark.view() != q.KomaMark.view() || x.TextA[m].view() != y.TextA[m].view())
        return "group " + std::to_string(i) + " row " + std::to_string(m);
    }
    if (std::string p = piecesDiff(x, y); !p.empty()) return "group " + std::to_string(i) + " " + p;
  }
  return "";
}

// "" when every block of every record stands whole on one day of the week,
// its pieces one period after the other, or is wholly unplaced (day and
// period 0).
template <class Rec>
std::string blockFault(const Rec& r, const char* what, int i) {
  const TimetableData& d = gData;
  for (int k = 1; k <= std::min<int>(r.KomaCnt, kMaxKoma); ++k) {
    const int b = r.BlockId[k];
    if (b < 1 || b > k) return std::string(what) + " " + std::to_string(i) + " block id of " + std::to_string(k);
    const bool placed = r.Day[b] != 0;
    const bool ok = placed ? r.Day[k] == r.Day[b] && r.Period[k] == r.Period[b] + (k - b) && r.Day[k] >= 1 &&
                                 r.Day[k] <= d.Nissuu && r.Period[k] >= 1 && r.Period[k] <= d.Jigensuu
                           : r.Day[k] == 0 && r.Period[k] == 0;
    if (!ok) return std::string(what) + " " + std::to_string(i) + " piece " + std::to_string(k);
  }
  return "";
}

std::string anyBlockFault() {
  const TimetableData& d = gData;
  for (int i = 1; i <= d.JyugyoCnt; ++i)
    if (std::string f = blockFault(d.JyugyoTbl[i], "lesson", i); !f.empty()) return f;
  for (int i = 1; i <= d.SJyugyoCnt; ++i) {
    if (std::string f = blockFault(d.SJyugyoTbl[i], "group", i); !f.empty()) return f;
    if (d.SJyugyoTbl[i].RowCnt > kMaxSRows) return "group " + std::to_string(i) + " beyond its rows";
  }
  return "";
}

class TenaosiProperty : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    TeianMode = 0;
    gRiyuGrid.fill(0);
  }
  void TearDown() override {
    setDropVerdictFn(nullptr);
    sKomaInfoCLR(GrabInfo);
    sKomaInfoCLR(DropInfo);
    CheckTest::TearDown();
  }

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  // Grabs a placed piece at a random cell of a random row, or a remaining
  // piece; false when the tries found nothing to drag.
  bool grab(bool related) {
    const TimetableData& d = gData;
    const int shift = std::array{0, 0, 1, 2, 4, 3}[pick(0, 5)];
    if (chance(20)) {
      sNokoriListSET();
      const int n = d.NokoriList[0].Idx;
      if (n >= 1 && sNokoriGrab(pick(1, n), shift)) return true;
    }
    for (int tries = 0; tries < 40; ++tries) {
      const int view = std::array{kRowTeach, kRowClass, kRowRoom, kRowSubject}[pick(0, related ? 3 : 2)];
      const int count = view == kRowTeach ? d.TeachCnt : view == kRowClass ? d.ClassCnt : view == kRowRoom ? d.RoomCnt : d.LessonCnt;
      if (sKomaGrab(view, pick(1, count), pick(1, 2), pick(1, d.Nissuu), pick(1, d.Jigensuu), shift, false) &&
          fDragAllowed())
        return true;
    }
    return false;
  }

  // A drop place: often the grabbed piece's own row, sometimes a row beyond the
  // list or a cell without a slot.
  DropPlace place(bool related) {
    const TimetableData& d = gData;
    DropPlace at;
    at.view = std::array{kRowTeach, kRowClass, kRowRoom, kRowSubject}[pick(0, related ? 3 : 2)];
    const int count = at.view == kRowTeach   ? d.TeachCnt
                      : at.view == kRowClass ? d.ClassCnt
                      : at.view == kRowRoom  ? d.RoomCnt
                                             : d.LessonCnt;
    const int own = at.view == kRowTeach   ? GrabInfo.Teach
                    : at.view == kRowClass ? GrabInfo.Class
                    : at.view == kRowRoom  ? GrabInfo.Room
                                           : GrabInfo.Lesson;
    at.entity = chance(60) && own > 0 ? own : pick(0, count + 1);
    at.lane = pick(1, 2);
    // A cell of the grid is a usable slot of the week, or no slot at all
    // (the row-name column, beyond the last column).
    if (chance(5)) return at;
    do {
      at.day = pick(1, d.Nissuu);
      at.period = pick(1, d.Jigensuu);
    } while (d.SchoolGrid.at(at.day, at.period) <= 0);
    return at;
  }

  std::mt19937 rng{51};
};

TEST_F(TenaosiProperty, RandomDropsKeepTheSlotRecordsAndUndoAndRedoExactly) {
  ScriptedRoomPushChooser chooser;
  ScopedRoomPushChooser scopedChooser(&chooser);
  const std::vector<int16_t> codes = {0, 0, 0, 20, 22, 24, 25, 27, 62, 63, 10, 21, 30, 36, 39, 42, 51, 98, 99};
  int moved = 0, changed = 0, duplicated = 0, twoSteps = 0;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    resetGlobals();
    gen::sSchoolGen(6, seed, seed % 2 ? gen::Fill::Full : gen::Fill::Loose);
    gen::sSchoolPlaceFirstFit();
    sKomaGridSET();
    sItteInit();
    gUndo.ItteMode = 1;
    rng.seed(static_cast<std::mt19937::result_type>(seed));
    for (int round = 0; round < 150; ++round) {
      std::ostringstream where;
      where << "seed " << seed << " round " << round;
      // Either grid rule set; the related grid also has subject rows.
      const int grid = pick(0, 2);  // 0 overview, 1 auxiliary, 2 related-information
      gOpt.GCSFLGS = chance(50) ? 5 : 0;
      gOpt.OSIDASI = static_cast<int16_t>(pick(0, 1));
      gOpt.IDOSEL = static_cast<int16_t>(pick(0, 1));
      if (chance(50)) {
        // The search's verdicts with the codes of the slots it lets a block
        // start at drawn at random, so that rarer codes come up too.
        std::vector<int16_t> draw(kSlotCount);
        for (auto& c : draw) c = codes[pick(0, static_cast<int>(codes.size()) - 1)];
        setDropVerdictFn([draw](KomaNode& q, RiyuGrid& g, int16_t& f, int16_t& p) {
          sTeianSakusei(q, g, f, p);
          for (int s = 1; s < kSlotCount; ++s)
            if (g[s] != kRiyuNoFrame && g[s] != 98) g[s] = draw[s];
        });
      } else {
        setDropVerdictFn(nullptr);  // the search alone
      }
      if (!grab(grid == 2)) continue;
      const DropPlace at = place(grid == 2);
      dialogs.msgAnswers.clear();
      for (int k = 0; k < 3; ++k) dialogs.msgAnswers.push_back(chance(70) ? MsgAnswer::Yes : MsgAnswer::No);
      chooser.answers = {static_cast<int16_t>(pick(1, 3))};

      const Records before = Records::take();
      where << " grab " << GrabInfo.Kind << "/" << GrabInfo.Index << " head " << GrabInfo.FirstKoma << " koma "
            << GrabInfo.KomaHead << " at " << GrabInfo.Day << "," << GrabInfo.Period << " shift " << GrabInfo.Shift
            << " drop view " << at.view << " entity " << at.entity << " at " << at.day << "," << at.period
            << " grid " << grid;
      const int32_t depth = gUndo.ItteDepth;
      const DropResult res = sKomaDrop(at, DropRules{.aux = grid != 0});
      const int32_t steps = gUndo.ItteDepth - depth;
      ASSERT_GE(steps, 0) << where.str();
      ASSERT_LE(steps, 2) << where.str();
      moved += res.end == DropEnd::Moved;
      changed += res.end == DropEnd::Changed;
      duplicated += res.end == DropEnd::Duplicated;
      twoSteps += steps == 2;

      ASSERT_EQ(diffAgainstRebuild(true), "") << where.str();
      ASSERT_EQ(anyBlockFault(), "") << where.str();
      // Every block in the way leaves the timetable. (The room choice may
      // name the moved block itself when it stays in its own room slot.)
      if (res.end == DropEnd::Moved)
        for (int i = 2; i <= IdoCount; ++i) {
          const KomaNode& e = IdoList[i];
          if (e.Kind == IdoList[1].Kind && e.Idx == IdoList[1].Idx && e.BlockHead == IdoList[1].BlockHead) continue;
          const int16_t day = e.Kind == 1 ? gData.JyugyoTbl[e.Idx].Day[e.BlockHead] : gData.SJyugyoTbl[e.Idx].Day[e.BlockHead];
          ASSERT_EQ(day, 0) << where.str() << " pushed-out entry " << i;
        }
      const Records after = Records::take();
      if (steps == 0) {
        ASSERT_EQ(recordsDiff(before, after), "") << where.str();
        continue;
      }
      for (int k = 0; k < steps; ++k) sItteModosu();
      ASSERT_EQ(recordsDiff(before, Records::take()), "") << where.str() << " after undo";
      ASSERT_EQ(diffAgainstRebuild(true), "") << where.str() << " after undo";
      for (int k = 0; k < steps; ++k) sItteModosiUndo();
      ASSERT_EQ(recordsDiff(after, Records::take()), "") << where.str() << " after redo";
    }
  }
  // The rounds reached the paths that change the timetable.
  EXPECT_GT(moved, 10);
  EXPECT_GT(changed, 3);
  EXPECT_GT(duplicated, 0);
  EXPECT_GT(twoSteps, 0);
}

}  // namespace
}  // namespace hm
