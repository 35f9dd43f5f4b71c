#pragma once
// The outputs of harumonen: the run state of one output, the kind table the
// output choice window reads, the dispatcher that asks for the printer and
// runs the writer of a kind, and the four CSV writers (summary, difference,
// class and teacher files).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hm {

// The state of one output run.
struct NenPrnRun {
  int16_t NenPrnKind = 0;
  std::string NenPrnTitle, NenPrnButton;
  int16_t NenPrnTotal = 0, NenPrnDone = 0;
  std::string NenPrnUnit;
  int16_t NenPrnCancel = 0;
  int16_t NenCalChars = 6;  // characters per calendar cell
};

inline NenPrnRun gNenPrn;

// One output kind of the choice window.
struct NenPrnKindRec {
  int16_t kind;
  int16_t button;  // index of its button in the output choice window
  const char* caption;  // the button's caption
  const char* title;
  const char* action;  // "印刷" or "出力"
  const char* firstChoice;  // class name of the first choice window
  const char* unit;
  bool print;
};
const std::vector<NenPrnKindRec>& fNenPrnKinds();
// The kind of a button index; null for the other buttons.
const NenPrnKindRec* fNenPrnKindOfButton(int button);
const NenPrnKindRec* fNenPrnKindRecOf(int kind);

// What the dispatcher asks of the windows and the printer. Without hooks
// (tests of the writers) the print dialog is taken as confirmed.
struct NenOutHooks {
  // The print dialog of the print kinds; false when cancelled.
  std::function<bool()> printDialog;
  // Shows the output choice window again.
  std::function<void()> showChoice;
  // Lets pending window messages run.
  std::function<void()> doEvents;
};
NenOutHooks& nenOutHooks();

// The writers of the print kinds, registered by the print routines.
using NenPrintWriter = std::function<void()>;
void sNenPrintWriterSET(int kind, NenPrintWriter writer);

// Runs the output the choice windows confirmed: the print dialog (print
// kinds), the progress window with title + "です。そのままお待ち下さい。",
// the writer of the kind, then the output choice again.
void subNenOutput();

// The CSV writers of kinds 5, 15, 3 and 13: the save dialog with the
// default name, the tallies of the chosen entries, the file written whole
// (a failure leaves an existing file as it was) and the end message.
void csvNenIchiran();
void csvNenHensa();
void csvNenCls();
void csvNenTea();

// The texts of those files, built from the chosen entries (the writers' work
// without the dialogs).
std::string fNenCsvIchiranText(bool hensa);
std::string fNenCsvClsText();
std::string fNenCsvTeaText();

// The subject averages of the summary table in single precision (entry 0
// the class totals): only classes with hours count.
std::vector<float> fNenIchiranAverages();
// Fills the summary table from the chosen classes, one progress step each;
// the number of columns filled.
int sNenIchiranFill();

// Number texts of the summary and difference files.
std::string fNenCsvPlus(long tenths);
std::string fNenCsvDiff(double d);

// The end of every output's progress: the progress window stopped and
// closed.
void subNenProgressEnd();

}  // namespace hm
