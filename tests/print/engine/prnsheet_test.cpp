#include "print/engine/prnsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "common/komagrid.h"
#include "print/engine/prnjikan.h"
#include "print/engine/prnoutput.h"
#include "platform/text_fit.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnSheetTest : public PrnEngineTest {
protected:
  // A printer page and a target of the same scale, margins as prnPageSet sets them.
  void pageOf(double w, double h) {
    prn.page.setSize(w, h, w + 900, h + 900);
    target.setSize(w, h, w + 900, h + 900);
    target.ScaleTop = -567;
    target.ScaleLeft = -850.5;
  }
  struct Placed {
    int16_t result;
    int32_t x, y;
    int16_t pageStart;
  };
  // Places sheets 1..n; each sheet is drawn to depth below its corner.
  std::vector<Placed> place(int n, int k, double depth) {
    gPrnSet.Pagesizeflg2 = static_cast<int16_t>(k);
    std::vector<Placed> out;
    PrnSheetPos pos;
    for (int i = 1; i <= n; ++i) {
      const int16_t rc = prnSheetNext(target, 1, i, pos);
      out.push_back({rc, pos.x0, pos.y0, pos.pageStart});
      if (rc != 1) break;
      target.CurrentY = pos.y0 + depth;
    }
    return out;
  }
  int newPages() const {
    return static_cast<int>(std::count_if(target.items.begin(), target.items.end(), [](const auto& it) {
      return it.op == RecordingPrintTarget::Op::NewPage;
    }));
  }
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
    gPrnRun.RowHeight = 200;
    gPrnRun.ColUnit = 200;
    gPrnRun.DayCols = 5;
    gPrnRun.PeriodRows = 6;
  }
  RecordingPrintTarget target;
};

TEST_F(PrnSheetTest, FourOnALandscapePage) {
  pageOf(16000, 11000);
  const auto p = place(5, 4, 11000 / 2 - 300);
  ASSERT_EQ(p.size(), 5u);
  const std::pair<int, int> want[] = {{0, 0}, {8000, 0}, {0, 5700}, {8000, 5700}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p[i].result, 1) << i + 1;
    EXPECT_EQ(std::make_pair(p[i].x, p[i].y), want[i]) << "sheet " << i + 1;
  }
  EXPECT_EQ(p[3].pageStart, 1);
  EXPECT_EQ(p[4].pageStart, 0);
  EXPECT_EQ(newPages(), 1);
  EXPECT_EQ(gPrnRun.PageNo, 2);
}

