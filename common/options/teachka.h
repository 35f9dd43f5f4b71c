#pragma once
// 先生禁制一括設定 (frmTeachKA) without its window: every teacher as a small
// tile whose days each show two icons, the morning above and the afternoon
// below, and a click on an icon that sets or clears the teacher's unavailable
// time (SlotCode 90) for that half day, optionally taking the lessons placed
// there off the timetable.
//
// A tile is a master tile of two rows (morning, afternoon), so the page uses
// the master lists' arithmetic (common/tilelayout.h) with two periods: columns,
// rows, the first teacher shown (TopTile), the font size fs (TileScale), the
// name band (GridTop), the day width (DayStep) and the afternoon offset
// (PeriodStep); the icons are a little larger than the master's cells. The
// page shown after a resize is the one that holds the first teacher shown
// before it. Tile sizes and window sizes are gUi.View[kViewTK], in twips.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/guideflags.h"
#include "common/tilelayout.h"

namespace hm {

inline constexpr double kKinseiWinW = 8100, kKinseiWinH = 5800;

struct KinseiPage {
  TilePage Pg;
  int32_t IconW = 0;  // width of an icon
  int32_t HalfH = 0;  // height of an icon
};

// Fills an unset stored geometry: the window 8100 × 5800 when its width is 0,
// the tile days × 130 by 410 when its width or height is 0 or below.
void sKinseiGeomDefaults(ViewGeom& g, int days);

// The opening's first page: columns as the repaint counts them, rows from the
// window height − 820; a window too narrow or too low for one tile is widened
// to 1.05 tile widths or heightened to 1.05 tile heights + 822.
void sKinseiStart(KinseiPage& k, double& winW, double& winH, int32_t tileW, int32_t tileH, int days);

// The repaint's layout (window changed as sTilePageLayout does), then the
// first teacher moved to the start of the page that holds it, or to 1 past
// the teacher count.
void sKinseiLayout(KinseiPage& k, double& winW, double& winH, int32_t tileW, int32_t tileH, int days, int count);

// ---- one tile ----
// Icon cell of the half day of teacher t: 0, 1 空き, 2 授業あり, 6 確定あり,
// 4 全禁制, 41 一部禁制, 42 一部禁制 with a lesson, 46 with a fixed lesson.
// Without a lunch break every period is afternoon.
int16_t fKinseiIcon(int teacher, int day, bool afternoon);

// Where a left click at (x, y) inside a tile lands: on a half day, or
// anywhere else (the name band, beside or below the icons), which opens the
// teacher's sheet.
struct KinseiHit {
  bool Sheet = true;
  int16_t Day = 0;
  bool Afternoon = false;
};
KinseiHit fKinseiHit(const KinseiPage& k, int days, double x, double y);

// The periods of a half day: the morning 1 .. L, the afternoon L + 1 ..
// periods; either is the whole day without a lunch break. last < first when
// the half day has no period.
void sKinseiSpan(bool afternoon, int& first, int& last);

// ---- the change ----
// Takes every lesson and lesson group at the teacher's slot off the timetable
// into the undo step the click opened, and rebuilds the slot records.
using KinseiTakeOff = std::function<void(int16_t teacher, int16_t day, int16_t period)>;

// Half-day toggle: when a cell of the span holds 90 every cell goes back to
// the school week; otherwise every cell becomes 90 where the teacher has no
// piece, and where he has one only with takeOff, after which the pieces
// there are taken off.
void sTeaKinseiSET(int first, int last, int teacher, int day, bool takeOff, const KinseiTakeOff& hazusi);

// A click on a half day: a new undo step with the teacher pushed (also when
// nothing changes), then the toggle. Nothing for a teacher or day outside
// the tables.
void sKinseiClick(int teacher, int day, bool afternoon, bool takeOff, const KinseiTakeOff& hazusi);

// ---- paging and zoom: false when the command does nothing ----
bool sKinseiNext(KinseiPage& k, int count);
bool sKinseiPrev(KinseiPage& k);
bool sKinseiZoomIn(KinseiPage& k, ViewGeom& g, int days, double mainWidth);
bool sKinseiZoomOut(KinseiPage& k, ViewGeom& g, int days);

// ---- the legend strip, drawn at font size 7 (f the size reported) ----
struct KinseiLegendText {
  std::string Text;
  double X, Y;
};
struct KinseiLegendIcon {
  int16_t Cell;
  double X, Y, Side;
};
// The legend at font size f: its texts and its swatches, each swatch right
// before its label ("=空き" …), placed by the labels' widths as the surface
// measures them, so that no swatch lands on a letter whatever the face.
struct KinseiLegend {
  std::vector<KinseiLegendText> texts;
  std::vector<KinseiLegendIcon> icons;
};
KinseiLegend fKinseiLegend(double f, const std::function<double(const std::string&)>& textWidth);

// ---- opening and closing ----
// Queues the guide at the first opening of the run; true when queued.
bool sKinseiGuide();
// Stores the tile and window sizes in section SIZE.
void sKinseiSave(const ViewGeom& g);

}  // namespace hm
