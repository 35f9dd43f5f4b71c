// The week grid of the class and subject sheets on the recording surface:
// images by mode and KomaStat, mask lines, the order of the frames, the
// collision marks and a lesson group's member names; then the headers.
#include "master/sheetdraw.h"

#include <gtest/gtest.h>

#include <map>

#include "common/globals.h"
#include "common/itte.h"
#include "platform/qt/icon_strip.h"
#include "platform/text.h"
#include "tests/engine/school_builder.h"
#include "tests/master/master_fixture.h"

namespace hm {
namespace {

using namespace school;
using Op = RecordingSurface::Op;

// The sheets are drawn on a surface that records each picture, line, box and text in drawing
// order, and the tests check that list instead of pixels. SetUp makes one class, room and subject
// and ten teachers; a test then places pieces, calls rebuild() and draws, since a drawing made
// earlier would show the old grid. Options in gOpt and the undo state in gUndo steer the marks and
// frames, so they are set before the drawing they concern. Colours hold red in the low byte and
// blue in the high one.
constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kMagenta = 0xF000FF;

class SheetDraw : public test::MasterTest {
protected:
  void SetUp() override {
    MasterTest::SetUp();
    c = addClass(), r = addRoom(), l = addSubject();
    // Teachers 1 to 10 are named A to J, so a letter in the recorded texts tells which teacher was
    // drawn.
    for (int i = 0; i < 10; ++i) gData.TeachTbl[addTeacher()].Name = std::string(1, char('A' + i));
    gData.LessonTbl[l].Name = "国語";
  }
  // Draws on a new surface each time, so no items of an earlier drawing are mixed in. Left at 0,
  // the hover values name no piece.
  RecordingSurface draw(SheetKind k, int rec, bool adjust, int16_t hoverNo = 0, int16_t hoverKind = 0) {
    RecordingSurface s(3980, 2720);
    SheetPaint p;
    p.kind = k;
    p.rec = rec;
    p.adjust = adjust;
    p.cellFont = 8;
    p.hoverNo = hoverNo;
    p.hoverKind = hoverKind;
    sSheetGridDraw(s, p);
    return s;
  }
  // Turns a recorded picture back into its number in the icon strip by comparing the images; -1
  // means that none of the 64 matches.
  static int cellOf(const QImage& img) {
    for (int n = 0; n < 64; ++n)
      if (fPicClip1().GraphicCell(n) == img) return n;
    return -1;
  }
  int c = 0, r = 0, l = 0;
};

TEST_F(SheetDraw, ImagesByModeAndState) {
  gData.ClassTbl[c].Grid.at(1, 2) = 0;
  gData.LessonTbl[l].Grid.at(1, 2) = 90;
  const int single = addJyugyo(c, r, l, 1, {1});
  const int block = addJyugyo(c, r, l, 2, {2});
  const int g = addGroup({row(c, r, l, 3, {1})}, {1});
  placeJ(single, 1, 2, 1, true);
  placeJ(block, 1, 3, 1);
  placeS(g, 1, 4, 1);
  rebuild();
  RecordingSurface set = draw(SheetKind::Class, c, false);
  const auto pics = set.itemsOf(Op::Picture);
  ASSERT_EQ(pics.size(), 30u);  // 5 days × 6 periods, nothing else
  // One item besides the 30 pictures is recorded, so the setting mode draws no text or marks for
  // the placed pieces.
  EXPECT_EQ(set.items.size(), 31u);
  EXPECT_EQ(cellOf(pics[0].picture), 1);
  EXPECT_EQ(cellOf(pics[1].picture), 0);
  // Pictures come day by day with six periods each: day d, period p has index (d - 1) * 6 + p - 1.
  // Day 2, period 1 is 6, the two-period block on day 3 is 12 and 13, and the group on day 4 is
  // 18.
  const auto adj = draw(SheetKind::Class, c, true).itemsOf(Op::Picture);
  EXPECT_EQ((std::vector<int>{cellOf(adj[6].picture), cellOf(adj[12].picture), cellOf(adj[13].picture),
                              cellOf(adj[18].picture)}),
            (std::vector<int>{6, 58, 58, 3}));
  // Index 1 is day 1, period 2, where the class grid holds 0 and the subject grid 90; the image
  // shows which of the two grids the sheet read.
  EXPECT_EQ(cellOf(draw(SheetKind::Lesson, l, false).itemsOf(Op::Picture)[1].picture), 33);
  // Geometry: cell (2, 1) at (ColW + 10, 10), stretched to KomaW + 20.
  const SheetGeom geo = fSheetGeom(SheetKind::Class, 3980, 2720, 5, 6);
  EXPECT_DOUBLE_EQ(adj[6].x1, geo.ColW + 10);
  EXPECT_DOUBLE_EQ(adj[6].x2, geo.KomaW + 20);
}

TEST_F(SheetDraw, MasksThenChangeSeverityAndHoverFrames) {
  const int j = addJyugyo(c, r, l, 1, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  gUndo.ItteMode = 1;
  gUndo.ItteView = 2;
  sItteStepOpen();
  // The lesson is recorded in the open step before it moves from day 1 to day 2; recorded after
  // the move, its old place would be lost and no change could be marked.
  sItteKiokuJyu(j);
  placeJ(j, 1, 2, 1);
  rebuild();
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 1) = 1;
  gOpt.JOHOV = 0;
  RecordingSurface s = draw(SheetKind::Class, c, true, int16_t(j), 1);
  std::vector<std::pair<Op, int32_t>> order;
  bool cell = false;
  for (const auto& it : s.items) {
    // A picture opens each cell, so the lines and boxes after it belong to that cell until the
    // next picture. The limits pick out day 2, period 1.
    if (it.op == Op::Picture) cell = it.x1 > 500 && it.x1 < 1000 && it.y1 < 100;
    else if (cell && (it.op == Op::Line || it.op == Op::Box)) order.push_back({it.op, it.color});
  }
  ASSERT_GE(order.size(), 3u);
  // Later items cover earlier ones: the mask line lies lowest, the change frame above it and the
  // hover frame on top.
  EXPECT_EQ(order.front(), std::make_pair(Op::Line, kRed));
  EXPECT_EQ(order[1], std::make_pair(Op::Box, kBlue));
  EXPECT_EQ(order.back(), std::make_pair(Op::Box, kMagenta));
  // The subject sheet draws no severity and no hover frame.
  for (const auto& it : draw(SheetKind::Lesson, l, true, int16_t(j), 1).itemsOf(Op::Box))
    EXPECT_EQ(it.color, kBlue);
}

TEST_F(SheetDraw, CollisionMarksByOption) {
  // Three pieces at (2, 1), seven at (1, 1).
  for (int t = 1; t <= 10; ++t) placeJ(addJyugyo(c, r, l, t, {1}), 1, t <= 3 ? 2 : 1, 1);
  rebuild();
  // Sets the option, draws again and keeps only the texts that can be marks, with their sizes. The
  // option stays set after the call.
  auto marks = [&](int16_t dblv) {
    gOpt.OPTDBLV = dblv;
    std::vector<std::pair<std::string, double>> out;
    for (const auto& it : draw(SheetKind::Class, c, true).itemsOf(Op::Text))
      if (it.text == " 3" || it.text == " 7" || it.text == "*" || it.text == "10") out.push_back({it.text, it.fontSize});
    return out;
  };
  // Day 1 is drawn before day 2, so 7 comes before 3. Option 0 sets the marks at 0.6 of the cell
  // font, option 1 at its full size.
  EXPECT_EQ(marks(0), (std::vector<std::pair<std::string, double>>{{" 7", 8 * 0.6}, {" 3", 8 * 0.6}}));
  EXPECT_EQ(marks(1), (std::vector<std::pair<std::string, double>>{{" 7", 8}, {" 3", 8}}));
  // This drawing still uses option 1, set by the marks() call before it.
  EXPECT_EQ(draw(SheetKind::Class, c, true).itemsOf(Op::BoxFill).size(), 4u);
  // Moves the three lessons of day 2 to day 1, which then holds 10. For two digits option 1 shows
  // a star, while option 0 still writes the number.
  for (int t = 1; t <= 3; ++t) placeJ(t, 1, 1, 1);
  rebuild();
  EXPECT_EQ(marks(1), (std::vector<std::pair<std::string, double>>{{"*", 8}}));
  EXPECT_EQ(marks(0), (std::vector<std::pair<std::string, double>>{{"10", 8 * 0.6}}));
}

TEST_F(SheetDraw, GroupCellNamesItsTeachersAndTheSubjectSheetItsClass) {
  // Three rows of the same class in one slot, with the teachers A, B and C: the cell names the
  // first two and puts 他 for the third.
  const int g = addGroup({row(c, r, l, 1, {1}), row(c, r, l, 2, {1}), row(c, r, l, 3, {1})}, {1});
  gData.SJyugyoTbl[g].Name = "選択A";
  placeS(g, 1, 1, 1);
  const int j = addJyugyo(c, r, l, 4, {1});
  placeJ(j, 1, 2, 1);
  gData.ClassTbl[c].Name = "1組";
  rebuild();
  const auto texts = draw(SheetKind::Class, c, true).texts();
  // Each member row of the class is an entry of the slot: a mark of 3.
  EXPECT_EQ(texts, (std::vector<std::string>{"選択A", "A", ",", "B", ",", "他", " 3", "国語", "D"}));
  EXPECT_EQ(draw(SheetKind::Lesson, l, true).texts(),
            (std::vector<std::string>{"選択A", "A", ",", "B", ",", "他", " 3", "1組", "D"}));
}

// A second line wider than its tile is set smaller only down to the size
// that is still read; beyond it a member list keeps its first name and
// ",他", a name is cut at its end. Both stay on the tile.
TEST_F(SheetDraw, ASecondLineTooWideIsShortenedNotSetBelowTheSmallestSize) {
  gData.TeachTbl[1].Name = "佐藤";
  gData.TeachTbl[2].Name = "鈴木";
  gData.TeachTbl[3].Name = "高橋";
  gData.TeachTbl[4].Name = "長谷川左衛門太郎";
  const int g = addGroup({row(c, r, l, 1, {1}), row(c, r, l, 2, {1}), row(c, r, l, 3, {1})}, {1});
  gData.SJyugyoTbl[g].Name = "選択A";
  placeS(g, 1, 1, 1);
  placeJ(addJyugyo(c, r, l, 4, {1}), 1, 2, 1);
  rebuild();
  const RecordingSurface s = draw(SheetKind::Class, c, true);
  const SheetGeom geo = fSheetGeom(SheetKind::Class, 3980, 2720, 5, 6);
  struct Line {
    std::string text;
    double font = 0, right = 0;
  };
  // The texts of each day's second line, joined, in the smallest size used.
  std::map<int, Line> second;
  for (const auto& it : s.itemsOf(Op::Text)) {
    // Drops the first line of each tile, which lies above 150, and the collision mark, leaving the
    // second line.
    if (it.y1 < 150 || it.text == " 3") continue;
    const int day = static_cast<int>(it.x1 / geo.ColW) + 1;
    Line& line = second[day];
    line.text += it.text;
    line.font = line.font == 0 ? it.fontSize : std::min(line.font, it.fontSize);
    // Reckons each character as 20 units per point: 佐藤 at size 8 spans 2 * 8 * 20 = 320. The last
    // text of a line leaves its right end here.
    line.right = it.x1 + Len(it.text) * it.fontSize * 20;
  }
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1].text, "佐藤,他");
  // A kanji takes three bytes in UTF-8, so nine bytes are the first three characters.
  EXPECT_EQ(second[2].text.substr(0, 3 * 3), "長谷川");
  EXPECT_LT(Len(second[2].text), Len("長谷川左衛門太郎"));
  for (const auto& [day, line] : second) {
    SCOPED_TRACE(line.text);
    EXPECT_GE(line.font, kFitFontFloor);
    EXPECT_LE(line.right, day * geo.ColW + 10);
  }
}

