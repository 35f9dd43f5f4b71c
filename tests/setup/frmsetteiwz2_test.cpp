// The easy lesson-setting window as a user drives it: its grade pages, the
// cell editors, the row operations of the pop-up menu, its buttons, the
// choice dialog before it and how it ends.
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <chrono>

#include "common/itte.h"
#include "common/junlist.h"
#include "common/kantan/kantansave.h"
#include "common/kantancmd.h"
#include "common/names/nameappend.h"
#include "common/popitems.h"
#include "engine/edits/lessons/listedit.h"
#include "platform/qt/menus.h"
#include "platform/qt/wrap_button.h"
#include "tests/platform/watched_dialogs.h"
#include "tests/platform_qt/cell_list.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

class SetteiWZ2Win : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    // The pick dialogs are the editors' windows, which other tests of this
    // executable register; here the wizard's chain ends at once without them.
    for (const char* pick : {"frmKTeachSEL", "frmKLessonSEL", "frmKClassSEL"}) setFormFactory(pick, nullptr);
  }
  // The window as the menu opens it (shown modeless so the test goes on).
  frmSetteiWZ2* open() {
    if (!main) makeMain();
    sKantanKeepStart();
    sFormOpen("frmSetteiWZ2");
    return find<frmSetteiWZ2>("frmSetteiWZ2");
  }
  // The window shown and active, where the keys go; nullptr when it is not.
  frmSetteiWZ2* openActive() {
    frmSetteiWZ2* w = open();
    if (!w) return nullptr;
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
  }
  std::string hmx(const std::vector<std::string>& lines) { return textFile("k.hmx", lines); }
  // 簡単設定を読込 with the file.
  void load(frmSetteiWZ2* w, const std::vector<std::string>& lines) {
    dialogs.fileAnswers = {hmx(lines)};
    w->Command6->click();
  }
  static std::vector<std::string> column(frmSetteiWZ2* w, int c) {
    std::vector<std::string> v;
    for (int r = 1; r < w->grdJyu->Rows(); ++r) v.push_back(w->grdJyu->TextMatrix(r, c));
    return v;
  }
  static int32_t back(FlexGrid* g, int r, int c) {
    const int r0 = g->Row(), c0 = g->Col();
    g->setRow(r);
    g->setCol(c);
    const int32_t v = g->CellBackColor();
    g->setRow(r0);
    g->setCol(c0);
    return v;
  }
  // A pop-up menu item on grid row r.
  static void pop(int r, const char* item) {
    gKantanN.PopRow = static_cast<int16_t>(r);
    ASSERT_TRUE(sPopCommand(item));
  }
  // Opens the editor of cell (r, c) as a double click does.
  static void edit(frmSetteiWZ2* w, int r, int c) {
    w->grdJyu->setRow(r);
    w->grdJyu->setCol(c);
    w->grdJyu_DblClick();
  }
  static void key(QWidget* box, Qt::Key k) { QTest::keyClick(box, k); }
  using V = std::vector<std::string>;
};

TEST_F(SetteiWZ2Win, PagesAreDrawnStoredAndFinishedAsLessons) {
  school();
  gUndo.ItteMode = kItteUnlimited;
  frmSetteiWZ2* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "簡単授業設定（１年）");
  EXPECT_EQ(w->ComMAE->text().toStdString(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(w->ComTugi->text().toStdString(), "次へ");
  EXPECT_EQ(w->Label1->text().toStdString(), " １年　1=1-1、2=1-2、3=1-3、4=1-4、5=1-5");
  EXPECT_EQ(gData.BusyState, kBusyRun);
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(gKantanN.KantanGuideStep, 1);
  EXPECT_EQ(gUi.GuideCnt, 1);
  EXPECT_EQ(w->ComboN->count(), 36);
  EXPECT_EQ(w->ComboN->itemText(3).toStdString(), "2②");
  // The tall buttons keep their captions whole and wrap them themselves,
  // within the button.
  const std::pair<QPushButton*, const char*> tall[] = {
      {w->Command5, "授業追加登録   ウイザード"}, {w->Command1, "簡単設定を保存"}, {w->Command6, "簡単設定を読込"}};
  for (const auto& [button, caption] : tall) {
    auto* wrap = qobject_cast<WrapButton*>(button);
    ASSERT_NE(wrap, nullptr) << caption;
    EXPECT_EQ(wrap->caption().toStdString(), caption);
    const QSize needs = wrap->captionNeeds();
    EXPECT_LE(needs.width(), wrap->captionRect().width()) << caption;
    EXPECT_LE(needs.height(), wrap->captionRect().height()) << caption;
    EXPECT_GT(needs.height(), wrap->fontMetrics().height()) << caption << " takes two lines";
  }
  EXPECT_EQ(qobject_cast<WrapButton*>(w->Command5)->laidOutCaption().toStdString(), "授業追加登録\nウイザード")
      << "the line breaks at the blanks, not inside the word after them";
  expectTextsFit(w, "empty page");

  load(w, {"１年:国語,数学:先生Ａ:4②:::", "１年:理科::3:::", "２年:国語:先生Ｂ:2:::"});
  EXPECT_EQ(gData.LessonCnt, 4);  // 理科 added
  EXPECT_EQ(column(w, 0), (V{"国語", "数学", "理科", ""}));
  EXPECT_EQ(column(w, 4), (V{"4②", "4②", "3", ""}));
  EXPECT_EQ(column(w, 7), (V{"1,2,3,4,5", "1,2,3,4,5", "1,2,3,4,5", ""}));
  EXPECT_EQ(back(w->grdJyu, 3, 2), kKantanPink);  // no teacher
  EXPECT_EQ(back(w->grdJyu, 3, 0), -1);
  EXPECT_EQ(back(w->grdJyu, 4, 2), -1);  // the entry row
  EXPECT_EQ(GetSetting(kAppName, "Recent", "JFile", ""), dir.string() + "/k.hmx");
  expectTextsFit(w, "rows loaded");

  // An incomplete page asks; No keeps it.
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::No};
  w->ComTugi->click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "入力エラー");
  EXPECT_EQ(w->page(), 1);
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w->ComTugi->click();
  EXPECT_EQ(w->page(), 2);
  EXPECT_EQ(w->Caption(), "簡単授業設定（２年）");
  EXPECT_EQ(w->ComMAE->text().toStdString(), "戻る");
  EXPECT_EQ(w->ComTugi->text().toStdString(), "完了");
  EXPECT_EQ(column(w, 2), (V{"先生Ｂ", ""}));
  // 戻る stores this page and shows the first again with its rows.
  w->ComMAE->click();
  EXPECT_EQ(w->page(), 1);
  EXPECT_EQ(column(w, 0), (V{"国語", "数学", "理科", ""}));

  // Rows deleted on the page are gone after a page change.
  pop(3, "popKDEL");
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w->ComTugi->click();
  EXPECT_EQ(w->page(), 2);

  // 完了: the changed rows may be saved (No), then they become lessons.
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::No};
  w->ComTugi->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ2"));
  EXPECT_EQ(dialogs.shown.front().text, "簡単設定の内容をファイルに保存しますか？");
  EXPECT_EQ(gData.JyugyoCnt, 12);  // 国語 and 数学 for five classes, 国語 for two
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(gUndo.ItteDepth, 0);
  ASSERT_NE(fFormFind("fmLOG"), nullptr);
  EXPECT_EQ(fFormFind("fmLOG")->Caption(), "授業の簡単設定のログ");
}