TEST_F(PrnSheetTest, SixOnAPortraitPageAndEightOnALandscapeOne) {
  pageOf(11000, 16000);
  auto p = place(7, 6, 16000 / 3 - 300);
  const std::pair<int, int> six[] = {{0, 0}, {5500, 0}, {0, 5333}, {5500, 5333}, {0, 10667}, {5500, 10667}, {0, 0}};
  ASSERT_EQ(p.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(std::make_pair(p[i].x, p[i].y), six[i]) << "sheet " << i + 1;
  EXPECT_EQ(newPages(), 1);

  target.items.clear();
  pageOf(16000, 11000);
  gPrnRun.ColUnit = 100;  // eight fitted sheets are narrow
  p = place(9, 8, 11000 / 2 - 300);
  const std::pair<int, int> eight[] = {{0, 0},    {4000, 0},    {8000, 0},     {12000, 0}, {0, 5700},
                                       {4000, 5700}, {8000, 5700}, {12000, 5700}, {0, 0}};
  ASSERT_EQ(p.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(std::make_pair(p[i].x, p[i].y), eight[i]) << "sheet " << i + 1;
  EXPECT_EQ(newPages(), 1);
}

TEST_F(PrnSheetTest, FreeLayoutFillsRowsAndPages) {
  pageOf(11000, 16000);  // room for two sheets across (4480 twips a sheet)
  const auto p = place(3, 0, 2700);
  EXPECT_EQ(std::make_pair(p[1].x, p[1].y), std::make_pair(4480, 0));
  EXPECT_EQ(std::make_pair(p[2].x, p[2].y), std::make_pair(0, 2900));  // CurrentY + one row
  EXPECT_EQ(newPages(), 0);

  // Neither to the right nor below: a new page, with the memo first.
  gPrnSet.CMTFlg = 1;
  gPrnSet.CMTTEXT = "memo";
  PrnSheetPos pos;
  pos.started = 1;
  pos.x0 = 4480;
  pos.y0 = 11600;
  target.CurrentY = 14300;
  EXPECT_EQ(prnSheetNext(target, 1, 11, pos), 1);
  EXPECT_EQ(std::make_pair(pos.x0, pos.y0), std::make_pair(0, 0));
  EXPECT_EQ(pos.pageStart, 0);
  EXPECT_EQ(newPages(), 1);
  EXPECT_EQ(target.texts().back(), "memo");

  // In a preview the page wanted ends the run.
  gPrnRun.Mode = kPrnToPreview;
  gPrnRun.PageNo = 1;
  gPrnRun.WantedPage = 1;
  pos.x0 = 4480;
  target.CurrentY = 14300;
  EXPECT_EQ(prnSheetNext(target, 1, 12, pos), 0);
  EXPECT_EQ(gPrnRun.LastPage, 2);
}

TEST_F(PrnSheetTest, AFailedSetUpKeepsTheLayoutCode) {
  gPrnSet.Pagesizeflg = 1;
  gPrnSet.NumPerPage = 4;
  gPrnSet.Pagesizeflg2 = 6;
  RecordingPrintTarget dead;
  dead.failing = true;
  prnSheetPageSet(dead, 0);
  EXPECT_EQ(gPrnSet.Pagesizeflg2, 6);
  prnSheetPageSet(target, 0);  // no item lines: sized as one, no division by zero
  EXPECT_EQ(gPrnSet.Pagesizeflg2, 4);
  EXPECT_GT(gPrnRun.RowHeight, 0);
  gPrnSet.Pagesizeflg = 0;
  prnSheetPageSet(target, 2);
  EXPECT_EQ(gPrnSet.Pagesizeflg2, 0);
  EXPECT_EQ(gPrnRun.FitSize, gPrnSet.FontSize);
}

// Sheets drawn whole on a small school: 5 days of 6 periods.
class PrnJikanTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
    const char* days[] = {"月", "火", "水", "木", "金"};
    for (int d = 1; d <= 5; ++d) gData.YoubiLabel[d] = days[d - 1];
    for (int p = 1; p <= 6; ++p) gData.JigenLabel[p] = std::to_string(p);
    cls = b.addClass();
    gData.ClassTbl[cls].Name = "1-1";
    room = b.addRoom();
    gData.RoomTbl[room].Name = "理科室";
    const int16_t l = b.addSubject(), free = b.addSubject();
    gData.LessonTbl[l].Name = "国語";
    gData.LessonTbl[free].Name = "学活";
    gData.LessonTbl[free].NoCount = 1;
    tea = b.addTeacher();
    gData.TeachTbl[tea].Name = "山田";
    const int16_t j = b.addLesson(cls, room, l, tea, std::vector<int>(22, 1));
    gData.JyugyoTbl[j].Jid = "K1";
    for (int k = 1; k <= 22; ++k) b.placeJ(j, k, (k - 1) / 6 + 1, (k - 1) % 6 + 1);
    const int16_t j2 = b.addLesson(cls, room, free, tea, {1, 1});
    b.placeJ(j2, 1, 5, 5);
    b.placeJ(j2, 2, 5, 6);
    sKomaGridSET();
    gPrnRun.TargetList[kPrnTeach] = {1, tea};
    gPrnRun.TargetList[kPrnClass] = {1, cls};
    gPrnRun.Mode = kPrnToPreview;
    gPrnRun.WantedPage = 1;
    gPrnRun.PageTitle = "2年( 未保存 )";
  }
  std::vector<std::string> texts() const { return prn.page.texts(); }
  bool has(const std::string& s) const {
    const auto t = texts();
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  int16_t cls = 0, room = 0, tea = 0;
};

TEST_F(PrnJikanTest, TeacherAndClassSheetsWithTheirTotals) {
  gPrnSet.Letters = 4;  // 4 × 5 days leaves room for the kind title
  prnTeaJikan(prn.page, 1);
  EXPECT_TRUE(has("<先生の時間割>"));
  EXPECT_TRUE(has("先生名  "));
  EXPECT_TRUE(has("山田"));
  EXPECT_TRUE(has("国語"));
  EXPECT_TRUE(has("K1"));
  EXPECT_TRUE(has("合計"));
  EXPECT_TRUE(has(" 22  時間　＋他　 2  時間"));
  EXPECT_TRUE(has(" 1 ページ"));
  for (const auto& it : prn.page.items)
    if (it.text == " 22  時間　＋他　 2  時間") {
      EXPECT_EQ(it.color, 0);
    }

  prn.page.items.clear();
  gOpt.OPTLCNT = 1;
  prnTeaJikan(prn.page, 1);
  EXPECT_TRUE(has(" 22  時間"));

  prn.page.items.clear();
  prnClsJikan(prn.page, 1);
  EXPECT_TRUE(has("<クラスの時間割>"));
  EXPECT_TRUE(has("クラス名  "));
  EXPECT_TRUE(has(" 24  時間"));
  EXPECT_TRUE(dialogs.messages().empty());  // no end message in a preview
}

TEST_F(PrnJikanTest, StrokesOnlyOnSlotsWithoutAFrameOrForbidden) {
  SlotGrid& g = gData.ClassTbl[cls].Grid;
  const std::pair<int, int16_t> values[] = {{1, 0}, {2, 90}, {3, 91}, {4, 99}, {5, 9}, {6, 17}};
  for (const auto& [p, v] : values) g.at(1, p) = v;
  g.at(2, 1) = 57;
  prnClsJikan(prn.page, 1);
  int diagonals = 0;
  for (const auto& it : prn.page.items)
    diagonals += it.op == RecordingPrintTarget::Op::Line && it.x1 != it.x2 && it.y1 != it.y2;
  EXPECT_EQ(diagonals, 4);
  prn.page.items.clear();
  gPrnSet.Naname = 1;
  prnClsJikan(prn.page, 1);
  diagonals = 0;
  for (const auto& it : prn.page.items)
    diagonals += it.op == RecordingPrintTarget::Op::Line && it.x1 != it.x2 && it.y1 != it.y2;
  EXPECT_EQ(diagonals, 0);
}

TEST_F(PrnJikanTest, NarrowSheetsDropTheTitleThenTheWord) {
  gPrnSet.Letters = 3;  // 3 × 5 = 15: no kind title, the word stays
  prnClsJikan(prn.page, 1);
  EXPECT_FALSE(has("<クラスの時間割>"));
  EXPECT_TRUE(has("クラス名  "));
  EXPECT_TRUE(has("1-1"));
}

TEST_F(PrnJikanTest, PerSheetTitleAndMemo) {
  gPrnSet.Letters = 4;
  gPrnSet.KOBETU = 1;
  gPrnSet.CMTFlg = 1;
  gPrnSet.CMTTEXT = "memo";
  gPrnSet.CPFlg = {1, 1, 0, 0, 0};  // one line a cell: two sheets fit one page
  gPrnRun.TargetList[kPrnClass] = {2, cls, cls};
  prnClsJikan(prn.page, 1);
  const auto t = texts();
  EXPECT_EQ(std::count(t.begin(), t.end(), "2年( 未保存 )"), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), "memo"), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), " 1 ページ"), 1);
}

