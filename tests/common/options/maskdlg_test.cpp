// The class and subject mask dialogs without their windows: sizes and pages,
// where the boxes go, and what the buttons and additions do to the flags.
#include "common/options/maskdlg.h"

#include <gtest/gtest.h>

#include "common/checklist.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Checks the mask dialogs of classes, subjects and teachers by calling the functions behind their
// controls, and the rule for long names in check lists. A test fills the tables, stores a list
// size where it matters and opens a MaskDlg, which takes its layout from the entry count, the size
// and the width at hand, and its ticks from the Mask fields. Boxes, select all and the additions
// by grade or department write back to those fields, and DataChanged records that something was
// modified. Tables and settings are global, so they must be in place before sMaskDlgOpen.
class MaskDlgTest : public DataTest {
protected:
  static void classes(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) gData.ClassTbl[b.addClass()].Name = "C" + std::to_string(i + 1);
  }
  static void subjects(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) gData.LessonTbl[b.addSubject()].Name = "S" + std::to_string(i + 1);
  }
};

TEST_F(MaskDlgTest, SizesAndPagesByTheNumberOfItemsAndTheWidthAtHand) {
  struct Row {
    MaskKind kind;
    int n;
    int ratio;
    double available;
    double width, height;
    int columns, pages;
    bool topLeft;
  };
  // From 17 entries on, the columns fit n / rows + 1: 17 classes in 20 rows take one, while 20
  // already take a second. 200 classes would take 11, but a width of 8000 leaves 3, which makes 60
  // a page and 4 pages.
  const Row rows[] = {
      {MaskKind::Class, 0, 10, 20000, 6668, 5600, 3, 1, false},
      {MaskKind::Class, 17, 10, 20000, 6668, 6600, 1, 1, false},   // 3268 raised
      {MaskKind::Class, 20, 10, 20000, 6668, 6600, 2, 1, false},   // 4868 raised
      {MaskKind::Class, 200, 10, 8000, 6668, 6600, 3, 4, true},    // 6468 raised
      {MaskKind::Subject, 0, 10, 20000, 7200, 6000, 3, 1, false},
      {MaskKind::Subject, 30, 13, 20000, 8953.7, 7000, 3, 1, false},
      {MaskKind::Subject, 30, 7, 20000, 7200, 7000, 2, 1, false},  // 4283.4 raised
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    if (r.kind == MaskKind::Class) classes(r.n);
    else subjects(r.n);
    // Stored before the open, which reads the size to lay out the boxes.
    put("SIZE", "FontRatioL", std::to_string(r.ratio));
    MaskDlg d;
    sMaskDlgOpen(d, r.kind, r.available);
    EXPECT_NEAR(d.Width, r.width, 0.1);
    EXPECT_EQ(d.Height, r.height);
    EXPECT_EQ(d.Columns, r.columns);
    EXPECT_EQ(d.Pages, r.pages);
    EXPECT_EQ(d.PageSwitch, r.pages > 1);
    EXPECT_EQ(d.ToTopLeft, r.topLeft);
  }
}