TEST_F(SetteiWZ2Win, ASchoolInOneGradeHasOnePageThatFinishesAtOnce) {
  school(3, 0);
  frmSetteiWZ2* w = open();
  EXPECT_EQ(w->Caption(), "簡単授業設定　全てのクラス（学年の設定がありません）");
  EXPECT_EQ(w->ComMAE->text().toStdString(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(w->ComTugi->text().toStdString(), "完了");
  // The close box asks; Cancel keeps the window.
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(w->Unload());
  EXPECT_TRUE(isLoaded("frmSetteiWZ2"));
  dialogs.shown.clear();
  w->ComTugi->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ2"));
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(dialogs.shown.back().title, "授業の簡単設定終了");
}

TEST_F(SetteiWZ2Win, RowOperationsOfThePopUpMenu) {
  school(10, 0);
  frmSetteiWZ2* w = open();
  load(w, {"１年:国語:先生Ａ:4:::", "１年:数学:先生Ａ:3::1,2,3,4,5:", "１年:英語:先生Ｂ:2:::"});
  ASSERT_EQ(column(w, 0), (V{"国語", "数学", "英語", ""}));
  EXPECT_EQ(gKantanN.Changed, 0);

  // 分割 2 on 1,2,3,4,5: three rows, the row below moved down by two.
  dialogs.inputAnswers = {"2"};
  pop(2, "popkbun");
  EXPECT_EQ(column(w, 0), (V{"国語", "数学", "数学", "数学", "英語", ""}));
  EXPECT_EQ(column(w, 7), (V{"1,2,3,4,5,6,7,8,9,10", "1,2", "3,4", "5", "1,2,3,4,5,6,7,8,9,10", ""}));
  EXPECT_EQ(column(w, 4)[2], "3");
  EXPECT_EQ(gKantanN.Changed, 1);
  // 3,3,4 on ten classes.
  dialogs.inputAnswers = {"3,3,4"};
  pop(1, "popkbun");
  EXPECT_EQ(column(w, 7)[0], "1,2,3");
  EXPECT_EQ(column(w, 7)[1], "4,5,6");
  EXPECT_EQ(column(w, 7)[2], "7,8,9,10");
  EXPECT_EQ(column(w, 0)[3], "数学");
  // A count not below the classes leaves the row; a refused answer does nothing.
  const V before = column(w, 7);
  dialogs.inputAnswers = {"20"};
  pop(1, "popkbun");
  dialogs.inputAnswers = {"0"};
  pop(4, "popkbun");
  EXPECT_EQ(column(w, 7), before);
  const int rows = w->grdJyu->Rows();  // 8 data rows and the entry row

  // 行削除 and 切り取り on the entry row do nothing.
  gKantanN.RowBuf = {};
  pop(rows - 1, "popKDEL");
  pop(rows - 1, "popKCUT");
  EXPECT_EQ(w->grdJyu->Rows(), rows);
  EXPECT_EQ(column(w, 0)[rows - 3], "英語");
  EXPECT_EQ(gKantanN.RowBuf[0], "");

  // コピー enables 貼り付け; 複写行挿入 on row 3 pushes row 3 down.
  sPopMenuOpening("popupKmenu");
  EXPECT_FALSE(fPopItemEnabled("popKPASTE"));
  pop(rows - 2, "popKCOPY");  // 英語
  sPopMenuOpening("popupKmenu");
  EXPECT_TRUE(fPopItemEnabled("popKPASTE"));
  EXPECT_TRUE(fPopItemEnabled("popKCINS"));
  const std::string third = column(w, 7)[2];
  pop(3, "popKCINS");
  EXPECT_EQ(column(w, 0)[2], "英語");
  EXPECT_EQ(column(w, 7)[3], third);
  EXPECT_EQ(w->grdJyu->Rows(), rows + 1);

  // 貼り付け on the entry row fills it and adds a new entry row.
  const int last = w->grdJyu->Rows() - 1;
  pop(last, "popKPASTE");
  EXPECT_EQ(w->grdJyu->TextMatrix(last, 0), "英語");
  EXPECT_EQ(w->grdJyu->Rows(), last + 2);
  EXPECT_EQ(w->grdJyu->TextMatrix(last + 1, 0), "");

  // 切り取り then 貼り付げ elsewhere moves a row; 新規行挿入 leaves an empty
  // row painted as incomplete.
  pop(1, "popKCUT");
  EXPECT_EQ(column(w, 7)[0], "4,5,6");
  pop(2, "popKNINS");
  EXPECT_EQ(w->grdJyu->TextMatrix(2, 0), "");
  EXPECT_EQ(back(w->grdJyu, 2, 0), kKantanPink);
  pop(2, "popKPASTE");
  EXPECT_EQ(w->grdJyu->TextMatrix(2, 7), "1,2,3");
  EXPECT_EQ(back(w->grdJyu, 2, 0), -1);

  // 行削除 of the last data row leaves the entry row last and the current
  // row inside the grid.
  const int n = w->grdJyu->Rows();
  w->grdJyu->setRow(n - 1);
  pop(n - 2, "popKDEL");
  EXPECT_EQ(w->grdJyu->Rows(), n - 1);
  EXPECT_LT(w->grdJyu->Row(), w->grdJyu->Rows());
  EXPECT_EQ(column(w, 0).back(), "");
  EXPECT_EQ(back(w->grdJyu, n - 2, 0), -1);

  // The buffer outlives the window.
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w->ComMAE->click();
  ASSERT_FALSE(isLoaded("frmSetteiWZ2"));
  w = open();
  pop(1, "popKPASTE");
  EXPECT_EQ(w->grdJyu->TextMatrix(1, 7), "1,2,3");
}

// 行削除 chosen after a right click below all rows once took the last lesson
// row away; there it does nothing, on a row it deletes that row.
TEST_F(SetteiWZ2Win, DeleteFromTheRightClickMenuBelowAllRowsTakesNothing) {
  school();
  frmSetteiWZ2* w = open();
  w->show();
  load(w, {"１年:国語,数学,英語:先生Ａ:4:::"});
  std::string opened;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened = m->Name();
    return main->menus().item("popKDEL");
  });
  QWidget* vp = w->grdJyu->viewport();
  const QRect last = w->grdJyu->cellRect(3, 0);
  QTest::mouseClick(vp, Qt::RightButton, {}, QPoint(last.center().x(), last.bottom() + last.height() * 2));
  EXPECT_EQ(opened, "popupKmenu");
  EXPECT_EQ(gKantanN.PopRow, 4);
  EXPECT_EQ(column(w, 0), (V{"国語", "数学", "英語", ""}));
  QTest::mouseClick(vp, Qt::RightButton, {}, w->grdJyu->cellRect(1, 0).center());
  Menus::setPopupChooser(nullptr);
  EXPECT_EQ(gKantanN.PopRow, 1);
  EXPECT_EQ(column(w, 0), (V{"数学", "英語", ""}));
}

