// The lesson-group tile list's rules: tile size and page with the defaults,
// zoom steps, the alignment of the first tile, the pink background, the
// attribute texts, the week-grid cells, 追加 as one undo step, the search and
// the automatic colours.
#include "engine/edits/jid/sentakua.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/dlgreq.h"
#include "common/itte.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// Fixture with five days of six periods and narrow tiles. The expected tile sizes and positions in
// the tests depend on these values.
class SentakuA : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    sItteFailStateReset();
    gData.AppState = kAppLoaded;
    gUndo.ItteMode = kItteUnlimited;
    TimetableData& d = gData;
    d.Nissuu = 5;
    d.Jigensuu = 6;
    // Elements 0 to 2 with a count of 2 mean that number 3 lies past both the count and the table,
    // which the tests for missing references use.
    d.ClassTbl.assign(3, ClassRec{});
    d.RoomTbl.assign(3, RoomRec{});
    d.LessonTbl.assign(3, LessonRec{});
    d.TeachTbl.assign(3, TeachRec{});
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = 2;
    d.ClassTbl[1].Name = "1-1";
    d.RoomTbl[1].Name = "理科室";
    d.LessonTbl[1].Name = "数学";
    d.TeachTbl[1].Name = "山田";
    // Class and teacher get different colours, so a test can tell which table a colour was taken
    // from.
    d.ClassTbl[1].Color = 0x11;
    d.TeachTbl[1].Color = 0x22;
    d.SJyugyoTbl.assign(1, SJyugyoRec{});
    d.SJyugyoCnt = 0;
    gOpt.SWIDE = 0;
    for (int i = 1; i <= 6; ++i) gUi.SentakuAShow[i] = 1;
    // Element 0 is the number of flags set among elements 1 to 5; element 6 is not part of that
    // count, so a test that changes the flags must keep element 0 in step.
    gUi.SentakuAShow[0] = 5;
  }
  void TearDown() override {
    sItteInit();
    DataTest::TearDown();
  }
  static int group(const std::string& name, std::vector<SRow> rows = {}) {
    TimetableData& d = gData;
    SJyugyoRec g;
    g.No = ++d.SJyugyoCnt;
    g.Name = name;
    g.RowCnt = static_cast<int16_t>(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) g.Rows[r + 1] = rows[r];
    // The table is kept one longer than the count, so the new group's No is its index.
    d.SJyugyoTbl.resize(d.SJyugyoCnt + 1);
    d.SJyugyoTbl[d.SJyugyoCnt] = g;
    return d.SJyugyoCnt;
  }
  static SRow row(int c, int r, int l, int t) {
    SRow s;
    s.Class = static_cast<int16_t>(c);
    s.Room = static_cast<int16_t>(r);
    s.Lesson = static_cast<int16_t>(l);
    s.Teach = static_cast<int16_t>(t);
    return s;
  }
};

TEST_F(SentakuA, DefaultPageOfFifteenTiles) {
  for (int i = 0; i < 20; ++i) group("g");
  int32_t w = 0, h = 0;
  // Sizes of zero ask for the defaults, so w and h come back filled in.
  sSenTileSize(w, h, 5, 6, 0);
  EXPECT_EQ(w, 1500);
  EXPECT_EQ(h, 910);
  TilePage pg;
  double winW = 9020, winH = 4668;
  sSenPageLayout(pg, winW, winH, w, h, 5, 6, 0, 20);
  EXPECT_EQ(pg.PageCols, 5);
  EXPECT_EQ(pg.PageRows, 3);
  EXPECT_EQ(pg.PageSize, 15);
  EXPECT_NEAR(pg.TileScale, 3.7917, 1e-4);
  EXPECT_NEAR(pg.GridTop, 191.67, 1e-2);
  EXPECT_EQ(pg.CellWidth, 240);
  EXPECT_EQ(pg.CellHeight, 96);
  // Five day steps of 296 take 1480 of the tile's 1500, and six period steps of 116 take 696 of
  // its 910.
  EXPECT_EQ(pg.DayStep, 296);
  EXPECT_EQ(pg.PeriodStep, 116);
  // With five columns tile 6 opens the second row, which is why its left is 10 and not that of a
  // sixth column.
  EXPECT_DOUBLE_EQ(fTileLeft(pg, 6, w), 10);
  EXPECT_DOUBLE_EQ(fTileTop(pg, 6, h), 1735.5);
  // The opening's estimate makes 5 × 4.
  TilePage start;
  sTilePageStart(start, 9020, 4668, w, h);
  EXPECT_EQ(start.PageSize, 20);
  // Wide tiles add 175 a day.
  int32_t ww = 0, wh = 0;
  // Five days give 1500 + 5 × 175 = 2375.
  sSenTileSize(ww, wh, 5, 6, 1);
  EXPECT_EQ(ww, 2375);
}

