/*
 * Exercises the proposal window's logic without drawing a window, by calling its functions on a
 * TeianWin and reading back both that struct and the globals they share. A search fills the
 * per-slot reason grid and gSearch.NodeList; a click then turns the chosen slot into proposal
 * chains or a direct move list in IdoList, which adoption applies to the timetable. The list
 * functions return texts and also fill the global TeianDispList, from which the graphic view makes
 * its marks. Tests that place pieces call rebuild() before they open the window or ask for a list.
 */
#include "engine/search/teian_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/itte.h"
#include "common/runui.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/base/ido_list.h"
#include "engine/search/teian_disp.h"
#include "engine/search/teian_view.h"
#include "platform/dialogs.h"
#include "tests/engine/search_fixture.h"

namespace hm {
namespace {

using namespace school;


// Sets up a week of 5 days and 6 periods with undo recording ready, and offers helpers for the two
// inputs of the window: a hand-made search result (tree) and a picked piece (open).
class TeianWinTest : public SearchTest {
protected:
  void SetUp() override {
    SearchTest::SetUp();
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
  }
  void TearDown() override {
    // The search hook outlives a single test, and one test installs a lambda holding a reference
    // to a local vector, so it must be dropped before the next test opens a window.
    setTeianSearch(nullptr);
    // The move list is global too. Its empty state is one blank node with a count of 0, because
    // steps are numbered from 1 and entry 0 is a placeholder.
    IdoList.assign(1, KomaNode{});
    IdoCount = 0;
    SearchTest::TearDown();
  }
  // A node list of depths; a depth-1 node targets (tday, tperiod).
  static void tree(std::vector<std::tuple<int, int, int>> nodes) {
    // Two entries more than the nodes: the unused entry 0 and one blank node behind the last.
    // Seven nodes give nine entries, used from 1 to 7.
    gSearch.NodeList.assign(nodes.size() + 2, KomaNode{});
    int i = 0;
    for (auto [depth, d, p] : nodes) {
      KomaNode& n = gSearch.NodeList[static_cast<size_t>(++i)];
      n.Depth = static_cast<int16_t>(depth);
      n.TDay = static_cast<int16_t>(d);
      n.TPeriod = static_cast<int16_t>(p);
      n.Serial = static_cast<int16_t>(i);  // names the node in the checks
    }
    gSearch.NodeCount = static_cast<int16_t>(i);
  }
  static std::vector<int> at(const JyugyoRec& r) {
    std::vector<int> v;
    // Pieces count from 1. The result is a flat run of day and period pairs, so a two-piece block
    // on day 3 at periods 4 and 5 reads {3, 4, 3, 5}.
    for (int j = 1; j <= r.KomaCnt; ++j) v.insert(v.end(), {r.Day[j], r.Period[j]});
    return v;
  }
  // Opens on a piece of lesson j picked at piece koma.
  static TeianWin open(int mode, int j, int koma) {
    TeianMode = static_cast<int16_t>(mode);
    // A reference on purpose: the lines below write the global piece, which is how the pick
    // reaches sTeianOpen, as the window passed to it is still blank. Mode and piece must both be
    // set before that call.
    KomaNode& m = gSearch.TeianKoma;
    m = req(1, j, koma);
    m.Day = J(j).Day[koma];
    m.Period = J(j).Period[koma];
    TeianWin w;
    sTeianOpen(w);
    return w;
  }
};

// --- proposal order ---------------------------------------------------------

TEST_F(TeianWinTest, ChainsOfASlotAreNumberedInSearchOrderAndSortedShortestFirst) {
  // Slot (2,3): chains 1-2-3 (length 3), 1-4 (2), 1-5-6 (3); slot (4,1) after it.
  tree({{1, 2, 3}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 4, 1}});
  // In the seven-node tree a chain ends where the next node is not deeper. Nodes 1 to 6 belong to
  // slot (2,3), as node 7 is the next one of depth 1.
  TeianWin w;
  w.iDay = 2;
  w.iJigen = 3;
  sTeianListSET(w, false);
  EXPECT_EQ(w.iNodeStart, 1);
  EXPECT_EQ(w.iNodeEnd, 6);
  // The number of the last proposal, counted from 0: three chains give 2.
  EXPECT_EQ(w.iTeianMax, 2);
  // Chains are numbered from 0 in search order. Chain 1 (nodes 1-4) has length 2 and comes first;
  // chains 0 and 2 both have length 3 and keep their search order. Unused columns stay 0.
  EXPECT_EQ(w.OrderChain, (std::vector<int16_t>{1, 0, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w.OrderLen, (std::vector<int16_t>{2, 3, 3, 0, 0, 0, 0, 0}));

  std::vector<KomaNode> path;
  // The return value is the chain's length, and path is filled from index 1. Proposal 0 is the
  // shortest chain, nodes 1 and 4.
  EXPECT_EQ(fTeianChainPick(w, path), 2);
  EXPECT_EQ(path[1].Serial, 1);
  EXPECT_EQ(path[2].Serial, 4);
  // Proposal 2 leads through OrderChain[2] = 2 to the third chain, nodes 1, 5 and 6, so the path
  // ends at node 6.
  w.iTeianNo = 2;
  EXPECT_EQ(fTeianChainPick(w, path), 3);
  EXPECT_EQ(path[3].Serial, 6);

  // Wrapping 次提案 and 前提案.
  sTeianNext(w);
  EXPECT_EQ(w.iTeianNo, 0);
  sTeianPrev(w);
  EXPECT_EQ(w.iTeianNo, 2);

  // The last slot's range runs to the end of the list; a direct slot has one chain.
  w.iDay = 4;
  w.iJigen = 1;
  sTeianListSET(w, false);
  EXPECT_EQ(w.iNodeStart, 7);
  EXPECT_EQ(w.iNodeEnd, 7);
  EXPECT_EQ(w.iTeianMax, 0);
  // A recall makes the order one column longer.
  sTeianListSET(w, true);
  EXPECT_EQ(w.OrderChain.size(), 9u);
}

TEST_F(TeianWinTest, MemoriesKeepProposalSlotsOnly) {
  ScriptedDialogs dlg;
  ScopedDialogService ds(&dlg);
  tree({{1, 2, 3}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}});
  TeianWin w;
  // Only two slots differ from the filler: (2,3) with code 0 has search proposals, (1,1) with code
  // 22 is a push-out. The first save fails because no slot is chosen, the second because a
  // push-out cannot be stored, each with its own message.
  w.Riyu.fill(99);
  w.Riyu[slotIndex(2, 3)] = 0;
  w.Riyu[slotIndex(1, 1)] = 22;
  EXPECT_FALSE(sTeianMemSave(w, 0));
  w.iDay = 1;
  w.iJigen = 1;
  EXPECT_FALSE(sTeianMemSave(w, 0));
  EXPECT_EQ(dlg.messages(), (std::vector<std::string>{"記憶すべき提案がありません", "移動提案は記憶できません"}));
  w.iDay = 2;
  w.iJigen = 3;
  sTeianListSET(w, false);
  // The four depth-2 nodes under node 1 make four chains, so 3 is the last proposal.
  w.iTeianNo = 3;
  EXPECT_TRUE(sTeianMemSave(w, 1));
  EXPECT_TRUE(w.memCall[1]);
  // Moves the window off the stored slot, so that the checks after the recall can pass only if
  // day, period and proposal number all come back from the memory.
  w.iDay = 1;
  w.iJigen = 1;
  w.iTeianNo = 0;
  sTeianMemCall(w, 1);
  EXPECT_EQ(w.iDay, 2);
  EXPECT_EQ(w.iJigen, 3);
  EXPECT_EQ(w.iTeianNo, 3);
  EXPECT_EQ(w.iTeianMax, 3);
}

// --- opening searches -------------------------------------------------------

TEST_F(TeianWinTest, OpeningRunsTheSearchesOfItsModeAndDepth) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  struct Case {
    int mode, siko;
    std::vector<int> depths;
  };
  // Columns are mode, configured depth and the depths searched. At depth 6, modes 1 and 5 run a
  // shallow pass first (3 or 2) and then the full one; at 4 and 3 they run a single pass. Mode 2
  // searches at depth 1 whatever is configured.
  const Case cases[] = {{1, 4, {4}}, {1, 6, {3, 6}}, {5, 6, {2, 6}}, {2, 6, {1}}, {5, 3, {3}}};
  for (const Case& k : cases) {
    std::vector<int> seen;
    setTeianSearch([&seen](KomaNode&, RiyuGrid& g, int16_t& a, int16_t& b) {
      seen.push_back(gOpt.SIKO);
      g.fill(0);
      a = b = 0;
    });
    gOpt.SIKO = static_cast<int16_t>(k.siko);
    const TeianWin w = open(k.mode, j, 1);
    EXPECT_EQ(seen, k.depths) << k.mode << " " << k.siko;
    // The window changes the option for its passes, so it must put the user's value back
    // afterwards.
    EXPECT_EQ(gOpt.SIKO, k.siko);
    EXPECT_EQ(w.memButtons, k.mode != 2);
  }
}

TEST_F(TeianWinTest, AStoppedDeepPassLeavesTheShallowResult) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  HeadlessRunUi ui;
  ScopedRunUi su(&ui);
  gOpt.OPTTRYLIMIT = 5;
  gOpt.SIKO = 6;
  setTeianSearch([](KomaNode&, RiyuGrid& g, int16_t& a, int16_t& b) {
    // The deep pass is stopped at once and finds one slot; the shallow one three.
    const bool deep = gOpt.SIKO == 6;
    // Raised inside the pass, so the search still returns normally with a partial result, and the
    // window has to notice the request afterwards.
    if (deep) gRun.StopReq = kStopRequested;
    g.fill(99);
    for (int d = 1; d <= (deep ? 1 : 3); ++d) g[slotIndex(d, 2)] = 0;
    a = static_cast<int16_t>(deep ? 1 : 3);
    b = 0;
    KomaNode n;
    n.Depth = 1;
    n.TDay = 1;
    n.TPeriod = 2;
    gSearch.NodeList.assign(3, KomaNode{});
    gSearch.NodeList[1] = n;
    gSearch.NodeCount = deep ? int16_t{0} : int16_t{1};
  });
  TeianWin w = open(1, j, 1);
  EXPECT_EQ(ui.events.front(), "open");
  EXPECT_EQ(ui.events.back(), "close");
  EXPECT_EQ(w.iTeianSu, 3);
  // Slot (3,2) is opened by the shallow pass alone; the deep one opens just (1,2). A 0 here proves
  // that the grid is the shallow one.
  EXPECT_EQ(w.Riyu[slotIndex(3, 2)], 0);
  // The deep pass left a node count of 0, so the 1 shows that the search result in gSearch was put
  // back along with the window's own fields.
  EXPECT_EQ(gSearch.NodeCount, 1);
  EXPECT_EQ(w.Runs, 2);
}

