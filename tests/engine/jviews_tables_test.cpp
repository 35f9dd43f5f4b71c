// The all-class hours table and the related-information tiles without their
// windows.
#include <gtest/gtest.h>

#include "engine/checks/jviews/hours_table.h"
#include "engine/checks/jviews/joho_tiles.h"
#include "engine/base/kanren.h"
#include "engine/search/teian_view.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// The week is set to five days of six periods after the base setup; each test then adds its own
// classes, subjects and lessons.
class HoursTable : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6);
  }
};

TEST_F(HoursTable, CellsCountLessonsAndGroupsAsNumbers) {
  const int c = addClass(), c2 = addClass(), r = addRoom(), t = addTeacher();
  const int a = addSubject(), b = addSubject(), x = addSubject(), y = addSubject();
  gData.LessonTbl[a].Name = "国語";
  // Subject a: lessons of 5 alone; subject b: group G1 (5 pieces), then
  // lessons of 3 and 2; subject x: a group whose name looks like a number
  // and holds " (", with no marked piece, then a lesson of 4.
  addJyugyo(c, r, a, t, {1, 1, 1});
  addJyugyo(c, r, a, t, {1, 1});
  // Only the pieces listed in a row count for it: the row for b lists all five pieces of the
  // group, the row for y just piece 1. Hence the 5 inside b's total and the 1 in y's cell.
  const int g1 = addGroup({row(c, r, b, t, {1, 2, 3, 4, 5}), row(c2, r, y, t, {1})}, {1, 1, 1, 1, 1});
  gData.SJyugyoTbl[g1].Name = "G1";
  addJyugyo(c, r, b, t, {1, 1, 1});
  addJyugyo(c, r, b, t, {1, 1});
  // This row lists none of the group's pieces, so the group brings no hours and the cell falls
  // back to its bare name. The digit and the " (" in the name must not be taken for a count.
  const int g2 = addGroup({row(c, r, x, t, {})}, {1});
  gData.SJyugyoTbl[g2].Name = "2年 (選択";
  const ClassJSATable one = fClassJSATable();
  // Rows are indexed by class number, so two classes need three entries.
  ASSERT_EQ(one.rows.size(), 3u);
  EXPECT_EQ(one.subjects[a], "国語");
  const ClassJSARow& row1 = one.rows[c];
  EXPECT_EQ(fClassJSACellText(row1.cells[a]), " 5");
  EXPECT_FALSE(row1.cells[a].tinted);
  // The total is 3 + 2 + 5 = 10. The lesson of 2 is printed before the lesson of 3 although it was
  // added later, and the group appears by name, not by its 5.
  EXPECT_EQ(fClassJSACellText(row1.cells[b]), " 10 ( 2 +  3 +  G1)");
  EXPECT_TRUE(row1.cells[b].tinted);
  EXPECT_EQ(fClassJSACellText(row1.cells[x]), "2年 (選択");
  // The other class's row of the group shows in this class's row too.
  EXPECT_EQ(fClassJSACellText(row1.cells[y]), " 1 ( G1)");
  EXPECT_TRUE(one.counted[a] && one.counted[b] && one.counted[y]);
  EXPECT_FALSE(one.counted[x]);
  // As soon as the subject has real hours, the number stands alone and the name of the group
  // without pieces disappears.
  addJyugyo(c, r, x, t, {1, 1, 1, 1});
  EXPECT_EQ(fClassJSACellText(fClassJSATable().rows[c].cells[x]), " 4");
}

TEST_F(HoursTable, TextsOfTheIssueAndLessonsWithoutRoomCountNothing) {
  ClassJSACell cell;
  cell.lessons = {5};
  EXPECT_EQ(fClassJSACellText(cell), " 5");
  cell = {};
  cell.group = 5;
  cell.groupNames = " G1";
  cell.lessons = {3};
  EXPECT_EQ(fClassJSACellText(cell), " 8 ( 3 +  G1)");
  cell.lessons = {3, 2};
  EXPECT_EQ(fClassJSACellText(cell), " 10 ( 2 +  3 +  G1)");

  const int c = addClass(), r = addRoom(), t = addTeacher(), s = addSubject();
  // Room 0 means no room: the two pieces reach neither the cell nor the counted flag.
  addJyugyo(c, 0, s, t, {1, 1});
  const ClassJSATable tbl = fClassJSATable();
  EXPECT_EQ(fClassJSACellText(tbl.rows[c].cells[s]), "");
  EXPECT_FALSE(tbl.counted[s]);
  EXPECT_EQ(fClassJSATotalColor(tbl.rows[c].result), tbl.rows[c].result < 0 ? 0xFF0000 : -1);
  (void)r;
}

class JohoTiles : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6);
  }
};

