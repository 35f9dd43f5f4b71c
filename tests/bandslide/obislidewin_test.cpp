// The band-slide windows as a user meets them: the settings typed box by
// box, the plan dragged and edited, the close question, and the whole slide
// from a timetable file to the saved, slid file.
#include "bandslide/obislidewin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "bandslide/core/obitool.h"
#include "bandslide/obiwin.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/hmeread.h"
#include "common/recent.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/manual_drag.h"
#include "tests/mainwin/when_shown.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/bandslide/obiwin_fixture.h"
#include "tests/platform/watched_dialogs.h"
#include "tests/platform_qt/texts_fit.h"
#include "views/lessons/jdetail.h"

namespace hm::obi {
namespace {

namespace fs = std::filesystem;

class ObiSlideWin : public ObiWinFixture {
protected:
  void SetUp() override {
    ObiWinFixture::SetUp();
    Main(golden());
  }
  static void type(frmMOption& w, QLineEdit* box, const char* text) {
    box->setText(QString::fromUtf8(text));
    w.boxEnter(box);
  }
  // A drag on one surface from one place to another, as the mouse does it.
  static void drag(frmsasikae& w, PictureBox* from, double x1, double y1, PictureBox* to, double x2, double y2) {
    w.surfaceDown(from, x1, y1);
    w.surfaceMove(from, 1);
    ASSERT_EQ(fDragSource(), from);
    w.surfaceDragOver(to, from);
    w.surfaceDragDrop(to, from, x2, y2);
    EXPECT_EQ(fDragSource(), nullptr);
  }
  static frmsasikae* openPlan() {
    mdi2010::instance()->menu("menuSASIKAE").Click();
    return qobject_cast<frmsasikae*>(fFormFind("frmsasikae"));
  }
};

TEST_F(ObiSlideWin, SettingsWindowTestsAndStoresEachBox) {
  mdi2010::instance()->menu("menuketuO").Click();
  auto* w = qobject_cast<frmMOption*>(fFormFind("frmMOption"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "帯スライドのオプション");
  EXPECT_NEAR(w->Width(), 4752, 15);
  EXPECT_NEAR(w->Height(), 5100, 15);
  test::expectTextsFit(w, "settings");
  EXPECT_EQ(w->n, 30);  // golden.hme: 5 days of 6 periods
  type(*w, w->Text1, "31");
  ASSERT_EQ(dlg.messages(), (std::vector<std::string>{"開始の番号は、帯の範囲内で指定してください"}));
  EXPECT_EQ(dlg.shown[0].title, "harumoai_OB");
  EXPECT_TRUE(w->failed);
  EXPECT_EQ(w->focusWidget(), w->Text1);
  EXPECT_EQ(w->Text1->selectedText(), QStringLiteral("31")) << "the refused text is selected, the next key replaces it";
  type(*w, w->Text1, "30");
  EXPECT_FALSE(w->failed);
  EXPECT_EQ(gObi.obi.Start, 30);
  type(*w, w->Text2[0], "１２");
  EXPECT_EQ(w->Text2[0]->text().toStdString(), "12");
  EXPECT_EQ(gObi.obi.Day, 12);
  EXPECT_EQ(GetSetting(kAppName, "OBI", "Day", ""), "12");
  type(*w, w->Text3[1], "月曜日");
  EXPECT_EQ(w->Text3[1]->text().toStdString(), "月");
  EXPECT_EQ(gObi.obi.FD[1], 1);
  type(*w, w->Text7[2], " 文化祭 ");
  EXPECT_EQ(gObi.obi.GJ[2], "文化祭");
  // Enter in the last event text moves on to スライド実行 without clicking it.
  w->Text7[2]->setFocus();
  w->Show();
  w->boxEnter(w->Text7[2]);
  EXPECT_EQ(w->focusWidget(), w->com2);
  EXPECT_FALSE(fFormFind("frmsasikae"));
  // Resizing in the normal state is undone.
  w->Move(0, 0, 6000, 6000);
  EXPECT_NEAR(w->Width(), 4752, 15);
}

TEST_F(ObiSlideWin, PlanWindowDragsPicksAndAsksOnClosing) {
  gObi.obi.FD[1] = 2;
  gObi.obi.FH[1] = 1;
  gObi.obi.FJ[1] = "朝会";
  gObi.obi.GD[1] = 5;
  gObi.obi.GJ[1] = "遠足";
  frmsasikae* w = openPlan();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->Caption(), "帯スライドの実行");
  test::expectTextsFit(w, "plan");
  const QImage shot = w->Picture1->grab().toImage();
  bool drawn = false;
  for (int y = 0; y < shot.height() && !drawn; y += 3)
    for (int x = 0; x < shot.width() && !drawn; x += 3) drawn = shot.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_TRUE(drawn);

  // Day 2 (with its fixed time) dragged onto day 5 (the event day).
  const ObiPlan before = w->plan;
  const double col = w->colPitch, row = w->rowPitch;
  drag(*w, w->PicY, col * 1.5, 10, w->PicY, col * 4.5, 10);
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(w->plan.kind[2][h], kObiEvent);
    EXPECT_EQ(w->plan.kind[5][h], before.kind[2][h]);
  }
  // A drop at the far right of the header, beyond the plan, changes nothing.
  const ObiPlan swapped = w->plan;
  drag(*w, w->PicY, col * 0.5, 10, w->PicY, w->PicY->Width() - 20, 10);
  EXPECT_EQ(w->plan.kind, swapped.kind);
  EXPECT_EQ(w->plan.srcDay, swapped.srcDay);
  // A header dropped on the grid changes nothing; a cell onto another swaps.
  drag(*w, w->PicJ, 10, row * 0.5, w->Picture1, col * 0.5, row * 2.5);
  EXPECT_EQ(w->plan.kind, swapped.kind);
  drag(*w, w->Picture1, col * 0.5, row * 0.5, w->Picture1, col * 0.5, row * 2.5);
  EXPECT_EQ(fObiCellBand(w->plan, 1, 3), fObiCellBand(swapped, 1, 1));

