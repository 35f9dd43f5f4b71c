// 授業の設定 (frmJyugyo): the row markers and the paint, the size settings,
// the cell editors and the grid's events, offscreen; last, the window tried
// as a new user would from the main window's menu.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <set>

#include "common/itte.h"
#include "common/komagrid.h"
#include "editors/editorsinit.h"
#include "views/viewsinit.h"
#include "editors/frmjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/checks/jviews/kakutei_view.h"
#include "engine/edits/lessons/jyugyo_cmd.h"
#include "platform/qt/twips.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/pop_koma.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/form_loader.h"
#include "platform/qt/menus.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/editors/editors_fixture.h"
#include "tests/platform_qt/cell_list.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

constexpr int32_t kHighlight = 0xFFFFC0;
using test::kPink;

// Records the order of the settings written.
class OrderStore : public MemorySettingsStore {
public:
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
    keys.push_back(section + "/" + key);
    MemorySettingsStore::write(app, section, key, value);
  }
  std::vector<std::string> keys;
};

class JyugyoWindow : public test::EditorWindowsTest {
protected:
  void SetUp() override {
    EditorWindowsTest::SetUp();
    setSettingsStore(&order);
    gOpt.GUIDEMSG = 1;
    gUi.GuideFlg[0] = 1;
    b = SchoolBuilder(5, 6);
    frmJyugyo::mintEditStop = 0;
  }
  // Masters named like a small school: classes 1A 1B, rooms named like them
  // and a lab, subjects 国語 数学 理科, teachers 山田 佐藤.
  void masters() {
    for (const char* n : {"1A", "1B"}) gData.ClassTbl[b.addClass()].Name = n;
    for (const char* n : {"1A", "1B", "理科室"}) gData.RoomTbl[b.addRoom()].Name = n;
    for (const char* n : {"国語", "数学", "理科"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤"}) gData.TeachTbl[b.addTeacher()].Name = n;
  }
  frmJyugyo* open() {
    w = static_cast<frmJyugyo*>(sFormOpen("frmJyugyo"));
    return w;
  }
  // The lesson table opened from the main window's 授業 menu, as a user opens it.
  frmJyugyo* openFromTheMenu() {
    sKomaGridSET();
    mainWithMenus().menu("menuJyugyo").Click();
    w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
    return w;
  }
  // One lesson of two pieces, its first piece's cell clicked: the window
  // shows the week of the fixed lessons.
  void fixedLessonWindow() {
    masters();
    b.addLesson(1, 1, 1, 1, {1, 1});
    sKomaGridSET();
    if (!open()) return;
    QTest::mouseClick(vp(), Qt::LeftButton, {}, at(1, 7));
  }
  int32_t fore(int r, int c) {
    JyuGridMute mute(w->grdJyu);
    const int r0 = w->grdJyu->Row(), c0 = w->grdJyu->Col();
    w->grdJyu->setRow(r);
    w->grdJyu->setCol(c);
    const int32_t v = w->grdJyu->CellForeColor();
    w->grdJyu->setRow(r0);
    w->grdJyu->setCol(c0);
    return v;
  }
  int32_t back(int r, int c) {
    JyuGridMute mute(w->grdJyu);
    const int r0 = w->grdJyu->Row(), c0 = w->grdJyu->Col();
    w->grdJyu->setRow(r);
    w->grdJyu->setCol(c);
    const int32_t v = w->grdJyu->CellBackColor();
    w->grdJyu->setRow(r0);
    w->grdJyu->setCol(c0);
    return v;
  }
  std::string cell(int r, int c) { return w->grdJyu->TextMatrix(r, c); }
  QPoint at(int r, int c) { return w->grdJyu->cellRect(r, c).center(); }
  QWidget* vp() { return w->grdJyu->viewport(); }
  // A user's double-click: the first click selects the cell.
  void dbl(int r, int c) {
    QTest::mouseClick(vp(), Qt::LeftButton, {}, at(r, c));
    QTest::mouseDClick(vp(), Qt::LeftButton, {}, at(r, c));
  }

  OrderStore order;  // the test's settings store, in the order of its writes
  QPointer<frmJyugyo> w;
};

TEST_F(JyugyoWindow, NoLessonsGiveTwoRowsAndTheDesignLabels) {
  masters();
  open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->grdJyu->Rows(), 2);
  EXPECT_EQ(w->grdJyu->Cols(), 39);
  EXPECT_EQ(cell(0, 1), "授業ID");
  EXPECT_EQ(cell(0, 7), " 1");
  EXPECT_EQ(cell(0, 38), " 32");
  EXPECT_EQ(w->lblT[0]->text().toStdString(), "先生");
  EXPECT_EQ(w->lblT[1]->text().toStdString(), "0/0");
  EXPECT_EQ(w->lblC[1]->text().toStdString(), "0/0");
  EXPECT_EQ(w->lblK[1]->text().toStdString(), " 0");
  EXPECT_EQ(w->ComboN->count(), 33);
  EXPECT_EQ(w->ComboN->ListText(12), " 12");
  test::expectTextsFit(w, "no lessons");
}

TEST_F(JyugyoWindow, PaintDrawsGlyphsTwinsCountsAndRewritesOnlyStaleRows) {
  masters();
  gData.UseColorT = 1;
  gData.TeachTbl[1].Color = 0x0000FF;
  gData.LessonTbl[1].Color = 0x00AA00;
  gOpt.JidColorSrc = 3;  // lesson IDs in the subject's colour, subject names black
  const int16_t j1 = b.addLesson(1, 1, 1, 1, std::vector<int>(12, 1));
  gData.JyugyoTbl[j1].Jid = "国語A";
  const int16_t j2 = b.addLesson(2, 2, 2, 2, {1, 1});
  const int16_t j3 = b.addLesson(2, 0, 2, 0, {1, 1});  // twin of j2, no room, no teacher
  b.addLesson(1, 5, 40, -3, {1});  // references outside their tables
  for (int i = 0; i < 8; ++i) b.addLesson(1, 1, 3, 1, std::vector<int>(i + 1, 1));
  sKomaGridSET();
  // One piece of each state; 77 is unknown and leaves the cell as it was.
  const int16_t states[] = {20, 11, 12, 13, 21, 22, 23, 10, 77, 31, 40, 43};
  for (int k = 1; k <= 12; ++k) gData.JyugyoTbl[j1].Stat[k] = states[k - 1];
  open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->lblK[1]->text().toStdString(), " 12");
  EXPECT_EQ(cell(j1, 6), "12");
  const char* const glyphs[] = {"確", "＜", "－", "＞", "≪", "＝", "≫", "○", "", "＜", "確", "≫"};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(cell(j1, 6 + k), glyphs[k - 1]) << k;
  EXPECT_EQ(cell(j1, 1), "国語A");
  EXPECT_EQ(cell(j1, 2), "山田");
  EXPECT_EQ(fore(j1, 2), 0x0000FF);
  EXPECT_EQ(fore(j1, 1), 0x00AA00);
  EXPECT_EQ(fore(j1, 3), 0);
  EXPECT_FALSE(w->Command6->isEnabled()) << "nothing to undo yet";
  EXPECT_EQ(cell(j1, 0), " 1");
  for (int c = 2; c <= 5; ++c) {
    EXPECT_EQ(back(j2, c), kPink) << c;
    EXPECT_EQ(back(j3, c), kPink) << c;
  }
  EXPECT_NE(back(j1, 2), kPink);
  EXPECT_EQ(cell(4, 3), "") << "a subject beyond its table is drawn as unset";
  EXPECT_EQ(back(4, 3), kPink);
  EXPECT_EQ(back(4, 2), kPink);

