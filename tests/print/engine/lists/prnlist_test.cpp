#include "print/engine/lists/prnlist.h"

#include "print/engine/lists/prnclstea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/komagrid.h"
#include "print/engine/lists/prnlistall.h"
#include "print/engine/lists/prnlistgrid.h"
#include "print/engine/prnrun.h"
#include "tests/common/school_builder.h"
#include "platform/text_fit.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

using Op = RecordingPrintTarget::Op;

// Row marks and grids, on the target lists alone.
class PrnListGridTest : public PrnEngineTest {
protected:
  void classes(int n) {
    SchoolBuilder b(5, 6);
    std::vector<int16_t> list{static_cast<int16_t>(n)};
    for (int i = 0; i < n; ++i) list.push_back(b.addClass());
    gPrnRun.TargetList[kPrnClass] = list;
  }
  std::vector<int> marked() const {
    std::vector<int> out;
    for (std::size_t k = 0; k < gPrnRun.ThickMark.size(); ++k)
      if (gPrnRun.ThickMark[k] == 1) out.push_back(static_cast<int>(k));
    return out;
  }
};

TEST_F(PrnListGridTest, EveryFifthPositionOfTheWholeListWhenBothSettingsAreOff) {
  classes(40);
  gPrnRun.ListPerPage = 10;
  prnKeiMarkCls(23);
  EXPECT_EQ(marked(), (std::vector<int>{4, 9}));  // in front of positions 26 and 31
  EXPECT_EQ(gPrnRun.ThickMark.size(), 12u);
  gPrnSet.gintPrintKeiN = 2;  // neither 0 nor 1: no rule at all
  prnKeiMarkCls(23);
  EXPECT_TRUE(marked().empty());
}

TEST_F(PrnListGridTest, AChangeOfGradeOrCommentMarksOnce) {
  classes(4);
  const char* grades[] = {"1", "1", "2", "2"};
  const char* comments[] = {"a", "a", "b", "c"};
  for (int i = 1; i <= 4; ++i) {
    gData.ClassTbl[i].Gakunen = grades[i - 1];
    gData.ClassTbl[i].Comment = comments[i - 1];
  }
  gPrnRun.ListPerPage = 10;
  gPrnSet.gintPrintKeiN = 1;
  gPrnSet.gintPrintKeiL = 1;
  prnKeiMarkCls(1);
  EXPECT_EQ(marked(), (std::vector<int>{3, 4}));
  EXPECT_EQ(gPrnRun.ThickMark[3], 1);  // both changed: one mark
  gPrnSet.gintPrintKeiL = 0;
  prnKeiMarkCls(2);  // the page's first entity is not compared with the one before
  EXPECT_EQ(marked(), (std::vector<int>{2}));
}

TEST_F(PrnListGridTest, ClassAndTeacherListMarksTheFirstTeacher) {
  classes(2);
  SchoolBuilder::Row none{};
  (void)none;
  gData.TeachTbl.resize(5);
  gData.TeachCnt = 3;
  gPrnRun.TargetList[kPrnTeach] = {3, 1, 2, 3};
  gPrnRun.ListPerPage = 10;
  gPrnSet.gintPrintKeiN = 1;
  gPrnSet.gintPrintKeiL = 1;
  prnKeiMarkClsTea(1);
  EXPECT_EQ(marked(), (std::vector<int>{3}));
}

