// The choice chain without its windows: the step sizes, what each step
// offers after the earlier ones, the quick selections and the closing.
#include "common/options/choicechain.h"

#include <gtest/gtest.h>

#include "common/edition.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

class ChoiceChainTest : public DataTest {
protected:
  void TearDown() override {
    gEdition.tool = false;
    DataTest::TearDown();
  }
  static void fresh() {
    for (auto* v : {&gData.TaisyoSelT, &gData.TaisyoSelL, &gData.TaisyoSelC, &gData.TaisyoSelR}) v->clear();
  }
  // Two classes, two rooms, three subjects, three teachers: teacher 1
  // teaches subject 1 to class 1; a group has teacher 2 with subject 2 and
  // class 2 in one row and subject 3 with class 1 in another row of
  // teacher 3; teacher 3 also teaches nothing else. A fourth teacher teaches
  // nothing.
  static void smallSchool() {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < 2; ++i) b.addClass(), b.addRoom();
    for (int i = 0; i < 3; ++i) b.addSubject();
    for (int i = 0; i < 4; ++i) b.addTeacher();
    gData.ClassTbl[1].Gakunen = "１年";
    gData.ClassTbl[2].Gakunen = "中１年";
    gData.TeachTbl[1].Gakunen = "中１年";
    gData.TeachTbl[4].Gakunen = "１年";
    b.addLesson(1, 1, 1, 1, {1});
    b.addGroup({{2, 2, 2, 2, 1}, {1, 1, 3, 3, 1}}, {1});
    fresh();
  }
  static void count(int step, int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) {
      if (step == kChainTeach) b.addTeacher();
      else if (step == kChainLesson) b.addSubject();
      else if (step == kChainClass) b.addClass();
      else b.addRoom();
    }
  }
};

TEST_F(ChoiceChainTest, StepSizesPagesAndTiles) {
  struct Row {
    int step, n;
    double available;
    bool tool;
    double width, height;
    int columns, rows, pages;
    bool corner;
  };
  const Row rows[] = {
      {kChainTeach, 40, 20000, false, 7268, 7000, 4, 20, 1, true},   // 6468 raised to 8000, recomputed
      {kChainTeach, 10, 20000, false, 7268, 7000, 4, 20, 1, true},   // few: 6668 raised alike
      {kChainClass, 25, 20000, false, 8600, 4500, 6, 10, 1, true},
      {kChainClass, 8, 20000, false, 8600, 7000, 6, 10, 1, true},
      {kChainLesson, 70, 20000, false, 8800, 7000, 6, 20, 1, true},    // 7800 raised, 8600, then the least
      {kChainLesson, 120, 20000, false, 12300, 7000, 8, 20, 1, false}, // fits
      {kChainRoom, 300, 6000, false, 7100, 7000, 5, 20, 3, true},    // a narrow main window
      {kChainTeach, 5, 1000, false, 7268, 7000, 4, 20, 1, true},     // the raise to 8000 wins
      // The band-slide tool: 10 rows of subjects, 3900 high, no raise to 8000.
      {kChainLesson, 8, 20000, true, 6660, 3900, 5, 10, 1, false},
      {kChainLesson, 25, 20000, true, 6660, 3900, 4, 10, 1, false},
      {kChainLesson, 5, 500, true, 6660, 3900, 1, 10, 1, true},      // no column fits: one
      {kChainClass, 25, 6000, true, 6660, 3900, 4, 10, 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "step " << r.step << " n " << r.n << " tool " << r.tool);
    gEdition.tool = r.tool;
    count(r.step, r.n);
    fresh();
    ChainDlg d;
    sChainOpen(d, r.step, r.available);
    EXPECT_NEAR(d.Width, r.width, 0.01);
    EXPECT_EQ(d.Height, r.height);
    EXPECT_EQ(d.Columns, r.columns);
    EXPECT_EQ(d.PerPage, r.columns * r.rows);
    EXPECT_EQ(d.Pages, r.pages);
    EXPECT_EQ(d.PageSwitch, r.pages > 1);
    EXPECT_EQ(d.ToTopLeft, r.corner);
    EXPECT_EQ(static_cast<int>(fChainFlags(r.step).size()), r.n + 1) << "sized to the count";
  }
  gEdition.tool = false;
  count(kChainRoom, 300);
  ChainDlg d;
  sChainOpen(d, kChainRoom, 6000);
  EXPECT_EQ(d.PageSwitchLeft, 7100 - 200 - 1332);
  EXPECT_EQ(fChainTilePlace(d, 1).left, 300);
  EXPECT_EQ(fChainTilePlace(d, 22).left, 1800);
  EXPECT_EQ(fChainTilePlace(d, 22).top, 1000);
  EXPECT_EQ(fChainTilePlace(d, 101).page, 2);
  for (int want : {2, 3, 1}) {
    sChainPageNext(d);
    EXPECT_EQ(d.Page, want);
  }
  count(kChainTeach, 40);
  sChainOpen(d, kChainTeach, 20000);
  EXPECT_EQ(fChainTilePlace(d, 21).left, 2400);
}