TEST_F(TeianWinTest, APieceIsSearchedFromItsBlocksFirstPiece) {
  KomaNode m;
  m.BlockHead = 3;
  m.KomaNo = 4;
  m.Period = 5;
  // Piece 4 of a block headed by piece 3 is one piece in, so both the piece number and the period
  // go back by one: 4 to 3 and 5 to 4.
  sTeianMotoAlign(m);
  EXPECT_EQ(m.KomaNo, 3);
  EXPECT_EQ(m.Period, 4);
  KomaNode rest;
  rest.BlockHead = 1;
  rest.KomaNo = 2;
  sTeianMotoAlign(rest);  // a remaining piece stays at day 0, period 0
  EXPECT_EQ(rest.Period, 0);
}

// --- verdicts ---------------------------------------------------------------

TEST_F(TeianWinTest, EachCodeHasItsMarkAndReason) {
  struct Case {
    int code, mode, osidasi, mark;
    const char* tip;
    const char* reason;
  };
  // Columns are code, mode, push-out setting, mark, tip and reason. The same code can change with
  // the mode (22 gives mark 18 in mode 2 but 26 in mode 1) or with the setting (27 gives 3 or 18).
  // Tip and reason are separate texts and differ in wording for 34, 35 and 38, so one cannot
  // replace the other.
  const Case cases[] = {
      {0, 2, 1, 10, "クリックすると提案内容を表示します", ""},
      {22, 2, 1, 18, "現在入っている他の授業を押し出します", ""},
      {22, 1, 1, 26, "他の授業があり、この授業を振替できません", ""},
      {24, 1, 1, 25, "他の授業があり、この授業を振替できません", ""},
      {24, 5, 1, 22, "使用する教室に現在入っている他の授業を押し出します", ""},
      {27, 5, 1, 3, "選択授業があります", ""},
      {27, 5, 0, 18, "現在入っている他の選択授業を押し出します", ""},
      {34, 2, 1, 34, "帯(スライド)指定の授業間隔が確保できません", "帯(スライド)指定で指定された授業間隔が確保できません"},
      {35, 2, 1, 35, "指定された１日の空き時間が確保できません", "オプションで指定された１日の空き時間が確保できません"},
      {38, 2, 1, 34, "同じクラスの授業が連続するためここには配置できません", "同じクラスの授業が連続するためここには配置出来ません"},
      {54, 2, 1, 24, "", ""},
      {98, 2, 1, 0, "", ""},
      {62, 2, 1, 5, "もとの授業です", "もとの授業です"},
  };
  for (const Case& k : cases) {
    // fTeianMark takes the push-out setting as an argument, but fRiyuTipText does not, and its
    // text for code 27 depends on it; the option must therefore match the case.
    gOpt.OSIDASI = static_cast<int16_t>(k.osidasi);
    EXPECT_EQ(fTeianMark(k.code, k.mode, k.osidasi), k.mark) << k.code;
    EXPECT_EQ(fRiyuTipText(k.code, k.mode), k.tip) << k.code;
    EXPECT_EQ(fRiyuDispText(k.code), k.reason) << k.code;
  }
}

