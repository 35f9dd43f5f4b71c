// The File menu: open, save, save as, the recent list, the auto-backup
// interval, and what happens to unsaved edits when a save is not made.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/datainit.h"
#include "common/filecmd.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/seigen.h"
#include "common/startup.h"
#include "tests/common/school_builder.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform/own_temp.h"
#include "tests/platform/watched_dialogs.h"

namespace hm::test {
namespace {

std::string get(const std::string& section, const std::string& key) {
  return GetSetting(kAppName, section, key, "<none>");
}

class FileCmd : public WindowTest {
protected:
  // A one-lesson timetable in memory, loaded state.
  void smallTimetable(int16_t lessonDay = 1) {
    SchoolBuilder b(5, 6);
    const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
    const int16_t j = b.addLesson(c, r, l, t, {1, 1});
    SchoolBuilder::placeJ(j, 1, lessonDay, 2);
    sKomaGridSET();
    gData.AppState = kAppLoaded;
  }
  std::string saved(const std::string& name, int16_t lessonDay = 1) {
    smallTimetable(lessonDay);
    const std::string path = (dir / name).string();
    EXPECT_EQ(fDataSave(path), 0);
    return path;
  }
  std::string text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const OwnTempDir tmp{fRunningTestName()};  // one folder per test: the tests may run in parallel processes
  const std::filesystem::path& dir = tmp.path();
};

TEST_F(FileCmd, OpenReadsTheFileAndPutsItOnTopOfTheRecentList) {
  const std::string path = saved("a.hme", 3);
  sDataInit();
  gData = TimetableData{};
  mdi2018& w = makeMain();
  dialogs.fileAnswers.push_back(path);
  w.menuOpen_Click();
  EXPECT_EQ(gData.DataName, "a.hme");
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(gData.JyugyoTbl[1].Day[1], 3);
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_EQ(w.Caption(), std::string(kMainCaption) + "a.hme");
  EXPECT_EQ(get("Recent", "1"), path);
  EXPECT_EQ(w.menus().array("menuRecent")->item(1)->Caption(), path);
}

// Answering Yes to the save question and then not saving keeps the edits:
// the open is given up, and so is the close of the program.
TEST_F(FileCmd, UnsavedEditsSurviveACancelledOrFailedSave) {
  const std::string other = saved("other.hme", 4);
  smallTimetable(2);
  gData.DataChanged = 1;
  mdi2018& w = makeMain();

  // Save dialog cancelled.
  dialogs.msgAnswers = {MsgAnswer::Yes};
  dialogs.fileAnswers = {"", other};
  w.menuOpen_Click();
  EXPECT_EQ(gData.JyugyoTbl[1].Day[1], 2);
  EXPECT_EQ(gData.DataChanged, 1);
  ASSERT_EQ(dialogs.fileAnswers.size(), 1u);  // no open dialog followed

  // Save failed: the chosen folder does not exist.
  dialogs.msgAnswers = {MsgAnswer::Yes, MsgAnswer::OK, MsgAnswer::OK};
  dialogs.fileAnswers = {(dir / "missing" / "x.hme").string(), other};
  w.menuOpen_Click();
  EXPECT_EQ(gData.JyugyoTbl[1].Day[1], 2);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gData.DataName, "");

  // The close: Yes, then the save dialog cancelled.
  dialogs.msgAnswers = {MsgAnswer::Yes};
  dialogs.fileAnswers = {""};
  EXPECT_FALSE(w.Unload());
  // Yes, then a failed save.
  dialogs.msgAnswers = {MsgAnswer::Yes, MsgAnswer::OK, MsgAnswer::OK};
  dialogs.fileAnswers = {(dir / "missing" / "y.hme").string()};
  EXPECT_FALSE(w.Unload());
  EXPECT_EQ(gData.JyugyoTbl[1].Day[1], 2);
}

// A file that cannot be read leaves no name behind, so 上書き保存 asks for
// one instead of writing the empty data over it.
TEST_F(FileCmd, FailedReadLeavesNoNameToOverwrite) {
  const std::string bad = (dir / "bad.hme").string();
  { std::ofstream(bad, std::ios::binary) << "not a timetable\r\n"; }
  mdi2018& w = makeMain();
  dialogs.fileAnswers.push_back(bad);
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK};
  w.menuOpen_Click();
  EXPECT_EQ(gData.DataName, "");
  EXPECT_EQ(w.Caption(), std::string(kMainCaption) + "(新規)");
  smallTimetable();  // the user enters data after the failed read
  dialogs.fileAnswers = {""};
  w.menuSave_Click();  // goes to Save As, which is cancelled
  EXPECT_EQ(text(bad), "not a timetable\r\n");
}

