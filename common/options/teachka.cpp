/*
 * Lays out teacher tiles with two icons a day, finds the half day under a click and toggles its
 * forbidden periods. Page arithmetic is left to the shared tile functions, with the two halves
 * standing in for periods. Icons are worked out from the teacher's grid and the slot records, and
 * a click changes that grid after opening an undo step. Teacher, day and period numbers start at
 * 1, and the helpers check or clamp them against gData before a table is indexed.
 */
#include "common/options/teachka.h"

#include <algorithm>
#include <cmath>

#include "common/helpers.h"
#include "common/itte.h"
#include "common/occupancy.h"
#include "platform/settings.h"

namespace hm {

namespace {

constexpr double kGap = 1.05;
constexpr int kHalves = 2;  // a tile's "periods": the morning and the afternoon
constexpr int kTeacherKind = 4;

// Tiles are spaced at 1.05 times their size: room 2000 with tile 410 gives 2000 / 430.5, so 4. A
// tile without size counts as 1, which avoids the division by zero.
int16_t fitCount(double room, double tile) {
  if (tile <= 0) return 1;
  return static_cast<int16_t>(std::max(0.0, std::floor(room / (tile * kGap))));
}

// The icon sizes that differ from the master tile's cells.
void iconSizes(KinseiPage& k, int32_t tileW, int32_t tileH, int days) {
  // Reads GridTop, so it has to follow the page layout. A tile 410 high with GridTop 90 gives 320
  // / 2 + 1 = 161 for HalfH.
  k.IconW = fTileRound(static_cast<double>(tileW) / days * 0.82);
  k.HalfH = fTileRound((tileH - k.Pg.GridTop) / 2 + 1);
}

// The table size is checked as well as the count, since the count alone does not prove that the
// row exists.
bool teacherOk(int t) {
  const TimetableData& d = gData;
  return t >= 1 && t <= d.TeachCnt && t < static_cast<int>(d.TeachTbl.size());
}

bool dayOk(int day) { return day >= 1 && day <= gData.Nissuu && day <= kMaxDays; }

int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

// The last morning period; 0 means there is no lunch break.
int lunch() { return std::clamp<int>(gData.HiruYasumi, 0, periods()); }

// The teacher's entries at a slot and the KomaStat of the first one.
int slotCount(int teacher, int day, int period, int* firstStat = nullptr) {
  const SlotRef r = fSlotRef(kTeacherKind, teacher, slotIndex(day, period));
  // Entries are numbered from 1, so SlotStat[1] belongs to the first. A slot without a record
  // counts as empty with status 0.
  const int n = r ? std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries) : 0;
  if (firstStat) *firstStat = n > 0 ? r.no->SlotStat[1] : 0;
  return n;
}

}  // namespace

void sKinseiGeomDefaults(ViewGeom& g, int days) {
  if (g.XF == 0) {
    g.XF = static_cast<int32_t>(kKinseiWinW);
    g.YF = static_cast<int32_t>(kKinseiWinH);
  }
  // A stored height of 0 would make every tile empty and every click a miss.
  if (g.Xp <= 0 || g.Yp <= 0) {
    g.Xp = std::max(days, 1) * 130;
    g.Yp = 410;
  }
}

void sKinseiStart(KinseiPage& k, double& winW, double& winH, int32_t tileW, int32_t tileH, int days) {
  // Columns and tile geometry as the repaint has them; the rows of the
  // opening leave less room for the buttons.
  double layoutH = std::max(winH, tileH * kGap + kTileLayoutAllowance);
  sKinseiLayout(k, winW, layoutH, tileW, tileH, days, k.Pg.TopTile);
  // Replaces the row count the layout left, so PageSize has to be computed again below.
  k.Pg.PageRows = fitCount(winH - kTileStartAllowance, tileH);
  if (k.Pg.PageRows == 0) {
    winH = tileH * kGap + kTileStartAllowance + 2;
    k.Pg.PageRows = 1;
  }
  k.Pg.PageSize = static_cast<int16_t>(k.Pg.PageCols * k.Pg.PageRows);
}

