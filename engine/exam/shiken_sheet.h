#pragma once
// The exam timetable's sheet of one grade (frmClassT) and its overview of
// grades (frmTestV) without their windows: cell icons, the grid and tile
// geometry, the grade an exam class belongs to, the tooltip of a slot, and
// the release on the grid: the right button switches an exam period for the
// whole grade, the left button creates or reopens the period's exam-period
// group and runs the exam-subject dialog. Every release is one undo step.
#include <cstdint>
#include <string>

namespace hm {

// Icon of a cell and its kind (1 lesson, 2 group, 0 none) from the KomaStat
// of the slot's first entry; any other state shows the availability value.
struct ShikenIcon {
  int16_t icon = 0;
  int16_t kind = 0;
};
ShikenIcon fShikenIcon(int stat, int avail);

// Pitch and icon size of the sheet's grid for a picture of w x h twips. The
// grid stays positive however small the picture.
struct ShikenGeom {
  int32_t KomaW = 0, KomaH = 0;  // icon
  int32_t ColW = 0, RowH = 0;    // cell pitch
};
ShikenGeom fShikenGeom(double w, double h, int days, int periods);
// The cells' font size is the detail sheets' (fSheetCellFont, divisors 4.2
// and 2.5).

// The overview's tile measures for tile width and height tw x th.
struct ShikenTileGeom {
  double Scale = 0;     // the smaller of tw / 20 / days and th / 20 / periods
  double NameH = 0;     // (Scale + 1) x 20
  int32_t KomaW = 0, KomaH = 0, ColW = 0, RowH = 0;
};
ShikenTileGeom fShikenTileGeom(double tw, double th, int days, int periods);

// The slot under a point of the grid; false off the exam week (also on the
// strip right of and below the last cell).
bool fShikenSlotAt(const ShikenGeom& g, double x, double y, int& day, int& period);

// The grade entry (1..19) whose exam class is cls; 0 when none is.
int16_t fShikenGradeOf(int cls);

// The tooltip of slot (day, period) of class cls: "先生:…、科目:…、教室:…"
// ("科目:<group>(<subject>)" for a group), ending in "、ほか" and the number of
// further entries; empty for an empty slot or a slot off the week.
std::string fShikenTip(int cls, int day, int period);

// A release on the sheet of class cls at (day, period) with a button (2 the
// right one, any other the left), the press already checked by the sheet.
// Opens the undo step with the class's snapshot, then switches the exam
// period (right) or creates/reopens the group and shows frmTSLessonSEL
// modally (left). Returns the group worked on, 0 when none. A slot off the
// exam week does nothing at all.
int16_t sShikenRelease(int cls, int button, int day, int period);

// The class an overview's 次 へ opens when no group exists yet: the first
// exam class when it names a class, else 0.
int16_t fShikenFirstClass();

}  // namespace hm
