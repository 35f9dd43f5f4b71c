#pragma once
// Page set-up of a drawing run and the rules that fit the working font size
// to the paper.
//
// prnPageSet readies a target for drawing: font, black pen of the ruling
// width, the margins as the origin, and the row height, column unit and rows
// per page of gPrnRun for gPrnRun.FitSize. The fit rules compute FitSize
// from the printable area of the current printer (also while a preview is
// drawn), the margins, the days and periods, Letters and the number of rows
// or sheets; the caller calls its rule only when the print set asks for a
// fit and otherwise sets FitSize to FontSize.
#include <cstdint>

#include "platform/printer.h"

namespace hm {

// 0 ready; -1 after a failure of the target, already reported in a box: the
// printer's error, or the file writers' message for a printout into a file
// whose folder refuses it (fPrnBegin, whose Retry tries the folder again);
// -1 without a box when the user cancelled the choice of the file.
int16_t prnPageSet(PrintTarget& target);

// The six fit rules.
enum class PrnFit { List, ListTea, ListTate, ListTateTea, SheetV, SheetH };

// What a fit rule reads, so that it can be computed without a printer.
struct PrnFitInput {
  double W = 0, H = 0;        // printable area of the printer, twips
  double X = 0, Y = 0;        // margins, mm
  int D = 0, P = 0;           // days and periods
  int L = 1;                  // Letters
  int n = 1;                  // NumPerPage
  int Pagesizeflg = 0, Widthsizeflg = 0, CMTFlg = 0;
};
// The size of a rule for count (rows, or entity columns) and item lines.
// Item lines below 1 count as 1.
double fPrnFitSize(PrnFit rule, const PrnFitInput& in, int count, int items);
// The input from the current printer, the print set and the timetable.
PrnFitInput fPrnFitInput();

// Each stores its size in gPrnRun.FitSize.
void prnFitList(int16_t rows, int16_t items);
void prnFitListTea(int16_t rows, int16_t items);
void prnFitListTate(int16_t columns, int16_t items);
void prnFitListTateTea(int16_t columns, int16_t items);
void prnFitSheetV(int16_t items);
void prnFitSheetH(int16_t items);

}  // namespace hm