  // The picker on an emptied cell preselects 授業なし; band 7 makes it a
  // lesson slot; renumbering hands the bands out afresh.
  sObiCellSET(w->plan, 1, 2, 0);
  w->surfaceDown(w->Picture1, col * 0.5, row * 1.5);
  w->surfaceUp(w->Picture1, col * 0.5, row * 1.5);
  int preselected = -1;
  QTimer::singleShot(0, [&] {
    test::sWhenShown("frmDayHourSet", [&](Form& f) {
      auto& p = static_cast<frmDayHourSet&>(f);
      test::expectTextsFit(&p, "picker");
      preselected = p.ComboHH->currentIndex();
      EXPECT_EQ(p.ComboHH->count(), 31);
      p.ComboHH->setCurrentIndex(7);
      p.Command1_Click(1);
    });
  });
  dlg.msgAnswers = {MsgAnswer::No};
  w->Picture1_DblClick();
  EXPECT_EQ(preselected, 0);
  EXPECT_EQ(w->plan.kind[1][2], 1);
  EXPECT_EQ(fObiCellBand(w->plan, 1, 2), 7);
  EXPECT_EQ(dlg.messages().back(), "帯の番号をスタート番号から振りなおしますか？");
  QTimer::singleShot(0, [&] {
    test::sWhenShown("frmDayHourSet", [&](Form& f) {
      auto& p = static_cast<frmDayHourSet&>(f);
      p.ComboHH->setCurrentIndex(9);
      p.Command1_Click(1);
    });
  });
  dlg.msgAnswers = {MsgAnswer::Yes};
  w->Picture1_DblClick();
  EXPECT_EQ(fObiCellBand(w->plan, 1, 1), 1);
  EXPECT_EQ(fObiCellBand(w->plan, 1, 2), 2);
  // A fixed or event cell is refused.
  w->surfaceDown(w->Picture1, col * 1.5, row * 0.5);
  w->Picture1_DblClick();
  EXPECT_EQ(dlg.messages().back(), "固定の時間の設定済みです。ここでは変更できません");