TEST_F(MaskDlgTest, BoxesFillColumnByColumnAndPagesWrap) {
  classes(200);
  MaskDlg d;
  sMaskDlgOpen(d, MaskKind::Class, 8000);
  ASSERT_EQ(d.PerPage, 60);
  // The place comes from the natural width of 6468, not from the 6668 to which the window is
  // raised.
  EXPECT_EQ(d.PageSwitchLeft, 6468 - 200 - 1212);
  EXPECT_EQ(fMaskBoxPlace(d, 180).page, 3);
  EXPECT_EQ(fMaskBoxPlace(d, 181).page, 4);
  EXPECT_EQ(fMaskBoxPlace(d, 200).page, 4);
  // 62 is two past the 60 boxes of page 1, so it sits one row pitch down: 750 + 250 = 1000.
  const MaskBoxPlace p = fMaskBoxPlace(d, 62);  // second box of page 2
  EXPECT_EQ(p.left, 700);
  EXPECT_EQ(p.top, 1000);
  // The first column ends at 20, so the top returns to 750 and the left edge moves on by 1700.
  const MaskBoxPlace q = fMaskBoxPlace(d, 21);  // column 2
  EXPECT_EQ(q.left, 2400);
  EXPECT_EQ(q.top, 750);
  for (int want : {2, 3, 4, 1}) {
    sMaskPageNext(d);
    EXPECT_EQ(d.Page, want);
  }

  subjects(30);
  put("SIZE", "FontRatioL", "13");
  MaskDlg s;
  sMaskDlgOpen(s, MaskKind::Subject, 20000);
  // With 14 rows instead of 20 both pitches grow by 20 / 14: 1700 becomes 2428.57 and 250 becomes
  // 357.14.
  const MaskBoxPlace b = fMaskBoxPlace(s, 16);  // column 1, row 1 of 14
  EXPECT_NEAR(b.left, 700 + 2428.57, 0.01);
  EXPECT_NEAR(b.top, 1000 + 357.14, 0.01);
  EXPECT_NEAR(b.width, 1964, 1e-9);
  EXPECT_NEAR(b.height, 286, 1e-9);
  // Lays out the open dialog again and also stores the size for later opens.
  sMaskSizeSet(s, 7, 20000);
  EXPECT_EQ(get("SIZE", "FontRatioL"), "7");
  // Box 27 heads the second column, so a column holds 26 boxes although the pitch divides by 25:
  // 1700 * 20 / 25 = 1360, and 700 + 1360 = 2060.
  const MaskBoxPlace c = fMaskBoxPlace(s, 27);  // column 1 at size 7: pitch over 25 rows
  EXPECT_EQ(c.left, 2060);
  EXPECT_NEAR(c.width, 946, 1e-9);
}

TEST_F(MaskDlgTest, AStoredSizeOtherThanTheThreeReadsAsTheMiddle) {
  subjects(30);
  // Zero, a negative size and text that is no number must not reach the layout, since the row and
  // column counts depend on the size.
  for (const char* stored : {"0", "20", "-3", "x"}) {
    put("SIZE", "FontRatioL", stored);
    MaskDlg d;
    sMaskDlgOpen(d, MaskKind::Subject, 20000);
    EXPECT_EQ(d.Ratio, 10) << stored;
    EXPECT_EQ(d.Rows, 20);
    EXPECT_GE(d.Columns, 1);
  }
}

TEST_F(MaskDlgTest, ABoxWritesItsFlagAtOnceAndMarksTheTimetableModified) {
  classes(3);
  gData.ClassTbl[2].Mask = 1;
  MaskDlg d;
  sMaskDlgOpen(d, MaskKind::Class, 20000);
  EXPECT_TRUE(d.Ticked[2]);
  // The return value tells whether the flag changed. Ticking a ticked box must not mark the
  // timetable as modified.
  EXPECT_FALSE(fMaskBoxSet(d, 2, true)) << "no change";
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_TRUE(fMaskBoxSet(d, 1, true));
  EXPECT_EQ(gData.ClassTbl[1].Mask, 1);
  EXPECT_EQ(gData.DataChanged, 1);
  // The result counts the boxes that changed: 1 and 2 were ticked, 3 was off already.
  EXPECT_EQ(sMaskAll(d, false), 2);
  EXPECT_EQ(gData.ClassTbl[2].Mask, 0);
  EXPECT_EQ(sMaskAll(d, true), 3);
  // The steps above have set the mark, so it is cleared here to show whether the close sets it
  // again.
  gData.DataChanged = 0;
  sMaskDlgClose(d);  // the same flags again: nothing changed
  EXPECT_EQ(gData.DataChanged, 0);
}