// An older-format file is read and renamed for the next save; an
// easy-setting file goes to the easy lesson setting and leaves the data alone.
TEST_F(FileCmd, OlderFormatAndEasySettingFilesOnOpen) {
  const std::filesystem::path old = dir / "x.HMD";
  std::filesystem::copy_file(std::string(HM_TEST_DATA) + "/old_small.hmd", old);
  mdi2018& w = makeMain();
  dialogs.fileAnswers.push_back(old.string());
  w.menuOpen_Click();
  EXPECT_EQ(gData.DataName, "x.hme");
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(w.Caption(), std::string(kMainCaption) + "x.hme");
  EXPECT_EQ(dialogs.messages().back(), "このデータを新たに保存する際には、新しいファイル形式で保存されます。");
  EXPECT_EQ(get("Recent", "1"), old.string());

  const int16_t classes = gData.ClassCnt;
  bool wizard = false;
  w.menu("menuKantanJ").Click = [&wizard] { wizard = true; };
  gData.DataChanged = 0;
  dialogs.fileAnswers.push_back((dir / "grade.HMX").string());
  w.menuOpen_Click();
  EXPECT_TRUE(wizard);
  EXPECT_EQ(gFileCmd.KantanFile, (dir / "grade.HMX").string());
  EXPECT_EQ(gData.ClassCnt, classes);
  EXPECT_EQ(gData.DataName, "x.hme");  // a later save does not write over the .hmx
}

