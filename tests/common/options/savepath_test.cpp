// The backup folder's write test: it warns and keeps the path, never touches
// a file that is there and leaves nothing behind.
#include "common/options/savepath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/filedlg.h"
#include "platform/files.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

class SavePathTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    dir = fs::temp_directory_path() / ("hm_savepath_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir / "ro", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
    DataTest::TearDown();
  }
  std::vector<std::string> files() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }
  static constexpr const char* kWarn =
      "指定された保存先にはバックアップファイルを書き出せません。権限なども確認して保存できる先を設定して下さい。";
  fs::path dir;
};

TEST_F(SavePathTest, ACommittedPathIsStoredTrimmedTestedAndNothingIsLeftBehind) {
  const std::string path = (dir / "自動バックアップ.hme").string();
  // A file under the name an older test used survives.
  { std::ofstream(dir / "自動バックアップ.hmeaaaa") << "keep"; }
  EXPECT_EQ(sSavePathCommit("  " + path + " "), path);
  EXPECT_EQ(gOpt.SAVEPATH, path);
  EXPECT_EQ(get("OPTION", "SAVEPATH"), path);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(files(), std::vector<std::string>{"自動バックアップ.hmeaaaa"});

  // Emptying (or blanks) stores nothing and tests the path in force.
  for (const char* empty : {"", "   "}) {
    EXPECT_EQ(sSavePathCommit(empty), empty);
    EXPECT_EQ(get("OPTION", "SAVEPATH"), path);
    EXPECT_EQ(gOpt.SAVEPATH, path);
  }
  EXPECT_TRUE(dialogs.shown.empty());
  // The same path again is not new: no test.
  put("OPTION", "SAVEPATH", (dir / "none" / "x.hme").string());
  sSavePathCommit(path);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SavePathTest, AnUnwritableFolderWarnsAndKeepsThePath) {
  // A folder without write permission; root writes into any folder, so for
  // root a "folder" that is a file stands in.
  std::string path;
  if (::geteuid() == 0) {
    { std::ofstream(dir / "ro") << "a file"; }
  } else {
    fs::create_directories(dir / "ro");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
  }
  path = (dir / "ro" / "b.hme").string();
  dialogs.fileAnswers = {path};
  EXPECT_EQ(sSavePathBrowse("old.hme"), path);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, kWarn);
  EXPECT_EQ(dialogs.shown[1].title, "保存先指定エラー");
  EXPECT_EQ(dialogs.shown[1].icon, MsgIcon::Critical);
  EXPECT_EQ(get("OPTION", "SAVEPATH"), path);
  EXPECT_EQ(gOpt.SAVEPATH, path);
}

TEST_F(SavePathTest, TheTestFailsForAMissingFolderOrAFolderNamedAsTheFile) {
  put("OPTION", "SAVEPATH", (dir / "missing" / "b.hme").string());
  EXPECT_FALSE(filechk());
  put("OPTION", "SAVEPATH", dir.string());
  EXPECT_FALSE(filechk());
  EXPECT_EQ(dialogs.messages().size(), 2u);
  // A cancelled browse tests the path in force.
  dialogs.shown.clear();
  put("OPTION", "SAVEPATH", (dir / "ok.hme").string());
  EXPECT_EQ(sSavePathBrowse("ok.hme"), "ok.hme");
  EXPECT_EQ(dialogs.messages().size(), 0u);
  EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace hm
