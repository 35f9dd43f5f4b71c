/*
 * Prepares the device record gPrnDlg.PrnDevMode from the print set, the stored device keys and the
 * printer, and brings it to the printer with or without the print dialog. PrnDlgPrimed separates
 * the first call from later ones, which also look at whether the record's printer is still
 * current. KeptCopies carries the number of copies from call to call. After a confirmed dialog the
 * result goes back to the settings and the print set.
 */
#include "common/print/prndlg.h"

#include "common/globals.h"
#include "common/print/orient.h"
#include "common/print/papername.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

std::string prnSection() { return "Print" + gOut.gstrPrtReg; }

// Ends the open document and makes the first printer whose name is upperName
// in upper case current. False when none matches.
bool switchTo(const std::string& upperName) {
  PrinterService& ps = printers();
  for (const std::string& name : ps.printerNames()) {
    if (fUpperName(name) != upperName) continue;
    ps.EndDoc();
    ps.setCurrent(name);
    return true;
  }
  return false;
}

// Paper, orientation and bin of the set, and the device keys.
void fillFromSet(DeviceSettings& dm, bool binFromKey) {
  // The keys are read first so that the set's values win. With binFromKey the bin just read from
  // DevModeDS is kept instead.
  const PrintSettings& p = gPrnSet;
  sDevKeysRead(dm);
  dm.Orientation = p.Orientation;
  dm.PaperSize = p.PaperSize;
  if (!binFromKey) dm.DefaultSource = p.DevModeDS;
}

void storeDeviceKeys(const DeviceSettings& dm) {
  const std::string sec = prnSection();
  std::string form = Trim(dm.FormName);
  // The name is stored with a closing NUL; sDevKeysRead cuts the text at the first NUL before
  // trimming it.
  form.push_back('\0');
  SaveSetting(kAppName, sec, "DevModeFN", form);
  SaveSetting(kAppName, sec, "DevModeDS", std::to_string(dm.DefaultSource));
  SaveSetting(kAppName, sec, "DevModePL", std::to_string(dm.PaperLength));
  SaveSetting(kAppName, sec, "DevModePW", std::to_string(dm.PaperWidth));
  SaveSetting(kAppName, sec, "DevModePQ", std::to_string(dm.PrintQuality));
}

// A missing key gives def, but a text that is no number or is refused by CInt leaves the field as
// it was. "99999", too large for int16_t, therefore does not bring in the default.
void readKey(const std::string& sec, const char* key, int16_t& field, int16_t def) {
  std::string v;
  if (!settingsStore().read(kAppName, sec, key, v)) {
    field = def;
    return;
  }
  int16_t out = 0;
  if (IsNumeric(v) && CInt(Val(v), out)) field = out;
}

// Clears the flag on every way out of sPrinterDlg, the early return on cancel included. Copying is
// barred because the copy's destructor would clear it too soon.
class RunningMark {
public:
  RunningMark() { gPrnDlg.Running = true; }
  ~RunningMark() { gPrnDlg.Running = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
};

}  // namespace

void sDevKeysRead(DeviceSettings& dev) {
  const std::string sec = prnSection();
  std::string form;
  if (settingsStore().read(kAppName, sec, "DevModeFN", form)) {
    const std::size_t nul = form.find('\0');
    if (nul != std::string::npos) form.resize(nul);
    dev.FormName = Trim(form);
  } else {
    dev.FormName = prnPaperName(gPrnSet.PaperSize);
  }
  readKey(sec, "DevModeDS", dev.DefaultSource, 7);
  // Passing the field as its own default means a missing length or width keeps the present value.
  readKey(sec, "DevModePL", dev.PaperLength, dev.PaperLength);
  readKey(sec, "DevModePW", dev.PaperWidth, dev.PaperWidth);
  readKey(sec, "DevModePQ", dev.PrintQuality, -1);
}

