// The lesson views: the tile windows クラス別の授業 / 先生別の授業 / 科目別の授業
// and the detail windows with their in-place editing.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <new>

#include "common/hmeread.h"
#include "common/itte.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/loadsteps.h"
#include "platform/text.h"
#include "tests/engine/school_builder.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/jviews_fixture.h"
#include "views/lessons/frmclassjsa.h"
#include "views/lessons/jdetail.h"
#include "views/lessons/jtiles.h"
#include "views/viewsinit.h"

namespace hm {
namespace {

using namespace school;
using test::JViewsTest;


TEST_F(JViewsTest, TileWindowPagesZoomsAndStoresItsSizesOnClose) {
  smallSchool(45);
  QPointer<JTileWindow> w = static_cast<JTileWindow*>(sFormOpen("frmClassJA"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "クラス別の授業");
  EXPECT_EQ(w->page().TilesPerPage, 40);
  ASSERT_NE(w->tile(40), nullptr);
  EXPECT_TRUE(w->tile(40)->isVisible());
  EXPECT_EQ(w->tile(41), nullptr);
  test::expectTextsFit(w);
  w->Command3[0]->click();  // 次頁
  EXPECT_EQ(w->page().FirstNo, 41);
  ASSERT_NE(w->tile(45), nullptr);
  w->Command3[0]->click();  // nothing past the last page
  EXPECT_EQ(w->page().FirstNo, 41);
  w->Command3[1]->click();  // 前頁
  EXPECT_EQ(w->page().FirstNo, 1);
  w->Command3[2]->click();  // 拡大
  EXPECT_EQ(gUi.View[kViewC2].Xp, 1255);
  EXPECT_EQ(gUi.View[kViewC2].Yp, 434);
  ASSERT_TRUE(w->Unload());
  EXPECT_EQ(get("SIZE", "ViewXpC2"), "1255");
  EXPECT_EQ(get("SIZE", "ViewYpC2"), "434");
  EXPECT_NE(get("SIZE", "ViewXFC2"), "<none>");
}

TEST_F(JViewsTest, LoadThatRunsOutOfMemoryClosesTheWindowAndReleasesTheOthers) {
  smallSchool(3);
  auto* other = static_cast<Form*>(sFormOpen("frmClassJA"));
  ASSERT_NE(other, nullptr);
  const int depth = hourglassDepth();
  int tries = 0;
  LoadSteps::setFaultHook([&] {
    ++tries;
    throw std::bad_alloc();
  });
  Form* w = sFormOpen("frmTeachJA");
  LoadSteps::setFaultHook(nullptr);
  EXPECT_TRUE(w == nullptr || !w->isLoaded());
  EXPECT_EQ(fFormFind("frmTeachJA"), nullptr);
  EXPECT_EQ(tries, 7);  // six retries, then the box
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "memory error");
  EXPECT_EQ(hourglassDepth(), depth);
  EXPECT_TRUE(other->isEnabled());
}

TEST_F(JViewsTest, SearchOpensTheDetailWindowsOfMatchingNames) {
  smallSchool(1);
  gData.TeachTbl[addTeacher()].Name = "山本";
  gData.TeachTbl[addTeacher()].Name = "長谷川まゆみ";  // set smaller on its tile
  QPointer<JTileWindow> w = static_cast<JTileWindow*>(sFormOpen("frmTeachJA"));
  ASSERT_TRUE(w);
  ASSERT_NE(w->Command6, nullptr);
  test::expectTextsFit(w);
  dialogs.inputAnswers = {"山", "xyz"};
  w->Command6->click();
  std::vector<int> shown;
  for (JDetailWindow* d : details("frmTeachJS")) shown.push_back(d->entity());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{1, 3}));
  w->Command6->click();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0], "[xyz]を含む先生が見つかりませんでした");
  // Closing the tile window closes its detail windows.
  ASSERT_TRUE(w->Unload());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(details("frmTeachJS").empty());
}

