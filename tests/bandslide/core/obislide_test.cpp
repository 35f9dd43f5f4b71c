/*
 * Exercises the band slide from end to end. Lesson slots of a small made-up timetable are numbered
 * as bands, a plan lays those bands over a new grid of days and periods, the plan is edited by
 * hand or by swaps, and the slide then rewrites the lessons of gData from it. The fixture's
 * helpers fill gData and gObi, which the functions under test read and change, so timetable and
 * settings must be in place before a plan is made. Later tests cover placeholders for events and
 * fixed times, a save and reload, and the settings boxes.
 */
#include "bandslide/core/obislide.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "bandslide/core/obitool.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {
namespace {

// One lesson piece as the tests compare it. Day 0 with period 0 is an unplaced piece. In stat the
// tens digit is 1 for a movable and 2 for a fixed piece; the units digit is 0 for a single, 1, 2
// and 3 for the first, middle and last of a block.
struct Piece {
  int day, period, stat;
};

class ObiSlide : public ::testing::Test {
protected:
  // The settings store has to be installed before sDataInitObi, which reads the OBI settings from
  // it into gObi; for the same reason gObi is cleared first and not afterwards.
  void SetUp() override {
    setSettingsStore(&settings);
    setDialogService(&dlg);
    gObi = ObiToolState{};
    sObiEditionSET();
    sDataInitObi();
  }
  // The reset still needs the settings store, so both services are taken out last, before the
  // fixture members they point to are destroyed.
  void TearDown() override {
    // The other suites of this binary start from an empty timetable.
    gData = TimetableData{};
    sDataInitObi();
    gObi = ObiToolState{};
    gEdition = Edition{};
    setDialogService(nullptr);
    setSettingsStore(nullptr);
  }

  // A school of `days` × `periods` lesson slots with n classes, rooms,
  // subjects and teachers.
  static void school(int days, int periods, int n) {
    TimetableData& d = gData;
    d.Nissuu = static_cast<int16_t>(days);
    d.Jigensuu = static_cast<int16_t>(periods);
    // Only cells inside days × periods are written. A second, smaller school leaves the earlier 1s
    // in the grid, and just Nissuu and Jigensuu then say how much of it counts.
    for (int x = 1; x <= days; ++x)
      for (int p = 1; p <= periods; ++p) d.SchoolGrid.at(x, p) = 1;
    auto fill = [&](auto& tbl, int16_t& cnt, const char* prefix) {
      // Tables are counted from 1, so n entries need n + 1 rows and row 0 stays blank.
      tbl.resize(n + 1);
      cnt = static_cast<int16_t>(n);
      for (int k = 1; k <= n; ++k) {
        tbl[k].No = static_cast<int16_t>(k);
        tbl[k].Name = prefix + std::to_string(k);
        tbl[k].Syuyou = 1;
        tbl[k].Grid = d.SchoolGrid;
      }
    };
    fill(d.ClassTbl, d.ClassCnt, "C");
    fill(d.RoomTbl, d.RoomCnt, "R");
    fill(d.LessonTbl, d.LessonCnt, "L");
    fill(d.TeachTbl, d.TeachCnt, "T");
  }
  // Appends a lesson of class, room, subject and teacher 1. The returned reference lasts only
  // until the next call, because push_back may move the table.
  static JyugyoRec& lesson(const std::vector<Piece>& pieces) {
    TimetableData& d = gData;
    // Cuts the table to row 0 plus the counted lessons, so that push_back lands exactly on index
    // JyugyoCnt + 1. Row 0 serves as the blank record to copy.
    d.JyugyoTbl.resize(d.JyugyoCnt + 1);
    JyugyoRec j = d.JyugyoTbl[0];
    j.Class = j.Room = j.Lesson = j.Teach = 1;
    j.KomaCnt = static_cast<int16_t>(pieces.size());
    for (int c = 1; c <= j.KomaCnt; ++c) {
      const Piece& p = pieces[c - 1];
      j.KomaMark.setChar(c, "○");
      j.Day[c] = static_cast<int16_t>(p.day);
      j.Period[c] = static_cast<int16_t>(p.period);
      j.Stat[c] = static_cast<int16_t>(p.stat);
      // Each piece begins as a block of its own, even when its stat says otherwise; a test that
      // needs a shared block overwrites these two entries.
      j.BlockId[c] = j.BlockHead[c] = static_cast<int16_t>(c);
    }
    d.JyugyoTbl.push_back(j);
    ++d.JyugyoCnt;
    return d.JyugyoTbl.back();
  }
  // Stops at KomaCnt, so whatever is left in later entries does not show here and has to be
  // checked on the arrays themselves.
  static std::vector<Piece> pieces(const JyugyoRec& j) {
    std::vector<Piece> out;
    for (int c = 1; c <= j.KomaCnt; ++c) out.push_back({j.Day[c], j.Period[c], j.Stat[c]});
    return out;
  }
  // Numbers the bands before planning, since the plan hands out those numbers. Fixed times and
  // event days already in gObi.obi take effect too, and the result of sObiPlanSET is dropped.
  static ObiPlan plan(int start, int days, int periods) {
    gObi.obi.Start = static_cast<int16_t>(start);
    gObi.obi.Day = static_cast<int16_t>(days);
    gObi.obi.Hour = static_cast<int16_t>(periods);
    sObiNoSET();
    ObiPlan p;
    sObiPlanSET(p);
    return p;
  }
  // Flattens the plan day by day: the band of (d, h) is at index (d - 1) * H + h - 1.
  static std::vector<int> bands(const ObiPlan& p) {
    std::vector<int> out;
    for (int d = 1; d <= p.D; ++d)
      for (int h = 1; h <= p.H; ++h) out.push_back(fObiCellBand(p, d, h));
    return out;
  }

