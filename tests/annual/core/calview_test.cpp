/*
 * Checks the data behind the calendar window against a prepared school year 2024: the month grid
 * of day indexes, the boxes derived from it, and the working copy. Edits go to gNen.calendarWork
 * and gNen.jissekiWork, and sNenCalWorkClose decides whether they reach gNen.calendar and
 * gNen.jisseki. SetUp resets the global gNen and opens the working copy, so a test can edit at
 * once or reopen it in another mode.
 */
#include <gtest/gtest.h>

#include "annual/core/nencalendar.h"
#include "annual/core/nencalview.h"
#include "annual/core/nendata.h"
#include "annual/core/nenttread.h"
#include "platform/color.h"
#include "platform/text.h"
#include "tests/annual/core/nen_year.h"

namespace hm {
namespace {

class NenCalView : public ::testing::Test {
protected:
  void SetUp() override {
    gNen = NenData{};
    sNenYear2024SET();
    sNenCalWorkOpen(11);
  }
};

TEST_F(NenCalView, MonthGridRowsAndTheMissingLeapDay) {
  NenMonthGrid grid{};
  sNenMonthGrid(12, grid);  // March 2025 begins on a Saturday and has 31 days
  const int first = fNenDayIndex(2024, {2025, 3, 1});
  EXPECT_EQ(grid[0][5], first);
  EXPECT_EQ(grid[0][6], first + 1);
  // The first row holds just Saturday and Sunday, so five rows cover 2 + 4 * 7 = 30 days and the
  // 31st, a Monday, needs a sixth.
  EXPECT_EQ(grid[5][0], first + 30);
  for (int c = 1; c < 7; ++c) EXPECT_EQ(grid[5][c], 0);
  for (const auto& row : grid)
    for (int16_t d : row) EXPECT_NE(d, 366);
  const NenMonthGrid before = grid;
  // Month index 13 is out of range and must leave the caller's grid untouched.
  sNenMonthGrid(13, grid);
  EXPECT_EQ(grid, before);
  sNenMonthGrid(11, grid);  // February 2025: 28 days, 4 weeks from Saturday
  EXPECT_EQ(grid[4][4], fNenDayIndex(2024, {2025, 2, 28}));

  EXPECT_EQ(fNenCalHit(grid, 5500, 420 + 10), grid[0][5]);
  // y 419 lies above the first row and x 7100 right of the last column; both give 0, which is no
  // day index.
  EXPECT_EQ(fNenCalHit(grid, 5500, 419), 0);
  EXPECT_EQ(fNenCalHit(grid, 7100, 500), 0);
  int col = -1;
  EXPECT_EQ(fNenCalHit(grid, 5500, 500, &col), first - 28);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(fNenCalCaptionPrefix(first, 5), "2025/3/1 （土）");
}

TEST_F(NenCalView, BoxesShowColoursMinutesAndTexts) {
  const int d = fNenDayIndex(2024, {2024, 5, 3});  // a holiday (憲法記念日)
  const int e = d + 10;
  gNen.calendarWork[e].length = 9;
  gNen.calendarWork[e].memo = FixLen("避難訓練のある日", 12);
  gNen.calendarWork[e].status[0] = kNenStatEvent;
  NenMonthGrid grid{};
  sNenMonthGrid(2, grid);
  auto boxOf = [&](int day, bool mode) {
    for (const NenCalBox& b : fNenMonthBoxes(grid, mode))
      if (b.day == day) return b;
    return NenCalBox{};
  };
  // With mode true a holiday without lesson records gets the darker 224; one entry in jisseki
  // turns the same day to 255.
  EXPECT_EQ(boxOf(d, true).color, RGB(224, 0, 0));
  EXPECT_EQ(boxOf(d, false).color, RGB(255, 0, 0));
  gNen.jisseki[d].entryCount = 1;
  EXPECT_EQ(boxOf(d, true).color, RGB(255, 0, 0));
  EXPECT_EQ(boxOf(d, true).dayText, "3日 ");
  EXPECT_EQ(boxOf(d, true).minutes, "");
  EXPECT_EQ(boxOf(d, true).memo, "憲法記念日");
  const NenCalBox b = boxOf(e, true);
  // A length of 9 shows as 45 minutes, so one unit is 5 minutes.
  EXPECT_EQ(b.minutes, "45分");
  EXPECT_EQ(b.color, RGB(224, 224, 0));
  EXPECT_EQ(b.memo, "避難訓練のある日");  // whole: the drawing sets it into the box
  EXPECT_EQ(boxOf(e + 1, true).color, RGB(224, 224, 224));
}

TEST_F(NenCalView, ClosingTakesTheWorkingCopyUnlessCancelled) {
  const int d = 40;
  gNen.calendarWork[d].memo = FixLen("変更", 12);
  gNen.jisseki[d].entryCount = 3;  // a day window saved this day
  sNenCalWorkClose(true, 4);
  EXPECT_EQ(gNen.st.modified, 0);
  // The month on view is stored even on cancel; the edited memo is what gets dropped.
  EXPECT_EQ(gNen.st.calendarMonth, 4);
  EXPECT_NE(Trim(gNen.calendar[d].memo), "変更");
  EXPECT_EQ(gNen.jisseki[d].entryCount, 3);

  sNenCalWorkOpen(0);
  sNenCalWorkClose(false, 2);
  EXPECT_EQ(gNen.st.modified, 1);
  EXPECT_EQ(gNen.st.calendarMonth, 2);

  // Mode 1 copies back the working lesson records that carry a source.
  sNenCalWorkOpen(1);
  gNen.calendarWork[d].memo = FixLen("変更", 12);
  sNenCalDayPrepare(d, true);
  EXPECT_EQ(gNen.st.currentDay, d);
  EXPECT_EQ(gNen.jissekiWork[d].entryCount, 3);
  gNen.jissekiWork[d].source = "t.hme";
  gNen.jissekiWork[d].entryCount = 1;
  sNenCalWorkClose(false, 2);
  EXPECT_EQ(Trim(gNen.calendar[d].memo), "変更");
  EXPECT_EQ(gNen.jisseki[d].entryCount, 1);
}

TEST_F(NenCalView, OpeningADayNumbersItsBandsOnlyOnce) {
  gNen.head.obi = "帯";
  const int mon = fNenDayIndex(2024, {2024, 5, 13});
  // Friday, May 10 ends at number 28, so Monday's first band becomes 29, in the working copy
  // alone.
  gNen.jisseki[mon - 3].slot[0] = 28;
  sNenCalDayPrepare(mon, true);
  EXPECT_EQ(gNen.jissekiWork[mon].slot[1], 29);
  EXPECT_EQ(gNen.jisseki[mon].slot[1], 0);
  // Slots that already carry numbers are taken over as they are; numbering again would give 29.
  gNen.jisseki[mon].slot = {7, 7};
  sNenCalDayPrepare(mon, true);
  EXPECT_EQ(gNen.jissekiWork[mon].slot[1], 7);
}

}  // namespace
}  // namespace hm
