#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "bandslide/core/obitool.h"
#include "common/datainit.h"
#include "common/print/prnsettings.h"
#include "bandslide/obiwin.h"
#include "common/globals.h"
#include "common/recent.h"
#include "mainwin/formopen.h"
#include "editors/frmjyugyo.h"
#include "editors/frmsjyugyo.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/sheets/sheet_edit.h"
#include "master/frmmastera.h"
#include "master/frmsheet.h"
#include "views/grids/frmtenall2.h"
#include "views/lessons/jdetail.h"
#include "views/lessons/jtiles.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_settings.h"
#include "options/frmaichoice.h"
#include "print/core/prntarget.h"
#include "print/engine/prnrun.h"
#include "print/fmdcnokoriprn.h"
#include "print/fmdcprnfrm.h"
#include "print/fmdcprnfrm3.h"
#include "print/fmdcprnfrm6.h"
#include "print/fmdcprnsettei.h"
#include "print/frmdateset.h"
#include "print/frmpreview.h"
#include "platform/qt/classic_style.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/bandslide/obiwin_fixture.h"
#include "tests/platform_qt/start_close.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::obi {
namespace {

namespace fs = std::filesystem;

class ObiWin : public ObiWinFixture {
protected:
  // The golden timetable opened, and its first subject's sheet from the
  // subject list by a double click.
  frmSheetS* firstSubjectSheet() {
    Main(golden());
    mdi2010* m = mdi2010::instance();
    if (!m) return nullptr;
    m->menu("menuLesson").Click();
    QCoreApplication::processEvents();
    auto* list = static_cast<frmMasterA*>(fFormFind("frmLessonA"));
    if (!list) return nullptr;
    list->Picture1_DblClick(1);
    return static_cast<frmSheetS*>(fFormFind("frmLessonS"));
  }
  // 授業の設定内容 opened from the main window's menu, on the timetable open.
  static frmJyugyo* lessonTable() {
    mdi2010* m = mdi2010::instance();
    if (!m) return nullptr;
    m->menuSettei_Click();
    m->menu("menuJyugyo").Click();
    QCoreApplication::processEvents();
    return qobject_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  }
};

TEST_F(ObiWin, StartsWithAQuotedPathSavesAsAndOpensAgain) {
  Main("\"" + golden() + "\"");
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Caption(), "ハルモのルカノ時間割  帯スライドツール golden.hme");
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_TRUE(m->menu("menuketuO").Enabled());
  EXPECT_TRUE(fRecentPaths(kAppName).empty());  // a command-line file does not join the list
  auto* status = qobject_cast<frmAutoReportObi*>(fFormFind("frmAutoReport"));
  ASSERT_TRUE(status);
  EXPECT_TRUE(m->menu("menuView").Checked());
  EXPECT_EQ(status->Label1[0]->text().toStdString(), "ファイル名：" + golden());
  // The piece counts of the file at once, not those of the emptied data
  // until the next tick.
  EXPECT_EQ(status->Label3[0]->text().toStdString(), "授業駒数: 7　(残り駒 3)");
  test::expectTextsFit(status, "status");
  EXPECT_FALSE(m->grab().toImage().isNull());
  // Save As to a new file, then open it.
  const std::string out = (dir / "slid.hme").string();
  dlg.fileAnswers = {out};
  EXPECT_TRUE(m->menuSaveAs_Click());
  EXPECT_TRUE(fs::exists(out));
  EXPECT_EQ(gObi.EditState, 2);
  EXPECT_EQ(fRecentPaths(kAppName).front(), out);
  dlg.msgAnswers = {MsgAnswer::No};
  dlg.fileAnswers = {out};
  m->menuOpen_Click();
  EXPECT_EQ(m->Caption(), "ハルモのルカノ時間割  帯スライドツール slid.hme");
  EXPECT_EQ(gObi.EditState, 0);
  EXPECT_TRUE(fFormFind("frmAutoReport"));
}

TEST_F(ObiWin, OldFormatNamesAndMissingFiles) {
  // A missing file: the empty window.
  Main(golden() + ".missing");
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  EXPECT_EQ(gData.AppState, kAppNoData);
  EXPECT_FALSE(m->menu("menuSaveAs").Enabled());
  EXPECT_FALSE(fFormFind("frmAutoReport"));
  // A name that is not .hme goes to the old reader; a failure leaves nothing
  // to slide or save, and the edit mark set.
  const std::string bad = (dir / "notes.txt").string();
  {
    std::FILE* f = std::fopen(bad.c_str(), "w");
    std::fputs("no timetable\n", f);
    std::fclose(f);
  }
  dlg.fileAnswers = {bad};
  m->menuOpen_Click();
  EXPECT_EQ(gObi.EditState, 1);
  EXPECT_FALSE(m->menu("menuSaveAs").Enabled());
  EXPECT_FALSE(m->menu("menuketuO").Enabled());
  EXPECT_EQ(m->Caption(), "ハルモのルカノ時間割  帯スライドツール ");
}