TEST_F(TeianWinTest, SameDayPairsOfASubject) {
  auto rowAt = [](int i, int a, int b, int c) { gOpt.AbcTbl[static_cast<size_t>(i)] = AbcRec{0, int16_t(a), int16_t(b), int16_t(c)}; };
  rowAt(1, 5, 6, 7);
  rowAt(2, -5, 8, 0);   // switched off
  rowAt(3, 9, 5, 0);
  rowAt(4, 5, 0, 4);
  rowAt(5, 2, 3, 5);
  gOpt.AbcCnt = 5;
  using P = std::array<int16_t, 2>;
  // Each active row holding subject 5 gives its other two subjects, in row order. Row 4 (5, 0, 4)
  // gives {4, 0}: a blank moves behind the real subject.
  EXPECT_EQ(fAbcPairs(5), (std::vector<P>{{6, 7}, {9, 0}, {4, 0}, {2, 3}}));
  // Subject 8 stands only in the row whose first entry is negative, and that row is skipped.
  EXPECT_EQ(fAbcPairs(8), std::vector<P>{});
  for (int i = 1; i <= kAbcRows; ++i) rowAt(i, 5, 6, 0);
  gOpt.AbcCnt = kAbcRows;
  EXPECT_EQ(fAbcPairs(5).size(), 100u);
}