TEST_F(SheetDraw, HeadersLabelDaysAndPeriods) {
  week(3, 3);
  TimetableData& d = gData;
  d.YoubiLabel[1] = "月曜";
  d.YoubiLabel[2] = "第二日";
  d.YoubiLabel[3] = "水";
  d.JigenLabel[1] = "朝学";
  d.JigenLabel[2] = "１限";
  d.JigenLabel[3] = "3";
  RecordingSurface y(3000, 140);
  sSheetDayHeadDraw(y);
  // The two-character label 月曜 is cut to its first character, while 第二日 stays whole.
  EXPECT_EQ(y.texts(), (std::vector<std::string>{"月", "第二日", "水"}));
  RecordingSurface j(140, 3000);
  sSheetPeriodHeadDraw(j);
  // 朝学 is cut to one character too, but １限 is drawn as two separate texts.
  EXPECT_EQ(j.texts(), (std::vector<std::string>{"朝", "１", "限", "3"}));
  gOpt.OBIFLG = 1;
  // The surface goes on collecting, so without clearing it the day labels drawn before would still
  // be found.
  y.clear();
  sSheetDayHeadDraw(y);
  EXPECT_TRUE(y.texts().empty());
  j.clear();
  sSheetPeriodHeadDraw(j);
  // With the option set the period head counts from 1 and leaves the labels aside, whereas the day
  // head writes nothing.
  EXPECT_EQ(j.texts(), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace hm
