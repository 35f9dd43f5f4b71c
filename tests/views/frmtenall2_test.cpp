// The overview grid window offscreen: opening from the stored designs,
// switching designs and views, the buttons, the timer, pointer moves, and a
// screenshot of a small timetable.
#include "views/grids/frmtenall2.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <set>

#include "common/hmeread.h"
#include "common/komagrid.h"
#include "common/tiletext.h"
#include "tests/engine/school_builder.h"
#include "tests/platform_qt/texts_fit.h"
#include "tests/views/views_fixture.h"
#include "views/grids/frmmark.h"

namespace hm {
namespace {

using namespace school;

// Counts what is written to the settings.
class CountingStore : public MemorySettingsStore {
public:
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
    ++writes;
    MemorySettingsStore::write(app, section, key, value);
  }
  int writes = 0;
};

class TenallWindowTest : public test::ViewsTest {
protected:
  void SetUp() override {
    ViewsTest::SetUp();
    setSettingsStore(&store);
    gOpt.GUIDEMSG = 1;  // no opening tip box; the guide goes to the queue
    gTenall.TipShown = true;
    week(5, 6);
    for (int i = 0; i < 12; ++i) {
      const int16_t c = addClass(2);
      gData.ClassTbl[c].Name = "1年" + std::to_string(i + 1) + "組";
    }
    for (int i = 0; i < 4; ++i) gData.RoomTbl[addRoom(i == 0 ? 3 : 1)].Name = "教室" + std::to_string(i + 1);
    for (int i = 0; i < 3; ++i) gData.LessonTbl[addSubject()].Name = i == 0 ? "国語" : i == 1 ? "数学" : "英語";
    for (int i = 0; i < 8; ++i) gData.TeachTbl[addTeacher(2)].Name = "先生" + std::to_string(i + 1);
    for (int c = 1; c <= 12; ++c)
      for (int k = 0; k < 3; ++k) {
        const int16_t j = addJyugyo(c, 1 + (c + k) % 4, 1 + k, 1 + (c + k) % 8, {1});
        if (k < 2) placeJ(j, 1, 1 + (c + k) % 5, 1 + (c * 2 + k) % 6);
      }
    rebuild();
  }
  void TearDown() override {
    ViewsTest::TearDown();
    setSettingsStore(nullptr);
  }
  frmTenall2* open() {
    win = new frmTenall2;
    QCoreApplication::processEvents();
    return win.data();
  }
  std::string setting(const std::string& key, const std::string& section = "SIZE1") {
    return GetSetting(kAppName, section, key, "<none>");
  }
  // Distinct colours and the share of pixels that are not the background.
  static std::pair<int, double> variety(const QImage& img) {
    std::set<QRgb> colours;
    int inked = 0;
    const QRgb bg = img.pixel(img.width() - 1, img.height() - 1);
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) {
        colours.insert(img.pixel(x, y));
        inked += img.pixel(x, y) != bg;
      }
    return {static_cast<int>(colours.size()), inked / double((img.width() / 2) * (img.height() / 2))};
  }

  CountingStore store;
  QPointer<frmTenall2> win;
};

