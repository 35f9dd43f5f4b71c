// The remaining-pieces window: its rows, sort, refresh, the detail sheets of a
// double-click and the round of 残り駒処理.
#include "views/nokori/frmnokori.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "common/itte.h"
#include "common/runui.h"
#include "common/sheetstate.h"
#include "mainwin/qtrunui.h"
#include "tests/engine/school_builder.h"
#include "tests/platform_qt/bare_spot.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/views_fixture.h"

namespace hm {
namespace {

using namespace school;

class NokoriTest : public test::ViewsTest {
protected:
  void SetUp() override {
    ViewsTest::SetUp();
    sMainwinInit();  // the progress window
    week(5, 6);
    for (int i = 0; i < 3; ++i) gData.ClassTbl[addClass(2)].Name = "C" + std::to_string(i + 1);
    for (int i = 0; i < 2; ++i) gData.RoomTbl[addRoom(2)].Name = "R" + std::to_string(i + 1);
    for (int i = 0; i < 3; ++i) gData.LessonTbl[addSubject()].Name = "S" + std::to_string(i + 1);
    for (int i = 0; i < 3; ++i) gData.TeachTbl[addTeacher(2)].Name = "T" + std::to_string(i + 1);
  }
  void TearDown() override {
    setNokoriPasses({});
    ViewsTest::TearDown();
  }
  int16_t lesson(int c, int r, int s, int t, std::initializer_list<int> blocks, const char* id) {
    const int16_t j = addJyugyo(c, r, s, t, blocks);
    gData.JyugyoTbl[j].Jid = id;
    return j;
  }
  frmNOKORI* open() {
    win = new frmNOKORI;
    return win.data();
  }
  std::vector<std::string> column(int c) {
    std::vector<std::string> out;
    for (int r = 1; r < win->grdNokori->Rows(); ++r) out.push_back(win->grdNokori->TextMatrix(r, c));
    return out;
  }
  QPointer<frmNOKORI> win;
};

TEST_F(NokoriTest, RowsShowEveryRemainingBlockAndMemberRow) {
  lesson(1, 1, 1, 1, {3}, "J3");
  lesson(2, 2, 2, 2, {1}, "J1");
  const int16_t g = addGroup({row(1, 1, 1, 1, {1}), row(2, 1, 2, 2, {1}), row(3, 2, 3, 3, {1}), row(1, 2, 2, 3, {1})}, {1});
  gData.SJyugyoTbl[g].Name = "選択G";
  rebuild();
  frmNOKORI& w = *open();
  ASSERT_EQ(w.grdNokori->Rows(), 7);
  EXPECT_EQ(w.grdNokori->Cols(), 9);
  EXPECT_EQ(w.grdNokori->TextMatrix(0, 1), "授業ID");
  EXPECT_EQ(w.grdNokori->TextMatrix(0, 3), "連単");
  EXPECT_EQ(w.grdNokori->ColWidth(0), 0);
  EXPECT_EQ(w.grdNokori->ColWidth(1), 980);
  // Groups first, one row per taking-part member row; then the lessons.
  EXPECT_EQ(column(1), (std::vector<std::string>{"選択G", "選択G", "選択G", "選択G", "J3", "J1"}));
  EXPECT_EQ(column(2), (std::vector<std::string>{"選択", "選択", "選択", "選択", "", ""}));
  EXPECT_EQ(column(3), (std::vector<std::string>{"", "", "", "", "３連", ""}));
  EXPECT_EQ(column(4), (std::vector<std::string>{"C1", "C2", "C3", "C1", "C1", "C2"}));
  EXPECT_EQ(column(7), (std::vector<std::string>{"T1", "T2", "T3", "T3", "T1", "T2"}));
  EXPECT_EQ(column(0)[5], "6");
  test::expectTextsFit(&w);
  // A teacher's name wider than its column widens the column.
  gData.TeachTbl[1].Name = "長谷川まゆみ";
  w.Form_Paint();
  EXPECT_EQ(column(7)[0], "長谷川まゆみ");
  test::expectTextsFit(&w, "long teacher name");
}

TEST_F(NokoriTest, SortsByMasterIndicesAndKeepsTheKeyOnRefresh) {
  lesson(3, 1, 1, 2, {1}, "a");
  lesson(1, 2, 2, 2, {1}, "b");
  lesson(2, 1, 3, 1, {1}, "c");
  lesson(1, 2, 3, 2, {1}, "d");
  rebuild();
  frmNOKORI& w = *open();
  w.Command2_Click(4);  // 先生順: teacher, then class
  EXPECT_EQ(column(1), (std::vector<std::string>{"c", "b", "d", "a"}));
  w.Command2_Click(1);  // クラス順: class, then subject
  EXPECT_EQ(column(1), (std::vector<std::string>{"b", "d", "c", "a"}));
  w.Command2_Click(4);
  EXPECT_EQ(column(1), (std::vector<std::string>{"c", "b", "d", "a"}));
  w.Command2_Click(3);  // 科目順: subject, then class
  EXPECT_EQ(column(1), (std::vector<std::string>{"a", "b", "d", "c"}));
  w.Command2_Click(2);  // 教室順: room, then teacher
  EXPECT_EQ(column(1), (std::vector<std::string>{"c", "a", "b", "d"}));
  // A piece placed elsewhere: the refresh keeps the sort.
  placeJ(3, 1, 1, 1);
  rebuild();
  w.Form_DblClick();
  EXPECT_EQ(column(1), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(w.grdNokori->Row(), w.grdNokori->TopRow());
  // A double click on the window's background refreshes it too.
  w.Show();
  placeJ(1, 1, 1, 2);
  rebuild();
  const QPoint bare = test::bareSpot(&w);
  ASSERT_GE(bare.x(), 0);
  QTest::mouseDClick(&w, Qt::LeftButton, {}, bare);
  EXPECT_EQ(column(1), (std::vector<std::string>{"b", "d"}));
}

// The keys walk a list longer than the window: each row Down reaches stays
// current, shown, through a redraw of the window (its resize, a sort's
// paint), the last row shown and the rows below it too.
TEST_F(NokoriTest, TheKeysWalkEveryRowThroughTheWindowsRedraws) {
  for (int i = 0; i < 30; ++i) lesson(1 + i % 3, 1 + i % 2, 1 + i % 3, 1 + i % 3, {1}, "J");
  rebuild();
  frmNOKORI& w = *open();
  w.Show();
  FlexGrid* g = w.grdNokori;
  const int last = g->Rows() - 1;
  ASSERT_EQ(last, 30);
  ASSERT_FALSE(g->RowIsVisible(last)) << "the list is longer than its window";
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 2).center());
  ASSERT_EQ(g->Row(), 1);
  std::vector<int> wrong;
  for (int r = 2; r <= last; ++r) {
    QTest::keyClick(g, Qt::Key_Down);
    // (a pixel wider or back: the grid's rows stay where they are)
    w.resize(w.width() + (r % 2 ? 1 : -1), w.height());
    if (g->Row() != r || !g->RowIsVisible(r)) wrong.push_back(r);
  }
  EXPECT_EQ(wrong, std::vector<int>{}) << "rows the redraw did not leave current";
}

TEST_F(NokoriTest, EmptyListAndItsRound) {
  frmNOKORI& w = *open();
  EXPECT_EQ(w.grdNokori->Rows(), 1);
  w.Command2_Click(1);
  EXPECT_EQ(w.iNokoriSort, 0);
  w.grdNokori_DblClick();
  int checks = 0, groups = 0, lessons = 0;
  setNokoriPasses({[&] {
                     ++checks;
                     return int16_t{0};
                   }, [&](int16_t m) { groups += m; },
                   [&](int16_t m) { lessons += m; }, {}});
  const int32_t depth = gUndo.ItteDepth;
  w.Command3_Click();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(groups, 2);
  EXPECT_EQ(lessons, 2);
  EXPECT_EQ(gUndo.ItteDepth, depth + 1);
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, "残り駒がありませんでした");
  EXPECT_EQ(dialogs.shown.back().title, "残り駒処理");
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_EQ(gRun.StopReq, kStopGoOn);
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(NokoriTest, RoundReportsWhatRemainsAndItsTimeLimit) {
  lesson(1, 1, 1, 1, {1}, "a");
  lesson(2, 2, 2, 2, {2}, "b");
  rebuild();
  frmNOKORI& w = *open();
  int16_t limitSeen = 0;
  gOpt.OPTTRYLIMIT = 4;
  auto none = [](int16_t) {};
  setNokoriPasses({[] { return int16_t{0}; }, [&](int16_t) { limitSeen = gRunUi.TimeLeft; }, none, {}});
  w.Command3_Click();
  EXPECT_EQ(limitSeen, 300);
  EXPECT_EQ(dialogs.shown.back().text, "残り駒処理を一巡しました（残り駒　 2）");
  gOpt.OPTTRYLIMIT = 60;
  w.Command3_Click();
  EXPECT_EQ(limitSeen, 60);
  // A cancelled overload question is reported and the passes meet a stop request.
  int16_t stopSeen = -1;
  setNokoriPasses({[] { return int16_t(2); }, [&](int16_t) { stopSeen = gRun.StopReq; }, none, {}});
  w.Command3_Click();
  EXPECT_EQ(stopSeen, kStopRequested);
  bool reported = false;
  for (const auto& s : dialogs.shown) reported |= s.text == "授業の設定にエラーがあります";
  EXPECT_TRUE(reported);
  // Nothing starts while another long operation runs.
  const std::size_t shown = dialogs.shown.size();
  gData.BusyState = kBusyRun;
  w.Command3_Click();
  EXPECT_EQ(dialogs.shown.size(), shown);
  gData.BusyState = kBusyIdle;
}

TEST_F(NokoriTest, RoundWithTheEnginesPassesPlacesWhatFits) {
  lesson(1, 1, 1, 1, {1}, "a");
  lesson(2, 2, 2, 2, {2}, "b");
  rebuild();
  ASSERT_EQ(gData.NokoriSuu, 2);
  frmNOKORI& w = *open();
  w.Command3_Click();
  EXPECT_EQ(gData.NokoriSuu, 0);
  EXPECT_EQ(dialogs.shown.back().text, "残り駒処理を一巡しました（残り駒　 0）");
  EXPECT_EQ(w.grdNokori->Rows(), 1);  // the refresh after the round
  // One undo step takes the whole round back.
  sItteModosu();
  EXPECT_EQ(gData.NokoriSuu, 2);
}

TEST_F(NokoriTest, DoubleClickShowsTheRowsSheets) {
  lesson(2, 1, 1, 3, {1}, "a");
  rebuild();
  gOpt.RENDO = 1;
  StubForm first("frmClassS"), second("frmClassS"), teacher("frmTeachS");
  first.properties["lblClass.Caption"] = " 1";
  second.properties["lblClass.Caption"] = " 2";
  teacher.properties["LblTeach.Caption"] = " 3";
  frmNOKORI& w = *open();
  w.grdNokori->setRow(1);
  w.grdNokori_DblClick();
  ASSERT_GE(first.calls.size(), 2u);
  EXPECT_EQ(first.calls[0], "lblClass.Caption");
  EXPECT_EQ(std::get<std::string>(first.callArgs[0][0]), " 2");
  EXPECT_EQ(first.calls[1], "Form_Paint");
  EXPECT_FALSE(second.loaded());  // it showed that class already
  EXPECT_EQ(gData.TeachTbl[3].SheetMode, 1);
  EXPECT_GE(teacher.zOrderCount, 1);
  // No room sheet was open: a new one is asked for with the row's room.
  EXPECT_EQ(SheetRoomNo, 1);
}

TEST(NokoriList, SortIsStableAndRowTextsNameTheBlock) {
  NokoriView v(6);
  v[0].Idx = 4;
  const int16_t teach[] = {0, 2, 1, 2, 1}, cls[] = {0, 3, 2, 1, 2};
  for (int i = 1; i <= 4; ++i) {
    v[i].Teach = teach[i];
    v[i].Class = cls[i];
    v[i].Koma = static_cast<int16_t>(i);
  }
  sNokoriSort(v, 4);
  std::vector<int> order;
  for (int i = 1; i <= 4; ++i) order.push_back(v[i].Koma);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));  // equal teacher and class keep their order
  sNokoriSort(v, 0);
  EXPECT_EQ(v[1].Koma, 2);
  NokoriRec e;
  e.BlockLen = 12;
  EXPECT_EQ(fNokoriRowText(e, 7)[3], "１２連");
  EXPECT_EQ(fNokoriRowText(e, 7)[0], "7");
}

}  // namespace
}  // namespace hm
