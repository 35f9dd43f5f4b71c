// The overview grid's cells, headers, texts and strips, drawn on recording
// surfaces from a small school built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/itte.h"
#include "common/komagrid.h"
#include "common/tiletext.h"
#include "tests/engine/school_builder.h"
#include "tests/views/views_fixture.h"

namespace hm {
namespace {

using namespace school;
using Op = RecordingSurface::Op;

constexpr int32_t kBlack = RGB(0, 0, 0);
using test::kWhite;
constexpr int32_t kGreyDark = RGB(128, 128, 128);
constexpr int32_t kLight = RGB(240, 240, 240);
constexpr int32_t kRedMask = RGB(255, 0, 0);
constexpr int32_t kBlue = RGB(0, 0, 255);

class GridDrawTest : public test::ViewsTest {
protected:
  void SetUp() override {
    ViewsTest::SetUp();
    week(5, 6);
    TimetableData& d = gData;
    for (int i = 1; i <= 6; ++i) d.YoubiLabel[i] = std::string(std::vector<const char*>{"", "月", "火", "水", "木", "金", "土"}[i]);
    for (int p = 1; p <= 6; ++p) d.JigenLabel[p] = std::to_string(p) + "限";
    c1 = named(addClass(10), d.ClassTbl, "1年A組");
    c2 = named(addClass(10), d.ClassTbl, "1年B組");
    r1 = named(addRoom(2), d.RoomTbl, "理科室");
    r2 = named(addRoom(3), d.RoomTbl, "普通教室");
    s1 = named(addSubject(), d.LessonTbl, "数学");
    s2 = named(addSubject(), d.LessonTbl, "英語");
    t1 = named(addTeacher(10), d.TeachTbl, "山田");
    t2 = named(addTeacher(10), d.TeachTbl, "佐藤");
    j1 = addJyugyo(c1, r1, s1, t1, {1, 2});
    d.JyugyoTbl[j1].Jid = "M1A";
    placeJ(j1, 1, 1, 1);
    placeJ(j1, 2, 2, 3);
    g1 = addGroup({row(c1, r2, s2, t2, {1}), row(c2, r2, s1, t1, {1})}, {1});
    d.SJyugyoTbl[g1].Name = "選択A";
    d.SJyugyoTbl[g1].TextA[1] = "E1";
    d.SJyugyoTbl[g1].TextA[2] = "E2";
    placeS(g1, 1, 3, 2);
    rebuild();
    sNarabiSET();
    sSlotNoSET();

    TenallVars& v = gTenall;
    v.Xdiff = 1000;
    v.Ydiff = 600;
    v.aida = 24;
    v.XMAX = 10;
    v.YMAX = 4;
    v.iLcnt = 2;
    v.ViewKind = kTenallClass;
    grid.sRoomRowsSET();
    pic1.FontSize = grid.fStdFont();
    pic2.FontSize = grid.fStdFont();
  }
  template <class Rec>
  static int16_t named(int16_t i, std::vector<Rec>& tbl, const char* name) {
    tbl[i].Name = name;
    return i;
  }
  // Draws one cell afresh and returns what was drawn.
  std::vector<RecordingSurface::Item> cell(int i, int j) {
    pic1.clear();
    grid.Disp1(i, j, 0);
    return pic1.items;
  }
  static std::vector<int> pictures(const std::vector<RecordingSurface::Item>& items) {
    std::vector<int> out;
    for (const auto& it : items)
      if (it.op == Op::Picture) out.push_back(test::stripCellOf(it.picture));
    return out;
  }
  static std::vector<std::string> texts(const std::vector<RecordingSurface::Item>& items) {
    std::vector<std::string> out;
    for (const auto& it : items)
      if (it.op == Op::Text) out.push_back(it.text);
    return out;
  }
  static int countOf(const std::vector<RecordingSurface::Item>& items, Op op, int32_t color, double x1, double y1,
                     double x2, double y2) {
    int n = 0;
    for (const auto& it : items)
      if (it.op == op && it.color == color && std::abs(it.x1 - x1) < 0.01 && std::abs(it.y1 - y1) < 0.01 &&
          std::abs(it.x2 - x2) < 0.01 && std::abs(it.y2 - y2) < 0.01)
        ++n;
    return n;
  }
  // Grid column showing (day, period) in a 5 × 6 week from column 1.
  static int colOf(int day, int period) { return (day - 1) * 6 + period; }