// The row menu as the user meets it, the real menu opened by a right click
// while the window keeps the main window disabled: its entries were all
// greyed out and a click on one ran nothing.
TEST_F(SetteiWZ2Win, TheRealRowMenuWorksWhileTheMainWindowIsDisabled) {
  school();
  frmSetteiWZ2* w = open();
  w->show();
  load(w, {"１年:国語,数学,英語:先生Ａ:4:::"});
  ASSERT_FALSE(main->isEnabled());
  std::vector<std::string> seen;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (a->isVisible() && !a->isSeparator())
        seen.push_back(a->text().toStdString() + (a->isEnabled() && menu->isEnabled() ? "" : " (off)"));
    QAction* insert = main->menus().item("popKNINS")->action();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(insert).center());
  });
  QTimer::singleShot(300, [] {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
  });
  QTest::mouseClick(w->grdJyu->viewport(), Qt::RightButton, {}, w->grdJyu->cellRect(2, 0).center());
  EXPECT_EQ(seen, (V{"新規行挿入", "複写行挿入 (off)", "切り取り", "コピー", "貼り付け (off)", "行削除", "分割"}));
  EXPECT_EQ(column(w, 0), (V{"国語", "", "数学", "英語", ""}));
  EXPECT_FALSE(main->isEnabled());
}

