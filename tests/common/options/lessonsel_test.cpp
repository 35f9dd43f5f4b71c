// The subject choice of a limited run without its window: usable and
// finished subjects, sizes, and the designation kept from an earlier run.
#include "common/options/lessonsel.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class LessonSelTest : public DataTest {
protected:
  static void subjects(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) gData.LessonTbl[b.addSubject()].Name = "S" + std::to_string(i + 1);
  }
};

TEST_F(LessonSelTest, UsableAndFinishedSubjects) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), t = b.addTeacher();
  for (int i = 0; i < 7; ++i) gData.LessonTbl[b.addSubject()].Name = "科目" + std::to_string(i + 1);
  // 1: no lesson. 2: a lesson without a room. 3: all placed. 4: a piece left.
  // 5: a lesson without pieces. 6: a group piece left in which its row does
  // not take part. 7: a group piece left in which its row takes part.
  b.addLesson(c, 0, 2, t, {1});
  const int16_t j3 = b.addLesson(c, r, 3, t, {1, 1});
  b.placeJ(j3, 1, 1, 1);
  b.placeJ(j3, 2, 2, 1);
  const int16_t j4 = b.addLesson(c, r, 4, t, {1, 1});
  b.placeJ(j4, 1, 1, 2);
  b.addLesson(c, r, 5, t, {});
  const int16_t g = b.addGroup({{c, r, 6, t, 0b01}, {c, r, 7, t, 0b11}}, {1, 1});
  b.placeS(g, 1, 3, 1);
  LsnSelDlg d;
  int16_t shitei = 0;
  sLsnSelOpen(d, 20000, shitei);
  const bool usable[] = {false, false, true, true, true, true, true};
  const bool finished[] = {false, false, true, false, true, true, false};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(fLsnUsable(d, i), usable[i - 1]) << i;
    EXPECT_EQ(fLsnFinished(d, i), finished[i - 1]) << i;
  }
  EXPECT_EQ(fLsnSelCaption(d, 3), "科目3(済)");
  EXPECT_EQ(fLsnSelCaption(d, 4), "科目4");
}

TEST_F(LessonSelTest, SizesAtTheThreeListSizes) {
  struct Row {
    int n;
    const char* ratio;
    double mainWidth;
    double width, height;
    int columns, perPage, pages;
    bool corner;
  };
  const Row rows[] = {
      {16, "10", 20000, 7200, 6000, 3, 60, 1, false},
      {17, "10", 20000, 7200, 7000, 1, 20, 1, false},  // 3368 widened, one column
      {28, "13", 6300, 7200, 7000, 2, 28, 1, true},    // 6525.1 widened
      {200, "7", 8000, 7200, 7000, 3, 78, 3, true},
      {30, "20", 20000, 7200, 7000, 2, 40, 1, false},  // a stored 20 reads as 10
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    subjects(r.n);
    put("SIZE", "FontRatioL", r.ratio);
    LsnSelDlg d;
    int16_t shitei = 0;
    sLsnSelOpen(d, r.mainWidth, shitei);
    EXPECT_NEAR(d.Layout.width, r.width, 0.1);
    EXPECT_EQ(d.Layout.height, r.height);
    EXPECT_EQ(d.Layout.colsPage, r.columns);
    EXPECT_EQ(d.Layout.perPage, r.perPage);
    EXPECT_EQ(d.Layout.pages, r.pages);
    EXPECT_EQ(d.Layout.pageSwitch, r.pages > 1);
    EXPECT_EQ(d.Layout.toCorner, r.corner);
  }
}

