// The room lesson views 教室（施設）別の授業 / 教室(施設)の詳細, the all-class
// hours table and the related-information tiles, offscreen.
// First: the generator has a member named like a keyword macro of Qt.
#include "bench/school_gen.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/base/kanren.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/text.h"
#include "tests/common/slot_compare.h"
#include "tests/engine/school_builder.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/jviews_fixture.h"
#include "views/lessons/frmclassjsa.h"
#include "views/lessons/frmjohov.h"
#include "views/lessons/jdetail.h"
#include "views/lessons/jtiles.h"
#include "views/viewsinit.h"

namespace hm {
namespace {

using namespace school;

// Adds to the lesson-view fixture a main window on request, a school with a chosen number of rooms
// and classes, and a check that a window has drawn something. Tests fill gData first and call
// rebuild() before opening a window that reads the lessons.
class JRoomTest : public test::JViewsTest {
protected:
  // Only for tests that go through the menu or need a parent window; the others open their windows
  // without one.
  void openMain() {
    main = new mdi2018;
    main->resize(1400, 900);
    main->show();
  }
  // Numbers start at 1, so RoomTbl[3] is "R3". Subject 1 is 国語, subject 2 is 数学, and 山田 is teacher
  // 1, the numbers the tests pass to addJyugyo and row.
  void rooms(int n, int classes = 1) {
    week(5, 6);
    for (int i = 1; i <= classes; ++i) gData.ClassTbl[addClass()].Name = "C" + std::to_string(i);
    for (int i = 1; i <= n; ++i) gData.RoomTbl[addRoom()].Name = "R" + std::to_string(i);
    gData.LessonTbl[addSubject()].Name = "国語";
    gData.LessonTbl[addSubject()].Name = "数学";
    gData.TeachTbl[addTeacher()].Name = "山田";
  }
  // Hides the base's details(name), so the call has to be qualified; a bare details("frmRoomJS")
  // would find only this version, which takes no argument.
  static std::vector<JDetailWindow*> details() { return JViewsTest::details("frmRoomJS"); }
  // Samples every third pixel both ways against the top left one; a single differing sample is
  // enough.
  static bool notBlank(QWidget* w) {
    const QImage shot = w->grab().toImage();
    for (int y = 0; y < shot.height(); y += 3)
      for (int x = 0; x < shot.width(); x += 3)
        if (shot.pixel(x, y) != shot.pixel(0, 0)) return true;
    return false;
  }
};

TEST_F(JRoomTest, RoomTilesPageByFiveZoomAndStoreTheirSizes) {
  openMain();
  rooms(12);
  ViewGeom& g = gUi.View[kViewR2];
  // Set before the window opens, since the page size is worked out from these measures.
  g.XF = 6000;  // five tiles of 1100 across, one row
  g.YF = 1400;
  main->menu("menuRJyugyo").Click();
  QPointer<JTileWindow> w = static_cast<JTileWindow*>(fFormFind("frmRoomJA"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "教室（施設）別の授業");
  EXPECT_EQ(w->Command6, nullptr);
  EXPECT_EQ(w->Command3[0]->text().toStdString(), "次頁");
  EXPECT_EQ(w->page().TilesPerPage, 5);
  test::expectTextsFit(w, "room tiles");
  // 12 rooms at five a page start at 1, 6 and 11. The repeated 11 shows that 次頁 stays put on the
  // last page, as the repeated 1 below does for the first.
  for (int want : {6, 11, 11}) {
    w->Command3[0]->click();
    EXPECT_EQ(w->page().FirstNo, want);
  }
  for (int want : {6, 1, 1}) {
    w->Command3[1]->click();
    EXPECT_EQ(w->page().FirstNo, want);
  }
  w->Command3[0]->click();  // 6
  // Room 6 was first. With four tiles a page the pages start at 1, 5 and 9, so the window moves to
  // the page that holds room 6, the one from 5.
  w->Move(w->Left(), w->Top(), 4750, 1400);  // four across
  EXPECT_EQ(w->page().TilesPerPage, 4);
  EXPECT_EQ(w->page().FirstNo, 5);
  w->Command3[2]->click();  // 拡大
  EXPECT_EQ(g.Xp, 1255);
  EXPECT_EQ(g.Yp, 434);
  ASSERT_TRUE(w->Unload());
  // Read after Unload, because closing the window is what writes the sizes.
  EXPECT_EQ(get("SIZE", "ViewXpR2"), "1255");
  EXPECT_EQ(get("SIZE", "ViewYpR2"), "434");
}

TEST_F(JRoomTest, PinkRoomTileGuidesByRoomNumberAndOpensTheDetailWindow) {
  rooms(7, 5);
  // The fixture sets 1, which keeps the guide boxes off; this test needs them shown.
  gOpt.GUIDEMSG = 0;
  // Both rooms get the same overload: two units of lessons, but only day 1, period 1 usable. The
  // guide texts below can therefore differ only through the room number.
  for (int r : {3, 7}) {
    RoomRec& room = gData.RoomTbl[r];
    for (int d = 1; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) room.Grid.at(d, p) = d == 1 && p == 1 ? 1 : 0;
    addJyugyo(1, r, 1, 1, {1, 1});
  }
  rebuild();
  QPointer<JTileWindow> w = static_cast<JTileWindow*>(sFormOpen("frmRoomJA"));
  ASSERT_TRUE(w);
  ASSERT_NE(w->tile(7), nullptr);
  EXPECT_EQ(w->tile(3)->BackColor, 0xCCCCFF);
  EXPECT_EQ(w->tile(1)->BackColor, 0xE0E0E0);
  w->Picture1_DblClick(3);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "修正が必要です");
  // rfind with position 0 can match only at the start, so this tests the beginning of the text.
  EXPECT_EQ(dialogs.shown[0].text.rfind("登録されている授業や選択・合同・展開・ＴＴ授業に重複が無いか", 0), 0u);
  ASSERT_EQ(details().size(), 1u);
  EXPECT_EQ(details()[0]->Caption(), "教室(施設)の詳細（R3)");
  w->Picture1_DblClick(7);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_NE(dialogs.shown[1].text.find("同時収容数を増やすと"), std::string::npos);
  EXPECT_EQ(details().size(), 2u);
  // The grey tile opens its window without a word.
  w->Picture1_DblClick(1);
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(details().size(), 3u);
  // Closing the tile window closes every room detail window.
  ASSERT_TRUE(w->Unload());
  // Closed windows are deleted by a deferred event, and no event loop runs here to deliver it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(details().empty());
}

TEST_F(JRoomTest, RoomDetailLinesStepsAndGuide) {
  rooms(2);
  // The arguments of row are class, room, subject and teacher. Rows 1 and 3 use room 1 and row 2
  // uses room 2, so the window for room 1 first lists two of the three.
  addGroup({row(1, 1, 1, 1, {1}), row(1, 2, 2, 1, {1}), row(1, 1, 2, 1, {1})}, {1});
  rebuild();
  gUi.SVIEWFLG = 0;
  sJDetailOpen(JKind::Room, 1);
  ASSERT_EQ(details().size(), 1u);
  JDetailWindow* w = details()[0];
  EXPECT_EQ(w->grdJyu->Rows(), 3);  // rows 1 and 3
  EXPECT_EQ(w->grdJyu->TextMatrix(0, 4), "クラス");
  EXPECT_EQ(w->lblIndex->objectName().toStdString(), "lblRoom");
  EXPECT_EQ(w->comboR, nullptr);
  test::expectTextsFit(w, "room detail");
  w->CheckSS->click();
  // The header and all three rows of the group, with row 2 of the other room now included.
  EXPECT_EQ(w->grdJyu->Rows(), 4);
  EXPECT_EQ(w->grdJyu->TextMatrix(3, 6), " 3");
  EXPECT_EQ(get("OPTION", "SVIEWFLG"), "1");
  // The click also changed the option in memory; it is put back so that the next window opens as
  // the first did.
  gUi.SVIEWFLG = 0;
  // 次へ onto a room another window shows fronts that one and closes this.
  sJDetailOpen(JKind::Room, 2);
  ASSERT_EQ(details().size(), 2u);
  // The click may delete this window, after which w would dangle. The QPointer turns null instead,
  // and the check below accepts both a deleted and an unloaded window.
  QPointer<JDetailWindow> first(w);
  w->Command4->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first && first->isLoaded());
  ASSERT_EQ(details().size(), 1u);
  EXPECT_EQ(details()[0]->entity(), 2);
  // Room 2 is the last, and no other window shows room 1 any more, so this window itself steps on
  // instead of giving way.
  details()[0]->Command4->click();  // wraps to room 1
  EXPECT_EQ(details()[0]->entity(), 1);
}

TEST_F(JRoomTest, RoomOverCapacityQueuesItsGuideOnceBeforeTheIntroduction) {
  rooms(1);
  RoomRec& room = gData.RoomTbl[1];
  // With no usable period at all, the single unit placed in the room below is already too much.
  for (int d = 1; d <= 5; ++d)
    for (int p = 1; p <= 6; ++p) room.Grid.at(d, p) = 0;
  addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  sJDetailOpen(JKind::Room, 1);
  // Two entries in all: queuing the capacity guide a second time would raise the count.
  EXPECT_EQ(gUi.GuideCnt, 2);
  EXPECT_EQ(gUi.GuideMsg[2].rfind("教室の詳細設定を開いて「同時収容数」を増やして", 0), 0u);
  ASSERT_EQ(details().size(), 1u);
  EXPECT_EQ(details()[0]->Label1->text().toStdString(), "合計  1 時間");
}

TEST_F(JRoomTest, UnitsEditIsOneStepUndoneExactlyAndEscOrPresentCountOpenNone) {
  rooms(1);
  // {2, 1, 1} is a block of two and two single pieces, four units together. The blocks begin at
  // pieces 1, 3 and 4, which are the numbers placeJ takes below.
  const int j = addJyugyo(1, 1, 1, 1, {2, 1, 1});
  placeJ(j, 1, 1, 1);
  placeJ(j, 3, 2, 1);
  placeJ(j, 4, 3, 1);
  rebuild();
  const JyugyoRec before = gData.JyugyoTbl[j];
  sJDetailOpen(JKind::Room, 1);
  JDetailWindow* w = details().at(0);
  w->show();
  // Column 5 holds the units. A failed ASSERT in here leaves only the lambda, not the test.
  auto openUnits = [&] {
    w->grdJyu->setRow(1);
    w->grdJyu->setCol(5);
    w->grdJyu_DblClick();
    ASSERT_TRUE(w->ComboN->isVisible());
  };
  // The handler swallows the key: a fresh one each time.
  auto press = [&](CellCombo* box, int key) { w->combo_KeyPress(box, key); };
  openUnits();
  // The item number is the number of units, with 0 for 未設定. Esc must drop this choice of 1 and
  // open no undo step.
  w->ComboN->setListIndex(1);
  press(w->ComboN, 27);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  // The present count typed is no change.
  openUnits();
  // With no item selected, the typed text has to be read instead.
  w->ComboN->setListIndex(-1);
  w->ComboN->setEditText(QStringLiteral("4"));
  press(w->ComboN, 13);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  // Piece 2 is the second half of the double block, so its BlockId would show if the block had
  // been cut anew.
  EXPECT_EQ(gData.JyugyoTbl[j].BlockId[2], before.BlockId[2]);
  // Two of four: one step, the rebuilt slot records agree, undo restores all.
  openUnits();
  w->ComboN->setListIndex(2);
  press(w->ComboN, 13);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(gData.JyugyoTbl[j].KomaCnt, 2);
  // An empty string means that the slot records updated by the edit equal those of a full rebuild.
  EXPECT_EQ(diffAgainstRebuild(false), "");
  EXPECT_EQ(w->grdJyu->TextMatrix(1, 5), " 2");
  w->Command9->click();
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(gData.JyugyoTbl[j].KomaCnt, 4);
  // Piece 3 stood on day 2 and was lost in the cut to two units, so undo has to bring back its
  // place as well as the count.
  EXPECT_EQ(gData.JyugyoTbl[j].Day[3], 2);
  EXPECT_EQ(diffAgainstRebuild(false), "");
  // 未設定 in the teacher box opens no step.
  w->grdJyu->setRow(1);
  w->grdJyu->setCol(2);
  w->grdJyu_DblClick();
  ASSERT_NE(w->comboT, nullptr);
  ASSERT_TRUE(w->comboT->isVisible());
  // Item 0 is 未設定; even Enter on it leaves teacher 1 in the record.
  w->comboT->setListIndex(0);
  press(w->comboT, 13);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(gData.JyugyoTbl[j].Teach, 1);
}

// Tab in the units list of the room's detail window, a child window of the
// main window, takes the count as Enter does and keeps the focus on the grid.
TEST_F(JRoomTest, TabInTheUnitsListTakesTheCountAndKeepsTheGrid) {
  rooms(1);
  const int j = addJyugyo(1, 1, 1, 1, {1, 1});
  rebuild();
  openMain();
  main->activateWindow();
  // Without an active window Qt reports no focus widget, and the last check would have nothing to
  // compare.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  sJDetailOpen(JKind::Room, 1);
  JDetailWindow* w = details().at(0);
  w->grdJyu->setFocus();
  w->grdJyu->setRow(1);
  w->grdJyu->setCol(5);
  w->grdJyu_DblClick();
  ASSERT_TRUE(w->ComboN->isVisible());
  w->ComboN->setListIndex(3);
  // Sent as a real key event, not by calling combo_KeyPress, because Tab is also Qt's key for
  // moving the focus and could carry it off the grid.
  QTest::keyClick(w->ComboN, Qt::Key_Tab);
  EXPECT_EQ(gData.JyugyoTbl[j].KomaCnt, 3);
  EXPECT_FALSE(w->ComboN->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), w->grdJyu);
}

