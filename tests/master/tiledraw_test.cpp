// One tile drawn on the recording surface: the attribute and condition views
// with their totals, and the week grid's cells.
#include "master/tiledraw.h"

#include <gtest/gtest.h>

#include <set>

#include "common/edition.h"
#include "common/globals.h"
#include "tests/engine/school_builder.h"
#include "tests/master/master_fixture.h"

namespace hm {
namespace {

using namespace school;

// Draws single tiles onto a recording surface and checks the recorded texts, colours and pictures
// instead of pixels. The school builder adds the records, rebuild() follows once lessons are in,
// and draw() paints one record with the geometry from page() and returns its texts in drawing
// order. What a tile shows also depends on flags in the globals gUi, gData and gEdition, so a test
// sets them before the draw that relies on them.
constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000;

class TileDraw : public test::MasterTest {
protected:
  // Days and periods are read from gData at each call, so the layout follows the school as it
  // stands then. The 650 by 910 tile size has to match the recording surface the tile is drawn on.
  TilePage page() {
    TilePage pg;
    double w = 5796, h = 4068;
    sTilePageLayout(pg, w, h, 650, 910, gData.Nissuu, gData.Jigensuu, 10);
    return pg;
  }
  // The texts drawn, with their colours.
  std::vector<std::pair<std::string, int32_t>> draw(TileKind k, int i, bool cond = false) {
    RecordingSurface s(650, 910);
    sTileDraw(s, k, i, page(), cond);
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& it : s.itemsOf(RecordingSurface::Op::Text)) out.push_back({it.text, it.color});
    return out;
  }
  // Compares the whole text, so leading spaces count, as in " 28 H". A missing text fails the test
  // without stopping it, and the -2 returned matches none of the colours expected here.
  static int32_t colorOf(const std::vector<std::pair<std::string, int32_t>>& rows, const std::string& text) {
    for (const auto& [t, c] : rows)
      if (t == text) return c;
    ADD_FAILURE() << "no text " << text;
    return -2;
  }
};

// The class's 28 lesson hours are held against its open slots, 5 days of 6 periods. With none
// closed, 28 is below 30 and the total is blue; with 2 closed, 28 equals 28 and the class's own
// colour stays; with 3 closed, 28 exceeds 27 and it turns red.
TEST_F(TileDraw, ClassTotalIsRedAboveBlueBelowElsePen) {
  const int16_t c = addClass();
  addRoom();
  addSubject();
  addTeacher();
  addJyugyo(c, 1, 1, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  rebuild();
  gUi.ZokuseiC = 1;
  gData.UseColorC = 1;
  gData.ClassTbl[c].Color = 0x008000;
  struct Case {
    int closed;  // slots of the class taken away from 30
    int32_t color;
  };
  for (const Case& k : {Case{0, kBlue}, Case{2, 0x008000}, Case{3, kRed}}) {
    // Starting from the school's grid again keeps the closures of one case from adding to those of
    // the next.
    gData.ClassTbl[c].Grid = gData.SchoolGrid;
    for (int p = 1; p <= k.closed; ++p) gData.ClassTbl[c].Grid.at(5, p) = 0;
    const auto rows = draw(TileKind::Class, c);
    EXPECT_EQ(colorOf(rows, " 28 H"), k.color) << k.closed;
  }
}

TEST_F(TileDraw, TeacherViewsWriteTheirConditionsAndFormB) {
  const int16_t t = addTeacher();
  addClass();
  addRoom();
  addSubject();
  TeachRec& r = gData.TeachTbl[t];
  r.Name = "山田";
  r.MinFree = 2;
  r.DayMax = 5;
  r.Hijoukin = "非常勤";
  addJyugyo(1, 1, 1, t, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  // Six group hours beside the 20 lesson hours above: the total must name both parts, 26h (20+6).
  const int16_t g = addGroup({row(1, 1, 1, t, {1, 2, 3, 4, 5, 6})}, {1, 1, 1, 1, 1, 1});
  (void)g;
  rebuild();
  gUi.ZokuseiT = 1;
  std::vector<std::string> texts;
  for (const auto& [text, c] : draw(TileKind::Teacher, t, true)) texts.push_back(text);
  // Comparing the full list also fixes the order of the lines and rules out extra ones.
  EXPECT_EQ(texts, (std::vector<std::string>{"山田", "非常勤", "１日に 2ｈは空ける", "１日 5 ｈまで", "授業時数",
                                             "26h (20+6)"}));
  // MinFree is still 2 here, so the third line shows which of the two conditions takes precedence.
  // r refers to the stored record, so the next draw sees the change.
  r.NoBreak = 1;
  texts.clear();
  for (const auto& [text, c] : draw(TileKind::Teacher, t, true)) texts.push_back(text);
  EXPECT_EQ(texts[2], "休憩不要") << "no break wins over the free periods";

  texts.clear();
  for (const auto& [text, c] : draw(TileKind::Teacher, t, false)) texts.push_back(text);
  EXPECT_EQ(texts.back(), "担任なし") << "the attribute view has no total";
}

TEST_F(TileDraw, HomeroomTeachersOnThreeLinesAndUnsetAsMissing) {
  const int16_t c = addClass();
  gUi.ZokuseiC = 1;
  gData.ClassTbl[c].Tannin = "甲、乙、丙、丁";
  std::vector<std::string> texts;
  for (const auto& [text, col] : draw(TileKind::Class, c)) texts.push_back(text);
  // The third line takes all the names left over: of four, 乙 stands alone and 丙、丁 share a line.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "丙、丁"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "乙"), texts.end());
  gData.ClassTbl[c].Tannin = "";
  texts.clear();
  for (const auto& [text, col] : draw(TileKind::Class, c)) texts.push_back(text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "未設定"), texts.end());
}

TEST_F(TileDraw, SubjectUsedRoomReadsHomeRoomWithoutWriting) {
  const int16_t l = addSubject();
  addRoom();
  gData.RoomTbl[1].Name = "理科室";
  gUi.ZokuseiL = 1;
  // Room 1 is the one added above; 0 means no room set and 7 points past it. Both must read as the
  // ordinary classroom without the index being corrected in the record.
  for (int16_t used : {0, 1, 7}) {
    gData.LessonTbl[l].UseRoom = used;
    const auto rows = draw(TileKind::Subject, l);
    const std::string shown = used == 1 ? "理科室" : "普通教室";
    EXPECT_EQ(colorOf(rows, shown), 0);
    EXPECT_EQ(gData.LessonTbl[l].UseRoom, used) << "painting leaves the record alone";
  }
  // Drawing must not leave an undo step behind either.
  EXPECT_EQ(gUndo.ItteStep, 0);
}

TEST_F(TileDraw, GridCellsFollowCodesAndTheFirstPiece) {
  const int16_t t = addTeacher();
  addClass();
  addRoom();
  addSubject();
  gData.TeachTbl[t].Grid.at(1, 2) = 90;
  gData.TeachTbl[t].Grid.at(1, 3) = 99;
  // A two-period block followed by a single period. The block goes to day 2 from period 1, so it
  // covers periods 1 and 2 there; the single one is placed by index 3 on day 3.
  const int16_t j = addJyugyo(1, 1, 1, t, {2, 1});
  placeJ(j, 1, 2, 1);
  placeJ(j, 3, 3, 1, true);
  rebuild();
  RecordingSurface s(650, 910);
  const TilePage pg = page();
  sTileDraw(s, TileKind::Teacher, t, pg, false);
  const auto pics = s.itemsOf(RecordingSurface::Op::Picture);
  // Has to stop the test on a mismatch, because cellAt indexes the list unchecked.
  ASSERT_EQ(pics.size(), 30u);
  // Pictures come day by day, six periods each: day 3, period 1 is (3 - 1) * 6 + 0 = 12.
  auto cellAt = [&](int day, int p) { return test::stripCellOf(pics[(day - 1) * 6 + (p - 1)].picture); };
  EXPECT_EQ(cellAt(1, 1), 1);
  EXPECT_EQ(cellAt(1, 2), 41);
  EXPECT_EQ(cellAt(1, 3), 49);
  EXPECT_EQ(cellAt(2, 1), 58) << "a block shows the block image";
  EXPECT_EQ(cellAt(2, 2), 58);
  EXPECT_EQ(cellAt(3, 1), 6);
  // Index 1 is day 1, period 2, so the cell stays in the first column and lies below the one for
  // period 1.
  EXPECT_DOUBLE_EQ(pics[1].x1, 10);
  EXPECT_DOUBLE_EQ(pics[1].y1, 123 + 10 + 150);
  EXPECT_DOUBLE_EQ(pics[1].x2, 104);
  // The same code 90 gave cell 41 on the teacher tile above: the cell depends on the kind of tile
  // as well as on the code.
  EXPECT_EQ(fTileCell(TileKind::Subject, 90, 0), 33);
  EXPECT_EQ(fTileCell(TileKind::Class, 90, 0), 90) << "beyond the strip: a blank cell";
}

// The band-slide tool's attribute lines beside the builder's marks.
TEST_F(TileDraw, ToolWritesItsOwnAttributeLines) {
  const int16_t c = addClass();
  gData.ClassTbl[c].Name = "1組";
  gData.ClassTbl[c].Tannin = "山田";
  const int16_t l = addSubject();
  gData.LessonTbl[l].Name = "国語";
  gData.LessonTbl[l].NoCount = 1;
  gData.LessonTbl[l].TwoPerDay = 1;
  const int16_t t = addTeacher();
  gData.TeachTbl[t].Name = "山田";
  gData.TeachTbl[t].Renzoku = 1;
  rebuild();
  gUi.ZokuseiC = gUi.ZokuseiL = gUi.ZokuseiT = 1;
  auto texts = [&](TileKind k, int i) {
    std::set<std::string> out;
    for (const auto& [text, colour] : draw(k, i)) out.insert(text);
    return out;
  };
  struct Case {
    TileKind kind;
    int rec;
    // A text listed here must appear in its own edition and be absent from the other, down to the
    // case of the unit, " 0 H" against " 0 h". An empty list leaves that direction unchecked.
    std::vector<std::string> tool, builder;  // each edition's own texts
  } cases[] = {
      {TileKind::Class, c, {"担任："}, {}},
      {TileKind::Subject, l, {"使用教室：", "授業にカウントしない", "１日に２時限まで配置", "授業時数：", " 0 H"},
       {"教室：", "ＮＣ", "２時限可", "授業 ", " 0 h"}},
      {TileKind::Teacher, t, {" 連続可", "授業時数：", " 0 H"}, {}},
  };
  for (const Case& k : cases) {
    gEdition.tool = true;
    const std::set<std::string> tool = texts(k.kind, k.rec);
    gEdition.tool = false;
    const std::set<std::string> builder = texts(k.kind, k.rec);
    for (const std::string& s : k.tool) {
      EXPECT_TRUE(tool.count(s)) << s;
      EXPECT_FALSE(builder.count(s)) << s;
    }
    for (const std::string& s : k.builder) {
      EXPECT_TRUE(builder.count(s)) << s;
      EXPECT_FALSE(tool.count(s)) << s;
    }
  }
  // The edition is global, so it is put back for the tests that run after this one.
  gEdition = Edition{};
}

}  // namespace
}  // namespace hm
