#pragma once
// The output dispatcher: every printout, preview, text, HTML and name output
// leaves through prnOutput, which prepares gPrnRun and then, by the current
// kind (gPrnSet.PrnBANGO), Mode, TextOut and the settings Tateflg, PrnALL,
// CSVALL and FRAME, opens the preview window, prints one drawing routine as
// one document, or runs one writer; afterwards the settings window the run
// came from is shown again. prnPreviewPage draws a kind's routine on a
// preview picture (or, handed the printer with page 0, prints it whole).
#include <cstdint>
#include <string>

#include "platform/printer.h"

namespace hm {

// Window class names the dispatcher opens.
inline constexpr const char* kFrmPreView = "frmPreView";
inline constexpr const char* kFrmPrnSettei = "fmdcPrnSettei";
inline constexpr const char* kFrmPrnSettei1 = "fmdcPrnSettei1";
inline constexpr const char* kFrmPrnSettei2 = "fmdcPrnSettei2";

// Does nothing when entered again while a run yields.
void prnOutput();
void prnPreviewPage(PrintTarget& target, int16_t wantedPage);
// One turn of the message loop, and the end of the document when printing:
// 0, or the failure of EndDoc (kPrinterError, or the file error of a
// printout into a file that could not be saved).
int prnEndDoc(PrintTarget& target);

// The parts of a run's preparation, also for the settings window's preview.
// DayCols (one more for the list kinds 7, 8, 11 to 14 without ruling) and PeriodRows.
void sPrnDayColsSET(int16_t kind);
// SlotNo and SlotCount from the school week.
void sPrnSlotNoSET();
// The timetable name with "(yyyy/mm/dd　hh:mm:ss )" or "( 未保存 )", or
// bare while gintNNoPage and gintNNoPageN are both on.
std::string fPrnPageTitle();
// The extra width of ruled lines for a printer of resolution quality, with
// ruling weight k and factor m. fromPreviewPage: a weight of 0 gives m − 1,
// and a preview (Mode 0) takes a tenth, rounded.
int16_t fPrnRuleWidth(int quality, int k, int m, bool fromPreviewPage);

}  // namespace hm