void sKinseiLayout(KinseiPage& k, double& winW, double& winH, int32_t tileW, int32_t tileH, int days, int count) {
  days = std::max(days, 1);
  sTilePageLayout(k.Pg, winW, winH, tileW, tileH, days, kHalves, count);
  iconSizes(k, tileW, tileH, days);
}

int16_t fKinseiIcon(int teacher, int day, bool afternoon) {
  if (!teacherOk(teacher) || !dayOk(day)) return 0;
  const SlotGrid& grid = gData.TeachTbl[teacher].Grid;
  const int l = lunch();
  // frame means the half day has an open period. Without one the result is 0 or 4, whatever is
  // placed there.
  bool frame = false, forbidden = false, placed = false, fixed = false;
  for (int p = 1; p <= periods(); ++p) {
    // Without a lunch break l is 0 and every period passes as afternoon, so the morning icon stays
    // 0.
    if ((p > l) != afternoon) continue;
    const int16_t v = grid.at(day, p);
    if (v == kSlotForbidden || v == kSlotForbidden2)
      forbidden = true;
    else if (v != kSlotNone && v != kSlotBlocked)
      frame = true;
    // Only the first entry's status counts. With period 1 forbidden and an open period 2 whose
    // status is 20, the morning gives 46; status 11 instead gives 42.
    int stat = 0;
    slotCount(teacher, day, p, &stat);
    if ((stat >= 10 && stat <= 13) || (stat >= 30 && stat <= 33)) placed = true;
    if ((stat >= 20 && stat <= 23) || (stat >= 40 && stat <= 43)) placed = fixed = true;
  }
  if (!forbidden) return !frame ? 0 : fixed ? 6 : placed ? 2 : 1;
  return !frame ? 4 : fixed ? 46 : placed ? 42 : 41;
}

KinseiHit fKinseiHit(const KinseiPage& k, int days, double x, double y) {
  KinseiHit h;
  const double band = k.Pg.GridTop;
  const double pm = band + k.Pg.PeriodStep;
  // The icons start 10 in from the tile's left edge. With DayStep 130, x = 280 gives floor(270 /
  // 130) + 1 = day 3. The DayStep test keeps the division below from running on zero.
  if (x < 10 || x >= 10 + static_cast<double>(days) * k.Pg.DayStep || y < band + 10 || y > pm + k.HalfH ||
      k.Pg.DayStep <= 0)
    return h;
  h.Sheet = false;
  h.Day = static_cast<int16_t>(std::floor((x - 10) / k.Pg.DayStep) + 1);
  h.Afternoon = y >= pm;
  return h;
}

void sKinseiSpan(bool afternoon, int& first, int& last) {
  // Lunch after period 4 of 6 gives 1..4 and 5..6. Lunch after the last period leaves the
  // afternoon empty, with first one above last.
  const int l = lunch();
  first = 1;
  last = periods();
  if (l == 0) return;
  if (afternoon)
    first = l + 1;
  else
    last = l;
}

void sTeaKinseiSET(int first, int last, int teacher, int day, bool takeOff, const KinseiTakeOff& hazusi) {
  if (!teacherOk(teacher) || !dayOk(day)) return;
  TimetableData& d = gData;
  first = std::max(first, 1);
  last = std::min(last, periods());
  SlotGrid& grid = d.TeachTbl[teacher].Grid;
  bool any = false;
  // The whole span is scanned before anything is written, because a single forbidden cell turns
  // the click into a reset of all its cells. With a lesson in period 2 and takeOff false, a click
  // on 1..4 marks 1, 3 and 4, and the next click restores all four.
  for (int p = first; p <= last; ++p) any = any || grid.at(day, p) == kSlotForbidden;
  if (any) {
    for (int p = first; p <= last; ++p) grid.at(day, p) = d.SchoolGrid.at(day, p);
    return;
  }
  for (int p = first; p <= last; ++p) {
    // Taking a block off can empty later periods of the span as well, so the
    // teacher's slot is read afresh for each period.
    if (slotCount(teacher, day, p) == 0) {
      d.TeachTbl[teacher].Grid.at(day, p) = kSlotForbidden;
    } else if (takeOff) {
      // The cell is marked before the callback, so it already holds the mark while the slot
      // records are rebuilt.
      d.TeachTbl[teacher].Grid.at(day, p) = kSlotForbidden;
      if (hazusi) hazusi(static_cast<int16_t>(teacher), static_cast<int16_t>(day), static_cast<int16_t>(p));
    }
  }
}