TEST_F(PrnJikanTest, APreviewOfFourAPageStopsAtTheFifthSheet) {
  prn.page.setSize(16000, 11000, 16838, 11906);
  gPrnSet.Pagesizeflg = 1;
  gPrnSet.NumPerPage = 4;
  gPrnSet.Letters = 4;
  std::vector<int16_t> list{6};
  for (int i = 1; i <= 6; ++i) {
    const int16_t c = static_cast<int16_t>(gData.ClassTbl.size());
    gData.ClassTbl.push_back(gData.ClassTbl[cls]);
    gData.ClassTbl[c].Name = "C" + std::to_string(i);
    ++gData.ClassCnt;
    list.push_back(c);
  }
  sKomaGridSET();
  gPrnRun.TargetList[kPrnClass] = list;
  gPrnRun.LastPage = 1;
  prnClsJikan(prn.page, 1);
  EXPECT_EQ(gPrnRun.LastPage, 2);
  EXPECT_EQ(gPrnSet.Pagesizeflg2, 4);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(has("C" + std::to_string(i))) << i;
  EXPECT_FALSE(has("C5"));

  prn.page.items.clear();
  gPrnRun.WantedPage = 2;
  prnClsJikan(prn.page, 2);
  EXPECT_TRUE(has("C6"));
  EXPECT_TRUE(has(" 2 ページ"));
  EXPECT_EQ(gPrnRun.LastPage, 2);
}

// Every text of a cell stays between the cell's rules, also in the last
// day's column, whose right rule is the sheet's frame: the star of a fixed
// piece, a lesson ID of two wide and two narrow characters, names cut to
// 最長 3 文字まで. A text is set smaller first (not below 7 pt) and kept
// whole where that is enough; only then is it cut at its end.
TEST_F(PrnJikanTest, CellTextsStayInsideTheirCells) {
  gPrnSet.Letters = 3;
  gPrnSet.PRNStar = 1;
  TimetableData& d = gData;
  for (int16_t j = 1; j <= d.JyugyoCnt; ++j) {
    JyugyoRec& les = d.JyugyoTbl[j];
    les.Jid = les.KomaCnt > 2 ? "国語1A" : "学活1組A";
    for (int k = 1; k <= les.KomaCnt; ++k) SchoolBuilder::placeJ(j, k, les.Day[k], les.Period[k], k % 2 == 1);
  }
  d.LessonTbl[d.JyugyoTbl[1].Lesson].Name = "国語総合";
  d.TeachTbl[tea].Name = "山田太郎";
  d.RoomTbl[room].Name = "理科室ＡＢ";
  sKomaGridSET();
  gPrnSet.FontSize = 12;
  prnClsJikan(prn.page, 1);
  int cells = 0;
  // 7 pt on the paper, in the target's own points.
  const double floor = kFitFontFloor * prn.page.Height() / prn.page.ScaleHeight();
  EXPECT_EQ(fTextsPastTheirRules(prn.page, 1, floor, &cells), std::vector<std::string>{});
  std::set<std::string> seen;
  for (const auto& it : prn.page.items) seen.insert(it.text);
  EXPECT_GT(cells, 22 * 4);
  for (const char* whole : {"国語1A", "学活1", "国語総", "山田太", "理科室"})
    EXPECT_TRUE(seen.count(whole)) << whole;
}