  // Marker protocol: a paint with nothing stale writes only the entry row;
  // after a paste exactly one row more.
  w->Form_Paint();
  const int64_t base = w->cellWrites();
  w->Form_Paint();
  const int64_t idle = w->cellWrites() - base;
  {
    JyuGridMute mute(w->grdJyu);
    w->grdJyu->setRow(j2);
  }
  gData.JyugyoTbl[j2].Jid = "数学";
  callFormLoading("frmJyugyo", "grdjyu_PASTE");
  const int64_t before = w->cellWrites();
  w->Form_Paint();
  EXPECT_EQ(w->cellWrites() - before, idle + 1 + 6 + 32) << "marker, columns 1 to 6 and the unit marks";
  EXPECT_EQ(cell(j2, 1), "数学");
  callFormLoading("frmJyugyo", "Form_DblClick");
  EXPECT_GT(w->cellWrites() - before, 12 * 7);
}

TEST_F(JyugyoWindow, CurrentRowAboveTheViewHighlightsTheTopRow) {
  masters();
  for (int i = 0; i < 60; ++i) b.addLesson(1 + i % 2, 1, 1 + i % 3, 1 + i % 2, {1, 1});
  sKomaGridSET();
  open();
  w->grdJyu->setRow(2);
  w->grdJyu->setCol(8);  // the selection handler repaints
  EXPECT_EQ(frmJyugyo::mintJyuNo, 2);
  EXPECT_EQ(back(2, 1), kHighlight);
  EXPECT_EQ(back(2, 8), kHighlight);
  EXPECT_NE(back(2, 9), kHighlight) << "only the current unit column";
  w->grdJyu->setTopRow(20);  // the scroll repaints
  EXPECT_EQ(w->grdJyu->Row(), 20);
  EXPECT_EQ(frmJyugyo::mintJyuNo, 20);
  EXPECT_EQ(back(20, 1), kHighlight);
  EXPECT_NE(back(2, 1), kHighlight);
  EXPECT_EQ(w->lblT[0]->text().toStdString(), "佐藤先生の授業");
}

// The keys walk a table longer than the view: Down and Up move one row and
// the view follows to the entry row and back, the pages move the current row
// with them, and Ctrl+End ends on the entry row. A scroll by the wheel or the
// bar still makes the top row current (above).
TEST_F(JyugyoWindow, TheKeysWalkEveryRowOfATableLongerThanTheView) {
  masters();
  for (int i = 0; i < 40; ++i) b.addLesson(1 + i % 2, 1, 1 + i % 3, 1 + i % 2, {1, 1});
  sKomaGridSET();
  ASSERT_TRUE(openFromTheMenu());
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  FlexGrid* g = w->grdJyu;
  // Shown whole, not cut by the view's lower edge.
  const auto shown = [g](int r) {
    return r >= g->TopRow() && g->cellRect(r, 1).bottom() < g->viewport()->height();
  };
  ASSERT_FALSE(shown(20)) << "the table is longer than its view";
  QTest::mouseClick(vp(), Qt::LeftButton, {}, at(1, 7));
  ASSERT_EQ(QApplication::focusWidget(), g);
  const int entry = g->Rows() - 1;
  std::vector<int> wrong;
  const auto walk = [&](Qt::Key key, int from, int to) {
    for (int r = from; r != to;) {
      r += from < to ? 1 : -1;
      QTest::keyClick(QApplication::focusWidget(), key);
      if (g->Row() != r || !shown(r) || frmJyugyo::mintJyuNo != std::min(r, 40)) wrong.push_back(r);
    }
  };
  walk(Qt::Key_Down, 1, entry);
  EXPECT_EQ(wrong, std::vector<int>{}) << "rows Down did not reach, shown and current";
  wrong.clear();
  walk(Qt::Key_Up, entry, 1);
  EXPECT_EQ(wrong, std::vector<int>{}) << "rows Up did not reach, shown and current";
  QTest::keyClick(g, Qt::Key_PageDown);
  const int page = g->Row() - 1;
  EXPECT_GT(page, 1);
  QTest::keyClick(g, Qt::Key_PageDown);
  EXPECT_EQ(g->Row(), 1 + 2 * page) << "the second page moves the current row on";
  EXPECT_TRUE(shown(g->Row()));
  QTest::keyClick(g, Qt::Key_PageUp);
  EXPECT_EQ(g->Row(), 1 + page);
  QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(g->Row(), entry);
  EXPECT_TRUE(shown(entry));
  // The next Return opens the row the keys reached.
  QTest::keyClick(g, Qt::Key_Up);
  QTest::keyClick(g, Qt::Key_Home);
  g->setCol(2);
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_EQ(frmJyugyo::mintJyuNo, 40);
  EXPECT_TRUE(w->comboT->isVisible());
  QTest::keyClick(w->comboT, Qt::Key_Escape);
}

