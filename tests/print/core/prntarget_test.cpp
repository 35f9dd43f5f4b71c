// The print target windows' sizes, their starting choice and the confirmed
// choice.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "common/hmeread.h"
#include "common/komagrid.h"
#include "print/core/prntarget.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnrun.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

TEST(PrnTargetTest, WindowSizesAndPages) {
  PrnTargetSize s = fPrnTargetSizeTea(16, 15000);
  EXPECT_EQ(s.width, 7268);
  EXPECT_EQ(s.height, 3700);
  EXPECT_EQ(s.columns, 4);
  EXPECT_EQ(s.pages, 1);
  EXPECT_EQ(fPrnTargetSizeTea(17, 15000).height, 6600);
  // 120 classes where 12000 twips is the widest: six columns whose check
  // boxes end 280 past their 1700 step, and the margin for the frame (the
  // formula gave 13800 with 8 columns, the last cut off).
  s = fPrnTargetSizeCls(120, 12000);
  EXPECT_EQ(s.width, 6 * 1700 + 280 + 200);
  EXPECT_EQ(s.columns, 6);
  EXPECT_EQ(s.perPage, 60);
  EXPECT_EQ(s.pages, 2);
  EXPECT_EQ(s.pageButtonLeft, 10680 - 200 - 1332);
  EXPECT_TRUE(s.atOrigin);
  s = fPrnTargetSizeCls(25, 20000);
  EXPECT_EQ(s.width, 9000);
  EXPECT_EQ(s.height, 4100);
  EXPECT_EQ(s.pages, 1);
  s = fPrnTargetSize12(10, 100, 12000);
  EXPECT_EQ(s.width, 11268);
  EXPECT_EQ(s.perPage, 36);
  EXPECT_EQ(s.perPage2, 72);
  EXPECT_EQ(s.pages, 2);
  s = fPrnTargetSize12(8, 30, 20000);
  EXPECT_EQ(s.width, 8000);
  EXPECT_EQ(s.height, 6500);
  EXPECT_EQ(s.pages, 1);
  const PrnTargetPlace p = fPrnTargetPlace(23, 40, 10);
  EXPECT_EQ(p.top, 2 * 250 + 750);
  EXPECT_EQ(p.checkLeft, 3 * 1700 - 1000);
  EXPECT_EQ(p.boxLeft, 3 * 1700 - 1400);
}

TEST(PrnTargetTest, GroupWindowSizes) {
  // Up to 79 groups one page of 5 columns whatever the main window's width.
  for (double avail : {9000.0, 20000.0}) {
    const PrnTargetSize s = fPrnTargetSizeSen(79, avail);
    EXPECT_EQ(s.width, 7668);
    EXPECT_EQ(s.columns, 5);
    EXPECT_EQ(s.pages, 1);
  }
  EXPECT_EQ(fPrnTargetSizeSen(20, 15000).height, 3900);
  EXPECT_EQ(fPrnTargetSizeSen(21, 15000).height, 6300);
  PrnTargetSize s = fPrnTargetSizeSen(300, 11700);
  EXPECT_EQ(s.width, 11568);
  EXPECT_EQ(s.columns, 8);
  EXPECT_EQ(s.perPage, 160);
  EXPECT_EQ(s.pages, 2);
  EXPECT_TRUE(s.atOrigin);
  // 321 groups: the formula gives 2 pages of 160, one group would be lost.
  EXPECT_EQ(fPrnTargetSizeSen(321, 11700).pages, 3);
}

TEST(PrnTargetTest, SubjectWindowSizes) {
  PrnTargetSize s = fPrnTargetSizeLsn(20, 9200);
  EXPECT_EQ(s.width, 8800);
  EXPECT_EQ(s.height, 3900);
  EXPECT_EQ(s.columns, 6);
  // The formula's 10100 is wider than the 9200 the window may take: the
  // designed width holds the two columns.
  s = fPrnTargetSizeLsn(21, 9200);
  EXPECT_EQ(s.width, 8800);
  EXPECT_EQ(s.height, 6400);
  EXPECT_EQ(s.columns, 2);
  EXPECT_EQ(s.pages, 1);
  EXPECT_TRUE(s.atOrigin);
}

