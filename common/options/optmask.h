#pragma once
// The proposal mask grid of the placement option window (提案マスクの設定):
// one picture cell per slot of the week, days across and periods down, that
// a click masks or unmasks in gOpt.OptMaskGrid. The header cells (day 0,
// periods 0 and 1) are the switch of CheckMASK and are never clicked here.
namespace hm {

// Where the cells go in a picture of w × h twips for the current frame:
// each image is one (days + 1)th of the width and one (periods + 1)th of the
// height, centred in its pitch of one day and one period.
struct OptMaskMetrics {
  int Days = 0, Periods = 0;
  double ImgW = 0, PitchX = 0, MarginX = 0;
  double ImgH = 0, PitchY = 0, MarginY = 0;
};
OptMaskMetrics fOptMaskMetrics(double w, double h);

// The icon strip cell drawn for slot (d, p): the school week's slot code, or
// 24 for a masked slot.
int fOptMaskImage(int d, int p);
bool fOptMaskMasked(int d, int p);

// The slot under a point of the picture; false outside the week's slots.
bool fOptMaskAt(const OptMaskMetrics& m, double x, double y, int& d, int& p);

// Masks a free slot or frees a masked one (any other value stays) and marks
// the timetable as modified; the mask is timetable data. True when it changed.
bool fOptMaskToggle(int d, int p);

}  // namespace hm