// A right-click on another row makes it the current row before the menu
// opens, highlight and labels with it: the row 行削除 and 行編集 act on is the
// row the user sees.
TEST_F(JyugyoWindow, ARightClickShowsItsRowAsCurrentBeforeTheMenu) {
  masters();
  for (int i = 0; i < 4; ++i) b.addLesson(i < 2 ? 1 : 2, 1, 1, i < 2 ? 1 : 2, {1});
  ASSERT_TRUE(openFromTheMenu());
  QTest::mouseClick(vp(), Qt::LeftButton, {}, at(2, 1));
  ASSERT_EQ(w->grdJyu->Row(), 2);
  ASSERT_EQ(w->lblT[0]->text().toStdString(), "山田先生の授業");
  int row = 0;
  bool lit = false, otherLit = true;
  std::string teacher, cls;
  Menus::setPopupChooser([&](MenuItem*) -> MenuItem* {
    row = w->grdJyu->Row();
    lit = back(4, 1) == kHighlight;
    otherLit = back(2, 1) == kHighlight;
    teacher = w->lblT[0]->text().toStdString();
    cls = w->lblC[0]->text().toStdString();
    return nullptr;
  });
  QTest::mouseClick(vp(), Qt::RightButton, {}, at(4, 3));
  Menus::setPopupChooser(nullptr);
  EXPECT_EQ(gUi.PopLessonRow, 4);
  EXPECT_EQ(row, 4);
  EXPECT_TRUE(lit) << "the clicked row is highlighted";
  EXPECT_FALSE(otherLit) << "the row selected before is not";
  EXPECT_EQ(teacher, "佐藤先生の授業");
  EXPECT_NE(cls.find("1B"), std::string::npos) << cls;
}

TEST_F(JyugyoWindow, GridMaintenanceKeepsTheirContracts) {
  masters();
  for (int i = 0; i < 5; ++i) b.addLesson(1, 1, 1, 1, {1});
  sKomaGridSET();
  open();
  // Removal of the last lesson while it is current: the row becomes the entry row.
  {
    JyuGridMute mute(w->grdJyu);
    w->grdJyu->setRow(5);
  }
  callFormLoading("frmJyugyo", "grdjyu_DEL");
  gData.JyugyoCnt = 4;
  EXPECT_EQ(w->grdJyu->Rows(), 6);
  EXPECT_EQ(w->grdJyu->Row(), 5);
  EXPECT_EQ(cell(1, 0), "");
  // Two more gone: the row moves onto the last lesson row, not the entry row.
  gData.JyugyoCnt = 2;
  callFormLoading("frmJyugyo", "grdJyu_ALL");
  EXPECT_EQ(w->grdJyu->Rows(), 4);
  EXPECT_EQ(w->grdJyu->Row(), 2);
  gData.JyugyoCnt = 3;
  callFormLoading("frmJyugyo", "grdjyu_INS");
  EXPECT_EQ(w->grdJyu->Rows(), 5);
}

TEST_F(JyugyoWindow, ACallWhileClosedLoadsTheWindowHiddenAndQueuesTheGuideOnce) {
  masters();
  gUi.GuideFlg[0] = 0;
  b.addLesson(1, 1, 1, 1, {1});
  EXPECT_TRUE(callFormLoading("frmJyugyo", "grdjyu_INS"));
  auto* hidden = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->Visible());
  EXPECT_EQ(hidden->grdJyu->Rows(), 4);
  EXPECT_EQ(gUi.GuideCnt, 1);
  EXPECT_NE(gUi.GuideMsg[1].find("\r\r一行で同一科目"), std::string::npos);
  EXPECT_TRUE(callFormLoading("frmJyugyo", "subJCount", {int32_t(1)}));
  ASSERT_TRUE(hidden->Unload());
  gUi.GuideCnt = 0;
  open();
  EXPECT_EQ(gUi.GuideCnt, 0) << "the guide is queued once per run";
}

TEST_F(JyugyoWindow, SizeSettingsAreRaisedOnLoadAndWrittenInOrderOnClose) {
  masters();
  SaveSetting(kAppName, "JSIZE", "MeW", "5000");
  SaveSetting(kAppName, "JSIZE", "MeH", "3000");
  SaveSetting(kAppName, "JSIZE", "COLW03", "1500");
  open();
  EXPECT_NEAR(w->Width(), 7900, 100);
  EXPECT_NEAR(w->Height(), 5555, 100);
  EXPECT_NEAR(w->grdJyu->ColWidth(3), 1500, 15);
  order.keys.clear();
  ASSERT_TRUE(w->Unload());
  ASSERT_EQ(order.keys.size(), 41u);
  EXPECT_EQ(order.keys[0], "JSIZE/MeW");
  EXPECT_EQ(order.keys[1], "JSIZE/MeH");
  EXPECT_EQ(order.keys[2], "JSIZE/COLW00");
  EXPECT_EQ(order.keys[40], "JSIZE/COLW38");
  EXPECT_EQ(GetSetting(kAppName, "JSIZE", "COLW10"), "250");
}

// Closed by its close box while maximised, the table opens again at the
// size it had in the normal state, not as large as the workspace.
TEST_F(JyugyoWindow, ClosedMaximisedItOpensAgainAtItsNormalSize) {
  masters();
  SaveSetting(kAppName, "JSIZE", "MeW", "8200");
  SaveSetting(kAppName, "JSIZE", "MeH", "5000");
  ASSERT_TRUE(openFromTheMenu());
  const double width = w->Width(), height = w->Height();
  w->setWindowState(WindowStateMaximized);
  ASSERT_EQ(w->WindowState(), WindowStateMaximized);
  ASSERT_GT(w->Width(), width + 100);
  ASSERT_TRUE(w->parentWidget()->close());
  EXPECT_NEAR(std::stod(GetSetting(kAppName, "JSIZE", "MeW")), width, 20);
  EXPECT_NEAR(std::stod(GetSetting(kAppName, "JSIZE", "MeH")), height, 20);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  main->menu("menuJyugyo").Click();
  w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->WindowState(), WindowStateNormal);
  EXPECT_NEAR(w->Width(), width, 20);
  EXPECT_NEAR(w->Height(), height, 20);
}