// The user closes the tool as it starts, with no file or with one: the
// window system's close, once or twice, queued as the main window first
// shows. The close runs as it does later and the start ends the program: the
// loop its close would end runs only after the start.
class ObiStartClose : public ObiWin, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(ObiStartClose, EndsTheProgram) {
  const auto [withFile, closes] = GetParam();
  test::StartClose close("mdi2010", closes);
  const bool goesOn = Main(withFile ? golden() : "");
  EXPECT_GT(close.reached(), 0) << "the close came after the start";
  EXPECT_FALSE(goesOn) << "the start goes on after the main window's close";
  QPointer<mdi2010> m = mdi2010::instance();
  EXPECT_FALSE(m && (m->isLoaded() || m->isVisible())) << "the main window's close did not run";
  EXPECT_EQ(hourglassDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, ObiStartClose, ::testing::Combine(::testing::Bool(), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "file" : "nofile") + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(ObiWin, RecentEntriesKeepTheirPlaceAndOpenMovesAFileOnTop) {
  const std::string a = (dir / "a.hme").string(), b = (dir / "b.hme").string();
  fs::copy_file(golden(), a);
  fs::copy_file(golden(), b);
  fRecentPush(kAppName, a, 12);
  fRecentPush(kAppName, b, 12);
  Main("");
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  ASSERT_EQ(fRecentPaths(kAppName), (std::vector<std::string>{b, a}));
  m->menuRecent_Click(2);  // a, the second entry
  EXPECT_EQ(gData.DataName, "a.hme");
  EXPECT_EQ(fRecentPaths(kAppName), (std::vector<std::string>{b, a}));
  dlg.fileAnswers = {a};
  m->menuOpen_Click();
  EXPECT_EQ(fRecentPaths(kAppName), (std::vector<std::string>{a, b}));
  EXPECT_EQ(m->menus().array("menuRecent")->item(1)->Caption(), a);
}

TEST_F(ObiWin, WindowRectangleReadAndWritten) {
  SaveSetting(kAppName, "Rect", "top", "-100");
  SaveSetting(kAppName, "Rect", "left", "500");
  Main("");
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  EXPECT_NEAR(m->Top(), 0, 15);
  EXPECT_NEAR(m->Left(), 500, 15);
  m->setWindowState(WindowStateMaximized);
  int cancel = 0;
  m->close();
  (void)cancel;
  EXPECT_EQ(GetSetting(kAppName, "Rect", "state", ""), "2");
}

// The tool's 内容表示 opens the builder's lists and sheets in the tool's
// edition: a subject's no-count tick is kept at once, without a change of
// EditState and with no message, and a later Save As writes it.
TEST_F(ObiWin, ListsAndSheetsOfTheViewMenuShowAndStoreOnlyTheNoCountTick) {
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  ASSERT_GE(gData.LessonCnt, 1);
  for (const char* item : {"menuClass", "menuRoom", "menuLesson", "menuTeach"}) {
    m->menu(item).Click();
    QCoreApplication::processEvents();
  }
  for (const char* n : {"frmClassA", "frmRoomA", "frmLessonA", "frmTeachA"}) {
    auto* w = static_cast<frmMasterA*>(fFormFind(n));
    ASSERT_TRUE(w) << n;
    EXPECT_FALSE(w->Command2->isVisible()) << n;
    test::expectTextsFit(w, n);
    ASSERT_TRUE(w->Picture1.count(1)) << n;
    QTest::mouseClick(w->Picture1[1], Qt::LeftButton);
  }
  for (const char* n : {"frmClassS", "frmRoomS", "frmLessonS", "frmTeachS"}) {
    auto* s = static_cast<frmSheetS*>(fFormFind(n));
    ASSERT_TRUE(s) << n;
    EXPECT_FALSE(s->txtName[0]->isEnabled()) << n;
    test::expectTextsFit(s, n);
  }
  auto* sheet = static_cast<frmSheetS*>(fFormFind("frmLessonS"));
  const int16_t was = gData.LessonTbl[1].NoCount;
  sheet->Check[1]->click();
  EXPECT_NE(gData.LessonTbl[1].NoCount, was);
  EXPECT_EQ(gObi.EditState, 0);
  EXPECT_TRUE(dlg.shown.empty());
  // Save As writes the flag: it reads back.
  const std::string out = (dir / "nocount.hme").string();
  dlg.fileAnswers = {out};
  EXPECT_TRUE(m->menuSaveAs_Click());
  const int16_t now = gData.LessonTbl[1].NoCount;
  dlg.fileAnswers = {golden()};
  dlg.msgAnswers = {MsgAnswer::No};
  m->menuOpen_Click();
  EXPECT_EQ(gData.LessonTbl[1].NoCount, was);
  dlg.fileAnswers = {out};
  dlg.msgAnswers = {MsgAnswer::No};
  m->menuOpen_Click();
  EXPECT_EQ(gData.LessonTbl[1].NoCount, now);
}

// 名称にカラーを使用 is held by the file: in each tile list a click on it,
// from a just-opened file, is asked for by the main close (キャンセル keeps
// the program) and by 開く, and a Save As writes it; the file opened again
// asks nothing.
TEST_F(ObiWin, ANameColourTickInEachListIsAskedForBeforeItIsLost) {
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  const std::string out = (dir / "colour.hme").string();
  static const struct { const char *item, *list; } kLists[] = {
      {"menuClass", "frmClassA"}, {"menuRoom", "frmRoomA"}, {"menuLesson", "frmLessonA"}, {"menuTeach", "frmTeachA"}};
  for (const auto& l : kLists) {
    m->menu(l.item).Click();
    QCoreApplication::processEvents();
    auto* w = static_cast<frmMasterA*>(fFormFind(l.list));
    ASSERT_TRUE(w) << l.list;
    const bool was = w->Check2->isChecked();
    // Unticking asks nothing of its own; ticking may offer the colouring.
    dlg.msgAnswers = {MsgAnswer::No};
    w->Check2->click();
    ASSERT_NE(w->Check2->isChecked(), was) << l.list;
    EXPECT_EQ(gObi.EditState, 0) << "the slide stays offered";
    dlg.shown.clear();
    dlg.msgAnswers = {MsgAnswer::Cancel};
    EXPECT_FALSE(m->close()) << l.list;
    ASSERT_EQ(dlg.shown.size(), 1u) << l.list;
    EXPECT_EQ(dlg.shown[0].title, "終了の確認");
    EXPECT_EQ(dlg.shown[0].text, "現在の編集内容をファイルに保存しますか");
    ASSERT_TRUE(mdi2010::instance());
    // 開く asks too; はい writes the changed switch before the file is read.
    dlg.shown.clear();
    dlg.msgAnswers = {MsgAnswer::Yes};
    dlg.fileAnswers = {out, out};
    m->menuOpen_Click();
    ASSERT_EQ(dlg.messages(), std::vector<std::string>{"現在の編集内容をファイルに保存しますか"}) << l.list;
    EXPECT_EQ(gData.DataName, "colour.hme");
    m->menu(l.item).Click();
    QCoreApplication::processEvents();
    w = static_cast<frmMasterA*>(fFormFind(l.list));
    ASSERT_TRUE(w);
    EXPECT_NE(w->Check2->isChecked(), was) << l.list << ": the written switch reads back";
    // The file just opened holds everything: the next open asks nothing.
    dlg.shown.clear();
    dlg.fileAnswers = {golden()};
    m->menuOpen_Click();
    EXPECT_TRUE(dlg.messages().empty()) << l.list;
  }
}

// The file holds the no-count flag: its tick, either way, is asked for by
// the main close (キャンセル keeps the program and the tick), while the slide
// stays offered.
TEST_F(ObiWin, TheNoCountTickIsAskedForBeforeItIsLost) {
  frmSheetS* sheet = firstSubjectSheet();
  ASSERT_TRUE(sheet);
  mdi2010* m = mdi2010::instance();
  const int16_t was = gData.LessonTbl[1].NoCount;
  for (const int16_t now : {static_cast<int16_t>(was == 0 ? 1 : 0), was}) {
    sheet->Check[1]->click();
    ASSERT_EQ(gData.LessonTbl[1].NoCount, now);
    EXPECT_EQ(gObi.EditState, 0) << "the slide stays offered";
    dlg.shown.clear();
    dlg.msgAnswers = {MsgAnswer::Cancel};
    EXPECT_FALSE(m->close()) << now;
    ASSERT_EQ(dlg.messages(), std::vector<std::string>{"現在の編集内容をファイルに保存しますか"}) << now;
    EXPECT_EQ(dlg.shown[0].title, "終了の確認");
    ASSERT_TRUE(mdi2010::instance());
    EXPECT_EQ(gData.LessonTbl[1].NoCount, now);
  }
}

// The subject sheet's second tick stores nothing, yet stays as the user left
// it while the sheet shows its record: a maximise or a restore redraws the
// sheet from the record, and must not take the tick back. Another record
// shows its own.
TEST_F(ObiWin, TheSubjectSheetsSecondTickOutlivesTheWindowStates) {
  frmSheetS* sheet = firstSubjectSheet();
  ASSERT_TRUE(sheet);
  const bool was = fLessonCond(1, 2) != 0;
  ASSERT_EQ(sheet->Check[2]->isChecked(), was);
  sheet->Check[2]->click();
  for (int state : {WindowStateMaximized, WindowStateNormal, WindowStateMinimized, WindowStateNormal}) {
    sheet->setWindowState(state);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->Check[2]->isChecked(), !was) << "window state " << state;
  }
  EXPECT_EQ(fLessonCond(1, 2) != 0, was) << "the tick stores nothing";
  EXPECT_EQ(gObi.EditState, 0);
  sheet->Command4_Click();
  EXPECT_EQ(sheet->Check[2]->isChecked(), fLessonCond(2, 2) != 0) << "the next record";
  sheet->Command5_Click();
  EXPECT_EQ(sheet->Check[2]->isChecked(), was) << "back on the first record, its own value";
}

// The lesson views of 内容表示 in the tool: no 検 索, no tips, and a left
// release on a tile opens its detail window.
TEST_F(ObiWin, LessonViewsOpenOnARelease) {
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  m->menuSettei_Click();
  m->menu("menuCJyugyo").Click();
  m->menu("menuTJyugyo").Click();
  QCoreApplication::processEvents();
  auto* c = static_cast<JTileWindow*>(fFormFind("frmClassJA"));
  auto* t = static_cast<JTileWindow*>(fFormFind("frmTeachJA"));
  ASSERT_TRUE(c && t);
  EXPECT_EQ(t->Command6, nullptr);
  test::expectTextsFit(c, "frmClassJA");
  test::expectTextsFit(t, "frmTeachJA");
  ASSERT_TRUE(c->tile(1));
  EXPECT_TRUE(c->tile(1)->toolTip().isEmpty());
  EXPECT_TRUE(t->tile(1)->toolTip().isEmpty());
  c->Picture1_MouseUp(1, 1);
  QCoreApplication::processEvents();
  Form* d = fFormFind("frmClassJS");
  ASSERT_TRUE(d);
  test::expectTextsFit(d, "frmClassJS");
  d->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A right click stores the tile for the pop-up menu, whose 詳細 opens that
  // tile's detail window.
  ASSERT_TRUE(c->tile(2));
  std::string shownMenu;
  Menus::setPopupChooser([&](MenuItem* menu) -> MenuItem* {
    shownMenu = menu->Name();
    return m->menus().array("menuClassJM")->item(5);
  });
  c->Picture1_MouseUp(2, 2);
  Menus::setPopupChooser(nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(shownMenu, "popupClassJ");
  EXPECT_EQ(gUi.PopClassNo, 2);
  EXPECT_TRUE(fFormFind("frmClassJS"));
  EXPECT_EQ(gObi.EditState, 0);
}

// 授業の設定内容 and 先生の詳細 opened from 内容表示 with the tool active have
// the keys on their grid's current row: the first Down walks the rows, not
// the buttons.
TEST_F(ObiWin, TheLessonTableAndATeachersDetailOpenWithTheKeysOnTheirGrid) {
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  ASSERT_GE(gData.JyugyoCnt, 1);
  // Two lessons more of the first lesson's teacher: its detail has lines to walk.
  for (int n = 0; n < 2; ++n) {
    const int16_t k = ++gData.JyugyoCnt;
    if (static_cast<int>(gData.JyugyoTbl.size()) < k + 2) gData.JyugyoTbl.resize(static_cast<std::size_t>(k) + 2);
    gData.JyugyoTbl[k] = gData.JyugyoTbl[1];
    gData.JyugyoTbl[k].No = k;
  }
  m->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m));
  const auto keysName = [] {
    QWidget* k = QApplication::focusWidget();
    return k ? k->metaObject()->className() : "nothing";
  };
  const auto walks = [](FlexGrid* g) {
    const int row = g->Row();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    return g->Row() == row + 1;
  };
  frmJyugyo* j = lessonTable();
  ASSERT_TRUE(j);
  EXPECT_EQ(QApplication::focusWidget(), j->grdJyu) << "授業の設定内容 opens with the keys on " << keysName();
  EXPECT_TRUE(walks(j->grdJyu)) << "the first Down moves to the next lesson";
  j->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  m->menu("menuTJyugyo").Click();
  QCoreApplication::processEvents();
  auto* t = static_cast<JTileWindow*>(fFormFind("frmTeachJA"));
  ASSERT_TRUE(t && t->tile(gData.JyugyoTbl[1].Teach));
  t->Picture1_MouseUp(gData.JyugyoTbl[1].Teach, 1);
  QCoreApplication::processEvents();
  auto* d = qobject_cast<JDetailWindow*>(fFormFind("frmTeachJS"));
  ASSERT_TRUE(d);
  ASSERT_GE(d->grdJyu->Rows(), 3) << "the teacher has lines to walk";
  EXPECT_EQ(QApplication::focusWidget(), d->grdJyu) << "先生の詳細 opens with the keys on " << keysName();
  EXPECT_TRUE(walks(d->grdJyu)) << "the first Down moves to the next line";
}