void sPrinterDlg(int32_t flags) {
  PrnDlgState& g = gPrnDlg;
  // A second call while the dialog is open must not let its caller print
  // unconfirmed.
  if (g.Running) {
    g.PrnDlgCancelled = 1;
    return;
  }
  RunningMark mark;
  g.PrnDlgCancelled = 0;
  DoEvents();

  PrinterService& ps = printers();
  PrintSettings& p = gPrnSet;
  DeviceSettings& dm = g.PrnDevMode;
  DeviceSettings cur;
  int32_t dlgFlags = flags;
  // First call: the record has no device yet, so name, copies and duplex are filled in here.
  // Copies kept from an earlier sPrinterApply go before the printer's own.
  if (g.PrnDlgPrimed == 0) {
    const bool have = ps.values(cur);
    fillFromSet(dm, false);
    dm.DeviceName = p.DevName;
    if (g.KeptCopies == 0 && have) g.KeptCopies = cur.Copies;
    dm.Copies = g.KeptCopies;
    if (have) dm.Duplex = cur.Duplex;
    g.PrnDlgPrimed = 1;
    dlgFlags &= ~kPrnDlgSetup;
  } else if (fPrinterNameEq(dm.DeviceName, ps.currentName())) {
    fillFromSet(dm, false);
    if (ps.values(cur)) dm.Copies = cur.Copies;
  } else {
    // The current printer is no longer the record's, so the one chosen last is made current again
    // before its copies are read.
    switchTo(g.PrnChosenDevice);
    fillFromSet(dm, true);
    if (ps.values(cur)) dm.Copies = cur.Copies;
    sOrientDevMode(dm);
    DoEvents();
  }
  g.KeptCopies = dm.Copies;
  sOrientDevMode(dm);
  DoEvents();

  DeviceSettings chosen = dm;
  chosen.DeviceName = p.DevName.empty() ? ps.currentName() : p.DevName;
  chosen.Copies = g.KeptCopies;
  // The dialog works on a copy. On cancel the stored keys and the print set keep their values, and
  // the caller sees PrnDlgCancelled.
  if (!ps.printDialog(chosen, dlgFlags)) {
    g.PrnDlgCancelled = 1;
    DoEvents();
    return;
  }
  dm = chosen;
  storeDeviceKeys(dm);
  p.PaperSize = dm.PaperSize;
  p.Orientation = dm.Orientation;
  p.DevModeDS = dm.DefaultSource;

  g.PrnChosenDevice = fUpperName(dm.DeviceName);
  if (ps.currentName() != g.PrnChosenDevice && switchTo(g.PrnChosenDevice)) {
    p.PaperSize = dm.PaperSize;
    ps.setOrientation(dm.Orientation);
    p.Orientation = dm.Orientation;
    sOrientDevMode(dm);
  }
  p.PaperSize = dm.PaperSize;
  p.Orientation = dm.Orientation;
  p.DevModeDS = dm.DefaultSource;
  // Reads paper and bin from the print set, so the set has to be updated first.
  sOrientStored();
  // Must follow sOrientStored, which puts the printer's own number of copies back.
  ps.setCopies(dm.Copies);
  if (ps.values(cur)) dm.Copies = g.KeptCopies = cur.Copies;
  DoEvents();
}

void sPrinterApply(int32_t /*flags*/, const std::string& deviceName) {
  PrnDlgState& g = gPrnDlg;
  PrinterService& ps = printers();
  PrintSettings& p = gPrnSet;
  DeviceSettings& dm = g.PrnDevMode;
  DeviceSettings cur;
  g.PrnDlgCancelled = 0;
  g.PrnChosenDevice = fUpperName(deviceName);

  auto fillSame = [&] {
    fillFromSet(dm, false);
    const bool have = ps.values(cur);
    if (g.KeptCopies == 0 && have) g.KeptCopies = cur.Copies;
    dm.Copies = g.KeptCopies;
    if (have) dm.Duplex = cur.Duplex;
  };
  // The first call takes the printer's copies even if a number was kept; fillSame does so only
  // while KeptCopies is 0.
  if (g.PrnDlgPrimed == 0) {
    fillFromSet(dm, false);
    dm.DeviceName = p.DevName;
    const bool have = ps.values(cur);
    if (have) g.KeptCopies = cur.Copies;
    dm.Copies = g.KeptCopies;
    if (have) dm.Duplex = cur.Duplex;
  } else if (fPrinterNameEq(dm.DeviceName, ps.currentName())) {
    fillSame();
    DoEvents();
  } else if (switchTo(g.PrnChosenDevice)) {
    fillSame();
    dm.DeviceName = p.DevName;
    DoEvents();
  }
  g.PrnDlgPrimed = 1;

  sOrientDevMode(dm);
  switchTo(g.PrnChosenDevice);
  if (ps.values(cur)) {
    // A count of 0 becomes 1 only if the printer accepts it; otherwise 0 is kept, and the next
    // fillSame asks the printer again.
    if (cur.Copies == 0 && ps.setCopies(1)) cur.Copies = 1;
    g.KeptCopies = cur.Copies;
  }
  DoEvents();
}

}  // namespace hm