TEST_F(JyugyoWindow, EditorsCommitWithEnterEscAndLeaving) {
  masters();
  const int16_t j = b.addLesson(1, 1, 1, 1, {1, 1});
  const int16_t k = b.addLesson(2, 2, 2, 0, {1});
  const int16_t m = b.addLesson(0, 0, 1, 1, {1});
  gData.JyugyoTbl[j].Jid = "国語";
  sKomaGridSET();
  open();
  // Esc in the subject list of a lesson without class still leads on to the class.
  dbl(m, 3);
  ASSERT_TRUE(w->comboL->isVisible());
  QTest::keyClick(w->comboL, Qt::Key_Escape);
  EXPECT_TRUE(w->comboC->isVisible());
  QTest::keyClick(w->comboC, Qt::Key_Escape);
  EXPECT_FALSE(w->comboC->isVisible());
  EXPECT_EQ(gUndo.ItteStep, 0);
  // A typed ID survives a subject change; a quote typed becomes a single quote.
  dbl(k, 1);
  ASSERT_TRUE(w->TextName->isVisible());
  w->TextName->setText(QString::fromUtf8("特"));
  QTest::keyClick(w->TextName, '"');
  w->TextName->insert(QString::fromUtf8("別"));
  QTest::keyClick(w->TextName, Qt::Key_Return);
  EXPECT_EQ(Trim(gData.JyugyoTbl[k].Jid.view()), "特'別");
  ASSERT_TRUE(w->comboT->isVisible()) << "no teacher yet: the teacher list follows";
  EXPECT_EQ(w->comboT->ListIndex(), 1) << "the teacher of the lesson above is offered";
  QTest::keyClick(w->comboT, Qt::Key_Escape);
  EXPECT_FALSE(w->comboT->isVisible());
  EXPECT_FALSE(w->comboL->isVisible()) << "Esc in the teacher list ends the chain";
  EXPECT_EQ(gData.JyugyoTbl[k].Teach, 0);

  dbl(k, 3);
  ASSERT_TRUE(w->comboL->isVisible());
  w->comboL->setListIndex(3);
  QTest::keyClick(w->comboL, Qt::Key_Return);
  EXPECT_EQ(gData.JyugyoTbl[k].Lesson, 3);
  EXPECT_EQ(Trim(gData.JyugyoTbl[k].Jid.view()), "特'別");
  EXPECT_EQ(cell(k, 3), "理科");

  // A pasted quote is replaced when the ID is committed.
  dbl(j, 1);
  w->TextName->setText(QString::fromUtf8("貼\"付\n"));
  w->grdJyu->setFocus(Qt::MouseFocusReason);  // leaving the box commits
  EXPECT_EQ(Trim(gData.JyugyoTbl[j].Jid.view()), "貼'付");
  EXPECT_FALSE(w->TextName->isVisible());

  // Units typed in the box: "３" gives 3 pieces.
  dbl(j, 6);
  ASSERT_TRUE(w->ComboN->isVisible());
  w->ComboN->setEditText(QString::fromUtf8("３"));
  QTest::keyClick(w->ComboN, Qt::Key_Return);
  EXPECT_EQ(gData.JyugyoTbl[j].KomaCnt, 3);
  EXPECT_EQ(cell(j, 9), "○");
  const int32_t step = gUndo.ItteStep;
  dbl(j, 6);
  QTest::keyClick(w->ComboN, Qt::Key_Escape);
  EXPECT_EQ(gUndo.ItteStep, step) << "Esc restores the count and changes nothing";

  // Scrolling hides an open editor without applying its value.
  for (int i = 0; i < 40; ++i) b.addLesson(1, 1, 1, 1, {1});
  callFormLoading("frmJyugyo", "grdJyu_ALL");
  callFormLoading("frmJyugyo", "Form_DblClick");
  dbl(j, 2);
  ASSERT_TRUE(w->comboT->isVisible());
  w->comboT->setListIndex(2);
  w->grdJyu->setTopRow(10);
  EXPECT_FALSE(w->comboT->isVisible());
  EXPECT_EQ(gData.JyugyoTbl[j].Teach, 1);
  EXPECT_EQ(gUndo.ItteStep, step);
}

// The item lists are wider than their cells, the units box too: an entry
// chosen in a list with the mouse is taken as Enter takes it, the box
// closes, and a click on the cell beside, where the box lay, reaches the
// grid.
TEST_F(JyugyoWindow, AChoiceInAListLeavesTheCellBesideToTheMouse) {
  masters();
  const int16_t j = b.addLesson(1, 1, 1, 1, {1});
  sKomaGridSET();
  open();
  struct Case {
    int col, entry;
    CellCombo* box;
  };
  const Case cases[] = {{2, 2, w->comboT}, {5, 3, w->comboR}, {6, 3, w->ComboN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    dbl(j, c.col);
    ASSERT_TRUE(c.box->isVisible());
    const QRect next = w->grdJyu->cellRect(j, c.col + 1);
    const QPoint beside(next.left() + 3, next.center().y());
    ASSERT_TRUE(c.box->geometry().contains(w->mapFromGlobal(vp()->mapToGlobal(beside))));
    test::chooseInList(c.box, c.entry);
    EXPECT_FALSE(c.box->isVisible());
    QPoint local;
    QWidget* hit = test::widgetUnder(vp(), beside, local);
    EXPECT_EQ(hit, vp());
    QTest::mouseClick(hit, Qt::LeftButton, {}, local);
    EXPECT_FALSE(c.box->view()->isVisible()) << "the click reopened the list";
    EXPECT_EQ(w->grdJyu->Col(), c.col + 1);
  }
  const JyugyoRec& r = gData.JyugyoTbl[j];
  EXPECT_EQ(r.Teach, 2);
  EXPECT_EQ(r.Room, 3);
  EXPECT_EQ(r.KomaCnt, 3);
}

TEST_F(JyugyoWindow, FixedPieceWarningAsWrittenUnlessSwitchedOff) {
  masters();
  const int16_t j = b.addLesson(1, 1, 1, 1, {1});
  b.placeJ(j, 1, 1, 1, true);
  sKomaGridSET();
  gOpt.GUIDEMSG = 0;
  open();
  dbl(j, 2);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0],
            "この変更を行うと配置済みの確定授業が外れます。\r\n変更後に確定授業としてもう一度配置し直しててください。"
            "\r\n\r\n表示＆その他オプションの「ガイドメッセージを表示しない」にチェックを付けるとメッセージ表示を省略できます");
  EXPECT_TRUE(w->comboT->isVisible()) << "the editor opens after the warning";
  QTest::keyClick(w->comboT, Qt::Key_Escape);
  dbl(j, 6);
  EXPECT_EQ(dialogs.messages().size(), 1u) << "no warning on the units";
  QTest::keyClick(w->ComboN, Qt::Key_Escape);
  gOpt.GUIDEMSG = 1;
  dbl(j, 3);
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(JyugyoWindow, SidewaysSelectionRegroupsAndTwinTooltip) {
  masters();
  const int16_t j = b.addLesson(1, 1, 1, 1, {1, 1, 1});
  b.addLesson(1, 2, 1, 2, {1, 1, 1});
  sKomaGridSET();
  open();
  QTest::mousePress(vp(), Qt::LeftButton, {}, at(j, 8));
  QTest::mouseMove(vp(), at(j, 9));
  QTest::mouseRelease(vp(), Qt::LeftButton, {}, at(j, 9));
  EXPECT_EQ(cell(j, 8), "＜");
  EXPECT_EQ(cell(j, 9), "＞");
  EXPECT_EQ(gUndo.ItteStep, 1);
  QTest::mouseMove(vp(), at(j, 3));
  EXPECT_EQ(w->grdJyu->toolTip().toStdString(), "この授業が重複している可能性があります。登録内容を確認してください");
}