// An older-format file is saved under its own name with the current
// extension, which 開く then reads as the current format. The older file and
// the folder's other timetables stay as they were: "school.v2.hmd" is not
// saved over "school.hme", nor "hmd_x.hmd" over "hme_x.hmd".
TEST_F(FileCmd, OlderFormatFileSavedUnderItsNewNameOpensAgain) {
  const std::string other = saved("school.hme", 4);
  const std::string otherText = text(other);
  gData = TimetableData{};
  mdi2018& w = makeMain();
  for (const char* name : {"school.v2.hmd", "hmd_x.hmd"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path old = dir / name;
    std::filesystem::copy_file(std::string(HM_TEST_DATA) + "/old_small.hmd", old);
    const std::string before = text(old.string());
    const std::string renamed = fHmdToHme(name);
    dialogs.fileAnswers.push_back(old.string());
    w.menuOpen_Click();
    ASSERT_EQ(gData.DataName, renamed);
    const size_t asked = dialogs.fileRequests.size();
    w.menuSave_Click();  // a name nobody has: written at once
    EXPECT_EQ(dialogs.fileRequests.size(), asked);
    EXPECT_EQ(gData.DataChanged, 0);
    EXPECT_EQ(text(old.string()), before);
    EXPECT_EQ(text(other), otherText);
    const size_t notices = dialogs.messages().size();
    dialogs.fileAnswers.push_back((dir / renamed).string());
    w.menuOpen_Click();
    EXPECT_EQ(gData.DataName, renamed);
    EXPECT_EQ(gData.DataChanged, 0);  // read as the current format: no notice
    EXPECT_EQ(dialogs.messages().size(), notices);
    EXPECT_GT(gData.ClassCnt, 0);
  }
}

// The user's order where the new name is another timetable's: 開く (or a
// recent entry) of school.v2.hmd next to school.v2.hme, then 上書き保存. The
// first save goes through 名前を付けて保存 with the name offered, whose
// dialog asks before overwriting: cancelled, the other file and the edits
// stay; confirmed, it is written, and later saves need no dialog.
TEST_F(FileCmd, FirstSaveOfAConvertedFileAsksBeforeReplacingAFileOfItsName) {
  const std::string taken = saved("school.v2.hme", 4);
  const std::string takenText = text(taken);
  gData = TimetableData{};
  const std::string old = (dir / "school.v2.hmd").string();
  std::filesystem::copy_file(std::string(HM_TEST_DATA) + "/old_small.hmd", old);
  mdi2018& w = makeMain();
  for (const bool recent : {false, true}) {
    SCOPED_TRACE(recent ? "recent entry" : "open");
    { std::ofstream(taken, std::ios::binary) << takenText; }
    if (recent) {
      w.subRecentAdd(old);
      w.menuRecent_Click(1);
    } else {
      dialogs.fileAnswers = {old};
      w.menuOpen_Click();
    }
    ASSERT_EQ(gData.DataName, "school.v2.hme");
    dialogs.fileAnswers = {""};
    const size_t asked = dialogs.fileRequests.size();
    w.menuSave_Click();
    ASSERT_EQ(dialogs.fileRequests.size(), asked + 1);
    const FileDialogRequest& req = dialogs.fileRequests.back();
    EXPECT_TRUE(req.save);
    EXPECT_EQ(req.fileName, "school.v2.hme");
    EXPECT_EQ(req.initialDir, dir.string() + "/");  // offered where the other file is
    EXPECT_TRUE(req.overwritePrompt);
    EXPECT_EQ(text(taken), takenText);
    EXPECT_EQ(gData.DataChanged, 1);
    EXPECT_EQ(gData.DataName, "school.v2.hme");

    dialogs.fileAnswers = {taken};  // the user keeps the name and confirms
    w.menuSave_Click();
    EXPECT_NE(text(taken), takenText);
    EXPECT_EQ(gData.DataChanged, 0);
    gData.DataChanged = 1;
    w.menuSave_Click();  // the timetable's own file now
    EXPECT_EQ(dialogs.fileRequests.size(), asked + 2);
    EXPECT_EQ(gData.DataChanged, 0);
  }
}

// A name without an extension grows by ".hme", past the file system's limit
// for a name of 253 bytes: the save fails with the writer's message, the
// edits and the older file stay, nothing else is left in the folder, and
// 名前を付けて保存 still saves the timetable.
TEST_F(FileCmd, ConvertedNameTooLongFailsItsSaveAndLosesNothing) {
  const std::string name(253, 'a');
  const std::filesystem::path old = dir / name;
  std::filesystem::copy_file(std::string(HM_TEST_DATA) + "/old_small.hmd", old);
  const std::string before = text(old.string());
  mdi2018& w = makeMain();
  dialogs.fileAnswers = {old.string()};
  w.menuOpen_Click();
  ASSERT_EQ(gData.DataName, name + ".hme");
  const int16_t classes = gData.ClassCnt;
  const size_t asked = dialogs.fileRequests.size();
  w.menuSave_Click();
  EXPECT_EQ(dialogs.fileRequests.size(), asked);
  EXPECT_EQ(dialogs.messages().back(), "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。");
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gData.DataName, name + ".hme");
  EXPECT_EQ(gData.ClassCnt, classes);
  EXPECT_EQ(text(old.string()), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  dialogs.fileAnswers = {(dir / "short.hme").string()};
  EXPECT_TRUE(w.menuSaveAs_Click());
  EXPECT_EQ(gData.DataChanged, 0);
}

TEST_F(FileCmd, SaveWritesTheCurrentFileAndSaveAsTakesTheNewName) {
  const std::string path = saved("s.hme", 1);
  gData.DataName = "s.hme";
  gData.DataFolder = dir.string() + "/";
  mdi2018& w = makeMain();
  gData.JyugyoTbl[1].Day[1] = 5;
  sKomaGridSET();
  gData.DataChanged = 1;
  w.menuSave_Click();
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_NE(text(path).find("JUGYO:"), std::string::npos);

  const std::string copy = (dir / "t.hme").string();
  dialogs.fileAnswers.push_back(copy);
  EXPECT_TRUE(w.menuSaveAs_Click());
  EXPECT_EQ(gData.DataName, "t.hme");
  EXPECT_EQ(get("Recent", "1"), copy);
  EXPECT_EQ(get("Recent", "2"), path);

  // Nothing to save: the message, no dialog.
  gData = TimetableData{};
  w.menuSave_Click();
  EXPECT_EQ(dialogs.messages().back(), "保存すべきデータがありません。クラス、教室、科目、先生などの設定を行ってください。");
}

// 名前を付けて保存 with the main close batched after the file name: the save
// is written first, so the close that comes after it finds nothing unsaved
// and asks nothing.
TEST_F(FileCmd, ABatchedMainCloseComesAfterTheSaveAsWrite) {
  smallTimetable();
  mdi2018& w = makeMain();
  w.show();
  ASSERT_TRUE(w.windowHandle());
  gData.DataChanged = 1;
  const std::filesystem::path file = dir / "u.hme";
  WatchedDialogs watched;
  ScopedDialogService scope(&watched);
  // The close typed after the name's Return.
  watched.afterTheName([&] { test::windowSystemClose(&w); },
                       [&] { return std::filesystem::exists(file) ? "written" : "absent"; });
  watched.fileAnswers = {file.string()};
  watched.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_TRUE(w.menuSaveAs_Click());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(settle([&] { return !w.isVisible(); })) << "the close comes after the save";
  EXPECT_EQ(watched.seen, std::vector<std::string>{}) << "nothing is left to ask about";
}

TEST_F(FileCmd, RecentEntryOfAMissingFileIsMarkedAndOfferedForRemoval) {
  mdi2018& w = makeMain();
  const std::string gone = (dir / "gone.hme").string();
  const std::string kept = (dir / "kept.hme").string();
  w.subRecentAdd(kept);
  w.subRecentAdd(gone);
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::Yes};
  w.menuRecent_Click(1);
  EXPECT_EQ(w.Caption(), std::string(kMainCaption) + "gone.hme(エラー)");
  EXPECT_EQ(gData.AppState, kAppNoData);
  EXPECT_EQ(gData.DataName, "");
  EXPECT_EQ(get("Recent", "Num"), "1");
  EXPECT_EQ(get("Recent", "1"), kept);
  EXPECT_FALSE(w.menus().array("menuRecent")->item(2)->Visible());
}