// --- この時間に現在配置されている授業 -------------------------------------------

struct Listed {
  // The fields of a listed node that the tests compare. Equality and the stream operator let whole
  // lists be checked in one expectation and printed readably when it fails.
  int kind, idx, roomCap, room;
  friend bool operator==(const Listed&, const Listed&) = default;
};
std::ostream& operator<<(std::ostream& o, const Listed& l) {
  return o << "{" << l.kind << "," << l.idx << "," << l.roomCap << "," << l.room << "}";
}

// The blocks listed as standing where the piece's block would go at (day, period).
std::vector<Listed> genzai(const KomaNode& piece, int day, int period, TeianDisp* disp = nullptr) {
  // Filled by hand instead of through open(), so no search runs: the list depends only on the
  // piece, the target slot and the timetable.
  TeianWin w;
  w.Req = piece;
  w.iDay = static_cast<int16_t>(day);
  w.iJigen = static_cast<int16_t>(period);
  const TeianDisp d = fGenzaiJyuDisp(w);
  if (disp) *disp = d;
  EXPECT_EQ(IdoCount, 0);  // nothing of it can be adopted
  std::vector<Listed> out;
  // Entry 0 keeps the last used index in Idx, and the blocks in the way start at entry 2. With
  // nothing in the way the loop does not run and the result is empty.
  for (int i = 2; i <= TeianDispList[0].Idx; ++i) {
    const KomaNode& n = TeianDispList[static_cast<size_t>(i)];
    out.push_back({n.Kind, n.Idx, n.RoomCap, n.Room});
  }
  return out;
}

TEST_F(TeianWinTest, GenzaiListsABlockInTheWayOnceWithALinePerPiece) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher(), t2 = addTeacher();
  const int p = addJyugyo(c, r, l, t, {2});
  const int x = addJyugyo(c, addRoom(), l, t2, {2});
  placeJ(x, 1, 3, 1);
  rebuild();
  TeianDisp disp;
  EXPECT_EQ(genzai(req(1, p, 1), 2, 1, &disp), std::vector<Listed>{});  // free: the heading alone
  ASSERT_EQ(disp.texts.size(), 1u);
  EXPECT_EQ(disp.texts[0].text, kGenzaiHead);
  // The piece's block would cover periods 1 and 2, and both hit x, yet x is one entry. Its two
  // periods show up as two text lines instead, counted below by the column 19 text that each line
  // has.
  EXPECT_EQ(genzai(req(1, p, 1), 3, 1, &disp), (std::vector<Listed>{{1, x, 0, 0}}));
  EXPECT_EQ(TeianDispList[2].BlockLen, 2);
  EXPECT_EQ(disp.texts[1].text.substr(0, 5), "001: ");
  int lines = 0;
  for (const TeianText& tx : disp.texts) lines += tx.col == 19;
  EXPECT_EQ(lines, 2);
}