TEST_F(JohoTiles, DefaultTileGeometryOfAFiveDaySixPeriodWeek) {
  ViewGeom g;
  sJohoGeomDefaults(g, 5, 6);
  EXPECT_EQ(g.Xp, 1000);
  EXPECT_EQ(g.Yp, 1400);
  EXPECT_EQ(g.XF, 6400);
  EXPECT_EQ(g.YF, 5120);
  // The pitches exceed the icon sizes by 36 both ways. Six rows of 193 below the header of 220 end
  // at 1378, inside the tile height of 1400.
  const TeianVGeom m = fTeianVGeom(g.Xp, g.Yp);
  EXPECT_EQ(m.scale, 10);
  EXPECT_EQ(m.header, 220);
  EXPECT_EQ(m.iconW, 160);
  EXPECT_EQ(m.iconH, 157);
  EXPECT_EQ(m.colPitch, 196);
  EXPECT_EQ(m.rowPitch, 193);
  // One step up from scale 10 is scale 11, so both sides grow by a tenth: 1000 to 1100 and 1400 to
  // 1540.
  ASSERT_TRUE(sJohoZoom(g, m.scale, +1, 20000, 5, 6));
  EXPECT_EQ(g.Xp, 1100);
  EXPECT_EQ(g.Yp, 1540);
  EXPECT_FALSE(sJohoZoom(g, 2, -1, 20000, 5, 6));
  EXPECT_FALSE(sJohoZoom(g, 10, +1, 1100 + 100, 5, 6));
}

TEST_F(JohoTiles, LooksByTheLoadCount) {
  struct Case {
    int kind;
    int16_t basic, needed, avail;
    int32_t back;
    const char* reason;
  };
  // Kind 1 reacts on both sides of avail: 31 of 30 is too many, 29 leaves free time, 30 is
  // neutral. Kind 2 reacts only above avail. Kind 4 is already marked at 22 of 25, but not at 17.
  const Case cases[] = {
      {4, 10, 22, 25, 0xCCCCFF, "　持ち時間多い"}, {4, 10, 17, 25, 0xE0E0E0, ""},
      {1, 10, 31, 30, 0xCCCCFF, "　授業過多"},     {1, 10, 29, 30, 0xFFCCCC, "　空き時間あり"},
      {1, 10, 30, 30, 0xE0E0E0, ""},               {2, 10, 21, 20, 0xCCCCFF, "　授業過多"},
      {2, 10, 10, 20, 0xE0E0E0, ""},
  };
  for (const Case& c : cases) {
    JLoad l;
    l.basic = c.basic, l.needed = c.needed, l.avail = c.avail;
    l.result = static_cast<int16_t>(c.needed - c.avail);
    const JohoLook k = fJohoLook(c.kind, l, 5, 6);
    EXPECT_EQ(k.back, c.back) << c.kind << " " << c.needed;
    EXPECT_EQ(k.reason, c.reason) << c.kind << " " << c.needed;
  }
  // Few lesson pieces and many needed: the group-share tooltip whatever the
  // colour, on class and teacher tiles but not on room tiles.
  JLoad l;
  l.basic = 3, l.needed = 21, l.avail = 30, l.result = -9;
  EXPECT_EQ(fJohoLook(1, l, 5, 6).tip, "選択・合同・展開・ＴＴ授業の割合が多いため入りにくくなっています");
  EXPECT_EQ(fJohoLook(4, l, 5, 6).tip, "選択・合同・展開・ＴＴ授業の割合が多いため入りにくくなっています");
  EXPECT_EQ(fJohoLook(2, l, 5, 6).tip, "");
  // The room tooltip follows result, not the two counts: needed is still 21 against 30 here, yet a
  // result of 1 is enough.
  l.result = 1;
  EXPECT_EQ(fJohoLook(2, l, 5, 6).tip, "配置可能な時間数より登録されている授業が多くあります");
  EXPECT_FALSE(fJohoLook(3, l, 5, 6).setBack);
}

TEST_F(JohoTiles, OnlyTheFirstPagePositionsShowAndASkippedEntryKeepsItsPlace) {
  for (int i = 0; i < 3; ++i) addClass();
  addTeacher();
  gData.KanrenList.assign(6, KanrenRec{});
  const int16_t kinds[] = {0, 1, 1, 1, 4, 1}, index[] = {0, 1, 0, 3, 1, 2};
  for (int i = 1; i <= 5; ++i) gData.KanrenList[i] = {static_cast<int16_t>(i), kinds[i], index[i]};
  KanrenCount = 5;
  ViewGeom g;
  sJohoGeomDefaults(g, 5, 6);
  JohoPage page;
  // Room for two tiles across and two down at a spacing of 1.05 tile sizes, plus one unit to
  // spare, which makes a page of four.
  double w = 60 + 2 * 1000 * 1.05 + 1, h = 820 + 2 * 1400 * 1.05 + 1;
  sJohoPageLayout(page, g, w, h);
  EXPECT_EQ(page.TilePage, 4);
  const auto tiles = fJohoTiles(page, g);
  ASSERT_EQ(tiles.size(), 3u);  // positions 1, 3 and 4; 2 names nothing, 5 is off the page
  EXPECT_EQ(tiles[1].pos, 3);
  EXPECT_EQ(tiles[1].left, 10);
  // Position 2 draws nothing but keeps its cell, so position 3 opens the second row: back at left
  // 10, one spacing of 1470 lower.
  EXPECT_DOUBLE_EQ(tiles[1].top, 1400 * 1.05 + 600);
  EXPECT_EQ(tiles[2].kind, 4);
  // The count is global and would otherwise carry over into later tests.
  KanrenCount = 0;
}

}  // namespace
}  // namespace hm