TEST_F(SentakuA, BadStoredSizesRecomputeBoth) {
  // One size of zero or less discards the pair: 800 is a usable width, but with height -1 it
  // becomes 1500 as well.
  const std::pair<int32_t, int32_t> cases[] = {{0, 500}, {-3, 910}, {1500, 0}, {800, -1}};
  // The binding copies each pair, because sSenTileSize writes into w and h.
  for (auto [w, h] : cases) {
    sSenTileSize(w, h, 5, 6, 0);
    EXPECT_EQ(w, 1500);
    EXPECT_EQ(h, 910);
  }
  int32_t w = 777, h = 333;
  sSenTileSize(w, h, 5, 6, 0);
  EXPECT_EQ(w, 777);
}

TEST_F(SentakuA, ZoomSteps) {
  TilePage pg;
  // The step depends on the scale before the change: 9.5 grows by 1 and 10.5 by 2. The tile then
  // follows the scale, with 60 a day across and 280 down: at 10.5 that is 10.5 × 5 × 60 = 3150 by
  // 2940.
  pg.TileScale = 9.5;
  int32_t w = 2850, h = 2660;
  ASSERT_TRUE(sSenZoomIn(pg, w, h, 5, 6, 0, 20000));
  EXPECT_DOUBLE_EQ(pg.TileScale, 10.5);
  EXPECT_EQ(w, 3150);
  EXPECT_EQ(h, 2940);
  ASSERT_TRUE(sSenZoomIn(pg, w, h, 5, 6, 0, 20000));
  EXPECT_DOUBLE_EQ(pg.TileScale, 12.5);
  EXPECT_EQ(w, 3750);
  EXPECT_EQ(h, 3500);
  // A main window not wider than days × 40 + tile width stops it.
  EXPECT_FALSE(sSenZoomIn(pg, w, h, 5, 6, 0, 200 + 3750));
  pg.TileScale = 10.5;
  // From 10.5 the way down is 2, to 8.5, so zooming in from 9.5 and out again does not return to
  // 9.5.
  ASSERT_TRUE(sSenZoomOut(pg, w, h, 5, 6, 0));
  EXPECT_DOUBLE_EQ(pg.TileScale, 8.5);
  pg.TileScale = 2;
  EXPECT_FALSE(sSenZoomOut(pg, w, h, 5, 6, 0));
  EXPECT_EQ(fSenWideWidth(3.7917, 5, 1), fTileRound(3.7917 * 5 * 95));
}

TEST_F(SentakuA, FirstTileAlignment) {
  for (int i = 0; i < 30; ++i) group("g");
  // One column of three rows: three tiles a page; 9 becomes 10, 8 becomes 7.
  const std::pair<int, int> cases[] = {{9, 10}, {8, 7}, {7, 7}, {10, 10}};
  for (auto [from, to] : cases) {
    TilePage pg;
    pg.TopTile = from;
    // Each row takes 955, a tile of 910 and 45 more; three rows and 10 to spare fit below the
    // 1120, and the width has room for one column.
    double winW = 1600, winH = 1120 + 3 * 955 + 10;
    sSenPageLayout(pg, winW, winH, 1500, 910, 5, 6, 0, 30);
    ASSERT_EQ(pg.PageSize, 3);
    // Pages of three start at 1, 4, 7 and 10, and the first tile goes to the nearest start: 9 is
    // one short of 10, and 8 is one past 7.
    EXPECT_EQ(pg.TopTile, to) << from;
  }
}

TEST_F(SentakuA, PinkOnAMissingReference) {
  const int ok = group("A", {row(1, 1, 1, 1)});
  // One complete row does not make up for another row without a room.
  const int noRoom = group("B", {row(1, 1, 1, 1), row(1, 0, 1, 1)});
  const int beyond = group("C", {row(1, 1, 3, 1)});
  const int empty = group("D");
  EXPECT_FALSE(fSenTilePink(ok));
  EXPECT_TRUE(fSenTilePink(noRoom));
  EXPECT_TRUE(fSenTilePink(beyond));
  EXPECT_FALSE(fSenTilePink(empty));
}

TEST_F(SentakuA, AttributeTexts) {
  const int g = group("選択Ａ", {row(1, 1, 1, 0)});
  gData.SJyugyoTbl[g].TextA[0] = "選択";
  gData.SJyugyoTbl[g].KomaCnt = 3;
  gData.SJyugyoTbl[g].TextA[1] = "数学ＡＢＣＤ";
  const double f = 4;
  // ID off, teacher and subject on: the row has no teacher, so the subject
  // takes the first column.
  gUi.SentakuAShow = {2, 0, 1, 1, 0, 0, 1};
  std::vector<TileRow> rows = fSenZokuRows(g, f, 1500);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].text, "単位数：");
  EXPECT_EQ(rows[1].text, "3");
  EXPECT_EQ(rows[2].text, "選択");
  EXPECT_EQ(rows[3].text, "数学");
  EXPECT_DOUBLE_EQ(rows[3].x, 10 * f);
  // The three heading texts come first, then the group's row at y = 25 × 4 × 2 + 20 × 4 = 280.
  EXPECT_DOUBLE_EQ(rows[3].y, 25 * f * 2 + 20 * f);
  EXPECT_TRUE(fSenTilePink(g));
  // All five on, narrow: texts cut after 3 full-width characters.
  gUi.SentakuAShow = {5, 1, 1, 1, 1, 1, 1};
  rows = fSenZokuRows(g, f, 1500);
  // Three heading texts and four attributes; the missing teacher adds no entry.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[3].text, "数学Ａ");
  EXPECT_EQ(fSenTextWidth(5, 1), 5);
  EXPECT_EQ(fSenTextWidth(1, 0), 15);
}