TEST_F(MaskDlgTest, TheGradeAdditionOnlyTicksAndSaysWhenNoneMatched) {
  classes(4);
  gData.ClassTbl[1].Gakunen = "１年";
  gData.ClassTbl[2].Gakunen = " １年 ";
  gData.ClassTbl[3].Gakunen = "２年";
  gData.ClassTbl[2].Mask = 1;
  MaskDlg d;
  sMaskDlgOpen(d, MaskKind::Class, 20000);

  // This entry is the caption of the list and not a grade, so it is passed over without a
  // question.
  EXPECT_EQ(sMaskGakunenAdd(d, 1, "学年指定"), 0);
  EXPECT_TRUE(dialogs.shown.empty());

  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_EQ(sMaskGakunenAdd(d, 2, "１年"), 0);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "１年のクラスを追加します");
  EXPECT_EQ(dialogs.shown[0].title, "学年指定");

  dialogs.msgAnswers = {MsgAnswer::OK};
  // One and not two: class 2 was already ticked from its Mask at the open.
  EXPECT_EQ(sMaskGakunenAdd(d, 2, "１年"), 1);
  EXPECT_TRUE(d.Ticked[1] && d.Ticked[2] && !d.Ticked[3]);

  // Every class of that grade ticked already: nothing, and no message.
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(sMaskGakunenAdd(d, 2, "１年"), 0);
  EXPECT_EQ(dialogs.shown.size(), 1u);

  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::OK};
  // The miss message depends on whether a class has the grade, not on the number of new ticks: the
  // call before also returned 0 but showed no second dialog.
  EXPECT_EQ(sMaskGakunenAdd(d, 5, "３年"), 0);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text,
            "指定された学年の属性を持つクラスが見つかりませんでした。クラスの詳細設定で学年の指定を確認してください");

  // Subjects by their subject group; the empty entry ticks those without one.
  subjects(3);
  gData.LessonTbl[2].Comment = "理科";
  MaskDlg s;
  sMaskDlgOpen(s, MaskKind::Subject, 20000);
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::OK};
  // For subjects the entry has to equal the group, so the empty one passes over subject 2.
  EXPECT_EQ(sMaskKaAdd(s, 2, ""), 2);
  EXPECT_EQ(dialogs.shown[0].text, "の科目を追加します");
  EXPECT_EQ(dialogs.shown[0].title, "科(ｺﾒﾝﾄ)指定");
  EXPECT_TRUE(s.Ticked[1] && !s.Ticked[2] && s.Ticked[3]);
}

TEST_F(MaskDlgTest, TheTeacherMaskSizesAtItsListSize) {
  struct Row {
    int n;
    const char* ratio;
    double available;
    double width, height;
    int columns, pages;
    bool topLeft;
  };
  // 40 teachers in 14 rows would take three columns, but a width of 6000 leaves two: 28 a page,
  // hence two pages.
  const Row rows[] = {
      {16, "10", 20000, 6668, 5600, 2, 1, false},
      {17, "10", 20000, 6668, 6600, 1, 1, false},  // 3368 widened, one column
      {40, "13", 6000, 6668, 6600, 2, 2, true},    // 6525.1 widened
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    SchoolBuilder b(5, 6);
    for (int i = 0; i < r.n; ++i) gData.TeachTbl[b.addTeacher()].Name = "T" + std::to_string(i + 1);
    // Teachers have a list size of their own, apart from the FontRatioL used for subjects.
    put("SIZE", "FontRatioT", r.ratio);
    MaskDlg d;
    sMaskDlgOpen(d, MaskKind::Teacher, r.available);
    EXPECT_NEAR(d.Width, r.width, 0.1);
    EXPECT_EQ(d.Height, r.height);
    EXPECT_EQ(d.Columns, r.columns);
    EXPECT_EQ(d.Pages, r.pages);
    EXPECT_EQ(d.ToTopLeft, r.topLeft);
  }
  MaskDlg d;
  // The 40 teachers and the stored size 13 of the last row still apply, so a column has 14 rows
  // and box 15 heads the second.
  sMaskDlgOpen(d, MaskKind::Teacher, 6000);
  const MaskBoxPlace p = fMaskBoxPlace(d, 15);  // column 2 at 大
  EXPECT_NEAR(p.left, 700 + 2428.57, 0.01);
  EXPECT_EQ(p.top, 750);
  EXPECT_NEAR(p.width, 1914, 1e-9);
  EXPECT_NEAR(p.height, 286, 1e-9);
  sMaskSizeSet(d, 7, 6000);
  EXPECT_EQ(get("SIZE", "FontRatioT"), "7");
  // The new size goes to the running settings as well as to the stored ones.
  EXPECT_EQ(gUi.FontRatioT, 7);
  EXPECT_NEAR(fMaskBoxPlace(d, 1).width, 946, 1e-9);
}

