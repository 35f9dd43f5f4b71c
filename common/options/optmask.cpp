/*
 * Maps the week onto a picture of the mask: the metrics give the cell pitches, fOptMaskAt turns a
 * point into a day and period, and fOptMaskToggle flips that cell. Cells outside the week are
 * refused by inWeek throughout.
 */
#include "common/options/optmask.h"

#include <cmath>

#include "common/globals.h"

namespace hm {

namespace {

constexpr int kMaskImage = 24;

bool inWeek(int d, int p) { return d >= 1 && d <= gData.Nissuu && p >= 1 && p <= gData.Jigensuu; }

}  // namespace

OptMaskMetrics fOptMaskMetrics(double w, double h) {
  OptMaskMetrics m;
  m.Days = gData.Nissuu;
  m.Periods = gData.Jigensuu;
  if (m.Days < 1 || m.Periods < 1) return m;
  // Images are sized for one cell more than the pitch, and the rest becomes margin: a width of
  // 6000 over 5 days gives images of 1000, a pitch of 1200 and margins of 100.
  m.ImgW = w / (m.Days + 1);
  m.PitchX = w / m.Days;
  m.MarginX = (m.PitchX - m.ImgW) / 2;
  m.ImgH = h / (m.Periods + 1);
  m.PitchY = h / m.Periods;
  m.MarginY = (m.PitchY - m.ImgH) / 2;
  return m;
}

bool fOptMaskMasked(int d, int p) { return inWeek(d, p) && gOpt.OptMaskGrid.at(d, p) > 0; }

int fOptMaskImage(int d, int p) {
  if (!inWeek(d, p)) return -1;
  return fOptMaskMasked(d, p) ? kMaskImage : gData.SchoolGrid.at(d, p);
}

bool fOptMaskAt(const OptMaskMetrics& m, double x, double y, int& d, int& p) {
  if (m.PitchX <= 0 || m.PitchY <= 0 || x < 0 || y < 0) return false;
  d = static_cast<int>(std::floor(x / m.PitchX)) + 1;
  p = static_cast<int>(std::floor(y / m.PitchY)) + 1;
  return d <= m.Days && p <= m.Periods && inWeek(d, p);
}

bool fOptMaskToggle(int d, int p) {
  if (!inWeek(d, p)) return false;
  int16_t& cell = gOpt.OptMaskGrid.at(d, p);
  if (cell != 0 && cell != 1) return false;
  cell = static_cast<int16_t>(1 - cell);
  gData.DataChanged = 1;
  return true;
}

}  // namespace hm
