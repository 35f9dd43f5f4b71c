// Start-up of the program, the start-up dialog and the status window.
#include <QComboBox>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "common/datainit.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "mainwin/formopen.h"
#include "mainwin/frmautoreport.h"
#include "mainwin/frmkidoucs.h"
#include "mainwin/mainstart.h"
#include "platform/files.h"
#include "tests/common/school_builder.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform/own_temp.h"
#include "tests/platform_qt/start_close.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::test {
namespace {

class Start : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    settings.write(kAppName, "USER", "AplPath", dir.string());
  }
  void TearDown() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    WindowTest::TearDown();
  }
  // A small timetable saved at dir/name; the data are emptied again.
  std::string savedTimetable(const std::string& name) {
    SchoolBuilder b(5, 6);
    const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
    b.addLesson(c, r, l, t, {1, 1});
    sKomaGridSET();
    const std::string path = (dir / name).string();
    EXPECT_EQ(fDataSave(path), 0);
    sDataInit();
    gData = TimetableData{};
    return path;
  }
  bool start(const std::string& commandLine) {
    const bool goOn = sMainStart(commandLine);
    main = mdi2018::instance();
    return goOn;
  }
  frmKidouCS* kidou() { return static_cast<frmKidouCS*>(fFormFind("frmKidouCS")); }

  const OwnTempDir tmp{fRunningTestName()};  // one folder per test: the tests may run in parallel processes
  const std::filesystem::path& dir = tmp.path();
};