// 一覧表示 and マークヘルプ of 内容表示 open the tool's editions.
TEST_F(ObiWin, ListDisplayAndMarkLegendOpenInTheToolsEdition) {
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  m->menu("menuITIRAN").Click();
  m->menu("menuMKHelp").Click();
  QCoreApplication::processEvents();
  Form* list = fFormFind("frmTenall2");
  Form* legend = fFormFind("frmMark");
  ASSERT_TRUE(list && legend);
  EXPECT_EQ(list->Caption(), "一覧表示");
  test::expectTextsFit(list, "frmTenall2");
  test::expectTextsFit(legend, "frmMark");
  EXPECT_EQ(gObi.EditState, 0);
}

// The lesson tables in both editions: the tool's caption and the controls it
// lacks; in the tool a double click, Enter and a click on the placement
// picture leave the data alone.
TEST_F(ObiWin, LessonTablesAreViewsInTheTool) {
  Main(golden());
  ASSERT_GE(gData.JyugyoCnt, 1);
  ASSERT_GE(gData.SJyugyoCnt, 1);
  for (bool tool : {false, true}) {
    SCOPED_TRACE(tool ? "tool" : "builder");
    gEdition.tool = tool;
    auto* j = new frmJyugyo;
    j->Show();
    EXPECT_EQ(j->Caption(), tool ? "授業の設定内容" : "授業の設定");
    for (QWidget* w : std::initializer_list<QWidget*>{j->Command6, j->Command9, j->Command7, j->Command8, j->Command10,
                                                      j->Command11, j->Command12, j->Frame1, j->Label4})
      EXPECT_EQ(w->isVisible(), !tool);
    for (QWidget* w : std::initializer_list<QWidget*>{j->Command1, j->Command2, j->Command5, j->Command4[0],
                                                      j->Command4[1], j->Command4[2], j->Picture1, j->grdJyu})
      EXPECT_TRUE(w->isVisible());
    if (tool) test::expectTextsFit(j, "frmJyugyo");
    j->Unload();
    auto* s = new frmSJyugyo;
    s->Show();
    for (QWidget* w : std::initializer_list<QWidget*>{s->Command6, s->Command7, s->Command8, s->Command9, s->Command10,
                                                      s->Command11, s->Command12, s->ComboZ, s->TextRY1, s->TextRY2,
                                                      s->Command3[0], s->Command3[1], s->Command3[5], s->Label4})
      EXPECT_EQ(w->isVisible(), !tool) << w->metaObject()->className() << " " << w->geometry().x();
    for (QWidget* w : std::initializer_list<QWidget*>{s->ComboS, s->ComboN, s->Command4[0], s->Command4[1], s->grdSJyu})
      EXPECT_TRUE(w->isVisible());
    if (tool) test::expectTextsFit(s, "frmSJyugyo");
    s->Unload();
    QCoreApplication::processEvents();
  }

  // The tool's tables change nothing.
  const std::vector<JyugyoRec> lessons(gData.JyugyoTbl.begin(), gData.JyugyoTbl.end());
  const std::vector<SJyugyoRec> groups(gData.SJyugyoTbl.begin(), gData.SJyugyoTbl.end());
  const int16_t groupCount = gData.SJyugyoCnt, lessonCount = gData.JyugyoCnt;
  auto* j = new frmJyugyo;
  j->Show();
  j->grdJyu->setRow(1);
  j->grdJyu->setCol(kJyuColTeach);
  j->grdJyu_DblClick();
  EXPECT_EQ(frmJyugyo::mintJyuNo, j->grdJyu->Row());
  EXPECT_FALSE(j->comboT->isVisible());
  int enter = 13;
  j->grdJyu_KeyPress(enter);
  j->grdJyu->setCol(kJyuColKoma1);
  j->Picture1_MouseDown(1, 0, 10, 10);
  j->Picture1_MouseUp(1, 0, 10, 10);
  j->Unload();
  auto* s = new frmSJyugyo;
  s->Show();
  s->grdSJyu->setRow(1);
  s->grdSJyu->setCol(kJyuColKoma1);
  s->grdSJyu_DblClick();
  s->Picture1_MouseDown(1, 0, 10, 10);
  s->Picture1_MouseUp(1, 0, 10, 10);
  // Past the last group 次へ asks to go round; OK shows the first group.
  s->ComboS->setListIndex(gData.SJyugyoCnt);
  dlg.msgAnswers = {MsgAnswer::OK};
  const std::size_t asked = dlg.shown.size();
  s->Command4_Click(0);
  ASSERT_EQ(dlg.shown.size(), asked + 1);
  EXPECT_EQ(dlg.shown.back().text, "次はありません。先頭に移動しますか？");
  EXPECT_EQ(dlg.shown.back().title, "次の選択科目");
  EXPECT_EQ(s->ComboS->ListIndex(), 1);
  s->Unload();
  for (std::size_t i = 1; i < lessons.size(); ++i) {
    EXPECT_EQ(gData.JyugyoTbl[i].Day, lessons[i].Day) << i;
    EXPECT_EQ(gData.JyugyoTbl[i].Stat, lessons[i].Stat) << i;
    EXPECT_EQ(gData.JyugyoTbl[i].Teach, lessons[i].Teach) << i;
  }
  for (std::size_t g = 1; g < groups.size(); ++g) {
    EXPECT_EQ(gData.SJyugyoTbl[g].Stat, groups[g].Stat) << g;
    EXPECT_EQ(gData.SJyugyoTbl[g].KomaCnt, groups[g].KomaCnt) << g;
  }
  EXPECT_EQ(gData.SJyugyoCnt, groupCount);
  EXPECT_EQ(gData.JyugyoCnt, lessonCount);
  EXPECT_EQ(gObi.EditState, 0);
}

