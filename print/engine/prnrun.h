#pragma once
// The run state of every printout, preview, text, HTML and name output: one
// record for the process (gPrnRun), and the kind table that ties an output
// kind to its drawing routine and its writers.
//
// The current output kind is the print set's PrnBANGO (gPrnSet.PrnBANGO);
// the text-output and HTML windows put their kind there before a target
// window opens. Drawing routines and writers enter the kind table as they
// are built (prnKindEntry); a kind without an entry outputs nothing and a
// preview of it stays blank.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/printer.h"
#include "print/engine/lists/prnallrows.h"

namespace hm {

// Where a run goes.
enum PrnModeValue : int16_t { kPrnToPrinter = -1, kPrnToPreview = 0 };

// Entity kinds of the target lists and of the cell helpers.
enum PrnEntityKind : int { kPrnTeach = 1, kPrnLesson = 2, kPrnClass = 3, kPrnRoom = 4 };

struct PrintRunState {
  int16_t Mode = kPrnToPrinter;  // -1 the printer, 0 a preview
  int16_t TextOut = 0;           // 1 while the kind came from the text-output window
  int16_t PageNo = 1;            // page counter of the running routine
  int16_t WantedPage = 0;        // the page a preview shows; 0 for a printout
  int16_t LastPage = 1;          // highest page known to exist in a preview
  float FitSize = 0;             // working font size, points
  int16_t RowHeight = 0;         // twips of one text row
  int16_t ColUnit = 0;           // twips of one character column
  int16_t RowsPerPage = 0;
  int16_t RuleWidth = 0;         // extra pixels of ruled lines
  int16_t DayCols = 0;           // day columns of the lists
  int16_t PeriodRows = 0;
  // Running number of every used slot of the school week, [day][period],
  // 0 for an unused slot; SlotCount the last number given.
  std::array<std::array<int16_t, kGridPeriods>, kGridPeriods> SlotNo{};
  int16_t SlotCount = 0;
  std::string PageTitle;         // timetable name with its save stamp
  std::string TextPrefix;        // put in front of every cell by the text writers
  int16_t WrapLetters = 0;       // letter count for cutting and wrapping names
  int16_t ListDays = 1, ListEntities = 0, ListPerPage = 1;
  std::vector<int16_t> ThickMark;
  // The teacher lists' too-small warning was given (periods across, down):
  // once per process and layout.
  int16_t SizeWarnFlg = 0, SizeWarnFlgTate = 0;
  // The rows of the all-details lists (element 0: the count) and the copies
  // of the class and teacher rows; two entries each from the start.
  std::vector<AllRowRec> AllRowList = std::vector<AllRowRec>(2);
  std::vector<AllRowRec> AllRowListCls = std::vector<AllRowRec>(2);
  std::vector<AllRowRec> AllRowListTea = std::vector<AllRowRec>(2);
  // The all-details teacher list's own too-small warning.
  int16_t SizeWarnFlgAll = 0;
  // The class-and-teacher list's (days down) own too-small warning.
  int16_t SizeWarnFlgClsTea = 0;

  // The chosen entities per kind (index kPrnTeach..kPrnRoom): element 0 the
  // count, 1..count record indexes in output order.
  std::array<std::vector<int16_t>, 5> TargetList;
  // One flag per lesson group, 1 = chosen (index 1..group count).
  std::vector<int16_t> GroupTargetFlags;
  // 1 while the text-output window asks for its preview file; a name writer
  // sets it back to 0.
  int16_t TextPreview = 0;
  // 1 when the subject name file is to list every lesson group too.
  int16_t ElectiveNames = 0;

  bool Dispatching = false;      // prnOutput is running (it yields)
};

inline PrintRunState gPrnRun;

// Kind numbers the windows use besides the drawing kinds.
inline constexpr int16_t kPrnKindBack = 9;    // back to the print settings
inline constexpr int16_t kPrnKindClose = 99;  // close the print settings
inline constexpr int16_t kPrnKindMax = 99;

// A drawing routine: target and wanted page (0 when printing all).
using PrnDrawFn = std::function<void(PrintTarget&, int16_t)>;
using PrnWriteFn = std::function<void()>;

// Which routine of a kind with three: days down first, then all details.
enum PrnVariant : int { kPrnTate = 0, kPrnAll = 1, kPrnPlain = 2 };

struct PrnKindEntry {
  // Kinds with a single routine keep it in [kPrnPlain].
  std::array<PrnDrawFn, 3> draw;
  std::array<PrnWriteFn, 3> text;
  PrnWriteFn html, htmlFrame;
};

// The entry of a kind 0..99 (others share an empty entry that is cleared on
// every call). The table starts with the name writers of kinds 32 to 35.
PrnKindEntry& prnKindEntry(int16_t kind);
// True for the kinds that choose among three routines (7, 8, 11, 12, 13).
bool fPrnKindThreeWay(int16_t kind);
// The routine of the current settings, or an empty one.
const PrnDrawFn& fPrnDrawOf(int16_t kind);
const PrnWriteFn& fPrnTextOf(int16_t kind);

}  // namespace hm