// Day headers, period labels and the title line hold their texts as the
// body cells do: a header longer than its column (a school's own day names,
// the dates of a special week) is set smaller, not below 7 pt, and then cut,
// never run into the next one.
TEST_F(PrnJikanTest, HeadersLabelsAndTitlesFitAsTheCellsDo) {
  const char* days[] = {"月曜日午前日課", "火曜日午前日課", "水曜日午前日課", "木曜日午前日課", "金曜日午前日課"};
  for (int d = 1; d <= 5; ++d) {
    gData.YoubiLabel[d] = days[d - 1];
    gPrnSet.DATEs[static_cast<std::size_t>(d)] = "12月1" + std::to_string(d) + "日(" + std::string(days[d - 1], 3) + ")";
  }
  for (int p = 1; p <= 6; ++p) gData.JigenLabel[p] = "第" + std::to_string(p) + "時限目の授業";
  gData.ClassTbl[cls].Name = "普通科特別進学コース第一学年第一組と第二組の合同クラス";
  gPrnSet.FontSize = 12;
  const double floor = kFitFontFloor * prn.page.Height() / prn.page.ScaleHeight();
  for (const int date : {0, 1})
    for (const int letters : {3, 5, 6}) {
      SCOPED_TRACE((date ? "dates, letters " : "day names, letters ") + std::to_string(letters));
      gPrnSet.DATE = static_cast<int16_t>(date);
      gPrnSet.Letters = static_cast<int16_t>(letters);
      prn.page.items.clear();
      prnClsJikan(prn.page, 1);
      EXPECT_EQ(fTextsPastTheirRules(prn.page, 0, floor), std::vector<std::string>{});
      EXPECT_EQ(fHeadTextsPastTheirRoom(prn.page), std::vector<std::string>{});
      int heads = 0;
      for (const auto& it : prn.page.items)
        heads += it.text.find(date ? "12月13" : "水曜") != std::string::npos;
      EXPECT_EQ(heads, 1) << "the header keeps its beginning";
    }
}

TEST_F(PrnJikanTest, SwapPrintsShowOnlyTheChangedSlots) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  gData.LessonTbl[l].Name = "数学";
  gData.TeachTbl[t].Name = "佐藤";
  const int16_t j = b.addLesson(c, r, l, t, {1});
  const int16_t other = b.addLesson(c, r, l, t, {1});
  b.placeJ(j, 1, 1, 1);
  b.placeJ(other, 1, 4, 4);
  sKomaGridSET();
  TimetableData& d = gData;
  d.LoadedSlotT = d.KomaSlotT;
  d.LoadedSlotNoT = d.KomaSlotNoT;
  d.LoadedSlotC = d.KomaSlotC;
  d.LoadedSlotNoC = d.KomaSlotNoC;
  b.placeJ(j, 1, 2, 3);
  sKomaGridSET();
  gPrnRun.TargetList[kPrnTeach] = {1, t};
  gPrnRun.TargetList[kPrnClass] = {1, c};
  gPrnSet.TPFlg = {1, 1, 0, 0, 0};  // the subject only
  gPrnSet.CPFlg = {1, 1, 0, 0, 0};
  prnFurikaeTea(prn.page, 1);
  const auto cellOf = [&](const std::string& text) {
    for (const auto& it : prn.page.items)
      if (it.text == text) return std::make_pair(it.x1, it.y1);
    return std::make_pair(-1.0, -1.0);
  };
  const auto t1 = texts();
  EXPECT_EQ(std::count(t1.begin(), t1.end(), "×"), 1);
  EXPECT_EQ(std::count(t1.begin(), t1.end(), "数学"), 1);  // the unchanged lesson stays blank
  EXPECT_TRUE(has(" 1  時間"));
  EXPECT_LT(cellOf("×").first, cellOf("数学").first);  // day 1 left of day 2
  EXPECT_LT(cellOf("×").second, cellOf("数学").second);  // period 1 above period 3

  prn.page.items.clear();
  prnFurikaeCls(prn.page, 1);
  EXPECT_TRUE(has(" 2  時間"));  // the class counts every occupied slot
}

}  // namespace
}  // namespace hm
