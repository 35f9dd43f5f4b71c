/*
 * Passes paper, bin, copies and duplex to the current printer, either from a given device record
 * or from the stored print set. Both ways do nothing to a printer that is not in the installed
 * list, but only sOrientDevMode tells the user.
 */
#include "common/print/orient.h"

#include <algorithm>
#include <string>

#include "common/print/prndlg.h"
#include "common/print/prnsettings.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

bool installed(const std::string& name) {
  const std::vector<std::string> names = printers().printerNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A paper code the printer does not know takes the stored width and length.
void applyPaper(PrinterService& ps, int16_t code, int16_t width, int16_t length) {
  if (!ps.setPaperSize(code) && width > 0 && length > 0) ps.setPaperDimensions(width, length);
}

}  // namespace

void sOrientDevMode(const DeviceSettings& dev) {
  PrinterService& ps = printers();
  const std::string name = ps.currentName();
  if (name.empty()) return;
  // A change of printer makes the notice due again, so going from A to B and back to A can show it
  // three times.
  if (Trim(name) != gOrient.LastName) {
    gOrient.Noticed = false;
    gOrient.LastName = Trim(name);
  }
  if (!installed(name)) {
    if (!gOrient.Noticed) {
      MsgBox("プリンタの用紙サイズなどを変更する権限を取得できません。プリンタの規定値で印刷されます。"
             "用紙サイズなどを変更する場合は、プリンタの規定値を変更してください。",
             MsgButtons::OK, MsgIcon::Information, "権限を取得できません");
      gOrient.Noticed = true;
    }
    return;
  }
  ps.EndDoc();
  ps.setDuplex(dev.Duplex);
  applyPaper(ps, dev.PaperSize, dev.PaperWidth, dev.PaperLength);
  // The bin comes from the print set, not from dev.DefaultSource.
  ps.setPaperBin(gPrnSet.DevModeDS);
  ps.setOrientation(dev.Orientation);
  ps.setCopies(dev.Copies);
  ps.EndDoc();
}

void sOrientStored() {
  PrinterService& ps = printers();
  const std::string name = ps.currentName();
  if (name.empty() || !installed(name)) return;
  DeviceSettings own;
  if (!ps.values(own)) return;
  ps.EndDoc();
  ps.setDuplex(own.Duplex);
  // The set holds only the paper code; the width and length for a code the printer refuses come
  // from the dialog's last device record.
  const DeviceSettings& kept = gPrnDlg.PrnDevMode;
  applyPaper(ps, gPrnSet.PaperSize, kept.PaperWidth, kept.PaperLength);
  ps.setCopies(own.Copies);
  ps.setPaperBin(gPrnSet.DevModeDS);
}

}  // namespace hm