// A row inserted or deleted from the pop-up with the keys on the grid: the
// grid, hidden and disabled while it is redrawn, keeps them, so Return opens
// the cell's editor and presses no button of the window (閉じる first).
TEST_F(JyugyoWindow, TheGridKeepsTheKeysThroughTheRowMenu) {
  masters();
  b.addLesson(1, 1, 1, 1, {1, 1});
  b.addLesson(2, 2, 2, 2, {1});
  ASSERT_TRUE(openFromTheMenu());
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  for (const char* item : {"popJNINS", "popJDEL"}) {
    SCOPED_TRACE(item);
    QTest::mouseClick(vp(), Qt::LeftButton, {}, at(1, 2));
    ASSERT_EQ(QApplication::focusWidget(), w->grdJyu);
    Menus::setPopupChooser([&](MenuItem*) -> MenuItem* { return main->menus().item(item); });
    QTest::mouseClick(vp(), Qt::RightButton, {}, at(1, 2));
    Menus::setPopupChooser(nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->grdJyu);
    w->grdJyu->setCol(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(fFormFind("frmJyugyo"), w) << "Return closed the lesson table";
    EXPECT_TRUE(w->comboT->isVisible());
    QTest::keyClick(w->comboT, Qt::Key_Escape);
  }
}

// A new user with masters and no lessons: opens 授業 from the menu, fills a
// lesson through the chain, drags two units together, deletes the row from
// the pop-up and takes the last step back with Ctrl+Z.
TEST_F(JyugyoWindow, NewUserFillsALessonFromTheMenu) {
  masters();
  ASSERT_TRUE(openFromTheMenu());
  ASSERT_TRUE(w->Visible());
  EXPECT_EQ(w->grdJyu->Rows(), 2);

  dbl(1, 2);
  ASSERT_EQ(gData.JyugyoCnt, 1) << "the entry row appends a lesson";
  EXPECT_EQ(w->lblK[1]->text().toStdString(), " 1") << "授業登録数 counts the appended lesson at once";
  ASSERT_TRUE(w->comboT->isVisible());
  QTest::keyClick(w->comboT, Qt::Key_Down);
  QTest::keyClick(w->comboT, Qt::Key_Down);
  QTest::keyClick(w->comboT, Qt::Key_Return);
  const JyugyoRec& r = gData.JyugyoTbl[1];
  EXPECT_GE(r.Teach, 1);
  ASSERT_TRUE(w->comboL->isVisible()) << "teacher → subject";
  w->comboL->setListIndex(2);
  QTest::keyClick(w->comboL, Qt::Key_Return);
  EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid.view()), "数学");
  ASSERT_TRUE(w->comboC->isVisible()) << "subject → class";
  w->comboC->setListIndex(2);
  QTest::keyClick(w->comboC, Qt::Key_Return);
  EXPECT_EQ(gData.JyugyoTbl[1].Room, 2) << "the room named like the class";
  ASSERT_TRUE(w->ComboN->isVisible()) << "class → units";
  EXPECT_EQ(w->ComboN->ListIndex(), 1);
  w->ComboN->setListIndex(3);
  QTest::keyClick(w->ComboN, Qt::Key_Return);
  EXPECT_EQ(gData.JyugyoTbl[1].KomaCnt, 3);
  EXPECT_EQ(cell(1, 4), "1B");
  EXPECT_EQ(cell(1, 5), "1B");
  test::expectTextsFit(w, "one lesson");

  QTest::mousePress(vp(), Qt::LeftButton, {}, at(1, 7));
  QTest::mouseMove(vp(), at(1, 8));
  QTest::mouseRelease(vp(), Qt::LeftButton, {}, at(1, 8));
  EXPECT_EQ(cell(1, 7), "＜");
  EXPECT_EQ(cell(1, 8), "＞");
  EXPECT_TRUE(w->Command6->isEnabled()) << "一手戻し follows the undo counters";
  EXPECT_FALSE(w->Command9->isEnabled());

  std::string opened;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened = m->Name();
    return main->menus().item("popJDEL");
  });
  QTest::mouseClick(vp(), Qt::RightButton, {}, at(1, 3));
  Menus::setPopupChooser(nullptr);
  EXPECT_EQ(opened, "popupJyugyo");
  EXPECT_EQ(gUi.PopLessonRow, 1);
  const int16_t lessons = gData.JyugyoCnt;
  EXPECT_EQ(cell(1, 7), "") << "行削除 took the row away";
  main->menu("menuItteModosi").Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(gData.JyugyoCnt, lessons + 1);
  EXPECT_EQ(cell(1, 7), "＜") << "the deleted lesson is back";

  const int32_t step = gUndo.ItteStep;
  // 一手戻す, the command of Ctrl+Z (the offscreen platform does not route
  // shortcuts of the menu bar).
  ASSERT_TRUE(main->menu("menuItteModosi").Enabled());
  EXPECT_EQ(main->menu("menuItteModosi").action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  main->menu("menuItteModosi").Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(gUndo.ItteStep, step - 1);
  EXPECT_EQ(cell(1, 7), "○") << "the undo redraws the table";
  EXPECT_TRUE(w->Command9->isEnabled()) << "一手戻しUndo can take the step again";
  QImage shot = w->grab().toImage();
  shot.save("frmjyugyo.png");
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 3u) << "the rendered window is not blank";
}


