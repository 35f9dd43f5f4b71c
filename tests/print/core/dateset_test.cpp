// The header dates without their window.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "print/core/dateset.h"
#include "print/core/prnwinstate.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// Drives the date functions straight on a DateSetModel, with the clock fixed and queued answers in
// place of the input box. sDateSetLoad fills the model from the global settings, sDateSetEasy,
// sDateSetCellStore and sDateSetReset change it, and sDateSetClose carries the result back. The
// settings are globals that outlive a test, so the fixture clears them before and after. The
// week's labels must be in gData before the load.
class DateSetTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    gPrnSet = PrintSettings{};
    gTxtSet = TextSettings{};
    gPrnWin = PrnWinState{};
    setClockOverride([] { return LocalDateTime{2024, 4, 3, 9, 0, 0}; }, [] { return 0.0; });
  }
  void TearDown() override {
    clearClockOverride();
    gPrnSet = PrintSettings{};
    gTxtSet = TextSettings{};
    DataTest::TearDown();
  }
  // Labels sit from index 1: five of them fill YoubiLabel[1] to [5], and the grid is read back the
  // same way.
  void week(std::vector<std::string> labels) {
    gData.Nissuu = static_cast<int16_t>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) gData.YoubiLabel[i + 1] = labels[i];
  }
};

TEST_F(DateSetTest, DayOffsets) {
  // Offsets are days from the first label. The repeated 月 jumps to 7 and the 火 after it gives 9,
  // not 8. A1, A2, B1 come out the same, so a shared first letter is enough for a repeat.
  EXPECT_EQ(fDateOffsets({"月", "月", "火"}), (std::vector<int>{0, 7, 9}));
  EXPECT_EQ(fDateOffsets({"A1", "A2", "B1"}), (std::vector<int>{0, 7, 9}));
  EXPECT_EQ(fDateOffsets({"月", "火", "水", "木", "金", "土", "月", "火", "水", "木", "金", "土"}),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(fDateOffsets({"水", "木"}), (std::vector<int>{0, 1}));
}

TEST_F(DateSetTest, DatesAndTheirFormats) {
  // 3 April 2024 is a Wednesday and moves on to the 8th; the 1st is already a Monday and stays.
  EXPECT_EQ(fDateNextMonday({2024, 4, 3}), (YMD{2024, 4, 8}));
  EXPECT_EQ(fDateNextMonday({2024, 4, 1}), (YMD{2024, 4, 1}));
  YMD d;
  EXPECT_TRUE(fDateParse("2024/4/1", d));
  EXPECT_EQ(d, (YMD{2024, 4, 1}));
  EXPECT_TRUE(fDateParse("２０２４年１２月３１日", d));
  // One day more crosses the year end to 1 January 2025. Format 2 has month, day and weekday, 1
  // drops the month, 0 leaves the bare day.
  EXPECT_EQ(fDateFormat(fDateAdd(d, 1), 2), " 1/1 (水)");
  EXPECT_FALSE(fDateParse("2024/2/30", d));
  EXPECT_FALSE(fDateParse("あした", d));
  EXPECT_EQ(fDateFormat({2024, 4, 1}, 0), " 1");
  EXPECT_EQ(fDateFormat({2024, 4, 7}, 1), " 7 (日)");
}

TEST_F(DateSetTest, EasySettingFillsTheWeek) {
  week({"月", "火", "水", "木", "金"});
  DateSetModel m;
  sDateSetLoad(m);
  dialogs.inputAnswers.push_back("2024/04/01");
  ASSERT_TRUE(sDateSetEasy(m, 2));
  EXPECT_EQ(dialogs.shown.back().text, "先頭の日付をYYYY/MM/DDの形式で入力してください");
  EXPECT_EQ(std::vector<std::string>(m.grid.begin() + 1, m.grid.begin() + 6),
            (std::vector<std::string>{" 4/1 (月)", " 4/2 (火)", " 4/3 (水)", " 4/4 (木)", " 4/5 (金)"}));
  // The proposal is the next Monday.
  dialogs.inputAnswers.push_back("");
  EXPECT_FALSE(sDateSetEasy(m, 0));
  dialogs.inputAnswers.push_back("4月ごろ");
  EXPECT_FALSE(sDateSetEasy(m, 0));
  EXPECT_EQ(dialogs.messages().back(), "4月ごろは正しい日付と認識できません");
  EXPECT_EQ(m.grid[1], " 4/1 (月)");
}

TEST_F(DateSetTest, TwelveDaysSkipTheSunday) {
  week({"月", "火", "水", "木", "金", "土", "月", "火", "水", "木", "金", "土"});
  DateSetModel m;
  sDateSetLoad(m);
  dialogs.inputAnswers.push_back("2024/04/01");
  ASSERT_TRUE(sDateSetEasy(m, 0));
  std::vector<std::string> got(m.grid.begin() + 1, m.grid.begin() + 13);
  // Offsets 0 to 5, then 7 to 12, from Monday the 1st: the sixth label is the 6th, the seventh the
  // 8th.
  EXPECT_EQ(got, (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", " 6", " 8", " 9", " 10", " 11", " 12",
                                           " 13"}));
}

TEST_F(DateSetTest, ClosingKeepsCellEditsAndResetsTheEditedSet) {
  week({"月", "火"});
  gPrnSet.DATEs[1] = "4/1";
  DateSetModel m;
  sDateSetLoad(m);
  EXPECT_EQ(m.work[0], "2");
  EXPECT_EQ(m.work[1], "4/1");
  // Day 2 has no stored date, so its weekday label stands in.
  EXPECT_EQ(m.work[2], "火");
  // The edit reaches gPrnSet at once, before any close, which is why a discarding close does not
  // undo it.
  sDateSetCellStore(m, 2, "4/2 遠足");
  EXPECT_EQ(gPrnSet.DATEs[2], "4/2 遠足");
  // The title-bar close takes the grid as 設定終了 does.
  sDateSetGridTake(m);
  sDateSetClose(m);
  EXPECT_EQ(gPrnSet.DATEs[2], "4/2 遠足");
  EXPECT_EQ(gPrnSet.DATEs[0], "2");
  // Cancel keeps the stored cell edit, not the rest of the working copy.
  sDateSetLoad(m);
  m.work[1] = "x";
  m.mode = kDateCloseDiscard;
  sDateSetClose(m);
  EXPECT_EQ(gPrnSet.DATEs[1], "4/1");
  // The reset of the text set switches its own date option off.
  gPrnWin.DateSel = 1;
  gTxtSet.DATE = 1;
  gPrnSet.DATE = 1;
  sDateSetLoad(m);
  EXPECT_EQ(m.work[1], "4/1");  // from the print set
  sDateSetReset(m);
  sDateSetClose(m);
  EXPECT_EQ(gTxtSet.DATE, 0);
  EXPECT_EQ(gPrnSet.DATE, 1);
  EXPECT_EQ(gTxtSet.DATEs[1], "");
}

}  // namespace
}  // namespace hm
