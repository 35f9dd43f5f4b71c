/*
 * Tests the small helpers around the annual record: text wrapping, day and period labels, the slot
 * string, the mouse pointer, file dialogs, settings and table sizes. Most of them read or fill the
 * global gNen, so the tests that depend on it reset it first. Pointer hook, dialog service and
 * settings store are replaced by local objects, which have to be taken out again before they go
 * out of scope.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "tests/platform/own_temp.h"

namespace hm {
namespace {

TEST(NenHelpers, TextWrapByFullWidthPositions) {
  struct Case {
    const char* text;
    double width;
    int line;
    const char* want;
  } cases[] = {
      {"運動会予行練習", 6, 1, "運動会予行練"}, {"運動会予行練習", 6, 2, "習"}, {"運動会予行練習", 6, 3, ""},
      {"ABC運動会", 2, 1, "ABC"},               {"ABC運動会", 2, 2, "運動"},    {"ABC運動会", 2, 3, "会"},
      {"  ", 2, 1, ""},                         {"ｱｲｳｴ", 1, 2, "ｳｴ"},
  };
  // Half-width characters take half a position: "ABC" is 1.5 wide, and one more full-width
  // character would make 2.5, so at width 2 the line breaks there. A line past the end is empty.
  for (const Case& c : cases) EXPECT_EQ(fncNenMojiLine(c.text, c.width, c.line), c.want) << c.text << " " << c.line;
}

TEST(NenHelpers, DayAndPeriodLabels) {
  gNen = NenData{};
  gNen.head.days = 3;
  // Days 1 and 2 are both Mondays, so code 9, the first period of day 2, is named as the second
  // one. Day 3 has weekday 7, outside 0 to 6, and gives blanks.
  gNen.week.weekday = {0, 0, 0, 7};
  EXPECT_EQ(fncNenYoubiName(1), "月曜日");
  EXPECT_EQ(fncNenYoubiName(9), "月曜(2)");
  EXPECT_EQ(fncNenYoubiName(17), "   ");
  EXPECT_EQ(fncNenJigenName(8), "８時限");
  EXPECT_EQ(fncNenJigenName(9), "１時限");
  EXPECT_EQ(fncNenJigenName(-1), "－時限");
}

TEST(NenHelpers, SlotPadFillsTheSchoolWeek) {
  gNen = NenData{};
  gNen.head.days = 5;
  gNen.head.periods = 6;
  std::string want;
  // The text has 12 days of 8 periods, 96 characters, with 1 for each period inside the school
  // week.
  for (int d = 1; d <= 12; ++d) want += d <= 5 ? "11111100" : "00000000";
  EXPECT_EQ(fncNenSlotPad(""), want);
  want[0] = '0';
  // A 0 is kept, while the x and the positions after the text get the default.
  EXPECT_EQ(fncNenSlotPad("0x"), want);
}

TEST(NenHelpers, HourglassNestsAndOtherPointersLeaveTheCount) {
  gNen = NenData{};
  std::vector<int> shown;
  setMousePointerHook([&](int p) { shown.push_back(p); });
  subNenPointer(0);
  EXPECT_EQ(hourglassDepth(), 0);
  subNenPointer(11);
  subNenPointer(11);
  // The first 0 takes back one of two hourglasses, so pointer 11 stays; the arrow returns when the
  // depth reaches 0.
  subNenPointer(0);
  EXPECT_EQ(shown.back(), 11);
  subNenPointer(99);
  EXPECT_EQ(hourglassDepth(), 1);
  EXPECT_EQ(shown.back(), 99);
  subNenPointer(0);
  EXPECT_EQ(shown.back(), 0);
  EXPECT_EQ(hourglassDepth(), 0);
  EXPECT_EQ(shown, (std::vector<int>{0, 11, 11, 11, 99, 0}));
  // The hook refers to the local list and must not outlive it.
  setMousePointerHook(nullptr);
}

TEST(NenHelpers, FileTestFileDialogAndHelp) {
  const test::OwnTempDir temp("nen_helpers_test");
  const auto& dir = temp.path();
  const auto file = dir / "a.hmj";
  std::ofstream(file) << "x";
  EXPECT_TRUE(fncNenFileExist(file.string()));
  EXPECT_TRUE(fncNenFileExist(file.string() + "\\"));
  EXPECT_FALSE(fncNenFileExist(dir.string()));
  EXPECT_FALSE(fncNenFileExist((dir / "none").string()));

  ScriptedDialogs dlg;
  ScopedDialogService scope(&dlg);
  dlg.fileAnswers.push_back("/tmp/out.txt");
  EXPECT_EQ(subNenFileDlg(19, "クラスの時数.txt"), "/tmp/out.txt");
  // The single scripted answer is used up, so this call gets none.
  EXPECT_EQ(subNenFileDlg(19), "");  // cancelled
  ASSERT_EQ(dlg.shown.size(), 2u);
  EXPECT_EQ(dlg.shown[0].title, "出力先のファイル名を指定（入力）");
  subNenHelp(0);
  EXPECT_EQ(dlg.messages().back(), "ヘルプを開くことができません");
}

TEST(NenHelpers, SettingsRoundTripWithDefaults) {
  MemorySettingsStore store;
  setSettingsStore(&store);
  gNen = NenData{};
  subNenSettingLoad();
  EXPECT_EQ(gNen.st.font.name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(gNen.st.font.size, 10);
  EXPECT_EQ(gNen.st.font.yOffset, 10);
  EXPECT_EQ(gNen.st.font.xOffset, 15);
  gNen.st.font.italic = true;
  gNen.st.font.size = 12;
  subNenSettingSave();
  EXPECT_EQ(GetSetting("harumonen", "Print", "FontItalic"), "True");
  // Section names are compared without regard to case.
  EXPECT_EQ(GetSetting("harumonen", "PRINT", "FontName"), "ＭＳ Ｐゴシック");  // one section
  // Saving leaves Obiflg alone; loading does read it, as the value stored next shows.
  EXPECT_EQ(GetSetting("harumonen", "Print", "Obiflg", "unset"), "unset");
  SaveSetting("harumonen", "Print", "Obiflg", "1");
  // Cleared so that the values checked below can only come from the store.
  gNen = NenData{};
  subNenSettingLoad();
  EXPECT_TRUE(gNen.st.font.italic);
  EXPECT_FALSE(gNen.st.font.bold);
  EXPECT_EQ(gNen.st.font.size, 12);
  EXPECT_EQ(gNen.st.obiDefault, 1);
  setSettingsStore(nullptr);
}

TEST(NenHelpers, TableInitAllocatesEveryTable) {
  gNen = NenData{};
  subNenTableInit();
  // 600 entries used from 1, plus the unused entry 0; the day tables have 366 + 1.
  EXPECT_EQ(gNen.ttCls.size(), 601u);
  EXPECT_EQ(gNen.ttFourth.size(), 601u);
  EXPECT_EQ(gNen.ttGroups.size(), 601u);
  EXPECT_EQ(gNen.calendarWork.size(), 367u);
  EXPECT_EQ(gNen.jissekiWork.size(), 367u);
  EXPECT_TRUE(gNen.calendar.empty());  // made by a new record or a file read
}

}  // namespace
}  // namespace hm