// 授業設定を開く on the overview pop-up: the table opens with the piece's unit
// mark current and the lesson's row at the top.
TEST_F(JyugyoWindow, PopUpOpensOnThePiecesCell) {
  masters();
  for (int i = 0; i < 30; ++i) b.addLesson(1, 1, 1, 1, std::vector<int>(6, 1));
  sKomaGridSET();
  ClickInfo = KomaInfo{};
  ClickInfo.Kind = 1;
  ClickInfo.Index = 12;
  ClickInfo.KomaHead = 5;
  ClickInfo.Class = ClickInfo.Room = ClickInfo.Lesson = ClickInfo.Teach = 1;
  sPopJyugyo();
  auto* j = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->grdJyu->Row(), 12);
  EXPECT_EQ(j->grdJyu->Col(), 11);
  EXPECT_EQ(j->grdJyu->TopRow(), 12);
  ClickInfo = KomaInfo{};
}

// The slot (d, p) of the fixed-lesson window as a pixel of Picture1.
QPoint slotPixel(frmJyugyo* w, int d, int p) {
  const double x = (d - 1) * frmJyugyo::mlngCellW + frmJyugyo::mlngCellW / 3.0;
  const double y = (p - 1) * frmJyugyo::mlngCellH + frmJyugyo::mlngCellH / 3.0;
  (void)w;
  return {Twips::toPixels(x), Twips::toPixels(y)};
}

// A six-day week of seven periods with the usual day names: the week of the
// fixed-lesson window shows Saturday whole beside its labels.
TEST_F(JyugyoWindow, FixedLessonWindowOfASixDayWeek) {
  b = SchoolBuilder(6, 7);
  const char* days[] = {"", "月", "火", "水", "木", "金", "土"};
  for (int d = 1; d <= 6; ++d) gData.YoubiLabel[d] = days[d];
  for (int p = 1; p <= 7; ++p) gData.JigenLabel[p] = std::to_string(p);
  fixedLessonWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_GT(frmJyugyo::mlngCellW, 0) << "the window drew the week";
  test::expectTextsFit(w, "six-day fixed-lesson window");
}

// A school's own subject name longer than the design's column widens the
// column; the others keep their widths.
TEST_F(JyugyoWindow, ALongNameWidensItsColumn) {
  masters();
  gData.LessonTbl[1].Name = "総合的な学習の時間";
  b.addLesson(1, 1, 1, 1, {1});
  sKomaGridSET();
  ASSERT_TRUE(open());
  QCoreApplication::processEvents();
  EXPECT_GT(w->grdJyu->ColWidth(kJyuColLesson), kJyuColWidths[kJyuColLesson]);
  EXPECT_EQ(w->grdJyu->ColWidth(kJyuColTeach), kJyuColWidths[kJyuColTeach]);
  test::expectTextsFit(w, "long subject name");
}

// A teacher's name of six characters, as many are, in the load label.
TEST_F(JyugyoWindow, ASixCharacterTeacherNameFitsTheLoadLabel) {
  masters();
  gData.TeachTbl[1].Name = "長谷川まゆみ";
  b.addLesson(1, 1, 1, 1, {1});
  sKomaGridSET();
  ASSERT_TRUE(open());
  QCoreApplication::processEvents();
  EXPECT_EQ(w->lblT[0]->text().toStdString(), "長谷川まゆみ先生の授業");
  test::expectTextsFit(w, "six-character teacher");
}

TEST_F(JyugyoWindow, NewUserFixesReleasesAndTakesOffAPieceInTheFixedLessonWindow) {
  fixedLessonWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->grdJyu->Row(), 1);
  ASSERT_GT(frmJyugyo::mlngCellW, 0) << "the window drew the week";
  EXPECT_EQ(w->Label4->text().toStdString(), "確定授業設定ウインドウ");
  const JyugyoRec& L = gData.JyugyoTbl[1];

  QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, slotPixel(w, 2, 3));
  EXPECT_EQ(L.Stat[1], 20);
  EXPECT_EQ(L.Day[1], 2);
  EXPECT_EQ(L.Period[1], 3);
  EXPECT_EQ(cell(1, 7), "確");
  EXPECT_EQ(w->grdJyu->Col(), 8) << "the cursor moves to the next block";
  EXPECT_EQ(fKakuteiMark(1, 2, 3).mark, 6);
  w->Picture1_MouseMove(0, 0, Twips::fromPixelsF(slotPixel(w, 2, 3).x()), Twips::fromPixelsF(slotPixel(w, 2, 3).y()));
  EXPECT_EQ(w->Picture1->toolTip().toStdString(), "確定授業として配置されています");
  QImage shot = w->Picture1->grab().toImage();
  shot.save("frmjyugyo_kakutei.png");
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 3u) << "the fixed-lesson window is not blank";
  test::expectTextsFit(w, "fixed-lesson window");

  QTest::mouseClick(w->Picture1, Qt::RightButton, {}, slotPixel(w, 2, 3));
  EXPECT_EQ(L.Stat[1], 10) << "a click on the fixed piece releases it, any button";
  EXPECT_EQ(L.Day[1], 2);
  EXPECT_EQ(cell(1, 7), "○");
  QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, slotPixel(w, 2, 3));
  EXPECT_EQ(L.Day[1], 0) << "a click on the unfixed piece takes it off";

  // A release dragged in from outside, and one beyond the week, do nothing.
  const int32_t step = gUndo.ItteStep;
  w->Picture1_MouseUp(1, 0, 100, 100);
  w->Picture1_MouseDown(1, 0, 0, 0);
  w->Picture1_MouseUp(1, 0, frmJyugyo::mlngCellW * 13.0, frmJyugyo::mlngCellH * 17.0);
  EXPECT_EQ(gUndo.ItteStep, step);
}