TEST_F(SentakuA, IdColourBeyondItsTableIsBlack) {
  // Class 9 lies past the class table, so its colour must come out as 0 without reading that
  // element. The teacher as colour source is valid for the first row.
  const int g = group("A", {row(1, 1, 1, 1), row(9, 1, 1, 1)});
  gUi.SentakuAShow = {1, 1, 0, 0, 0, 0, 1};
  gOpt.JidColorSrc = 1;
  std::vector<TileRow> rows = fSenZokuRows(g, 4, 1500);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3].color, 0x11);
  EXPECT_EQ(rows[4].color, 0);
  gOpt.JidColorSrc = 4;
  EXPECT_EQ(fSenZokuRows(g, 4, 1500)[3].color, 0x22);
  gOpt.JidColorSrc = 0;
}

TEST_F(SentakuA, WeekGridCells) {
  const int none = group("A");
  const int one = group("B", {row(1, 1, 1, 1)});
  for (int gi : {none, one}) {
    SJyugyoRec& s = gData.SJyugyoTbl[gi];
    s.KomaCnt = 1;
    s.Day[1] = 1;
    s.Period[1] = 2;
    s.Stat[1] = 40;
  }
  gData.SchoolGrid.at(1, 2) = 1;
  // Both groups have the same piece at day 1, period 2. Without rows the group shows the week's
  // value 1, while the group with a row shows 4 for state 40.
  EXPECT_EQ(fSenGridCell(none, 1, 2), 1);
  EXPECT_EQ(fSenGridCell(one, 1, 2), 4);
  gData.SJyugyoTbl[one].Stat[1] = 77;  // outside the table: the week's value
  EXPECT_EQ(fSenGridCell(one, 1, 2), 1);
}

TEST_F(SentakuA, AddIsOneUndoStep) {
  for (int i = 0; i < 7; ++i) group("g");
  gData.DataChanged = 0;
  const int step = gUndo.ItteStep;
  const int16_t g = sSentakuAdd();
  EXPECT_EQ(g, 8);
  EXPECT_EQ(gData.SJyugyoCnt, 8);
  // The reference is taken after the add, since growing the table may move its elements, and is
  // not used after the undo below.
  const SJyugyoRec& s = gData.SJyugyoTbl[8];
  EXPECT_EQ(Trim(s.Name.view()), "選択 8");
  EXPECT_EQ(Trim(s.Ryaku1.view()), "");
  EXPECT_EQ(s.KomaCnt, 1);
  EXPECT_EQ(s.Stat[1], 30);
  EXPECT_EQ(s.BlockId[1], 1);
  EXPECT_EQ(s.BlockHead[1], 1);
  EXPECT_EQ(s.RowCnt, 0);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(gData.DataChanged, 1);
  // The add also leaves a naming request for the new group with the proposed name.
  EXPECT_EQ(gSNameReq.Group, 8);
  EXPECT_EQ(gSNameReq.Mode, 0);
  EXPECT_EQ(gSNameReq.Name, "選択 8");
  sItteModosu();
  EXPECT_EQ(gData.SJyugyoCnt, 7);
}

TEST_F(SentakuA, SearchAndAutoColours) {
  const char* names[] = {"１年選択Ａ", "１年選択Ｂ", "２年選択Ａ", "１年選択Ｃ", "３年選択"};
  for (const char* n : names) group(n);
  // Outer blanks are dropped before the search and the first match wins. Full-width Ａ and ａ
  // differ, so the lower-case search finds nothing and returns 0.
  EXPECT_EQ(fSentakuFind(" 選択Ａ "), 1);
  EXPECT_EQ(fSentakuFind("２年"), 3);
  EXPECT_EQ(fSentakuFind("選択ａ"), 0);
  EXPECT_EQ(fSentakuFind("   "), 1);
  gData.SJyugyoTbl[1].Name = "";
  EXPECT_EQ(fSentakuFind(" "), 2) << "blanks find the first group with a name";
  // The name is put back because the automatic colours below depend on the names.
  gData.SJyugyoTbl[1].Name = names[0];
  EXPECT_EQ(fSentakuNotFound(" x"), "[ x]を含む選択合同展開TT授業が見つかりませんでした");
  EXPECT_TRUE(fSenColorAsk());
  gData.DataChanged = 0;
  sSenColorAuto();
  // Groups 1, 2 and 4, all １年選択 with a different last letter, share entry 1. Group 5 gets entry 4
  // although just two entries are in use before it, so the numbers are not consecutive.
  const int palette[] = {1, 1, 2, 1, 4};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(gData.SJyugyoTbl[i + 1].Color, gNames.NameColor[palette[i]]) << i;
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_FALSE(fSenColorAsk());
}

}  // namespace
}  // namespace hm