// The related lists show where a block stands, with no arrow and no target:
// the columns of a listed lesson's first line, for both lists.
TEST_F(TeianWinTest, RelatedListsPrintOriginAndNamesWithoutArrow) {
  const int c = addClass(), r = addRoom(), l = addSubject(), l2 = addSubject(), t = addTeacher(), t2 = addTeacher();
  const int p = addJyugyo(c, r, l, t, {2});
  const int x = addJyugyo(c, addRoom(), l2, t2, {2});
  placeJ(x, 1, 3, 1);
  rebuild();
  gData.YoubiLabel[3] = "水";
  gData.JigenLabel[1] = "1";
  gData.JigenLabel[2] = "2";
  // Couples the two subjects, so that x counts as related to p when both fall on the same day.
  gOpt.AbcTbl[1] = AbcRec{0, int16_t(l), int16_t(l2), 0};
  gOpt.AbcCnt = 1;
  gOpt.ABC = 1;
  TeianWin w;
  w.Req = req(1, p, 1);
  w.iDay = 3;
  w.iJigen = 1;
  // Braced initialisers run from left to right, so the first list is made for period 1, where x is
  // in the way, and the second for period 4, where x is merely on the same day. Swapping them
  // would change both slots.
  const TeianDisp lists[] = {fGenzaiJyuDisp(w), (w.iJigen = 4, fAbcJyuDisp(w))};
  for (const TeianDisp& d : lists) {
    std::vector<int> cols;
    std::vector<std::string> texts;
    for (const TeianText& tx : d.texts) {
      if (tx.line == 3) cols.push_back(tx.col);
      texts.push_back(tx.text);
    }
    // The chain list also has columns 12, 14 and 16 on its first line; a related list leaves them
    // out, having no target to show.
    EXPECT_EQ(cols, (std::vector<int>{0, 7, 8, 10, 19, 24, 29, 34}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "水　"), 2);  // the origin on both lines
    for (const std::string& s : texts) EXPECT_EQ(s.find("→"), std::string::npos) << s;
  }
}

// A lesson's room: one movable occupant per period, the scan going on from
// the entry taken in the period before; none once a lesson found in the
// class or teacher cells uses the room; fixed occupants stay.
TEST_F(TeianWinTest, GenzaiRoomOccupantsOfALesson) {
  const int l = addSubject();
  const int c = addClass(), t = addTeacher(), r2 = addRoom(2), r1 = addRoom(1);
  const int p2 = addJyugyo(c, r2, l, t, {2}), p1 = addJyugyo(c, r1, l, t, {2});
  // Gives each occupant a class and teacher of its own, so it can meet the picked lesson only
  // through the room.
  auto other = [&](int room, int day, int period, bool fixed = false) {
    const int j = addJyugyo(addClass(), room, l, addTeacher(), {1});
    placeJ(j, 1, day, period, fixed);
    return j;
  };
  // Day 3: two in each period in the room for two.
  const int a = other(r2, 3, 1);
  other(r2, 3, 1);
  other(r2, 3, 2);
  const int d = other(r2, 3, 2);
  // Day 4: the class's own lesson uses the room for one in period 1.
  const int own = addJyugyo(c, r1, l, addTeacher(), {1});
  placeJ(own, 1, 4, 1);
  other(r1, 4, 2);
  // Day 5: a fixed occupant, then a movable one.
  other(r1, 5, 1, true);
  const int m = other(r1, 5, 2);
  rebuild();
  gOpt.IDOSEL = 1;
  // Period 1 takes the first entry, a. The scan for period 2 goes on behind that position and so
  // takes the second entry, d. With IDOSEL on, the capacity and room are noted, as another
  // occupant could be chosen.
  EXPECT_EQ(genzai(req(1, p2, 1), 3, 1), (std::vector<Listed>{{1, a, 2, r2}, {1, d, 2, r2}}));
  gOpt.IDOSEL = 0;
  EXPECT_EQ(genzai(req(1, p2, 1), 3, 1), (std::vector<Listed>{{1, a, 0, 0}, {1, d, 0, 0}}));
  gOpt.IDOSEL = 1;
  // own is found through the class and already uses the room, so the occupant of period 2 is not
  // listed.
  EXPECT_EQ(genzai(req(1, p1, 1), 4, 1), (std::vector<Listed>{{1, own, 0, 0}}));
  EXPECT_EQ(genzai(req(1, p1, 1), 5, 1), (std::vector<Listed>{{1, m, 0, 0}}));  // capacity 1: no choice
}