TEST_F(JyugyoWindow, CommandButtonsSortCheckSearchAndRestoreWidths) {
  masters();
  // A (class 1B), B and C (class 1A); 佐藤 teaches only B.
  b.addLesson(2, 2, 1, 1, {1});
  b.addLesson(1, 1, 1, 2, {1});
  b.addLesson(1, 1, 1, 1, {1});
  gData.JyugyoTbl[1].Jid = "A";
  gData.JyugyoTbl[2].Jid = "B";
  gData.JyugyoTbl[3].Jid = "C";
  sKomaGridSET();
  open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Command7->toolTip().toStdString(), "対話的に指定して末尾に授業を追加登録します");
  for (QWidget* header : {static_cast<QWidget*>(w->PicY), static_cast<QWidget*>(w->PicJ)})
    EXPECT_EQ(header->toolTip().toStdString(), "Ｆ１キーでヘルプ表示");
  EXPECT_EQ(w->Picture3->toolTip().toStdString(), "サーチする先生をクリックして下さい");
  EXPECT_FALSE(w->Command4[1]->isEnabled());

  sViewsInit();
  w->Command5->click();
  ASSERT_NE(fFormFind("frmMark"), nullptr) << "マークヘルプ";
  const int32_t step = gUndo.ItteStep;
  w->Command3[1]->click();
  EXPECT_EQ(fFormFind("frmMark"), nullptr) << "a sort closes the other windows";
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(cell(1, 1), "B");
  EXPECT_EQ(cell(2, 1), "C");
  EXPECT_EQ(cell(3, 1), "A");
  EXPECT_EQ(gData.JyugyoTbl[3].No, 3);

  w->Command10->click();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, kMisetteiNone);
  EXPECT_EQ(dialogs.shown.back().title, "未設定項目チェック");
  gData.JyugyoTbl[3].Room = 0;
  w->Command10->click();
  EXPECT_EQ(w->grdJyu->Row(), 3);

  // 先生サーチ: the picker covers the grid; a click beside the names picks nobody.
  w->Command4[0]->click();
  ASSERT_TRUE(w->Picture3->isVisible());
  EXPECT_EQ(w->Picture3->geometry(), w->grdJyu->geometry());
  QTest::mouseClick(w->Picture3, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(dialogs.shown.back().text, "先生の名前をクリックして下さい");
  EXPECT_FALSE(w->Picture3->isVisible());
  EXPECT_FALSE(w->Command4[1]->isEnabled());
  w->Command4[0]->click();
  // 佐藤 (teacher 2) teaches only lesson 1 after the sort.
  const QPoint sato(Twips::toPixels(100 + frmJyugyo::msngTeaCellW * 1.5), Twips::toPixels(frmJyugyo::msngTeaCellH / 2));
  QTest::mouseClick(w->Picture3, Qt::LeftButton, {}, sato);
  EXPECT_EQ(frmJyugyo::mintSearchTea, 2);
  EXPECT_EQ(dialogs.shown.back().text, "最後までサーチしました");
  EXPECT_TRUE(w->Command4[1]->isEnabled());

  for (int c = 0; c < kJyuCols; ++c) w->grdJyu->setColWidth(c, 700);
  w->Command12->click();
  const double want[8] = {0, 980, 1080, 1080, 900, 900, 615, 250};
  for (int c = 0; c < 8; ++c) EXPECT_NEAR(w->grdJyu->ColWidth(c), want[c], 15) << c;
  EXPECT_NEAR(w->grdJyu->ColWidth(38), 250, 15);
  EXPECT_NEAR(w->Width(), 7940, 15);
  test::expectTextsFit(w, "commands");
}

TEST_F(JyugyoWindow, SearchWithoutLessonsReportsIt) {
  masters();
  open();
  ASSERT_NE(w, nullptr);
  for (int i : {0, 1, 2}) {
    w->Command4[i]->setEnabled(true);
    w->Command4[i]->click();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "授業が未登録です");
    EXPECT_EQ(dialogs.shown.back().title, "授業のサーチ");
  }
  EXPECT_FALSE(w->Picture3->isVisible());
}