  MemorySettingsStore settings;
  ScriptedDialogs dlg;
};

// The comparison and the printer stand in Piece's own namespace so that EXPECT_EQ on vectors of
// Piece finds them by argument-dependent lookup.
bool operator==(const Piece& a, const Piece& b) { return a.day == b.day && a.period == b.period && a.stat == b.stat; }
void PrintTo(const Piece& p, std::ostream* os) { *os << "(" << p.day << "," << p.period << "," << p.stat << ")"; }

TEST_F(ObiSlide, BandsNumberTheLessonSlotsDayByDay) {
  school(5, 6, 1);
  sObiNoSET();
  EXPECT_EQ(gObiTable.ObiCount, 30);
  EXPECT_EQ(gObiTable.ObiNo[1][6], 6);
  EXPECT_EQ(gObiTable.ObiNo[2][1], 7);
  // A slot of no lesson takes no number; swap targets and homerooms do.
  gData.SchoolGrid.at(1, 3) = 0;
  gData.SchoolGrid.at(1, 4) = 17;
  gData.SchoolGrid.at(1, 5) = 90;
  sObiNoSET();
  EXPECT_EQ(gObiTable.ObiNo[1][3], 0);
  // Periods 3 and 5 are skipped, so period 4 follows period 2 as band 3, and the total falls from
  // 30 to 28. That makes 29 the first number fObiFind must refuse below.
  EXPECT_EQ(gObiTable.ObiNo[1][4], 3);
  EXPECT_EQ(gObiTable.ObiNo[1][5], 0);
  EXPECT_EQ(gObiTable.ObiCount, 28);
  int16_t d = 0, p = 0;
  EXPECT_TRUE(fObiFind(3, d, p));
  EXPECT_EQ(std::make_pair(d, p), std::make_pair(int16_t{1}, int16_t{4}));
  EXPECT_FALSE(fObiFind(29, d, p));
  EXPECT_FALSE(fObiFind(0, d, p));
}

TEST_F(ObiSlide, PlanWrapsFromTheStartBandAndKeepsFixedAndEventCells) {
  school(5, 6, 1);
  ObiPlan p = plan(28, 5, 6);
  std::vector<int> want = {28, 29, 30};
  for (int b = 1; b <= 27; ++b) want.push_back(b);
  EXPECT_EQ(bands(p), want);
  // Thirty cells use up all thirty bands once, so the next number is the start again.
  EXPECT_EQ(p.nextObi, 28);

  // Fixed times (a later row wins, rows beyond the week are ignored), an
  // event day over a fixed time, and days beyond the timetable's days.
  gData.SchoolGrid.at(6, 1) = 57;
  // Index 0 is unused. Rows 1 and 2 both name day 1 period 1, row 3 names day 9, and row 4 names
  // day 2 period 3.
  gObi.obi.FD = {0, 1, 1, 9, 2, 0, 0};
  gObi.obi.FH = {0, 1, 1, 1, 3, 0, 0};
  gObi.obi.GD = {0, 4, 0};
  p = plan(1, 6, 6);
  EXPECT_EQ(p.kind[1][1], kObiFixed);
  // For a fixed cell srcDay holds the number of the settings row, here the later row 2, and not a
  // day.
  EXPECT_EQ(p.srcDay[1][1], 2);
  EXPECT_EQ(p.kind[2][3], kObiFixed);
  EXPECT_EQ(fObiCellBand(p, 1, 2), 1);
  for (int h = 1; h <= 6; ++h) EXPECT_EQ(p.kind[4][h], kObiEvent);
  EXPECT_EQ(p.kind[6][1], 57);
  EXPECT_EQ(p.kind[6][2], 0);
  // Days 1 to 5 have 30 cells; 2 fixed and 6 event cells take no band, which leaves 22 handed out
  // before (6, 1).
  EXPECT_EQ(fObiCellBand(p, 6, 1), 23);
  EXPECT_EQ(fObiCellBand(p, 6, 2), 0);
}

TEST_F(ObiSlide, StartOutsideTheBandsPlansFromBandOne) {
  school(2, 2, 1);
  // Set by hand because plan() would discard the return value checked here: false when the start
  // had to be replaced by band 1.
  gObi.obi.Start = 9;
  gObi.obi.Day = 2;
  gObi.obi.Hour = 2;
  sObiNoSET();
  ObiPlan p;
  EXPECT_FALSE(sObiPlanSET(p));
  EXPECT_EQ(bands(p), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(p.nextObi, 1);
  // With no band at all nothing is handed out and the start stays.
  school(0, 0, 1);
  sObiNoSET();
  EXPECT_TRUE(sObiPlanSET(p));
  EXPECT_EQ(bands(p), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(p.nextObi, 9);
}

TEST_F(ObiSlide, RenumberingKeepsSwapTargetsAndHandEdits) {
  school(2, 3, 1);
  gData.SchoolGrid.at(1, 2) = 17;
  ObiPlan p = plan(2, 2, 3);
  EXPECT_EQ(bands(p), (std::vector<int>{2, 3, 4, 5, 6, 1}));
  // Setting a band by hand also sets the kind: 0 empties the cell, and a later number turns it
  // back into a lesson cell of kind 1.
  sObiCellSET(p, 1, 1, 6);
  sObiCellSET(p, 2, 3, 0);
  EXPECT_EQ(bands(p), (std::vector<int>{6, 3, 4, 5, 6, 0}));
  EXPECT_EQ(p.kind[2][3], 0);
  sObiCellSET(p, 2, 3, 5);
  EXPECT_EQ(p.kind[2][3], 1);
  sObiRenumber(p);
  // Kind 17 at (1, 2) keeps band 3 and uses up no number.
  EXPECT_EQ(bands(p), (std::vector<int>{2, 3, 3, 4, 5, 6}));
  // The five cells of kind 1 took bands 2 to 6, the last one there is, so the next number wraps to
  // 1.
  EXPECT_EQ(p.nextObi, 1);
}

TEST_F(ObiSlide, SwapsStayInsideThePlan) {
  school(5, 6, 1);
  gObi.obi.FD[1] = 2;
  gObi.obi.FH[1] = 1;
  gObi.obi.GD[1] = 5;
  ObiPlan p = plan(1, 5, 6);
  const ObiPlan before = p;
  EXPECT_TRUE(sObiSwapDays(p, 2, 5));
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(p.kind[2][h], kObiEvent);
    // Kind and source must travel together; a cell that moved only its kind would show the wrong
    // band or settings row.
    EXPECT_EQ(p.kind[5][h], before.kind[2][h]);
    EXPECT_EQ(p.srcPeriod[5][h], before.srcPeriod[2][h]);
  }
  EXPECT_EQ(p.kind[5][1], kObiFixed);
  // A column or row beyond the plan (the header's right end) is no target.
  const ObiPlan swapped = p;
  // The plan is 5 days by 6 periods. Day 6, period 0 and period 7 lie outside it, and a cell is no
  // partner for itself; each refusal must leave the arrays untouched.
  EXPECT_FALSE(sObiSwapDays(p, 1, 6));
  EXPECT_FALSE(sObiSwapPeriods(p, 0, 3));
  EXPECT_FALSE(sObiSwapCells(p, 1, 1, 1, 7));
  EXPECT_FALSE(sObiSwapCells(p, 1, 1, 1, 1));
  EXPECT_EQ(p.kind, swapped.kind);
  EXPECT_EQ(p.srcDay, swapped.srcDay);
  EXPECT_TRUE(sObiSwapPeriods(p, 1, 6));
  EXPECT_EQ(fObiCellBand(p, 1, 1), fObiCellBand(swapped, 1, 6));
}

TEST_F(ObiSlide, CellTexts) {
  school(12, 12, 1);
  gObi.obi.FD[1] = 1;
  gObi.obi.FH[1] = 1;
  gObi.obi.FJ[1] = " 朝の会議 ";
  // (1, 1) is a fixed time and takes no band, so 100 goes to (1, 2), 110 to (1, 12) and 113 to (2,
  // 3).
  ObiPlan p = plan(100, 2, 12);
  sObiCellSET(p, 2, 4, 7);
  // The third number is the room in characters. Fixed texts are trimmed, then cut to it. Band
  // numbers are padded to three places: room for 2 keeps the last two digits, 3 and 5 put 帯 in
  // front, 8 and 9 show the number alone.
  const struct {
    int d, p, fit;
    const char* text;
  } cases[] = {{1, 1, 2, "朝の"}, {1, 1, 8, "朝の会議"}, {1, 2, 2, "00"}, {1, 2, 3, "帯100"},
               {1, 2, 8, "100"},  {2, 3, 2, "13"},      {2, 3, 5, "帯113"}, {2, 4, 2, " 7"},
               {2, 4, 5, "帯  7"}, {2, 4, 9, "  7"}};
  for (const auto& c : cases) EXPECT_EQ(fObiCellText(p, c.d, c.p, c.fit), c.text) << c.d << "," << c.p << "," << c.fit;
  sObiCellSET(p, 2, 4, 0);
  EXPECT_EQ(fObiCellText(p, 2, 4, 5), "");
}

TEST_F(ObiSlide, EveryBandOnceKeepsThePiecesAndDropsUnplacedOnes) {
  school(5, 6, 2);
  lesson({{1, 2, 10}, {0, 0, 0}, {3, 4, 20}});
  ObiPlan p = plan(1, 5, 6);
  // One answer is scripted, for the single closing message that sObiRun shows.
  dlg.msgAnswers = {MsgAnswer::OK};
  sObiRun(p);
  EXPECT_EQ(pieces(gData.JyugyoTbl[1]), (std::vector<Piece>{{1, 2, 10}, {3, 4, 20}}));
  EXPECT_EQ(gObi.EditState, 1);
  ASSERT_EQ(dlg.shown.size(), 1u);
  EXPECT_EQ(dlg.shown[0].title, "入替え終了");
  EXPECT_EQ(gOpt.OBIFLG, 4);
}

TEST_F(ObiSlide, EntriesBeyondTheNewPieceCountHoldNoOldBlock) {
  school(5, 6, 1);
  // One placed piece, then an unplaced block of two that the slide drops.
  JyugyoRec& j = lesson({{1, 2, 10}, {0, 0, 11}, {0, 0, 13}});
  // Entry 3 joins the block of entry 2 and is not its head, which gives the slide block data that
  // could be left behind.
  j.BlockId[3] = 2;
  j.BlockHead[3] = 0;
  sObiSlide(plan(1, 5, 6));
  const JyugyoRec& r = gData.JyugyoTbl[1];
  ASSERT_EQ(r.KomaCnt, 1);
  for (int k = 2; k <= kMaxKoma; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(r.Stat[k], 0);
    EXPECT_EQ(r.BlockId[k], 0);
    EXPECT_EQ(r.BlockHead[k], 0);
    EXPECT_EQ(r.Day[k], 0);
    EXPECT_EQ(r.Period[k], 0);
  }
}

TEST_F(ObiSlide, BandsOnTwoCellsOrNoneAndNewBlocks) {
  school(5, 6, 1);
  // Band 5 is (1, 5); band 8 is (2, 2).
  lesson({{1, 5, 10}, {2, 2, 10}});
  // Singles whose bands land on periods 2 and 3 of one day.
  lesson({{2, 5, 10}, {1, 3, 10}});
  lesson({{2, 5, 20}, {1, 3, 20}});
  // A fixed block of three landing on 1, 2 and 4.
  lesson({{3, 1, 21}, {3, 2, 22}, {3, 3, 23}});
  // With the start at 1 every cell first holds its own band, (day - 1) * 6 + period, so each edit
  // below moves exactly the bands it names.
  ObiPlan p = plan(1, 5, 6);
  sObiCellSET(p, 4, 6, 5);   // band 5 twice
  sObiCellSET(p, 2, 2, 0);   // band 8 on no cell
  sObiCellSET(p, 5, 2, 11);  // (2, 5) onto day 5 period 2
  sObiCellSET(p, 5, 3, 3);   // (1, 3) onto day 5 period 3
  sObiCellSET(p, 4, 1, 13);
  sObiCellSET(p, 4, 2, 14);
  sObiCellSET(p, 4, 4, 15);
  // The moved bands 13 to 15, 3 and 11 are cleared from their own cells; otherwise they would
  // stand on two cells and their pieces would be doubled.
  sObiCellSET(p, 3, 1, 0);
  sObiCellSET(p, 3, 2, 0);
  sObiCellSET(p, 3, 3, 0);
  sObiCellSET(p, 1, 3, 0);
  sObiCellSET(p, 2, 5, 0);
  sObiSlide(p);
  const auto& t = gData.JyugyoTbl;
  // Band 5 yields two pieces and band 8 none, so the count stays 2 although one piece was copied
  // and the other dropped.
  EXPECT_EQ(pieces(t[1]), (std::vector<Piece>{{1, 5, 10}, {4, 6, 10}}));
  // Neighbouring periods of one day are joined into a block: the two singles of stat 10 become 11
  // and 13, and the fixed ones of the next lesson 21 and 23.
  EXPECT_EQ(pieces(t[2]), (std::vector<Piece>{{5, 2, 11}, {5, 3, 13}}));
  EXPECT_EQ(t[2].BlockId[2], t[2].BlockId[1]);
  EXPECT_EQ(pieces(t[3]), (std::vector<Piece>{{5, 2, 21}, {5, 3, 23}}));
  // Period 3 is missing between the targets, so the old block of three splits into a pair and a
  // single.
  EXPECT_EQ(pieces(t[4]), (std::vector<Piece>{{4, 1, 21}, {4, 2, 23}, {4, 4, 20}}));
  EXPECT_EQ(t[4].BlockId[2], t[4].BlockId[1]);
  EXPECT_NE(t[4].BlockId[3], t[4].BlockId[1]);
}

TEST_F(ObiSlide, ABandOnManyCellsStopsAtThirtyTwoPieces) {
  school(12, 6, 1);
  lesson({{1, 1, 10}, {1, 2, 10}});
  ObiPlan p = plan(1, 12, 6);
  // The 72 cells alternate between bands 1 and 2, both used by the lesson, so 72 pieces would be
  // due without the limit.
  for (int d = 1; d <= 12; ++d)
    for (int h = 1; h <= 6; ++h) sObiCellSET(p, d, h, 1 + (d + h) % 2);
  sObiSlide(p);
  EXPECT_EQ(gData.JyugyoTbl[1].KomaCnt, 32);
}

TEST_F(ObiSlide, EventDaysAndFixedTimesGetPlaceholders) {
  school(5, 6, 3);
  gData.RoomCnt = 2;  // class 3 has no room of its number
  gData.RoomTbl.resize(3);
  // A value unlike the 1s of the grid, so that cells filled from the corner can be told apart
  // below.
  gData.ClassTbl[1].Grid.at(0, 0) = 7;
  gObi.obi.GD[1] = 3;
  gObi.obi.GJ[1] = " 遠足 ";
  gObi.obi.FD[1] = 1;
  gObi.obi.FH[1] = 2;
  gObi.obi.FJ[1] = "全校朝会のための長い名前です";
  ObiPlan p = plan(1, 5, 6);
  sObiSlide(p);
  TimetableData& d = gData;
  // Two sets: the fixed time (day 1) then the event day (day 3).
  EXPECT_EQ(d.ClassCnt, 5);
  EXPECT_EQ(d.RoomCnt, 4);
  EXPECT_EQ(d.LessonCnt, 5);
  EXPECT_EQ(d.TeachCnt, 5);
  // Each set has one lesson for each of the 3 classes and then one for each of the 3 teachers:
  // lessons 1 to 6 are the fixed time, 7 to 12 the event day.
  EXPECT_EQ(d.JyugyoCnt, 2 * (3 + 3));
  EXPECT_EQ(Trim(d.ClassTbl[4].Name.str()), "全校朝会のための長い名前です");
  // The full name is kept, while the short name is cut to eight characters.
  EXPECT_EQ(Trim(d.ClassTbl[4].Ryaku1.str()), "全校朝会のための");
  EXPECT_EQ(Trim(d.TeachTbl[5].Ryaku2.str()), "遠足");
  EXPECT_EQ(d.ClassTbl[4].No, 4);
  EXPECT_EQ(d.LessonTbl[5].Syuyou, 1);
  const JyugyoRec& f = d.JyugyoTbl[1];
  EXPECT_EQ(pieces(f), (std::vector<Piece>{{1, 2, 20}}));
  EXPECT_EQ(f.Class, 1);
  EXPECT_EQ(f.Room, 1);
  // With two real rooms, the first placeholder room gets number 3. Class 3 uses it for want of a
  // room of its own.
  EXPECT_EQ(d.JyugyoTbl[3].Room, 3);  // the placeholder room
  EXPECT_EQ(d.JyugyoTbl[4].Teach, 1);
  EXPECT_EQ(d.JyugyoTbl[4].Class, 4);
  const JyugyoRec& e = d.JyugyoTbl[7];
  EXPECT_EQ(Trim(e.Jid.str()), "遠足");
  EXPECT_EQ(pieces(e), (std::vector<Piece>{{3, 1, 21}, {3, 2, 22}, {3, 3, 22}, {3, 4, 22}, {3, 5, 22}, {3, 6, 23}}));
  EXPECT_EQ(e.BlockId[6], 1);
  for (int h = 1; h <= 6; ++h) EXPECT_EQ(d.SchoolGrid.at(3, h), 1);
  EXPECT_EQ(d.SchoolGrid.at(1, 2), 1);
  // Master grids take the header corner at fixed and event cells.
  EXPECT_EQ(d.ClassTbl[1].Grid.at(1, 2), 7);
  EXPECT_EQ(d.ClassTbl[1].Grid.at(3, 4), 7);
  EXPECT_EQ(d.ClassTbl[1].Grid.at(1, 1), 1);
}

TEST_F(ObiSlide, AnEventDayOfOnePeriodIsOneFixedPiece) {
  school(2, 2, 1);
  gObi.obi.GD[1] = 2;
  gObi.obi.GJ[1] = "式";
  ObiPlan p = plan(1, 2, 1);
  sObiSlide(p);
  // One lesson for the class and one for the teacher. The count is asserted first so that row 1
  // surely exists when it is read.
  ASSERT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(pieces(gData.JyugyoTbl[1]), (std::vector<Piece>{{2, 1, 20}}));
}

TEST_F(ObiSlide, AStrayEventCellIsHeldAsAFixedTimeAndTheFileReadsBack) {
  school(3, 3, 2);
  lesson({{1, 1, 10}, {2, 2, 20}, {3, 3, 10}});
  gObi.obi.GD[1] = 2;
  gObi.obi.GJ[1] = "行事";
  ObiPlan p = plan(1, 3, 3);
  // The event day's second period swapped into day 1: no longer on its
  // day's first period.
  ASSERT_TRUE(sObiSwapCells(p, 2, 2, 1, 3));
  dlg.msgAnswers = {MsgAnswer::OK};
  sObiRun(p);
  TimetableData& d = gData;
  // Starts at 0 so that the header row and column are checked as well as the lesson cells.
  for (int x = 0; x <= kMaxDays; ++x)
    for (int h = 0; h <= kMaxPeriods; ++h) EXPECT_LE(d.SchoolGrid.at(x, h), 99) << x << "," << h;
  EXPECT_EQ(d.SchoolGrid.at(1, 3), 1);
  // Event day 2 (one set, C0 + T0 lessons) and the stray cell (one more).
  EXPECT_EQ(d.ClassCnt, 4);
  EXPECT_EQ(d.JyugyoCnt, 1 + 2 * 4);
  // The stray cell's set comes before that of the event day, so its first lesson directly follows
  // the one real lesson. It is a single fixed piece.
  EXPECT_EQ(pieces(d.JyugyoTbl[2]), (std::vector<Piece>{{1, 3, 20}}));

  // The process id in the name keeps test processes running at the same time from sharing the
  // file.
  const std::string path =
      (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "obislide.hme")).string();
  ASSERT_EQ(fDataSave(path), 0);
  // d refers to gData itself, which the reset below empties, so the values to compare are copied
  // out first.
  const int16_t lessons = d.JyugyoCnt;
  const std::vector<Piece> first = pieces(d.JyugyoTbl[1]);
  sDataInitObi();
  ASSERT_EQ(fDataLoad(path), 0);
  std::filesystem::remove(path);
  EXPECT_EQ(d.Nissuu, 3);
  EXPECT_EQ(d.Jigensuu, 3);
  EXPECT_EQ(d.JyugyoCnt, lessons);
  EXPECT_EQ(pieces(d.JyugyoTbl[1]), first);
  EXPECT_EQ(pieces(d.JyugyoTbl[2]), (std::vector<Piece>{{1, 3, 20}}));
  for (int x = 0; x <= kMaxDays; ++x)
    for (int h = 0; h <= kMaxPeriods; ++h) EXPECT_LE(d.SchoolGrid.at(x, h), 99);
}

TEST_F(ObiSlide, SettingsBoxes) {
  // The rows run in order on one gObi and build on each other: hour 7 is accepted first, and that
  // is why FH then takes 7 and refuses 8. The number n is the count of bands, against which the
  // start is checked.
  const struct {
    ObiBox box;
    int row;
    const char* text;
    int16_t n;
    const char* shown;
    const char* refusal;
  } cases[] = {
      {ObiBox::Start, 0, "30", 30, "30", ""},
      {ObiBox::Start, 0, "31", 30, "31", "開始の番号は、帯の範囲内で指定してください"},
      {ObiBox::Start, 0, "0", 30, "0", "開始の番号は、帯の範囲内で指定してください"},
      {ObiBox::Start, 0, "1", 0, "1", "開始の番号は、帯の範囲内で指定してください"},
      {ObiBox::Start, 0, "abc", 30, "abc", "開始番号は数字で入力してください"},
      {ObiBox::Day, 0, "13", 0, "13", "時間割の日数は、１～１２日の範囲内で指定してください"},
      {ObiBox::Day, 0, "12.6", 0, "12.6", "時間割の日数は、１～１２日の範囲内で指定してください"},
      {ObiBox::Day, 0, "x", 0, "x", "数字で入力してください"},
      {ObiBox::Day, 0, "１２", 0, "12", ""},
      {ObiBox::Hour, 0, "17", 0, "17", "時間割の時限は、１～１６時限の範囲内で指定してください"},
      {ObiBox::Hour, 0, "７", 0, "7", ""},
      {ObiBox::FD, 2, "月曜日", 0, "月", ""},
      {ObiBox::FD, 2, "Mon", 0, "M", "曜日を漢字で指定してください（月火水木金土日）。削除するときは空白を入力します"},
      {ObiBox::FD, 2, " 月", 0, " ", "曜日を漢字で指定してください（月火水木金土日）。削除するときは空白を入力します"},
      {ObiBox::FH, 2, "7", 0, "7", ""},
      {ObiBox::FH, 2, "8", 0, "8", "時間割の時限は、時間割の範囲内で指定してください"},
      {ObiBox::FJ, 2, "  朝会 ", 0, "  朝会 ", ""},
      {ObiBox::GD, 1, "日", 0, "日", ""},
  };
  for (const auto& c : cases) {
    const ObiBoxResult r = fObiBoxSET(c.box, c.row, c.text, c.n);
    EXPECT_EQ(r.shown, c.shown) << c.text;
    EXPECT_EQ(r.refusal, c.refusal) << c.text;
  }
  const ObiSettings& s = gObi.obi;
  // Refused entries leave the last accepted value standing: 30 outlives 31, 0, 1 with no bands,
  // and abc.
  EXPECT_EQ(s.Start, 30);
  EXPECT_EQ(s.Day, 12);
  EXPECT_EQ(s.Hour, 7);
  EXPECT_EQ(s.FD[2], 1);
  EXPECT_EQ(s.FH[2], 7);
  // The box goes on showing the text with its spaces, but the trimmed text is what gets stored.
  EXPECT_EQ(s.FJ[2], "朝会");
  EXPECT_EQ(s.GD[1], 7);
  EXPECT_EQ(GetSetting(kAppName, "OBI", "Day", ""), "12");
  EXPECT_EQ(GetSetting(kAppName, "OBI", "FJ2", ""), "朝会");
  EXPECT_EQ(fObiYoubiChar(s.GD[1]), "日");
  // A blank weekday empties the row and keeps its period and text.
  EXPECT_TRUE(fObiBoxSET(ObiBox::FD, 2, "  ", 0).refusal.empty());
  EXPECT_EQ(s.FD[2], 0);
  EXPECT_EQ(s.FH[2], 7);
  EXPECT_EQ(GetSetting(kAppName, "OBI", "FD2", ""), "0");
  sObiStartSave(9);
  EXPECT_EQ(GetSetting(kAppName, "OBI", "Start", ""), "9");
}

}  // namespace
}  // namespace hm