// Every target window, for lists up to 400 and workspaces from small to
// wide: never wider than the workspace (where that holds the buttons), the
// check boxes of a page's last column whole inside it with room for the
// frame, and every entry on a page.
TEST(PrnTargetTest, WindowsStayInsideTheWorkspaceAndHoldTheirLastColumn) {
  struct Kind {
    const char* name;
    int rows;
    double step, end, least;  // column step, check box end past it, least width
    double help;              // the right of ﾍﾙﾌﾟ, left of the page button
    PrnTargetSize (*size)(int, double);
  };
  const Kind kinds[] = {{"teachers", 20, 1700, 280, 8000, 6972, fPrnTargetSizeTea},
                        {"classes", 10, 1700, 280, 8000, 5652, fPrnTargetSizeCls},
                        {"groups", 20, 1300, 300, 8000, 4452, fPrnTargetSizeSen},
                        {"subjects", 20, 1500, 300, 8800, 5652, fPrnTargetSizeLsn}};
  for (const double avail : {8200.0, 9000.0, 12000.0, 16000.0, 23940.0, 28785.0}) {
    for (const Kind& k : kinds) {
      for (int n = 1; n <= 400; ++n) {
        SCOPED_TRACE(std::string(k.name) + " " + std::to_string(n) + " in " + std::to_string(avail));
        const PrnTargetSize s = k.size(n, avail);
        EXPECT_LE(s.width, std::max({avail, k.least, k.help + 1332 + 200}));
        if (s.pages > 1) {
          EXPECT_GE(s.pageButtonLeft, k.help);
        }
        const int used = std::min(s.columns, (n + k.rows - 1) / k.rows);
        EXPECT_LE(used * k.step + k.end + 200, s.width);
        EXPECT_GE(s.pages * s.perPage, n);
        if (::testing::Test::HasFailure()) return;
      }
    }
    for (const int t : {10, 100, 198, 400}) {
      for (const int c : {4, 60, 198}) {
        SCOPED_TRACE("classes and teachers " + std::to_string(c) + ", " + std::to_string(t) + " in " +
                     std::to_string(avail));
        const PrnTargetSize s = fPrnTargetSize12(c, t, avail);
        EXPECT_LE(s.width, std::max(avail, 8000.0));
        const int used = std::min(s.columns, std::max((c + 5) / 6, (t + 11) / 12));
        EXPECT_LE(used * 1700 + 280 + 200, s.width);
        EXPECT_GE(s.pages * s.perPage, c);
        EXPECT_GE(s.pages * s.perPage2, t);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
  // 198 classes in the workspace of a maximised main window on a screen 1600
  // pixels wide: 13 columns a page, 2 pages.
  const PrnTargetSize s = fPrnTargetSizeCls(198, 23940);
  EXPECT_EQ(s.columns, 13);
  EXPECT_EQ(s.width, 13 * 1700 + 480);
  EXPECT_EQ(s.pages, 2);
}

TEST(PrnTargetTest, FiltersIgnoreCaseKanaAndWidth) {
  EXPECT_TRUE(fPrnContains("中１年", "１年"));
  EXPECT_TRUE(fPrnContains("えいご", "エイゴ"));
  EXPECT_TRUE(fPrnContains("ＡＢＣ科", "abc"));
  EXPECT_FALSE(fPrnContains("２年", "１年"));
}

class PrnTargetDataTest : public DataTest {
protected:
  void TearDown() override {
    gPrnRun = PrintRunState{};
    gLoaded = LoadedCounts{};
    DataTest::TearDown();
  }
};

TEST_F(PrnTargetDataTest, SwapKindsOfferOnlyChangedEntitiesAndConfirmWritesBack) {
  SchoolBuilder b(5, 6);
  const int16_t r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  for (int i = 0; i < 3; ++i) b.addClass();
  for (int16_t c = 1; c <= 3; ++c) b.placeJ(b.addLesson(c, r, l, t, {1}), 1, c, 1);
  sKomaGridSET();
  gData.LoadedSlotC = gData.KomaSlotC;
  gData.LoadedSlotNoC = gData.KomaSlotNoC;
  // Classes 1 and 3 change since the reading.
  for (int16_t c : {1, 3}) {
    b.placeJ(c, 1, 5, 6);
  }
  sKomaGridSET();
  gData.ClassTbl[1].ColorNo = 1;
  gData.ClassTbl[2].ColorNo = 2;
  gData.ClassTbl[3].ColorNo = 3;
  PrnJunModel m;
  m.sInit(fPrnStoredNumbers(kPrnClass), fPrnOffered(kPrnClass, 55));
  EXPECT_EQ(m.number(1), 1);
  EXPECT_EQ(m.number(2), 0);
  EXPECT_FALSE(m.usable(2));
  EXPECT_EQ(m.number(3), 2);
  sPrnTargetConfirm(kPrnClass, m);
  EXPECT_EQ(gData.ClassTbl[2].ColorNo, 0);
  EXPECT_EQ(gData.ClassTbl[3].ColorNo, 2);
  EXPECT_EQ(gPrnRun.TargetList[kPrnClass], (std::vector<int16_t>{2, 1, 3}));
  // Another kind offers every class.
  EXPECT_EQ(fPrnOffered(kPrnClass, 5), (std::vector<bool>{true, true, true, true}));
}

TEST_F(PrnTargetDataTest, TeachersOfAChosenSubjectInAChosenClass) {
  SchoolBuilder b(5, 6);
  const int16_t r = b.addRoom();
  const int16_t math = b.addSubject(), art = b.addSubject();
  for (int i = 0; i < 4; ++i) b.addTeacher();
  const int16_t c1 = b.addClass(), c2 = b.addClass();
  b.addLesson(c1, r, art, 1, {1});
  b.addLesson(c1, r, math, 3, {1});
  b.addLesson(c2, r, math, 2, {1});  // a class not chosen
  b.addLesson(c1, r, math, 9, {1});  // a teacher outside the table
  // In a group the subject and the class must meet in one row.
  b.addGroup({{c1, r, art, 4, 1}, {c2, r, math, 4, 1}, {c1, r, math, 1, 1}}, {1});
  gData.TaisyoSelL = {1, 1, 0};
  gData.TaisyoSelC = {1, 1, 0};
  EXPECT_EQ(fPrnTaughtTeachers(), (std::vector<int>{3, 1}));
  // Without the choice dialogs the command ends with nobody.
  EXPECT_TRUE(fPrnAskTaughtTeachers().empty());
}

TEST_F(PrnTargetDataTest, SubjectsInRegistrationOrder) {
  SchoolBuilder b(5, 6);
  for (int i = 0; i < 10; ++i) b.addSubject();
  std::vector<int16_t> chosen(12, 0);
  for (int i : {5, 2, 9}) chosen[static_cast<std::size_t>(i)] = 1;
  gData.LessonTbl[7].ColorNo = 4;
  sPrnLsnConfirm(chosen);
  EXPECT_EQ(gPrnRun.TargetList[kPrnLesson], (std::vector<int16_t>{3, 2, 5, 9}));
  EXPECT_EQ(gData.LessonTbl[2].ColorNo, 1);
  EXPECT_EQ(gData.LessonTbl[5].ColorNo, 2);
  EXPECT_EQ(gData.LessonTbl[9].ColorNo, 3);
  EXPECT_EQ(gData.LessonTbl[7].ColorNo, 0);
}

TEST_F(PrnTargetDataTest, RemainingPiecesSortStably) {
  std::vector<NokoriRec>& l = gData.NokoriList;
  l.assign(5, NokoriRec{});
  l[0].Idx = 4;
  const int16_t teach[5] = {0, 2, 1, 2, 0};
  for (int i = 1; i <= 4; ++i) {
    l[static_cast<std::size_t>(i)].Teach = teach[i];
    l[static_cast<std::size_t>(i)].Koma = static_cast<int16_t>(i);
  }
  sNokoriSort(0);
  std::vector<int16_t> got;
  for (int i = 1; i <= 4; ++i) got.push_back(l[static_cast<std::size_t>(i)].Koma);
  EXPECT_EQ(got, (std::vector<int16_t>{4, 2, 1, 3}));
}

}  // namespace
}  // namespace hm
