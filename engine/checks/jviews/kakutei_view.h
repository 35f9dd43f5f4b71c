#pragma once
// What the fixed-lesson window (確定授業設定ウインドウ) of the lesson table
// shows for one lesson: the cell and image sizes of its week, the slot under
// a pointer, the mark image and piece number of each slot, the explanation
// of a slot under the pointer, and the day and period labels beside it.
// Reads the lesson, the availability grids of its class, room, subject and
// teacher and the slot records of its class and teacher; changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace hm {

// Sizes in twips of a W × H surface for D days and P periods, each the
// nearest whole number (halves to the even one): a slot's cell and the
// mark image drawn in it, the image smaller than the cell.
struct KakuteiGeom {
  int32_t cellW = 0, cellH = 0, imgW = 0, imgH = 0;
};
KakuteiGeom fKakuteiGeom(double W, double H, int days, int periods);
// Top left of the image of slot (d, p).
inline double fKakuteiX(const KakuteiGeom& g, int d) { return (d - 1) * static_cast<double>(g.cellW) + 10; }
inline double fKakuteiY(const KakuteiGeom& g, int p) { return (p - 1) * static_cast<double>(g.cellH) + 10; }

// The slot under a pointer at (x, y) twips: day = x / cellW + 1, period =
// y / cellH + 1, rounded down. inWeek is false when either lies outside the
// week (1..days × 1..periods) or a cell size is 0: such a position stands
// for no slot and nothing is read there.
struct KakuteiSlot {
  int day = 0, period = 0;
  bool inWeek = false;
};
KakuteiSlot fKakuteiSlotAt(double x, double y, int32_t cellW, int32_t cellH);

// Mark image (a cell of the icon strip) and piece number (0 = none) of slot
// (d, p) of lesson jyu, slot inside the week.
struct KakuteiMark {
  int16_t mark = 0;
  int16_t piece = 0;
};
KakuteiMark fKakuteiMark(int16_t jyu, int d, int p);

// The explanation of slot (d, p) of lesson jyu: the reason number and the
// tooltip text.
struct KakuteiHover {
  int16_t reason = 0;
  std::string text;
};
inline constexpr const char* kKakuteiHoverDefault = "クリックして確定授業を設定/解除";
KakuteiHover fKakuteiHover(int16_t jyu, int d, int p);

// The same window for lesson group g. The drawing judges a slot against every
// member row (class, room, subject) and, for the teacher, against the rows
// taking part in the pieces first..last of the selected block, once per such
// piece; the hover looks only at the rows taking part in the start piece.
struct KakuteiBlock {
  int first = 0, last = 0;
};
// The pieces (of all 32 places) sharing the block id of piece `piece`.
KakuteiBlock fKakuteiBlockSJ(int16_t g, int piece);
KakuteiMark fKakuteiMarkSJ(int16_t g, const KakuteiBlock& block, int d, int p);
// The hover's start piece for grid column col: col − 6 within the group's
// pieces, else piece 1.
int fKakuteiStartPieceSJ(int16_t g, int col);
KakuteiHover fKakuteiHoverSJ(int16_t g, int start, int d, int p);

// Whether the lesson can be shown at all: pieces, a class and a subject,
// and a teacher unless lessons without one take part (GCSFLG).
bool fKakuteiShowable(int16_t jyu);

// The texts of the period labels: per period one or two texts, each with
// its left edge as a multiple of the font size to subtract from the
// surface's width (20: one text; 32 and 19: first and second character).
// In band mode every period shows its number.
struct KakuteiLabel {
  std::string text;
  int fromRight = 20;
};
std::vector<std::vector<KakuteiLabel>> fKakuteiPeriodLabels(int periods, bool band);
// The text of a day label: the weekday character when it begins with one,
// else its first three characters.
std::string fKakuteiDayLabel(const std::string& label);
// Whether a day label begins with a weekday character (月 … 日).
bool fKakuteiWeekday(const std::string& label);

}  // namespace hm
