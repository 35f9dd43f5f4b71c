/*
 * Tests the set-up wizard's logic without its window: loading the start values, checking the count
 * boxes, moving on from a page, and finishing a set-up from files. The state is held in a SetteiWZ
 * or SetteiWZ1 that the test fills as a user would, while put and get reach the stored settings. A
 * refused step returns false and reports through focus or box where the user has to correct
 * something.
 */
#include "common/names/setteiwz.h"

#include <gtest/gtest.h>

#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

using SetteiWZTest = NamesTest;

TEST_F(SetteiWZTest, TheClassPageStartsFromTheSchoolLevels) {
  put("USER", "TYUU", "1");
  SetteiWZ w;
  sSetteiWZLoad(w);
  EXPECT_EQ(w.Page.Grades, "3");
  EXPECT_EQ(w.Page.Classes, "10");
  EXPECT_TRUE(w.Kamoku[1]);
  EXPECT_FALSE(w.Kamoku[0]);
  EXPECT_EQ(w.Src, (std::array<int16_t, 3>{3, 3, 3}));
  EXPECT_EQ(w.Opt[0], -1);
  // TYUU is still set, so the grades of both levels add up: 6 + 3 = 9. A stored NEN then takes
  // precedence over that sum.
  put("USER", "SYOU", "1");
  sSetteiWZLoad(w);
  EXPECT_EQ(w.Page.Grades, "9");
  put("KNTN", "NEN", "4");
  sSetteiWZLoad(w);
  EXPECT_EQ(w.Page.Grades, "4");
}

// Full-width digits are narrowed before use. An out-of-range class count is replaced by 24, while
// a refused grade count stays as typed.
TEST_F(SetteiWZTest, CountBoxes) {
  struct Case {
    int box;
    const char* typed;
    bool ok;
    const char* after;
    const char* msgStart;
  } cases[] = {
      {0, "１２", true, "12", nullptr},          {0, "30", false, "30", "学年数は１～２４"},
      {0, "a", false, "a", "学年数は数字"},      {1, "30", false, "24", "学級数は１～２４"},
      {1, "0", false, "24", "学級数は１～２４"}, {1, "x", false, "x", "学級数は数字"},
  };
  for (const Case& c : cases) {
    SetteiWZ w;
    dialogs.shown.clear();
    (c.box == 0 ? w.Page.Grades : w.Page.Classes) = c.typed;
    EXPECT_EQ(fSetteiWZCountCHK(w, c.box), c.ok) << c.typed;
    EXPECT_EQ(c.box == 0 ? w.Page.Grades : w.Page.Classes, c.after) << c.typed;
    if (c.msgStart) {
      ASSERT_EQ(dialogs.shown.size(), 1u) << c.typed;
      EXPECT_EQ(dialogs.shown[0].text.rfind(c.msgStart, 0), 0u) << dialogs.shown[0].text;
    }
  }
  // The 12 from the first case survives the later refusals, so a refused count is not stored. No
  // class count was accepted, hence no KUM.
  EXPECT_EQ(get("KNTN", "NEN"), "12");
  EXPECT_EQ(get("KNTN", "KUM"), "<none>");
}

TEST_F(SetteiWZTest, NextRechecksARefusedGradeCountAndStays) {
  SetteiWZ w;
  w.Opt[kWZClass] = 0;
  w.Page.Grades = "30";
  w.Page.Classes = "2";
  WZFocus focus;
  EXPECT_FALSE(fSetteiWZNext(w, kWZClass, focus));
  EXPECT_EQ(focus, WZFocus::Text1Grades);
  // A refused page leaves Src at its starting 3; it takes the chosen option once the page passes.
  EXPECT_EQ(w.Src[kWZClass], 3);
  w.Page.Grades = "3";
  w.Page.NenDigit = w.Page.ClsDigit = false;
  EXPECT_TRUE(fSetteiWZNext(w, kWZClass, focus));
  EXPECT_EQ(w.Src[kWZClass], 0);
  EXPECT_EQ(w.LabelClass, "クラスの設定：クラスを自動設定（例：１－１)");
  EXPECT_EQ(get("KNTN", "NENC0"), "1");
  EXPECT_EQ(get("KNTN", "CLSC0"), "1");
}