TEST_F(PrnListGridTest, OnePeriodADayLeavesTheRightFrameThin) {
  RecordingPrintTarget t;
  t.FontSize = 10;
  gPrnRun.ThickMark.assign(4, 0);
  ASSERT_EQ(prnListGrid(t, 0, 0, 1, 100, 100, 3, 2), 0);
  std::vector<int> vertical, horizontal;
  for (const auto& it : t.items) {
    if (it.op != Op::Line) continue;
    (it.x1 == it.x2 ? vertical : horizontal).push_back(it.drawWidth);
  }
  EXPECT_EQ(vertical, (std::vector<int>{2, 1, 1, 1, 1}));  // no day line, thin right frame
  EXPECT_EQ(horizontal, (std::vector<int>{2, 2, 1, 2}));
  EXPECT_EQ(t.DrawWidth, 1);

  // Two periods: a thick line in front of every day and the closing one.
  t.items.clear();
  ASSERT_EQ(prnListGridTea(t, 0, 0, 2, 100, 100, 2, 1), 0);
  vertical.clear();
  for (const auto& it : t.items)
    if (it.op == Op::Line && it.x1 == it.x2) vertical.push_back(it.drawWidth);
  EXPECT_EQ(vertical, (std::vector<int>{2, 2, 1, 2, 1, 2, 2}));
}

TEST(PrnListOnPage, RowsOfEachPageOfABlock) {
  const struct {
    int count, capacity;
    std::vector<int> pages;
  } cases[] = {
      {7, 3, {3, 3, 1, 3, 3, 1}},
      {25, 10, {10, 10, 5}},
      {6, 3, {3, 3, 3}},
      {2, 3, {2, 2}},
      {25, 10, {10, 10, 5, 10, 10, 5}},
      {18, 12, {12, 6, 12, 6}},
  };
  for (const auto& c : cases)
    for (std::size_t i = 0; i < c.pages.size(); ++i)
      EXPECT_EQ(fPrnListOnPage(c.count, c.capacity, static_cast<int>(i) + 1), c.pages[i]) << c.count;
}

// Whole runs on a small school of 6 days of 2 periods at 10 pt, Letters 3:
// text rows of 240 twips, columns of 670, rows of 1000 with four items.
class PrnListRunTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    b = std::make_unique<SchoolBuilder>(6, 2);
    const char* days[] = {"月", "火", "水", "木", "金", "土"};
    for (int d = 1; d <= 6; ++d) gData.YoubiLabel[d] = days[d - 1];
    gData.JigenLabel[1] = "1";
    gData.JigenLabel[2] = "2";
    gPrnSet.Pagesizeflg = 0;
    gPrnSet.Widthsizeflg = 0;
    gPrnRun.PageTitle = "2年( 未保存 )";
  }
  // The target's own size equals its scale: the font stays at 10 pt.
  void page(double w, double h) { prn.page.setSize(w, h, w, h); }
  std::vector<int16_t> named(int kind, const std::string& prefix, int n) {
    std::vector<int16_t> list{static_cast<int16_t>(n)};
    for (int i = 1; i <= n; ++i) {
      const int16_t e = kind == kPrnClass ? b->addClass() : b->addSubject();
      auto& name = kind == kPrnClass ? gData.ClassTbl[e].Name : gData.LessonTbl[e].Name;
      name = prefix + std::to_string(i);
      list.push_back(e);
    }
    gPrnRun.TargetList[static_cast<std::size_t>(kind)] = list;
    sKomaGridSET();
    return list;
  }
  // The names of the prefix on every recorded page; nameColumn: only those
  // in the name column of a list with periods across.
  std::vector<std::vector<std::string>> pages(const std::string& prefix, bool nameColumn = false) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& it : prn.page.items) {
      if (it.op != Op::Text || it.text.rfind(prefix, 0) != 0) continue;
      if (nameColumn && it.x1 + prn.page.ScaleLeft > 600) continue;
      if (static_cast<int>(out.size()) < it.page) out.resize(static_cast<std::size_t>(it.page));
      out[static_cast<std::size_t>(it.page - 1)].push_back(it.text);
    }
    return out;
  }
  bool has(const std::string& s) const {
    const auto t = prn.page.texts();
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  std::unique_ptr<SchoolBuilder> b;
};