// A group: member row by member row, each scanning its room afresh and only
// when the room is full.
TEST_F(TeianWinTest, GenzaiMemberRowsInOrderEachWithItsOwnRoomScan) {
  const int l = addSubject(), big = addRoom(10), r2 = addRoom(2);
  const int c1 = addClass(), c2 = addClass(), t1 = addTeacher(), t2 = addTeacher();
  // The first member row takes part in both pieces of the block, the second only in piece 2, so
  // the second row looks at period 2 alone.
  const int g = addGroup({row(c1, r2, l, t1, {1, 2}), row(c2, r2, l, t2, {2})}, {2});
  auto lesson = [&](int cls, int room, int day, int period) {
    const int j = addJyugyo(cls, room, l, addTeacher(), {1});
    placeJ(j, 1, day, period);
    return j;
  };
  // These three sit in the large room and clash through their class only, while the lessons below
  // clash through the full room for two only. That keeps the two sources apart in the expected
  // order.
  const int x1 = lesson(c1, big, 3, 1), x2 = lesson(c1, big, 3, 2), y2 = lesson(c2, big, 3, 2);
  const int a = lesson(addClass(), r2, 3, 1);
  lesson(addClass(), r2, 3, 1);
  const int cc = lesson(addClass(), r2, 3, 2), d = lesson(addClass(), r2, 3, 2);
  // Day 4: the room for two holds one; the group's two rows would need both
  // places, yet a room that is not full gives up nobody.
  lesson(addClass(), r2, 4, 1);
  rebuild();
  gOpt.IDOSEL = 0;
  // Row 1 gives x1 and then a for period 1, x2 and then d for period 2, its room scan moving on
  // past the first entry. Row 2 starts its scan again, so after y2 it takes cc, the first entry of
  // period 2.
  EXPECT_EQ(genzai(req(2, g, 1), 3, 1),
            (std::vector<Listed>{{1, x1, 0, 0}, {1, a, 0, 0}, {1, x2, 0, 0}, {1, d, 0, 0}, {1, y2, 0, 0}, {1, cc, 0, 0}}));
  EXPECT_EQ(genzai(req(2, g, 1), 4, 1), std::vector<Listed>{});
}

// --- adoption ---------------------------------------------------------------

TEST_F(TeianWinTest, ABlockPickedAtItsSecondPieceLandsWholeInOneUndoStep) {
  ScriptedDialogs dlg;
  ScopedDialogService ds(&dlg);
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {2});
  placeJ(j, 1, 1, 1);
  rebuild();
  // Picked at piece 2, which stands at (1,2); opening moves the request back to piece 1 at (1,1),
  // so a target slot means the place of the block's first piece.
  TeianWin w = open(2, j, 2);
  EXPECT_EQ(w.Req.KomaNo, 1);
  EXPECT_EQ(w.Req.Period, 1);
  EXPECT_FALSE(sTeianSaiyo(w));  // nothing chosen yet
  EXPECT_EQ(dlg.messages(), (std::vector<std::string>{"採用ボタンをクリックする前に、時間割枠から提案をクリックして下さい"}));
  ASSERT_EQ(w.Riyu[slotIndex(3, 4)], 0);
  EXPECT_EQ(fTeianClick(w, 3, 4).action, TeianClick::Chains);
  const int32_t step = gUndo.ItteStep;
  EXPECT_TRUE(sTeianSaiyo(w));
  // Both pieces move under one step number, which is why the single undo below restores the whole
  // block.
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(at(J(j)), (std::vector<int>{3, 4, 3, 5}));
  // The class cells must follow the lesson records: the second piece arrives at (3,5) and the old
  // cell (1,1) is empty.
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(3, 5)].SlotCnt, 1);
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(1, 1)].SlotCnt, 0);
  sItteModosu();
  EXPECT_EQ(at(J(j)), (std::vector<int>{1, 1, 1, 2}));
}

