#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <filesystem>

#include "bandslide/core/obitool.h"
#include "bandslide/obiwin.h"
#include "common/globals.h"
#include "common/recent.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/bandslide/obiwin_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::obi {
namespace {

namespace fs = std::filesystem;

class ObiWin : public ObiWinFixture {};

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

}  // namespace
}  // namespace hm::obi