TEST_F(Start, QuotedPathOpensTheFileWithStatusAndRecentEntry) {
  const std::string path = savedTimetable("学校 A.hme");
  dialogs.shown.clear();
  ASSERT_TRUE(start("\"" + path + "\""));
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 2018 Pro 学校 A.hme");
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_EQ(gData.ClassCnt, 1);
  EXPECT_EQ(GetSetting(kAppName, "Recent", "1"), path);
  EXPECT_TRUE(main->menu("menuSettei").Enabled());
  EXPECT_TRUE(isLoaded("frmAutoReport"));
  EXPECT_FALSE(isLoaded("frmKidouCS"));
  EXPECT_EQ(hourglassDepth(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  auto* report = static_cast<frmAutoReport*>(fFormFind("frmAutoReport"));
  // A path too long for the line shows its start and its end, and whole as the tooltip.
  const std::string line = "ファイル名：" + dir.string() + "/学校 A.hme";
  const QString shown = report->Label1[0]->text();
  EXPECT_TRUE(shown.startsWith(QString::fromUtf8("ファイル名：/")) && shown.endsWith(QString::fromUtf8("学校 A.hme")))
      << shown.toStdString();
  EXPECT_EQ(report->Label1[0]->toolTip().toStdString(), shown.toStdString() == line ? "" : line);
  expectTextsFit(report, "with a file");
}

TEST_F(Start, BrokenFileLeavesAnErrorCaptionAndNoFile) {
  const std::string path = (dir / "壊れた.hme").string();
  std::ofstream(path) << "not a timetable\r\n";
  ASSERT_TRUE(start(path));
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 2018 Pro 壊れた.hme（エラー）");
  EXPECT_EQ(gData.DataFile, "");
  EXPECT_EQ(gData.DataName, "");
  EXPECT_EQ(gData.AppState, kAppNoData);
  EXPECT_FALSE(dialogs.shown.empty());  // the reader's own message
  EXPECT_FALSE(isLoaded("frmKidouCS"));
}

TEST_F(Start, MissingFileIsIgnoredSilently) {
  ASSERT_TRUE(start((dir / "ない.hme").string()));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(gData.AppState, kAppNoData);
  EXPECT_FALSE(isLoaded("frmKidouCS"));
  EXPECT_FALSE(main->menu("menuSettei").Enabled());
  EXPECT_EQ(hourglassDepth(), 0);
}

TEST_F(Start, AutoBackupFileWarnsAndAsksForANewName) {
  const std::string path = savedTimetable("自動バックアップ.hme");
  dialogs.shown.clear();
  ASSERT_TRUE(start(path));
  ASSERT_GE(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "自動バックアップファイルを開きました。名前を変えて保存して下さい");
  EXPECT_EQ(dialogs.shown[0].title, "保存して下さい");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(dialogs.shown[1].kind, "file");
}

TEST_F(Start, OlderFormatFileIsRenamedAndMarkedChanged) {
  const std::string src = std::string(HM_TEST_DATA) + "/old_small.hmd";
  if (!std::filesystem::exists(src)) GTEST_SKIP() << "no older-format sample";
  const std::string path = (dir / "旧.hmd").string();
  std::filesystem::copy_file(src, path);
  ASSERT_TRUE(start(path));
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 2018 Pro 旧.hme");
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gData.DataFile, path);
  EXPECT_EQ(dialogs.messages().back(), "このデータを新たに保存する際には、新しいファイル形式で保存されます。");
}

// The command line and the start-up dialog's previous file rename an
// older-format file as 開く does: only the extension changes. Where the new
// name is another timetable's, the first 上書き保存 offers it through
// 名前を付けて保存 instead of writing over that file.
TEST_F(Start, OlderFormatNameKeepsAllButItsExtensionAndIsNotSavedOverAnotherFile) {
  const std::string src = std::string(HM_TEST_DATA) + "/old_small.hmd";
  const std::string taken = savedTimetable("school.v2.hme");
  std::string takenBytes;
  ASSERT_EQ(fReadBytes(taken, takenBytes), 0);
  const std::string old = (dir / "school.v2.old").string();
  std::filesystem::copy_file(src, old);
  for (const bool fromDialog : {false, true}) {
    SCOPED_TRACE(fromDialog ? "start-up dialog" : "command line");
    if (fromDialog) {
      settings.write(kAppName, "USER", "LastFile", old);
      ASSERT_TRUE(start(""));
      ASSERT_NE(kidou(), nullptr);
      kidou()->Command1_Click(1);
      flushDeletes();
    } else {
      ASSERT_TRUE(start(old));
    }
    EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 2018 Pro school.v2.hme");
    EXPECT_EQ(gData.DataChanged, 1);
    dialogs.fileAnswers = {""};
    main->menuSave_Click();
    ASSERT_FALSE(dialogs.fileRequests.empty());
    EXPECT_TRUE(dialogs.fileRequests.back().save);
    EXPECT_EQ(dialogs.fileRequests.back().fileName, "school.v2.hme");
    EXPECT_EQ(dialogs.fileRequests.back().initialDir, dir.string() + "/");
    EXPECT_TRUE(dialogs.fileRequests.back().overwritePrompt);
    std::string now;
    ASSERT_EQ(fReadBytes(taken, now), 0);
    EXPECT_EQ(now, takenBytes);
    EXPECT_EQ(gData.DataChanged, 1);
    closeAll();
    resetGlobals();
    dialogs.fileRequests.clear();
  }
}

TEST_F(Start, WithoutAPathTheStartUpDialogOffersTheWays) {
  ASSERT_TRUE(start(""));
  frmKidouCS* k = kidou();
  ASSERT_NE(k, nullptr);
  EXPECT_FALSE(k->Combo1->isVisibleTo(k));  // no recent files
  EXPECT_FALSE(k->Command1[1]->isEnabled());  // no previous file
  EXPECT_EQ(k->Command1[0]->text().toStdString(), "新規時間割の作成");
  expectTextsFit(k, "no recent files");
  EXPECT_EQ(gData.AppState, kAppNoData);
  EXPECT_EQ(hourglassDepth(), 0);
  k->Command1_Click(3);
  flushDeletes();
  EXPECT_EQ(kidou(), nullptr);
  EXPECT_EQ(hourglassDepth(), 0);
}

// The user closes the program as it starts with no file: the window
// system's close, once or twice, queued as the main window first shows,
// before it was ever active, or as the start-up window comes. The close runs
// as it does later (it writes the window's rectangle) and the start ends the
// program, with no start-up window coming after it; or the start goes on with
// both windows up: never a program left with no window, nor one whose
// start-up window's 閉じる leaves it running with none. The start-up window
// comes once the main window is active.
class StartClose : public Start, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(StartClose, EndsTheProgramOrLeavesItsStartUpWindowUp) {
  const auto [shown, closes] = GetParam();
  test::StartClose close(shown, closes);
  const bool goesOn = start("");
  ASSERT_TRUE(main);
  frmKidouCS* k = kidou();
  if (close.reached() > 0) {
    EXPECT_FALSE(goesOn) << "the start goes on after the main window's close";
    EXPECT_FALSE(main->isLoaded() || main->isVisible()) << "the main window's close did not run";
    EXPECT_NE(GetSetting(kAppName, "Rect", "state", ""), "") << "the close did not write the window's rectangle";
  } else {
    EXPECT_TRUE(goesOn);
    EXPECT_TRUE(main->isVisible() && k && k->isVisible()) << "the start goes on without its windows";
  }
  if (std::string(shown) == "frmKidouCS") {
    // Shown over a main window not active yet, it comes behind it as the
    // manager activates that.
    EXPECT_TRUE(close.shownOverActive()) << "the start-up window came before the main window was active";
  } else {
    EXPECT_GT(close.reached(), 0) << "the close came after the start";
    EXPECT_FALSE(close.reachedActive()) << "the close reached the main window once it was active";
    EXPECT_FALSE(k && k->isVisible()) << "a start-up window came after the close";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, StartClose,
                         ::testing::Combine(::testing::Values("mdi2018", "frmKidouCS"), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param));
                         });