TEST_F(PrnListRunTest, SevenClassesThreeAPageInTwoDayBlocks) {
  named(kPrnClass, "C", 7);
  page(7200, 5700);
  prnClsList(prn.page, 0);
  EXPECT_EQ(gPrnRun.ListPerPage, 3);
  EXPECT_EQ(gPrnRun.ListDays, 4);
  const std::vector<std::vector<std::string>> want = {{"C1", "C2", "C3"}, {"C4", "C5", "C6"}, {"C7"},
                                                       {"C1", "C2", "C3"}, {"C4", "C5", "C6"}, {"C7"}};
  EXPECT_EQ(pages("C"), want);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
  EXPECT_EQ(hourglassDepth(), 0);

  // Days down: the same pages with the classes as columns.
  prn.page.items.clear();
  page(4500, 11000);
  prnClsListTate(prn.page, 0);
  EXPECT_EQ(gPrnRun.ListPerPage, 3);
  EXPECT_EQ(gPrnRun.ListDays, 4);
  EXPECT_EQ(pages("C"), want);
}

TEST_F(PrnListRunTest, SubjectsTenAPageAndThePreviewStop) {
  named(kPrnLesson, "S", 25);
  page(10000, 12500);
  prnLsnList(prn.page, 0);
  EXPECT_EQ(gPrnRun.ListDays, 6);
  const auto got = pages("S");
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].size(), 10u);
  EXPECT_EQ(got[1].size(), 10u);
  EXPECT_EQ(got[2].size(), 5u);

  gPrnRun.Mode = kPrnToPreview;
  gPrnRun.WantedPage = 2;
  gPrnRun.LastPage = 1;
  prn.page.items.clear();
  prnLsnList(prn.page, 2);
  EXPECT_EQ(gPrnRun.LastPage, 3);
  EXPECT_EQ(gPrnRun.PageNo, 2);
  gPrnRun.WantedPage = 3;
  gPrnRun.LastPage = 3;
  prnLsnList(prn.page, 3);
  EXPECT_EQ(gPrnRun.LastPage, 3);
  EXPECT_EQ(gPrnRun.PageNo, 3);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});  // none for the previews
}

TEST_F(PrnListRunTest, APageTooSmallForOneRowOrDayStillEnds) {
  named(kPrnClass, "C", 3);
  page(500, 500);
  for (auto draw : {prnClsList, prnClsListTate, prnTeaList, prnTeaListTate}) {
    gPrnRun.TargetList[kPrnTeach] = gPrnRun.TargetList[kPrnClass];
    draw(prn.page, 0);
    EXPECT_GE(gPrnRun.ListDays, 1);
    EXPECT_GE(gPrnRun.ListPerPage, 1);
  }
}


TEST_F(PrnListRunTest, AllDetailsRowsRepeatTheNameOnANewPage) {
  const auto list = named(kPrnClass, "C", 3);
  // Two lessons of every class in the same slot: two rows each.
  const int16_t t = b->addTeacher(), r = b->addRoom(), s = b->addSubject();
  for (int i = 1; i <= 3; ++i)
    for (int k = 0; k < 2; ++k) b->placeJ(b->addLesson(list[static_cast<std::size_t>(i)], r, s, t, {1}), 1, 1, 1);
  sKomaGridSET();
  page(7200, 5700);  // three rows a page
  prnClsListAll(prn.page, 0);
  EXPECT_EQ(gPrnRun.AllRowList[0].Entity, 6);
  const std::vector<std::vector<std::string>> want = {{"C1", "C2"}, {"C2", "C3"}, {"C1", "C2"}, {"C2", "C3"}};
  EXPECT_EQ(pages("C"), want);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});

  // Thick lines only where the rows change to an entity at a fifth position.
  gPrnRun.AllRowList.assign(1, {});
  for (int e = 1; e <= 10; ++e)
    for (int16_t layer = 1; layer <= 2; ++layer) gPrnRun.AllRowList.push_back({static_cast<int16_t>(e), layer});
  gPrnRun.AllRowList[0].Entity = 20;
  gPrnRun.ListPerPage = 10;
  prnKeiMarkAll(kPrnClass, 3);
  std::vector<int> marks;
  for (std::size_t k = 0; k < gPrnRun.ThickMark.size(); ++k)
    if (gPrnRun.ThickMark[k]) marks.push_back(static_cast<int>(k));
  EXPECT_EQ(marks, std::vector<int>{9});  // row 11, the first of the sixth class
}