  RecordingSurface pic1{12000, 4000}, pic2{12000, 2500}, pic3{4622, 500};
  TenallGrid grid{gTenall, pic1, pic2, pic3};
  int16_t c1, c2, r1, r2, s1, s2, t1, t2, j1, g1;
};

TEST_F(GridDrawTest, CornerAndColumnHeadersShowDaysPeriodsOrBandNumbers) {
  const auto corner = cell(0, 0);
  ASSERT_EQ(corner.size(), 3u);
  EXPECT_EQ(countOf(corner, Op::BoxFill, kLight, 0, 0, 976, 576), 1);
  EXPECT_EQ(countOf(corner, Op::Box, kGreyDark, 0, 0, 976, 576), 1);
  EXPECT_EQ(countOf(corner, Op::Line, kGreyDark, 0, 0, 976, 576), 1);

  EXPECT_EQ(texts(cell(1, 0)), (std::vector<std::string>{"1限", "月"}));
  EXPECT_EQ(texts(cell(2, 0)), (std::vector<std::string>{"2限"}));
  const auto tue = cell(colOf(2, 1), 0);
  EXPECT_EQ(texts(tue), (std::vector<std::string>{"1限", "火"}));
  const double F = pic1.FontSize, X = colOf(2, 1) * 1000.0;
  for (const auto& it : tue) {
    if (it.op != Op::Text) continue;
    EXPECT_DOUBLE_EQ(it.x1, X + 48);
    EXPECT_DOUBLE_EQ(it.y1, it.text == "火" ? 24 : F * 20 + 48);
  }

  gOpt.OBIFLG = 3;
  EXPECT_EQ(texts(cell(2, 0)), (std::vector<std::string>{"2"}));
  EXPECT_EQ(texts(cell(colOf(2, 1), 0)), (std::vector<std::string>{"7", "帯"}));
  // The first lesson period of a day starting with a swap-source period gets the day label too.
  gOpt.OBIFLG = -4;
  gData.SchoolGrid.at(3, 1) = kSlotSatSource;
  EXPECT_EQ(texts(cell(colOf(3, 2), 0)), (std::vector<std::string>{"2限", "水"}));
}

TEST_F(GridDrawTest, BodyCellsShowTheirStateAndPieceTexts) {
  // Class view, class 1: a single lesson piece on Monday 1.
  auto items = cell(1, 1);
  EXPECT_EQ(pictures(items), std::vector<int>{2});
  for (const auto& it : items)
    if (it.op == Op::Picture) {
      EXPECT_DOUBLE_EQ(it.x1, 1000);
      EXPECT_DOUBLE_EQ(it.y1, 600);
      EXPECT_DOUBLE_EQ(it.x2, 1000 + 0.85 * 24);
      EXPECT_DOUBLE_EQ(it.y2, 600);
    }
  ASSERT_EQ(texts(items), (std::vector<std::string>{"山田", "数学"}));
  std::vector<double> ys;
  for (const auto& it : items) {
    if (it.op != Op::Text) continue;
    ys.push_back(it.y1);
    // On the tile's face, beyond its grey rim.
    EXPECT_DOUBLE_EQ(it.x1, 1000 + fTileRim(1000 + 0.85 * 24));
    EXPECT_EQ(it.color, kBlack);
  }
  EXPECT_EQ(ys, (std::vector<double>{600 + fTileRim(600), 900 + fTileRim(600)}));
  EXPECT_EQ(gTenall.siKind, 1);
  EXPECT_EQ(gTenall.siJyugyo, j1);
  EXPECT_EQ(gTenall.siTeach, t1);

  // Name colours follow their switches.
  gData.UseColorT = 1;
  gData.TeachTbl[t1].Color = RGB(0, 128, 0);
  for (const auto& it : cell(1, 1)) {
    if (it.op == Op::Text && it.text == "山田") {
      EXPECT_EQ(it.color, RGB(0, 128, 0));
    }
  }

  // The block on Tuesday 3-4, a group piece, a free slot and a slot without lessons.
  EXPECT_EQ(pictures(cell(colOf(2, 3), 1)), std::vector<int>{58});
  EXPECT_EQ(pictures(cell(colOf(3, 2), 1)), std::vector<int>{3});
  EXPECT_EQ(texts(cell(colOf(3, 2), 1)), (std::vector<std::string>{"佐藤", "選択A"}));
  EXPECT_EQ(pictures(cell(2, 1)), std::vector<int>{1});
  EXPECT_TRUE(texts(cell(2, 1)).empty());
  gData.ClassTbl[c1].Grid.at(1, 6) = 0;
  EXPECT_EQ(pictures(cell(6, 1)), std::vector<int>{0});

  // Fixed pieces.
  placeJ(j1, 2, 2, 3, true);
  rebuild();
  EXPECT_EQ(pictures(cell(colOf(2, 3), 1)), std::vector<int>{62});

  // Teacher view: a piece on the teacher's own forbidden slot shows the forbidden cell, no texts.
  gTenall.ViewKind = kTenallTeach;
  gData.TeachTbl[t1].Grid.at(1, 1) = kSlotForbidden;
  items = cell(1, t1);
  EXPECT_EQ(pictures(items), std::vector<int>{41});
  EXPECT_TRUE(texts(items).empty());
  // In the teacher view the first line names the class.
  EXPECT_EQ(texts(cell(colOf(2, 3), t1)), (std::vector<std::string>{"1年A組", "数学"}));
  // A group piece shows the member row of the row's teacher.
  EXPECT_EQ(texts(cell(colOf(3, 2), t1)), (std::vector<std::string>{"1年B組", "選択A"}));
}

TEST_F(GridDrawTest, ShownItemsCloseUpFromTheTopInTheirOrder) {
  TenallVars& v = gTenall;
  struct Case {
    std::array<int16_t, 4> boxes;
    int view;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{0, 0, 1, 0}, kTenallClass, {"M1A"}},
      {{1, 0, 1, 0}, kTenallClass, {"山田", "M1A"}},
      {{1, 1, 1, 1}, kTenallClass, {"山田", "数学", "理科室", "M1A"}},
      {{1, 0, 0, 1}, kTenallTeach, {"1年A組", "理科室"}},
  };
  for (const Case& c : cases) {
    v.Check1 = c.boxes;
    v.iLcnt = 0;
    for (int16_t b : c.boxes) v.iLcnt += b;
    v.ViewKind = static_cast<int16_t>(c.view);
    const auto items = cell(1, c.view == kTenallTeach ? t1 : c1);
    EXPECT_EQ(texts(items), c.lines);
    double expectY = 600 + fTileRim(600);
    for (const auto& it : items)
      if (it.op == Op::Text) {
        EXPECT_DOUBLE_EQ(it.y1, expectY);
        expectY += std::nearbyint(600.0 / v.iLcnt);
      }
  }
  // The lesson ID takes its colour from the source the timetable names.
  v.Check1 = {0, 0, 1, 0};
  v.iLcnt = 1;
  v.ViewKind = kTenallClass;
  gData.LessonTbl[s1].Color = RGB(10, 20, 30);
  gData.SJyugyoTbl[g1].Color = RGB(40, 50, 60);
  const std::pair<int, int32_t> sources[] = {{0, kBlack}, {3, RGB(10, 20, 30)}, {4, gData.TeachTbl[t1].Color}};
  for (auto [source, color] : sources) {
    gOpt.JidColorSrc = static_cast<int16_t>(source);
    for (const auto& it : cell(1, c1)) {
      if (it.op != Op::Text) continue;
      EXPECT_EQ(it.color, color) << source;
    }
  }
  gOpt.JidColorSrc = 9;
  for (const auto& it : cell(colOf(3, 2), c1)) {
    if (it.op != Op::Text) continue;
    EXPECT_EQ(it.text, "E1");
    EXPECT_EQ(it.color, RGB(40, 50, 60));
  }
  gOpt.JidColorSrc = 0;
  // Room view: 教室名 shows the class; the lane of a room row is its own occupant.
  v.ViewKind = kTenallRoom;
  v.Check1 = {1, 0, 0, 1};
  v.iLcnt = 2;
  grid.sRoomRowsSET();
  EXPECT_EQ(texts(cell(1, 1)), (std::vector<std::string>{"山田", "1年A組"}));  // 理科室 lane 1
  EXPECT_TRUE(texts(cell(1, 2)).empty());                                       // 理科室 lane 2
}

TEST_F(GridDrawTest, RowHeadersFitNamesAndNumberRoomLanes) {
  TenallVars& v = gTenall;
  v.ViewKind = kTenallTeach;
  const double S = grid.fStdFont(), W = 1000, A = 24;
  const int R = gUi.FontRatio;
  struct Case {
    const char* name;
    double size;
    const char* shown;
  };
  // Beyond six and a half characters the rule's size would run the name into
  // the next cell: it is set smaller, down to the smallest size that is
  // read, and cut beyond it (nine wide characters would need 5.4 points).
  const Case cases[] = {{"山田太", S, "山田太"},
                        {"山田太郎先", R * ((W - A) / 5.5 / 20) / 10, "山田太郎先"},
                        {"山田太郎先生", R * ((W - A) / 6.5 / 20) / 10, "山田太郎先生"},
                        {"山田太郎先生です九", kFitFontFloor, "山田太郎先生"}};
  for (const Case& c : cases) {
    gData.TeachTbl[t1].Name = c.name;
    pic1.FontSize = S;
    bool found = false;
    for (const auto& it : cell(0, t1))
      if (it.op == Op::Text) {
        found = true;
        EXPECT_EQ(it.text, c.shown);
        EXPECT_NEAR(it.fontSize, c.size, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(it.x1, A);
        EXPECT_DOUBLE_EQ(it.y1, 600 + S * 20 + A);
      }
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(pic1.FontSize, S);
  }

  v.ViewKind = kTenallRoom;
  grid.sRoomRowsSET();
  EXPECT_EQ(v.RoomRows[0].Room, 5);  // 2 + 3 lanes
  EXPECT_EQ(texts(cell(0, 1)), std::vector<std::string>{"理科室"});
  EXPECT_EQ(texts(cell(0, 2)), std::vector<std::string>{" (2)"});
  EXPECT_EQ(texts(cell(0, 3)), std::vector<std::string>{"普通教室"});
  EXPECT_EQ(texts(cell(0, 5)), std::vector<std::string>{" (3)"});
  EXPECT_TRUE(cell(0, 6).size() == 2u);  // beyond the rows: only the header fill
}

TEST_F(GridDrawTest, DayEdgesSeparatorAndScrolledPositions) {
  // Monday (odd) has black edges, Tuesday white; Tuesday 1 gets the day line.
  auto mon = cell(1, 1), tue = cell(colOf(2, 1), 1);
  EXPECT_EQ(countOf(mon, Op::Box, kBlack, 1000, 600, 2000, 1200), 1);
  const double X = colOf(2, 1) * 1000.0;
  EXPECT_EQ(countOf(tue, Op::Box, kWhite, X, 600, X + 1000, 1200), 1);
  // The outline lies over the picture.
  int picture = -1, outline = -1;
  for (std::size_t k = 0; k < tue.size(); ++k) {
    if (tue[k].op == Op::Picture) picture = static_cast<int>(k);
    if (tue[k].op == Op::Box && tue[k].color == kWhite) outline = static_cast<int>(k);
  }
  EXPECT_LT(picture, outline);
  EXPECT_EQ(countOf(tue, Op::Line, kBlack, X - 2, 600, X + 2, 1200), 1);
  EXPECT_EQ(countOf(mon, Op::Line, kBlack, 998, 600, 1002, 1200), 0);
  // Xstart 3 draws absolute column 3 at screen column 1; Ystart 2 row 3 at screen row 2.
  gTenall.Xstart = colOf(2, 3);
  gTenall.Ystart = 1;
  EXPECT_EQ(pictures(cell(1, 1)), std::vector<int>{58});
  gTenall.Xstart = 1;
  gTenall.Ystart = 2;
  EXPECT_TRUE(cell(1, 2).size() <= 1u);  // row 3: no such class
  EXPECT_EQ(texts(cell(colOf(3, 2), 1)), (std::vector<std::string>{"山田", "選択A"}));  // class 2's member row
}

TEST_F(GridDrawTest, SeverityFramesFollowTheRatingUnlessSwitchedOff) {
  const int16_t j2 = addJyugyo(c1, r1, s1, t2, {1});
  placeJ(j2, 1, 1, 3);
  rebuild();
  const int32_t yellow = RGB(240, 200, 0), red = RGB(255, 10, 0);
  gOpt.JOHOV = 0;
  gOpt.ONAJI = 0;
  EXPECT_EQ(countOf(cell(1, 1), Op::Box, yellow, 1000, 600, 1986, 1186), 1);
  gOpt.ONAJI = 1;
  auto items = cell(1, 1);
  EXPECT_EQ(countOf(items, Op::Box, red, 1000, 600, 1986, 1186), 1);
  EXPECT_EQ(countOf(items, Op::Box, yellow, 1000, 600, 1986, 1186), 0);
  gOpt.JOHOV = 1;
  items = cell(1, 1);
  EXPECT_EQ(countOf(items, Op::Box, red, 1000, 600, 1986, 1186), 0);
}

TEST_F(GridDrawTest, SeveralEntriesShowBarsAndTheirCount) {
  std::vector<int16_t> extra;
  for (int k = 0; k < 9; ++k) {
    extra.push_back(addJyugyo(c2, r2, s1, t2, {1}));
    placeJ(extra.back(), 1, 4, 1);
  }
  gData.RoomTbl[r2].Syuyou = 10;
  gData.TeachTbl[t2].Syuyou = 10;
  rebuild();
  gOpt.OPTDBLV = 1;
  const double X = colOf(4, 1) * 1000.0, Y = 1200;
  auto items = cell(colOf(4, 1), 2);
  EXPECT_EQ(countOf(items, Op::BoxFill, kBlack, X + 1000 - 24 - 6, Y, X + 1000 + 24, Y + 600), 1);
  EXPECT_EQ(countOf(items, Op::BoxFill, kBlack, X, Y + 600 - 24 - 6, X + 1000 - 24, Y + 600), 1);
  EXPECT_EQ(texts(items).back(), "9");
  // Ten entries, the most a slot holds, read "*".
  placeJ(j1, 1, 4, 1);
  gData.JyugyoTbl[j1].Class = c2;
  rebuild();
  EXPECT_EQ(texts(cell(colOf(4, 1), 2)).back(), "*");
  gOpt.OPTDBLV = 0;
  items = cell(colOf(4, 1), 2);
  EXPECT_EQ(countOf(items, Op::BoxFill, kBlack, X, Y + 600 - 24 - 6, X + 1000 - 24, Y + 600), 0);

  // Room view: both lanes of a room carry the count of the room's slot.
  gOpt.OPTDBLV = 1;
  gTenall.ViewKind = kTenallRoom;
  gData.RoomTbl[r2].Syuyou = 3;
  grid.sRoomRowsSET();
  EXPECT_EQ(texts(cell(colOf(4, 1), 3)).back(), "9");  // 普通教室 lane 1
  EXPECT_EQ(texts(cell(colOf(4, 1), 4)).back(), "9");  // lane 2
}

TEST_F(GridDrawTest, MasksChangeFramesAndTheMarkedPiece) {
  gTenall.ViewKind = kTenallTeach;
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t1].Mask = 1;
  const double X = 2000, Y = t1 * 600.0;
  // The rising diagonal in every body cell of the masked teacher, empty or not, and in its name.
  EXPECT_EQ(countOf(cell(2, t1), Op::Line, kRedMask, X + 1000 + 24, Y, X, Y + 600), 1);
  EXPECT_EQ(countOf(cell(1, t1), Op::Line, kRedMask, 2024, Y, 1000, Y + 600), 1);
  EXPECT_EQ(countOf(cell(0, t1), Op::Line, kRedMask, 1024, Y, 0, Y + 600), 1);
  EXPECT_EQ(countOf(cell(2, t2), Op::Line, kRedMask, X + 1024, t2 * 600.0, X, t2 * 600.0 + 600), 0);
  // A masked subject shows the middle line in every view.
  gOpt.OPTMASKT = 0;
  gOpt.OPTMASKL = 1;
  gData.LessonTbl[s1].Mask = 1;
  gTenall.ViewKind = kTenallClass;
  EXPECT_EQ(countOf(cell(1, 1), Op::Line, kRedMask, 2024, 900, 1000, 900), 1);
  // The proposal mask on a slot: the falling diagonal.
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(1, 2) = 1;
  EXPECT_EQ(countOf(cell(2, 1), Op::Line, kRedMask, 2000, 600, 3024, 1200), 1);

  // The marked piece gets a blue frame in its cells, of its kind only.
  SelInfo.Kind = 1;
  SelInfo.Index = j1;
  SelInfo.FirstKoma = 2;
  EXPECT_EQ(countOf(cell(colOf(2, 3), 1), Op::Box, kBlue, colOf(2, 3) * 1000.0, 600, colOf(2, 3) * 1000.0 + 986, 1186), 1);
  EXPECT_EQ(countOf(cell(1, 1), Op::Box, kBlue, 1000, 600, 1986, 1186), 0);  // another block
  SelInfo.Kind = 2;
  EXPECT_EQ(countOf(cell(colOf(2, 3), 1), Op::Box, kBlue, colOf(2, 3) * 1000.0, 600, colOf(2, 3) * 1000.0 + 986, 1186), 0);
  SelInfo = KomaInfo{};

  // A piece that moved since the remembered undo step: the blue change frame.
  gUndo.ItteView = kItteViewAll;
  sItteStepOpen();
  sItteKiokuJyu(j1);
  placeJ(j1, 1, 1, 5);
  rebuild();
  EXPECT_EQ(countOf(cell(5, 1), Op::Box, kBlue, 5000, 600, 5986, 1186), 1);
  gUndo.ItteView = kItteViewNone;
  EXPECT_EQ(countOf(cell(5, 1), Op::Box, kBlue, 5000, 600, 5986, 1186), 0);
}

TEST_F(GridDrawTest, DragMarksFollowTheGrabbedPieceAndItsVerdicts) {
  TenallVars& v = gTenall;
  GrabInfo.Kind = 1;
  GrabInfo.Index = j1;
  GrabInfo.FirstKoma = 2;
  GrabInfo.Day = 2;
  GrabInfo.Period = 3;
  GrabInfo.Class = c1;
  gRiyuGrid.fill(99);
  gRiyuGrid[slotIndex(1, 2)] = 0;
  gRiyuGrid[slotIndex(1, 3)] = 24;
  TeianMode = 2;
  // No drag has begun: no marks.
  EXPECT_EQ(pictures(cell(2, 1)), std::vector<int>{1});
  v.DragIconSet = true;
  EXPECT_EQ(pictures(cell(2, 1)), (std::vector<int>{1, 10}));
  for (const auto& it : cell(2, 1))
    if (it.op == Op::Picture && test::stripCellOf(it.picture) == 10) {
      EXPECT_DOUBLE_EQ(it.x1, 2000 + 500 + 12);
      EXPECT_DOUBLE_EQ(it.y1, 600 + 300);
      EXPECT_DOUBLE_EQ(it.x2, (24 + 1000) / 2.0 - 1);
      EXPECT_DOUBLE_EQ(it.y2, 300);
    }
  EXPECT_EQ(pictures(cell(3, 1)), (std::vector<int>{1, 22}));
  TeianMode = 1;
  EXPECT_EQ(pictures(cell(3, 1)), (std::vector<int>{1, 25}));
  EXPECT_EQ(gRiyuGrid[slotIndex(1, 3)], 21);
  // The grabbed slot itself: a black frame; every cell of the lesson: the pink frame.
  const double X = colOf(2, 3) * 1000.0;
  auto items = cell(colOf(2, 3), 1);
  EXPECT_EQ(countOf(items, Op::Box, kBlack, X, 600, X + 1000, 1190), 1);
  EXPECT_EQ(countOf(items, Op::Box, RGB(250, 100, 250), X, 600, X + 1000, 1190), 1);
  EXPECT_EQ(countOf(cell(1, 1), Op::Box, RGB(250, 100, 250), 1000, 600, 2000, 1190), 2);  // hit, verdict, hit again
  // Rows of other classes show no verdicts.
  EXPECT_EQ(pictures(cell(2, 2)), std::vector<int>{1});
}

TEST_F(GridDrawTest, DrawingChangesNoTimetableData) {
  const TimetableData& d = gData;
  auto snapshot = [&] {
    std::vector<char> bytes;
    auto add = [&](const void* p, std::size_t n) {
      const char* c = static_cast<const char*>(p);
      bytes.insert(bytes.end(), c, c + n);
    };
    for (const auto* tbl : {&d.KomaSlotC, &d.KomaSlotR, &d.KomaSlotL, &d.KomaSlotT})
      for (const auto& row : *tbl) add(row.data(), sizeof(row));
    for (const auto* tbl : {&d.KomaSlotNoC, &d.KomaSlotNoR, &d.KomaSlotNoL, &d.KomaSlotNoT})
      for (const auto& row : *tbl) add(row.data(), sizeof(row));
    for (int i = 1; i <= d.JyugyoCnt; ++i) add(&d.JyugyoTbl[i].Day, sizeof(d.JyugyoTbl[i].Day) * 3);
    for (int i = 1; i <= d.SJyugyoCnt; ++i) add(&d.SJyugyoTbl[i].Day, sizeof(d.SJyugyoTbl[i].Day) * 3);
    return bytes;
  };
  const auto before = snapshot();
  gOpt.OPTDBLV = 1;
  gOpt.JOHOV = 0;
  for (int view : {kTenallTeach, kTenallClass, kTenallRoom}) {
    gTenall.ViewKind = static_cast<int16_t>(view);
    grid.sGridDisp();
    grid.Disp0(0);
    for (int col = 0; col <= 10; ++col)
      for (int row = 0; row <= 4; ++row) {
        gTenall.iDropCol = static_cast<int16_t>(col);
        gTenall.iDropRow = static_cast<int16_t>(row);
        grid.fPic1TipText();
      }
  }
  EXPECT_EQ(snapshot(), before);
}

// ---------------------------------------------------------------------------
// Remaining-piece strip

class StripTest : public GridDrawTest {};

TEST_F(StripTest, EmptyListSaysNoneAndStartsAtOne) {
  gTenall.Nstart = 7;
  grid.Disp0(0);
  EXPECT_EQ(pic3.texts(), std::vector<std::string>{"なし"});
  EXPECT_EQ(gTenall.Nstart, 1);
}

TEST_F(StripTest, StartIsKeptWithinTheLastFullPage) {
  for (int k = 0; k < 25; ++k) addJyugyo(c2, r2, s2, t2, {1});
  rebuild();
  ASSERT_EQ(gData.NokoriList[0].Idx, 25);
  gTenall.iNokoriDisp = 10;
  struct Case {
    int start, nstartBefore, first;
  };
  for (const Case& c : {Case{16, 1, 16}, Case{17, 1, 16}, Case{0, 20, 16}, Case{3, 1, 3}, Case{-5, 1, 1}}) {
    gTenall.Nstart = static_cast<int16_t>(c.nstartBefore);
    pic3.clear();
    grid.Disp0(c.start);
    EXPECT_EQ(gTenall.Nstart, c.first) << c.start;
    EXPECT_EQ(pic3.itemsOf(Op::Picture).size(), 10u);
  }
}

TEST_F(StripTest, CellsShowIconTextsAndFrames) {
  const int16_t j3 = addJyugyo(c2, r2, s2, t2, {3});
  const int16_t g2 = addGroup({row(c1, r1, s2, t1, {1})}, {1});
  gData.SJyugyoTbl[g2].Name = "選択B";
  gData.TeachTbl[t2].Name = "佐藤五文字";
  rebuild();
  ASSERT_EQ(gData.NokoriList[0].Idx, 2);  // the group first, then the lesson
  grid.Disp0(1);
  const auto pics = pic3.itemsOf(Op::Picture);
  ASSERT_EQ(pics.size(), 2u);
  EXPECT_EQ(test::stripCellOf(pics[0].picture), 3);
  EXPECT_EQ(test::stripCellOf(pics[1].picture), 58);
  const double W = 4622, H = 500, F0 = H / 20 / 3 * 10 / 12;
  EXPECT_DOUBLE_EQ(pics[1].x1, (W + 10) / 10);
  EXPECT_DOUBLE_EQ(pics[1].x2, W / 10 + 10);
  EXPECT_EQ(pic3.texts(), (std::vector<std::string>{"山田", "選択B", "1年A組", "佐藤五", "英語", "1年B組"}));
  // A name too wide for the slot's face at the long-name size, already below
  // the smallest size that is read, is cut at its end instead of set
  // smaller still.
  for (const auto& it : pic3.itemsOf(Op::Text)) {
    if (it.text != "佐藤五") {
      EXPECT_DOUBLE_EQ(it.fontSize, F0) << it.text;
      continue;
    }
    EXPECT_DOUBLE_EQ(it.fontSize, (H / 18 / 3 * 10 / 3) / 5);
    pic3.FontSize = it.fontSize;
    EXPECT_LE(pic3.TextWidth(it.text), W / 10 - 2 * fTileRim(W / 10 + 10) - 2);
  }
  // The marked lesson: cyan, yellow and blue frames in its cell only, not for a group of the same number.
  SelInfo.Kind = 1;
  SelInfo.Index = j3;
  SelInfo.FirstKoma = 1;
  pic3.clear();
  grid.Disp0(1);
  const double x0 = W / 10, x1 = 2 * W / 10;
  EXPECT_EQ(countOf(pic3.items, Op::Box, RGB(0, 255, 255), x0 + 1, 1, x1 - 22, H - 30), 1);
  EXPECT_EQ(countOf(pic3.items, Op::Box, RGB(255, 255, 0), x0 + 4, 4, x1 - 24, H - 32), 1);
  EXPECT_EQ(pic3.itemsOf(Op::Box).size(), 3u);
  // A group entry of the same number and block is another piece.
  ASSERT_EQ(g2, j3);
  SelInfo.Kind = 2;
  pic3.clear();
  grid.Disp0(1);
  EXPECT_EQ(countOf(pic3.items, Op::Box, RGB(0, 255, 255), 1, 1, W / 10 - 22, H - 30), 1);
  EXPECT_EQ(pic3.itemsOf(Op::Box).size(), 3u);
}

TEST_F(StripTest, LastRemovedPieceIsTheHighestUndoStep) {
  for (int k = 0; k < 4; ++k) addJyugyo(c2, r2, s2, t2, {1});
  rebuild();
  auto& l = gData.NokoriList;
  struct Case {
    std::array<int16_t, 4> steps;
    int depth, found;
  };
  for (const Case& c : {Case{{0, 7, 7, 3}, 5, 2}, Case{{0, 0, 0, 0}, 5, 0}, Case{{0, 7, 7, 3}, 0, 0}}) {
    for (int i = 0; i < 4; ++i) l[i + 1].IttePos = c.steps[i];
    gUndo.ItteDepth = c.depth;
    EXPECT_EQ(grid.fNokoriLastFind(), c.found);
  }
  l[0].Idx = 0;
  gUndo.ItteDepth = 5;
  EXPECT_EQ(grid.fNokoriLastFind(), 0);
}

// ---------------------------------------------------------------------------
// Tooltips and the auxiliary strip

TEST_F(GridDrawTest, TooltipsDescribeTheHoveredCell) {
  TenallVars& v = gTenall;
  auto tip = [&](int col, int row) {
    v.iDropCol = static_cast<int16_t>(col);
    v.iDropRow = static_cast<int16_t>(row);
    return grid.fPic1TipText();
  };
  EXPECT_EQ(tip(1, 1), "先生:山田、ｸﾗｽ:1年A組、科目:数学、教室:理科室");
  EXPECT_EQ(tip(1, 0), tip(1, 1));  // the heading row describes the first row
  EXPECT_EQ(tip(2, 1), "");
  gData.ClassTbl[c1].Grid.at(1, 2) = 0;
  EXPECT_EQ(tip(2, 1), "授業なし");
  EXPECT_EQ(tip(0, 1), fClassTipText(c1));
  EXPECT_EQ(tip(3, 9), "");
  // Three pieces in one cell: entry 1 and "、ほか 2".
  for (int k = 0; k < 2; ++k) placeJ(addJyugyo(c1, r2, s2, t2, {1}), 1, 1, 1);
  rebuild();
  EXPECT_EQ(tip(1, 1), "先生:山田、ｸﾗｽ:1年A組、科目:数学、教室:理科室、ほか 2");

  v.ViewKind = kTenallTeach;
  gData.TeachTbl[t1].Grid.at(1, 4) = kSlotForbidden;
  EXPECT_EQ(tip(4, t1), "先生禁制");
  EXPECT_EQ(tip(0, t1), fTeachTipText(t1));
  // A group piece: the hovered teacher's member row, the group's name with the subject.
  EXPECT_EQ(tip(colOf(3, 2), t1), "先生:山田、ｸﾗｽ:1年B組、科目:選択A(数学)、教室:普通教室");

  v.ViewKind = kTenallRoom;
  grid.sRoomRowsSET();
  EXPECT_EQ(tip(0, 1), fRoomTipText(r1));
  // Both member rows use the room: the first lane shows the first, the second the second.
  EXPECT_EQ(tip(colOf(3, 2), 3), "先生:佐藤、ｸﾗｽ:1年A組、科目:選択A(英語)、教室:普通教室、ほか 1");
  EXPECT_EQ(tip(colOf(3, 2), 4), "先生:山田、ｸﾗｽ:1年B組、科目:選択A(数学)、教室:普通教室、ほか 1");
  EXPECT_EQ(tip(colOf(3, 2), 5), "");  // no third occupant
}

TEST_F(GridDrawTest, HoveringBringsTheRelatedRowIntoTheAuxiliaryStrip) {
  TenallVars& v = gTenall;
  auto hover = [&](int col, int row) {
    v.iDropCol = static_cast<int16_t>(col);
    v.iDropRow = static_cast<int16_t>(row);
    pic2.clear();
    grid.fPic1TipText();
  };
  // Class view: the strip shows the hovered piece's teacher.
  hover(1, 1);
  EXPECT_EQ(v.HojoRows[1], t1);
  EXPECT_EQ(v.iLastHojoRow, t1);
  auto names = pic2.texts();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0], "山田");  // the row's name first, then the columns' texts
  // Hovering the same cell again repaints nothing.
  hover(1, 1);
  EXPECT_TRUE(pic2.items.empty());
  // Teacher view: its class.
  v.ViewKind = kTenallTeach;
  hover(1, t1);
  EXPECT_EQ(v.HojoRows[1], c1);
  EXPECT_EQ(pic2.texts()[0], "1年A組");

  // Four lines: the most recent at the top.
  gGrid.DISP2 = 1;
  v.ViewKind = kTenallClass;
  hover(colOf(3, 2), 2);  // class 2's group piece: teacher 1
  hover(colOf(3, 2), 1);  // class 1's: teacher 2
  EXPECT_EQ(v.HojoRows[1], t2);
  EXPECT_EQ(v.HojoRows[2], t1);
  pic2.clear();
  grid.sHojoReDisp(0);
  // Line 2 starts one row lower.
  bool secondLine = false;
  for (const auto& it : pic2.itemsOf(Op::Text))
    if (it.text == "山田" && it.y1 > 600) secondLine = true;
  EXPECT_TRUE(secondLine);
}

