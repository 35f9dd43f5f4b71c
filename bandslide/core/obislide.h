#pragma once
// The band slide: the bands of the open timetable (its lesson-bearing slots
// numbered as one running sequence), the slide plan that lays them onto a new
// week of D days and H periods from the start band, the hand edits of the
// plan (swaps, one cell's band, renumbering) and the run that moves every
// placed piece and every master grid with its band, fills fixed times and
// event days with placeholder lessons and gives the timetable the new shape.
// Also the test-and-store of the band-slide settings, one box at a time.
#include <array>
#include <cstdint>
#include <string>

#include "common/obino.h"

namespace hm {

// Plan kinds above the slot codes.
inline constexpr int16_t kObiFixed = 101;  // a fixed time (row n of FD/FH/FJ)
inline constexpr int16_t kObiEvent = 111;  // an event day (row n of GD/GJ)

// Whether a school-week value is a band: lesson slot, Saturday swap source,
// swap target or homeroom slot.
constexpr bool fObiIsBandCode(int code) { return code == 1 || code == 9 || code == 17 || code == 57; }

// The slide plan of one open plan window.
struct ObiPlan {
  using Cells = std::array<std::array<int16_t, 17>, 13>;  // [day 0..12][period 0..16]
  Cells kind{};
  // Below kind 101: the school-week slot whose band the cell carries, (0, 0)
  // none; kinds 101 and 111: the settings row n in both.
  Cells srcDay{}, srcPeriod{};
  int16_t nextObi = 0;
  // The new week's shape and the start band, fixed when the plan is built.
  int16_t D = 0, H = 0;
  int16_t start = 1;
};

// The band picker's exchange: the band the double-clicked cell carried and
// the band chosen (0 = none / 授業なし).
inline int16_t gObiOld = 0, gObiSel = 0;

// Numbers the bands of the open timetable into gObiTable (codes 1, 9, 17
// and 57 only; days and periods of HeadData).
void sObiNoSET();
// The school-week slot holding band b; false when no slot holds it.
bool fObiFind(int b, int16_t& day, int16_t& period);
// The band a plan cell carries, 0 for none (also for fixed and event cells).
int16_t fObiCellBand(const ObiPlan& plan, int d, int p);
// Gives the cell the band nextObi and moves nextObi on, N wrapping to 1.
void sObiAssign(ObiPlan& plan, int d, int p);
// Builds the plan from the settings and the bands numbered last. A start
// band outside 1..N plans from band 1 and returns false (N = 0: true).
bool sObiPlanSET(ObiPlan& plan);
// Hands the bands out afresh from the start band to the cells of kind 1, 9
// and 57; kind 17 keeps its band.
void sObiRenumber(ObiPlan& plan);

// Swaps of the plan window; a day or period outside the plan changes
// nothing. True when something was exchanged.
bool sObiSwapCells(ObiPlan& plan, int d1, int p1, int d2, int p2);
bool sObiSwapDays(ObiPlan& plan, int d1, int d2);
bool sObiSwapPeriods(ObiPlan& plan, int p1, int p2);
// The band picker's choice for a cell: band b (0 = 授業なし).
void sObiCellSET(ObiPlan& plan, int d, int p, int b);

// The text a plan cell shows when L characters fit in it.
std::string fObiCellText(const ObiPlan& plan, int d, int p, int fit);

// Appends one placeholder class, room, subject and teacher named by text.
void sKoteiMasterADD(const std::string& text);
// The placeholder lessons of fixed times and event days, then the grids.
void sKoteiJyugyoSET(const ObiPlan& plan);
// Moves pieces and master grids by the plan, then sKoteiJyugyoSET.
void sObiSlide(const ObiPlan& plan);
// The data part of the run: the slide, the changed state, the finishing
// message, OBIFLG negated, the new shape, the derived grids.
void sObiRun(const ObiPlan& plan);
// Stores the next start band (memory and section OBI).
void sObiStartSave(int16_t start);

// The boxes of the settings window.
enum class ObiBox { Start, Day, Hour, FD, FH, FJ, GD, GJ };
struct ObiBoxResult {
  std::string shown;    // what the box shows afterwards
  std::string refusal;  // empty when the value was stored
};
// Tests one box's text and stores it at once (row 1..6 or 1..2 for the row
// boxes); n is the band count found when the window opened.
ObiBoxResult fObiBoxSET(ObiBox box, int row, const std::string& text, int16_t n);
// The weekday character of a stored weekday, "" for 0.
std::string fObiYoubiChar(int16_t day);

}  // namespace hm