// Return on the grid opens the cell's editor: the grid has the keys when the
// window opens and keeps them through the row operations and a page change,
// which hide and disable it for a moment. A button the focus went to instead
// (ｷｬﾝｾﾙ first, whose focus does not show) would take Return and cancel the
// whole setting.
TEST_F(SetteiWZ2Win, TheGridKeepsTheKeysSoReturnOpensItsEditor) {
  school();
  frmSetteiWZ2* w = openActive();
  ASSERT_NE(w, nullptr);
  const auto returnOpensTheEditor = [&](const char* when) {
    SCOPED_TRACE(when);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->grdJyu);
    w->grdJyu->setCol(0);
    dialogs.msgAnswers = {MsgAnswer::No};  // 変更を無効にしてよろしいですか
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(fFormFind("frmSetteiWZ2"), w) << "Return cancelled the setting";
    EXPECT_TRUE(w->comboL->isVisible());
    QTest::keyClick(w->comboL, Qt::Key_Escape);
    EXPECT_FALSE(w->comboL->isVisible());
  };
  returnOpensTheEditor("the opening");
  load(w, {"１年:国語:先生Ａ:4:::", "２年:数学:先生Ａ:3:::"});
  w->grdJyu->setFocus();
  pop(1, "popKNINS");
  returnOpensTheEditor("a row inserted from the row menu");
  pop(1, "popKDEL");
  returnOpensTheEditor("a row deleted");
  // 次へ from the keyboard: the page changes, the focus stays on the button.
  w->ComTugi->setFocus();
  dialogs.msgAnswers = {MsgAnswer::Yes};  // the rows lack their classes
  QTest::keyClick(w->ComTugi, Qt::Key_Return);
  EXPECT_EQ(w->Caption(), "簡単授業設定（２年）");
  EXPECT_EQ(QApplication::focusWidget(), w->ComTugi);
  w->grdJyu->setFocus();
  w->sUpdateKantanN();
  returnOpensTheEditor("the page stored");
}

// Tab and Shift+Tab in a cell's editor end the edit as Enter does: the value
// is written, the current cell moves on as after Enter, and the grid keeps
// the focus, so Return opens the editor of that cell next.
TEST_F(SetteiWZ2Win, TabInACellsEditorEndsTheEditAsEnterAndKeepsTheGrid) {
  school();
  frmSetteiWZ2* w = openActive();
  ASSERT_NE(w, nullptr);
  load(w, {"１年:英語:先生Ｃ:3:::"});
  struct Case {
    int col;
    QWidget* box;
    Qt::Key key;
    int colAfter;
    const char* written;
  };
  const Case cases[] = {
      {0, w->comboL, Qt::Key_Tab, 2, "数学"},
      {4, w->ComboN, Qt::Key_Backtab, 5, "2"},
      {5, w->TextName, Qt::Key_Tab, 7, "選択Ａ"},
      {8, w->textID, Qt::Key_Backtab, 7, "英語Ｘ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    w->grdJyu->setFocus();
    edit(w, 1, c.col);
    ASSERT_TRUE(c.box->isVisible());
    if (c.box == w->comboL) w->comboL->setListIndex(2);
    if (c.box == w->ComboN) w->ComboN->setEditText("2");
    if (auto* t = qobject_cast<CellText*>(c.box)) t->setText(QString::fromUtf8(c.written));
    QTest::keyClick(c.box, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_FALSE(c.box->isVisible());
    EXPECT_EQ(w->grdJyu->TextMatrix(1, c.col), c.written);
    EXPECT_EQ(w->grdJyu->Col(), c.colAfter);
    EXPECT_EQ(QApplication::focusWidget(), w->grdJyu);
  }
  dialogs.msgAnswers = {MsgAnswer::No};  // 変更を無効にしてよろしいですか, should Return reach ｷｬﾝｾﾙ
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(fFormFind("frmSetteiWZ2"), w);
  EXPECT_TRUE(w->textClass->isVisible()) << "Return opened the class split's editor";
  QTest::keyClick(w->textClass, Qt::Key_Escape);
}

// A lesson holds at most 32 pieces: units typed past that are refused with
// the limit named, on every way out of the box, and the box keeps the keys
// with its text selected, so that the next key replaces it. What fits is
// taken as typed.
TEST_F(SetteiWZ2Win, UnitsTypedPastALessonsPiecesAreRefusedAndTheBoxKeepsTheKeys) {
  school();
  frmSetteiWZ2* w = openActive();
  ASSERT_NE(w, nullptr);
  load(w, {"１年:英語:先生Ｃ:3:::"});
  const std::string caption = w->Caption();
  struct Case {
    const char* typed;
    const char* road;
    bool refused;
  };
  const Case cases[] = {
      {"34", "Return", true}, {"３４", "Return", true}, {"33②", "Return", true}, {"32.6", "Return", true},
      {"34", "Tab", true},    {"34", "次へ", true},     {"34", "scroll", true},  {"34", "another cell", true},
      {"34", "close", true},  {"32", "Return", false},  {"3②", "Return", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " by " + c.road);
    const std::string before = w->grdJyu->TextMatrix(1, 4);
    w->grdJyu->setFocus();
    edit(w, 1, 4);
    ASSERT_TRUE(w->ComboN->isVisible());
    w->ComboN->setEditText(QString::fromUtf8(c.typed));
    dialogs.shown.clear();
    const std::string road = c.road;
    if (road == "Return") key(w->ComboN, Qt::Key_Return);
    else if (road == "Tab") key(w->ComboN, Qt::Key_Tab);
    else if (road == "次へ") w->ComTugi->click();
    else if (road == "scroll") w->grdJyu_Scroll();
    else if (road == "close") w->close();
    else edit(w, 1, 8);
    QCoreApplication::processEvents();
    if (!c.refused) {
      EXPECT_TRUE(dialogs.shown.empty());
      EXPECT_EQ(w->grdJyu->TextMatrix(1, 4), c.typed);
      continue;
    }
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "単位数は１～３２の範囲で指定してください");
    EXPECT_EQ(w->grdJyu->TextMatrix(1, 4), before);
    ASSERT_EQ(fFormFind("frmSetteiWZ2"), w) << "the window closed";
    EXPECT_EQ(w->Caption(), caption) << "the page went on";
    EXPECT_FALSE(w->textID->isVisible()) << "another editor opened";
    ASSERT_TRUE(w->ComboN->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->ComboN);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    EXPECT_EQ(w->ComboN->currentText().toStdString(), "4") << "the refused text was not selected";
    key(w->ComboN, Qt::Key_Return);
    EXPECT_FALSE(w->ComboN->isVisible());
    EXPECT_EQ(w->grdJyu->TextMatrix(1, 4), "4");
  }
}

// The units box opened on a row, by Return or by a double click, has its
// whole text selected: a number typed replaces 「未設定」 or the units the
// row had, and the row takes the number alone. A click into its text puts
// the caret where the click lands instead.
TEST_F(SetteiWZ2Win, AUnitsNumberTypedIntoTheOpenedBoxReplacesItsText) {
  school();
  frmSetteiWZ2* w = openActive();
  ASSERT_NE(w, nullptr);
  load(w, {"１年:英語:先生Ｃ:3②:::"});
  FlexGrid* g = w->grdJyu;
  struct Case {
    int row;
    bool doubleClick;
    Qt::Key typed;
    const char* stored;
  };
  // Row 2 is the empty entry row: its box opens on 「未設定」.
  const Case cases[] = {{2, false, Qt::Key_3, "3"}, {2, true, Qt::Key_4, "4"}, {1, false, Qt::Key_5, "5"},
                        {1, true, Qt::Key_2, "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.doubleClick ? "double click" : "Return") + " on row " + std::to_string(c.row));
    g->setFocus();
    g->setRow(c.row);
    g->setCol(4);
    if (c.doubleClick) QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(c.row, 4).center());
    else key(g, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->ComboN->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), w->ComboN);
    const std::string shown = w->ComboN->currentText().toStdString();
    EXPECT_EQ(w->ComboN->lineEdit()->selectedText().toStdString(), shown) << "the whole text is selected";
    key(w->ComboN, c.typed);
    key(w->ComboN, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->ComboN->isVisible());
    EXPECT_EQ(g->TextMatrix(c.row, 4), c.stored) << "the box showed 「" << shown << "」";
  }
  g->setFocus();
  g->setRow(1);
  g->setCol(4);
  key(g, Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w->ComboN);
  QLineEdit* text = w->ComboN->lineEdit();
  QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(2, text->height() / 2));
  EXPECT_FALSE(text->hasSelectedText()) << "a click leaves no selection";
  EXPECT_EQ(text->cursorPosition(), 0) << "the caret where the click landed";
  key(w->ComboN, Qt::Key_1);
  key(w->ComboN, Qt::Key_Return);
  EXPECT_EQ(g->TextMatrix(1, 4), "12");
}

