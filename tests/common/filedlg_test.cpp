/*
 * Checks how a path is split into folder and name, and what fFileDlg returns and leaves in gDlg
 * after a choice, a cancel or an unknown mode. Scripted dialogs stand in for the user.
 */
#include "common/filedlg.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class FileDlg : public DataTest {};

TEST_F(FileDlg, PathDivideKeepsTheSeparatorOnTheFolder) {
  const std::string cur = fWithSep(fCurDir());
  struct Case {
    const char* path;
    std::string folder;
    const char* name;
  };
  // A backslash, a slash or a drive colon ends the folder and stays on it. A bare name gets the
  // current folder, and blanks around it are dropped, so " ab " gives "ab".
  const Case cases[] = {
      {"C:\\data\\a.hme", "C:\\data\\", "a.hme"},
      {"C:a.hme", "C:", "a.hme"},
      {"x/y.txt", "x/", "y.txt"},
      {"/home/u/時間割.hme", "/home/u/", "時間割.hme"},
      {"a.hme", cur, "a.hme"},
      {" ab ", cur, "ab"},
      {"ab", cur, "ab"},
  };
  for (const Case& c : cases) {
    std::string folder, name;
    sPathDivide(c.path, folder, name);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

TEST_F(FileDlg, UnknownModeShowsNoDialog) {
  std::string name = "a.hme";
  EXPECT_EQ(fFileDlg(5, name), "");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileDlg, CancelKeepsTheNameAndTakesTheCurrentFolder) {
  // No file answer is queued, which the scripted dialog treats as a cancel.
  EXPECT_EQ(fFileDlg(-2, "a.hme"), "");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "出力先のファイル名を指定");
  EXPECT_EQ(dialogs.shown[0].text, "a.hme");
  EXPECT_EQ(gDlg.DlgName, "a.hme");
  // After a cancel the folder is fCurDir() as it stands, without the separator that fWithSep would
  // add.
  EXPECT_EQ(gDlg.DlgFolder, fCurDir());
}

TEST_F(FileDlg, ChoiceIsSplitIntoFolderAndName) {
  dialogs.fileAnswers.push_back("/tmp/時間割/2024.hmd");
  EXPECT_EQ(fFileDlg(3, ""), "/tmp/時間割/2024.hmd");
  EXPECT_EQ(dialogs.shown[0].title, "時間割データファイル名を指定（入力）");
  EXPECT_EQ(gDlg.DlgFolder, "/tmp/時間割/");
  EXPECT_EQ(gDlg.DlgName, "2024.hmd");
}

}  // namespace
}  // namespace hm