TEST_F(GridDrawTest, AuxiliaryStripCellsAndClearing) {
  TenallVars& v = gTenall;
  v.ViewKind = kTenallClass;  // teacher rows
  gOpt.OPTDBLV = 1;
  placeJ(addJyugyo(c2, r2, s2, t1, {1}), 1, 1, 1);
  rebuild();
  pic2.clear();
  grid.Disp2(1, t1);
  EXPECT_EQ(v.HojoRows[1], t1);
  EXPECT_EQ(pictures(pic2.items), std::vector<int>{2});
  EXPECT_EQ(pic2.texts(), (std::vector<std::string>{"1年A組", "数学", "2"}));
  // The first period of a later day gets the day line.
  pic2.clear();
  grid.Disp2(colOf(2, 1), t1);
  const double X = colOf(2, 1) * 1000.0;
  EXPECT_EQ(countOf(pic2.items, Op::Line, kBlack, X - 2, 0, X + 2, 600), 1);
  // A masked teacher's line carries the diagonal in every cell while the grid lists classes.
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t1].Mask = 1;
  pic2.clear();
  grid.Disp2(2, t1);
  EXPECT_EQ(countOf(pic2.items, Op::Line, kRedMask, 3024, 0, 2000, 600), 1);
  v.ViewKind = kTenallRoom;
  pic2.clear();
  grid.Disp2(2, t1);
  EXPECT_EQ(countOf(pic2.items, Op::Line, kRedMask, 3024, 0, 2000, 600), 0);
  // Row 0 clears the whole strip.
  pic2.clear();
  grid.Disp2(3, 0);
  ASSERT_EQ(pic2.items.size(), 1u);
  EXPECT_EQ(pic2.items[0].op, Op::Cls);
}

}  // namespace
}  // namespace hm