TEST_F(SetteiWZ2Win, CellEditorsWriteBackAndCarryOverToTheGroup) {
  school();
  frmSetteiWZ2* w = open();
  load(w, {"１年:国語,数学:先生Ａ,先生Ｂ:2:選択:1-2,3-4:", "１年:英語:先生Ｃ:3:::"});
  ASSERT_EQ(column(w, 5), (V{"選択", "選択", "", ""}));
  ASSERT_EQ(column(w, 7), (V{"1-2,3-4", "1-2,3-4", "1,2,3,4,5", ""}));

  // A double click on the entry row adds a new entry row; the subject list
  // writes name, number and the ID that follows the name.
  edit(w, 4, 0);
  EXPECT_EQ(w->grdJyu->Rows(), 6);
  ASSERT_TRUE(w->comboL->isVisible());
  EXPECT_EQ(w->grdJyu->Col(), 1);
  w->comboL->setListIndex(2);
  key(w->comboL, Qt::Key_Return);
  EXPECT_FALSE(w->comboL->isVisible());
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 0), "数学");
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 1), "2");
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 8), "数学");
  EXPECT_EQ(w->grdJyu->Col(), 2);
  edit(w, 4, 0);
  w->comboL->setListIndex(3);
  key(w->comboL, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 8), "英語");
  // A lesson ID typed by hand stays when the subject changes.
  edit(w, 4, 8);
  w->textID->setText("X1");
  key(w->textID, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->Col(), 7);
  edit(w, 4, 0);
  w->comboL->setListIndex(1);
  key(w->comboL, Qt::Key_Escape);  // Esc puts back the row's own subject
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 0), "英語");
  edit(w, 4, 0);
  w->comboL->setListIndex(1);
  key(w->comboL, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 8), "X1");

  // Units chosen on one row of a group reach all its rows; Esc on a block
  // mark leaves it.
  edit(w, 1, 4);
  w->ComboN->setListIndex(5);  // 3③
  key(w->ComboN, Qt::Key_Return);
  EXPECT_EQ(column(w, 4), (V{"3③", "3③", "3", "", ""}));
  EXPECT_EQ(w->grdJyu->Col(), 5);
  edit(w, 2, 4);
  w->ComboN->setListIndex(8);
  key(w->ComboN, Qt::Key_Escape);
  EXPECT_EQ(w->grdJyu->TextMatrix(2, 4), "3③");
  // Over its narrow cell the units editor shows 未設定 whole, and its list
  // every entry.
  edit(w, 3, 4);
  w->ComboN->setListIndex(0);
  expectTextsFit(w, "units editor on 未設定");
  key(w->ComboN, Qt::Key_Escape);
  EXPECT_EQ(w->grdJyu->TextMatrix(3, 4), "3");
  // Class splits: a join without a group name is refused with a message,
  // full-width digits are taken in half width, an emptied split of a
  // group's second row takes the first row's.
  dialogs.shown.clear();
  edit(w, 3, 7);
  w->textClass->setText("1-2,3");
  key(w->textClass, Qt::Key_Return);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "選択・合同・展開・ＴＴ授業名が空欄です");
  EXPECT_EQ(w->grdJyu->TextMatrix(3, 7), "1,2,3");
  EXPECT_EQ(w->grdJyu->Col(), 0);
  edit(w, 3, 7);
  w->textClass->setText(QString::fromUtf8("１，２"));
  key(w->textClass, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(3, 7), "1,2");
  edit(w, 1, 7);
  w->textClass->setText("1-2-3,4");
  key(w->textClass, Qt::Key_Return);
  EXPECT_EQ(column(w, 7)[1], "1-2-3,4");  // the group's rows follow
  edit(w, 2, 7);
  w->textClass->setText("");
  key(w->textClass, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(2, 7), "1-2-3,4");
  edit(w, 3, 7);
  w->textClass->setText("");
  key(w->textClass, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(3, 7), "1,2,3,4,5");
  EXPECT_EQ(w->grdJyu->TextMatrix(1, 7), "1-2-3,4");

  // Group names: a new one takes the next place, a known one its place.
  const std::size_t names = gKantanN.KantanSName.size();
  edit(w, 3, 5);
  w->TextName->setText(QString::fromUtf8("合同"));
  key(w->TextName, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(3, 6), std::to_string(names));
  edit(w, 4, 5);
  w->TextName->setText(QString::fromUtf8("選択"));
  key(w->TextName, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 6), w->grdJyu->TextMatrix(1, 6));
  EXPECT_EQ(gKantanN.KantanSName.size(), names + 1);
  expectTextsFit(w, "editing");

  // Another editor opening commits the open one.
  edit(w, 4, 8);
  w->textID->setText("Y2");
  edit(w, 1, 8);
  EXPECT_EQ(w->grdJyu->TextMatrix(4, 8), "Y2");

  // A system repaint keeps the rows not stored yet; the lesson-adding
  // wizard (its pick dialogs are another window's) stores the page and
  // draws it again from the stored rows.
  const V shown = column(w, 8);
  w->repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(column(w, 8), shown);
  w->Command5->click();
  EXPECT_EQ(column(w, 8), shown);
  ASSERT_EQ(gKantanN.KantanN.size(), 4u);
  EXPECT_EQ(gKantanN.KantanN[3].Jid, "Y2");
  EXPECT_EQ(gKantanN.KantanN[2].ClassBun, "1,2,3,4,5");
}