TEST_F(SetteiWZTest, ATimetableFileForClassesPrefillsTheLaterPages) {
  const std::string hme = file("a.hme", {"2000"});
  SetteiWZ w;
  w.Opt[kWZClass] = 1;
  WZFocus focus;
  EXPECT_FALSE(fSetteiWZNext(w, kWZClass, focus));  // empty
  EXPECT_EQ(dialogs.shown.back().title, "ファイル名が未入力");
  EXPECT_EQ(focus, WZFocus::ComJikanFile);
  w.JikanFile[0] = (dir / "none.hme").string();
  EXPECT_FALSE(fSetteiWZNext(w, kWZClass, focus));
  EXPECT_EQ(dialogs.shown.back().title, "ファイルのエラー");
  w.JikanFile[0] = hme;
  // Filled in beforehand to show that the prefill goes into empty file names and keeps this one.
  w.JikanFile[2] = "t.hme";
  ASSERT_TRUE(fSetteiWZNext(w, kWZClass, focus));
  EXPECT_EQ(w.Opt[kWZLesson], 1);
  EXPECT_EQ(w.JikanFile[1], hme);
  EXPECT_EQ(w.JikanFile[2], "t.hme");
  EXPECT_EQ(w.LabelClass, "クラスの設定：時間割ファイルから読込む（" + hme + ")");

  // No set ticked stops the subject page; a page without option passes as it is.
  w.Opt[kWZLesson] = 0;
  EXPECT_FALSE(fSetteiWZNext(w, kWZLesson, focus));
  EXPECT_EQ(focus, WZFocus::CheckKamoku0);
  w.Kamoku[1] = w.Kamoku[2] = true;
  EXPECT_TRUE(fSetteiWZNext(w, kWZLesson, focus));
  EXPECT_EQ(w.LabelLesson, "科目の設定：科目名セットを読込む（中学校、高校普通科)");
  // With no option chosen, Opt is still -1 and the page passes, keeping Src at 3.
  SetteiWZ none;
  EXPECT_TRUE(fSetteiWZNext(none, kWZTeach, focus));
  EXPECT_EQ(none.Src[kWZTeach], 3);
  EXPECT_EQ(none.ExitCode, kMeisyoExitDone);
}

TEST_F(SetteiWZTest, DoneOfASetUpFromFilesChecksTheTickedKindsInOrder) {
  SetteiWZ1 w;
  int box = -1;
  EXPECT_TRUE(fSetteiWZ1Done(w, false, box));  // nothing ticked
  // Set to a known value so the last check can tell that refusals leave it alone.
  w.ExitCode = kMeisyoExitOpen;
  w.Kind = {true, false, true, true};
  // Kind 2 has no file name and kind 3 names a file that does not exist, which give different
  // messages. The unticked kind 1 is skipped despite its empty name.
  w.CSVFile[0] = file("c.txt", {"1-1"});
  w.CSVFile[3] = (dir / "none.txt").string();
  EXPECT_FALSE(fSetteiWZ1Done(w, true, box));
  EXPECT_EQ(box, 2);  // teachers come before rooms
  EXPECT_EQ(dialogs.shown.back().text, "読み込むテキストファイルを指定してください。");
  w.CSVFile[2] = w.CSVFile[0];
  EXPECT_FALSE(fSetteiWZ1Done(w, true, box));
  EXPECT_EQ(box, 3);
  EXPECT_EQ(dialogs.shown.back().text.rfind("指定された時間割ファイルは", 0), 0u);
  EXPECT_EQ(w.ExitCode, kMeisyoExitOpen);
}

}  // namespace
}  // namespace hm
