/*
 * Turns a tile size into the geometry of the icon grid, and the steps in TeianDispList into
 * circles and lines on that grid. The marks use the pitches and icon sizes of the geometry, so
 * they fit only icons drawn with the same TeianVGeom. TeianDispList must be filled before the
 * marks are asked for.
 */
#include "engine/search/teian_view.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/search/teian_disp.h"

namespace hm {

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double roundEven(double v) { return std::nearbyint(v); }

// The entity of a tile's kind in a lesson or member row.
template <class Row>
int entityOf(const Row& r, int kind) {
  // An unknown kind gives -1, which matches no entity index from 0 up.
  switch (kind) {
    case 1: return r.Class;
    case 2: return r.Room;
    case 3: return r.Lesson;
    case 4: return r.Teach;
    default: return -1;
  }
}

}  // namespace

// For 5 days, 6 periods and a tile of 1000 × 1400, scale is min(10, 11.67) = 10 and header 220.
// The column pitch is 980 / 5 = 196 and the icon width 160; the row pitch is 193 and the icon
// height 157. Without days or periods it returns early, before the divisions, and the pitches stay
// 0.
TeianVGeom fTeianVGeom(double tileW, double tileH) {
  TeianVGeom g;
  g.D = std::clamp<int>(gData.Nissuu, 0, kMaxDays);
  g.P = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  g.TW = tileW;
  g.TH = tileH;
  if (g.D < 1 || g.P < 1) return g;
  g.scale = std::min(tileW / 20 / g.D, tileH / 20 / g.P);
  g.header = (g.scale + 1) * 20;
  g.iconW = roundEven(tileW / g.D * 0.8);
  g.colPitch = roundEven((tileW - 20) / g.D);
  g.iconH = roundEven((tileH - g.header) / g.P * 0.8);
  g.rowPitch = roundEven((tileH - g.header - 20) / g.P);
  return g;
}

int fTeianVIcon(int kind, int code, int stat) {
  if (kind == 3 || kind == 4) {
    if (code == 90 || code == 91) code = 41;
    else if (code == 99) code = 49;
  }
  // A piece lying at the slot shows instead of the slot code.
  const bool piece = (stat >= 10 && stat <= 13) || (stat >= 20 && stat <= 23) || (stat >= 30 && stat <= 33) ||
                     (stat >= 40 && stat <= 43) || stat == 90 || stat == 91 || stat == 99;
  return piece ? fBackCell(stat) : code;
}

std::vector<TeianVMark> fTeianVMarks(int kind, int index, const TeianVGeom& g) {
  std::vector<TeianVMark> out;
  if (g.D < 1 || g.P < 1) return out;
  const TimetableData& d = gData;
  const double R = std::max(2.0, roundEven(std::min(g.colPitch, g.rowPitch) / 3));
  const double r = std::max(1.0, roundEven(R / 2));
  // Gives the middle of an icon. With the sizes of the example above, day 2 and period 3 give x =
  // 196 + 80 = 276 and y = 386 + 78.5 + 220 = 684.5, rounded to 684.
  auto centre = [&g](int day, int p, double& x, double& y) {
    x = roundEven((day - 1) * g.colPitch + g.iconW * 0.5);
    y = roundEven((p - 1) * g.rowPitch + g.iconH * 0.5 + g.header);
  };
  const int n = std::clamp<int>(TeianDispList[0].Idx, 0, kTeianDispMax);
  for (int s = 1; s <= n; ++s) {
    const KomaNode& st = TeianDispList[static_cast<size_t>(s)];
    const int len = std::max<int>(st.BlockLen, 1);
    // Period belongs to the piece KomaNo, so the distance to BlockHead is taken off to reach the
    // block's first period; the target is treated the same way.
    const int start = st.Period - (st.KomaNo - st.BlockHead);
    const int tstart = st.TPeriod - (st.KomaNo - st.BlockHead);
    for (int a = 1; a <= len; ++a) {
      int times = 0;
      if (st.Kind == 1) {
        if (st.Idx >= 1 && st.Idx <= d.JyugyoCnt && st.Idx < static_cast<int>(d.JyugyoTbl.size()))
          times = entityOf(d.JyugyoTbl[st.Idx], kind) == index ? 1 : 0;
      } else if (st.Idx >= 1 && st.Idx <= d.SJyugyoCnt && st.Idx < static_cast<int>(d.SJyugyoTbl.size())) {
        const SJyugyoRec& grp = d.SJyugyoTbl[st.Idx];
        // A member row counts only if its mark covers this period of the block. Two matching rows
        // give the marks twice.
        for (int m = 1; m <= std::clamp<int>(grp.RowCnt, 0, kMaxSRows); ++m)
          if (fKomaMarkOn(fKomaMarkBits(grp.Rows[m].KomaMark), st.BlockHead + a - 1) &&
              entityOf(grp.Rows[m], kind) == index)
            ++times;
      }
      for (int k = 0; k < times; ++k) {
        double sx = 0, sy = 0, tx = 0, ty = 0;
        centre(st.Day, start + a - 1, sx, sy);
        centre(st.TDay, tstart + a - 1, tx, ty);
        // Day 0 means there is no place on that side: a step without a target gets no large
        // circle, one without an origin no small circle, and the line needs both.
        if (st.TDay > 0) out.push_back({TeianVMark::Large, tx, ty, R, 0});
        if (st.Day > 0) out.push_back({TeianVMark::Small, sx, sy, r, 0});
        if (st.TDay > 0 && st.Day > 0) out.push_back({TeianVMark::Line, sx, sy, tx, ty});
      }
    }
  }
  return out;
}

}  // namespace hm