// A list of the grid lies over the next column (the subject and teacher
// lists half over the next name column, the units box over the group name):
// an entry chosen in the list with the mouse closes it, so that the next
// click on the cell beside reaches the grid and a double click there opens
// that cell's editor.
TEST_F(SetteiWZ2Win, AChoiceInAListLeavesTheCellBesideToTheMouse) {
  school();
  frmSetteiWZ2* w = open();
  w->show();
  load(w, {"１年:国語:先生Ａ:4:::"});
  QWidget* vp = w->grdJyu->viewport();
  // A double click as the mouse gives it: a click, then the second press.
  auto dclick = [](QWidget* at, QPoint p) {
    QTest::mouseClick(at, Qt::LeftButton, {}, p);
    QTest::mouseDClick(at, Qt::LeftButton, {}, p);
  };
  struct Case {
    int col, nextCol, entry;
    CellCombo* box;
    QWidget* nextEditor;
    const char* written;
  };
  const Case cases[] = {{0, 2, 2, w->comboL, w->comboT, "数学"},
                        {2, 4, 3, w->comboT, w->ComboN, "先生Ｃ"},
                        {4, 5, 4, w->ComboN, w->TextName, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const QRect cell = w->grdJyu->cellRect(1, c.col), next = w->grdJyu->cellRect(1, c.nextCol);
    QPoint local;
    // Clear of the last case's double click, which a press at once would
    // continue.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    dclick(widgetUnder(vp, cell.center(), local), local);
    ASSERT_TRUE(c.box->isVisible());
    // The box lies over the cell beside: the road of the fault.
    const QPoint beside(next.left() + 4, next.center().y());
    ASSERT_TRUE(c.box->geometry().contains(w->mapFromGlobal(vp->mapToGlobal(beside))));
    chooseInList(c.box, c.entry);
    EXPECT_FALSE(c.box->view()->isVisible());
    EXPECT_FALSE(c.box->isVisible());
    EXPECT_EQ(w->grdJyu->TextMatrix(1, c.col), c.written);
    QWidget* hit = widgetUnder(vp, beside, local);
    EXPECT_EQ(hit, vp);
    QTest::mouseClick(hit, Qt::LeftButton, {}, local);
    EXPECT_EQ(w->grdJyu->Col(), c.nextCol);
    EXPECT_FALSE(c.box->view()->isVisible()) << "the click reopened the list";
    QTest::mouseDClick(hit, Qt::LeftButton, {}, local);
    EXPECT_TRUE(c.nextEditor->isVisible()) << "a double click on the cell beside opens its editor";
    w->grdJyu->setFocus();
    QCoreApplication::processEvents();
  }
  // An arrow key on the closed box still only changes its entry.
  edit(w, 1, 0);
  key(w->comboL, Qt::Key_Down);
  EXPECT_TRUE(w->comboL->isVisible());
  key(w->comboL, Qt::Key_Return);
  EXPECT_EQ(w->grdJyu->TextMatrix(1, 0), "英語");
}

TEST_F(SetteiWZ2Win, SaveAddAndTheNoticeOfPlaceholderTeachers) {
  school();
  frmSetteiWZ2* w = open();
  load(w, {"１年:国語:担任:4:::", "２年:数学:ダミー:2:::"});
  EXPECT_EQ(gData.TeachCnt, 5);  // 担任 and ダミー stand in as teachers

  // 科目追加: the name cut to its fields, the list refilled.
  dialogs.inputAnswers = {"あいうえおかきくけこさしすせそたちつ"};
  w->Command3->click();
  ASSERT_EQ(gData.LessonCnt, 4);
  EXPECT_EQ(Trim(gData.LessonTbl[4].Name), "あいうえおかきくけこさしすせそた");
  EXPECT_EQ(Trim(gData.LessonTbl[4].Ryaku2), "あいうえおかきく");
  EXPECT_EQ(w->comboL->count(), 5);
  EXPECT_EQ(dialogs.messages().back(), "科目を追加しました。科目欄をダブルクリックして科目を設定してください");
  dialogs.inputAnswers = {"", "山田"};
  w->Command4->click();
  EXPECT_EQ(gData.TeachCnt, 5);
  w->Command4->click();
  ASSERT_EQ(gData.TeachCnt, 6);
  EXPECT_EQ(gData.TeachTbl[6].Syuyou, 1);
  EXPECT_EQ(w->comboT->itemText(6).toStdString(), "山田");
  EXPECT_EQ(dialogs.shown.back().title, "先生の追加");
  EXPECT_EQ(dialogs.messages().back(), "先生を追加しました。先生欄をダブルクリックして先生を設定してください");

  // 簡単設定を保存 writes the rows and clears the modified flag.
  gKantanN.Changed = 1;
  const std::string out = (dir / "out.hmx").string();
  dialogs.fileAnswers = {out};
  w->Command1->click();
  EXPECT_TRUE(fFileExists(out));
  EXPECT_EQ(gKantanN.Changed, 0);
  EXPECT_EQ(GetSetting(kAppName, "Recent", "JFile", ""), out);

  // The notice of 担任 and ダミー comes when such a file is taken at opening.
  dialogs.msgAnswers = {MsgAnswer::No};
  w->Unload();
  std::string ini = "INIT=AUTO\r\nJKANTAN=" + out + "\r\n";
  gData.AplPath = dir.string() + "/";
  ASSERT_EQ(fWriteTextCp932(gData.AplPath + "gakuji.ini", ini), 0);
  dialogs.shown.clear();
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(column(w, 2), (V{"担任", ""}));
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().title, "注意");
  EXPECT_EQ(dialogs.shown.back().text.rfind("担任とダミーの部分には", 0), 0u);
}