TEST_F(PrnListRunTest, CancelInTheErrorBoxEndsAnAllDetailsListQuietly) {
  named(kPrnLesson, "S", 3);
  page(10000, 12500);
  setDoEventsHook([this] { prn.page.failing = true; });
  dialogs.msgAnswers.push_back(MsgAnswer::Cancel);
  prnLsnListAll(prn.page, 0);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{gOut.PrnErrMsg});
  EXPECT_EQ(hourglassDepth(), 0);
  EXPECT_TRUE(std::none_of(prn.page.items.begin(), prn.page.items.end(),
                           [](const auto& it) { return it.op == Op::EndDoc; }));
}

TEST_F(PrnListRunTest, ClassesAndTeachersShareThePages) {
  named(kPrnClass, "C", 8);
  const int16_t r = b->addRoom(), s = b->addSubject();
  std::vector<int16_t> teachers{12};
  for (int i = 1; i <= 12; ++i) {
    const int16_t t = b->addTeacher();
    gData.TeachTbl[t].Name = "T" + std::to_string(i);
    teachers.push_back(t);
  }
  gPrnRun.TargetList[kPrnTeach] = teachers;
  const int16_t j = b->addLesson(gPrnRun.TargetList[kPrnClass][1], r, s, teachers[1], {1});
  gData.JyugyoTbl[j].Jid = "ID1";
  gData.ClassTbl[gPrnRun.TargetList[kPrnClass][1]].Color = 0x0000FF;
  gData.UseColorC = 1;
  gOpt.JidColorSrc = 1;  // lesson IDs in the class's colour
  b->placeJ(j, 1, 1, 1);
  sKomaGridSET();
  page(10000, 12500);
  prnClsTeaList(prn.page, 0);
  EXPECT_EQ(gPrnRun.ListPerPage, 10);
  const auto classes = pages("C", true), tea = pages("T", true);
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].size(), 8u);
  ASSERT_EQ(tea.size(), 2u);
  EXPECT_EQ(tea[0], (std::vector<std::string>{"T1", "T2"}));
  EXPECT_EQ(tea[1].size(), 10u);
  EXPECT_TRUE(has("＜クラスと先生の授業一覧＞  2年( 未保存 )"));
  // The ID in the class row takes the class's colour, in the teacher row black.
  std::vector<int32_t> idColours;
  for (const auto& it : prn.page.items)
    if (it.op == Op::Text && it.text == "ID1") idColours.push_back(it.color);
  EXPECT_EQ(idColours, (std::vector<int32_t>{0x0000FF, 0}));

  // All details: three classes of two rows and four teachers, five rows a page.
  const int16_t t = teachers[1];
  for (int i = 1; i <= 3; ++i)
    for (int k = 0; k < 2; ++k) b->placeJ(b->addLesson(gPrnRun.TargetList[kPrnClass][i], r, s, t, {1}), 1, 2, 1);
  sKomaGridSET();
  gPrnRun.TargetList[kPrnClass] = {3, gPrnRun.TargetList[kPrnClass][1], gPrnRun.TargetList[kPrnClass][2],
                                   gPrnRun.TargetList[kPrnClass][3]};
  gPrnRun.TargetList[kPrnTeach] = {4, teachers[2], teachers[3], teachers[4], teachers[5]};
  prn.page.items.clear();
  page(10000, 7800);  // five rows a page
  prnClsTeaListAll(prn.page, 0);
  EXPECT_EQ(gPrnRun.ListPerPage, 5);
  EXPECT_EQ(pages("C", true), (std::vector<std::vector<std::string>>{{"C1", "C2", "C3"}, {"C3"}}));
  EXPECT_EQ(pages("T", true), (std::vector<std::vector<std::string>>{{}, {"T2", "T3", "T4", "T5"}}));
}

