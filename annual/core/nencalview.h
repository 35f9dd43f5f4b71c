#pragma once
// The month calendar view without its window: the working copies it takes
// and gives back, the grid of day boxes of a month, what each box shows, the
// box under a click and what a click prepares for the day windows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// Day index per box: rows 0..5, columns 0 Monday .. 6 Sunday; 0 = no day.
using NenMonthGrid = std::array<std::array<int16_t, 7>, 6>;

// The boxes of month position m (1 = April .. 12 = March) from the working
// calendar; a value outside 1..12 leaves `grid` as it is.
void sNenMonthGrid(int m, NenMonthGrid& grid);

struct NenCalBox {
  int row = 0, col = 0, day = 0;  // day index
  int32_t color = 0;              // RGB()
  std::string dayText;            // "5日 "
  std::string minutes;            // "45分" for a shortened day, else ""
  std::string memo, event;        // trimmed; the drawing sets them into the box
};
// What the view draws for every day of the grid; lesson-record mode shades
// the days without lesson records in the record.
std::vector<NenCalBox> fNenMonthBoxes(const NenMonthGrid& grid, bool recordMode);

// The day index under a click at (x, y) twips in the picture; 0 for none.
int fNenCalHit(const NenMonthGrid& grid, int x, int y, int* col = nullptr);

// "2024/5/13 （月）": the caption prefix of the day windows.
std::string fNenCalCaptionPrefix(int d, int col);

// Load: the working copies created afresh and the calendar copied in; they
// stay open, for the calendar mode given, until the view closes.
void sNenCalWorkOpen(int calendarMode);
// What a click on day d prepares before a day window opens: current day and
// day statuses; in lesson-record mode the working lesson record of d (band
// numbered when its counter in the record is 0).
void sNenCalDayPrepare(int d, bool recordMode);
// What the open view holds goes into the record: the working calendar (and
// in calendar mode 1 the working lesson records that carry a source), and the
// record is marked modified. Nothing when no view is open. The view's close
// and every save take it, so a save writes what the open view shows; after a
// save only a change made since marks the record modified.
void sNenCalWorkTake();
// Whether taking the open view's working copies would mark the record
// modified: false when no view is open.
bool fNenCalWorkChanged();
// Closing: the calendar month remembered; unless cancelled the working
// copies are taken (above).
void sNenCalWorkClose(bool cancelled, int monthPos);

}  // namespace hm