TEST_F(TenallWindowTest, OpensWithTheDefaultDesignAndDrawsTheWholeGrid) {
  frmTenall2& w = *open();
  const TenallVars& v = gTenall;
  EXPECT_EQ(w.Caption(), "ハルモのルカノ時間割");
  EXPECT_EQ(v.sSizeNo, "1");
  EXPECT_EQ(v.ViewKind, kTenallClass);
  EXPECT_TRUE(w.Option1[1]->isChecked());
  EXPECT_TRUE(w.Option2[1]->isChecked());
  EXPECT_TRUE(w.Check1[0]->isChecked() && w.Check1[1]->isChecked());
  EXPECT_FALSE(w.Check1[2]->isChecked() || w.Check1[3]->isChecked());
  EXPECT_TRUE(w.ChkDisp2->isChecked());  // DISP2 defaults to 1 at opening
  EXPECT_EQ(gGrid.ColCount, 30);
  EXPECT_GE(v.YMAX, 1);
  EXPECT_GT(v.Ydiff, 0);
  EXPECT_TRUE(w.Timer1.Enabled());
  // The sizes of the design were written.
  for (const char* k : {"YMAX", "XMAX", "Hiritu", "TenaHei", "Tenawid", "Ydiff", "Xdiff", "DISP2"})
    EXPECT_NE(setting(k), "<none>") << k;
  // The guide was queued once.
  EXPECT_EQ(gUi.GuideCnt, 1);
  EXPECT_NE(gUi.GuideMsg[1].find("配置された授業を先生・クラス・教室で一覧出来ます。\r\r"), std::string::npos);
  const auto [colours, inked] = variety(w.Pic1->image());
  EXPECT_GT(colours, 5);
  EXPECT_GT(inked, 0.3);
  // 12 remaining pieces, 10 shown.
  EXPECT_EQ(gData.NokoriList[0].Idx, 12);
  EXPECT_EQ(w.Hbar2->maximum(), 3);
  EXPECT_TRUE(w.Hbar2->isEnabled());
}

TEST_F(TenallWindowTest, OpensOnAnEmptyTimetable) {
  gData = TimetableData{};
  frmTenall2& w = *open();
  EXPECT_EQ(gGrid.ColCount, 0);
  EXPECT_EQ(gTenall.XMAX, 0);
  w.reDisp();
  w.Command7_Click();
  w.Command9_Click();
  w.Command2_Click(0);
  w.Pic1_MouseMove(0, 0, 500, 900);
  w.Form_Paint();
  EXPECT_EQ(w.Pic3->image().isNull(), false);
  EXPECT_FALSE(w.Command2[0]->isEnabled());
}

TEST_F(TenallWindowTest, StoredValuesOutOfRangeAreHeldToTheirRange) {
  for (auto [k, val] : {std::pair{"YMAX", "0"}, {"XMAX", "-3"}, {"Hiritu", "0"}, {"FontRatio", "0"}, {"Ydiff", "0"},
                        {"Xdiff", "0"}, {"iNokoriDisp", "15"}, {"TenaHei", "-100"}, {"Tenawid", "0"}})
    SaveSetting(kAppName, "SIZE1", k, val);
  SaveSetting(kAppName, "SIZE", "iSizeSEL", "9");
  frmTenall2& w = *open();
  const TenallVars& v = gTenall;
  EXPECT_EQ(v.iSizeSEL, 1);
  EXPECT_GE(v.YMAX, 1);
  EXPECT_GE(v.XMAX, 1);
  EXPECT_GE(v.Hiritu, 1);
  EXPECT_GT(v.Ydiff, 0);
  EXPECT_GT(v.Xdiff, 0);
  EXPECT_GT(w.Pic1->FontSize, 0);
  EXPECT_TRUE(w.Option3[0]->isChecked());
  EXPECT_EQ(v.iNokoriDisp, 10);
  EXPECT_EQ(setting("iNokoriDisp"), "10");
  EXPECT_GT(variety(w.Pic1->image()).first, 5);
}

TEST_F(TenallWindowTest, TheLastShownItemStaysTicked) {
  frmTenall2& w = *open();
  w.Check1[1]->setChecked(false);
  w.Check1_Click(1);
  EXPECT_EQ(setting("Chk11"), "0");
  w.Check1[0]->setChecked(false);
  w.Check1_Click(0);
  EXPECT_TRUE(w.Check1[0]->isChecked());
  EXPECT_EQ(setting("Chk10"), "1");
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text, "どれかひとつにチェックをつける必要があります");
  EXPECT_EQ(dialogs.shown.back().title, "表示項目の選択");
  EXPECT_EQ(gTenall.iLcnt, 1);
}