TEST_F(PrnListRunTest, TheTotalLabelOfTheDaysDownFrame) {
  gPrnSet.CPFlg = {1, 1, 0, 0, 0};
  gPrnSet.TPFlg = {1, 1, 0, 0, 0};
  gPrnRun.RowHeight = 240;
  gPrnRun.ColUnit = 210;
  gPrnRun.ListDays = 4;
  gPrnRun.ListPerPage = 12;
  ASSERT_EQ(prnClsTeaListTateHead(prn.page, 1, 10, 8), 0);
  const RecordingPrintTarget::Item* total = nullptr;
  for (const auto& it : prn.page.items)
    if (it.op == Op::Text && it.text == " 計") total = &it;
  ASSERT_TRUE(total);
  // (D × P + 1) × R + (L + 1) × CellH + 60 with R = 280.
  EXPECT_DOUBLE_EQ(total->y1 - prn.page.ScaleTop, (4 * 2 + 1) * 280 + 2 * 240 + 60);
  EXPECT_TRUE(has("月1"));
}

// One page of each layout on a small school of 5 days of 6 periods, on a
// page large enough for everything.
class PrnListPageTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
    const char* days[] = {"月", "火", "水", "木", "金"};
    for (int d = 1; d <= 5; ++d) gData.YoubiLabel[d] = days[d - 1];
    for (int p = 1; p <= 6; ++p) gData.JigenLabel[p] = std::to_string(p);
    TimetableData& d = gData;
    c1 = b.addClass();
    c2 = b.addClass();
    d.ClassTbl[c1].Name = "1-1";
    d.ClassTbl[c1].Tannin = "山田";
    d.ClassTbl[c2].Name = "とても長いクラス名";
    room = b.addRoom();
    d.RoomTbl[room].Name = "理科室";
    const int16_t kokugo = b.addSubject(), gakkatsu = b.addSubject();
    d.LessonTbl[kokugo].Name = "国語";
    d.LessonTbl[kokugo].UseRoom = room;
    d.LessonTbl[gakkatsu].Name = "学活";
    d.LessonTbl[gakkatsu].NoCount = 1;
    tea = b.addTeacher();
    const int16_t t2 = b.addTeacher();
    d.TeachTbl[tea].Name = "山田";
    d.TeachTbl[tea].HomeClassName = "1-1";
    d.TeachTbl[t2].Name = "鈴木";
    const int16_t j = b.addLesson(c1, room, kokugo, tea, std::vector<int>(20, 1));
    d.JyugyoTbl[j].Jid = "K1";
    for (int k = 1; k <= 20; ++k) b.placeJ(j, k, (k - 1) / 5 + 1, (k - 1) % 5 + 1);
    const int16_t j2 = b.addLesson(c1, room, gakkatsu, tea, {1, 1});
    b.placeJ(j2, 1, 5, 5);
    b.placeJ(j2, 2, 5, 6);
    const int16_t g = b.addGroup({{c2, room, kokugo, t2, 1u}}, {1});
    d.SJyugyoTbl[g].Name = "選択A";
    b.placeS(g, 1, 5, 1);
    d.ClassTbl[c1].Grid.at(1, 1) = 90;  // forbidden, with a piece in it
    d.ClassTbl[c1].Grid.at(5, 4) = 0;   // no lesson frame
    d.LessonTbl[kokugo].Grid.at(5, 4) = 0;
    sKomaGridSET();
    gPrnRun.TargetList[kPrnClass] = {2, c1, c2};
    gPrnRun.TargetList[kPrnRoom] = {1, room};
    gPrnRun.TargetList[kPrnTeach] = {1, tea};
    gPrnRun.TargetList[kPrnLesson] = {1, kokugo};
    gPrnRun.Mode = kPrnToPreview;
    gPrnRun.WantedPage = 1;
    gPrnRun.PageTitle = "2年( 未保存 )";
    prn.page.setSize(30000, 40000, 30000, 40000);
  }
  bool has(const std::string& s) const {
    const auto t = prn.page.texts();
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  const RecordingPrintTarget::Item* item(const std::string& s) const {
    for (const auto& it : prn.page.items)
      if (it.op == Op::Text && it.text == s) return &it;
    return nullptr;
  }
  int diagonals() const {
    return static_cast<int>(std::count_if(prn.page.items.begin(), prn.page.items.end(), [](const auto& it) {
      return it.op == Op::Line && it.x1 != it.x2 && it.y1 != it.y2;
    }));
  }
  int16_t c1 = 0, c2 = 0, room = 0, tea = 0;
};

