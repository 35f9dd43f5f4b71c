#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "bandslide/core/obitool.h"
#include "common/datainit.h"
#include "common/edition.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/globals.h"
#include "platform/dialogs.h"
#include "common/recent.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {
namespace {

class ObiTool : public ::testing::Test {
protected:
  void SetUp() override {
    setSettingsStore(&settings);
    setDialogService(&dlg);
    gObi = ObiToolState{};
    sDataInitObi();
    gData.DataFolder.clear();
    gData.DataName.clear();
    gData.DataFile.clear();
  }
  void TearDown() override {
    setDialogService(nullptr);
    setSettingsStore(nullptr);
  }
  MemorySettingsStore settings;
  ScriptedDialogs dlg;
};

TEST_F(ObiTool, SettingsDefaultsAndTheToolsTables) {
  EXPECT_EQ(gObi.obi.Start, 1);
  EXPECT_EQ(gObi.obi.Day, 5);
  EXPECT_EQ(gObi.obi.Hour, 6);
  EXPECT_EQ(gObi.obi.FJ[3], "");
  EXPECT_EQ(gNames.GakunenName[16], "ほか");
  EXPECT_EQ(gNames.GakunenName[17], "");
  EXPECT_EQ(gNames.NameColor[6], RGB(0, 192, 64));
  SaveSetting(kAppName, "OBI", "Start", "7");
  SaveSetting(kAppName, "OBI", "FJ2", "朝会");
  SaveSetting(kAppName, "USER", "TANK", "1");
  sDataInitObi();
  EXPECT_EQ(gObi.obi.Start, 7);
  EXPECT_EQ(gObi.obi.FJ[2], "朝会");
  EXPECT_EQ(gData.SchoolGakuMark.str(), "　　　短　　");
  // The builder's display keys, short-name switches and school kind are not
  // the tool's: it reads none of them.
  const std::pair<const char*, const char*> builderKeys[] = {
      {"SIZE", "RyakFLGC"}, {"SIZE", "RyakFLGT"},  {"OPTION", "SVIEWFLG"}, {"SIZE", "FontRatio"},
      {"SIZE", "FontRatiov2"}, {"SIZE", "ViewNFont"}, {"USER", "KOSN"}};
  for (auto [section, key] : builderKeys) SaveSetting(kAppName, section, key, "1");
  SaveSetting(kAppName, "USER", "TANK", "0");
  gUi = UiState{};
  sDataInitObi();
  EXPECT_EQ(gUi.RyakFLGC, 0);
  EXPECT_EQ(gUi.RyakFLGT, 0);
  EXPECT_EQ(gUi.SVIEWFLG, 0);
  EXPECT_EQ(gUi.FontRatio, 10);
  EXPECT_EQ(gUi.FontRatiov2, 10);
  EXPECT_EQ(gUi.ViewNFont, 6);
  EXPECT_EQ(gData.SchoolGakuMark.str(), "　　　　　　");
  // The builder's own reset still reads them.
  sDataInit();
  EXPECT_EQ(gUi.RyakFLGC, 1);
  EXPECT_EQ(gUi.FontRatio, 1);
  gUi = UiState{};
}

TEST_F(ObiTool, NamesPathsAndCaption) {
  EXPECT_EQ(fObiCommandPath("  \"/tmp/a b.hme\"  "), "/tmp/a b.hme");
  EXPECT_TRUE(fObiIsHme("X.HME"));
  EXPECT_FALSE(fObiIsHme("x.hmd"));
  // The new name of an old-format file is the builder's (fHmdToHme).
  gData.DataName = "x.hme";
  EXPECT_EQ(fObiCaption(), "ハルモのルカノ時間割  帯スライドツール x.hme");
}

TEST_F(ObiTool, StatusLines) {
  TimetableData& d = gData;
  ObiReportLines l = fObiReportLines();
  EXPECT_EQ(l.label1[0], "ファイル名：新規");
  EXPECT_EQ(l.label1[1], "　時間割名：未設定");
  EXPECT_EQ(l.label1[2], "　保存日付：未保存");
  EXPECT_EQ(l.label2[0], "　基本設定：未設定");
  EXPECT_EQ(l.label3[2], "状況２： 時間割ファイルを開いてください");
  d.Nissuu = 5, d.Jigensuu = 6;
  d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = 3;
  d.SJyugyoCnt = 3;
  l = fObiReportLines();
  EXPECT_EQ(l.label2[0], "　基本設定：　5日　×6時限");
  EXPECT_EQ(l.label2[5], "　授業: 基本  +　選択 3");
  EXPECT_EQ(l.label3[2], "状況２： 授業が未設定です。");
  d.JyugyoCnt = 10;
  d.KomaSuu = 1234, d.NokoriSuu = 56, d.NokoriListSuu = 56;
  EXPECT_EQ(fObiReportLines().label3[0], "授業駒数: 1,234　(残り駒 56)");
  const struct { long t, r; const char* text; } rows[] = {
      {100, 100, "状況２： 帯スライドを行えます"}, {100, 60, "状況２： 帯スライドを行えますす"},
      {100, 40, "状況２"},                        {100, 30, "状況２： 帯スライドを行えます"},
      {100, 0, "状況２： 帯スライドを行えます"},   {0, 0, "状況２"}};
  for (auto r : rows) {
    d.KomaSuu = r.t, d.NokoriSuu = r.r, d.NokoriListSuu = r.r;
    EXPECT_EQ(fObiJoukyou2(), r.text) << r.t << "/" << r.r;
  }
  d.RoomCnt = 0;
  EXPECT_EQ(fObiJoukyou2(), "状況２： 登録が不完全な時間割データです");
  d.RoomCnt = 3;
  // An old-format read: changed, and marked as slid.
  gObi.EditState = 1;
  l = fObiReportLines();
  EXPECT_EQ(l.label3[1], "状況１： 変更がありました");
  EXPECT_EQ(l.label3[2], "状況２： 帯スライドを実行しました");
  gObi.ActionText = "帯スライド処理を行いました";
  gObi.statusAlt = 0;
  EXPECT_EQ(fObiReportLines().label3[1], "状況１： 帯スライド処理を行いました");
  // The incomplete-lesson warning waits for the alternation.
  gObi.EditState = 0;
  d.NokoriListSuu = 10, d.NokoriSuu = 12;
  gObi.statusAlt = 2;
  EXPECT_EQ(fObiReportLines().label3[1], "状況１");
  EXPECT_EQ(fObiReportLines().label3[1], "状況１: 授業または選択授業の不完全なものが残り駒として認識されています");
}

TEST_F(ObiTool, MenuStatesFollowTheReadAndTheEdits) {
  ObiMenus m = fObiMenus(kAppNoData);
  EXPECT_FALSE(m.saveAs || m.print || m.slide || m.view || m.window);
  gObi.readOk = true;
  m = fObiMenus(kAppLoaded);
  EXPECT_TRUE(m.saveAs && m.print && m.slide && m.view && m.window);
  gObi.EditState = 1;
  EXPECT_FALSE(fObiMenus(kAppLoaded).slide);
  // A failed read leaves nothing to slide or save.
  gObi.EditState = 0;
  gObi.readOk = false;
  m = fObiMenus(kAppLoaded);
  EXPECT_FALSE(m.saveAs || m.slide);
  EXPECT_TRUE(m.view);
}

TEST_F(ObiTool, ReadingAndSavingAsTheToolDoes) {
  const std::string golden = std::string(HM_TEST_DATA) + "/golden.hme";
  std::string folder = std::string(HM_TEST_DATA) + "/", name = "golden.hme";
  ASSERT_EQ(sObiRead(folder, name), 0);
  EXPECT_TRUE(gObi.readOk);
  EXPECT_EQ(gObi.EditState, 0);
  EXPECT_GT(gData.ClassCnt, 0);
  // A file that is no timetable: the data are empty again.
  EXPECT_NE(sObiRead(folder, "CMakeLists.txt.hme"), 0);
  EXPECT_FALSE(gObi.readOk);
  EXPECT_EQ(gData.ClassCnt, 0);
  // Yes to the save question with a cancelled Save As stops the command.
  ASSERT_EQ(sObiRead(folder, name), 0);
  gObi.EditState = 1;
  dlg.msgAnswers = {MsgAnswer::Yes};
  dlg.fileAnswers = {""};
  EXPECT_FALSE(fObiSaveQuestion("保存の確認", false));
  // A failed write adds nothing to the recent list.
  dlg.fileAnswers = {"/nonexistent-folder/x.hme"};
  const std::vector<std::string> before = fRecentPaths(kAppName);
  EXPECT_FALSE(sObiSaveAs());
  EXPECT_EQ(fRecentPaths(kAppName), before);
  EXPECT_EQ(gData.DataName, "golden.hme");
  // An old-format file is saved under a name that reads back as the current
  // format: only its extension changes, as in the builder.
  const std::filesystem::path oldDir =
      std::filesystem::temp_directory_path() / ("hm_obi_old_" + std::to_string(::getpid()));
  std::filesystem::create_directories(oldDir);
  const std::pair<const char*, const char*> renames[] = {
      {"hmd_x.hmd", "hmd_x.hme"}, {"a.b.old", "a.b.hme"}, {"school.v2.HMD", "school.v2.hme"}, {"hmdlist.bak", "hmdlist.hme"}};
  for (const auto& [oldName, newName] : renames) {
    std::filesystem::copy_file(std::string(HM_TEST_DATA) + "/old_small.hmd", oldDir / oldName);
    ASSERT_EQ(sObiRead(oldDir.string() + "/", oldName), 0) << oldName;
    EXPECT_EQ(gData.DataName, newName);
    EXPECT_EQ(gData.DataFile, oldDir.string() + "/" + newName);
    EXPECT_EQ(gObi.EditState, 1);
  }
  std::filesystem::remove_all(oldDir);
}


// The tool's edition of the timetable file on golden.hme.
class ObiEdition : public ObiTool {
protected:
  void SetUp() override {
    ObiTool::SetUp();
    sObiEditionSET();
  }
  void TearDown() override {
    gEdition = Edition{};
    ObiTool::TearDown();
  }
  static std::string readText(const std::string& path) {
    std::string bytes;
    EXPECT_EQ(fReadBytes(path, bytes), 0);
    return fromCp932(bytes);
  }
  std::string tmp(const char* name) const {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
  }
};

TEST_F(ObiEdition, SavesDummiesShortNamesAndOneMemberText) {
  // A copy of golden.hme with a 10-character short name 1, a member row with
  // three texts and a version line the tool refuses.
  std::string text = readText(std::string(HM_TEST_DATA) + "/golden.hme");
  const std::string path = tmp("edition.hme");
  ASSERT_EQ(sObiRead(std::string(HM_TEST_DATA) + "/", "golden.hme"), 0);
  gData.ClassTbl[1].Ryaku1 = "ＡＢＣＤＥＦＧＨＩＪ";
  gData.SJyugyoTbl[1].TextB[1] = "ＢＢ";
  gData.SJyugyoTbl[1].TextC[1] = "ＣＣ";
  gData.TeachTbl[1].NoBreak = 1;
  gData.TeachTbl[1].MinFree = -7;
  gData.TeachTbl[1].Memo = "メモ";
  gEdition.tool = false;  // the builder writes it
  ASSERT_EQ(fDataSave(path), 0);
  gEdition.tool = true;
  ASSERT_EQ(sObiRead("", path), 0);
  EXPECT_EQ(Trim(gData.ClassTbl[1].Ryaku1.str()), "ＡＢＣＤＥＦＧＨ");
  EXPECT_TRUE(Trim(gData.SJyugyoTbl[1].TextB[1].str()).empty());
  // The teacher's packed item is kept as text, not unpacked.
  EXPECT_EQ(gData.TeachTbl[1].Packed, "10-7メモ");
  EXPECT_EQ(gData.TeachTbl[1].NoBreak, 0);
  EXPECT_EQ(gData.TeachTbl[1].MinFree, 0);
  const std::string out = tmp("edition2.hme");
  ASSERT_EQ(fDataSave(out), 0);
  const std::string saved = readText(out);
  EXPECT_NE(saved.find("\"dummy\",\"dummy\""), std::string::npos);
  EXPECT_EQ(saved.find("ＡＢＣＤＥＦＧＨＩ"), std::string::npos);
  EXPECT_EQ(saved.find("ＢＢ"), std::string::npos);
  EXPECT_NE(saved.find("\"10-7メモ\""), std::string::npos);
  // The builder reads the tool's file with the lesson-ID options at 0.
  gEdition = Edition{};
  ASSERT_EQ(fDataLoad(out), 0);
  EXPECT_EQ(gOpt.AUTONUM, 0);
  EXPECT_EQ(gOpt.JidColorSrc, 0);
  sObiEditionSET();
  // Another version is a damaged file for the tool.
  const size_t comma = text.find(',');
  ASSERT_NE(comma, std::string::npos);
  text.replace(0, comma, "2001");
  ASSERT_EQ(fWriteTextCp932(path, text), 0);
  EXPECT_NE(sObiRead("", path), 0);
  EXPECT_EQ(dlg.shown.back().text,
            "指定されたファイルは、データが壊れているか、ハルモのルカノ時間割 のファイルではありません。"
            "読み込むことができません。");
  std::filesystem::remove(path);
  std::filesystem::remove(out);
}

TEST_F(ObiEdition, ALessonWithoutATeacherIsARemainingPiece) {
  ASSERT_EQ(sObiRead(std::string(HM_TEST_DATA) + "/", "golden.hme"), 0);
  int placed = 0;
  for (int i = 1; i <= gData.JyugyoCnt && placed == 0; ++i)
    if (gData.JyugyoTbl[i].KomaCnt > 0 && gData.JyugyoTbl[i].Day[1] > 0) placed = i;
  ASSERT_GT(placed, 0);
  gData.JyugyoTbl[placed].Teach = 0;
  // The builder under GCSFLG keeps it placed and writes it so.
  gEdition = Edition{};
  gOpt.GCSFLG = 5;
  const std::string path = tmp("gcs.hme");
  ASSERT_EQ(fDataSave(path), 0);
  sObiEditionSET();
  ASSERT_EQ(sObiRead("", path), 0);
  EXPECT_EQ(gData.JyugyoTbl[placed].Day[1], 0);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace hm