TEST_F(TenallWindowTest, DesignsAreNamedChosenAndRestored) {
  frmTenall2& w = *open();
  TenallVars& v = gTenall;
  // Design 1: the teacher view, 5 rows.
  w.Option1[0]->setChecked(true);
  w.Option1_Click(0);
  EXPECT_EQ(w.Check1[0]->text().toStdString(), "クラス名");
  v.YMAX = 5;
  w.reDisp();
  const int16_t ymax1 = v.YMAX;
  EXPECT_EQ(setting("AOption"), "0");

  // Design 2, never used: asks for its name; starts from the current window, the class view.
  dialogs.inputAnswers.push_back("教師用です");
  w.Option2[2]->setChecked(true);
  w.Option2_Click(2);
  EXPECT_EQ(dialogs.shown.back().title, "表示設定名変更");
  EXPECT_EQ(w.Option2[2]->text().toStdString(), "教師用です");
  EXPECT_DOUBLE_EQ(w.Option2[2]->font().pointSizeF(), 7.5);
  EXPECT_EQ(GetSetting(kAppName, "SIZE2", "SetteiName"), "教師用です");
  EXPECT_EQ(GetSetting(kAppName, "SIZE", "iSizeSEL"), "2");
  EXPECT_EQ(v.ViewKind, kTenallClass);
  EXPECT_FALSE(w.ChkDisp2->isChecked());
  v.YMAX = 9;
  w.reDisp();

  // Back to design 1: no question, its view and rows again.
  const std::size_t asked = dialogs.shown.size();
  w.Option2[1]->setChecked(true);
  dialogs.inputAnswers.push_back("");
  w.Option2_Click(1);
  EXPECT_EQ(dialogs.shown.size(), asked + 1);  // design 1 has no name yet: asked, cancelled
  EXPECT_EQ(v.ViewKind, kTenallTeach);
  EXPECT_EQ(v.YMAX, ymax1);
  w.Option2[2]->setChecked(true);
  w.Option2_Click(2);
  EXPECT_EQ(dialogs.shown.size(), asked + 1);  // named: no question
  EXPECT_EQ(v.YMAX, 9);

  // Renaming with blanks empties the caption.
  dialogs.inputAnswers.push_back("   ");
  w.Option2_DblClick(2);
  EXPECT_EQ(w.Option2[2]->text().toStdString(), "");
  EXPECT_EQ(GetSetting(kAppName, "SIZE2", "SetteiName", "<none>"), "");
  EXPECT_DOUBLE_EQ(fDesignNameFont(4), 8);
  EXPECT_DOUBLE_EQ(fDesignNameFont(7), 7);
  EXPECT_DOUBLE_EQ(fDesignNameFont(10), 6.5);
}

// Each screen design with its own name, view kind and strip settings: the
// band's captions (design names in their name sizes, the shown items of the
// view kind) fit their places.
TEST_F(TenallWindowTest, TextsFitInEveryScreenDesign) {
  // Names wider than a cell: they are set smaller on the tiles.
  gData.TeachTbl[1].Name = "保健体育担当０１";
  gData.LessonTbl[1].Name = "総合的な学習の時間";
  // A two-period block, whose tiles have a white square in their middle.
  placeJ(addJyugyo(1, 2, 2, 1, {2}), 1, 1, 1);
  rebuild();
  frmTenall2& w = *open();
  // Opened at this size the grid's bottom row is partly in view; the bar
  // scrolls to it.
  test::expectTextsFit(&w, "opened");
  // Names of 8 and more characters as well: the advice of four is not enforced.
  const char* const names[] = {"", "教師用", "ｸﾗｽ用です", "教室の一覧を見る", "全クラスを一度に見渡す表示"};
  for (int n = 1; n <= 4; ++n) {
    dialogs.inputAnswers.push_back(names[n]);
    w.Option2[n]->setChecked(true);
    w.Option2_Click(n);
    const int kind = (n - 1) % 3;
    w.Option1[kind]->setChecked(true);
    w.Option1_Click(kind);
    w.ChkDisp2->click();
    test::expectTextsFit(&w, "design " + std::to_string(n));
    // A name cut to its place is whole in the tooltip.
    const QAbstractButton* b = w.Option2[n];
    EXPECT_EQ((b->toolTip().isEmpty() ? b->text() : b->toolTip()).toStdString(), names[n]);
  }
}