TEST_F(PrnListPageTest, EveryLayoutHasItsTitleHeadingLabelsAndNames) {
  const struct {
    void (*draw)(PrintTarget&, int16_t);
    const char* title;
    const char* heading;
    const char* name;
    const char* cell;
  } layouts[] = {
      {prnClsList, "＜クラスの授業一覧＞  2年( 未保存 )", "ｸﾗｽ名", "1-1", "国語"},
      {prnClsListTate, "＜クラスの授業一覧＞    2年( 未保存 )", "ｸﾗｽ名", "1-1", "国語"},
      {prnRomList, "＜教室の授業一覧＞  2年( 未保存 )", "教室名", "理科室", "1-1"},
      {prnRomListTate, "＜教室の授業一覧＞    2年( 未保存 )", "教室名", "理科室", "1-1"},
      {prnTeaList, "＜先生の授業一覧＞    2年( 未保存 )", "先生名", "山田", "国語"},
      {prnTeaListTate, "＜先生の授業一覧＞    2年( 未保存 )", "先生名", "山田", "国語"},
      {prnLsnList, "＜科目の授業一覧＞  2年( 未保存 )", "科目名", "国語", "山田"},
      {prnLsnListTate, "＜科目の授業一覧＞    2年( 未保存 )", "科目名", "国語", "山田"},
  };
  for (const auto& l : layouts) {
    prn.page.items.clear();
    l.draw(prn.page, 1);
    EXPECT_TRUE(has(l.title)) << l.title;
    EXPECT_TRUE(has(l.heading)) << l.title;
    EXPECT_TRUE(has(l.name)) << l.title;
    EXPECT_TRUE(has(l.cell)) << l.title;
    EXPECT_TRUE(has(" 1 ページ")) << l.title;
    EXPECT_TRUE(has("6")) << l.title << ": the period label";
    EXPECT_EQ(hourglassDepth(), 0) << l.title;
  }
  EXPECT_TRUE(dialogs.messages().empty());  // previews end silently
}

// The cells of a class list hold their texts as the sheets' cells do: the
// star of a fixed piece, a lesson ID of two wide and two narrow characters,
// names cut to 最長 3 文字まで, set smaller (not below 7 pt) rather than
// run over the cell's rule.
TEST_F(PrnListPageTest, CellTextsStayInsideTheirCells) {
  gPrnSet.Letters = 3;
  gPrnSet.PRNStar = 1;
  TimetableData& d = gData;
  for (int16_t j = 1; j <= d.JyugyoCnt; ++j) {
    JyugyoRec& les = d.JyugyoTbl[j];
    les.Jid = "国語1A";
    for (int k = 1; k <= les.KomaCnt; ++k) SchoolBuilder::placeJ(j, k, les.Day[k], les.Period[k], true);
  }
  d.LessonTbl[d.JyugyoTbl[1].Lesson].Name = "国語総合";
  d.TeachTbl[tea].Name = "山田太郎";
  sKomaGridSET();
  prnClsList(prn.page, 1);
  int cells = 0;
  EXPECT_EQ(fTextsPastTheirRules(prn.page, 1, kFitFontFloor, &cells), std::vector<std::string>{});
  EXPECT_GT(cells, 22 * 3);
  for (const char* whole : {"国語1A", "国語総", "山田太"}) EXPECT_TRUE(has(whole)) << whole;
}