// 検 索: an empty answer is Cancel; blanks alone occur in every name that has
// something, so those windows open in index order until one that is open
// already, which comes forward and ends the search.
TEST_F(JViewsTest, SearchOfBlanksOpensTheNamedOnesInIndexOrderUntilAnOpenOne) {
  smallSchool(1);
  gData.LessonTbl[addSubject()].Name = "理科";
  addSubject();  // no name
  gData.LessonTbl[addSubject()].Name = "社会";
  QPointer<JTileWindow> w = static_cast<JTileWindow*>(sFormOpen("frmLessonJA"));
  ASSERT_TRUE(w);
  const auto opened = [] {
    std::vector<int> out;
    std::string v;
    for (const FormInfo& f : loadedForms())
      if (f.className == "frmLessonJS" && formProperty(f.id, "lblLesson.Caption", v)) out.push_back(int(Val(v)));
    return out;
  };
  dialogs.inputAnswers = {"", "   ", " ", "英語"};
  w->Command6->click();
  EXPECT_TRUE(opened().empty());
  EXPECT_TRUE(dialogs.messages().empty());
  w->Command6->click();
  EXPECT_EQ(opened(), (std::vector<int>{1, 2, 3, 5})) << "the subject without a name is not met";
  EXPECT_TRUE(dialogs.messages().empty());
  for (JDetailWindow* d : details("frmLessonJS"))
    if (d->entity() != 2) d->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(opened(), std::vector<int>{2});
  w->Command6->click();
  EXPECT_EQ(opened(), (std::vector<int>{2, 1})) << "3 and 5 stay closed";
  EXPECT_EQ(gUi.OpenLessonNo, 2);
  EXPECT_TRUE(dialogs.messages().empty());
  w->Command6->click();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"[英語]を含む科目が見つかりませんでした"});
}

TEST_F(JViewsTest, DetailWindowStepsWrapsAndKeepsOneWindowPerEntity) {
  smallSchool(3);
  addJyugyo(1, 1, 1, 1, {1, 1});
  rebuild();
  sJDetailOpen(JKind::Class, 3);
  auto open = details("frmClassJS");
  ASSERT_EQ(open.size(), 1u);
  JDetailWindow* w = open[0];
  EXPECT_EQ(w->Caption(), "クラスの詳細（C3)");
  EXPECT_EQ(w->lblIndex->text().toStdString(), " 3");
  EXPECT_EQ(w->Label1->text().toStdString(), "合計  0 時間");
  test::expectTextsFit(w);
  // Names longer than the columns' design widths widen their columns.
  gData.TeachTbl[1].Name = "保健体育担当０１";
  gData.LessonTbl[1].Name = "総合的な学習の時間";
  w->Command4->click();  // 次へ on the last class wraps to 1
  EXPECT_EQ(w->entity(), 1);
  EXPECT_EQ(w->grdJyu->Rows(), 2);
  EXPECT_EQ(w->Label1->text().toStdString(), "合計  2 時間");
  test::expectTextsFit(w, "long names");
  EXPECT_FALSE(sJDetailOpen(JKind::Class, 2));
  EXPECT_TRUE(sJDetailOpen(JKind::Class, 2));  // fronted, not opened twice
  EXPECT_EQ(details("frmClassJS").size(), 2u);
  // 次へ onto the class another window shows fronts that one and closes this.
  QPointer<JDetailWindow> first(w);
  w->Command4->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first && first->isLoaded());
  EXPECT_EQ(details("frmClassJS").size(), 1u);
}

TEST_F(JViewsTest, DetailSizesAreStoredAndCorrected) {
  main = new mdi2018;  // detail windows are child windows of the main window
  main->resize(1280, 900);
  main->show();
  smallSchool(1);
  put("CSIZE", "MeW", "3000");
  put("CSIZE", "MeH", "3999");
  sJDetailOpen(JKind::Class, 1);
  JDetailWindow* w = details("frmClassJS").at(0);
  EXPECT_NEAR(w->Width(), 5860, 20);
  EXPECT_NEAR(w->Height(), 4720, 20);
  EXPECT_EQ(w->grdJyu->ColWidth(6), 0);
  ASSERT_TRUE(w->Unload());
  EXPECT_EQ(get("CSIZE", "COLW06"), "0");
  EXPECT_NE(get("CSIZE", "MeW"), "3000");
}