TEST_F(JyugyoWindow, RegistrationAndDeletionChainsAreCalledByName) {
  masters();
  for (int i = 0; i < 3; ++i) b.addLesson(1, 1, 1, 1, {1});
  sKomaGridSET();
  open();
  ASSERT_NE(w, nullptr);

  // Stand-ins that do their work when they are loaded.
  setFormFactory("frmJTeachSEL", [this]() -> Form* {
    gUi.JyuAddRow = sJyuAddBlank();
    w->grdJyu_ALL();
    return nullptr;
  });
  w->Command7->click();
  EXPECT_EQ(gData.JyugyoCnt, 4);
  EXPECT_EQ(w->grdJyu->Row(), 4) << "the cursor goes to the new lesson";
  sItteModosu();
  w->grdJyu_ALL();
  const int32_t step = gUndo.ItteStep, redo = gUndo.ItteRedoDepth;
  ASSERT_NE(redo, gUndo.ItteDepth);

  bool deleteOne = false;
  setFormFactory("frmJTeachDSEL", [&]() -> Form* {
    if (!deleteOne) return nullptr;  // cancelled
    sItteStepOpen();
    sItteKiokuJyu(0);
    gData.JyugyoTbl.erase(gData.JyugyoTbl.begin() + 1);
    --gData.JyugyoCnt;
    w->grdJyu_ALL();
    return nullptr;
  });
  w->Command8->click();
  EXPECT_EQ(gUndo.ItteStep, step) << "a cancelled deletion pushes nothing";
  EXPECT_EQ(gUndo.ItteRedoDepth, redo) << "and keeps the redo";
  deleteOne = true;
  w->Command8->click();
  EXPECT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(gData.JyugyoTbl[1].No, 1) << "the lessons left are renumbered";
  EXPECT_EQ(gData.JyugyoTbl[2].No, 2);
  setFormFactory("frmJTeachSEL", nullptr);
  setFormFactory("frmJTeachDSEL", nullptr);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Tab and Shift+Tab in a cell's editor of the table opened from the menu (a
// child window of the main window) end the edit as Enter does and keep the
// focus on the grid, so the next Return opens an editor again instead of
// pressing 閉じる; a new lesson's chain goes on to its next empty field.
TEST_F(JyugyoWindow, TabInACellsEditorEndsTheEditAsEnterAndKeepsTheGrid) {
  masters();
  const int16_t j = b.addLesson(1, 1, 1, 1, {1, 1});
  const int16_t k = b.addLesson(1, 1, 0, 0, {1});
  gData.JyugyoTbl[j].Jid = "国語";
  ASSERT_TRUE(openFromTheMenu());
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  auto focused = [] { return QApplication::focusWidget(); };

  dbl(j, 1);
  ASSERT_TRUE(w->TextName->isVisible());
  w->TextName->setText(QString::fromUtf8("国語Ａ"));
  QTest::keyClick(w->TextName, Qt::Key_Tab);
  EXPECT_EQ(Trim(gData.JyugyoTbl[j].Jid.view()), "国語Ａ");
  EXPECT_FALSE(w->TextName->isVisible());
  EXPECT_EQ(focused(), w->grdJyu);
  // The next Return is the grid's: it opens the editor of its cell.
  QTest::keyClick(focused(), Qt::Key_Return);
  ASSERT_TRUE(w) << "Return closed the window";
  EXPECT_TRUE(w->TextName->isVisible());
  QTest::keyClick(w->TextName, Qt::Key_Escape);
  EXPECT_EQ(focused(), w->grdJyu);

  QTest::qWait(QApplication::doubleClickInterval() + 50);
  dbl(j, 6);
  ASSERT_TRUE(w->ComboN->isVisible());
  w->ComboN->setEditText("3");
  QTest::keyClick(w->ComboN, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(gData.JyugyoTbl[j].KomaCnt, 3);
  EXPECT_FALSE(w->ComboN->isVisible());
  EXPECT_EQ(focused(), w->grdJyu);

  // A teacher chosen for a lesson without subject: the subject list follows.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  dbl(k, 2);
  ASSERT_TRUE(w->comboT->isVisible());
  w->comboT->setListIndex(2);
  QTest::keyClick(w->comboT, Qt::Key_Tab);
  EXPECT_EQ(gData.JyugyoTbl[k].Teach, 2);
  EXPECT_FALSE(w->comboT->isVisible());
  EXPECT_TRUE(w->comboL->isVisible());
  EXPECT_EQ(focused(), w->comboL);
  QTest::keyClick(w->comboL, Qt::Key_Escape);
  EXPECT_FALSE(w->comboL->isVisible());
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Each in-cell editor of the table opened from the menu (a child window of
// the main window), closed by a click on the information frame, which takes
// no keys: the keys are on the grid's current cell, so Down moves the row and
// Return opens the next row's editor, not nothing until Tab.
TEST_F(JyugyoWindow, AnEditorClosedByAClickElsewhereLeavesTheKeysOnTheGrid) {
  masters();
  for (int i = 0; i < 3; ++i) b.addLesson(1 + i % 2, 1 + i % 3, 1 + i % 2, 1 + i % 2, {1, 1});
  ASSERT_TRUE(openFromTheMenu());
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  const auto focused = [] { return QApplication::focusWidget(); };
  for (int col : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE("column " + std::to_string(col));
    QTest::mouseClick(vp(), Qt::LeftButton, {}, at(1, col));
    ASSERT_EQ(focused(), w->grdJyu);
    QTest::keyClick(focused(), Qt::Key_Return);
    QWidget* box = focused();
    ASSERT_TRUE(box && box != w->grdJyu && box->isVisible()) << "Return opened no editor";
    QTest::mouseClick(w->Frame2, Qt::LeftButton, {}, QPoint(w->Frame2->width() - 8, w->Frame2->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->isVisible()) << "the click elsewhere closes the editor";
    EXPECT_EQ(focused(), w->grdJyu) << "the keys are on "
                                    << (focused() ? focused()->metaObject()->className() : "nothing");
    QTest::keyClick(focused() ? focused() : static_cast<QWidget*>(w->grdJyu), Qt::Key_Down);
    EXPECT_EQ(w->grdJyu->Row(), 2) << "Down moves the current row";
  }
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Opened from the menu, the table has the keys on its grid's current cell:
// the first Down walks the lessons, not the buttons (Return would press
// 授業削除 after four). The grid draws its focus frame only while it holds
// the keys: not while the keys are on a button.
TEST_F(JyugyoWindow, OpenedItHasTheKeysOnTheGridWhichAloneDrawsItsFocusFrame) {
  masters();
  for (int i = 0; i < 6; ++i) b.addLesson(1 + i % 2, 1 + i % 3, 1 + i % 2, 1 + i % 2, {1});
  sKomaGridSET();
  mainWithMenus();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  main->menu("menuJyugyo").Click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo")));
  FlexGrid* g = w->grdJyu;
  QWidget* keys = QApplication::focusWidget();
  ASSERT_EQ(keys, g) << "the keys are on " << (keys ? keys->metaObject()->className() : "nothing");
  const int row = g->Row();
  for (int k = 1; k <= 4; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(g->Row(), row + 4) << "four Downs walk four lessons";
  EXPECT_EQ(fFormFind("frmJyugyo"), w);
  // The frame's dots along the cell's top edge, which no grid line draws.
  const auto framed = [g] {
    const QImage shot = g->viewport()->grab().toImage();
    const QRect cell = g->cellRect(g->Row(), g->Col());
    int dots = 0;
    for (int x = cell.left(); x < cell.right() - 2; ++x)
      dots += shot.pixelColor(x, cell.top()) != shot.pixelColor(x, cell.top() + 3);
    return dots > cell.width() / 4;
  };
  EXPECT_TRUE(framed()) << "the grid holding the keys draws its current cell's frame";
  w->Command1->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(framed()) << "the grid without the keys draws no focus frame";
  g->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(framed());
}

}  // namespace
}  // namespace hm