TEST_F(JRoomTest, RoomDetailCursorFollowsTheCommittedChange) {
  rooms(1);
  gData.TeachTbl[addTeacher()].Name = "佐藤";
  gData.LessonTbl[2].UseRoom = 1;  // 数学 has this room as its own
  // Enough lines for the grid to scroll, which the part with top row 10 depends on.
  for (int i = 0; i < 30; ++i) addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  sJDetailOpen(JKind::Room, 1);
  JDetailWindow* w = details().at(0);
  w->show();
  QCoreApplication::processEvents();
  // 未設定 and the counts 1 to 32.
  ASSERT_EQ(w->ComboN->ListCount(), 33);
  EXPECT_EQ(w->ComboN->ListText(1), " 1");
  EXPECT_EQ(w->ComboN->ListText(32), " 32");
  // Opens the box over (row, col), chooses item and presses Enter.
  auto commit = [&](int row, int col, CellCombo* box, int item) {
    w->grdJyu->setRow(row);
    w->grdJyu->setCol(col);
    w->grdJyu_DblClick();
    ASSERT_TRUE(box->isVisible());
    box->setListIndex(item);
    // A variable, since the handler takes the key by reference and may change it.
    int enter = 13;
    w->combo_KeyPress(box, enter);
  };
  // A subject with its own room: on to the units column of the line.
  commit(3, 3, w->comboL, 2);
  EXPECT_EQ(gData.JyugyoTbl[3].Lesson, 2);
  EXPECT_EQ(w->grdJyu->Row(), 3);
  EXPECT_EQ(w->grdJyu->Col(), 5);
  // A click below the header scrolled to line 10 records it as the top row;
  // a teacher change then goes to its teacher column.
  w->grdJyu->setTopRow(10);
  // Makes sure the grid could scroll that far, as the row expected after the teacher change rests
  // on it.
  ASSERT_EQ(w->grdJyu->TopRow(), 10);
  // The height of the header row plus 10 lies just inside the first line shown.
  w->grdJyu_MouseUp(w->grdJyu->RowHeight(0) + 10);
  EXPECT_EQ(w->iTopRow, 10);
  commit(12, 2, w->comboT, 2);
  EXPECT_EQ(gData.JyugyoTbl[12].Teach, 2);
  EXPECT_EQ(w->grdJyu->Row(), 10);
  EXPECT_EQ(w->grdJyu->Col(), 2);
  // The same teacher again changes nothing and leaves the cursor.
  commit(12, 2, w->comboT, 2);
  EXPECT_EQ(w->grdJyu->Row(), 12);
}