// The tool's print settings beside the builder's: the kinds offered, the
// captions and controls that differ; then a teacher timetable printed from
// 印刷設定 ＆ プレビュー ＆ 印刷 to the PDF printer.
// 授業の設定内容 by its keys, the pointer resting over another row: Return
// and Space remember the row drawn current and leave the focus frame on it,
// so the next Down goes on from there.
TEST_F(ObiWin, TheToolsLessonTableKeysKeepTheCurrentRowWhereverThePointerRests) {
  Main(golden());
  ASSERT_GE(gData.JyugyoCnt, 3);
  frmJyugyo* j = lessonTable();
  ASSERT_TRUE(j);
  FlexGrid* g = j->grdJyu;
  QWidget* vp = g->viewport();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Space");
    QTest::mouseClick(vp, Qt::LeftButton, {}, g->cellRect(1, kJyuColTeach).center());
    ASSERT_EQ(g->Row(), 1);
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->Row(), 2);
    QTest::mouseMove(vp, QPoint(2, 2));
    QTest::mouseMove(vp, g->cellRect(1, kJyuColTeach).center());
    ASSERT_EQ(g->MouseRow(), 1);
    QTest::keyClick(g, key);
    EXPECT_EQ(g->Row(), 2) << "the focus frame stays on the row drawn current";
    EXPECT_EQ(frmJyugyo::mintJyuNo, 2);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->Row(), 3);
  }
}

