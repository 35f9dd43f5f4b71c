#pragma once
// Slot-grid text: a SlotGrid as one text item of the timetable file and of
// the settings, and the day-0 cells that carry colour and flags through it.
//
// Text for a frame of n days and m periods: for each day d = 0..n the cells
// of periods 0..m as two-digit decimals and a "-" after each day, then "CJ"
// and the 17 cells of day 0 (periods 0..16) whatever m is. Its length is
// always (n + 1) * (2 * (m + 1) + 1) + 36: a cell outside 0..99 is written
// as 0, and a negative cell in a text reads as 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/records.h"

namespace hm {

// For the current frame (Nissuu, Jigensuu).
std::string fGridToStr(const SlotGrid& grid);
SlotGrid fStrToGrid(std::string_view text);
// For a given frame.
std::string fGridToStr(const SlotGrid& grid, int days, int periods);
SlotGrid fStrToGrid(std::string_view text, int days, int periods);

// The proposal mask (OPTMASK) as the settings keep it: always written for the
// full frame of 12 days and 16 periods, so that a value stored under one
// frame reads back whole under any other, also at start-up before a
// timetable exists. A value of another length (stored by an older version)
// is read for the current frame.
std::string fMaskToSetting(const SlotGrid& mask);
SlotGrid fSettingToMask(std::string_view text);

// Colour and colour number in cells (day 0, periods 9..16).
void sGridColorSET(SlotGrid& grid, int32_t color, int16_t colorNo);
struct GridColor {
  int32_t Color = 0;
  int16_t ColorNo = 0;
};
// Cells that cannot make a 32-bit colour (or a 16-bit number) give 0 there.
GridColor sGridColorGET(const SlotGrid& grid);

// The flag carriers of subjects (Gozen, Mask, NoRenzoku, TwoPerDay, NoCount
// in cells 4..8 of day 0) and the mask of classes (cell 7), both ways.
void sLessonFlagSET(LessonRec& rec);
void sLessonFlagGET(LessonRec& rec);
void sClassMaskSET(ClassRec& rec);
void sClassMaskGET(ClassRec& rec);

}  // namespace hm