// The whole view narrows the grid's cells and the auxiliary strip's with
// them: the strip's names are set smaller to fit as the cells' are.
TEST_F(TenallWindowTest, TheAuxiliaryStripFitsItsNamesInTheWholeView) {
  gData.ClassTbl[2].Name = "2年2組";
  gData.LessonTbl[1].Name = "技術・家庭";
  gData.LessonTbl[2].Name = "総合的な学習の時間";
  frmTenall2& w = *open();
  if (!w.ChkDisp2->isChecked()) w.ChkDisp2->click();
  w.Command7_Click();  // 全体表示
  ASSERT_EQ(gTenall.iZentaiFLG, -1);
  // Hover the placed pieces one after the other: their teachers fill the strip.
  for (int c = 1; c <= 12; ++c)
    for (int k = 0; k < 2; ++k) {
      const int d = 1 + (c + k) % 5, p = 1 + (c * 2 + k) % 6;
      const int col = (d - 1) * 6 + p;
      w.Pic1_MouseMove(0, 0, (col + 0.5) * gTenall.Xdiff, (c + 0.5) * gTenall.Ydiff);
    }
  QCoreApplication::processEvents();
  ASSERT_NE(gTenall.HojoRows[4], 0);
  test::expectTextsFit(&w, "whole view");
}

TEST_F(TenallWindowTest, ZoomWholeViewAndFitWidth) {
  frmTenall2& w = *open();
  TenallVars& v = gTenall;
  v.YMAX = 1;
  w.reDisp();
  w.Command1_Click(0);  // 拡大 at one row
  EXPECT_EQ(v.YMAX, 1);
  EXPECT_EQ(setting("iYokoFLG"), "0");
  w.Command1_Click(1);  // 縮小
  EXPECT_EQ(v.YMAX, 2);

  // Whole view of the room rows: one per unit of capacity (3 + 1 + 1 + 1).
  w.Option1[2]->setChecked(true);
  w.Option1_Click(2);
  w.Command7_Click();
  EXPECT_EQ(w.Command7->text().toStdString(), "部分表示");
  EXPECT_EQ(v.iZentaiFLG, -1);
  EXPECT_EQ(v.YMAX, 6 + 3 * gGrid.DISP2);
  EXPECT_EQ(v.XMAX, 30);
  w.Command7_Click();
  EXPECT_EQ(w.Command7->text().toStdString(), "全体表示");
  EXPECT_EQ(v.iZentaiFLG, 0);

  // Fit to width: square cells, whole view off.
  w.Command7_Click();
  w.Command9_Click();
  EXPECT_EQ(w.Command7->text().toStdString(), "全体表示");
  EXPECT_EQ(v.iZentaiFLG, 0);
  EXPECT_EQ(v.iYokoFLG, 1);
  EXPECT_EQ(v.XMAX, 30);
  EXPECT_EQ(setting("iYokoFLG"), "1");

  // Wider columns end at ratio 20 and disable themselves.
  v.iYokoFLG = 0;
  v.Hiritu = 19;
  w.Command2_Click(1);
  EXPECT_EQ(v.Hiritu <= 20, true);
  v.Hiritu = 20;
  w.Command2_Click(1);
  EXPECT_FALSE(w.Command2[1]->isEnabled());
}

TEST_F(TenallWindowTest, PointerMovesWriteNothingAndRepaintNothing) {
  frmTenall2& w = *open();
  int changes = 0;
  auto old = w.Pic1->changed;
  w.Pic1->changed = [&] {
    ++changes;
    if (old) old();
  };
  const int writes = store.writes;
  for (int k = 0; k < 20; ++k) w.Pic1_MouseMove(0, 0, 100.0 + 300 * k, 800.0 + 50 * k);
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(changes, 0);
  w.Pic1_MouseMove(0, 0, 100, gTenall.Ydiff * 1.5);
  EXPECT_EQ(w.Pic1->toolTip().toStdString(), fClassTipText(1));
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(changes, 0);

  // A timer tick repaints, and during a run keeps ticking; the first idle tick stops it.
  gData.BusyState = kBusyRun;
  w.Timer1.setEnabled(true);
  w.Timer1.fire();
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_GT(changes, 0);
  EXPECT_EQ(store.writes, writes);  // nothing changed, nothing written
  gData.BusyState = kBusyIdle;
  w.Timer1.fire();
  EXPECT_FALSE(w.Timer1.Enabled());

  // Esc stops a run, and only a run.
  gData.BusyState = kBusyRun;
  int esc = 27;
  w.Pic3->KeyPress(esc);
  EXPECT_EQ(gRun.StopReq, kStopRequested);
  gRun.StopReq = kStopGoOn;
  gData.BusyState = kBusyIdle;
  w.Pic3->KeyPress(esc);
  EXPECT_EQ(gRun.StopReq, kStopGoOn);
}

