// 補助一覧表示 as a user meets it: a placed timetable read from a file, the
// overview grid opened from the menu and the auxiliary grid from its button;
// designs named, the room list, 横幅一杯, and a picture of the window
// (tenav_window.png).
#include "views/grids/frmtenav2.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <set>

#include "common/hmeread.h"
#include "mainwin/formopen.h"
#include "platform/forms.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/menus.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/main_views_fixture.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/frmtenav3.h"
#include "views/grids/tenav.h"
#include "views/grids/tenav3.h"
#include "views/viewsinit.h"

namespace hm {
namespace {

// Fixture that starts each test the way a user would: main window shown, golden.hme loaded,
// overview grid opened from the menu. The `all` pointer is borrowed from the form registry and is
// not deleted here. The settings live in a member store, so a design name saved by one test does
// not reach the next.
class TenavWindowTest : public test::MainViewsTest {
protected:
  void SetUp() override {
    MainViewsTest::SetUp();
    // The store has to be in place before the windows are opened, since they read their designs
    // and sizes from the settings.
    setSettingsStore(&store);
    sMainwinInit();
    sViewsInit();
    gOpt.GUIDEMSG = 1;
    gTenall.TipShown = true;
    main = new mdi2018;
    main->resize(1280, 800);
    main->show();
    // The data is loaded before the menu click so that the grid opens on a filled timetable. A
    // fatal failure here ends SetUp and the test body is not run, so the tests can use `all`
    // without checking it.
    ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
    main->menu("menuITIRAN").Click();
    all = static_cast<frmTenall2*>(fFormFind("frmTenall2"));
    ASSERT_NE(all, nullptr);
  }
  void TearDown() override {
    // The base teardown runs while the store is still installed; the global pointer is then
    // cleared, because the store dies with the fixture.
    MainViewsTest::TearDown();
    setSettingsStore(nullptr);
  }
  frmTenav2* openAux() {
    all->Command11->click();
    QCoreApplication::processEvents();
    return static_cast<frmTenav2*>(fFormFind("frmTenav2"));
  }
  // Counts distinct colours on every third pixel of every third row. Thin details can be missed,
  // so the result is a lower bound, fit only for "more than n" checks that something was drawn.
  static int colours(const QImage& img) {
    std::set<QRgb> c;
    for (int y = 0; y < img.height(); y += 3)
      for (int x = 0; x < img.width(); x += 3) c.insert(img.pixel(x, y));
    return static_cast<int>(c.size());
  }