// 簡単設定を保存 with a close typed right after the file name, the window's
// own and the main window's: the file is written first, and the close's
// question comes after it, the save no longer to be asked for.
TEST_F(SetteiWZ2Win, TheSaveIsWrittenBeforeABatchedCloseAsks) {
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own ? "the window's close" : "the main close");
    school();
    frmSetteiWZ2* w = open();
    ASSERT_NE(w, nullptr);
    w->show();
    load(w, {"１年:国語:先生Ａ:4:::"});
    gKantanN.Changed = 1;
    const std::filesystem::path out = dir / (own ? "own.hmx" : "main.hmx");
    WatchedDialogs watched;
    ScopedDialogService scope(&watched);
    QPointer<QWidget> closed = own ? static_cast<QWidget*>(w) : static_cast<QWidget*>(main);
    watched.afterTheName([&] { test::windowSystemClose(closed); },
                         [&] { return std::filesystem::exists(out) ? "written" : "absent"; });
    watched.fileAnswers = {out.string()};
    watched.msgAnswers = {MsgAnswer::Cancel, MsgAnswer::Cancel, MsgAnswer::Cancel};
    w->Command1->click();
    ASSERT_TRUE(settle([&] { return !watched.seen.empty(); })) << "the close asks";
    EXPECT_TRUE(std::filesystem::exists(out)) << "the save's file";
    EXPECT_EQ(watched.seen, (std::vector<std::string>{"簡単設定の内容を有効にして終了しますか: written"}));
    EXPECT_EQ(gKantanN.Changed, 0) << "the save took the changes";
    ASSERT_TRUE(find<frmSetteiWZ2>("frmSetteiWZ2")) << "キャンセル keeps the window";
    dialogs.msgAnswers = {MsgAnswer::No};
    w->Unload();
    flushDeletes();
  }
}