  // The close box asks; Cancel keeps the plan, the next close asks again and
  // No closes without a change.
  const int16_t lessons = gData.JyugyoCnt;
  QPointer<frmsasikae> alive(w);
  dlg.msgAnswers = {MsgAnswer::Cancel};
  w->Unload();
  ASSERT_TRUE(alive);
  EXPECT_EQ(w->closeMode, 1);
  dlg.msgAnswers = {MsgAnswer::No};
  w->Unload();
  EXPECT_EQ(dlg.messages().back(), "帯スライド処理を行いますか");
  EXPECT_FALSE(fFormFind("frmsasikae"));
  EXPECT_EQ(gData.JyugyoCnt, lessons);
  EXPECT_EQ(gObi.EditState, 0);
}

TEST_F(ObiSlideWin, StartOutsideTheBandsIsSaidAndPlansFromOne) {
  gObi.obi.Start = 99;
  frmsasikae* w = openPlan();
  ASSERT_TRUE(w);
  EXPECT_EQ(dlg.messages(), (std::vector<std::string>{"開始の番号は、帯の範囲内で指定してください"}));
  EXPECT_EQ(fObiCellBand(w->plan, 1, 1), 1);
}

TEST_F(ObiSlideWin, SlideFromSettingsToTheSavedFile) {
  mdi2010* m = mdi2010::instance();
  m->menu("menuketuO").Click();
  auto* o = qobject_cast<frmMOption*>(fFormFind("frmMOption"));
  ASSERT_TRUE(o);
  type(*o, o->Text2[0], "4");
  type(*o, o->Text2[1], "7");
  type(*o, o->Text1, "3");
  type(*o, o->Text3[1], "火");
  type(*o, o->Text4[1], "2");
  type(*o, o->Text5[1], "朝会");
  EXPECT_TRUE(dlg.messages().empty());
  o->com2_Click();
  EXPECT_FALSE(fFormFind("frmMOption"));
  auto* w = qobject_cast<frmsasikae*>(fFormFind("frmsasikae"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->plan.D, 4);
  EXPECT_EQ(w->plan.H, 7);
  drag(*w, w->PicY, w->colPitch * 0.5, 10, w->PicY, w->colPitch * 3.5, 10);
  test::expectTextsFit(w, "4 x 7");
  EXPECT_FALSE(w->grab().toImage().isNull());

  // The pieces each lesson should have afterwards, read off the plan.
  const TimetableData& d = gData;
  const int16_t lessons = d.JyugyoCnt, classes = d.ClassCnt, teachers = d.TeachCnt;
  std::vector<int> want(lessons + 1, 0);
  for (int k = 1; k <= lessons; ++k) {
    const JyugyoRec& j = d.JyugyoTbl[k];
    for (int x = 1; x <= 4; ++x)
      for (int h = 1; h <= 7; ++h) {
        if (w->plan.kind[x][h] >= kObiFixed || fObiCellBand(w->plan, x, h) == 0) continue;
        for (int l = 1; l <= j.KomaCnt; ++l)
          if (j.Day[l] == w->plan.srcDay[x][h] && j.Period[l] == w->plan.srcPeriod[x][h]) ++want[k];
      }
    want[k] = std::min(want[k], 32);
  }
  const int16_t next = w->plan.nextObi;

  const std::string path = (dir / "slid.hme").string();
  dlg.msgAnswers = {MsgAnswer::OK};
  dlg.fileAnswers = {path};
  w->Command1_Click(0);
  EXPECT_FALSE(fFormFind("frmsasikae"));
  EXPECT_EQ(dlg.messages(),
            (std::vector<std::string>{"帯スライド処理を終了しました。続けてスライドしたデータの保存を行います。"}));
  EXPECT_EQ(gObi.obi.Start, next);
  EXPECT_EQ(GetSetting(kAppName, "OBI", "Start", ""), std::to_string(next));
  EXPECT_EQ(gObi.EditState, 2);
  EXPECT_EQ(m->Caption(), "ハルモのルカノ時間割  帯スライドツール slid.hme");
  EXPECT_FALSE(m->menu("menuSASIKAE").Enabled());
  ASSERT_TRUE(fs::exists(path));

  // The builder's reader sees the new week and the pieces.
  gEdition = Edition{};
  ASSERT_EQ(fDataLoad(path), 0);
  EXPECT_EQ(d.Nissuu, 4);
  EXPECT_EQ(d.Jigensuu, 7);
  EXPECT_EQ(d.JyugyoCnt, lessons + classes + teachers);
  for (int k = 1; k <= lessons; ++k) EXPECT_EQ(d.JyugyoTbl[k].KomaCnt, want[k]) << k;
  for (int k = lessons + 1; k <= d.JyugyoCnt; ++k) {
    EXPECT_EQ(d.JyugyoTbl[k].KomaCnt, 1);
    EXPECT_EQ(d.JyugyoTbl[k].Stat[1], 20);
  }
  for (int x = 0; x <= kMaxDays; ++x)
    for (int h = 0; h <= kMaxPeriods; ++h) EXPECT_LE(d.SchoolGrid.at(x, h), 99);
}

}  // namespace
}  // namespace hm::obi
namespace hm::obi {
namespace {

// The settings window opens with the focus on the days box, and Tab goes
// the way Enter does: box by box, then スライド実行 and 閉じる. The first key
// typed goes into the box, and Return tests and stores it.
TEST_F(ObiSlideWin, SettingsWindowOpensAtTheDaysBoxAndTabsAsEnterGoes) {
  mdi2010* m = mdi2010::instance();
  m->show();
  m->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m));
  m->menu("menuketuO").Click();
  auto* w = qobject_cast<frmMOption*>(fFormFind("frmMOption"));
  ASSERT_TRUE(w);
  ASSERT_EQ(QApplication::focusWidget(), w->Text2[0]);
  std::vector<QWidget*> want = {w->Text2[0], w->Text2[1], w->Text1};
  for (int i = 1; i <= 6; ++i) want.insert(want.end(), {w->Text3[i], w->Text4[i], w->Text5[i]});
  want.insert(want.end(), {w->Text6[1], w->Text7[1], w->Text6[2], w->Text7[2], w->com2, w->Command1});
  for (std::size_t i = 1; i < want.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), want[i]) << "Tab " << i;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->Text2[0]) << "round to the days box";
  w->Text2[0]->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), "7");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(gObi.obi.Day, 7);
  EXPECT_EQ(QApplication::focusWidget(), w->Text2[1]);
}

}  // namespace
}  // namespace hm::obi
namespace hm::obi {
namespace {

// The slide yields while it appends records: each command that would replace,
// save or end the timetable or change the slide's settings, chosen then, says
// the busy message and does nothing; the slide ends on its own timetable and
// saves it as usual. (The close box's close waits for the slide instead:
// ACloseAskedDuringTheSlideAsksOnceTheSlidFileIsWritten.)
TEST_F(ObiSlideWin, CommandsChosenDuringTheSlideAreRefused) {
  mdi2010* m = mdi2010::instance();
  fRecentPush(kAppName, golden(), 12);
  m->subRecentLoad();
  ASSERT_NE(m->menus().array("menuRecent")->item(1), nullptr);
  frmsasikae* w = openPlan();
  ASSERT_TRUE(w);
  const std::string path = (dir / "slid.hme").string();
  const std::string caption = m->Caption();
  struct Road {
    const char* name;
    std::function<void()> act;
  };
  auto choose = [](MenuItem& item) {
    item.setEnabled(true);
    item.action()->trigger();
  };
  const std::vector<Road> roads = {
      {"開く", [&] { choose(m->menu("menuOpen")); }},
      {"最近のファイル", [&] { choose(*m->menus().array("menuRecent")->item(1)); }},
      {"名前を付けて保存", [&] { choose(m->menu("menuSaveAs")); }},
      {"帯スライドの設定", [&] { choose(m->menu("menuketuO")); }},
      {"終了", [&] { choose(m->menu("menuEnd")); }},
  };
  bool done = false;
  setDoEventsHook([&] {
    sMessageLoopTurn();
    if (done || !gObi.sliding) return;
    done = true;
    for (const Road& r : roads) {
      SCOPED_TRACE(r.name);
      dlg.shown.clear();
      r.act();
      EXPECT_EQ(dlg.messages(), std::vector<std::string>{"駒入れの作業中は他の操作を行わないでください"});
      EXPECT_EQ(dlg.fileAnswers.size(), 1u) << "no file dialog";
      EXPECT_TRUE(m->isVisible());
      EXPECT_EQ(m->Caption(), caption);
      EXPECT_FALSE(fFormFind("frmMOption"));
    }
    dlg.shown.clear();
  });
  dlg.msgAnswers = {MsgAnswer::OK};
  dlg.fileAnswers = {path};
  w->Command1_Click(0);
  setDoEventsHook([] { sMessageLoopTurn(); });
  EXPECT_TRUE(done) << "the slide never yielded";
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(m->Caption(), "ハルモのルカノ時間割  帯スライドツール slid.hme");
}

// The slide refuses what would change the tables, not what only shows them:
// a class detail line's double click, Return or Space brings its record up
// in the view-only lesson table, with no busy message.
TEST_F(ObiSlideWin, ADetailLineShowsItsLessonDuringTheSlide) {
  mdi2010* m = mdi2010::instance();
  frmsasikae* w = openPlan();
  ASSERT_TRUE(w);
  m->menu("menuCJyugyo").Click();
  callForms("frmClassJA", "Picture1_DblClick", {int32_t{1}});
  auto* detail = static_cast<JDetailWindow*>(fFormFind("frmClassJS"));
  ASSERT_TRUE(detail);
  ASSERT_GE(detail->grdJyu->Rows(), 2);
  const std::vector<std::pair<const char*, int>> roads = {{"double click", 0}, {"Return", 13}, {"Space", 32}};
  bool done = false;
  setDoEventsHook([&] {
    sMessageLoopTurn();
    if (done || !gObi.sliding) return;
    done = true;
    for (const auto& [name, key] : roads) {
      SCOPED_TRACE(name);
      if (Form* t = fFormFind("frmJyugyo")) t->Unload();
      if (Form* t = fFormFind("frmSJyugyo")) t->Unload();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      dlg.shown.clear();
      detail->grdJyu->setRow(1);
      detail->grdJyu->setCol(0);
      if (key == 0) {
        detail->grdJyu_DblClick();
      } else {
        int k = key;
        detail->grdJyu_KeyPress(k);
      }
      EXPECT_EQ(dlg.messages(), std::vector<std::string>{});
      EXPECT_TRUE(fFormFind("frmJyugyo") || fFormFind("frmSJyugyo")) << "the line's record comes up";
    }
    dlg.shown.clear();
  });
  dlg.fileAnswers = {(dir / "slid.hme").string()};
  w->Command1_Click(0);
  setDoEventsHook([] { sMessageLoopTurn(); });
  EXPECT_TRUE(done) << "the slide never yielded";
}

}  // namespace
}  // namespace hm::obi

