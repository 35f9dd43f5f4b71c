#pragma once
// The print dialog and the silent pass that bring the device values of the
// active print set onto the printer. One device record, PrnDevMode, carries
// the device of the last confirmed dialog into the next one. The values go
// to this process's printer object only.
#include <cstdint>
#include <string>

#include "platform/printer.h"

namespace hm {

// Dialog flags of the callers.
inline constexpr int32_t kPrnDlgPrint = 2064;     // collate, no page range
inline constexpr int32_t kPrnDlgPreview = 2072;   // the same, from the preview window
inline constexpr int32_t kPrnDlgSetup = 0x40;     // the page set-up form
inline constexpr int32_t kPrnDlgDefault = 1024;   // show nothing

struct PrnDlgState {
  DeviceSettings PrnDevMode;
  int16_t PrnDlgPrimed = 0;      // 1 once PrnDevMode was first filled
  std::string PrnChosenDevice;   // upper-case device of the last confirmed dialog or apply
  int16_t PrnDlgCancelled = 0;   // 1 after a cancelled (or refused nested) dialog
  int16_t KeptCopies = 0;
  bool Running = false;
};

inline PrnDlgState gPrnDlg;

// Shows the print dialog preset from the active print set. OK stores the
// form, bin, paper length and width and quality of the set (DevModeFN,
// DevModeDS, DevModePL, DevModePW, DevModePQ), takes paper, orientation and
// bin into the set, makes the chosen printer current and applies the values
// to it. Cancel stores nothing. Afterwards PrnDlgCancelled tells which; a call
// while the dialog is open returns at once as cancelled.
void sPrinterDlg(int32_t flags);
// The same values onto the printer named (upper case), without a dialog.
void sPrinterApply(int32_t flags, const std::string& deviceName);

// Reads the five device keys of the active print set into dev: a missing key
// takes its default (the form the name of the set's paper, the bin 7, paper
// length and width unchanged, quality -1); a key that does not convert
// leaves its field.
void sDevKeysRead(DeviceSettings& dev);

}  // namespace hm