TEST_F(FileCmd, RecentListKeepsTwelveAndMovesAKnownPathUp) {
  mdi2018& w = makeMain();
  for (int k = 1; k <= 13; ++k) w.subRecentAdd("/x/f" + std::to_string(k) + ".hme");
  EXPECT_EQ(get("Recent", "Num"), "12");
  EXPECT_EQ(get("Recent", "1"), "/x/f13.hme");
  EXPECT_EQ(get("Recent", "12"), "/x/f2.hme");
  w.subRecentAdd("/x/f13.hme");
  EXPECT_EQ(get("Recent", "2"), "/x/f12.hme");
  w.subRecentAdd("/x/F13.hme");  // letter case counts
  EXPECT_EQ(get("Recent", "2"), "/x/f13.hme");
}

TEST_F(FileCmd, AutoBackupIntervalAnswers) {
  mdi2018& w = makeMain();
  gOpt.SAVEAUTO = 3;
  w.menuSaveAuto_Click();  // on → off for this session, nothing stored
  EXPECT_EQ(gOpt.SAVEAUTO, -3);
  EXPECT_EQ(get("OPTION", "SAVEAUTO"), "<none>");
  EXPECT_EQ(dialogs.messages().back(), "自動バックアップは解除されました");

  struct Case {
    const char* answer;
    int16_t stored;
    bool message;
  };
  for (const Case& c : {Case{"10", 10, false}, Case{"0", 0, true}, Case{"-3", -3, true}}) {
    gOpt.SAVEAUTO = -3;
    dialogs.inputAnswers = {c.answer};
    const size_t before = dialogs.messages().size();
    w.menuSaveAuto_Click();
    EXPECT_EQ(gOpt.SAVEAUTO, c.stored) << c.answer;
    EXPECT_EQ(get("OPTION", "SAVEAUTO"), std::to_string(c.stored));
    EXPECT_EQ(dialogs.messages().size() - before, c.message ? 1u : 0u) << c.answer;
    EXPECT_TRUE(w.Timer1.Enabled());
  }
  for (const char* ignored : {"", "abc", "99999"}) {
    gOpt.SAVEAUTO = -7;
    dialogs.inputAnswers = {ignored};
    w.menuSaveAuto_Click();
    EXPECT_EQ(gOpt.SAVEAUTO, -7) << ignored;
  }
  EXPECT_EQ(dialogs.shown.back().text.substr(0, 10), std::string("自動バックアップのおよその間隔").substr(0, 10));
}