TEST_F(JRoomTest, HoursTableFillsTintsAndOpensTheClassWindow) {
  rooms(1, 2);
  addJyugyo(1, 1, 1, 1, {1, 1, 1});
  // One row for class 2 in subject 2, taking both pieces of a group of two units.
  const int g = addGroup({row(2, 1, 2, 1, {1, 2})}, {1, 1});
  gData.SJyugyoTbl[g].Name = "G1";
  rebuild();
  QPointer<frmClassJSA> w = static_cast<frmClassJSA*>(sFormOpen("frmClassJSA"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "全クラス授業時数一覧表");
  EXPECT_FALSE(w->Command2->isVisible());
  ASSERT_EQ(w->grdJyu->Rows(), 3);
  // Two leading columns and one for each subject, so subject s stands in column s + 1. Class 1 has
  // three units of subject 1 in column 2; the group's two units for class 2 are in column 3 with
  // its name.
  ASSERT_EQ(w->grdJyu->Cols(), 4);
  EXPECT_EQ(w->grdJyu->TextMatrix(1, 2), " 3");
  EXPECT_EQ(w->grdJyu->TextMatrix(2, 3), " 2 ( G1)");
  w->grdJyu->setRow(2);
  w->grdJyu->setCol(3);
  // CellBackColor reads the current cell, so row and column are set first. The tint marks hours
  // that come from a group.
  EXPECT_EQ(w->grdJyu->CellBackColor(), 0xC0FFFF);
  test::expectTextsFit(w, "hours table");
  EXPECT_TRUE(notBlank(w));
  w->grdJyu->setRow(2);
  int space = 32;
  w->grdJyu_KeyPress(space);
  bool open = false;
  // details() of this fixture lists room windows only, so the class window is looked for by its
  // class name.
  for (QWidget* x : QApplication::allWidgets())
    if (auto* d = qobject_cast<JDetailWindow*>(x); d && d->isLoaded() && d->ClassName() == "frmClassJS")
      open = open || d->entity() == 2;
  EXPECT_TRUE(open);
}

TEST_F(JRoomTest, RelatedTilesShowTheListAndZoom) {
  openMain();
  rooms(1, 2);
  addJyugyo(1, 1, 1, 1, {1, 1});
  rebuild();
  // Entries count from 1 and entry 0 stays empty, hence four records for a KanrenCount of 3. The
  // second and third fields address the tile: {2, 4, 1} is found as tile(4, 1).
  gData.KanrenList.assign(4, KanrenRec{});
  gData.KanrenList[1] = {1, 1, 1};
  gData.KanrenList[2] = {2, 4, 1};
  gData.KanrenList[3] = {3, 3, 2};
  KanrenCount = 3;
  gOpt.CSv3 = 0;
  sKanrenShow();
  QPointer<frmJohoV> w = static_cast<frmJohoV*>(fFormFind("frmJohoV"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "関連情報のグラフィック表示");
  ASSERT_NE(w->tile(1, 1), nullptr);
  ASSERT_NE(w->tile(4, 1), nullptr);
  ASSERT_NE(w->tile(3, 2), nullptr);
  EXPECT_NE(w->Picture3.count(1), 0u);  // teachers in Picture3
  EXPECT_NE(w->Picture4.count(2), 0u);  // subjects in Picture4
  EXPECT_EQ(w->geom().scale, 10);
  test::expectTextsFit(w, "related tiles");
  EXPECT_TRUE(notBlank(w));
  w->Command3[2]->click();
  EXPECT_EQ(gUi.View[kViewV].Xp, 1100);
  EXPECT_EQ(gUi.View[kViewV].Yp, 1540);
  ASSERT_TRUE(w->Unload());
  EXPECT_EQ(get("SIZE", "ViewXpV"), "1100");
  // The count is global and would otherwise carry over into tests that run later.
  KanrenCount = 0;
}

TEST_F(JRoomTest, GeneratedSchoolWithATooSmallRoomAsAUserWould) {
  openMain();
  gen::sSchoolGen(6, 7);
  gen::sSchoolPlaceFirstFit();
  sKomaGridSET();
  // The undo state from the fixture's SetUp predates the generated school, so it is started afresh
  // once the lessons are placed.
  sItteInit();
  // The room of the first lesson loses all but one usable period.
  int j = 1;
  while (j <= gData.JyugyoCnt && gData.JyugyoTbl[j].Room < 1) ++j;
  // When no lesson has a room, the search ends at JyugyoCnt + 1, and the lines below would use a
  // record that is not a lesson.
  ASSERT_LE(j, gData.JyugyoCnt);
  const int r = gData.JyugyoTbl[j].Room;
  RoomRec& room = gData.RoomTbl[r];
  for (int d = 1; d <= gData.Nissuu; ++d)
    for (int p = 1; p <= gData.Jigensuu; ++p) room.Grid.at(d, p) = d == 1 && p == 1 ? 1 : 0;
  room.Syuyou = 1;
  // Run again because the room's usable periods and Syuyou changed after the first call; the tile
  // colour is judged on the result.
  sKomaGridSET();
  main->menu("menuRJyugyo").Click();
  auto* tiles = static_cast<JTileWindow*>(fFormFind("frmRoomJA"));
  ASSERT_NE(tiles, nullptr);
  QCoreApplication::processEvents();
  while (tiles->page().FirstNo + tiles->page().TilesPerPage <= r) tiles->Command3[0]->click();
  ASSERT_NE(tiles->tile(r), nullptr);
  EXPECT_EQ(tiles->tile(r)->BackColor, 0xCCCCFF);
  EXPECT_TRUE(notBlank(tiles));
  tiles->grab().save("jroom_tiles.png");
  test::expectTextsFit(tiles, "generated school");
  tiles->Picture1_DblClick(r);
  JDetailWindow* w = details().at(0);
  w->show();
  int line = 0;
  // Column 7 is empty for a plain lesson and filled for a member of a group. Only a plain one will
  // do, as the units of member lines cannot be changed here.
  for (int k = 1; k < w->grdJyu->Rows() && !line; ++k)
    if (w->grdJyu->TextMatrix(k, 7).empty()) line = k;
  ASSERT_GT(line, 0);
  // Column 6 carries the lesson number, which leads from the line shown to its record.
  const int16_t jj = fJCellNo(w->grdJyu->TextMatrix(line, 6));
  const int16_t units = gData.JyugyoTbl[jj].KomaCnt;
  w->grdJyu->setRow(line);
  w->grdJyu->setCol(5);
  w->grdJyu_DblClick();
  ASSERT_TRUE(w->ComboN->isVisible());
  // Picks a count that is sure to differ: 2 when the lesson has one unit, otherwise 1. Choosing
  // the present count would open no undo step.
  w->ComboN->setListIndex(units == 1 ? 2 : 1);
  QTest::keyClick(w->ComboN, Qt::Key_Return);
  EXPECT_NE(gData.JyugyoTbl[jj].KomaCnt, units);
  EXPECT_EQ(diffAgainstRebuild(false), "");
  EXPECT_TRUE(w->Command9->isEnabled());
  w->Command9->click();
  EXPECT_EQ(gData.JyugyoTbl[jj].KomaCnt, units);
  // Undo has to restore the slot records too, not only the lesson's count.
  EXPECT_EQ(diffAgainstRebuild(false), "");
  sFormOpen("frmClassJSA");
  auto* table = fFormFind("frmClassJSA");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(notBlank(table));
  table->grab().save("jroom_hours_table.png");
}

}  // namespace
}  // namespace hm