TEST_F(Start, PreviousFileFromTheDialog) {
  const std::string path = savedTimetable("前回.hme");
  settings.write(kAppName, "USER", "LastFile", path);
  ASSERT_TRUE(start(""));
  frmKidouCS* k = kidou();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->Command1[1]->isEnabled());
  EXPECT_EQ(k->Command1[1]->toolTip().toStdString(), path + "を開きます");
  k->Command1_Click(1);
  flushDeletes();
  EXPECT_EQ(kidou(), nullptr);
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 2018 Pro 前回.hme");
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_TRUE(isLoaded("frmAutoReport"));
}

// The overview that opens with the file raises its first tip box while it
// loads; the status window behind the box already shows the file's counts.
TEST_F(Start, PreviousFileShowsItsPieceCountsWhileTheOverviewTipIsUp) {
  const std::string path = savedTimetable("前回.hme");
  settings.write(kAppName, "USER", "LastFile", path);
  settings.write(kAppName, "OPTION", "AIRENDO", "1");
  // The stand-in overview notes the status line at its load, where the real
  // one shows its tip; the other tests of the program open no overview.
  struct Unregister {
    ~Unregister() { setFormFactory("frmTenall2", nullptr); }
  } unregister;
  static std::string whileTipUp;
  whileTipUp.clear();
  struct Overview : Form {
    Overview() : Form("frmTenall2") {
      if (auto* r = static_cast<frmAutoReport*>(fFormFind("frmAutoReport")))
        whileTipUp = r->Label3[0]->text().toStdString();
    }
  };
  setFormFactory("frmTenall2", [] { return static_cast<Form*>(new Overview); });
  ASSERT_TRUE(start(""));
  ASSERT_EQ(gOpt.AIRENDO, 1);
  kidou()->Command1_Click(1);
  ASSERT_TRUE(isLoaded("frmTenall2"));
  EXPECT_EQ(whileTipUp, "授業駒数: 2　(残り駒 2)");
  auto* report = static_cast<frmAutoReport*>(fFormFind("frmAutoReport"));
  EXPECT_EQ(report->Label3[0]->text().toStdString(), "授業駒数: 2　(残り駒 2)");
}

TEST_F(Start, RecentListEntryOpensAndTheFirstEntryDoesNothing) {
  const std::string path = savedTimetable("履歴.hme");
  settings.write(kAppName, "Recent", "Num", "1");
  settings.write(kAppName, "Recent", "1", path);
  ASSERT_TRUE(start(""));
  frmKidouCS* k = kidou();
  ASSERT_TRUE(k->Combo1->isVisibleTo(k));
  ASSERT_EQ(k->Combo1->count(), 2);
  EXPECT_EQ(k->Combo1->itemText(0).toStdString(), "以前の時間割ファイルを指定");
  expectTextsFit(k, "recent files");
  EXPECT_EQ(gData.AppState, kAppNoData);  // filling the list opened nothing
  k->Combo1->setCurrentIndex(1);
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_EQ(gRecent.LastFile, path);
  k->Timer2.fire();
  flushDeletes();
  EXPECT_EQ(kidou(), nullptr);
}