TEST_F(SetteiWZ2Win, AFileOfTheAdministrationSystemIsTakenWhenLessThanFourteenDaysOld) {
  school();
  const std::string f = hmx({"１年:国語:先生Ａ:4:::"});
  gData.AplPath = dir.string() + "/";
  ASSERT_EQ(fWriteTextCp932(gData.AplPath + "gakuji.ini", "INIT=AUTO\r\nJKANTAN=" + f + "\r\n"), 0);
  namespace fs = std::filesystem;
  for (int age : {13, 14}) {
    fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::hours(24 * age));
    frmSetteiWZ2* w = open();
    EXPECT_EQ(w->grdJyu->Rows(), age == 13 ? 3 : 2) << age;
    dialogs.msgAnswers = {MsgAnswer::Yes};
    w->ComMAE->click();
    ASSERT_FALSE(isLoaded("frmSetteiWZ2"));
  }
  // A file chosen with 開く is read whatever its age.
  gFileCmd.KantanFile = f;
  frmSetteiWZ2* w = open();
  EXPECT_EQ(w->grdJyu->Rows(), 3);
  EXPECT_EQ(gFileCmd.KantanFile, "");
}

TEST_F(SetteiWZ2Win, TheChoiceBeforeTheWindowAndADiscardThatPutsEverythingBack) {
  school();
  TimetableData& d = gData;
  d.JyugyoTbl.resize(2);
  d.JyugyoCnt = 1;
  d.JyugyoTbl[1].Class = 1;
  d.JyugyoTbl[1].Lesson = 1;
  d.JyugyoTbl[1].Teach = 1;
  gUndo.ItteMode = kItteOff;  // nothing to undo: the kept records put it back
  makeMain();
  sKantanJyugyo();
  auto* a = find<frmSetteiWZ2a>("frmSetteiWZ2a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Caption(), "登録済みの授業の扱いを指定します");
  EXPECT_TRUE(a->Option1[0]->isChecked());
  EXPECT_EQ(a->Timer1.Interval(), 20000);
  expectTextsFit(a, "choice");
  a->Command1->click();
  EXPECT_EQ(d.JyugyoCnt, 0);
  EXPECT_EQ(dialogs.messages().back(), "授業と選択・合同・展開・ＴＴ授業の内容を削除しました");
  frmSetteiWZ2* w = find<frmSetteiWZ2>("frmSetteiWZ2");
  ASSERT_NE(w, nullptr);
  load(w, {"１年:理科:先生Ｘ:4:::"});
  EXPECT_EQ(d.LessonCnt, 4);
  EXPECT_EQ(d.TeachCnt, 4);
  // No at the close box question discards: the deleted lesson is back and
  // the names the file added are gone.
  dialogs.msgAnswers = {MsgAnswer::No};
  w->Unload();
  EXPECT_FALSE(isLoaded("frmSetteiWZ2"));
  EXPECT_EQ(d.JyugyoCnt, 1);
  EXPECT_EQ(d.LessonCnt, 3);
  EXPECT_EQ(d.TeachCnt, 3);
  EXPECT_EQ(d.BusyState, kBusyIdle);
  EXPECT_TRUE(main->isEnabled());

  // キャンセル: the setting does not start.
  sKantanJyugyo();
  a = find<frmSetteiWZ2a>("frmSetteiWZ2a");
  ASSERT_NE(a, nullptr);
  a->Option1[2]->click();
  a->Command1->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ2"));
  EXPECT_EQ(d.JyugyoCnt, 1);
  EXPECT_FALSE(gKantanN.Keep.Kept);
  EXPECT_EQ(d.BusyState, kBusyIdle);
  EXPECT_TRUE(main->isEnabled());
}


TEST_F(SetteiWZ2Win, TheLessonWizardGetsThePageAndItsRowsFillTheEntryRow) {
  school();
  frmSetteiWZ2* w = open();
  ASSERT_NE(w, nullptr);
  gJunList.SenJisu = {0, 5};
  gJunList.KantanSenName = "前の名";
  w->Command5->click();  // no pick dialog registered here: the chain ends at once
  EXPECT_EQ(Trim(gJunList.KantanGakunen), "１年");
  EXPECT_EQ(gJunList.KantanSenName, "");
  ASSERT_EQ(gJunList.SenJisu.size(), static_cast<std::size_t>(gData.LessonCnt + 2));
  EXPECT_EQ(gJunList.SenJisu[1], 5) << "the units kept";

  const int rows = w->grdJyu->Rows();
  w->sKantanPickRow({"数学", "2", "先生Ｂ", "2", "3③", "選択1", "1", "1-2-3", "数学"});
  ASSERT_EQ(w->grdJyu->Rows(), rows + 1);
  EXPECT_EQ(w->grdJyu->TextMatrix(rows - 1, 0), "数学");
  EXPECT_EQ(w->grdJyu->TextMatrix(rows - 1, 7), "1-2-3");
  EXPECT_EQ(w->grdJyu->TextMatrix(rows, 0), "") << "one empty row stays at the end";
  EXPECT_EQ(w->TextName->text().toStdString(), "選択1");
  w->sUpdateKantanN();
  ASSERT_EQ(gKantanN.KantanN.size(), 1u);
  EXPECT_EQ(gKantanN.KantanN[0].Lesson, 2);
  EXPECT_EQ(gKantanN.KantanN[0].Tani, 3);
  EXPECT_EQ(gKantanN.KantanN[0].BlockLen, 3);
  EXPECT_EQ(gKantanN.KantanN[0].SNo, 1);
  EXPECT_EQ(gKantanN.KantanN[0].ClassBun, "1-2-3");
  expectTextsFit(w, "a picked row");
}

}  // namespace
}  // namespace hm::test