// The double click brings the line's editor up in front in its normal
// state, then the detail window back: one the user maximised stays so, its
// combo open over the cell, for a lesson line and a member line alike.
TEST_F(JViewsTest, DoubleClickInAMaximisedDetailWindowKeepsItMaximised) {
  main = new mdi2018;
  main->resize(1280, 900);
  main->show();
  // The editors stand in as plain child windows: the views link none.
  for (const char* editor : {"frmJyugyo", "frmSJyugyo"})
    setFormFactory(editor, [editor] { return new Form(editor); });
  smallSchool(1);
  addJyugyo(1, 1, 1, 1, {1});
  addGroup({row(1, 1, 1, 1, {1})}, {1});
  rebuild();
  for (JKind k : {JKind::Class, JKind::Teach, JKind::Lesson, JKind::Room})
    for (int line : {1, 2}) {
      SCOPED_TRACE(std::string(fJKindInfo(k).detail) + " line " + std::to_string(line));
      sJDetailOpen(k, 1);
      JDetailWindow* w = details(fJKindInfo(k).detail).at(0);
      w->setWindowState(WindowStateMaximized);
      ASSERT_EQ(w->WindowState(), WindowStateMaximized);
      ASSERT_EQ(w->grdJyu->Rows(), 3);
      w->grdJyu->setRow(line);
      w->grdJyu->setCol(2);
      w->grdJyu_DblClick();
      ASSERT_TRUE(fFormFind(w->grdJyu->TextMatrix(line, 7).empty() ? "frmJyugyo" : "frmSJyugyo"));
      EXPECT_EQ(w->WindowState(), WindowStateMaximized);
      EXPECT_EQ(main->mdiArea()->activeSubWindow(), w->parentWidget());
      int esc = 27;
      for (CellCombo* b : {w->comboR, w->comboL, w->comboT, w->comboC})
        if (b && b->isVisible()) w->combo_KeyPress(b, esc);
      ASSERT_TRUE(w->Unload());
      for (const char* editor : {"frmJyugyo", "frmSJyugyo"})
        if (Form* f = fFormFind(editor)) f->Unload();
    }
}

TEST_F(JViewsTest, UnitsOfAMemberLineAreRefusedOnTheDoubleClick) {
  smallSchool(1);
  addGroup({row(1, 1, 1, 1, {1, 2})}, {1, 1});
  rebuild();
  for (JKind k : {JKind::Class, JKind::Teach, JKind::Lesson}) {
    dialogs.shown.clear();
    sJDetailOpen(k, 1);
    JDetailWindow* w = details(fJKindInfo(k).detail).at(0);
    ASSERT_EQ(w->grdJyu->Rows(), 2);
    EXPECT_EQ(w->grdJyu->TextMatrix(1, 5), " 2");
    w->grdJyu->setRow(1);
    w->grdJyu->setCol(5);
    w->grdJyu_DblClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "ここからは変更できません。選択授業の設定を使って変更して下さい");
    EXPECT_EQ(dialogs.shown[0].title, "注意");
    EXPECT_FALSE(w->ComboN->isVisible());
  }
}