TEST_F(Start, MissingPreviousFileAsksToChooseOne) {
  settings.write(kAppName, "USER", "LastFile", (dir / "消えた.hme").string());
  ASSERT_TRUE(start(""));
  kidou()->Command1_Click(1);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"ファイルを指定して開いて下さい"});
  EXPECT_EQ(gData.AppState, kAppNoData);
}

TEST_F(Start, BeginnerGuideShowsTwoMessagesAtTheDialog) {
  settings.write(kAppName, "OPTION", "GUIDEMSGB", "1");
  ASSERT_TRUE(start(""));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].title, "ガイドメッセージ(続きあり)");
  EXPECT_EQ(dialogs.shown[1].title, "ガイドメッセージ");
  EXPECT_EQ(gUi.GuideCnt, 0);
}

TEST_F(Start, HeartbeatCountsWhileHiddenAndRepaintsWhenShown) {
  makeMain().show();
  auto* report = static_cast<frmAutoReport*>(sFormOpen("frmAutoReport"));
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->Label2[0]->text().toStdString(), "　基本設定：未設定 [ファイル]-[新規]で設定");
  expectTextsFit(report, "no file");
  report->Hide();
  gData.Nissuu = 5;
  gData.Jigensuu = 6;
  report->Timer1.fire();
  EXPECT_EQ(gStatus.RunTickCount, 1);
  EXPECT_EQ(report->Label2[0]->text().toStdString(), "　基本設定：未設定 [ファイル]-[新規]で設定");
  report->Show();
  report->Timer1.fire();
  EXPECT_EQ(gStatus.RunTickCount, 2);
  EXPECT_EQ(report->Label2[0]->text().toStdString(), "　基本設定：　5日　×6時限");
  gData.BusyState = kBusyRun;
  gData.Nissuu = 6;
  report->Timer1.fire();
  EXPECT_EQ(gStatus.SearchTickCount, 3);
  EXPECT_EQ(report->Label2[0]->text().toStdString(), "　基本設定：　5日　×6時限");
}

// The mask line names every mask that is on, whole, whichever are on.
TEST_F(Start, StatusWindowShowsEveryMaskLineWhole) {
  makeMain().show();
  auto* report = static_cast<frmAutoReport*>(sFormOpen("frmAutoReport"));
  ASSERT_NE(report, nullptr);
  struct Masks {
    int proposal, teacher, cls, subject;
  };
  for (const Masks m : {Masks{0, 0, 0, 0}, Masks{0, 1, 1, 0}, Masks{1, 1, 0, 1}, Masks{1, 1, 1, 1}}) {
    gOpt.OptMaskGrid.at(0, 0) = static_cast<int16_t>(m.proposal);
    gOpt.OPTMASKT = static_cast<int16_t>(m.teacher);
    gOpt.OPTMASKC = static_cast<int16_t>(m.cls);
    gOpt.OPTMASKL = static_cast<int16_t>(m.subject);
    report->Form_Paint();
    const std::string state = "masks " + std::to_string(m.proposal) + std::to_string(m.teacher) +
                              std::to_string(m.cls) + std::to_string(m.subject);
    expectTextsFit(report, state);
    if (m.proposal && m.cls && m.subject) {
      EXPECT_EQ(report->Label2[6]->text().toStdString(),
                "マスク設定：　提案マスクと先生マスクと\n科目マスクとクラスマスクが有効");
    }
  }
}

TEST_F(Start, HeartbeatEnablesTheMainWindowAfterTheProposalWindow) {
  mdi2018& w = makeMain();
  w.show();
  sFormOpen("frmAutoReport");
  auto* report = static_cast<frmAutoReport*>(fFormFind("frmAutoReport"));
  w.setEnabled(false);
  gStatus.TeianState = 1;
  report->Timer1.fire();
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(gStatus.TeianState, 0);
}

}  // namespace
}  // namespace hm::test