TEST_F(TeianWinTest, AnOccupantHitAtItsSecondPieceLeavesItsOwnPeriods) {
  const int c = addClass(), r1 = addRoom(), r2 = addRoom(), l = addSubject(), t1 = addTeacher(), t2 = addTeacher();
  const int j = addJyugyo(c, r1, l, t1, {1});
  const int k = addJyugyo(c, r2, l, t2, {2});
  placeJ(j, 1, 1, 1);
  placeJ(k, 1, 3, 1);
  rebuild();
  TeianWin w = open(2, j, 1);
  // k covers periods 1 and 2 of day 3, so a one-period lesson dropped on (3,2) meets its second
  // piece.
  ASSERT_EQ(w.Riyu[slotIndex(3, 2)], 20);
  EXPECT_EQ(fTeianClick(w, 3, 2).action, TeianClick::Direct);
  ASSERT_EQ(IdoCount, 2);
  // The step names the piece that was hit, not the head of the block. Adoption has to work back
  // from piece 2 to period 1; taking (3,2) as the block's start would leave (3,1) occupied.
  EXPECT_EQ(IdoList[2].KomaNo, 2);
  EXPECT_TRUE(sTeianSaiyo(w));
  EXPECT_EQ(at(J(j)), (std::vector<int>{3, 2}));
  // Day 0 and period 0 mean a remaining piece: the whole block is taken off, not just the piece
  // that was hit.
  EXPECT_EQ(at(J(k)), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(3, 1)].SlotCnt, 0);
  EXPECT_EQ(gData.KomaSlotC[c][slotIndex(3, 2)].SlotCnt, 1);
}

TEST_F(TeianWinTest, ALessonWithoutTeacherPushesOutNoOtherTeacherlessLesson) {
  gOpt.GCSFLG = gOpt.GCSFLG2 = 5;
  const int c1 = addClass(), c2 = addClass(), r = addRoom(), l = addSubject();
  const int j = addJyugyo(c1, r, l, 0, {1});
  const int k = addJyugyo(c2, 0, l, 0, {1});
  placeJ(j, 1, 1, 1);
  placeJ(k, 1, 2, 2);
  rebuild();
  TeianMode = 2;
  TeianWin w;
  w.Req = req(1, j, 1);
  w.Req.Day = 1;
  w.Req.Period = 1;
  w.iDay = 2;
  w.iJigen = 2;
  sTeianKomaSET(w);
  // The one step is the lesson's own move. The two lessons differ in class and room and share only
  // teacher 0, which stands for no teacher and must not count as a clash.
  EXPECT_EQ(IdoCount, 1);
}

// --- chain list ---------------------------------------------------------------

TEST_F(TeianWinTest, ChainListColumnsLabelAndHint) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {2});
  placeJ(j, 1, 1, 1);
  rebuild();
  for (int d = 1; d <= 5; ++d) gData.YoubiLabel[static_cast<size_t>(d)] = "月曜日";
  for (int p = 1; p <= 6; ++p) gData.JigenLabel[static_cast<size_t>(p)] = std::to_string(p);
  tree({{1, 2, 3}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}});
  for (int i = 1; i <= 4; ++i) {
    KomaNode& n = gSearch.NodeList[static_cast<size_t>(i)];
    // Depth and target are saved first, because assigning the request overwrites the whole node,
    // and without them the tree would lose its chains.
    const int16_t depth = n.Depth, td = n.TDay, tp = n.TPeriod;
    n = req(1, j, 1);
    n.Day = 1;
    n.Period = 1;
    n.Depth = depth;
    n.TDay = td;
    n.TPeriod = tp;
  }
  TeianWin w;
  w.iDay = 2;
  w.iJigen = 3;
  sTeianListSET(w, false);
  TeianDisp disp = fTeianDisp(w);
  EXPECT_EQ(disp.label, " 1/ 3");
  EXPECT_TRUE(disp.hint);
  ASSERT_FALSE(disp.texts.empty());
  EXPECT_EQ(disp.texts[0].text.substr(0, 5), "001: ");
  std::vector<int> cols;
  for (const TeianText& x : disp.texts)
    if (x.line == 0) cols.push_back(x.col);
  EXPECT_EQ(cols, (std::vector<int>{0, 7, 8, 10, 12, 14, 16, 19, 24, 29, 34}));
  EXPECT_EQ(TeianDispList[0].Idx, 2);  // the piece and the block it displaces
  // The hint shows on the first of three proposals but not on the last.
  w.iTeianNo = 2;
  EXPECT_FALSE(fTeianDisp(w).hint);

  // Two proposals: no hint. A direct list: "1/1" and the pushed block to the remaining pieces.
  tree({{1, 2, 3}, {2, 0, 0}, {2, 0, 0}});
  sTeianListSET(w, false);
  EXPECT_FALSE(fTeianDisp(w).hint);
  // Switches the display from the search chains to the steps in IdoList.
  w.iIdoFlg = 1;
  KomaNode pushed = req(1, j, 1);
  pushed.Day = 1;
  pushed.Period = 1;
  IdoList.assign(1, KomaNode{});
  IdoList.push_back(pushed);
  IdoList.push_back(pushed);
  IdoCount = 2;
  disp = fTeianDisp(w);
  EXPECT_EQ(disp.label, "1/1");
  int nokori = 0;
  for (const TeianText& x : disp.texts) nokori += x.text == "＝残駒＝" && x.col == 14 ? 1 : 0;
  EXPECT_EQ(nokori, 4);  // both steps of two pieces go to the remaining pieces
}

