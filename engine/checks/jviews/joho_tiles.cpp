/*
 * Lays out a page of related-information tiles, chooses their look and steps their size.
 * sJohoGeomDefaults has to fill an unset geometry before sJohoPageLayout derives the columns and
 * rows from it, and fJohoTiles needs that page to place the list entries. The load from fJohoLoad
 * is what fJohoLook judges.
 */
#include "engine/checks/jviews/joho_tiles.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/checks/hours/jcount.h"
#include "engine/base/kanren.h"

namespace hm {

namespace {

// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
double roundEven(double x) { return std::nearbyint(x); }

}  // namespace

void sJohoGeomDefaults(ViewGeom& g, int days, int periods) {
  if (g.XF <= 0 || g.YF <= 0) {
    g.XF = 6400;
    g.YF = 5120;
  }
  // One missing side resets both. Five days and six periods give a tile of 1000 by 1400.
  if (g.Xp <= 0 || g.Yp <= 0) {
    g.Xp = std::max(days, 1) * 200;
    g.Yp = std::max(periods, 1) * 200 + 200;
  }
}

void sJohoPageLayout(JohoPage& page, const ViewGeom& g, double& winW, double& winH) {
  const double tw = std::max<double>(g.Xp, 1), th = std::max<double>(g.Yp, 1);
  // A 6400 × 5120 window with 1000 × 1400 tiles gives floor(6.04) = 6 columns and floor(2.93) = 2
  // rows, so 12 tiles a page.
  int cols = static_cast<int>(std::floor((winW - 60) / (tw * 1.05)));
  int rows = static_cast<int>(std::floor((winH - 820) / (th * 1.05)));
  if (cols <= 0) {
    winW = tw * 1.05;
    // Set directly, because the widened window less its 60 margin would still compute to 0
    // columns.
    cols = 1;
  }
  if (rows <= 0) {
    winH = th * 1.05 + 822;
    rows = 1;
  }
  page.TileCols = static_cast<int16_t>(std::min(cols, 32767));
  page.TileRows = static_cast<int16_t>(std::min(rows, 32767));
  page.TilePage = static_cast<int16_t>(std::min<long>(static_cast<long>(cols) * rows, 32767));
}

std::vector<JohoTile> fJohoTiles(const JohoPage& page, const ViewGeom& g) {
  std::vector<JohoTile> out;
  // Both values are divisors below, so a page not laid out must leave here.
  if (page.TileCols <= 0 || page.TilePage <= 0) return out;
  const std::vector<KanrenRec>& list = gData.KanrenList;
  const int n = std::min<int>(KanrenCount, static_cast<int>(list.size()) - 1);
  std::set<std::pair<int, int>> seen;
  for (int i = 1; i <= n && i <= page.TilePage; ++i) {
    const KanrenRec& e = list[static_cast<size_t>(i)];
    if (e.Index < 1 || e.Kind < 1 || e.Kind > 4) continue;
    if (e.Index > fJItemCount(e.Kind)) continue;
    // The first valid position of an item wins; a later duplicate leaves its own position empty.
    if (!seen.insert({e.Kind, e.Index}).second) continue;
    JohoTile t;
    t.pos = i, t.kind = e.Kind, t.index = e.Index;
    t.left = ((i - 1) % page.TileCols) * g.Xp * 1.05 + 10;
    // With 6 columns and 1000 × 1400 tiles, position 8 lands in the second column of the second
    // row: left 1060, top 2070.
    t.top = std::floor(static_cast<double>((i - 1) % page.TilePage) / page.TileCols) * g.Yp * 1.05 + 600;
    out.push_back(t);
  }
  return out;
}

JLoad fJohoLoad(int kind, int index) {
  switch (kind) {
    case 1: return fJLoad(JKind::Class, static_cast<int16_t>(index));
    case 2: return fJLoad(JKind::Room, static_cast<int16_t>(index));
    case 4: return fJLoad(JKind::Teach, static_cast<int16_t>(index));
    default: return {};
  }
}

JohoLook fJohoLook(int kind, const JLoad& l, int days, int periods) {
  JohoLook k;
  const int r = l.result;
  switch (kind) {
    case 1:
      k.setBack = true;
      if (r >= 1) {
        k.back = 0xCCCCFF;
        k.reason = "　授業過多";
        k.tip = "授業可能な時間数より登録されている授業が多くあります";
      } else if (r < 0) {
        k.back = 0xFFCCCC;
        k.reason = "　空き時間あり";
        k.tip = "授業の登録数が授業可能な時間数より少なくなっています";
      }
      break;
    case 2:
      k.setBack = true;
      if (r >= 1) {
        k.back = 0xCCCCFF;
        k.reason = "　授業過多";
        k.tip = "配置可能な時間数より登録されている授業が多くあります";
      }
      break;
    case 4: {
      k.setBack = true;
      const double perDay = periods > 0 ? static_cast<double>(l.needed) / periods : 0;
      // The allowed slack is the daily load, rounded up unless its fraction is below 0.1. Needed
      // 20 over 6 periods gives floor(4.23) = 4, so with 5 days a result of -4 is coloured and -5
      // is not.
      if (r > -days && static_cast<int>(std::floor(perDay + 0.9)) >= -r) {
        k.back = 0xCCCCFF;
        k.reason = "　持ち時間多い";
        k.tip = "授業の持ち時間が多いため入りにくくなっています";
      }
      break;
    }
    default: return k;
  }
  // These two checks run after the switch because they replace the tip chosen there; colour and
  // reason stay.
  if (kind != 2 && l.basic < 5 && l.needed > 20) k.tip = "選択・合同・展開・ＴＴ授業の割合が多いため入りにくくなっています";
  if (kind == 4 && l.basic <= 5 && r <= 0 && std::abs(r) <= days)
    k.tip = "選択・合同・展開・ＴＴ授業の割合が多く、授業の持ち時間が多いために入りにくくなっています。";
  return k;
}

bool sJohoZoom(ViewGeom& g, double font, int step, double mainWidth, int days, int periods) {
  if (step > 0 && !(mainWidth > g.Xp + days * 20.0)) return false;
  if (step < 0 && !(font > 2)) return false;
  const double f = font + (step > 0 ? 1 : -1);
  // Five days and six periods going from font 8 to 9 give 900 by 1260. The font itself comes by
  // value, so the caller has to keep the new one.
  g.Xp = static_cast<int32_t>(roundEven(days * 20.0 * f));
  g.Yp = static_cast<int32_t>(roundEven(periods * 20.0 * f + 20.0 * f));
  return true;
}

}  // namespace hm