  MemorySettingsStore store;
  frmTenall2* all = nullptr;
};

TEST_F(TenavWindowTest, OpensFromTheOverviewGridAndIsUsedLikeIt) {
  frmTenav2* w = openAux();
  ASSERT_NE(w, nullptr);
  // A reference to the live state, not a copy: the checks after each click below read the new
  // values through it.
  const TenallVars& v = gTenav.grid;
  EXPECT_EQ(w->Caption(), "補助一覧表示");
  EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(main->menu("menuITIRAN").Checked());
  EXPECT_EQ(v.sSizeNo, "1");
  EXPECT_EQ(v.ViewKind, kTenallClass);
  EXPECT_EQ(v.YMAX, 8);
  EXPECT_GT(colours(w->Pic1->image()), 4);
  test::expectTextsFit(w, "opened");

  // Design 2 named on first use, with the naming prompt and its own font rule.
  dialogs.inputAnswers.push_back("ｸﾗｽ用");
  // The prompt comes up inside this click, so its answer must already be queued.
  w->Option2[2]->click();
  EXPECT_EQ(dialogs.shown.back().title, "表示設定名変更");
  EXPECT_EQ(dialogs.shown.back().text,
            "四文字以下で「ｸﾗｽ用」や「教師用」など分かり易い表示設定名を入力してください");
  EXPECT_EQ(w->Option2[2]->text().toStdString(), "ｸﾗｽ用");
  // The name has four characters, which gives 7 points here; the overview grid's fDesignNameFont
  // gives 8 for the same length.
  EXPECT_DOUBLE_EQ(w->Option2[2]->font().pointSizeF(), 7);
  EXPECT_EQ(GetSetting(kAppName, "v2SIZE2", "SetteiName"), "ｸﾗｽ用");
  EXPECT_EQ(GetSetting(kAppName, "v2SIZE", "iSizeSEL"), "2");

  w->Option1[2]->click();  // 教室
  EXPECT_EQ(v.ViewKind, kTenallRoom);
  EXPECT_EQ(w->Check1[0]->text().toStdString(), "先生名");
  EXPECT_EQ(w->Check1[3]->text().toStdString(), "クラス名");
  w->Command9->click();  // 横幅一杯
  EXPECT_EQ(v.XMAX, gGrid.ColCount);
  EXPECT_EQ(GetSetting(kAppName, "v2SIZE2", "iYokoFLG"), "1");
  w->Command7->click();  // 全体表示
  EXPECT_EQ(w->Command7->text().toStdString(), "部分表示");
  w->Option4[12]->click();
  // Unlike the other settings of this window, the font ratio sits in the plain SIZE2 section and
  // is told apart by the v2 in its key.
  EXPECT_EQ(GetSetting(kAppName, "SIZE2", "FontRatiov2"), "12");
  QCoreApplication::processEvents();
  const QImage shot = w->grab().toImage();
  shot.save("tenav_window.png");
  EXPECT_GT(colours(shot), 8);
  EXPECT_GT(colours(w->Pic1->image()), 4);

  // The overview grid's designs keep their names and sections.
  EXPECT_EQ(gGrid.DesignName[2], "");
  // SIZE2 exists by now because of the font ratio, so the check is on the name key alone.
  EXPECT_EQ(GetSetting(kAppName, "SIZE2", "SetteiName", "<none>"), "<none>");
  EXPECT_EQ(all->Option2[2]->text().toStdString(), "デザイン２");

  // Closing writes the sizes of the design and unticks the menu entry.
  ASSERT_TRUE(w->Unload());
  EXPECT_FALSE(main->menu("menuITIRAN").Checked());
  EXPECT_NE(GetSetting(kAppName, "v2SIZE2", "Ydiff", "<none>"), "<none>");
  EXPECT_NE(GetSetting(kAppName, "v2SIZE", "ATOP", "<none>"), "<none>");
}

TEST_F(TenavWindowTest, ReopeningReadsTheFitFlagOfThePreviousDesign) {
  SaveSetting(kAppName, "v2SIZE1", "iYokoFLG", "1");
  frmTenav2* w = openAux();
  ASSERT_NE(w, nullptr);
  // First opening of the run: the plain section, never written.
  EXPECT_EQ(gTenav.grid.iYokoFLG, 0);
  ASSERT_TRUE(w->Unload());
  // Deferred deletions are not carried out by a plain processEvents, so the closed window is
  // destroyed explicitly before the next one opens.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = openAux();
  ASSERT_NE(w, nullptr);
  // The grid state outlives the window: design 1 is still the current one when the flag is read,
  // so the 1 saved in v2SIZE1 is found this time.
  EXPECT_EQ(gTenav.grid.iYokoFLG, 1);
}

TEST_F(TenavWindowTest, NamesAndTheLastShownItem) {
  for (auto [n, pt] : {std::pair{1, 8.0}, {3, 8.0}, {4, 7.0}, {5, 6.0}, {6, 5.5}, {9, 5.5}})
    EXPECT_DOUBLE_EQ(fTenavNameFont(n), pt) << n;
  SaveSetting(kAppName, "v2SIZE3", "SetteiName", "教師用");
  frmTenav2* w = openAux();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Option2[3]->text().toStdString(), "教師用");
  EXPECT_EQ(w->Option2[2]->text().toStdString(), "デザイン２");
  EXPECT_EQ(gTenav.DesignName[3], "教師用");
  w->Check1[1]->click();
  // With item 1 already off, item 0 is the last one ticked; this click is refused, the box is
  // ticked again and 1 is stored.
  w->Check1[0]->click();
  EXPECT_TRUE(w->Check1[0]->isChecked());
  EXPECT_EQ(dialogs.shown.back().text, "どれかひとつにチェックをつける必要があります");
  EXPECT_EQ(GetSetting(kAppName, "v2SIZE1", "Chk10"), "1");
}

TEST_F(TenavWindowTest, TooltipsDescribeTheCellUnderThePointer) {
  frmTenav2* w = openAux();
  ASSERT_NE(w, nullptr);
  const TenallVars& v = gTenav.grid;
  // Moves the pointer to the centre of each shown cell and collects the distinct tooltips. Row 0
  // and column 0 are heads, so cell c begins at c * Xdiff: with a width of 600, column 2 has its
  // centre at 1200 + 300 = 1500.
  auto tipsOfView = [&](int kind) {
    w->Option1[kind]->click();
    std::set<std::string> tips;
    for (int r = 1; r <= v.YMAX; ++r)
      for (int c = 1; c <= v.XMAX; ++c) {
        w->Pic1_MouseMove(0, 0, c * v.Xdiff + v.Xdiff / 2.0, r * v.Ydiff + v.Ydiff / 2.0);
        tips.insert(w->Pic1->toolTip().toStdString());
      }
    return tips;
  };
  const auto teach = tipsOfView(0);
  EXPECT_TRUE(std::any_of(teach.begin(), teach.end(), [](const std::string& t) { return t.rfind("先生:", 0) == 0; }));
  // An empty room seat says nothing, not even 授業なし.
  const auto room = tipsOfView(2);
  EXPECT_TRUE(room.count(""));
  EXPECT_FALSE(room.count("授業なし"));
  // The pointer over the row heads of the room list: nothing either.
  w->Pic1_MouseMove(0, 0, v.Xdiff / 2.0, v.Ydiff * 1.5);
  // Half a column width lies in column 0, and 1.5 row heights in row 1.
  EXPECT_EQ(w->Pic1->toolTip().toStdString(), "");
}

TEST_F(TenavWindowTest, TimerStopsAtItsFirstQuietTickAndEscStopsARun) {
  frmTenav2* w = openAux();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Timer1.Enabled());
  gData.BusyState = kBusyRun;
  // The tick is called directly, so the test does not wait for real time.
  w->Timer1_Timer();
  EXPECT_TRUE(w->Timer1.Enabled());
  // The event carries the character 27 as its text besides the key code, and goes to the window
  // itself, not to a picture box.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QCoreApplication::sendEvent(w, &esc);
  EXPECT_EQ(gRun.StopReq, kStopRequested);
  gData.BusyState = kBusyIdle;
  w->Timer1_Timer();
  EXPECT_FALSE(w->Timer1.Enabled());
}