TEST_F(JViewsTest, UnsetTeacherOpensOnUnsetAndEscLeavesTheLine) {
  smallSchool(1);
  const int j1 = addJyugyo(1, 1, 1, 2, {1});
  const int j2 = addJyugyo(1, 1, 1, 0, {1});
  rebuild();
  sJDetailOpen(JKind::Class, 1);
  JDetailWindow* w = details("frmClassJS").at(0);
  w->show();
  // Teacher set on the first line: the combo shows it; then on the unset line
  // it opens on 未設定, so leaving it stores nobody.
  w->grdJyu->setRow(1);
  w->grdJyu->setCol(2);
  w->grdJyu_DblClick();
  ASSERT_TRUE(w->comboT->isVisible());
  EXPECT_EQ(w->comboT->ListIndex(), 2);
  w->comboT->setListIndex(1);
  int esc = 27;
  w->combo_KeyPress(w->comboT, esc);
  EXPECT_FALSE(w->comboT->isVisible());
  EXPECT_EQ(gData.JyugyoTbl[j1].Teach, 2);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  w->grdJyu->setRow(2);
  w->grdJyu->setCol(2);
  w->grdJyu_DblClick();
  EXPECT_EQ(w->comboT->ListIndex(), 0);
  w->combo_LostFocus(w->comboT);
  EXPECT_EQ(gData.JyugyoTbl[j2].Teach, 0);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  // Units: 未設定 is 0 pieces, in a step of its own.
  w->grdJyu->setRow(2);
  w->grdJyu->setCol(5);
  w->grdJyu_DblClick();
  ASSERT_TRUE(w->ComboN->isVisible());
  EXPECT_EQ(w->ComboN->ListIndex(), 1);
  w->ComboN->setListIndex(0);
  int enter = 13;
  w->combo_KeyPress(w->ComboN, enter);
  EXPECT_EQ(gData.JyugyoTbl[j2].KomaCnt, 0);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(w->grdJyu->TextMatrix(2, 5), " 0");
}

// After an in-cell list closes (by Return, by Escape) and after a line's
// Return that brings its record up, the keys are the grid's again: the next
// Down moves to the next line, never to 次へ or 閉じる.
TEST_F(JViewsTest, TheKeysComeBackToTheGridAfterAListAndALinesReturn) {
  activeMainWithBareEditors();
  if (HasFatalFailure()) return;
  smallSchool(4);
  gData.RoomTbl[addRoom()].Name = "R2";
  for (int c = 1; c <= 4; ++c) addJyugyo(c, 1, 2, 1, {1});
  rebuild();
  const auto keys = [] { return QApplication::focusWidget(); };
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "the tool's form" : "the builder's form");
    gJViewEarly = early;
    sJDetailOpen(JKind::Lesson, 2);
    JDetailWindow* w = details("frmLessonJS").at(0);
    FlexGrid* g = w->grdJyu;
    ASSERT_EQ(g->Rows(), 5);
    const auto& items = fJKindInfo(JKind::Lesson).items;
    const int roomCol = 2 + static_cast<int>(std::find(items.begin(), items.end(), 2) - items.begin());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, roomCol).center());
    ASSERT_EQ(keys(), g);
    // The list closed by Return (a room chosen), by Escape; or, in the tool,
    // the line's Return alone.
    for (Qt::Key close : early ? std::vector<Qt::Key>{Qt::Key_Return} : std::vector<Qt::Key>{Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(close == Qt::Key_Return ? "Return" : "Escape");
      const int row = g->Row();
      QTest::keyClick(keys(), Qt::Key_Return);
      ASSERT_TRUE(fFormFind("frmLessonJS")) << "Return closed the window";
      if (!early) {
        ASSERT_TRUE(w->comboR->isVisible());
        ASSERT_EQ(keys(), w->comboR);
        QTest::keyClick(keys(), Qt::Key_Down);
        QTest::keyClick(keys(), close);
        EXPECT_FALSE(w->comboR->isVisible());
      }
      EXPECT_EQ(keys(), g);
      QTest::keyClick(keys(), Qt::Key_Down);
      EXPECT_EQ(g->Row(), row + 1) << "the next Down moves to the next line";
    }
    if (!early) {
      EXPECT_EQ(gData.JyugyoTbl[1].Room, 2) << "Return stored the room chosen";
    }
    ASSERT_TRUE(w->Unload());
    editorsClose();
  }
  gJViewEarly = false;
}