// The lists' day headers, period labels, headings and total labels hold
// their texts as the cells do, across and down, and in the teachers' and
// the classes-and-teachers' frames with their total column or row.
TEST_F(PrnListPageTest, HeadersAndLabelsFitAsTheCellsDo) {
  const char* days[] = {"月曜日午前日課", "火曜日午前日課", "水曜日午前日課", "木曜日午前日課", "金曜日午前日課"};
  for (int d = 1; d <= 5; ++d) gData.YoubiLabel[d] = days[d - 1];
  for (int p = 1; p <= 6; ++p) gData.JigenLabel[p] = "第" + std::to_string(p) + "時限目";
  gPrnSet.Letters = 3;
  const struct {
    void (*draw)(PrintTarget&, int16_t);
    const char* name;
  } layouts[] = {{prnClsList, "classes across"}, {prnClsListTate, "classes down"}, {prnTeaList, "teachers across"},
                 {prnTeaListTate, "teachers down"}, {prnClsTeaList, "classes and teachers across"},
                 {prnClsTeaListTate, "classes and teachers down"}};
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.name);
    prn.page.items.clear();
    l.draw(prn.page, 1);
    // The names keep the smaller sizes their own rule gives them.
    EXPECT_EQ(fTextsPastTheirRules(prn.page, 0, 0), std::vector<std::string>{});
    EXPECT_EQ(fHeadTextsPastTheirRoom(prn.page), std::vector<std::string>{});
    int labels = 0;
    for (const auto& it : prn.page.items)
      if (it.op == Op::Text && (it.text.rfind("第", 0) == 0 || it.text.find("曜") != std::string::npos)) {
        ++labels;
        EXPECT_GE(it.fontSize, kFitFontFloor - 1e-9) << it.text;
      }
    EXPECT_GT(labels, 6);
  }
}

TEST_F(PrnListPageTest, SecondLinesGroupsAndShrunkNames) {
  prnClsList(prn.page, 1);
  EXPECT_TRUE(has("山田"));  // the homeroom teacher under the class
  EXPECT_TRUE(has("選択A"));  // the group's name as the subject
  EXPECT_TRUE(has("鈴木"));   // the teacher of the class's member row
  EXPECT_TRUE(has(" (月)"));
  const auto* shortName = item("1-1");
  const auto* longName = item("とても長いクラス名");
  ASSERT_TRUE(shortName && longName);
  EXPECT_NEAR(longName->fontSize, shortName->fontSize / 3, 1e-9);
  // One row lower, and 20 twips lower for every point lost.
  EXPECT_NEAR(longName->y1 - shortName->y1, 1000 + 20 * (10 - 10.0 / 3), 1e-6);

  prn.page.items.clear();
  prnLsnList(prn.page, 1);
  EXPECT_TRUE(has("理科室"));  // the used room under the subject
}

TEST_F(PrnListPageTest, TeacherTotalsSumOrCountedAndNotCounted) {
  prnTeaList(prn.page, 1);
  EXPECT_TRUE(has("20"));
  EXPECT_TRUE(has("+2"));
  EXPECT_TRUE(has("計"));
  prn.page.items.clear();
  prnTeaListTate(prn.page, 1);
  EXPECT_TRUE(has("20"));
  EXPECT_TRUE(has("+2"));
  EXPECT_TRUE(has(" 計"));
  gPrnSet.TPFlg = {1, 1, 0, 0, 0};
  for (auto draw : {prnTeaList, prnTeaListTate}) {
    prn.page.items.clear();
    draw(prn.page, 1);
    EXPECT_TRUE(has("22"));
    EXPECT_FALSE(has("+2"));
  }
}