TEST_F(MaskDlgTest, TeacherMasksAreOneOrZeroAndMarkTheTimetableModifiedAsTheOthersDo) {
  SchoolBuilder b(5, 6);
  for (int i = 0; i < 4; ++i) b.addTeacher();
  gData.TeachTbl[1].Gakunen = "中１年";
  gData.TeachTbl[2].Gakunen = "１年";
  gData.TeachTbl[3].Gakunen = "２年";
  gData.TeachTbl[3].Mask = 1;
  MaskDlg d;
  sMaskDlgOpen(d, MaskKind::Teacher, 20000);
  // Closing must leave a set mask at 1 and a clear one at 0, without marking a change.
  sMaskDlgClose(d);  // opened and closed untouched
  EXPECT_EQ(gData.TeachTbl[3].Mask, 1);
  EXPECT_EQ(gData.TeachTbl[1].Mask, 0);
  EXPECT_EQ(gData.DataChanged, 0);
  // The flags are saved with the teachers: a change is one the save must not lose.
  EXPECT_EQ(sMaskAll(d, true), 3);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(gData.TeachTbl[i].Mask, 1);
  EXPECT_EQ(gData.DataChanged, 1);
  // Four boxes change here, but three did on ticking all, because teacher 3 started out masked.
  EXPECT_EQ(sMaskAll(d, false), 4);

  // Grades by containment; a miss says so.
  dialogs.msgAnswers = {MsgAnswer::OK};
  // 中１年 contains １年, so teachers 1 and 2 both match, while ２年 does not.
  EXPECT_EQ(sMaskGakunenAdd(d, 2, "１年"), 2);
  EXPECT_TRUE(d.Ticked[1] && d.Ticked[2] && !d.Ticked[3]);
  EXPECT_EQ(dialogs.shown[0].text, "１年の先生を追加します");
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK};
  // The first dialog is the question and the second the miss message, so two are expected.
  EXPECT_EQ(sMaskGakunenAdd(d, 5, "高３年"), 0);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text,
            "指定された学年の属性を持つ先生が見つかりませんでした。先生の詳細設定で学年の指定を確認してください");
  EXPECT_EQ(dialogs.shown[1].icon, MsgIcon::Information);
  // An empty department entry is in every text.
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::OK};
  // The empty entry matches all four teachers, but 1 and 2 are still ticked from the grade
  // addition, so just 3 and 4 count.
  EXPECT_EQ(sMaskKaAdd(d, 2, ""), 2);
  EXPECT_EQ(dialogs.shown[0].title, "科(ｺﾒﾝﾄ)指定");
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Length is counted in characters and not in bytes: the five characters of the first name take 13
// bytes in UTF-8 and still get no tip. Six to eight characters shrink the font by 2, and nine by
// 3.5.
TEST(CheckList, NamesOfSixAndNineCharactersGetATipAndASmallerFont) {
  struct Row {
    const char* name;
    bool tip;
    double shrink;
  };
  const Row rows[] = {{"一年Ａ組x", false, 0}, {"一二三四五六", true, 2}, {"一二三四五六七八", true, 2},
                      {"一二三四五六七八九", true, 3.5}};
  for (const Row& r : rows) {
    const CheckListName n = fCheckListName(r.name);
    EXPECT_EQ(n.tooltip, r.tip) << r.name;
    EXPECT_EQ(n.shrink, r.shrink) << r.name;
  }
}

}  // namespace
}  // namespace hm