TEST_F(LessonSelTest, TheWideSizeOnANarrowMainWindow) {
  subjects(28);
  put("SIZE", "FontRatioL", "13");
  LsnSelDlg d;
  int16_t shitei = 0;
  // Before the widening the window is W wide, from a natural width F.
  sLsnSelOpen(d, 6300, shitei);
  EXPECT_EQ(d.Layout.widthMax, 6525);
  const CheckListItem it = fLsnSelTile(d, 15, "S15");  // column 2
  EXPECT_NEAR(it.left, 700 + 2428.571, 0.01);
  EXPECT_NEAR(it.top, 1000, 1e-9);
  EXPECT_NEAR(it.width, 2120, 1e-9);
  EXPECT_NEAR(it.height, 327.6, 1e-9);
  EXPECT_NEAR(it.fontSize, 10.14, 1e-9);
  EXPECT_NEAR(fLsnSelTile(d, 1, "長い科目の名前だ").fontSize, 8.14, 1e-9);
  EXPECT_NEAR(fLsnSelTile(d, 1, "とても長い科目の名前").fontSize, 6.64, 1e-9);
}

TEST_F(LessonSelTest, TheEarlierDesignationIsShownWhenUsableElseCleared) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), t = b.addTeacher();
  for (int i = 0; i < 70; ++i) b.addSubject();
  b.addLesson(c, r, 65, t, {1});
  b.addLesson(c, r, 2, t, {1});
  LsnSelDlg d;
  int16_t shitei = 65;
  sLsnSelOpen(d, 6000, shitei);
  EXPECT_EQ(shitei, 65);
  EXPECT_EQ(d.Page, 2) << "the page of its tile";
  for (int16_t stale : {3, 0, -4, 71, 200}) {
    shitei = stale;
    sLsnSelOpen(d, 20000, shitei);
    EXPECT_EQ(shitei, 0) << stale;
    EXPECT_EQ(d.Page, 1);
  }
  // ｷｬﾝｾﾙ clears it; the close box and 開始 keep it.
  shitei = 2;
  sLsnSelOpen(d, 20000, shitei);
  sLsnSelClose(d, shitei);
  EXPECT_EQ(shitei, 2);
  d.Result = 2;
  sLsnSelClose(d, shitei);
  EXPECT_EQ(shitei, 0);
}

TEST_F(LessonSelTest, AfterAReorderTheDesignationNamesTheSubjectNowAtItsIndex) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), t = b.addTeacher();
  for (const char* n : {"国語", "数学", "英語"}) gData.LessonTbl[b.addSubject()].Name = n;
  const int16_t j1 = b.addLesson(c, r, 1, t, {1});
  const int16_t j3 = b.addLesson(c, r, 3, t, {1});
  // 英語 moves to the front: the records and every reference follow.
  std::swap(gData.LessonTbl[1], gData.LessonTbl[3]);
  gData.JyugyoTbl[j1].Lesson = 3;
  gData.JyugyoTbl[j3].Lesson = 1;
  LsnSelDlg d;
  int16_t shitei = 1;  // 国語 in the earlier run
  sLsnSelOpen(d, 20000, shitei);
  EXPECT_EQ(shitei, 1);
  EXPECT_EQ(fLsnSelCaption(d, shitei), "英語");
  // 数学 had no lesson: a designation of it is not kept.
  shitei = 2;
  sLsnSelOpen(d, 20000, shitei);
  EXPECT_EQ(shitei, 0);
}

TEST_F(LessonSelTest, ASizeChangeKeepsThePageWhileItExists) {
  subjects(200);
  put("SIZE", "FontRatioL", "7");
  LsnSelDlg d;
  int16_t shitei = 0;
  sLsnSelOpen(d, 8000, shitei);
  ASSERT_EQ(d.Layout.pages, 3);
  sLsnSelPageNext(d);
  sLsnSelRatioSet(d, 10, 8000);
  EXPECT_EQ(get("SIZE", "FontRatioL"), "10");
  EXPECT_EQ(d.Page, 2);
  sLsnSelRatioSet(d, 13, 30000);
  EXPECT_EQ(d.Layout.pages, 1);
  EXPECT_EQ(d.Page, 1);
  sLsnSelPageNext(d);
  EXPECT_EQ(d.Page, 1);
}

}  // namespace
}  // namespace hm