// Downs typed ahead, faster than the table redraws its current lesson's
// lines and the other views: each moves the current row on, and the lines
// are those of the row reached, as after the same Downs typed slowly.
TEST_F(ObiWin, TheToolsLessonTableTakesEveryDownTypedAhead) {
  Main(golden());
  ASSERT_EQ(gData.JyugyoCnt, 3);
  ASSERT_GE(gData.TeachCnt, 2);
  // Two lessons more, of another teacher each, so that every row's lines differ.
  for (int16_t t = 1; t <= 2; ++t) {
    const int16_t k = ++gData.JyugyoCnt;
    if (static_cast<int>(gData.JyugyoTbl.size()) < k + 2) gData.JyugyoTbl.resize(static_cast<std::size_t>(k) + 2);
    gData.JyugyoTbl[k] = gData.JyugyoTbl[1];
    gData.JyugyoTbl[k].No = k;
    gData.JyugyoTbl[k].Teach = t;
  }
  frmJyugyo* j = lessonTable();
  ASSERT_TRUE(j);
  FlexGrid* g = j->grdJyu;
  const auto lines = [j] { return (j->lblT[0]->text() + j->lblT[1]->text() + j->lblC[0]->text() + j->lblC[1]->text()).toStdString(); };
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, kJyuColId).center());
  ASSERT_EQ(g->Row(), 1);
  std::vector<std::string> slow{lines()};
  for (int k = 0; k < 3; ++k) {
    QTest::keyClick(g, Qt::Key_Down);
    slow.push_back(lines());
  }
  ASSERT_EQ(g->Row(), 4);
  for (int k = 0; k < 3; ++k) QTest::keyClick(g, Qt::Key_Up);
  ASSERT_EQ(lines(), slow[0]);
  // Typed faster than the window: each turn of the loop its handlers take
  // finds the next key come.
  for (int typed = 2; typed <= 3; ++typed) {
    SCOPED_TRACE(typed);
    int ahead = typed - 1;
    setDoEventsHook([&ahead, g] {
      if (ahead > 0 && ahead--) QCoreApplication::postEvent(g, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
      sMessageLoopTurn();
    });
    QTest::keyClick(g, Qt::Key_Down);
    setDoEventsHook([] { sMessageLoopTurn(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(ahead, 0);
    EXPECT_EQ(g->Row(), 1 + typed);
    EXPECT_EQ(frmJyugyo::mintJyuNo, 1 + typed);
    EXPECT_EQ(lines(), slow[static_cast<std::size_t>(typed)]);
    for (int k = 0; k < typed; ++k) QTest::keyClick(g, Qt::Key_Up);
  }
}

TEST_F(ObiWin, PrintSettingsInTheToolAndATeacherTimetableToPdf) {
  for (const char* tool : {"pdftoppm", "pdfinfo"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  auto qt = std::make_unique<QtPrinters>();
  ASSERT_TRUE(qt->setCurrent(kPdfPrinterName));
  qt->dialogHook = [](QDialog& d) {
    d.accept();
    return true;
  };
  setPrinterService(qt.get());
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);

  for (bool tool : {false, true}) {
    SCOPED_TRACE(tool ? "tool" : "builder");
    gEdition.tool = tool;
    if (tool) m->menu("menuInsatuS").Click();
    else new fmdcPrnSettei;
    QCoreApplication::processEvents();
    auto* w = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Frame16->title().toStdString(), tool ? "印刷する帳票の選択" : "帳票の選択");
    EXPECT_EQ(w->Option1[0]->text().toStdString(), tool ? "ﾌﾙﾈｰﾑを使用" : "名称を使用");
    EXPECT_EQ(w->comPrnSetFont->text().toStdString(), tool ? "設定" : "手動設定");
    for (int kind : {6, 54, 55, 56}) EXPECT_EQ(w->optSenakuPrn1[static_cast<std::size_t>(kind)]->isVisible(), !tool);
    for (QWidget* gone : std::initializer_list<QWidget*>{w->Option3[8], w->CheckLCNT, w->comPrnSetOK[4],
                                                         w->comPrnSetOK[5], w->Frame15, w->Command2[1], w->Label9})
      EXPECT_EQ(gone->isVisible(), !tool);
    EXPECT_EQ(w->CheckDATE != nullptr, tool);
    if (!tool) {
      w->comPrnSetOK_Click(0);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      continue;
    }
    test::expectTextsFit(w, "fmdcPrnSettei");
    // The two lesson-group boxes choose one way of printing the members.
    w->ChkSenMei->click();
    EXPECT_EQ(gPrnSet.Senflg, 1);
    EXPECT_EQ(gPrnSet.SenMeiflg, 1);
    w->ChkSenSmall->click();
    EXPECT_FALSE(w->ChkSenMei->isChecked());
    EXPECT_EQ(gPrnSet.SenMeiflg, 0);
    w->ChkSenSmall->click();
    EXPECT_EQ(gPrnSet.Senflg, 0);
    // The page frame is set here.
    const bool frameWas = w->CheckNNoPrint->isChecked();
    w->CheckNNoPrint->click();
    EXPECT_EQ(gPrnSet.gintNNoPage, frameWas ? 0 : 1);
    EXPECT_EQ(w->CheckNNoPrintN->isEnabled(), !frameWas);

    // 先生時間割印刷, one teacher, through the preview to the PDF printer.
    w->optSenakuPrn1[4]->click();
    sPrnTargetMaxWidthSET(15000);
    w->comPrnSetOK_Click(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm1"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->comSenPrn[0]->text().toStdString(), "印刷");
    EXPECT_FALSE(t->Command4[0]->isVisible());
    test::expectTextsFit(t, "fmdcPrnFrm1");
    t->comSenPrn_Click(3);
    t->chkSen[1]->click();
    const std::vector<int16_t> order = fPrnStoredNumbers(kPrnTeach);
    gObi.fileChanged = false;
    t->comSenPrn_Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The file keeps the order: a new one is asked for at the tool's close.
    if (tool) {
      EXPECT_NE(fPrnStoredNumbers(kPrnTeach), order);
      EXPECT_TRUE(fObiChanged());
    }
    auto* p = qobject_cast<frmPreView*>(fFormFind("frmPreView"));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->Label9->isVisible());
    const QString pdf = tmp.filePath("teacher.pdf");
    dlg.fileAnswers = {pdf.toStdString()};
    p->Command2_Click(0);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pp;
    pp.start("pdftoppm", {"-r", "20", "-gray", "-f", "1", "-l", "1", pdf, tmp.filePath("p")});
    ASSERT_TRUE(pp.waitForFinished(30000));
    const QStringList pgm = QDir(tmp.path()).entryList({"p-*.pgm"});
    ASSERT_FALSE(pgm.isEmpty());
    const QImage page(QDir(tmp.path()).filePath(pgm.first()));
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
    p->Command11_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  sPrnTargetMaxWidthSET(0);
  // 受持科目ｸﾗｽ選択's class step ends the tool's chain with 完了.
  if (QPointer<Form> aic = fFormLoad("frmAIC")) {
    EXPECT_EQ(qobject_cast<frmAIChoice*>(aic.data())->comSenPrn[0]->text().toStdString(), "完了");
    aic->Unload();
  } else {
    ADD_FAILURE() << "frmAIC is not registered in the tool";
  }
  // The date window has no way back to the basic dates in the tool.
  auto* dates = new frmDateSet;
  EXPECT_TRUE(dates->Command2[1]->isVisibleTo(dates));
  EXPECT_FALSE(dates->Command2[3]->isVisibleTo(dates));
  dates->Unload();
  EXPECT_EQ(gObi.EditState, 0);
  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2010") unloadForm(f.id);
  setPrinterService(nullptr);
}

// The help buttons of the shared windows open the running program's help
// file; only the builder says so when no viewer can show it.
TEST_F(ObiWin, HelpOfTheSharedWindowsFollowsTheEdition) {
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  SaveSetting(kAppName, "USER", "AplPath", "/opt/hm");
  std::vector<std::string> opened;
  setHelpOpenHook([&opened](const std::string& file, int) {
    opened.push_back(file);
    return false;
  });
  auto load = [](const char* name) {
    // The remaining-piece print is the builder's alone: the tool's registry
    // has no factory for it.
    Form* f = std::string(name) == "fmdcNokoriPrn" ? new fmdcNokoriPrn : fFormLoad(name);
    EXPECT_TRUE(f) << name;
    return f;
  };
  const std::vector<std::pair<const char*, std::function<void(Form*)>>> buttons = {
      {"frmJyugyo", [](Form* f) { static_cast<frmJyugyo*>(f)->Command2_Click(); }},
      {"frmSJyugyo", [](Form* f) { static_cast<frmSJyugyo*>(f)->Command2_Click(); }},
      {"fmdcPrnFrm1", [](Form* f) { static_cast<fmdcPrnFrm*>(f)->Command1->click(); }},
      {"fmdcPrnFrm3", [](Form* f) { static_cast<fmdcPrnFrm3*>(f)->Command1->click(); }},
      {"fmdcPrnFrm6", [](Form* f) { static_cast<fmdcPrnFrm6*>(f)->Command1->click(); }},
      {"fmdcNokoriPrn", [](Form* f) { static_cast<fmdcNokoriPrn*>(f)->comKekaNokori_Click(2); }},
      {"frmAIC", [](Form* f) { static_cast<frmAIChoice*>(f)->Command1_Click(); }},
  };
  for (bool tool : {true, false}) {
    SCOPED_TRACE(tool ? "tool" : "builder");
    gEdition.tool = tool;
    opened.clear();
    dlg.shown.clear();
    for (const auto& [name, click] : buttons) {
      Form* f = load(name);
      if (!f) continue;
      click(f);
      unloadForm(f->formId());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (tool) m->menu("menuHelp").Click();
    const std::string file = std::string("/opt/hm/") + (tool ? "harumonen.hlp" : "devidada2018.hlp");
    EXPECT_EQ(opened, std::vector<std::string>(buttons.size() + (tool ? 1 : 0), file));
    EXPECT_EQ(dlg.messages(), tool ? std::vector<std::string>{}
                                   : std::vector<std::string>(buttons.size(), "ヘルプを開くことができません"));
  }
  setHelpOpenHook(nullptr);
}

// The builder's settings file as the builder leaves it (its print and text
// sets saved from its defaults, its printer load guard, its own widths of the
// remaining-piece list and the keys only the builder keeps): the tool opened
// with a timetable, its print settings opened and closed, a teacher sheet in
// its adjust mode closed and another file opened leave it as it was.
TEST_F(ObiWin, TheToolLeavesTheBuildersSettingsFileAsItWas) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QtSettingsStore store(tmp.path().toStdString());
  setSettingsStore(&store);
  // The windows close while the file's store still exists, however the test ends.
  struct AtEnd {
    std::function<void()> f;
    ~AtEnd() { f(); }
  } atEnd{[this] {
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2010") unloadForm(f.id);
    delete mdi2010::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setSettingsStore(&settings);
  }};
  gEdition.tool = false;
  sDataInit();
  gOut.gstrPrtReg = "0";
  gOut.gstrCSVReg = "0";
  SaveSetting(kAppName, "Print0", "DevName", "LBP");
  SaveSetting(kAppName, "Print0", "KOBETU", "1");
  SaveSetting(kAppName, "Print0", "RyakuM", "2");
  SaveSetting(kAppName, "CSVOUT0", "SenUchiflg", "1");
  SaveSetting(kAppName, "CSVOUT0", "CSVBANGO", "7");
  prnSetteiLoad(false);
  prnSetteiSave();
  SaveSetting(kAppName, "Print", "ErrPrinter", "LBP");
  SaveSetting(kAppName, "TSSIZE", "COLW01", "2000");
  SaveSetting(kAppName, "SIZE", "ViewNFont", "9");
  SaveSetting(kAppName, "USER", "LastFile", "/school/last.hme");
  store.sync();
  const QString ini = tmp.filePath(QString::fromUtf8(kAppName) + "/settings.ini");
  // Every stored key and its value, section/key in lower case as the file has them.
  auto keys = [&ini] {
    std::map<std::string, std::string> out;
    QSettings f(ini, QSettings::IniFormat);
    for (const QString& k : f.allKeys()) out[k.toStdString()] = f.value(k).toString().toStdString();
    return out;
  };
  const std::map<std::string, std::string> before = keys();
  ASSERT_FALSE(before.empty());

  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  m->menu("menuInsatuS").Click();
  QCoreApplication::processEvents();
  auto* w = qobject_cast<fmdcPrnSettei*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(w);
  EXPECT_EQ(gPrnSet.DevName, "LBP");
  w->comPrnSetOK_Click(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  m->menu("menuTeach").Click();
  QCoreApplication::processEvents();
  auto* list = static_cast<frmMasterA*>(fFormFind("frmTeachA"));
  ASSERT_TRUE(list);
  list->Picture1_DblClick(1);
  auto* sheet = static_cast<frmSheetS*>(fFormFind("frmTeachS"));
  ASSERT_TRUE(sheet);
  sheet->Command2_Click();
  sheet->Command1_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  dlg.fileAnswers = {golden()};
  m->menuOpen_Click();
  store.sync();
  // What the tool may add: the recent-file list both programs share and the
  // positions of the shared windows it opened. Everything else stays.
  std::map<std::string, std::string> after = keys();
  std::erase_if(after, [](const auto& kv) {
    return kv.first.starts_with("recent/") ||
           (kv.first.starts_with("size/view") && kv.first != "size/viewnfont");
  });
  EXPECT_EQ(after, before);
}

// As a new user would: every entry of 内容表示 and the print settings open
// and fit their texts, a piece dragged across the list display and an edit
// tried in the lesson table change nothing, and quitting asks nothing.
TEST_F(ObiWin, EveryViewOpensAndNothingChangesTheTimetable) {
  Main(golden());
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m);
  const std::vector<JyugyoRec> before(gData.JyugyoTbl.begin(), gData.JyugyoTbl.end());
  m->menuSettei_Click();
  for (const char* item : {"menuClass", "menuRoom", "menuLesson", "menuTeach", "menuITIRAN", "menuJyugyo",
                           "menuSjyugyo", "menuCJyugyo", "menuTJyugyo", "menuMKHelp", "menuInsatuS"}) {
    m->menu(item).Click();
    QCoreApplication::processEvents();
  }
  for (const char* n : {"frmClassA", "frmRoomA", "frmLessonA", "frmTeachA", "frmTenall2", "frmJyugyo", "frmSJyugyo",
                        "frmClassJA", "frmTeachJA", "frmMark", "fmdcPrnSettei"}) {
    Form* w = fFormFind(n);
    ASSERT_TRUE(w) << n;
    test::expectTextsFit(w, n);
  }
  // A drag on the list display shows verdicts only; its drop moves nothing.
  auto* list = qobject_cast<frmTenall2*>(fFormFind("frmTenall2"));
  ASSERT_TRUE(list);
  list->resize(1200, 700);
  list->reDisp();
  QCoreApplication::processEvents();
  const int cw = Twips::toPixels(gTenall.Xdiff), ch = Twips::toPixels(gTenall.Ydiff);
  for (int c = 1; c <= 4; ++c) {
    const QPoint from(c * cw + cw / 2, ch + ch / 2);
    QTest::mousePress(list->Pic1, Qt::LeftButton, {}, from);
    QTest::mouseMove(list->Pic1, from + QPoint(cw, 0));
    QTest::mouseRelease(list->Pic1, Qt::LeftButton, {}, from + QPoint(cw, 0));
  }
  // An edit tried in the lesson table: a double click, Enter.
  auto* table = qobject_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_TRUE(table);
  table->grdJyu->setRow(1);
  table->grdJyu->setCol(kJyuColLesson);
  table->grdJyu_DblClick();
  int enter = 13;
  table->grdJyu_KeyPress(enter);
  for (std::size_t i = 1; i < before.size(); ++i) {
    EXPECT_EQ(gData.JyugyoTbl[i].Day, before[i].Day) << i;
    EXPECT_EQ(gData.JyugyoTbl[i].Period, before[i].Period) << i;
    EXPECT_EQ(gData.JyugyoTbl[i].Lesson, before[i].Lesson) << i;
  }
  EXPECT_EQ(gObi.EditState, 0);
  const std::size_t asked = dlg.shown.size();
  m->menuEnd_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(dlg.shown.size(), asked);
}

}  // namespace
}  // namespace hm::obi