TEST_F(ChoiceChainTest, EachStepOffersWhatFitsTheEarlierChoices) {
  smallSchool();
  EXPECT_EQ(sKouhoChkSET(kChainTeach), (std::vector<bool>{false, true, true, true, false}));
  gData.TaisyoSelT = {1, 1, 0, 0, 0};
  EXPECT_EQ(sKouhoChkSET(kChainLesson), (std::vector<bool>{false, true, false, false}));
  gData.TaisyoSelT = {2, 0, 1, 1, 0};
  EXPECT_EQ(sKouhoChkSET(kChainLesson), (std::vector<bool>{false, false, true, true}));
  // Subject 2 is taught to class 2 in one row; subject 3 to class 1 in
  // another: with subject 2 alone only class 2.
  gData.TaisyoSelL = {1, 0, 1, 0};
  EXPECT_EQ(sKouhoChkSET(kChainClass), (std::vector<bool>{false, false, true}));
  gData.TaisyoSelC = {1, 0, 1};
  EXPECT_EQ(sKouhoChkSET(kChainRoom), (std::vector<bool>{false, false, true}));
  // A row with a subject out of range offers nothing.
  gData.SJyugyoTbl[1].Rows[1].Lesson = 9;
  EXPECT_EQ(sKouhoChkSET(kChainClass), (std::vector<bool>{false, false, false}));
}

TEST_F(ChoiceChainTest, GreyedTilesOnlyTheQuickSelectionTicks) {
  smallSchool();
  ChainDlg d;
  sChainOpen(d, kChainTeach, 20000);
  ASSERT_FALSE(d.Offered[4]);
  EXPECT_EQ(sChainAll(d, true), 3);
  EXPECT_FALSE(d.Ticked[4]);
  EXPECT_EQ(gData.TaisyoSelT[3], 1) << "a tick writes its flag";
  // "１年" is contained in "中１年" too.
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(sChainQuick(d, 2, "１年", false), 1);
  EXPECT_TRUE(d.Ticked[4]);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "１年の先生を追加します");
  EXPECT_EQ(dialogs.shown[0].title, "学年指定");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(sChainAll(d, false), 4) << "全解除 unticks greyed tiles too";
  // Blank and caption entries do nothing; a cancelled question ticks nothing.
  EXPECT_EQ(sChainQuick(d, 1, "学年指定", false), 0);
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_EQ(sChainQuick(d, 3, "１年", false), 0);
  // The department: the empty entry is in every text.
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(sChainQuick(d, 2, "", true), 4);
  EXPECT_EQ(dialogs.shown.back().title, "科(ｺﾒﾝﾄ)指定");

  // The class step: equal grades only, offered tiles only.
  gData.TaisyoSelT = {3, 1, 1, 1, 0};
  gData.TaisyoSelL = {3, 1, 1, 1};
  ChainDlg c;
  sChainOpen(c, kChainClass, 20000);
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(sChainQuick(c, 2, "１年", false), 1);
  EXPECT_TRUE(c.Ticked[1]);
  EXPECT_FALSE(c.Ticked[2]) << "中１年 is no match here";
  EXPECT_EQ(dialogs.shown.back().text, "１年のクラスを追加します");
  gData.TaisyoSelL = {1, 0, 0, 1};
  sChainOpen(c, kChainClass, 20000);
  c.Ticked.assign(3, false);
  gData.ClassTbl[2].Gakunen = "１年";
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(sChainQuick(c, 2, "１年", false), 1) << "class 2 is not offered";
  EXPECT_TRUE(c.Ticked[1]);
  EXPECT_FALSE(c.Ticked[2]);
}

TEST_F(ChoiceChainTest, AcceptingNothingSaysSoAndTheCloseCounts) {
  smallSchool();
  ChainDlg d;
  sChainOpen(d, kChainRoom, 20000);
  EXPECT_FALSE(fChainAccept(d));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "何も選択されていません。対象のチェックボックスをクリックして選択してください。\r\n\r\n"
            "教室を指定しないときは、全教室にチェックをつけてください。");
  EXPECT_EQ(dialogs.shown[0].title, "印刷対象を選択してください");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(d.Result, 0);

  fChainTick(d, 2, true);
  EXPECT_TRUE(fChainAccept(d));
  EXPECT_EQ(d.Result, 1);
  sChainClose(d);
  EXPECT_EQ(gData.TaisyoSelR, (std::vector<int16_t>{1, 0, 1}));

  // The close box keeps the ticks without the check; ｷｬﾝｾﾙ clears the count.
  ChainDlg t;
  sChainOpen(t, kChainTeach, 20000);
  fChainTick(t, 1, true);
  fChainTick(t, 3, true);
  sChainClose(t);
  EXPECT_EQ(gData.TaisyoSelT[0], 2);
  sChainOpen(t, kChainTeach, 20000);
  EXPECT_TRUE(t.Ticked[1] && t.Ticked[3]) << "ticks from the flags";
  t.Result = 2;
  sChainClose(t);
  EXPECT_EQ(gData.TaisyoSelT[0], 0);
}

TEST_F(ChoiceChainTest, TheToolsClassStepEndsTheChoiceAndTicksGreyedTiles) {
  gEdition.tool = true;
  EXPECT_STREQ(fChainStepDef(kChainClass).okCaption, "完了");
  EXPECT_TRUE(fChainStepDef(kChainClass).quickAnyTile);
  gEdition.tool = false;
  EXPECT_STREQ(fChainStepDef(kChainClass).okCaption, "次へ");
  EXPECT_FALSE(fChainStepDef(kChainClass).quickAnyTile);
}

}  // namespace
}  // namespace hm