TEST_F(TenallWindowTest, ClosingKeepsTheWindowStateForTheNextOpening) {
  frmTenall2& w = *open();
  w.Option1[0]->setChecked(true);
  w.Option1_Click(0);
  // A size the screen holds at that place: a window the program moves is kept
  // inside the screen.
  w.Move(300, 450, 6000, 4000);
  ASSERT_TRUE(w.Unload());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(GetSetting(kAppName, "SIZE", "ATOP"), "450");
  EXPECT_EQ(GetSetting(kAppName, "SIZE", "ALEFT"), "300");
  frmTenall2& again = *open();
  EXPECT_EQ(gTenall.ViewKind, kTenallTeach);
  EXPECT_TRUE(again.Option1[0]->isChecked());
}

TEST_F(TenallWindowTest, MarkLegendOpensOnceWithItsCells) {
  frmTenall2& w = *open();
  w.Command5_Click();
  w.Command5_Click();
  int legends = 0;
  for (const FormInfo& f : loadedForms()) legends += f.className == "frmMark";
  EXPECT_EQ(legends, 1);
  frmMark* m = frmMark::open();
  EXPECT_EQ(m->Picture2.size(), 29u);
  EXPECT_EQ(m->Label1[57]->text().toStdString(), "LHR");
  test::expectTextsFit(m);
  EXPECT_EQ(m->Picture2[57]->toolTip().toStdString(), "基本設定で授業ありと設定した時限です");
  EXPECT_EQ(m->Label1[57]->toolTip().toStdString(), "基本設定でＬＨＲに設定した時限です");
  // The icon box shows its strip cell: the swap source's white disc in its middle.
  const QImage img = m->Picture2[9]->image();
  EXPECT_EQ(QColor(img.pixel(img.width() / 2, img.height() / 2)), QColor(255, 255, 255));
  EXPECT_EQ(QColor(img.pixel(2, 2)), QColor(128, 192, 255));
}

// Renders the window offscreen for a timetable read from a committed file and
// keeps the picture beside the test (tenall_window.png).
TEST_F(TenallWindowTest, ScreenshotOfAPlacedTimetable) {
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  gOpt.GUIDEMSG = 1;
  gOpt.JOHOV = 0;
  gOpt.OPTDBLV = 1;
  frmTenall2& w = *open();
  w.resize(1200, 640);
  QCoreApplication::processEvents();
  w.reDisp();
  w.Form_Paint();
  // Hover the second class's piece on Tuesday 3: its teacher's row fills the auxiliary strip.
  w.Pic1_MouseMove(0, 0, 9 * gTenall.Xdiff + 100, 2 * gTenall.Ydiff + 100);
  EXPECT_FALSE(w.Pic1->toolTip().isEmpty());
  EXPECT_NE(gTenall.iLastHojoRow, 0);
  QCoreApplication::processEvents();
  const QImage shot = w.grab().toImage();
  ASSERT_FALSE(shot.isNull());
  shot.save("tenall_window.png");
  const auto [colours, inked] = variety(shot);
  EXPECT_GT(colours, 8);
  EXPECT_GT(inked, 0.2);
  const auto [gridColours, gridInked] = variety(w.Pic1->image());
  EXPECT_GT(gridColours, 5);
  EXPECT_GT(gridInked, 0.3);
}

}  // namespace
}  // namespace hm