TEST_F(TenavWindowTest, DoubleClickOpensTheSheetsOfTheRowOnly) {
  frmTenav2* w = openAux();
  ASSERT_NE(w, nullptr);
  std::vector<std::string> opened;
  setFormShowNewHook([&](const std::string& name) {
    opened.push_back(name);
    return true;
  });
  const TenallVars& v = gTenav.grid;
  // Pic1_DblClick takes no position; it works from the one left by the mouse-up before it, so the
  // two calls must stay in this order.
  auto dblAt = [&](int c, int r) {
    opened.clear();
    w->Pic1_MouseUp(1, 0, c * v.Xdiff + 5.0, r * v.Ydiff + 5.0);
    w->Pic1_DblClick();
    return opened;
  };
  // The head row and below the last row: nothing.
  EXPECT_TRUE(dblAt(1, 0).empty());
  EXPECT_TRUE(dblAt(1, v.YMAX + 3).empty());
  // A class row's name: that class's sheet.
  EXPECT_EQ(dblAt(0, 1), std::vector<std::string>{"frmClassS"});
  // The hook refers to the local `opened`, so it is removed before that goes out of scope.
  setFormShowNewHook(nullptr);
}

TEST_F(TenavWindowTest, RelatedGridFromThePopUpOfAPlacedPiece) {
  // As a user would: a right click on a placed piece of the overview grid,
  // 関連情報表示 from the pop-up with the list view chosen.
  gOpt.CSv3 = 1;
  gTenav3.GuideQueued = true;
  all->Option1[1]->click();
  const TenallVars& v = gTenall;
  int col = 0;
  // Finds the first column where class 1 has a slot status of 10 or more, a placed piece; col
  // stays 0 if there is none.
  for (int c = 1; c <= v.XMAX && col == 0; ++c)
    if (gData.KomaSlotNoC[1][slotIndex(gGrid.dayOf(c), gGrid.periodOf(c))].SlotStat[1] >= 10) col = c;
  ASSERT_GT(col, 0);
  // The chooser answers the pop-up in place of a user and must be set before the right click.
  Menus::setPopupChooser([&](MenuItem*) { return main->menus().item("pop1Kanren"); });
  const double x = col * v.Xdiff + v.Xdiff / 2.0, y = 1.5 * v.Ydiff;
  all->Pic1_MouseDown(2, 0, x, y);
  all->Pic1_MouseUp(2, 0, x, y);
  Menus::setPopupChooser(nullptr);
  auto* w = static_cast<frmTenav3*>(fFormFind("frmTenav3"));
  ASSERT_NE(w, nullptr);
  const TenallVars& r = gTenav3.grid;
  ASSERT_GE(r.KanrenRowCnt, 2);
  EXPECT_EQ(r.YMAX, r.KanrenRowCnt);
  test::expectTextsFit(w, "related");
  QCoreApplication::processEvents();
  const QImage shot = w->grab().toImage();
  shot.save("tenav3_from_popup.png");
  EXPECT_GT(colours(shot), 8);

  // The piece's own row: press and drag it to see its verdicts.
  int row = 0, at = 0;
  // Looks for a related row of Kind 1, whose Index is a class number, with a status from 10 to 18.
  // Setting row and at together ends both loops.
  for (int j = 1; j <= r.KanrenRowCnt && row == 0; ++j)
    if (r.KanrenRows[j].Kind == 1)
      for (int c = 1; c <= r.XMAX && at == 0; ++c)
        if (gData.KomaSlotNoC[r.KanrenRows[j].Index][slotIndex(gGrid.dayOf(c), gGrid.periodOf(c))].SlotStat[1] >= 10 &&
            gData.KomaSlotNoC[r.KanrenRows[j].Index][slotIndex(gGrid.dayOf(c), gGrid.periodOf(c))].SlotStat[1] < 19)
          row = j, at = c;
  ASSERT_GT(row, 0);
  // A deep copy keeps the pixels from before the press, whatever is painted on the box afterwards.
  const QImage before = w->Pic1->image().copy();
  const double px = at * r.Xdiff + r.Xdiff / 2.0, py = row * r.Ydiff + r.Ydiff / 2.0;
  w->Pic1_MouseDown(1, 0, px, py);
  EXPECT_NE(GrabInfo.Class, 0);
  w->Pic1_MouseMove(1, 0, px + 20, py);
  EXPECT_EQ(TeianMode, 2);
  EXPECT_NE(w->Pic1->image(), before);
  // The manual drag is ended first, then the button release is delivered; after both, no piece may
  // be held.
  sDragEnd();
  w->Pic1_MouseUp(1, 0, px + 20, py);
  EXPECT_EQ(GrabInfo.Class, 0);
  ASSERT_TRUE(w->Unload());
}

}  // namespace
}  // namespace hm