void sKinseiClick(int teacher, int day, bool afternoon, bool takeOff, const KinseiTakeOff& hazusi) {
  if (!teacherOk(teacher) || !dayOk(day)) return;
  // The undo step is opened and the teacher pushed before the grid changes, so the step holds the
  // earlier state. The range check comes first, so a bad teacher or day opens no step.
  sItteStepOpen();
  sItteKiokuTea(teacher);
  int first = 0, last = 0;
  sKinseiSpan(afternoon, first, last);
  sTeaKinseiSET(first, last, teacher, day, takeOff, hazusi);
}

bool sKinseiNext(KinseiPage& k, int count) { return sTilePageNext(k.Pg, count); }

bool sKinseiPrev(KinseiPage& k) { return sTilePagePrev(k.Pg); }

bool sKinseiZoomIn(KinseiPage& k, ViewGeom& g, int days, double mainWidth) {
  return sTileZoomIn(k.Pg, g.Xp, g.Yp, days, kHalves, mainWidth);
}

bool sKinseiZoomOut(KinseiPage& k, ViewGeom& g, int days) { return sTileZoomOut(k.Pg, g.Xp, g.Yp, days, kHalves); }

KinseiLegend fKinseiLegend(double f, const std::function<double(const std::string&)>& textWidth) {
  KinseiLegend out;
  out.texts.push_back({"上段＝午前　下段＝午後", 40, 35});
  const double side = f * 20, top = f * 32, gap = f * 6;
  struct Entry {
    std::vector<int16_t> cells;
    const char* label;
  };
  const Entry entries[] = {{{1}, "=空き"}, {{2}, "=授業あり"}, {{6}, "=確定あり"}, {{41, 42, 46}, "=一部禁制"}, {{4}, "=全禁制"}};
  // x runs on from swatch to label to next swatch. At f = 7 a swatch is 140 wide and the gap 42,
  // so the first label starts at 140 + 140 + 21 = 301.
  double x = 140;
  for (const Entry& e : entries) {
    for (int16_t c : e.cells) {
      out.icons.push_back({c, x, top, side});
      x += side + gap / 2;
    }
    out.texts.push_back({e.label, x, top});
    x += textWidth(e.label) + 2 * gap;
  }
  out.texts.push_back({"☆ 先生名クリックで詳細表示、午前・午後クリックで禁制の設定／解除", 100, f * 57});
  return out;
}

bool sKinseiGuide() {
  return sGuideMsgSET(kGuideFlgTeachKA, {"先生の禁制時間を半日あるいは一日単位で設定、変更します。\r\r"
                                         "タイル表示の明細部分をクリックして修正したり、\r"
                                         "名称をダブルクリックして詳細設定のウインドウを開いて編集できます"});
}

void sKinseiSave(const ViewGeom& g) {
  SaveSetting(kAppName, "SIZE", "ViewXpTK", std::to_string(g.Xp));
  SaveSetting(kAppName, "SIZE", "ViewYpTK", std::to_string(g.Yp));
  SaveSetting(kAppName, "SIZE", "ViewXFTK", std::to_string(g.XF));
  SaveSetting(kAppName, "SIZE", "ViewYFTK", std::to_string(g.YF));
}

}  // namespace hm