// The auto-backup tick counts beyond 16 bits for long intervals.
TEST_F(FileCmd, AutoBackupTickCountsLongIntervals) {
  mdi2018& w = makeMain();
  gOpt.SAVEAUTO = 4000;  // × 10 ticks is above 32767
  w.SaveAutoCnt = 32767;
  w.Timer1_Timer();
  EXPECT_EQ(w.SaveAutoCnt, 32768);
}

// Only the extension of the file's own name changes; a name without one
// gains ".hme".
TEST(FileNames, OlderFormatNamesTakeTheCurrentExtension) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"x.HMD", "x.hme"},
      {"school.v2.hmd", "school.v2.hme"},
      {"2024.1学期.hmd", "2024.1学期.hme"},
      {"a.b.c.HMD", "a.b.c.hme"},
      {"a.b.old", "a.b.hme"},
      {"plan.old.bak", "plan.old.hme"},
      {"x.hmd.bak", "x.hmd.hme"},
      {"hmdata.hmd", "hmdata.hme"},
      {"hmd_x.hmd", "hmd_x.hme"},
      {"hmdlist.txt", "hmdlist.hme"},
      {"x.", "x.hme"},
      {"noext", "noext.hme"},
      {"HMD", "HMD.hme"},
      {".old.hmd", ".old.hme"},  // a leading full stop is part of the name
      {".hmd", ".hmd.hme"},
      {"/w/v1.2/school", "/w/v1.2/school.hme"},  // a folder's full stop is none of the name's
      {"/w/v1.2/s.hmd", "/w/v1.2/s.hme"},
      {"/w/v1.2/.old", "/w/v1.2/.old.hme"},
      {std::string(253, 'a'), std::string(253, 'a') + ".hme"},
  };
  for (const Case& c : cases) EXPECT_EQ(fHmdToHme(c.in), c.out) << c.in;
  EXPECT_TRUE(fNameEndsCI("a.HmX", "hmx"));
  EXPECT_FALSE(fNameEndsCI("mx", "hmx"));
}

class Seigen : public WindowTest {};

TEST_F(Seigen, LimitIsTakenHalfWidthInRangeAndRoundedToEven) {
  struct Case {
    const char* text;
    bool ok;
    int16_t seigen;
    const char* shown;
  };
  for (const Case& c : {Case{"１２０", true, 120, "120"}, Case{"4", false, 300, "4"}, Case{"5", true, 5, "5"},
                        Case{"32000", true, 32000, "32000"}, Case{"32001", false, 300, "32001"},
                        Case{"90.5", true, 90, "90.5"}, Case{"91.5", true, 92, "91.5"}, Case{"abc", false, 300, "abc"}}) {
    gOpt.SEIGEN = 300;
    std::string t = c.text;
    EXPECT_EQ(fSeigenSET(t), c.ok) << c.text;
    EXPECT_EQ(t, c.shown);
    EXPECT_EQ(gOpt.SEIGEN, c.seigen) << c.text;
  }
  EXPECT_EQ(get("OPTION", "SEIGEN"), "92");
  const auto m = dialogs.messages();
  EXPECT_EQ(std::count(m.begin(), m.end(), "秒数は５～３２，０００までの範囲で指定してください"), 2);
  EXPECT_EQ(m.back(), "数字で入力してください");
}

}  // namespace
}  // namespace hm::test
