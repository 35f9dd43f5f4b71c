/*
 * Runs sAutoBackup on files in the test's own folder and checks the bytes written, the captions it
 * announces and the dialogs it raises. The fixture collects the captions through a hook, so a
 * refused backup can be told from one that ran: it leaves both the file and the caption list
 * untouched. The target comes from the OPTION/SAVEPATH setting, and the tests look for backup.hme
 * unless they change or delete that setting.
 */
#include "common/autobackup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/hmeread.h"
#include "common/runui.h"
#include "platform/files.h"
#include "tests/common/hme_fixture.h"

namespace hm {
namespace {

class AutoBackup : public HmeTest {
protected:
  void SetUp() override {
    HmeTest::SetUp();
    // The hook holds a pointer to this fixture, so TearDown has to remove it before the captions
    // vector is gone.
    setAutoBackupCaptionHook([this](const std::string& c) { captions.push_back(c); });
  }
  void TearDown() override {
    setAutoBackupCaptionHook(nullptr);
    HmeTest::TearDown();
  }
  std::vector<std::string> captions;
};

TEST_F(AutoBackup, WritesTheFileLayoutAndLeavesTheSaveStateAlone) {
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  // Marks the data as changed and renames the file, so a backup that reset either one as an
  // ordinary save might would show up below.
  gData.DataChanged = 1;
  gData.DataFile = "/somewhere/current.hme";
  sAutoBackup();
  EXPECT_EQ(bytesOf(path("backup.hme")), bytesOf(goldenPath()));
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gData.DataFile, "/somewhere/current.hme");
  EXPECT_EQ(captions, (std::vector<std::string>{"自動バックアップ中", "ファイル(&F)"}));
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AutoBackup, ReleaseAllSetIsWrittenAsItStandsWithoutAMessage) {
  gOpt.gstrOptReg = "4";
  sAutoBackup();
  EXPECT_TRUE(fFileExists(path("backup.hme")));
  EXPECT_EQ(gOpt.gstrOptReg, "4");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(AutoBackup, NothingIsWrittenWhileBusy) {
  gData.BusyState = kBusyRun;
  sAutoBackup();
  // Back to idle, so that only the RunActiveScope can be what turns the second call away.
  gData.BusyState = kBusyIdle;
  {
    // A run's last phases, after its progress window has closed (印刷設定 asks
    // for a backup as it opens, and it can be chosen then).
    RunActiveScope run;
    sAutoBackup();
  }
  EXPECT_FALSE(fFileExists(path("backup.hme")));
  EXPECT_TRUE(captions.empty());
}

// A timer tick while the reader's failure message is open: the data are
// emptied by then and must not replace the backup.
class BackupDuringMessage : public ScriptedDialogs {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    sAutoBackup();
    return ScriptedDialogs::msgBox(req);
  }
};

TEST_F(AutoBackup, NothingIsWrittenWhileAFileIsBeingRead) {
  writeBytes(path("backup.hme"), "previous");
  writeBytes(path("cut.hme"), bytesOf(goldenPath()).substr(0, 4000));
  BackupDuringMessage tick;
  // From here the reader's error message goes to tick, which attempts a backup before it answers.
  ScopedDialogService scope(&tick);
  EXPECT_EQ(fDataLoad(path("cut.hme")), kErrPastEnd);
  EXPECT_EQ(bytesOf(path("backup.hme")), "previous");
}

TEST_F(AutoBackup, FailureShowsBothLinesAndEndsTheBackup) {
  // The folder "gone" does not exist, which makes the write fail.
  put("OPTION", "SAVEPATH", path("gone/backup.hme"));
  sAutoBackup();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "自動バックアップのエラー");
  EXPECT_EQ(dialogs.shown[0].text,
            "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。\r"
            "自動バックアップ先をオプションの「表示＆その他オプション」で指定しなおして下さい。");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
  // A failed backup must still end its busy state and put the menu caption back.
  EXPECT_FALSE(fAutoBackupBusy());
  EXPECT_EQ(captions.back(), "ファイル(&F)");
}

TEST_F(AutoBackup, DefaultPathIsInTheApplicationFolder) {
  DeleteSetting(kAppName, "OPTION", "SAVEPATH");
  EXPECT_EQ(fAutoBackupPath(), "./自動バックアップ.hme");
  put("USER", "AplPath", dir_ + "/");
  EXPECT_EQ(fAutoBackupPath(), dir_ + "/自動バックアップ.hme");
  sAutoBackup();
  EXPECT_TRUE(fFileExists(dir_ + "/自動バックアップ.hme"));
}

}  // namespace
}  // namespace hm