namespace hm::obi {
namespace {

// 帯スライドの実行と保存 with the main close batched after the file name: the
// slid file is written first and the question comes after it, with the file
// named by the name written, as the status window names it then. The
// dialog's キャンセル keeps the loaded file's name: the proposed name is the
// file's only once it is written.
struct SaveCloseCase {
  const char* name;
  bool given;
  const char* dataName;
};
void PrintTo(const SaveCloseCase& c, std::ostream* os) { *os << c.name; }

class ObiSlideSaveClose : public ObiSlideWin, public ::testing::WithParamInterface<SaveCloseCase> {};

TEST_P(ObiSlideSaveClose, TheSlidFileIsWrittenBeforeABatchedCloseAsks) {
  const SaveCloseCase& c = GetParam();
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m && m->windowHandle());
  frmsasikae* w = openPlan();
  ASSERT_TRUE(w);
  const std::string slid = (dir / "s.hme").string();
  const std::string loaded = gData.DataFile;
  test::WatchedDialogs watched;
  ScopedDialogService scope(&watched);
  std::vector<std::string> seen;
  watched.at = [&](const std::string& what) {
    if (what == "the save dialog") test::windowSystemClose(m);
    if (what == "現在の編集内容をファイルに保存しますか") {
      auto* status = qobject_cast<frmAutoReportObi*>(fFormFind("frmAutoReport"));
      seen.push_back(std::string(fs::exists(slid) ? "written" : "absent") + ", named " + gData.DataName +
                     ", the status: " + (status ? status->Label1[0]->text().toStdString() : "not open"));
    }
  };
  watched.msgAnswers = {MsgAnswer::OK, MsgAnswer::Cancel};
  watched.fileAnswers = {c.given ? slid : std::string()};
  w->Command1_Click(0);
  ASSERT_TRUE(test::settle([&] { return !seen.empty(); })) << "the close asks";
  EXPECT_EQ(seen, std::vector<std::string>{std::string(c.given ? "written" : "absent") + ", named " + c.dataName +
                                           ", the status: ファイル名：" + (c.given ? slid : loaded)});
  EXPECT_EQ(gData.DataName, c.dataName);
  ASSERT_FALSE(watched.fileRequests.empty());
  EXPECT_EQ(watched.fileRequests[0].fileName, "帯スライド処理後.hme") << "the slid timetable's own name is offered";
  EXPECT_TRUE(m->isVisible()) << "キャンセル keeps the program";
}

// The main close typed right after 帯スライドの実行と保存's press reaches the
// tool while the slide runs: it waits for the slide and its save, and asks
// once the slid file is written.
TEST_F(ObiSlideWin, ACloseAskedDuringTheSlideAsksOnceTheSlidFileIsWritten) {
  mdi2010* m = mdi2010::instance();
  ASSERT_TRUE(m && m->windowHandle());
  frmsasikae* w = openPlan();
  ASSERT_TRUE(w);
  const std::string slid = (dir / "s.hme").string();
  test::WatchedDialogs watched;
  ScopedDialogService scope(&watched);
  std::vector<std::string> seen;
  watched.at = [&](const std::string& what) {
    if (what == "現在の編集内容をファイルに保存しますか") seen.push_back(fs::exists(slid) ? "written" : "absent");
  };
  watched.msgAnswers = {MsgAnswer::OK, MsgAnswer::Cancel};
  watched.fileAnswers = {slid};
  bool closed = false;
  setDoEventsHook([&] {
    if (!closed && gObi.sliding) {
      closed = true;
      test::windowSystemClose(m);
    }
    sMessageLoopTurn();
  });
  w->Command1_Click(0);
  setDoEventsHook([] { sMessageLoopTurn(); });
  ASSERT_TRUE(closed) << "the slide never yielded";
  ASSERT_TRUE(test::settle([&] { return !seen.empty(); })) << "the close was dropped";
  EXPECT_EQ(seen, std::vector<std::string>{"written"});
  EXPECT_TRUE(m->isVisible()) << "キャンセル keeps the program";
}

const SaveCloseCase kSaveCloseCases[] = {{"FileGiven", true, "s.hme"}, {"DialogCancelled", false, "golden.hme"}};
INSTANTIATE_TEST_SUITE_P(Roads, ObiSlideSaveClose, ::testing::ValuesIn(kSaveCloseCases),
                         [](const ::testing::TestParamInfo<SaveCloseCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace hm::obi