// A detail window opens with the keys on its grid's current line, by its
// own opening and by 全クラス授業時数一覧表's row Return (which opens with the
// keys on its grid too): the first Down moves
// to the next line, not to 次へ. A line's list closed by a click on the total
// (a label, which takes no keys) leaves them there too.
TEST_F(JViewsTest, ADetailWindowHasTheKeysOnItsGridOpenedAndAfterAListClosedByAClickElsewhere) {
  activeMainWithBareEditors();
  if (HasFatalFailure()) return;
  smallSchool(2);
  gData.RoomTbl[addRoom()].Name = "R2";
  for (int k = 1; k <= 4; ++k) addJyugyo(1, 1 + k % 2, 1, 1, {1});
  rebuild();
  const auto keys = [] { return QApplication::focusWidget(); };
  const auto keysName = [keys] { return keys() ? keys()->metaObject()->className() : "nothing"; };
  const auto downMoves = [&](FlexGrid* g) {
    const int row = g->Row();
    QTest::keyClick(keys(), Qt::Key_Down);
    return g->Row() == row + 1;
  };
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "the tool's form" : "the builder's form");
    gJViewEarly = early;
    for (JKind kind : {JKind::Class, JKind::Teach, JKind::Lesson}) {
      const char* name = fJKindInfo(kind).detail;
      SCOPED_TRACE(name);
      sJDetailOpen(kind, 1);
      JDetailWindow* w = details(name).at(0);
      FlexGrid* g = w->grdJyu;
      ASSERT_GE(g->Rows(), 4);
      EXPECT_EQ(keys(), g) << "opened, the keys are on " << keysName();
      EXPECT_TRUE(downMoves(g)) << "the first Down moves to the next line";
      ASSERT_TRUE(w->Unload());
    }
    // 全クラス授業時数一覧表's row Return.
    auto* table = static_cast<frmClassJSA*>(sFormOpen("frmClassJSA"));
    ASSERT_TRUE(table);
    EXPECT_EQ(keys(), table->grdJyu) << "全クラス授業時数一覧表 opens with the keys on " << keysName();
    QTest::mouseClick(table->grdJyu->viewport(), Qt::LeftButton, {}, table->grdJyu->cellRect(1, 1).center());
    ASSERT_EQ(keys(), table->grdJyu);
    QTest::keyClick(keys(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(details("frmClassJS").size(), 1u);
    JDetailWindow* w = details("frmClassJS").at(0);
    EXPECT_EQ(keys(), w->grdJyu) << "the row's class opens with the keys on " << keysName();
    EXPECT_TRUE(downMoves(w->grdJyu));
    if (!early) {
      FlexGrid* g = w->grdJyu;
      const auto& items = fJKindInfo(JKind::Class).items;
      const int roomCol = 2 + static_cast<int>(std::find(items.begin(), items.end(), 2) - items.begin());
      for (int col : {roomCol, 5}) {
        SCOPED_TRACE("column " + std::to_string(col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, col).center());
        ASSERT_EQ(keys(), g);
        QTest::keyClick(keys(), Qt::Key_Return);
        QWidget* box = keys();
        ASSERT_TRUE(box && box != g && box->isVisible()) << "Return opened no list";
        QTest::mouseClick(w->Label1, Qt::LeftButton, {}, w->Label1->rect().center());
        QCoreApplication::processEvents();
        EXPECT_FALSE(box->isVisible()) << "the click elsewhere closes the list";
        EXPECT_EQ(keys(), g) << "after the list, the keys are on " << keysName();
        EXPECT_TRUE(downMoves(g)) << "the next Down moves to the next line";
      }
    }
    ASSERT_TRUE(w->Unload());
    table->Unload();
    editorsClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  gJViewEarly = false;
}

TEST_F(JViewsTest, EarlierFormOpensOnAClickAndEditsNothing) {
  smallSchool(1);
  addJyugyo(1, 1, 1, 0, {1});
  rebuild();
  gJViewEarly = true;
  QPointer<JTileWindow> t = static_cast<JTileWindow*>(sFormOpen("frmTeachJA"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Command6, nullptr);
  EXPECT_EQ(t->Command3[0]->text().toStdString(), "次頁");
  test::expectTextsFit(t);
  QPointer<JTileWindow> w = static_cast<JTileWindow*>(sFormOpen("frmClassJA"));
  ASSERT_TRUE(w);
  gData.DataChanged = 0;
  w->Picture1_MouseUp(1, 1);  // a plain left click opens the detail window
  gJViewEarly = false;
  const auto open = details("frmClassJS");
  ASSERT_EQ(open.size(), 1u);
  JDetailWindow* d = open[0];
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_EQ(d->grdJyu->Cols(), 8);
  ASSERT_EQ(d->grdJyu->Rows(), 2);
  EXPECT_EQ(d->grdJyu->TextMatrix(1, 2), "");  // an unset teacher, no 未設定
  EXPECT_FALSE(d->CheckSS->isVisible());
  test::expectTextsFit(d);
  d->grdJyu->setRow(1);
  d->grdJyu->setCol(2);
  d->grdJyu_DblClick();
  EXPECT_FALSE(d->comboT->isVisible());
  EXPECT_EQ(gUndo.ItteDepth, 0);
}

TEST_F(JViewsTest, TeacherTilesToSubjectChangeAndUndoAsAUserWould) {
  main = new mdi2018;
  main->resize(1280, 900);
  main->show();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  sItteInit();
  main->menu("menuTJyugyo").Click();
  auto* tiles = static_cast<JTileWindow*>(fFormFind("frmTeachJA"));
  ASSERT_NE(tiles, nullptr);
  ASSERT_GE(gData.TeachCnt, 1);
  QCoreApplication::processEvents();
  const QImage shot = tiles->grab().toImage();
  bool varied = false;
  for (int y = 0; y < shot.height() && !varied; y += 3)
    for (int x = 0; x < shot.width() && !varied; x += 3) varied = shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_TRUE(varied) << "the tile window is blank";
  shot.save("jviews_teach_tiles.png");
  test::expectTextsFit(tiles);

  // The first teacher with a lesson line.
  int t = 0, line = 0;
  JDetailWindow* w = nullptr;
  for (int i = 1; i <= gData.TeachCnt && !w; ++i) {
    tiles->Picture1_DblClick(i);
    for (JDetailWindow* d : details("frmTeachJS"))
      for (int r = 1; r < d->grdJyu->Rows(); ++r)
        if (d->entity() == i && d->grdJyu->TextMatrix(r, 7).empty()) {
          w = d, t = i, line = r;
          break;
        }
  }
  ASSERT_NE(w, nullptr);
  test::expectTextsFit(w);
  const int16_t j = fJCellNo(w->grdJyu->TextMatrix(line, 6));
  const int16_t oldSubject = gData.JyugyoTbl[j].Lesson;
  const int16_t newSubject = oldSubject == 1 ? 2 : 1;
  w->grdJyu->setRow(line);
  w->grdJyu->setCol(2);  // 科目
  w->grdJyu_DblClick();
  ASSERT_TRUE(w->comboL->isVisible());
  EXPECT_EQ(w->comboL->ListIndex(), oldSubject);
  w->comboL->setListIndex(newSubject);
  QTest::keyClick(w->comboL, Qt::Key_Return);
  EXPECT_FALSE(w->comboL->isVisible());
  EXPECT_EQ(gData.JyugyoTbl[j].Lesson, newSubject);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_TRUE(w->Command9->isEnabled());
  bool shown = false;
  for (int r = 1; r < w->grdJyu->Rows(); ++r)
    if (fJCellNo(w->grdJyu->TextMatrix(r, 6)) == j && w->grdJyu->TextMatrix(r, 7).empty())
      shown = w->grdJyu->TextMatrix(r, 2) == Trim(gData.LessonTbl[newSubject].Name);
  EXPECT_TRUE(shown);
  // The timetable follows: a placed piece of the lesson is entered under the new subject.
  const JyugyoRec& l = gData.JyugyoTbl[j];
  for (int k = 1; k <= l.KomaCnt; ++k) {
    if (l.Day[k] < 1 || l.Period[k] < 1) continue;
    EXPECT_GE(gData.KomaSlotL[newSubject][slotIndex(l.Day[k], l.Period[k])].SlotCnt, 1);
  }
  w->Command9->click();  // 一手戻し
  EXPECT_EQ(gData.JyugyoTbl[j].Lesson, oldSubject);
  EXPECT_EQ(gUndo.ItteDepth, 0);
  (void)t;
}

}  // namespace
}  // namespace hm
