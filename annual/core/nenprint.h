#pragma once
// The printed outputs of harumonen, drawn on the platform's print target:
// the page set-up every print starts with, the calendar of chosen months,
// the class and teacher records, and the one-page summary and difference
// tables. A printer failure ends the print with its message and puts the
// progress window and the pointer back.
#include <array>
#include <cstdint>
#include <string>

#include "platform/printer.h"

namespace hm {

// What the page set-up derives from the print settings.
struct NenPrnMeasures {
  double NenPrnCharW = 201;  // one full-width character, the column unit
  double NenPrnLineH = 240;  // one printed line
  int NenPrnRows = 0;        // lines that fit on a page
};
inline NenPrnMeasures gNenPrnM;

// The month grid: the day index of every cell, week row 0..5 by weekday 0..6.
inline std::array<std::array<int16_t, 7>, 6> gNenCalGrid{};

// Opens the page, applies the print font and the offsets, derives the
// measures. The result of beginning the document (fPrnBegin): 0, or the
// failure: kPrinterError, a file error already told, or kPrintCancelled.
int subNenPrnSetup(PrintTarget& t);
// A grid of thin lines.
void subNenPrnBox(PrintTarget& t, double x0, double y0, int cols, int rows, double cw, double ch);
// A grid whose first, second and every fifth line after are thick.
void subNenGridLine(PrintTarget& t, double x0, double y0, double w, double h, int cols, int rows);
// Fills gNenCalGrid for month index m; 1 when five week rows suffice.
int fncNenCalGrid(int m);
// How many of the cell widths 6, 7, 8, 9, 10, 12 characters fit across w
// at font size s (0..6).
int fncNenCalChars(double s, double w);
// The characters per cell of an option (0..5).
int fNenCalCharsOf(int option);

// The five prints; each ends the document and shows its end message.
void prnNenCalendar(PrintTarget& t, int chars);
void prnNenTea(PrintTarget& t);
void prnNenCls(PrintTarget& t);
void prnNenIchiran(PrintTarget& t);
void prnNenHensa(PrintTarget& t);

// Registers the prints as the writers of their output kinds, drawing on the
// current printer.
void sNenPrintInit();

}  // namespace hm