TEST_F(PrnListPageTest, ClassAndTeacherListDaysDownWithTheTotals) {
  gPrnRun.TargetList[kPrnClass] = {1, c1};
  prnClsTeaListTate(prn.page, 1);
  for (const char* text : {"＜クラスと先生の授業一覧＞    2年( 未保存 )", "1-1", "山田", "国語", "20", "+2", " 計"})
    EXPECT_TRUE(has(text)) << text;
  EXPECT_EQ(diagonals(), 2);  // the class's two closed slots; the teacher has none
}

TEST_F(PrnListPageTest, DiagonalsOnlyWhereTheEntityHasNoFrameOrIsForbidden) {
  gPrnRun.TargetList[kPrnClass] = {1, c1};
  prnClsList(prn.page, 1);
  EXPECT_EQ(diagonals(), 2);
  prn.page.items.clear();
  prnClsListTate(prn.page, 1);
  EXPECT_EQ(diagonals(), 2);
  prn.page.items.clear();
  prnLsnList(prn.page, 1);
  EXPECT_EQ(diagonals(), 0);  // never in the subject list
  prn.page.items.clear();
  gPrnSet.Naname = 1;
  prnClsList(prn.page, 1);
  EXPECT_EQ(diagonals(), 0);
}

TEST_F(PrnListPageTest, BandNumbersReplaceDayHeadersAndPeriodLabels) {
  gOpt.OBIFLG = 1;
  gData.SchoolGrid.at(5, 6) = 0;
  gPrnRun.SlotNo = {};
  int n = 0;
  for (int d = 1; d <= 5; ++d)
    for (int p = 1; p <= 6; ++p)
      if (gData.SchoolGrid.at(d, p) > 0) gPrnRun.SlotNo[d][p] = static_cast<int16_t>(++n);
  prnClsList(prn.page, 1);
  EXPECT_FALSE(has(" (月)"));
  EXPECT_TRUE(has("29"));
  EXPECT_FALSE(has("30"));
  prn.page.items.clear();
  prnTeaListTate(prn.page, 1);
  EXPECT_TRUE(has("29"));
  EXPECT_FALSE(has("月1"));
}

TEST_F(PrnListPageTest, TheTooSmallWarningOncePerProcessAndLayout) {
  // So many teachers that even the smallest size holds them on no page.
  std::vector<int16_t> list{300};
  for (int i = 0; i < 300; ++i) list.push_back(tea);
  gPrnRun.TargetList[kPrnTeach] = list;
  gPrnSet.Pagesizeflg = 1;
  const std::string warning = "文字サイズが小さくなりすぎるために、１ページに収めることができません。";
  const auto warnings = [&] {
    const auto m = dialogs.messages();
    return std::count(m.begin(), m.end(), warning);
  };
  prn.page.setSize(11000, 16000, 11000, 16000);
  prnTeaList(prn.page, 1);
  prnTeaList(prn.page, 1);
  EXPECT_EQ(warnings(), 1);
  prnTeaListTate(prn.page, 1);
  EXPECT_EQ(warnings(), 2);
  prnTeaListTate(prn.page, 1);
  EXPECT_EQ(warnings(), 2);

  gPrnRun.SizeWarnFlg = 0;
  gPrnSet.Pagesizeflg = 0;
  gPrnSet.Widthsizeflg = 1;
  prnTeaList(prn.page, 1);
  EXPECT_EQ(warnings(), 2);
  EXPECT_EQ(gPrnRun.SizeWarnFlg, 1);  // spent without a word
}

TEST_F(PrnListPageTest, ThePlainTeacherListHasTheRetryCancelTail) {
  gPrnRun.Mode = kPrnToPrinter;
  setDoEventsHook([this] { prn.page.failing = true; });  // the printer fails after the first day
  dialogs.msgAnswers.push_back(MsgAnswer::Cancel);
  prnTeaList(prn.page, 0);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{gOut.PrnErrMsg});
  EXPECT_EQ(hourglassDepth(), 0);
  EXPECT_TRUE(std::none_of(prn.page.items.begin(), prn.page.items.end(),
                           [](const auto& it) { return it.op == Op::EndDoc; }));
}

}  // namespace
}  // namespace hm
