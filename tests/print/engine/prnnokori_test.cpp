/*
 * Prints the list of leftover entries with prnNOKORI onto a recording target and checks on which
 * page and row each text lands. The fixture builds one lesson and one group, add() appends entries
 * that point at them, and where() turns recorded positions back into page and row. Recorded items
 * pile up over runs, so a test that prints twice clears them in between.
 */
#include "print/engine/prnnokori.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnNokoriTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
    const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
    gData.ClassTbl[c].Name = "1-1";
    gData.TeachTbl[t].Name = "山田";
    lesson = b.addLesson(c, r, l, t, {1});
    gData.JyugyoTbl[lesson].Jid = "J1";
    group = b.addGroup({{c, r, l, t, 1u}, {c, r, l, t, 1u}}, {1});
    gData.SJyugyoTbl[group].Name = "選択A";
    gData.SJyugyoTbl[group].TextA[2] = "S2";
    // Element 0 is no entry: its Idx holds the number of entries, which start at 1. add() relies
    // on this element being there.
    gData.NokoriList.assign(1, {});
  }
  void add(int kind, int idx, int row = 0) {
    NokoriRec e;
    e.Kind = static_cast<int16_t>(kind);
    e.Idx = static_cast<int16_t>(idx);
    e.Row = static_cast<int16_t>(row);
    e.Class = e.Room = e.Lesson = e.Teach = 1;
    gData.NokoriList.push_back(e);
    // The size less element 0 is the entry count; after the first add the size is 2 and the count
    // 1.
    gData.NokoriList[0].Idx = static_cast<int16_t>(gData.NokoriList.size() - 1);
  }
  // Row of a text on its page (y ÷ RowHeight).
  std::vector<std::pair<int, int>> where(const std::string& s) const {
    std::vector<std::pair<int, int>> out;
    // Adding ScaleTop gives the distance from the scale's zero, and the cast drops the fraction:
    // with rows of 240 twips, 480 to 719 are all row 2.
    for (const auto& it : target.items)
      if (it.text == s) out.push_back({it.page, static_cast<int>((it.y1 + target.ScaleTop) / gPrnRun.RowHeight)});
    return out;
  }
  int16_t lesson = 0, group = 0;
  RecordingPrintTarget target{11000, 4000, 11906, 4300};  // 10 rows of 240 twips
};

TEST_F(PrnNokoriTest, TenRowsHoldNineEntriesAndTheTotalIsTheBlockCount) {
  for (int i = 0; i < 12; ++i) add(0, lesson);
  // Unlike the 12 entries on purpose, so the total shown can only come from NokoriSuu.
  gData.NokoriSuu = 7;
  prnNOKORI(target, 0);
  EXPECT_EQ(gPrnRun.RowsPerPage, 10);
  const auto ids = where("J1");
  // Entries fill rows 2 to 10, nine a page: 9 on page 1 and 3 on page 2 in rows 2 to 4, which puts
  // the total on row 5.
  ASSERT_EQ(ids.size(), 12u);
  EXPECT_EQ(ids[0], std::make_pair(1, 2));
  EXPECT_EQ(ids[8], std::make_pair(1, 10));
  EXPECT_EQ(ids[9], std::make_pair(2, 2));
  EXPECT_EQ(where(" 2 ページ").size(), 1u);
  EXPECT_EQ(where("残り駒の総合計数"), (std::vector<std::pair<int, int>>{{2, 5}}));
  EXPECT_EQ(where(" 7 ").size(), 1u);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
}

TEST_F(PrnNokoriTest, EmptyListAndGroupEntries) {
  prnNOKORI(target, 0);
  EXPECT_EQ(where("残り駒の総合計数"), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(where("＜残り駒＞").size(), 1u);

  target.items.clear();
  // A group entry takes its ID text from the group's TextA at the entry's Row, here "S2" at 2.
  add(1, group, 2);
  add(0, lesson);
  gPrnSet.Ryaku = 1;
  prnNOKORI(target, 0);
  EXPECT_EQ(where("S2"), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(where("選択A").size(), 1u);
  const auto texts = target.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "科目名　"), texts.end());
  for (const auto& it : target.items)
    if (it.text == "科目名　") { EXPECT_DOUBLE_EQ(it.x1, 21 * gPrnRun.ColUnit - target.ScaleLeft); }
}

// The page has less than one row of room, yet each page must take an entry, or the page breaks
// would never get through the list.
TEST_F(PrnNokoriTest, ATinyPageStillTakesOneEntryAPage) {
  target.setSize(11000, 1600, 11906, 1700);
  for (int i = 0; i < 3; ++i) add(0, lesson);
  prnNOKORI(target, 0);
  EXPECT_LE(gPrnRun.RowsPerPage, 1);
  const auto ids = where("J1");
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[2].first, 3);
}

// Twelve entries need two pages. The preview of page 1 stops there but still reports LastPage 2;
// the total and the memo wait for page 2.
TEST_F(PrnNokoriTest, APreviewPageBeforeTheLastHasNoTotal) {
  for (int i = 0; i < 12; ++i) add(0, lesson);
  gPrnSet.CMTFlg = 1;
  gPrnSet.CMTTEXT = "memo";
  gPrnRun.Mode = kPrnToPreview;
  gPrnRun.WantedPage = 1;
  prnNOKORI(target, 1);
  EXPECT_EQ(gPrnRun.LastPage, 2);
  EXPECT_TRUE(where("残り駒の総合計数").empty());
  EXPECT_TRUE(where("memo").empty());
  target.items.clear();
  gPrnRun.WantedPage = 2;
  prnNOKORI(target, 2);
  EXPECT_EQ(where("残り駒の総合計数").size(), 1u);
  EXPECT_EQ(where("memo").size(), 1u);
}

TEST_F(PrnNokoriTest, AFailureOffersOkOnly) {
  add(0, lesson);
  struct FailAfterSetUp : RecordingPrintTarget {
    using RecordingPrintTarget::RecordingPrintTarget;
    int ok = 1;
    int doText(double x, double y, const std::string& s, int32_t c) override {
      // The test comes before the decrement: with ok at 1 the first text passes, and each later
      // one fails.
      if (ok-- <= 0) return kPrinterError;
      return RecordingPrintTarget::doText(x, y, s, c);
    }
  } t(11000, 4000, 11906, 4300);
  prnNOKORI(t, 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(dialogs.shown[0].title, "プリンタエラー");
}

}  // namespace
}  // namespace hm