TEST_F(TeianWinTest, ADirectListOfMoreThan96StepsKeepsTheFirst96ForTheView) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1});
  TeianWin w;
  w.iDay = 1;
  w.iJigen = 1;
  w.iIdoFlg = 1;
  KomaNode s = req(1, j, 1);
  // Entry 0 plus 100 steps. The display list takes steps 1 to 96 and its count must say 96, not
  // 100.
  IdoList.assign(101, s);
  IdoCount = 100;
  fTeianDisp(w);
  EXPECT_EQ(TeianDispList[0].Idx, 96);
}

// --- graphic view -------------------------------------------------------------

TEST_F(TeianWinTest, AMovedBlockOfThreeMarksItsClassTileThreeTimes) {
  const int c = addClass(), c2 = addClass(), r = addRoom(), l = addSubject(), t = addTeacher();
  const int j = addJyugyo(c, r, l, t, {3});
  KomaNode s = req(1, j, 1);
  // Being one piece in, the block really runs from (2,1) to (2,3) and goes to (4,2) to (4,4). The
  // marks must start from the head, not from the named piece.
  s.KomaNo = 2;  // named by its second piece, as a slot entry names it
  s.Day = 2;
  s.Period = 2;
  s.TDay = 4;
  s.TPeriod = 3;
  // The display list is global, so it is cleared before one step is put in by hand.
  TeianDispList.fill(KomaNode{});
  TeianDispList[0].Idx = 1;
  TeianDispList[1] = s;
  const TeianVGeom g = fTeianVGeom(5 * 200, 6 * 200 + 200);
  const std::vector<TeianVMark> marks = fTeianVMarks(1, c, g);
  int small = 0, large = 0, lines = 0;
  for (const TeianVMark& m : marks) {
    small += m.kind == TeianVMark::Small;
    large += m.kind == TeianVMark::Large;
    lines += m.kind == TeianVMark::Line;
  }
  EXPECT_EQ(small, 3);
  EXPECT_EQ(large, 3);
  EXPECT_EQ(lines, 3);
  // The first piece leaves (2,1) for (4,2): centres one row pitch apart per piece.
  ASSERT_FALSE(marks.empty());
  EXPECT_EQ(marks[0].kind, TeianVMark::Large);
  // Large marks the target: period 2 is row 1, counted from 0. The next mark starts at the origin
  // in period 1, row 0. The expected value is rounded with nearbyint because the comparison is
  // exact.
  EXPECT_DOUBLE_EQ(marks[0].y1, std::nearbyint(1 * g.rowPitch + g.iconH * 0.5 + g.header));
  EXPECT_DOUBLE_EQ(marks[1].y1, std::nearbyint(0 * g.rowPitch + g.iconH * 0.5 + g.header));
  EXPECT_TRUE(fTeianVMarks(1, c2, g).empty());
  // A piece sent to the remaining pieces keeps only its small circle.
  TeianDispList[1].TDay = TeianDispList[1].TPeriod = 0;
  // With target (0,0) the large circles and the lines drop out, leaving one small circle for each
  // of the three pieces. Here the view is the teacher's, kind 4.
  EXPECT_EQ(fTeianVMarks(4, t, g).size(), 3u);
  EXPECT_EQ(fTeianVIcon(4, 90, 0), 41);
  EXPECT_EQ(fTeianVIcon(1, 90, 0), 90);
  EXPECT_EQ(fTeianVIcon(1, 1, 22), 62);
}

}  // namespace
}  // namespace hm
